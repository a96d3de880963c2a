// The device installations against a loopback service: what a page and a row read as, the
// query, the summary's chips, the pager's bounds, and the loads the search, filters and pages
// send on a hand-driven clock.

#include "admin/users/user_devices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
constexpr auto kEn = texts::Language::English;

TEST(DeviceRows, JoinedValuesWithNotSetForWhatIsMissing) {
  struct Case {
    const char* what;
    json item;
    std::string title;
    std::string linkedAccounts;
    std::string linkedUsers;
  };
  const Case cases[] = {
      {"every field",
       {{"platform", " android "},
        {"device_type", "phone"},
        {"os_name", "Android"},
        {"os_version", "14"},
        {"linked_accounts_30d", 3},
        {"linked_users",
         {{{"email", "a@x.test"}, {"name", " Ann "}}, {{"email", "b@x.test"}, {"name", ""}}}}},
       "android · phone · Android 14",
       "Linked Accounts (30d): 3",
       "Linked Users: a@x.test (Ann), b@x.test"},
      {"nothing", json::object(), "Not set · Not set · Not set Not set", "Linked Accounts (30d): 0",
       "Linked Users: Not set"},
      {"a name without an e-mail, blanks for the version",
       {{"os_version", "  "}, {"linked_users", {{{"name", "Bo"}}, "x"}}},
       "Not set · Not set · Not set Not set",
       "Linked Accounts (30d): 0",
       "Linked Users:  (Bo)"},
      {"a forged line break and a direction override",
       {{"platform", "ios\nApp Version: 9"},
        {"linked_users", {{{"email", "a@x.test\n"}, {"name", "B\u202Eo"}}}}},
       "ios App Version: 9 · Not set · Not set Not set",
       "Linked Accounts (30d): 0",
       "Linked Users: a@x.test (Bo)"},
      {"a text count is no count",
       {{"linked_accounts_30d", "many"}, {"linked_users", json::array()}},
       "Not set · Not set · Not set Not set",
       "Linked Accounts (30d): 0",
       "Linked Users: Not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto row = admin::deviceRowOf(kEn, c.item);
    ASSERT_TRUE(row.shown);
    EXPECT_EQ(row.title, c.title);
    // The order of the lines is fixed: version first, linked accounts fourth, linked users fifth.
    // The size is asserted because the checks below go by index.
    ASSERT_EQ(row.lines.size(), 5u);
    EXPECT_EQ(row.lines[0], "App Version: Not set");
    EXPECT_EQ(row.lines[3], c.linkedAccounts);
    EXPECT_EQ(row.lines[4], c.linkedUsers);
  }
  // An item that is not an object still gives a row, marked as not shown.
  EXPECT_FALSE(admin::deviceRowOf(kEn, json("x")).shown);
  EXPECT_EQ(admin::deviceRowOf(texts::Language::Malay, json::object()).lines[4],
            "Pengguna Dipautkan: Tidak ditetapkan");
}

TEST(DevicePages, SummaryChipsLargestFirstAndBoundedPageKeptWhenAbsent) {
  json byPlatform = json::object();
  // Forty platforms are counted 0 to 39, so p39 must lead the chips, and the list must be cut to
  // the limit after sorting: cutting first could lose the largest.
  for (int i = 0; i < 40; ++i) byPlatform["p" + std::to_string(i)] = i;
  const auto page =
      admin::readDevicePage(kEn,
                            json{{"summary",
                                  {{"total_installations", 120},
                                   {"by_platform", byPlatform},
                                   {"by_app_version", {{"1.0", 2}, {"2.0", 9}, {"1.5", 2}}}}},
                                 {"data", {json::object(), 5}},
                                 {"total", 120}},
                            3);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->summary);
  EXPECT_EQ(page->summary->total, "120");
  EXPECT_EQ(page->summary->new24h, "0");
  ASSERT_EQ(page->summary->byPlatform.size(), admin::kMaxDeviceChips);
  EXPECT_EQ(page->summary->byPlatform.front(), (admin::DeviceCount{"p39", "39"}));
  // Versions 1.0 and 1.5 tie at 2 and come out in the order of their names, behind 2.0 with 9.
  EXPECT_EQ(page->summary->byAppVersion,
            (std::vector<admin::DeviceCount>{{"2.0", "9"}, {"1.0", "2"}, {"1.5", "2"}}));
  // The element 5 keeps its place as a row that is not shown, so the row count still matches the
  // data sent.
  EXPECT_EQ(page->rows.size(), 2u);
  EXPECT_FALSE(page->rows[1].shown);
  EXPECT_EQ(page->page, 3) << "the page asked for";

  // A null summary reads as no summary, and the page the answer names (2) wins over the page asked
  // for (1).
  const auto bare = admin::readDevicePage(kEn, json{{"summary", nullptr}, {"page", 2}}, 1);
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->summary);
  EXPECT_EQ(bare->total, 0);
  EXPECT_EQ(bare->page, 2);
  // A body that is not an object gives no page at all, which differs from a page without rows.
  EXPECT_FALSE(admin::readDevicePage(kEn, json::array(), 1));
  // The page number still fits a signed 64-bit integer, whose limit is about 9.22e18, but
  // multiplied by the page size of 50 it would not. The total of 1e300 fits no integer type.
  const auto huge =
      admin::readDevicePage(kEn, json{{"page", 9'000'000'000'000'000'000ULL}, {"total", 1e300}}, 1);
  ASSERT_TRUE(huge);
  EXPECT_FALSE(admin::hasNextPage(huge->page, huge->total)) << "bounded, no overflow";
}

