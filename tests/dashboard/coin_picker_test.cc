// What the coin picker lists for a card's options and the member's recent coins, and what
// Enter chooses.

#include "dashboard/coin_picker_model.h"

#include <gtest/gtest.h>

namespace {

using dashboard::CoinOption;
using dashboard::CoinPickerRow;

// The rows as the sheet shows them: captions by name, rows by key.
std::vector<std::string> shown(const std::vector<CoinPickerRow>& rows) {
  // Captions and option rows become one flat list of strings, so a single comparison checks both
  // content and order.
  std::vector<std::string> out;
  for (const auto& row : rows) {
    switch (row.kind) {
      case CoinPickerRow::Kind::RecentCaption:
        out.emplace_back("Recent");
        break;
      case CoinPickerRow::Kind::AllCaption:
        out.emplace_back("All coins");
        break;
      case CoinPickerRow::Kind::NoMatch:
        out.emplace_back("No coin matches");
        break;
      default:
        out.push_back(row.key());
    }
  }
  return out;
}

const std::vector<CoinOption> kOptions = {
    {"ALL", "ALL", true}, {"BTCUSDT", "BTCUSDT", true}, {"ETHUSDT", "ETHUSDT", true}};
// Recent coins are written with a slash, the options without. ETH/USDT still finds ETHUSDT;
// SOL/USDT has no option and gets no row.
const std::vector<std::string> kRecent = {"ETH/USDT", "SOL/USDT"};

TEST(CoinPicker, ListsByQuery) {
  struct Case {
    const char* query;
    std::vector<std::string> rows;
    std::optional<std::string> enter;
  };
  // Enter chooses only when a single enabled option matches: " eth " is trimmed, ignores case and
  // leaves ETHUSDT alone, while "usdt" fits two options and chooses nothing. With a query typed,
  // the captions and the recent rows are gone.
  const Case cases[] = {
      {"",
       {"Recent", "coin-picker-recent-ETHUSDT", "All coins", "coin-picker-all-ALL",
        "coin-picker-all-BTCUSDT", "coin-picker-all-ETHUSDT"},
       std::nullopt},
      {" eth ", {"coin-picker-all-ETHUSDT"}, "ETHUSDT"},
      {"usdt", {"coin-picker-all-BTCUSDT", "coin-picker-all-ETHUSDT"}, std::nullopt},
      {"xyz", {"No coin matches"}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(dashboard::coinPickerRows(kOptions, "BTCUSDT", kRecent, c.query)), c.rows)
        << c.query;
    EXPECT_EQ(dashboard::coinPickerSubmit(kOptions, c.query), c.enter) << c.query;
  }
}

TEST(CoinPicker, ChecksAndDisabledMatches) {
  const std::vector<CoinOption> options = {{"BTC/USDT", "Bitcoin", true},
                                           {"BTCDOMUSDT", "BTC dominance", false}};
  // The query fits both options, but BTCDOMUSDT is disabled, which leaves one match to choose.
  EXPECT_EQ(dashboard::coinPickerSubmit(options, "btc"), "BTC/USDT")
      << "a disabled match does not count";
  // The check mark compares the text as it stands, whereas recent coins are matched to options as
  // coins.
  for (const auto& row : dashboard::coinPickerRows(options, "BTCUSDT", {}, ""))
    EXPECT_FALSE(row.selected) << "BTCUSDT is not the text BTC/USDT";
  const auto rows = dashboard::coinPickerRows(options, "BTC/USDT", {"BTC/USDT"}, "");
  // Two captions, one recent row and two options make five, so index 1 is the recent coin.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[1].selected);
  EXPECT_EQ(rows[1].key(), "coin-picker-recent-BTC/USDT");
  // A later option of the same coin stands for it among the recent coins.
  const std::vector<CoinOption> twice = {{"BTC", "first", true}, {"BTCUSDT", "second", true}};
  EXPECT_EQ(dashboard::coinPickerRows(twice, "", {"BTC/USDT"}, "")[1].option->label, "second");
  EXPECT_EQ(dashboard::kCoinPickerFocusThreshold, 8u);
}

}  // namespace
