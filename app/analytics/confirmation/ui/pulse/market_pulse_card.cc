/*
 * Draws the Market Pulse card from a shared MarketPulseCardState and sends the user's choices back
 * to it. Widgets here hold no choice of their own: a press calls the state, the state notifies,
 * and a deferred redraw() replaces the header and body. The body is a loading box, the summary
 * panel or the heatmap, depending on the state. Handlers given to child widgets hold a lifetime
 * token and check it before they touch the card. canvas_ points into the current body and is null
 * when that body has no heatmap canvas.
 */
#include "analytics/confirmation/ui/pulse/market_pulse_card.h"

#include <cmath>

#include "analytics/confirmation/pulse/pulse_summary_rows.h"
#include "analytics/confirmation/pulse/pulse_texts.h"
#include "analytics/confirmation/ui/pulse/pulse_card_texts.h"
#include "analytics/confirmation/ui/pulse/pulse_heatmap_view.h"
#include "cards/card_frame_rules.h"
#include "cards/card_titles.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/server_card_frame.h"
#include "common/markets/dashboard_symbols.h"
#include "common/my_chart/my_chart_bridge.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace confirmation::ui {
namespace {

namespace ct = card_texts;
namespace pt = confirmation::texts;
// Used to look up the card's layout, guide and layout key, and to name its header row, so it must
// stay the id those tables know. kKey, with a hyphen, is the key prefix of the summary panel.
constexpr char kCardId[] = "market_pulse";
constexpr char kKey[] = "market-pulse";
constexpr double kHeaderReserve = 58;
constexpr int kLoadingBoxHeight = 180;

// value does three jobs: it is compared with the state's alignment, sent back on a press and
// appended to the button's name. It is therefore a fixed code, while label is the translated text.
struct ChipSpec {
  const char* value;
  const char* icon;
  const ::texts::TextRow* label;
  bool shortLabel;                // written out on unlabelled chips too
  std::optional<PulseTone> tone;  // none: the theme's accent
};
// The chips appear in this order. NEUTRAL takes the tone NeutralGrey and MIXED takes the tone
// Neutral, so the tone names do not follow the values.
const ChipSpec kChips[] = {
    {"ALL", "media-playlist-repeat-symbolic", &pt::kPulseAll, true, std::nullopt},
    {"BULLISH", "go-up-symbolic", &pt::kPulseBullish, false, PulseTone::Up},
    {"BEARISH", "go-down-symbolic", &pt::kPulseBearish, false, PulseTone::Down},
    {"NEUTRAL", "list-remove-symbolic", &pt::kPulseNeutral, false, PulseTone::NeutralGrey},
    {"MIXED", "media-playlist-shuffle-symbolic", &pt::kPulseMixed, false, PulseTone::Neutral},
    {"CONFLICT", "dialog-warning-symbolic", &pt::kPulseConflict, false, PulseTone::Warning},
};

Gtk::Image* icon(const char* name, common::Argb colour, int size) {
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(name, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(size);
  common::ui::setWidgetCss(*image, "* { color: " + common::ui::cssColour(colour) + "; }");
  return image;
}

Gtk::Label* sizedLabel(const std::string& text, double points, int weight,
                       std::optional<common::Argb> colour) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Points are rounded to a whole number, so 10.4 becomes 10 and 10.5 becomes 11. Formatting an
  // integer also keeps a locale's decimal comma out of the CSS.
  std::string css = "* { font-size: " + std::to_string(static_cast<int>(std::lround(points))) +
                    "pt; font-weight: " + std::to_string(weight) + ";";
  if (colour) css += " color: " + common::ui::cssColour(*colour) + ";";
  label->set_text(text);
  common::ui::setWidgetCss(*label, css + " }");
  return label;
}

}  // namespace

// A narrow card leaves the alignment out because its chips stand on their own line below the
// block, where the choice can be seen.
std::string pulseFilterSubtitle(std::string_view coin, std::string_view alignment, bool narrow,
                                ::texts::Language language) {
  auto subtitle = pulseCoinLabel(coin, language);
  if (narrow) return subtitle;
  return subtitle + " · " + pulseAlignmentLabel(alignment, language);
}

