/*
 * Turns a widget registered under a key into a PNG and hands it to the save dialog.
 * CaptureBoundary objects fill a main-thread map from key to widget for as long as they live.
 * captureChartPng waits for the current frame, has renderCaptureBoundary draw the widget into an
 * off-screen surface and passes that to a worker for encoding. shareChartImage chains this with
 * naming and saving the file, and sends failures on the way through one handler that logs and
 * shows a notice.
 */
#include "chart/ui/chart_capture.h"

#include <map>

#include "chart/export/export_texts.h"
#include "common/debug_log.h"
#include "common/ui/shell/post_frame.h"

namespace chart::ui {
namespace {

namespace et = chart::export_texts;

// Main thread only.
std::map<std::string, Gtk::Widget*, std::less<>>& boundaries() {
  static std::map<std::string, Gtk::Widget*, std::less<>> all;
  return all;
}

}  // namespace

CaptureBoundary::CaptureBoundary(std::string key, Gtk::Widget& widget)
    : key_(std::move(key)), widget_(&widget) {
  // A second registration of a key takes the entry over from the first.
  boundaries()[key_] = widget_;
}

CaptureBoundary::~CaptureBoundary() {
  auto it = boundaries().find(key_);
  // Erased only while the entry is still this widget's: when a new boundary took the key before
  // the old one died, the old one's end must not remove the new entry.
  if (it != boundaries().end() && it->second == widget_) boundaries().erase(it);
}

Gtk::Widget* captureBoundaryOf(std::string_view key) {
  auto it = boundaries().find(key);
  return it == boundaries().end() ? nullptr : it->second;
}

double drawTargetScale(cairo_t* cr) {
  double x = 1, y = 1;
  // Only the horizontal factor is returned; the two are taken as equal.
  cairo_surface_get_device_scale(cairo_get_target(cr), &x, &y);
  return x;
}

std::optional<paint::SurfacePtr> renderCaptureBoundary(std::string_view key, double ratio,
                                                       std::optional<common::Argb> background) {
  auto* widget = captureBoundaryOf(key);
  if (!widget || !widget->get_mapped()) return std::nullopt;
  const int width = widget->get_allocated_width();
  const int height = widget->get_allocated_height();
  // GTK reports 1 x 1 for a widget that has had no allocation yet, so such a size counts as not
  // laid out.
  if (width <= 1 || height <= 1) return std::nullopt;
  // The background goes down first: what the chart leaves transparent shows it, as if the
  // drawing were laid over a filled image.
  auto surface = paint::exportSurface(width, height, ratio, background);
  if (!surface) return std::nullopt;
  cairo_t* cr = cairo_create(surface->get());
  gtk_widget_draw(widget->gobj(), cr);
  cairo_destroy(cr);
  return surface;
}

void captureChartPng(std::string key, double ratio, std::optional<common::Argb> background,
                     CaptureDone done) {
  auto* anchor = captureBoundaryOf(key);
  // Holds the key and not the widget: the boundary may be gone or replaced by the time this runs,
  // so it is looked up again then.
  auto render = [key, ratio, background, done = std::move(done)]() mutable {
    auto surface = renderCaptureBoundary(key, ratio, background);
    if (!surface) {
      // An empty optional inside a success: no boundary to draw is told apart from an encoder
      // error.
      done(std::optional<std::vector<std::uint8_t>>());
      return;
    }
    paint::encodePngOnWorker(std::move(*surface), [done = std::move(done)](auto bytes) {
      if (!bytes)
        done(std::unexpected(std::move(bytes.error())));
      else
        done(std::optional<std::vector<std::uint8_t>>(std::move(*bytes)));
    });
  };
  if (!anchor) {
    // With no widget there is no frame to wait for, but the answer still comes later: `done` never
    // runs before this function has returned.
    Glib::signal_idle().connect_once(std::move(render));
    return;
  }
  // The image shows the latest state: what the current frame draws.
  common::ui::runAfterFrame(*anchor, std::move(render));
}

LocalStamp localStampNow() {
  GDateTime* now = g_date_time_new_now_local();
  // GLib counts months from 1 and hours from 0 to 23.
  LocalStamp stamp{g_date_time_get_year(now), g_date_time_get_month(now),
                   g_date_time_get_day_of_month(now), g_date_time_get_hour(now),
                   g_date_time_get_minute(now)};
  g_date_time_unref(now);
  return stamp;
}

void shareChartImage(const std::shared_ptr<MyChartState>& state, ChartShareServices services) {
  const auto& answer = state->candles().loadedAnswer;
  // The loaded answer's own symbol and timeframe come first, the chart's chosen ones stand in when
  // it names none, and an empty string is the last resort.
  const std::string symbol =
      answer && answer->symbol ? *answer->symbol : state->candles().chartSymbol.value_or("");
  const std::string timeframe = answer && answer->timeframe
                                    ? *answer->timeframe
                                    : state->candles().chartTimeframe.value_or("");
  // Shared because the capture and save callbacks run after this function has returned, and both
  // need the services.
  auto shared = std::make_shared<ChartShareServices>(std::move(services));
  auto fail = [shared](const std::string& error) {
    common::logDebug("My Chart share failed: " + error);
    if (shared->showNotice)
      shared->showNotice(std::string(et::kShareFailed.form(shared->language)));
  };
  captureChartPng(state->chartCaptureKey, exportPixelRatio(shared->deviceRatio), shared->background,
                  [weak = std::weak_ptr<MyChartState>(state), shared, symbol, timeframe,
                   fail](platform::Result<std::optional<std::vector<std::uint8_t>>> captured) {
                    auto self = weak.lock();
                    // Failures are reported before the chart is checked, so they show even when it
                    // has closed meanwhile.
                    if (!captured) return fail(captured.error().message);
                    if (!*captured) return fail("chart not laid out");
                    if (!self || !self->mounted()) return;  // the chart went away meanwhile
                    const auto stamp = localStampNow();
                    platform::SaveFileRequest request;
                    // The first dereference opens the result, the second the optional; both were
                    // checked above.
                    request.bytes = std::move(**captured);
                    request.mimeType = "image/png";
                    request.suggestedName = chartExportFileName(chartFileBrand(shared->displayName),
                                                                symbol, timeframe, stamp);
                    request.title = std::string(et::kSaveImageTitle.form(shared->language));
                    request.filterName = std::string(et::kPngImage.form(shared->language));
                    request.caption = chartShareCaption(symbol, timeframe, shared->companyName,
                                                        shared->siteUrl, shared->language);
                    request.folder = shared->folder;
                    if (!shared->saveFile) return fail("no file saving");
                    shared->saveFile(std::move(request), [shared, fail](auto saved) {
                      if (!saved) return fail(saved.error().message);
                      if (!*saved) return;  // a cancelled dialog says nothing
                      if (shared->showNotice)
                        shared->showNotice(chartSavedMessage(**saved, shared->language));
                    });
                  });
}

}  // namespace chart::ui
