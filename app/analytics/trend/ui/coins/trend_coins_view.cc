/*
 * Builds the coin list of the trend card as GTK widgets: a filter panel, two rows of chips, and a
 * scrolling list of coin cards, each with a price strip that shows a tooltip on hover. Everything
 * is drawn from the card's answer and preferences when update() runs, and choices go back to the
 * card through later(), after the signal that made them has ended. The filter panel and the hover
 * outlive a rebuild, while the rows, strips and tooltip are made again. The strips, the overlay
 * and the tooltip are shared as plain pointers to widgets that GTK owns, so they are reset
 * whenever those widgets go.
 */
#include "analytics/trend/ui/coins/trend_coins_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/macd/direction_words.h"
#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/coins/trend_coin_card.h"
#include "analytics/trend/coins/trend_coin_filter.h"
#include "analytics/trend/trend_vocabulary.h"
#include "analytics/trend/ui/coins/lifecycle_history_dialog.h"
#include "analytics/trend/ui/coins/trend_sparkline.h"
#include "cards/ui/widget_card_collection.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {
namespace {

namespace ct = coins_texts;
// Opaque grey that stands in where a chip, pill or badge has no colour of its own.
constexpr common::Argb kMuted = 0xFF9E9E9E;

// A label of the card's small text; server texts are set as plain text, never as markup.
Gtk::Label* smallLabel(const std::string& text, bool narrow, const std::string& css = {}) {
  // The constructor taking only a string reads no markup, so characters such as < or & in a server
  // text show as they are.
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  // The doubled braces are fmt's escape for one literal brace. The extra css lands inside the same
  // rule after the font size, so it must be plain declarations; when it is empty the rule holds
  // the size alone.
  common::ui::setWidgetCss(*label,
                           fmt::format("* {{ font-size: {}px; {} }}",
                                       static_cast<int>(common::scaledFontSize(narrow, 10)), css));
  return label;
}

// Gives an empty string for no colour, so the label keeps the colour of its theme. The closing
// semicolon lets the result be joined to other declarations in one rule.
std::string colourCss(const TrendColour& colour) {
  return colour ? "color: " + common::ui::cssColour(*colour) + ";" : std::string();
}

// GTK wraps each item of a flow box in a child widget that takes keyboard focus itself, which
// would add a Tab stop before the button inside. Only the wrappers present now are changed, so
// call this after the last item is added.
void noFocusChildren(Gtk::FlowBox& box) {
  for (auto* child : box.get_children()) child->set_can_focus(false);
}

// A flow box that asks for its items on one line when there is room: GTK's own asks for less
// and so wraps items that would fit. It still lets its parent make it as narrow as one item.
class WrapRow : public Gtk::FlowBox {
 protected:
  // Raises only the natural width to the sum of the visible items and their gaps; the minimum
  // stays GTK's own, so the parent can still squeeze the row until it wraps. Items of 80, 20 and
  // 60 with a spacing of 8 ask for 160 + 16 = 176.
  void get_preferred_width_vfunc(int& minimum, int& natural) const override {
    Gtk::FlowBox::get_preferred_width_vfunc(minimum, natural);
    int line = 0;
    int shown = 0;
    for (const auto* child : get_children()) {
      if (!child->get_visible()) continue;
      int childMinimum = 0, childNatural = 0;
      child->get_preferred_width(childMinimum, childNatural);
      line += childNatural;
      ++shown;
    }
    // Gaps lie between items, so there is one fewer than the items shown; with none or one there
    // is no gap to add.
    if (shown > 1) line += (shown - 1) * static_cast<int>(get_column_spacing());
    // GTK expects a natural width no smaller than the minimum, so both of the base class's figures
    // stay in the comparison.
    natural = std::max({minimum, natural, line});
  }
};

}  // namespace

// Only stores its arguments and names the box; the view has no children until update() is called.
TrendCoinsView::TrendCoinsView(common::ui::AppScope& scope, TrendTrackerCard& card, Hosting hosting)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6),
      scope_(scope),
      card_(card),
      hosting_(std::move(hosting)) {
  set_name("trend-tracker-coins");
}

// The scroll handler holds a bare this pointer, so it is cut off before the members it reads are
// destroyed; the scroller itself goes later, with the base class.
TrendCoinsView::~TrendCoinsView() { scrollWatch_.disconnect(); }

std::string TrendCoinsView::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

// Runs the change from the main loop once the current signal has returned, because a change can
// lead to a rebuild that destroys the very control whose handler is running. track_obj drops the
// call if this view is destroyed first.
void TrendCoinsView::later(std::function<void(TrendTrackerCard&)> change) {
  Glib::signal_idle().connect_once(
      sigc::track_obj([this, change = std::move(change)] { change(card_); }, *this));
}

