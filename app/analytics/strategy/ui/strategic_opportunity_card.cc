/*
 * Draws the strategy signals card as a view over one StrategySignalsLoad. A control hands its
 * choice to the load through later(), the load notifies its observer, and the scheduled redraw
 * removes the children and builds them again from the load's state. rebuild() has to set narrow_
 * and colours_ before it calls the part builders, since these read them. The parts that count,
 * filter or list signals share one StrategySignalsView made per rebuild, so that they agree with
 * one another. Expansion takes a shorter way: a signal card opens itself in place and the load is
 * told afterwards.
 */
#include "analytics/strategy/ui/strategic_opportunity_card.h"

#include <utility>

#include "analytics/strategy/signals/signal_card_texts.h"
#include "analytics/strategy/signals/strategy_signals_texts.h"
#include "cards/card_titles.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/dashboard_row_frame.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_card_collection.h"
#include "cards/ui/widget_guide_button.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/card_layout_toggle.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/shell/layout_context.h"

namespace strategy::ui {
namespace {

namespace st = signals_texts;
using Category = StrategySignalCategory;

// The layout toggle in categoryRow() and the collection in signalArea() must use the same key, or
// the toggle would change a layout that the list does not read.
constexpr char kCardId[] = "strategy_signals";

std::string cssOf(common::Argb colour, double opacity = 1.0) {
  return common::ui::cssColour(colour, opacity);
}

// Markup is off so that a text holding & or < shows as written. css takes bare declarations, the
// braces being added here; an empty one gives the label no style of its own.
Gtk::Label* plainLabel(const std::string& text, const std::string& css = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_use_markup(false);
  if (!css.empty()) common::ui::setWidgetCss(*label, "* { " + css + " }");
  return label;
}

// A FlowBox wraps what it is given in a child that can take the focus. Making that child here
// keeps it out of the Tab order, so the keyboard goes straight to the control inside.
void addTo(Gtk::FlowBox& row, Gtk::Widget& widget) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  widget.set_valign(Gtk::ALIGN_CENTER);
  child->add(widget);
  row.add(*child);
}

// The return after the switch gives a value outside the enum the upcoming icon. With no default
// case, the compiler can still warn when a new category is left out.
const char* categoryIcon(Category category) {
  switch (category) {
    case Category::mega:
      return "starred-symbolic";
    case Category::superSignal:
      return "weather-storm-symbolic";
    case Category::upcoming:
      return "alarm-symbolic";
  }
  return "alarm-symbolic";
}

}  // namespace

// The order counts: the load is made from the host's settings and callbacks, then observed, and
// the first redraw() comes last because it reads load_. A change made while the load is being
// constructed reaches no observer yet, but that closing redraw() shows its result.
StrategicOpportunityCard::StrategicOpportunityCard(common::ui::AppScope& scope,
                                                   cards::CardHost host, OpenTable openTable)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      scope_(scope),
      hosting_(std::move(host)),
      openTable_(std::move(openTable)) {
  set_name("strategy-signals-card");
  set_vexpand(true);
  StrategySignalsLoad::Parameters parameters;
  parameters.refreshGeneration = hosting_.refreshGeneration;
  parameters.onLoadingChanged = hosting_.onLoadingChanged;
  // The pointer form of any_cast gives null when the any is empty or holds another type, where the
  // reference form would throw. The load then starts from the default settings.
  if (const auto* given = std::any_cast<StrategySignalSettings>(&hosting_.settings))
    parameters.settings = *given;
  // Settings go back to the host in the same std::any wrapping that is unpacked above, so a later
  // card can be started from them. The callback is copied, which leaves the lambda without a
  // pointer to the card.
  parameters.onSettingsChanged =
      [told = hosting_.onSettingsChanged](const StrategySignalSettings& settings) {
        // Calling an empty std::function throws, so a host that keeps no settings needs this test.
        if (told) told(std::any(settings));
      };
  parameters.selectLinkedCoin = [linked = hosting_.services.linkedCoin](const std::string& coin) {
    if (linked) linked->selectLinkedCoin(coin);
  };
  load_ = std::make_unique<StrategySignalsLoad>(core::SessionApi(scope.states.session),
                                                std::move(parameters));
  // Schedules instead of rebuilding at once, because a change may be reported from inside the
  // handler of a control that the rebuild destroys.
  changes_ = load_->observe([this] { scheduleRedraw(); });
  // The layout is judged at each allocation, but a redraw is asked for only when the narrow answer
  // flips. Without that test a rebuild, which brings a new allocation, would ask for the next one.
  // Rebuilding right here would remove children in the middle of their own allocation.
  signal_size_allocate().connect([this](Gtk::Allocation&) {
    if (common::ui::isNarrowLayout(*this) != narrow_) scheduleRedraw();
  });
  redraw();
}

