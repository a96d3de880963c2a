/*
 * Builds the card's widgets from the state of its SignalInsightsLoad and turns choices in those
 * widgets into calls on it. The load reports a change to changed(), which either updates the lanes
 * in place or schedules one redraw() on idle; redraw() makes the header and the body anew. fit()
 * runs at a lower idle priority, so that it meets the rebuilt views. tiles_ and lanes_ point into
 * the current body and must be cleared before that body is replaced. Callbacks from the header's
 * and the controls' widgets check the lifetime token before they touch the card.
 */
#include "analytics/scanner/ui/insights/signal_insights_card.h"

#include <algorithm>
#include <cmath>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/insights/signal_insights_layout.h"
#include "analytics/scanner/insights/signal_insights_texts.h"
#include "analytics/scanner/insights/signal_insights_words.h"
#include "analytics/scanner/ui/insights/signal_tiles_view.h"
#include "analytics/scanner/ui/insights/trend_lanes_view.h"
#include "cards/card_frame_rules.h"
#include "cards/card_titles.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_header_row.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/session_preference_scope.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"

namespace scanner::ui {
namespace {

using nlohmann::json;
namespace t = insights_texts;
constexpr char kCardId[] = "scanner_signal_analysis";

// Body height: the given height less the header; at least 500 wide; narrow, 590 below 360.
double bodyHeight(std::optional<double> given, bool narrow) {
  // No height counts as 0 and gives -58, which ends as 500 wide or 590 narrow. A given 600 becomes
  // 542 in both layouts, while 400 becomes 342 and so 500 wide or 590 narrow. A narrow 450 stays
  // at 392.
  const double height = given.value_or(0) - 58;
  if (!narrow) return std::max(height, 500.0);
  return height < 360 ? 590 : height;
}

// Text beyond about 24 characters is cut with an ellipsis. The border takes the text's colour at
// half strength, and an empty tooltip sets none.
Gtk::Label* pill(const std::string& text, common::Argb colour, const std::string& tooltip = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);  // plain text, never markup
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  label->set_max_width_chars(24);
  common::ui::setWidgetCss(*label, "* { color: " + common::ui::cssColour(colour) +
                                       "; border: 1px solid " + common::ui::cssColour(colour, 0.5) +
                                       "; border-radius: 10px; padding: 1px 8px; }");
  if (!tooltip.empty()) label->set_tooltip_text(tooltip);
  return label;
}

}  // namespace

// The load has to exist before redraw(), since the header and the body are read from its state.
// The holders are packed once and stay; later rebuilds swap only what is inside them.
SignalInsightsCard::SignalInsightsCard(common::ui::AppScope& scope, cards::CardHost host)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope), hosting_(std::move(host)) {
  set_name("scanner-signal-insights");
  if (!bodyOnly()) {
    headerHolder_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    pack_start(*headerHolder_, Gtk::PACK_SHRINK);
    bodyHolder_.set_margin_top(8);
  }
  pack_start(bodyHolder_, Gtk::PACK_EXPAND_WIDGET);
  // restoreZoom only schedules the fit, because the load may ask for it before the views for the
  // new state have been built.
  SignalInsightsLoad::Services services{.api = core::SessionApi(scope.states.session),
                                        .preferences = hosting_.services.preferences,
                                        .scope = common::ui::preferenceScope(scope.states.session),
                                        .sharedSymbol = hosting_.services.scannerSymbol,
                                        .linkedCoin = hosting_.services.linkedCoin,
                                        .restoreZoom = [this] { scheduleFit(); },
                                        .clock = &scope.clock};
  // An empty host symbol is passed as no symbol, so that the load can tell it from a chosen one.
  SignalInsightsLoad::Parameters parameters{
      .refreshGeneration = static_cast<int>(hosting_.refreshGeneration),
      .onLoadingChanged = hosting_.onLoadingChanged,
      .initialSymbol = hosting_.symbol.empty() ? std::nullopt : std::optional(hosting_.symbol)};
  load_ = std::make_unique<SignalInsightsLoad>(std::move(services), std::move(parameters));
  changes_ = load_->observe([this] { changed(); });
  redraw();
  show_all();
}

