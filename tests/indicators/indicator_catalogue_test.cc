// The catalogue's ids, placements and memo keys, and the reader of stored id lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "indicators/indicator_catalogue.h"
#include "indicators/series_kernel.h"

namespace {

using indicators::ChartIndicatorId;

TEST(IndicatorCatalogue, HoldsTheIdsInOrderWithFifteenPriceOverlays) {
  const std::vector<std::string> expected = {
      "ma",         "ema",          "bbi",   "boll",        "macd",     "volume", "takerFlow",
      "tradeCount", "liquidations", "td",    "rsi",         "kdj",      "obv",    "sar",
      "supertrend", "dc",           "dmi",   "stochrsi",    "oi",       "fr",     "kc",
      "ichimoku",   "lsr",          "basis", "largeTrades", "ao",       "brar",   "wvf",
      "smc",        "sr",           "swing", "rsidiv",      "liquidity"};
  // Keys are gathered in catalogue order and compared as a whole vector, so an id that is added,
  // dropped or moved fails until the list above changes with it.
  std::vector<std::string> keys;
  int overlays = 0;
  for (const auto& entry : indicators::indicatorCatalogue()) {
    keys.emplace_back(entry.key);
    overlays += indicators::isPriceOverlay(entry.id) ? 1 : 0;
    // Each key must lead back to its own id, so two entries with different ids cannot share a key.
    EXPECT_EQ(indicators::indicatorFromKey(entry.key), entry.id);
  }
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(overlays, 15);
  EXPECT_EQ(indicators::subPanelSlotKey(ChartIndicatorId::StochRsi), "price-stochrsi-panel-slot");
}

TEST(IndicatorCatalogue, EveryPerCandleMemoKeyHasAKernel) {
  for (const auto& entry : indicators::indicatorCatalogue()) {
    for (const auto key : entry.memoKeys) {
      // These five keys must give a null kernel and every other memo key a real one, so a new key
      // without a kernel has to be listed here.
      const bool analysis = key == "sr" || key == "swing" || key == "rsidiv" ||
                            key == "taker-flow" || key == "taker-divergences";
      EXPECT_EQ(indicators::makeSeriesKernel(key) != nullptr, !analysis) << key;
    }
  }
  EXPECT_EQ(indicators::makeSeriesKernel("input-close"), nullptr);
}

TEST(StoredIndicatorIds, DropUnknownIdsMapTheRenameAndKeepTheOrder) {
  struct Case {
    std::vector<std::string> stored;
    std::vector<ChartIndicatorId> read;
  };
  // The rename applies before duplicates are dropped: "oi", "oiDelta", "oi" all become Oi and
  // leave one entry. Matching is case-sensitive, so "MA" goes as unknown.
  const Case cases[] = {
      {{"oiDelta", "ma", "unknown"}, {ChartIndicatorId::Oi, ChartIndicatorId::Ma}},
      {{"rsi", "MA", "", "boll"}, {ChartIndicatorId::Rsi, ChartIndicatorId::Boll}},
      {{"oi", "oiDelta", "oi"}, {ChartIndicatorId::Oi}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(indicators::readStoredIndicatorIds(c.stored), c.read);

  // The limit counts stored entries, unknown ones included: "ma" at index 1000 is not reached,
  // although nothing before it was accepted.
  std::vector<std::string> huge(1000, "nope");
  huge.push_back("ma");  // beyond the reading limit
  EXPECT_TRUE(indicators::readStoredIndicatorIds(huge).empty());
}

}  // namespace
