/*
 * Builds the chart's header and keeps it current. Changes of the chart's state, the theme, open
 * dialogs, price alerts and the width queue one idle rebuild, which compares a string describing
 * the header's form with the one last built. When they match, or a control is in use, new values
 * are written into the existing widgets; otherwise the body is built anew, as one row or stacked.
 * Control handlers reach the chart through weak pointers and check that it is still mounted. In
 * the compact row a follower also tracks the linked coin.
 */
#include "chart/ui/header/chart_header.h"

#include <algorithm>

#include "chart/header/chart_tour.h"
#include "chart/header/header_texts.h"
#include "chart/header/indicator_presets.h"
#include "chart/model/chart_screen_layout.h"
#include "chart/tabs/coin_tabs.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/header/chart_add_ons.h"
#include "chart/ui/header/guided_tour_card.h"
#include "chart/ui/header/indicator_menu.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"

namespace chart::ui {

namespace ht = chart::header_texts;

namespace {

// A chip's widget name is this prefix plus its timeframe, as in "candlestick-timeframe-option:1h".
// showValues() reads the timeframe back out of the name, so both places must use the same prefix.
constexpr std::string_view kTimeframeChipPrefix = "candlestick-timeframe-option:";

Gtk::Widget* verticalDivider() {
  auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_VERTICAL);
  line->set_size_request(1, 20);
  line->set_valign(Gtk::ALIGN_CENTER);
  return line;
}

// An icon button says aloud what its tooltip says.
void nameIconButton(Gtk::Widget& button, const std::string& name) {
  button.set_tooltip_text(name);
  if (auto accessible = button.get_accessible()) accessible->set_name(name);
}

// The sketch control of the drawings, when they are plugged in.
Gtk::Widget* addedSketchControl(const std::shared_ptr<MyChartState>& state,
                                texts::Language language, common::ui::ModalHost* modals) {
  const auto& make = ChartAddOns::installed().sketchControl;
  // Null when nothing is installed; the callers then pack nothing.
  return make ? make(state, language, modals) : nullptr;
}

// The compact drawing tools on narrow layouts, when the drawings are plugged in; the strip beside
// the price panel gives way to it.
Gtk::Widget* addedDrawingTools(const std::shared_ptr<MyChartState>& state, texts::Language language,
                               common::ui::ModalHost* modals) {
  const auto& make = ChartAddOns::installed().drawingToolsButton;
  const double width = state->screen().width;
  // Goes by the screen's width, not the header's own; a width of zero or less gives no button
  // either.
  if (!make || width <= 0 || !common::isNarrowWidth(width)) return nullptr;
  return make(state, language, modals);
}

void compactButtonStyle(Gtk::Widget& button) {
  button.set_size_request(32, 30);
  // The size request is only a minimum, so the theme's padding and minimum size are overridden
  // too; otherwise they could make the button larger than 32 x 30.
  common::ui::setWidgetCss(button, "* { padding: 0; min-width: 32px; min-height: 30px; }");
}

bool landscapeFull(const MyChartState& state) {
  return isLandscapeFullWindow(state.hostConfig().section, state.screen().width,
                               state.screen().height);
}

// The chart's symbol, when the answer offers it.
std::optional<std::string> selectedSymbol(const MyChartState& state) {
  const auto& symbol = state.candles().chartSymbol;
  if (!symbol || !state.candles().loadedAnswer) return std::nullopt;
  const auto& offered = state.candles().loadedAnswer->availableSymbols;
  // A coin outside the offered list gives none: with "SOL/USDT" on the chart and only "BTC/USDT"
  // and "ETH/USDT" offered, the selector shows no choice. The match is exact.
  if (std::find(offered.begin(), offered.end(), *symbol) == offered.end()) return std::nullopt;
  return symbol;
}

// The look of a timeframe chip, chosen or not.
void showTimeframeChip(Gtk::Button& chip, bool selected, bool compact) {
  // Read before the class changes: the accessible description is written for a chip that is chosen
  // or has just stopped being so, and chips that were neither are left alone.
  const bool was = chip.get_style_context()->has_class("selected");
  if (selected)
    chip.get_style_context()->add_class("selected");
  else
    chip.get_style_context()->remove_class("selected");
  if (auto accessible = chip.get_accessible(); accessible && (selected || was))
    accessible->set_description(selected ? "selected" : "");
  // The chips stand on the chart's backdrop: the theme's chart colours read on it.
  const auto& theme = currentChartTheme();
  const std::string pad = compact ? "1px 8px" : "4px 8px";
  common::ui::setWidgetCss(
      chip, "* { font-size: 12pt; min-height: 0; padding: " + pad + "; font-weight: " +
                (selected ? "700; color: " + common::ui::cssColour(theme.primary) +
                                "; background: " + common::ui::cssColour(theme.primary, 0.16) + ";"
                          : "500; color: " + common::ui::cssColour(theme.secondaryText) + ";") +
                " }");
}

template <typename Visit>
void forEachDescendant(Gtk::Widget& widget, const Visit& visit) {
  // Visits the parent before its children. The child list is a copy of plain pointers, so a visit
  // may restyle widgets but must not destroy ones still to be walked.
  visit(widget);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (auto* child : container->get_children()) forEachDescendant(*child, visit);
}

common::SelectorOptions symbolOptions(const std::shared_ptr<MyChartState>& state,
                                      texts::Language language) {
  common::SelectorOptions options;
  options.id = "symbol";
  options.tooltip = std::string(ht::kSymbol.form(language));
  options.coinSelector = true;
  std::vector<std::string> symbols;
  if (state->candles().loadedAnswer)
    for (const auto& s : state->candles().loadedAnswer->availableSymbols)
      if (!s.empty()) symbols.push_back(s);
  options.choices = common::symbolFilterItems(symbols);
  options.selected = selectedSymbol(*state);
  // The pick reaches the chart even when a rebuild replaced the chip meanwhile.
  options.owner = state;
  // Weak, so that a selector or an open list does not keep the chart alive through its handler.
  std::weak_ptr<MyChartState> weak = state;
  options.onChange = [weak](const std::string& value) {
    if (auto s = weak.lock(); s && s->mounted()) pickWatchListCoin(*s, value);
  };
  return options;
}

common::SelectorOptions timeframeOptions(const std::shared_ptr<MyChartState>& state,
                                         texts::Language language, bool rawLabels) {
  common::SelectorOptions options;
  options.id = "timeframe";
  options.tooltip = std::string(ht::kSelectTimeframe.form(language));
  // The choice's value is the raw timeframe in both cases and only the label differs, so onChange
  // hands setChartTimeframe() the same string whichever label was shown.
  for (const auto& tf : state->offeredTimeframes())
    options.choices.push_back({tf, rawLabels ? tf : timeframeLabel(tf), true});
  options.selected = state->candles().chartTimeframe;
  options.owner = state;
  std::weak_ptr<MyChartState> weak = state;
  options.onChange = [weak](const std::string& value) {
    if (auto s = weak.lock(); s && s->mounted()) setChartTimeframe(*s, value);
  };
  return options;
}

}  // namespace

