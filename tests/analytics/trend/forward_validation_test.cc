// Forward validation: the figures as the dialog words them, and the one request per window and
// horizon while it is open, against the loopback service.

#include "analytics/trend/validation/forward_validation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/choice_request_fixture.h"
#include "analytics/trend/validation/validation_texts.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using texts::Language;
using namespace trend;

// Checks two layers: pure functions that turn an answer into display text, and
// ForwardValidationState, which fetches an answer for each pair of window and horizon. The first
// tests pass JSON straight to validationResult or validationVerdictLabel and compare the wording,
// with no service involved. The request tests build a fresh state over the fixture's api_, move it
// between pairs and compare what it shows with what the loopback service recorded. The route on
// this path is shared with the service, so a test that changes the answer midway must first be
// sure that the earlier request has arrived.
constexpr char kPath[] = "/dashboard/trend-tracker/performance";

std::string tile(const ValidationResult& result, const std::string& key) {
  for (const auto& t : result.tiles)
    if (t.key == key) return t.value;
  return "<none>";
}

TEST(ForwardValidationResult, TilesReadEveryFigureLeniently) {
  // Text that is a number counts as one, so "2.5" reads ▲2.50%, while text that is not, such as
  // "x", reads as zero and gives 0.00%. Null or absent is different: the tile shows "-". The hit
  // rate has one decimal (58.27 gives 58.3%) and the returns have two, with an arrow in place of
  // the sign and none at zero.
  const struct {
    const char* name;
    json summary;
    std::string favorable, average, median, verdict;
    // Expected only when the answer itself says "collecting". An absent or unknown verdict gets
    // the same label, "Collecting", but no note, so the label can't be used to tell the two apart.
    bool collectingNote;
  } cases[] = {
      {"all given",
       {{"sample_count", 42},
        {"hit_rate_pct", 58.27},
        {"average_return_pct", -1.234},
        {"median_return_pct", 0},
        {"verdict", "favorable"}},
       "58.3%",
       "▼1.23%",
       "0.00%",
       "Favorable",
       false},
      {"numbers as text",
       {{"sample_count", "7"},
        {"hit_rate_pct", "50"},
        {"average_return_pct", "2.5"},
        {"median_return_pct", "x"},
        {"verdict", "mixed"}},
       "50.0%",
       "▲2.50%",
       "0.00%",
       "Mixed",
       false},
      {"null figures",
       {{"sample_count", 3.9},
        {"hit_rate_pct", nullptr},
        {"average_return_pct", nullptr},
        {"verdict", "collecting"}},
       "-",
       "-",
       "-",
       "Collecting",
       true},
      {"verdict absent", {{"sample_count", 1}}, "-", "-", "-", "Collecting", false},
      {"another word",
       {{"sample_count", 1}, {"verdict", "Favorable"}},
       "-",
       "-",
       "-",
       "Collecting",
       false},
  };
  for (const auto& c : cases) {
    const auto result = validationResult({{"summary", c.summary}}, Language::English);
    // An empty `empty` text means there are figures to show. The check is fatal because the tiles
    // compared below would otherwise all be missing.
    ASSERT_FALSE(result.empty) << c.name;
    EXPECT_EQ(tile(result, "favorable"), c.favorable) << c.name;
    EXPECT_EQ(tile(result, "average"), c.average) << c.name;
    EXPECT_EQ(tile(result, "median"), c.median) << c.name;
    EXPECT_EQ(tile(result, "verdict"), c.verdict) << c.name;
    EXPECT_EQ(result.collectingNote.has_value(), c.collectingNote) << c.name;
    EXPECT_FALSE(result.measuringNote.empty()) << c.name;
  }
  // A fractional count is cut, not rounded: 3.9 shows as 3.
  EXPECT_EQ(
      tile(validationResult({{"summary", {{"sample_count", 3.9}}}}, Language::English), "samples"),
      "3");
}

TEST(ForwardValidationResult, NoMaturedSampleShowsOnlyTheEmptyText) {
  // A lifecycle row with five samples of its own, so that the empty rows below come from the
  // summary having no samples and not from a lack of rows.
  const json lifecycles = json::array({{{"lifecycle", "emerging"}, {"sample_count", 5}}});
  // Four ways to have no samples: no summary, a null summary, a count of zero, and a count whose
  // text is not a number. Each must lead to the same text with neither tiles nor rows.
  for (const json& answer :
       {json::object(), json{{"summary", nullptr}, {"by_lifecycle", lifecycles}},
        json{{"summary", {{"sample_count", 0}}}, {"by_lifecycle", lifecycles}},
        json{{"summary", {{"sample_count", "none"}}}}}) {
    const auto result = validationResult(answer, Language::Malay);
    EXPECT_EQ(result.empty, "Belum ada hasil hadapan matang dalam tempoh ini.") << answer;
    EXPECT_TRUE(result.tiles.empty()) << answer;
    EXPECT_TRUE(result.rows.empty()) << answer;
  }
}

