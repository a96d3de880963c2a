// The Users page as an administrator meets it: Settings, Users; a search typed, the Role filter
// chosen by keyboard, PREMIUM granted through its dialog, an account's device risk signals with
// a device opened, and back to the hub, in the four languages.

#include <atomic>
#include <memory>
#include <string>

#include "admin/audit/audit_texts.h"
#include "admin/users/users_admin_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/texts/placeholder_format.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ut = admin::users_texts;
namespace dt = admin::device_risk_texts;
namespace lt = admin::audit_log_texts;
namespace st = common::settings_hub::settings_texts;

// Used both for the list and for the answer to the grant, so the two agree about the account. The
// flag is sent as the number 1 or 0, and the expiry is present in either case.
json ann(bool premium) {
  return {{"id", 5},
          {"email", "ann@acme.test"},
          {"is_active", true},
          {"is_vip", premium ? 1 : 0},
          {"expired_on", "2027-06-01T12:30:00Z"},
          {"totp_enabled", true},
          {"device_risk_level", "medium"},
          {"device_risk_score", 41}};
}

// An action's label in the walk's language, as the trail shows it.
std::string actionLabel(const AppLanguage& language, std::string_view code) {
  // A code missing from the table comes back as it is, so the walk then looks for the bare code on
  // screen.
  for (const auto& row : admin::audit_texts::kActions)
    if (row.code == code) return language.text(row.label);
  return std::string(code);
}