ChartHeader::ChartHeader(std::shared_ptr<MyChartState> state, texts::Language language,
                         ChartHeaderSeams seams)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(std::move(state)),
      language_(language),
      seams_(std::move(seams)) {
  set_name("price-chart-header");
  set_hexpand(true);
  changes_ = state_->observe([this] { scheduleRebuild(); });
  themeChanged_ = ChartThemeWatch([this] { scheduleRebuild(); });
  if (seams_.modals)
    seams_.modals->signalOpenChanged().connect(sigc::mem_fun(*this, &ChartHeader::scheduleRebuild));
  if (seams_.observePriceAlerts)
    alertChanges_ = seams_.observePriceAlerts([this] {
      // The number of alerts is not part of signature(), so the stored one is emptied to force a
      // new bell. A signature is never empty, hence the next rebuild finds a difference; if a
      // control is in use, the new bell waits for it.
      shown_.clear();
      scheduleRebuild();
    });
  // The first build is direct, not queued, so the header has its controls when the constructor
  // returns.
  rebuild();
}

ChartHeader::~ChartHeader() {
  // These handlers are lambdas that hold `this`, which sigc++ does not track: left connected, they
  // would run on a destroyed header.
  pending_.disconnect();
  followPending_.disconnect();
  focusWait_.disconnect();
  menuWait_.disconnect();
}

