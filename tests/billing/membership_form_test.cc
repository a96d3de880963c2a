// The request form's rules: the body the request sends, the request button's label and whether
// it is enabled, the price line, and what a load does to the form.

#include "billing/membership_form.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using namespace billing;
using texts::Language;

// A paid offer for group 3 with Stripe (subscriptions too) and one crypto destination.
json offerWith(const char* patch) {
  // The base offer for the tables below. PAYPAL is offered without plans, so it has no
  // subscription to choose, while STRIPE has both plans. Group 3 is also the key used in the
  // group_changes patches.
  auto offer = json::parse(R"({
    "group_id": 3, "group_name": "Gold", "billing_amount": "10.00", "billing_currency": "USD",
    "billing_interval": "MONTH", "invoice_requests_enabled": true, "invoice_expiry_hours": 48,
    "payment_options": [{"gateway": "STRIPE", "plans": ["ONE_TIME", "SUBSCRIPTION"]},
                        {"gateway": "CRYPTO"}, {"gateway": "PAYPAL"}],
    "payment_destinations": [{"id": 7, "asset": "USDT", "network_name": "Tron"}]})");
  // A merge patch removes a key whose value is null, so a null in a table row tests a missing
  // field. Objects are merged key by key, but arrays are replaced whole: a patch with one payment
  // option leaves just that one.
  offer.merge_patch(json::parse(patch));
  return offer;
}

// Leaves the form's group at its default, so a group_id in the expected bodies comes from the
// offer. The destination is 7 whatever the gateway, which lets the tables show when it is left
// out.
MembershipForm formWith(std::optional<std::string> gateway, std::string plan = kPlanOneTime,
                        bool terms = false, std::string amount = {}) {
  return {.gateway = std::move(gateway),
          .destination = 7,
          .plan = std::move(plan),
          .termsAccepted = terms,
          .amount = std::move(amount)};
}

// The key "3" is the offer's group_id written as text; that match is what makes the offer an
// upgrade.
constexpr char kUpgrade[] = R"({"group_changes":{"3":{"kind":"UPGRADE_DIFF","total":"4.00"}}})";

