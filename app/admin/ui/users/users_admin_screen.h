#pragma once
// The Users page of the platform administrators: a search and three filters above the accounts,
// each row with its state as badges and its six actions. The unpaged list is read on a worker
// and its rows are made as they come into view: a screenful and a little more at first, more
// as the list is scrolled (or tabbed) towards its end. An action that replaces a row makes only
// that row again.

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
  // The rows made at first, and the fewest made at each step towards the end (enough to stand
  // two pages beyond the view).
  static constexpr std::size_t kFirstRows = 24, kRowStep = 12;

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
  std::size_t builtRows() const { return built_; }
  Gtk::ScrolledWindow& scroller() { return scroller_; }

 private:
  void render();
  void rebuildRows();
  void buildMore(std::size_t count);
  std::size_t rowsWanted() const;
  void maybeBuildMore();
  std::unique_ptr<Gtk::Widget> makeRow(const PlatformUser& user, std::size_t index);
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
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Label empty_;
  struct Slot {
    Gtk::Box* chunk;  // the step's box that holds the row
    Gtk::Widget* row;
    int position;  // within its box
  };
  std::vector<Slot> rows_;           // the rows made so far, in list order
  std::vector<PlatformUser> shown_;  // what they show
  static constexpr int kStepsPerGroup = 24;
  Gtk::Box* group_ = nullptr;  // the box the next step's rows go into
  int groupSize_ = 0;
  std::size_t built_ = 0;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  bool rendering_ = false;
  bool moreQueued_ = false;
  bool narrow_ = false;
  std::unique_ptr<UsersAdminState> state_;
  cards::ui::PageStart start_;
  common::Subscription changes_;
  std::shared_ptr<UsersAdminState*> alive_;  // the dialogs' way back while the page stands
};

}  // namespace admin::ui
