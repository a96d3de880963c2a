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
#include "cards/ui/server_page.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"

namespace admin::ui {

// The platform's whole trail, searched on the server (300 ms after the typing rests) and
// opened from the Systems menu, is the same page without a user and with a search field.
class UserAuditLogScreen : public cards::ui::ServerPage {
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
  UserAuditLogScreen(common::ui::AppScope& scope, std::int64_t userId, bool trail,
                     const std::string& email, std::function<void()> onBack,
                     std::optional<core::ApiClient> client);
  void load(std::int64_t page);
  void buildBody(Gtk::Box& body) override;
  cards::ui::FocusReturn focusReturn() override;
  Gtk::Widget* rows();
  Gtk::Widget* pager();

  common::ui::AppScope& scope_;
  std::int64_t userId_;
  bool trail_ = false;
  Gtk::Label heading_;
  AuditPage shown_;
  bool busy_ = true;
  // The pager's button pressed: it goes while the load runs and takes the focus back after.
  cards::ui::FocusHold stepped_;
  cards::CardStatus status_;
  std::unique_ptr<cards::LoadCycle> cycle_;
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
