/*
 * Lays out the price panel and the sub-panels under it in one scrolled column, and turns wheel,
 * touchpad, touch and mouse input into changes of the chart's transform. State notices,
 * allocations and a new header all lead to relayout, which works out the heights, rebuilds the
 * slots when the shown ids change and fills those near the view. A full-screen switch takes
 * several turns: an idle call changes the state, the column's next allocation follows, and a
 * second idle call restores focus and scroll. The destructor cancels the waiting idle and tick
 * callbacks, as they hold this, while the shared state lives on.
 */
#include "chart/ui/panel_column.h"

#include <algorithm>
#include <cmath>

#include "chart/candles/stale_candles.h"
#include "chart/header/indicator_orders.h"
#include "chart/market/order_flow_feeds.h"
#include "chart/model/chart_screen_layout.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/panels/sub_panel_texts.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/header/chart_add_ons.h"
#include "chart/viewport/chart_viewport.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/layout_context.h"

namespace chart::ui {

namespace st = chart::sub_panel_texts;
using indicators::ChartIndicatorId;

namespace {

constexpr double kBackToTopMs = 380;

// cubic-bezier(0.215, 0.61, 0.355, 1.0) at time t in 0..1.
double easeOutCubic(double t) {
  // The curve gives x and y by a parameter u, so u is first found for x = t and y is read there.
  // Both control x values lie in 0..1, so x grows with u and halving finds the one match.
  const double x1 = 0.215, y1 = 0.61, x2 = 0.355, y2 = 1.0;
  const auto bez = [](double a, double b, double u) {
    return 3 * a * u * (1 - u) * (1 - u) + 3 * b * u * u * (1 - u) + u * u * u;
  };
  // At t = 0.5 the first guess u = 0.5 gives x of about 0.339, too low, so lo rises to 0.5; u =
  // 0.75 then gives about 0.602 and hi comes down. Thirty halvings leave an interval of about a
  // billionth.
  double lo = 0, hi = 1, u = t;
  for (int i = 0; i < 30; ++i) {
    u = (lo + hi) / 2;
    (bez(x1, x2, u) < t ? lo : hi) = u;
  }
  return bez(y1, y2, u);
}

}  // namespace

PanelColumn::PanelColumn(std::shared_ptr<MyChartState> state, texts::Language language,
                         common::ui::ModalHost* modals)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), state_(std::move(state)), language_(language) {
  set_name("price-chart-panels-background");
  fillBackdrop();
  themeChanged_ = ChartThemeWatch([this] { fillBackdrop(); });
  pricePanel_ = std::make_unique<PricePanelWidget>(state_, language_, modals);
  // The pointer over the price panel points at a candle without a rebuild of the chart: the
  // sub-panels' crosshairs and readings follow it here, after the panel's own handlers.
  const auto followPointer = [this] {
    const auto pointed = state_->viewport().pointedCandleIndex;
    // Motion events come far more often than the pointed candle changes, so moves within one
    // candle stop here.
    if (pointed == subPanelsPointed_) return;
    subPanelsPointed_ = pointed;
    // Built again (a reading may be its builder's own); a chart band whose contents did not
    // change stays cached, so only the cursor band is painted.
    for (auto& [id, slot] : slots_)
      if (slot.panel) slot.panel->refresh();
  };
  auto& stack = pricePanel_->layerStack();
  stack.signal_motion_notify_event().connect(
      [followPointer](GdkEventMotion*) {
        followPointer();
        return false;
      },
      true);
  const auto crossed = [followPointer](GdkEventCrossing*) {
    followPointer();
    return false;
  };
  stack.signal_enter_notify_event().connect(crossed, true);
  stack.signal_leave_notify_event().connect(crossed, true);
  priceBox_.set_name("price-panel-box");
  // The drawing tools, when plugged in, stand on the left of the price panel.
  auto* priceRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  // No factory may be installed, and the factory may return nothing; drawingStrip_ is then null,
  // and the code below tests it before use.
  if (const auto& tools = ChartAddOns::installed().drawingTools)
    if ((drawingStrip_ = tools(state_, language_, modals))) {
      priceRow->pack_start(*drawingStrip_, Gtk::PACK_SHRINK);
      // relayout decides by the window's width whether the strip shows, so a show_all from outside
      // must not reveal it.
      drawingStrip_->set_no_show_all(true);
    }
  priceRow->pack_start(*pricePanel_, Gtk::PACK_EXPAND_WIDGET);
  priceBox_.pack_start(*priceRow, Gtk::PACK_EXPAND_WIDGET);
  column_.pack_start(priceBox_, Gtk::PACK_SHRINK);

  editBar_.set_name("price-edit-panels-bar");
  auto* arrows = Gtk::make_managed<Gtk::Image>();
  arrows->set_from_icon_name("view-sort-ascending-symbolic", Gtk::ICON_SIZE_MENU);
  arrows->set_pixel_size(18);
  auto* editText =
      Gtk::make_managed<Gtk::Label>(std::string(st::kMoveOrRemovePanels.form(language_)));
  editText->set_xalign(0);
  auto* done = Gtk::make_managed<Gtk::Button>(std::string(st::kDone.form(language_)));
  done->set_name("price-edit-panels-done");
  done->set_relief(Gtk::RELIEF_NONE);
  done->signal_clicked().connect([this] {
    state_->panels().panelEditMode = false;
    state_->notifyChanged();
  });
  editBar_.pack_start(*arrows, Gtk::PACK_SHRINK, 4);
  editBar_.pack_start(*editText, Gtk::PACK_EXPAND_WIDGET, 8);
  editBar_.pack_start(*done, Gtk::PACK_SHRINK);
  // The bar shows and hides by the state; a whole-page show must not reveal it, but its own
  // contents must come along when it shows.
  editBar_.show_all_children();
  editBar_.set_no_show_all(true);
  column_.pack_start(editBar_, Gtk::PACK_SHRINK);

  column_.signal_size_allocate().connect([this](Gtk::Allocation&) { columnAllocated(); });
  list_.set_name("price-reorderable-panels");
  // The sub-panels' plots keep the price plot's edges: beside them, room as wide as the strip.
  auto* listRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  if (drawingStrip_) {
    stripRoom_ = Gtk::make_managed<Gtk::Box>();
    stripRoom_->set_no_show_all(true);
    stripWidth_ = Gtk::SizeGroup::create(Gtk::SIZE_GROUP_HORIZONTAL);
    stripWidth_->add_widget(*drawingStrip_);
    stripWidth_->add_widget(*stripRoom_);
    listRow->pack_start(*stripRoom_, Gtk::PACK_SHRINK);
  }
  listRow->pack_start(list_, Gtk::PACK_EXPAND_WIDGET);
  column_.pack_start(*listRow, Gtk::PACK_SHRINK);
  bottomRoom_.set_name("price-panels-bottom-room");
  bottomRoom_.set_size_request(-1, static_cast<int>(kPanelsBottomRoom));
  bottomRoom_.set_no_show_all(true);
  column_.pack_start(bottomRoom_, Gtk::PACK_SHRINK);

  zoomView_.set_name("chart-zoom-view");
  // Keeps the event window beneath the panels' own, so they get the pointer first and this view
  // sees what they pass on.
  zoomView_.set_above_child(false);
  zoomView_.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::TOUCH_MASK |
                       Gdk::TOUCHPAD_GESTURE_MASK | Gdk::BUTTON_PRESS_MASK |
                       Gdk::BUTTON_RELEASE_MASK | Gdk::BUTTON1_MOTION_MASK);
  zoomView_.signal_scroll_event().connect(sigc::mem_fun(*this, &PanelColumn::onScroll), false);
  zoomView_.signal_event().connect(sigc::mem_fun(*this, &PanelColumn::onEvent), false);
  zoomView_.add(column_);

  scroll_.set_name("price-action-panels-scroll");
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroll_, zoomView_);
  scroll_.get_vadjustment()->signal_value_changed().connect([this] { scrolled(); });
  scroll_.signal_size_allocate().connect([this](Gtk::Allocation&) {
    // Many allocations can come before the idle turn; the flag makes them share one relayout.
    if (relayoutQueued_) return;
    relayoutQueued_ = true;
    // Not inside the allocation: the sizes change on the next turn.
    relayoutIdle_ = Glib::signal_idle().connect([this] {
      // Cleared before relayout, so an allocation that follows from the new sizes can queue
      // another pass.
      relayoutQueued_ = false;
      relayout();
      return false;
    });
  });
  overlay_.add(scroll_);

  backToTop_.set_name("price-back-to-top");
  auto* backBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  auto* backIcon = Gtk::make_managed<Gtk::Image>();
  backIcon->set_from_icon_name("go-top-symbolic", Gtk::ICON_SIZE_MENU);
  backBox->pack_start(*backIcon, Gtk::PACK_SHRINK);
  backBox->pack_start(*Gtk::make_managed<Gtk::Label>(std::string(st::kBackToTop.form(language_))),
                      Gtk::PACK_SHRINK);
  backToTop_.add(*backBox);
  backToTop_.signal_clicked().connect([this] { backToTop(); });
  backRevealer_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_CROSSFADE);
  backRevealer_.set_transition_duration(150);
  backRevealer_.add(backToTop_);
  backRevealer_.set_halign(Gtk::ALIGN_END);
  backRevealer_.set_valign(Gtk::ALIGN_END);
  backRevealer_.set_margin_bottom(12);
  overlay_.add_overlay(backRevealer_);
  overlay_.set_overlay_pass_through(backRevealer_, true);
  headerSlot_.set_name("price-chart-header-slot");
  pack_start(headerSlot_, Gtk::PACK_SHRINK);
  pack_start(overlay_, Gtk::PACK_EXPAND_WIDGET);

  // The live update rests while the chart is off screen.
  signal_map().connect([this] { state_->chartShown = true; });
  signal_unmap().connect([this] { state_->chartShown = false; });
  changes_ = state_->observe([this] { stateChanged(); });
  show_all();
  // show_all has just revealed the button too. It is put away again, and scrolled brings it back
  // when the position calls for it.
  backRevealer_.set_reveal_child(false);
  backRevealer_.set_visible(false);
  relayout();
}

