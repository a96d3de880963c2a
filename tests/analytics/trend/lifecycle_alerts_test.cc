// Lifecycle alerts: the form built from the stored settings, the PUT body, and the save
// against the loopback service writing the stored settings into the card (or not, when the
// card is gone or the save failed).

#include "analytics/trend/alerts/lifecycle_alerts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/trend/trend_tracker_card.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using texts::Language;
using namespace trend;

// Follows the alert settings from the card into a form, out as a PUT body, and back into the card.
// The form tests call LifecycleAlertsForm directly with JSON. The save tests open a
// LifecycleAlertsEditor over a real card and the loopback service, and pump the main loop until
// the save has ended. A successful save writes the opened settings with the answer laid over them,
// not the values that were sent, so a short answer leaves the other settings as they were. The
// editor must not keep the card alive, which the last tests rely on.
constexpr char kPath[] = "/dashboard/trend-tracker/alert-settings";
// The stages offered when the settings name none. The order counts, because the body lists the
// chosen stages in the order in which they are offered.
const std::vector<std::string> kSeven = {"accelerating", "emerging", "reversing", "exhausting",
                                         "confirmed",    "failed",   "dormant"};

TEST(LifecycleAlertsForm, ReadsTheStoredSettingsLeniently) {
  // `enabled` is true only for a JSON true; the text "true" and the number 1 are off. The cooldown
  // also accepts text, so "30" reads 30, but it must be among the offered choices: 45 is not in 5,
  // 15, 30, 60 and becomes 15. Offered lists lose duplicates and nulls, so 10, "20", 10 becomes
  // 10, 20. A choice list that is not a list leaves nothing to offer, unlike an absent one, which
  // gives the defaults, and the cooldown is still 15.
  const struct {
    const char* name;
    json settings;
    bool enabled;
    std::vector<std::string> choices;
    std::vector<int> cooldowns;
    int cooldown;
  } cases[] = {
      {"nothing stored", json::object(), false, kSeven, {5, 15, 30, 60}, 15},
      {"not an object", json::array({1}), false, kSeven, {5, 15, 30, 60}, 15},
      {"a stored 45 reads 15",
       {{"enabled", true}, {"cooldown_minutes", 45}},
       true,
       kSeven,
       {5, 15, 30, 60},
       15},
      {"a stored choice", {{"cooldown_minutes", "30"}}, false, kSeven, {5, 15, 30, 60}, 30},
      {"enabled as text is off", {{"enabled", "true"}}, false, kSeven, {5, 15, 30, 60}, 15},
      {"enabled as a number is off", {{"enabled", 1}}, false, kSeven, {5, 15, 30, 60}, 15},
      {"the service's own choices",
       {{"lifecycle_choices", {"failed", "emerging", "failed", nullptr}},
        {"cooldown_choices", {10, "20", 10}},
        {"cooldown_minutes", 20}},
       false,
       {"failed", "emerging"},
       {10, 20},
       20},
      {"choices that are no list",
       {{"lifecycle_choices", 3}, {"cooldown_choices", "x"}},
       false,
       {},
       {},
       15},
  };
  for (const auto& c : cases) {
    const auto form = LifecycleAlertsForm::fromSettings(c.settings);
    EXPECT_EQ(form.alertsEnabled, c.enabled) << c.name;
    EXPECT_EQ(form.lifecycleChoices, c.choices) << c.name;
    EXPECT_EQ(form.cooldownChoices, c.cooldowns) << c.name;
    EXPECT_EQ(form.cooldownMinutes, c.cooldown) << c.name;
  }
  // The hundred names all differ, so the limit is what shortens the list and not the dropping of
  // duplicates.
  json many = json::array();
  for (int i = 0; i < 100; ++i) many.push_back("stage" + std::to_string(i));
  EXPECT_EQ(
      LifecycleAlertsForm::fromSettings({{"lifecycle_choices", many}}).lifecycleChoices.size(),
      kAlertChoiceLimit);
}

