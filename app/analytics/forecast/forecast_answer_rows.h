#pragma once
// The rows of an answer's records that the administrators' panels show, decoded once when the
// answer arrives and kept with it: every redraw builds its cells from these texts instead of
// looking the members up again for each row. Texts that follow the language stay with the
// drawing; what is kept here reads the same in every language.

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace forecast {

// One entry of a record's trade risks.
struct TradeRiskRow {
  const nlohmann::json* entry = nullptr;  // in the answer, for the filters and the book's label
  std::string key;                        // tradeRiskKey
  std::string bookKey;                    // as sent, a text as it stands
  const nlohmann::json* tradeId = nullptr;
  const nlohmann::json* direction = nullptr;
  const nlohmann::json* status = nullptr;
  std::string idText;
  std::string timeframeText;  // "—" when none is sent
  // The entry's reference price, else its record's.
  std::string referencePrice;
  std::string activeStop, target;
  std::string stopDistance, targetDistance;  // "2.4%", "—"
  bool ratesAvailable = false;
  std::string stopFirst, targetFirst, neither;  // when the rates are available
  std::string samples;
};

// The shadow baseline's groups, in the order its panel shows them.
inline constexpr std::string_view kBaselineGroupCodes[] = {
    "all", "matched_baseline", "aligned", "opposed", "neutral", "qualified_aligned"};

// One paper book of a record's shadow baseline; a book the record does not send reads as one of
// no members.
struct BaselineBookRow {
  std::string key;
  const nlohmann::json* status = nullptr;  // its comparison's, "INCOMPLETE_EVIDENCE" when so
  struct Group {
    std::string closed, meanR, winRate;
    const nlohmann::json* meanRValue = nullptr;
  };
  Group groups[std::size(kBaselineGroupCodes)];
  std::string noPreEntry;  // the unavailable group's trades
  const nlohmann::json* alignedDelta = nullptr;
  std::string alignedInterval;
};

// The reliability grade of a record and the measures behind it, as the panel shows them.
inline constexpr std::string_view kReliabilityClassCodes[] = {"UP", "DOWN", "SIDEWAYS"};
inline constexpr std::string_view kRecentWindowDays[] = {"7", "30", "90"};
struct ReliabilityRow {
  bool graded = false;  // reliability is an object
  const nlohmann::json* status = nullptr;
  std::vector<std::string> reasonCodes;  // the text codes, each once, in order
  const nlohmann::json* selectedBasis = nullptr;
  const nlohmann::json* priceMethod = nullptr;
  std::string samples, dayBlocks;
  std::string accuracy, baselineAccuracy, balancedAccuracy;
  std::string precision[std::size(kReliabilityClassCodes)];
  std::string observedPredicted[std::size(kReliabilityClassCodes)];
  const nlohmann::json* brierAdvantage = nullptr;
  const nlohmann::json* maeAdvantage = nullptr;
  std::string brierInterval, maeInterval;
  std::string calibration, coverage, band, unverified, late;
  std::string recent[std::size(kRecentWindowDays)];
};

ReliabilityRow decodeReliabilityRow(const nlohmann::json& record);

struct ForecastRecordRows {
  std::vector<TradeRiskRow> tradeRisks;  // the objects of trade_risks, in order
  ReliabilityRow reliability;
  std::vector<BaselineBookRow> baselineBooks;
  BaselineBookRow absentBook;
  // The book's row, or absentBook.
  const BaselineBookRow& baselineBook(std::string_view key) const;
};

ForecastRecordRows decodeForecastRecordRows(const nlohmann::json& record);

// A coin's historical research report, as its section shows it. Times stay as sent: they are
// shown in the viewer's zone.
inline constexpr std::string_view kResearchCoverageFrames[] = {"5m", "1w", "1d", "12h"};
inline constexpr std::string_view kResearchVariantCodes[] = {"candles", "matched_candles",
                                                             "candles_htf"};
struct ResearchBookMeasure {
  std::string_view name;
  bool rate;  // shown with its share of the samples
};
inline constexpr ResearchBookMeasure kResearchBookMeasures[] = {
    {"n", false},       {"stop_first_n", true}, {"target_first_n", true}, {"unresolved_n", true},
    {"gross_r", false}, {"net_r", false},       {"excluded_n", false},    {"ambiguous_n", false}};
inline constexpr std::string_view kResearchExclusionCodes[] = {
    "INTRABAR_ENTRY_UNRESOLVED", "MISSING_PRICE_PATH", "IMMATURE_TRADE_WINDOW",
    "INVALID_TRADE_LEVELS"};

struct ResearchRows {
  const nlohmann::json* status = nullptr;
  const nlohmann::json* coverageAt = nullptr;
  const nlohmann::json* asOf = nullptr;
  const nlohmann::json* computedAt = nullptr;
  const nlohmann::json* nextAttempt = nullptr;
  bool coverageStale = false, inputsOutdated = false;

  struct Frame {
    const nlohmann::json* status = nullptr;
    std::string requestedDays, coverage, validExpected, missing, invalidDuplicate;
    const nlohmann::json* firstOpen = nullptr;
    const nlohmann::json* lastClose = nullptr;
  };
  bool hasCoverage = false;
  Frame frames[std::size(kResearchCoverageFrames)];

  struct Training {
    std::string key;  // the horizon's minutes as sent
    bool capacity = false;
    std::string heldOut, foldTargets;
  };
  bool hasTraining = false;
  std::vector<Training> training;
  Training absentTraining;
  const Training& trainingAt(std::string_view key) const;

  struct Variant {
    std::string samples, brier, baselineBrier, mae, noChangeMae, coverage, calibration, abstentions;
    const nlohmann::json* qualityFailures = nullptr;
    double n = 0;
    std::vector<std::pair<std::string, const nlohmann::json*>> foldFailures;  // fold, its code
  };
  struct Horizon {
    std::string key;
    const nlohmann::json* status = nullptr;
    std::string samples, folds, missingHtf, brierChange, maeChange, brierInterval;
    Variant variants[std::size(kResearchVariantCodes)];
  };
  bool hasReport = false;
  std::vector<Horizon> horizons;
  Horizon absentHorizon;
  const Horizon& horizonAt(std::string_view key) const;

  struct Book {
    const nlohmann::json* book = nullptr;  // for its label
    std::string key;
    std::string measures[std::size(kResearchBookMeasures)];
    std::string exclusions[std::size(kResearchExclusionCodes)];
  };
  bool hasReplay = false;
  std::string fee, slippage, funding;
  std::vector<Book> books;  // at most kMaxResearchBooks
  bool truncated = false;
};

ResearchRows decodeResearchRows(const nlohmann::json& research);

class ForecastAnswerRows {
 public:
  // The rows of `records`, which `answer` holds (or outlive this).
  ForecastAnswerRows(std::span<const nlohmann::json* const> records,
                     std::shared_ptr<const nlohmann::json> answer);
  // The rows of every record of the answer's data.
  static std::shared_ptr<const ForecastAnswerRows> ofAnswer(
      std::shared_ptr<const nlohmann::json> answer);

  // None for a record that is not one of this answer's as it was sent (a copy the drawing
  // normalised).
  const ForecastRecordRows* of(const nlohmann::json* record) const;
  const nlohmann::json* answer() const { return answer_.get(); }
  // The coin's research in the answer's historical_research, none when not sent.
  const ResearchRows* research(std::string_view symbol) const;

 private:
  std::shared_ptr<const nlohmann::json> answer_;
  std::map<std::string, ResearchRows, std::less<>> research_;
  std::unordered_map<const nlohmann::json*, ForecastRecordRows> rows_;
};

}  // namespace forecast
