/*
 * Shows a server table with a picker, a search line, sortable cells and a pager, either as a page
 * of its own or embedded in a card. User actions go to the table state, which loads data and
 * notifies; update() then brings the header, field picker, grid, loading signs and footer in line
 * with it. The header, the field picker and the grid are rebuilt only when what they show has
 * changed. Cell presses can open a text dialog, a second table or a row's details. Work that could
 * remove the widget whose handler is running waits for an idle moment.
 */
#include "analytics/trend/ui/tables/generic_tables_screen.h"

#include "analytics/trend/tables/table_page.h"
#include "analytics/trend/tables/tables_texts.h"
#include "analytics/trend/ui/tables/generic_table_view.h"
#include "analytics/trend/ui/tables/table_view_parts.h"
#include "cards/ui/server_card_frame.h"
#include "common/colors/chart_color_preferences.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"
#include "common/values/column_labels.h"

namespace trend::ui::tables {
namespace {

namespace tt = trend::tables::table_texts;

std::string tr(const common::ui::AppScope& scope, const ::texts::TextRow& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

// The width of the whole screen, not of the widget; the dropdowns and their boxes are sized by it.
// 1280 stands in when the widget has no screen.
double screenWidth(Gtk::Widget& widget) {
  auto screen = widget.get_screen();
  return screen ? screen->get_width() : 1280;
}

}  // namespace

// The order matters: the state comes before the widgets that read it, the observers come after the
// widgets update() touches, and the first update() shows the state before any request. Loading
// starts later from an idle handler.
GenericTablesScreen::GenericTablesScreen(common::ui::AppScope& scope,
                                         common::GenericTableQuery query)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      query_(std::move(query)),
      grid_(
          {.sort = [this](const std::string& column) { state_->toggleTableSort(column); },
           .activate = [this](std::size_t row,
                              const std::string& column) { activateCell(row, column); },
           .hold = [this](std::size_t row, const std::string& column) { holdCell(row, column); }}) {
  set_name(query_.embedded ? "embedded-trends-tables" : "trends-tables");
  set_hexpand(true);
  set_vexpand(true);
  state_ = std::make_unique<trend::tables::GenericTablesState>(
      trend::tables::GenericTablesState::Services{
          .api = core::SessionApi(scope.states.session),
          .texts = [&scope]() -> const ::texts::AppLocalizations& {
            return common::ui::localizationsOf(scope);
          },
          .notice = [&bar = scope.messageBar](std::string text) { tell(bar, std::move(text)); }},
      query_);
  // A newly sorted page is read from its top. Only the vertical position is reset, so a column
  // reached by scrolling sideways stays in view.
  state_->onSortedPage([this] {
    auto adjustment = scroller_.get_vadjustment();
    if (adjustment) adjustment->set_value(0);
  });

  main_.pack_start(headerSlot_, Gtk::PACK_SHRINK);
  // The search bar: one row from 420 pixels, below that the buttons on a line of their own.
  searchArea_.set_margin_start(16);
  searchArea_.set_margin_end(16);
  searchArea_.set_margin_top(12);
  searchArea_.set_margin_bottom(10);
  searchArea_.pack_start(searchBar_, Gtk::PACK_SHRINK);
  searchBar_.pack_start(fieldSlot_, Gtk::PACK_SHRINK);
  // Searched on request: Enter in the field or the search button; the clear empties the field
  // and the filters that narrow the table.
  search_ = Gtk::make_managed<common::ui::SearchLine>(
      common::ui::SearchLineSetup{.name = "trends-search-input",
                                  .clearName = "trends-search-clear",
                                  .prompt = tr(scope, tt::kSearchCriteria),
                                  .clearText = tr(scope, tt::kClear),
                                  .clearIcon = "edit-clear-symbolic",
                                  .searchName = "trends-search",
                                  .searchText = tr(scope, tt::kSearch),
                                  .spacing = 8},
      [this] {
        // Text that was typed but not yet searched is unknown to the state, so the field is
        // emptied directly as well.
        search_->entry().set_text("");
        state_->clearSearch();
      },
      [this] { state_->setSearchText(search_->entry().get_text()); });
  // The query may open the table with a search already set, as the step from scanner_summary to
  // scanner_signals does.
  search_->entry().set_text(state_->searchText());
  // Both buttons always stand; below 420 pixels they go on a line of their own under the field.
  for (auto* button : {&search_->searchButton(), &search_->clearButton()}) {
    // A GTK widget has one parent at a time, so each button leaves the search line before it joins
    // the box that moves as a whole.
    search_->remove(*button);
    searchButtons_.pack_start(*button, Gtk::PACK_SHRINK);
  }
  // Lets show_all() reach the clear button, which would otherwise be skipped.
  search_->clearButton().set_no_show_all(false);
  search_->pack_start(searchButtons_, Gtk::PACK_SHRINK);
  searchBar_.pack_start(*search_, Gtk::PACK_EXPAND_WIDGET);
  searchArea_.signal_size_allocate().connect([this](Gtk::Allocation& area) {
    // 419 pixels count as narrow, 420 do not.
    const bool narrow = area.get_width() < 420;
    // Acts only when the limit is crossed. Moving the buttons causes another allocation, which
    // ends here instead of queuing a further move.
    if (narrow == narrowSearch_) return;
    narrowSearch_ = narrow;
    // Not while the allocation runs: moving a child asks for a new one.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this] {
          // The target is chosen when the idle handler runs. If the width crossed the limit twice
          // before that, the last value counts and the buttons may return to the place they came
          // from.
          auto* parent = searchButtons_.get_parent();
          if (parent) parent->remove(searchButtons_);
          if (narrowSearch_) {
            searchButtons_.set_halign(Gtk::ALIGN_END);
            searchButtons_.set_margin_top(4);
            searchArea_.pack_start(searchButtons_, Gtk::PACK_SHRINK);
          } else {
            searchButtons_.set_margin_top(0);
            search_->pack_start(searchButtons_, Gtk::PACK_SHRINK);
          }
        },
        *this));
  });
  main_.pack_start(searchArea_, Gtk::PACK_SHRINK);

  // The table area.
  spinner_.set_name("trends-table-loading");
  spinner_.set_size_request(32, 32);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  // The loading and empty views ask for the same height, 240 pixels, so the area does not collapse
  // when there are no rows.
  loadingBox_.set_size_request(-1, 240);
  loadingBox_.pack_start(spinner_, Gtk::PACK_EXPAND_WIDGET);
  empty_.set_name("trends-table-empty");
  empty_.set_size_request(-1, 240);
  empty_.get_style_context()->add_class("dim-label");
  // Scrolls both ways, since a table can be wider than the screen; the row details scroll only
  // downwards.
  scroller_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, grid_);
  refreshOnPull(scroller_, [this] { state_->loadTrendTable(); });
  area_.add(loadingBox_, "loading");
  area_.add(scroller_, "rows");
  area_.add(empty_, "empty");
  area_.set_vexpand(true);
  // The refresh bar lies over the table, so showing or hiding it does not shift the rows.
  overlay_.add(area_);
  refreshing_.set_name("trends-table-refreshing");
  refreshing_.set_valign(Gtk::ALIGN_START);
  refreshing_.set_size_request(-1, 2);
  // Keeps the show_all() below from revealing the bar; update() alone decides when it is seen.
  refreshing_.set_no_show_all(true);
  overlay_.add_overlay(refreshing_);
  main_.pack_start(overlay_, Gtk::PACK_EXPAND_WIDGET);

  // The footer.
  footer_.set_border_width(8);
  total_.set_name("trends-table-total");
  total_.set_ellipsize(Pango::ELLIPSIZE_END);
  total_.set_xalign(0);
  footer_.pack_start(total_, Gtk::PACK_EXPAND_WIDGET);
  // The pager stands for the whole life of the screen: a pressed button keeps the focus across
  // the load it starts.
  pager_ = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "trends-table",
                               .previousEnd = "-previous",
                               .nextEnd = "-next",
                               .pageEnd = "-page",
                               .previous = tr(scope, tt::kPreviousPage),
                               .next = tr(scope, tt::kNextPage)},
      [this] { state_->previousPage(); }, [this] { state_->nextPage(); });
  footer_.pack_start(*pager_, Gtk::PACK_SHRINK);
  main_.pack_start(footer_, Gtk::PACK_SHRINK);

  // The stack holds the table under "table" and, in the embedded form, an opened sub-view under
  // "inline". The table stays in the stack meanwhile and keeps its scroll position.
  root_.add(main_, "table");
  pack_start(root_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
  changes_ = state_->observe([this] { update(); });
  session_ = scope.states.session.observe([this] { update(); });
  update();
  // After the first frame, while still shown: the list and the page side by side.
  Glib::signal_idle().connect_once(sigc::track_obj([this] { state_->start(); }, *this));
}

