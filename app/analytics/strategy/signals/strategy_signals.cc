/*
 * Reads the server's signal answer into typed lists and derives from them what the signals screen
 * shows. readStrategySignalsAnswer walks the three category lists, reads each entry leniently and
 * collects the symbols on offer; the view functions then filter, sort and count without changing
 * the answer. The lists they return hold pointers into that answer, so it must outlive them and
 * stay unmodified. The stored symbol filter is resolved against the symbols on offer before it is
 * applied, so one that is no longer listed acts as "ALL".
 */
#include "analytics/strategy/signals/strategy_signals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <span>

#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "common/text_utilities.h"

namespace strategy {
namespace {

using nlohmann::json;
using Category = StrategySignalCategory;

// The position here is the index into the answer's categories, so this order has to match the
// category enum's values. The server's key is "super", while categoryName uses "superSignal".
constexpr std::array<std::string_view, 3> kAnswerKeys = {"mega", "super", "upcoming"};

// A missing key and an explicit null count alike as not present.
bool present(const json& object, std::string_view key) {
  return !common::memberOrNull(object, key).is_null();
}

std::string text(const json& object, std::string_view key) {
  return common::memberText(object, key).value_or(std::string());
}

bool flag(const json& object, std::string_view key) {
  return readSignalFlag(common::memberOrNull(object, key));
}

std::optional<double> number(const json& object, std::string_view key) {
  return readSignalNumber(common::memberOrNull(object, key));
}

// The first key that is present decides, even when its word is unknown: a direction of "sideways"
// with a trend of "LONG" gives NEUTRAL, since the trend is no longer looked at.
std::string signalDirection(const json& entry) {
  for (const auto* key : {"direction", "trend", "htf_direction"}) {
    if (!present(entry, key)) continue;
    const auto word = common::asciiUpper(common::trimText(text(entry, key)));
    if (word == "LONG" || word == "BULLISH") return "BULLISH";
    if (word == "SHORT" || word == "BEARISH") return "BEARISH";
    return "NEUTRAL";
  }
  return "NEUTRAL";
}

// A readable confidence score is the strength by itself. Otherwise it is built from confirmations:
// 3 of 4 gives 52.5, rounded to 53, plus 20 for trade ready and 10 for early, 83 in total. A
// confidence that does not parse also takes this second path.
int signalStrength(const json& entry, const json& minConfirmations) {
  double strength = 0;
  if (const auto confidence = number(entry, "confidence_score")) {
    strength = std::round(*confidence);
  } else {
    const double count = std::round(number(entry, "count").value_or(0));
    // A missing or unreadable minimum counts as 2. The check on the next line avoids dividing by
    // zero and gives 0 for a minimum of 0 or less.
    const double minimum = std::round(readSignalNumber(minConfirmations).value_or(2));
    strength = minimum > 0 ? std::round(count / minimum * 70) : 0;
    if (flag(entry, "trade_ready")) strength += 20;
    if (flag(entry, "early_signal")) strength += 10;
  }
  // NaN or an infinity from a text such as "nan" reads as no strength at all.
  if (!std::isfinite(strength)) return 0;
  // Clamping comes before the cast because converting a double outside int's range is undefined. 4
  // confirmations of 2 make 140 and end as 100.
  return static_cast<int>(std::clamp(strength, 0.0, 100.0));
}

// Takes an array, a comma-separated text such as "1h, 4h", or, when "timeframes" is missing or
// null, the single "timeframe". An empty array counts as given and does not fall back.
std::vector<std::string> signalTimeframes(const json& entry) {
  std::vector<std::string> listed;
  const auto& timeframes = common::memberOrNull(entry, "timeframes");
  if (timeframes.is_array()) {
    for (const auto& item : timeframes)
      if (!item.is_null()) listed.push_back(common::textOrJson(item));
  } else if (!timeframes.is_null()) {
    const auto whole = common::textOrJson(timeframes);
    std::size_t start = 0;
    while (start <= whole.size()) {
      // Without a further comma, find returns npos and min turns it into the end of the text. The
      // last part is then taken, and start moves past the size, which ends the loop.
      const auto comma = std::min(whole.find(',', start), whole.size());
      listed.push_back(common::trimText(std::string_view(whole).substr(start, comma - start)));
      start = comma + 1;
    }
  } else if (present(entry, "timeframe")) {
    listed.push_back(text(entry, "timeframe"));
  }
  return common::sortTimeframes(std::span<const std::string>(listed));
}

// None means not stretched, an empty list means stretched with no timeframes named. A list with at
// least one non-null item wins over the flag; an empty or all-null one leaves the decision to the
// flag.
std::optional<std::vector<std::string>> stretchedTimeframes(const json& entry) {
  const auto& listed = common::memberOrNull(entry, "stretched_timeframes");
  if (listed.is_array() && !listed.empty()) {
    std::vector<std::string> timeframes;
    for (const auto& item : listed)
      if (!item.is_null()) timeframes.push_back(common::textOrJson(item));
    if (!timeframes.empty()) return timeframes;
  }
  if (flag(entry, "stretched")) return std::vector<std::string>{};
  return std::nullopt;
}

// Shared by the lists, the summary and the quick filter, so that they agree on which signals
// count.
bool passesSymbolAndStrength(const StrategySignal& signal, std::string_view symbol, int minimum) {
  return (symbol == "ALL" || signal.symbolFilter == symbol) && signal.strength >= minimum;
}

bool passesDirection(const StrategySignal& signal, std::string_view direction) {
  if (direction == "ALL") return true;
  // The filter's word "MIXED" stands for the signals stored as "NEUTRAL".
  if (direction == "MIXED") return signal.direction == "NEUTRAL";
  return signal.direction == direction;
}

// One ordering for building the symbol choices, searching them and sorting the lists; the binary
// search relies on the first two being the same.
bool codeUnitsBefore(std::string_view a, std::string_view b) {
  return common::compareCodeUnits(a, b) < 0;
}

}  // namespace

// These names also begin the keys of signalExpansionKey and are what categoryNamed matches, so
// changing one breaks names and keys kept from before.
std::string_view categoryName(Category category) {
  switch (category) {
    case Category::mega:
      return "mega";
    case Category::superSignal:
      return "superSignal";
    case Category::upcoming:
      return "upcoming";
  }
  return "upcoming";
}

// Searches through categoryName instead of keeping a second table, so the two directions cannot
// drift apart. The match is case-sensitive.
std::optional<Category> categoryNamed(std::string_view name) {
  for (auto category : kStrategySignalCategories)
    if (categoryName(category) == name) return category;
  return std::nullopt;
}

std::string_view sortName(StrategySignalSort sort) {
  switch (sort) {
    case StrategySignalSort::strongest:
      return "strongest";
    case StrategySignalSort::newest:
      return "newest";
    case StrategySignalSort::symbol:
      return "symbol";
  }
  return "strongest";
}

// The inverse of sortName. A new sort has to be added to this list too, or its name will not be
// recognized.
std::optional<StrategySignalSort> sortNamed(std::string_view name) {
  for (auto sort :
       {StrategySignalSort::strongest, StrategySignalSort::newest, StrategySignalSort::symbol})
    if (sortName(sort) == name) return sort;
  return std::nullopt;
}

// Accepts JSON numbers and texts holding a number, with surrounding space trimmed. "+12.5" gives
// 12.5, while "12%" gives none because the whole text has to be used up. Texts such as "nan" do
// parse, so callers that need a finite value have to check for it.
std::optional<double> readSignalNumber(const json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_number()) return value.get<double>();
  const auto whole = common::trimText(common::textOrJson(value));
  std::string_view digits = whole;
  // std::from_chars does not accept a leading plus sign.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double result = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    return std::nullopt;
  return result;
}