MarketPulseCard::MarketPulseCard(common::ui::AppScope& scope, Hosting hosting,
                                 std::shared_ptr<MarketPulseCardState> state)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      hosting_(std::move(hosting)),
      state_(std::move(state)) {
  // The state gets the host's callback and generation before the card observes it, so a change
  // announced inside these two calls queues no rebuild here. The redraw() at the end of the
  // constructor draws whatever they leave.
  state_->setOnLoadingChanged(hosting_.onLoadingChanged);
  state_->setRefreshGeneration(hosting_.refreshGeneration);
  // When framed, headerHolder_ stays null, and replaceContent() takes that as the sign to build no
  // header.
  if (!hosting_.framed) {
    headerHolder_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    pack_start(*headerHolder_, Gtk::PACK_SHRINK);
    bodyHolder_.set_margin_top(8);
  }
  pack_start(bodyHolder_, Gtk::PACK_EXPAND_WIDGET);
  // The rebuild is queued, not run at once, because the change often starts in a handler of a
  // button that the rebuild destroys.
  changes_ = state_->observe([this] { later_.schedule(); });
  if (hosting_.layouts)
    layoutChanges_ = hosting_.layouts->cardLayoutNotifier(kCardId).observe(
        [this](const common::CardLayout&) { later_.schedule(); });
  redraw();
  show_all();
}

std::string MarketPulseCard::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

// The chart colour set is asked first. If it has no colour for the tone, Text takes the widget's
// own text colour from the theme and the remaining tones fall back to grey.
common::Argb MarketPulseCard::toneColour(PulseTone tone) const {
  auto* self = const_cast<MarketPulseCard*>(this);
  if (auto colour = pulseToneColour(common::ui::colorSetOf(*self), tone)) return *colour;
  if (tone == PulseTone::Text) return common::ui::argbOf(self->get_style_context()->get_color());
  return 0xFF9E9E9E;  // the muted text of both themes
}

// narrow_ is the width class of the last drawing. A resize within the same class costs nothing,
// and one that crosses the limit queues a rebuild, since children must not be replaced while GTK
// is allocating them.
void MarketPulseCard::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  if (common::ui::isNarrowLayout(*this) != narrow_) later_.schedule();
}

void MarketPulseCard::redraw() {
  // This drawing covers whatever a queued rebuild would have shown, so the queued one is dropped.
  later_.cancel();
  // Set before the content is built, because the filter block and the heatmap read it to decide
  // where the chips go.
  narrow_ = common::ui::isNarrowLayout(*this);
  // Read before the content is replaced: afterwards the old canvas is gone and canvas_ is null or
  // points to the new one.
  const auto focusItem = canvas_ ? canvas_->focusedItem() : std::nullopt;
  // keepingFocus brings the keyboard back to a widget, but the canvas is a single widget with
  // items inside it. When the focus lands on the new canvas, the remembered item is focused as
  // well; canvas_ is read at that moment and so means the new one.
  cards::ui::keepingFocus(*this, [this] { replaceContent(); },
                          {.landed = [this, focusItem](Gtk::Widget& again) {
                            if (&again == canvas_ && focusItem) canvas_->focusItem(*focusItem);
                          }});
}

