/*
 * Shows the member's coins and turns clicks into calls on MyCoinsState, which owns the rules and
 * the loading. The state answers in two ways: a changed view goes through render() to the widgets,
 * and requests for a dialog, page or message come in through the `Window` callbacks. render()
 * rebuilds the table just when a load has ended or the rows differ, and otherwise syncs the ticks.
 * Keyboard focus is remembered before a dialog or a load and given back afterwards. Callbacks that
 * may run after the screen has gone check its lifetime first.
 */
#include "dashboard/ui/my_coins/my_coins_screen.h"

#include <utility>

#include "common/texts/placeholder_format.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/app_chip.h"
#include "common/values/column_labels.h"
#include "dashboard/my_coins/my_coins_texts.h"
#include "dashboard/ui/my_coins/member_coins_screen.h"
#include "dashboard/ui/my_coins/my_coins_dialogs.h"

namespace dashboard::ui {
namespace {

namespace tx = dashboard::my_coins::texts_of;
using dashboard::my_coins::MyCoinsState;
using dashboard::my_coins::UserCoinRow;

void iconButton(Gtk::Button& button, const char* name, const char* icon, const std::string& label) {
  button.set_name(name);
  button.set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  // A hidden button is passed over by show-all, and its image with it. Showing the image now means
  // that making the button visible later is enough.
  if (auto* image = button.get_image()) image->show();  // for buttons shown only when needed
  button.set_relief(Gtk::RELIEF_NONE);
  common::ui::nameIconButton(button, label);
}

// The span points at the list in the caller's expression, so the result has to be built within
// this call, as it is.
std::string filled(std::string_view pattern, std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(pattern, std::span(params.begin(), params.size()));
}

// Also used for coin pairs, so the text is escaped before it becomes markup.
Gtk::Label* heading(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  label->set_line_wrap(true);
  return label;
}

}  // namespace

// Builds the state, then the widgets from top to bottom, and starts the load last. `client_` is
// read from `services_`, the member and not the moved-from parameter, so `services_` must be
// declared before it. Without a client in the services, the session's own is used.
MyCoinsScreen::MyCoinsScreen(common::ui::AppScope& scope, MyCoinsServices services,
                             std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      scope_(scope),
      services_(std::move(services)),
      client_(services_.client.value_or(scope.states.session.restClientOrShared())),
      header_("my-coins", std::move(onBack)),
      body_("my-coins", std::string(common::ui::localizationsOf(scope).text(tx::kNoCoins))) {
  set_name("my-coins-screen");
  const auto& texts = common::ui::localizationsOf(scope_);
  // The state's way to reach the user interface. The callbacks hold `this`, so the state must stop
  // using them before the screen goes; the destructor closes it for that reason.
  MyCoinsState::Window window;
  window.showMessage = [this](std::string text) { showMessage(std::move(text)); };
  window.confirmDelete = [this](int count, bool note, auto answer) {
    confirmDelete(count, note, std::move(answer));
  };
  window.openMemberCoins = [this](std::function<void()> closed) {
    openMemberCoins(std::move(closed));
  };
  window.showPicker = [this](dashboard::my_coins::CoinCatalogPicker picker) {
    showPicker(std::move(picker));
  };
  window.showCustomCoinDialog = [this] { showCustomCoinDialog(); };
  // Texts are passed as a function, so the state looks them up at each use and does not hold on to
  // one set.
  state_ = std::make_unique<MyCoinsState>(
      core::SessionApi(scope_.states.session, client_),
      services_.exchange.value_or(market_data::MarketDataContext::shared()), scope_.clock,
      [&scope]() -> const texts::AppLocalizations& { return common::ui::localizationsOf(scope); },
      std::move(window));

  header_.setTitle(std::string(texts.text(tx::kMyCoins)), texts);
  iconButton(deleteSelected_, "my-coins-delete-selected", "user-trash-symbolic",
             std::string(texts.text(tx::kDeleteSelected)));
  // Seen only while something is selected; render() sets this from the selected ids.
  deleteSelected_.set_no_show_all(true);
  deleteSelected_.signal_clicked().connect([this] { state_->deleteSelected(); });
  iconButton(addCoin_, "my-coins-add", "list-add-symbolic", std::string(texts.text(tx::kAddCoin)));
  addCoin_.signal_clicked().connect([this] { state_->openAddCoin(); });
  // Packing from the end places the first button outermost, so "Add Coin" is at the edge and the
  // delete button beside it.
  header_.pack_end(addCoin_, Gtk::PACK_SHRINK);
  header_.pack_end(deleteSelected_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);

  // The search bar: typing alone sends nothing.
  const std::string hint(texts.text(tx::kSearchHint));
  const std::string clearText(texts.text(tx::kClearSearch));
  // Its clear also ends the search the list shows, so it stays shown.
  search_ = Gtk::make_managed<common::ui::SearchLine>(
      common::ui::SearchLineSetup{.name = "my-coins-search",
                                  .clearName = "my-coins-search-clear",
                                  .prompt = hint,
                                  .clearText = clearText,
                                  .clearIcon = "edit-clear-symbolic",
                                  .searchName = "my-coins-search-button",
                                  .searchText = hint,
                                  .spacing = 6},
      [this] {
        // Emptying the field alone would leave the list filtered, as typing does not search;
        // clearSearch() ends the search itself.
        search_->entry().set_text("");
        state_->clearSearch();
      },
      [this] { state_->search(search_->entry().get_text()); });
  common::ui::markEntryIconsDecorative(search_->entry());
  // The tooltip already says the name; no description repeating it.
  common::ui::nameIconButton(search_->searchButton(), hint);
  common::ui::nameIconButton(search_->clearButton(), clearText);
  search_->clearButton().show();
  if (auto* image = search_->clearButton().get_image()) image->show();
  search_->set_margin_start(12);
  search_->set_margin_end(12);
  pack_start(*search_, Gtk::PACK_SHRINK);

  removedNotice_.set_name("my-coins-removed-notice");
  removedNotice_.set_margin_start(12);
  removedNotice_.set_margin_end(12);
  removedNotice_.set_border_width(8);
  removedNotice_.get_style_context()->add_class("warning");
  auto* removedTitle = heading(std::string(texts.text(tx::kRemovedTitle)));
  removedNotice_.pack_start(*removedTitle, Gtk::PACK_SHRINK);
  removedNotice_.pack_start(removedLines_, Gtk::PACK_SHRINK);
  // Shown here: the toolkit's show-all passes over what a hidden-until-needed box holds.
  removedTitle->show();
  removedLines_.show();
  removedNotice_.set_no_show_all(true);
  pack_start(removedNotice_, Gtk::PACK_SHRINK);

  privateNote_.set_name("my-coins-private-note");
  privateNote_.set_margin_start(12);
  privateNote_.set_margin_end(12);
  privateNote_.set_border_width(8);
  auto* eye = Gtk::make_managed<Gtk::Image>();
  eye->set_from_icon_name("view-reveal-symbolic", Gtk::ICON_SIZE_BUTTON);
  common::ui::markDecorative(*eye);
  auto* note = Gtk::make_managed<Gtk::Label>(std::string(texts.text(tx::kPrivateNote)));
  note->set_line_wrap(true);
  note->set_xalign(0);
  privateNote_.pack_start(*eye, Gtk::PACK_SHRINK);
  privateNote_.pack_start(*note, Gtk::PACK_EXPAND_WIDGET);
  // The note's box is skipped by show-all, so its children are shown one by one here, and render()
  // then switches the box alone.
  eye->show();
  note->show();
  privateNote_.set_no_show_all(true);
  pack_start(privateNote_, Gtk::PACK_SHRINK);

  selectAll_.set_name("my-coins-select-all");
  selectAll_.set_label(std::string(texts.text(tx::kSelectAll)));
  selectAll_.set_halign(Gtk::ALIGN_START);
  selectAll_.set_margin_start(12);
  // render() controls this button: it is hidden during a load and when there are no coins.
  selectAll_.set_no_show_all(true);
  selectAll_.signal_clicked().connect([this] { state_->selectAll(); });
  pack_start(selectAll_, Gtk::PACK_SHRINK);

  body_.content().set_name("my-coins-table-scroll");
  body_.content().set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);

  footer_.set_name("my-coins-footer");
  footer_.set_border_width(12);
  totalLabel_.set_name("my-coins-total");
  const std::string previous(texts.text(tx::kPreviousPage)), next(texts.text(tx::kNextPage));
  pager_ = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "my-coins",
                               .previousEnd = "-previous",
                               .nextEnd = "-next",
                               .pageEnd = "-page",
                               .previous = previous,
                               .next = next},
      [this] { state_->previousPage(); }, [this] { state_->nextPage(); });
  // The tooltip already says the name; no description repeating it.
  common::ui::nameIconButton(pager_->previousButton(), previous);
  common::ui::nameIconButton(pager_->nextButton(), next);
  footer_.pack_start(totalLabel_, Gtk::PACK_SHRINK);
  footer_.pack_end(*pager_, Gtk::PACK_SHRINK);
  pack_start(footer_, Gtk::PACK_SHRINK);

  // From here on each change of the view redraws the screen, so all the widgets render() uses have
  // to exist by now.
  viewSubscription_ = state_->view().observe([this](const auto& view) { render(view); });
  modalsChanged_ = scope_.modals.signalOpenChanged().connect([this] {
    // Acts when the last modal has closed and a focus is being held. When one dialog of several
    // closes, another still needs the keyboard.
    if (scope_.modals.openCount() > 0 || !dialogFocus_.holding()) return;
    // After the dialog has gone from the window.
    Glib::signal_idle().connect_once([this, alive = lifetime_.watch()] {
      // The idle call may come after the screen has been destroyed, so the lifetime is tested
      // before `this` is used.
      if (!alive.expired()) restoreFocus();
    });
  });
  // Comes before render(), so that the visibility render() chooses is the final word.
  show_all_children();
  render(state_->view().value());
  // The search field takes the keyboard each time the screen is mapped.
  signal_map().connect([this] { search_->entry().grab_focus(); });
  // Last, because the load can change the view, and render() must find a finished screen.
  state_->loadMyCoins();
}

