/*
 * Builds and keeps current a card's controls, legend, analysis and chart from one shared state
 * object. Data flows one way: a control's handler compares itself with the state and posts the
 * change through later(), the state tells its observers, and a scheduled pass makes the content
 * anew in rebuild() or adjusts what stands in refresh(). Strings act as keys: togglesForm,
 * filterForm and drawnForm describe what a part was made from, and a part is made again only when
 * its key differs from the stored one. The raw widget pointers are owned by the content tree, so
 * rebuild() clears them before it makes a new tree. The size measured in on_size_allocate picks
 * between the narrow, compact and landscape layouts.
 */
#include "analytics/macd/ui/signal_insights/macd_signal_insights_widget.h"

#include <cstdint>

#include "analytics/macd/signal_history/signal_insights_layout.h"
#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "analytics/macd/ui/chart/macd_chart_views.h"
#include "analytics/macd/ui/direction/macd_analysis_row.h"
#include "analytics/macd/ui/legend/signal_legend_view.h"
#include "analytics/scanner/intelligence/timeframe_choices.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/json_fields.h"
#include "common/selector_options.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace macd::ui {
namespace {

constexpr int kLandscapePageButtons = 48;

// A segment's index is an index into this array: modeSelector() turns it back into a mode, and
// showValues() looks for the mode here to find its segment. Changing the order moves the segments
// and keeps both directions in step.
constexpr SignalHistoryMode kModes[] = {SignalHistoryMode::Breadth, SignalHistoryMode::Signals,
                                        SignalHistoryMode::Macd};

// Macd breaks out to the final return, which also serves a value outside the listed ones, so every
// path returns a text.
const ::texts::TextRow& modeText(SignalHistoryMode mode) {
  switch (mode) {
    case SignalHistoryMode::Breadth:
      return texts::kBreadthView;
    case SignalHistoryMode::Signals:
      return texts::kSignalsView;
    case SignalHistoryMode::Macd:
      break;
  }
  return texts::kMacdView;
}

std::string modeIcon(SignalHistoryMode mode) {
  switch (mode) {
    case SignalHistoryMode::Breadth:
      return "view-list-symbolic";
    case SignalHistoryMode::Signals:
      return "document-open-recent-symbolic";
    case SignalHistoryMode::Macd:
      break;
  }
  return "media-playlist-repeat-symbolic";
}

// Trades takes the return after the switch. The template spares naming the type of the state's
// options; it needs only the three show flags.
template <class Options>
bool optionOn(const Options& o, MacdDirectionWidgetState::Option option) {
  switch (option) {
    case MacdDirectionWidgetState::Option::Price:
      return o.showPrice;
    case MacdDirectionWidgetState::Option::Events:
      return o.showEvents;
    case MacdDirectionWidgetState::Option::Trades:
      break;
  }
  return o.showTrades;
}

// A slot's part made anew, the focus kept on the control of the same name.
void refill(Gtk::Box& slot, Gtk::Widget* part) {
  cards::ui::keepingFocus(slot, [&] {
    for (auto* child : slot.get_children()) slot.remove(*child);
    // An empty slot takes no spacing of the column.
    slot.set_no_show_all(!part);
    // With no_show_all set, a show_all() on the whole card passes over an empty slot instead of
    // bringing it back. A filled slot has the flag lifted first, so the part's own show_all()
    // below is enough to make it appear.
    slot.set_visible(part != nullptr);
    if (!part) return;
    slot.pack_start(*part, Gtk::PACK_EXPAND_WIDGET);
    part->show_all();
  });
}

// A slot is a box that stays in the column while its content is replaced, so a part made again
// keeps its place between its neighbours without reordering the column.
Gtk::Box* slotOf(const char* name) {
  auto* slot = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  slot->set_name(name);
  return slot;
}

// The segments of a segmented choice, in their order.
std::vector<Gtk::RadioButton*> segmentsOf(Gtk::Box& row) {
  // Children that are not radio buttons are skipped, so they do not shift the indexes by which
  // chooseSegment() counts.
  std::vector<Gtk::RadioButton*> segments;
  for (auto* child : row.get_children())
    if (auto* segment = dynamic_cast<Gtk::RadioButton*>(child)) segments.push_back(segment);
  return segments;
}

// Chooses segment `index` without a press: the choice's handler hears it and finds it chosen
// already.
void chooseSegment(const std::vector<Gtk::RadioButton*>& segments, std::size_t index) {
  // An index past the end does nothing, which also covers the vectors that rebuild() has emptied.
  // Only activation is needed: the radio group switches the former segment off itself.
  if (index < segments.size() && !segments[index]->get_active()) segments[index]->set_active(true);
}

// Each value ends with a comma, so "1h" and "4h" give "1h,4h," and an empty list gives an empty
// string. Order counts: the same values in another order make a different key.
std::string joined(const std::vector<std::string>& values) {
  std::string all;
  for (const auto& value : values) all += value + ",";
  return all;
}

// A row that scrolls sideways when it does not fit, as high as its content.
Gtk::ScrolledWindow* sidewaysScroller(Gtk::Widget& row) {
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroller, row);
  return scroller;
}

