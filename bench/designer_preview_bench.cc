// The sign-in designer's preview after one step of the corner-rounding slider: a split design of
// ten elements rebuilt at the desktop width (1,200 px), laid out offscreen and painted scaled
// into the pane. Target: at most 8 ms. It needs a display.
#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include "account/sign_in/sign_in_design.h"
#include "company/ui/designer/designer_preview.h"

namespace {

bool haveDisplay() {
  static const bool ok = [] {
    if (!gtk_init_check(nullptr, nullptr)) return false;
    Gtk::Main::init_gtkmm_internals();
    return true;
  }();
  return ok;
}

void drain() {
  auto context = Glib::MainContext::get_default();
  while (context->pending()) context->iteration(false);
}

void BM_DesignerPreviewEdit(benchmark::State& state) {
  if (!haveDisplay()) return state.SkipWithError("no display");
  auto design = account::withDesignChanges(account::defaultSignInDesign(),
                                           {.layout = account::AuthLayout::Split});
  for (auto& element : design.elements) element.visible = true;
  constexpr int kPaneWidth = 760, kPaneHeight = 640;
  Gtk::Window window;
  window.set_default_size(kPaneWidth, kPaneHeight);
  company::ui::DesignerPreview preview;
  window.add(preview);
  window.show_all();
  preview.show(design, 1200, "en", texts::Language::English);
  for (int i = 0; i < 10; ++i) drain(), g_usleep(2000);
  auto pane = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kPaneWidth, kPaneHeight);
  int step = 0;
  double waits = 0;
  for (auto _ : state) {
    design = account::withDesignChanges(design, {.radius = (++step % 2) ? 14.0 : 12.0});
    preview.show(design, 1200, "en", texts::Language::English);
    drain();
    // The new frame counts only once it is laid out at the device width.
    while (preview.frame()->get_allocated_width() != 1200) {
      ++waits;
      Glib::MainContext::get_default()->iteration(true);
    }
    auto cr = Cairo::Context::create(pane);
    if (!preview.paintScaled(cr, kPaneWidth, kPaneHeight)) state.SkipWithError("not drawn");
    pane->flush();
    benchmark::DoNotOptimize(pane->get_data());
  }
  state.counters["layout_waits"] = benchmark::Counter(waits, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_DesignerPreviewEdit)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
