#pragma once
// The application releases page: every release of every company (title, status, minimum
// build, mandatory), Refresh, "Add release", and on each card Edit, Clone, Enable, Disable and
// Supersede. A clone is a new release (POST, as a draft); an edit is a PUT without a status. A
// save that fails brings the dialog back as it was typed.

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "admin/systems/admin_record_list.h"
#include "admin/systems/app_releases.h"
#include "admin/ui/systems/admin_page.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class AppReleasesScreen : public AdminListPage {
 public:
  AppReleasesScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                    std::optional<core::ApiClient> client = std::nullopt);
  ~AppReleasesScreen() override;

  AdminRecordList& list() { return *list_; }

 private:
  void render();
  void edit(std::optional<nlohmann::json> release, ReleaseDialogMode mode, AppReleaseForm form);
  void save(std::optional<nlohmann::json> release, ReleaseDialogMode mode, AppReleaseForm form,
            nlohmann::ordered_json body);
  void setStatus(const nlohmann::json& release, std::string_view status);

  std::unique_ptr<AdminRecordList> list_;
  common::Subscription changes_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace admin::ui
