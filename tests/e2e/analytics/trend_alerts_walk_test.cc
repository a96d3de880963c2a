// The Trend Tracker's forward validation, lifecycle alerts and alert history as a member meets
// them from the card's header: the window and horizon by keyboard, the switch, a stage chip and
// the cooldown by mouse, the history over the alerts dialog, Save and the stored settings seen
// again, each dialog left by Escape or Close, in each of the four languages, pictures saved.

#include <string>

#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/trend_texts.h"
#include "analytics/trend/validation/validation_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace tt = trend::texts;
namespace vt = trend::validation_texts;
namespace at = trend::alert_texts;
namespace ht = dashboard::home_texts;

using Language = AppLanguage;

// Walks the tracker's validation, alerts and alert history dialogs in each language, with fixed
// answers from the fake service. Within a language the path is openCard, validation, then alerts,
// which calls alertHistory before it saves. The request record spans all languages, so the steps
// note how many requests a path has had and judge only what comes on top. What one language stores
// is met again by the next, which is why switches are set to a state rather than simply clicked.
constexpr char kTrackerPath[] = "/dashboard/trend-tracker";
constexpr char kPerformancePath[] = "/dashboard/trend-tracker/performance";
constexpr char kSettingsPath[] = "/dashboard/trend-tracker/alert-settings";
constexpr char kHistoryPath[] = "/dashboard/trend-tracker/alert-history";

// Always says that alerts are off with no stages chosen, even after a save. json::array() is
// spelled out because empty braces would not make an empty array.
json trackerAnswer() {
  return {{"data",
           {{{"symbol", "BTCUSDT"},
             {"side", "LONG"},
             {"status", "strong"},
             {"aligned", true},
             {"value", 81},
             {"lifecycle", "emerging"}}}},
          {"alert_settings", {{"enabled", false}, {"lifecycles", json::array()}}},
          {"last_updated", "2025-03-04T05:20:00Z"}};
}

// The values are chosen for their display: 58.27 is shown as "58.3%" and -1.234 as "▼1.23%", while
// the verdict "collecting" brings up the collecting note. The median comes as a string among
// numbers, and the "failed" stage has no rates at all, so the dialog has to cope with both.
json performance() {
  return {{"summary",
           {{"sample_count", 42},
            {"hit_rate_pct", 58.27},
            {"average_return_pct", -1.234},
            {"median_return_pct", "2.5"},
            {"verdict", "collecting"}}},
          {"by_lifecycle",
           {{{"lifecycle", "emerging"},
             {"sample_count", 30},
             {"hit_rate_pct", 61.2},
             {"average_return_pct", 0.35},
             {"verdict", "favorable"}},
            {{"lifecycle", "failed"}, {"sample_count", 12}, {"verdict", "mixed"}}}}};
}

// The counts are given apart from the rows: DELIVERED is 2 although only one row here is
// delivered, so the chip's "2" can come only from status_counts. The second event leaves out its
// direction, earlier stage and delivery status, to show what the dialog puts in their place.
json history() {
  return {{"total", 3},
          {"status_counts", {{"DELIVERED", 2}, {"SUPPRESSED", 1}}},
          {"data",
           {{{"symbol", "BTCUSDT"},
             {"previous_lifecycle", "emerging"},
             {"lifecycle", "accelerating"},
             {"delivery_status", "DELIVERED"},
             {"event_timestamp", "2025-03-04 05:10"},
             {"direction", "LONG"}},
            {{"symbol", "ETHUSDT"},
             {"lifecycle", "failed"},
             {"event_timestamp", "2025-03-04 04:55"}}}}};
}

class TrendAlertsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // The base's skip or failure does not end this function, and the routes below need the service
    // it sets up.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kTrackerPath, FakeService::Response::json(200, trackerAnswer().dump()));
    service_->route("GET", kPerformancePath,
                    FakeService::Response::json(200, performance().dump()));
    service_->route("GET", kHistoryPath, FakeService::Response::json(200, history().dump()));
    // Answers any body alike, so what the program really sent is checked from the request record
    // and not from this answer.
    service_->route("PUT", kSettingsPath,
                    FakeService::Response::json(200, R"({"enabled":true,"cooldown_minutes":30})"));
  }

  // Gives what a request said, oldest first: the body of a PUT, the raw query of anything else. A
  // request without a query still counts, as an empty string, so the size is the number of
  // requests on the path.
  std::vector<std::string> asked(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& request : service_->requests())
      if (request.path == path)
        out.push_back(request.method == "PUT" ? request.body : request.rawQuery);
    return out;
  }
  // Polls up to 100 times, 100 ms apart, so about ten seconds at most. It is content with more
  // requests than count; where one too many would be wrong, the callers compare the size as well.
  bool waitAsked(const std::string& path, std::size_t count) {
    for (int i = 0; i < 100 && asked(path).size() < count; ++i) user().settle(100ms);
    return asked(path).size() >= count;
  }

  void openCard(const Language& language) {
    openSidebarEntry(language.text(ht::kTrendTracker));
    if (HasFatalFailure()) return;
    // The coin's label shows that the tracker's answer has arrived and been drawn, not just that
    // the page has opened.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "BTCUSDT", 20s)) << user().describeShowing();
  }

  // Opens at 30 days and 4 hours; 7d by keyboard asks once, 30d again asks nothing.
  void validation(const Language& language) {
    // Taken anew for each language, because the earlier languages' requests are still in the
    // record. With none before, the opening makes 1 and the change to 7d makes 2.
    const auto before = asked(kPerformancePath).size();
    auto open = control(language.text(tt::kValidationButton), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "58.3%", 10s)) << user().describeShowing();
    ASSERT_TRUE(waitAsked(kPerformancePath, before + 1));
    EXPECT_EQ(asked(kPerformancePath).back(), "window_days=30&horizon_hours=4");
    // The arrow carries the sign, so -1.234 appears without a minus and with two decimals.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "▼1.23%"));
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(vt::kCollectingNote)));
    seePage("trend_validation_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(vt::kExplanation));
    choose("7d", "30d");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitAsked(kPerformancePath, before + 2));
    EXPECT_EQ(asked(kPerformancePath).back(), "window_days=7&horizon_hours=4");
    // Both windows get the same answer, so the figure returns after the change; waiting for it
    // lets the view settle before the keyboard goes on.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "58.3%", 10s));
    choose("30d", "7d");
    if (HasFatalFailure()) return;
    // Nothing can be waited for when no request is expected, so half a second is allowed for an
    // unwanted one to show up before the count is compared.
    user().settle(500ms);
    EXPECT_EQ(asked(kPerformancePath).size(), before + 2) << "30d was asked for already";
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(vt::kExplanation), 5s))
        << user().describeShowing();
  }

  // The segment `to` chosen by keyboard from the chosen one, `from`.
  void choose(const std::string& to, const std::string& from) {
    // Tab is expected to stop at the chosen segment of the group, so the caller must name the one
    // chosen now; the arrows do the rest.
    auto focus = tabTo(ATSPI_ROLE_RADIO_BUTTON, from, 20);
    ASSERT_TRUE(focus) << "Tab does not reach " << from << "; focus on "
                       << user().focused().describe();
    // Looks on both sides of the start without knowing the segments' order. From the middle of
    // three, Right goes to the last, Left back to the middle and Left again to the first; the loop
    // ends as soon as the wanted one has the focus. Only direct neighbours of the start are sure
    // to be reached.
    for (const char* key : {"Right", "Left", "Left"}) {
      auto now = user().focused();
      if (now && now.name() == to) break;
      user().press(key);
      user().settle(150ms);
    }
    auto chosen = user().focused();
    ASSERT_TRUE(chosen && chosen.name() == to) << "the arrows do not reach " << to;
    // Having the focus is not the same as being chosen; space is pressed only if the arrows have
    // not chosen the segment already.
    if (!chosen.has(ATSPI_STATE_CHECKED)) user().press("space");
    user().settle(200ms);
  }

  // Clicks only when the control is off, since a click on one that is on would turn it off again.
  // That matters from the second language on, when the settings saved before may already be in
  // place. The new state is then awaited for up to three seconds.
  void ensureChecked(const Element& control) {
    if (!control.has(ATSPI_STATE_CHECKED)) user().click(control);
    for (int i = 0; i < 30 && !control.has(ATSPI_STATE_CHECKED); ++i) user().settle(100ms);
    EXPECT_TRUE(control.has(ATSPI_STATE_CHECKED)) << control.describe();
  }

  // The switch, the Emerging chip and 30 minutes by mouse; the history over the dialog; Save.
  void alerts(const Language& language) {
    // Makes its choices, opens and closes the history on top of them, and only then saves, so the
    // saved body also shows that the unsaved choices outlived the second dialog.
    auto open = control(language.text(tt::kAlertsButton), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(at::kExplanation), 10s))
        << user().describeShowing();
    auto toggle = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(at::kEnable), 5s);
    ASSERT_TRUE(toggle) << user().describeShowing();
    ensureChecked(toggle);
    auto chip = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(tt::kEmerging), 5s);
    ASSERT_TRUE(chip) << user().describeShowing();
    ensureChecked(chip);
    auto cooldown = user().waitFor(ATSPI_ROLE_COMBO_BOX, language.text(at::kCooldown), 5s);
    ASSERT_TRUE(cooldown) << user().describeShowing();
    user().click(cooldown);
    const auto thirty = "30 " + language.text(at::kMinutes);
    auto item = user().waitFor(ATSPI_ROLE_MENU_ITEM, thirty, 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().click(item);
    // The open menu has to be gone before keys are sent, or it would take them itself.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_MENU_ITEM, thirty, 5s));
    // Reached again by Tab, the focused object, in the tree, is the chooser by its name here.
    user().press("shift+Tab");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_COMBO_BOX, language.text(at::kCooldown), 20))
        << "focus on " << user().focused().describe();
    EXPECT_EQ(user().focusedAnywhere().name(), language.text(at::kCooldown));
    seePage("trend_alerts_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(at::kExplanation));
    alertHistory(language);
    if (HasFatalFailure()) return;

    // Counted just before the click, so that the PUT awaited below is this language's and not one
    // left from an earlier round.
    const auto saves = asked(kSettingsPath).size();
    auto save = control(language.text(at::kSave), 5s);
    ASSERT_TRUE(save) << user().describeShowing();
    user().click(save);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(at::kSaved), 10s))
        << user().describeShowing();
    // Saving closes the dialog by itself; no Escape is sent here.
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(at::kExplanation), 5s));
    ASSERT_TRUE(waitAsked(kSettingsPath, saves + 1));
    // Compared as text, so the order of the keys and the absence of spaces count too. It holds
    // exactly the choices made above: switched on, the one stage "emerging", 30 minutes.
    EXPECT_EQ(asked(kSettingsPath).back(),
              R"({"enabled":true,"lifecycles":["emerging"],"cooldown_minutes":30})");
    seePage("trend_alerts_saved_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            "BTCUSDT");

    // Opened again, the dialog shows what was stored; Escape leaves it.
    user().click(control(language.text(tt::kAlertsButton), 5s));
    auto again = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(at::kEnable), 5s);
    ASSERT_TRUE(again) << user().describeShowing();
    // The tracker route still says "enabled": false, so a checked switch can only come from what
    // was saved.
    EXPECT_TRUE(again.has(ATSPI_STATE_CHECKED));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(at::kExplanation), 5s))
        << user().describeShowing();
  }

  // Opens at 30 days of all statuses; Delivered asks once; Close leaves the alerts beneath.
  void alertHistory(const Language& language) {
    const auto before = asked(kHistoryPath).size();
    auto open = control(language.text(at::kHistoryAction), 5s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(at::kHistoryExplanation), 10s))
        << user().describeShowing();
    // The suppressed event names no direction and no earlier stage.
    const auto held = "2025-03-04 04:55 · " + language.text(tt::kNeutral) + " · " +
                      language.text(at::kHeldByCooldown);
    // Built from what the event lacks: no direction reads as neutral, and no delivery status reads
    // as held by the cooldown.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, held, 10s)) << user().describeShowing();
    // An event without an earlier stage is shown as coming from Dormant.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "ETHUSDT · " + language.text(tt::kDormant) + " → " +
                                                  language.text(tt::kFailed)));
    ASSERT_TRUE(waitAsked(kHistoryPath, before + 1));
    // Only the start of the query is compared, so further parameters may follow the status.
    EXPECT_TRUE(asked(kHistoryPath).back().starts_with("window_days=30&status=ALL"))
        << asked(kHistoryPath).back();
    seePage("trend_alert_history_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL,
            language.text(at::kHistoryExplanation));
    // The chip's name is the status and its count, "Delivered 2" in English, with the 2 from
    // status_counts.
    auto delivered =
        user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(at::kDelivered) + " 2", 5s);
    ASSERT_TRUE(delivered) << user().describeShowing();
    user().click(delivered);
    ASSERT_TRUE(waitAsked(kHistoryPath, before + 2));
    EXPECT_TRUE(asked(kHistoryPath).back().starts_with("window_days=30&status=DELIVERED"))
        << asked(kHistoryPath).back();
    auto close = control(language.text(at::kClose), 5s);
    ASSERT_TRUE(close) << user().describeShowing();
    user().click(close);
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(at::kHistoryExplanation), 5s))
        << user().describeShowing();
    // Close may take away only the upper dialog; were the alerts gone as well, the caller would
    // find no Save button.
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(at::kExplanation), 5s))
        << "the alerts dialog stays beneath";
  }
};

TEST_F(TrendAlertsWalk, AMemberValidatesAndSetsLifecycleAlertsInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // The steps run inside a lambda, and a fatal assertion in a helper does not leave it, hence the
  // check after each step.
  inEveryLanguage(ht::kTrendTracker, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    validation(language);
    if (HasFatalFailure()) return;
    alerts(language);
  });
}

}  // namespace
}  // namespace e2e