// Rebuilds the view from the card's present state. A given loadState takes the place of the rows;
// rowsOverlay_ then stays null, so no tooltip can be placed until a later update brings rows back.
// hover_ is kept on purpose, so that the rebuilt strip and tooltip can take it up again.
void TrendCoinsView::update(Gtk::Widget* loadState) {
  narrow_ = common::ui::isNarrowLayout(*this);
  // Must come before the children are removed: a value change on the old scroller during the
  // teardown would run clearHover() and lose the hover that is to be carried over.
  scrollWatch_.disconnect();
  for (auto* child : get_children()) remove(*child);
  // The strips, the overlay and the tooltip belonged to the removed children, so the pointers to
  // them must not be used past this point.
  lines_.clear();
  rowsOverlay_ = nullptr;
  tooltip_ = nullptr;
  pack_start(*filterBar(), Gtk::PACK_SHRINK);
  // The chips are made from the answer, so before the first one there are no chip rows.
  if (card_.answer()) {
    pack_start(*chipRow(true), Gtk::PACK_SHRINK);
    pack_start(*chipRow(false), Gtk::PACK_SHRINK);
  }
  pack_start(loadState ? *loadState : *rowsArea(), Gtk::PACK_EXPAND_WIDGET);
  show_all();
  // Comes last because it needs the overlay that rowsArea() has just set. If there is none,
  // showTooltip() returns and the hover waits for the next update.
  if (hover_) showTooltip();
}