void MarketPulseCard::replaceContent() {
  if (headerHolder_) {
    // Taken out of the holder first, because assigning header_ on the next line destroys the old
    // widget.
    if (header_) headerHolder_->remove(*header_);
    header_ = header();
    headerHolder_->pack_start(*header_, Gtk::PACK_SHRINK);
    header_->show_all();
  }
  // Cleared before the old body goes, so that it never dangles. tiles() sets it again if it makes
  // a canvas; in the summary, the loading box and the empty heatmap it stays null.
  canvas_ = nullptr;
  if (body_) bodyHolder_.remove(*body_);
  body_ = body();
  // The dashboard's card is as high as its body; the full-screen page's fills the page.
  bodyHolder_.pack_start(*body_, hosting_.framed ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  body_->show_all();
}

std::unique_ptr<Gtk::Widget> MarketPulseCard::header() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto title = std::string(texts.text(cards::card_titles::kMarketPulse));
  cards::ui::CardHeaderActions actions;
  actions.card = kCardId;
  // The guide ("market-pulse", on its breadth tab) and the list/grid key as the dashboard has
  // them for the card.
  if (auto guide = cards::cardGuideOf(kCardId)) {
    actions.guideId = std::string(guide->guide);
    actions.guideTitle = title;
    if (!guide->tab.empty()) actions.currentTab = std::string(guide->tab);
  }
  if (hosting_.layouts) actions.layoutKey = cards::cardLayoutKeyOf(kCardId);
  actions.legendShown = state_->legendShown();
  // The new value is worked out from the state at the time of the press, not from the flag read
  // when the header was drawn.
  actions.toggleLegend = [this, alive = lifetime_.watch()] {
    if (!alive.expired()) state_->setPulseLegendShown(!state_->legendShown());
  };
  actions.openFullScreen = hosting_.onOpenFullScreen;
  actions.refresh = [this, alive = lifetime_.watch()] {
    if (!alive.expired()) state_->loadMarketPulse();
  };
  // Read once per drawing. The header is rebuilt after each change the state announces, which
  // keeps this and the legend flag current.
  actions.loading = state_->loading();
  auto* row = cards::ui::cardHeaderRow(
      kCardId, title, cards::ui::cardHeaderActions(scope_, hosting_.layouts, actions));
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*row, Gtk::PACK_SHRINK);
  return box;
}

// Rows that are already held keep the full body on screen during a later load. The framed page
// gets its full body even before the first answer, so its switch and filters are there from the
// start.
std::unique_ptr<Gtk::Widget> MarketPulseCard::body() {
  // The first load of the dashboard's card: a box with a progress sign in place of the body.
  if (!hosting_.framed && !state_->rows() && state_->loading()) {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->set_name("market-pulse-loading");
    box->set_size_request(-1, kLoadingBoxHeight);
    // The helper returns an owned widget; release() and manage() together pass that ownership to
    // the box.
    auto* loading =
        Gtk::manage(cards::ui::loadingContent(common::ui::localizationsOf(scope_)).release());
    loading->set_halign(Gtk::ALIGN_CENTER);
    loading->set_valign(Gtk::ALIGN_CENTER);
    box->pack_start(*loading, Gtk::PACK_EXPAND_WIDGET);
    return box;
  }
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name("market-pulse-body");
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  frame->get_style_context()->add_class("card");
  if (!hosting_.framed) {
    // The constructor draws before the card has been put in a window, so a width of 1280 is
    // assumed when none can be read.
    const double window = common::ui::windowWidthOf(*this).value_or(1280);
    // The least height handed to widgetBodyHeight is 420 for all coins and 340 for a single coin.
    // The framed page skips this and takes its height from the page.
    const double minimum = state_->coin() == kPulseAllCoins ? 420 : 340;
    frame->set_size_request(-1, static_cast<int>(cards::widgetBodyHeight(
                                    window, hosting_.availableHeight, minimum, kHeaderReserve)));
  }
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  column->set_border_width(8);
  column->pack_start(*viewSwitch(), Gtk::PACK_SHRINK);
  if (state_->view() == kPulseHeatmapView) {
    column->pack_start(*heatmap(state_->heatmapIndex()), Gtk::PACK_EXPAND_WIDGET);
  } else {
    // The heatmap puts the legend between its filters and its tiles, so it is added here for the
    // summary alone; adding it for both would show it twice.
    column->pack_start(*legend(), Gtk::PACK_SHRINK);
    column->pack_start(*summary(), Gtk::PACK_EXPAND_WIDGET);
  }
  frame->add(*column);
  return frame;
}