// The two sources of callbacks that hold `this` are cut first, so closing the state cannot draw
// into a screen being destroyed. `state_` itself is still alive at this point.
MyCoinsScreen::~MyCoinsScreen() {
  modalsChanged_.disconnect();
  viewSubscription_.reset();
  state_->close();
}

// Must be called before a dialog is presented; afterwards the focus would already be inside the
// dialog.
void MyCoinsScreen::rememberFocus() { dialogFocus_.take(*this); }

// Decides what becomes of the focus held since a dialog opened: it is dropped, passed on to the
// pending table load, or given back now.
void MyCoinsScreen::restoreFocus() {
  // If the dialog led to another page, or a further modal is open, the focus belongs there and the
  // memory is discarded.
  if (scope_.navigator.currentPage() != this || scope_.modals.openCount() > 0)
    return dialogFocus_.drop();
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  // The keyboard is already somewhere on this screen, so moving it would take it from the member.
  if (window && window->get_focus() && window->get_focus()->is_ancestor(*this))
    return dialogFocus_.drop();
  if (tableLoading_) {
    // The held control may sit in a table that is about to be replaced. After a confirmed delete,
    // for example, the list can be reloading when the dialog has gone; the memory then moves to
    // `loadFocus_`, which rebuildTable() uses. Exchanging leaves `dialogFocus_` empty, so it is
    // not restored twice.
    loadFocus_ = std::exchange(dialogFocus_, {});  // the rebuilt table gives it back
    return;
  }
  // If the remembered control no longer exists, focus falls to the first entry of `ticks_`, or to
  // "Add Coin" when no row can be ticked.
  dialogFocus_.giveBack(*this, {.fallback = [this]() -> Gtk::Widget* {
    if (ticks_.empty()) return &addCoin_;
    return ticks_.begin()->second;
  }});
}

