// The forecast registry without a window: the answer read into bounded records and the texts
// and colours of its counts line, coin cards and horizon sections as a table of small answers;
// then its load against the loopback service with delayed answers.

#include "analytics/forecast/forecast_registry.h"
#include "analytics/forecast/forecast_registry_load.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/forecast/forecast_registry_texts.h"
#include "common/colors/chart_color_preferences.h"
#include "common/texts/placeholder_format.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace forecast;
using texts::Language;

constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFFF5252;
constexpr common::Argb kOrange = 0xFFFF9800;
// Unlike the other three this one is handed to the code through the palette, and its value differs
// from theirs, so finding it in a result shows that the palette's muted colour was used.
constexpr common::Argb kMuted = 0xFF123456;

// The rising colour is a parameter because green and red change places with it; the default suits
// the tests that do not look at that choice.
RegistryPalette palette(common::RisingColor rising = common::RisingColor::Green) {
  return {{rising, nullptr}, kMuted};
}

// The symbol and the horizons are written after `extra` and so win over the same keys in it.
// Everything else about a coin comes in through `extra`.
json coin(json horizons = json::array(), json extra = json::object()) {
  extra["symbol"] = "BTCUSDT";
  extra["horizons"] = std::move(horizons);
  return extra;
}

json answerOf(json coins, json extra = json::object()) {
  extra["data"] = std::move(coins);
  return extra;
}

RegistryCoinView viewOf(const json& answer,
                        common::RisingColor rising = common::RisingColor::Green) {
  const auto registry = readForecastRegistry(answer);
  // A gtest ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by
  // an early return. That return keeps front() from being called on an empty list, which would be
  // undefined behaviour.
  EXPECT_EQ(registry.coins.size(), 1u);
  if (registry.coins.empty()) return {};
  return registryCoinView(registry.coins.front(), Language::English, palette(rising));
}

// Leaves the colours out, so the wording can be compared as a plain list.
std::vector<std::string> linesOf(const RegistryHorizonView& horizon) {
  std::vector<std::string> out;
  for (const auto& line : horizon.lines) out.push_back(line.text);
  return out;
}

TEST(ForecastRegistry, TheCountsLineCountsOnlyWholeNumbersInRange) {
  // A count is taken when its value is whole, even if written as 2.0. A text, a fraction, a
  // negative number, 1e300 and 4294967296 (2 to the power of 32) each become 0 without spoiling
  // the other counts of the same answer: 2.0 is still read next to two bad ones.
  const std::pair<json, std::string> cases[] = {
      {{{"promising", 3}, {"drift", 1}, {"horizons", 9}}, "3 PROMISING · 1 drifting · 9 horizons"},
      {json(), "0 PROMISING · 0 drifting · 0 horizons"},               // missing
      {json::array({1, 2}), "0 PROMISING · 0 drifting · 0 horizons"},  // not an object
      {{{"promising", 2.0}, {"drift", 1e300}, {"horizons", -4}},
       "2 PROMISING · 0 drifting · 0 horizons"},
      {{{"promising", "5"}, {"drift", 2.5}, {"horizons", 4294967296LL}},
       "0 PROMISING · 0 drifting · 0 horizons"},
  };
  for (const auto& [counts, line] : cases) {
    json answer = answerOf(json::array({coin()}));
    // Null marks the case of a missing key, so "counts" is then not written at all.
    if (!counts.is_null()) answer["counts"] = counts;
    const auto registry = readForecastRegistry(answer);
    EXPECT_EQ(registryCountsLine(registry.counts, Language::English), line) << counts.dump();
  }
  // The counts are given in the order promising, drifting, horizons.
  EXPECT_EQ(registryCountsLine({3, 1, 9}, Language::SimplifiedChinese),
            "3 个 PROMISING · 1 个漂移 · 9 个周期");
}

