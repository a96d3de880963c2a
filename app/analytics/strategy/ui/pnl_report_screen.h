#pragma once
// The PnL analysis screen: the range bar with the download, the totals, the month calendar
// whose days open their closed trades, every closed trade and the disclaimer. Embedded in the
// dashboard's content (Back, Open full screen) or as a page of its own.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/strategy/pnl_export.h"
#include "common/ui/shell/app_scope.h"
#include "dashboard/ui/dashboard_screens.h"

namespace core::ui {
class AppPlugs;
}

namespace strategy::ui {

struct PnlReportLinks {
  common::ui::AppScope& scope;
  bool embedded = true;
  std::function<void()> back = {};    // none: no Back
  std::function<void()> expand = {};  // none: no Open full screen
  PnlDownload::SaveFile save = {};
  // Opens the closed trades of one day ("YYYY-MM-DD") under the title given.
  std::function<void(const std::string& date, const std::string& title)> openDay = {};
};

std::unique_ptr<Gtk::Widget> makePnlReportScreen(PnlReportLinks links);

// The dashboard's way to the screen, saving through the desktop's file dialogs.
decltype(dashboard::ui::StrategyTradeScreens::pnlReport) pnlReportScreens(
    core::ui::AppPlugs& plugs);

}  // namespace strategy::ui
