// The seats page's state against the loopback service: the three loads in turn, the policy for
// the owner only, nothing applied from a partial failure, Save held back after a failed first
// load, a late older answer dropped, paging, and the member actions with their questions, their
// one request each and the proof of identity.

#include "billing/seats/subscription_seats_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes/test_browser.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace billing;
using Change = SubscriptionSeatsState::PageChange;

// The same constants set up the routes and pick out the recorded requests, so both sides always
// mean the same path.
constexpr char kSubscription[] = "/company/subscription";
constexpr char kGrace[] = "/company/subscription/grace-policy";
constexpr char kPolicy[] = "/company/billing-policy";

// Ids run from 1 to count, so a lone group has id 1. A count of 0 gives an empty array.
json groupsOf(int count) {
  json groups = json::array();
  for (int i = 1; i <= count; ++i) groups.push_back({{"id", i}, {"name", "G" + std::to_string(i)}});
  return groups;
}

// The one member has a seat in group 2, paid for and with an end, so the member actions used below
// apply to it. The totals of 30 and 80 go beyond the single row sent, which leaves further pages
// to turn to.
json subscriptionWith(const json& groups, const char* plan = "TEAM") {
  return {{"plan_code", plan},
          {"seat_assignments_enabled", true},
          {"groups", groups},
          {"members", json::array({{{"user_id", 7},
                                    {"email", "ann@acme.io"},
                                    {"status", "ACTIVE"},
                                    {"group_id", 2},
                                    {"seat_assigned", true},
                                    {"premium_seat", true},
                                    {"seat_source", "MEMBER_PAYMENT"},
                                    {"seat_expires_at", "2027-03-01T00:00:00Z"}}})},
          {"member_pagination", {{"total", 30}}},
          {"event_pagination", {{"total", 80}}}};
}