TEST(ForecastRegistry, EntriesThatAreNotObjectsAreLeftOut) {
  EXPECT_TRUE(readForecastRegistry(answerOf(json::array({1, "BTCUSDT", nullptr, json::array()})))
                  .coins.empty());
  EXPECT_TRUE(readForecastRegistry(json::object()).coins.empty());
  // "data" must be a list: an object there yields no coins, even though it looks like a single
  // coin.
  EXPECT_TRUE(readForecastRegistry(answerOf(json::object({{"symbol", "X"}}))).coins.empty());
  // Horizons and events need whole minutes.
  const auto registry = readForecastRegistry(answerOf(json::array({coin(
      json::array({{{"quality", "PROMISING"}}, 7, {{"horizon_minutes", 60}}}),
      {{"events", json::array({{{"event_type", "DRIFT_DETECTED"}},
                               {{"horizon_minutes", "x"}, {"event_type", "DRIFT_CLEARED"}}})}})})));
  ASSERT_EQ(registry.coins.size(), 1u);
  // Of three entries one remains: the first has no minutes and the second is a bare number. The
  // coin itself is kept although parts of it are unusable.
  ASSERT_EQ(registry.coins[0].horizons.size(), 1u);
  EXPECT_EQ(registry.coins[0].horizons[0].minutes, 60);
  // One event has no horizon and the other has a text for it, so both are dropped even though
  // their types are known ones.
  EXPECT_TRUE(registry.coins[0].events.empty());
}

TEST(ForecastRegistry, ListsAndTextsAreBounded) {
  json coins = json::array();
  // The input must stay longer than kMaxRegistryCoins. If the limit is raised past 300, the check
  // fails until this loop is made longer too.
  for (int i = 0; i < 300; ++i) coins.push_back({{"symbol", "C" + std::to_string(i)}});
  EXPECT_EQ(readForecastRegistry(answerOf(coins)).coins.size(), kMaxRegistryCoins);

  json horizons = json::array(), versions = json::array(), events = json::array(),
       inputs = json::array();
  // One loop fills four lists with 100 entries each, which has to exceed each of the limits
  // checked below. The minutes run from 1 so that each horizon and event is valid by itself and is
  // dropped for the limit alone.
  for (int i = 1; i <= 100; ++i) {
    horizons.push_back({{"horizon_minutes", i}});
    versions.push_back({{"version", "v" + std::to_string(i)}});
    events.push_back({{"horizon_minutes", i}, {"event_type", "DRIFT_DETECTED"}});
    inputs.push_back("input" + std::to_string(i));
  }
  // The long input list goes on the first horizon, because that is the one read back after the
  // horizons have been cut.
  horizons[0]["inputs"] = inputs;
  // Plain ASCII, so the size in bytes compared below is also the number of characters.
  const std::string longText(5000, 'x');
  const auto registry = readForecastRegistry(answerOf(json::array({{{"symbol", longText},
                                                                    {"trained_at", longText},
                                                                    {"horizons", horizons},
                                                                    {"versions", versions},
                                                                    {"events", events}}})));
  const auto& c = registry.coins.at(0);
  EXPECT_EQ(c.horizons.size(), kMaxRegistryHorizons);
  EXPECT_EQ(c.versions.size(), kMaxRegistryVersions);
  EXPECT_EQ(c.events.size(), kMaxRegistryEvents);
  EXPECT_EQ(c.horizons[0].inputs.size(), kMaxRegistryListItems);
  EXPECT_EQ(c.symbol.size(), kMaxRegistryText);
  EXPECT_EQ(c.trainedAt->size(), kMaxRegistryText);
}

TEST(ForecastRegistry, ACoinsActiveLineVersionsAndEvents) {
  // Forty characters whose first eight differ from the rest, so a cut in the wrong place would
  // show up as a missing letter or an extra "f".
  const std::string id40 = "0123abcd" + std::string(32, 'f');
  // The grades are keyed by minutes as text, and a JSON object sorts "240" ahead of "60"; the
  // expected line has 60 first, so the keys have to be ordered as numbers. The entry that is not
  // an object leaves no line behind.
  const auto view = viewOf(answerOf(json::array(
      {coin(json::array(),
            {{"active_version", id40},
             {"trained_at", "2025-03-01T00:00:00Z"},
             {"versions",
              json::array({{{"version", id40},
                            {"trained_at", "2025-03-01T00:00:00Z"},
                            {"active", true},
                            {"quality", {{"240", "INSUFFICIENT_EVIDENCE"}, {"60", "PROMISING"}}}},
                           {{"version", "old"}, {"active", "true"}},
                           "not an object"})},
             {"events", json::array({{{"created_at", "2025-03-01 08:00"},
                                      {"horizon_minutes", 240},
                                      {"event_type", "DRIFT_DETECTED"}},
                                     {{"created_at", "2025-03-02"},
                                      {"horizon_minutes", 90},
                                      {"event_type", "RETRAINED"}}})}})})));
  EXPECT_EQ(view.key, "forecast-registry-BTCUSDT");
  // The id is cut to its first eight characters, while the training time is shown as the text that
  // came in.
  EXPECT_EQ(view.activeLine, "Active 0123abcd · Trained 2025-03-01T00:00:00Z");
  // The grades spell the horizon in plain minutes, 60m and 240m, whereas the event lines below use
  // the short form, 4h.
  const std::vector<std::string> versions = {
      "0123abcd  2025-03-01T00:00:00Z  ●  60m Promising research evidence · 240m Insufficient "
      "evidence",
      "old  "};  // `active` only when exactly true; no grades, nothing after the time
  EXPECT_EQ(view.versionLines, versions);
  // The events keep the order of the answer. RETRAINED has no label of its own and appears as it
  // came.
  const std::vector<std::string> events = {"2025-03-01 08:00  4h Drift detected",
                                           "2025-03-02  90m RETRAINED"};
  EXPECT_EQ(view.eventLines, events);

  // A coin with nothing but its symbol still gets an active line, with a dash for the training
  // time. An empty event list is replaced by a sentence, an empty version list by nothing.
  const auto bare = viewOf(answerOf(json::array({coin()})));
  EXPECT_EQ(bare.activeLine, "Active  · Trained —");
  EXPECT_EQ(bare.eventLines, std::vector<std::string>{"No registry events yet."});
  EXPECT_TRUE(bare.versionLines.empty());
}