// Runs for each change of the view, large or small. Title, notices, total and pager are written
// each time; the table has its own conditions further down.
void MyCoinsScreen::render(const MyCoinsState::View& view) {
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(
      std::string(texts.text(view.privateWatchlist ? tx::kPrivateWatchlist : tx::kMyCoins)), texts);
  deleteSelected_.set_visible(!view.selectedIds.empty());
  privateNote_.set_visible(view.privateWatchlist);

  // A removed child is the caller's to delete, managed or not.
  for (auto* child : removedLines_.get_children()) {
    removedLines_.remove(*child);
    delete child;
  }
  for (const auto& notice : view.removedCoins) {
    auto* line = Gtk::make_managed<Gtk::Label>(dashboard::my_coins::removedCoinLine(texts, notice));
    line->set_xalign(0);
    line->set_line_wrap(true);
    removedLines_.pack_start(*line, Gtk::PACK_SHRINK);
  }
  removedLines_.show_all();
  removedNotice_.set_visible(!view.removedCoins.empty());

  totalLabel_.set_text(filled(texts.text(tx::kTotal), {{"total", std::to_string(view.total)},
                                                       {"limit", std::to_string(view.coinLimit)}}));
  pager_->showPage(filled(texts.text(tx::kPage), {{"page", std::to_string(view.page)}}),
                   state_->canGoBack(), state_->canGoForward());

  if (view.loading) {
    // Focus is taken just on the change from idle to loading. A second loading view would
    // otherwise overwrite the memory after the table has left the display.
    if (!tableLoading_ && table_) loadFocus_.take(*table_);
    tableLoading_ = true;
    selectAll_.set_visible(false);
    body_.showLoading();
    // The old table is kept while the loading display stands in for it, and is replaced when the
    // load ends.
    return;
  }
  selectAll_.set_visible(!view.coins.empty());
  // After a load the table is rebuilt even if the rows are equal, because fillTable() is also what
  // takes the loading display away. Otherwise only changed rows cause it: ticking a box leaves
  // `coins` as it was and goes straight to syncTicks().
  if (tableLoading_ || view.coins != shownRows_) rebuildTable(view);
  tableLoading_ = false;
  syncTicks(view);
}