StrategicOpportunityCard::~StrategicOpportunityCard() = default;

std::string StrategicOpportunityCard::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// Control handlers reach the load through here because a change can end in rebuild(), which
// removes the control whose signal is still being emitted. Pass a change that owns what it
// captures: the handler's locals are gone by the time it runs.
void StrategicOpportunityCard::later(std::function<void(StrategySignalsLoad&)> change) {
  cards::ui::afterThisHandler(*this, [this, change = std::move(change)] { change(*load_); });
}

// Cancels the waiting request first, since a direct call, as from the legend button, already shows
// what that request was made for. The rebuild replaces the focused control, hence keepingFocus()
// around it.
void StrategicOpportunityCard::redraw() {
  pending_.cancel();
  cards::ui::keepingFocus(*this, [this] { rebuild(); });
}

// Chooses between the loading face, the error face and the content. The first two require that no
// answer is held, so while the load keeps its last answer a refresh, or a refresh that fails,
// leaves the signals on screen. With no answer, no loading and no error, the content is drawn from
// load_->answer().
void StrategicOpportunityCard::rebuild() {
  // Read before the parts are built: the tile widths and the signal cards depend on it, and the
  // size handler compares the next allocation with it.
  narrow_ = common::ui::isNarrowLayout(*this);
  // The muted colour is the text colour at 70% of its own alpha: 1.0 becomes 0.7, and a theme's
  // 0.8 becomes 0.56.
  auto muted = get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL);
  muted.set_alpha(muted.get_alpha() * 0.7);
  Gdk::RGBA primary;
  // A theme need not define this name. lookup_color() then returns false and the fixed blue is
  // used.
  if (!get_style_context()->lookup_color("theme_selected_bg_color", primary))
    primary.set("#1E88E5");
  colours_ = signalColours(common::ui::argbOf(primary), common::ui::argbOf(muted));
  // get_children() returns a list of its own, so removing does not disturb the loop. The children
  // are managed, and losing their parent destroys them: a pointer to an old control must not be
  // used after this.
  for (auto* child : get_children()) remove(*child);
  const auto& state = load_->state();
  const auto& texts = common::ui::localizationsOf(scope_);
  if (!state.answer && state.loading) {
    pack_start(*Gtk::manage(cards::ui::loadingContent(texts).release()), Gtk::PACK_EXPAND_WIDGET);
  } else if (!state.answer && state.errorText) {
    pack_start(*errorView(), Gtk::PACK_EXPAND_WIDGET);
  } else {
    // view.shown points into the answer, so the view serves this call alone. signalArea() takes
    // hold of the answer for the items that are made later.
    const auto view = strategySignalsView(load_->answer(), state.settings);
    pack_start(*summaryStrip(view), Gtk::PACK_SHRINK);
    pack_start(*categoryRow(view), Gtk::PACK_SHRINK);
    pack_start(*filterBlock(view), Gtk::PACK_SHRINK);
    pack_start(*legendLine(), Gtk::PACK_SHRINK);
    if (view.megaBanner > 0) pack_start(*megaBanner(view.megaBanner), Gtk::PACK_SHRINK);
    pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    // The one part here that expands: the list takes the height the strips above leave over.
    pack_start(*signalArea(view), Gtk::PACK_EXPAND_WIDGET);
  }
  // GTK 3 widgets start hidden, so the new tree has to be shown after each rebuild.
  show_all();
  const std::string category(categoryName(state.settings.category));
  // The host hears of the category when it differs from the one last told, so redraws within a tab
  // stay silent. The name is stored before the call is queued: a host that draws this card again
  // from onViewName does not set off another call.
  if (hosting_.onViewName && category != toldCategory_) {
    toldCategory_ = category;
    // After the frame: the host may draw again on it.
    cards::ui::afterThisHandler(*this, [this, category] { hosting_.onViewName(category); });
  }
}