// Tests set the service's answers and the user's replies, then build the state with open().
// Requests are read back through recent(), which starts at the last forget(). The three question
// hooks record what was asked and reply from the fixture's answer fields.
class SeatsStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signInAs("OWNER");
    serve(subscriptionWith(groupsOf(2)));
    service_->route("GET", kGrace, FakeService::Response::json(200, R"({"grace_period_days":3})"));
    service_->route(
        "GET", kPolicy,
        FakeService::Response::json(
            200, R"({"monthly_price":"5","yearly_price":"50","billing_interval":"YEARLY"})"));
    // Each member action is answered with success from the start; a test that needs a slow answer
    // sets the route again.
    for (const char* method : {"PUT", "DELETE"})
      service_->route(method, "/company/subscription/seats/7",
                      FakeService::Response::json(200, "{}"));
    service_->route("POST", "/company/premium-waivers", FakeService::Response::json(200, "{}"));
    service_->route("POST", "/company/members/7/seat-adjustment",
                    FakeService::Response::json(200, "{}"));
  }
  void TearDown() override {
    // The state goes before the base class is torn down, since it works on api_ and its hooks
    // write into this fixture.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  void signInAs(const char* role) {
    signIn("tok-1", "owner@acme.io");
    // The role decides what load() asks for: OWNER leads to three requests, ADMIN to two.
    session_.update([&](core::SessionState::Fields& f) {
      f.tenantType = "COMPANY";
      f.tenantRole = role;
    });
  }
  void serve(const json& subscription, std::chrono::milliseconds delay = 0ms) {
    auto answer = FakeService::Response::json(200, subscription.dump());
    answer.delay = delay;
    service_->route("GET", kSubscription, answer);
  }
  void make() {
    // Assigning drops any earlier state, so a test that calls open() in a loop starts each pass
    // with empty pages and nothing loaded.
    state_ = std::make_unique<SubscriptionSeatsState>(
        api_,
        account::BrowserServices{
            .client = api_.client(),
            .clock = *clock_,
            .openBrowser =
                [this](const std::string& url, std::function<void(bool)> done) {
                  // Plays the browser: it notes the address, reports that it opened, then goes
                  // straight to the loopback port as the provider's redirect would.
                  opened_.push_back(url);
                  done(true);
                  // The port was sent in the request that started the proof. That request has been
                  // answered by now, because its answer supplied the address being opened.
                  const auto port =
                      lastBody("/users/me/reauth/apple/start").value("loopback_port", 0);
                  // The future is kept in the fixture, so the hook returns without waiting for the
                  // visit.
                  visit_ = support::visitLoopback(static_cast<uint16_t>(port), "/" + browserQuery_);
                }},
        *locale_, texts::Language::English,
        SubscriptionSeatsState::Hooks{
            .message = [this](const std::string& text) { messages_.push_back(text); },
            .chooseGroup =
                [this](const std::vector<SeatGroup>& groups, std::optional<std::int64_t> current,
                       std::function<void(std::optional<std::int64_t>)> done) {
                  groupsAsked_.push_back(groups.size());
                  markedGroup_ = current;
                  // The reply is copied when the question is asked, so changing groupAnswer_ later
                  // has no effect on a question still held.
                  answerLater([done, answer = groupAnswer_] { done(answer); });
                },
            .askComplimentary =
                [this](const ComplimentaryQuestion& question,
                       std::function<void(std::optional<ComplimentaryAnswer>)> done) {
                  question_ = question;
                  answerLater([done, answer = complimentaryAnswer_] { done(answer); });
                },
            .askEndDate =
                [this](bool hasPassword,
                       std::function<void(std::optional<SeatAdjustmentEntry>)> done) {
                  // An optional, so that "not asked yet" differs from "asked, and there is no
                  // password".
                  askedPassword_ = hasPassword;
                  answerLater([done, answer = endDateEntry_] { done(answer); });
                }});
  }
  void open() {
    make();
    state_->load();
    // Loading ends after a failure too, so this does not mean that the data is there; tests that
    // care check loaded().
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->initialLoading(); }, 10s));
  }
  void waitIdle() {
    // Covers member 7, paging and the grace period, the three things these tests set in motion.
    // The extra 50 ms lets late callbacks and stray requests show up before the test goes on.
    ASSERT_TRUE(support::pumpUntil(
        [&] { return !state_->memberBusy(7) && !state_->pageBusy() && !state_->savingGrace(); },
        10s));
    support::pumpFor(50ms);
  }
  // From here on only later requests count.
  void forget() { seen_ = service_->requestCount(); }
  std::vector<FakeService::Request> recent() const {
    auto all = service_->requests();
    // The bound by size keeps the erase within the list even if seen_ were larger than it.
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())));
    return all;
  }
  // Built on recent(), so requests before the last forget() do not count.
  std::vector<FakeService::Request> sent(const std::string& method, const std::string& path) const {
    std::vector<FakeService::Request> found;
    for (const auto& request : recent())
      if (request.method == method && request.path == path) found.push_back(request);
    return found;
  }
  // Keys in the order they were sent.
  nlohmann::ordered_json lastBody(const std::string& path) const {
    // Searches all requests and ignores forget(); the last one with a body wins. Without a match
    // the result is null, on which value() throws.
    nlohmann::ordered_json body;
    for (const auto& request : service_->requests())
      if (request.path == path && !request.body.empty())
        body = nlohmann::ordered_json::parse(request.body);
    return body;
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> found;
    for (const auto& request : recent()) found.push_back(request.path);
    return found;
  }
  // The reference points into the subscription the state holds, which a reload can replace. A test
  // that needs the member for longer takes a copy.
  const SeatMember& member() const { return state_->subscription()->members.at(0); }
  // A question answers at once, or waits for the test while holdAnswers_ is set.
  void answerLater(std::function<void()> answer) {
    // Holding the answer lets a test change the session between the question and the reply.
    if (holdAnswers_)
      held_ = std::move(answer);
    else
      answer();
  }

  std::size_t seen_ = 0;
  // The order from here to state_ matters: the locale refers to the store, and the state uses the
  // clock and the locale, so the state must be destroyed before them.
  std::shared_ptr<platform::Clock> clock_ = platform::glibClock();
  support::TempPreferences store_{"seats-state"};
  std::unique_ptr<common::LocaleState> locale_ = std::make_unique<common::LocaleState>(*store_);
  std::unique_ptr<SubscriptionSeatsState> state_;
  std::vector<std::string> messages_;
  std::vector<std::string> opened_;
  // What the provider sends back to the loopback address; the cancelled case replaces it with an
  // error.
  std::string browserQuery_ = "?handoff=H-1";
  std::future<support::BrowserVisit> visit_;
  std::vector<std::size_t> groupsAsked_;
  std::optional<std::int64_t> markedGroup_;
  std::optional<std::int64_t> groupAnswer_ = 2;
  std::optional<ComplimentaryQuestion> question_;
  // The blanks around the reason are there to be trimmed: the request must carry "Founding
  // member".
  std::optional<ComplimentaryAnswer> complimentaryAnswer_ =
      ComplimentaryAnswer{.interval = "YEARLY", .reason = "  Founding member "};
  std::optional<bool> askedPassword_;
  bool holdAnswers_ = false;
  std::function<void()> held_;
  std::optional<SeatAdjustmentEntry> endDateEntry_ =
      SeatAdjustmentEntry{.days = -3, .reason = "Moved up", .password = " secret "};
};

