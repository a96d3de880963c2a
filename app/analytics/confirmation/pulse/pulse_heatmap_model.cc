#include "analytics/confirmation/pulse/pulse_heatmap_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "analytics/confirmation/pulse/pulse_facts.h"
#include "analytics/confirmation/pulse/pulse_numbers.h"
#include "analytics/confirmation/pulse/pulse_profile_text.h"
#include "analytics/confirmation/pulse/pulse_texts.h"
#include "analytics/macd/direction_words.h"
#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/values/column_labels.h"
#include "common/values/words/status_words.h"
#include "platform/json_worker.h"

namespace confirmation {
namespace {

using nlohmann::json;
namespace t = texts;

std::string word(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string scientific(double value, int decimals) {
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Object entries of a list, at most kMaxProfileDetails of them.
void readDetailEntries(const json& list, std::vector<PulseProfileDetail>& details) {
  for (const json& entry : list) {
    if (details.size() == kMaxProfileDetails) break;
    if (!entry.is_object()) continue;
    details.push_back({pulseText(entry, "macd_profile"), pulseCode(entry, "source_status"),
                       pulseText(entry, "direction"),
                       common::asDoubleOrZero(common::memberOrNull(entry, "histogram")),
                       common::asDoubleOrZero(common::memberOrNull(entry, "histogram_delta"))});
  }
}

// The details as the answer gives them: a list, or a text holding one (bounded in length and,
// by the one JSON reader, in depth). A text that does not read is an empty list; none when the
// value is no list at all (absent, an empty text, JSON of another kind).
std::optional<std::vector<PulseProfileDetail>> givenDetails(const json& value) {
  std::vector<PulseProfileDetail> details;
  if (value.is_array()) {
    readDetailEntries(value, details);
    return details;
  }
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text.empty()) return std::nullopt;
  if (text.size() > kMaxProfileDetailsText) return details;
  if (auto plain = readPlainProfileList(text, kMaxProfileDetails)) return plain;
  auto parsed = platform::parseJson(text);
  if (!parsed) return details;
  if (!parsed->is_array()) return std::nullopt;
  readDetailEntries(*parsed, details);
  return details;
}

std::vector<PulseProfileDetail> profileDetailsOf(const json& value,
                                                 const std::vector<std::string>& configured);

// The words of the tooltips of one build, looked up once: a full answer has thousands of tiles.
class TooltipWords {
 public:
  explicit TooltipWords(::texts::Language language)
      : language_(language),
        l10n_(::texts::localizationsFor(language)),
        kdjLabel_(values::columnLabel(l10n_, "kdj_tag") + ": "),
        bbiLabel_(values::columnLabel(l10n_, "bbi_tag") + ": ") {}

  ::texts::Language language() const { return language_; }

  std::string tooltip(const PulseFacts* reading, std::string_view coin, std::string_view timeframe,
                      std::string_view statusLabel, const std::vector<std::string>& configured) {
    std::string text;
    text.reserve(reading ? 384 : 64);
    text.append(coin).append(" ").append(timeframe).append("\n");
    text.append(t::kPulseSourceStatus.form(language_)).append(": ").append(statusLabel);
    if (!reading) return text;
    const PulseFacts& r = *reading;
    line(text, t::kPulseAlignmentScore.form(language_), ": ");
    text += std::to_string(pulseRounded(common::asDoubleOrZero(*r.score)));
    line(text, t::kPulseScannerScore.form(language_), ": ");
    text += std::to_string(pulseRounded(common::asDoubleOrZero(*r.confidence)));
    line(text, "KDJ/BBI: ",
         pulseTechnicalWord(common::asciiUpper(pulseTextOf(*r.technicalStatus)), language_));
    text.append(" (").append(pulseDirectionWord(*r.technicalDirection, language_)).append(")");
    line(text, kdjLabel_, tag(*r.kdj));
    line(text, bbiLabel_, tag(*r.bbi));
    signal(text, std::string(t::kPulseScanner.form(language_)) + ": ", *r.scannerStamp,
           *r.scannerAge);
    signal(text, "MACD: ", *r.macdStamp, *r.macdAge);
    for (const auto& detail : profileDetailsOf(*r.details, configured)) profile(text, detail);
    return text;
  }

 private:
  static void line(std::string& text, std::string_view head, std::string_view rest) {
    text.append("\n").append(head).append(rest);
  }

  const std::string& tag(const json& value) {
    const std::string key = value.is_string() ? value.get<std::string>() : value.dump();
    auto [at, added] = tags_.try_emplace(key);
    if (added) at->second = values::translateIndicatorTag(l10n_, value);
    return at->second;
  }

  void signal(std::string& text, const std::string& head, const json& stamp,
              const json& age) const {
    const std::string when = pulseTextOf(stamp);
    if (when.empty()) return;
    line(text, head, shortPulseTimestamp(when));
    text.append(" (")
        .append(std::to_string(common::asIntOrZero(age)))
        .append(t::kPulseMinutesUnit.form(language_))
        .append(")");
  }

  void profile(std::string& text, const PulseProfileDetail& detail) const {
    line(text, detail.profile, ": ");
    if (detail.status == "COMPLETE") {
      text.append(pulseDirectionWordOf(detail.direction, language_))
          .append("  H ")
          .append(pulseProfileNumber(detail.histogram))
          .append("  Δ ")
          .append(pulseProfileNumber(detail.histogramDelta));
    } else if (detail.status == "STALE") {
      text.append(t::kPulseStale.form(language_));
    } else if (detail.status == "MISSING" || detail.status == "MISSING_SCANNER") {
      text.append(t::kPulseMissing.form(language_));
    } else {
      text.append(t::kPulseIncomplete.form(language_));
    }
  }

  ::texts::Language language_;
  const ::texts::AppLocalizations& l10n_;
  std::string kdjLabel_;
  std::string bbiLabel_;
  std::unordered_map<std::string, std::string> tags_;
};

PulseTile tileOf(const PulseFacts* reading, const std::string& coin, const std::string& timeframe,
                 const std::vector<std::string>& configured, TooltipWords& words) {
  const auto language = words.language();
  PulseTile tile;
  tile.coin = coin;
  tile.timeframe = timeframe;
  tile.hasReading = reading != nullptr;
  if (reading) {
    tile.style =
        classifyPulseCodes(reading->status, reading->alignment, reading->macdDirection, language);
    tile.symbol = reading->symbol;
    if (reading->status == "COMPLETE")
      tile.score = pulseRounded(common::asDoubleOrZero(*reading->score));
  } else {
    tile.style = classifyPulseReading(nullptr, language);
  }
  tile.label = pulseTileLabel(tile.style.label);
  if (tile.symbol.empty()) tile.symbol = coin;
  tile.tooltip = words.tooltip(reading, coin, timeframe, tile.style.label, configured);
  return tile;
}

bool passes(const PulseFacts* reading, std::string_view alignment) {
  if (alignment == "ALL") return true;
  return reading && matchesPulseAlignmentCodes(reading->status, reading->alignment, alignment);
}

std::vector<PulseFacts> factsOfAll(const std::vector<const json*>& readings) {
  std::vector<PulseFacts> facts;
  facts.reserve(readings.size());
  for (const json* reading : readings) facts.push_back(pulseFactsOf(*reading));
  return facts;
}

PulseHeatmapIndex indexOf(const json* answer, std::vector<const json*> readings) {
  PulseHeatmapIndex index;
  index.facts = factsOfAll(readings);
  index.readings = std::move(readings);
  const auto& facts = index.facts;
  std::vector<std::optional<std::string>> timeframes;
  if (answer)
    for (auto& timeframe : configuredMacdProfiles(common::memberOrNull(*answer, "timeframes")))
      timeframes.emplace_back(std::move(timeframe));
  for (const PulseFacts& f : facts) {
    if (!f.coin.empty() && !f.symbol.empty()) index.coinMap.try_emplace(f.coin, f.symbol);
    if (!f.timeframe.empty()) timeframes.emplace_back(f.timeframe);
  }
  index.coins.reserve(index.coinMap.size());
  for (const auto& [coin, symbol] : index.coinMap) index.coins.push_back(coin);
  index.timeframes = common::sortTimeframes(timeframes);
  return index;
}

PulseHeatmapModel build(const json* answer, const PulseHeatmapIndex& index,
                        std::string_view selectedCoin, std::string_view alignment,
                        ::texts::Language language);

}  // namespace

PulseHeatmapIndex pulseHeatmapIndex(const json* answer) {
  return indexOf(answer, pulseReadings(answer));
}

std::string pulseHeatmapCoin(const PulseHeatmapIndex& index, std::string_view selectedCoin) {
  if (selectedCoin == "ALL" || !index.coinMap.contains(std::string(selectedCoin))) return "ALL";
  return std::string(selectedCoin);
}

std::vector<std::string> pulseVisibleCoins(const PulseHeatmapIndex& index,
                                           std::string_view alignment) {
  if (alignment == "ALL") return index.coins;
  std::unordered_set<std::string_view> passing;
  for (const PulseFacts& f : index.facts)
    if (passes(&f, alignment)) passing.insert(f.coin);
  std::vector<std::string> visible;
  for (const auto& coin : index.coins)
    if (passing.contains(coin)) visible.push_back(coin);
  return visible;
}

std::string pulseCoinLabel(std::string_view shownCoin, ::texts::Language language) {
  return shownCoin == "ALL" ? word(t::kPulseAll, language) : std::string(shownCoin);
}

std::string pulseAlignmentLabel(std::string_view alignment, ::texts::Language language) {
  if (alignment == "ALL") return word(t::kPulseAll, language);
  return macd::localizeDirection(json(std::string(alignment)), language);
}

std::vector<PulseProfileDetail> pulseProfileDetails(const json& reading,
                                                    const std::vector<std::string>& configured) {
  return profileDetailsOf(common::memberOrNull(reading, "profile_details"), configured);
}

namespace {

std::vector<PulseProfileDetail> profileDetailsOf(const json& value,
                                                 const std::vector<std::string>& configured) {
  auto read = givenDetails(value);
  if (!read) return {};
  std::vector<PulseProfileDetail> details = std::move(*read);
  // Only the first configured profiles can be among the first kMaxProfileDetails entries.
  const std::size_t shown = std::min(configured.size(), kMaxProfileDetails);
  const std::size_t given = details.size();
  for (std::size_t i = 0; i < shown; ++i) {
    const auto named = [&](const PulseProfileDetail& d) { return d.profile == configured[i]; };
    if (std::none_of(details.begin(), details.begin() + static_cast<long>(given), named))
      details.push_back({configured[i], "MISSING", {}, 0, 0});
  }
  // By configured position (others after), then by name: a stable insertion sort, as the
  // lists are short.
  std::vector<std::size_t> positions(details.size());
  for (std::size_t i = 0; i < details.size(); ++i)
    positions[i] = static_cast<std::size_t>(std::find(configured.begin(),
                                                      configured.begin() + static_cast<long>(shown),
                                                      details[i].profile) -
                                            configured.begin());
  const auto before = [&](std::size_t a, std::size_t b) {
    if (positions[a] != positions[b]) return positions[a] < positions[b];
    return common::compareCodeUnits(details[a].profile, details[b].profile) < 0;
  };
  std::vector<std::size_t> order(details.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::size_t j = i;
    while (j > 0 && before(i, order[j - 1])) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = i;
  }
  std::vector<PulseProfileDetail> sorted;
  sorted.reserve(std::min(order.size(), kMaxProfileDetails));
  for (std::size_t i = 0; i < order.size() && sorted.size() < kMaxProfileDetails; ++i)
    sorted.push_back(std::move(details[order[i]]));
  return sorted;
}

}  // namespace

std::string pulseProfileNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e15) return scientific(value, 3);
  if (magnitude >= 1) return fixed(value, 3);
  if (magnitude < 1e-9) return scientific(value, 2);
  // Three significant digits: as many decimals as the first digit's place and two more, one
  // fewer when rounding carries into the next place (0.09996 reads as 0.100).
  int decimals = 3;
  double scale = 1000;
  for (double first = magnitude * 10; first < 1; first *= 10) {
    ++decimals;
    scale *= 10;
  }
  if (decimals > 3 && std::round(magnitude * scale) >= 1000) --decimals;
  return fixed(value, decimals);
}

