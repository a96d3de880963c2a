#pragma once
// The member's own section on narrow windows: a header (avatar, display name, e-mail) and the
// menu that leads out of the dashboard: Profiles, My Coins, Settings, Telegram Trend Info (in a
// company workspace or where the site names a Telegram link), Contact Us and Logout. At most
// 680 px wide, at the top of the body.

#include <functional>
#include <map>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"
#include "core/session/session_state.h"
#include "dashboard/navigation/dashboard_navigation.h"

namespace dashboard::ui {

inline constexpr int kMeSectionMaxWidth = 680;

class MeSection : public Gtk::Box {
 public:
  using Actions = std::map<MeEntry, std::function<void()>>;

  MeSection(const texts::AppLocalizations& texts, const core::SessionState::Fields& member,
            bool siteHasTelegramUrl, Actions actions);

 private:
  Actions actions_;
};

}  // namespace dashboard::ui
