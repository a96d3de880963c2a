// Scanner Intelligence's alert rules: the dialog's rows, the new rule's form and body, and the
// three requests against the loopback service.

#include "analytics/scanner/alert_rules/scanner_alert_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace scanner {
namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

constexpr char kPath[] = "/dashboard/scanner-intelligence/alert-rules";

TEST(ScannerAlertRuleRows, NullTimeframeAndDirectionReadAsAny) {
  const ::texts::AppLocalizations english(::texts::Language::English);
  // A null timeframe or direction means no restriction and gets words of its own, while a known
  // condition type is translated. The confidence keeps its decimal, 70.0.
  const auto row =
      scannerAlertRuleRow(english, json::parse(R"({"id":4,"symbol":"BTC/USDT","timeframe":null,
        "condition_type":"confirmed_breakout","direction":null,"min_confidence":70.0,
        "cooldown_minutes":30})"));
  EXPECT_EQ(row.first, "BTC/USDT Any eligible timeframe · Confirmed breakout");
  EXPECT_EQ(row.second, "Any direction · Minimum confidence ≥ 70.0 · Cooldown 30m");
  EXPECT_EQ(row.id, 4);
  // The second rule has a condition type without a label, which is shown as received, and a
  // confidence sent as text, which keeps its form: 55, not 55.0. It also has no id, and the row is
  // still made.
  const auto other = scannerAlertRuleRow(
      english, json::parse(R"({"symbol":"ETH/USDT","timeframe":"4h","condition_type":"odd",
        "direction":"LONG","min_confidence":"55","cooldown_minutes":15})"));
  EXPECT_EQ(other.first, "ETH/USDT 4h · odd");
  EXPECT_EQ(other.second.find("Any direction"), std::string::npos);
  EXPECT_NE(other.second.find("≥ 55 ·"), std::string::npos);
  const ::texts::AppLocalizations malay(::texts::Language::Malay);
  EXPECT_EQ(scannerAlertConditionLabel(malay.language(), "early_warning"), "Amaran awal");
}

// The id becomes part of the delete request's path, so anything but a positive whole number must
// give no id.
TEST(ScannerAlertRuleId, OnlyAWholeNumberAboveZeroOffersADelete) {
  struct Case {
    const char* rule;
    std::optional<std::int64_t> id;
  };
  // A whole number is accepted in three forms: integer, decimal text, and a float without a
  // fraction such as 3.0. Zero, negatives, 2.5, other text, null and a missing key are refused,
  // and true must not pass as 1.
  const std::vector<Case> cases = {{R"({"id":7})", 7},
                                   {R"({"id":"12"})", 12},
                                   {R"({"id":3.0})", 3},
                                   {R"({})", std::nullopt},
                                   {R"({"id":null})", std::nullopt},
                                   {R"({"id":0})", std::nullopt},
                                   {R"({"id":-2})", std::nullopt},
                                   {R"({"id":2.5})", std::nullopt},
                                   {R"({"id":"x1"})", std::nullopt},
                                   {R"({"id":"-3"})", std::nullopt},
                                   {R"({"id":true})", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(scannerAlertRuleId(json::parse(c.rule)), c.id) << c.rule;
}

TEST(ScannerAlertRuleList, DataShapesAndTheLimit) {
  // The result is optional: a missing or null data key is an empty list, while data of another
  // kind is no list at all. That difference lets a fetch tell no rules from a bad answer.
  EXPECT_TRUE(scannerAlertRulesOf(json::object())->empty());
  EXPECT_TRUE(scannerAlertRulesOf(json{{"data", nullptr}})->empty());
  EXPECT_FALSE(scannerAlertRulesOf(json{{"data", "x"}}));
  // Of the three items only the object is kept; the number and the text are skipped without
  // failing the list.
  EXPECT_EQ(scannerAlertRulesOf(json{{"data", {1, {{"id", 1}}, "x"}}})->size(), 1u);
  json many = json::array();
  for (int i = 0; i < 700; ++i) many.push_back({{"id", i + 1}});
  // 700 rules are cut to the limit instead of being refused.
  EXPECT_EQ(scannerAlertRulesOf(json{{"data", many}})->size(), kScannerAlertRuleLimit);
}

// A form needs a coin, so without an answer or an offered coin there is none to open.
TEST(ScannerAlertRuleForm, StartsFromTheCardAndSendsStepsOfFive) {
  ScannerIntelligenceCardState state;
  EXPECT_FALSE(newScannerAlertRuleForm(state));  // no answer
  state.answer = std::make_shared<const json>(json{{"available_symbols", json::array()}});
  EXPECT_FALSE(newScannerAlertRuleForm(state));  // no coin offered
  state.answer = std::make_shared<const json>(
      json{{"available_symbols", {"ETH/USDT", "BTC/USDT"}}, {"available_timeframes", {"1h"}}});
  auto form = newScannerAlertRuleForm(state);
  ASSERT_TRUE(form);
  // The card's state names no coin yet, so the form takes the first one offered, in the answer's
  // order. The timeframe stays unset, which the body sends as null.
  EXPECT_EQ(form->symbol, "ETH/USDT");
  EXPECT_EQ(form->timeframe, std::nullopt);
  state.symbol = "BTC/USDT";
  state.timeframe = "1h";
  form = newScannerAlertRuleForm(state);
  EXPECT_EQ(form->symbol, "BTC/USDT");
  EXPECT_EQ(form->timeframe, "1h");
  // Comparing the dumped text fixes the order of the keys and the number forms as well as the
  // values: 70.0 is sent as a decimal, 30 as an integer.
  EXPECT_EQ(scannerAlertRuleBody(*form).dump(),
            R"({"symbol":"BTC/USDT","timeframe":"1h","condition_type":"confirmed_breakout",)"
            R"("direction":null,"min_confidence":70.0,"cooldown_minutes":30,"enabled":true})");
  form->timeframe.reset();
  form->direction = "SHORT";
  // 33 lies between 30 and 35 and goes to the nearer one, 35.
  form->minimumConfidence = snapToStep(33, 0, 100, kConfidenceStep);
  // 1000 is past the cooldown's upper end and comes back as 240.
  form->cooldownMinutes = snapToStep(1000, kCooldownMinimum, kCooldownMaximum, kConfidenceStep);
  EXPECT_EQ(scannerAlertRuleBody(*form).dump(),
            R"({"symbol":"BTC/USDT","timeframe":null,"condition_type":"confirmed_breakout",)"
            R"("direction":"SHORT","min_confidence":35.0,"cooldown_minutes":240,"enabled":true})");
  // 2 is below the lower end and is raised to 5; 17 is nearer to 15 than to 20.
  EXPECT_EQ(snapToStep(2, kCooldownMinimum, kCooldownMaximum, kConfidenceStep), 5);
  EXPECT_EQ(snapToStep(17, kCooldownMinimum, kCooldownMaximum, kConfidenceStep), 15);
}

class ScannerAlertRulesRequests : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    // The zone given here must show up, encoded, in the list request's query.
    signIn("tok-9", "member@example.com", false, std::string("Asia/Kuala_Lumpur"));
  }
  // Matching by prefix also catches the delete requests, whose path is the list's path with an id
  // after it.
  std::vector<FakeService::Request> asked(const std::string& prefix) const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
  }
};

