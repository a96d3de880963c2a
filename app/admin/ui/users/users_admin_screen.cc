#include "admin/ui/users/users_admin_screen.h"

#include <cstdio>
#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/users/device_risk.h"
#include "admin/users/users_admin_texts.h"
#include "cards/ui/card_rebuild.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/controls/wrapping_row.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = users_texts;

constexpr common::Argb kGreen = 0xFF4CAF50, kRed = 0xFFF44336, kBlue = 0xFF2196F3,
                       kPurple = 0xFF673AB7, kAmber = 0xFFFFA000, kRoleColour = 0xFF607D8B,
                       kPendingColour = 0xFFEF6C00, kTotpColour = 0xFF00897B;

std::string hex(common::Argb colour) {
  char out[8];
  std::snprintf(out, sizeof out, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return out;
}

std::string say(const common::ui::AppScope& scope, const texts::TextRow& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

std::string withEmail(const common::ui::AppScope& scope, const texts::TextRow& row,
                      const std::string& email) {
  const texts::TextParam params[] = {{"email", email}};
  return texts::fillPlaceholders(common::ui::localizationsOf(scope).text(row), params);
}

struct Choice {
  const char* value;
  const texts::TextRow* label;
};
constexpr Choice kRoles[] = {{"all", &t::kAll},
                             {"admin", &t::kAdministrator},
                             {"subadmin", &t::kSubAdmin},
                             {"user", &t::kUser}};
constexpr Choice kParticipations[] = {
    {"all", &t::kAll}, {"vip", &t::kPremium}, {"free", &t::kFree}, {"standard", &t::kStandard}};
constexpr Choice kStatuses[] = {{"all", &t::kAll},
                                {"active", &t::kActive},
                                {"inactive", &t::kInactive},
                                {"pending", &t::kPending}};

template <std::size_t N>
void fillChoices(const common::ui::AppScope& scope, Gtk::ComboBoxText& combo,
                 const Choice (&choices)[N]) {
  std::vector<common::ui::ComboChoice> rows;
  for (const auto& choice : choices) rows.push_back({choice.value, say(scope, *choice.label)});
  common::ui::setComboChoices(combo, rows);
}

common::ui::AppChip* badge(const std::string& label, const char* icon, common::Argb colour) {
  common::ui::AppChipConfig config;
  config.label = label;
  config.color = colour;
  config.leadingIcon = std::string(icon);
  config.emphasis = true;
  return Gtk::make_managed<common::ui::AppChip>(std::move(config));
}

Gtk::Button* iconButton(const std::string& name, const char* icon, const std::string& tooltip,
                        std::optional<common::Argb> colour, std::function<void()> clicked) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_valign(Gtk::ALIGN_CENTER);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  if (colour) common::ui::shareWidgetCss(*image, "* { color: " + hex(*colour) + "; }");
  button->add(*image);
  button->set_tooltip_text(tooltip);
  button->get_accessible()->set_name(tooltip);
  button->signal_clicked().connect(std::move(clicked));
  return button;
}

}  // namespace