std::string pulseTileTooltip(const json* reading, std::string_view coin, std::string_view timeframe,
                             std::string_view statusLabel,
                             const std::vector<std::string>& configured,
                             ::texts::Language language) {
  std::optional<PulseFacts> facts;
  if (reading) facts = pulseFactsOf(*reading);
  return TooltipWords(language).tooltip(facts ? &*facts : nullptr, coin, timeframe, statusLabel,
                                        configured);
}

PulseTileLabel pulseTileLabel(std::string_view label) {
  PulseTileLabel out{std::string(label), std::nullopt, std::nullopt};
  for (const auto& [arrow, tone] : {std::pair{std::string_view("▲"), PulseTone::Up},
                                    std::pair{std::string_view("▼"), PulseTone::Down}}) {
    if (label.size() > arrow.size() && label.ends_with(arrow)) {
      out.text = std::string(label.substr(0, label.size() - arrow.size()));
      out.arrow = std::string(arrow);
      out.arrowTone = tone;
    }
  }
  return out;
}

PulseHeatmapModel buildPulseHeatmapModel(const json* answer, std::string_view selectedCoin,
                                         std::string_view alignment, ::texts::Language language) {
  return build(answer, pulseHeatmapIndex(answer), selectedCoin, alignment, language);
}

PulseHeatmapModel buildPulseHeatmapModel(const json* answer, const PulseHeatmapIndex& index,
                                         std::string_view selectedCoin, std::string_view alignment,
                                         ::texts::Language language) {
  return build(answer, index, selectedCoin, alignment, language);
}