void ChartHeader::setWidth(double width) {
  if (width == width_) return;
  width_ = width;
  scheduleRebuild();
}

// The header's form: what decides which controls stand in it. The values they show (the last
// refresh, the chosen symbol and timeframe, a chip on or off) are shown in place.
std::string ChartHeader::signature() const {
  const auto& s = *state_;
  std::string sig;
  sig += std::to_string(static_cast<int>(chartHeaderForm(width_, landscapeFull(s))));
  // Widths enter as thresholds, not as numbers, so resizing within one form keeps the controls.
  // The small letter is about the header's own width, the capital about the screen's: going from
  // 599 to 600 turns "N" into "W", which lets the narrow stacked form show its last refresh.
  sig += width_ >= kWideStackedHeaderWidth ? "w" : "n";
  sig += s.screen().width >= 600 ? "W" : "N";
  sig += "|" + s.candles().chartSymbol.value_or("") + "|" + s.candles().chartTimeframe.value_or("");
  if (s.candles().loadedAnswer) {
    for (const auto& x : s.candles().loadedAnswer->availableSymbols) sig += x + ",";
    sig += "|";
    // Only whether there is a refresh time counts here. A newer time leaves the signature as it
    // was, and showValues() writes it into the existing chip.
    sig += (s.candles().loadedAnswer->lastUpdated ? "U|" : "u|") +
           s.candles().loadedAnswer->symbol.value_or("");
    sig += s.candles().loadedAnswer->liquidityHeatmap ? "L" : "l";
  }
  for (const auto& x : s.offeredTimeframes()) sig += x + ",";
  sig += "|";
  sig += wheelHintVisible(s) ? "H|" : "h|";
  for (auto id : indicatorShortcuts(s)) sig += std::to_string(static_cast<int>(id)) + ",";
  sig += "|";
  for (auto id : visibleSubPanelIds(s)) sig += std::to_string(static_cast<int>(id)) + ",";
  // Three states: "t" no tour asked for, "W" asked for but waiting behind a dialog, "T" free to
  // show. When the last dialog closes, "W" becomes "T", and that difference makes rebuild() go on
  // to create the card.
  sig += !s.header().tourRequested ? "t" : tourWaits() ? "W" : "T";
  sig += s.hasSessionToken() ? "S" : "s";
  sig += s.smcOverlayAvailable() ? "M" : "m";
  // The timeframe chips carry the theme's colours in their own CSS, so a change of brightness
  // needs them built again.
  sig += chartThemeDark() ? "D" : "B";
  return sig;
}

// A dialog over the page (the first sign-in's tips, an agreement to accept) comes first: the
// tour starts once it has closed, so only one asks for the member's attention at a time.
bool ChartHeader::tourWaits() const {
  // Once the card exists this is false, so a dialog opened later does not send a running tour back
  // to waiting.
  return !tour_ && seams_.modals && seams_.modals->openCount() > 0;
}

