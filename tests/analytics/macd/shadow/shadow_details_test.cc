// What a shadow book's details show: the first line, the eight figures and the three lines that
// appear only for nested objects, with the word orders of the four languages.

#include "analytics/macd/shadow/shadow_details.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using namespace macd;
using texts::Language;

// Returns a new object on each call, so a test can change its copy without affecting others. It
// has no guard_split, funnel or versus_control; the tests add those themselves.
json book() {
  return {{"book_key", "Alpha:cross"},
          {"preset_key", "Alpha"},
          {"preset_name", "Alpha"},
          {"trigger", "cross"},
          {"active", true},
          {"confirm_profile", "fast"},
          {"trend_profile", "slow"},
          {"trades", 12},
          {"open", 3},
          {"wins", 6},
          {"losses", 3},
          {"win_rate_pct", 66.666},
          {"net_r", 2.5},
          {"avg_r", -0.25},
          {"net_r_after_costs", 0},
          {"median_lateness_atr", 0.35},
          {"median_lateness_pct", 0.12}};
}

TEST(ShadowDetails, ABookWithoutNestedObjects) {
  const auto details = shadowBookDetails(book(), Language::English);
  EXPECT_EQ(details.key, "Alpha:cross");
  EXPECT_FALSE(details.label.empty());
  // is_live and whole_record are absent and read as false, while active is true, so the book is
  // not marked as not running.
  EXPECT_FALSE(details.live);
  EXPECT_FALSE(details.notRunning);
  EXPECT_FALSE(details.wholeRecord);
  EXPECT_EQ(details.profiles, "fast / slow");
  // An item is a label, a value and a tone. Only the R figures are coloured by sign: +2.50R gets
  // 1, -0.25R gets -1 and zero stays neutral. 66.666 is rounded to 66.7%.
  EXPECT_EQ(details.figures, (std::vector<ShadowMetricItem>{
                                 {"Trades", "12 (3 open)", 0},
                                 {"Total Win", "6", 0},
                                 {"Total Loss", "3", 0},
                                 {"Win rate", "66.7%", 0},
                                 {"Net R", "+2.50R", 1},
                                 {"Avg R", "-0.25R", -1},
                                 {"Net R after costs", "0.00R", 0},
                                 {"Lateness", "0.35 ATR (0.12%)", 0},
                             }));
  EXPECT_FALSE(details.guardSplit);
  EXPECT_FALSE(details.funnel);
  EXPECT_FALSE(details.versusControl);
}

TEST(ShadowDetails, FirstLine) {
  auto b = book();
  b["active"] = false;
  b["is_live"] = true;
  b["whole_record"] = true;
  // A missing profile keeps its place as a dash, so the other one cannot be mistaken for it.
  b.erase("confirm_profile");
  const auto details = shadowBookDetails(b, Language::English);
  EXPECT_TRUE(details.live);
  EXPECT_TRUE(details.notRunning);
  EXPECT_TRUE(details.wholeRecord);
  EXPECT_EQ(details.profiles, "— / slow");
  // Joined with " / slow" the text would be 407 characters long. It is cut to the limit, so a long
  // name from the server cannot stretch the line.
  b["confirm_profile"] = std::string(400, 'p');
  EXPECT_EQ(shadowBookDetails(b, Language::English).profiles.size(), kShadowDetailsTextLimit);
}

// An array, a number and a text in place of the objects give no line at all, without an error. The
// second half then uses real but sparse objects, for which the lines do appear.
TEST(ShadowDetails, OnlyObjectsAreShown) {
  auto b = book();
  b["guard_split"] = json::array({1});
  b["funnel"] = 3;
  b["versus_control"] = "yes";
  auto details = shadowBookDetails(b, Language::English);
  EXPECT_FALSE(details.guardSplit);
  EXPECT_FALSE(details.funnel);
  EXPECT_FALSE(details.versusControl);
  // Only the blocked half is given. The allowed half is still written, with 0 trades and a dash
  // for its average.
  b["guard_split"] = {{"would_block", {{"trades", 1}, {"avg_r", 1}}}};
  // An empty object is still an object, so the line appears with zeros.
  b["funnel"] = json::object();
  // With no pairs the other figures mean nothing, so 4 and 9 are ignored. The "vs control" prefix
  // is added by the details; shadowSharedMovesText returns the text without it.
  b["versus_control"] = {{"pairs", 0}, {"entered_first", 4}, {"median_lead_minutes", 9}};
  details = shadowBookDetails(b, Language::English);
  EXPECT_EQ(details.guardSplit,
            "Guard would block: 1 · Avg R +1.00R  |  Guard would allow: 0 · Avg R —");
  EXPECT_EQ(details.funnel, "0 of 0 triggers opened");
  EXPECT_EQ(details.versusControl, "vs control: no shared moves yet");
}

