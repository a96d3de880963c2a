// Scanner Confluence: every coin's latest reading on each timeframe side by side, one tinted
// card per timeframe, in the member's list or grid layout, with the view's own direction chips.
// A card's tap opens the coin on that timeframe in Signal Replay.

#include <tuple>

#include <fmt/format.h>

#include "analytics/macd/direction_words.h"
#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "analytics/scanner/ui/views/view_pieces.h"
#include "analytics/scanner/views/confluence_groups.h"
#include "analytics/scanner/views/leader_summary.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "cards/ui/widget_card_collection.h"
#include "common/json_fields.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

namespace vt = view_texts;
// Used twice in groupList, as the collection's card key and in the lookup that decides on a
// group's frame. Both must name the same setting, or the frames would follow a different layout
// from the one the collection shows.
constexpr char kLayoutKey[] = "scanner_intelligence";

// The flat case leaves the switch for the return below it, which also answers for a value outside
// the enumeration. With no default label, a compiler can warn here when DirectionIcon gains a
// value.
const char* iconOf(DirectionIcon icon) {
  switch (icon) {
    case DirectionIcon::up:
      return "go-up-symbolic";
    case DirectionIcon::down:
      return "go-down-symbolic";
    case DirectionIcon::flat:
      break;
  }
  return "list-remove-symbolic";
}

// The pixel size overrides the menu size given with the icon name. The colour goes in through CSS
// because GTK paints symbolic icons in the style's text colour.
Gtk::Image* colouredIcon(const char* name, int size, common::Argb colour) {
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(name, Gtk::ICON_SIZE_MENU);
  icon->set_pixel_size(size);
  common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(colour) + "; }");
  return icon;
}

using ConfluenceInputs = std::tuple<std::shared_ptr<const nlohmann::json>, std::string, std::string,
                                    std::optional<std::string>, bool>;

// A change reaches the screen in three steps: update() compares the card's state with inputs_,
// later_ runs once the current handler is over, and rebuild() empties root_ and makes the widgets
// anew. Chips and cards do not change the view themselves; they call context_.card, and the result
// comes back through its state. A change of chart colours goes straight to rebuild(), since
// colours are not part of inputs_.
class ConfluenceView : public IntelligenceViewWidget {
 public:
  // No explicit rebuild() is needed here, because setting up colours_ calls it for the first time.
  // That makes the emplace the last step: by then the root has its name and the size handler is
  // connected.
  explicit ConfluenceView(ScannerViewContext context) : context_(context) {
    root_.set_name("scanner-confluence-view");
    // The chips' sizes follow the narrow or wide layout of the window.
    root_.signal_size_allocate().connect([this](Gtk::Allocation&) {
      // Element 4 is the narrow flag. Size allocations come often, so the flag is compared first,
      // and a resize within one layout does nothing more. When it has flipped, update() merely
      // schedules, which keeps widgets from being replaced in the middle of an allocation.
      if (std::get<4>(inputs_) != common::ui::isNarrowLayout(root_)) update();
    });
    colours_.emplace(root_, [this](common::ChartColorPreferences*) { rebuild(); });
  }

  Gtk::Widget& widget() override { return root_; }

  void update() override {
    // Never inside the handler of a control that the rebuild replaces.
    if (inputsOf() != inputs_) later_.schedule();
  }

 private:
  std::string text(const texts::TextRow& row) const {
    return std::string(context_.texts.text(row));
  }

  // The order must match ConfluenceInputs: the size handler reads the narrow flag as element 4,
  // and the two neighbouring strings could be swapped without a compile error. The answer is
  // compared by pointer, so a newly loaded answer counts as a change even if its JSON is equal.
  ConfluenceInputs inputsOf() const {
    const auto& state = context_.card.state();
    return {state.answer, state.rotationSymbolFilter, state.confluenceDirection, state.symbol,
            common::ui::isNarrowLayout(root_)};
  }