// Any number but 0 is true, so 2 is true, yet among texts only "1" and "true" in any case are; the
// text "2" or "yes" is false.
bool readSignalFlag(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_null()) return false;
  const auto word = common::asciiLower(common::textOrJson(value));
  return word == "true" || word == "1";
}

// "BTC" becomes "BTC/USDT", a pair such as "ETH/BTC" stays as it is, and an empty text stays
// empty.
std::string signalDisplaySymbol(std::string_view text) {
  auto trimmed = common::trimText(text);
  if (!trimmed.empty() && trimmed.find('/') == std::string::npos) trimmed += "/USDT";
  return trimmed;
}

std::string shortSignalTime(std::string_view text) {
  if (text.size() < 16) return std::string(text);
  // Eleven characters from index 5: "YYYY-MM-DD HH:MM:SS" is cut to "MM-DD HH:MM". The size check
  // above ensures that they all exist.
  return std::string(text.substr(5, 11));
}

core::ApiRequest strategySignalsRequest() {
  core::ApiRequest request;
  request.path = std::string(kStrategySignalsPath);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  // Three lists of up to thousands of signals: parsed off the main loop.
  request.decodeOffMainThread = true;
  return request;
}

StrategySignal readStrategySignal(const json& entry, const json& minConfirmations) {
  StrategySignal signal;
  signal.symbol = text(entry, "symbol");
  // "Btc/USDT" gives the key "Btc" and, upper-cased, the filter "BTC". Without a slash, find
  // returns npos and the whole symbol is the key.
  signal.symbolKey = signal.symbol.substr(0, signal.symbol.find('/'));
  signal.symbolFilter = common::asciiUpper(signal.symbolKey);
  signal.timeframe = text(entry, "timeframe");
  signal.timeframes = signalTimeframes(entry);
  signal.direction = signalDirection(entry);
  signal.htfDirection = text(entry, "htf_direction");
  // Kept apart from the parsed number so that a score that is present but unreadable can be told
  // from one that is absent.
  signal.hasConfidence = present(entry, "confidence_score");
  signal.confidence = number(entry, "confidence_score");
  signal.strength = signalStrength(entry, minConfirmations);
  signal.tradeReady = flag(entry, "trade_ready");
  signal.earlySignal = flag(entry, "early_signal");
  signal.scannerTime = common::memberText(entry, "scanner_timestamp");
  signal.htfTime = common::memberText(entry, "htf_timestamp");
  // The scanner's time is preferred, then the higher timeframe's, then an empty text. This key
  // orders the newest-first sort and is part of the expansion key.
  signal.timeKey = signal.scannerTime.value_or(signal.htfTime.value_or(""));
  // A price that is present but unreadable becomes NaN, while an absent one leaves the field
  // untouched.
  if (present(entry, "price")) signal.price = number(entry, "price").value_or(NAN);
  signal.stretchedTimeframes = stretchedTimeframes(entry);
  signal.qualityScore = number(entry, "quality_score");
  signal.htfConfirmation = flag(entry, "htf_confirmation");
  signal.rsiConfirmation = flag(entry, "rsi_confirmation");
  signal.emaConfirmation = flag(entry, "ema_confirmation");
  signal.macdConfirmation = flag(entry, "macd_confirmation");
  signal.technicalConfirmation = flag(entry, "technical_confirmation");
  signal.emaTag = text(entry, "ema_tag");
  signal.rsiTag = text(entry, "rsi_tag");
  signal.technicalStatus = text(entry, "technical_status");
  const auto& rsi = common::memberOrNull(entry, "rsi_value");
  const auto& cross = common::memberOrNull(entry, "rsi_cross_candles_ago");
  // The value and the age of the cross are set together or not at all. Only real JSON numbers
  // count here; numeric texts are not converted as they are elsewhere in this function.
  if (rsi.is_number() && cross.is_number()) {
    signal.rsiValue = rsi.get<double>();
    signal.rsiCrossCandlesAgo = cross.get<double>();
  }
  signal.macdMatching = common::memberText(entry, "macd_matching_profiles");
  signal.macdRequired = common::memberText(entry, "macd_confirmation_required");
  if (const auto& byTimeframe = common::memberOrNull(entry, "macd_by_timeframe");
      byTimeframe.is_object())
    signal.macdTimeframeCount = byTimeframe.size();
  signal.macdPresetName = common::memberText(entry, "macd_preset_name");
  signal.sourceSkew = common::memberText(entry, "source_skew_seconds");
  return signal;
}