TEST_F(SeatsStateTest, TheThreeLoadsRunInTurnAndTheOwnerAloneAsksForThePolicy) {
  // A slow first answer opens a window in which a second request sent alongside it would be seen.
  serve(subscriptionWith(groupsOf(2)), 400ms);
  make();
  state_->load();
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 1; }, 10s));
  // Well inside the 400 ms, so the subscription is still unanswered when the count is checked.
  support::pumpFor(150ms);
  EXPECT_EQ(service_->requestCount(), 1u) << "the grace policy waits for the subscription";
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->initialLoading(); }, 10s));
  EXPECT_EQ(paths(), (std::vector<std::string>{kSubscription, kGrace, kPolicy}));
  EXPECT_EQ(recent()[0].rawQuery,
            "member_page=1&member_page_size=10&event_page=1&event_page_size=10");
  EXPECT_EQ(state_->graceDays(), 3);
  ASSERT_TRUE(state_->billingPolicy());
  EXPECT_TRUE(state_->loaded());

  // The owner's state is dropped before the role changes, so it cannot add requests to those
  // counted for the administrator.
  state_.reset();
  forget();
  signInAs("ADMIN");
  open();
  EXPECT_EQ(paths(), (std::vector<std::string>{kSubscription, kGrace}));
  EXPECT_FALSE(state_->billingPolicy());
  EXPECT_TRUE(state_->loaded());
}

TEST_F(SeatsStateTest, APartialFailureAppliesNothing) {
  open();
  for (const char* failing : {kGrace, kPolicy}) {
    SCOPED_TRACE(failing);
    // Another plan and no groups, so a subscription applied before the whole load has succeeded
    // would show at once.
    serve(subscriptionWith(groupsOf(0), "NEWER"));
    service_->route("GET", failing, FakeService::Response::apiError(503, "service_unavailable"));
    // The wait below takes any notice as the sign that this load has failed, so older ones must go
    // first.
    messages_.clear();
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }, 10s));
    EXPECT_EQ(state_->subscription()->planCode, "TEAM") << "the new subscription is not shown";
    EXPECT_EQ(state_->subscription()->groups.size(), 2u);
    EXPECT_EQ(state_->graceDays(), 3);
    EXPECT_TRUE(state_->billingPolicy());
  }
}

