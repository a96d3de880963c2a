/*
 * Turns a Market Pulse answer into the tiles and cards of its heat map. The answer's readings
 * become typed facts with their profiles completed, sorted and cut; these go into rows, the rows
 * into an index of coins, symbols and timeframes, and the index into a model for one coin or for
 * all. One facts list is shared by pointer through rows and index, and the lookups while building
 * hold views and pointers into it, so it must outlive the build and stay unchanged. The alignment
 * filter decides which coins and which tiles remain.
 */
#include "analytics/confirmation/pulse/pulse_heatmap_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "analytics/confirmation/pulse/pulse_facts.h"
#include "analytics/confirmation/pulse/pulse_numbers.h"
#include "analytics/confirmation/pulse/pulse_profile_text.h"
#include "analytics/confirmation/pulse/pulse_summary_rows.h"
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

// Writes through a stack buffer. The callers keep fixed notation to magnitudes below 1e15 with at
// most 11 decimals, far below 64 characters; a conversion that fails would read as "0".
void appendFormatted(std::string& text, double value, std::chars_format format, int decimals) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, decimals);
  if (error == std::errc())
    text.append(buffer, end);
  else
    text += '0';
}

// The error needs no check: the longest long long has 19 digits and a sign, which fit in 24
// characters.
void appendWhole(std::string& text, long long value) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, end);
}

// pulseProfileNumber, appended to a text.
void appendProfileNumber(std::string& text, double value) {
  if (value == 0 || !std::isfinite(value)) {
    text += '0';
    return;
  }
  // The ranges are tested on the magnitude while the signed value is written, so -0.01234 is
  // treated like 0.01234 and keeps its minus.
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e15) return appendFormatted(text, value, std::chars_format::scientific, 3);
  if (magnitude >= 1) return appendFormatted(text, value, std::chars_format::fixed, 3);
  if (magnitude < 1e-9) return appendFormatted(text, value, std::chars_format::scientific, 2);
  // Three significant digits: as many decimals as the first digit's place and two more, one
  // fewer when rounding carries into the next place (0.09996 reads as 0.100).
  int decimals = 3;
  double scale = 1000;
  // Moves the first significant digit in front of the point, adding a decimal per step. For
  // 0.01234 the product goes 0.1234, 1.234, which gives 4 decimals and a scale of 10000, and the
  // text is 0.0123.
  for (double first = magnitude * 10; first < 1; first *= 10) {
    ++decimals;
    scale *= 10;
  }
  // With 0.09996 the scaled value 999.6 rounds to 1000, so one of the 4 decimals goes. 0.9996
  // carries too but stays at 3 decimals and reads as 1.000, like the figures from 1 upwards.
  if (decimals > 3 && std::round(magnitude * scale) >= 1000) --decimals;
  appendFormatted(text, value, std::chars_format::fixed, decimals);
}

