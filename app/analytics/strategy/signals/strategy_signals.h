#pragma once
// The server's strategy signals as the Strategic Opportunity Insights card reads them: three
// categories of typed signals, read once off the main loop with their derived values (strength,
// direction, times, timeframes), and the member's filter, sort and counts over them. The server
// decides which signals exist and where they fall; the client only reads, filters and counts.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"

namespace strategy {

inline constexpr std::string_view kStrategySignalsPath = "/dashboard/strategy-signals";
// Signals of a category past this many are dropped: each is a card of its own.
inline constexpr std::size_t kStrategySignalsPerCategory = 2000;

enum class StrategySignalCategory { mega, superSignal, upcoming };
inline constexpr std::array<StrategySignalCategory, 3> kStrategySignalCategories = {
    StrategySignalCategory::mega, StrategySignalCategory::superSignal,
    StrategySignalCategory::upcoming};
// The member name ("mega", "superSignal", "upcoming"): expansion keys, the guide's section.
std::string_view categoryName(StrategySignalCategory category);
std::optional<StrategySignalCategory> categoryNamed(std::string_view name);

enum class StrategySignalSort { strongest, newest, symbol };
std::string_view sortName(StrategySignalSort sort);
std::optional<StrategySignalSort> sortNamed(std::string_view name);

inline constexpr std::array<int, 4> kMinimumStrengths = {0, 50, 70, 85};

struct StrategySignalSettings {
  bool tradeReadyOnly = false;
  int minimumStrength = 0;
  std::string direction = "ALL";  // ALL, BULLISH, BEARISH or MIXED
  std::string symbol = "ALL";     // ALL or an upper-case symbol key
  StrategySignalCategory category = StrategySignalCategory::upcoming;
  StrategySignalSort sort = StrategySignalSort::strongest;
  bool operator==(const StrategySignalSettings&) const = default;
};

// One signal, its values typed and derived as the card draws them.
struct StrategySignal {
  std::string symbol;                   // as sent ("" when absent)
  std::string symbolKey;                // before the first "/", as sent
  std::string symbolFilter;             // symbolKey upper-cased
  std::string timeframe;                // as sent ("" when absent)
  std::vector<std::string> timeframes;  // in timeframe order
  std::string direction;                // BULLISH, BEARISH or NEUTRAL
  std::string htfDirection;             // as sent
  bool hasConfidence = false;           // confidence_score present
  std::optional<double> confidence;     // read as a number
  int strength = 0;                     // 0..100
  bool tradeReady = false;
  bool earlySignal = false;
  std::optional<std::string> scannerTime, htfTime;
  std::string timeKey;  // the scanner time, else the HTF time, else ""
  std::optional<double> price;
  // None: not stretched; empty: stretched on no listed timeframe.
  std::optional<std::vector<std::string>> stretchedTimeframes;
  std::optional<double> qualityScore;
  bool htfConfirmation = false, rsiConfirmation = false, emaConfirmation = false,
       macdConfirmation = false, technicalConfirmation = false;
  std::string emaTag, rsiTag, technicalStatus;
  // Only when both were sent as JSON numbers.
  std::optional<double> rsiValue, rsiCrossCandlesAgo;
  std::optional<std::string> macdMatching, macdRequired;
  std::optional<std::size_t> macdTimeframeCount;  // entries of macd_by_timeframe, an object
  std::optional<std::string> macdPresetName;
  std::optional<std::string> sourceSkew;
};

struct StrategySignalsAnswer {
  std::array<std::vector<StrategySignal>, 3> categories;  // mega, super, upcoming
  std::optional<std::string> lastUpdated;
  // The upper-cased symbol keys of all signals, without repeats, in code-unit order.
  std::vector<std::string> symbolChoices;
  const std::vector<StrategySignal>& of(StrategySignalCategory category) const {
    return categories[static_cast<std::size_t>(category)];
  }
};

// GET with the token only: no query.
core::ApiRequest strategySignalsRequest();
// The answer object typed; anything that is not an object reads as three empty lists.
StrategySignalsAnswer readStrategySignalsAnswer(const nlohmann::json& answer);
// One entry, with the answer's min_confirmations as sent (null when absent).
StrategySignal readStrategySignal(const nlohmann::json& entry,
                                  const nlohmann::json& minConfirmations);

// The number a signal field reads as: a JSON number unchanged, any other present value as
// decimal text (non-finite values pass); none when absent or unreadable.
std::optional<double> readSignalNumber(const nlohmann::json& value);
// A JSON boolean; a number other than 0; a text "true" or "1" in any case.
bool readSignalFlag(const nlohmann::json& value);

std::string signalDisplaySymbol(std::string_view text);
// Characters 5 up to 16 of a text of 16 or more; a shorter one whole.
std::string shortSignalTime(std::string_view text);

// "ALL" when the stored symbol is "ALL" or the answer offers no such symbol.
std::string effectiveSymbolFilter(const StrategySignalsAnswer& answer, std::string_view stored);

// The category's signals that pass every filter, in the chosen order; equal ones keep the
// server's order.
std::vector<const StrategySignal*> filterAndSortCategory(const StrategySignalsAnswer& answer,
                                                         const StrategySignalSettings& settings,
                                                         StrategySignalCategory category);
struct StrategySignalCounts {
  std::size_t total = 0, bullish = 0, bearish = 0, neutral = 0, tradeReady = 0;
  bool operator==(const StrategySignalCounts&) const = default;
};
// Over all three categories, with only the symbol and strength filters.
StrategySignalCounts summaryCounts(const StrategySignalsAnswer& answer,
                                   const StrategySignalSettings& settings);

// The settings after a summary tile: "ALL", "BULLISH", "BEARISH", "MIXED" or "TRADE_READY".
StrategySignalSettings applyQuickFilter(const StrategySignalsAnswer& answer,
                                        StrategySignalSettings settings, std::string_view key);

// Everything one redraw shows, made from the answer and the settings.
struct StrategySignalsView {
  std::string symbolFilter;  // effective
  StrategySignalCounts summary;
  std::array<std::size_t, 3> tabCounts{};
  std::vector<const StrategySignal*> shown;  // the current category's
  std::size_t megaBanner = 0;                // 0: no banner
  bool categoryHasSignals = false;           // the current category's list in the answer
};
StrategySignalsView strategySignalsView(const StrategySignalsAnswer& answer,
                                        const StrategySignalSettings& settings);

// The expansion key of a signal in a category.
std::string signalExpansionKey(StrategySignalCategory category, const StrategySignal& signal);

}  // namespace strategy
