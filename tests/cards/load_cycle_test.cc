// The card kit's load cycle against the loopback service: signed out, an older answer arriving
// last (dropped, or standing in arrival order), the host mirror counted over runs, a cycle gone
// before its answer, failures kept apart
// from the rows held, a reader that throws, a quiet run, a run with a follow-up call, and the
// host's refresh counter.

#include "cards/load_cycle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kPath[] = "/dashboard/probe";

// The base brings loading and errorText, which the cycle writes. Counting the applied answers
// tells a dropped answer apart from one that brought the same rows again.
struct ProbeState : cards::CardStatus {
  std::vector<std::string> rows;
  int applied = 0;
};

class LoadCycleTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ana@example.com");
  }
  void TearDown() override {
    // The cycle was built on the base fixture's api_, so it goes before that fixture is taken
    // down.
    cycle_.reset();
    SessionServiceTest::TearDown();
  }

  // Replaces the route for later requests. One that has already reached the service keeps the
  // answer and delay it was given, which is how the tests put a slow and a fast run side by side.
  void serve(std::vector<std::string> rows, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, json{{"rows", rows}}.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  void make(cards::LoadCycle::Order order = cards::LoadCycle::Order::Newest) {
    cycle_ = std::make_unique<cards::LoadCycle>(
        api_, state_, "probe",
        cards::LoadCycle::Hooks{[this](bool busy) { busyTold_.push_back(busy); },
                                [this] { ++changes_; }},
        0, order);
  }
  // Without a reader the rows are taken from the answer's "rows" field, or are empty if it is
  // missing. Without a Quiet value the run is an ordinary one that raises the busy state.
  void fetch(std::function<std::vector<std::string>(json&&)> read = {},
             std::optional<cards::LoadCycle::Quiet> quiet = std::nullopt) {
    core::ApiRequest request;
    request.path = kPath;
    if (!read)
      read = [](json&& answer) { return answer.value("rows", std::vector<std::string>{}); };
    cycle_->fetch<std::vector<std::string>>(
        std::move(request), std::move(read),
        [this](std::vector<std::string> rows) {
          state_.rows = std::move(rows);
          ++state_.applied;
        },
        std::move(quiet));
  }
  // Works for ordinary runs because fetch raises loading before it returns. A quiet run never
  // raises it, so this would return at once; tests of quiet runs wait on applied or changes_
  // instead.
  bool settled() {
    return support::pumpUntil([&] { return !state_.loading; }, 10s);
  }
  std::size_t asked() const { return service_->requestCount(); }
  // A slow run, then a fast one while it is in flight; back when the first answer is applied.
  void raceSlowThenFast() {
    serve({"SLOWUSDT"}, 600ms);
    fetch();
    // The slow request has to reach the service before the route changes, or both runs would get
    // the fast answer.
    ASSERT_TRUE(support::pumpUntil([&] { return asked() == 1; }));
    serve({"FASTUSDT"});
    fetch();
    // The fast answer is the first to be applied, with the slow one still on its way for the rest
    // of its 600 ms.
    ASSERT_TRUE(support::pumpUntil([&] { return state_.applied == 1; }, 10s));
  }

  ProbeState state_;
  std::vector<bool> busyTold_;
  int changes_ = 0;
  // Declared last so that it is destroyed first: its hooks write to busyTold_ and changes_, and it
  // works on state_.
  std::unique_ptr<cards::LoadCycle> cycle_;
};

TEST_F(LoadCycleTest, AnAnswerBecomesTheRowsOnceAndEndsTheBusyState) {
  serve({"BTCUSDT", "ETHUSDT"});
  make();
  fetch();
  EXPECT_TRUE(state_.loading);
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));
  EXPECT_EQ(state_.applied, 1);
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(state_.errorText);
}

TEST_F(LoadCycleTest, SignedOutTheCardIsBusyOnceAndNothingIsSent) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  make();
  fetch();
  // Both calls have come before the main loop is pumped, so a signed-out run begins and ends
  // inside fetch itself.
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  support::pumpFor(100ms);
  EXPECT_EQ(asked(), 0u);
  EXPECT_EQ(state_.applied, 0);
}