// Returns the same panel for as long as nothing it displays has changed, and otherwise builds a
// new one. Whether it has changed is told by a signature of the language, the layout width, the
// chosen values and the offered choices; a new input to the controls must be added to the
// signature, or the old controls would stay on screen.
Gtk::Widget* TrendCoinsView::filterBar() {
  const auto& p = card_.preferences();
  const auto* answer = card_.answer();
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto symbols = availableTrendSymbols(answer);
  const auto chosen = chosenTrendSymbol(p.symbolFilter, symbols);
  const auto windows = trendWindowChoices(answer);
  const auto sorts = trendSortChoices(answer);
  const auto summary = trendFilterSummary(p, answer, language);
  std::string signature = std::string(texts::languageTag(language)) + (narrow_ ? "|n|" : "|w|") +
                          chosen + "|" + p.directionFilter + "|" + p.sortKey + "|" +
                          std::to_string(p.changedWithinMinutes) + "|" +
                          std::to_string(p.windowHours) + "|";
  // The comma after each entry keeps different lists apart: windows 1 and 24 give "1,24,", while
  // 12 and 4 give "12,4,".
  for (const int w : windows) signature += std::to_string(w) + ",";
  for (const auto& s : sorts) signature += s + ",";
  for (const auto& s : symbols) signature += s + ",";
  // An open sheet is kept even when the signature differs, since replacing the panel would take
  // the sheet's controls from under the member. filtersSignature_ is left as it was, so the first
  // update after the sheet closes sees the difference and rebuilds.
  if (filters_ && (filters_->sheetOpen() || signature == filtersSignature_)) {
    // The controls in an open sheet already show the member's choice.
    filters_->setSummary(summary);
    // A GTK widget can have only one parent, so the panel must be out of its old box before
    // update() packs it again.
    if (auto* parent = filters_->get_parent()) parent->remove(*filters_);
    return filters_.get();
  }
  // Falls back to 1280 while the width of the window is not known.
  const double screen = common::ui::windowWidthOf(*this).value_or(1280);
  // The selector and the three drop-downs on one line, the window's segments under them.
  auto controls = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  controls->set_name("trend-tracker-controls");
  auto* selectors = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  controls->pack_start(*selectors, Gtk::PACK_SHRINK);
  const auto add = [&](Gtk::Widget* widget) { selectors->pack_start(*widget, Gtk::PACK_SHRINK); };

  // These options serve twice: for the selector built here and, further down, for the panel's own
  // list of selectors. Both therefore offer the same coins and report a choice in the same way.
  common::SelectorOptions symbolOptions;
  symbolOptions.id = "symbol";
  symbolOptions.selected = chosen;
  symbolOptions.choices = common::symbolFilterItems(symbols, text(ct::kAll));
  symbolOptions.tooltip = text(ct::kSymbol);
  symbolOptions.coinSelector = true;
  // The value is copied into the deferred change, because the reference may no longer be valid
  // when the main loop gets to it.
  symbolOptions.onChange = [this](const std::string& value) {
    later([value](TrendTrackerCard& card) { card.chooseSymbol(value); });
  };
  auto* coin = Gtk::make_managed<common::ui::CompactSelector>(symbolOptions, 36);
  coin->set_name("trend-tracker-symbol:" + chosen);
  coin->chip().get_accessible()->set_name(text(ct::kSymbol));
  add(coin);

  // Makes one labelled drop-down and adds it to the selector line. The drop-down gets the widest
  // width less kDropdownChrome, while the field box around it is given the full figure. The lambda
  // captures locals by reference, so it must not be kept beyond this method.
  const auto dropdown = [&](std::vector<common::ui::DropdownEntry> entries, std::string value,
                            const ::texts::TextRow& label, std::string key, double widest,
                            std::function<void(std::string)> chosenValue) {
    common::ui::CompactDropdown::Settings settings;
    settings.entries = std::move(entries);
    settings.value = std::move(value);
    settings.hint = text(label);
    settings.label = text(label);
    settings.key = std::move(key);
    settings.width = widest - common::ui::kDropdownChrome;
    settings.onChanged = std::move(chosenValue);
    auto* box = Gtk::make_managed<common::ui::CompactDropdown>(settings, screen);
    add(Gtk::make_managed<common::ui::FilterFieldBox>(*box, 72, widest, text(label), screen));
  };

  std::vector<common::ui::DropdownEntry> directions = {
      {"ALL", text(ct::kAllDirections)},
      {"LONG", macd::localizeDirection(nlohmann::json("LONG"), language)},
      {"SHORT", macd::localizeDirection(nlohmann::json("SHORT"), language)}};
  // A stored direction other than LONG or SHORT is shown as ALL, so the drop-down has an entry to
  // mark. The preference itself is not changed, and the widget's key still carries the stored
  // value.
  const bool knownDirection = p.directionFilter == "LONG" || p.directionFilter == "SHORT";
  dropdown(std::move(directions), knownDirection ? p.directionFilter : "ALL", ct::kDirection,
           "trend-tracker-direction:" + p.directionFilter, 125, [this](std::string value) {
             later([value](TrendTrackerCard& card) { card.chooseDirection(value); });
           });

  std::vector<common::ui::DropdownEntry> sortEntries;
  for (const auto& key : sorts)
    sortEntries.push_back({key, std::string(trendSortLabel(key, language))});
  // A stored sort key that the answer does not offer is shown as the first one offered. With no
  // sorts at all the stored key is passed on instead, because front() on an empty vector is
  // undefined.
  const bool knownSort = std::find(sorts.begin(), sorts.end(), p.sortKey) != sorts.end();
  dropdown(std::move(sortEntries), knownSort || sorts.empty() ? p.sortKey : sorts.front(),
           ct::kSortSummary, "trend-tracker-sort:" + p.sortKey, 150, [this](std::string value) {
             later([value](TrendTrackerCard& card) { card.chooseSort(value); });
           });

  std::vector<common::ui::DropdownEntry> recent;
  for (const int minutes : kTrendRecentChangeChoices)
    recent.push_back({std::to_string(minutes), trendRecentChangeLabel(minutes, language)});
  dropdown(std::move(recent), std::to_string(p.changedWithinMinutes), ct::kRecentChanges,
           "trend-tracker-changed:" + std::to_string(p.changedWithinMinutes), 140,
           [this](std::string value) {
             // The entry values were made from integers with to_string, so reading them back gives
             // the same number: 60 becomes "60" and then 60 again.
             const int minutes = std::atoi(value.c_str());
             later([minutes](TrendTrackerCard& card) { card.chooseChangedWithin(minutes); });
           });

  // Without a window to mark, the segments are left out and the window selector of the panel below
  // starts with nothing selected.
  const auto marked = shownTrendWindow(windows, p.windowHours);
  if (marked) {
    std::vector<common::ui::SegmentedChoiceItem> segments;
    for (const int hours : windows)
      segments.push_back({std::to_string(hours), "", std::to_string(hours) + "h"});
    // The distance from the start is the segment's index: with windows 24, 72 and 168, a marked 72
    // gives 1.
    const auto at = std::find(windows.begin(), windows.end(), *marked) - windows.begin();
    // The handler keeps its own copy of windows, since the control lives on after this method
    // returns. The index is checked against that copy before it is used.
    auto* window = common::ui::segmentedChoice(
        "trend-tracker-window", segments, static_cast<std::size_t>(at),
        [this, windows](std::size_t index) {
          if (index >= windows.size()) return;
          const int hours = windows[index];
          later([hours](TrendTrackerCard& card) { card.chooseWindow(hours); });
        });
    // Keeps the segments at their own width; the vertical box would otherwise stretch them across
    // the panel.
    window->set_halign(Gtk::ALIGN_START);
    window->get_accessible()->set_name(text(ct::kWindow));
    window->set_tooltip_text(text(ct::kWindow));
    controls->pack_start(*window, Gtk::PACK_SHRINK);
  }

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(ct::kFilterTitle);
  config.summary = summary;
  config.controls = std::move(controls);
  config.toggleKey = "trend-tracker-filter-toggle";
  config.collapseWidth = 600;
  config.maximumWidth = 600;
  config.modals = &scope_.modals;
  // Copies the options together with their handler, so a choice made through the panel's selector
  // reaches the card by the same route as one made in the controls.
  config.selectors.push_back(symbolOptions);
  common::SelectorOptions windowOptions;
  windowOptions.id = "window";
  windowOptions.tooltip = text(ct::kWindow);
  if (marked) windowOptions.selected = std::to_string(*marked);
  windowOptions.choices = common::windowChoiceLabel(windows);
  windowOptions.onChange = [this](const std::string& value) {
    // atoi reads the leading digits, so both "24" and "24h" give 24; a value with no leading
    // digits gives 0.
    const int hours = std::atoi(value.c_str());
    later([hours](TrendTrackerCard& card) { card.chooseWindow(hours); });
  };
  config.selectors.push_back(std::move(windowOptions));
  // Assigning here destroys the previous panel and its controls. This is one reason why their
  // handlers go through later(): a direct call could end up deleting the control that is still
  // sending its signal.
  filters_ = std::make_unique<common::ui::CollapsibleControlsPanel>(std::move(config));
  filters_->set_name("trend-tracker-filters");
  // Stored only together with a new panel, so it describes the panel that filters_ holds.
  filtersSignature_ = signature;
  return filters_.get();
}

