#pragma once
// What the tests of one coin's forecast block stand on: the block's inputs over the records a
// test holds, in English, in UTC, with the default theme. A test that reads an answer serves it
// from the loopback service and takes the coin's records from the page the card's own loader
// and grouping make of it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/coin_forecast_plan.h"
#include "analytics/forecast/forecast_records.h"
#include "analytics/forecast/market_forecast_load.h"
#include "common/places/time_zone_location.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace forecast {

class CoinForecastFixture : public support::SessionServiceTest {
 protected:
  explicit CoinForecastFixture(std::string symbol) : symbol_(std::move(symbol)) {}

  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com");
  }
  void TearDown() override {
    load_.reset();
    SessionServiceTest::TearDown();
  }

  // Serves `records` (and the answer's own fields in `extra`) as the forecast answer, loads it
  // as the card does (an administrator's list when the query has the full view) and holds the
  // coin's records of the page drawn from it, with the answer as the query's payload.
  void serve(std::vector<nlohmann::json> records, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json answer = std::move(extra);
    answer["data"] = nlohmann::json::array();
    for (auto& record : records) {
      if (!record.contains("forecast_contract")) record["forecast_contract"] = "candle-forecast-v2";
      answer["data"].push_back(std::move(record));
    }
    const auto response = support::FakeService::Response::json(200, answer.dump());
    service_->route("GET", std::string(kSummaryPath), response);
    service_->route("GET", std::string(kListPath), response);
    signIn("tok-1", "ann@example.com", query_.fullView);
    load_.reset();
    load_ = std::make_unique<MarketForecastLoad>(
        MarketForecastLoad::Services{api_, *clock_, foreground_, nullptr},
        MarketForecastSettings{.viewIndex = static_cast<int>(query_.view)});
    ASSERT_TRUE(
        support::pumpUntil([&] { return !load_->query().loading && load_->query().payload; },
                           std::chrono::seconds(10)))
        << "the answer did not load";
    page_ = prepareForecastPage(load_->query());
    static const HorizonRecords kNone;
    const auto* matching = page_.matchingOf(symbol_);
    const auto* all = page_.allOf(symbol_);
    records_ = matching ? *matching : kNone;
    all_ = all ? *all : kNone;
    answer_ = page_.records;
    query_.payload = load_->query().payload;
    query_.answerRows = load_->query().answerRows;
  }

  CoinForecastInputs inputs() {
    CoinForecastInputs in;
    in.query = &query_;
    in.symbol = symbol_;
    in.records = &records_;
    in.allRecords = &all_;
    in.context = {language_, &theme_, &zone_, "UTC"};
    in.answerRecords = &answer_;
    // The rows decoded with the answer, as the card hands them on.
    if (query_.answerRows && query_.answerRows->answer() == query_.payload.get())
      in.answerRows = query_.answerRows.get();
    return in;
  }

  std::string symbol_;
  ForecastQuery query_;
  HorizonRecords records_;
  HorizonRecords all_;
  std::vector<const nlohmann::json*> answer_;
  ForecastTheme theme_;
  common::TimeZoneLocation zone_ = common::TimeZoneLocation::utc();
  texts::Language language_ = texts::Language::English;

 private:
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<MarketForecastLoad> load_;
  ForecastPage page_;
};

}  // namespace forecast
