/*
 * Turns a Market Pulse answer into what the heatmap draws: the tiles of one coin, or a card of
 * tiles for each visible coin. An index is built first (readings, coins, timeframes), then the
 * model builder picks the coin, applies the alignment filter and makes a tile per timeframe, with
 * its label, score and tooltip. The index and the lookup maps hold plain pointers to the readings,
 * so the JSON that owns them must outlive their use. Missing or malformed fields become zeros,
 * placeholders or skipped lines rather than errors.
 */
#include "analytics/confirmation/pulse_heatmap_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "analytics/confirmation/pulse_numbers.h"
#include "analytics/confirmation/pulse_texts.h"
#include "common/json_fields.h"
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
  // to_chars ignores the locale, so the decimal mark is a point in each language. The longest call
  // made here, 15 whole digits with 3 decimals, fits the buffer easily.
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

// The details as the answer gives them: a list, or a text holding one (bounded in length and,
// by the one JSON reader, in depth). A text that does not read is an empty list.
json detailsList(const json& value) {
  // Anything but a text passes through unchanged, null included, and so does an empty text; the
  // caller's array test sorts those out.
  if (!value.is_string()) return value;
  const auto& text = value.get_ref<const std::string&>();
  if (text.empty()) return value;
  // The length is tested before parsing, so an oversized text costs no parse.
  if (text.size() > kMaxProfileDetailsText) return json::array();
  auto parsed = platform::parseJson(text);
  return parsed ? std::move(*parsed) : json::array();
}

// The histogram figures appear for COMPLETE alone, so the zeros of a placeholder row are not shown
// as measurements. A status not named here reads as incomplete.
std::string profileLine(const PulseProfileDetail& detail, ::texts::Language language) {
  std::string line = detail.profile + ": ";
  if (detail.status == "COMPLETE") {
    line += pulseDirectionWord(json(detail.direction), language);
    line += "  H " + pulseProfileNumber(detail.histogram);
    line += "  Δ " + pulseProfileNumber(detail.histogramDelta);
  } else if (detail.status == "STALE") {
    line += word(t::kPulseStale, language);
  } else if (detail.status == "MISSING" || detail.status == "MISSING_SCANNER") {
    line += word(t::kPulseMissing, language);
  } else {
    line += word(t::kPulseIncomplete, language);
  }
  return line;
}

std::string tagLine(const ::texts::AppLocalizations& l10n, const json& reading,
                    std::string_view key) {
  return values::columnLabel(l10n, key) + ": " +
         values::translateIndicatorTag(l10n, common::memberOrNull(reading, key));
}

// The age goes through pulseInt, so a missing or unreadable one shows as 0 minutes. Callers test
// the timestamp first.
std::string signalLine(std::string prefix, const json& reading, std::string_view stamp,
                       std::string_view age, ::texts::Language language) {
  return prefix + shortPulseTimestamp(pulseText(reading, stamp)) + " (" +
         std::to_string(pulseInt(common::memberOrNull(reading, age))) +
         word(t::kPulseMinutesUnit, language) + ")";
}

// Under "ALL" a timeframe without a reading still gets its tile. Under another filter the null
// reading is handed to the matcher, which decides.
bool passes(const json* reading, std::string_view alignment) {
  return alignment == "ALL" || matchesPulseAlignment(reading, alignment);
}

// A null reading is allowed and still gives a complete tile, with the coin standing in for the
// symbol. The tile shows the label with its arrow split off, while the tooltip gets the whole
// label. The score is filled for a COMPLETE source alone.
PulseTile tileOf(const json* reading, const std::string& coin, const std::string& timeframe,
                 const std::vector<std::string>& configured, ::texts::Language language) {
  PulseTile tile;
  tile.coin = coin;
  tile.timeframe = timeframe;
  tile.hasReading = reading != nullptr;
  tile.style = classifyPulseReading(reading, language);
  tile.label = pulseTileLabel(tile.style.label);
  if (reading) {
    tile.symbol = pulseText(*reading, "symbol");
    if (pulseCode(*reading, "source_status") == "COMPLETE")
      tile.score = pulseRounded(pulseReal(common::memberOrNull(*reading, "alignment_score")));
  }
  if (tile.symbol.empty()) tile.symbol = coin;
  tile.tooltip = pulseTileTooltip(reading, coin, timeframe, tile.style.label, configured, language);
  return tile;
}

}  // namespace

