// The live-book choice as an administrator meets it on the MACD Shadow Books card: the editor
// opened from "Live books", a book ticked by keyboard, Save and Confirm, the message, the saved
// choice sent and the card reloaded; "Use default" named and cancelled; the editor left by Close
// and by Escape; in each of the four languages, pictures saved.

#include <memory>
#include <mutex>
#include <string>

#include "analytics/macd/shadow/live_book_texts.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace st = macd::shadow_texts;
namespace lt = macd::live_book_texts;
namespace ht = dashboard::home_texts;

using Language = AppLanguage;

// Walks the live-book editor against a fake service that remembers the last saved choice. The GET
// and PUT routes answer on the service's thread from one locked choice, and the steps compare
// counts of recorded requests before and after an action to tell whether the application saved or
// reloaded. A language's walk starts by putting the choice back to Alpha, so the saves of the
// language before do not leak into it. The steps then hand the open or closed editor on to one
// another, so their order matters.
constexpr char kBooksPath[] = "/dashboard/macd-shadow-books";
constexpr char kLivePath[] = "/admin/strategy/live-book";

// The book keys here have the form "Alpha:cross", while the live-book answer uses "alpha"; the two
// answers are independent and the walk checks the card's reload by request count, not by content.
json shadowBooks() {
  json books = json::array();
  for (const char* name : {"Alpha", "Beta"})
    books.push_back({{"book_key", std::string(name) + ":cross"},
                     {"preset_key", name},
                     {"preset_name", name},
                     {"trigger", "cross"},
                     {"active", true},
                     {"trades", 3},
                     {"net_r", 1.5}});
  return {{"books", books}, {"recent_trades", json::array()}, {"window_choices", {7, 14, 30}}};
}

// Two preset books (a scanner mode), one other and one not available; the names are the
// server's, so they read the same in every language.
json liveBookWith(const json& keys) {
  // Nothing but live_book_keys varies: a save changes neither the author, the time nor the
  // default. The walk leans on these values: updated_at is expected on screen as "2025-03-01
  // 10:20:30 UTC", default_book_key "beta" as the name Beta in the confirmation, and Gamma's false
  // availability as a missing check box.
  return {
      {"choices",
       {{{"book_key", "alpha"}, {"label", "Alpha"}, {"available", true}, {"scanner_mode", "agree"}},
        {{"book_key", "beta"},
         {"label", "Beta"},
         {"available", true},
         {"scanner_mode", "not_opposed"}},
        {{"book_key", "smc"}, {"label", "SMC sweep"}, {"available", true}},
        {{"book_key", "gamma"}, {"label", "Gamma"}, {"available", false}}}},
      {"live_book_keys", keys},
      {"default_book_key", "beta"},
      {"source", "admin"},
      {"updated_by", "ops@acme.test"},
      {"updated_at", "2025-03-01T10:20:30.123Z"}};
}

// The server's choice: the last one saved (the routes answer on the service's thread).
struct LiveChoice {
  // Guards keys, which the route handlers use on the service's thread and openCard resets on the
  // test's thread.
  std::mutex lock;
  json keys = json::array({"alpha"});
};

