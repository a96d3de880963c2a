/*
 * Builds the GTK widgets for the three chart views. Each view takes its data from the payload and
 * gives a TouchableLineChart a paint callback, which draws the costly picture through a
 * LayerCache; the Macd and Timeline views then paint the cursor over it in every frame. Zoom and
 * pan go to the shared MacdChartsState, as do the hover and drag events of those two views. That
 * state calls back through their data and selection observers, which queue the redraws.
 */
#include "analytics/macd/ui/chart/macd_chart_views.h"

#include <cmath>
#include <sstream>

#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"

namespace macd::ui {
namespace {

// One fixed id stands for the mouse; press, motion and release must pass the same one to be
// matched as a single drag.
constexpr int kMousePointer = 0;

MacdChartOptions chartOptions(const SignalInsightsOptions& options) {
  // Filled by position, so the order must follow the fields of MacdChartOptions.
  return {options.showPrice, options.showEvents, options.showTrades};
}

// Names a drawn picture by size, zoom and pan, as in 600x160@2,-120. Data and colours are not in
// it, so a view whose model changes has to clear its cache itself. The stream prints six
// significant digits, so a smaller change in pan reuses the picture.
std::string transformKey(const common::ui::TouchableLineChart& chart, double width, double height) {
  std::ostringstream key;
  key << width << 'x' << height << '@' << chart.zoom() << ',' << chart.panX();
  return key.str();
}

// The drag tracker of the older pages, fed by the chart's own pointer events (never consumed,
// so the chart still pans).
void trackDrags(common::ui::TouchableLineChart& chart, MacdChartsState& charts, PagedChart which) {
  // Shared by the press and motion handlers, which live on after this function returns. They also
  // hold `charts` by reference, so the state must outlive the chart widget.
  auto lastX = std::make_shared<double>(0);
  chart.signal_button_press_event().connect(
      [&charts, which, lastX](GdkEventButton* event) {
        *lastX = event->x;
        charts.onPointerDown(which, kMousePointer, chart::PointerKind::Mouse,
                             event->button == 1 ? chart::kPrimaryButton : 0);
        // False passes the event on. Together with the `false` given to connect, which runs this
        // handler ahead of the widget's default one, it lets the tracker see events that the chart
        // may consume when it pans.
        return false;
      },
      false);
  chart.signal_motion_notify_event().connect(
      [&charts, which, lastX](GdkEventMotion* event) {
        // The step since the last event, not since the press: a press at 100 followed by moves to
        // 108 and 105 reports 8 and then -3.
        const double dx = event->x - *lastX;
        *lastX = event->x;
        // lastX follows plain hovering too, but moves are reported only while a drag is under way.
        if (charts.paging(which).dragPointer)
          charts.onPointerMove(which, kMousePointer, chart::PointerKind::Mouse,
                               (event->state & GDK_BUTTON1_MASK) ? chart::kPrimaryButton : 0, dx);
        return false;
      },
      false);
  chart.signal_button_release_event().connect(
      [&charts, which](GdkEventButton*) {
        charts.onPointerEnd(which, kMousePointer);
        return false;
      },
      false);
}

void placeSpinner(cards::ui::BusyIndicator& spinner) {
  spinner.set_name("signal-history-older-progress");
  spinner.set_size_request(14, 14);
  spinner.set_halign(Gtk::ALIGN_START);
  spinner.set_valign(Gtk::ALIGN_START);
  spinner.set_margin_start(4);
  spinner.set_margin_top(4);
  // A show_all on a parent skips the spinner, so showing the view does not reveal it when nothing
  // is loading.
  spinner.set_no_show_all(true);
}

// Gives the painted readout as plain text for its accessible name. Pieces are joined without a
// separator and lines with a newline, so {"A", "1"} and {"B"} become "A1", a newline and "B".
std::string readoutText(const std::vector<ReadoutLine>& lines) {
  std::string text;
  for (const auto& line : lines) {
    if (!text.empty()) text += "\n";
    for (const auto& piece : line) text += piece.text;
  }
  return text;
}

}  // namespace

paint::ChartPalette chartPaletteOf(Gtk::Widget& widget, const common::ColorSet& colours,
                                   bool narrow) {
  paint::ChartPalette palette;
  const auto fg = widget.get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL);
  // Set before `line`, which passes the foreground on as its last argument. The other lookups pass
  // the field's own initial value there.
  palette.foreground = common::ui::argbOf(fg);
  palette.surface = common::ui::namedColourOf(widget, "theme_base_color", palette.surface);
  palette.line = common::ui::namedColourOf(widget, "vantyr_outline", palette.foreground);
  palette.divider = common::ui::namedColourOf(widget, "borders", palette.divider);
  palette.accent = common::ui::namedColourOf(widget, "theme_selected_bg_color", palette.accent);
  palette.accentText =
      common::ui::namedColourOf(widget, "theme_selected_fg_color", palette.accentText);
  palette.rising = common::upColor(colours, common::kStandardGreen, 0xFFF44336);
  palette.falling = common::downColor(colours, common::kStandardGreen, 0xFFF44336);
  palette.caution = common::resolveTokenColour(colours, common::ChartColor::Caution);
  palette.narrow = narrow;
  return palette;
}

