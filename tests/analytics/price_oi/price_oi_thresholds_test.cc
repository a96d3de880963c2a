// The label thresholds without a window: the value and input rules as tables, the reader's
// guidance and bounds, and the page's state against the loopback service: the bodies of a save
// and a reset, what a save's answer and a failed save leave in the fields.

#include "analytics/price_oi/price_oi_thresholds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace price_oi;

// Load and save share this path and differ by method alone, so a test can script the answer to a
// PUT without touching the GET before it.
constexpr char kPath[] = "/settings/price-oi/thresholds";

// Numbers and numeric text take the same route: spaces around the text are dropped, trailing zeros
// go and the fifth decimal rounds, so 0.123456 shows as 0.1235. A boolean, null or a word shows as
// "-" rather than as zero.
TEST(ThresholdFormat, ValuesShowWithAtMostFourDecimals) {
  const struct {
    json value;
    const char* shown;
  } cases[] = {{0.25, "0.25"}, {1, "1"},         {0.123456, "0.1235"}, {"0.30", "0.3"},
               {0.5, "0.5"},   {2, "2"},         {"many", "-"},        {nullptr, "-"},
               {true, "-"},    {" 1.50 ", "1.5"}};
  for (const auto& c : cases) EXPECT_EQ(formatThresholdPct(c.value), c.shown) << c.value.dump();
}

// The field cuts where the display rounds: typing 0.123456 leaves 0.1234, not 0.1235. Reading
// stops at the first character that can't continue a decimal, so "1.2.3" keeps "1.2" and the minus
// of "-1" leaves nothing.
TEST(ThresholdInput, AFieldKeepsTheLeadingDecimalOfWhatWasTyped) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"0.123456", "0.1234"}, {"12a", "12"}, {"1.2.3", "1.2"}, {"-1", ""}, {".5", ".5"}};
  for (const auto& c : cases) EXPECT_EQ(filterThresholdInput(c.typed), c.kept) << c.typed;
}

TEST(ThresholdInput, ARangeWithoutBoundsFromTheServiceRunsFromOneHundredthToFive) {
  // An empty answer makes the reader fall back to its default bounds. Both ends belong to the
  // range: 0.01 and 5 pass, 0.009 and 6 don't.
  const auto bounds = readThresholdsAnswer(json::object()).bounds;
  const struct {
    const char* typed;
    bool refused;
  } cases[] = {{"6", true}, {"5", false},   {"0.01", false}, {"0.009", true},
               {"", true},  {" 2 ", false}, {".", true}};
  for (const auto& c : cases)
    EXPECT_EQ(validateThresholdInput(c.typed, bounds, texts::Language::English).has_value(),
              c.refused)
        << c.typed;
  EXPECT_EQ(validateThresholdInput("6", bounds, texts::Language::English),
            "Enter a value between 0.01% and 5%");
  // The bounds are stricter than the displayed values: the text "9" is not taken as a number here,
  // so the upper end stays at 5, while the numeric 0.1 replaces the lower default. Each bound
  // falls back on its own.
  const auto own = readThresholdsAnswer({{"min_pct", 0.1}, {"max_pct", "9"}}).bounds;
  EXPECT_EQ(validateThresholdInput("0.05", own, texts::Language::English),
            "Enter a value between 0.1% and 5%")
      << "a bound that is no number takes its default";
}

