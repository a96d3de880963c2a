#include "admin/ui/audit/user_audit_log_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/audit/audit_texts.h"
#include "admin/ui/entry_row.h"
#include "admin/users/users_admin.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = audit_log_texts;

}  // namespace

UserAuditLogScreen::UserAuditLogScreen(common::ui::AppScope& scope, std::int64_t userId,
                                       std::string email, std::function<void()> onBack,
                                       std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      userId_(userId),
      header_("user_audit_log", std::move(onBack)) {
  set_name("user_audit_log");
  build(email, std::move(client));
}

UserAuditLogScreen::UserAuditLogScreen(Trail, common::ui::AppScope& scope,
                                       std::function<void()> onBack,
                                       std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      userId_(0),
      header_("audit_trail", std::move(onBack)),
      trail_(true) {
  set_name("audit_trail");
  build("", std::move(client));
}

void UserAuditLogScreen::build(const std::string& email, std::optional<core::ApiClient> client) {
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  header_.setTitle(say(trail_ ? t::kTrailTitle : t::kTitle), texts);
  common::ui::packRefreshButton(header_, refresh_, "user_audit_log_refresh", say(t::kRefresh),
                                [this] { load(shown_.page); });
  pack_start(header_, Gtk::PACK_SHRINK);
  heading_.set_name("user_audit_log_email");
  heading_.set_markup("<b>" + Glib::Markup::escape_text(email) + "</b>");
  heading_.set_xalign(0);
  heading_.set_margin_start(16);
  heading_.set_margin_end(16);
  heading_.set_margin_top(16);
  heading_.set_margin_bottom(8);
  heading_.set_ellipsize(Pango::ELLIPSIZE_END);
  if (!trail_) pack_start(heading_, Gtk::PACK_SHRINK);
  if (trail_) {
    search_ = Gtk::make_managed<common::ui::SearchLine>(
        common::ui::SearchLineSetup{.name = "audit_trail_search",
                                    .clearName = "audit_trail_clear_filters",
                                    .prompt = say(t::kTrailSearch),
                                    .clearText = say(t::kClearFilters)});
    search_->set_border_width(16);
    pack_start(*search_, Gtk::PACK_SHRINK);
    searchPause_ = std::make_unique<SearchPause>(scope_.clock, "", [this] { load(1); });
    search_->entry().signal_changed().connect(
        [this] { searchPause_->type(search_->entry().get_text()); });
  }
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_vexpand(true);
  pack_start(spinner_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  pager_ = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{
          .prefix = "user_audit_log", .previous = say(t::kPrevious), .next = say(t::kNext)},
      [this] { load(shown_.page - 1); }, [this] { load(shown_.page + 1); });
  pager_->set_halign(Gtk::ALIGN_CENTER);
  pager_->set_border_width(8);
  pack_start(*pager_, Gtk::PACK_SHRINK);
  show_all();
  // Shown only by the answer's total, whatever shows the page around it.
  pager_->set_no_show_all(true);
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  cycle_ = std::make_unique<cards::LoadCycle>(
      std::move(api), status_, "user audit log",
      cards::LoadHooks{.failed = [this](const platform::Failure& failure) {
        const auto& words = common::ui::localizationsOf(scope_);
        account::ui::showAreaMessage(scope_, std::string(words.text(t::kFetchError)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
      }});
  render();
  start_.afterFirstFrame([this] { load(1); });
}

UserAuditLogScreen::~UserAuditLogScreen() = default;

void UserAuditLogScreen::load(std::int64_t page) {
  // Without a session the page keeps what it shows.
  if (!cycle_->signedIn()) return;
  busy_ = true;
  render();
  core::ApiRequest request;
  request.path =
      trail_ ? "/admin/audit-logs" : "/admin/users/" + std::to_string(userId_) + "/audit-logs";
  request.query = {{"page", std::to_string(page)},
                   {"page_size", std::to_string(kAuditPageSize)},
                   {"timezone", scope_.states.session.fields().timeZone}};
  if (auto search = trail_ ? trimmedText(searchPause_->text()) : std::string(); !search.empty())
    request.query["search"] = std::move(search);
  const auto language = common::ui::localizationsOf(scope_).language();
  cycle_->fetch<AuditPage>(
      std::move(request),
      [language, page, trail = trail_](nlohmann::json&& body) {
        return readAuditPage(language, body, page, trail);
      },
      [this](AuditPage answer) { shown_ = std::move(answer); });
  cycle_->whenNewestEnds([this] {
    busy_ = false;
    render();
  });
}

void UserAuditLogScreen::render() {
  spinner_.setBusy(busy_);
  refresh_.set_sensitive(!busy_);
  scroller_.set_visible(!busy_);
  pager_->set_visible(!busy_ && pagerShown(shown_.total));
  const auto& texts = common::ui::localizationsOf(scope_);
  pager_->showPage(std::string(texts.text(t::kPage)) + " " + std::to_string(shown_.page),
                   hasPreviousPage(shown_.page), hasNextPage(shown_.page, shown_.total));
  if (busy_) return;
  if (list_) common::ui::removeScrolled(scroller_);
  list_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list_->set_name("user_audit_log_list");
  bool any = false;
  std::size_t index = 0;
  for (const auto& row : shown_.rows) {
    const auto suffix = std::to_string(index++);
    if (!row.shown) continue;
    if (any) list_->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    any = true;
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    line->set_border_width(10);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("document-open-recent-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    icon->set_valign(Gtk::ALIGN_START);
    std::string subtitle;
    for (const auto& part : row.lines) subtitle += (subtitle.empty() ? "" : "\n") + part;
    const std::string prefix = trail_ ? "audit_trail" : "user_audit_log";
    fillEntryRow(*line, *icon,
                 {.titleName = prefix + "_title_" + suffix,
                  .title = row.title,
                  .linesName = prefix + "_lines_" + suffix,
                  .lines = subtitle});
    list_->pack_start(*line, Gtk::PACK_SHRINK);
  }
  if (!any) {
    auto* empty = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kEmpty)));
    empty->set_name("user_audit_log_empty");
    empty->set_vexpand(true);
    empty->set_valign(Gtk::ALIGN_CENTER);
    list_->pack_start(*empty, Gtk::PACK_EXPAND_WIDGET);
  }
  common::ui::addScrolled(scroller_, *list_);
  scroller_.show_all();
}

}  // namespace admin::ui