// The host draws the frame, the header and Refresh.
cards::ui::ServerCardFrame::Config frameConfig() {
  cards::ui::ServerCardFrame::Config config;
  config.id = "macd-signal-insights";
  config.fillContent = true;
  config.bare = true;
  return config;
}

}  // namespace

// charts_ is built from the member state_, not from the parameter, which has been moved from by
// then. That works because state_ is declared before charts_ in the class, and members are
// initialised in that order.
MacdSignalInsightsWidget::MacdSignalInsightsWidget(common::ui::AppScope& scope, Hosting hosting,
                                                   std::shared_ptr<MacdDirectionWidgetState> state)
    : CardView(common::ui::localizationsOf(scope), frameConfig()),
      scope_(scope),
      hosting_(std::move(hosting)),
      state_(std::move(state)),
      charts_(std::make_unique<MacdChartsState>(*state_, scope_.clock)) {
  set_name("macd-signal-insights-card");
  // Observing comes before start(), so a change told while the state starts is not missed. The
  // first content is then built directly, from whatever the state holds after starting.
  changes_ = state_->observe([this] { scheduleRebuild(); });
  if (auto* linked = state_->linkedCoin())
    linkedChanges_ = linked->observe([this] { scheduleFollow(); });
  state_->start();
  rebuildNow();
  show_all();
}

MacdSignalInsightsWidget::~MacdSignalInsightsWidget() {
  // The idle handler captures this without the lifetime check that later() makes, and a sigc
  // connection does not disconnect when it is destroyed. Left pending, it would run on a destroyed
  // card.
  followPending_.disconnect();
  // The chart views borrow charts_, which goes before the frame's content would.
  dropContent();
}

// Coalesces requests: while one run is pending, further calls return at once. The handler reads
// the linked coin when it runs, not when it was scheduled, so several changes in a row end in one
// pass over the latest values.
void MacdSignalInsightsWidget::scheduleFollow() {
  if (followPending_.connected() || !state_->linkedCoin()) return;
  // After the frame, and never inside the handler that changed the coin.
  followPending_ = Glib::signal_idle().connect([this] {
    auto* linked = state_->linkedCoin();
    // symbolOptions_ is empty while the card shows progress or no data, so there is no coin choice
    // for the follower to act on. The linked coin is fetched again here because time has passed
    // since the check above.
    if (symbolOptions_ && linked) {
      chart::LinkedCoinView view;
      view.following = linked->linkingOn();
      view.holdActive = linked->linkedCoinHoldCheck(scope_.clock.now());
      view.linkedCoin = linked->linkedCoin();
      follower_.follow(view, &*symbolOptions_, true);
    }
    // Returning false ends the idle source after one run, which makes connected() false and lets
    // the next scheduleFollow() through.
    return false;
  });
}

std::string MacdSignalInsightsWidget::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

// Posts the action to the main loop's idle time. Actions capture this as a raw pointer, so the
// token is checked just before the call: once the card is gone the action is dropped, not run.
void MacdSignalInsightsWidget::later(std::function<void()> action) {
  // Never inside the handler of a control a change may make again.
  Glib::signal_idle().connect_once([action = std::move(action), alive = lifetime_.watch()] {
    if (!alive.expired()) action();
  });
}

// Uses the size stored by on_size_allocate, which is 0 by 0 until the first allocation. The build
// made in the constructor therefore works with that size.
bool MacdSignalInsightsWidget::landscape() const {
  return signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_);
}

// Decides from the new size whether the layout must change. Width and height are the window's
// where they can be had, with the card's own allocation as fallback, while the compact test takes
// the card's own height.
void MacdSignalInsightsWidget::on_size_allocate(Gtk::Allocation& allocation) {
  CardView::on_size_allocate(allocation);
  const double width = common::ui::windowWidthOf(*this).value_or(allocation.get_width());
  const auto* top = get_toplevel();
  const double height = top ? top->get_allocated_height() : allocation.get_height();
  const bool compact =
      signalInsightsCompact(allocation.get_height(), width, state_->host().fullScreen);
  // The stored width starts at 0, which counts as narrow. A first allocation in a window 1280 wide
  // gives false against true, so the narrow first build is made again wide. Later, 599 to 600 is a
  // change and 700 to 900 is not.
  const bool narrowChanged = (width < 600) != (screenWidth_ < 600);
  const bool landscapeChanged =
      signalInsightsLandscape(state_->host().fullScreen, width, height) !=
      signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_);
  if (compact != compact_ || narrowChanged || landscapeChanged) {
    // The size is stored only when a layout switches, so after a drag from 700 to 900 screenWidth_
    // still says 700. Code that reads it gets the width of the last switch, not the current one.
    // The remake is scheduled because the widget tree should not be replaced while GTK is still
    // handing out sizes.
    compact_ = compact;
    screenWidth_ = width;
    screenHeight_ = height;
    // Every group lays itself out anew.
    scheduleRemake();
  }
}