Gtk::Widget* MarketPulseCard::viewSwitch() {
  const std::vector<common::ui::SegmentedChoiceItem> items = {
      {std::string(kPulseSummaryView), "view-list-symbolic", text(ct::kPulseViewSummary)},
      {std::string(kPulseHeatmapView), "view-grid-symbolic", text(ct::kPulseViewHeatmap)}};
  // These positions must match the order of items above: 0 is the summary, 1 the heatmap. A view
  // value other than the heatmap's selects the summary, the same choice that body() makes.
  const std::size_t selected = state_->view() == kPulseHeatmapView ? 1 : 0;
  auto* row =
      common::ui::segmentedChoice("market-pulse-view-selector", items, selected,
                                  [this, alive = lifetime_.watch(), items](std::size_t chosen) {
                                    if (!alive.expired() && chosen < items.size())
                                      state_->setPulseView(items[chosen].id);
                                  });
  row->set_halign(Gtk::ALIGN_START);
  return row;
}

Gtk::Widget* MarketPulseCard::summary() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  const auto index = state_->heatmapIndex();
  // Captures by reference because it runs only inside this method. The onTap closures it makes
  // live on in the panel, so they copy the symbol and carry the token.
  auto rows = [&](PulseSide side) {
    std::vector<common::ui::SummarySideRow> out;
    for (const auto& row : buildPulseSummaryRows(index, side, language)) {
      common::ui::SummarySideRow shown;
      shown.title = row.title;
      for (const auto& metric : row.metrics)
        shown.metrics.push_back({metric.label, metric.value, toneColour(metric.tone)});
      shown.extra = common::ui::SummaryMetric{row.timeframes.label, row.timeframes.value,
                                              toneColour(row.timeframes.tone)};
      shown.showOpenInChart = true;
      // An empty timeframe is left unset, so that the panel sees no timeframe and not an empty
      // one.
      if (!row.chartTimeframe.empty()) shown.timeframe = row.chartTimeframe;
      // The row's title is also the symbol that openSummaryRow() receives, so it has to remain a
      // symbol and not become a decorated or translated text.
      shown.onTap = [this, alive = lifetime_.watch(), symbol = row.title] {
        if (!alive.expired()) state_->openSummaryRow(symbol);
      };
      out.push_back(std::move(shown));
    }
    return out;
  };
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = kKey;
  config.selectedSide = state_->summarySide();
  config.onSideChange = [this, alive = lifetime_.watch()](const std::string& side) {
    if (!alive.expired()) state_->setPulseSummarySide(side);
  };
  config.bullishRows = rows(PulseSide::Bullish);
  config.bearishRows = rows(PulseSide::Bearish);
  // Both label functions refer to the scope's texts without copying them, so those texts must
  // outlive the panel.
  config.bullishLabel = [&texts](int count) { return common::ui::topBullishLabel(texts, count); };
  config.bearishLabel = [&texts](int count) { return common::ui::topBearishLabel(texts, count); };
  config.helpText = text(pt::kPulseSummaryAbout);
  config.emptyText = text(pt::kPulseEmptySide);
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::BullBearSummaryPanel>(std::move(config), texts);
  panel->set_vexpand(true);
  return panel;
}

Gtk::Widget* MarketPulseCard::heatmap(const PulseHeatmapIndex& index) {
  // A stored coin the answer lacks shows as all coins; the state keeps it until the next save.
  const auto coin = pulseHeatmapCoin(index, state_->coin());
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  column->pack_start(*filterBlock(index, coin), Gtk::PACK_SHRINK);
  // The chips are drawn in one place: here, labelled and on a line that slides sideways, when
  // narrow; otherwise inside filterRow(), which filterBlock() calls with !narrow_.
  if (narrow_) {
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroll->set_name("market-pulse-direction-filters");
    scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    common::ui::addScrolled(*scroll, *chips(true));
    column->pack_start(*scroll, Gtk::PACK_SHRINK);
  }
  column->pack_start(*legend(), Gtk::PACK_SHRINK);
  column->pack_start(*tiles(index, coin), Gtk::PACK_EXPAND_WIDGET);
  return column;
}

