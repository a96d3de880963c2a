// Drawings and sketches as a member meets them on My Charts, against the loopback service whose
// interface preferences are a small stateful store that replaces whole values: a kept sketch
// opened from the list, kept again and deleted there; and a coin's drawings that stay on the
// device across a restart and reach a second profile through the server. The drawing arrives as
// the server's value (drawing_layer_walk_test.cc places one with the pointer). In Malay and
// Chinese the kept sketch's date and a new sketch's label name the month in the language.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "chart/model/chart_paint_texts.h"
#include "drawings/chart/sketch_texts.h"
#include "e2e/walk.h"
#include "platform/storage/preference_store.h"
#include "support/fakes/fake_preferences.h"

namespace e2e {
namespace {

using support::FakePreferences;

constexpr char kDrawings[] = "price_action.drawings";
constexpr char kSketches[] = "price_action.sketches";
constexpr char kEnter[] = "Sketch: hide indicators and draw freely (not saved unless you Keep)";

// One trend line over the walk's candles.
json drawingJson(const std::string& id) {
  return json{{"id", id},
              {"tool", "trendLine"},
              {"points",
               {{1'709'251'200'000LL + 10 * 3'600'000LL, 63600},
                {1'709'251'200'000LL + 60 * 3'600'000LL, 64400}}},
              {"text", ""},
              {"color", 4280723098LL},
              {"locked", false}};
}

// The document of BTCUSDT a profile stored on its device, read once the program has ended.
std::optional<std::string> storedDrawings(const std::filesystem::path& home) {
  auto store = platform::PreferenceStore::open(home / "data" / "vantyr" / "preferences.sqlite3");
  for (const auto& key : store->keys())
    if (key.starts_with("price_drawings_v2_") && key.ends_with("_BTCUSDT")) {
      const auto value = store->get(key);
      if (value && value->is_string()) return value->get<std::string>();
    }
  return std::nullopt;
}

class SketchWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    server_ = std::make_unique<FakePreferences>(
        *service_, std::vector<std::string>{kDrawings, kSketches}, FakePreferences::Mode::Replace);
  }

  // Signs in when the program asks (a remembered session does not), then opens My Charts by
  // its entry `entryName`.
  bool atMyCharts(const std::string& entryName = "My Charts") {
    if (user().waitForFocus(ATSPI_ROLE_TEXT, "", 8s)) {
      signInWithKeyboard();
      if (HasFatalFailure()) return false;
    }
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, entryName, 15s);
    if (!entry) {
      ADD_FAILURE() << "no My Charts entry; showing:\n" << user().describeShowing();
      return false;
    }
    user().click(entry);
    EXPECT_TRUE(skipTourIfShown(3s)) << user().describeShowing();
    return true;
  }

  Element press(AtspiRole role, const std::string& name, std::chrono::milliseconds wait = 10s) {
    auto element = user().waitFor(role, name, wait);
    EXPECT_TRUE(element) << "no " << name << "; showing:\n" << user().describeShowing();
    if (element) user().click(element);
    return element;
  }

  std::unique_ptr<FakePreferences> server_;
};

