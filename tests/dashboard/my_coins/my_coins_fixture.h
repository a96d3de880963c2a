/*
 * Gives each test a way to play the service, the member and the window around one list state. A
 * test routes answers on the inherited service_, calls makeState(), drives the state, then pumps
 * the main loop until a load or request is through. Window callbacks write into the fixture's own
 * members, which the test reads afterwards. They capture the fixture, so a state must not be used
 * after it is gone.
 */
#pragma once
// What the My Coins tests stand on: a signed-in session on the loopback service, the loopback
// exchange as the futures market, a manual clock for the refresh and the suggestions' wait,
// and a list state whose window records what the member would see.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "dashboard/my_coins/my_coins_state.h"
#include "market_data/market_data_context.h"
#include "support/fakes/fake_exchange.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace my_coins_test {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;
using dashboard::my_coins::DeleteAnswer;
using dashboard::my_coins::MyCoinsState;

// A row of the list as the service writes it.
inline json coinRow(int id, const std::string& symbol, bool filling = false) {
  return json{
      {"id", id}, {"symbol", symbol}, {"asset_class", "CRYPTO"}, {"history_filling", filling}};
}

// `extra` is merged last, so its keys win over the defaults: {"coin_limit", 10.0} replaces the 5.
inline FakeService::Response listing(json rows, int total, json extra = json::object()) {
  json body{{"data", std::move(rows)}, {"total", total}, {"coin_limit", 5}};
  for (auto& [key, value] : extra.items()) body[key] = value;
  return FakeService::Response::json(200, body.dump());
}

class MyCoinsTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be checked here before going on.
    if (HasFatalFailure()) return;
    auto started = support::FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    client_ = core::ApiClient(platform::HttpClient::create(clock_));
    session_.update([](core::SessionState::Fields& f) { f.token = "tok-1"; });
  }

  std::unique_ptr<MyCoinsState> makeState() {
    MyCoinsState::Window window;
    window.showMessage = [this](std::string text) { messages_.push_back(std::move(text)); };
    // The answer is given before confirmDelete returns, so deleteAnswer_ must be set before the
    // delete is called.
    window.confirmDelete = [this](int count, bool note, std::function<void(DeleteAnswer)> answer) {
      asked_.push_back(count);
      companyNote_ = note;
      answer(deleteAnswer_);
    };
    // Kept rather than run, so that a test decides when the member leaves that screen.
    window.openMemberCoins = [this](std::function<void()> closed) { memberCoinsClosed_ = closed; };
    window.showPicker = [this](dashboard::my_coins::CoinCatalogPicker picker) {
      picker_.emplace(std::move(picker));
    };
    window.showCustomCoinDialog = [this] { ++customDialogs_; };
    return std::make_unique<MyCoinsState>(
        core::SessionApi(session_, client_),
        market_data::MarketDataContext::make(clock_, {exchange_->baseUrl()}), *clock_,
        [this]() -> const texts::AppLocalizations& { return texts::localizationsFor(language_); },
        std::move(window));
  }

  // Runs a load and waits for its end.
  void load(MyCoinsState& state) {
    bool done = false;
    state.loadMyCoins([&] { done = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));
  }
  // Looks at the loading flag alone, so it belongs after a call that has already started a load.
  void waitIdle(MyCoinsState& state) {
    ASSERT_TRUE(support::pumpUntil([&] { return !state.view().value().loading; }));
  }

  // The requests to `path`, oldest first.
  std::vector<FakeService::Request> requestsTo(const std::string& path) const {
    // The path is compared whole and without the query: "/user-coins" does not pick up
    // "/user-coins/listing".
    std::vector<FakeService::Request> found;
    for (auto& r : service_->requests())
      if (r.path == path) found.push_back(r);
    return found;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::unique_ptr<support::FakeExchange> exchange_;
  // Holds no HTTP client until SetUp replaces it.
  core::ApiClient client_{nullptr};
  core::SessionState session_;
  texts::Language language_ = texts::Language::English;
  std::vector<std::string> messages_;
  std::vector<int> asked_;
  bool companyNote_ = false;
  DeleteAnswer deleteAnswer_ = DeleteAnswer::Confirm;
  std::function<void()> memberCoinsClosed_;
  std::optional<dashboard::my_coins::CoinCatalogPicker> picker_;
  int customDialogs_ = 0;
};

}  // namespace my_coins_test