// Paints into an offscreen surface once per key and then only copies it, so frames that differ
// just in the cursor stay cheap. The scale factor joins the key, as in 600x160@1,0#2, because a
// surface made for one scale would look blurred or wasteful on a monitor with another.
void LayerCache::draw(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget, double width,
                      double height, const std::string& key, const Paint& paint) {
  const int scale = widget.get_scale_factor();
  const std::string full = key + "#" + std::to_string(scale);
  if (!surface_ || full != key_) {
    auto window = widget.get_window();
    // A widget that is not realized has no window to make a surface from; it is painted directly
    // and nothing is cached.
    if (!window) {
      paint(cr->cobj());
      return;
    }
    // At least one pixel each way, since a width such as 0.5 would truncate to 0. The alpha
    // channel lets the background show through where nothing is painted.
    surface_ = window->create_similar_surface(Cairo::CONTENT_COLOR_ALPHA,
                                              std::max(1, static_cast<int>(width)),
                                              std::max(1, static_cast<int>(height)));
    auto context = Cairo::Context::create(surface_);
    paint(context->cobj());
    key_ = full;
  }
  cr->set_source(surface_, 0, 0);
  cr->paint();
}

// MACD Profiles ---------------------------------------------------------------------------------

MacdProfilesView::MacdProfilesView(ChartViewInput input)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6), input_(std::move(input)) {
  set_name("macd-profiles-view");
  auto& charts = *input_.charts;
  readout_.set_name("macd-readout");
  readout_.set_hexpand(true);
  // Reads source_ and model_ when drawing, not when connecting, so it may be connected before
  // rebuild() fills them.
  readout_.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
    const auto lines = macdReadoutLines(
        *source_, readoutBarIndex(input_.charts->macdSelectedBar(), model_.rowCount));
    // Keeps the surface's red, green and blue and replaces its alpha with 0x8C, 140 of 255 or
    // about 55%: 0xFFFFFFFF becomes 0x8CFFFFFF.
    const auto dimmed = (input_.palette.surface & 0x00FFFFFF) | 0x8C000000;
    paint::paintReadoutBox(cr->cobj(), readout_.get_allocated_width(), lines,
                           common::scaledFontSize(input_.palette.narrow, 10),
                           input_.charts->readoutHeight, dimmed, input_.palette.foreground, true);
    return true;
  });
  pack_start(readout_, Gtk::PACK_SHRINK);

  // Has to come before the chart settings, since the right reserve depends on whether the new
  // model has a price axis.
  rebuild();
  const auto& paging = charts.paging(PagedChart::Macd);
  common::ui::TouchableLineChart::Settings settings;
  settings.key = "macd-profiles-chart";
  settings.maxZoom = paging.maxZoom;
  settings.leftReserve = common::scaledDimension(input_.palette.narrow, 40);
  settings.rightReserve =
      model_.priceAxis() ? common::scaledDimension(input_.palette.narrow, 48) : 0;
  settings.paint = [this](const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                          double zoom, double panX) {
    const auto& rows = input_.payload->columns.rows;
    // Only the chart itself goes through the cache. The cursor follows outside it, because the
    // selection is not part of the key and a cached cursor would stay where it was first drawn.
    cache_.draw(cr, *chart_, width, height, transformKey(*chart_, width, height), [&](cairo_t* c) {
      paint::paintMacdChart(c, width, height, model_, rows, zoom, panX, input_.palette);
    });
    paint::paintMacdCursor(cr->cobj(), width, height, model_, rows,
                           input_.charts->macdSelectedBar(), zoom, panX, input_.palette);
  };
  settings.onTransformChanged = [this](const common::Matrix4& matrix) {
    input_.charts->onTransformChanged(PagedChart::Macd, matrix, chart_->plotWidth());
  };
  // Starts from the transform held in the shared state, so a newly built view takes up the zoom
  // and pan kept there.
  chart_ = Gtk::make_managed<common::ui::TouchableLineChart>(std::move(settings),
                                                             charts.transform(PagedChart::Macd));
  chart_->set_hexpand(true);
  chart_->set_vexpand(true);
  chart_->set_size_request(-1, 160);
  if (auto accessible = chart_->get_accessible())
    accessible->set_name(std::string(input_.l10n->text(texts::kMacdView)));
  // Hovering selects the bar under the pointer. The hit test gets the full allocated width because
  // event->x counts from the widget's left edge, reserves included.
  chart_->signal_motion_notify_event().connect(
      [this](GdkEventMotion* event) {
        input_.charts->select(
            PagedChart::Macd,
            paint::macdBarAt(model_, input_.palette.narrow, chart_->get_allocated_width(),
                             chart_->zoom(), chart_->panX(), event->x));
        return false;
      },
      false);
  // Without this the last hovered bar would stay selected after the pointer has left.
  chart_->signal_leave_notify_event().connect([this](GdkEventCrossing*) {
    input_.charts->select(PagedChart::Macd, std::nullopt);
    return false;
  });
  // Connected after the hover handler, so for each motion event the selection is updated before
  // the drag is reported.
  trackDrags(*chart_, charts, PagedChart::Macd);
  overlay_.add(*chart_);
  placeSpinner(spinner_);
  overlay_.add_overlay(spinner_);
  // Lets pointer events through to the chart beneath the spinner.
  overlay_.set_overlay_pass_through(spinner_, true);
  pack_start(overlay_, Gtk::PACK_EXPAND_WIDGET);
  // The observer below reports later changes only, so the present loading state is applied here.
  spinner_.setBusy(paging.loadingOlder);

  // The model covers a range of rows, so it is rebuilt only when the visible range is no longer
  // the one it was built for. The cache must then be cleared by hand: size, zoom and pan may be
  // unchanged, and the old picture would be drawn again.
  dataWatch_ = charts.observe([this] {
    if (input_.charts->macdVisibleFirst() != builtFirst_ ||
        input_.charts->macdVisibleLast() != builtLast_) {
      rebuild();
      cache_.clear();
    }
    spinner_.setBusy(input_.charts->paging(PagedChart::Macd).loadingOlder);
    chart_->queue_draw();
    readout_.queue_draw();
  });
  // A new selection changes just the cursor and the readout, so the model and the cached picture
  // are kept. The accessible name is renewed to match what is painted.
  selectionWatch_ = charts.observeSelection([this] {
    readout_.queue_draw();
    chart_->queue_draw();
    if (auto accessible = readout_.get_accessible())
      accessible->set_name(readoutText(macdReadoutLines(
          *source_, readoutBarIndex(input_.charts->macdSelectedBar(), model_.rowCount))));
  });
  if (auto accessible = readout_.get_accessible())
    accessible->set_name(
        readoutText(macdReadoutLines(*source_, readoutBarIndex(std::nullopt, model_.rowCount))));
}

