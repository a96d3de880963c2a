/*
 * Shows audit entries page by page, either one account's or the platform's whole trail, with
 * trail_ choosing the path, the widget names and whether a heading or a search field stands on
 * top. Each load marks the page busy, rebuilds it as a spinner, and sends the request through
 * cycle_. The answer is parsed into shown_, and a second rebuild draws the rows and the pager from
 * it. Refresh, the search and the pager all go through load, so busy_ and shown_ are what the
 * drawing code depends on.
 */
#include "admin/ui/audit/user_audit_log_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/audit/audit_texts.h"
#include "admin/ui/entry_row.h"
#include "admin/users/users_admin.h"
#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/page_bar.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = audit_log_texts;

}  // namespace

UserAuditLogScreen::UserAuditLogScreen(common::ui::AppScope& scope, std::int64_t userId,
                                       std::string email, std::function<void()> onBack,
                                       std::optional<core::ApiClient> client)
    : UserAuditLogScreen(scope, userId, false, email, std::move(onBack), std::move(client)) {}

// The Trail tag keeps this overload apart from the one for an account. The user id of 0 and the
// empty email are never used, since trail_ picks the path without an id and leaves the heading
// out.
UserAuditLogScreen::UserAuditLogScreen(Trail, common::ui::AppScope& scope,
                                       std::function<void()> onBack,
                                       std::optional<core::ApiClient> client)
    : UserAuditLogScreen(scope, 0, true, "", std::move(onBack), std::move(client)) {}