TEST(DeviceQuery, PageSizeZoneThenWhatIsSetInOrder) {
  using Q = core::QueryList;
  // Page, size and zone are sent even when nothing is set; a blank search and an empty platform
  // add no parameter.
  EXPECT_EQ(admin::deviceInstallationsQuery(1, "UTC", "  ", {.platform = ""}),
            (Q{{"page", "1"}, {"page_size", "50"}, {"timezone", "UTC"}}));
  EXPECT_EQ(admin::deviceInstallationsQuery(
                2, "Asia/Kuala_Lumpur", " pixel ",
                {.platform = "android", .appVersion = "2.1.0", .recency = "7d"}),
            (Q{{"page", "2"},
               {"page_size", "50"},
               {"timezone", "Asia/Kuala_Lumpur"},
               {"search", "pixel"},
               {"platform", "android"},
               {"app_version", "2.1.0"},
               {"new_within", "7d"}}));
}

class UserDevices : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base set-up returns from that function alone, so without this check
    // the lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "root@acme.test", true);
    serve(R"({"summary":{"total_installations":3},"data":[{}],"total":3})");
  }

  // A later route for the same method and path takes the place of the earlier one, which is how a
  // test changes the answer midway.
  void serve(std::string body, std::chrono::milliseconds delay = {}) {
    service_->route("GET", "/admin/device-installations",
                    FakeService::Response{.status = 200,
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = std::move(body),
                                          .delay = delay});
  }

  // The hook captures the fixture, so a state must not outlive it; the tests keep theirs in a
  // local variable, which goes first.
  std::unique_ptr<admin::UserDevicesState> make() {
    return std::make_unique<admin::UserDevicesState>(
        api_, clock_, kEn,
        admin::UserDevicesState::Hooks{
            .failed = [this](const platform::Failure&) { ++failures_; }});
  }

  // Gives the raw queries of the list requests in the order they came, so a test can check their
  // number as well as their content.
  std::vector<std::string> loads() const {
    std::vector<std::string> queries;
    for (auto& request : service_->requests())
      if (request.path == "/admin/device-installations") queries.push_back(request.rawQuery);
    return queries;
  }

  // Runs the main loop until the load has ended. The manual clock moves timers but not answers,
  // which arrive in real time. A failed assertion here leaves this helper, not the test that
  // called it.
  void settle(admin::UserDevicesState& state) {
    ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }));
  }

  support::ManualClock clock_;
  int failures_ = 0;
};

constexpr const char* kPage1 = "page=1&page_size=50&timezone=UTC";

TEST_F(UserDevices, TypingSendsOnePage1Request300msAfterTheLastKey) {
  auto state = make();
  state->start();
  settle(*state);
  // Moving to page 3 first makes the later search prove that it goes back to page 1.
  state->load(3);
  settle(*state);
  // Each key is followed by 200 ms, short of the 300 ms pause, so after "pix" another 100 ms are
  // missing.
  for (const char* text : {"p", "pi", "pix"}) {
    state->setSearch(text);
    clock_.advance(std::chrono::milliseconds(200));
  }
  // Real time passes here so that a request sent too early would have reached the service before
  // the count.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(loads().size(), 2u);
  clock_.advance(std::chrono::milliseconds(100));
  settle(*state);
  EXPECT_EQ(loads(), (std::vector<std::string>{kPage1, "page=3&page_size=50&timezone=UTC",
                                               std::string(kPage1) + "&search=pix"}));
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer tok-1");
}