TEST(ShadowDetails, Funnel) {
  const json blockers = json::array(
      {{{"code", "NO_TRIGGER"}, {"count", 25}}, {{"code", "market_chop"}, {"count", 12}}});
  // An empty list, or blockers that are not a list, leave out the "Blocked by" part. In the last
  // case the bare 7 is skipped, and the entry without a code is still counted under a general
  // name. Codes match in either case, as market_chop shows.
  const std::pair<json, const char*> cases[] = {
      {{{"opened", 3}, {"candidates", 40}, {"blockers", blockers}},
       "3 of 40 triggers opened · Blocked by: No confirmed trigger 25 · Market too choppy 12"},
      {{{"opened", 3}, {"candidates", 40}, {"blockers", json::array()}}, "3 of 40 triggers opened"},
      {{{"opened", 3}, {"candidates", 40}, {"blockers", "NO_TRIGGER"}}, "3 of 40 triggers opened"},
      {{{"blockers", json::array({7, {{"count", 2}}})}},
       "0 of 0 triggers opened · Blocked by: Unknown entry condition 2"},
  };
  for (const auto& [funnel, expected] : cases)
    EXPECT_EQ(shadowFunnelText(funnel, Language::English), expected) << funnel.dump();
  const json withBlockers = {{"opened", 3}, {"candidates", 40}, {"blockers", blockers}};
  EXPECT_EQ(shadowFunnelText(withBlockers, Language::Malay),
            "3 daripada 40 pencetus dibuka · Disekat oleh: Tiada pencetus disahkan 25 · Pasaran "
            "terlalu tidak menentu 12");
  // Chinese names the 40 candidates before the 3 opened, the reverse of English and Malay, so the
  // sentence cannot be put together from fixed pieces in one order.
  EXPECT_EQ(shadowFunnelText(withBlockers, Language::SimplifiedChinese),
            "40 次触发中开仓 3 次 · 拦截原因: 无已确认的触发 25 · 市场震荡过强 12");
  EXPECT_EQ(shadowFunnelText({{"opened", 3}, {"candidates", 40}}, Language::TraditionalChinese),
            "40 次觸發中開倉 3 次");
}

// The 80 entries share one code and differ only in their counts. They are not merged, so the
// number of times the label occurs is the number of entries shown.
TEST(ShadowDetails, TheBlockerListIsBounded) {
  json many = json::array();
  for (int i = 0; i < 80; ++i) many.push_back({{"code", "NO_TRIGGER"}, {"count", i}});
  const auto text = shadowFunnelText({{"blockers", many}}, Language::English);
  std::size_t shown = 0;
  // The search goes on one position after the last match until find returns npos.
  for (auto at = text.find("No confirmed trigger"); at != std::string::npos;
       at = text.find("No confirmed trigger", at + 1))
    ++shown;
  EXPECT_EQ(shown, kShadowBlockersShown);
}

TEST(ShadowDetails, SharedMoves) {
  // The lead is rounded to whole minutes: 12.4 gives +12, 12.6 gives +13 and -4.2 gives -4. A
  // missing lead is a dash, whereas a missing entered_first counts as 0. Pairs that are zero or
  // absent replace the whole sentence.
  const std::pair<json, const char*> cases[] = {
      {{{"pairs", 10}, {"entered_first", 7}, {"median_lead_minutes", 12.4}},
       "entered first 7 of 10 · median lead +12 min"},
      {{{"pairs", 10}, {"entered_first", 7}, {"median_lead_minutes", 12.6}},
       "entered first 7 of 10 · median lead +13 min"},
      {{{"pairs", 10}, {"entered_first", 7}, {"median_lead_minutes", 0}},
       "entered first 7 of 10 · median lead 0 min"},
      {{{"pairs", 10}, {"median_lead_minutes", -4.2}},
       "entered first 0 of 10 · median lead -4 min"},
      {{{"pairs", 10}, {"entered_first", 7}}, "entered first 7 of 10 · median lead — min"},
      {{{"pairs", 0}, {"entered_first", 7}, {"median_lead_minutes", 3}}, "no shared moves yet"},
      {json::object(), "no shared moves yet"},
  };
  for (const auto& [versus, expected] : cases)
    EXPECT_EQ(shadowSharedMovesText(versus, Language::English), expected) << versus.dump();
  // Whole minutes carry the sign: 0.4 reads 0, not +0.
  EXPECT_EQ(shadowLeadText(0.4), "0");
  // Rounding -0.4 gives a negative zero, which must not be written as "-0".
  EXPECT_EQ(shadowLeadText(-0.4), "0");
  const json versus = {{"pairs", 10}, {"entered_first", 7}, {"median_lead_minutes", 12.6}};
  EXPECT_EQ(shadowSharedMovesText(versus, Language::Malay),
            "masuk dahulu 7 daripada 10 · pendahuluan median +13 min");
  // The total comes first in Chinese here too, 10 before 7, and the lead keeps its sign.
  EXPECT_EQ(shadowSharedMovesText(versus, Language::SimplifiedChinese),
            "10 次中先入场 7 次 · 中位领先 +13 分钟");
  EXPECT_EQ(shadowSharedMovesText(versus, Language::TraditionalChinese),
            "10 次中先進場 7 次 · 中位領先 +13 分鐘");
}

TEST(ShadowDetails, FiguresInChinese) {
  const auto details = shadowBookDetails(book(), Language::TraditionalChinese);
  // This must be fatal, because the checks below index up to figures[7], the last of the eight.
  ASSERT_EQ(details.figures.size(), 8u);
  EXPECT_EQ(details.figures[0], (ShadowMetricItem{"交易", "12 (3 持倉)", 0}));
  EXPECT_EQ(details.figures[7].label, "滯後");
  // The count in brackets is translated inside the value and not only in the label.
  EXPECT_EQ(shadowBookDetails(book(), Language::Malay).figures[0].value, "12 (3 terbuka)");
}

}  // namespace