// The pulse timer is not tied to this object's life as the idle handlers are through track_obj, so
// it has to be stopped by hand.
GenericTablesScreen::~GenericTablesScreen() { pulse_.disconnect(); }

// Rebuilds the title area when its key changes. Title "Signals", id "scanner_signals", three
// tables and the right to sync give "Signals", "scanner_signals" and "3s" on separate lines. Other
// updates return early, which leaves an open dropdown and the keyboard focus alone.
void GenericTablesScreen::fillHeader() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto title = state_->tableTitle(l10n);
  std::string key = title + "\n" + state_->tableId() + "\n" +
                    std::to_string(state_->tables().size()) + (state_->canSync() ? "s" : "");
  if (key == headerKey_) return;
  headerKey_ = key;
  grid_.get_accessible()->set_name(title);
  for (auto* child : headerSlot_.get_children()) headerSlot_.remove(*child);
  Gtk::Widget* heading = nullptr;
  const std::string keyPrefix = query_.embedded ? "embedded-trends-table:" : "trends-table:";
  // Until the list of tables is there, the title is plain text with nothing to pick.
  if (state_->tables().empty()) {
    heading = titleLabel("trends-table-title", title);
  } else {
    common::ui::CompactDropdown::Settings settings;
    // A table without a name from the server falls back to its id, so no entry is blank.
    for (const auto& entry : state_->tables())
      settings.entries.push_back(
          {entry.id,
           values::columnLabelOr(l10n, entry.id, entry.name.empty() ? entry.id : entry.name)
               .value_or(entry.id)});
    // With no table chosen the value stays unset and the hint below has its place.
    if (!state_->tableId().empty()) settings.value = state_->tableId();
    settings.hint = std::string(l10n.text(tt::kSelectTable));
    settings.label = title;
    settings.key = keyPrefix + state_->tableId();
    // Selecting a table changes the header's key, and the rebuild would remove this dropdown while
    // its own handler still runs. The id is copied into the idle call, which is dropped if the
    // screen goes first.
    settings.onChanged = [this](std::string id) {
      Glib::signal_idle().connect_once(
          sigc::track_obj([this, id] { state_->selectTable(id); }, *this));
    };
    const double width = screenWidth(*this);
    auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(settings), width);
    auto* box = Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 240, title, width);
    box->set_halign(Gtk::ALIGN_START);
    heading = box;
  }
  Gtk::Box* actions = nullptr;
  // The right to sync is part of the key, so gaining or losing it rebuilds the header with or
  // without this button.
  if (state_->canSync()) {
    actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    actions->pack_start(*cards::ui::cardActionButton("trends-table-sync", "view-refresh-symbolic",
                                                     std::string(l10n.text(tt::kSyncTrendSummary)),
                                                     [this] { state_->runTrendSummarySync(); }),
                        Gtk::PACK_SHRINK);
  }
  if (query_.embedded) {
    headerSlot_.pack_start(*embeddedHeader(scope_, "trends-tables:" + query_.table, *heading,
                                           actions, query_.close, query_.expand),
                           Gtk::PACK_SHRINK);
  } else {
    auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    bar->set_name("trends-tables-title-bar");
    bar->set_border_width(8);
    // Both navigation buttons keep the navigator and not the screen, because their press takes the
    // screen away.
    bar->pack_start(*cards::ui::cardActionButton(
                        "trends-tables-home", "go-home-symbolic", std::string(l10n.text(tt::kHome)),
                        [&navigator = scope_.navigator] { navigator.popToFirst(); }),
                    Gtk::PACK_SHRINK);
    bar->pack_start(
        *cards::ui::cardActionButton("trends-tables-back", "go-previous-symbolic",
                                     std::string(l10n.text(common::ui::control_texts::kBack)),
                                     [&navigator = scope_.navigator] { navigator.pop(); }),
        Gtk::PACK_SHRINK);
    bar->pack_start(*heading, Gtk::PACK_EXPAND_WIDGET);
    if (actions) bar->pack_start(*actions, Gtk::PACK_SHRINK);
    headerSlot_.pack_start(*bar, Gtk::PACK_SHRINK);
  }
  // The new header parts were made after the constructor's show_all() or replace earlier ones, so
  // they are shown here.
  headerSlot_.show_all();
}