// A held payload wins over loading, so a reload in the background keeps "|shown" and the controls
// stay up. The language tag is part of the key because texts are written into the widgets when
// they are made.
std::string MacdSignalInsightsWidget::form() const {
  const auto& payload = state_->payload();
  std::string form(::texts::languageTag(common::ui::localizationsOf(scope_).language()));
  return form + (payload ? "|shown" : state_->loading() ? "|loading" : "|none");
}

// The two views without options share "none", so switching between them leaves the empty slot
// alone. Whether an option is on is left out: showValues() sets that in place.
std::string MacdSignalInsightsWidget::togglesForm() const {
  return state_->mode() == SignalHistoryMode::Macd ? "options" : "none";
}

// Needs a payload, which it dereferences unchecked. rebuild() calls it only in its payload branch,
// and refresh() only after finding that the groups exist.
std::string MacdSignalInsightsWidget::filterForm() const {
  const auto& payload = *state_->payload();
  const auto language = common::ui::localizationsOf(scope_).language();
  std::string form = joined(payload.availableSymbols) + "|" + joined(payload.availableTimeframes);
  // The choices depend on the window as well, through their enabled flag and label. A window
  // change that switches one timeframe from "+" to "-" therefore makes the filter block anew.
  for (const auto& choice :
       scanner::timeframeChoicesFor(language, payload.availableTimeframes, state_->windowHours()))
    form += "|" + choice.value + ":" + choice.label + (choice.enabled ? "+" : "-");
  // Folded, the quick selectors show the values: they are made again with them.
  if (narrow())
    form += "|" + state_->symbol() + "|" + state_->timeframe() + "|" +
            std::to_string(state_->windowHours()) + "|" +
            std::string(signalHistoryModeName(state_->mode())) +
            (state_->legendVisible() ? "|legend" : "|");
  return form;
}

// The payload counts by address, so a new payload object draws again even if its content is equal.
// analysed_ holds the payload last drawn, which keeps its address from being reused by a newer
// one. With events off and the rest on, the key ends in "p-tl".
std::string MacdSignalInsightsWidget::drawnForm() const {
  const auto& o = state_->options();
  return std::to_string(reinterpret_cast<std::uintptr_t>(state_->payload().get())) + "|" +
         std::string(signalHistoryModeName(state_->mode())) + (o.showPrice ? "p" : "-") +
         (o.showEvents ? "e" : "-") + (o.showTrades ? "t" : "-") +
         (state_->legendVisible() ? "l" : "-");
}

