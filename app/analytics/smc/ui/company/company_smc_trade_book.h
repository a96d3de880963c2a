#pragma once
// The company SMC trade book as the body of the dashboard's open-trades card: the summary of the
// closed trades, the notice, the segments, the filters and search, the sortable table and the
// pages. The dashboard's state of the book loads it (newest load wins); this body follows that
// state and keeps the member's choices for as long as it is shown.

#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/smc/company/company_smc_trades.h"
#include "common/observable.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/loaders/smc_trade_book.h"

namespace smc::ui {

class CompanySmcTradeBook : public Gtk::Box {
 public:
  CompanySmcTradeBook(common::ui::AppScope& scope,
                      std::shared_ptr<dashboard::CompanySmcTradeBookState> book);

  const CompanySmcTradeView& view() const { return view_; }

 private:
  void answerChanged();
  void render();
  void renderFilters();
  void renderTable();
  Gtk::Widget* filterBox(std::string_view key);
  Gtk::Widget* cell(const nlohmann::json& row, std::string_view column);

  common::ui::AppScope& scope_;
  ::texts::Language language_;
  std::shared_ptr<dashboard::CompanySmcTradeBookState> book_;
  std::optional<CompanySmcTradesAnswer> answer_;
  std::unique_ptr<CompanySmcTradeIndex> index_;
  CompanySmcTradeView view_;

  Gtk::Box state_{Gtk::ORIENTATION_VERTICAL, 0};  // error, busy, off
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Label summary_;
  Gtk::Label notice_;
  Gtk::Box segmentSlot_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::FlowBox filterRow_;
  Gtk::Box filterSlots_[4];
  Gtk::SearchEntry search_;
  Gtk::Button clear_;
  Gtk::Box tableSlot_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box paging_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Label total_;
  common::ui::PageBar* pager_ = nullptr;
  common::Subscription changes_;
  sigc::connection pending_;
};

}  // namespace smc::ui
