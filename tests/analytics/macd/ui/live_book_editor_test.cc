// The live-book editor in a real window against the loopback service: what it draws of the
// answer, a tick enabling Save, Save and Confirm with the message and the reload, "Use default"
// cancelled, a failed save's message keeping the tick, and a reload without a live book.

#include "analytics/macd/ui/shadow/live_book_editor.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;

// The live-book path serves both the read and the save, so request counts have to look at the
// method as well as the path.
constexpr char kBooks[] = "/dashboard/macd-shadow-books";
constexpr char kLive[] = "/admin/strategy/live-book";

// Alpha is live and smc is the default, so the two can be told apart. The label with tags is there
// to show that it is not read as markup.
json liveBook(const char* source = "admin") {
  return {{"choices",
           {{{"book_key", "alpha"},
             {"label", "<b>Alpha</b>"},
             {"available", true},
             {"scanner_mode", "agree"}},
            {{"book_key", "smc"}, {"label", "SMC sweep"}, {"available", true}}}},
          {"live_book_keys", {"alpha"}},
          {"default_book_key", "smc"},
          {"source", source},
          {"updated_by", "ops@acme.test"},
          {"updated_at", "2025-03-01T10:20:30.123Z"}};
}

class LiveBookEditorTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A skip or fatal failure in the base set-up does not stop this function by itself, so it has
    // to be checked before the session and service are used.
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.isAdmin = true;
    });
    service_->route("GET", kBooks, FakeService::Response::json(200, R"({"books":[]})"));
    // The save is answered with alpha alone as live, whatever was sent, so tests look at the body
    // of the request to learn what was saved.
    service_->route("PUT", kLive, FakeService::Response::json(200, liveBook().dump()));
  }
  void TearDown() override {
    // The window goes before the state its editor shows, and both go before the base class tears
    // down its own part.
    window_.reset();
    state_.reset();
    ScreenTest::TearDown();
  }
  // The route is set before the state starts loading. A test that wants a different answer for a
  // later reload must replace the route after this call.
  void open(const json& answer = liveBook()) {
    service_->route("GET", kLive, FakeService::Response::json(200, answer.dump()));
    state_ = std::make_shared<ShadowBooksCardState>(
        ShadowBooksCardState::Services{
            .api = core::SessionApi(*session_), .preferences = nullptr, .scope = std::nullopt},
        std::nullopt);
    state_->start();
    ASSERT_TRUE(support::pumpUntil([&] { return state_->liveBook() && !state_->loading(); }));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 900);
    // The dialogs are drawn inside this window, which is why a search from the window finds the
    // editor and its confirmation.
    window_->add(*modals_);
    window_->show_all();
    ui::showLiveBookEditor(*scope_, state_);
    support::pumpFor(100ms);
  }
  GtkWidget* find(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // A missing widget also counts as not sensitive, so a false result does not prove that the
  // button exists.
  bool sensitive(const std::string& name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_sensitive(widget);
  }
  bool ticked(const std::string& key) const {
    auto* box = find("macd-live-book-choice-" + key);
    return box && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box));
  }
  // Setting a new value emits the toggle signal, so the editor reacts as it would to a user. An
  // assertion that fails here leaves this helper, not the calling test.
  void tick(const std::string& key, bool on) {
    auto* box = find("macd-live-book-choice-" + key);
    ASSERT_TRUE(box && GTK_IS_CHECK_BUTTON(box)) << key;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), on);
    support::pumpFor(100ms);
  }
  // This emits the click directly and does not check whether the button is enabled; tests check
  // that with sensitive().
  void click(const std::string& name) {
    auto* widget = find(name);
    ASSERT_TRUE(widget && GTK_IS_BUTTON(widget)) << name;
    gtk_button_clicked(GTK_BUTTON(widget));
    support::pumpFor(100ms);
  }
  // GTK returns the text without markup, so tags still visible in it prove that the label was set
  // as plain text.
  std::string labelOf(const std::string& name) const {
    auto* widget = find(name);
    return widget && GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget)) : "";
  }
  std::size_t count(const char* method, const char* path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == method && r.path == path;
    return n;
  }

  // The body is that of the first save. Without one, the empty object still parses, so a
  // comparison fails instead of throwing.
  std::string putBody() const {
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kLive) return r.body;
    return "{}";
  }

  std::unique_ptr<Gtk::Window> window_;
  std::shared_ptr<ShadowBooksCardState> state_;
};