TEST(LifecycleAlertsForm, TheBodyInItsOrderWithTheChosenStagesInChoiceOrder) {
  // A stored stage may be a number: 7 reads as "7" and is sent because "7" is offered, while
  // "sideways" is not offered and is left out. Toggling "failed" before "accelerating" still sends
  // "accelerating" first, as in kSeven.
  const struct {
    const char* name;
    json settings;
    std::vector<std::string> toggled;
    std::string body;
    // Alerts that are on with no stage chosen can't be saved; alerts that are off can, with an
    // empty list. The body is compared only where saving is allowed.
    bool canSave;
  } cases[] = {
      {"off without chips",
       json::object(),
       {},
       R"({"enabled":false,"lifecycles":[],"cooldown_minutes":15})",
       true},
      {"on without chips", {{"enabled", true}}, {}, "", false},
      {"failed then accelerating",
       {{"enabled", true}, {"cooldown_minutes", 60}},
       {"failed", "accelerating"},
       R"({"enabled":true,"lifecycles":["accelerating","failed"],"cooldown_minutes":60})",
       true},
      {"a stored stage not offered is not sent",
       {{"enabled", true}, {"lifecycles", {"sideways", 7}}, {"lifecycle_choices", {"7", "failed"}}},
       {},
       R"({"enabled":true,"lifecycles":["7"],"cooldown_minutes":15})",
       true},
      {"toggled twice is off",
       {{"lifecycles", {"emerging"}}},
       {"emerging"},
       R"({"enabled":false,"lifecycles":[],"cooldown_minutes":15})",
       true},
  };
  for (const auto& c : cases) {
    auto form = LifecycleAlertsForm::fromSettings(c.settings);
    // Toggles as a chip does: erase returns 0 when the word was not in the set, and only then is
    // it inserted. The stored "emerging" of the last case is therefore switched off by its single
    // toggle.
    for (const auto& word : c.toggled)
      if (!form.selectedLifecycles.erase(word)) form.selectedLifecycles.insert(word);
    EXPECT_EQ(form.canSave(), c.canSave) << c.name;
    if (c.canSave) {
      EXPECT_EQ(form.body().dump(), c.body) << c.name;
    }
  }
}

TEST(LifecycleAlertsForm, TheSavedSettingsAreTheOpenedOnesUnderTheAnswer) {
  // Opened with a cooldown that is not offered and a key that the form has no field for. The form
  // shows 15, yet the saved settings must keep 45 unless the answer gives another value, and must
  // carry quiet_hours through.
  auto form = LifecycleAlertsForm::fromSettings({{"enabled", false},
                                                 {"lifecycles", {"failed"}},
                                                 {"cooldown_minutes", 45},
                                                 {"quiet_hours", "22-07"}});
  // Edits made after opening. They must appear in the result only where the answer repeats them,
  // as the last case does.
  form.alertsEnabled = true;
  form.selectedLifecycles = {"emerging"};
  const struct {
    const char* name;
    json answer;
    json enabled;
    json lifecycles;
    json cooldown;
  } cases[] = {
      // What was sent but not answered is not known to be stored.
      {"an answer without enabled", {{"cooldown_minutes", 30}}, false, {"failed"}, 30},
      {"an answer that disagrees", {{"enabled", false}}, false, {"failed"}, 45},
      {"an empty answer", json::object(), false, {"failed"}, 45},
      {"the whole stored object",
       {{"enabled", true}, {"lifecycles", {"emerging"}}, {"cooldown_minutes", 15}},
       true,
       {"emerging"},
       15},
  };
  for (const auto& c : cases) {
    const auto saved = form.settingsAfterSave(c.answer);
    EXPECT_EQ(saved["enabled"], c.enabled) << c.name;
    EXPECT_EQ(saved["cooldown_minutes"], c.cooldown) << c.name;
    EXPECT_EQ(saved["lifecycles"], c.lifecycles) << c.name;
    EXPECT_EQ(saved["quiet_hours"], "22-07") << c.name;
    // The opened settings had no choice lists; the saved ones get the defaults that the form was
    // offering, seven stages and four cooldowns.
    EXPECT_EQ(saved["lifecycle_choices"].size(), 7u) << c.name;
    EXPECT_EQ(saved["cooldown_choices"], json({5, 15, 30, 60})) << c.name;
  }
  EXPECT_EQ(cooldownLabel(5, Language::English), "5 minutes");
  EXPECT_EQ(cooldownLabel(60, Language::TraditionalChinese), "60 分鐘");
}