// Builds either the lifecycle chips or the status chips; both share the same look, and the flag
// also decides which of the card's tap methods a click reaches.
Gtk::Widget* TrendCoinsView::chipRow(bool lifecycles) {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto colours = common::ui::colorSetOf(*this);
  const auto chips =
      lifecycles ? trendLifecycleChips(card_.answer(), card_.preferences(), language, colours)
                 : trendStatusChips(card_.answer(), card_.preferences(), language, colours);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name(lifecycles ? "trend-tracker-lifecycle-chips" : "trend-tracker-status-chips");
  // The chips stay on one line and scroll sideways when they do not fit. With no vertical
  // scrolling, the height follows the chips.
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroll->set_propagate_natural_height(true);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  const int side = narrow_ ? 8 : 12;
  row->set_margin_start(side);
  row->set_margin_end(side);
  for (const auto& chip : chips) {
    const common::Argb colour = chip.colour.value_or(kMuted);
    auto* button = Gtk::make_managed<Gtk::ToggleButton>();
    button->set_name(chip.key);
    // Set before the toggled handler is connected, so the initial state does not count as a click.
    button->set_active(chip.selected);
    button->get_accessible()->set_name(chip.label);
    if (chip.hover) button->set_tooltip_text(*chip.hover);
    // A selected chip gets its own colour as the border and a thin tint of it as the background;
    // the others use the theme's surface and outline. The background image is switched off because
    // a theme's button gradient would cover the background colour.
    common::ui::setWidgetCss(
        *button, fmt::format("* {{ background-image: none; min-height: 0; padding: 1px 8px; "
                             "border-radius: 999px; background-color: {}; border: 1px solid {}; }}",
                             chip.selected ? common::ui::cssColour(colour, 0.2)
                                           : "alpha(@vantyr_surface, 0.55)",
                             chip.selected ? common::ui::cssColour(colour) : "@vantyr_outline"));
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    if (!chip.icon.empty()) {
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name(chip.icon, Gtk::ICON_SIZE_MENU);
      icon->set_pixel_size(14);
      common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(colour) + "; }");
      line->pack_start(*icon, Gtk::PACK_SHRINK);
    }
    line->pack_start(*Gtk::make_managed<Gtk::Label>(chip.label), Gtk::PACK_SHRINK);
    common::ui::setWidgetCss(*line,
                             fmt::format("* {{ font-size: {}px; }}",
                                         static_cast<int>(common::scaledFontSize(narrow_, 11))));
    button->add(*line);
    // A click has already flipped the button when this runs. For an unselected chip, active
    // becomes true, which differs from false, so the button is set back; that emits toggled again,
    // and the nested call returns at the first line because the states now match. The tap is thus
    // sent once per click.
    button->signal_toggled().connect([this, button, chip, lifecycles] {
      if (button->get_active() == chip.selected) return;
      // The card holds the choice; the chip shows it again once the view is made anew.
      button->set_active(chip.selected);
      later([value = chip.value, lifecycles](TrendTrackerCard& card) {
        if (lifecycles)
          card.tapLifecycleChip(value);
        else
          card.tapStatusChip(value);
      });
    });
    row->pack_start(*button, Gtk::PACK_SHRINK);
  }
  common::ui::addScrolled(*scroll, *row);
  return scroll;
}