TEST(ForecastRegistry, HorizonSectionsAsTheyRead) {
  struct Case {
    const char* name;
    json horizon;
    std::vector<std::string> lines;
  };
  // Follows from the fourth case below: 0.1234 is shown with three decimals, and the MAE skill,
  // sent as the text "0.5", becomes a dash.
  const std::string skill = "Held-out skill: Brier 0.123 · MAE —";
  // Sample sizes are written without padding: 40 stays 40 and 12.5 keeps its one decimal. The
  // held-out size is missing from the case, hence the dash.
  const std::string targets = "Independent targets: train 40 · calibration 12.5 · held-out —";
  // The first three cases narrow down when the line about the 99% interval appears: the grade is
  // NO_EDGE, the advantage is exactly false and no failures are listed. A missing advantage does
  // not count as false, and a PROMISING grade suppresses the line. In the fourth case the listed
  // failures take its place, the unknown one under its raw name, and the id after "Kept from" is
  // cut to eight characters.
  const Case cases[] = {
      {"no edge, advantage false, no failures",
       {{"quality", "NO_EDGE"}, {"advantage_established", false}},
       {"Held-out skill: Brier — · MAE —",
        "Independent targets: train — · calibration — · held-out —", "Inputs: Candles only",
        "Failing checks: 99% advantage interval not above zero"}},
      {"no edge, advantage missing",
       {{"quality", "NO_EDGE"}},
       {"Held-out skill: Brier — · MAE —",
        "Independent targets: train — · calibration — · held-out —", "Inputs: Candles only"}},
      {"promising, advantage false",
       {{"quality", "PROMISING"}, {"advantage_established", false}},
       {"Held-out skill: Brier — · MAE —",
        "Independent targets: train — · calibration — · held-out —", "Inputs: Candles only"}},
      {"failures listed, kept from, inputs",
       {{"quality", "NO_EDGE"},
        {"advantage_established", false},
        {"failures", {"HELDOUT_SAMPLES", "SOMETHING_NEW"}},
        {"brier_skill", 0.1234},
        {"mae_skill", "0.5"},
        {"train_effective_n", 40},
        {"calibration_effective_n", 12.5},
        {"inputs", {"funding", "oi"}},
        {"retained_from", "fedcba9876543210"}},
       {skill, targets, "Inputs: funding, oi", "Kept from fedcba98",
        "Failing checks: Held-out samples · SOMETHING_NEW"}},
  };
  for (const auto& c : cases) {
    json h = c.horizon;
    // Added for each case because a horizon without whole minutes would be left out and there
    // would be no section to compare.
    h["horizon_minutes"] = 240;
    const auto view = viewOf(answerOf(json::array({coin(json::array({h}))})));
    ASSERT_EQ(view.horizons.size(), 1u) << c.name;
    // The key uses the plain minutes, not the short form "4h" shown to the reader.
    EXPECT_EQ(view.horizons[0].key, "forecast-registry-horizon-240") << c.name;
    EXPECT_EQ(linesOf(view.horizons[0]), c.lines) << c.name;
  }
}

