#pragma once
// What the settings hub reaches outside itself, apart from the hub's screen: a holder of these
// (the dashboard's run) needs none of the hub's widgets.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/settings_hub/settings_hub_rows.h"
#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace platform {
class PreferenceStore;
}

namespace common::ui {
struct AppScope;
}

namespace common::settings_hub::ui {

// What the hub reaches outside itself. A member left empty has the default its comment names.
struct SettingsHubServices {
  using PageFactory = std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&,
                                                                 std::function<void()> onBack)>;
  struct ShareRequest {
    std::string text;
    std::string subject;
    std::string title;
    Gdk::Rectangle anchor;  // the row, in window coordinates
  };
  struct VersionInfo {
    std::string version;
    std::string buildNumber;
  };

  // The screens the rows open, pushed above the hub. Colour preferences and Active Devices
  // default to their screens; a row without a screen yet opens a stand-in page named after it
  // ("settings-stand-in:" + row key).
  std::map<common::settings_hub::SettingsHubRow, PageFactory> pages;
  // The Users page opened with a search (an alert's account); empty: the Users row's page.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::string search,
                                             std::function<void()> onBack)>
      usersSearch;
  // Rows that bring their own widget (a switch another subsystem keeps); a row listed without
  // one is left out.
  using RowFactory = std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)>;
  std::map<common::settings_hub::SettingsHubRow, RowFactory> rowWidgets;
  // Empty: the root's sign-in page.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)> signInPage;
  // The store of the "open My Chart full screen" flag; none: the flag is not stored.
  platform::PreferenceStore* preferences = nullptr;
  // The hub's own REST client; none: the session's, else the process client.
  std::optional<core::ApiClient> api;
  // Opens a web address in the browser; `done(false)` when it could not. Empty: cannot open.
  std::function<void(const std::string& url, std::function<void(bool opened)> done)> launchUrl;
  // The platform's share sheet; `done(false)` when unavailable or failed. Empty: unavailable.
  std::function<void(ShareRequest, std::function<void(bool shared)> done)> share;
  // The application's version; none when it cannot be read. Empty: no version shown.
  std::function<void(std::function<void(std::optional<VersionInfo>)> done)> readVersion;
  // The forced release check: true when a newer release exists (the checker then shows its
  // update dialog and answers once it has closed), false when this is the latest. `checker` is
  // the hub's own, kept while the hub is open; nothing is answered once `hubAlive` has expired.
  // Empty: the check fails.
  std::function<void(common::ui::AppScope&, std::shared_ptr<void>& checker,
                     std::weak_ptr<void> hubAlive,
                     std::function<void(platform::Result<bool>)> done)>
      checkForUpdates;
};

}  // namespace common::settings_hub::ui