// Stands alone in the card, as it is reached only while no answer is held. errorText decides that
// it shows, but the words are the general localized ones, not the load's own.
Gtk::Widget* StrategicOpportunityCard::errorView() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  box->set_name("strategy-signals-error");
  box->set_valign(Gtk::ALIGN_CENTER);
  box->set_halign(Gtk::ALIGN_CENTER);
  box->pack_start(*Gtk::make_managed<Gtk::Image>("network-offline-symbolic", Gtk::ICON_SIZE_DIALOG),
                  Gtk::PACK_SHRINK);
  auto* words = plainLabel(text(st::kUnableToLoad));
  words->set_line_wrap(true);
  box->pack_start(*words, Gtk::PACK_SHRINK);
  auto* refresh = Gtk::make_managed<Gtk::Button>();
  refresh->set_name("strategy-signals-retry");
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  inside->pack_start(*Gtk::make_managed<Gtk::Image>("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON),
                     Gtk::PACK_SHRINK);
  inside->pack_start(*plainLabel(text(st::kRefresh)), Gtk::PACK_SHRINK);
  refresh->add(*inside);
  refresh->set_halign(Gtk::ALIGN_CENTER);
  // A new load can switch the card to its loading face, which removes this button; later() lets
  // the click finish first.
  refresh->signal_clicked().connect(
      [this] { later([](StrategySignalsLoad& load) { load.loadStrategySignals(); }); });
  box->pack_start(*refresh, Gtk::PACK_SHRINK);
  return box;
}

// The quick filters as toggle tiles. A tile's key is at once part of the widget name and the
// argument of applyQuickFilter(), and for the four directions it is also the word found in
// settings.direction, so these have to change together.
Gtk::Widget* StrategicOpportunityCard::summaryStrip(const StrategySignalsView& view) {
  const auto& settings = load_->state().settings;
  // selected is worked out in the table, so the loop need not know that the last tile follows a
  // flag and the others a direction.
  struct Tile {
    const char* key;
    const ::texts::TextRow* label;
    const char* icon;
    std::size_t count;
    common::Argb colour;
    bool selected;
  };
  // The flag outranks the direction in the highlight: with tradeReadyOnly on and direction
  // BULLISH, the TRADE_READY tile alone is lit. Without the !ready tests two tiles would look
  // chosen.
  const bool ready = settings.tradeReadyOnly;
  const Tile tiles[] = {
      {"ALL", &st::kOpportunities, "view-grid-symbolic", view.summary.total, colours_.primary,
       !ready && settings.direction == "ALL"},
      {"BULLISH", &st::kBullish, "go-up-symbolic", view.summary.bullish, colours_.bullish,
       !ready && settings.direction == "BULLISH"},
      {"BEARISH", &st::kBearish, "go-down-symbolic", view.summary.bearish, colours_.bearish,
       !ready && settings.direction == "BEARISH"},
      {"MIXED", &st::kMixed, "object-flip-horizontal-symbolic", view.summary.neutral,
       colours_.mixed, !ready && settings.direction == "MIXED"},
      {"TRADE_READY", &st::kConfirmedSetup, "emblem-ok-symbolic", view.summary.tradeReady,
       colours_.confirmed, ready},
  };
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("strategy-signals-summary");
  const int width = static_cast<int>(common::scaledDimension(narrow_, 112));
  for (const auto& tile : tiles) {
    auto* button = Gtk::make_managed<Gtk::ToggleButton>();
    button->set_name(std::string("strategy-filter-") + tile.key);
    // Set before the click handler is connected. In GTK 3 set_active() emits clicked when it
    // changes the state, which would apply the filter in the middle of a rebuild.
    button->set_active(tile.selected);
    button->set_size_request(width, -1);
    const auto label = text(*tile.label);
    // The spoken name joins label and count, as in "Bullish: 3". The tooltip gives the whole
    // label, which the tile may cut after two lines.
    button->get_accessible()->set_name(label + ": " + std::to_string(tile.count));
    button->set_tooltip_text(label);
    // The image is cleared because a theme's button gradient would cover the colour. A selected
    // tile has a stronger ground, 0.18 against 0.08, and a thicker, opaque border.
    common::ui::setWidgetCss(*button,
                             "* { background-image: none; background-color: " +
                                 cssOf(tile.colour, tile.selected ? 0.18 : 0.08) + "; border: " +
                                 (tile.selected ? "1.5px solid " + cssOf(tile.colour)
                                                : "1px solid " + cssOf(tile.colour, 0.28)) +
                                 "; border-radius: 12px; transition: all 140ms ease; }");
    auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* icon = Gtk::make_managed<Gtk::Image>(tile.icon, Gtk::ICON_SIZE_BUTTON);
    icon->set_halign(Gtk::ALIGN_START);
    common::ui::setWidgetCss(*icon, "* { color: " + cssOf(tile.colour) + "; }");
    inside->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* count = plainLabel(std::to_string(tile.count), "font-size: 18px; font-weight: 700;");
    count->set_xalign(0);
    inside->pack_start(*count, Gtk::PACK_SHRINK);
    auto* words = plainLabel(label, "font-size: 11px;");
    words->set_xalign(0);
    words->set_line_wrap(true);
    words->set_lines(2);
    words->set_ellipsize(Pango::ELLIPSIZE_END);
    words->set_max_width_chars(12);
    inside->pack_start(*words, Gtk::PACK_SHRINK);
    button->add(*inside);
    // The key is copied into the handler, as the table is a local of this call and the click comes
    // later.
    button->signal_clicked().connect([this, key = std::string(tile.key)] {
      later([key](StrategySignalsLoad& load) { load.applyQuickFilter(key); });
    });
    row->pack_start(*button, Gtk::PACK_SHRINK);
  }
  auto scroller = std::make_unique<Gtk::ScrolledWindow>();
  // Tiles that do not fit scroll sideways. With the vertical policy at never, the strip takes the
  // height of its tiles and is not squeezed by the list below.
  scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroller, *Gtk::manage(row.release()));
  common::ui::setWidgetCss(*scroller, "* { background-image: linear-gradient(to right, " +
                                          cssOf(colours_.primary, 0.06) + ", transparent); }");
  auto* frame = Gtk::make_managed<cards::ui::DashboardRowFrame>(std::move(scroller));
  return frame;
}