// Makes the whole content from nothing. The old tree stands until setContent(), but the members
// already describe the new one from the first lines on.
void MacdSignalInsightsWidget::rebuild() {
  const auto& payload = state_->payload();
  const auto& localizations = common::ui::localizationsOf(scope_);
  charts_->sync();
  // These pointers lead into the tree about to be replaced. Null slots are also how refresh() and
  // drawViews() recognise that no payload content stands, so they must be reset even when only a
  // placeholder follows.
  modeSegments_.clear();
  toggles_.clear();
  windowSegments_.clear();
  ownButtonSlots_.clear();
  togglesSlot_ = filterSlot_ = chartLinkSlot_ = legendSlot_ = analysisSlot_ = bodySlot_ = nullptr;
  filters_ = nullptr;
  coin_ = nullptr;
  timeframe_ = nullptr;

  std::unique_ptr<Gtk::Widget> content;
  if (!payload) {
    if (state_->loading()) {
      content = cards::ui::loadingContent(localizations);
      content->set_name("signal-history-progress");
      content->set_halign(Gtk::ALIGN_CENTER);
      content->set_valign(Gtk::ALIGN_CENTER);
    } else {
      content = common::ui::noDataPlaceholder(localizations);
      content->set_name("signal-history-no-data");
    }
    // Without a payload there are no coins to choose from; an empty value keeps the linked coin
    // follower from working on the old list.
    symbolOptions_.reset();
  } else {
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->set_name("signal-history-column");
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row->pack_start(*modeSelector(), Gtk::PACK_SHRINK);
    // The slot must exist before optionToggles() runs, since that method shows or hides it.
    togglesSlot_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    togglesSlot_->set_name("macd-signal-options");
    togglesForm_ = togglesForm();
    if (auto* toggles = optionToggles()) togglesSlot_->pack_start(*toggles, Gtk::PACK_SHRINK);
    row->pack_start(*togglesSlot_, Gtk::PACK_SHRINK);
    auto* scroller = sidewaysScroller(*row);
    scroller->set_name("macd-signal-options-row");
    column->pack_start(*scroller, Gtk::PACK_SHRINK);
    filterSlot_ = slotOf("signal-history-filter-slot");
    // The key is stored along with the block made from it, so the next refresh() does not find a
    // difference and make the same block again.
    filterForm_ = filterForm();
    filterSlot_->pack_start(*filterBlock(), Gtk::PACK_EXPAND_WIDGET);
    column->pack_start(*filterSlot_, Gtk::PACK_SHRINK);
    legendSlot_ = slotOf("signal-history-legend-slot");
    column->pack_start(*legendSlot_, Gtk::PACK_SHRINK);
    analysisSlot_ = slotOf("macd-analysis-slot");
    column->pack_start(*analysisSlot_, Gtk::PACK_SHRINK);
    column->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                       Gtk::PACK_SHRINK);
    bodySlot_ = slotOf("signal-history-chart-slot");
    // In compact form the chart has a fixed height and the column scrolls, so the slot takes just
    // what it asks for. Otherwise it gets the height left over by the rows above.
    column->pack_start(*bodySlot_, compact_ ? Gtk::PACK_SHRINK : Gtk::PACK_EXPAND_WIDGET);
    // The new slots are empty, but the key may still match the previous content. Clearing it
    // forces drawViews() to fill them.
    drawnForm_.clear();
    drawViews();
    if (compact_) {
      auto scrolling = std::make_unique<Gtk::ScrolledWindow>();
      scrolling->set_name("signal-history-scroller");
      scrolling->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
      // The column passes from the unique_ptr to the scroller: release() gives up ownership and
      // manage() lets the container destroy it.
      common::ui::addScrolled(*scrolling, *Gtk::manage(column.release()));
      content = std::move(scrolling);
    } else {
      content = std::move(column);
    }
  }
  // The landscape page floats its back, Refresh and exit buttons over the card's top edge.
  if (landscape()) content->set_margin_top(kLandscapePageButtons);
  setContent(std::move(content));
  afterChange();
}

// Brings the standing content in line with the state and returns whether all of it could be. A
// group in use is left as it is with its old key, so a later refresh() sees the same difference
// and tries again.
bool MacdSignalInsightsWidget::refresh() {
  charts_->sync();
  if (!togglesSlot_) {  // loading or empty: nothing stands to change
    afterChange();
    return true;
  }
  bool settled = true;
  if (const auto form = togglesForm(); form != togglesForm_) {
    if (cards::ui::memberWithin(*togglesSlot_)) {
      settled = false;
    } else {
      togglesForm_ = form;
      for (auto* child : togglesSlot_->get_children()) togglesSlot_->remove(*child);
      if (auto* toggles = optionToggles()) {
        togglesSlot_->pack_start(*toggles, Gtk::PACK_SHRINK);
        toggles->show_all();
      }
    }
  }
  if (const auto form = filterForm(); form != filterForm_) {
    // An open filter sheet counts as use too: replacing the block would destroy the panel that
    // opened it.
    if (cards::ui::memberWithin(*filterSlot_) || (filters_ && filters_->sheetOpen())) {
      settled = false;
    } else {
      filterForm_ = form;
      // filterBlock() appends to ownButtonSlots_, so slots of the old block left in the list would
      // later be refilled after their destruction. The new block is complete before refill()
      // removes the old one, because it is made as the call's argument.
      windowSegments_.clear();
      ownButtonSlots_.clear();
      refill(*filterSlot_, filterBlock());
    }
  }
  // Runs even when a group had to wait: the standing controls still take the current values, and
  // the chart does not lag behind them.
  showValues();
  drawViews();
  afterChange();
  return settled;
}

// The mode is noted as told before the call is posted, so a second change pass before the idle run
// does not tell it twice. toldMode_ starts empty, so the first build reports its mode as well.
void MacdSignalInsightsWidget::afterChange() {
  scheduleFollow();
  const std::string mode(signalHistoryModeName(state_->mode()));
  if (hosting_.onModeName && mode != toldMode_) {
    toldMode_ = mode;
    later([this, mode] { hosting_.onModeName(mode); });
  }
}