void ChartHeader::scheduleRebuild() {
  // Never inside a control's own handler: the rebuild replaces that control.
  if (pending_.connected()) return;
  // Changes that arrive before the idle turn share one rebuild. Returning false ends the source
  // after a single run.
  pending_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

void ChartHeader::rebuild() {
  // Dropped first, so that a change reported during this rebuild can queue the next one.
  pending_.disconnect();
  const auto sig = signature();
  // The first call has no body and always builds. controlsInUse() is asked only when the signature
  // differs, so it sets up its waits only for a rebuild that is really due. `shown_` is not
  // updated on this path: the next attempt still sees the difference.
  if (body_ && (sig == shown_ || controlsInUse())) {
    showValues();
    return;
  }
  // The postponed rebuild is happening now. Left connected, the focus wait would queue another
  // rebuild at each later move of the focus.
  focusWait_.disconnect();
  menuWait_.disconnect();
  shown_ = sig;
  // Both point into the old body, which goes away when `body_` is assigned below. refreshedChip()
  // sets them again if the new form has such a chip; until then null tells showValues() to skip
  // it.
  refreshed_ = nullptr;
  refreshedText_ = nullptr;
  // Removing only takes the children out of the box. The tour card and the divider are members, so
  // they live on and are packed again below, after the new body.
  for (auto* child : get_children()) remove(*child);
  form_ = chartHeaderForm(width_, landscapeFull(*state_));
  if (form_ == HeaderForm::Stacked)
    body_ = buildStacked(width_ >= kWideStackedHeaderWidth);
  else
    body_ = buildOneRow(form_ == HeaderForm::OneRowCompact);
  pack_start(*body_, Gtk::PACK_SHRINK);
  // The card keeps its step while shown: a rebuild of the header keeps the card.
  if (!state_->header().tourRequested) tour_.reset();
  if (state_->header().tourRequested && !tour_ && !tourWaits()) {
    std::weak_ptr<MyChartState> weak = state_;
    tour_ = std::make_unique<GuidedTourCard>(chartTourSteps(language_), language_, [weak] {
      if (auto s = weak.lock(); s && s->mounted()) closeChartTour(*s);
    });
  }
  if (tour_) pack_start(*tour_, Gtk::PACK_SHRINK);
  pack_start(divider_, Gtk::PACK_SHRINK);
  show_all();
  placeFollower(form_ == HeaderForm::OneRowCompact);
}

// A control in use is never replaced under the member: while the focus is in the header or a
// menu is open, the rebuild waits for the focus to leave or the menu to close.
bool ChartHeader::controlsInUse() {
  // Both checks run to the end without an early return: with a menu open and the focus in the
  // header, both waits are set up, and whichever ends first tries the rebuild again.
  bool inUse = false;
  // It is not asked which button opened the menu: one that belongs to another part of the page
  // postpones the rebuild as well.
  if (auto* menu = common::ui::openAnchoredMenu(); menu && menu->get_visible()) {
    inUse = true;
    if (!menuWait_.connected())
      menuWait_ = menu->signal_hide().connect([this] {
        menuWait_.disconnect();
        scheduleRebuild();
      });
  }
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  // True when `body_` contains the focused widget. Focus in the tour card does not count, since a
  // rebuild keeps that card.
  if (focus && focus->is_ancestor(*body_)) {
    inUse = true;
    if (!focusWait_.connected())
      focusWait_ = window->signal_set_focus().connect([this](Gtk::Widget*) { scheduleRebuild(); });
  }
  return inUse;
}

void ChartHeader::showValues() {
  // Must agree with the flag the chips were built with: true in both one-row forms, false in the
  // stacked one. Otherwise an update would change their padding.
  const bool compact = form_ != HeaderForm::Stacked;
  const auto symbol = selectedSymbol(*state_);
  const auto& timeframe = state_->candles().chartTimeframe;
  forEachDescendant(*body_, [&](Gtk::Widget& widget) {
    if (auto* selector = dynamic_cast<common::ui::CompactSelector*>(&widget)) {
      const auto& options = selector->chip().options();
      // An id other than "symbol" is taken for the timeframe selector, so a selector of another
      // kind placed in the body needs a case of its own here.
      const auto& wanted = options.id == "symbol" ? symbol : timeframe;
      if (options.selected != wanted) {
        // `options` refers to the chip's own data, so a copy is changed and handed back.
        auto changed = options;
        changed.selected = wanted;
        selector->chip().setOptions(std::move(changed));
      }
      return;
    }
    const std::string name = widget.get_name();
    if (name.starts_with(kTimeframeChipPrefix)) {
      // The cast holds because timeframeChips() gives this name prefix to buttons only; another
      // kind of widget must not use it.
      auto& chip = static_cast<Gtk::Button&>(widget);
      const bool selected =
          timeframe && name.compare(kTimeframeChipPrefix.size(), name.npos, *timeframe) == 0;
      if (selected != chip.get_style_context()->has_class("selected"))
        showTimeframeChip(chip, selected, compact);
    } else {
      // Nothing is filtered here: boxes, labels and icons arrive too, so the callee has to pick
      // out the indicator chips itself.
      showIndicatorChipState(widget, *state_, compact);
    }
  });
  const auto& answer = state_->candles().loadedAnswer;
  if (refreshed_ && answer) {
    const std::string label(common::ui::control_texts::kLastRefreshed.form(language_));
    const std::string value = answer->lastUpdated.value_or("");
    // With a label, the text stands in it. Without one the chip is icon only, and its tooltip and
    // accessible value carry the text. Either is written only when it differs, so unrelated
    // changes leave the chip alone.
    if (refreshedText_) {
      if (refreshedText_->get_text() != label + ": " + value)
        refreshedText_->set_text(label + ": " + value);
    } else if (refreshed_->get_tooltip_text() != label + ": " + value) {
      refreshed_->set_tooltip_text(label + ": " + value);
      common::ui::describeAsValue(*refreshed_, label, value);
    }
  }
}

void ChartHeader::placeFollower(bool compact) {
  // The follower exists only in the compact row and only with a source for the linked coin. On
  // leaving that form, the queued call and the subscription go before the follower they serve.
  if (!compact || !seams_.linkedCoin) {
    followPending_.disconnect();
    linkedChanges_.reset();
    follower_.reset();
    return;
  }
  // Kept across rebuilds of the same form, so it is created and subscribed once; every later
  // rebuild only asks it to follow again.
  if (!follower_) {
    follower_.emplace();
    if (seams_.observeLinkedCoin)
      linkedChanges_ = seams_.observeLinkedCoin([this] { scheduleFollow(); });
  }
  scheduleFollow();
}

void ChartHeader::scheduleFollow() {
  if (followPending_.connected()) return;
  // After the frame, and never inside the handler that changed the coin.
  followPending_ = Glib::signal_idle().connect([this] {
    if (follower_ && seams_.linkedCoin) {
      // Built afresh at each run, so the follower sees the coins offered now and not those of the
      // last rebuild. The pointer it gets is valid for this call only.
      const auto options = symbolOptions(state_, language_);
      follower_->follow(seams_.linkedCoin(), &options, state_->mounted());
    }
    return false;
  });
}

std::unique_ptr<Gtk::Widget> ChartHeader::buildOneRow(bool compact) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_name("price-header-one-row");
  row->set_border_width(4);
  const bool landscape = landscapeFull(*state_);
  if (landscape) {
    row->set_margin_start(72);
    row->set_margin_end(40);
  }
  row->pack_start(*symbolSelector(30), Gtk::PACK_SHRINK);
  auto* middle = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  if (!compact) {
    // The cast relies on timeframeChips() returning its scrolled window. With a header 800 wide
    // the limit below is 0.7 * 500 = 350; with 400 it would be 70, so the floor of 80 applies.
    auto* chips = static_cast<Gtk::ScrolledWindow*>(timeframeChips(true));
    // At most 70 % of the middle part: the width less the selector and the buttons around it.
    chips->set_max_content_width(std::max(80, static_cast<int>(0.7 * (width_ - 300))));
    middle->pack_start(*chips, Gtk::PACK_SHRINK);
  } else if (!state_->offeredTimeframes().empty()) {
    middle->pack_start(*Gtk::make_managed<common::ui::CompactSelector>(
                           timeframeOptions(state_, language_, true), 36),
                       Gtk::PACK_SHRINK);
  }
  middle->pack_start(*verticalDivider(), Gtk::PACK_SHRINK);
  auto shortcuts = buildIndicatorShortcutRow(state_, language_, {true, true}, seams_.modals);
  // The builder hands over ownership: released and managed, the row then belongs to the box it is
  // packed into.
  middle->pack_start(*Gtk::manage(shortcuts.release()), Gtk::PACK_EXPAND_WIDGET);
  row->pack_start(*middle, Gtk::PACK_EXPAND_WIDGET);
  // This check is needed before refreshedChip(), which reads the loaded answer without testing it.
  if (state_->candles().loadedAnswer && state_->candles().loadedAnswer->lastUpdated)
    row->pack_start(*refreshedChip(true), Gtk::PACK_SHRINK);
  if (auto* bell = priceAlertButton(true)) row->pack_start(*bell, Gtk::PACK_SHRINK);
  if (auto* tools = addedDrawingTools(state_, language_, seams_.modals))
    row->pack_start(*tools, Gtk::PACK_SHRINK);
  if (auto* sketch = addedSketchControl(state_, language_, seams_.modals))
    row->pack_start(*sketch, Gtk::PACK_SHRINK);
  row->pack_start(*moreMenu(true), Gtk::PACK_SHRINK);
  return row;
}

