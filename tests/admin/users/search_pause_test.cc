// A typed search on a hand-driven clock: it follows the last key by the pause, once.

#include "admin/users/search_pause.h"

#include <gtest/gtest.h>

#include "support/manual_clock.h"

namespace {

using namespace std::chrono_literals;

// Members are built in this order and destroyed in reverse, so the clock and the counter exist
// before the pause that uses them and outlast it.
struct SearchPauseTest : testing::Test {
  support::ManualClock clock;
  int searches = 0;
  admin::SearchPause pause{clock, "", [this] { ++searches; }};
};

TEST_F(SearchPauseTest, EachKeyStartsTheWaitAgainAndOnlyTheLastOneSearches) {
  for (const char* text : {"a", "an", "ann"}) {
    EXPECT_TRUE(pause.type(text));
    // Three waits of the delay less 1 ms add up to nearly three delays, yet no single one is
    // complete, so a timer left over from an earlier key would show up in the count.
    clock.advance(admin::kUserSearchDelay - 1ms);
  }
  EXPECT_EQ(searches, 0) << "no key rested for the whole pause";
  clock.advance(1ms);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(pause.text(), "ann");
  clock.advance(10 * admin::kUserSearchDelay);
  EXPECT_EQ(searches, 1);
}

TEST_F(SearchPauseTest, TheTextItHoldsAgainLeavesTheWaitRunning) {
  pause.type("ann");
  clock.advance(admin::kUserSearchDelay - 1ms);
  // Had the same text restarted the wait, the 1 ms that follows would not be enough to search.
  EXPECT_FALSE(pause.type("ann"));
  clock.advance(1ms);
  EXPECT_EQ(searches, 1);
}

TEST_F(SearchPauseTest, ClearedOrCancelledNothingFollows) {
  pause.type("ann");
  pause.cancel();
  clock.advance(admin::kUserSearchDelay);
  EXPECT_EQ(pause.text(), "ann") << "a cancel keeps the text for a search at once";
  pause.type("bob");
  pause.clear();
  clock.advance(admin::kUserSearchDelay);
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(pause.text(), "");
  EXPECT_TRUE(pause.type("bob")) << "after a clear the old text is new again";
}

}  // namespace
