/*
 * Shows a PriceOiCard as GTK widgets and turns the member's clicks into calls on it. Choices are
 * not kept in the widgets: a control calls the card, the card reports a change, and a scheduled
 * rebuild makes the body again from the card's choices and answer. The body is a view switch, a
 * filter bar, notices and a legend outside the summary, then the chosen view. A resize rebuilds
 * too, but only when it crosses a layout step. Callbacks given to controls carry a lifetime watch
 * and do nothing after the view is destroyed.
 */
#include "analytics/price_oi/ui/price_oi_card_view.h"

#include <cstdlib>
#include <vector>

#include "analytics/price_oi/price_oi_card_texts.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "analytics/price_oi/ui/price_oi_chart_view.h"
#include "analytics/price_oi/ui/price_oi_outcomes_view.h"
#include "analytics/price_oi/ui/price_oi_rankings.h"
#include "analytics/price_oi/ui/price_oi_tiles.h"
#include "analytics/scanner/intelligence/timeframe_choices.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/widget_guide_button.h"
#include "common/json_fields.h"
#include "common/selector_options.h"
#include "common/text_utilities.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace price_oi::ui {
namespace {

namespace t = texts;
constexpr char kCardId[] = "price_oi_analysis";

// The label is a pointer to a constant text row, so the wording is looked up in the current
// language when the switch is built.
struct ViewChoice {
  std::string_view view;
  const char* icon;
  const ::texts::TextRow* label;
};
// The order here is the order of the segments, and the index that a segment reports is an index
// into this table.
constexpr ViewChoice kViewChoices[] = {
    {kSummaryView, "view-list-ordered-symbolic", &t::kSummaryView},
    {kOverviewView, "dialog-information-symbolic", &t::kOverviewView},
    {kChartView, "x-office-presentation-symbolic", &t::kChartView},
    {kOutcomesView, "x-office-spreadsheet-symbolic", &t::kOutcomesView},
};
// Matched to kWindows by position: entry i labels kWindows[i]. The loops below run to the size of
// kWindows, so a window added there without a label here would read past the end.
constexpr const ::texts::TextRow* kWindowLabels[] = {&t::kWindow6h, &t::kWindow24h, &t::kWindow7d};

}  // namespace

std::string PriceOiCardView::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// Called during the initialisation of the base class, when card_ and hosting_ are not yet set. It
// therefore reads the `hosting` argument, not the member, and only stores `view` for the refresh
// callback, which runs after construction.
cards::ui::ServerCardFrame::Config PriceOiCardView::frameConfig(common::ui::AppScope& scope,
                                                                PriceOiCardView* view,
                                                                const Hosting& hosting) {
  Config config;
  config.id = kCardId;
  config.fillContent = hosting.standalone;
  // A standalone card gets no header, refresh or full-screen action from here; the constructor
  // depends on this when it looks for the header.
  if (hosting.standalone) return config;
  const auto& texts = common::ui::localizationsOf(scope);
  const std::string title(texts.text(cards::card_titles::kPriceOi));
  std::vector<Gtk::Widget*> actions{
      Gtk::make_managed<cards::ui::WidgetGuideButton>(scope, "price-oi-analysis", title)};
  config.header = cards::ui::cardHeaderRow(kCardId, title, actions);
  config.refresh = [view] { view->card_->load(); };
  config.openFullScreen = hosting.onOpenFullScreen;
  return config;
}