TEST(ForwardValidationResult, LifecycleRowsInTheOrderGiven) {
  // Four entries give three rows, because the plain string is skipped without ending the list. The
  // entry with only a count takes "dormant" as its lifecycle and "Collecting" as its verdict.
  json list = json::array({{{"lifecycle", "emerging"},
                            {"sample_count", 42},
                            {"hit_rate_pct", 57.14},
                            {"average_return_pct", 0.354},
                            {"verdict", "favorable"}},
                           {{"sample_count", 2}},
                           "not an object",
                           {{"lifecycle", "failed"},
                            {"sample_count", 1e12},
                            {"hit_rate_pct", "bad"},
                            {"average_return_pct", -0.001}}});
  const auto result = validationResult(
      {{"summary", {{"sample_count", 45}}}, {"by_lifecycle", list}}, Language::English);
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_EQ(result.rows[0].title, "Emerging");
  EXPECT_EQ(result.rows[0].subtitle, "Samples 42 · Favorable 57.1% · Average ▲0.35%");
  EXPECT_EQ(result.rows[0].verdict, "Favorable");
  EXPECT_EQ(result.rows[1].lifecycle, "dormant");
  EXPECT_EQ(result.rows[1].title, "Dormant");
  // A row words missing figures differently from a tile: an absent hit rate reads 0.0% here, where
  // the tile shows "-". An absent average is "-" in both.
  EXPECT_EQ(result.rows[1].subtitle, "Samples 2 · Favorable 0.0% · Average -");
  EXPECT_EQ(result.rows[1].verdict, "Collecting");
  // A count beyond 32 bits is held at its end, a tiny loss reads with its arrow.
  EXPECT_EQ(result.rows[2].subtitle, "Samples 2147483647 · Favorable 0.0% · Average ▼0.00%");

  // One hundred equal entries, more than the limit, and duplicates are not merged, so the row
  // count equals the limit exactly.
  json many = json::array();
  for (int i = 0; i < 100; ++i) many.push_back({{"lifecycle", "emerging"}});
  EXPECT_EQ(validationResult({{"summary", {{"sample_count", 1}}}, {"by_lifecycle", many}},
                             Language::English)
                .rows.size(),
            kValidationLifecycleLimit);
}

TEST(ForwardValidationResult, VerdictsInEveryLanguage) {
  // The word must match in its exact case: "MIXED" and the empty word both fall back to the label
  // for collecting, in the language asked for.
  const struct {
    const char* word;
    Language language;
    const char* label;
  } cases[] = {{"favorable", Language::Malay, "Memihak"},
               {"mixed", Language::SimplifiedChinese, "混合"},
               {"unfavorable", Language::TraditionalChinese, "不利"},
               {"unfavorable", Language::Malay, "Tidak memihak"},
               {"collecting", Language::SimplifiedChinese, "收集中"},
               {"MIXED", Language::English, "Collecting"},
               {"", Language::Malay, "Mengumpul"}};
  for (const auto& c : cases) EXPECT_EQ(validationVerdictLabel(c.word, c.language), c.label);
}

TEST(TrendDialogTexts, EveryTextHasItsFourForms) {
  // Pointers to the rows of both tables go into one list, so the dialog texts and the alert texts
  // pass through the same check, and a failure names the row by its key.
  std::vector<const texts::TextRow*> rows(std::begin(validation_texts::kAllTexts),
                                          std::end(validation_texts::kAllTexts));
  rows.insert(rows.end(), std::begin(alert_texts::kAllTexts), std::end(alert_texts::kAllTexts));
  for (const auto* row : rows) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
}

class ForwardValidationRequestTest : public trend_test::ChoiceRequestTest {
 protected:
  // A fatal assertion in the base SetUp only returns from that function, so the check here stops
  // signIn from running on a half-built fixture. The zone is set so that a time zone would have
  // something to send if the request carried one.
  void SetUp() override {
    ChoiceRequestTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "America/New_York");
  }
  // Routes the path anew, replacing the answer for later requests. The body matters for status 200
  // only; other statuses get an error answer. The default count of 3 is what tests look for to
  // recognise this answer.
  void serve(int status, json body = {{"summary", {{"sample_count", 3}}}}) {
    service_->route("GET", kPath,
                    status == 200 ? FakeService::Response::json(200, body.dump())
                                  : FakeService::Response::apiError(status, "internal"));
  }
};

