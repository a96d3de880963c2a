/*
 * Draws the shadow books card, inline or full screen, from a shared state that holds the data, the
 * filters, the sorting and the page. Control handlers change that state, its observer schedules a
 * rebuild, and the rebuild replaces the whole widget tree, so little is updated in place. Focus,
 * the cursor of a text entry, the typed search and the table's sideways scroll are carried over by
 * hand. Because a rebuild destroys the controls, most handlers pass their work to later(), which
 * runs it from the idle loop if the card still stands.
 */
#include "analytics/macd/ui/shadow/shadow_books_card.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/ui/shadow/live_book_editor.h"
#include "analytics/macd/ui/shadow/shadow_book_parts.h"
#include "analytics/macd/ui/shadow/shadow_details_dialog.h"
#include "cards/card_frame_rules.h"
#include "cards/card_frame_texts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/colors/chart_colors.h"
#include "common/json_fields.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace macd::ui {
namespace {

namespace st = shadow_texts;

Gtk::Button* iconButton(const char* icon, const std::string& tooltip, const std::string& name,
                        int size = 18) {
  // An icon has no text to read out, so the tooltip also serves as the accessible name.
  auto* button = Gtk::make_managed<Gtk::Button>();
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(size);
  button->set_image(*image);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_tooltip_text(tooltip);
  button->set_name(name);
  button->get_accessible()->set_name(tooltip);
  return button;
}

// Server texts are plain text: escaped before any markup.
Gtk::Label* cellLabel(const std::string& text, std::optional<common::Argb> colour = std::nullopt,
                      bool numeric = false) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Markup is used only when there is a colour to set; otherwise the text goes in plain and needs
  // no escaping.
  if (colour) {
    label->set_markup("<span foreground=\"" + common::ui::markupColour(*colour) + "\">" +
                      Glib::Markup::escape_text(text) + "</span>");
  } else {
    label->set_text(text);
  }
  label->set_xalign(numeric ? 1.0f : 0.0f);
  label->set_margin_top(4);
  label->set_margin_bottom(4);
  return label;
}

// A line of controls that scrolls sideways when it does not fit: a row that wraps would ask
// the window for the height of one control a line, and a short window would grow.
Gtk::ScrolledWindow* controlLine(Gtk::Box*& line) {
  // Returns the scroller to pack and points `line` at the box inside it, which the caller fills.
  // Passing on the natural height gives the line the full height of its controls.
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller->set_propagate_natural_height(true);
  scroller->set_propagate_natural_width(true);
  line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  common::ui::addScrolled(*scroller, *line);
  return scroller;
}

}  // namespace

// The search text and the scroll counter are copied before the first build, which reads both.
// Observing begins before start(), so a change made by start() already leads to a rebuild.
ShadowBooksCard::ShadowBooksCard(common::ui::AppScope& scope, Hosting hosting,
                                 std::shared_ptr<ShadowBooksCardState> state)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      hosting_(std::move(hosting)),
      state_(std::move(state)) {
  set_name(hosting_.fullScreen ? "macd-shadow-books-full-screen" : "macd-shadow-books-card");
  searchText_ = state_->view().searchQuery;
  scrollResets_ = state_->scrollResets();
  changes_ = state_->observe([this] { later_.schedule(); });
  rebuildNow();
  state_->start();
}

// A rebuild still scheduled must not run on a destroyed card.
ShadowBooksCard::~ShadowBooksCard() { later_.cancel(); }

std::string ShadowBooksCard::text(const ::texts::TextRow& row) const {
  return std::string(row.form(language()));
}

::texts::Language ShadowBooksCard::language() const {
  return common::ui::localizationsOf(scope_).language();
}

// Runs the action from the idle loop, and drops it if the card has been destroyed in the meantime.
// Actions may therefore capture `this`, but should copy whatever belongs to the current build,
// since another rebuild can come first.
void ShadowBooksCard::later(std::function<void()> action) {
  // Never inside the handler of a control the next build replaces.
  Glib::signal_idle().connect_once([action = std::move(action), alive = lifetime_.watch()] {
    if (!alive.expired()) action();
  });
}