TEST(ForecastRegistry, ChipColoursFollowTheRisingColour) {
  // Promising and drifting at once: the chip on the card follows the grade, while the section
  // shows grade and drift separately.
  const json promisingDrift = {{"horizon_minutes", 60},
                               {"quality", "PROMISING"},
                               {"variant", "linear"},
                               {"drift_status", "INPUT_DRIFT"}};
  // Has no grade, so its chip names the model family and the drift status gives the colour.
  const json shifted = {
      {"horizon_minutes", 1440}, {"variant", "linear"}, {"drift_status", "INPUT_SHIFT"}};
  // The capital L makes the family unknown, so the chip ends in a dash; without a promising grade
  // or a drift the colour is the muted one.
  const json plain = {{"horizon_minutes", 45}, {"variant", "Linear"}, {"drift_status", "OK"}};
  const json answer = answerOf(json::array({coin(json::array({promisingDrift, shifted, plain}))}));
  struct Case {
    common::RisingColor rising;
    common::Argb rising_, falling;
  };
  // Runs the same answer under both settings. Only the rising and falling colours may change
  // places; orange and muted must be the same in both rounds.
  for (const auto& c : {Case{common::RisingColor::Green, kGreen, kRed},
                        Case{common::RisingColor::Red, kRed, kGreen}}) {
    SCOPED_TRACE(std::string(common::risingColorName(c.rising)));
    const auto view = viewOf(answer, c.rising);
    // The first chip takes the rising colour in spite of its INPUT_DRIFT, so a promising grade
    // outranks the drift here.
    const std::vector<RegistryChip> chips = {{"1h · Promising research evidence", c.rising_},
                                             {"1d · Linear baseline", kOrange},
                                             {"45m · —", kMuted}};
    EXPECT_EQ(view.chips, chips);
    const auto& section = view.horizons.at(0);
    EXPECT_EQ(section.heading, "1h · Linear baseline");
    EXPECT_EQ(section.quality, (RegistryChip{"Promising research evidence", c.rising_}));
    // The drift chip of that same horizon takes the falling colour, so the warning hidden by the
    // card's chip is visible in the section.
    EXPECT_EQ(section.drift, (RegistryChip{"Input drift", c.falling}));
    // A missing grade reads as insufficient evidence, and its muted colour is not affected by the
    // input shift of the same horizon.
    EXPECT_EQ(view.horizons.at(1).quality, (RegistryChip{"Insufficient evidence", kMuted}));
    EXPECT_EQ(view.horizons.at(2).drift, (RegistryChip{"No drift", kMuted}));
  }
}

TEST(ForecastRegistry, DriftedInputsAreSaidInTheirStatusColour) {
  // viewOf is called with its default, green for rising, so the falling colour of
  // PERFORMANCE_DRIFT is red here.
  const std::pair<const char*, common::Argb> cases[] = {
      {"INPUT_SHIFT", kOrange}, {"PERFORMANCE_DRIFT", kRed}, {"OK", kMuted}};
  for (auto [status, colour] : cases) {
    // The second feature is a number on purpose: it is written out as "3" and neither dropped nor
    // the cause of a failure.
    const auto view = viewOf(
        answerOf(json::array({coin(json::array({{{"horizon_minutes", 60},
                                                 {"drift_status", status},
                                                 {"drifted_features", {"funding", 3}}}}))})));
    // The drift line comes after skill, targets and inputs, so it is the last one of these
    // sections.
    const auto& line = view.horizons.at(0).lines.back();
    EXPECT_EQ(line.colour, colour) << status;
    EXPECT_TRUE(line.text.ends_with(": funding, 3")) << line.text;
  }
  const auto view = viewOf(
      answerOf(json::array({coin(json::array({{{"horizon_minutes", 60},
                                               {"drift_status", "INPUT_SHIFT"},
                                               {"drifted_features", {"funding", "oi"}}}}))})));
  EXPECT_EQ(view.horizons.at(0).lines.back(), (RegistryLine{"Input shift: funding, oi", kOrange}));
  // No drifted inputs, no line.
  const auto calm = viewOf(answerOf(json::array(
      {coin(json::array({{{"horizon_minutes", 60}, {"drift_status", "INPUT_DRIFT"}}}))})));
  // Three lines are skill, targets and inputs. A drift status without named features adds none.
  EXPECT_EQ(calm.horizons.at(0).lines.size(), 3u);
}