TEST_F(ForwardValidationRequestTest, OpeningAsksOnceForThirtyDaysAtFourHours) {
  serve(200);
  ForwardValidationState state(api_);
  ASSERT_TRUE(settled(state));
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.path, kPath);
  EXPECT_EQ(request.rawQuery, "window_days=30&horizon_hours=4");  // no time zone
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished);
  EXPECT_EQ(state.current().answer["summary"]["sample_count"], 3);
}

// Trace of the pairs: 30/4 is asked for, then 7/4, then 30/4 comes from the store, then 30/24 is
// asked for. That makes three requests for four choices, and the refused horizon of 5 adds none.
TEST_F(ForwardValidationRequestTest, APairAskedForBeforeIsShownFromTheStore) {
  serve(200);
  ForwardValidationState state(api_);
  ASSERT_TRUE(settled(state));
  state.chooseWindow(7);
  ASSERT_TRUE(settled(state));
  state.chooseWindow(30);
  // Read straight after the choice, with no pumping between, so Finished can only come from the
  // stored answer.
  EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished);
  state.chooseHorizon(24);
  ASSERT_TRUE(settled(state));
  state.chooseHorizon(5);  // not offered
  EXPECT_EQ(state.horizonHours(), 24);
  // Gives a stray request time to reach the service before the list is compared.
  support::pumpFor(100ms);
  EXPECT_EQ(queries(), (std::vector<std::string>{"window_days=30&horizon_hours=4",
                                                 "window_days=7&horizon_hours=4",
                                                 "window_days=30&horizon_hours=24"}));
}

TEST_F(ForwardValidationRequestTest, AFailureIsKeptUntilRefreshAsksOnceMore) {
  const struct {
    const char* name;
    int status;
    json body;
  } failures[] = {{"server error", 500, {}},
                  {"created is no answer", 201, {}},
                  {"a list", 200, json::array({1})}};
  for (const auto& f : failures) {
    // The service counts across all cases of the loop, so each case compares the difference from
    // here.
    const auto before = service_->requestCount();
    if (f.status == 200)
      service_->route("GET", kPath, FakeService::Response::json(200, f.body.dump()));
    else if (f.status == 201)
      service_->route("GET", kPath, FakeService::Response::json(201, "{}"));
    else
      serve(f.status);
    ForwardValidationState state(api_);
    ASSERT_TRUE(settled(state)) << f.name;
    EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Failed) << f.name;
    state.chooseWindow(7);
    ASSERT_TRUE(settled(state)) << f.name;
    // Going back to a failed pair must show the failure again without asking. Only refresh() may
    // repeat the request.
    state.chooseWindow(30);
    EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Failed) << f.name;
    serve(200);
    state.refresh();
    ASSERT_TRUE(settled(state)) << f.name;
    EXPECT_EQ(state.current().phase, ChoiceRequests::Phase::Finished) << f.name;
    support::pumpFor(50ms);
    // Three requests: 30 days failing, 7 days failing, and the refresh of 30 days. A fourth would
    // mean that returning to 30 days had asked again.
    EXPECT_EQ(service_->requestCount() - before, 3u) << f.name;
  }
}

TEST_F(ForwardValidationRequestTest, ALateAnswerForAnotherPairNeverShowsForTheCurrentOne) {
  // The count of 9 marks the slow answer for 30/4, and the 3 from serve() marks the quick one for
  // 30/1, so the shown number tells which answer is on screen.
  auto slow = FakeService::Response::json(200, json{{"summary", {{"sample_count", 9}}}}.dump());
  slow.delay = 400ms;
  service_->route("GET", kPath, slow);
  ForwardValidationState state(api_);
  state.current();
  // The slow request must have reached the service before serve() replaces the route, or it would
  // be answered with 3 at once and nothing would be late.
  ASSERT_TRUE(service_->waitForRequests(1));
  serve(200);
  state.chooseHorizon(1);
  ASSERT_TRUE(settled(state));
  // Longer than the 400 ms delay, so the slow answer has arrived by the time the current pair is
  // read.
  support::pumpFor(600ms);
  EXPECT_EQ(state.current().answer["summary"]["sample_count"], 3);
  // The late answer was not thrown away but kept under its own pair: choosing 4 hours again shows
  // 9 at once.
  state.chooseHorizon(4);
  EXPECT_EQ(state.current().answer["summary"]["sample_count"], 9);
}

}  // namespace
