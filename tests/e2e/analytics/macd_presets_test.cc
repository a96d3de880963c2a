// The MACD presets as people meet them, in each of the four languages. A member opens Settings,
// Profiles, MACD Profile Settings, chooses another preset with the keyboard and saves it; the
// preparation card follows the service from preparing (with its progress) to ready. An
// administrator opens Settings, Systems, MACD Settings, both of its entries (Alert Controls,
// whose switches it changes and saves by keyboard, the presets page and a preset in its dialog)
// and goes back. The expected texts are the application's own.

#include <atomic>
#include <memory>
#include <string>

#include "account/area/account_area_texts.h"
#include "alerts/admin/alert_controls_texts.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/values/words/state_word_tables.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace pt = macd::preset_texts;
namespace st = common::settings_hub::settings_texts;
namespace at = account::area_texts;

// Walks the MACD preset pages as a member and as an administrator, against a fake service whose
// preparation moves on with the number of answers given rather than with time. The route handlers
// and the test share state through shared pointers: the preparation, a count of switch saves and
// the last switches sent. Both walks start and end on the home page, which is what lets the
// language be changed between rounds. The member's walk resets the preparation first, while the
// administrator's needs no reset because its stored answers are fixed.
constexpr char kPath[] = "/profile/macd-profiles";

// Serves both the member's page and the administrator's list. The presets differ in roles and
// periods so that a field tells which one is shown: confirm has fast 12 and signal 9 in
// balanced_intraday, but 6 and 4 in aggressive, and trend exists in aggressive alone.
json presets() {
  return json::array(
      {{{"preset_key", "balanced_intraday"},
        {"noise_level", "MEDIUM"},
        {"profiles",
         {{{"role", "early"}, {"fast_period", 8}, {"slow_period", 21}, {"signal_period", 5}},
          {{"role", "confirm"}, {"fast_period", 12}, {"slow_period", 26}, {"signal_period", 9}}}}},
       {{"preset_key", "aggressive"},
        {"noise_level", "HIGH"},
        {"sort_order", 20},
        {"profiles",
         {{{"role", "confirm"}, {"fast_period", 6}, {"slow_period", 13}, {"signal_period", 4}},
          {{"role", "trend"}, {"fast_period", 20}, {"slow_period", 50}, {"signal_period", 9}}}}}});
}

// The member's preparation as the service runs it: ready on the old preset; after the save,
// pending, two polls processing, then ready on the new one.
struct Preparation {
  // Counts the answers given since the save, the reply to the PUT included, not the GET requests
  // alone.
  std::atomic<int> polls{0};
  std::atomic<bool> saved{false};

  // Starts from the finished state on the old preset and overwrites what differs. Before a save it
  // returns early without counting, so loading the page any number of times does not move the
  // preparation on.
  json answer() {
    json body = {{"presets", presets()},
                 {"retention_days", 14},
                 {"warmup_bars", 200},
                 {"active_preset_key", "balanced_intraday"},
                 {"selected_preset_key", "balanced_intraday"},
                 {"status", "READY"},
                 {"progress_pct", 100}};
    if (!saved) return body;
    // The selection changes with the save, while active_preset_key stays on the old preset until
    // the preparation is over.
    body["selected_preset_key"] = "aggressive";
    // The increment returns the old value, so the first answer after the save is number 0.
    const int poll = polls++;
    // Answer 0, the PUT's own reply, is PENDING at 0; answers 1 and 2 are PROCESSING at 37.6. From
    // answer 3 on the branch below runs, and READY and 100 remain from the initial body.
    if (poll < 3) {
      body["pending_preset_key"] = "aggressive";
      body["status"] = poll == 0 ? "PENDING" : "PROCESSING";
      body["progress_pct"] = poll == 0 ? 0 : 37.6;
    } else {
      body["active_preset_key"] = "aggressive";
    }
    return body;
  }
  // Clears saved first: a request arriving between the two lines then gets the old ready answer.
  // The other way round it could be answered as PENDING and use up a count.
  void reset() {
    saved = false;
    polls = 0;
  }
};