// Runs an editor against a card that already holds settings. Tests own both by shared pointer, so
// that they can drop either one in the middle of a save.
class LifecycleAlertsSaveTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "UTC");
    card_ = makeCard();
    // The stored 45 is not an offered cooldown. It lets tests tell an untouched card (45) from the
    // form's own value (15) and from an answered one (30).
    card_->replaceAlertSettings(
        {{"enabled", false}, {"lifecycles", {"failed"}}, {"cooldown_minutes", 45}});
  }
  std::shared_ptr<TrendTrackerCard> makeCard() {
    return std::make_shared<TrendTrackerCard>(TrendTrackerCard::Services{.api = api_,
                                                                         .clock = *clock_,
                                                                         .foreground = foreground_,
                                                                         .preferences = nullptr,
                                                                         .scope = std::nullopt},
                                              TrendTrackerCard::Host{});
  }
  // The editor and the card use the api, session and service of the base fixture, so they go
  // first.
  void TearDown() override {
    editor_.reset();
    card_.reset();
    SessionServiceTest::TearDown();
  }
  // Each call replaces the editor with one that reads the card's present settings, so choices made
  // in an earlier editor are gone. closed_ and messages_ carry on across calls.
  void open() {
    editor_ = std::make_shared<LifecycleAlertsEditor>(
        api_, card_, Language::English,
        LifecycleAlertsEditor::Window{
            .close = [this] { ++closed_; },
            .showMessage = [this](const std::string& m) { messages_.push_back(m); }});
  }
  // False means that the save was still running after ten seconds, so callers assert on it.
  bool settled() {
    return support::pumpUntil([&] { return !editor_->saving(); }, 10s);
  }
  // Needs a card that holds an answer: it must not be called after card_ is reset or on a card
  // with no settings written yet.
  json stored() const { return (*card_->answer())["alert_settings"]; }

  // Must stay declared before foreground_, which is built from *clock_; members are initialised in
  // the order of their declaration.
  std::shared_ptr<support::ManualClock> clock_ =
      std::make_shared<support::ManualClock>(std::chrono::system_clock::now());
  core::AppForegroundState foreground_{*clock_};
  std::shared_ptr<TrendTrackerCard> card_;
  std::shared_ptr<LifecycleAlertsEditor> editor_;
  int closed_ = 0;
  std::vector<std::string> messages_;
};

// The form starts with the stored "failed" and with 15 in place of 45. Adding "accelerating" gives
// the body below, with both stages in choice order. The answer holds only a cooldown of 30, so
// that is the only stored setting that takes a new value.
TEST_F(LifecycleAlertsSaveTest, ASaveSendsTheBodyAndTheBellFollowsTheAnswer) {
  service_->route("PUT", kPath, FakeService::Response::json(200, R"({"cooldown_minutes":30})"));
  open();
  EXPECT_EQ(editor_->form().cooldownMinutes, 15);
  editor_->setAlertsEnabled(true);
  editor_->toggleLifecycle("accelerating");
  editor_->save();
  // save() raises the flag before it returns, which is what keeps a second press from sending the
  // body twice.
  EXPECT_TRUE(editor_->saving());
  EXPECT_FALSE(editor_->saveEnabled());
  // The body compared below has no "emerging", which shows that the toggle was ignored.
  editor_->toggleLifecycle("emerging");  // inputs are held while saving
  ASSERT_TRUE(service_->waitForRequests(1));
  // Waits for the closing and not merely for the request, since the card is written only after the
  // answer has come back.
  ASSERT_TRUE(support::pumpUntil([&] { return closed_ == 1; }, 10s));
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.path, kPath);
  EXPECT_EQ(request.rawQuery, "");
  EXPECT_EQ(request.body,
            R"({"enabled":true,"lifecycles":["accelerating","failed"],"cooldown_minutes":15})");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
  EXPECT_TRUE(request.header("Content-Type").value_or("").starts_with("application/json"));
  // The answer names no "enabled": the bell stays as it was when the dialog opened.
  EXPECT_FALSE(card_->lifecycleAlertsEnabled());
  EXPECT_EQ(stored()["lifecycles"], json({"failed"}));
  EXPECT_EQ(stored()["cooldown_minutes"], 30);
  // The card had no cooldown choices before the save, so their presence shows that the form's
  // lists are stored as well.
  EXPECT_EQ(stored()["cooldown_choices"], json({5, 15, 30, 60}));
  EXPECT_EQ(messages_, (std::vector<std::string>{"Trend Tracker alerts saved"}));
  open();  // a reopened dialog shows the opened settings with the answer over them
  EXPECT_FALSE(editor_->form().alertsEnabled);
  EXPECT_EQ(editor_->form().selectedLifecycles, (std::set<std::string>{"failed"}));
  EXPECT_EQ(editor_->form().cooldownMinutes, 30);
}

