// The skeleton of a server page under Xvfb: Refresh waits while a load runs, so a double press
// sends one load; a burst of changes makes the body once on the next turn with the focus kept on
// the control of the same name; and nothing the state says after the page closed reaches it.

#include "cards/ui/server_page.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include "common/observable.h"
#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

// A state that loads when asked and answers when the test says.
struct FakeState {
  // Counts the loads asked for, whether or not they were answered.
  int loads = 0;
  bool loading = false;
  common::ChangeNotifier changed;
  // The loading flag is set before the listeners are told, because a listener may ask at once
  // whether the state is busy. It stays set until the test calls answer().
  void load() {
    ++loads;
    loading = true;
    changed.notify();
  }
  void answer() {
    loading = false;
    changed.notify();
  }
};

class FakePage : public cards::ui::ServerPage {
 public:
  // The count of builds is shared with the test, which still reads it after the page is gone.
  // begin() comes last, once state_ and builds_ are set, because its callbacks and buildBody() use
  // them.
  FakePage(FakeState& state, std::shared_ptr<int> builds)
      : ServerPage(texts::localizationsFor(texts::Language::English),
                   {.name = "fake_page",
                    .title = "Fake",
                    .refreshName = "fake_page_refresh",
                    .refreshLabel = "Refresh"}),
        state_(state),
        builds_(std::move(builds)) {
    begin(
        {.reload = [this] { state_.load(); },
         .busy = [this] { return state_.loading; },
         .observe = [this](auto listener) { return state_.changed.observe(std::move(listener)); }});
  }

 private:
  // Called again for each rebuild, so it empties the body first; otherwise every call would add
  // two more rows. The rows get the same names each time, which is what the focus is matched by.
  void buildBody(Gtk::Box& body) override {
    ++*builds_;
    for (auto* child : body.get_children()) body.remove(*child);  // managed: gone
    for (const char* name : {"row_a", "row_b"}) {
      auto* row = Gtk::make_managed<Gtk::Button>(name);
      row->set_name(name);
      body.pack_start(*row, Gtk::PACK_SHRINK);
    }
    // New GTK 3 widgets start hidden, so rows made after the window was shown need this.
    body.show_all();
  }

  // Only a reference: the state must outlive the page, as it does in the fixture below.
  FakeState& state_;
  std::shared_ptr<int> builds_;
};

class ServerPageTest : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(400, 300);
    page_ = std::make_unique<FakePage>(state_, builds_);
    window_->add(*page_);
    window_->show_all();
  }
  void TearDown() override {
    // The page belongs to the fixture and not to the window, and it goes first. A test that has
    // already closed it leaves nothing to do here.
    page_.reset();
    window_.reset();
    WindowTest::TearDown();
  }
  // Looked up anew on each call and wrapped without taking a reference, so the result is for use
  // at once.
  Gtk::Button* refresh() { return Glib::wrap(GTK_BUTTON(find("fake_page_refresh")), false); }

  FakeState state_;
  std::shared_ptr<int> builds_ = std::make_shared<int>(0);
  std::unique_ptr<FakePage> page_;
};

TEST_F(ServerPageTest, RefreshWaitsWhileALoadRunsSoADoublePressSendsOneLoad) {
  support::pumpFor(30ms);
  ASSERT_EQ(state_.loads, 1) << "the first load runs once the page has drawn";
  EXPECT_FALSE(refresh()->get_sensitive());
  // clicked() emits the signal even on an insensitive button, so this tests that the page itself
  // turns the press down and does not rely on the grey button alone.
  refresh()->clicked();
  EXPECT_EQ(state_.loads, 1) << "a press while the first load runs asks nothing";
  state_.answer();
  support::pumpFor(20ms);
  ASSERT_TRUE(refresh()->get_sensitive());
  // Two presses with no turn of the main loop between them: the first raises the count from 1 to 2
  // and the second must add nothing.
  refresh()->clicked();
  refresh()->clicked();
  EXPECT_EQ(state_.loads, 2);
  EXPECT_FALSE(refresh()->get_sensitive()) << "at once, before the body is made again";
  state_.answer();
  support::pumpFor(20ms);
  EXPECT_TRUE(refresh()->get_sensitive());
}

TEST_F(ServerPageTest, ABurstOfChangesMakesTheBodyOnceWithTheFocusKept) {
  support::pumpFor(30ms);
  state_.answer();
  support::pumpFor(20ms);
  auto* before = find("row_b");
  ASSERT_NE(before, nullptr);
  // The second row is chosen so that a focus that merely fell to the first control would not pass.
  gtk_widget_grab_focus(before);
  const int builds = *builds_;
  // Three changes within one turn. The count must stand still until the loop runs, and then rise
  // by one and not by three.
  for (int i = 0; i < 3; ++i) state_.changed.notify();
  EXPECT_EQ(*builds_, builds) << "never under the handler that changed the state";
  support::pumpFor(20ms);
  EXPECT_EQ(*builds_, builds + 1);
  auto* focused = window_->get_focus();
  ASSERT_NE(focused, nullptr);
  EXPECT_NE(focused->gobj(), before) << "the body was made anew";
  EXPECT_EQ(focused->get_name(), "row_b");
}

TEST_F(ServerPageTest, NothingReachesAPageThatClosed) {
  support::pumpFor(30ms);
  state_.changed.notify();  // a rebuild waits
  page_.reset();            // the page goes
  const int builds = *builds_;
  // The state is still alive and tells of a change after the page has gone. Both this and the
  // rebuild already waiting must leave the count alone.
  state_.answer();
  support::pumpFor(30ms);
  EXPECT_EQ(*builds_, builds);
  EXPECT_EQ(state_.changed.listenerCount(), 0u);
}

TEST_F(ServerPageTest, APageClosedBeforeItDrewNeverLoads) {
  // SetUp() showed the window but ran no turn of the main loop after it, so the first load is
  // still waiting when the page goes.
  page_.reset();
  support::pumpFor(30ms);
  EXPECT_EQ(state_.loads, 0);
}

}  // namespace
