#pragma once
// The price panel on screen: the header row (the read-out toggle and the legend) over the
// layer stack. The stack keeps its cached band (candles, overlays, labels) in an image surface
// at the window's scale and repaints it only when the chart's data or size changed; a pointer
// move paints the cached band and the cursor band, nothing else.

#include <memory>
#include <optional>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "chart/paint/price_panel_frame.h"
#include "chart/paint/text_painter.h"
#include "chart/ui/liquidity/liquidity_overlay.h"
#include "chart/viewport/chart_pointer.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

class PricePanelWidget : public Gtk::Box {
 public:
  // `modals` shows the liquidity settings sheet; none: its buttons open nothing.
  PricePanelWidget(std::shared_ptr<MyChartState> state, texts::Language language,
                   common::ui::ModalHost* modals = nullptr);
  ~PricePanelWidget() override;

  // The chart changed (a load, a tick, a pan): the cached band is painted again next frame.
  void dataChanged();
  const paint::PricePanelFrame& frame() const { return frame_; }
  const LiquidityOverlay& liquidity() const { return liquidity_; }
  // The layer stack: the plot with the price axis on its right and the time axis under it.
  Gtk::DrawingArea& layerStack() { return stack_; }

 private:
  bool drawStack(const Cairo::RefPtr<Cairo::Context>& cr);
  bool drawLegend(const Cairo::RefPtr<Cairo::Context>& cr);
  void pointerAt(PointerEventKind kind, double x, double y);
  void refreshLegend();
  void updateToggle();
  // The liquidity settings buttons follow the overlay and the legend, on the next turn (their
  // place is known while drawing, when widgets must not change).
  void placeLiquidityButtons();
  void openLiquiditySettings(Gtk::Button& from);

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  paint::ChartStyle style_;
  paint::TextPainter text_;
  ChartPointer pointer_;
  paint::PricePanelFrame frame_;
  std::vector<paint::LegendLine> legendLines_;
  bool showReadout_ = true;
  bool dataDirty_ = true;
  int surfaceWidth_ = 0, surfaceHeight_ = 0, surfaceScale_ = 0;
  Cairo::RefPtr<Cairo::Surface> mainSurface_;
  Gtk::Box header_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Button readoutToggle_;
  Gtk::Overlay legendOverlay_;
  Gtk::DrawingArea legend_;
  Gtk::Button legendSettings_;
  Gtk::Overlay stackOverlay_;
  Gtk::DrawingArea stack_;
  Gtk::Button chartSettings_;
  common::ui::ModalHost* modals_ = nullptr;
  sigc::connection placeButtons_;
  LiquidityOverlay liquidity_;
  common::Subscription stateChanges_;
};

}  // namespace chart::ui