// Walks an administrator through the Users page, its dialogs and the audit trail against a small
// fake service. The only state that service keeps is `granted_`: the PUT sets it, the user list
// reads it, and the test clears it at the start of each language. The other routes build their
// answer from the query or return fixed data, so what shows on screen tells which request was
// made.
class UsersAdminWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    // The lambda holds its own share of the flag, so the flag lives as long as the route does. It
    // is atomic because the handler and the test may touch it from different threads.
    service_->route("GET", "/admin/users", [granted = granted_](const FakeService::Request& r) {
      const json bob = {
          {"id", 6}, {"email", "bob@acme.test"}, {"is_admin", true}, {"is_active", true}};
      json users = json::array();
      const auto search = r.query.find("search");
      const auto role = r.query.find("role");
      // With no query both accounts are listed. `search=ann` leaves only ann, and
      // `search=ann&role=user` still does; bob appears only without a search and with the role
      // absent or "admin".
      if ((search == r.query.end() || search->second == "ann") &&
          (role == r.query.end() || role->second == "user"))
        users.push_back(ann(*granted));
      if (search == r.query.end() && (role == r.query.end() || role->second == "admin"))
        users.push_back(bob);
      return FakeService::Response::json(200, users.dump());
    });
    // Accepts any body; what was sent is checked in the test. From here on the list too shows ann
    // as premium, so a reload after the grant agrees with it.
    service_->route("PUT", "/admin/users/5/vip", [granted = granted_](const FakeService::Request&) {
      *granted = true;
      return FakeService::Response::json(200, ann(true).dump());
    });
    service_->route("GET", "/admin/users/5/audit-logs", [](const FakeService::Request& r) {
      // The page number becomes the day: page 2 gives "2027-01-02 10:00:00". The query must carry
      // a page, since `at` throws without one, and a single digit keeps the date well formed. A
      // total of 120 leaves a further page to go to.
      const json data =
          json::array({{{"action", "auth.login"},
                        {"created_at", "2027-01-0" + r.query.at("page") + " 10:00:00"},
                        {"ip_address", "10.0.0.9"}}});
      return FakeService::Response::json(200, json{{"data", data}, {"total", 120}}.dump());
    });
    service_->route("GET", "/admin/audit-logs", [](const FakeService::Request& r) {
      // Any search changes the row from the login action to the added coin, so the new label
      // proves that the search reached the service.
      const bool searched = r.query.contains("search");
      const json data = json::array(
          {{{"action", searched ? "coin.added" : "auth.login"}, {"user_email", "ann@acme.test"}}});
      return FakeService::Response::json(200, json{{"data", data}, {"total", 3}}.dump());
    });
    service_->route("GET", "/admin/users/5/device-risk",
                    FakeService::Response::json(200, R"({"risk_level":"MEDIUM","risk_score":41,
        "devices":[{"installation_reference":"inst-7","linked_accounts_30d":2,
          "platform":"linux","os_name":"Ubuntu","os_version":"24.04",
          "events":[{"event_type":"LOGIN_SUCCEEDED","risk_level":"LOW","risk_score":5,
            "created_at":"2027-01-02 10:00","ip_address":"10.0.0.9"}]}]})"));
  }

  // Returns copies, so a caller can keep the list while the program goes on sending requests.
  std::vector<FakeService::Request> asked(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (const auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  std::size_t countAsked(const std::string& path, const std::string& rawQuery) const {
    std::size_t n = 0;
    // The comparison gives 1 or 0, so the sum is the number of exact matches.
    for (const auto& r : asked(path)) n += r.rawQuery == rawQuery;
    return n;
  }
  // Until `path` has been asked with `rawQuery` more often than `before` times.
  bool waitAsked(const std::string& path, const std::string& rawQuery, std::size_t before = 0) {
    // Callers count before they act and pass that number as `before`, because every language sends
    // the same queries. If the first language left one match, the second waits for two. Gives up
    // after about ten seconds.
    for (int i = 0; i < 100; ++i) {
      if (countAsked(path, rawQuery) > before) return true;
      user().settle(100ms);
    }
    return false;
  }

  // From home to the Users page.
  void openUsers(const AppLanguage& language) {
    // A failed ASSERT here returns only from this helper, so the caller asks `HasFatalFailure`
    // afterwards. On success the list has loaded with ann in it.
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s);
    ASSERT_TRUE(hub) << user().describeShowing();
    user().click(hub);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kUsers)))
        << "Tab never reaches Users; showing:\n"
        << user().describeShowing();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ann@acme.test", 15s)) << user().describeShowing();
  }

  // Back from the Users page to home.
  void leave(const AppLanguage& language) {
    user().press("Escape");
    // Waits for the list to go before the next Escape, so that each press acts on its own page:
    // first Users, then the hub.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "ann@acme.test", 10s))
        << user().describeShowing();
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  }

  // Created with the fixture, hence before SetUp copies it into the routes.
  std::shared_ptr<std::atomic<bool>> granted_ = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(UsersAdminWalk, AnAdministratorSearchesFiltersGrantsAndReadsDeviceRisk) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 20s)) << user().describeShowing();
  inEveryLanguage(dashboard::home_texts::kSettings, [&](const AppLanguage& language) {
    *granted_ = false;  // each language grants it again
    openUsers(language);
    if (HasFatalFailure()) return;
    // Shows that the list starts unfiltered; otherwise bob's going after the search would prove
    // nothing.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "bob@acme.test"));
    const std::string tag(language.tag);
    seePage("users_admin_" + tag + ".png", ATSPI_ROLE_LABEL, "ann@acme.test");
    // A search typed: one request once the typing rests.
    const auto searched = countAsked("/admin/users", "search=ann");
    auto search = tabTo(ATSPI_ROLE_TEXT, "", 10);
    ASSERT_TRUE(search) << user().describeShowing();
    user().type("ann");
    // The service leaves bob out of every search, so his going shows that the filtered answer is
    // on screen.
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "bob@acme.test", 10s))
        << user().describeShowing();
    EXPECT_TRUE(waitAsked("/admin/users", "search=ann", searched));

    // The Role filter by keyboard: reached by its name, its list opened by Space and the fourth
    // choice taken.
    const auto filtered = countAsked("/admin/users", "search=ann&role=user");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_COMBO_BOX, language.text(ut::kRole), 8))
        << "focus on " << user().focused().describe();
    user().press("space");
    // The list must be open before the arrow keys are pressed, or they would not move through its
    // choices.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_MENU_ITEM, language.text(ut::kSubAdmin), 5s))
        << user().describeShowing();
    user().press("Down");
    user().press("Down");
    user().press("Down");
    user().press("Return");
    EXPECT_TRUE(waitAsked("/admin/users", "search=ann&role=user", filtered))
        << user().describeShowing();

    // PREMIUM granted through its dialog.
    const auto granted = asked("/admin/users/5/vip").size();
    // The search has left ann as the only account, so this button can only be hers.
    auto grant = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ut::kGrantPremium), 10s);
    ASSERT_TRUE(grant) << user().describeShowing();
    user().click(grant);
    const ::texts::TextParam email[] = {{"email", "ann@acme.test"}};
    // The dialog names the account, so the expected question is the translated text with ann's
    // address filled in.
    const auto question = ::texts::fillPlaceholders(language.text(ut::kGrantPremiumText), email);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, question, 5s)) << user().describeShowing();
    seePage("users_admin_grant_dialog_" + tag + ".png", ATSPI_ROLE_LABEL, question);
    // The confirming button has the same text as the one that opened the dialog, so it is looked
    // for only once the question shows.
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(ut::kGrantPremium), 6));
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ut::kRemovePremium), 10s))
        << user().describeShowing();
    const auto puts = asked("/admin/users/5/vip");
    // Exactly one more request: a grant sent twice fails here. The check is fatal because `back()`
    // below needs an entry.
    ASSERT_EQ(puts.size(), granted + 1);
    // Compared as text, so an extra field or a space would fail as well.
    EXPECT_EQ(puts.back().body, R"({"is_vip":1})");
    // Comes from the served "2027-06-01T12:30:00Z", shown without seconds and with the zone named.
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "2027-06-01 12:30 UTC", 5s))
        << user().describeShowing();

    // The device risk signals with the device opened, and back.
    auto risk = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ut::kDeviceRisk), 10s);
    ASSERT_TRUE(risk) << user().describeShowing();
    user().click(risk);
    const auto summary = language.text(dt::kDeviceRisk) + ": " + language.text(ut::kRiskMedium);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, summary, 10s)) << user().describeShowing();
    const auto device = language.text(dt::kInstallation) + ": inst-7";
    auto card = tabTo(ATSPI_ROLE_TOGGLE_BUTTON, device, 10);
    ASSERT_TRUE(card) << "focus on " << user().focused().describe();
    user().press("Return");
    // The served LOGIN_SUCCEEDED, LOW and 5 become the event's name, the level and "(5)", the
    // first two in the walk's language.
    const auto event =
        language.text(dt::kEventLogin) + " · " + language.text(ut::kRiskLow) + " (5)";
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, event, 10s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Ubuntu 24.04"));
    seePage("device_risk_" + tag + ".png", ATSPI_ROLE_LABEL, event);
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, summary, 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ann@acme.test", 10s))
        << "not back on the Users page; showing:\n"
        << user().describeShowing();

    // The audit log, a page on by keyboard, and back.
    auto log = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(ut::kAuditLog), 10s);
    ASSERT_TRUE(log) << user().describeShowing();
    user().click(log);
    const auto page = [&](int n) { return language.text(lt::kPage) + " " + std::to_string(n); };
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, page(1), 10s)) << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(lt::kNext), 10))
        << "focus on " << user().focused().describe();
    user().press("Return");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, page(2), 10s)) << user().describeShowing();
    // The page label alone could change without new data; this date is given only in the answer
    // for page 2.
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "2027-01-02 10:00:00", 5s))
        << user().describeShowing();
    seePage("user_audit_log_" + tag + ".png", ATSPI_ROLE_LABEL, page(2));
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, page(2), 10s)) << user().describeShowing();
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ann@acme.test", 10s))
        << "not back on the Users page; showing:\n"
        << user().describeShowing();
    // Goes all the way home, because the audit trail is reached through Systems and not from the
    // Users page.
    leave(language);
    if (HasFatalFailure()) return;

    // Systems, the Audit Trail searched, and back home.
    auto hub = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s);
    ASSERT_TRUE(hub) << user().describeShowing();
    user().click(hub);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSystems)))
        << user().describeShowing();
    user().press("Return");
    auto trail = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(lt::kTrailTitle), 10s);
    ASSERT_TRUE(trail) << user().describeShowing();
    user().click(trail);
    const auto login = actionLabel(language, "auth.login");
    // The login row is the answer without a search, so the trail has loaded before anything is
    // typed.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, login, 10s)) << user().describeShowing();
    auto field = tabTo(ATSPI_ROLE_TEXT, "", 10);
    ASSERT_TRUE(field) << "focus on " << user().focused().describe();
    user().type("coin");
    const auto added = actionLabel(language, "coin.added");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, added, 10s)) << user().describeShowing();
    EXPECT_TRUE(waitAsked("/admin/audit-logs", "page=1&page_size=50&search=coin&timezone=UTC"));
    seePage("audit_trail_" + tag + ".png", ATSPI_ROLE_LABEL, added);
    user().press("Escape");
    ASSERT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, added, 10s)) << user().describeShowing();
    // The trail is closed already; these two leave Systems and the hub, so the next language
    // begins at home.
    user().press("Escape");
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.settings, 10s))
        << "not back home; showing:\n"
        << user().describeShowing();
  });
  // Looks over the requests of all languages at the end. The loop passes on an empty list, but the
  // risk summary awaited in each round could not have shown without a request.
  for (const auto& r : asked("/admin/users/5/device-risk")) EXPECT_EQ(r.rawQuery, "timezone=UTC");
}

}  // namespace
}  // namespace e2e
