#include "dashboard/ui/workspaces/trends_info_workspace.h"
#include "cards/card_frame_texts.h"

#include <algorithm>

#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/colors/chart_color_preferences.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/page_header.h"
#include "common/values/column_labels.h"
#include "common/values/table_value_format.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_sections.h"
#include "dashboard/loaders/trading_loads.h"
#include "dashboard/ui/dashboard_screens.h"
#include "dashboard/ui/frame/workspace_tab_bar.h"
#include "dashboard/workspaces/todays_pnl.h"
#include "dashboard/workspaces/trends_texts.h"

namespace dashboard::ui {
namespace {

namespace tt = trends_texts;

// Opaque, since the leading byte is the alpha. It is used at full strength for the picker icon and
// the symbol links, and thinned to 0.1 behind the table headings.
constexpr common::Argb kCyan = 0xFF00BCD4u;

const texts::AppLocalizations& textsOf(const TrendsInfoHost& host) {
  return common::ui::localizationsOf(host.scope);
}

std::string tr(const TrendsInfoHost& host, const texts::TextRow& row) {
  return std::string(textsOf(host).text(row));
}

// Puts one value into a text row that has one named placeholder. The parameter array lives only
// for this call, so the result is returned as a string of its own. The name must match the
// placeholder in the row, as "table" does for the pending table sentence.
std::string filled(const TrendsInfoHost& host, const texts::TextRow& row, std::string_view name,
                   const std::string& value) {
  const texts::TextParam params[] = {{name, value}};
  return texts::fillPlaceholders(textsOf(host).text(row), params);
}

// A card's text in a box of its own, for content a view replaces.
std::unique_ptr<Gtk::Widget> ownedLabel(const std::string& text, const std::string& name,
                                        bool dim) {
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*cards::ui::cardLabel(text, name, dim), Gtk::PACK_SHRINK);
  return box;
}

// Makes a managed button, so the container it is packed into takes it over. The name is set apart
// from the text because the text changes with the language.
Gtk::Button* textButton(const std::string& name, const std::string& text, const char* icon = {}) {
  auto* button = Gtk::make_managed<Gtk::Button>(text);
  button->set_name(name);
  // A null icon leaves a plain text button. GTK normally hides the image of a button that also has
  // text, so the image has to be forced on.
  if (icon) {
    button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
    button->set_always_show_image(true);
  }
  return button;
}

std::unique_ptr<Gtk::Widget> centredSpinner(const std::string& name) {
  auto spinner = std::make_unique<Gtk::Spinner>();
  spinner->set_name(name);
  spinner->set_size_request(24, 24);
  spinner->set_halign(Gtk::ALIGN_CENTER);
  spinner->set_margin_top(16);
  spinner->set_margin_bottom(16);
  // A GTK spinner stands still until it is started.
  spinner->start();
  return spinner;
}

// Until the real view lands: the detail's title with "Back" and "Open full screen" and one
// sentence saying what will stand here.
std::unique_ptr<Gtk::Widget> detailStandIn(const TrendsInfoHost& host, const std::string& name,
                                           const std::string& title, const std::string& sentence,
                                           const std::function<void()>& close,
                                           const std::function<void()>& expand) {
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  box->set_name(name);
  box->set_border_width(12);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  if (close) {
    auto* back = textButton(name + "-back", tr(host, common::ui::control_texts::kBack),
                            "go-previous-symbolic");
    back->signal_clicked().connect(close);
    row->pack_start(*back, Gtk::PACK_SHRINK);
  }
  auto* heading = cards::ui::cardLabel(title, name + "-title");
  // The title is escaped because it becomes markup here. A raw "&" or "<" in a table title or a
  // trade id would make the markup invalid and the heading would not show.
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  row->pack_start(*heading, Gtk::PACK_EXPAND_WIDGET);
  if (expand) {
    auto* full =
        textButton(name + "-full-screen", tr(host, cards::card_frame_texts::kOpenFullScreen),
                   "view-fullscreen-symbolic");
    full->signal_clicked().connect(expand);
    row->pack_start(*full, Gtk::PACK_SHRINK);
  }
  box->pack_start(*row, Gtk::PACK_SHRINK);
  box->pack_start(*cards::ui::cardLabel(sentence, name + "-sentence", true), Gtk::PACK_SHRINK);
  return box;
}

// The same as a page of its own, with the page's way back.
std::unique_ptr<Gtk::Widget> pageStandIn(TrendsInfoHost& host, const std::string& name,
                                         const std::string& title, const std::string& sentence) {
  auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  page->set_name(name);
  page->set_hexpand(true);
  page->set_vexpand(true);
  auto* header =
      Gtk::make_managed<common::ui::PageHeader>(name, [&nav = host.scope.navigator] { nav.pop(); });
  header->setTitle(title, textsOf(host));
  page->pack_start(*header, Gtk::PACK_SHRINK);
  auto* text = cards::ui::cardLabel(sentence, name + "-sentence", true);
  text->set_margin_start(24);
  text->set_margin_end(24);
  page->pack_start(*text, Gtk::PACK_SHRINK);
  return page;
}

// The server table view of a query: the trend tables' screen, or a titled stand-in naming the
// table where no plug offers it.
std::unique_ptr<Gtk::Widget> serverTableView(TrendsInfoHost& host,
                                             const common::GenericTableQuery& query) {
  // Two tests are needed: the set of lent screens can be absent, and a set that is there can still
  // lack the table screen.
  if (host.serverTables && host.serverTables->tables)
    return host.serverTables->tables(host.scope, query);
  const auto sentence = filled(host, tt::kTablePending, "table", query.title);
  const auto name = "server-table:" + query.table;
  if (query.embedded)
    return detailStandIn(host, name, query.title, sentence, query.close, query.expand);
  return pageStandIn(host, name + "-page", query.title, sentence);
}

// Opens one server table as an inline detail. The picker calls this with the id of the chosen
// entry. The record's two builders make a new view at each call, so the inline view and the
// full-screen page share no widgets.
void openServerTable(TrendsInfoHost& host, const std::string& id) {
  const auto& texts = textsOf(host);
  // Kept by value and copied into both builders, so neither of them holds a reference into the
  // role view, which may have changed by the time it runs.
  const auto tables = host.roles.view().serverTables;
  InlineDetailRecord record;
  record.content = [&host, tables, id, &texts](std::function<void()> close,
                                               std::function<void()> expand) {
    // The last argument tells the inline form from the page. Only the inline form is given close
    // and expand; the full-screen builder below passes false and leaves both unset.
    auto query = serverTableQuery(texts, tables, id, true);
    query.close = std::move(close);
    query.expand = std::move(expand);
    return serverTableView(host, query);
  };
  record.fullScreenPage = [&host, tables, id, &texts] {
    return serverTableView(host, serverTableQuery(texts, tables, id, false));
  };
  host.openInlineDetail(std::move(record));
}

// A day of the report: its closed trades as a page of the server table screen.
std::function<void(const std::string&, const std::string&)> openPnlDay(TrendsInfoHost& host) {
  // Returns the action that the report runs for a chosen day. The date goes into the query just as
  // the report gave it, together with the closed status, and the result is pushed as a page above
  // the report instead of replacing it.
  return [&host](const std::string& date, const std::string& title) {
    common::GenericTableQuery query;
    query.table = "strategy_trades";
    query.title = title;
    query.status = "closed";
    query.date = date;
    host.scope.navigator.push(serverTableView(host, query));
  };
}

void openPnlReport(TrendsInfoHost& host) {
  InlineDetailRecord record;
  if (host.trades && host.trades->pnlReport) {
    // The pointer is copied into both builders, so they use the very screens that were tested
    // here, even if the host's own pointer is changed before they run.
    const auto* screens = host.trades;
    record.content = [&host, screens](std::function<void()> close, std::function<void()> expand) {
      return screens->pnlReport(host.scope, true, std::move(close), std::move(expand),
                                openPnlDay(host));
    };
    record.fullScreenPage = [&host, screens] {
      // The page form passes false for embedded and empty close and expand callbacks. The action
      // for a day is the same in both forms, so a day can be opened from either.
      return screens->pnlReport(host.scope, false, {}, {}, openPnlDay(host));
    };
    host.openInlineDetail(std::move(record));
    return;
  }
  record.content = [&host](std::function<void()> close, std::function<void()> expand) {
    return detailStandIn(host, "pnl-report", tr(host, tt::kPnlReport),
                         tr(host, tt::kPnlReportPending), close, expand);
  };
  record.fullScreenPage = [&host] {
    return pageStandIn(host, "pnl-report-page", tr(host, tt::kPnlReport),
                       tr(host, tt::kPnlReportPending));
  };
  host.openInlineDetail(std::move(record));
}

void openTradeDetail(TrendsInfoHost& host, const std::string& id) {
  InlineDetailRecord record;
  if (host.serverTables && host.serverTables->rowDetails) {
    const auto* screens = host.serverTables;
    record.content = [&host, screens, id](std::function<void()> close,
                                          std::function<void()> expand) {
      return screens->rowDetails(host.scope, {.table = "strategy_trades",
                                              .rowId = id,
                                              .embedded = true,
                                              .close = std::move(close),
                                              .expand = std::move(expand)});
    };
    record.fullScreenPage = [&host, screens, id] {
      // Only the table and the row are named here, so the remaining fields keep their defaults;
      // the inline form above sets embedded and both callbacks as well.
      return screens->rowDetails(host.scope, {.table = "strategy_trades", .rowId = id});
    };
    host.openInlineDetail(std::move(record));
    return;
  }
  // Filled once and copied into both builders, so the inline view and the page carry the same
  // heading.
  const auto title = filled(host, tt::kTradeRecord, "id", id);
  record.content = [&host, title](std::function<void()> close, std::function<void()> expand) {
    return detailStandIn(host, "trade-record", title, tr(host, tt::kTradeRecordPending), close,
                         expand);
  };
  record.fullScreenPage = [&host, title] {
    return pageStandIn(host, "trade-record-page", title, tr(host, tt::kTradeRecordPending));
  };
  host.openInlineDetail(std::move(record));
}

// The open trades load again, only while they are still what the section shows.
std::function<void()> reloadOpenTrades(TrendsInfoHost& host) {
  // The action may run long after it was made, for instance when a dialog closes. The weak handle
  // is therefore captured beside the host and has to be tested first: once it has expired, the
  // reference to the host must not be touched. If the member has moved to another section or tab
  // in the meantime, nothing is loaded.
  return [&host, alive = host.alive] {
    if (alive.expired()) return;
    if (host.state.isSectionActive("trends_info") &&
        host.state.slotView("trends_info") == "open_trades")
      host.trading.fetchOpenStrategyTrades();
  };
}

// A page of the trades shown as a dialog: at most 620 px wide and 90 % of the screen high (the
// page scrolls inside beyond that) from 700 px of screen width, the whole screen below. `closed`
// runs when it has closed.
void presentTradeDialog(TrendsInfoHost& host, const std::string& name, const std::string& title,
                        const std::string& sentence, std::function<void()> closed,
                        std::unique_ptr<Gtk::Widget> screen = nullptr) {
  // Read once as the dialog is built. The choice between the two layouts and the sizes below all
  // come from this one reading.
  const auto [width, height] = host.screenSize();
  auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  page->set_name(name);
  page->set_border_width(screen ? 0 : 16);
  if (screen) {
    // The lent screen has its own title and margins.
    page->pack_start(*Gtk::manage(screen.release()), Gtk::PACK_SHRINK);
  } else {
    auto* heading = cards::ui::cardLabel(title, name + "-title");
    heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
    page->pack_start(*heading, Gtk::PACK_SHRINK);
    page->pack_start(*cards::ui::cardLabel(sentence, name + "-sentence", true), Gtk::PACK_SHRINK);
  }
  auto* close = textButton(name + "-close", tr(host, tt::kClose));
  close->set_halign(Gtk::ALIGN_END);
  close->set_margin_end(16);
  close->set_margin_bottom(16);
  close->set_valign(Gtk::ALIGN_END);
  // The button only closes the dialog. What has to follow is run by the callback given to the
  // modals below, so it does not depend on this button being the way out.
  close->signal_clicked().connect([&modals = host.scope.modals] { modals.close(); });
  // Packed from the end, which keeps the button at the bottom edge when the page is taller than
  // its content, as in the whole-screen form.
  page->pack_end(*close, Gtk::PACK_SHRINK);
  std::unique_ptr<Gtk::Widget> shown;
  if (tradeDialogIsWide(width)) {
    // Only the width is asked for; -1 leaves the height to the content. On a screen 1000 px wide
    // the smaller value is 620, so the dialog is 620 px wide.
    page->set_size_request(static_cast<int>(std::min(kTradeDialogMaxWidth, width)), -1);
    // As high as the page up to 90 % of the screen; a longer page scrolls inside.
    auto scroll = std::make_unique<Gtk::ScrolledWindow>();
    scroll->set_name(name + "-scroll");
    scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // Without this a scrolled window asks for little more than its minimum height and a short page
    // would be cut off. With it the window grows with the page up to the limit set next, for
    // example 900 px on a screen 1000 px high.
    scroll->set_propagate_natural_height(true);
    scroll->set_max_content_height(static_cast<int>(tradeDialogMaxHeight(height)));
    // The page passes from the unique pointer to the scrolled window: release gives it up and
    // manage lets the container destroy it. After this line the pointer is empty.
    common::ui::addScrolled(*scroll, *Gtk::manage(page.release()));
    scroll->show_all();
    shown = std::move(scroll);
  } else {
    page->set_size_request(static_cast<int>(width), static_cast<int>(height));
    shown = std::move(page);
  }
  // The dialog's result is ignored. The callback may be empty, as it is for placing or managing a
  // trade, and is therefore tested before the call.
  host.scope.modals.present(common::ui::ModalKind::Dialog, std::move(shown),
                            [closed = std::move(closed)](std::optional<std::string>) {
                              if (closed) closed();
                            });
}

// The records view: the header and the table picker over the server's tables.
class RecordsView : public Gtk::Box {
 public:
  explicit RecordsView(TrendsInfoHost& host) : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), host_(host) {
    set_name("trends-info-records");
    pack_start(*host.header("trends_info", sectionTitle("trends_info", textsOf(host).language())),
               Gtk::PACK_SHRINK);
    surface_.set_name("trends-info-picker");
    surface_.set_shadow_type(Gtk::SHADOW_NONE);
    surface_.get_style_context()->add_class("card");
    row_.set_margin_start(16);
    row_.set_margin_end(16);
    row_.set_margin_top(8);
    row_.set_margin_bottom(8);
    icon_.set_from_icon_name("x-office-spreadsheet-symbolic", Gtk::ICON_SIZE_BUTTON);
    icon_.set_pixel_size(20);
    common::ui::setWidgetCss(icon_, "* { color: " + common::ui::cssColour(kCyan) + "; }");
    row_.pack_start(icon_, Gtk::PACK_SHRINK);
    surface_.add(row_);
    pack_start(surface_, Gtk::PACK_SHRINK);
    // The picker depends on the role view, so each change there makes it anew. The direct call
    // after it draws the first state without waiting for a change.
    changes_ = host.roles.observe([this] { update(); });
    update();
  }

