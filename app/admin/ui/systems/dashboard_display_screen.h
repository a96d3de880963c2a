#pragma once
// The "Dashboard display" page: how many symbols each side (Top Bullish / Top Bearish) the
// summaries list for every user, a number to choose and Save.

#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "admin/systems/dashboard_display.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class DashboardDisplaySettingScreen : public Gtk::Box {
 public:
  DashboardDisplaySettingScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                std::optional<core::ApiClient> client = std::nullopt);
  ~DashboardDisplaySettingScreen() override;

  DashboardDisplayState& state() { return *state_; }

 private:
  void render();

  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 10};
  Gtk::Label refused_;
  Gtk::Label intro_;
  cards::ui::BusyIndicator loading_{"dashboard-display-progress", 32};
  Gtk::Box line_{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Label caption_;
  Gtk::SpinButton count_;
  Gtk::Button save_;
  bool rendering_ = false;
  std::unique_ptr<DashboardDisplayState> state_;
  cards::ui::PageStart start_;
  common::Subscription changes_;
};

}  // namespace admin::ui
