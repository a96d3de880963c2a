/*
 * Serves a company whose seats change as the walk acts on them, and drives the page that shows
 * them. SeatsService holds the state; the routes set by SeatsWalkBase change it on a PUT or POST,
 * and the next GET of the subscription is built from it. A test calls serveSeats first, then
 * openSeats, then acts on the page and compares the recorded requests with what it expects.
 * SeatsLanguageWalk adds the language from the test parameter.
 */
#pragma once
// What the subscription and seats walks share: the served company with its twelve members on two
// pages, the owner's or administrator's sign-in, the way to the page and the seat switched on.

#include <mutex>
#include <string>
#include <vector>

#include "billing/seats/seat_texts.h"
#include "common/texts/placeholder_format.h"
#include "e2e/company/company_hub_walk.h"

namespace e2e::seats_walk {

namespace st = billing::seat_texts;
using company_hub_walk::CompanyHubWalkBase;

// Twelve members on two pages: Cy may be given complimentary Premium, Ann may take a seat, Ben
// has a paid seat with an end, the rest are invited only.
class SeatsService {
 public:
  // Builds the reply anew on each request, under the lock, so that seats, count and events in one
  // reply agree. Without member_page it serves page 1; a number other than 1 gives the second
  // page, and text that is no number makes stoi throw.
  json subscription(const FakeService::Request& request) {
    std::lock_guard lock(mutex_);
    const int page =
        std::stoi(request.query.count("member_page") ? request.query.at("member_page") : "1");
    json members = json::array();
    if (page == 1) {
      members.push_back({{"user_id", 9},
                         {"name", "Cy"},
                         {"email", "cy@acme.io"},
                         {"role", "MEMBER"},
                         {"status", "ACTIVE"},
                         {"seat_assigned", cySeat_}});
      // Ann's group is sent even while she has no seat: it starts as 1, Gold, and follows the
      // group_id of the last assignment.
      members.push_back({{"user_id", 7},
                         {"name", "Ann"},
                         {"email", "ann@acme.io"},
                         {"role", "MEMBER"},
                         {"status", "ACTIVE"},
                         {"seat_assigned", annSeat_},
                         {"group_id", annGroup_},
                         {"group_name", annGroup_ == 2 ? "Silver" : "Gold"}});
      members.push_back({{"user_id", 8},
                         {"name", "Ben"},
                         {"email", "ben@acme.io"},
                         {"role", "MEMBER"},
                         {"status", "ACTIVE"},
                         {"seat_assigned", true},
                         {"group_id", 1},
                         {"group_name", "Gold"},
                         {"premium_seat", true},
                         {"seat_source", "MEMBER_PAYMENT"},
                         {"seat_expires_at", "2027-06-01T00:00:00Z"}});
      // Seven invited members join Cy, Ann and Ben to make ten on this page; 11 and 12 are left
      // for the second, which gives the total of 12 stated below.
      for (int i = 4; i <= 10; ++i) members.push_back(invited(i));
    } else {
      for (int i = 11; i <= 12; ++i) members.push_back(invited(i));
    }
    // Newest first: Ann's event of 3 January comes before the configuration of 2 January. The
    // total is 1 until she has a seat and 2 afterwards.
    json events = json::array();
    if (annSeat_)
      events.push_back({{"event_type", "PREMIUM_SEAT_ASSIGNED"},
                        {"target_user_id", 7},
                        {"created_at", "2027-01-03T10:15:00Z"}});
    events.push_back({{"event_type", "SEATS_CONFIGURED"}, {"created_at", "2027-01-02T08:00:00Z"}});
    // assigned_seats follows Ann's flag alone, 0 before and 1 after; Ben's paid seat and Cy's
    // complimentary one are not counted in it. The member total is the same on both pages, as
    // paging needs the whole number.
    return {
        {"plan_code", "TEAM"},
        {"seat_assignments_enabled", true},
        {"assigned_seats", annSeat_ ? 1 : 0},
        {"seat_limit", 5},
        {"groups", json::array({{{"id", 1}, {"name", "Gold"}}, {{"id", 2}, {"name", "Silver"}}})},
        {"members", members},
        {"member_pagination", {{"total", 12}}},
        {"events", events},
        {"event_pagination", {{"total", events.size()}}}};
  }
  // The group is read from the query, not from the body: group_id=2 moves Ann to Silver, and a
  // request without it gives her the seat in the group she already had.
  void assignAnn(const FakeService::Request& request) {
    std::lock_guard lock(mutex_);
    annSeat_ = true;
    if (request.query.count("group_id")) annGroup_ = std::stoi(request.query.at("group_id"));
  }
  void grantCy() {
    std::lock_guard lock(mutex_);
    cySeat_ = true;
  }