// Works like fillHeader(), with the chosen field and the visible columns as its key. Field
// "symbol" with columns "symbol" and "details" gives "symbol", "symbol", "details" on separate
// lines, so a change of either the choice or the columns makes a new picker.
void GenericTablesScreen::fillFieldPicker() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto visible = state_->visibleColumns();
  const auto field = state_->shownSearchField().value_or("");
  std::string key = field;
  for (const auto& column : visible) key += "\n" + column;
  if (key == fieldKey_) return;
  fieldKey_ = key;
  for (auto* child : fieldSlot_.get_children()) fieldSlot_.remove(*child);
  // Without columns there is nothing to search by, and the slot stays empty.
  if (visible.empty()) return;
  common::ui::CompactDropdown::Settings settings;
  for (const auto& column : visible)
    settings.entries.push_back({column, values::columnLabel(l10n, column)});
  settings.value = field;
  settings.label = std::string(l10n.text(tt::kSearchCriteria));
  settings.key = "trends-search-field:" + field;
  // Deferred for the same reason as the table choice: the new field changes the key, and the
  // picker is replaced.
  settings.onChanged = [this](std::string column) {
    Glib::signal_idle().connect_once(
        sigc::track_obj([this, column] { state_->setSearchField(column); }, *this));
  };
  const double width = screenWidth(*this);
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(settings), width);
  fieldSlot_.pack_start(*Gtk::make_managed<common::ui::FilterFieldBox>(
                            *dropdown, 72, 132, std::string(l10n.text(tt::kSearchCriteria)), width),
                        Gtk::PACK_SHRINK);
  fieldSlot_.show_all();
}

