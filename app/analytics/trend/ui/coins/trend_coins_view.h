#pragma once
// The Trend Tracker's Coins view: the "Filter and sort" block, the lifecycle and status chips
// with their counts, and one card per coin that passes the filter, in the server's order. The
// score lines' tooltip floats over the list; it follows the pointer without a rebuild and
// survives one (a new answer keeps the row and moment it showed). Made once per card widget and
// refreshed from the card's state after every change. Main-loop thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "analytics/trend/trend_tracker_card.h"
#include "common/card_layouts.h"
#include "common/layout_rules.h"
#include "common/ui/shell/app_scope.h"

namespace common::ui {
class CollapsibleControlsPanel;
}

namespace trend::ui {

class TrendSparkline;

class TrendCoinsView : public Gtk::Box {
 public:
  struct Hosting {
    std::function<void(const std::string&)> onOpenSymbol;
    common::CardLayouts* layouts = nullptr;  // none: a plain list
  };
  TrendCoinsView(common::ui::AppScope& scope, TrendTrackerCard& card, Hosting hosting);
  ~TrendCoinsView() override;

  // Made again from the card; `loadState` (managed) stands in the rows' place when given.
  void update(Gtk::Widget* loadState);

 private:
  struct Hover {
    nlohmann::json row;
    std::string symbol;
    std::size_t index = 0;
    common::Point position;  // in the rows area
    nlohmann::json point;
  };

  Gtk::Widget* filterBar();
  Gtk::Widget* chipRow(bool lifecycles);
  Gtk::Widget* rowsArea();
  std::unique_ptr<Gtk::Widget> rowCard(const nlohmann::json& row);
  Gtk::Widget* symbolLink(const std::string& symbol, const std::string& shown);
  void hoverAt(const nlohmann::json& row, TrendSparkline& line, std::size_t index, double x,
               double y);
  void clearHover(const std::string& symbol);
  void showTooltip();
  std::string text(const ::texts::TextRow& row) const;
  // After the handler that asked: a control may be made again by the change.
  void later(std::function<void(TrendTrackerCard&)> change);

  common::ui::AppScope& scope_;
  TrendTrackerCard& card_;
  Hosting hosting_;
  bool narrow_ = false;
  std::unique_ptr<common::ui::CollapsibleControlsPanel> filters_;
  std::string filtersSignature_;
  Gtk::Overlay* rowsOverlay_ = nullptr;
  Gtk::Widget* tooltip_ = nullptr;
  std::map<std::string, TrendSparkline*> lines_;
  std::optional<Hover> hover_;
  sigc::connection scrollWatch_;
};

}  // namespace trend::ui
