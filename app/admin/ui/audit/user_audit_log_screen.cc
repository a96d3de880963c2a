#include "admin/ui/audit/user_audit_log_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/audit/audit_texts.h"
#include "admin/users/users_admin.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = audit_log_texts;

void pagerButton(Gtk::Button& button, const std::string& name, const char* icon,
                 const std::string& tooltip) {
  button.set_name(name);
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  button.set_tooltip_text(tooltip);
  button.get_accessible()->set_name(tooltip);
}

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
    search_.set_name("audit_trail_search");
    search_.set_placeholder_text(say(t::kTrailSearch));
    search_.get_accessible()->set_name(say(t::kTrailSearch));
    search_.set_icon_from_icon_name("system-search-symbolic", Gtk::ENTRY_ICON_PRIMARY);
    search_.set_max_length(200);
    clear_.set_name("audit_trail_clear_filters");
    clear_.set_relief(Gtk::RELIEF_NONE);
    clear_.set_image_from_icon_name("edit-clear-all-symbolic", Gtk::ICON_SIZE_BUTTON);
    clear_.set_tooltip_text(say(t::kClearFilters));
    clear_.get_accessible()->set_name(say(t::kClearFilters));
    clear_.signal_clicked().connect([this] { search_.set_text(""); });
    searchLine_.set_border_width(16);
    searchLine_.pack_start(search_, Gtk::PACK_EXPAND_WIDGET);
    searchLine_.pack_start(clear_, Gtk::PACK_SHRINK);
    pack_start(searchLine_, Gtk::PACK_SHRINK);
    search_.signal_changed().connect([this] {
      clear_.set_visible(!search_.get_text().empty());
      searchTimer_ = scope_.clock.after(kUserSearchDelay, [this] { load(1); });
    });
  }
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_vexpand(true);
  pack_start(spinner_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  pagerButton(previous_, "user_audit_log_previous", "go-previous-symbolic", say(t::kPrevious));
  pagerButton(next_, "user_audit_log_next", "go-next-symbolic", say(t::kNext));
  previous_.signal_clicked().connect([this] { load(shown_.page - 1); });
  next_.signal_clicked().connect([this] { load(shown_.page + 1); });
  pageLabel_.set_name("user_audit_log_page");
  pager_.set_halign(Gtk::ALIGN_CENTER);
  pager_.set_border_width(8);
  pager_.pack_start(previous_, Gtk::PACK_SHRINK);
  pager_.pack_start(pageLabel_, Gtk::PACK_SHRINK);
  pager_.pack_start(next_, Gtk::PACK_SHRINK);
  pack_start(pager_, Gtk::PACK_SHRINK);
  show_all();
  // Shown only by the answer's total (and the field's text), whatever shows the page around it.
  pager_.set_no_show_all(true);
  clear_.set_no_show_all(true);
  clear_.hide();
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
  if (auto search = trimmedText(std::string(search_.get_text())); trail_ && !search.empty())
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
  pager_.set_visible(!busy_ && auditPagerShown(shown_.total));
  previous_.set_sensitive(auditHasPrevious(shown_.page));
  next_.set_sensitive(auditHasNext(shown_.page, shown_.total));
  const auto& texts = common::ui::localizationsOf(scope_);
  pageLabel_.set_text(std::string(texts.text(t::kPage)) + " " + std::to_string(shown_.page));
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
    line->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* text = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* title = Gtk::make_managed<Gtk::Label>(row.title);
    title->set_name(std::string(trail_ ? "audit_trail" : "user_audit_log") + "_title_" + suffix);
    title->set_xalign(0);
    title->set_line_wrap(true);
    text->pack_start(*title, Gtk::PACK_SHRINK);
    std::string subtitle;
    for (const auto& part : row.lines) subtitle += (subtitle.empty() ? "" : "\n") + part;
    auto* sub = Gtk::make_managed<Gtk::Label>(subtitle);
    sub->set_name(std::string(trail_ ? "audit_trail" : "user_audit_log") + "_lines_" + suffix);
    sub->set_xalign(0);
    sub->set_line_wrap(true);
    sub->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    sub->get_style_context()->add_class("dim-label");
    text->pack_start(*sub, Gtk::PACK_SHRINK);
    line->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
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