TEST_F(LifecycleAlertsSaveTest, AFailedSaveKeepsTheChoicesAndTheCard) {
  // A save succeeds only with status 200 and an object as its body. A list with 200 fails, and so
  // does an empty object with 201.
  const struct {
    const char* name;
    FakeService::Response response;
  } failures[] = {{"server error", FakeService::Response::apiError(500, "internal", "db down")},
                  {"not an object", FakeService::Response::json(200, "[1]")},
                  {"created", FakeService::Response::json(201, "{}")}};
  for (const auto& f : failures) {
    service_->route("PUT", kPath, f.response);
    messages_.clear();
    open();
    editor_->toggleLifecycle("dormant");
    editor_->chooseCooldown(60);
    editor_->save();
    ASSERT_TRUE(settled()) << f.name;
    // The dialog stays open with the user's choices in place and saving enabled, so the same save
    // can be tried again.
    EXPECT_EQ(closed_, 0) << f.name;
    EXPECT_EQ(editor_->form().cooldownMinutes, 60) << f.name;
    EXPECT_TRUE(editor_->form().selectedLifecycles.contains("dormant")) << f.name;
    EXPECT_TRUE(editor_->saveEnabled()) << f.name;
    // The message is the general one; the service's "db down" is not shown.
    EXPECT_EQ(messages_,
              (std::vector<std::string>{"Could not save Trend Tracker alerts. Please try again."}))
        << f.name;
    EXPECT_EQ(stored()["cooldown_minutes"], 45) << f.name;
    // A successful save would have added cooldown_choices, so their absence, along with the old
    // 45, shows that nothing was written.
    EXPECT_FALSE(stored().contains("cooldown_choices")) << f.name;
  }
}

TEST_F(LifecycleAlertsSaveTest, WithTheCardGoneNothingIsWrittenOrSaid) {
  // Runs once with a good answer and once with an error, because the success message and the
  // failure message must both be withheld.
  for (const auto& response : {FakeService::Response::json(200, R"({"enabled":true})"),
                               FakeService::Response::apiError(500, "internal")}) {
    auto delayed = response;
    // Leaves time to drop the card and the editor before the answer arrives.
    delayed.delay = 200ms;
    service_->route("PUT", kPath, delayed);
    // The service keeps its count from the first round, so the wait is for one request more than
    // before.
    const auto before = service_->requestCount();
    card_ = makeCard();
    card_->replaceAlertSettings({{"enabled", false}});
    open();
    editor_->save();
    ASSERT_TRUE(service_->waitForRequests(before + 1));
    std::weak_ptr<TrendTrackerCard> gone = card_;
    card_.reset();
    // Expiry right after the reset proves that card_ was the last owner, so neither the editor nor
    // the running save holds the card.
    ASSERT_TRUE(gone.expired());
    // The dialog closing meanwhile does not call the save off.
    std::weak_ptr<LifecycleAlertsEditor> editor = editor_;
    editor_.reset();
    // Pumps until nothing owns the editor any more, so that whatever the save still does has been
    // done before the messages and closings are checked.
    support::pumpUntil([&] { return editor.expired(); }, 5s);
    EXPECT_TRUE(editor.expired());
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(closed_, 0);
  }
}

TEST_F(LifecycleAlertsSaveTest, WithoutATokenSaveDoesNothing) {
  open();
  // The token is taken away after the dialog has opened, so the check has to be made in save()
  // itself.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  editor_->save();
  support::pumpFor(50ms);
  EXPECT_FALSE(editor_->saving());
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