// Rebuilds only when the window's width or height crosses 600, so dragging an edge does not
// replace the widgets at every pixel: 640 to 580 rebuilds, 640 to 620 does not. The stored size
// changes only at such a crossing or while the width is still 0, so it tells which side of 600 the
// window is on rather than its exact size.
void ShadowBooksCard::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const double width = common::ui::windowWidthOf(*this).value_or(allocation.get_width());
  const auto* top = get_toplevel();
  const double height = top ? top->get_allocated_height() : allocation.get_height();
  const bool narrowChanged = (width < 600) != (screenWidth_ < 600);
  const bool shortChanged = (height < 600) != (screenHeight_ < 600);
  if (narrowChanged || shortChanged || screenWidth_ == 0) {
    screenWidth_ = width;
    screenHeight_ = height;
    // Scheduled, not done here, because replacing children in the middle of an allocation would
    // disturb the layout pass that is running.
    if (narrowChanged || shortChanged) later_.schedule();
  }
}

// A direct call also covers a rebuild that was scheduled, so that one is cancelled.
void ShadowBooksCard::rebuildNow() {
  later_.cancel();
  // The search keeps its cursor as well as the focus.
  int cursor = -1;
  // The cursor must be read before the rebuild destroys the entry. It stays -1 when the focus is
  // elsewhere or the card is not in a window yet, and then no position is set afterwards.
  if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel()))
    if (auto* entry = dynamic_cast<Gtk::Entry*>(window->get_focus()))
      cursor = entry->get_position();
  cards::ui::keepingFocus(*this, [this] { rebuild(); }, {.landed = [cursor](Gtk::Widget& again) {
    if (auto* entry = dynamic_cast<Gtk::Entry*>(&again); entry && cursor >= 0)
      entry->set_position(cursor);
  }});
}

// Replaces the content in a fixed order: save the table's scroll position, drop the old tree, then
// build the new one from the state. tableScroller_ points into the old tree, so it is read first
// and cleared before that tree goes; it stays null when the new body has no table.
void ShadowBooksCard::rebuild() {
  if (tableScroller_) tableScroll_ = tableScroller_->get_hadjustment()->get_value();
  // A changed counter means the state asked for the table to start at its left edge again, so the
  // position just saved is discarded.
  if (state_->scrollResets() != scrollResets_) {
    scrollResets_ = state_->scrollResets();
    tableScroll_ = 0;
  }
  tableScroller_ = nullptr;
  if (content_) remove(*content_);
  content_.reset();

  // Worked out once and used for both the count in the header and the table, so the two agree.
  const auto rows = visibleShadowRows(state_->rows(), state_->view(), language());
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->pack_start(*header(rows.size()), Gtk::PACK_SHRINK);
  // Before the first allocation the width is 0, which counts as wide: 0 and 600 give the wide
  // layout, 599 the narrow one.
  const bool narrow = screenWidth_ > 0 && screenWidth_ < 600;
  if (const auto* payload = state_->payload()) {
    const auto& updated = common::memberOrNull(*payload, "last_updated");
    // The line is left out when the payload has no time, instead of showing an empty one.
    if (!updated.is_null()) {
      auto* refreshed = shadowMutedLabel(text(common::ui::control_texts::kLastRefreshed) + ": " +
                                         common::textOrJson(updated));
      refreshed->set_name("macd-shadow-books-last-refreshed");
      refreshed->set_margin_start(narrow ? 8 : 12);
      refreshed->set_margin_end(narrow ? 8 : 12);
      refreshed->set_margin_bottom(6);
      column->pack_start(*refreshed, Gtk::PACK_SHRINK);
    }
  }
  column->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                     Gtk::PACK_SHRINK);
  column->pack_start(*body(rows), Gtk::PACK_EXPAND_WIDGET);

  auto outer = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  // Inline, the card draws its own title row and takes a computed height. Full screen, it has
  // neither and fills the space it is given.
  if (!hosting_.fullScreen) {
    outer->pack_start(*titleRow(), Gtk::PACK_SHRINK);
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->set_name("macd-shadow-books-surface");
    frame->add(*column);
    const double height =
        cards::widgetBodyHeight(screenWidth_, hosting_.cardHeight, narrow ? 520 : 480, 58);
    frame->set_size_request(-1, static_cast<int>(height));
    outer->pack_start(*frame, Gtk::PACK_EXPAND_WIDGET);
  } else {
    if (screenWidth_ > screenHeight_) column->set_margin_top(40);
    outer->pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
  }
  // The managed outer box passes to the theme scope, and content_ owns the scope, so resetting
  // content_ on the next rebuild frees the whole tree.
  content_ =
      std::make_unique<common::ui::CompactThemeScope>(*Gtk::manage(outer.release()), screenWidth_);
  pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  content_->show_all();
  // The new scroller has no size yet, and its adjustment would clamp the old position, so it is
  // set from the idle loop. Another rebuild may come first; comparing with tableScroller_ keeps
  // the action from touching a scroller that has been replaced.
  if (tableScroller_ && tableScroll_ > 0)
    later([this, scroller = tableScroller_, value = tableScroll_] {
      if (scroller == tableScroller_) scroller->get_hadjustment()->set_value(value);
    });
}

