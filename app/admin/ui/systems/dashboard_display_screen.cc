/*
 * Edits one number through a DashboardDisplayState: the spin button's changes go into the state,
 * the state's changes come back through render(), and Save stores what the state holds. The
 * constructor builds the widgets first, then the state, then the subscription, and calls render()
 * once so that the page matches the state before the load is started. Failures and the saved
 * message reach the user through the two hooks.
 */
#include "admin/ui/systems/dashboard_display_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/systems/systems_texts.h"
#include "admin/ui/systems/admin_page.h"
#include "core/session/session_api.h"

namespace admin::ui {

namespace t = systems_texts;

// The last three adjustment numbers are a step of 1 for the arrows, a jump of 5 for page up and
// down, and a page size of 0, so that the highest value can be reached.
DashboardDisplaySettingScreen::DashboardDisplaySettingScreen(common::ui::AppScope& scope,
                                                             std::function<void()> onBack,
                                                             std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      header_("dashboard-display", std::move(onBack)),
      count_(Gtk::Adjustment::create(kDefaultSummaryTopLimit, kMinSummaryTopLimit,
                                     kMaxSummaryTopLimit, 1, 5, 0)) {
  set_name("dashboard-display");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&](const ::texts::TextRow& row) { return std::string(texts.text(row)); };
  header_.setTitle(say(t::kDashboardDisplay), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  column_.set_border_width(16);
  refused_.set_name("dashboard-display-access-required");
  refused_.set_text(std::string(texts.text("administratorAccessRequired")));
  refused_.set_vexpand(true);
  column_.pack_start(refused_, Gtk::PACK_EXPAND_WIDGET);
  intro_.set_name("dashboard-display-intro");
  intro_.set_text(say(t::kDisplayIntro));
  intro_.set_line_wrap(true);
  intro_.set_xalign(0);
  column_.pack_start(intro_, Gtk::PACK_SHRINK);
  column_.pack_start(loading_, Gtk::PACK_SHRINK);
  caption_.set_text(say(t::kSymbolsPerSide));
  count_.set_name("dashboard-display-count");
  count_.set_numeric(true);
  count_.get_accessible()->set_name(say(t::kSymbolsPerSide));
  // state_ is still empty here, so nothing before its creation below may change the number. Later,
  // rendering_ keeps render()'s own writes from coming back as the user's choice.
  count_.signal_value_changed().connect([this] {
    if (!rendering_) state_->setLimit(count_.get_value_as_int());
  });
  line_.pack_start(caption_, Gtk::PACK_SHRINK);
  line_.pack_start(count_, Gtk::PACK_SHRINK);
  column_.pack_start(line_, Gtk::PACK_SHRINK);
  save_.set_name("dashboard-display-save");
  save_.set_label(say(t::kSave));
  save_.set_halign(Gtk::ALIGN_START);
  save_.get_style_context()->add_class("suggested-action");
  save_.signal_clicked().connect([this] {
    state_->setLimit(count_.get_value_as_int());
    state_->save();
  });
  column_.pack_start(save_, Gtk::PACK_SHRINK);
  pack_start(column_, Gtk::PACK_EXPAND_WIDGET);
  // Shows every child, even those a member without access must not see, so render() has to run
  // after it.
  show_all();
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  state_ = std::make_unique<DashboardDisplayState>(
      std::move(api),
      DashboardDisplayState::Hooks{
          .failed = [this](const platform::Failure& failure) { showAdminError(scope_, failure); },
          .saved =
              [this] {
                account::ui::showAreaMessage(
                    scope_,
                    std::string(common::ui::localizationsOf(scope_).text(t::kDisplaySaved)));
              }});
  changes_ = state_->observe([this] { render(); });
  render();
  start_.afterFirstFrame([this] { state_->load(); });
}

DashboardDisplaySettingScreen::~DashboardDisplaySettingScreen() {
  // The subscription goes first, so that no change can call render() while the state is being
  // destroyed.
  changes_ = {};
  state_.reset();
}

void DashboardDisplaySettingScreen::render() {
  // set_value() emits value-changed before it returns, so the flag must stay up until the number
  // has been written.
  rendering_ = true;
  const bool access = state_->hasAccess();
  refused_.set_visible(!access);
  intro_.set_visible(access);
  loading_.setBusy(access && state_->loading());
  line_.set_visible(access && !state_->loading());
  save_.set_visible(access && !state_->loading());
  save_.set_sensitive(!state_->saving());
  if (count_.get_value_as_int() != state_->limit()) count_.set_value(state_->limit());
  rendering_ = false;
}

}  // namespace admin::ui