TEST(ThresholdsAnswer, GuidanceNeedsSamplesAndEntriesMustBeObjects) {
  json guided = {{"samples", 12},
                 {"price_median_pct", 0.21},
                 {"price_p80_pct", 0.4},
                 {"oi_median_pct", "0.1"},
                 {"oi_p80_pct", 0.35}};
  // The list mixes the cases the reader has to sort out: full guidance, zero samples, no guidance
  // key, an entry that is plain text and guidance that is plain text. The text "true" for can_edit
  // checks that no loose conversion grants editing.
  json answer = {{"can_edit", "true"},
                 {"timeframes",
                  {{{"timeframe", "1m"}, {"guidance", guided}},
                   {{"timeframe", "5m"}, {"guidance", {{"samples", 0}}}},
                   {{"timeframe", "1h"}},
                   "4h",
                   {{"timeframe", "1d"}, {"guidance", "soon"}, {"customised", true}}}}};
  const auto read = readThresholdsAnswer(answer);
  EXPECT_FALSE(read.canEdit) << "only the literal true lets a member edit";
  // Five entries go in and the bare "4h" is dropped, which moves "1d" from index 4 to index 3 for
  // the checks below.
  ASSERT_EQ(read.timeframes.size(), 4u);
  ASSERT_TRUE(read.timeframes[0].guidance);
  EXPECT_EQ(read.timeframes[0].guidance->oiMedian, "0.1");
  // Index 1 has no samples, index 2 has no guidance and index 3 has guidance that is no object.
  // None of these costs the entry itself its place in the list.
  for (int i : {1, 2, 3}) EXPECT_FALSE(read.timeframes[i].guidance) << i;
  EXPECT_TRUE(read.timeframes[3].customised);

  // The list is capped: of 60 well-formed entries 50 are kept.
  json many = json::array();
  for (int i = 0; i < 60; ++i) many.push_back({{"timeframe", std::to_string(i)}});
  EXPECT_EQ(readThresholdsAnswer({{"timeframes", many}}).timeframes.size(), 50u);
}

// The defaults are json rather than double so that a test can pass text such as "0.30" and see
// whether a reset sends it on unchanged. The current values are doubles, so a 1 passed here is
// written as 1.0.
json entry(const char* timeframe, double price, double oi, json defaultPrice = 0.2,
           json defaultOi = 0.5) {
  return {{"timeframe", timeframe},
          {"price_threshold_pct", price},
          {"oi_threshold_pct", oi},
          {"default_price_threshold_pct", defaultPrice},
          {"default_oi_threshold_pct", defaultOi}};
}

class ThresholdsStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp leaves just that function, so without this check the
    // sign-in would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", true, "Asia/Kuala_Lumpur");
  }
  void serve(const char* method, json body) {
    service_->route(method, kPath, FakeService::Response::json(200, body.dump()));
  }
  // Constructing the state starts the load, so there is nothing to call before waiting. A second
  // call replaces the state but keeps saved_ and failed_, which therefore count across both.
  void open() {
    state_ = std::make_unique<PriceOiThresholdsState>(
        api_, PriceOiThresholdsState::Window{
                  .showSaved = [this] { ++saved_; },
                  .showFailure = [this](const platform::Failure&) { ++failed_; }});
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  }
  // True means that no save is running any more, not that one succeeded: a save refused by the
  // field check also returns true, with nothing sent. Callers look at puts() and the counters for
  // the outcome.
  bool submitted(bool reset) {
    state_->submit(reset);
    return support::pumpUntil([&] { return !state_->saving(); }, 10s);
  }
  // Leaves out the GET of the load, so an empty result means that no save or reset went out.
  std::vector<FakeService::Request> puts() const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.method == "PUT") out.push_back(r);
    return out;
  }
  const std::string& price(const char* timeframe) const {
    return state_->fieldText(timeframe, ThresholdField::Price);
  }

  // The 4h default price is text on purpose; the reset test expects it back in the body with its
  // quotes and its trailing zero.
  const json answer_ = {{"can_edit", true},
                        {"timeframes", {entry("1m", 0.25, 1), entry("4h", 0.5, 2, "0.30", 1.5)}}};
  std::unique_ptr<PriceOiThresholdsState> state_;
  int saved_ = 0;
  int failed_ = 0;
};