// Brings all parts in line with the state after a change of the table state or the session. It can
// run at any time and often, so the costly parts compare with what they last showed.
void GenericTablesScreen::update() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  fillHeader();
  fillFieldPicker();
  // Set only on a difference, because setting the text also moves the cursor.
  if (auto& input = search_->entry(); input.get_text() != state_->searchText())
    input.set_text(state_->searchText());
  const auto visible = state_->visibleColumns();
  const auto sort = state_->sortBy() + ":" + state_->sortDir();
  // Cells are filled again only for another page stamp, other columns or another sort, compared as
  // "symbol:asc". The start or end of a refresh alone leaves them as they are.
  if (state_->pageStamp() != shownStamp_ || visible != shownColumns_ || sort != shownSort_) {
    shownStamp_ = state_->pageStamp();
    shownColumns_ = visible;
    shownSort_ = sort;
    const auto colors = common::currentColorSet();
    grid_.show(l10n, {.table = state_->tableId(),
                      .columns = &shownColumns_,
                      .rows = &state_->rows(),
                      .sortBy = state_->sortBy(),
                      .ascending = state_->sortDir() == "asc",
                      .dark = common::ui::toolkitDrawsDark(),
                      .colors = &colors});
  }
  // Loading replaces the table with a spinner, while refreshing, handled below, keeps the rows in
  // sight and dims them.
  if (state_->loading()) {
    spinner_.start();
    area_.set_visible_child("loading");
  } else {
    spinner_.stop();
    if (state_->rows().empty()) {
      empty_.set_text(std::string(l10n.text(tt::kNoRecordsFound)));
      area_.set_visible_child("empty");
    } else {
      area_.set_visible_child("rows");
    }
  }
  const bool refreshing = state_->refreshing();
  grid_.set_opacity(refreshing ? 0.45 : 1.0);
  refreshing_.set_visible(refreshing);
  // update() may run several times during one refresh; the check keeps it to one timer. At 100
  // milliseconds the bar moves ten times a second until the refresh ends.
  if (refreshing && !pulse_.connected()) {
    pulse_ = Glib::signal_timeout().connect(
        [this] {
          refreshing_.pulse();
          return true;
        },
        100);
  } else if (!refreshing) {
    pulse_.disconnect();
  }
  total_.set_text(std::string(l10n.text(tt::kTotal)) + ": " +
                  trend::tables::tableTotalText(state_->total(), state_->totalExact()));
  // On page 1 the first flag is false, as there is no earlier page; the second follows the state's
  // word on whether more rows exist.
  pager_->showPage(std::string(l10n.text(tt::kPage)) + " " + std::to_string(state_->page()),
                   state_->page() > 1, state_->hasMore());
}