PanelColumn::~PanelColumn() {
  relayoutIdle_.disconnect();
  toggleIdle_.disconnect();
  restoreIdle_.disconnect();
  if (scrollTick_) scroll_.remove_tick_callback(scrollTick_);
  closeChartPinchArea();
}

void PanelColumn::closeChartPinchArea() {
  stopZoomAnimation();
  disposeZoomListeners();
}

// Drops zoom steps that are still waiting. Setting the tick id to 0 matters as well: onScroll
// takes any other value to mean that a tick is already booked.
void PanelColumn::stopZoomAnimation() {
  pinchIdle_.disconnect();
  if (zoomTick_) zoomView_.remove_tick_callback(zoomTick_);
  zoomTick_ = 0;
  pendingWheel_.clear();
}

void PanelColumn::disposeZoomListeners() {
  // The page's scroll was held still for the pinch: let it go where it stands.
  if (pinching_) scroll_.set_kinetic_scrolling(true);
  // The chart outlives its column: the touches this column told it of end here, so it is not
  // left pinching (which would hold back its loads of older candles).
  for (const auto& [id, at] : touches_) onChartPointerUp(*state_, id);
}

void PanelColumn::fillBackdrop() {
  backdrop_ = panelBackdropColour(chartThemeDark());
  common::ui::setWidgetCss(*this,
                           "* { background-color: " + common::ui::cssColour(backdrop_) + "; }");
}