PulseHeatmapIndex pulseHeatmapIndex(const json* answer) {
  PulseHeatmapIndex index;
  index.readings = pulseReadings(answer);
  for (const json* reading : index.readings) {
    std::string symbol = pulseText(*reading, "symbol");
    std::string coin = coinOfSymbol(symbol);
    // The first symbol seen for a coin is kept; later readings of that coin do not replace it. A
    // reading that yields no coin stays in the readings but adds no coin to choose or draw.
    if (!coin.empty() && !symbol.empty()) index.coinMap.try_emplace(std::move(coin), symbol);
  }
  index.coins.reserve(index.coinMap.size());
  for (const auto& [coin, symbol] : index.coinMap) index.coins.push_back(coin);
  index.timeframes = pulseTimeframes(answer, index.readings);
  return index;
}

// A selection the index does not hold falls back to "ALL", so a coin that has left the answer does
// not leave the heatmap stuck on nothing.
std::string pulseHeatmapCoin(const PulseHeatmapIndex& index, std::string_view selectedCoin) {
  if (selectedCoin == "ALL" || !index.coinMap.contains(std::string(selectedCoin))) return "ALL";
  return std::string(selectedCoin);
}

std::vector<std::string> pulseVisibleCoins(const PulseHeatmapIndex& index,
                                           std::string_view alignment) {
  if (alignment == "ALL") return index.coins;
  std::vector<std::string> visible;
  // One matching reading in whichever timeframe is enough to show a coin. Matches are gathered
  // first and index.coins is walked afterwards, which keeps the index's coin order instead of the
  // readings'.
  std::unordered_map<std::string, bool> passing;
  for (const json* reading : index.readings)
    if (matchesPulseAlignment(reading, alignment))
      passing[coinOfSymbol(pulseText(*reading, "symbol"))] = true;
  for (const auto& coin : index.coins)
    if (passing.contains(coin)) visible.push_back(coin);
  return visible;
}

// Reads the answer's entries, adds a MISSING row for each configured profile they lack, then sorts
// into configured order. With A and B configured and C, B given, the result is A (missing), B, C.
std::vector<PulseProfileDetail> pulseProfileDetails(const json& reading,
                                                    const std::vector<std::string>& configured) {
  std::vector<PulseProfileDetail> details;
  const json list = detailsList(common::memberOrNull(reading, "profile_details"));
  if (!list.is_array()) return details;
  for (const json& entry : list) {
    if (details.size() == kMaxProfileDetails) break;
    if (!entry.is_object()) continue;
    details.push_back({pulseText(entry, "macd_profile"), pulseCode(entry, "source_status"),
                       pulseText(entry, "direction"),
                       pulseReal(common::memberOrNull(entry, "histogram")),
                       pulseReal(common::memberOrNull(entry, "histogram_delta"))});
  }
  // Marks where the answer's own entries end, so the search below compares against those and not
  // the placeholders being appended.
  const std::size_t given = details.size();
  for (const auto& profile : configured) {
    const auto named = [&](const PulseProfileDetail& d) { return d.profile == profile; };
    // The iterators are taken anew on each pass because push_back may move the vector's storage.
    if (std::none_of(details.begin(), details.begin() + static_cast<long>(given), named))
      details.push_back({profile, "MISSING", {}, 0, 0});
  }
  // A name that is not configured gets configured.size(), one past the last valid position, and so
  // sorts after the configured ones. Such extras are then ordered by name, and equal names keep
  // the answer's order.
  const auto position = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(configured.begin(), configured.end(), name) -
                                    configured.begin());
  };
  std::stable_sort(details.begin(), details.end(),
                   [&](const PulseProfileDetail& a, const PulseProfileDetail& b) {
                     const auto pa = position(a.profile), pb = position(b.profile);
                     if (pa != pb) return pa < pb;
                     return common::compareCodeUnits(a.profile, b.profile) < 0;
                   });
  // Placeholders can push the list over the limit again. Cutting after the sort drops unconfigured
  // extras before configured profiles.
  if (details.size() > kMaxProfileDetails) details.resize(kMaxProfileDetails);
  return details;
}

std::string pulseProfileNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e15) return scientific(value, 3);
  if (magnitude >= 1) return fixed(value, 3);
  // The exponent after rounding to 3 significant digits (0.09996 reads as 0.100).
  const std::string rounded = scientific(value, 2);
  const int exponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
  // Rounding can carry a value up to 1: 0.9996 becomes 1.00e+00, exponent 0, and is shown as 1.000
  // like the values from 1 upwards.
  if (exponent >= 0) return fixed(value, 3);
  if (exponent < -9) return rounded;
  // Exponent -2 gives 4 decimals, and the lowest one left here, -9, gives 11.
  return fixed(value, 2 - exponent);
}