 private:
  // Replaces the picker as a whole instead of editing its entries. The old one is owned by this
  // view and not by the row, so it is taken out of the row before it is destroyed.
  void update() {
    if (picker_) row_.remove(*picker_);
    picker_.reset();
    const auto& view = host_.roles.view();
    // An empty box holds the picker's place while the list of tables loads, so no choice can be
    // made from an unfinished list. The next change of the role view brings the real picker.
    if (view.serverTablesLoading) {
      picker_ = std::make_unique<Gtk::Box>();
      row_.pack_start(*picker_, Gtk::PACK_EXPAND_WIDGET);
      return;
    }
    common::ui::CompactDropdown::Settings settings;
    // The entries are a temporary that lives until the loop ends, so their strings can be moved
    // out instead of copied.
    for (auto& entry : serverTableEntries(textsOf(host_), view.serverTables))
      settings.entries.push_back({std::move(entry.id), std::move(entry.title)});
    settings.hint = tr(host_, tt::kSelectAnalysisView);
    // The hint is optional, and it is read here right after being set; swapping the two lines
    // would read an empty value.
    settings.label = *settings.hint;
    settings.key = "trends-info-table-selector";
    // An empty id opens nothing. The deferred call is tied to this view, so it comes to nothing if
    // the view is destroyed before the idle loop gets to it.
    settings.onChanged = [this](std::string id) {
      if (id.empty()) return;
      // After the menu's own handler: the detail replaces the section and this picker with it.
      Glib::signal_idle().connect_once(
          sigc::track_obj([this, id] { openServerTable(host_, id); }, *this));
    };
    // Taken anew at each rebuild and given to both the dropdown and the field box, so the two are
    // laid out for the same screen width.
    const double width = host_.screenSize().first;
    auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(settings), width);
    picker_ = std::make_unique<common::ui::FilterFieldBox>(
        *dropdown, 72, 240, tr(host_, tt::kSelectAnalysisView), width);
    picker_->set_halign(Gtk::ALIGN_START);
    row_.pack_start(*picker_, Gtk::PACK_SHRINK);
    picker_->show_all();
  }

  TrendsInfoHost& host_;
  Gtk::Frame surface_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 16};
  Gtk::Image icon_;
  // Declared after the row, so it is destroyed first, while the row that contains it still stands.
  std::unique_ptr<Gtk::Widget> picker_;
  // Declared last and so destroyed first: the observer calls update() on this view, which needs
  // the members above.
  common::Subscription changes_;
};

