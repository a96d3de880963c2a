#pragma once
// The Users page of the platform administrators: a search and three filters above the accounts,
// each row with its state as badges and its six actions. The unpaged list is read on a worker;
// the list's scroll range stands for every account, and a few pages' worth of rows are kept and
// set to the accounts about the view as it scrolls (or is tabbed) along, each at its account's
// place. An action that replaces an account sets only its row again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "admin/users/users_admin.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/page_start.h"
#include "common/ui/controls/search_line.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace admin::ui {

class UsersAdminScreen : public Gtk::Box {
 public:
  // The two pages a row opens (the account's id and e-mail); empty: nothing opens.
  struct Pages {
    std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::int64_t id,
                                               const std::string&email, std::function<void()> back)>
        deviceRisk, auditLog;
  };

  UsersAdminScreen(common::ui::AppScope& scope, std::string search, std::function<void()> onBack,
                   Pages pages = {}, std::optional<core::ApiClient> client = std::nullopt);
  ~UsersAdminScreen() override;

  UsersAdminState& state() { return *state_; }
  // How often a row has been set to an account (each row coming into view counts).
  std::size_t builtRows() const { return bound_; }
  Gtk::ScrolledWindow& scroller() { return scroller_; }

 private:
  struct Row;
  void render();
  void rebuildRows();
  void queuePlace();
  void place();
  Row& newRow();
  void bind(Row& row, std::size_t index);
  void unbind(Row& row);
  int heightOf(std::size_t index) const;
  std::size_t indexAt(double y) const;
  Row* focusedRow();
  void confirm(UserAction action, const PlatformUser& user);
  void open(bool deviceRisk, const PlatformUser& user);

  common::ui::AppScope& scope_;
  Pages pages_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::Box panel_{Gtk::ORIENTATION_VERTICAL, 6};
  common::ui::SearchLine* search_ = nullptr;
  Gtk::FlowBox* filterRow_ = nullptr;
  Gtk::ComboBoxText role_, participation_, status_;
  cards::ui::BusyIndicator busy_{"users_admin_loading", 32};
  Gtk::ScrolledWindow scroller_;
  Gtk::Layout list_;
  Gtk::Label empty_;
  std::vector<PlatformUser> shown_;  // the accounts the rows stand for
  std::vector<std::unique_ptr<Row>> pool_;
  std::vector<Row*> rowOf_;  // by account: the row set to it, if any
  // Heights by account once a row has shown it, else by the kind of row it takes (its badges
  // and lines); the offsets follow from them.
  std::vector<int> heights_;
  std::vector<std::pair<int, int>> kindHeights_;
  std::vector<int> offsets_;
  bool offsetsStale_ = true;
  int width_ = 0;
  std::size_t bound_ = 0;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool rendering_ = false;
  bool placeQueued_ = false;
  std::unique_ptr<UsersAdminState> state_;
  cards::ui::PageStart start_;
  common::Subscription changes_;
  std::shared_ptr<UsersAdminState*> alive_;  // the dialogs' way back while the page stands
};

}  // namespace admin::ui