TEST_F(ScannerAlertRulesRequests, ListCreateDeleteWithTheSessionsToken) {
  service_->route("GET", kPath,
                  FakeService::Response::json(200, R"({"data":[{"id":3,"symbol":"BTC/USDT"}]})"));
  service_->route("POST", kPath, FakeService::Response::json(200, R"({"id":4})"));
  service_->route("DELETE", std::string(kPath) + "/3", FakeService::Response::json(200, "{}"));
  ScannerAlertRules rules(api_);
  // Two layers: the outer optional tells whether the callback has run, the inner result whether
  // the request succeeded.
  std::optional<platform::Result<std::vector<json>>> list;
  rules.fetch([&](auto got) { list = std::move(got); });
  ASSERT_TRUE(support::pumpUntil([&] { return list.has_value(); }, 10s));
  ASSERT_TRUE(*list);
  ASSERT_EQ((*list)->size(), 1u);
  std::optional<platform::Result<void>> created, removed;
  ScannerAlertRuleForm form;
  form.symbol = "BTC/USDT";
  // The create and the remove are under way together and may reach the service in either order.
  // That is why the POST is later looked up by its method and not by its place.
  rules.create(scannerAlertRuleBody(form), [&](auto done) { created = done; });
  rules.remove(3, [&](auto done) { removed = done; });
  ASSERT_TRUE(support::pumpUntil([&] { return created && removed; }, 10s));
  EXPECT_TRUE(*created);
  EXPECT_TRUE(*removed);
  const auto all = asked(kPath);
  ASSERT_EQ(all.size(), 3u);
  for (const auto& r : all) EXPECT_EQ(r.header("Authorization"), "Bearer tok-9");
  // The list request was awaited before the other two were sent, so it is certain to be the first.
  // The slash in the zone is sent as %2F.
  EXPECT_EQ(all[0].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  const auto post =
      std::find_if(all.begin(), all.end(), [](auto& r) { return r.method == "POST"; });
  ASSERT_NE(post, all.end());
  EXPECT_EQ(post->body, scannerAlertRuleBody(form).dump());
  EXPECT_EQ(post->header("Content-Type").value_or("").rfind("application/json", 0), 0u);
}

TEST_F(ScannerAlertRulesRequests, RefusalsFailAndNoSessionSendsNothing) {
  // The status is 200, but data is an object and not a list, so the fetch must still fail.
  service_->route("GET", kPath, FakeService::Response::json(200, R"({"data":{"id":1}})"));
  service_->route("POST", kPath, FakeService::Response::apiError(422, "invalid"));
  service_->route("DELETE", std::string(kPath) + "/5", FakeService::Response::json(204, ""));
  ScannerAlertRules rules(api_);
  std::optional<platform::Result<std::vector<json>>> list;
  std::optional<platform::Result<void>> created, removed;
  rules.fetch([&](auto got) { list = std::move(got); });
  rules.create(json::object(), [&](auto done) { created = done; });
  rules.remove(5, [&](auto done) { removed = done; });
  // The callbacks write to locals by reference, so the test must not leave before all three have
  // run.
  ASSERT_TRUE(support::pumpUntil([&] { return list && created && removed; }, 10s));
  EXPECT_FALSE(*list);
  EXPECT_FALSE(*created);
  EXPECT_FALSE(*removed);  // 204 is no 200

  // Without a token a fetch must neither send nor call back; the short pump below gives a wrong
  // request time to show up.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  const auto before = service_->requestCount();
  bool called = false;
  rules.fetch([&](auto) { called = true; });
  support::pumpFor(100ms);
  EXPECT_FALSE(called);
  EXPECT_EQ(service_->requestCount(), before);
}

}  // namespace
}  // namespace scanner
