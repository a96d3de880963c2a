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
#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/observable.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class UserDevicesScreen : public Gtk::Box {
 public:
  UserDevicesScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                    std::optional<core::ApiClient> client = std::nullopt);
  ~UserDevicesScreen() override;

  const UserDevicesState& state() const { return *state_; }

 private:
  void render();
  void renderSummary();
  void renderRows();

  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::Box summaryHolder_{Gtk::ORIENTATION_VERTICAL, 0};  // stays; the summary inside is replaced
  std::unique_ptr<Gtk::Box> summary_;
  common::ui::SearchLine* search_ = nullptr;
  bool silenced_ = false;  // the screen itself empties the field
  cards::ui::BusyIndicator spinner_{"user_devices_loading", 32};
  Gtk::ScrolledWindow scroller_;
  std::unique_ptr<Gtk::Box> list_;
  common::ui::PageBar* pager_ = nullptr;
  std::unique_ptr<UserDevicesState> state_;
  // What the summary and the rows were last built from, so a busy flag alone rebuilds neither.
  std::optional<std::uint64_t> shownRows_;
  std::optional<std::tuple<std::uint64_t, DeviceFilters, bool>> shownSummary_;
  common::Subscription watching_;
  cards::ui::PageStart start_;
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