// `hosting` and `card` are moved into members, so the body uses hosting_ and card_. The header
// made by frameConfig is already in the column when the body starts, which is what lets it add
// further actions.
PriceOiCardView::PriceOiCardView(common::ui::AppScope& scope, Hosting hosting,
                                 std::shared_ptr<PriceOiCard> card)
    : CardView(common::ui::localizationsOf(scope), frameConfig(scope, this, hosting)),
      scope_(scope),
      hosting_(std::move(hosting)),
      card_(std::move(card)) {
  if (!hosting_.standalone) {
    // The legend toggle stands after the guide, before the frame's own actions.
    auto& header = *static_cast<Gtk::Box*>(column().get_children().front());
    auto* row = dynamic_cast<cards::ui::CardHeaderRow*>(&header);
    auto& actions = row ? row->actions() : header;
    // An empty slot that stays for the life of the view. Each rebuild fills or clears it, so the
    // toggle keeps its place among the actions.
    legendToggle_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    actions.pack_start(*legendToggle_, Gtk::PACK_SHRINK);
    actions.reorder_child(*legendToggle_, 1);
  }
  if (hosting_.onRemove) {
    // After Refresh: the header's last action.
    auto& header = *static_cast<Gtk::Box*>(column().get_children().front());
    auto* row = dynamic_cast<cards::ui::CardHeaderRow*>(&header);
    auto* remove = cards::ui::cardActionButton(
        "card-remove:" + std::string(kCardId), "window-close-symbolic",
        text(cards::card_frame_texts::kRemoveWidget), hosting_.onRemove);
    remove->set_margin_start(8);
    (row ? row->actions() : header).pack_start(*remove, Gtk::PACK_SHRINK);
  }
  // The order matters: observing first means that a change raised inside start() is heard, and
  // building last means that the first content shows the state start() left, without waiting for a
  // scheduled rebuild.
  changes_ = card_->observe([this] { scheduleRebuild(); });
  card_->start();
  rebuildNow();
}

PriceOiCardView::~PriceOiCardView() = default;

// Until the first allocation width_ is 0, so the width is estimated from the window less 48. With
// no window width known the estimate is 1280 - 48 = 1232.
double PriceOiCardView::contentWidth() const {
  if (width_ > 0) return width_;
  return common::ui::windowWidthOf(*this).value_or(1280) - 48;
}

// Reduces the new width to the three decisions the layout depends on: icons or words in the view
// switch, the number of fact columns, and whether insight tiles stand side by side. An allocation
// of 624 gives a width_ of 600; below 24 it stops at 0.
void PriceOiCardView::on_size_allocate(Gtk::Allocation& allocation) {
  CardView::on_size_allocate(allocation);
  width_ = std::max(0, allocation.get_width() - 24);
  const std::tuple step{viewChoiceIconsOnly(width_), factTileColumns(width_),
                        insightTileWidth(width_, false) < width_};
  // Without this test each pixel of a resize would rebuild the body, and a rebuild, which itself
  // causes an allocation, could call for the next one without end. The rebuild is scheduled
  // because children should not be replaced in the middle of an allocation.
  if (step != layoutStep_) {
    layoutStep_ = step;
    scheduleRebuild();
  }
}

// The legend toggle sits in the header, outside the content that setContent replaces, so it has to
// be renewed separately here.
void PriceOiCardView::rebuild() {
  setRefreshing(card_->loading());
  if (legendToggle_) {
    // get_children() returns a copy of the list, so removing while looping is sound. The old
    // toggle is always dropped, which also takes it away when the member leaves the chart view.
    for (auto* child : legendToggle_->get_children()) legendToggle_->remove(*child);
    if (card_->choices().view == kChartView) {
      auto* toggle = Gtk::make_managed<cards::ui::LegendToggleButton>(
          common::ui::localizationsOf(scope_), card_->choices().showLegend,
          [this, alive = lifetime_.watch()] {
            if (!alive.expired()) card_->toggleLegend();
          });
      toggle->set_name(std::string("card-legend:") + kCardId);
      legendToggle_->pack_start(*toggle, Gtk::PACK_SHRINK);
      // GTK 3 widgets start hidden, and the header may already be on screen, so a toggle added
      // later must be shown explicitly.
      toggle->show();
    }
  }
  setContent(content());
}