// An answer that is no object gives an empty result instead of an error, and a category whose
// value is no array is left empty while the others are still read.
StrategySignalsAnswer readStrategySignalsAnswer(const json& answer) {
  StrategySignalsAnswer read;
  if (!answer.is_object()) return read;
  const auto& minimum = common::memberOrNull(answer, "min_confirmations");
  std::set<std::string, decltype(&codeUnitsBefore)> symbols(&codeUnitsBefore);
  for (std::size_t i = 0; i < kAnswerKeys.size(); ++i) {
    const auto& list = common::memberOrNull(answer, kAnswerKeys[i]);
    if (!list.is_array()) continue;
    auto& signals = read.categories[i];
    // Capped, so that an overlong list does not reserve room for entries that will be dropped.
    signals.reserve(std::min(list.size(), kStrategySignalsPerCategory));
    for (const auto& entry : list) {
      // The limit counts the signals kept, not the entries seen, so skipped entries do not use it
      // up.
      if (signals.size() == kStrategySignalsPerCategory) break;
      // An entry that is no object carries nothing to show.
      if (!entry.is_object()) continue;
      signals.push_back(readStrategySignal(entry, minimum));
      // Blank symbols stay in the lists but are not offered as a filter choice. Symbols of entries
      // beyond the limit are not offered either.
      if (!common::trimText(signals.back().symbolFilter).empty())
        symbols.insert(signals.back().symbolFilter);
    }
  }
  // The set delivers the choices sorted and without duplicates, as the binary search in
  // effectiveSymbolFilter requires.
  read.symbolChoices.assign(symbols.begin(), symbols.end());
  read.lastUpdated = common::memberText(answer, "last_updated");
  return read;
}