// legendShown tells the two homes of the card apart: a host that sets it has the guide, layout and
// legend buttons in its header, so they are added beside the tabs only when it is unset.
Gtk::Widget* StrategicOpportunityCard::categoryRow(const StrategySignalsView& view) {
  const auto& settings = load_->state().settings;
  const auto& texts = common::ui::localizationsOf(scope_);
  std::vector<common::ui::IconSegmentedSelector::Option> options;
  // A label reads like "Super (4)". tabCounts is indexed by the enum's value, so the array and the
  // enum must keep the same order.
  for (auto category : kStrategySignalCategories)
    options.push_back({std::string(categoryName(category)), categoryIcon(category),
                       categoryLabel(texts, category) + " (" +
                           std::to_string(view.tabCounts[static_cast<std::size_t>(category)]) +
                           ")"});
  auto* segments = Gtk::make_managed<common::ui::IconSegmentedSelector>(
      std::string(categoryName(settings.category)), std::move(options),
      [this](const std::string& chosen) {
        // The selector hands back a name; one that categoryNamed() does not know changes nothing.
        if (auto category = categoryNamed(chosen))
          later([category](StrategySignalsLoad& load) { load.selectCategory(*category); });
      },
      "strategy-signals-category");
  // The tabs carry their counts in words: the row scrolls sideways rather than drop them.
  segments->set_size_request(common::ui::kSegmentLabelWidth, -1);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_name("strategy-signals-categories");
  row->pack_start(*segments, Gtk::PACK_SHRINK);
  if (!hosting_.legendShown) {
    // The full-screen page: the card's own guide, layout and legend buttons.
    auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    actions->set_name("strategy-signals-actions");
    actions->pack_start(*Gtk::make_managed<cards::ui::WidgetGuideButton>(
                            scope_, "strategy-signals", text(cards::card_titles::kStrategySignals),
                            std::string(categoryName(settings.category))),
                        Gtk::PACK_SHRINK);
    // The toggle needs a store to refer to, so it is left out when the host has none. signalArea()
    // makes the same test and then shows one card per row.
    if (hosting_.services.layouts)
      actions->pack_start(*Gtk::make_managed<common::ui::CardLayoutToggle>(
                              *hosting_.services.layouts, kCardId, texts),
                          Gtk::PACK_SHRINK);
    auto* legend =
        Gtk::make_managed<cards::ui::LegendToggleButton>(texts, effectiveShowLegend(), [this] {
          // Does not use later(), as the legend is no setting of the load. A host that offers
          // onToggleLegend turns its own flag; otherwise the card turns ownLegend_ and must redraw
          // by itself, since no notice from the load follows.
          cards::ui::afterThisHandler(*this, [this] {
            if (hosting_.onToggleLegend) return hosting_.onToggleLegend();
            ownLegend_ = !ownLegend_;
            redraw();
          });
        });
    legend->set_name("strategy-signals-legend-toggle");
    actions->pack_start(*legend, Gtk::PACK_SHRINK);
    row->pack_start(*actions, Gtk::PACK_SHRINK);
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroller, *row);
  return scroller;
}