// Fixture for both walks. Its routes hold shared pointers to the state, so they can run on the
// service's thread without reaching into the fixture.
class MacdPresetsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A local copy, because a lambda cannot capture a member by name; capturing this copy also
    // keeps the fixture itself out of the handlers.
    auto preparation = preparation_;
    service_->route("GET", kPath, [preparation](const FakeService::Request&) {
      return FakeService::Response::json(200, preparation->answer().dump());
    });
    // The whole body is compared, so another preset or an additional field is refused with 400 and
    // the preparation does not start.
    service_->route("PUT", kPath, [preparation](const FakeService::Request& request) {
      if (json::parse(request.body, nullptr, false) != json{{"preset_key", "aggressive"}})
        return FakeService::Response::apiError(400, "bad_preset");
      // Set before answer() runs; otherwise the reply to the save would still report the old
      // preset as ready.
      preparation->saved = true;
      return FakeService::Response::json(200, preparation->answer().dump());
    });
    // The stored switches: the sound and crossovers on. The saved map is not stored, so each
    // language starts from the same switches.
    service_->route(
        "GET", "/tenant/notifications",
        FakeService::Response::json(
            200, R"({"alert_sound_enabled":true,"macd_crossover_alerts_enabled":true})"));
    auto saves = controlsSaves_;
    auto last = lastControls_;
    service_->route("PUT", "/tenant/notifications", [saves, last](const FakeService::Request& r) {
      *last = json::parse(r.body, nullptr, false);
      // Raised after the body is stored: a test that has seen the new count can read the plain
      // JSON value without racing the handler.
      ++*saves;
      return FakeService::Response::json(200, r.body);
    });
    // The administrator's route answers with the bare array, while the member's wraps the same
    // array in "presets".
    service_->route("GET", "/admin/macd-profile-presets",
                    FakeService::Response::json(200, presets().dump()));
  }

  // The next language through the hub, back home.
  void nextLanguage(std::size_t i) {
    // Reads entry i + 1, so i must not be the last language; both tests check that before calling.
    switchLanguage(kAppLanguages[i], kAppLanguages[i + 1], kAppLanguages[i + 1].settings, 10s);
  }

  // Expects the home page. A failure here ends this helper alone, so callers check HasFatalFailure
  // before going on.
  void openSettings(const AppLanguage& lang) {
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 20s);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
  }

  // Home, Settings, Profiles, MACD Profile Settings; another preset by keyboard, Save, the card
  // from preparing to ready; back home.
  void walkTheMemberSettings(const AppLanguage& lang) {
    const std::string tag = lang.tag;
    // The language before left the service ready on aggressive. Without this, the new round would
    // open with that preset in use and choosing it would be no change to save.
    preparation_->reset();
    openSettings(lang);
    if (HasFatalFailure()) return;
    auto profiles = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kProfiles), 10s);
    ASSERT_TRUE(profiles) << user().describeShowing();
    user().click(profiles);
    auto entry =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(at::kMacdProfileSettings), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);

    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(pt::kReady), 20s))
        << user().describeShowing();
    // This element is kept for the whole walk: its sensitivity is read again during the
    // preparation and after it.
    auto chooser = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, lang.text(pt::kChooser), 5s);
    ASSERT_TRUE(chooser) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, lang.text(pt::kIntro))) << user().describeShowing();
    auto save = user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kSave));
    ASSERT_TRUE(save) << user().describeShowing();
    // The preset shown is the one selected, so there is nothing to save yet.
    EXPECT_FALSE(save.has(ATSPI_STATE_SENSITIVE)) << "Save is offered for the preset in use";
    seePage("macd_profile_settings_" + tag + ".png", ATSPI_ROLE_LABEL, lang.text(pt::kReady));

    // The chooser by keyboard: Tab to it, open it, down to the second preset, Return.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, lang.text(pt::kChooser), 40))
        << "Tab does not reach the chooser; focus on " << user().focused().describe();
    user().press("space");
    // Position 3 in the label table has to be the name of "aggressive", the one preset the PUT
    // route accepts.
    const std::string aggressiveName = lang.text(values::kMacdPresetLabels[3]);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LIST_ITEM, aggressiveName, 5s))
        << user().describeShowing();
    seePage("macd_profile_chooser_" + tag + ".png", ATSPI_ROLE_LIST_ITEM, aggressiveName);
    // Focus is checked before each press, so the loop presses nothing if the option already has it
    // and stops as soon as it is reached, after six presses at most.
    for (int i = 0; i < 6 && user().focused().name() != aggressiveName; ++i) {
      user().press("Down");
      user().settle(100ms);
    }
    ASSERT_EQ(user().focused().name(), aggressiveName) << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LIST_ITEM, aggressiveName, 5s))
        << user().describeShowing();
    // The chosen preset may reach the button a little later, so its state is read again for up to
    // 50 x 100 ms = 5 s.
    for (int i = 0; i < 50 && !save.has(ATSPI_STATE_SENSITIVE); ++i) user().settle(100ms);
    ASSERT_TRUE(save.has(ATSPI_STATE_SENSITIVE)) << "Save is not offered for another preset";
    // Two role cards: the preset has confirm and trend only, with its own periods.
    const auto field = [&](const texts::TextRow& role, const texts::TextRow& caption) {
      // A period field is found by its role label, a space and its caption. An absent card gives
      // an empty element, which the check for the early role relies on.
      return user().find(ATSPI_ROLE_TEXT, lang.text(role) + " " + lang.text(caption));
    };
    // In this label table 0 is early, 2 confirm and 3 trend. Trend fast 20 and confirm signal 4
    // come from aggressive; the old preset has no trend and a confirm signal of 9.
    auto trendFast = field(values::kMacdRoleLabels[3], pt::kFast);
    ASSERT_TRUE(trendFast) << user().describeShowing();
    EXPECT_EQ(trendFast.text(), "20");
    EXPECT_EQ(field(values::kMacdRoleLabels[2], pt::kSignal).text(), "4");
    EXPECT_FALSE(field(values::kMacdRoleLabels[0], pt::kFast)) << "an early card for no profile";
    user().click(save);

    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, lang.text(pt::kSaved), 10s))
        << user().describeShowing();
    // The service's 37.6 appears rounded. This state lasts for answers 1 and 2 alone, so the
    // checks down to the picture have to finish before the next poll brings READY; slow steps do
    // not belong between them.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "38%", 20s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, lang.text(pt::kPreparing)))
        << user().describeShowing();
    EXPECT_FALSE(chooser.has(ATSPI_STATE_SENSITIVE)) << "the chooser is open while preparing";
    seePage("macd_profile_preparing_" + tag + ".png", ATSPI_ROLE_LABEL, "38%");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(pt::kReady), 30s))
        << user().describeShowing();
    // Ready appears with the fourth answer, and the progress text has to leave with the
    // preparation.
    EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "38%")) << "the progress stays once ready";
    EXPECT_TRUE(chooser.has(ATSPI_STATE_SENSITIVE));
    seePage("macd_profile_ready_" + tag + ".png", ATSPI_ROLE_LABEL, lang.text(pt::kReady));

    // Back to Profiles, the hub and home.
    user().press("Escape");
    // Each Escape leaves one level, and the next is pressed after the page it leads to is on
    // screen, so no key press lands on a page that is still closing.
    ASSERT_TRUE(
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(at::kMacdProfileSettings), 10s))
        << "not back in Profiles; showing:\n"
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kProfiles), 10s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  // The workspace's switches as stored; "Play sound" off and one MACD switch on by keyboard,
  // Save, the saved message, and the whole map sent.
  void walkTheAlertControls(const AppLanguage& lang) {
    // Expects the Alert Controls page to be open already and leaves it open for the caller.
    const std::string tag = lang.tag;
    const auto sound = lang.text(alerts::alert_controls_texts::kPlaySound);
    auto playSound = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, sound, 10s);
    ASSERT_TRUE(playSound) << user().describeShowing();
    // The switch can be on screen before the stored value reaches it. Toggling it too soon would
    // start from the wrong state, so it gets up to 5 s to show as on.
    for (int i = 0; i < 50 && !playSound.has(ATSPI_STATE_CHECKED); ++i) user().settle(100ms);
    ASSERT_TRUE(playSound.has(ATSPI_STATE_CHECKED)) << "the stored sound switch shows off";
    seePage("alert_controls_" + tag + ".png", ATSPI_ROLE_TOGGLE_BUTTON, sound);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, sound, 40)) << user().focused().describe();
    user().press("space");
    const auto exits = lang.text(alerts::alert_controls_texts::kMacdExit);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, exits, 20)) << user().focused().describe();
    user().press("space");
    // Earlier languages have saved as well, so the count is taken just before this save and
    // exactly one more is expected.
    const auto saves = controlsSaves_->load();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, lang.text(alerts::alert_controls_texts::kSave), 20))
        << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL,
                                         lang.text(alerts::alert_controls_texts::kSaved), 10s))
        << user().describeShowing();
    EXPECT_EQ(controlsSaves_->load(), saves + 1);
    // The service stored two switches, yet the save has to carry eleven, the absent ones as false.
    // Sound went from true to false, exits from false to true, and crossovers stay true untouched.
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(*lastControls_, (json{{"alert_sound_enabled", false},
                                    {"macd_confirm_trend_alerts_only", false},
                                    {"macd_crossover_alerts_enabled", true},
                                    {"macd_direction_change_alerts_enabled", false},
                                    {"macd_divergence_alerts_enabled", false},
                                    {"macd_exit_alerts_enabled", true},
                                    {"macd_profile_alignment_alerts_enabled", false},
                                    {"price_oi_extreme_alerts_enabled", false},
                                    {"price_oi_mtf_alignment_alerts_enabled", false},
                                    {"price_oi_position_build_alerts_enabled", false},
                                    {"price_oi_squeeze_liquidation_alerts_enabled", false}}));
  }

  // Home, Settings, Systems, MACD Settings; Alert Controls and back; Profile Presets, a preset
  // in the editor and back; home.
  void walkTheAdministratorHub(const AppLanguage& lang) {
    const std::string tag = lang.tag;
    openSettings(lang);
    if (HasFatalFailure()) return;
    auto systems = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 10s);
    ASSERT_TRUE(systems) << user().describeShowing();
    user().click(systems);
    auto hub = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kHubTitle), 10s);
    if (!hub) {
      // Settings just rebuilt in the new language can take a click before it stands: once more.
      user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 5s));
      // The second click needs its own wait; if the entry is still absent, the assertion below
      // reports what is on screen.
      hub = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kHubTitle), 10s);
    }
    ASSERT_TRUE(hub) << user().describeShowing();
    // The button was found by part of its text, so its full name is handed on for the exact
    // lookup.
    seePage("macd_systems_menu_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, hub.name());
    user().click(hub);

    auto alerts =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kAlertControls), 10s);
    ASSERT_TRUE(alerts) << user().describeShowing();
    ASSERT_TRUE(
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kProfilePresets), 5s))
        << user().describeShowing();
    seePage("macd_settings_hub_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, alerts.name());
    user().click(alerts);
    // The entry and the page title share their words. Waiting for the button to go shows that the
    // menu was left, and the label role below then finds the title.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, alerts.name(), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(pt::kAlertControls), 5s))
        << user().describeShowing();
    walkTheAlertControls(lang);
    if (HasFatalFailure()) return;
    user().press("Escape");

    // Looked up after the Escape from Alert Controls, so finding it also proves the return to the
    // MACD Settings menu.
    auto presetsEntry =
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kProfilePresets), 10s);
    ASSERT_TRUE(presetsEntry) << "not back in MACD Settings; showing:\n"
                              << user().describeShowing();
    user().click(presetsEntry);
    // The key in brackets is part of the entry's name and is the same in every language, so the
    // preset is found without its translated label.
    auto edit = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "(aggressive)", 20s);
    ASSERT_TRUE(edit) << user().describeShowing();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "(balanced_intraday)", 2s));
    seePage("macd_preset_list_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, edit.name());
    user().click(edit);
    const std::string confirmFast =
        lang.text(values::kMacdRoleLabels[2]) + " " + lang.text(pt::kFastPeriod);
    auto fast = user().waitFor(ATSPI_ROLE_TEXT, confirmFast, 10s);
    ASSERT_TRUE(fast) << user().describeShowing();
    // Confirm fast is 6 in aggressive and 12 in balanced_intraday, so this proves that the right
    // preset was opened.
    EXPECT_EQ(fast.text(), "6");
    seePage("macd_preset_editor_" + tag + ".png", ATSPI_ROLE_TEXT, confirmFast);
    user().press("Escape");
    // The field's disappearance marks the dialog as closed; the list must then be back before the
    // next Escape, which leaves the list itself.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_TEXT, confirmFast, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "(aggressive)", 10s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(
        user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kProfilePresets), 10s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kHubTitle), 10s))
        << "not back in Systems; showing:\n"
        << user().describeShowing();
    // Two levels at once: from Systems to the settings hub, then home. The home page's Settings
    // button confirms both.
    user().press("Escape");
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  std::shared_ptr<Preparation> preparation_ = std::make_shared<Preparation>();
  std::shared_ptr<std::atomic<int>> controlsSaves_ = std::make_shared<std::atomic<int>>(0);
  // Null until the first PUT of the switches; read after the save count has been checked.
  std::shared_ptr<json> lastControls_ = std::make_shared<json>();
};

TEST_F(MacdPresetsWalk, AMemberChoosesAPresetAndFollowsItsPreparationInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    SCOPED_TRACE(kAppLanguages[i].tag);
    walkTheMemberSettings(kAppLanguages[i]);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kAppLanguages)) {
      nextLanguage(i);
      if (HasFatalFailure()) return;
    }
  }
  // Runs after the last language, over the recorded requests of the whole walk: both the loads and
  // the saves on this path must carry the signed-in member's token.
  for (const auto& r : service_->requests()) {
    if (r.path == kPath) {
      EXPECT_EQ(r.header("Authorization"), "Bearer tok-1");
    }
  }
}

// Sets up the administrator's answers before the application starts and signs in. The saved
// switches are not stored by the fake service, so the rounds need no reset between languages.
TEST_F(MacdPresetsWalk, AnAdministratorOpensTheMacdSettingsInFourLanguages) {
  serveAnAdministrator();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    SCOPED_TRACE(kAppLanguages[i].tag);
    walkTheAdministratorHub(kAppLanguages[i]);
    if (HasFatalFailure()) return;
    if (i + 1 < std::size(kAppLanguages)) {
      nextLanguage(i);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace e2e