// The match is exact and the choices are upper-cased, so a stored "btc" also falls back to "ALL".
std::string effectiveSymbolFilter(const StrategySignalsAnswer& answer, std::string_view stored) {
  if (stored == "ALL" ||
      !std::binary_search(
          answer.symbolChoices.begin(), answer.symbolChoices.end(), stored,
          [](std::string_view a, std::string_view b) { return codeUnitsBefore(a, b); }))
    return "ALL";
  return std::string(stored);
}

namespace {

// Expects a symbol that is already resolved. The sorts are stable, so signals with equal keys keep
// the server's order.
std::vector<const StrategySignal*> filterAndSort(const StrategySignalsAnswer& answer,
                                                 const StrategySignalSettings& settings,
                                                 std::string_view symbol, Category category) {
  std::vector<const StrategySignal*> shown;
  for (const auto& signal : answer.of(category))
    if (passesSymbolAndStrength(signal, symbol, settings.minimumStrength) &&
        passesDirection(signal, settings.direction) &&
        (!settings.tradeReadyOnly || signal.tradeReady))
      shown.push_back(&signal);
  switch (settings.sort) {
    case StrategySignalSort::strongest:
      std::stable_sort(shown.begin(), shown.end(),
                       [](auto* a, auto* b) { return a->strength > b->strength; });
      break;
    case StrategySignalSort::newest:
      // The arguments are swapped to put the latest first. The times are compared as text, which
      // follows time order only while they share one format; empty ones go last.
      std::stable_sort(shown.begin(), shown.end(),
                       [](auto* a, auto* b) { return codeUnitsBefore(b->timeKey, a->timeKey); });
      break;
    case StrategySignalSort::symbol:
      std::stable_sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
        return codeUnitsBefore(a->symbolKey, b->symbolKey);
      });
      break;
  }
  return shown;
}

