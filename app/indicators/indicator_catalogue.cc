/*
 * Holds the fixed table of chart indicators and answers lookups in it by id and by key. The table
 * is in id order, so finding an entry is plain indexing, and two compile-time checks stop the
 * build when the order or the size is off. Text keys come in through indicatorFromKey, which
 * readStoredIndicatorIds uses to turn a stored list into ids without repeats. All of the data is
 * constant, so the functions share no changing state and can be called in any order.
 */
#include "indicators/indicator_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

namespace indicators {
namespace {

using enum ChartIndicatorId;
constexpr auto Trend = IndicatorGroup::Trend;
constexpr auto Momentum = IndicatorGroup::Momentum;
constexpr auto Derivatives = IndicatorGroup::Derivatives;
// Not called Volume like its neighbours, because `using enum` already brings in the indicator id
// of that name.
constexpr auto VolumeGroup = IndicatorGroup::Volume;
constexpr auto kPrice = IndicatorPlacement::PricePanel;
constexpr auto kSub = IndicatorPlacement::SubPanel;

constexpr std::string_view kMaLabels[] = {"MA7: ", "MA25: ", "MA99: "};
constexpr std::string_view kEmaLabels[] = {"EMA7: ", "EMA25: ", "EMA99: "};
constexpr std::string_view kBollLabels[] = {"UB: ", "MB: ", "LB: "};
constexpr std::string_view kMacdLabels[] = {"DIF: ", "DEA: ", "MACD: "};
constexpr std::string_view kVolumeLabels[] = {"Vol: ", "MA(5): ", "MA(10): "};
constexpr std::string_view kDcLabels[] = {"UP: ", "MID: ", "LOW: "};
constexpr std::string_view kIchimokuLabels[] = {"Tenkan: ", "Kijun: ", "SpanA: ", "SpanB: "};
constexpr std::string_view kSwingLabels[] = {"Swing H", "Swing L"};

constexpr std::string_view kMaKeys[] = {memo_keys::kMa};
constexpr std::string_view kEmaKeys[] = {memo_keys::kEma};
constexpr std::string_view kBbiKeys[] = {memo_keys::kBbi};
constexpr std::string_view kBollKeys[] = {memo_keys::kBoll};
constexpr std::string_view kMacdKeys[] = {memo_keys::kMacd};
constexpr std::string_view kVolumeKeys[] = {memo_keys::kVolumeMa5, memo_keys::kVolumeMa10};
// Written out here instead of taken from memo_keys, so the compiler won't notice if the same names
// are changed elsewhere.
constexpr std::string_view kTakerFlowKeys[] = {"taker-flow", "taker-divergences"};
constexpr std::string_view kTdKeys[] = {memo_keys::kTd};
constexpr std::string_view kRsiKeys[] = {memo_keys::kRsi};
constexpr std::string_view kKdjKeys[] = {memo_keys::kKdj};
constexpr std::string_view kObvKeys[] = {memo_keys::kObv, memo_keys::kMaobv};
constexpr std::string_view kSarKeys[] = {memo_keys::kSar};
constexpr std::string_view kSupertrendKeys[] = {memo_keys::kSupertrend};
constexpr std::string_view kDcKeys[] = {memo_keys::kDc};
constexpr std::string_view kDmiKeys[] = {memo_keys::kDmi};
constexpr std::string_view kStochRsiKeys[] = {memo_keys::kStochRsi};
constexpr std::string_view kKcKeys[] = {memo_keys::kKc};
constexpr std::string_view kIchimokuKeys[] = {memo_keys::kIchimoku};
constexpr std::string_view kAoKeys[] = {memo_keys::kAo};
constexpr std::string_view kBrarKeys[] = {memo_keys::kBrar};
constexpr std::string_view kWvfKeys[] = {memo_keys::kWvf};
constexpr std::string_view kSrKeys[] = {memo_keys::kSr};
constexpr std::string_view kSwingKeys[] = {memo_keys::kSwing};
constexpr std::string_view kRsiDivKeys[] = {memo_keys::kRsiDiv};

// A new indicator goes at the position its id has in the enum. The second column is the key that
// stored lists are matched against: renaming one makes lists saved with the old key lose that
// indicator, unless indicatorFromKey maps the old name as it does for "oiDelta". Keys must also
// differ from each other, which the checks below don't test; of two equal ones the search would
// find the first.
constexpr IndicatorEntry kCatalogue[] = {
    {Ma, "ma", kPrice, Trend, "MA  ", kMaLabels, kMaKeys},
    {Ema, "ema", kPrice, Trend, "EMA  ", kEmaLabels, kEmaKeys},
    {Bbi, "bbi", kPrice, Trend, "BBI(3,6,12,24): ", {}, kBbiKeys},
    {Boll, "boll", kPrice, Trend, "BOLL(20,2)", kBollLabels, kBollKeys},
    {Macd, "macd", kSub, Momentum, "MACD(10,22,8)", kMacdLabels, kMacdKeys},
    {Volume, "volume", kSub, VolumeGroup, "VOLUME", kVolumeLabels, kVolumeKeys},
    {TakerFlow, "takerFlow", kSub, VolumeGroup, "Taker Flow", {}, kTakerFlowKeys},
    {TradeCount, "tradeCount", kSub, VolumeGroup, "", {}, {}},
    {Liquidations, "liquidations", kSub, VolumeGroup, "", {}, {}},
    {Td, "td", kPrice, Trend, "TD  ", {}, kTdKeys},
    {Rsi, "rsi", kSub, Momentum, "RSI(6,12,24)", {}, kRsiKeys},
    {Kdj, "kdj", kSub, Momentum, "KDJ(9,3,3)", {}, kKdjKeys},
    {Obv, "obv", kSub, VolumeGroup, "OBV(30)", {}, kObvKeys},
    {Sar, "sar", kPrice, Trend, "SAR(0.02,0.2): ", {}, kSarKeys},
    {Supertrend, "supertrend", kPrice, Trend, "Supertrend(10,3): ", {}, kSupertrendKeys},
    {Dc, "dc", kPrice, Trend, "DC(20)", kDcLabels, kDcKeys},
    {Dmi, "dmi", kSub, Momentum, "DMI(14,14)", {}, kDmiKeys},
    {StochRsi, "stochrsi", kSub, Momentum, "StochRSI(14,14,3,3)", {}, kStochRsiKeys},
    {Oi, "oi", kSub, Derivatives, "OI: ", {}, {}},
    {Fr, "fr", kSub, Derivatives, "FR: ", {}, {}},
    {Kc, "kc", kPrice, Trend, "KC(20,10,2)", {}, kKcKeys},
    {Ichimoku, "ichimoku", kPrice, Trend, "ICHIMOKU(9,26,52)", kIchimokuLabels, kIchimokuKeys},
    {Lsr, "lsr", kSub, Derivatives, "L/S: ", {}, {}},
    {Basis, "basis", kSub, Derivatives, "BASIS: ", {}, {}},
    {LargeTrades, "largeTrades", kSub, VolumeGroup, "Large Trades", {}, {}},
    {Ao, "ao", kSub, Momentum, "AO: ", {}, kAoKeys},
    {Brar, "brar", kSub, Momentum, "BRAR(26)", {}, kBrarKeys},
    {Wvf, "wvf", kSub, Momentum, "WVF(22): ", {}, kWvfKeys},
    {Smc, "smc", kPrice, Trend, "", {}, {}},
    {Sr, "sr", kPrice, Trend, "S/R  ", {}, kSrKeys},
    {Swing, "swing", kPrice, Trend, "Swing  ", kSwingLabels, kSwingKeys},
    {RsiDiv, "rsidiv", kPrice, Trend, "", {}, kRsiDivKeys},
    {Liquidity, "liquidity", kPrice, VolumeGroup, "", {}, {}},
};
static_assert(std::size(kCatalogue) == kIndicatorCount);

// Swapping the first two rows, for instance, would put Ema, whose value is 1, at index 0; the
// comparison fails and the build stops. Without this check, lookups by id would quietly return
// another indicator's entry.
consteval bool entriesFollowTheIds() {
  for (std::size_t i = 0; i < kIndicatorCount; ++i) {
    if (static_cast<std::size_t>(kCatalogue[i].id) != i) return false;
  }
  return true;
}
static_assert(entriesFollowTheIds(), "catalogue entry out of id order");

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run of the
// program.
std::span<const IndicatorEntry, kIndicatorCount> indicatorCatalogue() { return kCatalogue; }

const IndicatorEntry& indicatorEntry(ChartIndicatorId id) {
  // There is no range check: the id has to be a real enumerator, not a number cast from outside.
  // Text from outside goes through indicatorFromKey instead.
  return kCatalogue[static_cast<std::size_t>(id)];
}

std::string_view indicatorKey(ChartIndicatorId id) { return indicatorEntry(id).key; }

bool isPriceOverlay(ChartIndicatorId id) {
  return indicatorEntry(id).placement == IndicatorPlacement::PricePanel;
}

std::optional<ChartIndicatorId> indicatorFromKey(std::string_view key) {
  // An accepted second name for Oi that has no row of its own, so it is answered before the
  // search.
  if (key == "oiDelta") return Oi;
  for (const auto& entry : kCatalogue) {
    // The match is exact, including case: "takerFlow" is found and "takerflow" is not.
    if (entry.key == key) return entry.id;
  }
  return std::nullopt;
}

std::vector<ChartIndicatorId> readStoredIndicatorIds(std::span<const std::string> stored) {
  std::vector<ChartIndicatorId> ids;
  // The limit counts stored texts, before unknown ones and repeats are dropped, so entries past it
  // are ignored even if few of the earlier ones were usable. The min is needed because first()
  // must not be asked for more than the span holds.
  for (const auto& text : stored.first(std::min(stored.size(), kMaxStoredIndicatorIds))) {
    const auto id = indicatorFromKey(text);
    // Unknown keys are skipped and the first occurrence fixes the order: "ma", "oi", "oiDelta",
    // "x", "ema" gives Ma, Oi, Ema, since "oiDelta" is Oi again.
    if (id && std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
  }
  return ids;
}

std::string subPanelSlotKey(ChartIndicatorId id) {
  // Macd gives "price-macd-panel-slot". The placement isn't checked, so a price overlay gets a key
  // as well.
  return fmt::format("price-{}-panel-slot", indicatorKey(id));
}

}  // namespace indicators