MacdProfilesView::~MacdProfilesView() = default;

void MacdProfilesView::rebuild() {
  const auto& columns = input_.payload->columns;
  const int n = static_cast<int>(columns.rows.size());
  // Remembers the range this model is built for; the data observer compares against it.
  builtFirst_ = input_.charts->macdVisibleFirst();
  builtLast_ = input_.charts->macdVisibleLast();
  model_ = buildMacdChartModel(columns, chartOptions(input_.options),
                               visibleRowWindow(builtFirst_, builtLast_, n), input_.colours);
  // Made from model_, so it must follow it. Replacing one without the other would let the readout
  // disagree with the chart.
  source_ = std::make_unique<MacdReadoutSource>(macdReadoutSource(
      columns, model_, chartOptions(input_.options), *input_.l10n, input_.colours));
}

// Measuring the readout is costly, so the height is kept in the shared state under a key of what
// it was measured from, and a view built later with the same key reuses it. Anything new that
// changes the height of the texts belongs in the key. Widths are floored: 400.2 and 400.9 share
// one measurement.
void MacdProfilesView::measure(double width) {
  const double textWidth = std::max(width - 12, 1.0);
  const double size = common::scaledFontSize(input_.palette.narrow, 10);
  std::ostringstream key;
  key << input_.payload.get() << '|' << model_.rowCount << '|';
  for (const auto& name : input_.payload->columns.profiles) key << name << ',';
  key << '|' << std::floor(textWidth) << '|' << input_.options.showEvents << '|'
      << input_.options.showTrades << '|' << size << '|' << input_.l10n->localeName();
  auto& charts = *input_.charts;
  if (key.str() == charts.readoutKey) return;
  charts.readoutKey = key.str();
  charts.readoutHeight = paint::measureReadoutHeight(*source_, model_.rowCount, textWidth, size);
}