TEST(MembershipForm, TheRequestBody) {
  struct Case {
    const char* what;
    json offer;
    MembershipForm form;
    const char* body;
  };
  // CRYPTO sends the destination but no plan; the other gateways send a null destination and a
  // plan. An upgrade turns the chosen SUBSCRIPTION into ONE_TIME. Under donation funding the terms
  // are sent once ticked, and the amount goes with CRYPTO alone: " 25.50 " is trimmed to "25.50",
  // and three spaces count as no amount. With group_id removed from the offer the key is missing
  // from the body, not null.
  const Case cases[] = {
      {"complimentary", offerWith(R"({"complimentary_offer":true,"payment_options":null})"),
       formWith(std::nullopt),
       R"({"billing_interval":"MONTH","destination_id":null,"group_id":3})"},
      {"crypto, whatever the plan", offerWith("{}"), formWith("CRYPTO", kPlanSubscription),
       R"({"billing_interval":"MONTH","destination_id":7,"group_id":3,"payment_gateway":"CRYPTO"})"},
      {"an upgrade is paid once", offerWith(kUpgrade), formWith("STRIPE", kPlanSubscription),
       R"({"billing_interval":"MONTH","destination_id":null,"group_id":3,)"
       R"("payment_gateway":"STRIPE","payment_plan":"ONE_TIME"})"},
      {"a subscription", offerWith("{}"), formWith("PAYPAL", kPlanSubscription),
       R"({"billing_interval":"MONTH","destination_id":null,"group_id":3,)"
       R"("payment_gateway":"PAYPAL","payment_plan":"SUBSCRIPTION"})"},
      {"a contribution in crypto", offerWith(R"({"funding_model":"DONATION","group_id":null})"),
       formWith("CRYPTO", kPlanOneTime, true, " 25.50 "),
       R"({"billing_interval":"MONTH","destination_id":7,"payment_gateway":"CRYPTO",)"
       R"("contribution_terms_accepted":true,"contribution_amount":"25.50"})"},
      {"a blank amount, terms not ticked", offerWith(R"({"funding_model":"DONATION"})"),
       formWith("CRYPTO", kPlanOneTime, false, "   "),
       R"({"billing_interval":"MONTH","destination_id":7,"group_id":3,"payment_gateway":"CRYPTO"})"},
      {"an amount with another gateway", offerWith(R"({"funding_model":"DONATION"})"),
       formWith("STRIPE", kPlanOneTime, true, "30"),
       R"({"billing_interval":"MONTH","destination_id":null,"group_id":3,)"
       R"("payment_gateway":"STRIPE","payment_plan":"ONE_TIME","contribution_terms_accepted":true})"},
      {"terms outside donation funding", offerWith("{}"), formWith("CRYPTO", kPlanOneTime, true),
       R"({"billing_interval":"MONTH","destination_id":7,"group_id":3,"payment_gateway":"CRYPTO"})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(premiumInvoiceBody(c.offer, c.form).dump(), c.body) << c.what;
}

TEST(MembershipForm, TheRequestButton) {
  // The patch is applied to the base offer, so a row states just what differs from a plain request
  // that would be enabled.
  struct Case {
    const char* what;
    const char* patch;
    MembershipForm form;
    bool busy;
    const char* label;
    bool enabled;
  };
  // A price is needed even for a complimentary offer, but a gateway is not. A contribution needs
  // its terms ticked, while an empty amount does not hold it back. A downgrade needs allowed to be
  // the boolean true; "yes" is not enough. The subscription block takes effect when there is also
  // a change for group 3, so the flag alone leaves the button enabled. The last row builds its
  // form directly, because formWith would fill in destination 7.
  const Case cases[] = {
      {"a request", "{}", formWith("STRIPE"), false, "Request Premium invoice", true},
      {"busy", "{}", formWith("STRIPE"), true, "Request Premium invoice", false},
      {"no gateway", "{}", formWith(std::nullopt), false, "Request Premium invoice", false},
      {"complimentary", R"({"complimentary_offer":true})", formWith(std::nullopt), false,
       "Activate complimentary Premium", true},
      {"complimentary, no price", R"({"complimentary_offer":true,"billing_amount":null})",
       formWith(std::nullopt), false, "Activate complimentary Premium", false},
      {"contribution, terms open", R"({"funding_model":"DONATION"})", formWith("CRYPTO"), false,
       "Contribute", false},
      {"contribution, terms ticked, no amount", R"({"funding_model":"DONATION"})",
       formWith("CRYPTO", kPlanOneTime, true), false, "Contribute", true},
      {"contribution again", R"({"funding_model":"DONATION","renewal":true})",
       formWith("CRYPTO", kPlanOneTime, true), false, "Contribute again for Gold", true},
      {"contribution for an upgrade",
       R"({"funding_model":"DONATION","group_changes":{"3":{"kind":"UPGRADE_FULL"}}})",
       formWith("CRYPTO", kPlanOneTime, true), false, "Contribute for Gold now", true},
      {"upgrade", kUpgrade, formWith("STRIPE"), false, "Upgrade to Gold now", true},
      {"renewal", R"({"renewal":true})", formWith("STRIPE"), false, "Renew Gold", true},
      {"downgrade allowed", R"({"group_changes":{"3":{"kind":"DOWNGRADE","allowed":true}}})",
       formWith("STRIPE"), false, "Renew as Gold", true},
      {"downgrade not allowed", R"({"group_changes":{"3":{"kind":"DOWNGRADE","allowed":"yes"}}})",
       formWith("STRIPE"), false, "Renew as Gold", false},
      {"blocked by the subscription",
       R"({"group_change_blocked_by_subscription":true,"group_changes":{"3":{"kind":"LATERAL"}}})",
       formWith("STRIPE"), false, "Request Premium invoice", false},
      {"blocked needs a change", R"({"group_change_blocked_by_subscription":true})",
       formWith("STRIPE"), false, "Request Premium invoice", true},
      {"no price", R"({"billing_amount":null})", formWith("STRIPE"), false,
       "Request Premium invoice", false},
      {"requests off", R"({"invoice_requests_enabled":false})", formWith("STRIPE"), false,
       "Request Premium invoice", false},
      {"requests not said", R"({"invoice_requests_enabled":null})", formWith("STRIPE"), false,
       "Request Premium invoice", false},
      {"crypto without destinations", R"({"payment_destinations":[]})",
       MembershipForm{.gateway = "CRYPTO"}, false, "Request Premium invoice", false},
  };
  for (const auto& c : cases) {
    // The label and the enabled state are checked separately, since a disabled button still has to
    // show the right text.
    const auto button = requestButton(offerWith(c.patch), c.form, c.busy, Language::English);
    EXPECT_EQ(button.label, c.label) << c.what;
    EXPECT_EQ(button.enabled, c.enabled) << c.what;
  }
}

TEST(MembershipForm, ThePriceLine) {
  // An upgrade shows its own price without the interval: the total when there is one ("4.00"),
  // otherwise the amount (3.5). Prices sent as text keep their digits, as in 10.00, and numbers
  // are shown plainly, so 5 gives USD 5. Complimentary comes before the missing price, which would
  // otherwise read "Price not set yet".
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "USD 10.00 • MONTH"},
      {kUpgrade, "Upgrade price: USD 4.00"},
      {R"({"funding_model":"DONATION","group_changes":{"3":{"kind":"UPGRADE_DIFF","amount":3.5}}})",
       "Contribution for the upgrade: USD 3.5"},
      {R"({"complimentary_offer":true,"billing_amount":null})", "Complimentary Premium • MONTH"},
      {R"({"billing_amount":null})", "Price not set yet • MONTH"},
      {R"({"funding_model":"DONATION","billing_amount":5})",
       "Suggested contribution: USD 5 • MONTH"},
  };
  for (const auto& [patch, line] : cases)
    EXPECT_EQ(priceLine(offerWith(patch), Language::English), line) << patch;
  EXPECT_EQ(priceLine(offerWith(kUpgrade), Language::Malay), "Harga naik taraf: USD 4.00");
}