  void rebuild() {
    // A scheduled rebuild would repeat what is done now, for example when the colours change while
    // one is waiting.
    later_.cancel();
    // Recorded before the early return below, so that an empty view also counts as built and
    // update() does not schedule it again for the same state.
    inputs_ = inputsOf();
    // get_children() returns a vector of its own, so removing while looping is sound. The old
    // collection must go before groups_ is refilled, because its item callback reads groups_ by
    // index.
    for (auto* child : root_.get_children()) root_.remove(*child);
    const auto& state = context_.card.state();
    answer_ = state.answer;  // the groups point into it, the collection builds them later
    const auto rows = symbolFilteredRows(state, "confluence");
    // With no rows at all there is nothing to filter, so the note stands alone, without heading or
    // chips.
    if (rows.empty()) {
      root_.pack_start(*centredNote(text(vt::kNoRecentData), "scanner-confluence-empty"),
                       Gtk::PACK_EXPAND_WIDGET);
      root_.show_all();
      return;
    }
    groups_ = confluenceGroups(rows, state.confluenceDirection, state.symbol);
    auto* heading =
        styledLabel(root_, confluenceHeading(state.rotationSymbolFilter, context_.texts.language()),
                    {.size = 13, .weight = 700});
    heading->set_name("scanner-confluence-heading");
    root_.pack_start(*heading, Gtk::PACK_SHRINK);
    auto* filter = directionFilter();
    filter->set_margin_top(6);
    root_.pack_start(*filter, Gtk::PACK_SHRINK);
    // Here rows exist but the chosen direction may match none of them. The heading and chips are
    // already in place, so the member can pick another direction from the empty view.
    Gtk::Widget* body = groups_.empty()
                            ? centredNote(text(vt::kNoRecentData), "scanner-confluence-empty")
                            : groupList();
    body->set_margin_top(8);
    root_.pack_start(*body, Gtk::PACK_EXPAND_WIDGET);
    root_.show_all();
  }

  // Builds the row of chips from the card's current direction. Each chip remembers whether it was
  // the selected one when it was built, which holds until the next rebuild replaces the row.
  Gtk::Widget* directionFilter() {
    const bool narrow = common::ui::isNarrowLayout(root_);
    const auto colours = common::ui::colorSetOf(root_);
    const auto& state = context_.card.state();
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroll->set_name("scanner-confluence-filter");
    // Chips that do not fit the width scroll sideways. The strip is 32 pixels high for chips of
    // 30, and there is no vertical scrolling.
    scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    scroll->set_size_request(-1, 32);
    auto* chips = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    for (const auto value : kConfluenceDirections) {
      // ALL is not a direction, so it gets its own word, colour and icon and is not handed to
      // directionColour or localizeDirection.
      const bool all = value == "ALL";
      const std::string name =
          all ? text(vt::kAll)
              : macd::localizeDirection(std::string(value), context_.texts.language());
      // Both strings end up as CSS text. The theme's named colour has to be faded with alpha(),
      // while cssColour takes the opacity as an argument.
      const std::string colour = all ? std::string("@vantyr_primary")
                                     : common::ui::cssColour(directionColour(colours, value));
      const std::string faint = all ? std::string("alpha(@vantyr_primary, 0.18)")
                                    : common::ui::cssColour(directionColour(colours, value), 0.18);
      const bool selected = state.confluenceDirection == value;
      auto* chip = Gtk::make_managed<Gtk::ToggleButton>();
      chip->set_name("scanner-confluence-filter:" + std::string(value));
      // Set before the toggled handler is connected, so that showing the initial choice is not
      // taken for a click.
      chip->set_active(selected);
      // The direction chips show just an icon; the tooltip and the accessible name are where their
      // word can be read.
      chip->set_tooltip_text(name);
      chip->get_accessible()->set_name(name);
      chip->set_size_request(all ? 46 : 30, 30);
      common::ui::setWidgetCss(
          *chip, fmt::format("* {{ background-image: none; min-height: 0; padding: 0 6px; "
                             "border-radius: 8px; transition: all 120ms; background-color: {}; "
                             "border: 1px solid {}; }}",
                             selected ? faint : "alpha(@vantyr_surface, 0.55)",
                             selected ? colour : "@vantyr_outline"));
      auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
      line->set_halign(Gtk::ALIGN_CENTER);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name(all ? "view-grid-symbolic" : iconOf(directionIcon(value)),
                               Gtk::ICON_SIZE_MENU);
      icon->set_pixel_size(16);
      common::ui::setWidgetCss(*icon, "* { color: " + colour + "; }");
      line->pack_start(*icon, Gtk::PACK_SHRINK);
      if (all) {
        auto* label = Gtk::make_managed<Gtk::Label>(name);
        // The font size depends on the layout, 11 pixels when narrow and 14 when wide, which is
        // why the narrow flag belongs to the inputs.
        common::ui::setWidgetCss(
            *label, fmt::format("* {{ font-weight: 600; font-size: {}px; color: {}; }}",
                                narrow ? 11 : 14, selected ? colour : "@vantyr_text_muted"));
        line->pack_start(*label, Gtk::PACK_SHRINK);
      }
      chip->add(*line);
      // GTK has already flipped the chip when this runs. Clicking an unselected chip makes it
      // active; the handler sets it back to inactive and then asks the card for the new direction.
      // Clicking the selected chip makes it inactive; it is set active again and no request
      // follows.
      chip->signal_toggled().connect([this, chip, selected, value = std::string(value)] {
        // set_active() below emits toggled again from inside this handler. The flag ends that
        // nested call at once.
        if (settingChip_) return;
        // The card holds the choice; the chips show it until the view is rebuilt.
        settingChip_ = true;
        chip->set_active(selected);
        settingChip_ = false;
        if (!selected)
          cards::ui::afterThisHandler(
              root_, [this, value] { context_.card.setConfluenceDirection(value); });
      });
      chips->pack_start(*chip, Gtk::PACK_SHRINK);
    }
    common::ui::addScrolled(*scroll, *chips);
    return scroll;
  }