TEST_F(SeatsStateTest, AFailedFirstLoadKeepsSaveAndTheMembersDisabled) {
  service_->route("GET", kSubscription, FakeService::Response::apiError(500, "boom"));
  open();
  EXPECT_FALSE(state_->initialLoading());
  EXPECT_FALSE(state_->loaded());
  // The figure shown when nothing could be loaded. It is not the company's value, which is why it
  // must not be saved.
  EXPECT_EQ(state_->graceDays(), 7);
  EXPECT_FALSE(state_->canSaveGrace());
  ASSERT_EQ(messages_.size(), 1u);
  // Called directly, past the disabled button: the state itself has to refuse.
  state_->saveGracePeriod();
  support::pumpFor(200ms);
  EXPECT_TRUE(sent("PUT", kGrace).empty()) << "7 days never goes over the company's policy";

  // A later load that succeeds lifts the block, and Save then works without building the state
  // anew.
  serve(subscriptionWith(groupsOf(2)));
  state_->load();
  ASSERT_TRUE(support::pumpUntil([&] { return state_->loaded(); }, 10s));
  service_->route("PUT", kGrace, FakeService::Response::json(200, R"({"grace_period_days":5})"));
  state_->chooseGraceDays(5);
  state_->saveGracePeriod();
  waitIdle();
  // There was no forget() in this test, so this also counts the refused attempt at the start: one
  // PUT in all.
  ASSERT_EQ(sent("PUT", kGrace).size(), 1u);
  EXPECT_EQ(sent("PUT", kGrace)[0].body, R"({"grace_period_days":5})");
  EXPECT_EQ(messages_.back(), "Company billing policy updated.");
}

TEST_F(SeatsStateTest, ALateOlderAnswerIsDropped) {
  open();
  serve(subscriptionWith(groupsOf(2), "OLDER"), 700ms);
  state_->load();
  // The owner's first load made three requests, so the fourth is the slow subscription. It must
  // have reached the service before the route changes, or it would get the newer answer.
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 4; }, 10s));
  serve(subscriptionWith(groupsOf(2), "NEWER"));
  state_->load();
  ASSERT_TRUE(support::pumpUntil(
      [&] { return state_->subscription()->planCode == std::optional<std::string>("NEWER"); },
      10s));
  // Longer than the 700 ms delay, so the older answer has come in by the time the plan is checked
  // again.
  support::pumpFor(1s);
  EXPECT_EQ(state_->subscription()->planCode, "NEWER");
}

TEST_F(SeatsStateTest, PageChangesOneAtATime) {
  open();
  // Moves off page 1 first; otherwise the return to page 1 after a change of size could not be
  // seen.
  state_->changeListPage(Change::EventPage, 3);
  waitIdle();
  forget();
  serve(subscriptionWith(groupsOf(2)), 300ms);
  state_->changeListPage(Change::EventPageSize, 25);
  // Busy is set within the call, before any answer, and that is what turns away the changes that
  // follow at once.
  EXPECT_TRUE(state_->pageBusy());
  state_->changeListPage(Change::MemberPage, 2);
  state_->changeListPage(Change::EventPageSize, 100);
  waitIdle();
  const auto asked = sent("GET", kSubscription);
  ASSERT_EQ(asked.size(), 1u) << "the second change while loading is ignored";
  // A new size starts the events at page 1 again, while the members keep their page and size.
  EXPECT_EQ(asked[0].rawQuery, "member_page=1&member_page_size=10&event_page=1&event_page_size=25");
  EXPECT_EQ(state_->memberPage(), 1);
  state_->changeListPage(Change::MemberPageSize, 40);
  EXPECT_FALSE(state_->pageBusy()) << "only 10, 25 and 50 rows";
}