Gtk::Widget* ShadowBooksCard::titleRow() {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  row->set_name("macd-shadow-books-title-row");
  auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup("<b>" + Glib::Markup::escape_text(text(st::kTitle)) + "</b>");
  title->set_xalign(0);
  title->set_line_wrap(true);
  title->set_lines(2);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  titles->pack_start(*title, Gtk::PACK_SHRINK);
  auto* subtitle = shadowMutedLabel(text(st::kSubtitle));
  subtitle->set_lines(2);
  subtitle->set_ellipsize(Pango::ELLIPSIZE_END);
  titles->pack_start(*subtitle, Gtk::PACK_SHRINK);
  row->pack_start(*titles, Gtk::PACK_EXPAND_WIDGET);
  row->pack_start(*Gtk::make_managed<cards::ui::WidgetGuideButton>(scope_, "macd-shadow-books",
                                                                   text(st::kTitle)),
                  Gtk::PACK_SHRINK);
  if (hosting_.onOpenFullScreen) {
    auto* full =
        iconButton("view-fullscreen-symbolic", text(cards::card_frame_texts::kOpenFullScreen),
                   "macd-shadow-books-open-full-screen");
    // The view is read when the idle call runs, so the full-screen page gets the filters and
    // sorting as they are then.
    full->signal_clicked().connect(
        [this] { later([this] { hosting_.onOpenFullScreen(state_->view()); }); });
    row->pack_start(*full, Gtk::PACK_SHRINK);
  }
  // While a load runs, a busy sign takes the button's place, so this row cannot start a second
  // one.
  if (state_->loading()) {
    row->pack_start(*cards::ui::busyIndicator("macd-shadow-books-refreshing", 18),
                    Gtk::PACK_SHRINK);
  } else {
    auto* refresh =
        iconButton("view-refresh-symbolic", text(st::kRefresh), "macd-shadow-books-refresh");
    refresh->signal_clicked().connect([this] { later([this] { state_->loadShadowBooks(); }); });
    row->pack_start(*refresh, Gtk::PACK_SHRINK);
  }
  return row;
}

// Builds the switch between books and trades and, below it, the filter panel. `visibleRows` is the
// number of rows after filtering, over all pages, and goes into the panel's summary.
Gtk::Widget* ShadowBooksCard::header(std::size_t visibleRows) {
  const auto& view = state_->view();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_name("macd-shadow-books-header");
  auto* switchRow = Gtk::make_managed<Gtk::ScrolledWindow>();
  switchRow->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  switchRow->set_propagate_natural_height(true);
  switchRow->set_margin_start(12);
  switchRow->set_margin_end(12);
  switchRow->set_margin_top(8);
  const std::vector<common::ui::SegmentedChoiceItem> views = {
      {"books", "x-office-spreadsheet-symbolic", text(st::kBooksView)},
      {"trades", "emblem-documents-symbolic", text(st::kTradesView)}};
  auto* viewSwitch = common::ui::segmentedChoice(
      "macd-shadow-view", views, view.showTrades ? 1 : 0,
      [this](std::size_t index) { later([this, index] { state_->showTrades(index == 1); }); });
  viewSwitch->set_halign(Gtk::ALIGN_START);
  // The tooltip belongs to the second segment, so the count is checked before that child is used.
  if (auto children = viewSwitch->get_children(); children.size() == 2)
    children[1]->set_tooltip_text(text(st::kTradesViewTip));
  common::ui::addScrolled(*switchRow, *viewSwitch);
  column->pack_start(*switchRow, Gtk::PACK_SHRINK);

  // The time window is offered both here, as a selector of the panel, and as segments in
  // filterControls. Both lists come from the same two calls, so they offer the same entries.
  const auto choices = shadowWindowChoices(state_->payload());
  const auto entries = shadowWindowEntries(choices, view.windowDays);
  common::SelectorOptions window;
  window.id = "window";
  window.tooltip = text(st::kTimeWindow);
  window.selected = std::to_string(view.windowDays);
  for (const int days : entries)
    window.choices.push_back({std::to_string(days), shadowWindowLabel(days, language())});
  // The selector deals in text, so the days go out as a string and the chosen string goes to the
  // state as it is.
  window.onChange = [this](const std::string& value) {
    later([this, value] { state_->chooseWindowText(value); });
  };

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(st::kFilterAndSort);
  config.summary = shadowHeaderSummary(view.windowDays, visibleRows, language());
  // The config takes ownership here, which is why filterControls returns a widget that is not
  // managed.
  config.controls.reset(filterControls());
  // In full screen on a short window the limit is above any real width: 900 by 500 gives INT_MAX,
  // 900 by 700 gives 600. A height of 0 means not measured yet and keeps 600.
  config.collapseWidth =
      hosting_.fullScreen && screenHeight_ > 0 && screenHeight_ < 600 ? INT_MAX : 600;
  config.toggleKey = "macd-shadow-books-controls-toggle";
  config.selectors.push_back(std::move(window));
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("macd-shadow-books-filter-panel");
  panel->set_margin_start(12);
  panel->set_margin_end(12);
  panel->set_margin_top(6);
  panel->set_margin_bottom(8);
  column->pack_start(*panel, Gtk::PACK_SHRINK);
  return column;
}

