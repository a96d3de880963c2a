#pragma once
// The in-app search page: a search field over the member's coins, the dashboard's cards and a
// few settings, grouped by kind and ranked on every keystroke (AppSearchState holds the logic).
// Every choice closes the search first and then runs, so the chosen screen opens from the page
// below, not on top of the search.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/observable.h"
#include "common/search/app_search.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace common::search::ui {

class AppSearchScreen : public Gtk::Box {
 public:
  // `close` takes the page away (the navigator's pop when empty). Without `loadCoins` the
  // member's coins come from /user-coins with the session token.
  AppSearchScreen(common::ui::AppScope& scope, common::search::AppSearchState::Options options,
                  std::function<void()> close = {});
  ~AppSearchScreen() override;

  const common::search::AppSearchState& state() const { return *state_; }

 private:
  void render();
  void closeAndRun(std::function<void()> action);
  Gtk::Widget* resultRow(const common::search::SearchEntry& entry);

  common::ui::AppScope& scope_;
  std::function<void()> close_;
  core::ApiCall coinsCall_;
  std::shared_ptr<common::search::AppSearchState> state_;
  common::ui::PageHeader header_;
  Gtk::Entry field_;
  Gtk::Button clear_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Box> list_;
  common::Subscription changes_;
};

// Pushes the search page on the navigator.
void openAppSearch(common::ui::AppScope& scope, common::search::AppSearchState::Options options);

}  // namespace common::search::ui