// Copies the state's values into the controls that stand. Segments and toggles do emit their
// signals when set here, but their handlers find the state equal and post nothing, so no loop
// arises. Groups that do not exist are skipped through their null pointers or empty vectors.
void MacdSignalInsightsWidget::showValues() {
  for (std::size_t i = 0; i < std::size(kModes); ++i)
    if (kModes[i] == state_->mode()) chooseSegment(modeSegments_, i);
  for (const auto& t : toggles_)
    if (const bool on = optionOn(state_->options(), t.option); t.button->get_active() != on)
      t.button->set_active(on);
  if (coin_) {
    auto symbol = symbolChoice();
    coin_->chip().setOptions(symbol);
    coin_->chip().get_accessible()->set_name(text(texts::kSymbol) + ": " +
                                             common::quickPickLabel(symbol));
    // Moved last, since the chip and the accessible name above still read it. The follower then
    // works with the same choice that the chip shows.
    symbolOptions_ = std::move(symbol);
  }
  if (timeframe_) {
    const auto& timeframes = state_->payload()->availableTimeframes;
    // A timeframe the payload does not offer is passed as no value; the state itself keeps it.
    // quickSelectors() treats the folded form alike.
    const bool known = std::ranges::find(timeframes, state_->timeframe()) != timeframes.end();
    timeframe_->setValue(known ? std::optional(state_->timeframe()) : std::nullopt);
  }
  for (std::size_t i = 0; i < std::size(kSignalHistoryWindows); ++i)
    if (kSignalHistoryWindows[i] == state_->windowHours()) chooseSegment(windowSegments_, i);
  // The link button receives coin and timeframe when it is made, so a change of either needs a new
  // button. The key avoids replacing it on changes that concern neither.
  if (const auto link = state_->symbol() + "|" + state_->timeframe();
      chartLinkSlot_ && link != chartLinkShown_) {
    chartLinkShown_ = link;
    refill(*chartLinkSlot_, chartLink());
  }
  // The guide button is made with the view's name and the legend button with its on or off state,
  // so both are replaced when either changes.
  const std::string shown = std::string(signalHistoryModeName(state_->mode())) +
                            (state_->legendVisible() ? "|legend" : "|");
  if (shown != ownButtonsShown_) {
    ownButtonsShown_ = shown;
    // Each slot needs its own pair of buttons, as a widget can have only one parent. Wide, the
    // block may have registered two slots, one in the row and one trailing the panel.
    for (auto* slot : ownButtonSlots_) {
      auto buttons = ownButtons();
      refill(*slot, Gtk::manage(buttons.release()));
    }
  }
  if (filters_) {
    filters_->setSummary(
        signalInsightsSummary(state_->symbol(), state_->timeframe(), state_->windowHours()));
    filters_->setSelectors(quickSelectors());
  }
}

Gtk::Widget* MacdSignalInsightsWidget::modeSelector() {
  std::vector<common::ui::SegmentedChoiceItem> items;
  for (const auto mode : kModes)
    items.push_back(
        {std::string(signalHistoryModeName(mode)), modeIcon(mode), text(modeText(mode))});
  // Chosen below as every later change chooses: in place, heard and found chosen already.
  auto* selector = common::ui::segmentedChoice(
      "macd-signal-view-selector", items, std::size(kModes), [this](std::size_t index) {
        const auto mode = kModes[index];
        // Also reached when the segment is set by code, where the modes are equal and nothing is
        // posted. For a real press the change waits for idle time, since it may replace widgets
        // while this handler still runs.
        if (mode != state_->mode()) later([this, mode] { state_->selectSignalHistoryMode(mode); });
      });
  modeSegments_ = segmentsOf(*selector);
  for (std::size_t i = 0; i < std::size(kModes); ++i)
    if (kModes[i] == state_->mode()) chooseSegment(modeSegments_, i);
  return selector;
}

// Returns null outside the Macd view, after emptying toggles_ so that showValues() does not touch
// buttons about to be removed. Hiding the slot also saves the row's spacing.
Gtk::Widget* MacdSignalInsightsWidget::optionToggles() {
  toggles_.clear();
  if (state_->mode() != SignalHistoryMode::Macd) {
    togglesSlot_->set_no_show_all(true);
    togglesSlot_->hide();
    return nullptr;
  }
  togglesSlot_->set_no_show_all(false);
  togglesSlot_->show();
  const struct {
    Option option;
    const char* key;
    const char* icon;
    const ::texts::TextRow& tip;
  } toggles[] = {
      {Option::Price, "macd-option-price", "view-paged-symbolic", texts::kShowPrice},
      {Option::Events, "macd-option-events", "weather-storm-symbolic", texts::kShowEvents},
      {Option::Trades, "macd-option-trades", "media-playlist-shuffle-symbolic", texts::kShowTrades},
  };
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  for (const auto& t : toggles) {
    auto* button = Gtk::make_managed<Gtk::ToggleButton>();
    button->set_name(t.key);
    button->set_image_from_icon_name(t.icon, Gtk::ICON_SIZE_BUTTON);
    button->set_tooltip_text(text(t.tip));
    button->get_accessible()->set_name(text(t.tip));
    // Set before the handler is connected, so the initial value raises no call.
    button->set_active(optionOn(state_->options(), t.option));
    // The handler outlives this method and its local table, so it takes a copy of the option and
    // not a reference to the entry.
    const auto option = t.option;
    button->signal_toggled().connect([this, option, button] {
      // A value set in place is the state's already.
      if (button->get_active() == optionOn(state_->options(), option)) return;
      later([this, option] { state_->toggleSignalInsightsOption(option); });
    });
    row->pack_start(*button, Gtk::PACK_SHRINK);
    toggles_.push_back({option, button});
  }
  return row;
}