// Builds one filter chip. `current` is both the selected value and part of the widget's name, so
// the name changes with the choice.
Gtk::Widget* ShadowBooksCard::filterDropdown(ShadowFilter filter,
                                             const std::vector<ShadowChoice>& choices,
                                             const std::string& current) {
  const std::string id(shadowFilterId(filter));
  const std::string label(shadowFilterLabel(filter, language()));
  common::ui::CompactDropdown::Settings dropdown;
  for (auto& entry : shadowFilterEntries(choices, current, language()))
    dropdown.entries.push_back({entry.value, entry.label, true});
  dropdown.value = current;
  dropdown.key = "macd-shadow-filter-" + id + ":" + current;
  dropdown.label = label;
  dropdown.width = filter == ShadowFilter::Book ? 240 : 150;
  // The chip names its filter before the chosen entry.
  dropdown.selectedText = [label, entries = dropdown.entries](int index) {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < entries.size() ? label + ": " + entries[at].label : std::string();
  };
  dropdown.onChanged = [this, filter](std::string value) {
    later([this, filter, value = std::move(value)] { state_->chooseFilter(filter, value); });
  };
  auto* field = Gtk::make_managed<common::ui::CompactDropdown>(dropdown, screenWidth_);
  field->set_name(dropdown.key);
  auto* box = Gtk::make_managed<common::ui::FilterFieldBox>(
      // Room for the filter's name before its entry.
      *field, 72, filter == ShadowFilter::Book ? 300 : 200, label, screenWidth_);
  box->set_tooltip_text(label);
  return box;
}