// The base is built before the members, so its setup reads the parameters scope and trail; scope_
// and trail_ hold nothing yet at that point.
UserAuditLogScreen::UserAuditLogScreen(common::ui::AppScope& scope, std::int64_t userId, bool trail,
                                       const std::string& email, std::function<void()> onBack,
                                       std::optional<core::ApiClient> client)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = trail ? "audit_trail" : "user_audit_log",
                  .title = std::string(
                      common::ui::localizationsOf(scope).text(trail ? t::kTrailTitle : t::kTitle)),
                  .onBack = std::move(onBack),
                  .refreshName = "user_audit_log_refresh",
                  .refreshLabel = std::string(common::ui::localizationsOf(scope).text(t::kRefresh)),
                  .columnBorder = 0,
                  .bodyBorder = 0,
                  .bodySpacing = 0}),
      scope_(scope),
      userId_(userId),
      trail_(trail) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  // The heading and the search stand above the body: a rebuild never takes typed text.
  if (!trail_) {
    heading_.set_name("user_audit_log_email");
    // set_markup parses its text, so the email is escaped: a bare & or < in it would otherwise be
    // read as markup.
    heading_.set_markup("<b>" + Glib::Markup::escape_text(email) + "</b>");
    heading_.set_xalign(0);
    heading_.set_margin_start(16);
    heading_.set_margin_end(16);
    heading_.set_margin_top(16);
    heading_.set_margin_bottom(8);
    // A long email is cut at its end with an ellipsis and so doesn't force the page wider.
    heading_.set_ellipsize(Pango::ELLIPSIZE_END);
    column().pack_start(heading_, Gtk::PACK_SHRINK);
  } else {
    // The column owns the managed field once it is packed; search_ only points at it and stays
    // null on an account's page.
    search_ = Gtk::make_managed<common::ui::SearchLine>(
        common::ui::SearchLineSetup{.name = "audit_trail_search",
                                    .clearName = "audit_trail_clear_filters",
                                    .prompt = say(t::kTrailSearch),
                                    .clearText = say(t::kClearFilters)});
    search_->set_border_width(16);
    column().pack_start(*search_, Gtk::PACK_SHRINK);
    // A new search starts at page 1, because the page shown belongs to the former result and may
    // lie past the end of the new one. The pause is made before the signal is connected, as the
    // handler uses it.
    searchPause_ = std::make_unique<SearchPause>(scope_.clock, "", [this] { load(1); });
    search_->entry().signal_changed().connect(
        [this] { searchPause_->type(search_->entry().get_text()); });
  }
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // status_ is declared before cycle_ in the class, so it is there when the cycle is made and
  // outlives it.
  cycle_ = std::make_unique<cards::LoadCycle>(
      std::move(api), status_, "user audit log",
      cards::LoadHooks{.failed = [this](const platform::Failure& failure) {
        const auto& words = common::ui::localizationsOf(scope_);
        account::ui::showAreaMessage(scope_, std::string(words.text(t::kFetchError)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
      }});
  // Comes last because the reload hook runs load, which needs cycle_ and, on the trail,
  // searchPause_. A reload asks for the page shown, not the first.
  begin({.reload = [this] { load(shown_.page); }, .busy = [this] { return busy_; }});
}

UserAuditLogScreen::~UserAuditLogScreen() = default;

void UserAuditLogScreen::load(std::int64_t page) {
  // Without a session the page keeps what it shows.
  if (!cycle_->signedIn()) return;
  // Set before the rebuild, so that buildBody puts up the spinner and takes the pager away while
  // the request runs.
  busy_ = true;
  rebuildNow();
  core::ApiRequest request;
  // User 42 gives /admin/users/42/audit-logs.
  request.path =
      trail_ ? "/admin/audit-logs" : "/admin/users/" + std::to_string(userId_) + "/audit-logs";
  request.query = {{"page", std::to_string(page)},
                   {"page_size", std::to_string(kAuditPageSize)},
                   {"timezone", scope_.states.session.fields().timeZone}};
  // searchPause_ exists only on the trail, so trail_ is tested before it is touched. A search of
  // nothing but blanks sends no search parameter at all.
  if (auto search = trail_ ? trimmedText(searchPause_->text()) : std::string(); !search.empty())
    request.query["search"] = std::move(search);
  // Taken now and passed by value: the parsing step holds the language, page and kind of this
  // request and doesn't reach into the screen.
  const auto language = common::ui::localizationsOf(scope_).language();
  cycle_->fetch<AuditPage>(
      std::move(request),
      [language, page, trail = trail_](nlohmann::json&& body) {
        return readAuditPage(language, body, page, trail);
      },
      [this](AuditPage answer) { shown_ = std::move(answer); });
  // shown_ changes only when an answer arrives, so a load that ends without one brings back the
  // entries shown before.
  cycle_->whenNewestEnds([this] {
    busy_ = false;
    scheduleRebuild();
  });
}

void UserAuditLogScreen::buildBody(Gtk::Box& body) {
  for (auto* child : body.get_children()) body.remove(*child);  // managed: gone
  if (busy_) {
    auto* spinner = cards::ui::busyIndicator("user_audit_log_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->set_vexpand(true);
    body.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
  } else {
    body.pack_start(*rows(), Gtk::PACK_EXPAND_WIDGET);
    if (pagerShown(shown_.total)) body.pack_start(*pager(), Gtk::PACK_SHRINK);
  }
  // Widgets made in code start hidden in GTK 3, so each rebuild has to show the new ones.
  body.show_all();
}

cards::ui::FocusReturn UserAuditLogScreen::focusReturn() {
  auto how = ServerPage::focusReturn();
  // The held focus waits for the answer's controls.
  if (!busy_) how.held = &stepped_;
  return how;
}

// The list is managed and has no owner until buildBody packs it.
Gtk::Widget* UserAuditLogScreen::rows() {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("user_audit_log_list");
  bool any = false;
  std::size_t index = 0;
  for (const auto& row : shown_.rows) {
    // Counted before hidden rows are skipped, so a widget's name follows the entry's place in the
    // answer: with the second of three hidden, the names end in 0 and 2.
    const auto suffix = std::to_string(index++);
    if (!row.shown) continue;
    // Added ahead of a row only when another stands above it, so no line opens or closes the list.
    if (any) list->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    any = true;
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    line->set_border_width(10);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("document-open-recent-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    icon->set_valign(Gtk::ALIGN_START);
    std::string subtitle;
    // The parts are joined by line breaks, with none before the first: "a" and "b" become two
    // lines in one label.
    for (const auto& part : row.lines) subtitle += (subtitle.empty() ? "" : "\n") + part;
    const std::string prefix = trail_ ? "audit_trail" : "user_audit_log";
    fillEntryRow(*line, *icon,
                 {.titleName = prefix + "_title_" + suffix,
                  .title = row.title,
                  .linesName = prefix + "_lines_" + suffix,
                  .lines = subtitle});
    list->pack_start(*line, Gtk::PACK_SHRINK);
  }
  // Tests what was drawn, not what was received, so a page whose rows are all hidden gets the
  // message too.
  if (!any) {
    auto* empty = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kEmpty)));
    empty->set_name("user_audit_log_empty");
    empty->set_vexpand(true);
    empty->set_valign(Gtk::ALIGN_CENTER);
    list->pack_start(*empty, Gtk::PACK_EXPAND_WIDGET);
  }
  return list;
}

Gtk::Widget* UserAuditLogScreen::pager() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  // Made only once the load is in: the page's buttons stand for the page shown.
  auto* pager = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{
          .prefix = "user_audit_log", .previous = say(t::kPrevious), .next = say(t::kNext)},
      [this] {
        // The focus is taken before load, which rebuilds the body at once and removes the button
        // just pressed.
        stepped_.take(body());
        load(shown_.page - 1);
      },
      [this] {
        stepped_.take(body());
        load(shown_.page + 1);
      });
  pager->set_halign(Gtk::ALIGN_CENTER);
  pager->set_border_width(8);
  pager->showPage(say(t::kPage) + " " + std::to_string(shown_.page), hasPreviousPage(shown_.page),
                  hasNextPage(shown_.page, shown_.total));
  return pager;
}

}  // namespace admin::ui