// The company SMC trade book: its state loads once as it is made and lives as long as it is
// shown. Its display is the smart-money setups' own, when one is plugged in; this stands in
// otherwise.
class SmcTradeBookView : public Gtk::Box {
 public:
  explicit SmcTradeBookView(TrendsInfoHost& host)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
        host_(host),
        book_(std::make_shared<CompanySmcTradeBookState>(DashboardRequests(host.api))) {
    set_name("smc-trade-book");
    // The view holds the owning pointer, while the host's memory keeps one that has to be locked
    // before use. That is how the card's refresh reaches this book, and why it finds nothing once
    // the view is gone.
    host.memory.book = book_;
    // A lent body shares the book and does its own display, so this view then neither observes nor
    // redraws. A builder that returns null is treated like no builder at all.
    if (host.smcTradeBookBody) content_ = host.smcTradeBookBody(book_);
    if (content_) {
      pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
      content_->show();
    } else {
      changes_ = book_->observe([this] { update(); });
      update();
    }
    // Comes last, so that whoever shows the book is already in place when the load changes its
    // state.
    book_->loadCompanySmcTrades();
  }

 private:
  // The order of the tests decides what is seen. A failure wins even if an earlier answer is still
  // held; a missing answer without a failure means that the load is under way and shows the
  // spinner.
  void update() {
    // The old content has to leave the box before the assignments below destroy it. On the first
    // call there is none to remove.
    if (content_) remove(*content_);
    const auto& view = book_->view();
    if (view.failed) {
      content_ = ownedLabel(tr(host_, tt::kSmcBookFailed), "smc-trade-book-error", false);
    } else if (!view.answer) {
      content_ = centredSpinner("smc-trade-book-loading");
    } else {
      content_ = ownedLabel(tr(host_, tt::kSmcBookPending), "smc-trade-book-pending", true);
    }
    pack_start(*content_, Gtk::PACK_SHRINK);
    content_->show_all();
  }