// A press means something in two columns. "details" opens its full text; "symbol" opens the
// matching signals from the scanner_summary table, and the row's own details from the other
// tables. Presses elsewhere are ignored.
void GenericTablesScreen::activateCell(std::size_t index, const std::string& column) {
  const auto& rows = state_->rows();
  // The index comes from the grid and is checked against the rows the state holds now.
  if (index >= rows.size()) return;
  const auto& row = rows[index];
  const auto& l10n = common::ui::localizationsOf(scope_);
  if (column == "details") {
    // A row that is no object, or has no such field, passes a null pointer, and tableCellText()
    // chooses the text for it.
    const auto at = row.is_object() ? row.find("details") : row.end();
    showDetailsText(trend::tables::tableCellText(
        l10n, state_->tableId(), column, row.is_object() && at != row.end() ? &*at : nullptr));
    return;
  }
  if (column != "symbol") return;
  if (state_->tableId() == "scanner_summary") {
    // The search uses the text the grid shows: a row showing BTCUSDT opens scanner_signals
    // searched by "symbol" for BTCUSDT.
    const auto symbol = grid_.cellText(index, column);
    common::GenericTableQuery signals{.table = "scanner_signals",
                                      .title = std::string(l10n.text(tt::kScannerSignals)),
                                      .searchColumn = "symbol",
                                      .searchText = symbol};
    // Both forms are handed over, and openTableSubView() uses the one that fits how this screen is
    // shown.
    openTableSubView(embeddedView<GenericTablesScreen>(scope_, signals),
                     genericTablesScreen(signals));
    return;
  }
  // Only the table and the row's key are given, not the row, so the details view fetches it.
  common::GenericTableRowQuery details{.table = state_->tableId(),
                                       .rowId = trend::tables::tableRowKey(row)};
  openTableSubView(embeddedView<GenericTableView>(scope_, details),
                   genericTableViewScreen(details));
}