// An answer, once there, stays on screen during a reload; the header's refresh state tells that
// one is running.
std::unique_ptr<Gtk::Widget> PriceOiCardView::content() {
  const auto& texts = common::ui::localizationsOf(scope_);
  // A width of 1280 stands in while the window's width is not known, so such a build takes the
  // wide layout unless kNarrowWidth is larger.
  const bool narrow = common::ui::windowWidthOf(*this).value_or(1280) < kNarrowWidth;
  std::unique_ptr<Gtk::Widget> body;
  if (!card_->answer()) {
    // Progress belongs to the first load alone. A card that is initialised but has no answer shows
    // the placeholder, even while it loads again.
    body = card_->loading() && !card_->initialised() ? cards::ui::loadingContent(texts)
                                                     : common::ui::noDataPlaceholder(texts);
  } else {
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->pack_start(*viewChoice(), Gtk::PACK_SHRINK);
    column->pack_start(*filterBar(), Gtk::PACK_SHRINK);
    const auto& answer = *card_->answer();
    const auto& l10n = common::ui::localizationsOf(scope_);
    // The summary leaves out both notices and the legend row.
    if (card_->choices().view != kSummaryView) {
      // The status is compared in upper case, so "stale" and "STALE" both count. A missing status
      // gives no notice.
      if (answer.health.status && common::asciiUpper(*answer.health.status) == "STALE")
        column->pack_start(*strip("price-oi-stale-notice", "network-offline-symbolic",
                                  text(t::kStale), answer.health.lastSynchronized),
                           Gtk::PACK_SHRINK);
      if (showRecoveryNotice(answer.health.repair))
        column->pack_start(
            *strip("price-oi-recovery-notice", "document-open-recent-symbolic",
                   recoveryNoticeText(l10n.language(), answer.health.repair), std::nullopt),
            Gtk::PACK_SHRINK);
      if (auto* legend = legendBlock()) column->pack_start(*legend, Gtk::PACK_SHRINK);
    }
    column->pack_start(*viewBody(), Gtk::PACK_EXPAND_WIDGET);
    body = std::move(column);
  }
  body->set_name("price-oi-body");
  // Inline, the body is given a set height whether it holds data, progress or the placeholder, so
  // the card does not jump when the answer arrives. The -1 leaves the width free, and the cast
  // drops any fraction: 420.6 becomes 420.
  if (!hosting_.standalone) {
    const double height = priceOiBodyHeight(hosting_.availableHeight, narrow);
    body->set_size_request(-1, static_cast<int>(height));
  }
  return body;
}

// If the card's view matches no entry, `selected` stays 0 and the first segment is marked.
Gtk::Widget* PriceOiCardView::viewChoice() {
  const bool iconsOnly = viewChoiceIconsOnly(contentWidth());
  std::vector<common::ui::SegmentedChoiceItem> items;
  std::size_t selected = 0;
  for (std::size_t i = 0; i < std::size(kViewChoices); ++i) {
    const auto& choice = kViewChoices[i];
    items.push_back({std::string(choice.view), choice.icon, text(*choice.label), 16, iconsOnly});
    if (choice.view == card_->choices().view) selected = i;
  }
  auto* row = common::ui::segmentedChoice(
      "price-oi-view", items, selected, [this, alive = lifetime_.watch()](std::size_t index) {
        if (!alive.expired() && index < std::size(kViewChoices))
          card_->chooseView(std::string(kViewChoices[index].view));
      });
  row->set_halign(Gtk::ALIGN_START);
  return row;
}