  TrendsInfoHost& host_;
  std::shared_ptr<CompanySmcTradeBookState> book_;
  std::unique_ptr<Gtk::Widget> content_;
  common::Subscription changes_;
};

// The open trades card: the frame of the simulated trades with the chosen source's content.
class OpenTradesCard : public cards::ui::ServerCardFrame {
 public:
  OpenTradesCard(TrendsInfoHost& host, OpenTradesSource source, Gtk::Box* header)
      : cards::ui::ServerCardFrame(textsOf(host),
                                   {"open_trades",
                                    header,
                                    [&host, source] {
                                      if (source == OpenTradesSource::Company) {
                                        host.trading.fetchOpenStrategyTrades();
                                      } else if (auto book = host.memory.book.lock()) {
                                        book->loadCompanySmcTrades();
                                      }
                                    },
                                    {}}),
        host_(host),
        source_(source) {
    // The notice that the trades are simulated is made here once, outside the replaceable content,
    // so it stays in place while the table or the spinner beneath it changes.
    auto* notice = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    auto* info = Gtk::make_managed<Gtk::Image>();
    info->set_from_icon_name("dialog-information-symbolic", Gtk::ICON_SIZE_MENU);
    info->set_pixel_size(14);
    info->set_valign(Gtk::ALIGN_START);
    info->get_style_context()->add_class("dim-label");
    notice->pack_start(*info, Gtk::PACK_SHRINK);
    notice->pack_start(
        *cards::ui::cardLabel(tr(host, tt::kSimulatedOnly), "open-trades-simulated-only", true),
        Gtk::PACK_EXPAND_WIDGET);
    column().pack_start(*notice, Gtk::PACK_SHRINK);
    // Packing puts a child behind those already in the column, so the notice is moved to index 1,
    // right after the first child. The source switch goes to index 2 by the same means; its
    // position relies on the notice having been placed first.
    column().reorder_child(*notice, 1);
    if (showsOpenTradesSourceSwitch(host.state.rights())) {
      const std::vector<common::ui::SegmentedChoiceItem> items{
          {"company", "", tr(host, tt::kCompanyTrades)}, {"smc", "", tr(host, tt::kSmcSetup)}};
      // The position in the list stands for the source: 0 is the company's trades and 1 the
      // smart-money setups. The selected index and the handler both rely on this order, so
      // reordering the items means changing both.
      auto* choice = common::ui::segmentedChoice(
          "open-trades-source-tabs", items, source == OpenTradesSource::Smc ? 1 : 0,
          [&host](std::size_t index) {
            // The choice is written to the host's memory before the rebuild, because the rebuild
            // makes a new card and reads the source from there.
            host.memory.source = index == 1 ? OpenTradesSource::Smc : OpenTradesSource::Company;
            host.rebuild();
          });
      choice->set_halign(Gtk::ALIGN_START);
      choice->set_margin_bottom(8);
      column().pack_start(*choice, Gtk::PACK_SHRINK);
      column().reorder_child(*choice, 2);
    }
    if (source == OpenTradesSource::Smc) {
      // This content is set once. The setup view follows its own book, so changes of the trading
      // state only move the refresh indicator here, and the early return keeps update() from
      // replacing the view with the company table.
      setContent(std::make_unique<SmcTradeBookView>(host));
      changes_ =
          host.trading.observe([this] { setRefreshing(host_.trading.view().openTradesLoading); });
      setRefreshing(host.trading.view().openTradesLoading);
      return;
    }
    changes_ = host.trading.observe([this] { update(); });
    update();
  }

