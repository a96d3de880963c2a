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
#include "chart/paint/price_panel_scroll.h"
#include "chart/paint/text_painter.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/header/chart_add_ons.h"
#include "chart/ui/liquidity/liquidity_overlay.h"
#include "chart/ui/price_legend_view.h"
#include "chart/viewport/chart_pointer.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/paint/drawing_layer_cache.h"
#include "drawings/paint/drawing_text.h"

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
  const ChartPointer& pointer() const { return pointer_; }
  PlotPointerHook* drawingHook() const { return drawingHook_.get(); }
  const LiquidityOverlay& liquidity() const { return liquidity_; }
  const PriceLegendView& legend() const { return legend_; }
  // The layer stack: the plot with the price axis on its right and the time axis under it.
  Gtk::DrawingArea& layerStack() { return stack_; }

 private:
  bool drawStack(const Cairo::RefPtr<Cairo::Context>& cr);
  // The kept band, the cursor band and the veil.
  void paintFrame(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height, int scale);
  PointerEvent eventAt(PointerEventKind kind, double x, double y) const;
  void pointerAt(PointerEventKind kind, double x, double y);
  // The drawing layer's turn at a pointer or key event: true when it took it.
  bool drawingPress(GdkEventButton* e);
  bool drawingRelease(GdkEventButton* e);
  bool drawingTouch(GdkEventTouch* e);
  bool drawingKey(GdkEventKey* e);
  // A still pointer after the frame changed (a zoom, a pan, new rows): its tags are taken again.
  void followPointer();
  void refreshLegend();
  void updateToggle();
  // The liquidity settings buttons follow the overlay and the legend, on the next turn (their
  // place is known while drawing, when widgets must not change).
  void placeLiquidityButtons();
  void openLiquiditySettings(Gtk::Button& from);
  // Rows of the previous coin or timeframe while the new one loads (or failed to): dimmed, with
  // the note saying so.
  void updateStaleNote();

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  paint::ChartStyle style_;
  paint::TextPainter text_;
  // The tags' texts change from frame to frame, the band's do not: one painter for both laid out
  // the band's texts again on every frame.
  paint::TextPainter tagText_;
  ChartPointer pointer_;
  paint::PricePanelFrame frame_;
  std::vector<paint::LegendLine> legendLines_;
  bool showReadout_ = true;
  bool dataDirty_ = true;
  int surfaceWidth_ = 0, surfaceHeight_ = 0, surfaceScale_ = 0;
  Cairo::RefPtr<Cairo::Surface> mainSurface_;
  // What the band holds, for a pan step to shift it (paint/price_panel_scroll.h).
  // Device pixels beside the band in its image, so a pan step moves where the band starts, not
  // its pixels: moving them read and wrote the whole band on every step, as slow as memory is
  // on a busy machine, and the X server reads it once all the same.
  static constexpr int kBandRoom = 1024;
  int bandOrigin_ = 0;  // where the band starts in it
  // The band's pixels under the tags painted over it for the window.
  paint::KeptPixels underTags_;
  // The frame put together on the X server before it is copied to the window (under the veil).
  Cairo::RefPtr<Cairo::Surface> frameSurface_;
  int frameWidth_ = 0, frameHeight_ = 0, frameScale_ = 0;
  bool bandKept_ = false;
  paint::BandShot bandShot_;
  paint::ChartStyle bandStyle_;
  Gtk::Box header_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Button readoutToggle_;
  Gtk::Button legendSettings_;
  PriceLegendView legend_;
  bool legendWide_ = false;  // laid out for a box at least 540 px wide
  Gtk::Overlay stackOverlay_;
  Gtk::DrawingArea stack_;
  Gtk::Button chartSettings_;
  Gtk::Label staleNote_;
  bool stale_ = false;
  common::ui::ModalHost* modals_ = nullptr;
  sigc::connection placeButtons_;
  LiquidityOverlay liquidity_;
  // The drawing layer's picture and its text, kept between frames.
  drawings::paint::DrawingLayerCache drawingCache_;
  drawings::paint::DrawingText drawingText_;
  // The drawing layer's pointer handling, when the drawings are plugged in.
  std::unique_ptr<PlotPointerHook> drawingHook_;
  Gtk::Widget* drawingSelection_ = nullptr;  // managed by the overlay
  common::Subscription stateChanges_;
  ChartThemeWatch themeChanged_;
};

}  // namespace chart::ui