// Null has two causes: the id has no slot, or its slot is empty because the panel lies away from
// the view.
SubPanelWidget* PanelColumn::subPanel(ChartIndicatorId id) {
  const auto at = slots_.find(id);
  return at == slots_.end() ? nullptr : at->second.panel.get();
}

void PanelColumn::stateChanged() {
  // The loop at the end refreshes every built panel, so the pointed candle is noted here to spare
  // followPointer the same work.
  subPanelsPointed_ = state_->viewport().pointedCandleIndex;
  // The live order-flow feeds follow the chart's symbol, panels and activity.
  market::fetchLargeTrades(*state_);
  market::startLiquidationFeed(*state_);
  // Goes before the refresh loop, since it can drop panels and build others.
  relayout();
  // The previous coin's or timeframe's rows, until the new ones apply (the price panel says so).
  list_.set_opacity(candleStaleness(*state_) == CandleStaleness::Fresh ? 1.0 : 0.5);
  for (auto& [id, slot] : slots_)
    if (slot.panel) slot.panel->refresh();
}

void PanelColumn::relayout() {
  auto& s = *state_;
  const auto shown = visibleSubPanelIds(s);
  if (shown.empty()) s.panels().panelEditMode = false;
  // A panel shown alone can vanish from the shown ids. Left set, its id would hide the price panel
  // and every slot, and the column would be empty.
  if (s.panels().fullScreenPanelId &&
      std::ranges::find(shown, *s.panels().fullScreenPanelId) == shown.end())
    s.panels().fullScreenPanelId.reset();
  const double windowWidth = s.screen().width;
  const bool compact = windowWidth < 600;
  const bool full = s.panels().fullScreenPanelId.has_value();
  // On narrow layouts the strip gives way to the compact drawing tools in the header. A panel
  // shown alone has no price panel to line up with: it takes the whole width.
  if (drawingStrip_) {
    // A width of 0 means not known yet and does not count as narrow, so the strip shows until a
    // real width arrives.
    const bool strip = !(windowWidth > 0 && common::isNarrowWidth(windowWidth));
    drawingStrip_->set_visible(strip);
    stripRoom_->set_visible(strip && !full);
  }
  const double minPrice = minPricePanelHeight(windowWidth, activeIndicators(s.indicators()));
  const double total = get_allocated_height();
  // Before the first allocation the height is 1 at most, which is passed on as no height at all.
  const bool tall =
      usesTallLayout(total > 1 ? std::optional(total) : std::nullopt,
                     panelAreaMinHeight(windowWidth, activeIndicators(s.indicators())));
  // At the width it is given: a wrapped notice in the header is taller than its one line.
  int headerMin = 0, headerHeight = 0;
  headerSlot_.get_preferred_height_for_width(std::max(1, get_allocated_width()), headerMin,
                                             headerHeight);
  // The room left under the header, which the tall layout shares out among the panels; a header
  // taller than the column leaves 0, not a negative height.
  const double m = std::max(0.0, total - headerHeight);
  placeHeader(!tall);
  const auto heights =
      tall ? tallPanelHeights(m, shown, compact, minPrice) : shortPanelHeights(minPrice);
  s.panels().subPanelExtents =
      subPanelExtents(shown, heights, s.panels().fullScreenPanelId, !compact);
  // Whole pixels by the panels' edges, so that the heights add up to the view's.
  const auto pixels = [](double top, double height) {
    // Rounds the edges instead of the heights. Three panels of 100.4 have edges at 0, 100.4, 200.8
    // and 301.2, which gives 100, 101 and 100, or 301 in all; rounding each height would give 300
    // and leave a gap.
    return static_cast<int>(std::lround(top + height) - std::lround(top));
  };
  priceBox_.set_size_request(-1, pixels(0, heights.price));
  priceBox_.set_visible(!full);
  editBar_.set_visible(s.panels().panelEditMode && !full);
  bottomRoom_.set_visible(!shown.empty() && compact && !full);
  // Any change in the ids or their order makes new boxes, and otherwise boxes and panels are kept.
  // It has to happen before the loops below, as at() throws for an id without a slot.
  if (shown != slotIds_) rebuildSlots(shown);
  for (const auto id : shown)
    slots_.at(id).box->set_visible(!full || s.panels().fullScreenPanelId == id);
  for (const auto& extent : s.panels().subPanelExtents)
    slots_.at(extent.key).box->set_size_request(-1, pixels(extent.top, extent.height));
  fillSlots();
  scrolled();
}

