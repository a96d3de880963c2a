#pragma once
// The chart's fixed catalogue of 33 indicators: the stored ids in catalogue order, where each is
// drawn, its menu group, its legend title and line labels, and the memo keys of the series this
// library computes for it. No parameter can be changed by the user.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace indicators {

enum class ChartIndicatorId : std::uint8_t {
  Ma,
  Ema,
  Bbi,
  Boll,
  Macd,
  Volume,
  TakerFlow,
  TradeCount,
  Liquidations,
  Td,
  Rsi,
  Kdj,
  Obv,
  Sar,
  Supertrend,
  Dc,
  Dmi,
  StochRsi,
  Oi,
  Fr,
  Kc,
  Ichimoku,
  Lsr,
  Basis,
  LargeTrades,
  Ao,
  Brar,
  Wvf,
  Smc,
  Sr,
  Swing,
  RsiDiv,
  Liquidity,
};

inline constexpr std::size_t kIndicatorCount = 33;

enum class IndicatorPlacement { PricePanel, SubPanel };
enum class IndicatorGroup { Trend, Momentum, Volume, Derivatives };

// The memo keys of the series the chart caches; the studies of this library are computed under
// them (see makeSeriesKernel and the analyses).
namespace memo_keys {
inline constexpr std::string_view kMa = "ma";
inline constexpr std::string_view kEma = "ema";
inline constexpr std::string_view kBbi = "bbi";
inline constexpr std::string_view kBoll = "boll";
inline constexpr std::string_view kMacd = "macd";
inline constexpr std::string_view kVolumeMa5 = "volume-ma5";
inline constexpr std::string_view kVolumeMa10 = "volume-ma10";
inline constexpr std::string_view kTd = "td";
inline constexpr std::string_view kRsi = "rsi";
inline constexpr std::string_view kKdj = "kdj";
inline constexpr std::string_view kObv = "obv";
inline constexpr std::string_view kMaobv = "maobv";
inline constexpr std::string_view kSar = "sar";
inline constexpr std::string_view kSupertrend = "supertrend";
inline constexpr std::string_view kDc = "dc";
inline constexpr std::string_view kDmi = "dmi";
inline constexpr std::string_view kStochRsi = "stochrsi";
inline constexpr std::string_view kKc = "kc";
inline constexpr std::string_view kIchimoku = "ichimoku";
inline constexpr std::string_view kAo = "ao";
inline constexpr std::string_view kBrar = "brar";
inline constexpr std::string_view kWvf = "wvf";
inline constexpr std::string_view kSr = "sr";
inline constexpr std::string_view kSwing = "swing";
inline constexpr std::string_view kRsiDiv = "rsidiv";
}  // namespace memo_keys

struct IndicatorEntry {
  ChartIndicatorId id;
  std::string_view key;  // the id as stored
  IndicatorPlacement placement;
  IndicatorGroup group;
  std::string_view legendTitle;                // empty where the owning subsystem titles it
  std::span<const std::string_view> labels;    // the legend's line labels, in legend order
  std::span<const std::string_view> memoKeys;  // its cached series; empty where another
                                               // subsystem (market data, smart money) owns them
};

// All 33 entries in catalogue order; entry i has the id of value i.
std::span<const IndicatorEntry, kIndicatorCount> indicatorCatalogue();
const IndicatorEntry& indicatorEntry(ChartIndicatorId id);
std::string_view indicatorKey(ChartIndicatorId id);
bool isPriceOverlay(ChartIndicatorId id);

// The id of a stored text: a catalogue key, or the one rename "oiDelta" for oi; none otherwise.
std::optional<ChartIndicatorId> indicatorFromKey(std::string_view key);

// A stored id list (chart preferences, tab setups): renames applied, ids outside the catalogue and
// repeats dropped, order kept. At most kMaxStoredIndicatorIds entries are read.
inline constexpr std::size_t kMaxStoredIndicatorIds = 256;
std::vector<ChartIndicatorId> readStoredIndicatorIds(std::span<const std::string> stored);

// The slot key of a sub-panel: "price-<id>-panel-slot".
std::string subPanelSlotKey(ChartIndicatorId id);

// What a chart without a stored indicator list shows: the moving averages and the volume panel.
inline constexpr std::array<ChartIndicatorId, 2> kDefaultIndicatorIds = {ChartIndicatorId::Ma,
                                                                         ChartIndicatorId::Volume};

}  // namespace indicators