// The coin, sort and strength selectors are made afresh with the current choice in place, so no
// code here has to update them later. The finished controls pass to the panel, which owns them
// from then on.
Gtk::Widget* StrategicOpportunityCard::filterBlock(const StrategySignalsView& view) {
  const auto& settings = load_->state().settings;
  const auto& texts = common::ui::localizationsOf(scope_);
  // A width to go by when no window width can be had: the first redraw() runs in the constructor,
  // before the card has a window around it.
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);

  common::SelectorOptions symbol;
  symbol.id = "symbol";
  // The same value goes to filterSummaryLine() below, so the selector and the summary name one
  // symbol.
  symbol.selected = view.symbolFilter;
  symbol.tooltip = text(st::kSymbol);
  symbol.coinSelector = true;
  // "ALL" is the stored value in whatever language; the text beside it is translated.
  symbol.choices.push_back({"ALL", text(st::kAll)});
  for (const auto& choice : load_->answer().symbolChoices)
    symbol.choices.push_back({choice, signalDisplaySymbol(choice)});
  symbol.onChange = [this](const std::string& value) {
    later([value](StrategySignalsLoad& load) { load.selectSignalSymbol(value); });
  };
  // onChange holds a bare pointer to the card. The weak watch lets whoever runs it find out
  // whether the card is still there.
  symbol.owner = lifetime_.watch();

  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("strategy-signals-controls");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_row_spacing(8);
  controls->set_column_spacing(8);
  controls->set_homogeneous(false);
  controls->set_max_children_per_line(3);
  // Must come before symbol is moved into config.selectors below; the other way round, the chip
  // would get emptied options.
  auto* coin = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
  coin->set_name("strategy-symbol-filter");
  coin->chip().get_accessible()->set_name(text(st::kSymbol));
  addTo(*controls, *coin);

  common::ui::CompactDropdown::Settings sort;
  for (auto which :
       {StrategySignalSort::strongest, StrategySignalSort::newest, StrategySignalSort::symbol})
    sort.entries.push_back({std::string(sortName(which)), sortLabel(texts, which)});
  sort.value = std::string(sortName(settings.sort));
  sort.label = text(st::kSortBy);
  sort.hint = text(st::kSortBy);
  sort.key = "strategy-sort-filter";
  // The field is 190 wide in all and the dropdown gets what its chrome leaves. The FilterFieldBox
  // below is given the same 190, so change both together.
  sort.width = 190 - common::ui::kDropdownChrome;
  sort.onChanged = [this](std::string value) {
    if (auto chosen = sortNamed(value))
      later([chosen](StrategySignalsLoad& load) { load.selectSort(*chosen); });
  };
  auto* sortBox = Gtk::make_managed<common::ui::CompactDropdown>(sort, screen);
  addTo(*controls, *Gtk::make_managed<common::ui::FilterFieldBox>(*sortBox, 72, 190,
                                                                  text(st::kSortBy), screen));

  common::ui::CompactDropdown::Settings strength;
  // The entry's value is the number as text. 0 shows the bare label, while a 70 would show the
  // label followed by "≥ 70".
  for (int value : kMinimumStrengths)
    strength.entries.push_back(
        {std::to_string(value), value == 0
                                    ? text(st::kMinimumStrength)
                                    : text(st::kMinimumStrength) + " ≥ " + std::to_string(value)});
  strength.value = std::to_string(settings.minimumStrength);
  strength.label = text(st::kMinimumStrength);
  strength.hint = text(st::kMinimumStrength);
  strength.key = "strategy-strength-filter";
  strength.width = 190 - common::ui::kDropdownChrome;
  // Looks the strength up by position, which works because the entries were pushed one for one in
  // the order of kMinimumStrengths. An extra entry in the menu would shift the index.
  strength.selectedText = [&texts](int index) {
    return minimumStrengthText(texts, kMinimumStrengths[static_cast<std::size_t>(index)]);
  };
  strength.onChanged = [this](std::string value) {
    // Finds the number by comparing texts instead of parsing, so a value that was not offered
    // selects nothing.
    for (int offered : kMinimumStrengths)
      if (std::to_string(offered) == value)
        later([offered](StrategySignalsLoad& load) { load.selectMinimumStrength(offered); });
  };
  auto* strengthBox = Gtk::make_managed<common::ui::CompactDropdown>(strength, screen);
  addTo(*controls, *Gtk::make_managed<common::ui::FilterFieldBox>(
                       *strengthBox, 72, 190, text(st::kMinimumStrength), screen));

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(st::kFilterAndSort);
  config.summary = filterSummaryLine(texts, settings, view.symbolFilter);
  config.controls = std::move(controls);
  config.toggleKey = "strategy-signals-filter-toggle";
  config.maximumWidth = 600;
  config.modals = &scope_.modals;
  config.selectors.push_back(std::move(symbol));
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("strategy-signals-filters");
  return panel;
}

