#pragma once
// The administrators' MACD Settings page: Alert Controls and Profile Presets, each pushing its
// page above this one.

#include <functional>
#include <memory>
#include <vector>

#include <gtkmm.h>

#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"

namespace macd::ui {

class MacdSettingsHub : public Gtk::Box {
 public:
  // `alertControls` empty: a titled stand-in until the alerts' own page lands.
  MacdSettingsHub(common::ui::AppScope& scope, std::function<void()> onBack,
                  common::ui::ScreenFactory alertControls = {});

 private:
  void render();
  void push(std::unique_ptr<Gtk::Widget> page);

  common::ui::AppScope& scope_;
  common::ui::ScreenFactory alertControls_;
  common::ui::PageHeader header_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> list_;
  std::optional<texts::Language> shownLanguage_;
  std::vector<common::Subscription> subscriptions_;
};

}  // namespace macd::ui