// Lists the rows that pass the present filters. With no rows it returns a plain text and leaves
// rowsOverlay_ null, so hover code does nothing. Otherwise the scroller sits in an overlay, which
// lets the tooltip float over the cards without moving them.
Gtk::Widget* TrendCoinsView::rowsArea() {
  const auto rows = visibleTrendRows(card_.answer(), card_.preferences());
  if (rows.empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>(text(ct::kEmptyList));
    empty->set_name("trend-tracker-coins-empty");
    empty->get_style_context()->add_class("dim-label");
    empty->set_halign(Gtk::ALIGN_CENTER);
    empty->set_valign(Gtk::ALIGN_CENTER);
    empty->set_size_request(-1, 120);
    return empty;
  }
  auto* overlay = Gtk::make_managed<Gtk::Overlay>();
  overlay->set_name("trend-tracker-rows");
  rowsOverlay_ = overlay;
  Gtk::ScrolledWindow* scroller = nullptr;
  std::vector<nlohmann::json> kept;
  kept.reserve(rows.size());
  // The filter hands back pointers to rows, so the rows are copied here. The collection below can
  // then ask for a card at any later time, whatever has become of the answer in the meantime.
  for (const auto* row : rows) kept.push_back(*row);
  auto shared = std::make_shared<const std::vector<nlohmann::json>>(std::move(kept));
  // With layouts from the host the cards go into a collection that asks for them by index; without
  // them a plain column holds every card at once. Spacing and padding are the same in both, and
  // both end up as the scroller that the scroll watch and the overlay use.
  if (hosting_.layouts) {
    cards::ui::WidgetCardCollection::Config config;
    config.cardKey = "trend_tracker";
    config.itemCount = shared->size();
    // Holding the shared pointer in the handler keeps the rows alive for as long as the collection
    // can call it.
    config.item = [this, shared](std::size_t index) { return rowCard((*shared)[index]); };
    const int gap = narrow_ ? 5 : 7;
    config.separator = [gap] {
      auto box = std::make_unique<Gtk::Box>();
      box->set_size_request(-1, gap);
      return std::unique_ptr<Gtk::Widget>(std::move(box));
    };
    config.padding = narrow_ ? 6 : 10;
    config.batch = 20;
    auto* collection =
        Gtk::make_managed<cards::ui::WidgetCardCollection>(*hosting_.layouts, config);
    collection->set_name("trend-tracker-coin-list");
    scroller = collection;
  } else {
    scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("trend-tracker-coin-list");
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, narrow_ ? 5 : 7);
    column->set_border_width(narrow_ ? 6 : 10);
    // rowCard() gives up ownership through a unique_ptr; release and manage pass it on to the
    // column, which then destroys the card with itself.
    for (const auto& row : *shared)
      column->pack_start(*Gtk::manage(rowCard(row).release()), Gtk::PACK_SHRINK);
    common::ui::addScrolled(*scroller, *column);
  }
  // Takes any spare height, but asks for at least 240 pixels so the list does not collapse in a
  // short parent; -1 leaves the width to GTK.
  scroller->set_vexpand(true);
  scroller->set_size_request(-1, 240);
  // A scroll while a tooltip shows takes the tooltip away; the scroll goes on.
  scrollWatch_ = scroller->get_vadjustment()->signal_value_changed().connect([this] {
    if (hover_) clearHover(hover_->symbol);
  });
  overlay->add(*scroller);
  return overlay;
}

// Gives the coin's name as a button that opens it, or as a bare label when there is no symbol to
// open.
Gtk::Widget* TrendCoinsView::symbolLink(const std::string& symbol, const std::string& shown) {
  auto* name = Gtk::make_managed<Gtk::Label>(shown);
  name->set_xalign(0);
  // The limit of two lines takes effect only with both wrapping and an ellipsis set, so these
  // calls belong together.
  name->set_lines(2);
  name->set_line_wrap(true);
  name->set_ellipsize(Pango::ELLIPSIZE_END);
  common::ui::symbolLinkTextStyle(*name);
  name->set_name("trend-tracker-symbol-name:" + symbol);
  if (symbol.empty()) return name;
  auto* link = Gtk::make_managed<Gtk::Button>();
  link->set_name("trend-tracker-symbol-link:" + symbol);
  link->set_relief(Gtk::RELIEF_NONE);
  link->set_tooltip_text(text(ct::kTrendLanes));
  link->get_accessible()->set_name(shown);
  link->get_accessible()->set_description(text(ct::kTrendLanes));
  common::ui::setWidgetCss(*link, "* { padding: 0 2px; border-radius: 4px; min-height: 0; }");
  link->add(*name);
  link->signal_clicked().connect([this, symbol] {
    // The hand-off may close the page that holds this button.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this, symbol] {
          // The host may leave this callback unset, in which case the click has no effect.
          if (hosting_.onOpenSymbol) hosting_.onOpenSymbol(symbol);
        },
        *this));
  });
  return link;
}

