// A member's group and subscription, in each of the four languages: two groups on offer with
// the tax line, a switch to the lower group at renewal chosen by keyboard in its dialog, which
// then shows as scheduled with its Cancel switch; the automatic renewal stopped by mouse after
// its confirmation, which then offers to keep the subscription.

#include <atomic>
#include <string>

#include "billing/premium_card_texts.h"
#include "e2e/billing/membership_walk.h"

namespace e2e {
namespace {

namespace ct = billing::premium_card_texts;

// The 41 is the subscription id that offer() serves; change both together.
constexpr char kSubscriptionStop[] = "/company/subscriptions/41/cancel";

// Gives the fixed words ahead of a placeholder, keeping the space: "Renews {date}" gives "Renews
// ". If the mark is absent, find returns npos and the whole text comes back.
std::string before(const std::string& text, char mark = '{') {
  return text.substr(0, text.find(mark));
}

class MembershipChangesWalk : public membership_walk::MembershipWalkBase {
 protected:
  void SetUp() override {
    MembershipWalkBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveMember();
    // A handler, not a fixed answer, so each reload builds the offer from the flags as they stand
    // then.
    service_->route("GET", "/company/premium-offer", [this](const FakeService::Request&) {
      return FakeService::Response::json(200, offer().dump());
    });
    service_->route("GET", "/company/premium-invoices", FakeService::Response::json(200, "[]"));
    // The flag is set before the answer goes out, so a reload that follows the answer already sees
    // the switch as scheduled.
    service_->route("POST", "/company/premium-group-change", [this](const FakeService::Request&) {
      scheduled_ = true;
      return FakeService::Response::json(200, "{}");
    });
    service_->route("POST", kSubscriptionStop, [this](const FakeService::Request&) {
      stopped_ = true;
      return FakeService::Response::json(200, "{}");
    });
  }
  json offer() const {
    // The figures agree with each other: 6% of 6.00 is 0.36, added on top for 6.36.
    auto offer = json::parse(R"({
      "group_id": 2, "group_name": "Silver", "current_group_name": "Gold",
      "billing_amount": "6.00", "billing_currency": "USD", "billing_interval": "MONTH",
      "invoice_requests_enabled": true, "invoice_expiry_hours": 24,
      "premium_access_active": true,
      "premium_expires_at": "2027-03-01T00:00:00Z",
      "groups": [{"id": 2, "name": "Silver", "coin_limit": 5, "min_timeframe": "15m"},
                 {"id": 3, "name": "Gold", "coin_limit": 20, "min_timeframe": "1m"}],
      "groups_on_offer": [2, 3],
      "tax_mode": "EXCLUSIVE", "tax_name": "SST", "tax_rate": 6, "tax_amount": "0.36",
      "total_amount": "6.36",
      "group_changes": {"2": {"kind": "DOWNGRADE", "allowed": true}},
      "payment_options": [{"gateway": "CRYPTO"}]})");
    offer["subscription"] = {{"id", 41},
                             {"provider", "STRIPE"},
                             {"cancel_at_period_end", stopped_.load()},
                             {"current_period_end", "2027-03-01T00:00:00Z"}};
    // A scheduled switch takes the place of the possible one. With group_changes gone, the test
    // expects the switch button to be gone too.
    if (scheduled_) {
      offer["scheduled_group"] = {{"group_name", "Silver"}, {"from", "2027-03-01T00:00:00Z"}};
      offer.erase("group_changes");
    }
    return offer;
  }