// Without a reading the text stops after the heading and the status line. Otherwise scores and
// tags always get a line, a missing score showing as 0, while the two signal lines need a
// timestamp.
std::string pulseTileTooltip(const json* reading, std::string_view coin, std::string_view timeframe,
                             std::string_view statusLabel,
                             const std::vector<std::string>& configured,
                             ::texts::Language language) {
  std::string text = std::string(coin) + " " + std::string(timeframe) + "\n" +
                     word(t::kPulseSourceStatus, language) + ": " + std::string(statusLabel);
  if (!reading) return text;
  const auto& l10n = ::texts::localizationsFor(language);
  // The line break goes in front of each line, so the text never ends with one.
  const auto add = [&text](const std::string& line) { text += "\n" + line; };
  add(word(t::kPulseAlignmentScore, language) + ": " +
      std::to_string(pulseRounded(pulseReal(common::memberOrNull(*reading, "alignment_score")))));
  add(word(t::kPulseScannerScore, language) + ": " +
      std::to_string(pulseRounded(pulseReal(common::memberOrNull(*reading, "confidence_score")))));
  add("KDJ/BBI: " + pulseTechnicalWord(pulseCode(*reading, "technical_status"), language) + " (" +
      pulseDirectionWord(common::memberOrNull(*reading, "technical_direction"), language) + ")");
  add(tagLine(l10n, *reading, "kdj_tag"));
  add(tagLine(l10n, *reading, "bbi_tag"));
  if (!pulseText(*reading, "scanner_signal_timestamp").empty())
    add(signalLine(word(t::kPulseScanner, language) + ": ", *reading, "scanner_signal_timestamp",
                   "scanner_age_minutes", language));
  if (!pulseText(*reading, "macd_signal_timestamp").empty())
    add(signalLine("MACD: ", *reading, "macd_signal_timestamp", "macd_age_minutes", language));
  for (const auto& detail : pulseProfileDetails(*reading, configured))
    add(profileLine(detail, language));
  return text;
}

PulseTileLabel pulseTileLabel(std::string_view label) {
  PulseTileLabel out{std::string(label), std::nullopt, std::nullopt};
  for (const auto& [arrow, tone] : {std::pair{std::string_view("▲"), PulseTone::Up},
                                    std::pair{std::string_view("▼"), PulseTone::Down}}) {
    // The strict size test leaves a label that is only an arrow as text, so a tile's text is not
    // emptied. The cut is in bytes but removes the whole multi-byte arrow, and a space before it
    // stays.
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
  return buildPulseHeatmapModel(answer, pulseHeatmapIndex(answer), selectedCoin, alignment,
                                language);
}

// The index must come from the same answer: readings are taken from the index, the configured
// profiles from the answer. Returning early, for no readings or no visible coin, leaves
// model.empty at its initial value.
PulseHeatmapModel buildPulseHeatmapModel(const json* answer, const PulseHeatmapIndex& index,
                                         std::string_view selectedCoin, std::string_view alignment,
                                         ::texts::Language language) {
  PulseHeatmapModel model;
  model.coin = pulseHeatmapCoin(index, selectedCoin);
  if (index.readings.empty()) return model;
  const auto configured = configuredMacdProfilesOf(answer);

  if (model.coin != "ALL") {
    std::unordered_map<std::string, const json*> byTimeframe;
    // If two readings share the coin and timeframe, the later one wins.
    for (const json* reading : index.readings)
      if (coinOfSymbol(pulseText(*reading, "symbol")) == model.coin)
        byTimeframe[pulseText(*reading, "timeframe")] = reading;
    // Walking index.timeframes fixes the tile order, which the unordered map cannot give.
    for (const auto& timeframe : index.timeframes) {
      const auto found = byTimeframe.find(timeframe);
      const json* reading = found == byTimeframe.end() ? nullptr : found->second;
      if (passes(reading, alignment))
        model.tiles.push_back(tileOf(reading, model.coin, timeframe, configured, language));
    }
    model.empty = model.tiles.empty();
    return model;
  }

  const auto visible = pulseVisibleCoins(index, alignment);
  if (visible.empty()) return model;
  // One map keyed like "BTC|1h" serves all cards, so the readings are not scanned again for each
  // coin. Here too the later duplicate wins.
  std::unordered_map<std::string, const json*> byKey;
  byKey.reserve(index.readings.size());
  for (const json* reading : index.readings)
    byKey[coinOfSymbol(pulseText(*reading, "symbol")) + "|" + pulseText(*reading, "timeframe")] =
        reading;
  model.cards.reserve(visible.size());
  for (const auto& coin : visible) {
    // at() finds its key because the visible coins are a subset of index.coins, which were copied
    // from the map's keys.
    PulseCoinCard card{coin, index.coinMap.at(coin), {}};
    for (const auto& timeframe : index.timeframes) {
      const auto found = byKey.find(coin + "|" + timeframe);
      const json* reading = found == byKey.end() ? nullptr : found->second;
      if (passes(reading, alignment))
        card.tiles.push_back(tileOf(reading, coin, timeframe, configured, language));
    }
    model.cards.push_back(std::move(card));
  }
  model.empty = false;
  return model;
}

}  // namespace confirmation
