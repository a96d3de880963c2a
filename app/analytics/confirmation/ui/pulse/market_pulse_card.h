#pragma once
// The Market Pulse card: on the dashboard its header row (guide, list/grid, legends, full
// screen, Refresh or a progress sign) above a raised body; on the full-screen page the body
// alone. The body switches between the Summary (both sides of the shared summary panel) and the
// Heat map (the "Filter and sort" block with the coin selector, Open in My Chart and the
// alignment chips, the legend strip, and the painted tiles). Windows narrower than 600 px give
// the chips a labelled row of their own. A view over its MarketPulseCardState, drawn again after
// every change of the state, the window's width class or the card's layout; a new refresh
// generation reloads it in place, the answer standing until the next one comes. Main-loop thread
// only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtkmm.h>

#include "analytics/confirmation/pulse/market_pulse_load.h"
#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/ui/pulse/pulse_heatmap_canvas.h"
#include "cards/ui/card_rebuild.h"
#include "common/card_layouts.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/selector_options.h"
#include "common/ui/shell/app_scope.h"

namespace confirmation::ui {

// The filter block's subtitle: the coin ("All" for all coins) and, on wide windows, " · " and
// the alignment filter ("All", the direction words, other values as stored).
std::string pulseFilterSubtitle(std::string_view coin, std::string_view alignment, bool narrow,
                                ::texts::Language language);

class MarketPulseCard : public Gtk::Box {
 public:
  struct Hosting {
    int refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged;  // none on the full-screen page
    std::function<void()> onOpenFullScreen;      // none on the full-screen page
    std::optional<double> availableHeight;
    bool framed = false;  // the full-screen page: the body alone
    std::function<void(const std::string& symbol, const std::string& timeframe)> onOpenReading;
    common::CardLayouts* layouts = nullptr;  // none: the list layout, no layout switch
  };

  // The card draws `state` and sends it the member's choices.
  MarketPulseCard(common::ui::AppScope& scope, Hosting hosting,
                  std::shared_ptr<MarketPulseCardState> state);

  MarketPulseCardState& state() { return *state_; }
  // The host's counter: a new value loads once.
  void setRefreshGeneration(int generation) { state_->setRefreshGeneration(generation); }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }
  // The narrow form (chips in their own labelled row), decided by the window's width.
  bool narrow() const { return narrow_; }
  // Draws the state again at once (the card does it on the next idle after a change).
  void redraw();
  void replaceContent();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  std::unique_ptr<Gtk::Widget> header();
  std::unique_ptr<Gtk::Widget> body();
  Gtk::Widget* viewSwitch();
  Gtk::Widget* summary();
  Gtk::Widget* heatmap(const PulseHeatmapIndex& index);
  Gtk::Widget* filterBlock(const PulseHeatmapIndex& index, const std::string& coin);
  Gtk::Widget* filterRow(const PulseHeatmapIndex& index, const std::string& coin, bool chips);
  Gtk::Widget* chips(bool labelled);
  Gtk::Widget* legend();
  Gtk::Widget* tiles(const PulseHeatmapIndex& index, const std::string& coin);
  common::SelectorOptions symbolOptions(const PulseHeatmapIndex& index, const std::string& coin);
  common::Argb toneColour(PulseTone tone) const;
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<MarketPulseCardState> state_;
  bool narrow_ = false;
  Gtk::Box* headerHolder_ = nullptr;
  Gtk::Box bodyHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> header_;
  std::unique_ptr<Gtk::Widget> body_;
  PulseHeatmapCanvas* canvas_ = nullptr;  // in body_, while the heat map shows
  common::Subscription changes_;
  common::Subscription layoutChanges_;
  // Never inside the handler that changed the state: a tap may come from a widget of the body.
  cards::ui::DeferredRebuild later_{[this] { redraw(); }};
  common::LifetimeToken lifetime_;
};

}  // namespace confirmation::ui