// Counts across the three categories and leaves the direction and trade-ready settings out, so the
// summary does not move when those filters change. Each counted signal falls into exactly one of
// bullish, bearish and neutral.
StrategySignalCounts countsFor(const StrategySignalsAnswer& answer, std::string_view symbol,
                               int minimum) {
  StrategySignalCounts counts;
  for (const auto& list : answer.categories)
    for (const auto& signal : list) {
      if (!passesSymbolAndStrength(signal, symbol, minimum)) continue;
      ++counts.total;
      if (signal.direction == "BULLISH")
        ++counts.bullish;
      else if (signal.direction == "BEARISH")
        ++counts.bearish;
      else
        ++counts.neutral;
      if (signal.tradeReady) ++counts.tradeReady;
    }
  return counts;
}

}  // namespace

std::vector<const StrategySignal*> filterAndSortCategory(const StrategySignalsAnswer& answer,
                                                         const StrategySignalSettings& settings,
                                                         Category category) {
  return filterAndSort(answer, settings, effectiveSymbolFilter(answer, settings.symbol), category);
}

StrategySignalCounts summaryCounts(const StrategySignalsAnswer& answer,
                                   const StrategySignalSettings& settings) {
  return countsFor(answer, effectiveSymbolFilter(answer, settings.symbol),
                   settings.minimumStrength);
}

// Works on its own copy of the settings. The trade-ready and direction filters replace each other:
// "BULLISH" turns trade-ready off, "TRADE_READY" sets the direction back to "ALL", and an unknown
// key clears both.
StrategySignalSettings applyQuickFilter(const StrategySignalsAnswer& answer,
                                        StrategySignalSettings settings, std::string_view key) {
  settings.tradeReadyOnly = key == "TRADE_READY";
  settings.direction =
      key == "BULLISH" || key == "BEARISH" || key == "MIXED" ? std::string(key) : "ALL";
  if (!settings.tradeReadyOnly) return settings;
  // The category with the most confirmed setups; the first of equal counts, none of 0.
  const auto symbol = effectiveSymbolFilter(answer, settings.symbol);
  std::size_t best = 0;
  for (auto category : kStrategySignalCategories) {
    std::size_t count = 0;
    for (const auto& signal : answer.of(category))
      if (signal.tradeReady && passesSymbolAndStrength(signal, symbol, settings.minimumStrength))
        ++count;
    // The strict comparison keeps the earlier category on a tie: counts of 2, 5 and 5 pick the
    // second. With no trade-ready signal at all, the chosen category stays as it was.
    if (count > best) {
      best = count;
      settings.category = category;
    }
  }
  return settings;
}

// Resolves the symbol once and uses it for the summary and the lists, so that they cannot
// disagree. Each category is filtered, though only the selected one is shown, because the tabs
// need their counts.
StrategySignalsView strategySignalsView(const StrategySignalsAnswer& answer,
                                        const StrategySignalSettings& settings) {
  StrategySignalsView view;
  view.symbolFilter = effectiveSymbolFilter(answer, settings.symbol);
  view.summary = countsFor(answer, view.symbolFilter, settings.minimumStrength);
  for (auto category : kStrategySignalCategories) {
    auto shown = filterAndSort(answer, settings, view.symbolFilter, category);
    const auto index = static_cast<std::size_t>(category);
    // The size has to be read before the list is moved into the view.
    view.tabCounts[index] = shown.size();
    if (category == settings.category) view.shown = std::move(shown);
  }
  // The banner is set only while the upcoming tab is open, and its number is the filtered MEGA
  // count, the same as on the MEGA tab.
  if (settings.category == Category::upcoming)
    view.megaBanner = view.tabCounts[static_cast<std::size_t>(Category::mega)];
  // Looks at the unfiltered list, so an empty category can be told from one whose signals are
  // hidden by the filters.
  view.categoryHasSignals = !answer.of(settings.category).empty();
  return view;
}

// For example "mega:BTC/USDT:1h:" followed by the time key. The category keeps the same signal in
// two lists apart, and the time gives a later signal of the same symbol and timeframe a key of its
// own.
std::string signalExpansionKey(Category category, const StrategySignal& signal) {
  return std::string(categoryName(category)) + ":" + signal.symbol + ":" + signal.timeframe + ":" +
         signal.timeKey;
}

}  // namespace strategy
