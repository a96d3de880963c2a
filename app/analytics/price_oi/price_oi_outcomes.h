#pragma once
// How each market action played out after it, as the service computed it: the outcomes object
// read once into plain rows (at most 20 actions of at most 50 horizons, words cut and shown as
// plain text), with the layout it takes, the action that holds now and the formats of the
// horizon and the rates.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace price_oi {

inline constexpr std::size_t kOutcomeActionLimit = 20;
inline constexpr std::size_t kOutcomeHorizonLimit = 50;

struct OutcomeHorizon {
  std::int64_t minutes = 0;
  std::int64_t samples = 0;
  std::optional<double> winRate;  // none: null or absent
  std::optional<double> averageReturn;
  std::optional<double> favorable;
  std::optional<double> adverse;
};

struct OutcomeAction {
  std::string action;  // upper-cased; empty when missing
  std::vector<OutcomeHorizon> horizons;
};

enum class OutcomesLayout { None, ByAction, SingleAction };
enum class OutcomesNotice { None, RecentDirectionalEvent, Neutral, InsufficientHistory };

struct PriceOiOutcomes {
  OutcomesLayout layout = OutcomesLayout::None;
  std::vector<OutcomeAction> byAction;
  std::string currentAction;  // upper-cased; empty when missing
  std::int64_t lookbackDays = 14;
  // The single-action layout.
  OutcomeAction single;
  OutcomesNotice notice = OutcomesNotice::None;
  std::optional<std::string> referenceTimestamp;  // only with a recent directional event
};

PriceOiOutcomes readPriceOiOutcomes(const nlohmann::json& outcomes);

// 1d, 2d for whole days, 1h, 25h for whole hours, else 90m.
std::string formatHorizonMinutes(std::int64_t minutes);
// "-" for none; signed: "▲1.23%", "▼1.23%", "0.00%"; else "1.23%".
std::string formatOutcomePercent(std::optional<double> value, bool signedForm);
// The one-line description of the four directional actions, none for any other word.
const ::texts::TextRow* priceOiActionCondition(std::string_view action);

}  // namespace price_oi