 private:
  // Draws the company's trades from the current trading view, both at the start and after each
  // change of that state.
  void update() {
    const auto& view = host_.trading.view();
    setRefreshing(view.openTradesLoading);
    // The spinner shows only when there is nothing else to show. With five rows loaded, a refresh
    // keeps the table and just the frame's indicator tells of the loading; with no rows and no
    // load running, the box below says that there are none.
    if (view.openTradesLoading && view.openTrades.empty())
      return setContent(centredSpinner("open-trades-loading"));
    if (view.openTrades.empty()) {
      auto frame = std::make_unique<Gtk::Frame>();
      frame->set_name("open-trades-none");
      frame->get_style_context()->add_class("card");
      auto* text = Gtk::make_managed<Gtk::Label>(tr(host_, tt::kNoOpenTradesFound));
      text->set_margin_top(16);
      text->set_margin_bottom(16);
      text->set_halign(Gtk::ALIGN_CENTER);
      frame->add(*text);
      return setContent(std::move(frame));
    }
    setContent(table());
  }

  // Makes the widget for one value of a row. Symbol and id cells are special and the rest are
  // plain labels. The widgets made here are managed, so the holder they are packed into takes them
  // over.
  Gtk::Widget* cell(const nlohmann::json& row, std::string_view column, bool manage) {
    const auto it = row.find(column);
    // A column missing from the row is treated as a null value, so both cases go through the same
    // formatting.
    const nlohmann::json value = it == row.end() ? nlohmann::json() : *it;
    const auto number = values::formatNumberCell(column, value);
    const auto text = values::formatTableValue(textsOf(host_), column, value,
                                               {number, std::string_view("strategy_trades")});
    // Ids can be text or numbers. A string is taken as it is, since dumping it would add quotes; a
    // number is dumped, so 42 becomes "42". A missing or null id gives an empty string, which
    // switches the link off below.
    const auto idText = [&] {
      const auto id = row.find("id");
      if (id == row.end() || id->is_null()) return std::string();
      return id->is_string() ? id->get<std::string>() : id->dump();
    }();
    if (column == "symbol") {
      auto* link = Gtk::make_managed<Gtk::Button>();
      link->set_relief(Gtk::RELIEF_NONE);
      link->set_name("open-trade-symbol:" + idText);
      auto* label = Gtk::make_managed<Gtk::Label>();
      label->set_markup("<span foreground='" + common::ui::markupColour(kCyan) +
                        "' underline='single'>" + Glib::Markup::escape_text(text) + "</span>");
      link->add(*label);
      // The visible label is built from markup, so the button is given the plain text as its
      // accessible name.
      link->get_accessible()->set_name(text);
      // Without an id there is no record to open, so the symbol still looks like a link but gets
      // no handler.
      if (!idText.empty())
        link->signal_clicked().connect([this, idText] {
          Glib::signal_idle().connect_once(
              sigc::track_obj([this, idText] { openTradeDetail(host_, idText); }, *this));
        });
      return link;
    }
    // A lent id cell takes precedence over the one built below. Its action stays empty unless the
    // member may manage trades and the editor is lent too.
    if (column == "id" && host_.trades && host_.trades->tradeIdCell) {
      std::function<void()> action;
      if (manage && host_.trades->manageOpenTrade)
        action = [this, row] {
          host_.trades->manageOpenTrade(host_.scope, row, reloadOpenTrades(host_));
        };
      return host_.trades->tradeIdCell(host_.scope, text, row, std::move(action));
    }
    if (column == "id") {
      auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
      box->pack_start(*cards::ui::cardLabel(text), Gtk::PACK_SHRINK);
      // The badge gets a tooltip and an accessible name because an icon alone says nothing to a
      // screen reader.
      if (isPremiumTrade(row)) {
        auto* badge = Gtk::make_managed<Gtk::Image>();
        badge->set_from_icon_name("starred-symbolic", Gtk::ICON_SIZE_MENU);
        badge->set_tooltip_text(tr(host_, tt::kPremiumTrade));
        badge->get_accessible()->set_name(tr(host_, tt::kPremiumTrade));
        box->pack_start(*badge, Gtk::PACK_SHRINK);
      }
      if (manage) {
        auto* edit = cards::ui::cardActionButton(
            "trade-id-manage:" + text, "document-edit-symbolic", tr(host_, tt::kEditOrClose),
            [this, text] {
              presentTradeDialog(host_, "trade-manage", tr(host_, tt::kEditOrClose) + " · " + text,
                                 tr(host_, tt::kManagePending), {});
            });
        box->pack_start(*edit, Gtk::PACK_SHRINK);
      }
      return box;
    }
    return cards::ui::cardLabel(text);
  }