// Serves both the coin chip and the folded quick selector, so they offer the same coins and post
// the same change. An empty symbol in the state leaves the selection unset.
common::SelectorOptions MacdSignalInsightsWidget::symbolChoice() {
  common::SelectorOptions symbol;
  symbol.id = "symbol";
  symbol.tooltip = text(texts::kSymbol);
  symbol.coinSelector = true;
  symbol.choices = common::symbolFilterItems(state_->payload()->availableSymbols);
  if (!state_->symbol().empty()) symbol.selected = state_->symbol();
  symbol.onChange = [this](const std::string& value) {
    later([this, value] { state_->selectSignalHistorySymbol(value); });
  };
  return symbol;
}

// The order is fixed: filterBlock() reads entry 0 as the coin and entry 1 as the timeframe. The
// choices are built from the payload, so one must be present.
std::vector<common::SelectorOptions> MacdSignalInsightsWidget::quickSelectors() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto& timeframes = state_->payload()->availableTimeframes;
  std::vector<common::SelectorOptions> selectors;
  selectors.push_back(symbolChoice());

  common::SelectorOptions timeframe;
  timeframe.id = "timeframe";
  timeframe.tooltip = text(texts::kTimeframe);
  timeframe.choices = scanner::timeframeChoicesFor(language, timeframes, state_->windowHours());
  if (std::ranges::find(timeframes, state_->timeframe()) != timeframes.end())
    timeframe.selected = state_->timeframe();
  timeframe.onChange = [this](const std::string& value) {
    later([this, value] { state_->selectSignalHistoryTimeframe(value); });
  };
  selectors.push_back(std::move(timeframe));

  common::SelectorOptions window;
  window.id = "window";
  window.tooltip = text(texts::kWindow);
  window.choices = common::windowChoiceLabel(kSignalHistoryWindows);
  window.selected = std::to_string(state_->windowHours());
  window.onChange = [this](const std::string& value) {
    // The window's choices are whole hours; the state takes only its three.
    if (const auto hours = common::jsonInt(nlohmann::json(value)); hours && *hours < 1000)
      later([this, hours = static_cast<int>(*hours)] { state_->selectSignalHistoryWindow(hours); });
  };
  selectors.push_back(std::move(window));
  return selectors;
}

Gtk::Widget* MacdSignalInsightsWidget::chartLink() {
  return Gtk::make_managed<common::ui::OpenInMyChartButton>(
      common::ui::localizationsOf(scope_).language(), state_->symbol(), state_->timeframe(), 18,
      "signal-history-open-in-my-chart");
}

std::unique_ptr<Gtk::Box> MacdSignalInsightsWidget::ownButtons() {
  auto buttons = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  buttons->pack_start(*Gtk::make_managed<cards::ui::WidgetGuideButton>(
                          scope_, "market-pulse", text(texts::kCardTitle),
                          std::string(signalHistoryModeName(state_->mode()))),
                      Gtk::PACK_SHRINK);
  buttons->pack_start(*Gtk::make_managed<cards::ui::LegendToggleButton>(
                          common::ui::localizationsOf(scope_), state_->legendVisible(),
                          [this] { later([this] { state_->toggleSignalHistoryLegend(); }); }),
                      Gtk::PACK_SHRINK);
  return buttons;
}

