// The Alert Sounds page under Xvfb with a scripted player on the manual clock: what each row says
// and allows as the sound is switched, muted, chosen, counted, previewed and put back.

#include "alerts/ui/alert_sound_settings_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fakes/scripted_sound_player.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Each test gets a real sound service whose outside parts are replaced: time moves by
// clock_->advance(), playback is recorded in script_, and the file dialog answers with chosen_.
// The page itself is built by open(), so a test can prepare these first.
class AlertSoundSettingsScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The base set-up may skip or fail, and GoogleTest would still carry on with this body.
    // Returning here keeps the code below from using members that were not made ready.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "member-token";
      f.email = "member@example.test";
    });
    // 2027-01-15 23:59 UTC; the tests run with TZ=UTC.
    clock_->advance(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::sys_days{2027y / 1 / 15} + 23h + 59min - clock_->now()));
    // The picker calls back inside the click and reads chosen_ at that moment, so a test changes
    // the answer between clicks by assigning it.
    service_ = std::make_unique<alerts::AlertSoundService>(alerts::AlertSoundConnections{
        .clock = clock_,
        .preferences = preferences_.get(),
        .newPlayer = support::scriptedSoundPlayers(script_),
        .pickFile = [this](platform::FileFilter,
                           platform::Callback<std::optional<std::string>> done) { done(chosen_); },
        .supportFolder = data_.path()});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(480, 800);
  }
  // The page holds a reference to the service, so it has to go before the service does, and the
  // service uses the clock and preferences of the base class, so the base comes last. After a
  // skipped set-up the pointers are null and the resets do nothing.
  void TearDown() override {
    window_.reset();
    screen_.reset();
    service_.reset();
    ScreenTest::TearDown();
  }
  // The window holds a single child, so a page opened earlier must be removed from it before this
  // is called again, as the last test does. The short pump lets GTK map and lay out the page.
  void open() {
    screen_ = std::make_unique<alerts::ui::AlertSoundSettingsScreen>(*scope_, *service_,
                                                                     [this] { ++backs_; });
    window_->add(*screen_);
    window_->show_all();
    support::pumpFor(20ms);
  }
  // Reads the widget's own flag and not that of its parents, so a row counts as disabled here when
  // the page disables that row itself.
  bool enabled(const char* name) const { return gtk_widget_get_sensitive(find(name)); }
  // Finds the choice inside the popover by name without opening it; "1h" looks for
  // "alert-sounds-mute:1h".
  void chooseMute(const std::string& value) {
    auto* menu = gtk_menu_button_get_popover(GTK_MENU_BUTTON(find("alert-sounds-mute")));
    auto* choice = support::findWidget(GTK_WIDGET(menu), "alert-sounds-mute:" + value);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(choice, nullptr);
    gtk_button_clicked(GTK_BUTTON(choice));
    support::pumpFor(10ms);
  }
  // The list counts from zero, so three beeps are entry 2.
  void chooseBeeps(int count) {
    gtk_combo_box_set_active(GTK_COMBO_BOX(find("alert-sounds-beep-count")), count - 1);
    support::pumpFor(10ms);
  }
  std::string subtitle(const std::string& row) const { return labelText(row + "-subtitle"); }

  // Serves both as the service's own folder and as the place where the tests create the file to
  // pick.
  support::TempDir data_{"alert-sound-page"};
  // Shared with the players the service creates, and driven by the same clock, so a beep ends when
  // a test advances the time.
  std::shared_ptr<support::SoundScript> script_ = std::make_shared<support::SoundScript>(clock_);
  // Empty stands for a cancelled dialog.
  std::optional<std::string> chosen_;
  std::unique_ptr<alerts::AlertSoundService> service_;
  std::unique_ptr<alerts::ui::AlertSoundSettingsScreen> screen_;
  int backs_ = 0;
};

TEST_F(AlertSoundSettingsScreenTest, TheSwitchAndTheMuteSayWhatSounds) {
  if (IsSkipped()) return;
  open();
  EXPECT_EQ(subtitle("alert-sounds-enabled"), "Sound plays for new alerts.");
  EXPECT_FALSE(showing("alert-sounds-resume"));

  chooseMute("tomorrow");  // at 23:59: one minute
  EXPECT_EQ(subtitle("alert-sounds-enabled"), "Muted until 2027-01-16 00:00");
  EXPECT_EQ(subtitle("alert-sounds-mute"), "Muted until 2027-01-16 00:00");
  EXPECT_TRUE(showing("alert-sounds-resume"));
  // A new mute replaces the old one and counts from now: 23:59 plus one hour is 00:59, not 01:00
  // as it would be if added to midnight.
  chooseMute("1h");
  EXPECT_EQ(subtitle("alert-sounds-mute"), "Muted until 2027-01-16 00:59");
  // Reads the stored settings back through the service, so the label alone cannot satisfy the
  // test.
  EXPECT_TRUE(alerts::isAlertSoundMuted(service_->loadAlertSoundSettings("member@example.test"),
                                        clock_->now()));

  gtk_switch_set_active(GTK_SWITCH(find("alert-sounds-enabled")), false);
  support::pumpFor(10ms);
  EXPECT_EQ(subtitle("alert-sounds-enabled"), "Visual alerts remain visible while sound is off.");
  EXPECT_FALSE(enabled("alert-sounds-mute"));
  EXPECT_FALSE(service_->loadAlertSoundSettings("member@example.test").enabled);
  gtk_switch_set_active(GTK_SWITCH(find("alert-sounds-enabled")), true);
  support::pumpFor(10ms);

  // The clock has not moved since the mute was set, so it is this click that ends the mute and not
  // the passing of time.
  click("alert-sounds-resume");
  EXPECT_FALSE(showing("alert-sounds-resume"));
  EXPECT_EQ(subtitle("alert-sounds-enabled"), "Sound plays for new alerts.");
  EXPECT_FALSE(service_->loadAlertSoundSettings("member@example.test").mutedUntil);
}