TEST(MembershipForm, WhatTheFormShows) {
  const auto donation = offerWith(R"({"funding_model":"DONATION"})");
  // The amount field needs both donation funding and CRYPTO; the terms below appear with STRIPE as
  // well.
  EXPECT_TRUE(showsAmount(donation, formWith("CRYPTO")));
  EXPECT_FALSE(showsAmount(donation, formWith("STRIPE")));
  EXPECT_TRUE(showsTerms(donation, formWith("STRIPE")));
  // When contributions are made on the website, the page hides both the payment choice and the
  // terms, even with a gateway already in the form.
  const auto website = offerWith(R"({"funding_model":"DONATION","contribute_on_website":true})");
  EXPECT_FALSE(showsPaymentChoice(website, formWith("CRYPTO")));
  EXPECT_FALSE(showsTerms(website, formWith("CRYPTO")));
  EXPECT_FALSE(
      showsPaymentChoice(offerWith(R"({"complimentary_offer":true})"), formWith("CRYPTO")));
  EXPECT_TRUE(showsPlanChoice(offerWith("{}"), formWith("STRIPE")));
  EXPECT_FALSE(showsPlanChoice(offerWith("{}"), formWith("PAYPAL"))) << "no subscription offered";
  // STRIPE does offer a subscription here, but an upgrade is paid once, so the note takes the
  // place of the plan choice.
  EXPECT_TRUE(showsUpgradeOneTimeNote(offerWith(kUpgrade), formWith("STRIPE")));
  EXPECT_FALSE(showsPlanChoice(offerWith(kUpgrade), formWith("STRIPE")));
  EXPECT_FALSE(showsDestination(offerWith(R"({"payment_destinations":[]})"), formWith("CRYPTO")));
  EXPECT_EQ(explanationText(offerWith("{}"), formWith("PAYPAL"), Language::English),
            "PayPal opens in your browser. After paying, come back here; your access starts "
            "when PayPal confirms.");
  // Donation funding changes the sentence around the same 48 hours; the plain offer further down
  // shows just the duration.
  EXPECT_EQ(expiryLine(donation, Language::English),
            "Contribution details stay open for 48 hours.");
  EXPECT_EQ(expiryLine(offerWith("{}"), Language::TraditionalChinese), "48 小時");
  // Hours sent as text are accepted when they read as a number. A missing value, a word or a
  // negative number gives an empty line instead of a wrong deadline.
  EXPECT_EQ(expiryLine(offerWith(R"({"invoice_expiry_hours":"24"})"), Language::English),
            "24 hours");
  for (const char* none : {R"({"invoice_expiry_hours":null})", R"({"invoice_expiry_hours":"soon"})",
                           R"({"invoice_expiry_hours":-1})"})
    EXPECT_EQ(expiryLine(offerWith(none), Language::English), "") << none;
}