void MyCoinsScreen::rebuildTable(const MyCoinsState::View& view) {
  // A load must not leave a keyboard user's focus nowhere: the same control when it is still
  // there, else the first tick, else "Add Coin".
  Gtk::Widget* first = nullptr;
  // The fallback captures `first` by reference, as it is null until fillTable() has returned.
  // `loadFocus_` supplies the focus remembered when the load began.
  cards::ui::keepingFocus(body_, [&] { first = fillTable(view); },
                          {.fallback = [&]() -> Gtk::Widget* { return first ? first : &addCoin_; },
                           .held = &loadFocus_});
}

// Builds a new grid from the view and returns the first tick that can be used, or null if there is
// none. It also switches the body between the table and the empty message.
Gtk::Widget* MyCoinsScreen::fillTable(const MyCoinsState::View& view) {
  const auto& texts = common::ui::localizationsOf(scope_);
  shownRows_ = view.coins;
  // The map holds bare pointers into the old grid, so it is emptied before that grid is destroyed.
  ticks_.clear();
  // The grid is owned by `table_`, not by the scroller, and has to be taken out before the next
  // line replaces it.
  if (table_) body_.content().remove();
  table_ = std::make_unique<Gtk::Grid>();
  table_->set_name("my-coins-table");
  // A width of 0 means not laid out yet and counts as wide; 599 is narrow and 600 is not. The
  // width is read just here, so resizing the window changes the spacing at the next rebuild.
  const bool narrow = get_allocated_width() > 0 && get_allocated_width() < 600;
  table_->set_column_spacing(narrow ? 8 : 16);
  table_->set_row_spacing(6);
  table_->set_margin_start(narrow ? 12 : 16);
  table_->set_margin_end(narrow ? 12 : 16);
  table_->set_hexpand(true);
  const std::string headings[] = {"", std::string(texts.text(tx::kColumnSymbol)),
                                  std::string(texts.text(tx::kColumnAssetClass)),
                                  values::columnLabel(texts, "action")};
  for (int column = 0; column < 4; ++column) {
    // The tick column has no heading; its cell in row 0 stays free.
    if (headings[column].empty()) continue;
    auto* label = heading(headings[column]);
    if (column == 1 && narrow) label->set_max_width_chars(14);
    // The symbol column alone takes up spare width, which keeps the others at their natural size.
    label->set_hexpand(column == 1);
    table_->attach(*label, column, 0);
  }
  Gtk::Widget* first = nullptr;
  // Row 0 holds the headings, so coins start at row 1.
  int top = 1;
  for (const auto& row : view.coins) {
    const auto pair = dashboard::my_coins::pairOf(row.symbol);
    auto* tick = Gtk::make_managed<Gtk::CheckButton>();
    tick->set_valign(Gtk::ALIGN_CENTER);
    tick->get_accessible()->set_name(filled(texts.text(tx::kTick), {{"coin", pair}}));
    // A row without an id cannot be addressed in the state: its box is disabled, it is left out of
    // `ticks_`, and it gets no delete button.
    tick->set_sensitive(row.id.has_value());
    if (row.id) {
      tick->set_name("my-coins-tick:" + std::to_string(*row.id));
      ticks_[*row.id] = tick;
      // The id is copied into the handler, because `row` belongs to the view passed in and may be
      // gone when the box is toggled. `syncing_` filters out the changes made by syncTicks().
      tick->signal_toggled().connect([this, tick, id = *row.id] {
        if (!syncing_) state_->setTicked(id, tick->get_active());
      });
      if (!first) first = tick;
    }
    table_->attach(*tick, 0, top);
    // The cell comes with its own ownership, which is released here so that the grid deletes it
    // together with the row.
    table_->attach(*Gtk::manage(coinCell(row).release()), 1, top);
    auto* asset = Gtk::make_managed<Gtk::Label>(
        std::string(dashboard::my_coins::assetClassLabel(texts, row.assetClass)));
    asset->set_xalign(0);
    table_->attach(*asset, 2, top);
    if (row.id) {
      auto* remove = Gtk::make_managed<Gtk::Button>();
      iconButton(*remove, "", "user-trash-symbolic", std::string(texts.text(tx::kDeleteCoin)));
      remove->set_name("my-coins-delete:" + std::to_string(*row.id));
      remove->set_halign(Gtk::ALIGN_START);
      // Asks to delete this one coin, whatever else is ticked; the header button is the one that
      // acts on the selection.
      remove->signal_clicked().connect([this, id = *row.id] { state_->confirmDeleteCoins({id}); });
      table_->attach(*remove, 3, top);
    }
    ++top;
  }
  body_.content().add(*table_);
  table_->show_all();
  if (view.coins.empty())
    body_.showEmpty();
  else
    body_.showContent();
  return first;
}

