#pragma once
// One account's audit log, opened from its row on the Users page: 50 entries a page in the
// server's order with a pager below, each entry's action, time, address, agent, note and
// details. The entries stay in memory only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "admin/audit/audit_log.h"
#include "admin/users/search_pause.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

// The platform's whole trail, searched on the server (300 ms after the typing rests) and
// opened from the Systems menu, is the same page without a user and with a search field.
class UserAuditLogScreen : public Gtk::Box {
 public:
  UserAuditLogScreen(common::ui::AppScope& scope, std::int64_t userId, std::string email,
                     std::function<void()> onBack,
                     std::optional<core::ApiClient> client = std::nullopt);
  ~UserAuditLogScreen() override;

  bool busy() const { return busy_; }

 protected:
  struct Trail {};
  UserAuditLogScreen(Trail, common::ui::AppScope& scope, std::function<void()> onBack,
                     std::optional<core::ApiClient> client);

 private:
  void build(const std::string& email, std::optional<core::ApiClient> client);
  void load(std::int64_t page);
  void render();

  common::ui::AppScope& scope_;
  std::int64_t userId_;
  common::ui::PageHeader header_;
  bool trail_ = false;
  Gtk::Button refresh_;
  Gtk::Label heading_;
  cards::ui::BusyIndicator spinner_{"user_audit_log_loading", 32};
  Gtk::ScrolledWindow scroller_;
  std::unique_ptr<Gtk::Box> list_;
  common::ui::PageBar* pager_ = nullptr;
  AuditPage shown_;
  bool busy_ = true;
  cards::CardStatus status_;
  std::unique_ptr<cards::LoadCycle> cycle_;
  cards::ui::PageStart start_;
  common::ui::SearchLine* search_ = nullptr;  // the trail's only
  std::unique_ptr<SearchPause> searchPause_;
};

class AuditTrailScreen : public UserAuditLogScreen {
 public:
  AuditTrailScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                   std::optional<core::ApiClient> client = std::nullopt)
      : UserAuditLogScreen(Trail{}, scope, std::move(onBack), std::move(client)) {}
};

}  // namespace admin::ui