TEST_F(SeatsStateTest, APageChangeAnsweredAfterTheSessionMovedOnEndsQuietly) {
  open();
  // A copy, so it still holds the old plan if the subscription is replaced.
  const auto before = state_->subscription()->planCode;
  serve(subscriptionWith(groupsOf(2), "LATER"), 300ms);
  state_->changeListPage(Change::MemberPage, 2);
  ASSERT_TRUE(state_->pageBusy());
  // The request is still running, so its answer belongs to a session that has moved on. It must be
  // ignored, yet the busy mark has to be cleared all the same.
  session_.beginWorkspaceChange();
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->pageBusy(); }, 10s))
      << "the paging controls stay busy";
  EXPECT_EQ(state_->subscription()->planCode, before) << "nothing of the old session applies";
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SeatsStateTest, AGraceSaveAnsweredAfterTheSessionMovedOnEndsQuietly) {
  auto answer = FakeService::Response::json(200, R"({"grace_period_days":5})");
  answer.delay = 300ms;
  service_->route("PUT", kGrace, answer);
  open();
  state_->chooseGraceDays(5);
  state_->saveGracePeriod();
  ASSERT_TRUE(state_->savingGrace());
  session_.beginWorkspaceChange();
  ASSERT_TRUE(support::pumpUntil([&] { return !state_->savingGrace(); }, 10s));
  // Gives a notice sent just after the end of saving time to arrive before the list is checked.
  support::pumpFor(50ms);
  // The streamed text is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages_.empty()) << messages_.front();
}

TEST_F(SeatsStateTest, AssigningAsksForAGroupOnlyAmongSeveral) {
  // Without groups the request has no query. A single group is taken unasked: the answer 9 is
  // never used and group 1 is sent. With three the user is asked, and a dismissed question sends
  // nothing.
  const struct {
    int groups;
    std::optional<std::int64_t> answer;
    const char* query;  // nullptr: nothing sent
    std::size_t asked;
  } cases[] = {
      {0, 1, "", 0},
      {1, 9, "group_id=1", 0},
      {3, 3, "group_id=3", 1},
      {3, std::nullopt, nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groups);
    serve(subscriptionWith(groupsOf(c.groups)));
    groupAnswer_ = c.answer;
    groupsAsked_.clear();
    open();
    // Leaves event page 1, so that the jump back after an assignment, and its absence after a
    // dismissal, can be told apart.
    state_->changeListPage(Change::EventPage, 2);
    waitIdle();
    // Drops the requests of opening and paging, so the one GET counted below is the reload.
    forget();
    state_->toggleMemberSeat(member(), true);
    // Checked before any waiting: the group is asked for within the call.
    EXPECT_EQ(groupsAsked_.size(), c.asked);
    waitIdle();
    const auto puts = sent("PUT", "/company/subscription/seats/7");
    if (!c.query) {
      EXPECT_TRUE(puts.empty());
      // A dismissed question must release the member, or the card would stay disabled.
      EXPECT_TRUE(state_->memberControlsEnabled(member()));
      EXPECT_EQ(state_->eventPage(), 2);
      continue;
    }
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].rawQuery, c.query);
    EXPECT_EQ(state_->eventPage(), 1) << "the new event shows";
    EXPECT_EQ(sent("GET", kSubscription).size(), 1u) << "reloaded";
  }
  // The value is left from the last pass that asked; 2 is the member's own group, not the one
  // answered.
  EXPECT_EQ(markedGroup_, 2) << "the member's group is marked";
}

// The user's answer came after a workspace change: it belongs to the company that asked.
TEST_F(SeatsStateTest, AnAnswerGivenAfterTheSessionMovedOnSendsNothing) {
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(200, R"({"has_password":true,"identities":[]})"));
  const struct {
    const char* name;
    // Null stands for toggleMemberSeat, whose extra argument does not fit this pointer type.
    void (SubscriptionSeatsState::*act)(const SeatMember&);
    const char* method;
    const char* path;
  } cases[] = {
      {"change group", nullptr, "PUT", "/company/subscription/seats/7"},
      {"complimentary", &SubscriptionSeatsState::grantComplimentaryPremium, "POST",
       "/company/premium-waivers"},
      {"end date", &SubscriptionSeatsState::adjustSeatEndDate, "POST",
       "/company/members/7/seat-adjustment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two groups make assigning ask for one; a single group would be taken unasked and held_ would
    // stay empty.
    serve(subscriptionWith(groupsOf(c.act ? 1 : 2)));
    open();
    forget();
    holdAnswers_ = true;
    held_ = nullptr;
    if (c.act)
      (state_.get()->*c.act)(member());
    else
      state_->toggleMemberSeat(member(), true);
    // The question may come only after a request, such as the one for the identities, so it is
    // waited for.
    ASSERT_TRUE(support::pumpUntil([&] { return static_cast<bool>(held_); }, 10s));
    // The order is the point: the session moves on first, and the reply arrives afterwards.
    session_.beginWorkspaceChange();
    held_();
    holdAnswers_ = false;
    support::pumpFor(200ms);
    EXPECT_TRUE(sent(c.method, c.path).empty());
    // Dropping the answer must still free the member.
    EXPECT_FALSE(state_->memberBusy(7));
  }
}