TEST_F(AlertSoundSettingsScreenTest, APreviewShowsStopUntilItsLastBeep) {
  if (IsSkipped()) return;
  // Three beeps of two seconds follow one another and end after six. At five seconds the third
  // still sounds, and one second later the button changes back.
  script_->length = 2s;
  open();
  chooseBeeps(3);
  EXPECT_EQ(subtitle("alert-sounds-current"), "Default beep count: 3");
  click("alert-sounds-preview");
  EXPECT_EQ(labelText("alert-sounds-preview-title"), "Stop sound");
  clock_->advance(5s);
  support::pumpFor(10ms);
  EXPECT_EQ(labelText("alert-sounds-preview-title"), "Stop sound");
  clock_->advance(1s);
  support::pumpFor(10ms);
  EXPECT_EQ(labelText("alert-sounds-preview-title"), "Play sound");
  EXPECT_EQ(script_->played.size(), 3u);

  // The same button starts and stops: the first click begins a preview and the second ends it with
  // no time passing.
  click("alert-sounds-preview");
  click("alert-sounds-preview");
  EXPECT_EQ(labelText("alert-sounds-preview-title"), "Play sound");
  EXPECT_EQ(script_->sounding, 0) << "stopped at once";
}

TEST_F(AlertSoundSettingsScreenTest, AChosenFileThenTheDefaultAgain) {
  if (IsSkipped()) return;
  open();
  EXPECT_FALSE(showing("alert-sounds-default"));
  click("alert-sounds-current");  // cancelled
  // The hold runs on the manual clock, so it cannot run out before this check.
  EXPECT_FALSE(enabled("alert-sounds-current")) << "held for a moment after the dialog";
  EXPECT_EQ(bar_->currentText(), std::nullopt);
  clock_->advance(alerts::ui::AlertSoundSettingsScreen::kPickSettle);
  EXPECT_TRUE(enabled("alert-sounds-current"));

  const auto ping = data_ / "Ping.WAV";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // click. Four bytes and an extension in capitals are enough for the choice to be accepted.
  std::ofstream(ping) << "RIFF";
  chosen_ = ping.string();
  click("alert-sounds-current");
  // The outcome arrives through the main loop after the click, hence the wait.
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText() == "Alert sound selected"; }));
  EXPECT_EQ(subtitle("alert-sounds-current"), "Custom sound: Ping.WAV");
  // Without this the row would still be held and the next click on it would find it disabled.
  clock_->advance(alerts::ui::AlertSoundSettingsScreen::kPickSettle);
  EXPECT_TRUE(showing("alert-sounds-default"));
  support::pumpFor(50ms);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("alert_sound_settings_screen.png"));

  // A file that does not exist is refused with a message, and the earlier choice stays in place.
  chosen_ = (data_ / "missing.mp3").string();
  click("alert-sounds-current");
  ASSERT_TRUE(
      support::pumpUntil([&] { return bar_->currentText() == "Unable to use this alert sound."; }));
  EXPECT_EQ(subtitle("alert-sounds-current"), "Custom sound: Ping.WAV");
  clock_->advance(alerts::ui::AlertSoundSettingsScreen::kPickSettle);

  click("alert-sounds-default");
  EXPECT_EQ(bar_->currentText(), "Default alert sound restored");
  EXPECT_EQ(subtitle("alert-sounds-current"), "Default beep count: 1");
  EXPECT_FALSE(showing("alert-sounds-default"));
}

TEST_F(AlertSoundSettingsScreenTest, LeavingSilencesThePreviewNotTheAlarm) {
  if (IsSkipped()) return;
  open();
  EXPECT_FALSE(enabled("alert-sounds-stop-alarm"));
  EXPECT_EQ(subtitle("alert-sounds-stop-alarm"), "No alert sound is playing.");
  // The alarm is started through the service and not through the page, yet the page's row changes
  // at once, with no pump in between.
  service_->playAlarmSound("member@example.test", [](platform::Result<void>) {});
  EXPECT_TRUE(enabled("alert-sounds-stop-alarm"));
  EXPECT_EQ(subtitle("alert-sounds-stop-alarm"), "Stops the alert currently playing.");
  click("alert-sounds-preview");
  // The alarm and the preview sound together, so the count can show which of them ends later.
  EXPECT_EQ(script_->sounding, 2);

  // The page is taken out of the window first and then destroyed, which is what leaving it amounts
  // to here.
  window_->remove();
  screen_.reset();
  support::pumpFor(10ms);
  EXPECT_EQ(script_->sounding, 1) << "the alarm goes on";
  EXPECT_TRUE(service_->alarmSoundPlaying());

  // A newly built page picks up the alarm that is already playing and can stop it.
  open();
  click("alert-sounds-stop-alarm");
  EXPECT_EQ(script_->sounding, 0);
  EXPECT_FALSE(enabled("alert-sounds-stop-alarm"));
}

}  // namespace