// The idle handlers capture this and must not run after the card is gone. The views in body_ hold
// a reference to the load; body_ is declared after load_ and so is destroyed before it.
SignalInsightsCard::~SignalInsightsCard() {
  pending_.disconnect();
  pendingFit_.disconnect();
  changes_ = {};
}

// The language is looked up at each call, so a rebuild picks up the one then in force.
std::string SignalInsightsCard::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

// Starts from the load's present parameters and replaces just the generation, so the callbacks and
// the initial symbol stay as they were.
void SignalInsightsCard::setRefreshGeneration(std::int64_t generation) {
  auto parameters = load_->parameters();
  parameters.refreshGeneration = static_cast<int>(generation);
  load_->updateSignalInsightsCard(std::move(parameters), hosting_.services.scannerSymbol);
}

// Colours come from the card's own style context, so they follow the style in force at the time of
// the call.
InsightsPalette SignalInsightsCard::palette() {
  InsightsPalette palette;
  palette.colors = common::ui::colorSetOf(*this);
  palette.text = common::ui::argbOf(get_style_context()->get_color());
  palette.narrow = common::ui::isNarrowLayout(*this);
  return palette;
}

// The answer is compared by address, not by content: a newly loaded answer object calls for a
// rebuild without the cost of comparing its rows.
SignalInsightsCard::Shown SignalInsightsCard::shownNow() const {
  const auto& state = load_->state();
  return {state.answer.get(),
          state.view,
          state.showLegend,
          state.loading,
          state.loadingOlder,
          state.initialised,
          common::ui::isNarrowLayout(*this)};
}

// Compares what the last redraw() was built from with the state now. A difference needs new
// widgets; equality means that something outside Shown moved.
void SignalInsightsCard::changed() {
  if (shown_ && *shown_ == shownNow()) {
    // Only the popup or a lane's zoom moved: no rebuild under the pointer.
    if (lanes_) lanes_->update();
    return;
  }
  // Several changes before the next idle share one rebuild, which reads the state as it is by
  // then.
  if (pending_.connected()) return;
  // Never inside the handler that changed the state: a choice may come from a widget of the body.
  pending_ = Glib::signal_idle().connect([this] {
    redraw();
    // False removes the idle source after one run.
    return false;
  });
}

// One waiting fit serves all requests made before it runs, since it reads the view and its width
// only then.
void SignalInsightsCard::scheduleFit() {
  if (pendingFit_.connected()) return;
  // After the rebuild and its layout.
  pendingFit_ = Glib::signal_idle().connect(
      [this] {
        fit();
        return false;
      },
      Glib::PRIORITY_LOW);
}

// Brings the visible view to its resting position: the tiles to their newest end, the lanes to a
// zoom that suits their width.
void SignalInsightsCard::fit() {
  // A rebuild still waiting would throw away the views fitted here, so it is done first.
  if (pending_.connected()) redraw();
  if (tiles_) tiles_->scrollToNewest();
  if (lanes_ && load_->state().view == SignalInsightsView::line) {
    // A plot without a width yet, as before its first layout, gives nothing to fit to and keeps
    // its zoom.
    if (const double width = lanes_->plotWidth(); width > 0) load_->fitSignalInsightsLanes(width);
    lanes_->update();
  }
}

// Drops a waiting rebuild, as this one covers it, and records the state it draws from so that
// changed() has something to compare with. It destroys the old body, so a handler of a widget in
// that body must not call it directly.
void SignalInsightsCard::redraw() {
  pending_.disconnect();
  shown_ = shownNow();
  if (headerHolder_) {
    // The holder has to let go of the old header before the unique_ptr replaces and destroys it.
    if (header_) headerHolder_->remove(*header_);
    header_ = header();
    headerHolder_->pack_start(*header_, Gtk::PACK_SHRINK);
    header_->show_all();
  }
  // These point into the old body. Clearing them first leaves them null when the new body has no
  // such view, for instance while the spinner or the placeholder shows.
  tiles_ = nullptr;
  lanes_ = nullptr;
  if (body_) bodyHolder_.remove(*body_);
  body_ = body();
  bodyHolder_.pack_start(*body_, Gtk::PACK_EXPAND_WIDGET);
  body_->show_all();
}

