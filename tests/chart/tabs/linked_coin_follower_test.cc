// The compact header's follower of the dashboard's linked coin: when it picks the selector's
// option, when it only remembers the coin, and its bounded retries while the selector keeps
// showing another coin.

#include "chart/tabs/linked_coin_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chart::LinkedCoinFollower;
using chart::LinkedCoinView;

struct Selector {
  common::SelectorOptions options;
  std::vector<std::string> picked;
};

Selector selector(std::optional<std::string> selected,
                  std::vector<common::DropdownChoice> choices = {{"BTCUSDT", "BTCUSDT", true},
                                                                 {"ETHUSDT", "ETHUSDT", true}}) {
  Selector s;
  s.options.id = "symbol";
  s.options.selected = std::move(selected);
  s.options.choices = std::move(choices);
  return s;
}

// The callback keeps a reference to s, so s must stay in place and outlive the calls. This is why
// wiring is a step of its own after selector() has returned its value.
void wire(Selector& s) {
  s.options.onChange = [&s](const std::string& value) { s.picked.push_back(value); };
}

// A GCC 12 false positive inside <optional> when this table of optional texts goes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(LinkedCoinFollower, OneStepByCase) {
  // The first flag turns following on, the second says that a hold runs.
  const LinkedCoinView eth{true, false, "ETH/USDT"};
  const struct Case {
    const char* name;
    LinkedCoinView linked;
    std::optional<std::string> selected;
    std::vector<common::DropdownChoice> choices;
    bool mounted;
    std::vector<std::string> picked;
  } cases[] = {
      {"another coin shown", eth, "BTCUSDT", {}, true, {"ETHUSDT"}},
      {"no coin shown", eth, std::nullopt, {}, true, {"ETHUSDT"}},
      {"ALL counts as no coin", eth, "ALL", {}, true, {"ETHUSDT"}},
      {"the coin shown, another spelling", eth, "eth/usdt", {}, true, {}},
      {"no coin shown while a hold runs", {true, true, "ETH/USDT"}, std::nullopt, {}, true, {}},
      {"a hold does not keep another coin",
       {true, true, "ETH/USDT"},
       "BTCUSDT",
       {},
       true,
       {"ETHUSDT"}},
      {"following off", {false, false, "ETH/USDT"}, "BTCUSDT", {}, true, {}},
      {"no linked coin", {true, false, std::nullopt}, "BTCUSDT", {}, true, {}},
      {"not mounted", eth, "BTCUSDT", {}, false, {}},
      {"not offered", eth, "BTCUSDT", {{"BTCUSDT", "BTCUSDT", true}}, true, {}},
      {"the first enabled option",
       eth,
       "BTCUSDT",
       {{"ETHUSDT", "ETHUSDT", false}, {"ETH/USDT", "ETH/USDT", true}},
       true,
       {"ETH/USDT"}},
  };
  for (const auto& c : cases) {
    // An empty choices list in the table means the two default options, not a selector without
    // options.
    auto s = c.choices.empty() ? selector(c.selected) : selector(c.selected, c.choices);
    wire(s);
    // Each case gets a new follower, so no remembered coin or used-up try reaches the next one.
    LinkedCoinFollower follower;
    // The return value must agree with the recorded picks: true exactly when the case expects one.
    EXPECT_EQ(follower.follow(c.linked, &s.options, c.mounted), !c.picked.empty()) << c.name;
    EXPECT_EQ(s.picked, c.picked) << c.name;
  }
  LinkedCoinFollower follower;
  EXPECT_FALSE(follower.follow(eth, nullptr, true)) << "no selector";
}
#pragma GCC diagnostic pop

TEST(LinkedCoinFollower, ThreeMoreTriesWhileAnotherCoinStaysThenWaitsForTheNextCoin) {
  auto s = selector("BTCUSDT");
  wire(s);
  LinkedCoinFollower follower;
  const LinkedCoinView eth{true, false, "ETH/USDT"};
  EXPECT_TRUE(follower.follow(eth, &s.options, true));
  for (int i = 0; i < chart::kLinkedCoinMoreTries; ++i)
    EXPECT_TRUE(follower.follow(eth, &s.options, true)) << "try " << i + 1;
  // The first pick and the extra tries are used up while BTCUSDT stays shown, so this call picks
  // nothing and the count below stays at 1 + kLinkedCoinMoreTries.
  EXPECT_FALSE(follower.follow(eth, &s.options, true)) << "gave up on this coin";
  EXPECT_EQ(s.picked.size(), 1u + chart::kLinkedCoinMoreTries);

  // A new linked coin counts again; once shown, the coin is only remembered.
  s.options.selected = "ETHUSDT";
  EXPECT_TRUE(follower.follow({true, false, "BTC/USDT"}, &s.options, true));
  s.options.selected = "BTCUSDT";
  // The linked coin is now shown, so there is nothing to pick, but the follower still remembers it
  // for the next call.
  EXPECT_FALSE(follower.follow({true, false, "BTC/USDT"}, &s.options, true));
  s.options.selected = "ETHUSDT";
  EXPECT_TRUE(follower.follow({true, false, "BTC/USDT"}, &s.options, true))
      << "the member's other coin is a try on the remembered one";
}

TEST(LinkedCoinFollower, AnEmptySelectorIsTriedWithoutCounting) {
  auto s = selector(std::nullopt);
  wire(s);
  LinkedCoinFollower follower;
  // This makes two calls more than the 1 + kLinkedCoinMoreTries allowed while another coin is
  // shown. All must still pick, since an empty selector uses up no tries.
  for (int i = 0; i < chart::kLinkedCoinMoreTries + 3; ++i)
    EXPECT_TRUE(follower.follow({true, false, "ETH/USDT"}, &s.options, true)) << i;
}

}  // namespace
