#pragma once
// The platform's device installations, opened from the Reporting page: the summary's three
// counts (each a filter: all, new in 24 hours, new in 7 days), chips by platform and app
// version, a search 300 ms after the typing rests, 50 rows a page with a pager. It only reads.
// The installations stay in memory only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <gtkmm.h>

#include "admin/users/user_devices.h"
#include "cards/ui/server_page.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class UserDevicesScreen : public cards::ui::ServerPage {
 public:
  UserDevicesScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                    std::optional<core::ApiClient> client = std::nullopt);
  ~UserDevicesScreen() override;

  const UserDevicesState& state() const { return *state_; }

 private:
  void buildBody(Gtk::Box& body) override;
  cards::ui::FocusReturn focusReturn() override;
  void buildSummary();
  Gtk::Widget* rows();
  Gtk::Widget* pager();

  common::ui::AppScope& scope_;
  // The summary and the search stand above the body: the summary is made again only when its
  // answer or the filters change, and the search never is.
  Gtk::Box summaryHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Box> summary_;
  common::ui::SearchLine* search_ = nullptr;
  bool silenced_ = false;  // the screen itself empties the field
  std::unique_ptr<UserDevicesState> state_;
  std::optional<std::tuple<std::uint64_t, DeviceFilters, bool>> shownSummary_;
  // The pager's button pressed: it is insensitive while the load runs and takes the focus back
  // after.
  cards::ui::FocusHold stepped_;
};

// The platform administrators' Reporting page: one entry, User Devices.
class ReportingMenu : public Gtk::Box {
 public:
  ReportingMenu(common::ui::AppScope& scope, std::function<void()> onBack);

 private:
  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
};

}  // namespace admin::ui