// Makes the title row with its actions from the present state. The loading flag and the legend
// flag are fixed at build time, which is why both are part of Shown.
std::unique_ptr<Gtk::Widget> SignalInsightsCard::header() {
  const auto& state = load_->state();
  const std::string title = text(cards::card_titles::kScannerSignalInsights);
  cards::ui::CardHeaderActions actions;
  actions.card = kCardId;
  // The guide fields are filled only when the card has a guide; the current view's name goes along
  // as the tab.
  if (auto guide = cards::cardGuideOf(kCardId)) {
    actions.guideId = std::string(guide->guide);
    actions.guideTitle = title;
    actions.currentTab = std::string(signalInsightsViewName(state.view));
  }
  actions.legendShown = state.showLegend;
  actions.toggleLegend = [this, alive = lifetime_.watch()] {
    if (!alive.expired()) load_->toggleSignalInsightsLegend();
  };
  // Without a host callback the action stays unset. The callback is copied into the lambda, so
  // this one needs no lifetime check.
  if (hosting_.onOpenFullScreen)
    actions.openFullScreen = [open = hosting_.onOpenFullScreen] { open({}); };
  actions.refresh = [this, alive = lifetime_.watch()] {
    if (!alive.expired()) load_->loadSignalInsights();
  };
  actions.loading = state.loading;
  actions.remove = hosting_.onRemove;
  auto* row = cards::ui::cardHeaderRow(kCardId, title,
                                       cards::ui::cardHeaderActions(scope_, nullptr, actions));
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*row, Gtk::PACK_SHRINK);
  return box;
}

// Chooses between a spinner, a placeholder and the full column. The result is owned by the caller
// and goes into body_.
std::unique_ptr<Gtk::Widget> SignalInsightsCard::body() {
  const auto& state = load_->state();
  const auto& texts = common::ui::localizationsOf(scope_);
  const bool narrow = common::ui::isNarrowLayout(*this);
  std::unique_ptr<Gtk::Widget> inside;
  // The spinner shows only during a first load. A later refresh keeps the existing answer on
  // screen, and loading again after a start that brought no answer shows the placeholder.
  if (state.loading && !state.answer && !state.initialised) {
    auto* spinner = cards::ui::busyIndicator("scanner-signal-insights-loading", 24);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    inside = std::move(box);
  } else if (!state.answer) {
    inside = common::ui::noDataPlaceholder(texts);
  } else {
    // Borrowed from the load's state for the length of this build; the helpers below read from it
    // without copying.
    const json& answer = *state.answer;
    const json& data = common::memberOrNull(answer, "data");
    // One object among the rows is enough. An empty list, a missing "data" or a list such as
    // [null, 3] counts as no rows, and viewArea() then shows the placeholder below the controls.
    const bool anyRow = data.is_array() && std::any_of(data.begin(), data.end(),
                                                       [](const json& r) { return r.is_object(); });
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
    column->set_border_width(8);
    column->pack_start(*controls(), Gtk::PACK_SHRINK);
    // The strip is left out when the latest reading is not an object, since its pills read fields
    // from it.
    const json& latest = common::memberOrNull(answer, "latest");
    if (latest.is_object())
      column->pack_start(
          *snapshotStrip(latest, common::memberOrNull(answer, "latest_by_timeframe")),
          Gtk::PACK_SHRINK);
    if (state.showLegend) column->pack_start(*legendBlock(answer), Gtk::PACK_SHRINK);
    column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    column->pack_start(*viewArea(anyRow), Gtk::PACK_EXPAND_WIDGET);
    inside = std::move(column);
  }
  // Outside the inline mode the content is returned bare, without the frame or its fixed height,
  // so it takes the space its host gives it.
  if (bodyOnly()) return inside;
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name("scanner-signal-insights-body");
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  frame->get_style_context()->add_class("card");
  frame->set_size_request(-1, static_cast<int>(bodyHeight(hosting_.height, narrow)));
  // Ownership passes from the unique_ptr to the frame, which destroys the content together with
  // itself.
  frame->add(*Gtk::manage(inside.release()));
  return frame;
}

