#pragma once
// The Alert Controls page: the workspace's sound switch and its MACD and Price / OI switches,
// sent together by Save. Leaving without Save drops the changes.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "alerts/admin/alert_controls.h"
#include "cards/ui/busy_indicator.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace alerts::ui {

class AlertControlsScreen : public Gtk::Box {
 public:
  AlertControlsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                      std::optional<core::ApiClient> client = std::nullopt);
  ~AlertControlsScreen() override;

  AlertControlsState& state() { return *state_; }

 private:
  void render();

  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
  cards::ui::BusyIndicator loading_{"alert_controls_loading", 32};
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
  std::array<Gtk::Switch*, 11> switches_{};
  Gtk::Button save_;
  Gtk::Box saveLine_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Image saveIcon_;
  cards::ui::BusyIndicator saving_{"alert_controls_saving", 16};
  Gtk::Label saveLabel_;
  bool rendering_ = false;  // switch updates made by render() are no toggles
  std::unique_ptr<AlertControlsState> state_;
  common::Subscription changes_;
};

}  // namespace alerts::ui