  // Builds the whole grid from the current rows; nothing is kept from an earlier table. Headings
  // take grid row 0 and trades start at row 1, so the third column of the first trade stands at
  // column 2, row 1.
  std::unique_ptr<Gtk::Widget> table() {
    const auto& view = host_.trading.view();
    const auto& rows = view.openTrades;
    // The right, the theme and the colour set are read once per build, so all rows of one table
    // agree with each other.
    const bool manage = canManageTrades(host_.scope.states.session.fields());
    const bool dark = common::ui::toolkitDrawsDark();
    const auto colors = common::currentColorSet();
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_name("open-trades-table");
    grid->set_column_spacing(0);
    const auto& sort = view.openTradesSort;
    int x = 0;
    for (auto key : kOpenTradeColumns) {
      auto heading = values::columnLabel(textsOf(host_), key);
      // Only the column the rows are sorted by gets an arrow, up for ascending and down for
      // descending. The arrow is kept out of the accessible name set below.
      const bool marked = sort.column == key;
      auto* button = Gtk::make_managed<Gtk::Button>();
      button->set_relief(Gtk::RELIEF_NONE);
      button->set_name("open-trades-heading:" + std::string(key));
      auto* label = Gtk::make_managed<Gtk::Label>();
      label->set_markup("<b>" + Glib::Markup::escape_text(heading) + "</b>" +
                        (marked ? (sort.ascending ? " ▲" : " ▼") : ""));
      button->add(*label);
      button->get_accessible()->set_name(heading);
      button->set_size_request(-1, 42);
      common::ui::setWidgetCss(*button,
                               "* { background-color: " + common::ui::cssColour(kCyan, 0.1) +
                                   "; border-radius: 0; padding: 0 9px; }");
      // The handler owns a copy of the column key. Sorting changes the trading state, whose
      // observer rebuilds the table and destroys this very button, hence the wait for the idle
      // loop.
      button->signal_clicked().connect([this, key = std::string(key)] {
        // After the press: the table is made again from the sorted rows.
        Glib::signal_idle().connect_once(
            sigc::track_obj([this, key] { host_.trading.sortOpenTrades(key); }, *this));
      });
      grid->attach(*button, x++, 0);
    }
    int y = 1;
    for (const auto& row : rows) {
      const auto tint = openTradeRowTint(row, dark, colors);
      x = 0;
      for (auto key : kOpenTradeColumns) {
        // Each value sits in a holder that fills its grid cell. The tint is put on the holder
        // because the content's margins lie outside the content's own background, and the colour
        // would otherwise break off between columns.
        auto* holder = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
        holder->set_size_request(-1, 34);
        auto* content = cell(row, key, manage);
        content->set_valign(Gtk::ALIGN_CENTER);
        // Matches the 9 px side padding of the headings, so that values and headings start at the
        // same distance from the cell edge.
        content->set_margin_start(9);
        content->set_margin_end(9);
        holder->pack_start(*content, Gtk::PACK_EXPAND_WIDGET);
        if (tint)
          common::ui::setWidgetCss(*holder,
                                   "* { background-color: " + common::ui::cssColour(*tint) + "; }");
        grid->attach(*holder, x++, y);
      }
      ++y;
    }
    auto frame = std::make_unique<Gtk::Frame>();
    frame->set_name("open-trades-card");
    frame->get_style_context()->add_class("card");
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroll->set_name("open-trades-scroll");
    // Overlay bars float above the content and fade away. Turning them off gives the bars a place
    // of their own, which goes with the always visible horizontal bar set next.
    scroll->set_overlay_scrolling(false);
    // The horizontal bar is always there because the columns can be wider than the card. The
    // vertical one is forced on or left to GTK depending on the number of rows.
    scroll->set_policy(Gtk::POLICY_ALWAYS, forcesOpenTradesThumb(rows.size())
                                               ? Gtk::POLICY_ALWAYS
                                               : Gtk::POLICY_AUTOMATIC);
    const auto [width, height] = host_.screenSize();
    // The height follows the number of rows and the screen size, while the width is left to the
    // layout.
    scroll->set_size_request(-1,
                             static_cast<int>(openTradesTableHeight(rows.size(), width, height)));
    grid->set_margin_start(10);
    grid->set_margin_end(10);
    common::ui::addScrolled(*scroll, *grid);
    frame->add(*scroll);
    return frame;
  }

  TrendsInfoHost& host_;
  OpenTradesSource source_;
  common::Subscription changes_;
};

// Decides the source, the actions and the header, then makes the card. The remembered source is
// passed through the member's rights first, so the source used can differ from the one last
// chosen.
std::unique_ptr<Gtk::Widget> buildOpenTradesCard(TrendsInfoHost& host) {
  const auto& rights = host.state.rights();
  const auto source = openTradesSource(rights, host.memory.source);
  const auto language = textsOf(host).language();
  const auto title = sectionTitle("open_trades", language);
  // Both actions stay empty unless the company's trades are shown and the member may manage them.
  // The header code below takes an empty action to mean that its button is left out.
  std::function<void()> listing;
  std::function<void()> place;
  if (source == OpenTradesSource::Company && canManageTrades(host.scope.states.session.fields())) {
    // The lent listing is made at each press, since the dialog takes ownership of it. If none is
    // lent the pointer stays null and the dialog shows its title and sentence instead. Trades may
    // have changed in the listing, so they are loaded again when it closes.
    listing = [&host] {
      std::unique_ptr<Gtk::Widget> screen;
      if (host.trades && host.trades->tradeListing) screen = host.trades->tradeListing(host.scope);
      presentTradeDialog(host, "trade-listing", tr(host, tt::kTradeListing),
                         tr(host, tt::kTradeListingPending), reloadOpenTrades(host),
                         std::move(screen));
    };
    place = [&host] {
      std::unique_ptr<Gtk::Widget> screen;
      // The new-trade screen reports through this callback: the dialog closes first and the trades
      // load after that. Simply closing the dialog loads nothing, because the callback for closing
      // is passed empty below.
      if (host.trades && host.trades->newTrade)
        screen = host.trades->newTrade(host.scope, [&host, reload = reloadOpenTrades(host)] {
          host.scope.modals.close();
          reload();
        });
      presentTradeDialog(host, "place-trade", tr(host, tt::kPlaceTrade),
                         tr(host, tt::kPlaceTradePending), {}, std::move(screen));
    };
  }
  // A lent header receives the title and both actions, which may be empty, and arranges its own
  // buttons. The rest of the method applies only without one.
  if (host.trades && host.trades->cardHeader)
    return std::make_unique<OpenTradesCard>(
        host, source, host.trades->cardHeader(host.scope, title, listing, place));
  // The order of this list is the order handed to the header row: guide, then listing, then new
  // trade.
  std::vector<Gtk::Widget*> actions{
      Gtk::make_managed<cards::ui::WidgetGuideButton>(host.scope, "open-trades", title)};
  if (listing) {
    auto* button =
        textButton("open_trades_trade_listing", tr(host, tt::kTradeListing), "view-list-symbolic");
    button->signal_clicked().connect(listing);
    actions.push_back(button);
  }
  if (place) {
    auto* button =
        textButton("open_trades_place_trade", tr(host, tt::kPlaceTrade), "list-add-symbolic");
    button->signal_clicked().connect(place);
    actions.push_back(button);
  }
  // The frame adds Refresh after these.
  return std::make_unique<OpenTradesCard>(host, source,
                                          cards::ui::cardHeaderRow("open_trades", title, actions));
}