TEST_F(SeatsStateTest, TwoQuickSwitchesOffSendOneDelete) {
  serve(subscriptionWith(groupsOf(2)));
  open();
  auto slow = FakeService::Response::json(200, "{}");
  slow.delay = 300ms;
  service_->route("DELETE", "/company/subscription/seats/7", slow);
  // A copy, because the reload after the delete can replace the member while it is still needed.
  const auto shown = member();
  state_->toggleMemberSeat(shown, false);
  EXPECT_TRUE(state_->memberBusy(7));
  EXPECT_FALSE(state_->memberControlsEnabled(shown));
  // The member is already marked busy by the first call, so this one must return without sending.
  state_->toggleMemberSeat(shown, false);
  waitIdle();
  EXPECT_EQ(sent("DELETE", "/company/subscription/seats/7").size(), 1u);
  EXPECT_TRUE(sent("DELETE", "/company/subscription/seats/7")[0].rawQuery.empty());
  EXPECT_TRUE(groupsAsked_.empty()) << "revoking asks nothing";
}

TEST_F(SeatsStateTest, ComplimentaryPremiumOffersThePricedIntervals) {
  // Only intervals with a price are offered. The policy's own interval is monthly, but without a
  // monthly price the first choice falls to yearly.
  EXPECT_EQ(offeredIntervals(json{{"yearly_price", "50"}, {"billing_interval", "MONTHLY"}}),
            std::vector<std::string>{"YEARLY"});
  EXPECT_EQ(firstInterval(json{{"yearly_price", "50"}, {"billing_interval", "MONTHLY"}}), "YEARLY");
  // With both priced and no interval named, monthly comes first.
  EXPECT_EQ(firstInterval(json{{"monthly_price", 5}, {"yearly_price", 50}}), "MONTHLY");

  service_->route("GET", kPolicy,
                  FakeService::Response::json(200, R"({"billing_interval":"MONTHLY"})"));
  open();
  state_->grantComplimentaryPremium(member());
  support::pumpFor(100ms);
  EXPECT_FALSE(question_) << "no price: nothing happens";

  service_->route(
      "GET", kPolicy,
      FakeService::Response::json(200, R"({"yearly_price":"50","billing_interval":"MONTHLY"})"));
  state_->load();
  // The first load is long over, so initialLoading() would not tell when this one is done; the
  // wait looks for the new price itself.
  ASSERT_TRUE(
      support::pumpUntil([&] { return state_->billingPolicy()->contains("yearly_price"); }, 10s));
  state_->grantComplimentaryPremium(member());
  waitIdle();
  ASSERT_TRUE(question_);
  EXPECT_EQ(question_->intervals, std::vector<std::string>{"YEARLY"});
  EXPECT_EQ(question_->interval, "YEARLY");
  EXPECT_EQ(question_->email, "ann@acme.io");
  // The reason goes out trimmed and the group is sent as its id, in exactly this key order.
  EXPECT_EQ(lastBody("/company/premium-waivers").dump(),
            R"({"user_id":7,"billing_interval":"YEARLY","reason":"Founding member","group_id":2})");
  EXPECT_EQ(messages_.back(), "Complimentary Premium granted.");

  // A dismissed dialog, and a reason of four characters, send nothing.
  for (std::optional<ComplimentaryAnswer> answer :
       {std::optional<ComplimentaryAnswer>(),
        std::optional(ComplimentaryAnswer{"YEARLY", " abcd "})}) {
    // The grant above already sent a POST to this path, which must not be counted here.
    forget();
    complimentaryAnswer_ = answer;
    state_->grantComplimentaryPremium(member());
    waitIdle();
    EXPECT_TRUE(sent("POST", "/company/premium-waivers").empty());
  }

  // An administrator has no policy, so nothing is offered.
  state_.reset();
  question_.reset();
  signInAs("ADMIN");
  // An answer that would be accepted, so the missing question can only come from the role.
  complimentaryAnswer_ = ComplimentaryAnswer{"YEARLY", "Founding member"};
  open();
  state_->grantComplimentaryPremium(member());
  support::pumpFor(100ms);
  EXPECT_FALSE(question_);
}

