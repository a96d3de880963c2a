#pragma once
// The Announcements page: the dashboard bar's scroll speed with its Save, the new announcement
// with Share, and the list of announcements with a switch each. The list is made again only
// when its rows change, keeping the focus on the row the member was on.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtkmm.h>

#include "alerts/admin/announcements_admin.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace alerts::ui {

class AnnouncementsAdminScreen : public Gtk::Box {
 public:
  static constexpr int kMaxMessageChars = 500;

  AnnouncementsAdminScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                           std::optional<core::ApiClient> client = std::nullopt);
  ~AnnouncementsAdminScreen() override;

  AnnouncementsAdminState& state() { return *state_; }

 private:
  void render();
  void rebuildList();
  std::string speedText() const;

  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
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
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 0};
  std::vector<AnnouncementRow> shownRows_;
  bool rendering_ = false;  // widget updates made by render() are no choices
  std::unique_ptr<AnnouncementsAdminState> state_;
  cards::ui::DeferredRebuild listRebuild_{[this] { rebuildList(); }};
  common::Subscription changes_;
};

}  // namespace alerts::ui