  // Atomic so that the handlers may run on another thread than the test. GoogleTest makes a new
  // fixture for each language, so both flags start false every time.
  std::atomic<bool> scheduled_{false};
  std::atomic<bool> stopped_{false};
};

TEST_P(MembershipChangesWalk, AMemberSwitchesAtRenewalAndStopsTheRenewal) {
  const auto renews = before(text(ct::kSubscriptionRenews));
  if (!openMembership(renews)) return;
  EXPECT_TRUE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Gold")) << user().describeShowing();
  // The tax line: the server's figures as sent.
  const auto tax = user().waitForContaining(ATSPI_ROLE_LABEL, "SST 6%", 5s);
  ASSERT_TRUE(tax) << user().describeShowing();
  EXPECT_NE(tax.name().find("USD 0.36"), std::string::npos) << tax.name();
  EXPECT_NE(tax.name().find("USD 6.36"), std::string::npos) << tax.name();
  // The 6 is the length of "{name}". A translation without that placeholder would make find return
  // npos, and replace would then throw std::out_of_range.
  seePage(picture("groups"), ATSPI_ROLE_LABEL,
          text(ct::kYourGroup).replace(text(ct::kYourGroup).find("{name}"), 6, "Gold"));

  // The switch by keyboard: its dialog, then Switch at renewal.
  const auto switchTo = before(text(ct::kSwitchTo)) + "Silver";
  chooseByKeyboard(ATSPI_ROLE_PUSH_BUTTON, switchTo);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kSwitchNow), 10s))
      << user().describeShowing();
  seePage(picture("switch_dialog"), ATSPI_ROLE_PUSH_BUTTON, text(ct::kSwitchAtRenewal));
  chooseByKeyboard(ATSPI_ROLE_PUSH_BUTTON, text(ct::kSwitchAtRenewal), 6);
  if (HasFatalFailure()) return;
  // Must hold before the next line takes element 0 of the sent requests, which would otherwise be
  // empty.
  ASSERT_TRUE(waitForSent("POST", "/company/premium-group-change"));
  const auto change = sent("POST", "/company/premium-group-change")[0];
  // Group 2 is Silver, and PERIOD_END shows that the renewal choice was sent, not the immediate
  // one. Comparing parsed JSON leaves key order out of it.
  EXPECT_EQ(json::parse(change.body), json({{"group_id", 2}, {"when", "PERIOD_END"}}));
  EXPECT_EQ(change.header("X-App-Channel"), "direct");
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Silver", 10s));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kCancelSwitch), 10s))
      << "the switch does not show as scheduled; showing:\n"
      << user().describeShowing();
  // Looked up only after Cancel switch has shown, so the page has already taken in the new offer.
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, switchTo));

  // The renewal stopped by mouse, once confirmed.
  ASSERT_TRUE(clickControl(text(ct::kCancelSubscription))) << user().describeShowing();
  // Cut at the question mark instead of a brace, so the label is matched on the words of the
  // question alone.
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, before(text(ct::kStopRenewal), '?'), 10s))
      << user().describeShowing();
  seePage(picture("stop_dialog"), ATSPI_ROLE_LABEL, text(ct::kStopRenewal));
  // The dialog's confirmation is the last of its buttons, the page's of that name under the dim.
  Element confirm;
  // There is no break, so a later match replaces an earlier one and the last button wins. With no
  // match, confirm stays empty and the assertion below stops the test before the click.
  for (const auto& e : user().showing())
    if (e.role() == ATSPI_ROLE_PUSH_BUTTON && e.name() == text(ct::kCancelSubscription))
      confirm = e;
  ASSERT_TRUE(confirm);
  user().click(confirm);
  ASSERT_TRUE(waitForSent("POST", kSubscriptionStop)) << user().describeShowing();
  // The subscription is named by the path alone, so the body must be empty.
  EXPECT_EQ(sent("POST", kSubscriptionStop)[0].body, "");
  // The POST set stopped_, so the next offer carries cancel_at_period_end as true, and the page
  // should now offer to keep the subscription.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kKeepSubscription), 10s))
      << user().describeShowing();
  EXPECT_TRUE(
      user().waitForContaining(ATSPI_ROLE_LABEL, before(text(ct::kSubscriptionStopped)), 5s));
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, MembershipChangesWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes part of the test name, where GoogleTest accepts only
                           // letters, digits and underscores and needs each name to be unique.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
