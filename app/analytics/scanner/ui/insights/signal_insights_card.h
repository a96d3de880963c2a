#pragma once
// The Scanner Signal Insights card: on the dashboard its header row (guide, legends, full
// screen, Refresh or a progress sign) over a raised body of the height it is given; `bodyOnly`
// on the full-screen page. The body stacks the view switch and "Filter and sort" (coin and
// lookback), the latest reading's strip, the legend block, and the tiles or the Trend lanes with
// a small progress sign while older rows load. A view over its SignalInsightsLoad: rebuilt on the
// next idle when the rows, the view or the loading changed, the lanes' popup and zoom followed in
// place otherwise. Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/insights/signal_insights_load.h"
#include "analytics/scanner/insights/signal_insights_paint.h"
#include "cards/card_host.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace scanner::ui {

class SignalTilesView;
class TrendLanesView;

class SignalInsightsCard : public Gtk::Box {
 public:
  SignalInsightsCard(common::ui::AppScope& scope, cards::CardHost host);
  ~SignalInsightsCard() override;

  SignalInsightsLoad& load() { return *load_; }
  void setRefreshGeneration(std::int64_t generation);
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }
  // Builds the card again at once (it does so on the next idle after a change).
  void redraw();
  SignalTilesView* tilesView() { return tiles_; }
  TrendLanesView* lanesView() { return lanes_; }

 private:
  struct Shown {
    const void* answer = nullptr;
    SignalInsightsView view = SignalInsightsView::tiles;
    bool showLegend = true, loading = false, loadingOlder = false, initialised = false;
    bool narrow = false;
    bool operator==(const Shown&) const = default;
  };
  Shown shownNow() const;
  void changed();
  void scheduleFit();
  void fit();
  std::unique_ptr<Gtk::Widget> header();
  std::unique_ptr<Gtk::Widget> body();
  Gtk::Widget* controls();
  Gtk::Widget* snapshotStrip(const nlohmann::json& latest, const nlohmann::json& byTimeframe);
  Gtk::Widget* legendBlock(const nlohmann::json& answer);
  Gtk::Widget* viewArea(bool anyRow);
  InsightsPalette palette();
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  cards::CardHost hosting_;
  bool bodyOnly() const { return hosting_.mode != cards::CardMode::Inline; }
  std::unique_ptr<SignalInsightsLoad> load_;
  std::optional<Shown> shown_;
  Gtk::Box* headerHolder_ = nullptr;
  Gtk::Box bodyHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> header_;
  std::unique_ptr<Gtk::Widget> body_;
  SignalTilesView* tiles_ = nullptr;  // in body_, while the tiles show
  TrendLanesView* lanes_ = nullptr;   // in body_, while the lanes show
  common::Subscription changes_;
  sigc::connection pending_;
  sigc::connection pendingFit_;
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
