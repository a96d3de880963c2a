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
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class DeviceRiskScreen : public cards::ui::ServerPage {
 public:
  DeviceRiskScreen(common::ui::AppScope& scope, std::int64_t userId, std::string email,
                   std::function<void()> onBack,
                   std::optional<core::ApiClient> client = std::nullopt);
  ~DeviceRiskScreen() override;

  bool busy() const { return busy_; }

 private:
  void load();
  void buildBody(Gtk::Box& body) override;

  common::ui::AppScope& scope_;
  std::int64_t userId_;
  std::string email_;
  DeviceRiskAnswer answer_;
  bool busy_ = true;
  cards::CardStatus status_;
  std::unique_ptr<cards::LoadCycle> cycle_;
};

}  // namespace admin::ui
