// Alert Sounds as a member meets it from Settings and Profiles: the switch, a mute and its
// resume, the beep count, a sound file chosen through the file dialog, Play and Stop, the
// default sound again, and the way back, by mouse and keyboard; then the page in each language.

#include <fstream>
#include <string>

#include "account/area/account_area_texts.h"
#include "alerts/sounds/alert_sound_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/hub_walk.h"

namespace e2e {
namespace {

namespace st = alerts::alert_sound_texts;

void putLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Two seconds of 16-bit mono silence at 8 kHz.
std::string silentWav() {
  constexpr uint32_t kRate = 8000;
  constexpr uint32_t kDataBytes = kRate * 2 * 2;
  std::string wav = "RIFF";
  putLe(wav, 36 + kDataBytes, 4);
  wav += "WAVEfmt ";
  putLe(wav, 16, 4);
  putLe(wav, 1, 2);
  putLe(wav, 1, 2);
  putLe(wav, kRate, 4);
  putLe(wav, kRate * 2, 4);
  putLe(wav, 2, 2);
  putLe(wav, 16, 2);
  wav += "data";
  putLe(wav, kDataBytes, 4);
  wav.append(kDataBytes, '\0');
  return wav;
}

class AlertSoundsWalk : public HubWalk {
 protected:
  // From home: Settings, Profiles, Alert Sounds, in `language`.
  void openAlertSounds(const AppLanguage& language) {
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings);
    ASSERT_TRUE(settings) << user().describeShowing();
    user().click(settings);
    const auto profilesRow = language.text(common::settings_hub::settings_texts::kProfiles);
    auto profiles = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, profilesRow);
    ASSERT_TRUE(profiles) << user().describeShowing();
    user().click(profiles);
    auto sounds =
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(account::area_texts::kAlertSounds));
    ASSERT_TRUE(sounds) << user().describeShowing();
    user().click(sounds);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, language.text(st::kSwitch)))
        << user().describeShowing();
  }

  // Waits until the control's description (what its line says) is `line`.
  bool saysLine(AtspiRole role, const std::string& name, const std::string& line,
                std::chrono::milliseconds limit = 5s) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
      if (auto control = user().find(role, name); control && control.description() == line)
        return true;
      user().settle(100ms);
    }
    auto control = user().find(role, name);
    ADD_FAILURE() << name << " says '" << (control ? control.description() : "<gone>") << "', not '"
                  << line << "'";
    return false;
  }
  // A menu button is a toggle button to a reader.
  Element button(const std::string& name, std::chrono::milliseconds limit = 5s) {
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
      for (auto role : {ATSPI_ROLE_PUSH_BUTTON, ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_MENU_ITEM})
        if (auto found = user().find(role, name)) return found;
      user().settle(100ms);
    }
    return {};
  }
  bool sensitive(const std::string& name) {
    auto control = button(name, 1s);
    return control && control.has(ATSPI_STATE_SENSITIVE);
  }
};