// Fills two lines, filters above and tools below. The book filter is there in both views; the
// others depend on whether books or trades are shown.
Gtk::Widget* ShadowBooksCard::filterControls() {
  const auto& view = state_->view();
  const auto* payload = state_->payload();
  const auto lang = language();
  // Made with plain new because header() puts it into an owning pointer; a managed widget would
  // have two owners.
  auto* controls = new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8);
  controls->set_name("macd-shadow-books-filters");
  Gtk::Box* filters = nullptr;
  Gtk::Box* tools = nullptr;
  controls->pack_start(*controlLine(filters), Gtk::PACK_SHRINK);
  controls->pack_start(*controlLine(tools), Gtk::PACK_SHRINK);
  Gtk::Box* line = filters;
  // Captures `line` by reference, so pointing it at `tools` further down sends the later widgets
  // to the second line.
  const auto add = [&line](Gtk::Widget* widget) {
    widget->set_valign(Gtk::ALIGN_CENTER);
    line->pack_start(*widget, Gtk::PACK_SHRINK);
  };
  add(filterDropdown(ShadowFilter::Book, shadowBookChoices(payload, lang), view.bookFilter));
  if (!view.showTrades) {
    add(filterDropdown(ShadowFilter::Trigger, shadowFixedChoices(ShadowFilter::Trigger, lang),
                       view.triggerFilter));
    add(filterDropdown(ShadowFilter::Scanner, shadowFixedChoices(ShadowFilter::Scanner, lang),
                       view.scannerFilter));
    add(filterDropdown(ShadowFilter::Activity, shadowFixedChoices(ShadowFilter::Activity, lang),
                       view.activityFilter));
  } else {
    add(filterDropdown(ShadowFilter::Symbol, shadowTradeValueChoices(payload, "symbol"),
                       view.symbolFilter));
    add(filterDropdown(ShadowFilter::Timeframe, shadowTradeValueChoices(payload, "timeframe"),
                       view.timeframeFilter));
    add(filterDropdown(ShadowFilter::Direction, shadowFixedChoices(ShadowFilter::Direction, lang),
                       view.directionFilter));
    add(filterDropdown(ShadowFilter::Status, shadowFixedChoices(ShadowFilter::Status, lang),
                       view.statusFilter));
  }
  line = tools;
  const auto entries = shadowWindowEntries(shadowWindowChoices(payload), view.windowDays);
  std::vector<common::ui::SegmentedChoiceItem> windows;
  // The first segment stays selected if none of the entries equals the current number of days.
  std::size_t selected = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    windows.push_back({std::to_string(entries[i]), "", shadowWindowLabel(entries[i], lang)});
    if (entries[i] == view.windowDays) selected = i;
  }
  // The entries are copied into the handler, because it gets only an index and the local list is
  // gone by the time of a click.
  add(common::ui::segmentedChoice("macd-shadow-books-window", windows, selected,
                                  [this, entries](std::size_t index) {
                                    const int days = entries[index];
                                    later([this, days] { state_->chooseWindow(days); });
                                  }));
  auto* search = Gtk::make_managed<Gtk::Entry>();
  search->set_name("macd-shadow-search");
  search->set_placeholder_text(text(st::kSearchHint));
  search->get_accessible()->set_name(text(st::kSearchHint));
  search->set_icon_from_icon_name("edit-find-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  search->set_size_request(180, -1);
  search->set_width_chars(14);
  // Filled before the handler is connected, so a rebuild does not count as typing.
  search->set_text(searchText_);
  // Runs directly, not through later(): the observer only schedules the rebuild, so the entry
  // outlives its own handler. The text is kept in searchText_ because the rebuild fills the new
  // entry from it.
  search->signal_changed().connect([this, search] {
    searchText_ = search->get_text();
    state_->setSearch(searchText_);
  });
  add(search);
  auto* clear =
      iconButton("edit-clear-all-symbolic", text(st::kClearFilters), "macd-shadow-clear-filters");
  clear->signal_clicked().connect([this] {
    later([this] {
      // Emptied together with the state's filters, or the next rebuild would put the old search
      // back into the entry.
      searchText_.clear();
      state_->clearFilters();
    });
  });
  add(clear);
  return controls;
}

