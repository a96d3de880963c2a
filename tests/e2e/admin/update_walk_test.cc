// The release check as a member meets it: a newer build offered after sign-in and skipped by
// keyboard; a required one that neither Escape nor a click beside it dismisses, whose Quit now
// ends the program; and Settings' "Check for updates" when this is the latest, when a newer
// build exists (the browser, the quit question, Later), when the check fails and when the
// download address is not https, in the four languages.

#include <string>
#include <vector>

#include "admin/update_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ut = admin::update_texts;
namespace st = common::settings_hub::settings_texts;

// Far above any build this program is made with.
constexpr int kNewBuild = 999999;

// Runs the program against a fake service and sets what that service answers about the newest
// release. A test chooses the answer with `serveRelease`, signs in, and lets either the check made
// after sign-in or the "Check for updates" row in Settings fetch it. The outcome is read from
// three places: the dialogs on screen, the requests the service has recorded, and the addresses
// the noting browser was given. The order of serving and signing in matters: a release served
// first is offered straight after sign-in, while one served later is met through the Settings row.
class UpdateWalk : public Walk {
 protected:
  // May be called again while the program runs: the next check is then expected to meet the new
  // answer, which lets one test go through several releases after a single sign-in.
  void serveRelease(json release) {
    service_->route("GET", "/app-releases/latest",
                    FakeService::Response::json(200, release.dump()));
  }
  // Version and build come back on screen as "Latest: 9.0.0 (999999)". The notes exist only in
  // English and Malay, so the other languages have to fall back to the English ones.
  static json release(bool mandatory, const std::string& url = "https://acme.test/download") {
    return {{"build_number", kNewBuild},
            {"version_name", "9.0.0"},
            {"mandatory", mandatory},
            {"download_url", url},
            {"release_notes", {{"en", "Faster charts."}, {"ms", "Carta lebih pantas."}}}};
  }

  // A fatal assertion inside `signInWithKeyboard` leaves only that function, so the failure is
  // asked for here. Callers return on false instead of walking on without a signed-in home page.
  bool signedIn() {
    if (!start()) return false;
    signInWithKeyboard();
    return !HasFatalFailure();
  }

  // From home to the hub and its "Check for updates" row, by keyboard.
  Element checkRow(const std::string& settings = "Settings",
                   const std::string& row = "Check for updates") {
    // Has to start from home, where the Settings button shows. On success the focus is left on the
    // row, so the caller only presses Return. The checks are EXPECT because a fatal ASSERT cannot
    // be used in a function that returns a value; an empty Element tells the caller to stop.
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, settings, 10s);
    EXPECT_TRUE(hub) << user().describeShowing();
    if (!hub) return {};
    user().click(hub);
    auto found = tabTo(ATSPI_ROLE_PUSH_BUTTON, row);
    EXPECT_TRUE(found) << "Tab never reaches the row; showing:\n" << user().describeShowing();
    return found;
  }

  // The dialog's buttons in the order Tab meets them.
  bool tabReaches(const std::string& name) {
    // Moves the focus as well as answering: after a true result the named button is focused and a
    // following Return acts on it.
    return static_cast<bool>(tabTo(ATSPI_ROLE_PUSH_BUTTON, name, 8));
  }

  // The addresses the noting browser was given, once it has noted `count` of them (it writes
  // them down on its own time).
  std::vector<std::string> openedOnce(size_t count) {
    // Gives up after ten seconds and returns whatever has been noted, which may be fewer than
    // `count` or nothing. Callers therefore check for empty before they read the last address.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (run_->openedAddresses().size() < count && std::chrono::steady_clock::now() < deadline)
      user().settle(100ms);
    return run_->openedAddresses();
  }

  // Counts over the whole test, not per run of the program: in the skip test the first sign-in
  // makes it 1 and the second run makes it 2.
  size_t releaseRequests() const {
    size_t count = 0;
    for (const auto& r : service_->requests())
      if (r.path == "/app-releases/latest") ++count;
    return count;
  }
};