namespace {

PulseHeatmapModel build(const json* answer, const PulseHeatmapIndex& index,
                        std::string_view selectedCoin, std::string_view alignment,
                        ::texts::Language language) {
  const auto& facts = index.facts;
  PulseHeatmapModel model;
  model.coin = pulseHeatmapCoin(index, selectedCoin);
  if (index.readings.empty()) return model;
  const auto configured = configuredMacdProfilesOf(answer);
  TooltipWords words(language);

  if (model.coin != "ALL") {
    std::unordered_map<std::string_view, const PulseFacts*> byTimeframe;
    for (const PulseFacts& f : facts)
      if (f.coin == model.coin) byTimeframe[f.timeframe] = &f;
    for (const auto& timeframe : index.timeframes) {
      const auto found = byTimeframe.find(timeframe);
      const PulseFacts* reading = found == byTimeframe.end() ? nullptr : found->second;
      if (passes(reading, alignment))
        model.tiles.push_back(tileOf(reading, model.coin, timeframe, configured, words));
    }
    model.empty = model.tiles.empty();
    return model;
  }

  const auto visible = pulseVisibleCoins(index, alignment);
  if (visible.empty()) return model;
  // Per coin, its readings by timeframe; a later reading replaces an earlier one.
  std::unordered_map<std::string_view, std::unordered_map<std::string_view, const PulseFacts*>>
      byCoin;
  for (const PulseFacts& f : facts) byCoin[f.coin][f.timeframe] = &f;
  model.cards.reserve(visible.size());
  for (const auto& coin : visible) {
    PulseCoinCard card{coin, index.coinMap.at(coin), {}};
    const auto& mine = byCoin[coin];
    card.tiles.reserve(index.timeframes.size());
    for (const auto& timeframe : index.timeframes) {
      const auto found = mine.find(timeframe);
      const PulseFacts* reading = found == mine.end() ? nullptr : found->second;
      if (passes(reading, alignment))
        card.tiles.push_back(tileOf(reading, coin, timeframe, configured, words));
    }
    model.cards.push_back(std::move(card));
  }
  model.empty = false;
  return model;
}

}  // namespace

}  // namespace confirmation