// Describes each filter twice: as a widget in `controls` and as SelectorOptions in the panel's
// `selectors`. Both forms call the same card methods, so a change to one filter has to be made in
// both places. The summary offers the timeframe alone, without coin, window or chart button.
Gtk::Widget* PriceOiCardView::filterBar() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto language = l10n.language();
  const auto& choices = card_->choices();
  const auto& answer = *card_->answer();
  const bool summary = choices.view == kSummaryView;
  const double screen = common::ui::windowWidthOf(*this).value_or(1280);
  // Copied into each callback below. The callbacks also hold `this`, which may be used only while
  // the watch has not expired.
  auto alive = lifetime_.watch();
  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_column_spacing(8);
  controls->set_row_spacing(8);
  controls->set_max_children_per_line(8);

  common::SelectorOptions coin;
  coin.id = "symbol";
  coin.selected = choices.symbol;
  coin.choices = common::symbolFilterItems(answer.symbols);
  coin.tooltip = text(t::kCoinLabel);
  coin.coinSelector = true;
  coin.owner = alive;
  coin.onChange = [this, alive](const std::string& symbol) {
    if (!alive.expired()) card_->chooseSymbol(symbol);
  };

  const auto timeframeChoices = scanner::timeframeChoicesFor(language, answer.timeframes, {});
  common::SelectorOptions timeframe;
  timeframe.id = "timeframe";
  timeframe.tooltip = text(t::kTimeframeLabel);
  timeframe.choices = timeframeChoices;
  timeframe.owner = alive;
  timeframe.onChange = [this, alive](const std::string& value) {
    if (!alive.expired()) card_->chooseTimeframe(value);
  };
  // A chosen timeframe that is not in the list is not passed on as the selection. If the list
  // holds 1h and 1d and the choice is 4h, the selector has nothing selected and the dropdown keeps
  // its hint.
  bool knownTimeframe = false;
  for (const auto& choice : timeframeChoices) knownTimeframe |= choice.value == choices.timeframe;
  if (knownTimeframe) timeframe.selected = choices.timeframe;

  common::SelectorOptions window;
  window.id = "window";
  window.tooltip = text(t::kWindowLabel);
  // Selector values are texts, so the hours go out through to_string and come back through atoi:
  // 24 becomes "24" and then 24 again. atoi gives 0 for a text that is no number, so choices here
  // must stay plain integers.
  window.selected = std::to_string(choices.windowHours);
  for (std::size_t i = 0; i < std::size(kWindows); ++i)
    window.choices.push_back({std::to_string(kWindows[i]), text(*kWindowLabels[i])});
  window.owner = alive;
  window.onChange = [this, alive](const std::string& value) {
    if (!alive.expired()) card_->chooseWindow(std::atoi(value.c_str()));
  };

  // The selector is built from `coin` while it is still intact; the options are moved into the
  // panel at the end.
  if (!summary) {
    auto* selector = Gtk::make_managed<common::ui::CompactSelector>(coin, 36);
    selector->set_name("price-oi-symbol");
    controls->add(*selector);
  }
  common::ui::CompactDropdown::Settings dropdown;
  for (const auto& choice : timeframeChoices)
    dropdown.entries.push_back({choice.value, choice.label, choice.enabled});
  if (knownTimeframe) dropdown.value = choices.timeframe;
  dropdown.hint = text(t::kTimeframeLabel);
  dropdown.label = text(t::kTimeframeLabel);
  dropdown.key = "price-oi-timeframe";
  dropdown.width = 110;
  // With no timeframes to offer, the dropdown gets no change callback at all.
  if (!timeframeChoices.empty())
    dropdown.onChanged = [this, alive](std::string value) {
      if (!alive.expired()) card_->chooseTimeframe(value);
    };
  auto* timeframeBox = Gtk::make_managed<common::ui::CompactDropdown>(dropdown, screen);
  timeframeBox->set_tooltip_text(text(t::kTimeframeLabel));
  controls->add(*timeframeBox);
  if (!summary) {
    controls->add(*Gtk::make_managed<common::ui::OpenInMyChartButton>(
        language, choices.symbol, choices.timeframe, 18, std::string("price-oi-open-in-chart")));
    std::vector<common::ui::SegmentedChoiceItem> segments;
    // Hours that match no window leave the first segment marked.
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
      segments.push_back({std::to_string(kWindows[i]), "", text(*kWindowLabels[i])});
      if (kWindows[i] == choices.windowHours) at = i;
    }
    auto* windows = common::ui::segmentedChoice(
        "price-oi-window", segments, at, [this, alive](std::size_t index) {
          if (!alive.expired() && index < std::size(kWindows)) card_->chooseWindow(kWindows[index]);
        });
    // The segments show just a length of time, so the group's purpose is given to screen readers
    // and in the tooltip.
    windows->get_accessible()->set_name(text(t::kWindowLabel));
    windows->set_tooltip_text(text(t::kWindowLabel));
    controls->add(*windows);
  }

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(t::kFilterTitle);
  // The summary line is built from the card's choices, so it names the chosen timeframe even when
  // that is missing from the list.
  config.summary = filterSummaryLine(choices.view, common::displayText(choices.symbol),
                                     choices.timeframe, choices.windowHours);
  config.controls = std::move(controls);
  config.toggleKey = "price-oi-filter-toggle";
  config.collapseWidth = 600;
  config.maximumWidth = 600;
  config.modals = &scope_.modals;
  // Moved last, after the widgets above have read these options. The order of coin, timeframe and
  // window is the same as in the row of controls.
  if (!summary) config.selectors.push_back(std::move(coin));
  config.selectors.push_back(std::move(timeframe));
  if (!summary) config.selectors.push_back(std::move(window));
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("price-oi-filters");
  return panel;
}