// Chooses what stands under the header. Without a payload it is the loading sign or a retry button
// alone; otherwise it is the table or an empty note, with the pager below. A failed reload keeps
// the earlier rows and adds a small retry button above them.
Gtk::Widget* ShadowBooksCard::body(const std::vector<ShadowRow>& rows) {
  const auto* payload = state_->payload();
  const auto retryButton = [this](bool small) {
    auto* retry = Gtk::make_managed<Gtk::Button>(text(st::kRetry));
    auto* image = Gtk::make_managed<Gtk::Image>();
    image->set_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    image->set_pixel_size(small ? 16 : 18);
    retry->set_image(*image);
    retry->set_always_show_image(true);
    retry->set_name(small ? "macd-shadow-books-retry-small" : "macd-shadow-books-retry");
    retry->signal_clicked().connect([this] { later([this] { state_->loadShadowBooks(); }); });
    return retry;
  };
  // Tested before the error, so a retry without data shows progress even if the last error text is
  // still set.
  if (!payload && state_->loading()) {
    auto* loading =
        Gtk::manage(cards::ui::loadingContent(common::ui::localizationsOf(scope_)).release());
    loading->set_name("macd-shadow-books-progress");
    loading->set_halign(Gtk::ALIGN_CENTER);
    loading->set_valign(Gtk::ALIGN_CENTER);
    return loading;
  }
  if (!payload && state_->errorText()) {
    auto* retry = retryButton(false);
    retry->set_halign(Gtk::ALIGN_CENTER);
    retry->set_valign(Gtk::ALIGN_CENTER);
    return retry;
  }
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  column->set_name("macd-shadow-books-body");
  // Needs both a live book in the state and an administrator; other readers see no button.
  if (state_->liveBook() && state_->isAdmin()) {
    auto* live = Gtk::make_managed<Gtk::Button>(text(st::kLiveBooks));
    auto* image = Gtk::make_managed<Gtk::Image>();
    image->set_from_icon_name("emblem-system-symbolic", Gtk::ICON_SIZE_BUTTON);
    image->set_pixel_size(18);
    live->set_image(*image);
    live->set_always_show_image(true);
    live->set_name("macd-live-book-settings");
    live->set_halign(Gtk::ALIGN_START);
    live->signal_clicked().connect(
        [this] { later([this] { showLiveBookEditor(scope_, state_); }); });
    column->pack_start(*live, Gtk::PACK_SHRINK);
  }
  if (state_->errorText()) {
    auto* retry = retryButton(true);
    retry->set_halign(Gtk::ALIGN_START);
    column->pack_start(*retry, Gtk::PACK_SHRINK);
  }
  const auto& view = state_->view();
  // The page is worked out from the filtered rows, and the table and the pager share the result,
  // so the range shown matches the rows drawn.
  const auto page = shadowPage(static_cast<int>(rows.size()), view.pageIndex, view.rowsPerPage);
  if (!rows.empty()) {
    column->pack_start(*table(rows, page), Gtk::PACK_EXPAND_WIDGET);
  } else {
    // Tells two empty cases apart: the payload has rows but the filters hide them, or it has none
    // for this view.
    const bool hasRows = !payloadRows(payload, shadowListKey(view)).empty();
    auto* empty =
        Gtk::make_managed<Gtk::Label>(text(hasRows ? st::kNoRowsMatch : st::kNoTradesYet));
    empty->set_name("macd-shadow-books-empty");
    empty->set_margin_top(16);
    empty->set_margin_bottom(16);
    empty->set_line_wrap(true);
    column->pack_start(*empty, Gtk::PACK_EXPAND_WIDGET);
  }
  column->pack_start(*pager(page), Gtk::PACK_SHRINK);
  return column;
}

// The first cell of a book's row: the name as a link to its trades, with notes and badges below it
// only where they apply. The link copies the key, since `cells` ends with this function.
Gtk::Widget* ShadowBooksCard::bookCell(const ShadowRow& row) {
  const auto cells = shadowBookCells(*row.row, row.label);
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  block->set_name("macd-shadow-book-" + cells.key);
  block->set_size_request(320, -1);
  block->set_margin_top(6);
  block->set_margin_bottom(6);
  auto* link = buildShadowBookLink(row.label, cells.key, language(), [this, key = cells.key] {
    later([this, key] { state_->openBookTrades(key); });
  });
  block->pack_start(*link, Gtk::PACK_SHRINK);
  if (cells.wholeRecord) {
    auto* note = shadowMutedLabel(text(st::kWholeRecord));
    note->set_max_width_chars(40);
    block->pack_start(*note, Gtk::PACK_SHRINK);
  }
  if (cells.live)
    block->pack_start(*shadowBookBadge(text(st::kLiveBadge), kShadowLiveColour), Gtk::PACK_SHRINK);
  if (cells.notRunning)
    block->pack_start(*shadowBookBadge(text(st::kNotRunning), kShadowMutedColour),
                      Gtk::PACK_SHRINK);
  return block;
}