TEST_F(UpdateWalk, ANewerReleaseAfterSignInIsSkippedByKeyboardAndStaysQuiet) {
  // Served before the sign-in, because the check that follows the sign-in is the one under test
  // here.
  serveRelease(release(false));
  if (!signedIn()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update available", 15s))
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Faster charts.")) << user().describeShowing();
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "  •  Latest: 9.0.0 (999999)", 2s))
      << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "What's new"));
  seePage("update_available.png", ATSPI_ROLE_PUSH_BUTTON, "Update now");
  // "Skip this version" comes last on purpose: the loop leaves the focus on it, and the Return
  // below presses it.
  for (const char* button : {"Later", "Update now", "Skip this version"})
    EXPECT_TRUE(tabReaches(button)) << button << "; showing:\n" << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Update available")) << user().describeShowing();
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 5s)) << user().describeShowing();
  // Skipping the release must not cause another check, so the one made after sign-in is still the
  // only one.
  EXPECT_EQ(releaseRequests(), 1u);

  // Signed in again in a new run: the skipped build is not offered; by hand it is.
  run_->close();
  // `signedIn` starts the program afresh, so the skipped build can only be known from something
  // kept beyond the first run.
  if (!signedIn()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 15s)) << user().describeShowing();
  // The second check has to be seen at the service before the dialog's absence means anything;
  // without this wait the test would pass simply because the answer had not come yet.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (releaseRequests() < 2 && std::chrono::steady_clock::now() < deadline) user().settle(100ms);
  EXPECT_EQ(releaseRequests(), 2u) << "every new sign-in is checked";
  // Leaves the program a second to act on the answer, so that a dialog wrongly offered has time to
  // appear.
  user().settle(1s);
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Update available")) << user().describeShowing();
  auto row = checkRow();
  ASSERT_TRUE(row);
  user().press("Return");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update available", 10s))
      << "a manual check offers a skipped build; showing:\n"
      << user().describeShowing();
  // An optional release can be closed with Escape, unlike the required one in the next test.
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Update available")) << user().describeShowing();
}

TEST_F(UpdateWalk, ARequiredReleaseStaysUntilQuitNowEndsTheProgram) {
  serveRelease(release(true));
  // Chosen before the program starts, so that pressing "Update now" later leaves an address to
  // read back.
  run_->useNotingBrowser();
  if (!signedIn()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update required", 15s)) << user().describeShowing();
  // Looked for only once the dialog's title shows; before that, both buttons would be missing for
  // the wrong reason.
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Skip this version"));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Later"));
  seePage("update_required.png", ATSPI_ROLE_PUSH_BUTTON, "Update now");
  user().press("Escape");
  // The pause gives a wrongly accepted Escape time to close the dialog; looking at once could
  // still find it on its way out.
  user().settle(500ms);
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Update required")) << "Escape closed it";
  // Calling `front()` on an empty list is undefined, so a missing window becomes an empty Element
  // and the assertion below reports it.
  auto frame =
      user().application().children().empty() ? Element() : user().application().children().front();
  ASSERT_TRUE(frame);
  // The click must land on the window but outside the dialog; on one of the dialog's buttons it
  // would try something else.
  user().clickAt(frame, 0.03, 0.9);
  user().settle(500ms);
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Update required")) << "a click beside it closed it";

  auto update = user().find(ATSPI_ROLE_PUSH_BUTTON, "Update now");
  ASSERT_TRUE(update);
  user().click(update);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Quit before installing", 10s))
      << user().describeShowing();
  const auto opened = openedOnce(1);
  // `back()` on an empty vector is undefined, so this check must be fatal and come before the
  // comparison.
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://acme.test/download");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Quit Acme Trading before installing", 2s))
      << "the quit question names the application; showing:\n"
      << user().describeShowing();
  seePage("update_quit.png", ATSPI_ROLE_PUSH_BUTTON, "Quit now");
  // Pressed by keyboard, whereas "Update now" was clicked, so both ways of input are used on the
  // path out of a required release.
  auto quit = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Quit now", 6);
  ASSERT_TRUE(quit) << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(run_->waitForExit(20s)) << "Quit now left the program running";
  bool closed = false;
  // Read after the exit, when the program can send nothing more. Either path counts as an ordinary
  // close; a program that just stopped would have sent neither.
  for (const auto& r : service_->requests())
    closed = closed || r.path == "/session/close" || r.path == "/logout";
  EXPECT_TRUE(closed) << "the program ended without its ordinary close";
}