TEST(MembershipForm, TheActiveMembership) {
  const auto active =
      offerWith(R"({"premium_access_active":true,"premium_expires_at":"2027-02-01T10:00:00",)"
                R"("renewal":true,"current_group_name":"Silver"})");
  // The end is 10:00 UTC, and Kuala Lumpur is eight hours ahead, so the line shows 18:00 as 6:00
  // on a 12-hour clock. What stands between the time and the zone name is left open by the two
  // checks.
  const auto lines = activeMembershipLines(active, "Asia/Kuala_Lumpur", Language::English);
  // Asserted because the lines are read by index below.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Your Silver membership is active.");
  // A server time without a zone is UTC, shown in the member's zone.
  EXPECT_TRUE(lines[1].starts_with("Active until 2/1/2027 6:00")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("(Asia/Kuala_Lumpur)")) << lines[1];
  EXPECT_EQ(lines[2],
            "Renewing adds the next period after this date, so renewing early loses nothing.");
  // Works on a copy with a change for group 3 added. Even a change that is not allowed removes the
  // hint about renewing early, leaving two lines.
  auto changing = active;
  changing["group_changes"] = {{"3", {{"kind", "DOWNGRADE"}, {"allowed", false}}}};
  EXPECT_EQ(activeMembershipLines(changing, "UTC", Language::English).size(), 2u)
      << "no renew hint beside any change";
  // Active access without an end date still gets a closing line, which explains why there is no
  // date.
  EXPECT_EQ(activeMembershipLines(offerWith(R"({"premium_access_active":true})"), "UTC",
                                  Language::English)
                .back(),
            "No end date while your company keeps your seat.");
  // An end date alone does not make a membership active: without premium_access_active there are
  // no lines.
  EXPECT_TRUE(activeMembershipLines(offerWith(R"({"premium_expires_at":"2027-02-01"})"), "UTC",
                                    Language::English)
                  .empty());
}

// The same form goes through three loads in turn, so what one load leaves behind is the starting
// point of the next.
TEST(MembershipForm, ALoadRevalidatesTheChoices) {
  MembershipForm form{.gateway = "PAYPAL", .destination = 1, .plan = kPlanSubscription};
  // PAYPAL is still offered and stays. Destination 1 is gone, so the first in the list, 9,
  // replaces it; the order of the list decides, not the size of the id. The plan stays
  // SUBSCRIPTION although PAYPAL lists no plans in this offer.
  takeLoadedOffer(form, offerWith(R"({"payment_destinations":[{"id":9},{"id":7}]})"));
  EXPECT_EQ(form.gateway, "PAYPAL");
  EXPECT_EQ(form.destination, 9);
  EXPECT_EQ(form.group, 3);
  EXPECT_EQ(form.plan, kPlanSubscription);
  // PAYPAL is no longer offered, so the form moves to the first gateway left. With no destinations
  // and no group in the offer, both are cleared instead of keeping 9 and 3.
  takeLoadedOffer(form, offerWith(R"({"payment_options":[{"gateway":"CRYPTO"}],)"
                                  R"("payment_destinations":[],"group_id":null})"));
  EXPECT_EQ(form.gateway, "CRYPTO");
  EXPECT_EQ(form.destination, std::nullopt);
  EXPECT_EQ(form.group, std::nullopt);
  // The null removes the payment options altogether, and the gateway becomes empty rather than
  // staying at CRYPTO.
  takeLoadedOffer(form, offerWith(R"({"payment_options":null})"));
  EXPECT_EQ(form.gateway, std::nullopt);
}

}  // namespace
