/*
 * Builds the tab strip and the filter panel of the scanner's intelligence area from the card's
 * state and passes the user's choices back to the card. update() folds that state into a text key
 * and remakes the widgets only when the key differs from the one last built. A choice travels from
 * a widget callback through later() to a method of the card, and the controls follow at the next
 * update() that finds a new key. Coin, timeframe and window are each described twice, as a widget
 * and as selector options for the panel, and both forms must end in the same card call. The
 * filters sheet works on a copy of the leader filters and gives it back only on Apply.
 */
#include "analytics/scanner/ui/controls/intelligence_controls.h"

#include <charconv>

#include "analytics/scanner/rotation/intelligence_controls_model.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "analytics/scanner/ui/controls/intelligence_frame_rows.h"
#include "analytics/scanner/ui/controls/rotation_map_view.h"
#include "analytics/scanner/ui/controls/scanner_filters_sheet.h"
#include "cards/ui/card_rebuild.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

// Returns an owned string, so callers can join it with other text or store it in settings.
std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// Accepts the text only when the whole of it is a number that fits an int: "24" gives 24, while
// "24h", "" and an overflowing number give nullopt. The end check is what rejects "24h", since
// from_chars alone would stop after the 4 and report success.
std::optional<int> parseHours(const std::string& text) {
  int hours = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hours);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return hours;
}

}  // namespace

IntelligenceControls::IntelligenceControls(ScannerViewContext context) : context_(context) {
  root_.set_name("scanner-intelligence-toolbar");
  rebuild();
}

// Cheap to call after any change of state: with an equal key the widgets, their focus and any open
// popup are left alone.
void IntelligenceControls::update() {
  if (signature() != shown_) rebuild();
}

// The key must name each piece of state that the tabs and the panel show; a value left out would
// change without the controls following. "\x01" stands for an unset symbol or timeframe, which
// keeps it apart from one that is set but empty.
std::string IntelligenceControls::signature() const {
  const auto& s = context_.card.state();
  std::string key = std::string(intelligenceViewName(s.view)) + "|" + s.symbol.value_or("\x01") +
                    "|" + s.rotationSymbolFilter + "|" + s.timeframe.value_or("\x01") + "|" +
                    std::to_string(s.windowHours) + "|" + s.direction + "|" + s.event + "|" +
                    std::to_string(s.minimumConfidence) + "|" +
                    (context_.card.isAdministrator() ? "a" : "m");
  // The tags keep the two lists apart: symbols {A} and timeframes {B} add "|sA|tB", so an entry
  // that moves from one list to the other still changes the key.
  for (const auto& symbol : context_.card.availableSymbols()) key += "|s" + symbol;
  for (const auto& timeframe : context_.card.availableTimeframes()) key += "|t" + timeframe;
  return key;
}

// The widget that reports a choice is still inside its own signal when this is called, and a
// rebuild there would remove it midway. The idle callback holds only a watch on lifetime_, so when
// these controls are gone by then the action, which usually captures this, is dropped.
void IntelligenceControls::later(std::function<void()> action) {
  Glib::signal_idle().connect_once([action = std::move(action), alive = lifetime_.watch()] {
    if (!alive.expired()) action();
  });
}

void IntelligenceControls::rebuild() {
  // The key is recorded before the widgets are made, so an update() that arrives with unchanged
  // state does not build them again.
  shown_ = signature();
  cards::ui::keepingFocus(root_, [this] {
    // get_children() returns its own vector, so removing from the box does not disturb the loop.
    // The children are managed widgets and go away with their removal; no pointer to them may be
    // kept across a rebuild.
    for (auto* child : root_.get_children()) root_.remove(*child);
    root_.pack_start(*buildTabs(), Gtk::PACK_SHRINK);
    // The recent breakouts view takes none of the panel's filters, so it gets the tabs alone.
    if (context_.card.state().view != IntelligenceView::recentBreakouts)
      root_.pack_start(*buildPanel(), Gtk::PACK_SHRINK);
    root_.show_all();
  });
}

