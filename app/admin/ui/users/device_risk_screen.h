#pragma once
// One account's device risk signals, opened from its row on the Users page: the overall level
// and score, then one folding card per installation with its details and security events. It
// only informs; nothing here changes the account. The answer stays in memory only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "admin/users/device_risk.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class DeviceRiskScreen : public Gtk::Box {
 public:
  DeviceRiskScreen(common::ui::AppScope& scope, std::int64_t userId, std::string email,
                   std::function<void()> onBack,
                   std::optional<core::ApiClient> client = std::nullopt);
  ~DeviceRiskScreen() override;

  bool busy() const { return busy_; }

 private:
  void load();
  void render();

  common::ui::AppScope& scope_;
  std::int64_t userId_;
  std::string email_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  cards::ui::BusyIndicator spinner_{"device_risk_loading", 32};
  Gtk::ScrolledWindow scroller_;
  std::unique_ptr<Gtk::Box> content_;
  DeviceRiskAnswer answer_;
  bool busy_ = true;
  cards::CardStatus status_;
  std::unique_ptr<cards::LoadCycle> cycle_;
  cards::ui::PageStart start_;
};

}  // namespace admin::ui