// Holding a "details" cell copies the same text that a press shows in the dialog. Other columns
// and an index past the last row do nothing.
void GenericTablesScreen::holdCell(std::size_t index, const std::string& column) {
  if (column != "details" || index >= state_->rows().size()) return;
  const auto& row = state_->rows()[index];
  const auto at = row.is_object() ? row.find("details") : row.end();
  copyText(trend::tables::tableCellText(common::ui::localizationsOf(scope_), state_->tableId(),
                                        column,
                                        row.is_object() && at != row.end() ? &*at : nullptr));
}

// Shared by the held cell and the dialog's copy button, so both give the same notice.
void GenericTablesScreen::copyText(const std::string& text) {
  Gtk::Clipboard::get()->set_text(text);
  tell(scope_.messageBar, tr(scope_, tt::kCopied));
}

void GenericTablesScreen::showDetailsText(const std::string& text) {
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name("trends-details-dialog");
  dialog->set_border_width(16);
  dialog->set_size_request(520, -1);
  dialog->pack_start(*titleLabel("trends-details-dialog-title", tr(scope_, tt::kDetails)),
                     Gtk::PACK_SHRINK);
  auto* body = Gtk::make_managed<Gtk::Label>(text);
  body->set_name("trends-details-dialog-text");
  // The text comes from the server and is shown as it is, without reading markup in it.
  body->set_use_markup(false);
  body->set_selectable(true);
  body->set_line_wrap(true);
  body->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  body->set_xalign(0);
  body->set_valign(Gtk::ALIGN_START);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The dialog grows with a short text; from 400 pixels on the text scrolls inside it.
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(400);
  common::ui::addScrolled(*scroller, *body);
  dialog->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  auto* copy = Gtk::make_managed<Gtk::Button>(tr(scope_, tt::kCopy));
  copy->set_name("trends-details-dialog-copy");
  copy->signal_clicked().connect([this, text] {
    scope_.modals.close();
    copyText(text);
  });
  auto* close = Gtk::make_managed<Gtk::Button>(tr(scope_, tt::kClose));
  close->set_name("trends-details-dialog-close");
  close->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  buttons->pack_start(*copy, Gtk::PACK_SHRINK);
  buttons->pack_start(*close, Gtk::PACK_SHRINK);
  dialog->pack_start(*buttons, Gtk::PACK_SHRINK);
  dialog->show_all();
  // The modals take over the dialog; nothing here keeps a pointer to it.
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(dialog));
}

// As a page, this screen pushes the page form and leaves the embedded one unused. When embedded,
// it shows the sub-view in its own stack and gives it two ways out: `close` returns to the table,
// `expand` pushes the page form on top.
void GenericTablesScreen::openTableSubView(EmbeddedView embedded, common::ui::ScreenFactory page) {
  if (!query_.embedded) {
    scope_.navigator.push(page(scope_));
    return;
  }
  auto close = [this] {
    // After the Back press: the sub-view goes, the table stands as it was.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this] {
          // The table is made visible before the sub-view leaves the stack, and the sub-view is
          // destroyed only after it has been taken out.
          root_.set_visible_child("table");
          if (inline_) root_.remove(*inline_);
          inline_.reset();
        },
        *this));
  };
  // The factory is copied into the callback, so each press can make a new page. The sub-view stays
  // open underneath.
  auto expand = [this, page] { scope_.navigator.push(page(scope_)); };
  // An earlier sub-view goes first, so the stack holds a single child named "inline".
  if (inline_) root_.remove(*inline_);
  inline_ = embedded(std::move(close), std::move(expand));
  root_.add(*inline_, "inline");
  // A stack does not switch to a hidden child, so the sub-view is shown before it is selected.
  inline_->show_all();
  root_.set_visible_child("inline");
}

// Wraps the query in a factory, so a page is built only when the navigator is about to show it.
common::ui::ScreenFactory genericTablesScreen(common::GenericTableQuery query) {
  return pageScreen<GenericTablesScreen>(std::move(query));
}

}  // namespace trend::ui::tables