  // Returns the body for a non-empty groups_. Without layouts all groups are built here; otherwise
  // the collection asks for them by index through config.item.
  Gtk::Widget* groupList() {
    auto* layouts = context_.services.layouts;
    if (!layouts) {
      // Without the dashboard's layouts (a page of its own): the list layout.
      auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
      scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
      auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
      list->set_name("card_list_scanner_intelligence");
      for (std::size_t i = 0; i < groups_.size(); ++i) {
        // Dividers stand between groups, so three groups get two. Gtk::manage gives the released
        // widget to the list, which then owns it.
        if (i > 0) list->pack_start(*Gtk::manage(divider().release()), Gtk::PACK_SHRINK);
        list->pack_start(*Gtk::manage(group(i, false).release()), Gtk::PACK_SHRINK);
      }
      list->set_margin_bottom(12);
      common::ui::addScrolled(*scroll, *list);
      return scroll;
    }
    cards::ui::WidgetCardCollection::Config config;
    config.cardKey = kLayoutKey;
    // The count is fixed when the collection is made, so groups_ must keep its size and order for
    // as long as this collection lives.
    config.itemCount = groups_.size();
    // The layout is read when a group is built, not when the collection is configured, so a group
    // built after a switch between list and grid gets the right frame.
    config.item = [this, layouts](std::size_t index) {
      const bool grid = layouts->cardLayoutNotifier(kLayoutKey).value() == common::CardLayout::Grid;
      return group(index, grid);
    };
    config.separator = [this] { return divider(); };
    config.batch = 40;
    auto* collection = Gtk::make_managed<cards::ui::WidgetCardCollection>(*layouts, config);
    collection->set_name("scanner-confluence-groups");
    collection->set_margin_bottom(12);
    collection->set_vexpand(true);
    return collection;
  }

  // Reserves 17 pixels and centres the line in them; a separator one pixel thick has 8 pixels on
  // either side.
  static std::unique_ptr<Gtk::Widget> divider() {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->set_size_request(-1, 17);
    auto* line = Gtk::make_managed<Gtk::Separator>();
    line->set_valign(Gtk::ALIGN_CENTER);
    line->set_vexpand(true);
    common::ui::setWidgetCss(*line, "* { background-color: alpha(@vantyr_outline, 0.35); }");
    box->pack_start(*line, Gtk::PACK_EXPAND_WIDGET);
    return box;
  }

  // Returns an owning pointer because both paths of groupList take the group over. The frame is
  // for the grid, where no divider line is drawn by this method.
  std::unique_ptr<Gtk::Widget> group(std::size_t index, bool framed) {
    const auto& groupRows = groups_[index];
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    box->set_name("scanner-confluence-group:" + groupRows.key);
    if (framed) {
      common::ui::setWidgetCss(*box,
                               "* { border: 1px solid alpha(@vantyr_outline, 0.6); "
                               "border-radius: 10px; padding: 8px; }");
    }
    // The coin's name is needed where groups of different coins follow one another. With one coin
    // chosen, the filter has already gone into the heading.
    if (context_.card.state().rotationSymbolFilter == kAllSymbols) {
      auto* title =
          styledLabel(root_, common::displayText(groupRows.key),
                      {.size = 11, .weight = 800, .colour = "@vantyr_primary", .ellipsize = true});
      title->set_name("scanner-confluence-symbol:" + groupRows.key);
      box->pack_start(*title, Gtk::PACK_SHRINK);
    }
    auto* row = wrappingRow(6, 6, "scanner-confluence-row:" + groupRows.key);
    for (const auto* each : groupRows.rows) addToRow(*row, *card(*each, groupRows.key));
    box->pack_start(*row, Gtk::PACK_SHRINK);
    return box;
  }