// Lays out the header in grid row 0, a rule in row 1 and the data from row 2. The caller must pass
// a page that lies within `rows`: first 20 and count 10 draws rows 20 to 29 in grid rows 2 to 11.
// The column numbers below are tied to the order of the cell texts and of shadowColumns, so a new
// column means changing them together.
Gtk::Widget* ShadowBooksCard::table(const std::vector<ShadowRow>& rows, const ShadowPage& page) {
  const auto& view = state_->view();
  const bool trades = view.showTrades;
  const auto lang = language();
  const auto colours = common::ui::colorSetOf(*this);
  const bool narrow = screenWidth_ > 0 && screenWidth_ < 600;
  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_name(trades ? "macd-shadow-trades-table" : "macd-shadow-books-table");
  grid->set_column_spacing(narrow ? 12 : 18);
  grid->set_margin_start(12);
  grid->set_margin_end(12);
  const auto columns = shadowColumns(trades, lang);
  // Books and trades each keep their own sort column and direction.
  const int sorted = trades ? view.tradeSortColumn : view.bookSortColumn;
  const bool ascending = trades ? view.tradeSortAscending : view.bookSortAscending;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const auto& column = columns[static_cast<std::size_t>(i)];
    std::string title = column.title;
    // Only the sorted column gets an arrow: up for ascending, down for descending.
    if (column.sortable && i == sorted) title += ascending ? " ▲" : " ▼";
    Gtk::Widget* cell = nullptr;
    if (column.sortable) {
      auto* button = Gtk::make_managed<Gtk::Button>(title);
      button->set_relief(Gtk::RELIEF_NONE);
      button->set_name("macd-shadow-header-" + std::to_string(i));
      button->signal_clicked().connect([this, i] { later([this, i] { state_->tapHeader(i); }); });
      cell = button;
    } else {
      auto* label = Gtk::make_managed<Gtk::Label>(title);
      label->set_name("macd-shadow-header-" + std::to_string(i));
      cell = label;
    }
    cell->set_halign(column.numeric ? Gtk::ALIGN_END : Gtk::ALIGN_START);
    grid->attach(*cell, i, 0);
  }
  auto* rule = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL);
  grid->attach(*rule, 0, 1, static_cast<int>(columns.size()), 1);
  int y = 2;
  for (int r = page.first; r < page.first + page.count; ++r, ++y) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    if (!trades) {
      const auto cells = shadowBookCells(*row.row, row.label);
      grid->attach(*bookCell(row), 0, y);
      // Column 0 is the block from bookCell and column 12 the details button, so the loop fills 1
      // to 11. Columns 8, 9 and 10 take a colour from the sign of their value, and from column 2
      // on the text is aligned right.
      for (int c = 1; c < 12; ++c) {
        const int tone = c == 8    ? cells.netTone
                         : c == 9  ? cells.avgTone
                         : c == 10 ? cells.afterCostsTone
                                   : 0;
        grid->attach(*cellLabel(cells.texts[static_cast<std::size_t>(c)],
                                shadowToneColour(tone, colours), c >= 2),
                     c, y);
      }
      auto* details = iconButton("dialog-information-symbolic", text(st::kDetails),
                                 "macd-shadow-details-" + cells.key);
      details->set_halign(Gtk::ALIGN_CENTER);
      // The book is copied into the handler, because the row it comes from belongs to the rows of
      // this build.
      details->signal_clicked().connect([this, book = *row.row, narrow] {
        // The dialog outlives no card: its book link reaches the state only while it stands.
        std::weak_ptr<ShadowBooksCardState> state = state_;
        showShadowBookDetails(scope_.modals, book, language(), common::ui::colorSetOf(*this),
                              narrow, [state](const std::string& key) {
                                if (auto alive = state.lock()) alive->openBookTrades(key);
                              });
      });
      grid->attach(*details, 12, y);
      // The rest of the loop body draws a trade.
      continue;
    }
    const auto cells = shadowTradeCells(*row.row, row.label, lang);
    auto* symbol = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    symbol->set_name(cells.rowKey);
    symbol->pack_start(*cellLabel(cells.texts[0]), Gtk::PACK_SHRINK);
    // The chart button appears only for a row that has a chart symbol; an empty timeframe is
    // passed on as none.
    if (cells.chartSymbol)
      symbol->pack_start(
          *Gtk::make_managed<common::ui::OpenInMyChartButton>(
              lang, *cells.chartSymbol,
              cells.timeframe.empty() ? std::nullopt : std::optional<std::string>(cells.timeframe),
              16),
          Gtk::PACK_SHRINK);
    grid->attach(*symbol, 0, y);
    // Column 0 was filled above. Column 3 is the book's name, cut off with the full text in its
    // tooltip; column 6 gets an arrow when the stop was moved; columns 2 and 12 are coloured by
    // direction and result.
    for (int c = 1; c < 14; ++c) {
      const auto& value = cells.texts[static_cast<std::size_t>(c)];
      const bool numeric = columns[static_cast<std::size_t>(c)].numeric;
      if (c == 3) {
        auto* book = cellLabel(value);
        book->set_ellipsize(Pango::ELLIPSIZE_END);
        book->set_size_request(320, -1);
        book->set_max_width_chars(40);
        book->set_tooltip_text(value);
        grid->attach(*book, c, y);
      } else if (c == 6 && cells.movedStop) {
        auto* stop = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
        stop->set_name("macd-shadow-moved-stop");
        stop->pack_start(*cellLabel(value, std::nullopt, true), Gtk::PACK_SHRINK);
        auto* icon = Gtk::make_managed<Gtk::Image>();
        icon->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_MENU);
        icon->set_pixel_size(16);
        // The arrow alone says nothing to a screen reader, so it carries the same text as the
        // tooltip.
        icon->get_accessible()->set_name(*cells.movedStop);
        stop->pack_start(*icon, Gtk::PACK_SHRINK);
        stop->set_tooltip_text(*cells.movedStop);
        stop->set_halign(Gtk::ALIGN_END);
        grid->attach(*stop, c, y);
      } else {
        const int tone = c == 2 ? cells.directionTone : c == 12 ? cells.resultTone : 0;
        grid->attach(*cellLabel(value, shadowToneColour(tone, colours), numeric), c, y);
      }
    }
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_name(trades ? "macd-shadow-trades-scroller" : "macd-shadow-books-scroller");
  // The sideways bar always shows and, with overlay scrolling off, has its own space, so it does
  // not cover the last row.
  scroller->set_policy(Gtk::POLICY_ALWAYS, Gtk::POLICY_AUTOMATIC);
  scroller->set_overlay_scrolling(false);
  common::ui::addScrolled(*scroller, *grid);
  // Remembered so the next rebuild can read the scroll position before this widget goes.
  tableScroller_ = scroller;
  return scroller;
}