// Builds the view switch, a summary line and the filter panel. The widgets are made from the
// present state, and a choice goes to the load, whose change then brings the rebuild.
Gtk::Widget* SignalInsightsCard::controls() {
  const auto& state = load_->state();
  // Before the card sits in a window there is no width to ask for, so 1280 stands in.
  const double screen = common::ui::windowWidthOf(*this).value_or(1280);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  const std::vector<common::ui::SegmentedChoiceItem> items = {
      {"tiles", "view-grid-symbolic", text(t::kTileView)},
      {"line", "utilities-system-monitor-symbolic", text(t::kTrendLanes)}};
  // The index follows the order of items: 0 is the tiles, 1 the lanes. A changed order there needs
  // the same change in the selected index and in the callback.
  auto* views = common::ui::segmentedChoice(
      "scanner-analysis-view", items, state.view == SignalInsightsView::line ? 1 : 0,
      [this, alive = lifetime_.watch()](std::size_t chosen) {
        if (!alive.expired())
          load_->pickSignalInsightsView(chosen == 1 ? SignalInsightsView::line
                                                    : SignalInsightsView::tiles);
      });
  views->set_halign(Gtk::ALIGN_START);
  box->pack_start(*views, Gtk::PACK_SHRINK);

  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_text(text(t::kFilterAndSort) + "  ·  " + common::displayText(state.symbol) + " · " +
                  std::to_string(state.windowHours) + "h");
  title->set_name("scanner-analysis-filter-summary");
  title->set_xalign(0);
  box->pack_start(*title, Gtk::PACK_SHRINK);

  // The same choices feed the inline controls and, below 600 px, the compact form's chips.
  const json& available =
      state.answer ? common::memberOrNull(*state.answer, "available_symbols") : json();
  common::SelectorOptions coin;
  coin.id = "symbol";
  // No symbol yet means no selection, rather than a selected empty entry.
  coin.selected = state.symbol.empty() ? std::nullopt : std::optional(state.symbol);
  for (const auto& symbol : availableSymbolsOf(available, state.symbol))
    coin.choices.push_back({symbol, common::displayText(symbol)});
  coin.tooltip = text(t::kCoinSymbol);
  coin.coinSelector = true;
  coin.onChange = [this, alive = lifetime_.watch()](const std::string& symbol) {
    if (!alive.expired()) load_->pickSignalInsightsSymbol(symbol);
  };
  common::SelectorOptions lookback;
  lookback.id = "window";
  // The selected value is text and must match an entry's value exactly: 4 hours is "4", while "4h"
  // is just its label.
  lookback.selected = std::to_string(state.windowHours);
  for (int hours : {1, 4, 12, 24})
    lookback.choices.push_back({std::to_string(hours), std::to_string(hours) + "h"});
  lookback.tooltip = text(t::kLookback);
  // Shared by the chips and the inline dropdown. The choice arrives as text, such as "12", and is
  // read back into a number; text that gives no number is passed on as std::nullopt.
  const auto pickWindow = [this, alive = lifetime_.watch()](const std::string& hours) {
    if (alive.expired()) return;
    const auto value = common::jsonInt(json(hours));
    load_->pickSignalInsightsWindow(value ? std::optional(static_cast<int>(*value)) : std::nullopt);
  };
  lookback.onChange = pickWindow;

  // Shown from 600 px only, where the two always stand on one line.
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("scanner-analysis-controls");
  // Holds row by reference, so it can be used only until row is moved into the panel's config.
  const auto add = [&row](Gtk::Widget* widget) {
    widget->set_valign(Gtk::ALIGN_CENTER);
    row->pack_start(*widget, Gtk::PACK_SHRINK);
  };
  auto* chip = Gtk::make_managed<common::ui::CompactSelector>(coin, 36);
  chip->set_name("scanner-insights-symbol-selector");
  if (auto accessible = chip->chip().get_accessible())
    accessible->set_name(text(t::kCoinSymbol) + ": " + state.symbol);
  add(chip);
  common::ui::CompactDropdown::Settings window;
  for (const auto& choice : lookback.choices)
    window.entries.push_back({choice.value, choice.label});
  window.value = lookback.selected;
  window.key = "scanner-analysis-window:" + std::to_string(state.windowHours);
  window.label = text(t::kLookback);
  // The dropdown's own chrome is taken off, so that with it the field comes to the 132 given to
  // FilterFieldBox below.
  window.width = 132 - common::ui::kDropdownChrome;
  window.onChanged = [pickWindow](std::string hours) { pickWindow(hours); };
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(window), screen);
  auto* field =
      Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 132, text(t::kLookback), screen);
  field->set_tooltip_text(text(t::kLookback));
  add(field);

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(t::kFilterAndSort);
  config.summary = state.symbol + " · " + std::to_string(state.windowHours) + "h";
  config.controls = std::move(row);
  config.toggleKey = "scanner-analysis-filter-toggle";
  config.collapseWidth = 600;
  config.modals = &scope_.modals;
  // Moved only here, because the inline selector and the dropdown above still read coin and
  // lookback.
  config.selectors.push_back(std::move(coin));
  config.selectors.push_back(std::move(lookback));
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("scanner-analysis-filters");
  box->pack_start(*panel, Gtk::PACK_SHRINK);
  return box;
}