// The colour comes from the current colour set, with kWarningOrange as the fallback, and is used
// three ways: faint at 12% for the background, 55% for the border and full for the icon.
Gtk::Widget* PriceOiCardView::strip(const std::string& key, const char* icon,
                                    const std::string& shown,
                                    const std::optional<std::string>& synchronised) {
  const auto colour = common::resolveTokenColour(common::ui::colorSetOf(*this),
                                                 common::ChartColor::Warning, kWarningOrange);
  auto* frame = Gtk::make_managed<Gtk::EventBox>();
  frame->set_name(key);
  common::ui::setWidgetCss(*frame, "* { background-color: " + common::ui::cssColour(colour, 0.12) +
                                       "; border: 1px solid " +
                                       common::ui::cssColour(colour, 0.55) +
                                       "; border-radius: 8px; }");
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_border_width(8);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(16);
  common::ui::setWidgetCss(*image, "* { color: " + common::ui::cssColour(colour) + "; }");
  row->pack_start(*image, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<Gtk::Label>(shown);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // The stale notice may take two lines; for other keys -1 leaves the count unset. GTK heeds this
  // number only when the label both wraps and ellipsizes, so the three settings belong together.
  label->set_lines(key == "price-oi-stale-notice" ? 2 : -1);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  row->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  // The recovery notice passes no time and so has no chip.
  if (synchronised)
    row->pack_start(
        *Gtk::make_managed<common::ui::TimestampChip>(
            text(common::ui::control_texts::kLastRefreshed), common::displayText(*synchronised),
            true, common::ui::windowWidthOf(*this).value_or(1280)),
        Gtk::PACK_SHRINK);
  frame->add(*row);
  // The frame is a bare event box, so the notice's text is given to it as its accessible name.
  frame->get_accessible()->set_name(shown);
  return frame;
}

// The legend entries exist for the chart alone; the overview and the outcomes use the row for the
// time of the last update, if the answer has one. showLegend governs the entries through
// showControls.
Gtk::Widget* PriceOiCardView::legendBlock() {
  const auto& answer = *card_->answer();
  const double screen = common::ui::windowWidthOf(*this).value_or(1280);
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = card_->choices().showLegend;
  if (card_->choices().view == kChartView) settings.controls = chartLegend();
  if (answer.lastUpdated) settings.lastRefreshed = common::displayText(*answer.lastUpdated);
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.maximumWidth = 600;
  auto* row = Gtk::make_managed<common::ui::CardControlsRow>(settings, screen);
  row->set_name("price-oi-legend");
  return row;
}

// Lists the colours of the two lines and the five regime changes, each taken from the colour set.
// They are resolved again at each rebuild. If the chart draws a series in another token, the
// legend must be changed with it.
Gtk::Widget* PriceOiCardView::chartLegend() {
  const auto set = common::ui::colorSetOf(*this);
  using common::ChartColor;
  // These serve as fallbacks: new longs take the up colour and long liquidation the down colour
  // when the set has no colour of their own.
  const auto up = common::upColor(set, kGreen, kRed);
  const auto down = common::downColor(set, kGreen, kRed);
  const auto change = text(t::kRegimeChange) + ": ";
  struct Entry {
    bool line;
    common::Argb colour;
    std::string label;
  };
  const Entry entries[] = {
      {true, common::resolveTokenColour(set, ChartColor::PriceLine, 0xFF00BCD4),
       text(t::kLegendPrice)},
      {true, common::resolveTokenColour(set, ChartColor::OpenInterestLine, 0xFFFFC107),
       text(t::kLegendOi)},
      {false, common::resolveTokenColour(set, ChartColor::OiNewLongs, up),
       change + text(t::kLegendNewLongs)},
      {false, common::resolveTokenColour(set, ChartColor::OiNewShorts),
       change + text(t::kLegendNewShorts)},
      {false, common::resolveTokenColour(set, ChartColor::OiShortCovering),
       change + text(t::kLegendShortCovering)},
      {false, common::resolveTokenColour(set, ChartColor::OiLongLiquidation, down),
       change + text(t::kLegendLongLiquidation)},
      {false, neutralTokenColor(set), change + text(t::kNeutral)},
  };
  auto* legend = Gtk::make_managed<Gtk::FlowBox>();
  legend->set_name("price-oi-legend-entries");
  legend->set_selection_mode(Gtk::SELECTION_NONE);
  legend->set_column_spacing(12);
  legend->set_row_spacing(6);
  // Seven is the number of entries, so a wide card can hold them on one line and a narrow one
  // wraps them.
  legend->set_max_children_per_line(7);
  for (const auto& entry : entries) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    Gtk::Widget* swatch = nullptr;
    // A line series gets a flat bar, 14 by 3 pixels, centred so that it is not stretched to the
    // height of its label; a regime change gets a square.
    if (entry.line) {
      auto* line = Gtk::make_managed<Gtk::EventBox>();
      line->set_size_request(14, 3);
      line->set_valign(Gtk::ALIGN_CENTER);
      common::ui::setWidgetCss(*line,
                               "* { background-color: " + common::ui::cssColour(entry.colour) +
                                   "; border-radius: 2px; }");
      swatch = line;
    } else {
      swatch = Gtk::make_managed<common::ui::ColourSquare>(8, 4, entry.colour);
      swatch->set_valign(Gtk::ALIGN_CENTER);
    }
    row->pack_start(*swatch, Gtk::PACK_SHRINK);
    auto* label = Gtk::make_managed<Gtk::Label>(entry.label);
    label->set_xalign(0);
    row->pack_start(*label, Gtk::PACK_SHRINK);
    legend->add(*row);
  }
  return legend;
}

