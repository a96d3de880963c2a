/*
 * Judges the rule on show against the server's backtest facts and words the banner. Control starts
 * in smcBacktestBanner, which asks smcBannerCase for the case and then picks title, body, colour
 * and button by it. The case rests on settingsMatch, which compares the working copy with a stored
 * set of values, and on the status of the profile held for the current timeframe. Bodies with
 * figures go through fillSmcBacktestText, which reads the same profile. Nothing is kept between
 * calls, so the result follows the settings passed in.
 */
#include "analytics/smc/settings/smc_backtest_banner.h"

#include <cmath>

#include <fmt/format.h>

#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"

namespace smc {
namespace {

using nlohmann::json;

// The reference points into `settings`, or at the static null when there is no profile object for
// the timeframe, so it must not outlive `settings`.
const json& profileOf(const SmcSettings& settings) {
  static const json kNull;
  const auto& profiles = smcValue(settings, "timeframe_profiles");
  const auto& profile = smcMember(profiles, smcTextForm(smcValue(settings, "timeframe")));
  return profiles.is_object() && profile.is_object() ? profile : kNull;
}

std::string shown(const json& value) {
  return common::cutToCodePoints(smcTextForm(value), kSmcShownTextLimit);
}

}  // namespace

// Walks the candidate's entries only, so further keys in the working copy do not spoil a match.
// Even an empty candidate fails when the working copy is not an object.
bool settingsMatch(const SmcSettings& settings, const json& candidate) {
  if (!candidate.is_object() || !settings.values.is_object()) return false;
  for (auto it = candidate.begin(); it != candidate.end(); ++it) {
    const auto held = settings.values.find(it.key());
    if (held == settings.values.end() || !sameSmcValue(*held, it.value())) return false;
  }
  return true;
}

// Examples: 1.234 gives "+1.23", -0.5 gives "-0.50", and 0.004 gives "0.00" without a plus,
// because the sign is decided on the rounded text.
std::string smcAverageR(const json& averageR) {
  if (!averageR.is_number()) return "0.00";
  const double value = averageR.get<double>();
  if (!std::isfinite(value)) return "0.00";
  std::string text = fmt::format("{:.2f}", value);
  // A small loss such as -0.004 rounds to "-0.00"; the minus is dropped here.
  if (text == "-0.00") text = "0.00";
  return value > 0 && text != "0.00" ? "+" + text : text;
}

std::string fillSmcBacktestText(const ::texts::TextRow& row, ::texts::Language language,
                                const std::string& timeframe, const json& profile) {
  // A null profile needs no check: smcMember answers null for a member of anything that is not an
  // object, so the nested lookups below fall through to null as well.
  const auto& result = smcMember(profile, "result");
  const auto& unseen = smcMember(profile, "unseen_result");
  const ::texts::TextParam params[] = {
      {"tf", timeframe},
      {"coins", shown(smcMember(result, "coins"))},
      {"from", shown(smcMember(result, "from"))},
      {"to", shown(smcMember(result, "to"))},
      {"trades", shown(smcMember(result, "trades"))},
      {"win", shown(smcMember(result, "win_rate_pct"))},
      {"avg", smcAverageR(smcMember(result, "avg_r"))},
      {"unseenFrom", shown(smcMember(unseen, "from"))},
      {"unseenTo", shown(smcMember(unseen, "to"))},
      {"unseenAvg", smcAverageR(smcMember(unseen, "avg_r"))},
  };
  return ::texts::fillPlaceholders(row.form(language), params);
}

SmcBannerCase smcBannerCase(const SmcSettings& settings) {
  const auto& profile = profileOf(settings);
  const auto& status = smcMember(profile, "status");
  // Comes first, so the tested settings read as Tested even where the timeframe's profile says
  // "lost". Without a tested_settings object the match fails and the status decides.
  if (settingsMatch(settings, smcValue(settings, "tested_settings"))) return SmcBannerCase::Tested;
  if (status == "lost") return SmcBannerCase::Lost;
  // "mixed" speaks for the profile's own settings, so changing one of those values turns the
  // banner to NotTested. "lost" above holds for the timeframe whatever the other values are.
  if (status == "mixed" && settingsMatch(settings, smcMember(profile, "settings")))
    return SmcBannerCase::Mixed;
  return SmcBannerCase::NotTested;
}

SmcBacktestBannerModel smcBacktestBanner(const SmcSettings& settings, ::texts::Language language,
                                         const common::ColorSet& colours) {
  SmcBacktestBannerModel model;
  model.banner = smcBannerCase(settings);
  model.key = model.banner == SmcBannerCase::Mixed ? "smc-mixed-banner" : "smc-tested-banner";
  const auto& profile = profileOf(settings);
  const std::string tf = shown(smcValue(settings, "timeframe"));
  const auto fill = [&](const ::texts::TextRow& row) {
    return fillSmcBacktestText(row, language, tf, profile);
  };
  const auto warning = resolveTokenColour(colours, common::ChartColor::Warning, 0xFFFF9800);
  switch (model.banner) {
    case SmcBannerCase::Tested:
      model.title = std::string(texts::kBannerTested.form(language));
      model.body = std::string(texts::kBannerTestedBody.form(language));
      model.colour = resolveTokenColour(colours, common::ChartColor::Caution, 0xFFFFA000);
      break;
    case SmcBannerCase::Lost:
      model.title = std::string(texts::kBannerLost.form(language));
      model.body = fill(texts::kBannerLostBody);
      model.colour = resolveTokenColour(colours, common::ChartColor::Down);
      break;
    case SmcBannerCase::Mixed:
      model.title = std::string(texts::kBannerMixed.form(language));
      model.body = fill(texts::kBannerMixedBody);
      model.colour = warning;
      break;
    case SmcBannerCase::NotTested:
      model.title = std::string(texts::kBannerNotTested.form(language));
      model.body = std::string(texts::kBannerNotTestedBody.form(language));
      model.colour = warning;
      break;
  }
  const bool offered =
      model.banner == SmcBannerCase::Lost || model.banner == SmcBannerCase::NotTested;
  // Only an explicit false withholds the button; a missing custom_settings reads as null, which
  // differs from false, and keeps the offer.
  if (offered && smcValue(settings, "custom_settings") != false)
    model.button = std::string(
        (model.banner == SmcBannerCase::Lost ? texts::kUseStandard15m : texts::kUseStandard)
            .form(language));
  return model;
}

}  // namespace smc
