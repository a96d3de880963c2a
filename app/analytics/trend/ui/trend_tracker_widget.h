#pragma once
// The Trend Tracker card: on the dashboard its header (title and subtitle, "How to read", the
// list/grid and legend toggles, "Open full screen", Refresh or its progress sign) above a raised
// body; on the full-screen page the body alone, in a margin. The body holds the view switch, the
// legend line with the answer's time, and the view: the Summary's two rankings, or the Coins
// view. A view over its TrendTrackerCard, made again (once a turn, the focus kept) after every
// change of it; a new refresh generation reloads it in place. Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/trend/trend_tracker_card.h"
#include "cards/ui/card_rebuild.h"
#include "common/card_layouts.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace trend::ui {

class TrendCoinsView;

class TrendTrackerWidget : public Gtk::Box {
 public:
  struct Hosting {
    std::function<void()> onOpenFullScreen;                // none on the full-screen page
    std::function<void(const std::string&)> onOpenSymbol;  // a coin of the Coins view
    std::optional<double> availableHeight;
    bool fullScreen = false;
    common::CardLayouts* layouts = nullptr;  // none: no list/grid toggle
  };

  // Starts `card` when it has not started yet.
  TrendTrackerWidget(common::ui::AppScope& scope, Hosting hosting,
                     std::shared_ptr<TrendTrackerCard> card);
  ~TrendTrackerWidget() override;

  TrendTrackerCard& card() { return *card_; }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 private:
  void rebuildNow();
  void rebuild();
  std::unique_ptr<Gtk::Widget> header();
  // "Lifecycle alerts" (its bell follows the stored settings) and "Forward validation".
  std::vector<Gtk::Widget*> lifecycleActions();
  std::unique_ptr<Gtk::Widget> body();
  Gtk::Widget* viewSwitch();
  Gtk::Widget* legendLine();
  Gtk::Widget* loadState();
  Gtk::Widget* summary();
  Gtk::Widget* coins(Gtk::Widget* loadState);
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<TrendTrackerCard> card_;
  Gtk::Box* headerHolder_ = nullptr;
  Gtk::Box bodyHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> header_;
  std::unique_ptr<Gtk::Widget> body_;
  std::unique_ptr<TrendCoinsView> coins_;  // kept across rebuilds: its tooltip and open sheet
  common::Subscription changes_;
  common::Subscription layoutChanges_;
  cards::ui::DeferredRebuild later_{[this] { rebuildNow(); }};
  common::LifetimeToken lifetime_;
};

}  // namespace trend::ui
