#pragma once
// The column of chart panels: the price panel and, under it, the shown sub-panels in panel
// order, in a scroll view ("price-action-panels-scroll") with the editing bar, "Back to top"
// and the full-screen view of one sub-panel. Only the sub-panels near the visible part are
// built; the others keep their height. Around the column, the zoom view turns the mouse wheel
// (with Control or Meta, or when the page can hardly scroll) and a trackpad pinch into zoom,
// and two fingers into zoom and pan; a burst of notches is applied once per frame.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/price_panel_widget.h"
#include "chart/ui/sub_panel_widget.h"
#include "chart/viewport/chart_zoom.h"
#include "common/observable.h"
#include "common/texts/language.h"

namespace chart::ui {

// Pixels of vertical delta one wheel notch counts as.
inline constexpr double kWheelNotchDelta = 100;

class PanelColumn : public Gtk::Box {
 public:
  // `modals` shows the sheets the panels open (the liquidity settings); none: they open nothing.
  PanelColumn(std::shared_ptr<MyChartState> state, texts::Language language,
              common::ui::ModalHost* modals = nullptr);
  ~PanelColumn() override;

  PricePanelWidget& pricePanel() { return *pricePanel_; }
  Gtk::ScrolledWindow& scrollView() { return scroll_; }
  // The sub-panel widget built for an id, or null (not shown, or far from the view).
  SubPanelWidget* subPanel(indicators::ChartIndicatorId id);
  // Scrolls to the top in 380 ms.
  void backToTop();
  // Back to all panels when one is shown alone (or about to be), the scroll position as it was
  // and the keyboard on that panel's full-screen button; false when none is.
  bool closeFullScreen();
  // The chart's header: fixed above the column when the height holds the tall layout, else at
  // the column's top, scrolling away with the panels.
  void setHeader(Gtk::Widget& header);
  bool headerScrolls() const { return headerInColumn_; }
  // The fill behind the panels, by the theme's brightness (`panelBackdropColour`).
  common::Argb backdrop() const { return backdrop_; }

 private:
  struct Slot {
    Gtk::Box* box = nullptr;
    std::unique_ptr<SubPanelWidget> panel;
  };
  void stateChanged();
  void fillBackdrop();
  void relayout();
  void rebuildSlots(const std::vector<indicators::ChartIndicatorId>& shown);
  void placeHeader(bool inColumn);
  void fillSlots();
  void scrolled();
  void toggleFullScreen(indicators::ChartIndicatorId id);
  void columnAllocated();
  ZoomFrame zoomFrame();
  bool onScroll(GdkEventScroll* event);
  bool onEvent(GdkEvent* event);
  void onTouch(GdkEventTouch* event);
  // The cross tool's one-pointer pan over the price panel.
  bool onPan(GdkEvent* event);
  void applyPendingZoom();
  // The close of the pinch area (run once, as the column goes): the zoom under way stops and
  // what it held is let go.
  void closeChartPinchArea();
  void stopZoomAnimation();
  void disposeZoomListeners();
  double pointerXInPricePanel(double x, double y);

  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  std::unique_ptr<PricePanelWidget> pricePanel_;
  Gtk::Widget* drawingStrip_ = nullptr;  // the plugged drawing tools, managed by their row
  Gtk::Box* stripRoom_ = nullptr;        // the strip's width on the sub-panels' left
  Glib::RefPtr<Gtk::SizeGroup> stripWidth_;
  Gtk::Box headerSlot_{Gtk::ORIENTATION_VERTICAL};
  bool headerInColumn_ = false;
  Gtk::Overlay overlay_;
  Gtk::ScrolledWindow scroll_;
  Gtk::EventBox zoomView_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box priceBox_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box editBar_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box bottomRoom_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Revealer backRevealer_;
  Gtk::Button backToTop_;
  std::vector<indicators::ChartIndicatorId> slotIds_;
  std::map<indicators::ChartIndicatorId, Slot> slots_;
  std::optional<double> savedScrollOffset_;
  // The candle the sub-panels last showed as pointed.
  std::optional<int> subPanelsPointed_;
  // The panel shown alone once the pending switch has run (none: all panels).
  std::optional<indicators::ChartIndicatorId> fullScreenAfterToggle_;
  // The panel whose full-screen button takes the keyboard after the next switch.
  std::optional<indicators::ChartIndicatorId> focusAfterToggle_;
  enum class ScrollAfterLayout { None, Top, Saved };
  ScrollAfterLayout scrollAfterLayout_ = ScrollAfterLayout::None;
  sigc::connection toggleIdle_, restoreIdle_, pinchIdle_;
  bool relayoutQueued_ = false;
  sigc::connection relayoutIdle_;

  // Wheel notches waiting for the next frame, with the pointer's x in the price panel.
  std::vector<std::pair<double, double>> pendingWheel_;
  guint zoomTick_ = 0;
  TrackpadPinch trackpadPinch_;
  // Touches on the column in order of arrival, and the pinch they make.
  std::vector<std::pair<int, std::pair<double, double>>> touches_;
  bool pinching_ = false;
  bool anchorMode_ = false;
  std::optional<double> previousFocal_, previousSpan_;
  guint scrollTick_ = 0;
  std::optional<double> panLastX_;
  common::Argb backdrop_ = 0;
  ChartThemeWatch themeChanged_;
  common::Subscription changes_;
};

}  // namespace chart::ui