// Fixture holding the two live-book routes and the steps of the walk, which share the choice the
// routes answer from.
class MacdLiveBooksWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    // A skip or a fatal failure in the base SetUp returns to this override rather than ending it,
    // so it has to be checked before the routes are added.
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", kBooksPath, FakeService::Response::json(200, shadowBooks().dump()));
    // Built at request time, unlike the fixed books answer above, so a reload sees the latest
    // save. The lambda holds its own shared pointer instead of the fixture.
    service_->route("GET", kLivePath, [choice = choice_](const FakeService::Request&) {
      std::lock_guard held(choice->lock);
      return FakeService::Response::json(200, liveBookWith(choice->keys).dump());
    });
    service_->route("PUT", kLivePath, [choice = choice_](const FakeService::Request& r) {
      std::lock_guard held(choice->lock);
      // With exceptions off, malformed text gives a discarded value that is no object, so the
      // choice stays as it was and is still answered with 200.
      const auto body = json::parse(r.body, nullptr, false);
      // A null book_keys means a return to the default, so it becomes beta, matching
      // default_book_key in liveBookWith.
      if (body.is_object() && body.contains("book_keys"))
        choice->keys = body["book_keys"].is_null() ? json::array({"beta"}) : body["book_keys"];
      return FakeService::Response::json(200, liveBookWith(choice->keys).dump());
    });
  }

  // Counts since the service began recording, across languages, so a caller compares with a count
  // taken before its action.
  std::size_t count(const char* method, const char* path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == method && r.path == path;
    return n;
  }
  // Bodies stay in the order of the recorded requests, so back() is the latest save.
  std::vector<std::string> putBodies() const {
    std::vector<std::string> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kLivePath) bodies.push_back(r.body);
    return bodies;
  }

  Element box(const char* name, std::chrono::milliseconds limit = 10s) {
    return user().waitFor(ATSPI_ROLE_CHECK_BOX, name, limit);
  }

  void openCard(const Language& language) {
    {
      // The inner block frees the lock before the waits on the window; held longer, it would block
      // the route handlers those waits depend on.
      std::lock_guard held(choice_->lock);
      choice_->keys = json::array({"alpha"});
    }
    openSidebarEntry(language.text(ht::kMacdShadowBooks));
    // An ASSERT inside a helper returns from that helper alone, so the caller has to check and
    // stop by itself.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(control(language.text(st::kLiveBooks), 20s)) << user().describeShowing();
    // The card of the language before may still hold the choice saved there.
    auto refresh = control(language.text(st::kRefresh));
    ASSERT_TRUE(refresh) << user().describeShowing();
    // Counted before the click, so that even an immediate request shows as an increase. The loop
    // below polls for up to 200 x 100 ms = 20 s.
    const auto asked = count("GET", kLivePath);
    user().click(refresh);
    // The live book is asked last; Refresh comes back once its answer is in.
    for (int i = 0; i < 200 && count("GET", kLivePath) == asked; ++i) user().settle(100ms);
    ASSERT_GT(count("GET", kLivePath), asked) << user().describeShowing();
    ASSERT_TRUE(control(language.text(st::kRefresh), 20s)) << user().describeShowing();
    user().settle(200ms);
  }

  // Needs the card on screen. The Alpha check box is the sign of an open editor here, and its
  // disappearance is how the later steps recognise a closed one.
  void openEditor(const Language& language) {
    auto open = control(language.text(st::kLiveBooks), 10s);
    ASSERT_TRUE(open) << user().describeShowing();
    user().click(open);
    ASSERT_TRUE(box("Alpha")) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(lt::kAdminBadge)))
        << user().describeShowing();
  }

  // The current choice with who set it; SMC ticked by keyboard; Save, Confirm; the message, the
  // body and the reload.
  void tickAndSave(const Language& language) {
    openEditor(language);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "2025-03-01 10:20:30 UTC"))
        << user().describeShowing();
    // The editor may take a moment to show the choice openCard restored, so a tick on SMC sweep
    // gets up to 100 rounds to clear before it counts as wrong.
    for (int i = 0; i < 100 && box("SMC sweep").has(ATSPI_STATE_CHECKED); ++i) user().settle(100ms);
    ASSERT_FALSE(box("SMC sweep").has(ATSPI_STATE_CHECKED)) << "the server's choice: Alpha";
    // The other boxes are already on screen, so a missing Gamma means it was left out, not that
    // the list is still loading.
    EXPECT_FALSE(user().find(ATSPI_ROLE_CHECK_BOX, "Gamma")) << "not available: not offered";
    auto save = control(language.text(lt::kSave));
    ASSERT_TRUE(save) << user().describeShowing();
    EXPECT_FALSE(save.has(ATSPI_STATE_SENSITIVE)) << "nothing changed yet";
    seePage("macd_live_books_" + std::string(language.tag) + ".png", ATSPI_ROLE_CHECK_BOX, "Alpha");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_CHECK_BOX, "SMC sweep")) << user().describeShowing();
    user().press("space");
    // The condition looks Save up afresh in each round and keeps it in save, so the assertion
    // after the loop judges the latest element.
    for (int i = 0;
         i < 50 && !(save = control(language.text(lt::kSave))).has(ATSPI_STATE_SENSITIVE); ++i)
      user().settle(100ms);
    ASSERT_TRUE(save.has(ATSPI_STATE_SENSITIVE)) << user().describeShowing();
    EXPECT_TRUE(box("SMC sweep").has(ATSPI_STATE_CHECKED));
    EXPECT_TRUE(box("Alpha").has(ATSPI_STATE_CHECKED)) << "a book without a scanner mode";

    // Baselines for this save. In the third language two saves are already recorded, so exactly
    // three are expected afterwards.
    const auto booksBefore = count("GET", kBooksPath);
    const auto putsBefore = putBodies().size();
    user().click(control(language.text(lt::kSave)));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(lt::kConfirmTitle)))
        << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Alpha, SMC sweep"))
        << user().describeShowing();
    seePage("macd_live_books_confirm_" + std::string(language.tag) + ".png", ATSPI_ROLE_PUSH_BUTTON,
            language.text(lt::kConfirm));
    user().click(control(language.text(lt::kConfirm)));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(lt::kUpdated)))
        << user().describeShowing();
    const auto bodies = putBodies();
    ASSERT_EQ(bodies.size(), putsBefore + 1);
    // Compared as parsed JSON, so spacing is irrelevant, but the array order counts: alpha has to
    // come before smc.
    EXPECT_EQ(json::parse(bodies.back()), json::parse(R"({"book_keys":["alpha","smc"]})"));
    // The card reloads; the editor shows the saved choice.
    for (int i = 0; i < 100 && count("GET", kBooksPath) == booksBefore; ++i) user().settle(100ms);
    EXPECT_GT(count("GET", kBooksPath), booksBefore);
    // Save turns insensitive again once the ticks match the saved choice, so this waits for the
    // editor to take over the new state.
    for (int i = 0; i < 50 && control(language.text(lt::kSave)).has(ATSPI_STATE_SENSITIVE); ++i)
      user().settle(100ms);
    EXPECT_FALSE(control(language.text(lt::kSave)).has(ATSPI_STATE_SENSITIVE));
    EXPECT_TRUE(box("SMC sweep").has(ATSPI_STATE_CHECKED));
  }

  // "Use default" names the default book; Cancel sends nothing. Then Close.
  void cancelDefaultAndClose(const Language& language) {
    // Continues in the editor tickAndSave left open.
    const auto putsBefore = putBodies().size();
    auto fallback = control(language.text(lt::kUseDefault));
    ASSERT_TRUE(fallback) << user().describeShowing();
    user().click(fallback);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(lt::kConfirmTitle)))
        << user().describeShowing();
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Beta")) << user().describeShowing();
    user().click(control(language.text(lt::kCancel)));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, language.text(lt::kConfirmTitle)))
        << user().describeShowing();
    ASSERT_TRUE(box("Alpha")) << "the editor stays";
    // A request that must not happen cannot be waited for, so this pause gives a wrongly sent PUT
    // time to be recorded before the count.
    user().settle(300ms);
    EXPECT_EQ(putBodies().size(), putsBefore);
    user().click(control(language.text(lt::kClose)));
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_CHECK_BOX, "Alpha")) << user().describeShowing();
  }

  // Opens the editor again, because the step before closed it, and ends on the card.
  void leaveByEscape(const Language& language) {
    openEditor(language);
    if (HasFatalFailure()) return;
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_CHECK_BOX, "Alpha")) << user().describeShowing();
    ASSERT_TRUE(control(language.text(st::kLiveBooks))) << "back on the card";
  }

  // Shared with the route lambdas, so the choice lives as long as the last of its holders.
  std::shared_ptr<LiveChoice> choice_ = std::make_shared<LiveChoice>();
};

TEST_F(MacdLiveBooksWalk, AnAdministratorChangesTheLiveBooksInFourLanguages) {
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  serveAnAdministrator();
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // The order is fixed: openCard restores Alpha, tickAndSave leaves the editor open,
  // cancelDefaultAndClose uses and closes it, and leaveByEscape needs it closed. The returns leave
  // the lambda, not the test.
  inEveryLanguage(ht::kMacdShadowBooks, [&](const AppLanguage& language) {
    openCard(language);
    if (HasFatalFailure()) return;
    tickAndSave(language);
    if (HasFatalFailure()) return;
    cancelDefaultAndClose(language);
    if (HasFatalFailure()) return;
    leaveByEscape(language);
  });
}

}  // namespace
}  // namespace e2e