// Takes out the earlier header without destroying it, as the widget belongs to the caller. The new
// one may have another height, so the panels are laid out again.
void PanelColumn::setHeader(Gtk::Widget& header) {
  for (auto* child : headerSlot_.get_children()) headerSlot_.remove(*child);
  headerSlot_.pack_start(header, Gtk::PACK_SHRINK);
  headerSlot_.show_all();
  relayout();
}

void PanelColumn::placeHeader(bool inColumn) {
  // Each relayout calls this, so the slot moves only when the layout changes between tall and
  // short.
  if (inColumn == headerInColumn_) return;
  headerInColumn_ = inColumn;
  // A member, not managed: taking it out of its box keeps it alive.
  headerSlot_.get_parent()->remove(headerSlot_);
  if (inColumn) {
    column_.pack_start(headerSlot_, Gtk::PACK_SHRINK);
    column_.reorder_child(headerSlot_, 0);
  } else {
    pack_start(headerSlot_, Gtk::PACK_SHRINK);
    reorder_child(headerSlot_, 0);
  }
}

void PanelColumn::rebuildSlots(const std::vector<ChartIndicatorId>& shown) {
  for (auto& [id, slot] : slots_) {
    // The slot owns its panel apart from the box, so the panel goes first. The boxes come from a
    // plain new and are not managed, hence the delete.
    slot.panel.reset();
    list_.remove(*slot.box);
    delete slot.box;
  }
  slots_.clear();
  slotIds_ = shown;
  for (const auto id : shown) {
    auto* box = new Gtk::Box(Gtk::ORIENTATION_VERTICAL);
    box->set_name(indicators::subPanelSlotKey(id));
    box->drag_dest_set({Gtk::TargetEntry(kSubPanelDragTarget, Gtk::TARGET_SAME_APP)},
                       Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_MOVE);
    box->signal_drag_data_received().connect([this, id](const Glib::RefPtr<Gdk::DragContext>&, int,
                                                        int, const Gtk::SelectionData& data, guint,
                                                        guint) {
      // The drag carries an indicator key as text; a text that names no indicator is ignored.
      const auto dragged = indicators::indicatorFromKey(data.get_data_as_string());
      if (!dragged) return;
      const auto ids = visibleSubPanelIds(*state_);
      // Both places are looked up at the drop, in the order shown then. With A, B and C on show,
      // dropping C on A gives from 2 and to 0.
      const auto from = std::ranges::find(ids, *dragged) - ids.begin();
      const auto to = std::ranges::find(ids, id) - ids.begin();
      // The move changes the order, which makes rebuildSlots delete the very box whose handler is
      // running, so it waits for an idle turn. The call holds the state and not the column, so it
      // stays valid if the column goes first.
      Glib::signal_idle().connect_once([state = state_, from, to] {
        moveSubPanel(*state, static_cast<int>(from), static_cast<int>(to));
      });
    });
    list_.pack_start(*box, Gtk::PACK_SHRINK);
    box->show();
    // The box starts empty; fillSlots gives it a panel once it is near the view.
    slots_[id] = Slot{box, nullptr};
  }
}