 private:
  // Ids start at 100, so member 4 is 104 and none meets the 7, 8 and 9 of the named members. These
  // entries carry no seat fields at all.
  static json invited(int i) {
    const auto n = std::to_string(i);
    return {{"user_id", 100 + i},
            {"name", "Member " + n},
            {"email", "member" + n + "@acme.io"},
            {"role", "MEMBER"},
            {"status", "INVITED"}};
  }
  // Guards the three fields below. It is not recursive, so a public method, which takes it, must
  // not call another one.
  std::mutex mutex_;
  bool annSeat_ = false;
  int annGroup_ = 1;
  bool cySeat_ = false;
};

class SeatsWalkBase : public CompanyHubWalkBase {
 protected:
  // Signs in with the given role and sets the routes. Handlers that touch seats_ capture the
  // fixture, and the state starts fresh with each test because the fixture does.
  void serveSeats(const char* role) {
    signInAs(role);
    status({{"done", 8}, {"steps", json::array()}});
    service_->route("GET", "/company/subscription", [this](const FakeService::Request& r) {
      return FakeService::Response::json(200, seats_.subscription(r).dump());
    });
    service_->route("GET", "/company/subscription/grace-policy",
                    FakeService::Response::json(200, R"({"grace_period_days":3})"));
    service_->route(
        "GET", "/company/billing-policy",
        FakeService::Response::json(200, R"({"monthly_price":"5","billing_interval":"MONTHLY"})"));
    // Seat 7 is Ann's user_id. The route is matched by path, while the chosen group travels in the
    // query that assignAnn reads.
    service_->route("PUT", "/company/subscription/seats/7", [this](const FakeService::Request& r) {
      seats_.assignAnn(r);
      return FakeService::Response::json(200, "{}");
    });
    // Gives Cy the seat whatever the body says, so a test has to check the user, group and reason
    // itself, through lastBody.
    service_->route("POST", "/company/premium-waivers", [this](const FakeService::Request&) {
      seats_.grantCy();
      return FakeService::Response::json(200, "{}");
    });
    // Accepts the change but stores nothing: Ben's end stays 2027-06-01 in later replies, and what
    // a test can check is the body that was sent.
    service_->route("POST", "/company/members/8/seat-adjustment",
                    FakeService::Response::json(200, "{}"));
    service_->route("GET", "/users/me/identities",
                    FakeService::Response::json(200, R"({"has_password":true,"identities":[]})"));
  }
  std::string seatsPicture(const std::string& what) const {
    return "subscription_seats_" + what + "_" + language().tag + ".png";
  }
  // Later matches overwrite earlier ones, so the newest POST to that path wins. With no match the
  // result is a null json, which dumps as "null" and fails a comparison with an expected object.
  json lastBody(const std::string& path) const {
    json body;
    for (const auto& r : service_->requests())
      if (r.method == "POST" && r.path == path) body = json::parse(r.body);
    return body;
  }
  // The pointer leads into requests_, which each call fills again: use it before calling last a
  // second time. It is null when nothing matched.
  const FakeService::Request* last(const std::string& method, const std::string& path) {
    requests_ = service_->requests();
    const FakeService::Request* found = nullptr;
    for (const auto& r : requests_)
      if (r.method == method && r.path == path) found = &r;
    return found;
  }
  // Opens the page from the hub; false when it does not show.
  bool openSeats() {
    if (!openHub()) return false;
    auto entry = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, text(st::kTitle), 10s);
    EXPECT_TRUE(entry) << user().describeShowing();
    if (!entry) return false;
    user().click(entry);
    // The explanation is a label of the page itself, so finding it tells that the page has opened
    // and not just that the entry was clicked.
    const bool shown =
        static_cast<bool>(user().waitFor(ATSPI_ROLE_LABEL, text(st::kSeatExplain), 10s));
    EXPECT_TRUE(shown) << user().describeShowing();
    return shown;
  }
  // Switches Ann's seat on by keyboard and picks Silver by mouse.
  void assignAnnBySilver() {
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TOGGLE_BUTTON, "Ann", 40))
        << "Tab never reaches Ann's seat; focus on " << user().focused().describe();
    user().press("space");
    auto silver = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Silver", 10s);
    ASSERT_TRUE(silver) << user().describeShowing();
    seePage(seatsPicture("group_choice"), ATSPI_ROLE_PUSH_BUTTON, "Silver");
    user().click(silver);
    // Waiting for the label comes first because last, below, looks once and does not wait for the
    // PUT.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Silver", 10s))
        << user().describeShowing();
    const auto* put = last("PUT", "/company/subscription/seats/7");
    ASSERT_NE(put, nullptr);
    // The whole query is compared, so another parameter beside the group would fail here too.
    EXPECT_EQ(put->rawQuery, "group_id=2");
  }

  // tabTo for controls at the foot of the long members list, which the toolkit reports as not
  // showing once the list has scrolled to them.
  Element tabToFoot(AtspiRole role, const std::string& name, int tabs, const char* key = "Tab") {
    // Looks at the focus before each press, so a control that already has it is found without
    // moving. The result of the final press is not looked at: with 4 tabs the control may be at
    // most three presses away. An empty Element means it was not reached.
    for (int i = 0; i < tabs; ++i) {
      auto focus = user().focusedAnywhere();
      if (focus && focus.role() == role && focus.name() == name) return focus;
      user().press(key);
      user().settle(60ms);
    }
    return {};
  }

  SeatsService seats_;
  // Owns the copy that the pointer from last refers to.
  std::vector<FakeService::Request> requests_;
};

// A walk in each of the four languages.
class SeatsLanguageWalk : public SeatsWalkBase, public testing::WithParamInterface<AppLanguage> {
 protected:
  const AppLanguage& language() const override { return GetParam(); }
};

}  // namespace e2e::seats_walk