// Lays out the latest reading as a wrapping row of pills, followed by the counts across the
// timeframes.
Gtk::Widget* SignalInsightsCard::snapshotStrip(const json& latest, const json& byTimeframe) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  const auto colors = common::ui::colorSetOf(*this);
  const auto muted = common::ui::argbOf(get_style_context()->get_color());
  auto* strip = Gtk::make_managed<Gtk::FlowBox>();
  strip->set_name("scanner-analysis-snapshot");
  strip->set_selection_mode(Gtk::SELECTION_NONE);
  strip->set_column_spacing(6);
  strip->set_row_spacing(4);
  strip->set_max_children_per_line(12);
  // Returns a reference into latest, so the values are read in place.
  const auto field = [&](std::string_view key) -> const json& {
    return common::memberOrNull(latest, key);
  };
  // A null timeframe leaves the part before the colon empty instead of printing the word null.
  const json& timeframe = field("timeframe");
  strip->add(*pill((timeframe.is_null() ? std::string() : common::textOrJson(timeframe)) + ": " +
                       macd::localizeDirection(field("trend"), language),
                   signalTrendColor(colors, field("trend"))));
  for (const char* key : {"price", "confidence_score", "rsi_value", "atr"})
    strip->add(
        *pill(values::columnLabel(texts, key) + ": " + values::formatQuantity(field(key)), muted));
  // The pill is skipped when the direction is missing or empty. "LONG" takes the bullish colour
  // and any other direction the bearish one; the reason, if there is one, becomes the tooltip.
  if (const auto direction = common::textOrNone(latest, "early_warning_direction");
      direction && !direction->empty())
    strip->add(*pill(values::columnLabel(texts, "early_warning_direction") + ": " +
                         macd::localizeDirection(*direction, language),
                     signalTrendColor(colors, *direction == "LONG" ? "BULLISH" : "BEARISH"),
                     common::memberText(latest, "early_warning_reason").value_or("")));
  // The status decides only whether the pill shows; its label, colour and tooltip are worked out
  // from the whole reading.
  if (const auto status = common::textOrNone(latest, "breakout_status"); status && !status->empty())
    strip->add(*pill(breakoutStatusLabel(texts, latest), breakoutStatusColor(colors, latest),
                     common::trimText(tileBreakoutDetailText(texts, latest))));
  const auto counts = snapshotCounts(byTimeframe);
  strip->add(*pill(text(t::kBullish) + ": " + std::to_string(counts.bullish),
                   signalTrendColor(colors, "BULLISH")));
  strip->add(*pill(text(t::kBearish) + ": " + std::to_string(counts.bearish),
                   signalTrendColor(colors, "BEARISH")));
  // A null trend stands for neither direction when the colour is chosen.
  strip->add(*pill(text(t::kNeutral) + ": " + std::to_string(counts.neutral),
                   signalTrendColor(colors, nullptr)));
  return strip;
}

