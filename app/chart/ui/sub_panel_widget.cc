/*
 * Shows one indicator's sub-panel as a header row, a condition line and a chart, fed from the
 * shared chart state. refresh() has the indicator's builder make a new panel model, writes its
 * texts into the labels and queues a draw; drawChart() then paints the model with the geometry
 * from frameOf(). The plotted band is kept in an off-screen surface under a key, while the cursor
 * and value tag are painted over it on each draw. Mouse events go the other way: pointer() turns
 * them into data coordinates and passes them to onSubPanelTouch() with the shared state.
 */
#include "chart/ui/sub_panel_widget.h"

#include <glibmm/markup.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

#include "chart/header/indicator_texts.h"
#include "chart/market/market_panel_texts.h"
#include "chart/model/chart_metrics.h"
#include "chart/paint/candle_layer.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/panels/sub_panel_builders.h"
#include "chart/panels/sub_panel_texts.h"
#include "chart/ui/chart_capture.h"
#include "chart/ui/chart_theme.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/time_axis_labels.h"
#include "common/layout_rules.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/values/number_formats.h"

namespace chart::ui {

namespace st = chart::sub_panel_texts;
using indicators::ChartIndicatorId;

namespace {

// The mask drops the alpha byte, so 0xFF4CAF50 becomes #4CAF50.
std::string hexOf(common::Argb c) { return fmt::format("#{:06X}", c & 0xFFFFFF); }

// The tooltip doubles as the accessible name, because the button has no text of its own. The
// button is managed, so the container it is packed into takes over its lifetime.
Gtk::Button* iconButton(const char* icon, std::string name, std::string tooltip, int size) {
  auto* b = Gtk::make_managed<Gtk::Button>();
  b->set_name(std::move(name));
  b->set_image_from_icon_name(icon, Gtk::ICON_SIZE_MENU);
  b->set_relief(Gtk::RELIEF_NONE);
  b->set_tooltip_text(tooltip);
  b->get_accessible()->set_name(tooltip);
  b->set_size_request(size, size);
  return b;
}

}  // namespace

SubPanelWidget::SubPanelWidget(std::shared_ptr<MyChartState> state, ChartIndicatorId id,
                               texts::Language language, Actions actions)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(std::move(state)),
      id_(id),
      language_(language),
      actions_(std::move(actions)) {
  const std::string key(indicators::indicatorKey(id));
  set_name("price-" + key + "-panel");
  reading_.set_name("price-" + key + "-reading");
  reading_.set_xalign(0);
  reading_.set_lines(2);
  reading_.set_line_wrap(true);
  reading_.set_ellipsize(Pango::ELLIPSIZE_END);
  condition_.set_name("price-" + key + "-condition");
  condition_.set_xalign(0);
  condition_.set_lines(2);
  condition_.set_line_wrap(true);
  condition_.set_ellipsize(Pango::ELLIPSIZE_END);
  // show_all() passes over this label, as it does the help button and the chip, so the visibility
  // that refresh() chose for them survives the constructor's last call.
  condition_.set_no_show_all(true);
  header_.pack_start(controls_, Gtk::PACK_SHRINK);
  header_.pack_start(reading_, Gtk::PACK_EXPAND_WIDGET);
  help_.set_name("price-" + key + "-binance-help");
  help_.set_relief(Gtk::RELIEF_NONE);
  help_.set_image_from_icon_name("network-wireless-offline-symbolic", Gtk::ICON_SIZE_MENU);
  help_.set_always_show_image(true);
  help_.set_label(std::string(market::market_texts::kFixConnection.form(language_)));
  help_.set_no_show_all(true);
  help_.signal_clicked().connect([this] {
    // The callback is looked up at the click rather than captured, and an unset one makes the
    // click do nothing.
    if (state_->services().showExchangeHelp) state_->services().showExchangeHelp();
  });
  header_.pack_end(help_, Gtk::PACK_SHRINK);
  chip_.set_no_show_all(true);
  chip_.set_relief(Gtk::RELIEF_NONE);
  chip_.set_valign(Gtk::ALIGN_CENTER);
  chip_.signal_toggled().connect([this] {
    // set_active() in refresh() emits the same signal as a click. The flag keeps such an update
    // from being taken for the member's own toggle.
    if (chipUpdating_ || !chipToggle_) return;
    // The toggle rebuilds this panel: run it after the signal.
    Glib::signal_idle().connect_once([toggle = chipToggle_] { toggle(); });
  });
  header_.pack_start(chip_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);
  pack_start(condition_, Gtk::PACK_SHRINK);
  chart_.set_name("price-" + key + "-chart");
  chart_.set_margin_top(2);
  chart_.set_hexpand(true);
  chart_.set_vexpand(true);
  chart_.add_events(Gdk::POINTER_MOTION_MASK | Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK |
                    Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
  chart_.signal_draw().connect(sigc::mem_fun(*this, &SubPanelWidget::drawChart));
  // Shown alone, the panel is the one on the chart's width: the shared time axis follows it.
  chart_.signal_size_allocate().connect([this](Gtk::Allocation& a) {
    // Only a changed width is written, so an allocation of the same size leaves the shared state
    // alone.
    if (state_->panels().fullScreenPanelId == id_ && state_->chartWidth() != a.get_width())
      state_->setChartWidth(a.get_width());
  });
  // The pointer that comes in points at once, before it moves again.
  chart_.signal_enter_notify_event().connect([this](GdkEventCrossing* e) {
    pointer(TouchPhase::Hover, e->x, e->y);
    return false;
  });
  chart_.signal_motion_notify_event().connect([this](GdkEventMotion* e) {
    // Motion with the first button held counts as a drag, without it as a hover.
    pointer((e->state & GDK_BUTTON1_MASK) ? TouchPhase::Move : TouchPhase::Hover, e->x, e->y);
    return false;
  });
  chart_.signal_button_press_event().connect([this](GdkEventButton* e) {
    pointer(TouchPhase::Down, e->x, e->y);
    return false;
  });
  chart_.signal_leave_notify_event().connect([this](GdkEventCrossing* e) {
    pointer(TouchPhase::Exit, e->x, e->y);
    return false;
  });
  pack_start(chart_, Gtk::PACK_EXPAND_WIDGET);
  // A moved pointer needs no new panel model, so this queues a draw and does not go through
  // refresh().
  pointerChanges_ =
      state_->panels().subPanelPointer.observe([this](const auto&) { chart_.queue_draw(); });
  // The band's key holds the background, so the next draw paints it in the new colours.
  themeChanged_ = ChartThemeWatch([this] { refresh(); });
  refresh();
  show_all();
}

void SubPanelWidget::placeInsets() {
  // Read on every build: a panel built before the window's first size knows the screen later.
  const auto padding = subPanelChartPadding(!state_->screen().compact());
  // GTK margins are whole pixels, so any fraction of the padding is cut off.
  set_margin_top(static_cast<int>(padding.top));
  set_margin_bottom(static_cast<int>(padding.bottom));
  // The header and the condition line stand inset; the chart keeps the price panel's edges.
  for (Gtk::Widget* row :
       {static_cast<Gtk::Widget*>(&header_), static_cast<Gtk::Widget*>(&condition_)}) {
    row->set_margin_start(static_cast<int>(padding.left));
    row->set_margin_end(static_cast<int>(padding.right));
  }
}

// Works in one pass: insets, model, buttons, texts, then a queued draw. The old model is dropped
// first, so an indicator without a builder leaves panel_ empty; the reading is then blank, and the
// help button, the chip and the condition line are hidden.
void SubPanelWidget::refresh() {
  placeInsets();
  panel_.reset();
  if (const auto* builder = subPanelBuilderFor(id_)) {
    const auto colors = common::ui::colorSetOf(*this);
    SubPanelContext context{*state_, colors, language_, !state_->screen().compact()};
    panel_ = (*builder)(context);
  }
  rebuildControls();
  std::string markup;
  if (panel_) {
    const int n = state_->candleCount();
    for (const auto& span : readingLine(*panel_, focusedCandleIndex(state_->viewport(), n))) {
      // The reading is set as Pango markup, so a literal & or < in a span has to be escaped, or
      // the whole string would fail to parse.
      const auto text = Glib::Markup::escape_text(span.text);
      markup += span.colour ? "<span foreground=\"" + hexOf(*span.colour) + "\">" + text + "</span>"
                            : text;
    }
  }
  // Pango's size attribute counts in 1024ths of a point: a font of 10 is written as 10240. The
  // scaled size is cut to a whole number before that.
  const int font = static_cast<int>(common::scaledFontSize(state_->screen().narrow(), 10));
  reading_.set_markup("<span size=\"" + std::to_string(font * 1024) + "\">" + markup + "</span>");
  // The button needs both a panel that asks for it and a callback that can answer the click.
  if (panel_ && panel_->options.exchangeHelp && state_->services().showExchangeHelp) {
    help_.show();
  } else {
    help_.hide();
  }
  if (panel_ && panel_->options.chip) {
    const auto& chip = *panel_->options.chip;
    // The flag must be up before set_active() and come down only after it, since the toggled
    // signal runs inside that call.
    chipUpdating_ = true;
    chip_.set_name(chip.key);
    chip_.set_label(chip.label);
    // set_label() builds the button's child again, so the label is fetched after it and given its
    // weight anew on each refresh.
    if (auto* label = dynamic_cast<Gtk::Label*>(chip_.get_child())) {
      label->set_markup("<span weight=\"" + std::string(chip.on ? "700" : "500") + "\">" +
                        Glib::Markup::escape_text(chip.label) + "</span>");
    }
    chip_.set_active(chip.on);
    chip_.set_tooltip_text(chip.tooltip);
    chip_.get_accessible()->set_name(chip.label);
    chipToggle_ = chip.toggle;
    chipUpdating_ = false;
    chip_.show();
  } else {
    // Cleared as well as hidden, so a late toggled signal finds no callback of a chip that is
    // gone.
    chipToggle_ = nullptr;
    chip_.hide();
  }
  if (panel_ && panel_->options.conditionText) {
    const auto colour = panel_->options.conditionColour.value_or(currentChartTheme().secondaryText);
    condition_.set_markup("<span weight=\"600\" foreground=\"" + hexOf(colour) + "\">" +
                          Glib::Markup::escape_text(*panel_->options.conditionText) + "</span>");
    condition_.show();
  } else {
    condition_.hide();
  }
  chart_.queue_draw();
}

// Folds the store's counters and the settings that alter the painted picture into one number. It
// is a hash, not a counter, so two results can only be compared for equality. A new input that
// changes the band's pixels, but shows in neither the model nor the frame, has to be added here,
// or the cached band would stay on screen.
std::size_t SubPanelWidget::dataVersion() const {
  const auto& store = state_->model().store();
  // The large factor keeps the two counters apart: generation 2 with revision 5 gives 2,000,011
  // before hashing, while generation 1 with the same revision gives 1,000,008.
  std::size_t v = std::hash<std::uint64_t>{}(store.generation() * 1'000'003 + store.revision());
  for (std::size_t part : {static_cast<std::size_t>(state_->panels().showTakerDivergences),
                           static_cast<std::size_t>(state_->indicators().sketchMode),
                           static_cast<std::size_t>(style_.background)})
    v = v * 31 + part;
  return v;
}

// Builds the row of buttons again only when something it depends on has changed. The key joins
// place, count, edit mode, full screen and compact layout, for example 1|3|false|false|true for
// the second of three panels. Without the early return, a refresh on every tick would replace a
// button under the pointer or a handle being dragged.
void SubPanelWidget::rebuildControls() {
  const auto shown = visibleSubPanelIds(*state_);
  const auto at = std::ranges::find(shown, id_);
  // -1 stands for a panel that is not among the visible ones; its row is emptied and left so.
  const int p = at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
  const int count = static_cast<int>(shown.size());
  // Full screen wins over edit mode, so a panel shown alone keeps its restore button.
  const bool edit = state_->panels().panelEditMode && !state_->panels().fullScreenPanelId;
  const bool full = state_->panels().fullScreenPanelId == id_;
  // The buttons' size follows the window's width, known only after the first layout.
  const auto key = fmt::format("{}|{}|{}|{}|{}", p, count, edit, full, state_->screen().compact());
  if (key == controlsKey_) return;
  controlsKey_ = key;
  for (auto* child : controls_.get_children()) controls_.remove(*child);  // managed: gone
  if (p < 0) return;
  const std::string idKey(indicators::indicatorKey(id_));
  if (edit) {
    const struct {
      const char* action;
      const char* icon;
      const texts::TextRow& tooltip;
      bool enabled;
      std::function<void()> tap;
    } moves[] = {
        {"up", "go-up-symbolic", st::kMoveUp, p > 0,
         [state = state_, p] { moveSubPanel(*state, p, p - 1); }},
        {"down", "go-down-symbolic", st::kMoveDown, p + 1 < count,
         [state = state_, p] { moveSubPanel(*state, p, p + 1); }},
        {"remove", "window-close-symbolic", st::kRemovePanel, true,
         [state = state_, id = id_] { toggleIndicator(*state, id, false); }},
    };
    // With three panels, the first has p 0 and cannot go up; the last has p 2, so 2 + 1 < 3 fails
    // and it cannot go down. A disabled button is still packed, which keeps the others in their
    // places.
    for (const auto& m : moves) {
      auto* b = iconButton(m.icon, "price-panel-" + std::string(m.action) + ":" + idKey,
                           std::string(m.tooltip.form(language_)), 44);
      b->set_sensitive(m.enabled);
      // The action waits until the click signal is over, since moving or removing a panel may take
      // this button away. The actions hold the shared state and plain values, not this widget, so
      // they do not depend on its lifetime.
      b->signal_clicked().connect([tap = m.tap] { Glib::signal_idle().connect_once(tap); });
      controls_.pack_start(*b, Gtk::PACK_SHRINK);
    }
  } else {
    const int size = state_->screen().compact() ? 30 : 22;
    if (!full) {
      // A Gtk::Image has no window of its own to receive a button press; the event box supplies
      // one, so the drag can start from it.
      auto* handle = Gtk::make_managed<Gtk::EventBox>();
      handle->set_name("price-panel-drag:" + idKey);
      const auto tip = std::string(st::kDragToReorder.form(language_));
      handle->set_tooltip_text(tip);
      handle->get_accessible()->set_name(tip);
      // Every handle reads the same: its description says which panel it moves.
      handle->get_accessible()->set_description(std::string(indicatorLabel(id_, language_)));
      handle->set_size_request(size, size);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name("view-more-symbolic", Gtk::ICON_SIZE_MENU);
      icon->set_pixel_size(state_->screen().narrow() ? 20 : 16);
      handle->add(*icon);
      handle->drag_source_set({Gtk::TargetEntry(kSubPanelDragTarget, Gtk::TARGET_SAME_APP)},
                              Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
      // What travels with the drag is the indicator's key as text, and the same-application flag
      // keeps it inside this program.
      handle->signal_drag_data_get().connect(
          [idKey](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& data, guint, guint) {
            data.set(kSubPanelDragTarget, idKey);
          });
      // The cursor belongs to the GDK window, which exists only once the handle is realised.
      handle->signal_realize().connect([handle] {
        handle->get_window()->set_cursor(Gdk::Cursor::create(handle->get_display(), "grab"));
      });
      controls_.pack_start(*handle, Gtk::PACK_SHRINK);
    }
    const auto tip =
        std::string((full ? st::kBackToAllPanels : st::kOpenFullScreen).form(language_));
    auto* button = iconButton(full ? "view-restore-symbolic" : "view-fullscreen-symbolic",
                              "price-panel-fullscreen:" + idKey, tip, size);
    button->signal_clicked().connect([this] {
      if (actions_.toggleFullScreen) actions_.toggleFullScreen(id_);
    });
    controls_.pack_start(*button, Gtk::PACK_SHRINK);
  }
  // New widgets start hidden, and these may be made long after the constructor's show_all().
  controls_.show_all();
}

// Gathers the geometry that painting and pointer handling share, so a point under the mouse maps
// to the value painted there. It is worked out from the state on each call. Labels have to be
// measured, so they are made only on request, and pointer() goes without them.
paint::SubPanelFrame SubPanelWidget::frameOf(double width, double height, bool withLabels) const {
  paint::SubPanelFrame f;
  f.width = width;
  f.height = height;
  auto& s = *state_;
  const int n = s.candleCount();
  if (s.panels().fullScreenPanelId == id_) {
    // Alone, the panel carries the time axis the hidden price panel would show.
    f.timeAxisHeight = timeAxisHeight(s.screen());
    if (withLabels && n > 0) {
      const auto [first, last] = visibleIndexRange(s.viewport(), n);
      const TimeAxisContext axis{&s.model().timeScale(),
                                 [&s](int i) { return s.candleTimestamp(i); }, s.activeTimeframe(),
                                 s.screen().narrow(), text_.widthFunction()};
      // The count takes in both ends: candles 10 to 19 make 19 - 10 + 1 = 10.
      f.timeLabels = timeAxisLabels(axis, n, first, last, timeLabelIntervalFor(last - first + 1));
    }
  }
  const auto in = s.model().viewportInputs();
  f.labelWidth = in.priceAxisLabelWidth;
  f.rightPadding = chartRightPadding(s.screen());
  const auto& time = s.model().timeScale();
  f.xMin = time.xMin();
  f.xMax = time.xMax();
  f.scale = s.viewport().scale();
  f.translationX = matrixTranslationX(s.viewport().transform());
  std::tie(f.firstVisible, f.lastVisible) = time.visibleRange();
  f.pointedIndex = s.viewport().pointedCandleIndex;
  f.lineWidth =
      panel_ && panel_->options.lineWidth ? *panel_->options.lineWidth : style_.seriesStrokeWidth();
  // As wide as the candle bodies above them: the same width rule on the same chart width.
  f.barWidth = panel_ && panel_->options.histogramCount > 0
                   ? paint::candleBodyWidth(s.chartWidth(), f.xMax - f.xMin, f.scale,
                                            !s.screen().compact(), s.viewport().allTdCountsShown())
                   : f.lineWidth;
  return f;
}

// Paints in two layers: first the cached band, brought up to date if its key has changed, then the
// cursor and the value tag straight onto the target. Without a size or a model it paints nothing.
bool SubPanelWidget::drawChart(const Cairo::RefPtr<Cairo::Context>& cr) {
  const int width = chart_.get_allocated_width();
  const int height = chart_.get_allocated_height();
  if (width <= 0 || height <= 0 || !panel_) return true;
  // A target whose scale differs from the widget's own is taken for an export, such as a 3x image
  // made on a 2x display.
  const bool exporting = drawTargetScale(cr->cobj()) != chart_.get_scale_factor();
  const int scale = chart_.get_scale_factor();
  if (!exporting &&
      (!surface_ || width != surfaceWidth_ || height != surfaceHeight_ || scale != surfaceScale_)) {
    // A surface of the X server: the band has no pixel shortcut, and Cairo paints it there as
    // fast as in an image of ours (measured), while the copy to the window stays in the server.
    surface_ = Cairo::RefPtr<Cairo::Surface>(new Cairo::Surface(
        gdk_window_create_similar_surface(chart_.get_window()->gobj(), CAIRO_CONTENT_COLOR_ALPHA,
                                          width, height),
        true));
    surfaceWidth_ = width, surfaceHeight_ = height, surfaceScale_ = scale;
    // A new surface holds nothing yet, while the key may still equal the old one, so the flag
    // forces a paint.
    dataDirty_ = true;
  }
  const auto frame = frameOf(width, height, true);
  style_ = paint::chartStyleOf(common::ui::colorSetOf(*this), state_->screen(), chartThemeDark());
  if (exporting) {
    // An image export at another pixel ratio: painted afresh at its scale, the cache untouched.
    paint::paintSubPanelChart(cr->cobj(), *panel_, frame, style_, text_);
  } else {
    // A pointer crossing a candle leaves the band as it is: only the cursor band is painted.
    const auto key = paint::subPanelBandKey(*panel_, frame, dataVersion());
    if (dataDirty_ || key != bandKey_) {
      auto band = Cairo::Context::create(surface_);
      ++bandPaints_;
      paint::paintSubPanelChart(band->cobj(), *panel_, frame, style_, text_);
      dataDirty_ = false;
      bandKey_ = key;
    }
    cr->save();
    // SOURCE replaces the target's pixels, alpha included, instead of blending with them. The save
    // and restore keep that operator away from the overlays painted next.
    cr->set_operator(Cairo::OPERATOR_SOURCE);
    cr->set_source(surface_, 0, 0);
    cr->paint();
    cr->restore();
  }
  paint::paintSubPanelPointer(cr->cobj(), frame, style_);
  const auto& pointer = state_->panels().subPanelPointer.value();
  // The pointer is shared between the sub-panels and names the one it is in, so the others leave
  // the tag out.
  if (pointer && pointer->id == id_) {
    // The panel's pointer format comes first, then its value format, and the general quantity
    // format serves a panel that has neither.
    const auto& format = panel_->options.pointerFormatter ? panel_->options.pointerFormatter
                                                          : panel_->options.valueFormatter;
    const auto label = format ? format(pointer->value) : values::formatQuantity(pointer->value);
    paint::paintSubPanelValueTag(cr->cobj(), label, pointer->y, frame, style_, text_);
  }
  return true;
}

// Turns widget pixels into the plot's own coordinates. Only a point inside the plot, edges
// included, fills the touch; over the axis labels its fields stay empty. Without a model there is
// no value range to map to, so the event is dropped.
void SubPanelWidget::pointer(TouchPhase phase, double x, double y) {
  if (!panel_) return;
  const auto frame = frameOf(chart_.get_allocated_width(), chart_.get_allocated_height());
  SubPanelTouch touch;
  if (x >= 0 && x <= frame.plotWidth() && y >= 0 && y <= frame.plotHeight()) {
    touch.dataX = frame.indexAt(x);
    touch.dataY = frame.valueAt(y, panel_->top, panel_->bottom);
    touch.pixelY = y;
    touch.pixelX = x;
  }
  // The mouse can leave the plot and still be inside the widget, for example over the price
  // labels. A phase that would carry on the interaction is then passed on as an exit.
  if (!touch.dataX && continuesInteraction(phase)) phase = TouchPhase::Exit;
  onSubPanelTouch(*state_, id_, phase, touch);
}

}  // namespace chart::ui