TEST_F(SeatsStateTest, TheEndDateWithThePassword) {
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(200, R"({"has_password":true,"identities":[]})"));
  open();
  // Page 2 is set so the test can show that an adjustment leaves it alone, where an assignment
  // goes back to page 1.
  state_->changeListPage(Change::EventPage, 2);
  waitIdle();
  state_->adjustSeatEndDate(member());
  // The question waits for the identities, which tell whether a password can be asked for.
  ASSERT_TRUE(support::pumpUntil([&] { return askedPassword_.has_value(); }, 10s));
  EXPECT_TRUE(*askedPassword_);
  waitIdle();
  // The blanks around the password are part of it and are sent as typed, while the days stay a
  // signed number.
  EXPECT_EQ(lastBody("/company/members/7/seat-adjustment").dump(),
            R"({"days":-3,"reason":"Moved up","password":" secret "})");
  EXPECT_EQ(messages_.back(), "Seat end date updated.");
  EXPECT_EQ(state_->eventPage(), 2) << "an adjustment keeps the pages";
  // No notice may contain the password the user typed.
  for (const auto& m : messages_) EXPECT_EQ(m.find("secret"), std::string::npos);
}

TEST_F(SeatsStateTest, TheEndDateThroughTheBrowserAndACancelledOne) {
  // Without a password the proof has to go through the provider listed here, in the browser.
  service_->route("GET", "/users/me/identities",
                  FakeService::Response::json(
                      200, R"({"has_password":false,"identities":[{"provider":"apple"}]})"));
  service_->route("POST", "/users/me/reauth/apple/start",
                  FakeService::Response::json(
                      200, R"({"authorization_url":"https://idp.vantyr.test/authorize"})"));
  // The token given here must turn up in the adjustment request below, in place of a password.
  service_->route("POST", "/users/me/reauth/complete",
                  FakeService::Response::json(200, R"({"reauth_token":"rt-1"})"));
  endDateEntry_ = SeatAdjustmentEntry{.days = 5, .reason = "Moved later", .password = ""};
  open();
  state_->adjustSeatEndDate(member());
  ASSERT_TRUE(support::pumpUntil([&] { return askedPassword_.has_value(); }, 10s));
  EXPECT_FALSE(*askedPassword_);
  ASSERT_TRUE(support::pumpUntil(
      [&] { return !sent("POST", "/company/members/7/seat-adjustment").empty(); }, 20s));
  waitIdle();
  EXPECT_EQ(lastBody("/company/members/7/seat-adjustment").dump(),
            R"({"days":5,"reason":"Moved later","reauth_token":"rt-1"})");
  ASSERT_EQ(opened_.size(), 1u);

  // Clears the first round, so the empty list of requests and the notice both belong to the
  // cancelled one.
  forget();
  messages_.clear();
  // The same visit to the loopback address, now bringing an error instead of a handoff.
  browserQuery_ = "?error=oidc_cancelled";
  state_->adjustSeatEndDate(member());
  ASSERT_TRUE(support::pumpUntil([&] { return !messages_.empty(); }, 20s));
  waitIdle();
  EXPECT_TRUE(sent("POST", "/company/members/7/seat-adjustment").empty());
  // After a cancelled proof the member must be usable again, so the user can retry.
  EXPECT_TRUE(state_->memberControlsEnabled(member()));
}

}  // namespace