// Stacks the time of the last update, when the answer has one, over a drawn legend whose height
// depends on its width.
Gtk::Widget* SignalInsightsCard::legendBlock(const json& answer) {
  const double window = common::ui::windowWidthOf(*this).value_or(1280);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  box->set_name("scanner-analysis-legend");
  const json& updated = common::memberOrNull(answer, "last_updated");
  if (!updated.is_null()) {
    auto* chip = Gtk::make_managed<common::ui::TimestampChip>(
        text(common::ui::control_texts::kLastRefreshed), common::textOrJson(updated), false,
        window);
    chip->set_halign(Gtk::ALIGN_START);
    box->pack_start(*chip, Gtk::PACK_SHRINK);
  }
  auto* legend = Gtk::make_managed<Gtk::DrawingArea>();
  legend->set_name("scanner-analysis-legend-entries");
  // A first height only; the handler below replaces it once the width is known.
  legend->set_size_request(-1, 22);
  // Copied into both handlers, so that measuring and drawing use the same look long after this
  // method has returned.
  const auto look = palette();
  legend->signal_size_allocate().connect([this, legend, look](Gtk::Allocation& allocation) {
    const int width = std::min(600, allocation.get_width());
    // With a null context the painter is called just for the height it returns. An area 900 wide
    // is measured at 600, the same limit as in the draw handler; the two must agree, or the
    // entries could need more room than was reserved.
    const int height = static_cast<int>(std::ceil(
        paintSignalInsightsLegend(nullptr, width, common::ui::localizationsOf(scope_), look)));
    int w = 0, h = 0;
    legend->get_size_request(w, h);
    // Asking for a new size causes another layout, so it is done only when the height differs;
    // otherwise the two would keep triggering each other.
    if (h != height) legend->set_size_request(-1, height);
  });
  legend->signal_draw().connect([this, legend, look](const Cairo::RefPtr<Cairo::Context>& cr) {
    paintSignalInsightsLegend(cr->cobj(), std::min(600, legend->get_allocated_width()),
                              common::ui::localizationsOf(scope_), look);
    return true;
  });
  box->pack_start(*legend, Gtk::PACK_SHRINK);
  return box;
}

// Sets at most one of tiles_ and lanes_, which redraw() has cleared beforehand. Without rows both
// stay null, and fit() and changed() then pass over them.
Gtk::Widget* SignalInsightsCard::viewArea(bool anyRow) {
  const auto& state = load_->state();
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* overlay = Gtk::make_managed<Gtk::Overlay>();
  overlay->set_name("scanner-analysis-view-area");
  if (!anyRow) {
    overlay->add(*Gtk::manage(common::ui::noDataPlaceholder(texts).release()));
  } else if (state.view == SignalInsightsView::tiles) {
    tiles_ = Gtk::make_managed<SignalTilesView>(*load_, texts, palette());
    overlay->add(*tiles_);
  } else {
    lanes_ = Gtk::make_managed<TrendLanesView>(*load_, texts, palette());
    overlay->add(*lanes_);
  }
  if (state.loadingOlder) {
    auto* spinner = cards::ui::busyIndicator("scanner-analysis-loading-older", 16);
    spinner->set_halign(Gtk::ALIGN_END);
    spinner->set_valign(Gtk::ALIGN_START);
    spinner->set_margin_top(4);
    spinner->set_margin_end(4);
    overlay->add_overlay(*spinner);
    // Lets the pointer through the spinner to the tiles or lanes beneath it.
    overlay->set_overlay_pass_through(*spinner, true);
  }
  return overlay;
}

}  // namespace scanner::ui