void PanelColumn::fillSlots() {
  auto& s = *state_;
  const auto adjustment = scroll_.get_vadjustment();
  std::optional<PanelViewport> viewport;
  // Until the scroller is realised and has a page height there is no position to judge by, and
  // subPanelsInView is given none.
  if (scroll_.get_realized() && adjustment->get_page_size() > 0)
    viewport = PanelViewport{adjustment->get_value(), adjustment->get_page_size()};
  s.panels().panelsNearView = subPanelsInView(s.panels().subPanelExtents, viewport);
  for (auto& [id, slot] : slots_) {
    const bool near =
        std::ranges::find(s.panels().panelsNearView, id) != s.panels().panelsNearView.end();
    // Panels exist only while near the view. An emptied box keeps the size request that relayout
    // gave it, so the column's length and the scroll position hold when panels come and go.
    if (near && !slot.panel) {
      slot.panel = std::make_unique<SubPanelWidget>(
          state_, id, language_,
          SubPanelWidget::Actions{[this](ChartIndicatorId which) { toggleFullScreen(which); }});
      slot.box->pack_start(*slot.panel, Gtk::PACK_EXPAND_WIDGET);
    } else if (!near && slot.panel) {
      slot.box->remove(*slot.panel);
      slot.panel.reset();
    }
  }
}

void PanelColumn::scrolled() {
  const auto adjustment = scroll_.get_vadjustment();
  const bool visible = backToTopVisible(true, adjustment->get_value(),
                                        state_->panels().fullScreenPanelId.has_value());
  // The revealer has to be visible before it can fade in. On the way out it is hidden at once,
  // without a fade.
  if (visible) backRevealer_.set_visible(true);
  backRevealer_.set_reveal_child(visible);
  if (!visible) backRevealer_.set_visible(false);
  const auto in = state_->model().viewportInputs();
  // Keeps the button clear of the width reserved on the right: 60 px there gives a margin of 82.
  backRevealer_.set_margin_end(static_cast<int>(reservedRightWidth(in) + 22));
  // The panels near the view follow the scroll position.
  std::optional<PanelViewport> viewport;
  if (adjustment->get_page_size() > 0)
    viewport = PanelViewport{adjustment->get_value(), adjustment->get_page_size()};
  // This runs at each scroll step, so the slots are touched only when the set of near panels
  // differs from the stored one.
  if (subPanelsInView(state_->panels().subPanelExtents, viewport) !=
      state_->panels().panelsNearView)
    fillSlots();
}

void PanelColumn::toggleFullScreen(ChartIndicatorId id) {
  // A switch still waiting counts as made: a second one undoes it.
  const auto current =
      toggleIdle_.connected() ? fullScreenAfterToggle_ : state_->panels().fullScreenPanelId;
  // With A shown alone, toggling A asks for all panels, while toggling B asks for B alone.
  const bool entering = current != id;
  // The offset is stored only when leaving the full list. Going straight from one lone panel to
  // another keeps the first offset, which is the one to come back to.
  if (entering && !state_->panels().fullScreenPanelId)
    savedScrollOffset_ = scroll_.get_vadjustment()->get_value();
  fullScreenAfterToggle_ = entering ? std::optional(id) : std::nullopt;
  // Its button is built again: the keyboard goes back to it, whichever way the panel went.
  focusAfterToggle_ = id;
  toggleIdle_.disconnect();
  toggleIdle_ = Glib::signal_idle().connect([this] {
    const auto target = fullScreenAfterToggle_;
    // Two clicks before this turn cancel out: the target equals the present state, so nothing is
    // switched and the focus request is dropped.
    if (target == state_->panels().fullScreenPanelId) {
      focusAfterToggle_.reset();
      return false;
    }
    // Without a target this is a way back, and the panel now alone is the one to toggle off. The
    // test above ensures that there is one.
    const auto id = target ? *target : *state_->panels().fullScreenPanelId;
    // The scroll step waits for the new layout: the panel's box, or the page's length back.
    scrollAfterLayout_ =
        toggleFullScreenPanel(*state_, id) ? ScrollAfterLayout::Top : ScrollAfterLayout::Saved;
    // Asks for an allocation even if no size changed, because columnAllocated finishes the switch.
    column_.queue_resize();
    return false;
  });
}