// One value of the card: its text in its tone (the theme's muted colour for the muted tone).
Gtk::Label* figureLabel(const PnlFigure& figure, const std::string& name, const char* size,
                        const char* weight) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_name(name);
  label->set_xalign(0);
  // Size and weight go into the markup unescaped, so they must be plain Pango values such as
  // "small" or "bold". The figure's text is escaped further down.
  std::string attributes = std::string("size='") + size + "' weight='" + weight + "'";
  // A tone without a colour of its own falls back to the theme's dim style, which follows light
  // and dark themes by itself.
  if (auto colour = pnlToneColor(figure.tone, common::currentColorSet()))
    attributes += " foreground='" + common::ui::markupColour(*colour) + "'";
  else
    label->get_style_context()->add_class("dim-label");
  label->set_markup("<span " + attributes + ">" + Glib::Markup::escape_text(figure.text) +
                    "</span>");
  label->get_accessible()->set_name(figure.text);
  return label;
}

// The daily profit card. It redraws from the trading state and from the switch that shows or hides
// the total, and it opens the full report when tapped. The frame gets no refresh action here.
class TodaysPnlCard : public cards::ui::ServerCardFrame {
 public:
  TodaysPnlCard(TrendsInfoHost& host, Gtk::Box* header)
      : cards::ui::ServerCardFrame(textsOf(host), {"daily_report", header, {}, {}}), host_(host) {
    changes_.push_back(host.trading.observe([this] { update(); }));
    // The section state can change for other reasons too, so the card is rebuilt only when the
    // switch differs from the value last drawn.
    changes_.push_back(host.state.observe([this] {
      if (shown_ != host_.state.showTotalPnl()) update();
    }));
    update();
  }

 private:
  void update() {
    const auto& view = host_.trading.view();
    // Recorded before the early return, so the comparison in the observer stays right even when
    // only the spinner is drawn.
    shown_ = host_.state.showTotalPnl();
    // The spinner is for the first load. While a report is held, a refresh keeps its figures on
    // screen until the new ones arrive.
    if (view.dailyLoading && !view.dailyReport)
      return setContent(centredSpinner("todays_pnl_loading"));
    const auto language = textsOf(host_).language();
    const auto figures = todaysPnlFigures(view.dailyReport, shown_, language);
    const auto title = sectionTitle("daily_report", language);

    auto frame = std::make_unique<Gtk::Frame>();
    frame->set_name("todays-pnl-surface");
    frame->set_shadow_type(Gtk::SHADOW_NONE);
    frame->get_style_context()->add_class("card");
    common::ui::setWidgetCss(*frame, "* { border-radius: 12px; }");
    // The whole card is one tap target (its values stay readable one by one); the eye button
    // inside takes its own presses.
    auto* target = Gtk::make_managed<Gtk::EventBox>();
    target->set_name("todays_pnl_card");
    target->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
    // Returning false lets the event travel on, and true ends it here. Other buttons than the
    // first are passed on.
    target->signal_button_release_event().connect([this, target](GdkEventButton* event) {
      // A release that reached here from the eye button's own window is the eye's.
      if (event->button != 1 || !target->get_window() ||
          event->window != target->get_window()->gobj())
        return false;
      // A press keeps the pointer bound to the card, so the release can come from outside it. On a
      // card 300 px wide a release at x = 310 or x = -5 counts as a cancelled tap and opens
      // nothing.
      const auto width = target->get_allocated_width();
      const auto height = target->get_allocated_height();
      if (event->x < 0 || event->y < 0 || event->x > width || event->y > height) return false;
      Glib::signal_idle().connect_once(sigc::track_obj([this] { openPnlReport(host_); }, *this));
      return true;
    });
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    column->set_border_width(16);
    auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* caption = cards::ui::cardLabel(title, "todays_pnl_caption", true);
    caption->set_markup("<span size='small'>" + Glib::Markup::escape_text(title) + "</span>");
    top->pack_start(*caption, Gtk::PACK_SHRINK);
    auto* eye = Gtk::make_managed<Gtk::Button>();
    eye->set_name("todays_pnl_eye");
    eye->set_relief(Gtk::RELIEF_NONE);
    eye->set_size_request(28, 24);
    common::ui::setWidgetCss(*eye, "* { padding: 0; min-height: 0; min-width: 0; }");
    // The icon shows the present state, while the hint tells what a press will do: with the total
    // visible, the eye is open and the hint offers to hide it.
    eye->set_image_from_icon_name(shown_ ? "view-reveal-symbolic" : "view-conceal-symbolic",
                                  Gtk::ICON_SIZE_MENU);
    const auto hint = tr(host_, shown_ ? tt::kHideTotalPnl : tt::kShowTotalPnl);
    eye->set_tooltip_text(hint);
    eye->get_accessible()->set_name(hint);
    // The toggle changes the section state, which makes the observer rebuild the card and this
    // button with it. It therefore runs only after the click has been handled.
    eye->signal_clicked().connect([this] {
      Glib::signal_idle().connect_once(
          sigc::track_obj([this] { host_.state.toggleShowTotalPnl(); }, *this));
    });
    top->pack_start(*eye, Gtk::PACK_SHRINK);
    // An empty box that takes the spare width and pushes the chevron to the right edge.
    top->pack_start(*Gtk::make_managed<Gtk::Box>(), Gtk::PACK_EXPAND_WIDGET);
    auto* chevron = Gtk::make_managed<Gtk::Image>();
    chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
    chevron->get_style_context()->add_class("dim-label");
    top->pack_start(*chevron, Gtk::PACK_SHRINK);
    column->pack_start(*top, Gtk::PACK_SHRINK);
    column->pack_start(*figureLabel(figures.todayAmount, "todays_pnl_value", "xx-large", "bold"),
                       Gtk::PACK_SHRINK);
    column->pack_start(*figureLabel(figures.todayLine, "todays_pnl_line", "small", "normal"),
                       Gtk::PACK_SHRINK);
    auto* divider = Gtk::make_managed<Gtk::Separator>();
    divider->set_margin_top(12);
    divider->set_margin_bottom(12);
    column->pack_start(*divider, Gtk::PACK_SHRINK);
    auto* tiles = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    // Gives the week and month tiles equal widths, however long their amounts are.
    tiles->set_homogeneous(true);
    // Captures the local variables by reference, so it may be used only within this method. The
    // name is a prefix: "todays_pnl_week" gives "todays_pnl_week_label", "todays_pnl_week_value"
    // and "todays_pnl_week_roi".
    auto tile = [&](const texts::TextRow& label, const PnlFigure& amount, const PnlFigure& roi,
                    const std::string& name) {
      auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      auto* caption = cards::ui::cardLabel(tr(host_, label), name + "_label", true);
      caption->set_markup("<span size='small'>" + Glib::Markup::escape_text(tr(host_, label)) +
                          "</span>");
      box->pack_start(*caption, Gtk::PACK_SHRINK);
      box->pack_start(*figureLabel(amount, name + "_value", "medium", "semibold"),
                      Gtk::PACK_SHRINK);
      box->pack_start(*figureLabel(roi, name + "_roi", "small", "normal"), Gtk::PACK_SHRINK);
      tiles->pack_start(*box, Gtk::PACK_EXPAND_WIDGET);
    };
    tile(tt::kWeekPnl, figures.weekAmount, figures.weekRoi, "todays_pnl_week");
    tile(tt::kMonthPnl, figures.monthAmount, figures.monthRoi, "todays_pnl_month");
    column->pack_start(*tiles, Gtk::PACK_SHRINK);
    target->add(*column);
    frame->add(*target);
    setContent(std::move(frame));
  }