std::unique_ptr<Gtk::Widget> ChartHeader::buildStacked(bool wide) {
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  column->set_name("price-header-stacked");
  column->set_border_width(4);
  auto shortcuts = buildIndicatorShortcutRow(state_, language_, {false, false}, seams_.modals);
  if (landscapeFull(*state_)) {
    shortcuts->set_margin_start(72);
    shortcuts->set_margin_end(40);
  }
  column->pack_start(*Gtk::manage(shortcuts.release()), Gtk::PACK_SHRINK);

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = std::string(ht::kFilterAndSort.form(language_));
  config.summary = headerSummary(*state_);
  config.collapseWidth = 600;
  config.modals = seams_.modals;
  config.toggleKey = "price-header-controls-toggle";
  const bool hasSymbols =
      state_->candles().loadedAnswer && !state_->candles().loadedAnswer->availableSymbols.empty();
  const bool hasTimeframes = !state_->offeredTimeframes().empty();
  // The same choices go to the panel twice: as options here and as built widgets in
  // `config.controls`. An empty list is left out here, so the panel gets no selector without
  // choices.
  if (hasSymbols) config.selectors.push_back(symbolOptions(state_, language_));
  if (hasTimeframes) config.selectors.push_back(timeframeOptions(state_, language_, false));
  auto controls = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  controls->set_name("price-header-controls");
  // The wide form keeps the bell, the drawing tools, the sketch control and the menu in the
  // controls row. The narrow form passes them as `trailing`, apart from the controls the panel can
  // fold away.
  if (wide) {
    controls->pack_start(*symbolSelector(36), Gtk::PACK_SHRINK);
    controls->pack_start(*timeframeChips(false), Gtk::PACK_EXPAND_WIDGET);
    if (state_->candles().loadedAnswer && state_->candles().loadedAnswer->lastUpdated)
      controls->pack_start(*refreshedChip(false), Gtk::PACK_SHRINK);
    if (auto* bell = priceAlertButton(false)) controls->pack_start(*bell, Gtk::PACK_SHRINK);
    if (auto* tools = addedDrawingTools(state_, language_, seams_.modals))
      controls->pack_start(*tools, Gtk::PACK_SHRINK);
    if (auto* sketch = addedSketchControl(state_, language_, seams_.modals))
      controls->pack_start(*sketch, Gtk::PACK_SHRINK);
    controls->pack_start(*moreMenu(false), Gtk::PACK_SHRINK);
  } else {
    // Inside the sheet a compact selector takes no space: the chips stand alone there.
    auto* flow = Gtk::make_managed<Gtk::FlowBox>();
    flow->set_row_spacing(8);
    flow->set_column_spacing(8);
    flow->set_selection_mode(Gtk::SELECTION_NONE);
    flow->add(*symbolSelector(36));
    flow->add(*timeframeChips(false));
    controls->pack_start(*flow, Gtk::PACK_EXPAND_WIDGET);
    auto trailing = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    if (auto* bell = priceAlertButton(false)) trailing->pack_start(*bell, Gtk::PACK_SHRINK);
    if (auto* tools = addedDrawingTools(state_, language_, seams_.modals))
      trailing->pack_start(*tools, Gtk::PACK_SHRINK);
    if (auto* sketch = addedSketchControl(state_, language_, seams_.modals))
      trailing->pack_start(*sketch, Gtk::PACK_SHRINK);
    trailing->pack_start(*moreMenu(false), Gtk::PACK_SHRINK);
    config.trailing = std::move(trailing);
  }
  config.controls = std::move(controls);
  column->pack_start(*Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config)),
                     Gtk::PACK_SHRINK);
  // The wide form already has this chip in its row, and a second one would take over the single
  // `refreshed_` pointer. On screens narrower than 600 the narrow form shows none.
  if (!wide && state_->screen().width >= 600 && state_->candles().loadedAnswer &&
      state_->candles().loadedAnswer->lastUpdated) {
    auto* chip = refreshedChip(false);
    chip->set_halign(Gtk::ALIGN_END);
    column->pack_start(*chip, Gtk::PACK_SHRINK);
  }
  return column;
}

