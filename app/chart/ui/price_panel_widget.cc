#include "chart/ui/price_panel_widget.h"

#include <algorithm>
#include <utility>

#include "chart/candles/candle_texts.h"
#include "chart/candles/stale_candles.h"
#include "chart/export/export_texts.h"
#include "chart/liquidity/liquidity_texts.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/chart_paint_texts.h"
#include "chart/paint/price_panel_drawings.h"
#include "chart/paint/price_panel_scroll.h"
#include "chart/ui/chart_capture.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/header/chart_add_ons.h"
#include "chart/ui/liquidity/liquidity_settings_sheet.h"
#include "chart/viewport/chart_viewport.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/colours/widget_colours.h"
#include "drawings/chart/chart_drawings.h"

namespace chart::ui {

namespace ct = chart::chart_texts;

namespace {

// A small icon button over the chart, named for what it does (an icon alone says its name).
void makeSettingsButton(Gtk::Button& button, const char* key, const std::string& label, int px) {
  button.set_name(key);
  button.set_relief(Gtk::RELIEF_NONE);
  button.set_tooltip_text(label);
  button.get_accessible()->set_name(label);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("preferences-system-symbolic", Gtk::ICON_SIZE_MENU);
  icon->set_pixel_size(px);
  button.set_image(*icon);
  button.set_halign(Gtk::ALIGN_START);
  button.set_valign(Gtk::ALIGN_START);
  button.set_no_show_all(true);
  common::ui::setWidgetCss(button,
                           "* { padding: 0; min-width: 0; min-height: 0; border-radius: 4px; }");
}

// Rows that are not the chosen coin's or timeframe's: the surface colour over them.
void paintStaleVeil(cairo_t* cr, double width, double height, const paint::ChartStyle& style) {
  cairo_save(cr);
  paint::setColour(cr, style.surface, 0.6);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

PricePanelWidget::~PricePanelWidget() { placeButtons_.disconnect(); }

PricePanelWidget::PricePanelWidget(std::shared_ptr<MyChartState> state, texts::Language language,
                                   common::ui::ModalHost* modals)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(std::move(state)),
      language_(language),
      modals_(modals),
      liquidity_(state_, [this] { dataChanged(); }) {
  set_name("price-panel");
  // The axis is measured in the axis font; the model may outlive this panel, so it keeps a
  // painter of its own.
  state_->model().setTextMeasure([axisText = std::make_shared<paint::TextPainter>()](
                                     std::string_view t, double size, int weight) {
    return axisText->measure(t, size, weight).width;
  });
  readoutToggle_.set_name("price-chart-readout-toggle");
  readoutToggle_.set_relief(Gtk::RELIEF_NONE);
  readoutToggle_.set_valign(Gtk::ALIGN_START);
  readoutToggle_.signal_clicked().connect([this] {
    showReadout_ = !showReadout_;
    updateToggle();
  });
  legend_.set_no_show_all(true);
  // The layout by width changes at 540 px; the lines follow on the next turn (not while
  // allocating).
  legend_.signal_size_allocate().connect([this](Gtk::Allocation& a) {
    if ((a.get_width() >= 540) != legendWide_) placeLiquidityButtons();
  });
  header_.pack_start(readoutToggle_, Gtk::PACK_SHRINK);
  const std::string settingsLabel(liquidity_texts::kSettingsButton.form(language_));
  makeSettingsButton(legendSettings_, "price-liquidity-settings", settingsLabel,
                     static_cast<int>(paint::legendControlGap(style_) - 4));
  legendSettings_.signal_clicked().connect([this] { openLiquiditySettings(legendSettings_); });
  header_.pack_start(legend_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(header_, Gtk::PACK_SHRINK);
  // The sketch bar and the placement hint of the drawings, when they are plugged in.
  for (const auto* factory :
       {&ChartAddOns::installed().sketchBar, &ChartAddOns::installed().drawingHint})
    if (*factory)
      if (auto* widget = (*factory)(state_, language_, modals_))
        pack_start(*widget, Gtk::PACK_SHRINK);
  stack_.set_name("price-area");
  stack_.set_margin_top(4);
  stack_.set_hexpand(true);
  stack_.set_vexpand(true);
  stack_.add_events(Gdk::POINTER_MOTION_MASK | Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK |
                    Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK);
  stack_.signal_draw().connect(sigc::mem_fun(*this, &PricePanelWidget::drawStack));
  // A window of its own, drawn without the toolkit's double buffer: that cleared a copy of the
  // region, had every parent fill its background into it and copied it to the window. The
  // frame is put together in a surface of the X server instead (`frameSurface_`), so the
  // window still shows no half-drawn frame.
  stack_.signal_realize().connect([this] {
    // On X11 only (by type name: Xlib's macros clash with ours); elsewhere a child's native
    // window is not one that draws as it does there.
    GdkWindow* window = stack_.get_window()->gobj();
    const GType x11 = g_type_from_name("GdkX11Window");
    if (!x11 || !G_TYPE_CHECK_INSTANCE_TYPE(window, x11) || !gdk_window_ensure_native(window))
      return;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(GTK_WIDGET(stack_.gobj()), FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
  });
  stack_.signal_unrealize().connect([this] { frameSurface_.clear(); });
  if (const auto& hook = ChartAddOns::installed().drawingPointer) {
    drawingHook_ = hook(state_, language_, modals_, [this] { dataChanged(); });
    // The keys of the drawings reach the plot once it was clicked.
    stack_.set_can_focus(true);
    stack_.get_accessible()->set_name(drawingHook_->name());
    // Touches come by sequence, so the layer tells a second finger from the first.
    stack_.add_events(Gdk::TOUCH_MASK);
    stack_.signal_touch_event().connect(sigc::mem_fun(*this, &PricePanelWidget::drawingTouch));
  }
  stack_.signal_button_press_event().connect(sigc::mem_fun(*this, &PricePanelWidget::drawingPress));
  stack_.signal_button_release_event().connect(
      sigc::mem_fun(*this, &PricePanelWidget::drawingRelease));
  stack_.signal_key_press_event().connect(sigc::mem_fun(*this, &PricePanelWidget::drawingKey));
  stack_.signal_motion_notify_event().connect([this](GdkEventMotion* e) {
    const bool pressed = (e->state & GDK_BUTTON1_MASK) != 0;
    const bool taken =
        drawingHook_ && drawingHook_->motion(paint::drawingLayerViewport(frame_, *state_),
                                             kMousePointer, {e->x, e->y}, pressed);
    pointerAt(PointerEventKind::Move, e->x, e->y);
    // A drawing gesture keeps the chart's pan away.
    return taken;
  });
  // The pointer that comes in points at once: the crosshair shows before it moves again.
  stack_.signal_enter_notify_event().connect([this](GdkEventCrossing* e) {
    pointerAt(PointerEventKind::Move, e->x, e->y);
    return false;
  });
  stack_.signal_leave_notify_event().connect([this](GdkEventCrossing* e) {
    pointerAt(PointerEventKind::End, e->x, e->y);
    return false;
  });
  stack_.signal_size_allocate().connect([this](Gtk::Allocation& a) {
    if (state_->chartWidth() != a.get_width()) state_->setChartWidth(a.get_width());
    dataChanged();
  });
  stackOverlay_.add(stack_);
  makeSettingsButton(chartSettings_, "price-liquidity-settings-chart", settingsLabel, 16);
  chartSettings_.set_halign(Gtk::ALIGN_END);
  chartSettings_.set_margin_top(2);
  chartSettings_.signal_clicked().connect([this] { openLiquiditySettings(chartSettings_); });
  stackOverlay_.add_overlay(chartSettings_);
  if (const auto& selection = ChartAddOns::installed().drawingSelection)
    if ((drawingSelection_ = selection(state_, language_, modals_)))
      stackOverlay_.add_overlay(*drawingSelection_);
  if (const auto& badge = ChartAddOns::installed().smcBadge)
    if (auto* widget = badge(state_, language_, modals_)) stackOverlay_.add_overlay(*widget);
  staleNote_.set_name("price-chart-stale-note");
  staleNote_.set_halign(Gtk::ALIGN_CENTER);
  staleNote_.set_valign(Gtk::ALIGN_CENTER);
  staleNote_.set_line_wrap(true);
  staleNote_.set_justify(Gtk::JUSTIFY_CENTER);
  staleNote_.set_no_show_all(true);
  common::ui::setWidgetCss(staleNote_,
                           "* { padding: 6px 12px; border-radius: 4px; font-weight: 600; "
                           "background: rgba(128,128,128,0.25); }");
  stackOverlay_.add_overlay(staleNote_);
  stackOverlay_.set_overlay_pass_through(staleNote_, true);
  pack_start(stackOverlay_, Gtk::PACK_EXPAND_WIDGET);
  stateChanges_ = state_->observe([this] {
    updateStaleNote();
    dataChanged();
  });
  updateStaleNote();
  // The legend paints with the style too: both take the new colours in the same frame.
  themeChanged_ = ChartThemeWatch([this] {
    style_ = paint::chartStyleOf(common::ui::colorSetOf(*this), state_->screen(), chartThemeDark());
    dataChanged();
  });
  updateToggle();
  show_all();
}

void PricePanelWidget::updateToggle() {
  readoutToggle_.set_image_from_icon_name(showReadout_ ? "go-up-symbolic" : "go-down-symbolic",
                                          Gtk::ICON_SIZE_BUTTON);
  const std::string what((showReadout_ ? ct::kHideValues : ct::kShowValues).form(language_));
  readoutToggle_.set_tooltip_text(what);
  // An icon alone says its icon's name aloud, not what it does.
  readoutToggle_.get_accessible()->set_name(what);
  legend_.set_visible(showReadout_);
  refreshLegend();
}

void PricePanelWidget::updateStaleNote() {
  const auto staleness = candleStaleness(*state_);
  stale_ = staleness != CandleStaleness::Fresh;
  if (stale_) {
    const auto& text =
        staleness == CandleStaleness::Loading ? export_texts::kLoading : candle_texts::kLoadFailed;
    const std::string label(text.form(language_));
    if (staleNote_.get_text() != label) staleNote_.set_text(label);
  }
  if (staleNote_.get_visible() != stale_) staleNote_.set_visible(stale_);
  legend_.set_opacity(stale_ ? 0.5 : 1.0);
}

void PricePanelWidget::dataChanged() {
  dataDirty_ = true;
  stack_.queue_draw();
}

void PricePanelWidget::refreshLegend() {
  if (!showReadout_) {
    legendLines_.clear();
    placeLiquidityButtons();
    return;
  }
  const auto width = std::max(0, legend_.get_allocated_width());
  legendWide_ = width >= 540;
  legendLines_ = paint::legendLayout(frame_.legendLines, width);
  placeLiquidityButtons();
}

void PricePanelWidget::placeLiquidityButtons() {
  if (placeButtons_.connected()) return;
  placeButtons_ = Glib::signal_idle().connect([this] {
    const bool attached = state_->liquidityOverlayEnabled() && state_->liquidity().depthStream;
    const auto& g = frame_.geometry;
    const bool chartButton = attached && g.usable();
    if (chartButton) {
      const double ladder = liquidity_.ladderShown() ? liquidityBandWidth(state_->screen()) : 0;
      chartSettings_.set_margin_end(static_cast<int>(g.width - g.plotWidth() + ladder + 2));
    }
    if (chartSettings_.get_visible() != chartButton) chartSettings_.set_visible(chartButton);
    // The selected drawing's row keeps to the plot, left of the price axis.
    if (drawingSelection_ && g.usable())
      drawingSelection_->set_margin_end(static_cast<int>(g.width - g.plotWidth() + 2));
    if (showReadout_ && (legend_.get_allocated_width() >= 540) != legendWide_) {
      legendWide_ = !legendWide_;
      legendLines_ = paint::legendLayout(frame_.legendLines, legendWide_ ? 540 : 0);
    }
    // Only the lines whose text changed are laid out again.
    legend_.show(showReadout_ ? legendLines_ : std::vector<paint::LegendLine>{}, style_,
                 &legendSettings_);
    const bool legendButton = attached && showReadout_ && legendSettings_.get_parent();
    if (legendSettings_.get_visible() != legendButton) legendSettings_.set_visible(legendButton);
    return false;
  });
}

void PricePanelWidget::openLiquiditySettings(Gtk::Button& from) {
  if (!modals_ || !state_->mounted()) return;
  // The keyboard comes back to the button that opened the sheet.
  sigc::slot<void()> back = sigc::track_obj([&from] { from.grab_focus(); }, from);
  openChartLiquiditySheet(*modals_, state_, language_, common::ui::pickColour,
                          [back]() mutable { back(); });
}

bool PricePanelWidget::drawStack(const Cairo::RefPtr<Cairo::Context>& cr) {
  const int width = stack_.get_allocated_width();
  const int height = stack_.get_allocated_height();
  const int scale = stack_.get_scale_factor();
  if (width <= 0 || height <= 0) return true;
  if (const double target = drawTargetScale(cr->cobj()); target != scale) {
    // An image export at another pixel ratio: painted afresh at its scale, the cache untouched.
    paint::PricePanelFrame frame = paint::buildPricePanelFrame(
        paint::pricePanelInput(*state_),
        {double(width), double(height), double(get_allocated_height()), target}, style_, text_,
        language_);
    state_->viewport().applyDrawn(frame.drawn);
    paint::paintPricePanelMain(cr->cobj(), frame, style_, text_,
                               [this, &frame](cairo_t* c) { liquidity_.paintHeat(c, frame); });
    liquidity_.paintLadder(cr->cobj(), frame, style_, text_, language_);
    paint::paintPriceTags(cr->cobj(), paint::pricePanelTags(frame, *state_, pointer_, style_),
                          style_, text_);
    if (stale_) paintStaleVeil(cr->cobj(), width, height, style_);
    return true;
  }
  if (!mainSurface_ || width != surfaceWidth_ || height != surfaceHeight_ ||
      scale != surfaceScale_) {
    // An image in our memory, so the candles and lines go straight into its pixels; on a
    // surface of the X server Cairo had the server rasterise them, most of a pan step in the
    // window. Where the server shares the image's memory, copying it to the window costs what
    // the server-side copy did.
    // Room beside the band: a pan step moves where the band starts, not its pixels.
    mainSurface_ = Cairo::RefPtr<Cairo::Surface>(new Cairo::Surface(
        gdk_window_create_similar_image_surface(stack_.get_window()->gobj(), CAIRO_FORMAT_ARGB32,
                                                width * scale + kBandRoom, height * scale, scale),
        true));
    surfaceWidth_ = width, surfaceHeight_ = height, surfaceScale_ = scale;
    dataDirty_ = true;
    bandKept_ = false;
    underTags_.clear();
  }
  // The last frame's tags come off the band before it is shifted, painted or copied again.
  underTags_.restore(mainSurface_->cobj());
  if (dataDirty_) {
    style_ = paint::chartStyleOf(common::ui::colorSetOf(*this), state_->screen(), chartThemeDark());
    const double panelHeight = get_allocated_height();
    paint::PricePanelFrame next = paint::buildPricePanelFrame(
        paint::pricePanelInput(*state_),
        {double(width), double(height), panelHeight, double(scale)}, style_, text_, language_);
    state_->viewport().applyDrawn(next.drawn);
    drawings::scheduleDrawingLoad(state_);
    // The stored drawings only once they are the shown coin's and timeframe's.
    if (state_->indicators().sketchMode || drawings::drawingsMatchChart(*state_)) {
      paint::DrawingLayerInputs inputs;
      inputs.colours = common::ui::colorSetOf(*this);
      paint::attachDrawingLayer(next, *state_, drawings::activeDrawingController(*state_), inputs,
                                drawingCache_, drawingText_, style_, language_);
      // A drag under way paints only its copy afresh on every step.
      if (drawingHook_ && next.drawingLayer)
        next.drawingDragged = drawingHook_->decorate(*next.drawingLayer);
    }
    paint::BandShot shot = paint::bandShot(next);
    liquidity_.follow();
    // A pan step shifts the kept band and paints only what moved into view or kept its place.
    const bool plain = !state_->liquidityOverlayEnabled();
    std::optional<paint::BandScroll> scroll;
    const bool kept = bandKept_ && plain && style_ == bandStyle_;
    if (kept) scroll = paint::planBandScroll(frame_, bandShot_, next, shot);
    const paint::PricePanelFrame previous = std::exchange(frame_, std::move(next));
    bandShot_ = std::move(shot);
    bandStyle_ = style_;
    bandKept_ = plain;
    if (scroll) {
      bandOrigin_ =
          paint::scrollBand(mainSurface_->cobj(), bandOrigin_, *scroll, frame_, style_, text_);
    } else if (kept && paint::repaintOverBand(mainSurface_->cobj(), bandOrigin_, previous, frame_,
                                              style_, text_)) {
      // A zoom step: only what the last frame painted is cleared, where the band now starts.
    } else {
      bandOrigin_ = kBandRoom / 2;
      auto main = Cairo::Context::create(mainSurface_);
      main->translate(double(bandOrigin_) / scale, 0);
      paint::paintPricePanelMain(main->cobj(), frame_, style_, text_,
                                 [this](cairo_t* c) { liquidity_.paintHeat(c, frame_); });
      liquidity_.paintLadder(main->cobj(), frame_, style_, text_, language_);
    }
    dataDirty_ = false;
    followPointer();
    refreshLegend();
  }
  // Straight on the window (no double buffer): the frame goes there whole, in one copy.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  const bool direct =
      !gtk_widget_get_double_buffered(GTK_WIDGET(stack_.gobj())) &&
      cairo_surface_get_type(cairo_get_target(cr->cobj())) == CAIRO_SURFACE_TYPE_XLIB;
  G_GNUC_END_IGNORE_DEPRECATIONS
  // On the window, straight from the shared image: the X server copies the frame once.
  if (!direct || !stale_) {
    paintFrame(cr, width, height, scale);
    return true;
  }
  // The veil over the whole frame: put together on the X server first.
  if (!frameSurface_ || frameWidth_ != width || frameHeight_ != height || frameScale_ != scale) {
    frameSurface_ = Cairo::RefPtr<Cairo::Surface>(
        new Cairo::Surface(gdk_window_create_similar_surface(stack_.get_window()->gobj(),
                                                             CAIRO_CONTENT_COLOR, width, height),
                           true));
    frameWidth_ = width, frameHeight_ = height, frameScale_ = scale;
  }
  paintFrame(Cairo::Context::create(frameSurface_), width, height, scale);
  cr->set_operator(Cairo::OPERATOR_SOURCE);
  cr->set_source(frameSurface_, 0, 0);
  cr->rectangle(0, 0, width, height);
  cr->fill();
  return true;
}

void PricePanelWidget::paintFrame(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height,
                                  int scale) {
  // The tags go on the band itself, over pixels kept aside until the next frame, and the frame
  // is one copy of it (the cached band is opaque: copied, not blended).
  const auto tags = paint::pricePanelTags(frame_, *state_, pointer_, style_);
  underTags_.keep(mainSurface_->cobj(), bandOrigin_,
                  paint::priceTagsCover(tags, scale, width * scale, height * scale));
  {
    auto band = Cairo::Context::create(mainSurface_);
    band->translate(double(bandOrigin_) / scale, 0);
    band->rectangle(0, 0, width, height);
    band->clip();
    paint::paintPriceTags(band->cobj(), tags, style_, tagText_);
  }
  cr->save();
  cr->set_operator(Cairo::OPERATOR_SOURCE);
  cr->set_source(mainSurface_, -double(bandOrigin_) / scale, 0);
  cr->rectangle(0, 0, width, height);
  cr->fill();
  cr->restore();
  if (stale_) paintStaleVeil(cr->cobj(), width, height, style_);
}

PointerEvent PricePanelWidget::eventAt(PointerEventKind kind, double x, double y) const {
  const auto& g = frame_.geometry;
  PointerEvent event{kind, std::nullopt, std::nullopt, x, y};
  if (g.usable() && x >= 0 && x <= g.plotWidth()) event.chartX = g.time->indexAt(x);
  if (g.usable() && y >= 0 && y <= g.plotHeight()) event.chartY = g.priceAt(y);
  return event;
}

void PricePanelWidget::followPointer() {
  const auto at = pointer_.at();
  if (!at) return;
  // The chart state pointed at the candle now under the pointer; its tags follow on this frame.
  if (pointer_.track(*state_, eventAt(PointerEventKind::Move, at->x, at->y), true) ==
      InvalidationLevel::Data) {
    frame_.legendLines =
        paint::pricePanelLegend(paint::pricePanelInput(*state_), style_, language_);
  }
}

bool PricePanelWidget::drawingPress(GdkEventButton* e) {
  if (!drawingHook_ || e->type != GDK_BUTTON_PRESS || e->button != GDK_BUTTON_PRIMARY) return false;
  if (!drawingHook_->press(paint::drawingLayerViewport(frame_, *state_), kMousePointer,
                           {e->x, e->y}))
    return false;
  // The keys of the drawings come here now; the page under the pointer stays where it is (a
  // scroll view brings a focused child into view, which would move the chart mid-gesture).
  if (!stack_.has_focus()) {
    std::vector<std::pair<Glib::RefPtr<Gtk::Adjustment>, double>> kept;
    for (auto* at = stack_.get_parent(); at; at = at->get_parent())
      if (auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(at))
        for (const auto& adjustment : {scroll->get_vadjustment(), scroll->get_hadjustment()})
          kept.emplace_back(adjustment, adjustment->get_value());
    stack_.grab_focus();
    for (const auto& [adjustment, value] : kept) adjustment->set_value(value);
  }
  return true;
}

bool PricePanelWidget::drawingRelease(GdkEventButton* e) {
  if (!drawingHook_ || e->button != GDK_BUTTON_PRIMARY) return false;
  return drawingHook_->release(paint::drawingLayerViewport(frame_, *state_), kMousePointer,
                               {e->x, e->y}, e->time);
}

bool PricePanelWidget::drawingTouch(GdkEventTouch* e) {
  const int id = touchPointerId(e->sequence);
  const drawings::Offset p{e->x, e->y};
  const auto viewport = paint::drawingLayerViewport(frame_, *state_);
  switch (e->type) {
    case GDK_TOUCH_BEGIN:
      drawingHook_->press(viewport, id, p);
      break;
    case GDK_TOUCH_UPDATE:
      drawingHook_->motion(viewport, id, p, true);
      break;
    case GDK_TOUCH_END:
      drawingHook_->release(viewport, id, p, e->time);
      break;
    default:
      drawingHook_->cancel(id);
      break;
  }
  // The finger that stands for the pointer moves the crosshair as the mouse does.
  if (e->emulating_pointer) {
    const bool ended = e->type == GDK_TOUCH_END || e->type == GDK_TOUCH_CANCEL;
    pointerAt(ended ? PointerEventKind::End : PointerEventKind::Move, e->x, e->y);
  }
  // Every touch goes on to the panel column, whose pinch needs both fingers.
  return false;
}

bool PricePanelWidget::drawingKey(GdkEventKey* e) {
  if (!drawingHook_) return false;
  const bool control = (e->state & GDK_CONTROL_MASK) != 0;
  const bool shift = (e->state & GDK_SHIFT_MASK) != 0;
  return drawingHook_->key(e->keyval, control, shift);
}

void PricePanelWidget::pointerAt(PointerEventKind kind, double x, double y) {
  const auto level = pointer_.track(*state_, eventAt(kind, x, y), true);
  if (level == InvalidationLevel::Data) {
    // A new pointed candle: the legend reads it; the cached band stays.
    frame_.legendLines =
        paint::pricePanelLegend(paint::pricePanelInput(*state_), style_, language_);
    refreshLegend();
  }
  if (level != InvalidationLevel::None) stack_.queue_draw();
}

}  // namespace chart::ui
