#pragma once
// What the backtest banner above the SMC settings says about the rule on show: the standard
// (tested) settings, a timeframe whose backtests lost, a profile that held up on the test period
// only, or settings nobody tested; and whether it offers the standard settings.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/smc/smc_requests.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace smc {

// Every entry of `candidate` is held, equal, by the working copy (numbers by value); an empty
// candidate matches; a candidate that is not an object never does.
bool settingsMatch(const SmcSettings& settings, const nlohmann::json& candidate);

// An average result per trade: two decimals, "+" above 0; 0.00 for a missing or non-numeric one.
std::string smcAverageR(const nlohmann::json& averageR);

// `row` filled with a profile's backtest facts ({tf}, {coins}, {from}, {to}, {trades}, {win},
// {avg}, {unseenFrom}, {unseenTo}, {unseenAvg}); missing facts are empty, averages 0.00.
std::string fillSmcBacktestText(const ::texts::TextRow& row, ::texts::Language language,
                                const std::string& timeframe, const nlohmann::json& profile);

enum class SmcBannerCase { Tested, Lost, Mixed, NotTested };

struct SmcBacktestBannerModel {
  SmcBannerCase banner = SmcBannerCase::NotTested;
  std::string key;  // "smc-mixed-banner" or "smc-tested-banner"
  std::string title;
  std::string body;
  common::Argb colour = 0;
  std::optional<std::string> button;  // the standard settings' offer
};

SmcBannerCase smcBannerCase(const SmcSettings& settings);
SmcBacktestBannerModel smcBacktestBanner(const SmcSettings& settings, ::texts::Language language,
                                         const common::ColorSet& colours);

}  // namespace smc