// Builds one coin's card and hands it to the caller. It also enters the card's strip in lines_,
// through which hoverAt() and clearHover() find the strip of a coin, so building a card is not
// free of side effects. The window length is read from the preferences now, so a card shows a new
// window only after it is built again.
std::unique_ptr<Gtk::Widget> TrendCoinsView::rowCard(const nlohmann::json& row) {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto language = l10n.language();
  const auto colours = common::ui::colorSetOf(*this);
  const auto model = buildTrendRowModel(row, card_.preferences().windowHours, l10n, colours);
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name("trend-tracker-row:" + model.symbol);
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  frame->get_style_context()->add_class("card");
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  const int sides = narrow_ ? 9 : 12;
  column->set_margin_start(sides);
  column->set_margin_end(sides);
  column->set_margin_top(8);
  column->set_margin_bottom(8);
  frame->add(*column);

  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  // The name, the chart button and the two pills wrap onto more lines in a narrow card.
  auto* left = Gtk::make_managed<WrapRow>();
  left->set_selection_mode(Gtk::SELECTION_NONE);
  left->set_column_spacing(8);
  left->set_row_spacing(4);
  left->set_homogeneous(false);
  // Matches the four items added below: the name, the chart button and the two pills. Adding a
  // fifth without raising this would force a second line even in a wide card.
  left->set_max_children_per_line(4);
  left->set_valign(Gtk::ALIGN_CENTER);
  left->set_halign(Gtk::ALIGN_START);
  left->add(*symbolLink(model.symbol, model.name));
  left->add(*Gtk::make_managed<common::ui::OpenInMyChartButton>(language, model.symbol,
                                                                std::nullopt, 14));
  // The lifecycle pill opens the coin's history.
  common::ui::AppChipConfig stage;
  stage.label = std::string(lifecycleLabel(model.lifecycle, language));
  stage.color = lifecycleColor(model.lifecycle, colours).value_or(kMuted);
  stage.leadingIcon = std::string(lifecycleIcon(model.lifecycle));
  stage.trailingIcon = "document-open-recent-symbolic";
  stage.size = common::AppChipSize::Small;
  stage.emphasis = true;
  auto* timeline = Gtk::make_managed<Gtk::Box>();
  timeline->set_name("trend-tracker-timeline:" + model.symbol);
  auto* history = Gtk::make_managed<Gtk::Button>();
  history->set_name("trend-tracker-lifecycle-chip:" + model.lifecycle);
  history->set_relief(Gtk::RELIEF_NONE);
  history->set_tooltip_text(text(ct::kHistoryTitle));
  history->get_accessible()->set_name(stage.label + " · " + text(ct::kHistoryTitle));
  common::ui::setWidgetCss(*history, "* { padding: 0; min-height: 0; }");
  history->add(*Gtk::make_managed<common::ui::AppChip>(stage));
  // The dialog is opened from the main loop after the click has been handled, and not at all if
  // this view is destroyed before then. The symbol is copied because the model ends with this
  // method.
  history->signal_clicked().connect([this, symbol = model.symbol] {
    Glib::signal_idle().connect_once(
        sigc::track_obj([this, symbol] { openLifecycleHistory(scope_, symbol); }, *this));
  });
  timeline->pack_start(*history, Gtk::PACK_SHRINK);
  left->add(*timeline);
  common::ui::AppChipConfig status;
  status.label = std::string(statusLabel(model.status, language));
  status.color = statusColor(model.status, colours).value_or(kMuted);
  status.leadingIcon = std::string(statusIcon(model.status));
  status.size = common::AppChipSize::Small;
  status.emphasis = true;
  status.tooltip = std::string(statusDescription(model.status, language));
  status.key = "trend-tracker-status-chip:" + model.status;
  left->add(*Gtk::make_managed<common::ui::AppChip>(status));
  // Has to follow the last add, since it reaches only the items already in the box.
  noFocusChildren(*left);
  header->pack_start(*left, Gtk::PACK_EXPAND_WIDGET);
  auto* score = Gtk::make_managed<Gtk::Label>(model.score);
  score->set_name("trend-tracker-score:" + model.symbol);
  score->set_tooltip_text(text(ct::kScoreHover));
  // Without a score colour this leaves just the bold weight, and the label keeps its theme colour.
  common::ui::setWidgetCss(*score, "* { font-weight: 700; " + colourCss(model.scoreColour) + " }");
  header->pack_end(*score, Gtk::PACK_SHRINK);
  column->pack_start(*header, Gtk::PACK_SHRINK);

  auto* hint = smallLabel(model.hint, narrow_, "color: @vantyr_text_muted;");
  hint->set_name("trend-tracker-hint:" + model.symbol);
  hint->set_line_wrap(true);
  hint->set_lines(4);
  hint->set_ellipsize(Pango::ELLIPSIZE_END);
  hint->set_margin_top(4);
  column->pack_start(*hint, Gtk::PACK_SHRINK);

  // The hover handler runs long after this method, and in the plain column nothing else holds the
  // rows once rowsArea() has returned. The shared pointer gives it a copy of its own, which is not
  // duplicated again when the handler is copied.
  auto rowCopy = std::make_shared<const nlohmann::json>(row);
  auto* line = Gtk::make_managed<TrendSparkline>(
      model.symbol, model.values, narrow_,
      TrendSparkline::Handlers{
          .hover = [this, rowCopy](TrendSparkline& strip, std::size_t index, double x,
                                   double y) { hoverAt(*rowCopy, strip, index, x, y); },
          .clear = [this, symbol = model.symbol] { clearHover(symbol); }});
  line->set_margin_top(6);
  // After a rebuild the new strip starts unmarked, so the hover that was carried over is put back
  // on it.
  if (hover_ && hover_->symbol == model.symbol) line->setHighlighted(hover_->index);
  // A plain pointer to a widget owned by the card, with one entry per symbol. update() empties the
  // map along with the cards.
  lines_[model.symbol] = line;
  column->pack_start(*line, Gtk::PACK_SHRINK);

  auto* items = Gtk::make_managed<Gtk::FlowBox>();
  items->set_selection_mode(Gtk::SELECTION_NONE);
  items->set_column_spacing(14);
  items->set_row_spacing(4);
  items->set_homogeneous(false);
  // Raises GTK's default limit of 7, so that width rather than count decides where the items wrap.
  items->set_max_children_per_line(12);
  items->set_margin_top(5);
  for (const auto& item : model.items) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    if (!item.key.empty()) box->set_name(item.key);
    if (item.hover) box->set_tooltip_text(*item.hover);
    box->pack_start(*smallLabel(item.label + " ", narrow_, "color: @vantyr_text_muted;"),
                    Gtk::PACK_SHRINK);
    // A badge that is present but empty is skipped too, as it would show as a pill with no text.
    if (item.badge && !item.badge->empty()) {
      common::ui::AppChipConfig badge;
      badge.label = *item.badge;
      badge.color = item.badgeColour.value_or(kMuted);
      badge.size = common::AppChipSize::Small;
      // Only a badge with a colour of its own is emphasised; one that falls back to grey stays
      // quiet.
      badge.emphasis = item.badgeColour.has_value();
      auto* pill = Gtk::make_managed<common::ui::AppChip>(badge);
      pill->set_margin_end(4);
      box->pack_start(*pill, Gtk::PACK_SHRINK);
    }
    auto* value = smallLabel(
        item.value, narrow_,
        std::string(item.strong ? "font-weight: 600; " : "") +
            (item.colour ? "color: " + common::ui::cssColour(*item.colour) + ";" : std::string()));
    box->pack_start(*value, Gtk::PACK_SHRINK);
    items->add(*box);
  }
  noFocusChildren(*items);
  column->pack_start(*items, Gtk::PACK_SHRINK);
  return frame;
}