void MacdProfilesView::on_size_allocate(Gtk::Allocation& allocation) {
  // Comes first, because the readout's height depends on how its text wraps at the width just
  // given.
  measure(allocation.get_width());
  const int height = static_cast<int>(input_.charts->readoutHeight) + 8;
  int width = 0, requested = 0;
  // Returns the request stored by the last set_size_request rather than the allocated size, so the
  // comparison is exact and the layout pass that a new request causes ends here. A measured 52.6
  // asks for 52 + 8 = 60.
  readout_.get_size_request(width, requested);
  // Only when the measure changed: a new request lays the card out again.
  if (requested != height) readout_.set_size_request(-1, height);
  Gtk::Box::on_size_allocate(allocation);
}

// Market Breadth ---------------------------------------------------------------------------------

MarketBreadthView::MarketBreadthView(ChartViewInput input)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), input_(std::move(input)) {
  set_name("market-breadth-view");
  // Built once. This view registers no observers, so the model stays as it is for the widget's
  // lifetime.
  model_ = buildBreadthModel(input_.payload->columns.breadth, input_.colours);
  common::ui::TouchableLineChart::Settings settings;
  settings.key = "market-breadth-chart";
  settings.maxZoom = 8;
  settings.leftReserve = common::scaledDimension(input_.palette.narrow, 40);
  settings.paint = [this](const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                          double zoom, double panX) {
    cache_.draw(cr, *chart_, width, height, transformKey(*chart_, width, height), [&](cairo_t* c) {
      paint::paintBreadthChart(c, width, height, model_, input_.payload->columns.rows, zoom, panX,
                               input_.palette);
    });
  };
  // Breadth takes no part in paging, so its transform has its own setter and no plot width is
  // passed.
  settings.onTransformChanged = [this](const common::Matrix4& matrix) {
    input_.charts->setBreadthTransform(matrix);
  };
  chart_ = Gtk::make_managed<common::ui::TouchableLineChart>(std::move(settings),
                                                             input_.charts->breadthTransform());
  chart_->set_hexpand(true);
  chart_->set_vexpand(true);
  chart_->set_size_request(-1, 180);
  // GTK emits query-tooltip only for widgets that have this set.
  chart_->set_has_tooltip(true);
  if (auto accessible = chart_->get_accessible())
    accessible->set_name(std::string(input_.l10n->text(texts::kBreadthView)));
  chart_->signal_query_tooltip().connect([this](int x, int y, bool,
                                                const Glib::RefPtr<Gtk::Tooltip>& tooltip) {
    const auto bar =
        paint::breadthBarAt(model_, input_.palette.narrow, chart_->get_allocated_width(),
                            chart_->get_allocated_height(), chart_->zoom(), chart_->panX(), x, y);
    const auto& columns = input_.payload->columns;
    // Returning false shows no tooltip. The index is checked against the rows and then used for
    // `breadth` as well, so the two columns must run parallel, one entry for each row.
    if (!bar || *bar >= static_cast<int>(columns.rows.size())) return false;
    const auto text =
        breadthTooltip(columns.breadth[*bar], columns.rows[*bar].timestamp, *input_.l10n);
    tooltip->set_text(text);
    if (auto accessible = chart_->get_accessible()) accessible->set_description(text);
    return true;
  });
  pack_start(*chart_, Gtk::PACK_EXPAND_WIDGET);
}