bool PanelColumn::closeFullScreen() {
  const auto current =
      toggleIdle_.connected() ? fullScreenAfterToggle_ : state_->panels().fullScreenPanelId;
  // Counts a switch that still waits, so Escape right after the click undoes it. The true returned
  // means the key is used up, though the panel closes only on the idle turn.
  if (!current) return false;
  toggleFullScreen(*current);
  return true;
}

void PanelColumn::columnAllocated() {
  if (scrollAfterLayout_ == ScrollAfterLayout::None) return;
  // Taken and cleared in one step, so later allocations do not scroll the page again.
  const auto kind = std::exchange(scrollAfterLayout_, ScrollAfterLayout::None);
  restoreIdle_.disconnect();
  restoreIdle_ = Glib::signal_idle().connect([this, kind] {
    if (const auto id = std::exchange(focusAfterToggle_, std::nullopt)) {
      // The keyboard stays on the panel it switched: its button was built again. First, as
      // the focus scrolls the page to it; the saved place is then put back.
      const auto name = "price-panel-fullscreen:" + std::string(indicators::indicatorKey(*id));
      // The panel may not be built, or may lack the button; the focus is then left alone and the
      // scroll step still runs.
      if (auto* panel = subPanel(*id))
        if (auto* button = common::ui::findNamedWidget(*panel, name)) button->grab_focus();
    }
    const auto adjustment = scroll_.get_vadjustment();
    if (kind == ScrollAfterLayout::Top) {
      adjustment->set_value(0);
    } else if (savedScrollOffset_) {
      // The list may be shorter than before. A saved 900 with an upper of 1400 and a page of 600
      // lands on 800, and a list shorter than the page gives 0.
      const double most = adjustment->get_upper() - adjustment->get_page_size();
      adjustment->set_value(std::clamp(*savedScrollOffset_, 0.0, std::max(0.0, most)));
      savedScrollOffset_.reset();
    }
    return false;
  });
}

void PanelColumn::backToTop() {
  // A second press drops the running animation and starts a new one from wherever the page has got
  // to.
  if (scrollTick_) scroll_.remove_tick_callback(scrollTick_);
  const double from = scroll_.get_vadjustment()->get_value();
  const gint64 start = g_get_monotonic_time();
  scrollTick_ =
      scroll_.add_tick_callback([this, from, start](const Glib::RefPtr<Gdk::FrameClock>&) {
        // The clock counts microseconds, so it is divided down to milliseconds. Starting from 600
        // px, 190 ms gives t = 0.5, which eases to about 0.875 and leaves the page at about 75 px.
        const double t = std::min(1.0, (g_get_monotonic_time() - start) / 1000.0 / kBackToTopMs);
        scroll_.get_vadjustment()->set_value(from * (1 - easeOutCubic(t)));
        if (t < 1) return true;
        scrollTick_ = 0;
        return false;
      });
}

ZoomFrame PanelColumn::zoomFrame() {
  auto in = state_->model().viewportInputs();
  return {plotWidth(in), state_->viewport().maxScale, visibleCandleFraction(in), 0};
}

// Zoom positions are measured from the price panel's left edge, not the column's. With a strip 40
// px wide beside the panel, an x of 300 becomes 260.
double PanelColumn::pointerXInPricePanel(double x, double y) {
  int px = 0, py = 0;
  zoomView_.translate_coordinates(*pricePanel_, static_cast<int>(x), static_cast<int>(y), px, py);
  return px;
}

