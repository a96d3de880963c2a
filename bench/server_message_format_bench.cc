// A refresh's worth of service notices rendered for the alerts lists: 500 notices spread over the
// 44 codes, each with the parameters its code reads. Goal: at most 1 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alerts/notices/server_message_format.h"

namespace {

// Prepares the notices once and then times only their formatting into English text. Every notice
// gets the same full parameter set, whichever code it has, with its own symbol put in. The summed
// text lengths keep the formatted strings in use.
std::vector<nlohmann::json> fiveHundredNotices() {
  const auto params = nlohmann::json::parse(
      R"({"symbol":"BTCUSDT","timeframe":"1h","count":2,"reason":"r","company":"Acme",
    "amount":"5","date":"1 May","preset":"p","role":"entry","account_email":"a@b.c","company_name":"Acme",
    "coin_limit":5,"minimum_timeframe":"1h","seconds":"200","invoice_reference":"INV-1","asset":"USDT",
    "network":"TRC20","drop":"3","price":"100","change":"2","context":"-4","kind":"UP","marks":"2",
    "status":"FLUSHED","readiness_score":"80","confidence":0.5,"condition":"breakout",
    "previous_lifecycle":"emerging","lifecycle":"confirmed","event":"SETUP","horizon":"15",
    "event_type":"DRIFT_DETECTED","entry_price":"100","direction":"LONG","market_action":"NEW_SHORTS"})");
  std::vector<nlohmann::json> notices;
  // With 44 codes, the first 16 come up 12 times and the others 11 times. Symbols repeat every 50
  // notices, and as 44 and 50 first meet again at 1,100, no code and symbol pair occurs twice in
  // the 500.
  for (int i = 0; i < 500; ++i) {
    // A fresh copy per notice, because it is moved into the notice below and the template is
    // needed for the next one.
    auto notice_params = params;
    notice_params["symbol"] = "C" + std::to_string(i % 50) + "USDT";
    notices.push_back(
        {{"message", "server text " + std::to_string(i)},
         {"message_code", alerts::serverMessageCode(i % alerts::kServerMessageCodeCount)},
         {"message_params", std::move(notice_params)}});
  }
  return notices;
}

void BM_FormatServerMessages(benchmark::State& state) {
  const auto notices = fiveHundredNotices();
  // The language's texts are looked up once, outside the timing.
  const auto& l10n = texts::localizationsFor(texts::Language::English);
  for (auto _ : state) {
    std::size_t length = 0;
    for (const auto& notice : notices) length += alerts::formatServerMessage(l10n, notice).size();
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_FormatServerMessages)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