Gtk::Widget* IntelligenceControls::buildTabs() {
  const auto language = context_.texts.language();
  std::vector<common::ui::IconSegmentedSelector::Option> options;
  // The view's name serves as the option's key and is turned back into a view in the callback, so
  // the two name functions must agree. The tabs offered depend on the administrator flag, which is
  // why signature() carries it.
  for (auto view : intelligenceTabs(context_.card.isAdministrator()))
    options.push_back({std::string(intelligenceViewName(view)), intelligenceViewIcon(view),
                       intelligenceViewTitle(view, language)});
  auto* tabs = Gtk::make_managed<common::ui::IconSegmentedSelector>(
      std::string(intelligenceViewName(context_.card.state().view)), std::move(options),
      [this](const std::string& name) {
        // A name that matches no view is ignored and the current view stays.
        if (const auto view = intelligenceViewFromName(name))
          later([this, view = *view] { context_.card.chooseView(view); });
      },
      "scanner-intelligence-view-tabs");
  tabs->set_name("scanner-intelligence-view-tabs");
  auto* strip = Gtk::make_managed<Gtk::ScrolledWindow>();
  strip->set_name("scanner-intelligence-view-strip");
  // Scrolls sideways when the tabs are wider than the card. Vertical scrolling is off, so the
  // strip has to pass on the natural height of the tabs.
  strip->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  strip->set_propagate_natural_height(true);
  common::ui::addScrolled(*strip, *tabs);
  return strip;
}

