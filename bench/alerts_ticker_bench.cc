// The dashboard's alerts bar. Step: 60 entries eight times over, one scroll step and the repaint
// of a 1,280-pixel strip; goal at most 1 ms. Rebuild: 40 triggers and 200 announcements over the
// notice codes formatted and laid out; goal at most 8 ms. Painted on an image surface: no
// display needed.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <string>
#include <vector>

#include "alerts/notices/server_message_format.h"
#include "alerts/ui/alerts_ticker_strip.h"

namespace {

constexpr int kWidth = 1280;

// Varies the notices by index so that they differ in key, code and symbol: number 53 gets the key
// "strategy-mega:53" (53 % 4 = 1) and the symbol "C3" (53 % 50). The index in the key keeps keys
// unique, while symbols repeat after 50 notices.
std::vector<nlohmann::json> announcements(int count) {
  const auto params = nlohmann::json::parse(
      R"({"symbol":"BTCUSDT","timeframe":"1h","count":2,"reason":"r","company":"Acme",
    "amount":"5","date":"1 May","account_email":"a@b.c","price":"100","change":"2","kind":"UP",
    "direction":"LONG","readiness_score":"80"})");
  std::vector<nlohmann::json> out;
  for (int i = 0; i < count; ++i) {
    // A fresh copy for each notice, because it is moved into the notice below and `params` must
    // stay whole for the next one.
    auto p = params;
    p["symbol"] = "C" + std::to_string(i % 50) + "USDT";
    const char* prefixes[] = {"note:", "strategy-mega:", "early-signal:", "manual-trade:"};
    out.push_back({{"alert_key", std::string(prefixes[i % 4]) + std::to_string(i)},
                   {"message", "server text " + std::to_string(i)},
                   {"message_code", alerts::serverMessageCode(i % alerts::kServerMessageCodeCount)},
                   {"message_params", std::move(p)},
                   {"symbol", "C" + std::to_string(i % 50)}});
  }
  return out;
}

struct Triggers {
  std::vector<alerts::PriceAlertTrigger> price;
  std::vector<alerts::RsiDivergenceTrigger> rsi;
};

// Makes `each` triggers of both kinds, so 20 gives 40 in all. Number 6, for example, is a "DOWN"
// price alert with target "106" and price 106.5, and an RSI trigger that is both up and early.
Triggers triggers(int each) {
  Triggers t;
  for (int i = 0; i < each; ++i) {
    alerts::PriceAlertTrigger p;
    p.alert.id = i;
    p.alert.symbol = "C" + std::to_string(i);
    p.alert.direction = i % 2 ? "UP" : "DOWN";
    p.alert.targetPrice = std::to_string(100 + i);
    p.price = 100.5 + i;
    t.price.push_back(p);
    alerts::RsiDivergenceTrigger r;
    r.alert.id = i;
    r.alert.symbol = "C" + std::to_string(i);
    r.alert.timeframe = "4h";
    r.up = i % 2 == 0;
    r.early = i % 3 == 0;
    t.rsi.push_back(r);
  }
  return t;
}

// The toolkit's wrappers first: the members below are made through them.
struct Wrappers {
  Wrappers() { Gtk::Main::init_gtkmm_internals(); }
};

// The base class is constructed before the members, and the members in the order they are
// declared: the context draws on the image, and the Pango context is taken from a layout made on
// `cr`. Reordering them would use a member before it exists.
struct Surface : Wrappers {
  Cairo::RefPtr<Cairo::ImageSurface> image =
      Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kWidth, alerts::ui::kTickerHeight);
  Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(image);
  Glib::RefPtr<Pango::Context> pango = Pango::Layout::create(cr)->get_context();
};

void BM_AlertsTickerStep(benchmark::State& state) {
  Surface surface;
  const auto& l10n = texts::localizationsFor(texts::Language::English);
  alerts::ui::TickerStripPainter painter;
  painter.rebuild(surface.pango,
                  alerts::ui::tickerEntries(l10n, {}, {}, {}, announcements(60), false), 15, {});
  // The furthest offset at which the content still fills the strip. With content narrower than the
  // strip this is negative, and the offset then goes back to 0 on every step.
  const double max = painter.contentWidth() - kWidth;
  double offset = 0;
  for (auto _ : state) {
    // Moves 2 pixels a step; with a `max` of 5,000 the 2,500th step reaches it and starts again at
    // 0.
    offset += 40 * 0.05;
    if (offset >= max) offset = 0;
    surface.cr->save();
    // CLEAR empties the image to transparent, so the previous step does not show through. The
    // restore brings back the normal operator; without it the painter's own drawing would erase
    // too.
    surface.cr->set_operator(Cairo::OPERATOR_CLEAR);
    surface.cr->paint();
    surface.cr->restore();
    painter.paint(surface.cr, kWidth, alerts::ui::kTickerHeight, offset, std::nullopt);
    surface.image->flush();
    benchmark::DoNotOptimize(surface.image->get_data());
  }
}
BENCHMARK(BM_AlertsTickerStep)->Unit(benchmark::kMicrosecond);

void BM_AlertsTickerRebuild(benchmark::State& state) {
  Surface surface;
  const auto& l10n = texts::localizationsFor(texts::Language::English);
  // Notices and triggers are built before the timed loop, so only making the entries and laying
  // them out is measured.
  const auto notices = announcements(200);
  const auto recent = triggers(20);
  alerts::ui::TickerStripPainter painter;
  for (auto _ : state) {
    painter.rebuild(surface.pango,
                    alerts::ui::tickerEntries(l10n, {}, recent.price, recent.rsi, notices, false),
                    15, {});
    benchmark::DoNotOptimize(painter.sequenceWidth());
  }
}
BENCHMARK(BM_AlertsTickerRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