// Built even while the legend is off, because the strip also carries the time of the last refresh;
// showControls passes the legend's state on. The dots use colours_, as the tiles and signal cards
// do, so the legend matches them.
Gtk::Widget* StrategicOpportunityCard::legendLine() {
  // One line that scrolls sideways: six entries wrapped would outgrow the row's height.
  auto* legend = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  legend->set_name("strategy-signals-legend");
  const std::pair<const ::texts::TextRow*, common::Argb> entries[] = {
      {&st::kBullish, colours_.bullish}, {&st::kBearish, colours_.bearish},
      {&st::kMixed, colours_.mixed},     {&st::kConfirmedSetup, colours_.confirmed},
      {&st::kMega, colours_.mega},       {&st::kUpcoming, colours_.upcoming}};
  for (const auto& [label, colour] : entries)
    legend->pack_start(*common::ui::legendDotItem(cssOf(colour), text(*label)), Gtk::PACK_SHRINK);
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = effectiveShowLegend();
  settings.lastRefreshed = load_->answer().lastUpdated;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.controls = legend;
  settings.scrollControls = true;
  settings.maximumWidth = 600;
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);
  auto* strip = Gtk::make_managed<common::ui::CardControlsRow>(settings, screen);
  strip->set_name("strategy-signals-legend-block");
  return strip;
}

// Made when the view counts at least one signal for it. A press is the same change as choosing the
// MEGA tab in categoryRow().
Gtk::Widget* StrategicOpportunityCard::megaBanner(std::size_t count) {
  auto* banner = Gtk::make_managed<Gtk::Button>();
  banner->set_name("strategy-signals-mega-banner");
  common::ui::setWidgetCss(*banner, "* { background-image: none; background-color: " +
                                        cssOf(colours_.mega, 0.10) + "; border: 1px solid " +
                                        cssOf(colours_.mega, 0.30) + "; border-radius: 10px; }");
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* rocket = Gtk::make_managed<Gtk::Image>(categoryIcon(Category::mega), Gtk::ICON_SIZE_BUTTON);
  common::ui::setWidgetCss(*rocket, "* { color: " + cssOf(colours_.mega) + "; }");
  row->pack_start(*rocket, Gtk::PACK_SHRINK);
  auto* words = plainLabel(megaBannerText(common::ui::localizationsOf(scope_), count));
  words->set_name("strategy-signals-mega-banner-text");
  words->set_xalign(0);
  words->set_line_wrap(true);
  row->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  row->pack_start(*Gtk::make_managed<Gtk::Image>("go-next-symbolic", Gtk::ICON_SIZE_BUTTON),
                  Gtk::PACK_SHRINK);
  banner->add(*row);
  banner->signal_clicked().connect(
      [this] { later([](StrategySignalsLoad& load) { load.selectCategory(Category::mega); }); });
  return banner;
}