TEST(ForecastRegistry, EveryTextHasItsFourForms) {
  // Goes through the table of all rows, so a new text is checked as soon as it is listed in
  // kAllRows.
  for (const auto* row : registry_texts::kAllRows) {
    for (auto language : texts::kLanguages)
      EXPECT_FALSE(row->form(language).empty()) << row->key << " " << texts::languageTag(language);
    // A translation has to name the same placeholders as the English text. A misspelt or forgotten
    // one would leave a value out of the line in that language, which the check for empty texts
    // cannot notice.
    EXPECT_EQ(texts::placeholderNames(row->ms), texts::placeholderNames(row->en)) << row->key;
    EXPECT_EQ(texts::placeholderNames(row->zhHans), texts::placeholderNames(row->en)) << row->key;
    EXPECT_EQ(texts::placeholderNames(row->zhHant), texts::placeholderNames(row->en)) << row->key;
  }
}

// The load against the loopback service.
class ForecastRegistryLoadTest : public support::SessionServiceTest {
 protected:
  // A failed ASSERT in the base SetUp merely returns from that function, so without the check
  // signIn would go on with a half-built service.
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", true);
  }
  void TearDown() override {
    // The state was constructed with api_, so it has to go before the base class takes down what
    // it uses.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Derives the member's address from the token, so signing in with another token means another
  // member, while the same token can be used again to change rights or zone.
  void signIn(const std::string& token, bool admin, const std::string& zone = "UTC") {
    SessionServiceTest::signIn(token, token + "@example.com", admin, zone);
  }
  // Replaces the answer for the registry's path from now on. The symbol identifies the answer,
  // which lets a test tell from shown() which one was applied, and the delay decides the order of
  // arrival.
  void serve(const std::string& symbol, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(
        200, answerOf(json::array({{{"symbol", symbol}}}), {{"counts", {{"horizons", 1}}}}).dump());
    response.delay = delay;
    service_->route("GET", kForecastRegistryPath, response);
  }
  std::size_t asked() const {
    std::size_t n = 0;
    // Compares the path alone, so requests to other paths do not count; the comparison adds 0 or
    // 1.
    for (const auto& r : service_->requests()) n += r.path == kForecastRegistryPath;
    return n;
  }
  // Constructing the state is enough to start the first load, so the answer must be served and the
  // member signed in beforehand.
  void start() { state_ = std::make_unique<ForecastRegistryScreenState>(api_); }
  bool settled() {
    // Runs the main loop until the load has ended, for at most ten seconds. A failed load also
    // ends, so true says nothing about success; the tests check error() or shown() afterwards.
    return support::pumpUntil([&] { return !state_->loading(); }, 10s);
  }
  // Gives "none" both before a first answer and for a registry without coins.
  std::string shown() const {
    const auto& registry = state_->registry();
    return registry && !registry->coins.empty() ? registry->coins[0].symbol : "none";
  }

  std::unique_ptr<ForecastRegistryScreenState> state_;
};

TEST_F(ForecastRegistryLoadTest, TheTimeZoneTravelsPercentEncoded) {
  // Signs in again with a zone that contains slashes, which must arrive as %2F in the query.
  signIn("tok-1", true, "America/Argentina/Buenos_Aires");
  serve("BTCUSDT");
  start();
  // True at once, before the main loop has run, so a screen can show the load from its first
  // drawing.
  EXPECT_TRUE(state_->loading());
  ASSERT_TRUE(settled());
  const auto requests = service_->requests();
  // One start makes exactly one request; a second one would mean that the load was triggered
  // twice.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].rawQuery, "timezone=America%2FArgentina%2FBuenos_Aires");
  EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(shown(), "BTCUSDT");

  signIn("tok-1", true, "");
  // An explicit reload reads the zone of the session as it is now, not the one from the first
  // load.
  state_->loadForecastRegistry();
  ASSERT_TRUE(settled());
  EXPECT_EQ(service_->requests().back().rawQuery, "timezone=UTC");
}