TEST_F(LoadCycleTest, AnOlderAnswerArrivingLastIsDropped) {
  make();
  ASSERT_NO_FATAL_FAILURE(raceSlowThenFast());
  EXPECT_FALSE(state_.loading) << "the busy state follows the newest run";
  // Longer than the slow run's 600 ms, so its answer has certainly had time to arrive and be
  // turned away.
  support::pumpFor(900ms);
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"FASTUSDT"}));
  EXPECT_EQ(state_.applied, 1);
  // The second run began while the first was still busy, so the host hears one true and one false
  // for the two of them.
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
}

// In arrival order no answer is dropped for its age: FAST is applied first, then SLOW replaces it,
// and loading stays up until both runs have ended.
TEST_F(LoadCycleTest, InArrivalOrderTheLastToArriveStandsAndEveryRunKeepsItBusy) {
  make(cards::LoadCycle::Order::Arrival);
  ASSERT_NO_FATAL_FAILURE(raceSlowThenFast());
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"FASTUSDT"}));
  EXPECT_TRUE(state_.loading) << "the older run is still in flight";
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"SLOWUSDT"}));
  EXPECT_EQ(state_.applied, 2);
  EXPECT_EQ(busyTold_, (std::vector<bool>{true, false}));
  // Stopped, a run in flight is dropped as in the newest order.
  serve({"BTCUSDT"}, 200ms);
  fetch();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 3; }));
  // Stopping clears loading at once and leaves the rows alone; the answer that comes 200 ms later
  // is not applied, so applied stays at 2.
  cycle_->stop();
  EXPECT_FALSE(state_.loading);
  support::pumpFor(500ms);
  EXPECT_EQ(state_.applied, 2);
}

// runsBusy follows the number of ordinary runs in flight, while loading follows the newest run.
// With SLOW and FAST under way, loading ends with the newer answer, but runsBusy says false only
// when the dropped SLOW run has ended too.
TEST_F(LoadCycleTest, TheRunCountedMirrorWaitsForEveryRunItWasToldOf) {
  std::vector<bool> runsTold;
  const auto makeCounted = [&] {
    cycle_ = std::make_unique<cards::LoadCycle>(
        api_, state_, "probe",
        cards::LoadCycle::Hooks{.runsBusy = [&](bool busy) { runsTold.push_back(busy); }});
  };
  makeCounted();
  serve({"SLOWUSDT"}, 600ms);
  fetch();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 1; }));
  serve({"FASTUSDT"});
  fetch();
  fetch({}, cards::LoadCycle::Quiet{});  // a quiet run is not counted
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"FASTUSDT"}));
  EXPECT_EQ(runsTold, std::vector<bool>{true}) << "the dropped run is still in flight";
  ASSERT_TRUE(support::pumpUntil([&] { return runsTold.size() == 2; }, 5s));
  EXPECT_EQ(runsTold, (std::vector<bool>{true, false}));
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"FASTUSDT"}));

  // A cycle that goes with a run in flight tells the end once.
  serve({"BTCUSDT"}, 300ms);
  fetch();
  // The fourth request: the slow, the fast and the quiet run made the first three.
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 4; }));
  cycle_.reset();
  // The closing false comes from the destruction itself, before any pumping, and the late answer
  // must not add a fifth entry.
  EXPECT_EQ(runsTold, (std::vector<bool>{true, false, true, false}));
  support::pumpFor(500ms);
  EXPECT_EQ(runsTold.size(), 4u);
}

TEST_F(LoadCycleTest, NoAnswerReachesACycleThatIsGoneOrStopped) {
  for (const bool destroy : {true, false}) {
    serve({"BTCUSDT"}, 200ms);
    make();
    fetch();
    ASSERT_TRUE(support::pumpUntil([&] { return asked() >= 1; }));
    if (destroy) {
      cycle_.reset();
    } else {
      // stop ends the busy state itself, without waiting for the answer. The cycle object stays,
      // but the run in flight can no longer apply its rows.
      cycle_->stop();
      EXPECT_FALSE(state_.loading);
    }
    support::pumpFor(500ms);
    EXPECT_EQ(state_.applied, 0) << (destroy ? "gone" : "stopped");
    cycle_.reset();
  }
}