TEST_F(UserDevices, FiltersRestartAtPage1AndTotalInstallationsSendsOneBareRequest) {
  auto state = make();
  state->start();
  settle(*state);
  struct Step {
    const char* what;
    std::function<void(admin::UserDevicesState&)> act;
    std::string query;
  };
  const std::string p1 = kPage1;
  // The steps share one state, so the filters of one carry into the next: the platform chosen
  // first is still in the query until the fifth step drops it. Choosing the recency already set
  // clears it, and another value replaces it.
  const Step steps[] = {
      {"a platform", [](auto& s) { s.choosePlatform("ios"); }, p1 + "&platform=ios"},
      {"24h", [](auto& s) { s.toggleRecency("24h"); }, p1 + "&platform=ios&new_within=24h"},
      {"7d replaces 24h", [](auto& s) { s.toggleRecency("7d"); },
       p1 + "&platform=ios&new_within=7d"},
      {"7d again clears it", [](auto& s) { s.toggleRecency("7d"); }, p1 + "&platform=ios"},
      {"the platform deselected", [](auto& s) { s.choosePlatform(std::nullopt); }, p1},
      {"a version", [](auto& s) { s.chooseAppVersion("2.0"); }, p1 + "&app_version=2.0"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Starting from page 2 makes page=1 in the step's query a real restart and not the page
    // already shown.
    state->load(2);
    settle(*state);
    step.act(*state);
    settle(*state);
    EXPECT_EQ(loads().back(), step.query);
  }
  EXPECT_FALSE(state->unfiltered());

  // This leaves a search waiting on the clock. Clearing must stop it, or the second that passes
  // below would send one request more.
  state->setSearch("pixel");
  const auto before = loads().size();
  state->clearFilters();
  settle(*state);
  clock_.advance(std::chrono::seconds(1));
  support::pumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(loads().size(), before + 1) << "exactly one request; the typing's timer is gone";
  EXPECT_EQ(loads().back(), kPage1);
  EXPECT_TRUE(state->unfiltered());
  EXPECT_EQ(state->search(), "");
}

TEST_F(UserDevices, ALateOlderAnswerIsDroppedAndOneAfterSignOutToo) {
  service_->route("GET", "/admin/device-installations", [](const FakeService::Request& request) {
    // The bare first-page query is answered after 400 ms and a filtered one at once, so the
    // answers arrive in the opposite order to the requests.
    const bool old = request.rawQuery == kPage1;
    return FakeService::Response{.status = 200,
                                 .headers = {{"Content-Type", "application/json"}},
                                 .body = old ? R"({"data":[{"platform":"old"}],"total":1})"
                                             : R"({"data":[{"platform":"new"}],"total":1})",
                                 .delay = std::chrono::milliseconds(old ? 400 : 0)};
  });
  auto state = make();
  state->start();
  // The first request must have reached the service before the filter changes; otherwise there
  // would be no older answer still on its way.
  ASSERT_TRUE(service_->waitForRequests(1));
  state->choosePlatform("new");
  settle(*state);
  // The newer load has ended, but the older answer is still due; 600 ms covers its 400 ms delay.
  support::pumpFor(std::chrono::milliseconds(600));
  ASSERT_EQ(state->rows().size(), 1u);
  EXPECT_EQ(state->rows()[0].title, "new · Not set · Not set Not set");

  // Without the platform the query is bare again and therefore slow, which leaves time to end the
  // session while the answer is pending.
  state->choosePlatform(std::nullopt);
  ASSERT_TRUE(service_->waitForRequests(3));
  session_.clearSession(false);
  support::pumpFor(std::chrono::milliseconds(600));
  EXPECT_EQ(state->rows()[0].title, "new · Not set · Not set Not set")
      << "nothing for a member who has gone";
  const auto sent = service_->requestCount();
  state->load(1);
  EXPECT_EQ(service_->requestCount(), sent) << "nothing asked without a session";
  // Neither a dropped answer nor a load without a session counts as a failure.
  EXPECT_EQ(failures_, 0);
}

TEST_F(UserDevices, AFailedLoadKeepsThePageShown) {
  auto state = make();
  state->start();
  settle(*state);
  service_->route("GET", "/admin/device-installations",
                  FakeService::Response::apiError(500, "boom"));
  state->load(2);
  settle(*state);
  EXPECT_EQ(failures_, 1);
  // The total, page and summary are still those of the first load: the page number changes with an
  // answer, not with the request for page 2.
  EXPECT_EQ(state->total(), 3);
  EXPECT_EQ(state->page(), 1);
  EXPECT_TRUE(state->summary());
}

}  // namespace