TEST_F(SketchWalk, ASketchIsOpenedFromTheListKeptAgainAndDeleted) {
  server_->set(kSketches, json{{"BTCUSDT",
                                {{"t", 5},
                                 {"sketches",
                                  {{{"id", "k1709000000000000"},
                                    {"label", "Breakout plan"},
                                    {"timeframe", "1h"},
                                    {"saved_at", 1'709'900'000'000LL},
                                    {"drawings", {drawingJson("d1")}},
                                    {"indicators", json::array()},
                                    {"panel_order", json::array()}}}}}}});
  if (!start() || !atMyCharts()) return;
  if (!press(ATSPI_ROLE_PUSH_BUTTON, kEnter, 15s)) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Sketch mode: new sketch (not kept)"))
      << user().describeShowing();
  seePage("sketch_mode.png", ATSPI_ROLE_PUSH_BUTTON, "Saved sketches");

  // The list: the kept sketch, opened by its row.
  press(ATSPI_ROLE_PUSH_BUTTON, "Saved sketches");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Saved sketches: BTCUSDT"))
      << user().describeShowing();
  seePage("sketch_list.png", ATSPI_ROLE_PUSH_BUTTON, "Close");
  press(ATSPI_ROLE_PUSH_BUTTON, "Breakout plan");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Sketch mode: Breakout plan"))
      << user().describeShowing();

  // Kept again under its label: the server's document moves on.
  press(ATSPI_ROLE_PUSH_BUTTON, "Keep");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Keep this sketch")) << user().describeShowing();
  seePage("sketch_keep.png", ATSPI_ROLE_PUSH_BUTTON, "Save as new");
  press(ATSPI_ROLE_PUSH_BUTTON, "Save");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Sketch \"Breakout plan\" kept."))
      << user().describeShowing();
  const auto kept = server_->value(kSketches);
  ASSERT_TRUE(kept);
  EXPECT_GT((*kept)["BTCUSDT"]["t"].get<std::int64_t>(), 5);
  EXPECT_EQ((*kept)["BTCUSDT"]["sketches"].size(), 1u);

  // Deleted from the list, after the question; the lines stay as a new sketch.
  press(ATSPI_ROLE_PUSH_BUTTON, "Saved sketches");
  press(ATSPI_ROLE_PUSH_BUTTON, "Delete: Breakout plan");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Delete this sketch?")) << user().describeShowing();
  press(ATSPI_ROLE_PUSH_BUTTON, "Delete");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "No saved sketches for BTCUSDT yet."))
      << user().describeShowing();
  press(ATSPI_ROLE_PUSH_BUTTON, "Close");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Sketch mode: new sketch (not kept)"))
      << user().describeShowing();
  const auto deleted = server_->value(kSketches);
  ASSERT_TRUE(deleted);
  EXPECT_TRUE((*deleted)["BTCUSDT"]["sketches"].empty());
  press(ATSPI_ROLE_PUSH_BUTTON, "Show");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Discard sketch lines?"))
      << user().describeShowing();
  press(ATSPI_ROLE_PUSH_BUTTON, "Discard");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, kEnter)) << user().describeShowing();
}

TEST_F(SketchWalk, DrawingsStayOnTheDeviceAcrossARestartAndReachASecondProfile) {
  server_->set(kDrawings, json{{"BTCUSDT", {{"t", 1000}, {"drawings", {drawingJson("d1")}}}},
                               {"ETHUSDT", {{"t", 7}, {"drawings", json::array()}}}});
  if (!start() || !atMyCharts()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, kEnter, 15s)) << user().describeShowing();
  seePage("drawings_from_server.png", ATSPI_ROLE_PUSH_BUTTON, kEnter);
  user().settle(1500ms);  // the first sync after the load
  run_->close();
  const auto stored = storedDrawings(home_);
  ASSERT_TRUE(stored) << "the server's drawings were not stored on the device";
  EXPECT_NE(stored->find("\"d1\""), std::string::npos);

  // The server forgets the coin; the device's document comes back after the restart and is
  // sent again, beside the other coin.
  server_->set(kDrawings, json{{"ETHUSDT", {{"t", 7}, {"drawings", json::array()}}}});
  if (!start() || !atMyCharts()) return;
  bool sent = false;
  for (int i = 0; i < 100 && !sent; ++i) {
    const auto value = server_->value(kDrawings);
    sent = value && value->contains("BTCUSDT");
    if (!sent) user().settle(100ms);
  }
  ASSERT_TRUE(sent) << "the drawings did not come back after the restart";
  const auto value = *server_->value(kDrawings);
  EXPECT_EQ(value["BTCUSDT"]["t"], 1000);
  EXPECT_EQ(value["BTCUSDT"]["drawings"][0]["id"], "d1");
  EXPECT_TRUE(value.contains("ETHUSDT"));
  run_->close();

  // Another profile of the same member takes them from the server.
  support::TempDir secondHome{"e2e-home-second"};
  run_ = std::make_unique<ProgramRun>(*desktop_, secondHome.path());
  run_->cacheRegions({{"test", "Test", service_->baseUrl()}});
  if (!start() || !atMyCharts()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, kEnter, 15s)) << user().describeShowing();
  user().settle(1500ms);
  run_->close();
  const auto second = storedDrawings(secondHome.path());
  ASSERT_TRUE(second) << "the second profile did not store the drawings";
  EXPECT_NE(second->find("\"d1\""), std::string::npos);
}