TEST_F(ForecastRegistryLoadTest, AFailedRefreshKeepsTheCoins) {
  serve("BTCUSDT");
  start();
  ASSERT_TRUE(settled());
  service_->route("GET", kForecastRegistryPath, FakeService::Response::apiError(500, "boom"));
  state_->loadForecastRegistry();
  // The error is announced after the fact: during the refresh the state is loading, with the
  // earlier coins still held.
  EXPECT_TRUE(state_->loading());
  ASSERT_TRUE(settled());
  EXPECT_TRUE(state_->error());
  EXPECT_EQ(shown(), "BTCUSDT");
  // A body that is no object is a failure too.
  service_->route("GET", kForecastRegistryPath, FakeService::Response::json(200, "[1]"));
  state_->loadForecastRegistry();
  ASSERT_TRUE(settled());
  // The status is 200 here, so the failure has to come from looking at the body. Neither kind of
  // failure may replace the coins.
  EXPECT_TRUE(state_->error());
  EXPECT_EQ(shown(), "BTCUSDT");
  serve("ETHUSDT");
  state_->loadForecastRegistry();
  ASSERT_TRUE(settled());
  // A good answer clears the error left by the two failures as well as replacing the coins.
  EXPECT_FALSE(state_->error());
  EXPECT_EQ(shown(), "ETHUSDT");
}

TEST_F(ForecastRegistryLoadTest, ANewerAnswerWinsOverAnOlderOneArrivingLater) {
  serve("SLOWUSDT", 900ms);
  start();
  // Waits until the service has received the first request. Without this, the next serve() could
  // replace the slow answer before it was picked, and both loads would get the fast one.
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 1; }));
  serve("FASTUSDT");
  state_->loadForecastRegistry();  // a pull during the load
  // Returns as soon as the fast answer is in, while the slow one is still on its way.
  ASSERT_TRUE(settled());
  EXPECT_EQ(shown(), "FASTUSDT");
  // Longer than the 900 ms delay, so the slow answer has had time to arrive. Ending earlier would
  // pass even if it did overwrite the newer one.
  support::pumpFor(1300ms);
  EXPECT_EQ(shown(), "FASTUSDT");
  // The late answer must leave the loading state alone too.
  EXPECT_FALSE(state_->loading());
}

TEST_F(ForecastRegistryLoadTest, LoadingFollowsTheNewestLoad) {
  // The delays are chosen around the 700 ms wait below: the first answer comes after 200 ms, well
  // before it ends, and the second after 1200 ms, well after it. Changing one of them means
  // checking the others.
  serve("OLDUSDT", 200ms);
  start();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 1; }));
  serve("NEWUSDT", 1200ms);
  state_->loadForecastRegistry();
  support::pumpFor(700ms);  // the older answer is in, the newer not yet
  EXPECT_TRUE(state_->loading()) << "the older answer ended the newer load";
  // The older answer is dropped altogether and not shown for the time being, even though there is
  // nothing else to show yet.
  EXPECT_EQ(shown(), "none");
  ASSERT_TRUE(settled());
  EXPECT_EQ(shown(), "NEWUSDT");
}

TEST_F(ForecastRegistryLoadTest, NoRequestWithoutTheRightsAndAnotherMemberStartsAgain) {
  serve("BTCUSDT");
  // Takes the admin right away from the member signed in by SetUp, before the state exists.
  signIn("tok-1", false);
  start();
  // Gives an unwanted request time to reach the service; checking at once would find none in
  // either case.
  support::pumpFor(200ms);
  EXPECT_EQ(asked(), 0u);
  EXPECT_FALSE(state_->hasAccess());

  // The sub-admin right is enough on its own. There is no call to loadForecastRegistry here: the
  // change in the session itself has to start the load.
  session_.update([](core::SessionState::Fields& f) { f.isSubadmin = true; });
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(), 1u);
  EXPECT_EQ(shown(), "BTCUSDT");

  // Another member's answer is on its way when the member changes: it is never applied.
  serve("OTHERUSDT", 600ms);
  state_->loadForecastRegistry();
  // Makes sure that the old member's request is under way with its 600 ms answer before the route
  // is changed for the next member.
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 2; }));
  serve("NEXTUSDT");
  // The change of member is announced first and the new one signed in afterwards, with the old
  // request still open.
  session_.beginWorkspaceChange();
  signIn("tok-2", true);
  // Checked before the main loop runs again: the old coins must be gone at the change itself, not
  // when the new answer replaces them.
  EXPECT_EQ(shown(), "none") << "the registry of the member before";
  ASSERT_TRUE(settled());
  // The new member's load starts by itself, as it did after the change of rights above.
  EXPECT_EQ(shown(), "NEXTUSDT");
  // Outlasts the 600 ms delay, so the answer for the former member has had its chance to arrive
  // and be applied.
  support::pumpFor(900ms);
  EXPECT_EQ(shown(), "NEXTUSDT");
}

}  // namespace