// Gives an explaining text, a collection that follows the chosen layout, or a plain scrolled list.
// The last two make their cards with the same item function.
Gtk::Widget* StrategicOpportunityCard::signalArea(const StrategySignalsView& view) {
  if (view.shown.empty()) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    box->set_name("strategy-signals-empty");
    box->set_valign(Gtk::ALIGN_CENTER);
    box->set_halign(Gtk::ALIGN_CENTER);
    auto* radar = Gtk::make_managed<Gtk::Image>("find-location-symbolic", Gtk::ICON_SIZE_DIALOG);
    radar->set_pixel_size(36);
    box->pack_start(*radar, Gtk::PACK_SHRINK);
    // An empty list has two causes: the tab has signals but the filters hide them, or it has none
    // at all.
    auto* words = plainLabel(text(view.categoryHasSignals ? st::kNoMatch : st::kNoFresh));
    words->set_name("strategy-signals-empty-text");
    words->get_style_context()->add_class("dim-label");
    words->set_line_wrap(true);
    box->pack_start(*words, Gtk::PACK_SHRINK);
    return box;
  }
  const auto& state = load_->state();
  // The collection makes its items in batches as the member scrolls: it keeps the answer.
  auto held = std::make_shared<
      std::pair<std::shared_ptr<const StrategySignalsAnswer>, std::vector<const StrategySignal*>>>(
      state.answer, view.shown);
  const auto category = state.settings.category;
  // May run long after this call, so it captures the list and the category by value. Expansion is
  // read from the load when the item is made, which brings back open a card that was opened
  // before. index must be below the number of shown signals, as it is not checked here.
  auto item = [this, held, category](std::size_t index) -> std::unique_ptr<Gtk::Widget> {
    const auto* signal = held->second[index];
    StrategySignalCard::Config config;
    config.signal = signal;
    config.category = category;
    config.expanded = load_->state().expanded.contains(signalExpansionKey(category, *signal));
    config.narrow = narrow_;
    config.colours = colours_;
    // Needs no later(): the signal card has already opened or closed itself when it calls this.
    config.toggle = [this](const std::string& key) { load_->toggleExpanded(key); };
    // openSymbol stays empty without openTable_, which is why openScannerSignals() can call
    // openTable_ without a test.
    if (openTable_)
      config.openSymbol = [this](const std::string& display) { openScannerSignals(display); };
    return std::make_unique<StrategySignalCard>(common::ui::localizationsOf(scope_),
                                                std::move(config));
  };
  if (hosting_.services.layouts) {
    cards::ui::WidgetCardCollection::Config config;
    config.cardKey = kCardId;
    config.itemCount = view.shown.size();
    config.item = std::move(item);
    // With 100 shown signals the items come as 40, 40 and 20.
    config.batch = 40;
    auto* collection =
        Gtk::make_managed<cards::ui::WidgetCardCollection>(*hosting_.services.layouts, config);
    collection->set_name("strategy-signals-list");
    collection->set_vexpand(true);
    return collection;
  }
  // No layout store (a card on its own): one per row.
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  // Here the whole list is made at once, so the time for a rebuild grows with the number of
  // signals.
  for (std::size_t i = 0; i < view.shown.size(); ++i)
    list->pack_start(*Gtk::manage(item(i).release()), Gtk::PACK_SHRINK);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_name("strategy-signals-list");
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_vexpand(true);
  common::ui::addScrolled(*scroller, *list);
  return scroller;
}

// Searches the table's symbol column for the display form of the symbol, the one written on the
// card's button.
void StrategicOpportunityCard::openScannerSignals(const std::string& displaySymbol) {
  common::GenericTableQuery query;
  query.table = "scanner_signals";
  query.title = text(cards::card_titles::kScannerSignals);
  query.searchColumn = "symbol";
  query.searchText = displaySymbol;
  // After the press: the page goes above the dashboard.
  cards::ui::afterThisHandler(*this,
                              [this, query = std::move(query)] { openTable_(scope_, query); });
}

}  // namespace strategy::ui