// Called twice per heatmap, for the selector in the row and for the block's own selectors, so both
// offer the same choices and report to the same handler.
common::SelectorOptions MarketPulseCard::symbolOptions(const PulseHeatmapIndex& index,
                                                       const std::string& coin) {
  common::SelectorOptions options;
  options.id = "symbol";
  options.tooltip = text(ct::kPulseSymbol);
  options.coinSelector = true;
  options.selected = coin;
  options.choices.push_back({std::string(kPulseAllCoins), text(pt::kPulseAll)});
  for (const auto& each : index.coins) {
    // The coin itself is the value and the mapped name is the text shown. With "BTC" mapped to
    // "BTCUSDT" the entry is {"BTC", "BTCUSDT"}; with no mapping, or an empty one, it is {"BTC",
    // "BTC"}.
    const auto mapped = index.coinMap.find(each);
    options.choices.push_back(
        {each, mapped != index.coinMap.end() && !mapped->second.empty() ? mapped->second : each});
  }
  options.onChange = [this, alive = lifetime_.watch()](const std::string& value) {
    if (!alive.expired()) state_->selectPulseCoin(value);
  };
  return options;
}

Gtk::Widget* MarketPulseCard::filterBlock(const PulseHeatmapIndex& index, const std::string& coin) {
  const auto language = common::ui::localizationsOf(scope_).language();
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(ct::kPulseFilterTitle);
  config.summary = pulseFilterSubtitle(coin, state_->alignment(), narrow_, language);
  // reset() takes ownership of the raw pointer, which is why filterRow() must return a widget that
  // is not managed.
  config.controls.reset(filterRow(index, coin, !narrow_));
  if (coin != kPulseAllCoins)
    config.trailing = std::make_unique<common::ui::OpenInMyChartButton>(
        language, pulseSymbolForCoin(index, coin), std::nullopt, 16,
        std::string("market-pulse-open-in-my-chart"));
  config.toggleKey = "market-pulse-filter-toggle";
  config.collapseWidth = 600;
  config.selectors = {symbolOptions(index, coin)};
  config.modals = &scope_.modals;
  auto* block = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  block->set_name("market-pulse-filter-block");
  return block;
}

Gtk::Widget* MarketPulseCard::filterRow(const PulseHeatmapIndex& index, const std::string& coin,
                                        bool withChips) {
  // Made with plain new and without an owner until Gtk::manage() hands it to the scroller below.
  // The scroller is returned the same way, for the caller to own.
  auto* row = new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4);
  row->set_name("market-pulse-filter-row");
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(symbolOptions(index, coin), 36);
  selector->set_name("market-pulse-symbol:" + coin);
  row->pack_start(*selector, Gtk::PACK_SHRINK);
  // The folded block shows its own copy beside the selector's chip.
  if (coin != kPulseAllCoins)
    row->pack_start(
        *Gtk::make_managed<common::ui::OpenInMyChartButton>(
            common::ui::localizationsOf(scope_).language(), pulseSymbolForCoin(index, coin),
            std::nullopt, 16, std::string("market-pulse-open-in-my-chart")),
        Gtk::PACK_SHRINK);
  if (withChips) row->pack_start(*chips(false), Gtk::PACK_SHRINK);
  // The block owns the row (its controls); the scroller lets a long row slide sideways.
  auto* scroll = new Gtk::ScrolledWindow();
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  // Without this a scrolled window asks for little more than its minimum width, and the row would
  // be cut short even where there is room.
  scroll->set_propagate_natural_width(true);
  scroll->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroll, *Gtk::manage(row));
  return scroll;
}

