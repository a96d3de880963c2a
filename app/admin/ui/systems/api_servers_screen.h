#pragma once
// The API servers page: every region the administrators keep (its name for the current
// language, address, state and sort order), Refresh, "Add API Server", and on each card Edit and
// Enable or Disable. After every change the administrator's own client re-reads the registry
// before the list reloads. A save that fails brings the dialog back as it was typed.

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "admin/systems/admin_record_list.h"
#include "admin/systems/admin_regions.h"
#include "admin/ui/systems/admin_page.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class ApiServersScreen : public AdminListPage {
 public:
  ApiServersScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                   std::optional<core::ApiClient> client = std::nullopt);
  ~ApiServersScreen() override;

  AdminRecordList& list() { return *list_; }

 private:
  void render();
  // `record` none: a new region; the dialog opens on `form`.
  void edit(std::optional<nlohmann::json> record, AdminRegionForm form);
  void save(std::optional<nlohmann::json> record, AdminRegionForm form);
  void toggle(const nlohmann::json& record, bool enable);
  void changed(const ::texts::TextRow& told);

  std::unique_ptr<AdminRecordList> list_;
  common::Subscription changes_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace admin::ui
