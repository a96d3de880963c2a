/*
 * Puts a ScannerIntelligenceCard in front of a loopback service, so that a test can script the
 * answers, start the card and read back its state, its requests and its stored record. A test sets
 * a route with echo or serve, writes a record with store if it needs one, then calls start, or
 * make followed by its own loads. Answers arrive through the main loop, so settled has to pump it
 * before an outcome is read. The card is handed the clock, preferences, linked coin and selection
 * held here and must go before them.
 */
#pragma once
// The Scanner Intelligence card against the loopback service: a signed-in member, the scanner
// family's shared coin, the linked coin, a stored record and a manual clock for the timers.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "dashboard/workspaces/brief_hand_offs.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace scanner::testing {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

inline constexpr char kPath[] = "/dashboard/scanner-intelligence";

// An answer as the server gives it for `view` and `symbol`.
inline json answerFor(const std::string& view, const std::string& symbol,
                      const std::string& timeframe = "1h") {
  // json::array forces a list around a single row, where bare nested braces leave the choice
  // between array and object to nlohmann. The leaderboard names BTC/USDT whatever coin is asked.
  return {{"view", view},
          {"symbol", symbol},
          {"timeframe", timeframe},
          {"available_timeframes", {"5m", "15m", "30m", "1h", "4h"}},
          {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
          {"replay", json::array({{{"timestamp", "2027-01-01T10:00:00Z"}, {"symbol", symbol}}})},
          {"trade_outcomes", json::array({{{"pnl", 1}}})},
          {"last_updated", "2027-01-01T10:00:00Z"},
          {"leaderboard", json::array({{{"symbol", "BTC/USDT"}, {"confirmed_count", 2}}})}};
}

class ScannerIntelligenceTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base only leaves the base's SetUp; without this check signIn would
    // run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "member@example.com", false, std::string("Asia/Kuala_Lumpur"));
  }
  void TearDown() override {
    // The card was given the base's api_, so it goes before the base tears down.
    card_.reset();
    SessionServiceTest::TearDown();
  }

  // Every request answered for the view and coin it asks, with `timeframe` (the asked one
  // when empty), after `delay`.
  void echo(std::string timeframe = {}, std::chrono::milliseconds delay = 0ms) {
    // Captured by value, because the handler runs long after echo has returned.
    service_->route("GET", kPath, [timeframe, delay](const FakeService::Request& request) {
      auto field = [&](const char* name) {
        auto found = request.query.find(name);
        return found == request.query.end() ? std::string() : found->second;
      };
      // With echo("15m") a request for 1h is answered 15m; with echo() a request without a
      // timeframe is answered 1h.
      const auto asked = field("timeframe");
      auto response = FakeService::Response::json(
          200, answerFor(field("view"), field("symbol").empty() ? "ALL" : field("symbol"),
                         timeframe.empty() ? (asked.empty() ? "1h" : asked) : timeframe)
                   .dump());
      response.delay = delay;
      return response;
    });
  }
  void serve(const json& body, std::chrono::milliseconds delay = 0ms) {
    // The same body goes out whatever the query asks, which is how a test plays a server that
    // answers for another coin.
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  void store(const json& record) {
    // The record is JSON text inside a string preference, so stored has to parse it again.
    preferences_->set(std::string(dashboard::kScannerIntelligencePreferencesKey), record.dump());
  }
  json stored() const {
    auto text = preferences_->get(dashboard::kScannerIntelligencePreferencesKey);
    // Null when nothing is stored, so a missing field or record fails a comparison instead of
    // throwing.
    return text && text->is_string() ? json::parse(text->get<std::string>()) : json();
  }
  void make(double random = 0.5) {
    // A random of 0.5 is the middle of the spread and leaves the refresh period at its plain 73 s.
    card_ = std::make_unique<ScannerIntelligenceCard>(
        ScannerIntelligenceCard::Services{.api = api_,
                                          .clock = *clock_,
                                          .foreground = foreground_,
                                          .preferences = preferences_.get(),
                                          .linkedCoin = &linked_,
                                          .random = [random] { return random; }},
        ScannerIntelligenceHost{
            .sharedSymbol = selection_.get(),
            .onLoadingChanged = [this](bool loading) { told_.push_back(loading); }});
  }
  void start(double random = 0.5) {
    make(random);
    card_->initScannerIntelligenceCard();
  }
  // A new dashboard's selection (the card that follows the old one goes first).
  void freshSelection() {
    card_.reset();
    selection_ = std::make_unique<cards::ScannerSymbolSelection>();
  }
  const ScannerIntelligenceCardState& state() const { return card_->state(); }
  std::vector<FakeService::Request> asked() const {
    std::vector<FakeService::Request> out;
    // Keeps the order of arrival and leaves out other paths, so counts and indexes concern the
    // card alone.
    for (const auto& r : service_->requests())
      if (r.path == kPath) out.push_back(r);
    return out;
  }
  bool settled() {
    // A loud load shows in loading, a silent one in refreshing, and the key stays set while a
    // request is out; all three must be clear. False means the wait ran out.
    return support::pumpUntil(
        [&] { return !state().loading && !state().refreshing && !state().inFlightKey; }, 10s);
  }
  std::string answered(const char* key) const {
    // The result is JSON text: a string keeps its quotes, a missing field reads "null", and "none"
    // means there is no answer at all.
    return state().answer ? state().answer->value(key, json()).dump() : "none";
  }

  // Order matters from here on: foreground_ is built from *clock_, and members die in reverse, so
  // card_, declared last, goes first.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  support::TempPreferences preferences_{"scanner-intelligence"};
  cards::LinkedCoinService linked_{nullptr};
  std::unique_ptr<cards::ScannerSymbolSelection> selection_ =
      std::make_unique<cards::ScannerSymbolSelection>();
  // What the host heard, in order; one loud load leaves {true, false}.
  std::vector<bool> told_;
  std::unique_ptr<ScannerIntelligenceCard> card_;
};

}  // namespace scanner::testing