// Signal Timeline --------------------------------------------------------------------------------

SignalTimelineView::SignalTimelineView(ChartViewInput input) : input_(std::move(input)) {
  set_name("signal-timeline-view");
  auto& charts = *input_.charts;
  const auto& columns = input_.payload->columns;
  // Depends on the signals alone, not on zoom or pan, so it is computed once and reused by every
  // repaint.
  gradient_ = signalTimelineTrendGradient(columns.signals, input_.colours);
  const auto& paging = charts.paging(PagedChart::Timeline);
  common::ui::TouchableLineChart::Settings settings;
  settings.key = "signal-timeline-chart";
  settings.maxZoom = paging.maxZoom;
  settings.leftReserve = common::scaledDimension(input_.palette.narrow, 40);
  settings.paint = [this](const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                          double zoom, double panX) {
    const auto& cols = input_.payload->columns;
    cache_.draw(cr, *chart_, width, height, transformKey(*chart_, width, height), [&](cairo_t* c) {
      paint::paintSignalTimeline(c, width, height, cols.signals, cols.rows, gradient_, zoom, panX,
                                 input_.palette);
    });
    // Painted outside the cache for the same reason as in the Macd view: the selected row is not
    // in the key.
    paint::paintTimelineCursor(cr->cobj(), width, height, cols.rows,
                               input_.charts->timelineSelectedRow(), zoom, panX, input_.palette);
  };
  settings.onTransformChanged = [this](const common::Matrix4& matrix) {
    input_.charts->onTransformChanged(PagedChart::Timeline, matrix, chart_->plotWidth());
  };
  chart_ = Gtk::make_managed<common::ui::TouchableLineChart>(
      std::move(settings), charts.transform(PagedChart::Timeline));
  chart_->set_hexpand(true);
  chart_->set_vexpand(true);
  chart_->set_size_request(-1, 180);
  if (auto accessible = chart_->get_accessible())
    accessible->set_name(std::string(input_.l10n->text(texts::kSignalsView)));
  chart_->signal_motion_notify_event().connect(
      [this](GdkEventMotion* event) {
        input_.charts->select(
            PagedChart::Timeline,
            paint::timelineRowAt(static_cast<int>(input_.payload->columns.rows.size()),
                                 input_.palette.narrow, chart_->get_allocated_width(),
                                 chart_->zoom(), chart_->panX(), event->x));
        return false;
      },
      false);
  chart_->signal_leave_notify_event().connect([this](GdkEventCrossing*) {
    input_.charts->select(PagedChart::Timeline, std::nullopt);
    return false;
  });
  trackDrags(*chart_, charts, PagedChart::Timeline);
  add(*chart_);

  // Used for both the painted box and its accessible name, so the two cannot drift apart. With no
  // row to show, the index is negative and the list stays empty.
  const auto lines = [this] {
    const auto& cols = input_.payload->columns;
    const int n = static_cast<int>(cols.rows.size());
    const int row = readoutBarIndex(input_.charts->timelineSelectedRow(), n);
    if (row < 0) return std::vector<ReadoutLine>{};
    return signalTimelineReadoutLines(cols.signals[row], cols.rows[row].timestamp, *input_.l10n,
                                      input_.colours);
  };
  readout_.set_name("signal-timeline-readout");
  readout_.set_halign(Gtk::ALIGN_START);
  readout_.set_valign(Gtk::ALIGN_START);
  readout_.set_margin_start(static_cast<int>(common::scaledDimension(input_.palette.narrow, 40)) +
                            4);
  readout_.set_margin_top(4);
  readout_.set_size_request(260, 56);
  // Holds its own copy of `lines`, which is local to the constructor while the handler lives as
  // long as the widget.
  readout_.signal_draw().connect([this, lines](const Cairo::RefPtr<Cairo::Context>& cr) {
    // The same swap of alpha as in the Macd readout but denser, 0xB8 being 184 of 255 or about
    // 72%, as this box lies on top of the chart.
    const auto dimmed = (input_.palette.surface & 0x00FFFFFF) | 0xB8000000;
    const double height =
        paint::paintReadoutBox(cr->cobj(), readout_.get_allocated_width(), lines(),
                               common::scaledFontSize(input_.palette.narrow, 10), 0, dimmed,
                               input_.palette.foreground, false);
    // The box's own height, asked after this frame (never while drawing).
    if (std::abs(height - readout_.get_allocated_height()) > 1 && !resize_.connected())
      resize_ = Glib::signal_idle().connect([this, height] {
        // Runs when idle, with one resize pending at a time; returning false ends the connection,
        // so a later frame can schedule another. The tolerance of 1 stops a loop: a box of 70.6 is
        // requested as 70, and the 0.6 left over asks for no new resize.
        readout_.set_size_request(260, static_cast<int>(height));
        return false;
      });
    return true;
  });
  add_overlay(readout_);
  // The box covers part of the chart, and without this hovering there would select no row.
  set_overlay_pass_through(readout_, true);
  placeSpinner(spinner_);
  // Moved to the other corner, because the readout takes up the top start one.
  spinner_.set_halign(Gtk::ALIGN_END);
  spinner_.set_margin_end(4);
  add_overlay(spinner_);
  set_overlay_pass_through(spinner_, true);
  spinner_.setBusy(paging.loadingOlder);
  const auto describe = [this, lines] {
    if (auto accessible = readout_.get_accessible()) {
      std::string text;
      for (const auto& line : lines()) {
        if (!text.empty()) text += "\n";
        for (const auto& piece : line) text += piece.text;
      }
      accessible->set_name(text);
    }
  };
  // Names the readout once at the start; afterwards the selection observer keeps it current.
  describe();
  // Nothing is rebuilt or cleared here: the timeline is painted from the whole columns, not from a
  // model cut to the visible range.
  dataWatch_ = charts.observe([this] {
    spinner_.setBusy(input_.charts->paging(PagedChart::Timeline).loadingOlder);
    chart_->queue_draw();
  });
  selectionWatch_ = charts.observeSelection([this, describe] {
    readout_.queue_draw();
    chart_->queue_draw();
    describe();
  });
}

// A resize still waiting for idle time holds `this` and must not run once the view is gone.
SignalTimelineView::~SignalTimelineView() { resize_.disconnect(); }

// The widget is managed: the container it is added to deletes it, so the caller has to add it to
// one. A value outside the enumeration gives null.
Gtk::Widget* makeChartView(SignalHistoryMode mode, ChartViewInput input) {
  switch (mode) {
    case SignalHistoryMode::Macd:
      return Gtk::make_managed<MacdProfilesView>(std::move(input));
    case SignalHistoryMode::Breadth:
      return Gtk::make_managed<MarketBreadthView>(std::move(input));
    case SignalHistoryMode::Signals:
      return Gtk::make_managed<SignalTimelineView>(std::move(input));
  }
  return nullptr;
}

}  // namespace macd::ui