bool PanelColumn::onScroll(GdkEventScroll* event) {
  auto* device = gdk_event_get_source_device(reinterpret_cast<GdkEvent*>(event));
  // Only a real mouse wheel can zoom here; scrolling from a touchpad or another device is left to
  // the page.
  if (!device || gdk_device_get_source(device) != GDK_SOURCE_MOUSE) return false;
  double dy = 0;
  // Brings the kinds of wheel event to one scale, where up is negative: a smooth delta of 0.5
  // counts as half a notch.
  switch (event->direction) {
    case GDK_SCROLL_UP:
      dy = -kWheelNotchDelta;
      break;
    case GDK_SCROLL_DOWN:
      dy = kWheelNotchDelta;
      break;
    case GDK_SCROLL_SMOOTH:
      dy = event->delta_y * kWheelNotchDelta;
      break;
    default:
      return false;
  }
  if (dy == 0) return false;
  const bool modifier = (event->state & (GDK_CONTROL_MASK | GDK_META_MASK)) != 0;
  const auto adjustment = scroll_.get_vadjustment();
  const double extent = std::max(0.0, adjustment->get_upper() - adjustment->get_page_size());
  if (!wheelZooms(modifier, extent)) return false;  // the page scrolls
  // With no candles there is nothing to zoom, but the event is still used up, so the page does not
  // scroll instead.
  if (state_->candleCount() == 0) return true;
  // The pointer can move between notches, so each one keeps its own x.
  pendingWheel_.emplace_back(dy, pointerXInPricePanel(event->x, event->y));
  if (!zoomTick_) {
    // Every notch of a frame is applied at once, before the draw.
    zoomTick_ = zoomView_.add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>&) {
      zoomTick_ = 0;
      applyPendingZoom();
      return false;
    });
  }
  return true;
}

void PanelColumn::applyPendingZoom() {
  if (pendingWheel_.empty() || !state_->mounted()) return;
  const auto frame = zoomFrame();
  auto m = state_->viewport().transform();
  // Each notch works on the result of the one before, so their order counts. The state is then set
  // once for the whole batch, and not at all if the transform came out the same.
  for (const auto& [dy, x] : pendingWheel_) m = wheelZoomTransform(m, dy, x, frame);
  pendingWheel_.clear();
  if (m != state_->viewport().transform()) state_->setChartTransform(m, true);
}

bool PanelColumn::onEvent(GdkEvent* event) {
  switch (event->type) {
    case GDK_TOUCHPAD_PINCH: {
      const auto& pinch = event->touchpad_pinch;
      const auto frame = zoomFrame();
      if (pinch.phase == GDK_TOUCHPAD_GESTURE_PHASE_BEGIN) {
        trackpadPinch_.begin(state_->viewport().transform(), frame);
      } else if (pinch.phase == GDK_TOUCHPAD_GESTURE_PHASE_UPDATE) {
        // GTK gives the scale relative to the start of the pinch, not to the last event. A newer
        // update can therefore replace one that still waits without losing any zoom.
        const double scale = pinch.scale;
        // After the current dispatch, on the transform current then.
        pinchIdle_.disconnect();
        pinchIdle_ = Glib::signal_idle().connect([this, scale] {
          if (!state_->mounted()) return false;
          if (auto m = trackpadPinch_.update(scale, state_->viewport().transform(), zoomFrame()))
            state_->setChartTransform(*m, true);
          return false;
        });
      } else {
        // Both the end and the cancel phase come here.
        trackpadPinch_.end();
      }
      return true;
    }
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
      onTouch(&event->touch);
      return false;  // the panels still see the touch
    case GDK_BUTTON_PRESS:
    case GDK_MOTION_NOTIFY:
    case GDK_BUTTON_RELEASE:
      return onPan(event);
    default:
      return false;
  }
}