// Makes the controls and hands them to a collapsible panel, along with the quick selectors for its
// folded form. It also resets the members and keys that showValues() uses later, so those always
// refer to the newest block.
Gtk::Widget* MacdSignalInsightsWidget::filterBlock() {
  const auto& payload = *state_->payload();
  // A value here, true or false, means the host has a legend control of its own; the card then
  // leaves out its guide and legend buttons.
  const bool hostLegend = state_->host().legendShown.has_value();
  const bool wide = landscape();

  // One scrolling row in landscape full screen, else rows that wrap.
  auto controls = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  Gtk::Box* line = nullptr;
  Gtk::FlowBox* flow = nullptr;
  if (wide) {
    line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    controls->pack_start(*sidewaysScroller(*line), Gtk::PACK_SHRINK);
  } else {
    flow = Gtk::make_managed<Gtk::FlowBox>();
    flow->set_selection_mode(Gtk::SELECTION_NONE);
    flow->set_column_spacing(8);
    flow->set_row_spacing(8);
    flow->set_max_children_per_line(8);
    controls->pack_start(*flow, Gtk::PACK_SHRINK);
  }
  controls->set_name("signal-history-controls");
  const auto add = [&](Gtk::Widget* widget) {
    if (line) {
      line->pack_start(*widget, Gtk::PACK_SHRINK);
      return;
    }
    // FlowBox would wrap a bare widget in a child of its own that can take the keyboard focus.
    // Making the child here leaves out that extra stop before each control.
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->set_valign(Gtk::ALIGN_CENTER);
    child->add(*widget);
    flow->add(*child);
  };
  auto selectors = quickSelectors();

  coin_ = Gtk::make_managed<common::ui::CompactSelector>(selectors[0], 36);
  coin_->set_name("signal-history-symbol-selector");
  coin_->chip().get_accessible()->set_name(text(texts::kSymbol) + ": " +
                                           common::quickPickLabel(selectors[0]));
  add(coin_);
  symbolOptions_ = selectors[0];

  const auto& timeframes = payload.availableTimeframes;
  const auto& timeframe = selectors[1];
  // A copy, because timeframe refers into selectors, which is moved into the panel's config at the
  // end while the dropdown's handler lives on.
  const auto chooseTimeframe = timeframe.onChange;
  common::ui::CompactDropdown::Settings dropdown;
  for (const auto& entry : timeframe.choices)
    dropdown.entries.push_back({entry.value, entry.label, entry.enabled});
  dropdown.value = timeframe.selected;
  dropdown.key = "signal-history-timeframe";
  dropdown.label = text(texts::kTimeframe);
  dropdown.hint = std::string();
  dropdown.width = 86;
  // The list is captured by value, so the lookup does not depend on the payload staying alive. The
  // index counts in the payload's list, so the choices must follow its order: with "1h" and "4h",
  // index 1 gives "4h" and -1 an empty text.
  dropdown.selectedText = [timeframes](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < timeframes.size()
               ? timeframes[static_cast<std::size_t>(index)]
               : std::string();
  };
  // With no timeframes offered the dropdown gets no handler at all; otherwise an empty value is
  // ignored and does not reach the state.
  if (!timeframes.empty())
    dropdown.onChanged = [chooseTimeframe](std::string value) {
      if (!value.empty()) chooseTimeframe(value);
    };
  timeframe_ = Gtk::make_managed<common::ui::CompactDropdown>(dropdown, screenWidth_);
  auto* box = Gtk::make_managed<common::ui::FilterFieldBox>(*timeframe_, 72, 86, dropdown.label,
                                                            screenWidth_);
  box->set_tooltip_text(dropdown.label);
  add(box);

  chartLinkSlot_ = slotOf("signal-history-open-in-my-chart-slot");
  chartLinkShown_ = state_->symbol() + "|" + state_->timeframe();
  chartLinkSlot_->pack_start(*chartLink(), Gtk::PACK_EXPAND_WIDGET);
  add(chartLinkSlot_);

  std::vector<common::ui::SegmentedChoiceItem> windows;
  const auto labels = common::windowChoiceLabel(kSignalHistoryWindows);
  for (const auto& label : labels) windows.push_back({label.value, "", label.label});
  // The starting index is one past the last window, so it names no segment. The loop below chooses
  // the current one through the same path that later changes take.
  auto* windowChoice = common::ui::segmentedChoice(
      "signal-history-window", windows, std::size(kSignalHistoryWindows),
      [this](std::size_t index) {
        const int hours = kSignalHistoryWindows[index];
        if (hours != state_->windowHours())
          later([this, hours] { state_->selectSignalHistoryWindow(hours); });
      });
  windowSegments_ = segmentsOf(*windowChoice);
  for (std::size_t i = 0; i < std::size(kSignalHistoryWindows); ++i)
    if (kSignalHistoryWindows[i] == state_->windowHours()) chooseSegment(windowSegments_, i);
  add(windowChoice);

  // The card's own guide and legend buttons, unless the host shows its own.
  ownButtonsShown_ = std::string(signalHistoryModeName(state_->mode())) +
                     (state_->legendVisible() ? "|legend" : "|");
  // Each call makes a separate slot and registers its raw pointer before the caller passes on
  // ownership. The pointer stays good as long as the block stands, which is why the list is
  // emptied before a new block.
  const auto ownSlot = [this] {
    auto slot = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    slot->pack_start(*Gtk::manage(ownButtons().release()), Gtk::PACK_SHRINK);
    ownButtonSlots_.push_back(slot.get());
    return slot;
  };
  if (!hostLegend && screenWidth_ >= 600) add(Gtk::manage(ownSlot().release()));
  controls->show_all();

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(texts::kFilterAndSort);
  config.summary =
      signalInsightsSummary(state_->symbol(), state_->timeframe(), state_->windowHours());
  config.controls = std::move(controls);
  if (!hostLegend) config.trailing = ownSlot();
  config.collapseWidth = 600;
  // Moved only now: the coin chip, symbolOptions_ and the dropdown have all taken their copies
  // from it above.
  config.selectors = std::move(selectors);
  config.modals = &scope_.modals;
  filters_ = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  filters_->set_name("signal-history-filter-panel");
  return filters_;
}