TEST_F(ThresholdsStateTest, ASaveSendsTheTypedNumbersOfTheAnswersTimeframesAndShowsItsAnswer) {
  serve("GET", answer_);
  open();
  const auto get = service_->requests().at(0);
  // The raw query is compared, so the slash of the zone name has to arrive encoded as %2F.
  EXPECT_EQ(get.rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(get.header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(price("1m"), "0.25");

  state_->setFieldText("1m", ThresholdField::Price, "0.3");
  state_->setFieldText("4h", ThresholdField::Oi, "2.125");
  state_->setFieldText("15m", ThresholdField::Price, "1");  // no timeframe of the answer
  // The answer differs from the typed 0.3, so a field that shows 0.3001 can't have kept its own
  // text.
  serve("PUT", {{"can_edit", true}, {"timeframes", {entry("1m", 0.3001, 1)}}});
  ASSERT_TRUE(submitted(false));
  ASSERT_EQ(puts().size(), 1u);
  // The body is compared as text, so key order and number form count. Untouched fields are sent
  // too: the 1m open interest goes out as 1.0 and the 4h price as 0.5, while the 15m text appears
  // nowhere.
  EXPECT_EQ(puts()[0].body,
            R"({"thresholds":[{"timeframe":"1m","price_threshold_pct":0.3,"oi_threshold_pct":1.0},)"
            R"({"timeframe":"4h","price_threshold_pct":0.5,"oi_threshold_pct":2.125}]})");
  EXPECT_TRUE(puts()[0].header("Content-Type").value_or("").starts_with("application/json"));
  EXPECT_EQ(puts()[0].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(price("1m"), "0.3001") << "the service's value, not the typed one";
  EXPECT_EQ(saved_, 1);
}

TEST_F(ThresholdsStateTest, AResetSendsTheDefaultsAsReceivedPastAFieldThatFailsItsCheck) {
  serve("GET", answer_);
  open();
  // 9 lies above the default upper bound of 5, as the answer names no bounds of its own.
  state_->setFieldText("1m", ThresholdField::Price, "9");
  serve("PUT", answer_);
  ASSERT_TRUE(submitted(false));
  EXPECT_TRUE(puts().empty()) << "an out-of-range field stops a save";
  EXPECT_EQ(state_->fieldMessage("1m", ThresholdField::Price, texts::Language::English),
            "Enter a value between 0.01% and 5%");
  // The 9 is still in the field. A reset takes its numbers from the answer's defaults, so the
  // check that stopped the save doesn't stop it.
  ASSERT_TRUE(submitted(true));
  ASSERT_EQ(puts().size(), 1u);
  EXPECT_EQ(puts()[0].body,
            R"({"thresholds":[{"timeframe":"1m","price_threshold_pct":0.2,"oi_threshold_pct":0.5},)"
            R"({"timeframe":"4h","price_threshold_pct":"0.30","oi_threshold_pct":1.5}]})");
}

TEST_F(ThresholdsStateTest, AFailedSaveKeepsTheTypedTextAndAFailedLoadLeavesNoAnswer) {
  serve("GET", answer_);
  open();
  state_->setFieldText("1m", ThresholdField::Price, "0.75");
  service_->route("PUT", kPath, FakeService::Response::apiError(500, "internal"));
  ASSERT_TRUE(submitted(false));
  EXPECT_EQ(price("1m"), "0.75");
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(saved_, 0);

  service_->route("GET", kPath, FakeService::Response::apiError(503, "busy"));
  // A new state over the same counters: the failed save made failed_ 1 and this failed load makes
  // it 2.
  open();
  EXPECT_FALSE(state_->answer());
  EXPECT_EQ(failed_, 2);
}

TEST_F(ThresholdsStateTest, AnAnswerForASessionThatHasGoneIsDropped) {
  auto slow = FakeService::Response::json(200, answer_.dump());
  slow.delay = 400ms;
  serve("GET", answer_);
  open();
  state_->setFieldText("1m", ThresholdField::Price, "0.4");
  service_->route("PUT", kPath, slow);
  state_->submit(false);
  // The load is the first request and the save the second. Waiting for both makes sure that the
  // save has reached the service before the session ends; otherwise the test could pass without an
  // answer on its way.
  ASSERT_TRUE(service_->waitForRequests(2));
  session_.clearSession(false);
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->saving(); }, 5s));
  // Longer than the 400 ms delay, so a late answer would have arrived and changed the field or a
  // counter by now.
  support::pumpFor(500ms);
  EXPECT_EQ(price("1m"), "0.4") << "the answer asked in the closed session changed nothing";
  EXPECT_EQ(saved_, 0);
  EXPECT_EQ(failed_, 0);
}

TEST_F(ThresholdsStateTest, SignedOutNothingIsAskedAndTheProgressStays) {
  // Replaces the sign-in of SetUp with an empty token. The GET is routed all the same, so a
  // request sent by mistake would be answered and end the loading.
  signIn("", "ann@example.com");
  serve("GET", answer_);
  state_ = std::make_unique<PriceOiThresholdsState>(api_, PriceOiThresholdsState::Window{});
  // There is no event to wait for when nothing should happen, so the loop runs for a fixed time.
  support::pumpFor(200ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_TRUE(state_->loading());
}

}  // namespace