Gtk::Widget* ChartHeader::symbolSelector(int height) {
  auto* selector =
      Gtk::make_managed<common::ui::CompactSelector>(symbolOptions(state_, language_), height);
  selector->set_name("candlestick-symbol-selector");
  return selector;
}

Gtk::Widget* ChartHeader::timeframeChips(bool compact) {
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("candlestick-timeframes");
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  if (auto accessible = scroll->get_accessible())
    accessible->set_name(std::string(ht::kSelectTimeframe.form(language_)));
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
  for (const auto& tf : state_->offeredTimeframes()) {
    const bool selected =
        state_->candles().chartTimeframe && *state_->candles().chartTimeframe == tf;
    auto* chip = Gtk::make_managed<Gtk::Button>(timeframeLabel(tf));
    chip->set_name(std::string(kTimeframeChipPrefix) + tf);
    chip->set_relief(Gtk::RELIEF_NONE);
    showTimeframeChip(*chip, selected, compact);
    std::weak_ptr<MyChartState> weak = state_;
    // The timeframe is captured by copy: the offered list may be replaced while the chip still
    // stands.
    chip->signal_clicked().connect([weak, tf] {
      if (auto s = weak.lock(); s && s->mounted()) setChartTimeframe(*s, tf);
    });
    row->pack_start(*chip, Gtk::PACK_SHRINK);
  }
  common::ui::addScrolled(*scroll, *row);
  int natural = 0, minimum = 0;
  // Shown before measuring, because GTK counts hidden children as taking no width.
  row->show_all();
  row->get_preferred_width(minimum, natural);
  // Short rows get just their width and long ones scroll: a natural width of 90 gives a minimum of
  // 90, one of 420 gives 160. With the natural width propagated, the row grows past that where
  // there is room, up to any maximum the caller sets.
  scroll->set_min_content_width(std::min(natural, 160));
  scroll->set_propagate_natural_width(true);
  return scroll;
}