// Returns the pair in bold and, while the coin's history is still being filled, a small chip with
// a tooltip below it. The caller takes ownership.
std::unique_ptr<Gtk::Widget> MyCoinsScreen::coinCell(const UserCoinRow& row) {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto cell = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* symbol = heading(dashboard::my_coins::pairOf(row.symbol));
  cell->pack_start(*symbol, Gtk::PACK_SHRINK);
  if (row.historyFilling) {
    common::ui::AppChipConfig chip;
    chip.label = std::string(texts.text(tx::kHistoryFilling));
    chip.color = 0xFFFFA000;
    chip.size = common::AppChipSize::Small;
    chip.emphasis = true;
    chip.tooltip = std::string(texts.text(tx::kHistoryFillingTip));
    chip.key = "my-coins-history-filling";
    auto* label = Gtk::make_managed<common::ui::AppChip>(std::move(chip));
    label->set_name("my-coins-history-filling");
    label->set_halign(Gtk::ALIGN_START);
    cell->pack_start(*label, Gtk::PACK_SHRINK);
  }
  return cell;
}

// Brings the boxes in line with the state, for example after "select all". The flag is up because
// set_active() emits toggled on a change, which would send the value back to the state.
void MyCoinsScreen::syncTicks(const MyCoinsState::View& view) {
  syncing_ = true;
  for (auto& [id, tick] : ticks_) tick->set_active(state_->isTicked(id));
  syncing_ = false;
  (void)view;
}

void MyCoinsScreen::showMessage(std::string text) {
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  // The message on show is dismissed first, so the newest one takes its place.
  scope_.messageBar.hideCurrent();
  scope_.messageBar.show(std::move(message));
}

void MyCoinsScreen::confirmDelete(int count, bool companyNote,
                                  std::function<void(dashboard::my_coins::DeleteAnswer)> answer) {
  // The current focus is stored before the dialog takes it; the modals' change signal set up in
  // the constructor leads to its return.
  rememberFocus();
  showDeleteCoinsDialog(scope_, count, companyNote, std::move(answer));
}

void MyCoinsScreen::openMemberCoins(std::function<void()> closed) {
  // Captures the navigator and not this screen, so the pushed page's way back does not depend on
  // the screen's members.
  auto onBack = [&navigator = scope_.navigator] { navigator.pop(); };
  // A page supplied by the services is preferred, with MemberCoinsScreen as the default. Both get
  // `client_`, the same client the state was built with.
  auto page = services_.memberCoins ? services_.memberCoins(scope_, client_, onBack)
                                    : std::make_unique<MemberCoinsScreen>(scope_, client_, onBack);
  scope_.navigator.push(std::move(page), [closed = std::move(closed)] { closed(); });
}

void MyCoinsScreen::showPicker(dashboard::my_coins::CoinCatalogPicker picker) {
  rememberFocus();
  showCoinCatalogPicker(scope_, *state_, std::move(picker),
                        [this, alive = lifetime_.watch()](std::optional<std::string> symbol) {
                          if (!alive.expired()) openCoinRequest(std::move(symbol));
                        });
}

void MyCoinsScreen::showCustomCoinDialog() {
  rememberFocus();
  showCustomCoinEntry(scope_, *state_);
}

void MyCoinsScreen::openCoinRequest(std::optional<std::string> symbol) {
  auto onBack = [&navigator = scope_.navigator] { navigator.pop(); };
  scope_.navigator.push(services_.coinRequest
                            ? services_.coinRequest(scope_, std::move(symbol), onBack)
                            : coinRequestStandIn(scope_, std::move(symbol), onBack));
}

}  // namespace dashboard::ui