// One sign-in meets four answers in turn: no release, a newer one, one with an http address, and a
// 503. Each dialog is closed before the next check, so that Tab can reach the row on the page
// again.
TEST_F(UpdateWalk, CheckForUpdatesByHandAnswersLatestNewerFailingAndRefusesHttp) {
  run_->useNotingBrowser();
  if (!signedIn()) return;
  // No release published: the service answers 404.
  auto row = checkRow();
  ASSERT_TRUE(row);
  // Only the label part is compared, since the version after it depends on the build being tested.
  EXPECT_NE(row.description().find("Installed version: "), std::string::npos);
  user().press("Return");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL,
                                       "You are using the latest available version.", 10s))
      << user().describeShowing();
  seePage("update_latest.png", ATSPI_ROLE_LABEL, "Settings");

  // Newer: Update now opens the browser and asks; Later goes back to the dialog, Later closes it.
  serveRelease(release(false));
  // The hub is still open, so Tab alone finds the row; `checkRow` would first look for the
  // Settings button on home.
  row = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Check for updates");
  ASSERT_TRUE(row);
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update available", 10s))
      << user().describeShowing();
  auto update = user().find(ATSPI_ROLE_PUSH_BUTTON, "Update now");
  ASSERT_TRUE(update);
  user().click(update);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Quit before installing", 10s))
      << user().describeShowing();
  const auto opened = openedOnce(1);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://acme.test/download");
  auto later = user().find(ATSPI_ROLE_PUSH_BUTTON, "Later");
  ASSERT_TRUE(later);
  user().click(later);
  // Both dialogs have a "Later" button. The question must be gone before the name is looked up
  // again, or the lookup could return the question's button.
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Quit before installing"));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update available", 5s))
      << "the update dialog shows again; showing:\n"
      << user().describeShowing();
  // Looked up anew, because the earlier Element belonged to the quit question, which has closed.
  later = user().find(ATSPI_ROLE_PUSH_BUTTON, "Later");
  ASSERT_TRUE(later);
  user().click(later);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Update available"));

  // A plain http download is never opened.
  serveRelease(release(false, "http://acme.test/download"));
  // The noted addresses add up over the run, so the https one opened above is still among them;
  // the proof is that the number does not grow.
  const auto openedBefore = opened.size();
  row = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Check for updates");
  ASSERT_TRUE(row);
  user().press("Return");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Update available", 10s));
  ASSERT_TRUE(tabReaches("Update now")) << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Unable to open the update page.", 5s))
      << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Quit before installing"));
  // The noting browser writes on its own time, so an address opened by mistake needs this moment
  // to show up in the count.
  user().settle(500ms);
  EXPECT_EQ(run_->openedAddresses().size(), openedBefore);
  seePage("update_not_https.png", ATSPI_ROLE_PUSH_BUTTON, "Update now");
  // The refusal leaves the update dialog open with its message, so it still has to be closed
  // before the next check.
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Update available"));

  // A failing service.
  service_->route("GET", "/app-releases/latest", FakeService::Response::json(503, "{}"));
  row = tabTo(ATSPI_ROLE_PUSH_BUTTON, "Check for updates");
  ASSERT_TRUE(row);
  user().press("Return");
  // A 503 must read differently from the 404 at the start of this test: no published release means
  // the program is up to date, a failing service means nothing is known.
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Unable to check for updates.", 10s))
      << user().describeShowing();
}

TEST_F(UpdateWalk, TheDialogSpeaksEachLanguage) {
  if (!signedIn()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 15s)) << user().describeShowing();
  // Served after the sign-in, unlike in the first two tests: a dialog offered at once would stand
  // over the Settings button that each language's round begins with.
  serveRelease(release(false));
  inEveryLanguage(dashboard::home_texts::kSettings, [&](const AppLanguage& language) {
    // Both names are passed in the current language; the defaults of `checkRow` match only the
    // English screen.
    auto row = checkRow(language.settings, language.text(st::kCheckForUpdates));
    ASSERT_TRUE(row);
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(ut::kUpdateAvailable), 10s))
        << user().describeShowing();
    for (const auto* button : {&ut::kSkipVersion, &ut::kLater, &ut::kUpdateNow})
      EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, language.text(*button)))
          << language.text(*button) << "; showing:\n"
          << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ut::kWhatsNew)));
    // The notes of the language, else the English ones.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.language == texts::Language::Malay
                                                  ? "Carta lebih pantas."
                                                  : "Faster charts."))
        << user().describeShowing();
    seePage(std::string("update_") + language.tag + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(ut::kUpdateNow));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(ut::kUpdateAvailable)));
    // The first Escape closes the dialog and this one leaves the hub. The wait between them keeps
    // the second from being spent on a dialog that is still closing, and home is where the next
    // language starts.
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 5s))
        << user().describeShowing();
  });
}

}  // namespace
}  // namespace e2e