// whenNewestEnds attaches to the run that is newest at the time of the call, so each watch follows
// its own fetch directly. The callback comes once whether the run is applied, fails, is overtaken
// or is never sent.
TEST_F(LoadCycleTest, TheEndOfTheNewestRunIsToldOnceHoweverItEndsInTheCardsOwnWords) {
  cycle_ = std::make_unique<cards::LoadCycle>(
      api_, state_, "probe",
      cards::LoadCycle::Hooks{
          .errorText = [](const platform::Failure& failure) { return "own: " + failure.message; }});
  std::vector<std::string> ended;
  const auto watch = [&](std::string name) {
    // The name is copied into the callback, which may run long after watch has returned.
    cycle_->whenNewestEnds([&ended, name] { ended.push_back(name); });
  };
  serve({"BTCUSDT"});
  fetch();
  watch("applied");
  ASSERT_TRUE(settled());
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal", "Server down"));
  fetch();
  watch("failed");
  ASSERT_TRUE(settled());
  ASSERT_TRUE(state_.errorText);
  EXPECT_TRUE(state_.errorText->starts_with("own: ")) << *state_.errorText;
  serve({"SLOWUSDT"}, 400ms);
  fetch();
  watch("dropped");
  // Waits until the slow run is at the service, so that the next fetch overtakes a request that
  // was really sent.
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 3; }));
  serve({"FASTUSDT"});
  fetch();
  watch("newest");
  ASSERT_TRUE(support::pumpUntil([&] { return ended.size() == 4; }, 10s));
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  fetch();
  watch("never sent");
  support::pumpFor(100ms);
  // "newest" stands before "dropped" because the overtaken run reports its end only after the
  // faster one. The last entry shows that a signed-out run also reports its end, though it sends
  // no request.
  EXPECT_EQ(ended,
            (std::vector<std::string>{"applied", "failed", "newest", "dropped", "never sent"}));
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"FASTUSDT"}));
}

// Three ways to fail, each after a good load: an HTTP error, a 200 answer whose JSON is an array
// where an object is needed, and a reader that throws. The exception does not leave the cycle; it
// becomes an error text like the others, and the rows already held stay.
TEST_F(LoadCycleTest, AFailureKeepsTheRowsAndSaysWhyUntilTheNextAnswer) {
  serve({"BTCUSDT"});
  make();
  fetch();
  ASSERT_TRUE(settled());
  const struct {
    const char* name;
    FakeService::Response response;
    bool throws;
  } failures[] = {
      {"server error", FakeService::Response::apiError(500, "internal", "Server down"), false},
      {"not an object", FakeService::Response::json(200, "[1]"), false},
      {"reader throws", FakeService::Response::json(200, R"({"rows":["X"]})"), true},
  };
  for (const auto& f : failures) {
    service_->route("GET", kPath, f.response);
    if (f.throws)
      fetch([](json&&) -> std::vector<std::string> { throw std::runtime_error("bad row"); });
    else
      fetch();
    ASSERT_TRUE(settled()) << f.name;
    EXPECT_EQ(state_.rows, (std::vector<std::string>{"BTCUSDT"})) << f.name;
    ASSERT_TRUE(state_.errorText) << f.name;
    EXPECT_FALSE(state_.errorText->empty()) << f.name;
  }
  serve({"ETHUSDT"});
  fetch();
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"ETHUSDT"}));
  // A good answer clears the error text as well as replacing the rows.
  EXPECT_FALSE(state_.errorText);
}