Gtk::Widget* MarketPulseCard::chips(bool labelled) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  const double size = common::ui::scaledFontSize(*this, 11);
  const auto accent = toneColour(PulseTone::Text);
  Gdk::RGBA accentRgba;
  // The theme's primary colour is looked up by name; a theme that does not define it gets the text
  // tone instead. Only the ALL chip, which has no tone, uses the result.
  const auto accentColour = get_style_context()->lookup_color("vantyr_primary", accentRgba)
                                ? common::ui::argbOf(accentRgba)
                                : accent;
  for (const auto& choice : kChips) {
    const common::Argb colour = choice.tone ? toneColour(*choice.tone) : accentColour;
    const bool selected = state_->alignment() == choice.value;
    const std::string label = text(*choice.label);
    auto* chip = Gtk::make_managed<Gtk::Button>();
    chip->set_name(std::string("market-pulse-alignment:") + choice.value);
    chip->set_tooltip_text(label);
    chip->get_accessible()->set_name(label);
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* image = icon(choice.icon, colour, 16);
    // The button already carries the name, so the icon's is emptied to keep a screen reader from
    // announcing it as well.
    image->get_accessible()->set_name("");
    content->pack_start(*image, Gtk::PACK_SHRINK);
    const bool written = labelled || choice.shortLabel;
    if (written)
      content->pack_start(*sizedLabel(label, size, 600, selected ? colour : 0xFF9E9E9E),
                          Gtk::PACK_SHRINK);
    content->set_halign(Gtk::ALIGN_CENTER);
    chip->add(*content);
    const int height = labelled ? 36 : 30;
    // A chip with text asks for at least 46 in width, an icon alone for 30. Unlabelled, ALL is 46
    // by 30 and the others 30 by 30; labelled, all are 46 by 36.
    chip->set_size_request(written ? 46 : 30, height);
    chip->set_valign(Gtk::ALIGN_CENTER);
    Gdk::RGBA surface;
    // A chosen chip is tinted with 18% of its own colour. The others take the theme's base colour
    // at 55%, looked up here if possible and otherwise left for the CSS to resolve by name.
    const auto fill = selected ? common::ui::cssColour(colour, 0.18)
                      : get_style_context()->lookup_color("theme_base_color", surface)
                          ? common::ui::cssColour(common::ui::argbOf(surface), 0.55)
                          : std::string("alpha(@theme_base_color, 0.55)");
    const auto border = selected ? common::ui::cssColour(colour) : std::string("@vantyr_outline");
    common::ui::setWidgetCss(*chip, "* { background: " + fill + "; border: 1px solid " + border +
                                        "; border-radius: 8px; padding: 0 6px; min-height: 0; "
                                        "transition: all 120ms; }");
    // The press does not restyle the chip. The state decides what it means, and the redraw that
    // follows shows the result.
    chip->signal_clicked().connect(
        [this, alive = lifetime_.watch(), value = std::string(choice.value)] {
          if (!alive.expired()) state_->tapPulseAlignment(value);
        });
    row->pack_start(*chip, Gtk::PACK_SHRINK);
  }
  return row;
}

Gtk::Widget* MarketPulseCard::legend() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const double window = common::ui::windowWidthOf(*this).value_or(1280);
  auto* entries = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 9);
  entries->set_name("market-pulse-legend");
  // A sample of each look: status and alignment.
  const std::pair<std::string_view, std::string_view> samples[] = {
      {"COMPLETE", "BULLISH_ALIGNED"},
      {"COMPLETE", "BEARISH_ALIGNED"},
      {"COMPLETE", "NEUTRAL"},
      {"COMPLETE", "MIXED"},
      {"COMPLETE", "CONFLICT"},
      {"STALE", ""},
      {"SCANNER_ONLY", ""},
  };
  // Icon, tone and label come from the classifier and are not written out here, so a change there
  // reaches the legend by itself. Seven samples and the null reading below make eight entries.
  std::vector<PulseReadingStyle> styles;
  for (const auto& [status, alignment] : samples)
    styles.push_back(classifyPulseCodes(status, alignment, "", language));
  styles.push_back(classifyPulseReading(nullptr, language));
  const double size = common::ui::scaledFontSize(*this, 10);
  for (const auto& style : styles) {
    auto* entry = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 3);
    const auto colour = toneColour(style.tone);
    auto* image = icon(pulseIconName(style.icon), colour, 14);
    image->get_accessible()->set_name("");
    entry->pack_start(*image, Gtk::PACK_SHRINK);
    entry->pack_start(*sizedLabel(style.label, size, 400, std::nullopt), Gtk::PACK_SHRINK);
    entries->pack_start(*entry, Gtk::PACK_SHRINK);
  }
  // Stays unset when there are no rows or they carry no update time, so no empty time is passed
  // on.
  std::optional<std::string> refreshed;
  if (const auto* rows = state_->rows(); rows && !rows->lastUpdated.empty())
    refreshed = shortPulseTimestamp(rows->lastUpdated);
  common::ui::CardControlsRow::Settings settings;
  // The row is made even with the legend switched off, because it also carries the time of the
  // last refresh.
  settings.showControls = state_->legendShown();
  settings.lastRefreshed = refreshed;
  settings.controls = entries;
  settings.scrollControls = true;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  return Gtk::make_managed<common::ui::CardControlsRow>(settings, window);
}