TEST_F(AlertSoundsWalk, AMemberSetsMutesChoosesPlaysAndRestoresTheAlertSound) {
  const auto ping = home_ / "ping.wav";
  std::ofstream(ping, std::ios::binary) << silentWav();
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  openAlertSounds(kAppLanguages[0]);
  if (HasFatalFailure()) return;
  seePage("alert_sounds.png", ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound");

  // The switch by mouse, then back on by the keyboard.
  auto toggle = user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound");
  ASSERT_TRUE(toggle);
  user().click(toggle);
  EXPECT_TRUE(saysLine(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound",
                       "Visual alerts remain visible while sound is off."));
  EXPECT_FALSE(sensitive("Temporarily mute alerts")) << "no mute while the sound is off";
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound", 20)) << user().describeShowing();
  user().press("space");
  EXPECT_TRUE(saysLine(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound", "Sound plays for new alerts."));

  // A mute from the menu, then the resume row.
  auto mute = button("Temporarily mute alerts");
  ASSERT_TRUE(mute) << user().describeShowing();
  user().click(mute);
  auto hour = button("Mute for 1 hour");
  ASSERT_TRUE(hour) << user().describeShowing();
  user().click(hour);
  auto resume = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Resume alert sound now");
  ASSERT_TRUE(resume) << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound"));
  EXPECT_EQ(
      user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound").description().rfind("Muted until ", 0),
      0u);
  seePage("alert_sounds_muted.png", ATSPI_ROLE_PUSH_BUTTON, "Resume alert sound now");
  user().click(resume);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Resume alert sound now"));
  EXPECT_FALSE(sensitive("Stop active alert sound"));

  // The beep count from its drop-down.
  auto count = user().find(ATSPI_ROLE_COMBO_BOX, "Default beep count");
  ASSERT_TRUE(count) << user().describeShowing();
  user().click(count);
  auto three = user().waitFor(ATSPI_ROLE_MENU_ITEM, "3");
  ASSERT_TRUE(three) << user().describeShowing();
  user().click(three);
  EXPECT_TRUE(saysLine(ATSPI_ROLE_PUSH_BUTTON, "Current Sound", "Default beep count: 3"));

  // A file through the dialog.
  auto current = user().find(ATSPI_ROLE_PUSH_BUTTON, "Current Sound");
  ASSERT_TRUE(current);
  user().click(current);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Cancel", 10s)) << user().describeShowing();
  // Home in the places, the file in the list, Open (the dialog keeps a typed path's completion
  // open past its close, which the toolkit complains of).
  auto home = user().waitFor(ATSPI_ROLE_LABEL, "Home", 5s);
  ASSERT_TRUE(home) << user().describeShowing();
  user().click(home);
  auto file = user().waitFor(ATSPI_ROLE_TABLE_CELL, "ping.wav", 5s);
  ASSERT_TRUE(file) << user().describeShowing();
  user().click(file);
  auto open = user().find(ATSPI_ROLE_PUSH_BUTTON, "Open");
  ASSERT_TRUE(open) << user().describeShowing();
  user().click(open);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Alert sound selected", 10s))
      << user().describeShowing();
  EXPECT_TRUE(saysLine(ATSPI_ROLE_PUSH_BUTTON, "Current Sound", "Custom sound: ping.wav"));
  seePage("alert_sounds_custom.png", ATSPI_ROLE_PUSH_BUTTON, "Use default sound");

  // Play, then Stop before its three plays end (the rows wait a moment after the dialog).
  auto play = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Play sound");
  ASSERT_TRUE(play) << user().describeShowing();
  for (int i = 0; i < 20 && !play.has(ATSPI_STATE_SENSITIVE); ++i) user().settle(100ms);
  user().click(play);
  auto stop = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Stop sound", 5s);
  ASSERT_TRUE(stop) << user().describeShowing();
  user().click(stop);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Play sound", 3s)) << user().describeShowing();

  // Back to the default sound.
  auto restore = user().find(ATSPI_ROLE_PUSH_BUTTON, "Use default sound");
  ASSERT_TRUE(restore);
  user().click(restore);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Default alert sound restored", 5s))
      << user().describeShowing();
  EXPECT_TRUE(saysLine(ATSPI_ROLE_PUSH_BUTTON, "Current Sound", "Default beep count: 3"));
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Use default sound"));

  // Escape leaves for Profiles.
  user().press("Escape");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Alert Sounds")) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Alert sound"));
}

TEST_F(AlertSoundsWalk, ThePageSpeaksEachLanguage) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  inEveryLanguage(dashboard::home_texts::kSettings, [&](const AppLanguage& language) {
    openAlertSounds(language);
    if (HasFatalFailure()) return;
    seePage(std::string("alert_sounds_") + language.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(st::kPlay));
    EXPECT_TRUE(
        saysLine(ATSPI_ROLE_TOGGLE_BUTTON, language.text(st::kSwitch), language.text(st::kOnLine)));
    // Tab reaches the beep count's chooser: the focused object, in the tree, is the chooser by
    // its name in this language. Tab on leaves it.
    const auto beeps = language.text(st::kBeepCount);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_COMBO_BOX, beeps, 30))
        << "focus on " << user().focused().describe();
    const auto focus = user().focusedAnywhere();
    EXPECT_EQ(focus.role(), ATSPI_ROLE_COMBO_BOX) << focus.describe();
    EXPECT_EQ(focus.name(), beeps);
    user().press("Tab");
    EXPECT_NE(user().focused().name(), beeps);
    // Alt+Left to Profiles, then Escape twice: Settings, home.
    user().press("alt+Left");
    ASSERT_TRUE(
        user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(account::area_texts::kAlertSounds)))
        << user().describeShowing();
    user().press("Escape");
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings))
        << user().describeShowing();
  });
}

}  // namespace
}  // namespace e2e