// Makes the full controls and the compact selectors side by side in one pass, then moves both into
// the panel's config. The blocks depend on their order only for the sequence in which the controls
// appear.
Gtk::Widget* IntelligenceControls::buildPanel() {
  const auto& state = context_.card.state();
  const auto language = context_.texts.language();
  // The first build runs in the constructor, before root_ has been placed in a window; 1200 is the
  // width assumed when none can be read.
  const double screenWidth = common::ui::windowWidthOf(root_).value_or(1200);
  const bool marketWide = isCrossSymbolView(state.view);
  const auto available = context_.card.availableSymbols();
  const auto timeframes = context_.card.availableTimeframes();
  const auto choices =
      intelligenceSymbolChoices(available, state.rotationSymbolFilter, state.symbol);

  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("scanner-intelligence-controls");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_column_spacing(8);
  controls->set_row_spacing(8);
  controls->set_homogeneous(false);
  controls->set_max_children_per_line(8);
  // FlowBox would wrap a plain widget in a focusable child of its own. Making the child here keeps
  // the keyboard from stopping on the wrapper before it reaches the control.
  const auto add = [&controls](Gtk::Widget* widget) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->set_valign(Gtk::ALIGN_CENTER);
    child->add(*widget);
    controls->add(*child);
  };
  std::vector<common::SelectorOptions> selectors;

  // 1. The coin.
  if (!choices.empty()) {
    common::SelectorOptions symbol;
    symbol.id = "symbol";
    symbol.tooltip = tr(texts::kSymbol, language);
    symbol.coinSelector = true;
    // The view given for the "all" entry points into a temporary string that lasts only to the end
    // of this statement. Only views across symbols get that entry; the others must name one coin.
    symbol.choices = common::symbolFilterItems(
        choices,
        marketWide ? std::optional<std::string_view>(tr(texts::kAll, language)) : std::nullopt);
    symbol.selected =
        intelligenceSelectedSymbol(marketWide, choices, state.rotationSymbolFilter, state.symbol);
    symbol.onChange = [this](const std::string& value) {
      // An empty value is passed to the card as "ALL", so the card does not receive an empty
      // symbol from here.
      later([this, value] { context_.card.chooseSymbol(value.empty() ? "ALL" : value); });
    };
    auto* selector = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
    selector->set_name("scanner-intelligence-symbol-selector");
    selector->chip().get_accessible()->set_name(tr(texts::kSymbol, language) + ": " +
                                                common::quickPickLabel(symbol));
    add(selector);
    // Moved last, because the selector and its accessible name above still read from it.
    selectors.push_back(std::move(symbol));
  }
  // 2. The timeframe.
  if (!timeframes.empty()) {
    const auto selected = intelligenceSelectedTimeframe(timeframes, state.timeframe);
    common::ui::CompactDropdown::Settings settings;
    common::SelectorOptions compact;
    compact.id = "timeframe";
    compact.tooltip = tr(texts::kTimeframe, language);
    compact.choices = timeframeChoicesFor(language, timeframes, state.windowHours);
    for (const auto& entry : compact.choices)
      settings.entries.push_back({entry.value, entry.label, entry.enabled});
    settings.value = selected;
    settings.key = "scanner-intelligence-timeframe";
    settings.label = tr(texts::kTimeframe, language);
    settings.hint = settings.label;
    settings.width = 110;
    // A disabled entry shows its timeframe alone once chosen.
    settings.selectedText = [timeframes](int index) {
      return index >= 0 && static_cast<std::size_t>(index) < timeframes.size()
                 ? timeframes[static_cast<std::size_t>(index)]
                 : std::string();
    };
    const auto choose = [this](const std::string& value) {
      later([this, value] { context_.card.chooseTimeframe(value); });
    };
    // An empty value means that no timeframe was picked and is not sent to the card.
    settings.onChanged = [choose](std::string value) {
      if (!value.empty()) choose(value);
    };
    compact.selected = selected;
    compact.onChange = choose;
    auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(settings, screenWidth);
    add(Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 110, settings.label,
                                                      screenWidth));
    selectors.push_back(std::move(compact));
  }
  // 3. Open in My Chart for the replay coin.
  const bool chartButton = state.view == IntelligenceView::replay && state.symbol;
  if (chartButton)
    add(Gtk::make_managed<common::ui::OpenInMyChartButton>(language, *state.symbol, state.timeframe,
                                                           16, "scanner-replay-open-in-my-chart"));
  // 4. The window.
  std::vector<common::ui::SegmentedChoiceItem> windows;
  std::size_t selectedWindow = 0;
  const auto windowLabels = common::windowChoiceLabel(kIntelligenceWindows);
  // Labels and kIntelligenceWindows are read by the same index, so they must have the same length
  // and order; the callback below relies on this too.
  for (std::size_t i = 0; i < windowLabels.size(); ++i) {
    windows.push_back({windowLabels[i].value, "", windowLabels[i].label});
    if (kIntelligenceWindows[i] == state.windowHours) selectedWindow = i;
  }
  // selectedWindow stays 0 both for a match on the first window and for no match, so the hours are
  // compared once more. Without a match the index passed is one past the last item: with three
  // windows it is 3, which selects none of them.
  add(common::ui::segmentedChoice(
      "scanner-intelligence-window", windows,
      kIntelligenceWindows[selectedWindow] == state.windowHours ? selectedWindow : windows.size(),
      [this](std::size_t index) {
        const int hours = kIntelligenceWindows[index];
        later([this, hours] { context_.card.chooseWindow(hours); });
      }));
  {
    common::SelectorOptions window;
    window.id = "window";
    window.tooltip = tr(texts::kTimeWindow, language);
    window.choices = windowLabels;
    window.selected = std::to_string(state.windowHours);
    window.onChange = [this](const std::string& value) {
      // The compact selector hands back text, not an index, so the hours are parsed again; text
      // that is not a plain number changes nothing.
      if (const auto hours = parseHours(value))
        later([this, hours = *hours] { context_.card.chooseWindow(hours); });
    };
    selectors.push_back(std::move(window));
  }
  // 5. The filters sheet, with a dot while a filter narrows the rows.
  if (state.view == IntelligenceView::rotation || state.view == IntelligenceView::leaders) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name("scanner-intelligence-filters");
    button->set_tooltip_text(tr(texts::kFilterAndSort, language));
    button->get_accessible()->set_name(tr(texts::kFilterAndSort, language));
    button->set_relief(Gtk::RELIEF_NONE);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("preferences-system-symbolic", Gtk::ICON_SIZE_BUTTON);
    overlay->add(*icon);
    if (scannerFiltersBadge(state.direction, state.event, state.minimumConfidence)) {
      auto* dot = Gtk::make_managed<Gtk::DrawingArea>();
      dot->set_name("scanner-intelligence-filters-badge");
      dot->set_size_request(6, 6);
      dot->set_halign(Gtk::ALIGN_END);
      dot->set_valign(Gtk::ALIGN_START);
      // Painted in the style's text colour but at full opacity. The centre (3, 3) with radius 3
      // fills the 6 x 6 request exactly. The captured pointer is the widget that owns this
      // handler, so it lives as long as the handler can run.
      dot->signal_draw().connect([dot](const Cairo::RefPtr<Cairo::Context>& cr) {
        const auto colour = dot->get_style_context()->get_color();
        cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), 1);
        cr->arc(3, 3, 3, 0, 2 * M_PI);
        cr->fill();
        return true;
      });
      overlay->add_overlay(*dot);
    }
    button->add(*overlay);
    button->signal_clicked().connect([this] { later([this] { openScannerFilters(); }); });
    add(button);
  }
  controls->show_all();

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = tr(texts::kFilterAndSort, language);
  config.summary = intelligenceSummaryLine(marketWide, state.rotationSymbolFilter, state.symbol,
                                           state.timeframe, state.windowHours, language);
  config.controls = std::move(controls);
  // A second button under its own name, since a GTK widget can have only one parent and the first
  // one already sits in the flow box.
  if (chartButton)
    config.trailing = std::make_unique<common::ui::OpenInMyChartButton>(
        language, *state.symbol, state.timeframe, 16, "scanner-replay-open-in-my-chart-compact");
  config.toggleKey = "scanner-intelligence-mobile-controls";
  config.collapseWidth = 600;
  config.maximumWidth = 600;
  config.selectors = std::move(selectors);
  config.modals = &context_.scope.modals;
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("scanner-intelligence-filter-panel");
  return panel;
}

