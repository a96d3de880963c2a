#pragma once
// The Announcements page: the dashboard bar's scroll speed with its Save, the new announcement
// with Share, and the list of announcements with a switch each. The form stands above the
// page's body and is never made again, so typed text outlives a Refresh; the list is the body,
// made again only when its rows change, keeping the focus on the row the member was on.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtkmm.h>

#include "alerts/admin/announcements_admin.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"

namespace alerts::ui {

class AnnouncementsAdminScreen : public cards::ui::ServerPage {
 public:
  static constexpr int kMaxMessageChars = 500;

  AnnouncementsAdminScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                           std::optional<core::ApiClient> client = std::nullopt);
  ~AnnouncementsAdminScreen() override;

  AnnouncementsAdminState& state() { return *state_; }

 private:
  void render();
  void buildBody(Gtk::Box& list) override;
  std::string speedText() const;

  common::ui::AppScope& scope_;
  bool started_ = false;  // the first load asks for the speed too
  cards::ui::BusyIndicator speedLoading_{"announcements_admin_speed_loading", 24};
  Gtk::Box speedBox_{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Scale slider_;
  Gtk::Label speedLabel_;
  Gtk::Button saveSpeed_;
  Gtk::Box saveLine_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Image saveIcon_;
  cards::ui::BusyIndicator speedSaving_{"announcements_admin_speed_saving", 16};
  Gtk::Frame messageFrame_;
  Gtk::TextView message_;
  Gtk::Label counter_;
  Gtk::Button share_;
  Gtk::Box shareLine_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Image shareIcon_;
  cards::ui::BusyIndicator publishing_{"announcements_admin_publishing", 16};
  cards::ui::BusyIndicator listLoading_{"announcements_admin_list_loading", 24};
  std::optional<std::vector<AnnouncementRow>> shownRows_;
  bool rendering_ = false;  // widget updates made by render() are no choices
  std::unique_ptr<AnnouncementsAdminState> state_;
};

}  // namespace alerts::ui
