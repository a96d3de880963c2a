#pragma once
// What the tests of one coin's forecast block stand on: the block's inputs over the records a
// test holds, in English, in UTC, with the default theme.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/coin_forecast_plan.h"
#include "common/places/time_zone_location.h"

namespace forecast {

class CoinForecastFixture : public testing::Test {
 protected:
  explicit CoinForecastFixture(std::string symbol) : symbol_(std::move(symbol)) {}

  CoinForecastInputs inputs() {
    CoinForecastInputs in;
    in.query = &query_;
    in.symbol = symbol_;
    in.records = &records_;
    in.allRecords = &all_;
    in.context = {language_, &theme_, &zone_, "UTC"};
    in.answerRecords = &answer_;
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
};

}  // namespace forecast