Gtk::Widget* ChartHeader::priceAlertButton(bool compact) {
  // Whether there is a session token is part of signature(), so the bell comes and goes when that
  // changes.
  if (!state_->hasSessionToken()) return nullptr;
  // Without a source of alerts the count is 0: the bell stays plain and its badge hidden.
  const int count = seams_.priceAlerts ? enabledPriceAlertCount(*state_, seams_.priceAlerts()) : 0;
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name("price-chart-alerts");
  button->set_relief(Gtk::RELIEF_NONE);
  nameIconButton(*button, std::string(ht::kPriceAlerts.form(language_)));
  auto* overlay = Gtk::make_managed<Gtk::Overlay>();
  auto* bell = Gtk::make_managed<Gtk::Image>();
  // The theme has one bell: ringing is the bell in the primary colour.
  bell->set_from_icon_name("preferences-system-notifications-symbolic",
                           Gtk::ICON_SIZE_LARGE_TOOLBAR);
  if (count > 0) common::ui::setWidgetCss(*bell, "* { color: rgba(80,140,255,1); }");
  overlay->add(*bell);
  auto* badge = Gtk::make_managed<Gtk::Label>(std::to_string(count));
  badge->set_name("price-chart-alerts-badge");
  badge->set_halign(Gtk::ALIGN_END);
  badge->set_valign(Gtk::ALIGN_START);
  // Keeps the show_all() in rebuild() from revealing the badge at a count of 0; the next line
  // alone decides whether it shows.
  badge->set_no_show_all(true);
  badge->set_visible(count > 0);
  common::ui::setWidgetCss(*badge,
                           "* { font-size: 8pt; background: rgba(244,67,54,1); color: white;"
                           " border-radius: 6px; padding: 0 3px; }");
  overlay->add_overlay(*badge);
  button->add(*overlay);
  if (compact) compactButtonStyle(*button);
  std::weak_ptr<MyChartState> weak = state_;
  button->signal_clicked().connect([weak, open = seams_.openPriceAlerts] {
    auto s = weak.lock();
    if (!s || !s->mounted() || !open) return;
    // Coin and reference price are taken at the click, not when the button was built. Without a
    // coin the click does nothing.
    const auto coin = priceAlertCoin(*s);
    if (!coin) return;
    open(*coin, priceAlertReferencePrice(*s));
  });
  return button;
}