// The row is made even with the legend hidden, because it also carries the time of the last
// refresh; showControls decides on the legend alone. Toggling the legend changes drawnForm(),
// which leads back here.
Gtk::Widget* MacdSignalInsightsWidget::legendBlock() {
  const auto& payload = *state_->payload();
  SignalLegendInput input{.columns = &payload.columns,
                          .mode = state_->mode(),
                          .showTrades = state_->options().showTrades,
                          .showEvents = state_->options().showEvents,
                          .narrow = narrow(),
                          .landscapeFullScreen = landscape(),
                          .language = common::ui::localizationsOf(scope_).language(),
                          .colours = common::ui::colorSetOf(*this)};
  auto* legend = Gtk::manage(makeSignalLegendView(input).release());
  legend->set_name("signal-history-legend");
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = state_->legendVisible();
  settings.lastRefreshed = payload.lastUpdated;
  settings.controls = legend;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  auto* row = Gtk::make_managed<common::ui::CardControlsRow>(settings, screenWidth_);
  row->set_name("signal-history-legend-block");
  return row;
}

// A null result makes refill() hide the slot, so other views and the landscape page give that
// height to the chart. The input points at analysis_, so drawViews() must have filled it for the
// current payload first.
Gtk::Widget* MacdSignalInsightsWidget::analysisRow() {
  if (state_->mode() != SignalHistoryMode::Macd || landscape()) return nullptr;
  const auto& localizations = common::ui::localizationsOf(scope_);
  MacdAnalysisRowInput input{.analysis = &analysis_,
                             .columns = &state_->payload()->columns,
                             .modals = &scope_.modals,
                             .language = localizations.language(),
                             .colours = common::ui::colorSetOf(*this),
                             .narrow = narrow()};
  auto row = makeMacdAnalysisRow(input);
  row->set_name("macd-analysis-row");
  return Gtk::manage(row.release());
}

Gtk::Widget* MacdSignalInsightsWidget::viewBody() {
  const auto& payload = *state_->payload();
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  body->set_name("signal-history-chart");
  // A fixed minimum height stands in for the space that expanding would give, since the compact
  // column scrolls. The -1 leaves the width to the content.
  if (compact_) body->set_size_request(-1, static_cast<int>(kSignalInsightsCompactChart));
  // The view's own data decides, not the presence of a payload: a payload with neither rows nor
  // profiles for the mode shows the placeholder in the chart's place.
  if (!signalInsightsHasChart(state_->mode(), payload.columns.rows.size(),
                              payload.columns.profiles.size())) {
    body->pack_start(
        *Gtk::manage(common::ui::noDataPlaceholder(common::ui::localizationsOf(scope_)).release()),
        Gtk::PACK_EXPAND_WIDGET);
    return body;
  }
  const auto colours = common::ui::colorSetOf(*this);
  // The view shares the payload but only borrows charts_. Because charts_ outlives each view, zoom
  // and selection carry over to the next one, and the destructor must drop the content first.
  ui::ChartViewInput input{.charts = charts_.get(),
                           .payload = state_->payload(),
                           .options = state_->options(),
                           .l10n = &common::ui::localizationsOf(scope_),
                           .colours = colours,
                           .palette = chartPaletteOf(*this, colours, narrow()),
                           .compact = compact_};
  if (auto* view = makeChartView(state_->mode(), std::move(input)))
    body->pack_start(*view, Gtk::PACK_EXPAND_WIDGET);
  body->set_margin_start(6);
  body->set_margin_end(6);
  return body;
}

// Without a body slot there is no payload content, so the dereferences below are reached only with
// a payload. Layout is not part of the key: a change of size goes through a full rebuild, which
// clears drawnForm_.
void MacdSignalInsightsWidget::drawViews() {
  if (!bodySlot_) return;
  const auto drawn = drawnForm();
  if (drawn == drawnForm_) return;
  drawnForm_ = drawn;
  const auto& payload = state_->payload();
  // The analysis is computed once per payload, so switching the view, an option or the legend
  // draws again without analysing again. It must come before the refills, as analysisRow() reads
  // the result.
  if (analysed_ != payload) {
    analysis_ = analyseMacdDirection(payload->columns);
    analysed_ = payload;
  }
  refill(*legendSlot_, legendBlock());
  refill(*analysisSlot_, analysisRow());
  refill(*bodySlot_, viewBody());
}

}  // namespace macd::ui