// Chooses the widget by the view's name. The tests that return come first; what reaches the end, a
// chart without rows or a view of another name, gets the placeholder.
Gtk::Widget* PriceOiCardView::viewBody() {
  const auto& view = card_->choices().view;
  if (view == kSummaryView) return priceOiRankingsView(scope_, *this, *card_, lifetime_.watch());
  if (view == kOverviewView) return overview();
  const auto& answer = *card_->answer();
  if (view == kChartView && !answer.rows.empty())
    return Gtk::make_managed<PriceOiChartView>(scope_, *card_);
  if (view == kOutcomesView) return priceOiOutcomesView(scope_, *this, answer);
  auto* none =
      Gtk::manage(common::ui::noDataPlaceholder(common::ui::localizationsOf(scope_)).release());
  // The empty chart takes the chart area's name and height, so the space is held while there are
  // no rows.
  if (view == kChartView) {
    none->set_name("price-oi-chart-area");
    none->set_size_request(-1, kChartAreaHeight);
  }
  return none;
}

// Needs the latest reading; an answer without one shows the placeholder, even if it carries
// insights.
Gtk::Widget* PriceOiCardView::overview() {
  const auto& answer = *card_->answer();
  if (!answer.latest)
    return Gtk::manage(
        common::ui::noDataPlaceholder(common::ui::localizationsOf(scope_)).release());
  // One width is measured and passed to the header and the grid, so both lay out for the same
  // space. Before the first allocation it is the estimate from the window.
  const double width = contentWidth();
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("price-oi-overview");
  // Scrolls downwards only; the tiles must fit the width, which is why the width is handed to
  // them.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_vexpand(true);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  column->pack_start(
      *priceOiOverviewHeader(scope_, *this, card_->choices().symbol, *answer.latest, width),
      Gtk::PACK_SHRINK);
  column->pack_start(*priceOiInsightGrid(scope_, *this, *answer.latest, answer.insights, width),
                     Gtk::PACK_SHRINK);
  common::ui::addScrolled(*scroll, *column);
  return scroll;
}

}  // namespace price_oi::ui
