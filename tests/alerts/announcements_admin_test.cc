// Announcements administration against the loopback service: which endpoints each kind of
// administrator works on, the stored speed as the slider takes it, and what a publish, a
// switch and a refused message send and show.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/admin/announcements_admin.h"
#include "alerts/admin/announcements_admin_texts.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;
namespace t = alerts::announcements_admin_texts;

// Signs in an administrator and gives both endpoint families, /company and /admin, working
// answers. workspace() and speed() set up what the next open() will load, and open() returns a
// started state whose hooks write into failed_, told_ and published_.
class AnnouncementsAdminTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp() returns only from that function, so without this check
    // the code below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test", /*admin=*/true);
    // Both families answer alike, so a state that picked the wrong one would still load; only the
    // recorded paths show which one it used.
    for (const char* family : {"/company", "/admin"}) {
      // One well-formed row, one bare number and one object whose id and flag are text: the three
      // shapes the list test tells apart.
      service_->route("GET", std::string(family) + "/announcements",
                      FakeService::Response::json(
                          200, R"([{"id":7,"message":"Old","is_enabled":true},3,)"
                               R"({"id":"8","message":"Text id","is_enabled":"true"}])"));
      service_->route(
          "POST", std::string(family) + "/announcements",
          FakeService::Response::json(200, R"({"id":9,"message":"New","is_enabled":true})"));
      service_->route(
          "PUT", std::string(family) + "/announcements/7/enabled",
          FakeService::Response::json(200, R"({"id":7,"message":"Old","is_enabled":false})"));
    }
    // 55 lies inside the slider's 5 to 200 and differs from the 40 shown for a missing value, so a
    // save that sends 55 must have used the loaded speed.
    speed(R"({"announcement_ticker_speed":55})");
    service_->route("PUT", "/company/announcement-settings",
                    FakeService::Response::json(200, "{}"));
    service_->route("PUT", "/admin/app-display-settings", FakeService::Response::json(200, "{}"));
  }

  // A role of nullopt is a workspace without one. The tests call this before open(), so the first
  // loads already go to the family of that workspace.
  void workspace(const std::string& type, std::optional<std::string> role) {
    session_.update([&](core::SessionState::Fields& f) {
      f.tenantType = type;
      f.tenantRole = std::move(role);
    });
  }
  // Sets the answer on both read paths, so a test need not know which family is in use. A later
  // call replaces the earlier answer, including the one from SetUp().
  void speed(const std::string& settings) {
    for (const char* path : {"/company/announcement-settings", "/app-display-settings"})
      service_->route("GET", path, FakeService::Response::json(200, settings));
  }

  // Returns once the list and the speed have both finished loading, so a test can read rows or
  // count requests at once. The hooks capture the fixture, so the state must not outlive it.
  std::unique_ptr<alerts::AnnouncementsAdminState> open() {
    auto state = std::make_unique<alerts::AnnouncementsAdminState>(
        api_, alerts::AnnouncementsAdminState::Hooks{
                  .failed = [this](const texts::TextRow& action,
                                   const platform::Failure&) { failed_.emplace_back(action.en); },
                  .told = [this](const texts::TextRow& text) { told_.emplace_back(text.en); },
                  .published = [this] { ++published_; }});
    state->start();
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros work only in functions that
    // return void.
    EXPECT_TRUE(
        support::pumpUntil([&] { return !state->listLoading() && !state->speedLoading(); }));
    return state;
  }
  // Method and path of every request, in order, with whether it carried the token.
  std::vector<std::string> sent(std::size_t from = 0) const {
    std::vector<std::string> lines;
    const auto requests = service_->requests();
    // Iterator arithmetic takes a signed offset, hence the cast. The offset must not exceed the
    // number of requests recorded so far.
    for (auto request = requests.begin() + static_cast<long>(from); request != requests.end();
         ++request)
      lines.push_back(request->method + " " + request->path +
                      (request->header("Authorization") ? " token" : ""));
    return lines;
  }

  // These keep growing through a test, so the waits below compare with running totals.
  std::vector<std::string> failed_, told_;
  int published_ = 0;
};