Gtk::Widget* MarketPulseCard::tiles(const PulseHeatmapIndex& index, const std::string& coin) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto model = buildPulseHeatmapModel(index, coin, state_->alignment(), texts.language());
  // Returns before a canvas is made, so canvas_ stays null and redraw() has no item to remember.
  if (model.empty) {
    auto* empty = Gtk::make_managed<Gtk::Label>(text(pt::kPulseNoRecentData));
    empty->set_name("market-pulse-no-recent-data");
    empty->get_style_context()->add_class("dim-label");
    empty->set_halign(Gtk::ALIGN_CENTER);
    empty->set_valign(Gtk::ALIGN_CENTER);
    return empty;
  }
  PulseHeatmapTaps taps;
  auto alive = lifetime_.watch();
  taps.selectCoin = [this, alive](const std::string& coin) {
    if (!alive.expired()) state_->selectPulseCoin(coin);
  };
  // A tap is filled in only if it can be served: without a host handler, or without a ready chart
  // bridge below, it stays empty.
  if (hosting_.onOpenReading)
    taps.openReading = [alive, open = hosting_.onOpenReading](const std::string& symbol,
                                                              const std::string& timeframe) {
      // After the tap's handler: the hand-off may close the page the canvas stands on.
      Glib::signal_idle().connect_once([alive, open, symbol, timeframe] {
        // Checked in the idle call and not at the tap, since the card may be destroyed between the
        // two. open is a copy, so the call does not reach through the card.
        if (!alive.expired()) open(symbol, timeframe);
      });
    };
  if (common::MyChartBridge::instance().ready())
    taps.openInMyChart = [](const std::string& symbol) {
      common::MyChartBridge::instance().openSymbolInMyChart(symbol, std::nullopt);
    };
  PulseCanvasLook look;
  look.colours = common::ui::colorSetOf(*this);
  // Without layouts the tiles are drawn as a list. A change of layout arrives through the observer
  // set in the constructor, which queues a new drawing.
  look.grid = hosting_.layouts &&
              hosting_.layouts->cardLayoutNotifier(kCardId).value() == common::CardLayout::Grid;
  look.chartButtonName = std::string(texts.text(common::ui::control_texts::kOpenInMyChart));
  look.tileWidth = common::ui::scaledDimension(*this, 108);
  look.tileHeight = common::ui::scaledDimension(*this, 54);
  look.titleSize = common::ui::scaledFontSize(*this, 11);
  look.tileTextSize = common::ui::scaledFontSize(*this, 10);
  auto canvas = pulseCanvasModel(model, look, taps);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("market-pulse-heatmap-scroll");
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_vexpand(true);
  // The widget tree owns the canvas; canvas_ merely points to it and is good until
  // replaceContent() removes this body.
  canvas_ = Gtk::make_managed<PulseHeatmapCanvas>();
  canvas_->set_name("market-pulse-heatmap");
  canvas_->get_accessible()->set_name(text(ct::kPulseViewHeatmap));
  canvas_->setModel(std::move(canvas));
  common::ui::addScrolled(*scroll, *canvas_);
  return scroll;
}

}  // namespace confirmation::ui