TEST_F(LiveBookEditorTest, ATickSavesAfterTheConfirmation) {
  open();
  ASSERT_TRUE(find("macd-live-book-card"));
  EXPECT_EQ(labelOf("macd-live-book-current-0"), "<b>Alpha</b>");  // plain text
  // The time is shown to the second, with the fraction dropped and the zone named.
  EXPECT_EQ(labelOf("macd-live-book-changed-by"),
            "Changed by ops@acme.test · 2025-03-01 10:20:30 UTC");
  EXPECT_TRUE(ticked("alpha"));
  // Save stays off as long as the ticks equal what the server sent.
  EXPECT_FALSE(sensitive("macd-live-book-switch"));
  tick("smc", true);
  EXPECT_TRUE(ticked("alpha"));
  EXPECT_TRUE(sensitive("macd-live-book-switch"));
  // Opening the editor has already requested the books, so the reload is recognised by a rise
  // above this count.
  const auto books = count("GET", kBooks);
  click("macd-live-book-switch");
  ASSERT_TRUE(support::pumpUntil([&] { return find("macd-live-book-confirm") != nullptr; }));
  EXPECT_EQ(modals_->openCount(), 2u);
  click("macd-live-book-confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return count("GET", kBooks) > books; }));
  ASSERT_EQ(count("PUT", kLive), 1u);
  // Comparing parsed JSON ignores spacing, but the order of the keys in the list still counts.
  EXPECT_EQ(json::parse(putBody()), json::parse(R"({"book_keys":["alpha","smc"]})"));
  EXPECT_EQ(bar_->currentText(), "Live books updated");
  EXPECT_EQ(modals_->openCount(), 1u);  // the editor stays
  click("macd-live-book-close");
  support::pumpFor(100ms);
  EXPECT_EQ(modals_->openCount(), 0u);
}

TEST_F(LiveBookEditorTest, UseDefaultCancelledSendsNothing) {
  open();
  click("macd-live-book-default");
  ASSERT_TRUE(support::pumpUntil([&] { return find("macd-live-book-confirm-cancel") != nullptr; }));
  click("macd-live-book-confirm-cancel");
  // A request that must not happen cannot be waited for, so the loop runs a little longer to let a
  // late one show up.
  support::pumpFor(200ms);
  EXPECT_EQ(count("PUT", kLive), 0u);
  EXPECT_EQ(modals_->openCount(), 1u);
}

TEST_F(LiveBookEditorTest, TheServersDefaultOffersNoUseDefault) {
  // The answer still names who changed it and when, yet with the default as its source that line
  // must not appear.
  open(liveBook("default"));
  EXPECT_TRUE(find("macd-live-book-card"));
  EXPECT_FALSE(find("macd-live-book-default"));
  EXPECT_FALSE(find("macd-live-book-changed-by"));
  EXPECT_EQ(labelOf("macd-live-book-source"), "Default");
}

TEST_F(LiveBookEditorTest, AFailedSaveKeepsTheTickAndSaysWhy) {
  open();
  service_->route("PUT", kLive, FakeService::Response::apiError(500, "internal", "boom"));
  tick("smc", true);
  click("macd-live-book-switch");
  ASSERT_TRUE(support::pumpUntil([&] { return find("macd-live-book-confirm") != nullptr; }));
  click("macd-live-book-confirm");
  // The service sees the request before the editor has handled the answer, so the wait also needs
  // the saving state to end.
  ASSERT_TRUE(
      support::pumpUntil([&] { return count("PUT", kLive) == 1 && !state_->savingLiveBook(); }));
  support::pumpFor(100ms);
  // An absent message would also differ from the success text, so the next check means something
  // only once a message is there.
  ASSERT_TRUE(bar_->currentText());
  EXPECT_NE(bar_->currentText(), "Live books updated");
  EXPECT_TRUE(ticked("smc"));
  EXPECT_TRUE(sensitive("macd-live-book-switch"));
}

TEST_F(LiveBookEditorTest, AReloadWithoutALiveBookShowsANotice) {
  open();
  // This tick is never saved. It is set so that the end of the test can show that a reload
  // discards it.
  tick("smc", true);
  service_->route("GET", kLive, FakeService::Response::apiError(500, "internal"));
  state_->loadShadowBooks();
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }));
  support::pumpFor(100ms);
  EXPECT_FALSE(find("macd-live-book-card"));
  EXPECT_EQ(labelOf("macd-live-book-unavailable"),
            "The live-book choice could not be loaded. Refresh the card to try again.");
  // The next good reload draws the choice again.
  service_->route("GET", kLive, FakeService::Response::json(200, liveBook().dump()));
  state_->loadShadowBooks();
  ASSERT_TRUE(support::pumpUntil([&] { return find("macd-live-book-card") != nullptr; }));
  EXPECT_FALSE(ticked("smc"));  // the server's choice again
}

}  // namespace