// Moves the hover to one moment of one coin's strip. The strip reports the pointer in its own
// coordinates, but the tooltip is placed in the overlay, so the point is mapped first: a strip at
// 12, 300 with the pointer at 40, 10 gives 52, 310. If the mapping fails, the old hover stays as
// it was.
void TrendCoinsView::hoverAt(const nlohmann::json& row, TrendSparkline& line, std::size_t index,
                             double x, double y) {
  if (!rowsOverlay_) return;
  int mappedX = 0, mappedY = 0;
  if (!line.translate_coordinates(*rowsOverlay_, static_cast<int>(x), static_cast<int>(y), mappedX,
                                  mappedY))
    return;
  const auto symbol = line.symbol();
  // A move within the same moment leaves the tooltip where it is.
  if (hover_ && hover_->symbol == symbol && hover_->index == index) return;
  // On a move to another coin, the mark on the former strip must be taken off here, while hover_
  // still names it. Within one coin, setHighlighted() below simply receives the new index.
  if (hover_ && hover_->symbol != symbol)
    if (auto found = lines_.find(hover_->symbol); found != lines_.end())
      found->second->setHighlighted(std::nullopt);
  // Holds copies of the row and the point rather than references, so the tooltip can be drawn
  // again after the cards have been rebuilt.
  Hover next{.row = row,
             .symbol = symbol,
             .index = index,
             .position = {static_cast<double>(mappedX), static_cast<double>(mappedY)},
             .point = nlohmann::json::object()};
  // Replaces the empty object only when the row has a series array that reaches this index. With
  // 24 points, index 23 is the last one found; 24 leaves the point empty.
  if (const auto& series = row.find("series");
      series != row.end() && series->is_array() && index < series->size())
    next.point = (*series)[index];
  hover_ = std::move(next);
  line.setHighlighted(index);
  showTooltip();
}

