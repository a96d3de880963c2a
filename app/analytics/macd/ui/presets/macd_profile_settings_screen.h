#pragma once
// The MACD Profile Settings page: the managed preset chooser, the preparation card with its
// progress, one card per role of the shown preset and Save. A thin view over
// MacdProfileSettingsState: its widgets are built once and updated in place, so a poll or a
// choice never moves the keyboard focus; only the chooser's menu is rebuilt, when the presets
// or the language change.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/macd/presets/macd_profile_settings_state.h"
#include "cards/ui/busy_indicator.h"
#include "common/observable.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace macd::ui {

// "Error: " and the failure in the member's language, for 4 s in the window's message bar.
void showMacdFailure(common::ui::AppScope& scope, const platform::Failure& failure);

class MacdProfileSettingsScreen : public Gtk::Box {
 public:
  // `client` none: the session's own client.
  MacdProfileSettingsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                            std::optional<core::ApiClient> client = std::nullopt);
  ~MacdProfileSettingsScreen() override;

  MacdProfileSettingsState& state() { return *state_; }

 private:
  struct RoleCard {
    Gtk::Frame frame;
    Gtk::Box column{Gtk::ORIENTATION_VERTICAL, 8};
    Gtk::Label title;
    Gtk::Box fields{Gtk::ORIENTATION_HORIZONTAL, 12};
    std::array<Gtk::Label, 3> captions;
    std::array<Gtk::Entry, 3> values;
  };
  void buildBody();
  void render();
  void renderChooser(const texts::AppLocalizations& texts);
  void renderCard(const texts::AppLocalizations& texts);
  void choose(const std::string& key);

  common::ui::AppScope& scope_;
  core::ApiClient client_;
  common::ui::PageHeader header_;
  Gtk::Stack stack_;
  cards::ui::BusyIndicator spinner_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Label intro_;
  Gtk::Label chooserCaption_;
  Gtk::MenuButton chooser_;
  Gtk::Label chooserValue_;
  Gtk::Popover menu_;
  Gtk::ScrolledWindow menuScroller_;
  Gtk::ListBox menuList_;
  std::vector<std::string> menuKeys_;  // by row
  Gtk::Frame card_;
  Gtk::Box cardColumn_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box statusRow_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Image statusIcon_;
  Gtk::Label statusLine_;
  Gtk::Label percent_;
  Gtk::ProgressBar bar_;
  Gtk::Label errorLine_;
  Gtk::Label results_;
  std::array<RoleCard, 4> roles_;
  Gtk::Box saveRow_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::Button save_;
  cards::ui::BusyIndicator saving_;
  // What the chooser's menu was built from.
  std::vector<std::string> shownMenu_;
  std::optional<texts::Language> shownLanguage_;
  std::unique_ptr<MacdProfileSettingsState> state_;
  std::vector<common::Subscription> subscriptions_;
  common::ui::ColorScopeDependency colours_;  // last: it may render at once
};

}  // namespace macd::ui
