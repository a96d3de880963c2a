/*
 * Maps setting keys, event codes and EMA lengths to label text. Callers pass the stored ema_period
 * through smcEmaPeriodOf first and hand the resulting integer to smcRuleSettingLabel.
 */
#include "analytics/smc/settings/smc_rule_labels.h"

#include <cmath>
#include <limits>

#include "analytics/smc/settings/smc_rule_texts.h"
#include "analytics/smc/smc_requests.h"

namespace smc {
namespace {

std::string form(::texts::Language language, const ::texts::TextRow& row) {
  return std::string(row.form(language));
}

}  // namespace

// Cuts toward zero, so 50.9 gives 50.
int smcEmaPeriodOf(const nlohmann::json& emaPeriod) {
  if (!emaPeriod.is_number()) return 200;
  const double value = emaPeriod.get<double>();
  // The range is checked before the cast because converting a double that does not fit an int is
  // undefined behaviour. Both limits are themselves excluded, so 2147483647 also gives 200.
  if (!std::isfinite(value) || value >= static_cast<double>(std::numeric_limits<int>::max()) ||
      value <= static_cast<double>(std::numeric_limits<int>::min()))
    return 200;
  return static_cast<int>(value);
}

std::string smcEventLabel(::texts::Language language, const nlohmann::json& event) {
  const auto kind = event.is_string() ? smcEventOfCode(event.get<std::string>()) : std::nullopt;
  // A value that is not a string, or a code that is not recognised, takes the Expired branch,
  // which breaks out to the shared return below.
  switch (kind.value_or(SmcEventKind::Expired)) {
    case SmcEventKind::Setup:
      return form(language, texts::kEventSetup);
    case SmcEventKind::Filled:
      return form(language, texts::kEventFilled);
    case SmcEventKind::Tp:
      return form(language, texts::kEventTp);
    case SmcEventKind::Sl:
      return form(language, texts::kEventSl);
    case SmcEventKind::TimeLimit:
      return form(language, texts::kEventTimeLimit);
    case SmcEventKind::Expired:
      break;
  }
  return form(language, texts::kEventExpired);
}

// The two labels with a length are joined from a text before and a text after the number, since
// word order differs by language. In English a length of 50 gives "Trend filter timeframe (EMA
// 50)" and "Trade with the EMA 50 trend". An unknown key comes back unchanged, so it shows up in
// the form instead of vanishing.
std::string smcRuleSettingLabel(::texts::Language language, std::string_view key, int emaPeriod) {
  const std::string n = std::to_string(emaPeriod);
  if (key == "timeframe") return form(language, texts::kTimeframe);
  if (key == "ema_timeframe")
    return form(language, texts::kEmaTimeframeBefore) + n +
           form(language, texts::kEmaTimeframeAfter);
  if (key == "ema_period") return form(language, texts::kEmaPeriod);
  if (key == "swing_bars") return form(language, texts::kSwingBars);
  if (key == "sweep_lookback") return form(language, texts::kSweepLookback);
  if (key == "min_stop_pct") return form(language, texts::kMinStopPct);
  if (key == "target_r") return form(language, texts::kTargetR);
  if (key == "require_sweep") return form(language, texts::kRequireSweep);
  if (key == "require_zone") return form(language, texts::kRequireZone);
  if (key == "ema_filter")
    return form(language, texts::kEmaFilterBefore) + n + form(language, texts::kEmaFilterAfter);
  return std::string(key);
}

}  // namespace smc