UsersAdminScreen::UsersAdminScreen(common::ui::AppScope& scope, std::string search,
                                   std::function<void()> onBack, Pages pages,
                                   std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      pages_(std::move(pages)),
      header_("users_admin", std::move(onBack)) {
  set_name("users_admin");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(say(scope_, t::kTitle), texts);
  common::ui::packRefreshButton(header_, refresh_, "users_admin_refresh", say(scope_, t::kRefresh),
                                [this] { state_->load(); });
  pack_start(header_, Gtk::PACK_SHRINK);

  panel_.set_border_width(12);
  search_.set_name("users_admin_search");
  search_.set_placeholder_text(say(scope_, t::kSearch));
  search_.get_accessible()->set_name(say(scope_, t::kSearch));
  search_.set_icon_from_icon_name("system-search-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  search_.set_input_purpose(Gtk::INPUT_PURPOSE_FREE_FORM);
  search_.set_hexpand(true);
  search_.set_max_length(200);
  clear_.set_name("users_admin_clear_filters");
  clear_.set_relief(Gtk::RELIEF_NONE);
  clear_.set_image_from_icon_name("edit-clear-all-symbolic", Gtk::ICON_SIZE_BUTTON);
  clear_.set_tooltip_text(say(scope_, t::kClearFilters));
  clear_.get_accessible()->set_name(say(scope_, t::kClearFilters));
  clear_.set_no_show_all(true);
  clear_.signal_clicked().connect([this] { state_->clearFilters(); });
  searchLine_.pack_start(search_, Gtk::PACK_EXPAND_WIDGET);
  searchLine_.pack_start(clear_, Gtk::PACK_SHRINK);
  panel_.pack_start(searchLine_, Gtk::PACK_SHRINK);

  filterRow_ = common::ui::wrappingRow(12, 6, "users_admin_filters");
  const std::pair<Gtk::ComboBoxText*, std::pair<const char*, const texts::TextRow*>> combos[] = {
      {&role_, {"users_admin_role", &t::kRole}},
      {&participation_, {"users_admin_participation", &t::kParticipation}},
      {&status_, {"users_admin_account_status", &t::kAccountStatus}}};
  fillChoices(scope_, role_, kRoles);
  fillChoices(scope_, participation_, kParticipations);
  fillChoices(scope_, status_, kStatuses);
  for (const auto& [combo, named] : combos) {
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* caption = Gtk::make_managed<Gtk::Label>(say(scope_, *named.second));
    caption->set_xalign(0);
    caption->get_style_context()->add_class("dim-label");
    combo->set_name(named.first);
    combo->set_size_request(200, -1);
    common::ui::nameCombo(*combo, say(scope_, *named.second));
    cell->pack_start(*caption, Gtk::PACK_SHRINK);
    cell->pack_start(*combo, Gtk::PACK_SHRINK);
    common::ui::addToRow(*filterRow_, *cell);
  }
  const auto chosen = [this](Gtk::ComboBoxText& combo, UserFilter which) {
    combo.signal_changed().connect([this, &combo, which] {
      if (rendering_ || combo.get_active_id().empty()) return;
      state_->applyFilter(which, combo.get_active_id());
    });
  };
  chosen(role_, UserFilter::Role);
  chosen(participation_, UserFilter::Participation);
  chosen(status_, UserFilter::AccountStatus);
  panel_.pack_start(*filterRow_, Gtk::PACK_SHRINK);
  pack_start(panel_, Gtk::PACK_SHRINK);
  pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  busy_.set_halign(Gtk::ALIGN_CENTER);
  busy_.set_valign(Gtk::ALIGN_CENTER);
  busy_.set_vexpand(true);
  pack_start(busy_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_name("users_admin_scroller");
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  list_.set_name("users_admin_list");
  empty_.set_name("users_admin_empty");
  empty_.set_text(say(scope_, t::kNoUsers));
  empty_.set_vexpand(true);
  empty_.set_valign(Gtk::ALIGN_CENTER);
  empty_.set_no_show_all(true);
  list_.pack_start(empty_, Gtk::PACK_EXPAND_WIDGET);
  common::ui::addScrolled(scroller_, list_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  auto adjustment = scroller_.get_vadjustment();
  adjustment->signal_value_changed().connect([this] { maybeBuildMore(); });
  adjustment->signal_changed().connect([this] { maybeBuildMore(); });

  show_all();
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  state_ = std::make_unique<UsersAdminState>(
      std::move(api), scope_.clock, std::move(search),
      UsersAdminState::Hooks{
          .failed =
              [this](const texts::TextRow& what, const platform::Failure& failure) {
                const auto& words = common::ui::localizationsOf(scope_);
                account::ui::showAreaMessage(scope_,
                                             std::string(words.text(what)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
              },
          .told =
              [this](const texts::TextRow& text) {
                account::ui::showAreaMessage(scope_, say(scope_, text));
              }});
  // The initial text goes in before the field is listened to, so it starts no timer.
  search_.set_text(state_->search());
  search_.signal_changed().connect([this] {
    if (!rendering_) state_->setSearch(search_.get_text());
  });
  search_.signal_activate().connect([this] { state_->submitSearch(); });
  alive_ = std::make_shared<UsersAdminState*>(state_.get());
  changes_ = state_->observe([this] { render(); });
  render();
  start_.afterFirstFrame([this] { state_->start(); });
}

UsersAdminScreen::~UsersAdminScreen() = default;

void UsersAdminScreen::render() {
  rendering_ = true;
  const auto& filters = state_->filters();
  if (search_.get_text() != state_->search()) search_.set_text(state_->search());
  role_.set_active_id(filters.role);
  participation_.set_active_id(filters.participation);
  status_.set_active_id(filters.accountStatus);
  clear_.set_visible(state_->hasActiveFilters());
  rendering_ = false;
  const bool busy = state_->busy();
  busy_.setBusy(busy);
  scroller_.set_visible(!busy);
  if (state_->listVersion() != shownVersion_) rebuildRows();
  empty_.set_visible(shown_.empty());
}

void UsersAdminScreen::rebuildRows() {
  shownVersion_ = state_->listVersion();
  const auto& users = state_->users();
  if (users.size() == shown_.size() && built_ > 0) {
    // The same accounts, some replaced by an action's answer: only those are made again.
    cards::ui::keepingFocus(*this, [this, &users] {
      for (std::size_t i = 0; i < built_; ++i) {
        if (users[i] == shown_[i]) continue;
        auto& slot = rows_[i];
        slot.chunk->remove(*slot.row);
        slot.row = Gtk::manage(makeRow(users[i], i).release());
        slot.chunk->pack_start(*slot.row, Gtk::PACK_SHRINK);
        slot.chunk->reorder_child(*slot.row, slot.position);
        slot.row->show_all();
      }
    });
    shown_ = users;
    return;
  }
  for (auto* child : list_.get_children())
    if (child != &empty_) list_.remove(*child);
  rows_.clear();
  group_ = nullptr;
  built_ = 0;
  shown_ = users;
  scroller_.get_vadjustment()->set_value(0);
  buildMore(kFirstRows);
}

void UsersAdminScreen::buildMore(std::size_t count) {
  const auto target = std::min(shown_.size(), built_ + count);
  if (built_ >= target) return;
  // One box per step: the list lays out a few dozen boxes however many rows it holds, and a
  // step leaves the boxes before it as they were.
  auto* chunk = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  for (int position = 0; built_ < target; ++built_) {
    auto* row = Gtk::manage(makeRow(shown_[built_], built_).release());
    rows_.push_back({chunk, row, position++});
    chunk->pack_start(*row, Gtk::PACK_SHRINK);
  }
  // Groups of a few steps' boxes: a box that gains a child restyles its other children, so no
  // box here ever holds more than a few dozen.
  if (!group_ || ++groupSize_ > kStepsPerGroup) {
    group_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    list_.pack_start(*group_, Gtk::PACK_SHRINK);
    group_->show();
    groupSize_ = 1;
  }
  group_->pack_start(*chunk, Gtk::PACK_SHRINK);
  chunk->show_all();
}

std::size_t UsersAdminScreen::rowsWanted() const {
  if (built_ >= shown_.size()) return 0;
  auto adjustment = scroller_.get_vadjustment();
  const double page = adjustment->get_page_size(), upper = adjustment->get_upper();
  // Not laid out yet: the first rows wait for their allocation.
  if (page <= 0 || upper <= 0 || built_ == 0) return 0;
  // Rows for two pages beyond the view, by the height the rows made so far take.
  const double missing = adjustment->get_value() + 3 * page - upper;
  if (missing <= 0) return 0;
  const double perRow = upper / static_cast<double>(built_);
  return std::max<std::size_t>(kRowStep, static_cast<std::size_t>(missing / perRow) + 1);
}

void UsersAdminScreen::maybeBuildMore() {
  if (rowsWanted() == 0 || moreQueued_) return;
  moreQueued_ = true;
  // Never inside the allocation that told of the change.
  cards::ui::afterThisHandler(*this, [this] {
    moreQueued_ = false;
    if (const auto wanted = rowsWanted()) buildMore(wanted);
  });
}

std::unique_ptr<Gtk::Widget> UsersAdminScreen::makeRow(const PlatformUser& user,
                                                       std::size_t index) {
  const auto suffix = user.id ? std::to_string(*user.id) : "row" + std::to_string(index);
  auto outer = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  outer->set_name("users_admin_row_" + suffix);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  row->set_border_width(8);
  outer->pack_start(*row, Gtk::PACK_SHRINK);
  outer->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  auto* avatar = Gtk::make_managed<Gtk::Image>();
  avatar->set_from_icon_name(user.admin ? "security-high-symbolic" : "avatar-default-symbolic",
                             Gtk::ICON_SIZE_DND);
  avatar->set_valign(Gtk::ALIGN_START);
  row->pack_start(*avatar, Gtk::PACK_SHRINK);

  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  auto* email = Gtk::make_managed<Gtk::Label>(user.email);
  email->set_name("users_admin_email_" + suffix);
  email->set_xalign(0);
  email->set_line_wrap(true);
  email->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  email->set_lines(2);
  email->set_ellipsize(Pango::ELLIPSIZE_END);
  column->pack_start(*email, Gtk::PACK_SHRINK);

  const auto colours = common::ui::colorSetOf(*this);
  auto* badges = common::ui::wrappingRow(6, 4, "users_admin_badges_" + suffix);
  const auto add = [badges](common::ui::AppChip* chip) { common::ui::addToRow(*badges, *chip); };
  add(user.active ? badge(say(scope_, t::kActive), "object-select-symbolic",
                          common::upColor(colours, kGreen, kCriticalColor))
                  : badge(say(scope_, t::kInactive), "window-close-symbolic",
                          common::downColor(colours, kGreen, kCriticalColor)));
  add(user.admin ? badge(say(scope_, t::kAdministrator), "security-high-symbolic", kRoleColour)
                 : badge(say(scope_, t::kUser), "avatar-default-symbolic", kRoleColour));
  if (user.telegramSubscribed) add(badge(say(scope_, t::kTelegram), "mail-send-symbolic", kBlue));
  if (user.subadmin) add(badge(say(scope_, t::kSubAdmin), "security-medium-symbolic", kPurple));
  if (user.vipLevel > 0)
    add(badge(say(scope_, user.vipLevel == 2 ? t::kFreeBadge : t::kPremiumBadge),
              "starred-symbolic", kAmber));
  if (user.approvalPending)
    add(badge(say(scope_, t::kPending), "appointment-soon-symbolic", kPendingColour));
  if (user.totpEnabled)
    add(badge(say(scope_, t::kTotpEnabled), "channel-secure-symbolic", kTotpColour));
  if (const auto level = riskLevelOf(user.riskLevel); user.riskLevel != "NONE")
    add(badge(say(scope_, deviceRiskLabel(level)) + " (" + user.riskScore + ")",
              "dialog-warning-symbolic", deviceRiskColor(level)));
  column->pack_start(*badges, Gtk::PACK_SHRINK);
  if (user.vipLevel > 0) {
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("x-office-calendar-symbolic", Gtk::ICON_SIZE_MENU);
    const auto expiry = user.expiredOn && !user.expiredOn->empty()
                            ? formatExpiryUtc(*user.expiredOn)
                            : say(scope_, t::kNotSet);
    auto* text = Gtk::make_managed<Gtk::Label>(say(scope_, t::kExpiresOn) + ": " + expiry);
    text->set_name("users_admin_expiry_" + suffix);
    text->set_xalign(0);
    line->pack_start(*icon, Gtk::PACK_SHRINK);
    line->pack_start(*text, Gtk::PACK_SHRINK);
    column->pack_start(*line, Gtk::PACK_SHRINK);
  }
  row->pack_start(*column, Gtk::PACK_EXPAND_WIDGET);

  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  buttons->set_valign(Gtk::ALIGN_CENTER);
  const auto put = [buttons](Gtk::Button* button) {
    buttons->pack_start(*button, Gtk::PACK_SHRINK);
  };
  put(iconButton("user_device_risk_" + suffix, "computer-symbolic", say(scope_, t::kDeviceRisk), {},
                 [this, user] { open(true, user); }));
  put(iconButton("user_audit_log_" + suffix, "document-open-recent-symbolic",
                 say(scope_, t::kAuditLog), {}, [this, user] { open(false, user); }));
  if (user.totpEnabled)
    put(iconButton("user_reset_totp_" + suffix, "view-refresh-symbolic", say(scope_, t::kResetTotp),
                   {}, [this, user] { confirm(UserAction::ResetTotp, user); }));
  const bool premium = user.vipLevel > 0;
  put(iconButton("user_vip_" + suffix, premium ? "starred-symbolic" : "non-starred-symbolic",
                 say(scope_, premium ? t::kRemovePremium : t::kGrantPremium),
                 premium ? std::optional(kAmber) : std::optional(kNoRiskColor),
                 [this, user] { confirm(UserAction::Vip, user); }));
  if (!user.admin)
    put(iconButton("user_subadmin_" + suffix,
                   user.subadmin ? "security-high-symbolic" : "security-low-symbolic",
                   say(scope_, user.subadmin ? t::kRemoveSubAdmin : t::kGrantSubAdmin),
                   user.subadmin ? std::optional(kPurple) : std::optional(kNoRiskColor),
                   [this, user] { confirm(UserAction::SubAdmin, user); }));
  put(iconButton("user_active_" + suffix,
                 user.active ? "checkbox-checked-symbolic" : "checkbox-symbolic",
                 say(scope_, user.active ? t::kDeactivateUser : t::kActivateUser),
                 user.active ? std::optional(common::upColor(colours, kGreen, kRed))
                             : std::optional(kNoRiskColor),
                 [this, user] { confirm(UserAction::Active, user); }));
  row->pack_start(*buttons, Gtk::PACK_SHRINK);
  return outer;
}

void UsersAdminScreen::open(bool deviceRisk, const PlatformUser& user) {
  const auto& page = deviceRisk ? pages_.deviceRisk : pages_.auditLog;
  if (!user.id || !page) return;
  auto* navigator = &scope_.navigator;
  navigator->push(page(scope_, *user.id, user.email, [navigator] { navigator->pop(); }));
}

void UsersAdminScreen::confirm(UserAction action, const PlatformUser& user) {
  const texts::TextRow *title = nullptr, *text = nullptr, *yes = nullptr, *no = &t::kCancel;
  switch (action) {
    case UserAction::SubAdmin:
      title = yes = user.subadmin ? &t::kRemoveSubAdmin : &t::kGrantSubAdmin;
      text = user.subadmin ? &t::kRemoveSubAdminText : &t::kGrantSubAdminText;
      break;
    case UserAction::Vip:
      title = yes = user.vipLevel > 0 ? &t::kRemovePremium : &t::kGrantPremium;
      text = user.vipLevel > 0 ? &t::kRemovePremiumText : &t::kGrantPremiumText;
      break;
    case UserAction::ResetTotp:
      title = yes = &t::kResetTotp;
      text = &t::kResetTotpText;
      no = &t::kClose;
      break;
    case UserAction::Active:
      title = user.active ? &t::kDeactivateUser : &t::kActivateUser;
      yes = user.active ? &t::kDeactivate : &t::kActivate;
      text = user.active ? &t::kDeactivateText : &t::kActivateText;
      no = &t::kClose;
      break;
  }
  auto frame = account::ui::makeDialogFrame("users_admin_dialog", say(scope_, *title));
  auto* body = Gtk::make_managed<Gtk::Label>(withEmail(scope_, *text, user.email));
  body->set_name("users_admin_dialog_text");
  body->set_line_wrap(true);
  body->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  body->set_xalign(0);
  body->set_max_width_chars(48);
  frame.body->pack_start(*body, Gtk::PACK_SHRINK);
  auto* dismiss =
      account::ui::addDialogButton(frame, "users_admin_dialog_no", say(scope_, *no), false);
  auto* accept =
      account::ui::addDialogButton(frame, "users_admin_dialog_yes", say(scope_, *yes), true);
  dismiss->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  accept->signal_clicked().connect([&modals = scope_.modals] { modals.close(std::string("yes")); });
  frame.content->show_all();
  // The answer comes after the dialog: a page closed meanwhile is not there to act.
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                        [alive = std::weak_ptr<UsersAdminState*>(alive_), action,
                         user](std::optional<std::string> result) {
                          const auto state = alive.lock();
                          if (!state || result != "yes") return;
                          (*state)->act(action, user);
                        });
}

}  // namespace admin::ui