TEST_F(LoadCycleTest, AQuietRunTellsNoBusyStateAndShowsItsFailureOnlyWhenTheCardSays) {
  serve({"BTCUSDT"});
  make();
  fetch({}, cards::LoadCycle::Quiet{});
  EXPECT_FALSE(state_.loading);
  ASSERT_TRUE(support::pumpUntil([&] { return state_.applied == 1; }, 10s));
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal", "Server down"));
  // The hidden failure has to come first: an error text left by the shown one would spoil the
  // check that none appears.
  for (const bool shown : {false, true}) {
    const int before = changes_;
    fetch({}, cards::LoadCycle::Quiet{.showFailure = [shown] { return shown; }});
    // A failed quiet run changes neither loading nor applied, so the change hook is the sign that
    // it has ended. It is called even when the failure is kept from the card.
    ASSERT_TRUE(support::pumpUntil([&] { return changes_ > before; }, 10s));
    EXPECT_EQ(state_.errorText.has_value(), shown) << shown;
  }
  EXPECT_EQ(state_.rows, (std::vector<std::string>{"BTCUSDT"}));
  EXPECT_TRUE(busyTold_.empty());
}

// The second request goes out after the first, and the rows are handed over together with its
// outcome in one call. If the follow-up fails, the rows still arrive and no error is shown.
TEST_F(LoadCycleTest, AFollowUpKeepsTheRunBusyAndComesWithTheRowsWhateverItsOutcome) {
  constexpr char kMore[] = "/dashboard/probe-more";
  serve({"BTCUSDT"});
  make();
  for (const bool fails : {false, true}) {
    auto more = fails ? FakeService::Response::apiError(500, "internal")
                      : FakeService::Response::json(200, R"({"more":1})");
    // The delay keeps the follow-up in flight long enough to see that loading is still up after
    // the first answer.
    more.delay = 200ms;
    service_->route("GET", kMore, more);
    std::optional<bool> followUpAnswered;
    const auto before = asked();
    core::ApiRequest request;
    request.path = kPath;
    cycle_->fetchWithFollowUp<std::vector<std::string>>(
        std::move(request),
        [](json&& answer) { return answer.value("rows", std::vector<std::string>{}); },
        [&] {
          core::ApiRequest next;
          next.path = kMore;
          return std::optional(next);
        },
        [&](std::vector<std::string> rows, cards::LoadCycle::FollowUpAnswer answer) {
          state_.rows = std::move(rows);
          followUpAnswered = answer && *answer;
        });
    ASSERT_TRUE(support::pumpUntil([&] { return asked() == before + 2; }));
    EXPECT_EQ(service_->requests().back().path, kMore);
    EXPECT_TRUE(state_.loading) << fails;
    ASSERT_TRUE(settled());
    EXPECT_EQ(state_.rows, (std::vector<std::string>{"BTCUSDT"}));
    // An empty optional equals neither true nor false, so this also proves that the rows were
    // handed over in this pass.
    EXPECT_EQ(followUpAnswered, !fails);
    EXPECT_FALSE(state_.errorText);
  }
}

TEST_F(LoadCycleTest, AnAnswerForAnEarlierSessionShowsNoError) {
  serve({"BTCUSDT"}, 300ms);
  make();
  fetch();
  ASSERT_TRUE(support::pumpUntil([&] { return asked() == 1; }));
  // The session changes while the answer is on its way. The run still ends and loading clears, but
  // the answer counts neither as rows nor as a failure.
  session_.beginWorkspaceChange();
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_.applied, 0);
  EXPECT_FALSE(state_.errorText);
}

// A reload happens only when the value differs from the one held. The cycle starts at 0, so 0 does
// nothing, the first 1 reloads and the second 1 is ignored.
TEST_F(LoadCycleTest, TheHostsCounterReloadsOncePerNewValue) {
  make();
  int reloads = 0;
  const auto reload = [&] { ++reloads; };
  cycle_->setRefreshGeneration(0, reload);
  EXPECT_EQ(reloads, 0);
  cycle_->setRefreshGeneration(1, reload);
  cycle_->setRefreshGeneration(1, reload);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(cycle_->refreshGeneration(), 1);
}

}  // namespace