bool PanelColumn::onPan(GdkEvent* event) {
  auto& s = *state_;
  double x = 0, y = 0;
  gdk_event_get_coords(event, &x, &y);
  if (event->type == GDK_BUTTON_PRESS) {
    // Only the primary button pans, and neither during a pinch nor on an empty chart.
    if (event->button.button != 1 || s.viewport().isPinching || s.candleCount() == 0) return false;
    int px = 0, py = 0;
    zoomView_.translate_coordinates(*pricePanel_, static_cast<int>(x), static_cast<int>(y), px, py);
    if (py < 0 || py > pricePanel_->get_allocated_height()) return false;  // not on the price panel
    // Clears what an earlier gesture left, then marks the new pan and holds the price range. From
    // here a set panLastX_ means that a pan is running.
    s.resetChartViewport();
    s.viewport().panPointer = 0;
    s.holdPriceRange();
    panLastX_ = x;
    return false;
  }
  if (!panLastX_) return false;
  if (event->type == GDK_BUTTON_RELEASE) {
    panLastX_.reset();
    s.resetChartViewport();
    return false;
  }
  const auto buttons = (event->motion.state & GDK_BUTTON1_MASK) ? kPrimaryButton : 0;
  const double dx = x - *panLastX_;
  panLastX_ = x;
  // The release can be missed, for example outside the window. A motion without the button held
  // ends the pan, so the chart does not stick to the pointer.
  if (!buttons) {
    panLastX_.reset();
    panPointerMoved(s, PointerKind::Mouse, buttons, dx);  // forgets the pan
    return false;
  }
  const double w = zoomFrame().plotWidth;
  const double scale = s.viewport().scale();
  if (w > 0 && dx != 0) {
    // Keeps the plot covered: at a width of 800 and scale 2 the translation stays within -800..0,
    // so a drag of 30 from -10 stops at 0. At scale 1 both limits are 0 and nothing moves. The
    // inner min keeps the lower limit from rising above the upper one at scales below 1.
    const double tx = std::clamp(matrixTranslationX(s.viewport().transform()) + dx,
                                 std::min(0.0, w * (1 - scale)), 0.0);
    s.setChartTransform(zoomMatrix(scale, tx, matrixTranslationY(s.viewport().transform())), true);
  }
  // Gets the pointer's full step, even where the clamp held the chart back.
  panPointerMoved(s, PointerKind::Mouse, buttons, dx);
  return true;
}

void PanelColumn::onTouch(GdkEventTouch* event) {
  const int id = touchPointerId(event->sequence);
  const auto at =
      std::ranges::find(touches_, id, &std::pair<int, std::pair<double, double>>::first);
  const auto frame = zoomFrame();
  if (event->type == GDK_TOUCH_BEGIN) {
    if (at == touches_.end()) touches_.push_back({id, {event->x, event->y}});
    // Another finger changes the midpoint and the distance at a stroke. Forgetting the last ones
    // makes the next update a new starting point, so the chart does not jump.
    previousFocal_.reset();
    previousSpan_.reset();
    onChartPointerDown(*state_, PointerKind::Touch, id);
    // The second finger starts the pinch; a third joins without starting it again.
    if (!pinching_ && touches_.size() >= 2) {
      pinching_ = true;
      // Settled once for the whole pinch: zoom about the anchor if it is in sight at the start,
      // else about the point between the fingers.
      anchorMode_ = frame.plotWidth > 0 && frame.anchorFraction &&
                    isAnchorVisible(anchorScreenX(state_->viewport().transform(), frame.plotWidth,
                                                  *frame.anchorFraction),
                                    frame.plotWidth);
      scroll_.set_kinetic_scrolling(false);  // the page holds still while fingers zoom
      onChartPinchStart(*state_);
    }
    return;
  }
  // A touch whose start was not seen here is ignored.
  if (at == touches_.end()) return;
  if (event->type == GDK_TOUCH_UPDATE) {
    at->second = {event->x, event->y};
    if (!pinching_ || touches_.size() < 2) return;
    // The two touches that landed first lead the pinch; others are tracked but do not steer it.
    const auto [x0, y0] = touches_[0].second;
    const auto [x1, y1] = touches_[1].second;
    const double focal = pointerXInPricePanel((x0 + x1) / 2, (y0 + y1) / 2);
    const double span = std::hypot(x1 - x0, y1 - y0);
    // The first update after a change of fingers only records its values. Zero spans are shut out
    // because the zoom step is a ratio: from 100 to 120 px it is 1.2.
    if (previousFocal_ && previousSpan_ && *previousSpan_ > 0 && span > 0 && frame.plotWidth > 0) {
      double oldFocal = *previousFocal_, newFocal = focal;
      if (anchorMode_) {
        // With equal old and new points the pinch only scales, and a drift of the fingers does not
        // shift the chart.
        oldFocal = newFocal =
            anchorScreenX(state_->viewport().transform(), frame.plotWidth, *frame.anchorFraction);
      }
      if (auto m =
              pinchZoomTransform(state_->viewport().transform(), span / *previousSpan_, oldFocal,
                                 newFocal, pricePanel_->get_allocated_height(), frame)) {
        state_->setChartTransform(*m, true);
      }
    }
    previousFocal_ = focal;
    previousSpan_ = span;
    return;
  }
  // Reached for an end and for a cancel. The touch is erased before the count below, so with three
  // fingers down the pinch goes on after one lifts and ends at the next.
  touches_.erase(at);
  previousFocal_.reset();
  previousSpan_.reset();
  onChartPointerUp(*state_, id);
  if (pinching_ && touches_.size() < 2) {
    pinching_ = false;
    scroll_.set_kinetic_scrolling(true);
    onChartPinchEnd(*state_);
  }
}

}  // namespace chart::ui