void IntelligenceControls::openScannerFilters() {
  // A copy of the filters as they stand now; edits in the sheet do not touch the card until they
  // are applied.
  const PendingScannerFilters pending = context_.card.leaderFilters();
  // The working values as the sheet closed; only Apply hands them on.
  auto applied = std::make_shared<std::optional<PendingScannerFilters>>();
  auto& modals = context_.scope.modals;
  auto sheet = std::make_unique<ScannerFiltersSheet>(
      context_.texts.language(), pending,
      [&modals, applied](std::optional<PendingScannerFilters> result) {
        *applied = std::move(result);
        modals.close(*applied ? std::optional<std::string>("apply") : std::nullopt);
      });
  modals.present(common::ui::ModalKind::BottomSheet, std::move(sheet),
                 [this, applied, alive = lifetime_.watch()](std::optional<std::string> result) {
                   // Two conditions guard the card: the sheet closed with "apply" and values were
                   // stored. Any other way of closing gives a different result or none, and the
                   // filters remain as they were.
                   if (alive.expired() || result != "apply" || !*applied) return;
                   context_.card.setLeaderFilters(**applied);
                 });
}

// ---- The factories of the frame's rows above the view and of the Rotation Map ----------------

IntelligenceViewPtr makeRotationView(ScannerViewContext context) {
  return std::make_unique<RotationMapView>(context);
}
// Callers get the view through the common pointer type and drive it by widget() and update()
// alone, without knowing the concrete class.
IntelligenceViewPtr makeIntelligenceToolbar(ScannerViewContext context) {
  return std::make_unique<IntelligenceControls>(context);
}
IntelligenceViewPtr makeIntelligenceStatusLine(ScannerViewContext context) {
  return std::make_unique<IntelligenceStatusLine>(context);
}
IntelligenceViewPtr makeIntelligenceLegendStrip(ScannerViewContext context) {
  return std::make_unique<IntelligenceLegendStrip>(context);
}
IntelligenceViewPtr makeIntelligenceExportCaption(ScannerViewContext context) {
  return std::make_unique<IntelligenceExportCaption>(context);
}

}  // namespace scanner::ui