// "d MMM HH:mm" of `ms` in UTC with the language's month: "9 Mac 14:05", "9 3月 14:05".
std::string dayMonthTime(std::int64_t ms, texts::Language language) {
  static const char* const kMalayMonths[] = {"Jan", "Feb", "Mac", "Apr", "Mei", "Jun",
                                             "Jul", "Ogo", "Sep", "Okt", "Nov", "Dis"};
  const std::time_t seconds = ms / 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const std::string month = language == texts::Language::Malay
                                ? kMalayMonths[utc.tm_mon]
                                : std::to_string(utc.tm_mon + 1) + "月";
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", utc.tm_hour, utc.tm_min);
  return std::to_string(utc.tm_mday) + " " + month + " " + time;
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST_F(SketchWalk, SketchDatesNameTheMonthInMalayAndChinese) {
  namespace st = drawings::sketch_texts;
  constexpr std::int64_t kSaved = 1'709'993'100'000LL;  // 9 March 2024, 14:05 UTC
  const struct {
    const char* tag;
    texts::Language language;
    const char* keptOn;
  } cases[] = {{"ms", texts::Language::Malay, "9 Mac 2024 14:05"},
               {"zh", texts::Language::SimplifiedChinese, "9 3月 2024 14:05"}};
  run_->storePreference("price_chart_tour_seen", true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    auto text = [&](const texts::TextRow& row) { return std::string(row.form(c.language)); };
    // Newer than what the device kept of the language before.
    server_->set(kSketches, json{{"BTCUSDT",
                                  {{"t", nowMs()},
                                   {"sketches",
                                    {{{"id", "k1709000000000000"},
                                      {"label", "Breakout plan"},
                                      {"timeframe", "1h"},
                                      {"saved_at", kSaved},
                                      {"drawings", {drawingJson("d1")}},
                                      {"indicators", json::array()},
                                      {"panel_order", json::array()}}}}}}});
    run_->storePreference("locale_tag", c.tag);
    if (!start() || !atMyCharts(text(chart::chart_texts::kMyCharts))) return;
    if (!press(ATSPI_ROLE_PUSH_BUTTON, text(st::kEnter), 15s)) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kStatusNew))) << user().describeShowing();

    // The kept sketch's line in the list, read with its row: the day, the month in the language,
    // the year, the time.
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kSavedSketches));
    const auto row = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Breakout plan");
    ASSERT_TRUE(row) << user().describeShowing();
    EXPECT_NE(row.description().find(c.keptOn), std::string::npos) << row.description();
    seePage(std::string("sketch_dates_list_") + c.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            "Breakout plan");

    // Its lines kept as a new sketch once it is deleted: Keep offers the coin, the timeframe and
    // now, the month in the language.
    press(ATSPI_ROLE_PUSH_BUTTON, "Breakout plan");
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kSavedSketches));
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kDelete) + ": Breakout plan");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kDeleteTitle)))
        << user().describeShowing();
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kDelete));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Breakout plan"))
        << user().describeShowing();
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kClose));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kStatusNew))) << user().describeShowing();
    const auto before = nowMs();
    press(ATSPI_ROLE_PUSH_BUTTON, text(st::kKeep));
    auto field = user().waitFor(ATSPI_ROLE_TEXT, text(st::kLabel));
    ASSERT_TRUE(field) << user().describeShowing();
    const auto offered = field.text();
    const auto after = nowMs();
    EXPECT_TRUE(offered == "BTCUSDT 1h " + dayMonthTime(before, c.language) ||
                offered == "BTCUSDT 1h " + dayMonthTime(after, c.language))
        << offered;
    seePage(std::string("sketch_dates_keep_") + c.tag + ".png", ATSPI_ROLE_TEXT, text(st::kLabel));
    user().press("Escape");
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, text(st::kLabel))) << user().describeShowing();
    run_->close();
  }
}

}  // namespace
}  // namespace e2e