// Both parts have to match: an OWNER of a PERSONAL workspace fails on the type, and "admin" in
// lower case or no role at all fails on the role.
TEST(IsCompanyAdminTest, OnlyTheCompanysOwnerOrAdministratorInExactWords) {
  struct Case {
    const char* type;
    std::optional<std::string> role;
    bool admin;
  } cases[] = {{"COMPANY", "OWNER", true},       {"COMPANY", "ADMIN", true},
               {"COMPANY", "admin", false},      {"COMPANY", "MEMBER", false},
               {"COMPANY", std::nullopt, false}, {"PERSONAL", "OWNER", false}};
  for (const auto& c : cases)
    EXPECT_EQ(core::isCompanyAdmin(c.type, c.role), c.admin)
        << c.type << " " << c.role.value_or("-");
}

// The third case pairs a company with the role "admin", which isCompanyAdmin() refuses, so it gets
// the /admin paths like the personal workspace. On those paths the display settings are read
// without a token but written with one.
TEST_F(AnnouncementsAdminTest, EachAdministratorWorksOnItsOwnEndpoints) {
  struct Case {
    const char* type;
    const char* role;
    std::vector<std::string> requests;
  } cases[] = {
      {"COMPANY",
       "OWNER",
       {"GET /company/announcements token", "GET /company/announcement-settings token",
        "PUT /company/announcement-settings token", "POST /company/announcements token"}},
      {"PERSONAL",
       "OWNER",
       {"GET /admin/announcements token", "GET /app-display-settings",
        "PUT /admin/app-display-settings token", "POST /admin/announcements token"}},
      {"COMPANY",
       "admin",
       {"GET /admin/announcements token", "GET /app-display-settings",
        "PUT /admin/app-display-settings token", "POST /admin/announcements token"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.role);
    // The service keeps the requests of earlier cases, so each case reads only from its own
    // starting point.
    const auto from = service_->requests().size();
    workspace(c.type, c.role);
    auto state = open();
    state->saveSpeed();
    // Waiting out the save before publishing fixes the order of the third and fourth requests;
    // only the first two need sorting.
    ASSERT_TRUE(support::pumpUntil([&] { return !state->speedSaving(); }));
    state->publish("  Hello  ");
    ASSERT_TRUE(support::pumpUntil([&] { return !state->publishing(); }));
    auto lines = sent(from);
    // Fatal, because the sorting and the body checks below index four requests.
    ASSERT_EQ(lines.size(), 4u);
    std::sort(lines.begin(), lines.begin() + 2);  // the two loads race
    auto expected = c.requests;
    // The expected pair needs the same sorting: "announcement-settings" comes before
    // "announcements", since '-' sorts before 's'.
    std::sort(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(lines, expected);
    const auto requests = service_->requests();
    EXPECT_EQ(nlohmann::json::parse(requests[from + 2].body),
              (nlohmann::json{{"announcement_ticker_speed", 55}}));
    // The message was published with two spaces on either side, and the body carries it trimmed.
    EXPECT_EQ(nlohmann::json::parse(requests[from + 3].body),
              (nlohmann::json{{"message", "Hello"}}));
  }
}

// 2 is raised to 5 and 350 lowered to 200, while 72.5 passes with its fraction. A number given as
// text is not converted: "60" shows 40, just as a missing key does.
TEST_F(AnnouncementsAdminTest, TheStoredSpeedIsHeldToTheSlidersRange) {
  struct Case {
    const char* settings;
    double shown;
  } cases[] = {{R"({"announcement_ticker_speed":2})", 5},
               {R"({"announcement_ticker_speed":350})", 200},
               {R"({"announcement_ticker_speed":"60"})", 40},
               {R"({"summary_top_limit":5})", 40},
               {R"({"announcement_ticker_speed":72.5})", 72.5}};
  for (const auto& c : cases) {
    speed(c.settings);
    EXPECT_EQ(open()->speed(), c.shown) << c.settings;
  }
  speed("[40]");
  EXPECT_EQ(open()->speed(), alerts::kDefaultTickerSpeed);
  // Only the array counts as a failed load. The single entry also shows that the five cases before
  // it reported nothing.
  EXPECT_EQ(failed_, std::vector<std::string>{"Error"});
}

TEST_F(AnnouncementsAdminTest, TheListKeepsObjectsAndASwitchShowsTheServersAnswer) {
  workspace("COMPANY", "OWNER");
  auto state = open();
  using Row = alerts::AnnouncementRow;
  // The bare 3 is dropped. The text id "8" leaves the row without an id, and the text "true" reads
  // as not enabled.
  ASSERT_EQ(state->rows(), (std::vector<Row>{{7, "Old", true}, {std::nullopt, "Text id", false}}));
  state->setEnabled(7, false);
  // Row 7 comes first and starts enabled, so the wait ends only when the switch has taken effect.
  ASSERT_TRUE(support::pumpUntil([&] { return !state->rows().front().enabled; }));
  const auto put = service_->requests().back();
  EXPECT_EQ(put.path, "/company/announcements/7/enabled");
  EXPECT_EQ(nlohmann::json::parse(put.body), (nlohmann::json{{"is_enabled", false}}));

  state->publish("New");
  ASSERT_TRUE(support::pumpUntil([&] { return published_ == 1; }));
  // The published row goes to the front, in the form the server answered, and the two loaded rows
  // stay behind it.
  EXPECT_EQ(state->rows().front(), (Row{9, "New", true}));
  EXPECT_EQ(state->rows().size(), 3u);
  EXPECT_EQ(told_, std::vector<std::string>{"Announcement shared"});
}

TEST_F(AnnouncementsAdminTest, ABlankMessageIsRefusedAndNothingIsSent) {
  auto state = open();
  const auto before = service_->requests().size();
  state->publish(" \n\t ");
  // There is no event to wait for when nothing should happen, so the loop runs for a fixed time in
  // which a stray request would show up.
  support::pumpFor(50ms);
  EXPECT_EQ(told_, std::vector<std::string>{std::string(t::kRequired.en)});
  EXPECT_EQ(service_->requests().size(), before);
  EXPECT_EQ(published_, 0);
}

// A 404 on the list reads as no announcements and calls no hook, while a 500 calls the failed
// hook.
TEST_F(AnnouncementsAdminTest, FailuresNameWhatFailedAndA404ListIsEmpty) {
  service_->route("GET", "/admin/announcements", FakeService::Response::json(404, "{}"));
  auto state = open();
  EXPECT_TRUE(state->rows().empty());
  EXPECT_TRUE(failed_.empty());

  service_->route("GET", "/admin/announcements", FakeService::Response::json(500, "{}"));
  service_->route("POST", "/admin/announcements", FakeService::Response::json(500, "{}"));
  service_->route("PUT", "/admin/announcements/7/enabled", FakeService::Response::json(500, "{}"));
  state->refresh();
  // Each failure is awaited before the next action starts, which fixes the order of the three
  // texts.
  ASSERT_TRUE(support::pumpUntil([&] { return failed_.size() == 1; }));
  state->publish("Kept");
  ASSERT_TRUE(support::pumpUntil([&] { return failed_.size() == 2; }));
  // No row 7 is loaded here, as the list was empty and its refresh failed; the switch still sends
  // its request and reports the error.
  state->setEnabled(7, true);
  ASSERT_TRUE(support::pumpUntil([&] { return failed_.size() == 3; }));
  EXPECT_EQ(failed_,
            (std::vector<std::string>{"Error fetching announcements", "Error sharing announcement",
                                      "Error updating announcement"}));
  EXPECT_EQ(published_, 0);
}

}  // namespace