// Object entries of a list, at most kMaxProfileDetails of them.
void readDetailEntries(const json& list, std::vector<PulseProfileDetail>& details) {
  for (const json& entry : list) {
    // The limit counts the entries kept, so skipped entries that are no objects do not use it up.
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
  // The caller treats the two empty results differently: an empty list is later filled with the
  // configured profiles as MISSING, while nullopt leaves the reading without profiles.
  std::vector<PulseProfileDetail> details;
  if (value.is_array()) {
    readDetailEntries(value, details);
    return details;
  }
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text.empty()) return std::nullopt;
  if (text.size() > kMaxProfileDetailsText) return details;
  // The plain reader handles the simple form without building a JSON tree. Its nullopt means "not
  // simple" rather than "broken", so the full parser then decides.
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
  // The labels are built from l10n_, and members are initialised in the order they are declared,
  // so language_ and l10n_ must stay declared above them.
  explicit TooltipWords(::texts::Language language)
      : language_(language),
        l10n_(::texts::localizationsFor(language)),
        kdjLabel_(values::columnLabel(l10n_, "kdj_tag") + ": "),
        bbiLabel_(values::columnLabel(l10n_, "bbi_tag") + ": "),
        scannerHead_(std::string(t::kPulseScanner.form(language)) + ": ") {}

  ::texts::Language language() const { return language_; }

  // Without a reading the tooltip ends after the heading and the status line. With one, the
  // scores, the technical state, the two tags, the signals that have a time and the profiles
  // follow, a line each. It is not const because it fills the remembered words.
  std::string tooltip(const PulseFacts* reading, std::string_view coin, std::string_view timeframe,
                      std::string_view statusLabel) {
    std::string text;
    text.reserve(reading ? 512 : 64);  // four profiles in any of the languages
    text.append(coin).append(" ").append(timeframe).append("\n");
    text.append(t::kPulseSourceStatus.form(language_)).append(": ").append(statusLabel);
    if (!reading) return text;
    const PulseFacts& r = *reading;
    line(text, t::kPulseAlignmentScore.form(language_), ": ");
    appendWhole(text, pulseRounded(r.scoreValue));
    line(text, t::kPulseScannerScore.form(language_), ": ");
    appendWhole(text, pulseRounded(r.confidenceValue));
    line(text, "KDJ/BBI: ", technicalWord(r.technicalStatus));
    text.append(" (").append(pulseDirectionWordOf(r.technicalDirection, language_)).append(")");
    line(text, kdjLabel_, tag(r.kdj));
    line(text, bbiLabel_, tag(r.bbi));
    signal(text, scannerHead_, r.scannerStamp, r.scannerAgeValue);
    signal(text, "MACD: ", r.macdStamp, r.macdAgeValue);
    for (const auto& detail : r.profiles) profile(text, detail);
    return text;
  }

 private:
  static void line(std::string& text, std::string_view head, std::string_view rest) {
    text.append("\n").append(head).append(rest);
  }

  // The words of the few distinct tags and statuses of an answer, by their text form: a short
  // list beats hashing. Past kRemembered distinct ones, the rest are worded each time.
  using Remembered = std::vector<std::pair<std::string, std::string>>;
  static constexpr std::size_t kRemembered = 16;

  // Returns a view into the list or into scratch_. The next call may grow the list or overwrite
  // scratch_, so the view must be used up before then; the callers append it to the text at once.
  template <typename Wording>
  std::string_view remembered(Remembered& known, std::string_view key, Wording wording) {
    for (const auto& [text, word] : known)
      if (text == key) return word;
    // A full list is not replaced or shortened: the first 16 keys stay, and a further key is
    // worded into scratch_ at each use.
    if (known.size() == kRemembered) return scratch_ = wording();
    known.emplace_back(std::string(key), wording());
    return known.back().second;
  }

  std::string_view tag(std::string_view text) {
    return remembered(tags_, text, [&] { return values::translateIndicatorTagText(l10n_, text); });
  }

  // pulseTechnicalWord of the upper-cased status.
  std::string_view technicalWord(std::string_view status) {
    return remembered(technical_, status, [&] {
      return pulseTechnicalWord(common::asciiUpper(std::string(status)), language_);
    });
  }

  // A signal without a time gets no line at all, and its age is then not shown either.
  void signal(std::string& text, std::string_view head, std::string_view when,
              std::int64_t minutes) const {
    if (when.empty()) return;
    line(text, head, shortPulseTimestamp(when));
    text.append(" (");
    appendWhole(text, minutes);
    text.append(t::kPulseMinutesUnit.form(language_)).append(")");
  }

  // Figures are shown for COMPLETE alone, so the zeros of a completed MISSING entry never appear
  // as real values. The comparison is case-sensitive, and a status not named here reads as
  // incomplete.
  void profile(std::string& text, const PulseProfileDetail& detail) const {
    line(text, detail.profile, ": ");
    if (detail.status == "COMPLETE") {
      text.append(pulseDirectionWordOf(detail.direction, language_)).append("  H ");
      appendProfileNumber(text, detail.histogram);
      text.append("  Δ ");
      appendProfileNumber(text, detail.histogramDelta);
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
  std::string scannerHead_;
  Remembered tags_;
  Remembered technical_;
  std::string scratch_;
};

// Makes a tile for a reading or for a gap, where reading is null. The tooltip gets the whole
// status label, while the tile's own label is split from its arrow.
PulseTile tileOf(const PulseFacts* reading, const std::string& coin, const std::string& timeframe,
                 TooltipWords& words) {
  const auto language = words.language();
  PulseTile tile;
  tile.coin = coin;
  tile.timeframe = timeframe;
  tile.hasReading = reading != nullptr;
  if (reading) {
    tile.style =
        classifyPulseCodes(reading->status, reading->alignment, reading->macdDirection, language);
    tile.symbol = reading->symbol;
    // The score stays unset for other statuses, though the tooltip still lists the score of such a
    // reading.
    if (reading->status == "COMPLETE") tile.score = pulseRounded(reading->scoreValue);
  } else {
    tile.style = classifyPulseReading(nullptr, language);
  }
  tile.label = pulseTileLabel(tile.style.label);
  // Covers both a gap and a reading whose symbol is empty, so the tile always has something to
  // open.
  if (tile.symbol.empty()) tile.symbol = coin;
  tile.tooltip = words.tooltip(reading, coin, timeframe, tile.style.label);
  return tile;
}

// A gap passes under "ALL" alone; with another filter the timeframes without a reading drop out
// instead of showing as empty tiles.
bool passes(const PulseFacts* reading, std::string_view alignment) {
  if (alignment == "ALL") return true;
  return reading && matchesPulseAlignmentCodes(reading->status, reading->alignment, alignment);
}

// Requires rows.readings to be set, as it is dereferenced at once; readPulseRows fills it even
// without an answer.
PulseHeatmapIndex indexOf(const PulseRows& rows) {
  PulseHeatmapIndex index;
  index.facts = rows.readings;
  index.macdProfiles = rows.macdProfiles;
  index.summaryTopLimit = rows.summaryTopLimit;
  const auto& facts = *index.facts;
  // The configured timeframes go in first, so one that no reading has is still handed to the sort.
  std::vector<std::optional<std::string>> timeframes(rows.timeframes.begin(),
                                                     rows.timeframes.end());
  // The order is made of the distinct texts: each one once.
  std::unordered_set<std::string_view> seen;
  std::string_view lastCoin;
  for (const PulseFacts& f : facts) {
    // A coin's readings usually come together: its first symbol is already in.
    if (!f.coin.empty() && !f.symbol.empty() && f.coin != lastCoin) {
      // try_emplace keeps the symbol already there, so the first non-empty one wins. lastCoin is
      // set only here: a coin whose first reading lacks a symbol gets another chance at its next
      // one. A coin with no symbol in any reading never enters the map and so is not among the
      // coins.
      index.coinMap.try_emplace(f.coin, f.symbol);
      lastCoin = f.coin;
    }
    if (!f.timeframe.empty() && seen.insert(f.timeframe).second)
      timeframes.emplace_back(f.timeframe);
  }
  index.coins.reserve(index.coinMap.size());
  // The map iterates in ascending key order, which gives the coins their order without a sort.
  for (const auto& [coin, symbol] : index.coinMap) index.coins.push_back(coin);
  index.timeframes = common::sortTimeframes(timeframes);
  return index;
}

PulseHeatmapModel build(const PulseHeatmapIndex& index, std::string_view selectedCoin,
                        std::string_view alignment, ::texts::Language language);

}  // namespace

// Reads the configured profiles once for all readings and keeps the facts in the order of the
// readings.
PulseAnswerFacts pulseAnswerFacts(const json* answer) {
  const auto readings = pulseReadings(answer);
  const auto configured = configuredMacdProfilesOf(answer);
  auto facts = std::make_shared<std::vector<PulseFacts>>();
  facts->reserve(readings.size());
  for (const json* reading : readings) {
    // pulseFactsOf hands back where the details are through this pointer, which is dereferenced
    // right after, so the call must come before profileDetailsOf.
    const json* details = nullptr;
    PulseFacts& f = facts->emplace_back(pulseFactsOf(*reading, &details));
    f.profiles = profileDetailsOf(*details, configured);
    f.profilesRead = true;
  }
  return facts;
}

PulseRows readPulseRows(const json* answer, PulseAnswerFacts facts) {
  PulseRows rows;
  // Facts passed in are taken over and the readings are not read again. This comes before the null
  // check so that rows without an answer still carry a facts list.
  rows.readings = facts ? std::move(facts) : pulseAnswerFacts(answer);
  if (!answer) return rows;
  rows.macdProfiles = configuredMacdProfilesOf(answer);
  rows.timeframes = configuredMacdProfiles(common::memberOrNull(*answer, "timeframes"));
  rows.summaryTopLimit = pulseSummaryTopLimit(answer);
  const json& updated = common::memberOrNull(*answer, "last_updated");
  // A text is taken as it is, null becomes empty, and other JSON is kept in its written form: the
  // number 1700 becomes "1700".
  rows.lastUpdated = updated.is_string() ? updated.get<std::string>()
                     : updated.is_null() ? std::string()
                                         : updated.dump();
  return rows;
}

PulseHeatmapIndex pulseHeatmapIndex(const PulseRows& rows) { return indexOf(rows); }

PulseHeatmapIndex pulseHeatmapIndex(const json* answer, PulseAnswerFacts facts) {
  return indexOf(readPulseRows(answer, std::move(facts)));
}

std::string pulseSymbolForCoin(const PulseHeatmapIndex& index, std::string_view coin) {
  // The first reading of the coin decides, even when its symbol is empty; coinMap instead skips
  // empty symbols, so the two can differ.
  for (const PulseFacts& f : index.readings())
    if (f.coin == coin) return f.symbol;
  return std::string(coin);
}

std::string pulseHeatmapCoin(const PulseHeatmapIndex& index, std::string_view selectedCoin) {
  // Also the way back to all coins when a remembered selection is missing from a newer answer.
  if (selectedCoin == "ALL" || !index.coinMap.contains(std::string(selectedCoin))) return "ALL";
  return std::string(selectedCoin);
}

std::vector<std::string> pulseVisibleCoins(const PulseHeatmapIndex& index,
                                           std::string_view alignment) {
  if (alignment == "ALL") return index.coins;
  // One pass collects the coins with a passing reading, a second walks index.coins. The result
  // thus inherits the ascending order, and a coin that has no symbol stays out even if its reading
  // passes.
  std::unordered_set<std::string_view> passing;
  for (const PulseFacts& f : index.readings())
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

// Completes, sorts and then cuts. With A and B configured and C and B given, A is added as
// MISSING, the positions are C 2, B 1 and A 0, and the result is A, B, C.
std::vector<PulseProfileDetail> profileDetailsOf(const json& value,
                                                 const std::vector<std::string>& configured) {
  auto read = givenDetails(value);
  if (!read) return {};
  std::vector<PulseProfileDetail> details = std::move(*read);
  // Only the first configured profiles can be among the first kMaxProfileDetails entries.
  const std::size_t shown = std::min(configured.size(), kMaxProfileDetails);
  // The count is fixed before entries are added, so the search covers the given ones alone. The
  // iterators are taken anew in each round because push_back may move the storage.
  const std::size_t given = details.size();
  for (std::size_t i = 0; i < shown; ++i) {
    const auto named = [&](const PulseProfileDetail& d) { return d.profile == configured[i]; };
    if (std::none_of(details.begin(), details.begin() + static_cast<long>(given), named))
      details.push_back({configured[i], "MISSING", {}, 0, 0});
  }
  // By configured position (others after), then by name: a stable insertion sort, as the
  // lists are short. At most kMaxProfileDetails given and as many completed.
  std::array<std::size_t, 2 * kMaxProfileDetails> positions;
  for (std::size_t i = 0; i < details.size(); ++i)
    positions[i] = static_cast<std::size_t>(std::find(configured.begin(),
                                                      configured.begin() + static_cast<long>(shown),
                                                      details[i].profile) -
                                            configured.begin());
  const auto before = [&](std::size_t a, std::size_t b) {
    if (positions[a] != positions[b]) return positions[a] < positions[b];
    return common::compareCodeUnits(details[a].profile, details[b].profile) < 0;
  };
  // Sorts indices rather than entries, so no strings move while sorting.
  std::array<std::size_t, 2 * kMaxProfileDetails> order;
  bool inOrder = true;
  for (std::size_t i = 0; i < details.size(); ++i) {
    std::size_t j = i;
    // An entry moves only past those it strictly precedes, so entries with the same name keep the
    // order they were given in.
    while (j > 0 && before(i, order[j - 1])) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = i;
    inOrder = inOrder && j == i;
  }
  if (inOrder) {
    // As the server usually sends them: no reordering needed.
    if (details.size() > kMaxProfileDetails) details.resize(kMaxProfileDetails);
    return details;
  }
  std::vector<PulseProfileDetail> sorted;
  sorted.reserve(std::min(details.size(), kMaxProfileDetails));
  for (std::size_t i = 0; i < details.size() && sorted.size() < kMaxProfileDetails; ++i)
    sorted.push_back(std::move(details[order[i]]));
  return sorted;
}

}  // namespace

std::string pulseProfileNumber(double value) {
  std::string text;
  appendProfileNumber(text, value);
  return text;
}

// Reads a single reading and looks the words up for this one call; building many tiles goes
// through one shared TooltipWords instead.
std::string pulseTileTooltip(const json* reading, std::string_view coin, std::string_view timeframe,
                             std::string_view statusLabel,
                             const std::vector<std::string>& configured,
                             ::texts::Language language) {
  std::optional<PulseFacts> facts;
  if (reading) {
    const json* details = nullptr;
    facts = pulseFactsOf(*reading, &details);
    facts->profiles = profileDetailsOf(*details, configured);
    facts->profilesRead = true;
  }
  return TooltipWords(language).tooltip(facts ? &*facts : nullptr, coin, timeframe, statusLabel);
}

PulseTileLabel pulseTileLabel(std::string_view label) {
  PulseTileLabel out{std::string(label), std::nullopt, std::nullopt};
  for (const auto& [arrow, tone] : {std::pair{std::string_view("▲"), PulseTone::Up},
                                    std::pair{std::string_view("▼"), PulseTone::Down}}) {
    // Sizes are in bytes, and a label that is just an arrow stays whole. Only the arrow is cut:
    // "Up ▲" leaves "Up " with its blank, so text and arrow joined give the label again.
    if (label.size() > arrow.size() && label.ends_with(arrow)) {
      out.text = std::string(label.substr(0, label.size() - arrow.size()));
      out.arrow = std::string(arrow);
      out.arrowTone = tone;
    }
  }
  return out;
}

// Reads the whole answer again on each call; the overload taking an index reuses what was read.
PulseHeatmapModel buildPulseHeatmapModel(const json* answer, std::string_view selectedCoin,
                                         std::string_view alignment, ::texts::Language language) {
  return build(pulseHeatmapIndex(answer), selectedCoin, alignment, language);
}

PulseHeatmapModel buildPulseHeatmapModel(const PulseHeatmapIndex& index,
                                         std::string_view selectedCoin, std::string_view alignment,
                                         ::texts::Language language) {
  return build(index, selectedCoin, alignment, language);
}

namespace {

// Fills tiles for one coin or cards for all coins, never both. The early returns leave `empty` at
// its default of true.
PulseHeatmapModel build(const PulseHeatmapIndex& index, std::string_view selectedCoin,
                        std::string_view alignment, ::texts::Language language) {
  const auto& facts = index.readings();
  PulseHeatmapModel model;
  model.coin = pulseHeatmapCoin(index, selectedCoin);
  if (facts.empty()) return model;
  TooltipWords words(language);

  if (model.coin != "ALL") {
    std::unordered_map<std::string_view, const PulseFacts*> byTimeframe;
    // Plain assignment lets a later reading of the same timeframe replace an earlier one, the same
    // rule the grid below follows.
    for (const PulseFacts& f : facts)
      if (f.coin == model.coin) byTimeframe[f.timeframe] = &f;
    for (const auto& timeframe : index.timeframes) {
      const auto found = byTimeframe.find(timeframe);
      const PulseFacts* reading = found == byTimeframe.end() ? nullptr : found->second;
      if (passes(reading, alignment))
        model.tiles.push_back(tileOf(reading, model.coin, timeframe, words));
    }
    // The filter may have removed all tiles of a coin the answer does hold.
    model.empty = model.tiles.empty();
    return model;
  }

  const auto visible = pulseVisibleCoins(index, alignment);
  if (visible.empty()) return model;
  // Per visible coin, its readings by timeframe in one grid; a later reading replaces an
  // earlier one.
  const std::size_t columns = index.timeframes.size();
  std::unordered_map<std::string_view, std::size_t> rowOf, columnOf;
  rowOf.reserve(visible.size());
  // The map's size before the insertion serves as the next number: 0, 1, 2. These numbers match
  // the positions in `visible` and index.timeframes only while the texts there are distinct.
  for (const auto& coin : visible) rowOf.emplace(coin, rowOf.size());
  for (const auto& timeframe : index.timeframes) columnOf.emplace(timeframe, columnOf.size());
  std::vector<const PulseFacts*> grid(visible.size() * columns, nullptr);
  for (const PulseFacts& f : facts) {
    const auto row = rowOf.find(f.coin);
    // Readings of coins that are filtered out have no row.
    if (row == rowOf.end()) continue;
    const auto column = columnOf.find(f.timeframe);
    // Cells lie row by row: with 4 columns, row 1 and column 2 is cell 6. Cells never written stay
    // null and mark gaps.
    if (column != columnOf.end()) grid[row->second * columns + column->second] = &f;
  }
  model.cards.reserve(visible.size());
  for (std::size_t row = 0; row < visible.size(); ++row) {
    const std::string& coin = visible[row];
    // at() finds its key because the visible coins come from index.coins, which holds the keys of
    // coinMap.
    PulseCoinCard card{coin, index.coinMap.at(coin), {}};
    card.tiles.reserve(columns);
    for (std::size_t column = 0; column < columns; ++column) {
      const PulseFacts* reading = grid[row * columns + column];
      if (passes(reading, alignment))
        card.tiles.push_back(tileOf(reading, coin, index.timeframes[column], words));
    }
    model.cards.push_back(std::move(card));
  }
  model.empty = false;
  return model;
}

}  // namespace

}  // namespace confirmation