  TrendsInfoHost& host_;
  // The state of the switch that the present content was drawn with, not the switch itself.
  bool shown_ = true;
  std::vector<common::Subscription> changes_;
};

}  // namespace

// Puts the report button into the header before the card takes the header over. The button leads
// to the same report as a tap on the card.
std::unique_ptr<Gtk::Widget> buildTodaysPnlCard(TrendsInfoHost& host) {
  const auto language = textsOf(host).language();
  auto* header = host.header("daily_report", sectionTitle("daily_report", language));
  auto* report =
      textButton("todays_pnl_view_report", tr(host, tt::kViewReport), "x-office-calendar-symbolic");
  report->signal_clicked().connect(
      [&host] { Glib::signal_idle().connect_once([&host] { openPnlReport(host); }); });
  header->actions().pack_start(*report, Gtk::PACK_SHRINK);
  return std::make_unique<TodaysPnlCard>(host, header);
}

std::unique_ptr<Gtk::Widget> buildTrendsInfo(TrendsInfoHost& host) {
  const auto& rights = host.state.rights();
  const auto tabs = trendsInfoTabs(rights);
  // With no tabs to offer, the records view is returned by itself, without the workspace column
  // and the tab bar around it.
  if (tabs.empty()) return std::make_unique<RecordsView>(host);
  // The stored choice is checked against the member's rights, and the same result marks the tab
  // and picks the content, so the two agree.
  const auto view = shownTrendsInfoView(rights, host.state.slotView("trends_info"));
  const auto language = textsOf(host).language();
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_name("trends-info-workspace");
  WorkspaceTabBar bar;
  bar.key = "trends-info-workspace-tabs";
  bar.selected = view;
  bar.choose = host.setView;
  // The last branch takes whatever is neither records nor open trades as the daily report, whereas
  // the content choice below falls back to the records view. A new kind of tab needs a branch in
  // both places.
  for (const auto& tab : tabs) {
    if (tab == "records")
      bar.tabs.push_back(
          {tab, "x-office-spreadsheet-symbolic", sectionTitle("trends_info", language)});
    else if (tab == "open_trades")
      bar.tabs.push_back(
          {tab, "preferences-system-symbolic", sectionTitle("open_trades", language)});
    else
      bar.tabs.push_back(
          {tab, "x-office-calendar-symbolic", sectionTitle("daily_report", language)});
  }
  // Every tab of the member's stands: the offering decided them already.
  if (auto* tabBar = workspaceTabBar(bar, OfferingValue{}))
    column->pack_start(*tabBar, Gtk::PACK_SHRINK);
  std::unique_ptr<Gtk::Widget> content;
  if (view == "open_trades")
    content = buildOpenTradesCard(host);
  else if (view == "pnl")
    content = buildTodaysPnlCard(host);
  else
    content = std::make_unique<RecordsView>(host);
  // The column takes ownership of the content from the unique pointer, which is empty afterwards.
  column->pack_start(*Gtk::manage(content.release()), Gtk::PACK_SHRINK);
  return column;
}

}  // namespace dashboard::ui