  // One reading becomes a button: timeframe on top, then icon, direction and confidence, then the
  // counts. All the texts come from confluenceCardView, and the direction decides the tint, the
  // icon and the colour of the word.
  Gtk::Widget* card(const nlohmann::json& row, const std::string& key) {
    const auto view = confluenceCardView(row, context_.texts.language());
    const auto colour = directionColour(common::ui::colorSetOf(root_), view.direction);
    // Keeps the widget names of a group's cards apart: key BTC with timeframe 1h gives "BTC:1h". A
    // row without a timeframe gives "BTC:".
    const std::string id = key + ":" + view.timeframe.value_or("");
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name("scanner-confluence-card:" + id);
    tintButton(*button, colour, 0.16, 0.62, 6);
    const int width = static_cast<int>(common::ui::scaledDimension(root_, 108));
    button->set_size_request(width, static_cast<int>(common::ui::scaledDimension(root_, 54)));
    // The card itself does not show the coin, and its labels can be cut short, so the accessible
    // name states the coin and the full texts.
    button->get_accessible()->set_name(fmt::format("{} {} {} {} {}", key, view.timeframeLabel,
                                                   view.directionWord, view.confidence,
                                                   view.counts));
    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 1);
    content->set_name("scanner-confluence-card-content:" + id);
    content->set_border_width(4);
    auto* timeframe =
        styledLabel(root_, view.timeframeLabel, {.size = 10, .weight = 700, .ellipsize = true});
    timeframe->set_name("scanner-confluence-timeframe:" + id);
    content->pack_start(*timeframe, Gtk::PACK_SHRINK);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    line->pack_start(*colouredIcon(iconOf(directionIcon(view.direction)), 14, colour),
                     Gtk::PACK_SHRINK);
    auto* word = styledLabel(root_, view.directionWord,
                             {.colour = common::ui::cssColour(colour), .ellipsize = true});
    word->set_name("scanner-confluence-direction:" + id);
    // The word takes the spare width and can end in an ellipsis, while the confidence beside it
    // keeps its full size.
    line->pack_start(*word, Gtk::PACK_EXPAND_WIDGET);
    auto* confidence = styledLabel(root_, view.confidence, {});
    confidence->set_name("scanner-confluence-confidence:" + id);
    line->pack_start(*confidence, Gtk::PACK_SHRINK);
    content->pack_start(*line, Gtk::PACK_SHRINK);
    auto* counts = styledLabel(root_, view.counts, {.size = 10, .ellipsize = true});
    counts->set_name("scanner-confluence-counts:" + id);
    counts->set_tooltip_text(view.counts);
    content->pack_start(*counts, Gtk::PACK_SHRINK);
    // The content never widens the card: what does not fit ends in an ellipsis.
    content->set_size_request(width - 8, -1);
    button->add(*content);
    // Key and timeframe are captured by value, so the click depends neither on the JSON row nor on
    // the local view. A missing timeframe is passed on as an empty optional.
    button->signal_clicked().connect([this, key, timeframe = view.timeframe] {
      cards::ui::afterThisHandler(root_, [this, key, timeframe] {
        context_.card.openReplayForCoin(key, std::nullopt, timeframe);
      });
    });
    return button;
  }

  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 0};
  // Shares ownership of the JSON, so the row pointers in groups_ stay valid when the card's state
  // moves on to a newer answer before the next rebuild.
  std::shared_ptr<const nlohmann::json> answer_;
  std::vector<ConfluenceGroup> groups_;
  ConfluenceInputs inputs_;
  // One flag serves the whole row of chips, because the nested signal is finished before
  // set_active() returns.
  bool settingChip_ = false;
  cards::ui::DeferredRebuild later_{
      [this] { cards::ui::keepingFocus(root_, [this] { rebuild(); }); }};
  std::optional<common::ui::ColorScopeDependency> colours_;  // last: it builds at once
};

}  // namespace

// The view reads the card's state while it is being constructed, so context.card must be ready for
// state() by the time of this call.
IntelligenceViewPtr makeConfluenceView(ScannerViewContext context) {
  return std::make_unique<ConfluenceView>(context);
}

}  // namespace scanner::ui