// Ends the hover only if it still belongs to this coin. When the pointer passes from one strip to
// another, a late clear from the first must not take away the tooltip of the second.
void TrendCoinsView::clearHover(const std::string& symbol) {
  if (!hover_ || hover_->symbol != symbol) return;
  if (auto found = lines_.find(symbol); found != lines_.end())
    found->second->setHighlighted(std::nullopt);
  // The symbol argument may refer to hover_->symbol itself, as it does when the scroll handler
  // calls, so it must not be read after this reset.
  hover_.reset();
  // Gtk::Bin declares a remove() without arguments that hides the container's version, hence the
  // cast. Removing the tooltip also destroys it, as the overlay was its owner, so the pointer is
  // cleared next.
  if (tooltip_ && rowsOverlay_) static_cast<Gtk::Container*>(rowsOverlay_)->remove(*tooltip_);
  tooltip_ = nullptr;
}

// Draws the tooltip for the present hover, replacing the one on screen. It works from hover_
// alone, so hoverAt() and update() can both call it; without a hover or an overlay it does
// nothing.
void TrendCoinsView::showTooltip() {
  if (!hover_ || !rowsOverlay_) return;
  if (tooltip_) static_cast<Gtk::Container*>(rowsOverlay_)->remove(*tooltip_);
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto colours = common::ui::colorSetOf(*this);
  const auto tip = trendPointTooltip(hover_->row, hover_->point, l10n, colours);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->set_name("trend-tracker-tooltip");
  common::ui::setWidgetCss(*box,
                           "* { background-color: alpha(@vantyr_surface, 0.97); border: 1px solid "
                           "@vantyr_outline; border-radius: 8px; padding: 7px 9px; }");
  auto* title = smallLabel(tip.title, narrow_, "font-weight: 700;");
  title->set_margin_bottom(3);
  box->pack_start(*title, Gtk::PACK_SHRINK);
  const int size = narrow_ ? 10 : 12;
  for (std::size_t i = 0; i < tip.lines.size(); ++i) {
    const auto& line = tip.lines[i];
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    row->set_name("trend-tracker-tooltip-line:" + std::to_string(i));
    auto* label = Gtk::make_managed<Gtk::Label>(line.label + " ");
    common::ui::setWidgetCss(*label, fmt::format("* {{ font-size: {}px; color: "
                                                 "@vantyr_text_muted; }}",
                                                 size));
    row->pack_start(*label, Gtk::PACK_SHRINK);
    auto* value = Gtk::make_managed<Gtk::Label>(line.value);
    value->set_name("trend-tracker-tooltip-value:" + std::to_string(i));
    common::ui::setWidgetCss(*value, fmt::format("* {{ font-size: {}px; font-weight: 600; {} }}",
                                                 size, colourCss(line.colour)));
    row->pack_start(*value, Gtk::PACK_SHRINK);
    box->pack_start(*row, Gtk::PACK_SHRINK);
  }
  // Needed before measuring, since GTK reports no size for hidden widgets. The show_all() of
  // update() does not cover a tooltip that is made later.
  box->show_all();
  int minimumWidth = 0, naturalWidth = 0, minimumHeight = 0, naturalHeight = 0;
  box->get_preferred_width(minimumWidth, naturalWidth);
  // Wrapped text grows taller as it gets narrower, so the height is asked for at the width that
  // the placement assumes.
  box->get_preferred_height_for_width(naturalWidth, minimumHeight, naturalHeight);
  const auto place = common::hoverCardPlacement(rowsOverlay_->get_allocated_width(),
                                                rowsOverlay_->get_allocated_height(), naturalWidth,
                                                naturalHeight, hover_->position);
  // Aligned to the top left, the box's margins act as its x and y within the overlay; with the
  // default fill it would stretch over the rows instead.
  box->set_halign(Gtk::ALIGN_START);
  box->set_valign(Gtk::ALIGN_START);
  // GTK margins cannot be negative, so a place left of or above the overlay is moved to its edge:
  // -5 becomes 0.
  box->set_margin_start(static_cast<int>(std::max(0.0, place.x)));
  box->set_margin_top(static_cast<int>(std::max(0.0, place.y)));
  rowsOverlay_->add_overlay(*box);
  // Lets pointer events through to the strip underneath. Otherwise a tooltip lying under the
  // pointer would take the strip's motion events and could end the hover that it shows.
  rowsOverlay_->set_overlay_pass_through(*box, true);
  // The overlay owns the box; this pointer only serves to remove it later.
  tooltip_ = box;
}

}  // namespace trend::ui