Gtk::Widget* ChartHeader::moreMenu(bool compact) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name("price-chart-more");
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_image_from_icon_name("view-more-horizontal-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  nameIconButton(*button, std::string(ht::kMore.form(language_)));
  if (compact) compactButtonStyle(*button);
  std::weak_ptr<MyChartState> weak = state_;
  button->signal_clicked().connect([this, button, weak] {
    auto s = weak.lock();
    if (!s || !s->mounted()) return;
    std::vector<common::ui::AnchoredMenuEntry> entries;
    // Asked for at each click, so the menu matches the chart's state at that moment.
    for (const auto& entry : chartMoreMenuEntries(*s)) {
      // A value other than "share" gets the panel editing label. A new menu entry therefore needs
      // its own label here and its own branch in the callback below.
      const auto& label = entry.value == "share" ? ht::kShare : ht::kEditPanels;
      entries.push_back({entry.value, std::string(label.form(language_)), true, entry.key});
    }
    common::ui::showAnchoredActions(*button, entries,
                                    [share = seams_.share, weak](std::optional<std::string> value) {
                                      // The menu may outlive this header: copies, not members.
                                      if (!value) return;
                                      if (*value == "share" && share) share();
                                      if (*value == "edit-panels") {
                                        if (auto s = weak.lock(); s && s->mounted()) {
                                          // Editing the panels also leaves the full-screen panel.
                                          // Observers are told only after both fields are set, so
                                          // they never see one without the other.
                                          s->panels().panelEditMode = true;
                                          s->panels().fullScreenPanelId.reset();
                                          s->notifyChanged();
                                        }
                                      }
                                    });
  });
  return button;
}

Gtk::Widget* ChartHeader::refreshedChip(bool iconOnly) {
  const std::string label(common::ui::control_texts::kLastRefreshed.form(language_));
  // Precondition: there is a loaded answer. The callers check for it, and for its refresh time,
  // before they ask for the chip.
  const std::string value = state_->candles().loadedAnswer->lastUpdated.value_or("");
  auto* chip = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  chip->set_name("price-last-refreshed");
  // Kept so that showValues() can write a newer time without a rebuild; a body holds at most one
  // such chip.
  refreshed_ = chip;
  auto* clock = Gtk::make_managed<Gtk::Image>();
  clock->set_from_icon_name("document-open-recent-symbolic", Gtk::ICON_SIZE_MENU);
  common::ui::markDecorative(*clock);
  chip->pack_start(*clock, Gtk::PACK_SHRINK);
  if (iconOnly) {
    // The same "label: value" form as in showValues(), which compares against it; were the two to
    // differ, each update would write the tooltip again.
    chip->set_tooltip_text(label + ": " + value);
    // Read as the text it stands for; nothing here acts.
    common::ui::describeAsValue(*chip, label, value);
  } else {
    auto* text = Gtk::make_managed<Gtk::Label>(label + ": " + value);
    // Set only for the labelled form: its being null is how showValues() knows the chip is icon
    // only.
    refreshedText_ = text;
    common::ui::setWidgetCss(*text, "* { color: rgba(154,163,173,1); font-size: 10pt; }");
    chip->pack_start(*text, Gtk::PACK_SHRINK);
  }
  chip->set_valign(Gtk::ALIGN_CENTER);
  return chip;
}

}  // namespace chart::ui