// Page numbers count from 0. With page 2 shown and 4 the last, the buttons ask for pages 1 and 3;
// on page 0 the previous button is off, on the last page the next one.
Gtk::Widget* ShadowBooksCard::pager(const ShadowPage& page) {
  const auto& view = state_->view();
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_name("macd-shadow-pager");
  row->set_margin_start(8);
  row->set_margin_end(8);
  row->set_margin_top(4);
  row->set_margin_bottom(4);
  auto* perPage = Gtk::make_managed<Gtk::Label>(text(st::kRowsPerPage));
  perPage->set_tooltip_text(text(st::kRowsPerPage));
  perPage->set_ellipsize(Pango::ELLIPSIZE_END);
  row->pack_start(*perPage, Gtk::PACK_SHRINK);
  common::ui::CompactDropdown::Settings dropdown;
  for (const int rows : kShadowRowsPerPageChoices)
    dropdown.entries.push_back({std::to_string(rows), std::to_string(rows), true});
  dropdown.value = std::to_string(view.rowsPerPage);
  dropdown.key = "macd-shadow-rows-per-page";
  dropdown.label = text(st::kRowsPerPage);
  dropdown.width = 56;
  dropdown.onChanged = [this](std::string value) {
    // std::stoi throws on text that is not a number; the entries above are all made from integers.
    later([this, value] { state_->setRowsPerPage(std::stoi(value)); });
  };
  auto* rowsPerPage = Gtk::make_managed<common::ui::CompactDropdown>(dropdown, screenWidth_);
  rowsPerPage->set_name("macd-shadow-rows-per-page");
  row->pack_start(*rowsPerPage, Gtk::PACK_SHRINK);
  // Copied because `page` is a reference to a local of body(), which is gone by the time a button
  // is clicked.
  const auto shown = page.shown;
  auto* moves = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "macd-shadow-page",
                               .previousEnd = "-previous",
                               .nextEnd = "-next",
                               .pageEnd = "-range",
                               .previous = text(st::kPreviousPage),
                               .next = text(st::kNextPage),
                               .textFirst = true,
                               .spacing = 6,
                               .iconPixels = 20},
      [this, shown] { later([this, shown] { state_->setPage(shown - 1); }); },
      [this, shown] { later([this, shown] { state_->setPage(shown + 1); }); });
  moves->showPage(shadowPageRange(page, language()), page.shown > 0, page.shown < page.last);
  row->pack_end(*moves, Gtk::PACK_SHRINK);
  return row;
}

}  // namespace macd::ui
