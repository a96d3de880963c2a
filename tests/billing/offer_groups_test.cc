// The offer card's group part: the group items, the tax line, the group change's hints, the
// switch button and dialog, and what a change sends and says.

#include "billing/offer_groups.h"

#include <gtest/gtest.h>

#include <string>

#include "common/texts/server_date_format.h"

namespace {

using nlohmann::json;
using namespace billing;
using texts::Language;

// The code under test and on() get the same zone, so their dates agree. Kuala Lumpur is eight
// hours ahead of UTC, so midnight UTC on 2027-03-01 falls on the morning of the same day there.
constexpr char kZone[] = "Asia/Kuala_Lumpur";

// The member is on Silver; the offer is for Gold (id 3) among three groups, two on offer.
json offerWith(const char* patch) {
  // The data holds its own edge cases: Staff (4) is a group but not on offer, 9 is on offer but
  // has no group, and Gold's limit is the fraction 50.0, which has to show as "50 coins".
  auto offer = json::parse(R"({
    "group_id": 3, "group_name": "Gold", "current_group_name": "Silver",
    "billing_currency": "MYR", "premium_expires_at": "2027-03-01T00:00:00Z",
    "groups": [{"id": 2, "name": "Silver", "coin_limit": 10, "min_timeframe": "1h"},
               {"id": 3, "name": "Gold", "coin_limit": 50.0, "min_timeframe": "15m"},
               {"id": 4, "name": "Staff", "coin_limit": 99, "min_timeframe": "1m"}],
    "groups_on_offer": [2, 3, 9]})");
  // A merge patch joins objects key by key, replaces a list as a whole, and removes a key whose
  // patch value is null. So {"groups_on_offer":[3]} leaves one id, not four, and "groups":null
  // takes the groups out of the offer.
  offer.merge_patch(json::parse(patch));
  return offer;
}

// Builds expected dates with the shared formatter, so these tests check which date stands in a
// sentence and where, not how a date is written.
std::string on(const char* date) {
  return texts::formatServerDateTime(json(date), kZone, Language::English);
}

// Writes the chips as one string so that a case can compare order, key, label, selection and
// enabled state at once. A selected chip gets "*", a disabled one "(off)", and each ends in a
// space: a busy, selected Gold gives "premium_group_3:Gold*(off) ". No chips give "".
std::string chipsOf(const OfferGroupItems& items) {
  std::string shown;
  for (const auto& chip : items.chips)
    shown += chip.key + ":" + chip.label + (chip.selected ? "*" : "") +
             (chip.enabled ? "" : "(off)") + " ";
  return shown;
}

TEST(OfferGroups, TheGroupItems) {
  struct Case {
    const char* what;
    const char* patch;
    bool busy;
    const char* current;  // "" for no line
    const char* chips;
    const char* limits;  // "" for no line
  };
  // Whether chips show depends on how many whole-number ids are listed, before they are matched to
  // groups: [3] gives none, while [3, 9] gives Gold's chip although 9 has no group. In [2, "3",
  // 3.5] only 2 counts, so again there are none. The limits line follows group_id instead and
  // stays when there are no chips; with group_id 7 it goes, and no chip is selected.
  const Case cases[] = {
      {"two on offer; a group not on offer and an id without a group get no chip", "{}", false,
       "Your group: Silver", "premium_group_2:Silver premium_group_3:Gold* ",
       "Gold · 50 coins · from 15m"},
      {"busy", "{}", true, "Your group: Silver",
       "premium_group_2:Silver(off) premium_group_3:Gold*(off) ", "Gold · 50 coins · from 15m"},
      {"one group on offer", R"({"groups_on_offer":[3]})", false, "Your group: Silver", "",
       "Gold · 50 coins · from 15m"},
      {"an id without a map makes no second group", R"({"groups_on_offer":[3, 9]})", false,
       "Your group: Silver", "premium_group_3:Gold* ", "Gold · 50 coins · from 15m"},
      {"ids that are no whole numbers", R"({"groups_on_offer":[2, "3", 3.5]})", false,
       "Your group: Silver", "", "Gold · 50 coins · from 15m"},
      {"no present group", R"({"current_group_name":""})", false, "",
       "premium_group_2:Silver premium_group_3:Gold* ", "Gold · 50 coins · from 15m"},
      {"the offer's group among none", R"({"group_id":7})", false, "Your group: Silver",
       "premium_group_2:Silver premium_group_3:Gold ", ""},
      {"no groups at all", R"({"groups":null,"current_group_name":null})", false, "", "", ""},
  };
  for (const auto& c : cases) {
    const auto items = offerGroupItems(offerWith(c.patch), c.busy, Language::English);
    EXPECT_EQ(items.currentGroup ? items.currentGroup->text : "", c.current) << c.what;
    EXPECT_EQ(chipsOf(items), c.chips) << c.what;
    EXPECT_EQ(items.limits ? items.limits->text : "", c.limits) << c.what;
  }
  // Only the words around the name are translated; the group's name stays as the offer has it.
  const auto items = offerGroupItems(offerWith("{}"), false, Language::TraditionalChinese);
  EXPECT_EQ(items.currentGroup->key, "premium_current_group");
  EXPECT_EQ(items.currentGroup->text, "您的組別：Silver");
  EXPECT_EQ(items.limits->key, "premium_group_limits");
}

TEST(OfferGroups, TheTaxLine) {
  // The change is filed under "3", the offer's own group_id. A change filed under another id would
  // not count as pending for this offer.
  constexpr char kUpgrade[] = R"({"group_changes":{"3":{"kind":"UPGRADE_FULL"}}})";
  struct Case {
    const char* what;
    const char* tax;
    const char* patch;
    // Empty means that no gateway has been chosen, which the Stripe line treats like a gateway
    // other than Stripe.
    std::optional<std::string> gateway;
    const char* line;  // "" for none
  };
  // Inclusive and exclusive tax both need tax_amount, or there is no line. Rates and amounts may
  // come as numbers or strings and keep their form: 6 shows as "6%", "8.0" as "8.0%" and 0.8 as
  // "0.8". Without a tax_name the line starts at the rate, with no space before it. A pending
  // upgrade removes the line, even with an amount present or Stripe chosen.
  const Case cases[] = {
      {"inclusive", R"({"tax_mode":"INCLUSIVE","tax_name":"SST","tax_rate":6,"tax_amount":"0.57"})",
       "{}", "CRYPTO", "Includes SST 6%: MYR 0.57"},
      {"inclusive without an amount", R"({"tax_mode":"INCLUSIVE","tax_name":"SST","tax_rate":6})",
       "{}", "CRYPTO", ""},
      {"exclusive, rate only",
       R"({"tax_mode":"EXCLUSIVE","tax_rate":"8.0","tax_amount":0.8,"total_amount":"10.80"})", "{}",
       "CRYPTO", "8.0%: MYR 0.8 · Total MYR 10.80"},
      {"exclusive without an amount",
       R"({"tax_mode":"EXCLUSIVE","tax_rate":8,"total_amount":"10.80"})", "{}", "CRYPTO", ""},
      {"by Stripe while Stripe is chosen", R"({"tax_mode":"STRIPE","tax_amount":"1"})", "{}",
       "STRIPE", "Tax for your country is added by Stripe at checkout."},
      {"by Stripe with another gateway", R"({"tax_mode":"STRIPE"})", "{}", "PAYPAL", ""},
      {"by Stripe with no gateway", R"({"tax_mode":"STRIPE"})", "{}", std::nullopt, ""},
      {"no tax", R"({"tax_mode":"NONE","tax_amount":"1"})", "{}", "STRIPE", ""},
      {"an upgrade pending", R"({"tax_mode":"INCLUSIVE","tax_rate":6,"tax_amount":"0.57"})",
       kUpgrade, "CRYPTO", ""},
      {"an upgrade pending, Stripe", R"({"tax_mode":"STRIPE"})", kUpgrade, "STRIPE", ""},
  };
  for (const auto& c : cases) {
    auto offer = offerWith(c.patch);
    // The tax keys are merged separately from the case's patch so that one tax setup can be tried
    // with and without an upgrade. The two share no keys, so their order does not matter.
    offer.merge_patch(json::parse(c.tax));
    const auto line = offerTaxLine(offer, {.gateway = c.gateway}, Language::English);
    EXPECT_EQ(line ? line->text : "", c.line) << c.what;
    if (line) {
      EXPECT_EQ(line->key, "premium_tax") << c.what;
    }
  }
}

TEST(OfferGroups, TheGroupChangeHints) {
  constexpr char kUntil[] = "2027-03-01T00:00:00Z";
  constexpr char kLater[] = "2027-09-01T00:00:00Z";
  // Has no full stop at its end, because the cases go on in two ways: "." when nothing comes back,
  // or "; after that your Silver membership returns until" with the later date.
  const auto fullStart =
      "Your Silver membership was given by your company, so Gold is charged at the full price. "
      "Gold runs until " +
      on(kUntil);
  struct Case {
    const char* what;
    const char* patch;
    // These are std::string, not const char*, because several expected texts are joined with dates
    // at run time and the case has to own the result.
    std::string key;   // of the change's hint, "" for none
    std::string text;  // of the change's hint
  };
  // The subscription block is decided before the kind of change, so even the unknown kind SIDEWAYS
  // gets the blocked hint. It needs the JSON value true; the string "true" does not block. A
  // return is mentioned only when return_until reads as a date later than until: 2027-09-01 after
  // 2027-03-01 is, the same day is not, and "soon" is left out without losing the rest of the
  // hint.
  const Case cases[] = {
      {"no change", "{}", "", ""},
      {"blocked over an upgrade",
       R"({"group_change_blocked_by_subscription":true,"group_changes":{"3":{"kind":"UPGRADE_DIFF"}}})",
       "premium_change_blocked", "Turn off automatic renewal first, then change your group."},
      {"blocked over a downgrade the company manages",
       R"({"group_change_blocked_by_subscription":true,"group_changes":{"3":{"kind":"DOWNGRADE"}}})",
       "premium_change_blocked", "Turn off automatic renewal first, then change your group."},
      {"blocked over a change of no known kind",
       R"({"group_change_blocked_by_subscription":true,"group_changes":{"3":{"kind":"SIDEWAYS"}}})",
       "premium_change_blocked", "Turn off automatic renewal first, then change your group."},
      {"blocked only when it is true",
       R"({"group_change_blocked_by_subscription":"true","group_changes":{"3":{"kind":"SIDEWAYS"}}})",
       "", ""},
      {"the difference",
       R"({"group_changes":{"3":{"kind":"UPGRADE_DIFF","until":"2027-03-01T00:00:00Z"}}})",
       "premium_upgrade_hint",
       "You pay only the difference for the time left. Gold starts as soon as your payment is "
       "confirmed and ends on " +
           on(kUntil) + ", the same date as now. Your next renewal is at the Gold price."},
      {"the full price, the company's membership comes back",
       R"({"group_changes":{"3":{"kind":"UPGRADE_FULL","until":"2027-03-01T00:00:00Z",
           "return_until":"2027-09-01T00:00:00Z"}}})",
       "premium_upgrade_hint",
       fullStart + "; after that your Silver membership returns until " + on(kLater) + "."},
      {"the full price, no later return",
       R"({"group_changes":{"3":{"kind":"UPGRADE_FULL","until":"2027-03-01T00:00:00Z"}}})",
       "premium_upgrade_hint", fullStart + "."},
      {"the full price, a return on the same day",
       R"({"group_changes":{"3":{"kind":"UPGRADE_FULL","until":"2027-03-01T00:00:00Z",
           "return_until":"2027-03-01T00:00:00Z"}}})",
       "premium_upgrade_hint", fullStart + "."},
      {"the full price, a return that does not read",
       R"({"group_changes":{"3":{"kind":"UPGRADE_FULL","until":"2027-03-01T00:00:00Z",
           "return_until":"soon"}}})",
       "premium_upgrade_hint", fullStart + "."},
      {"a downgrade not allowed", R"({"group_changes":{"3":{"kind":"DOWNGRADE"}}})",
       "premium_change_company_seat",
       "Your company manages this membership. Ask your company to change your group."},
      {"an allowed downgrade has its button instead",
       R"({"group_changes":{"3":{"kind":"DOWNGRADE","allowed":true}}})", "", ""},
      {"a change for another group", R"({"group_changes":{"2":{"kind":"DOWNGRADE"}}})", "", ""},
  };
  for (const auto& c : cases) {
    const auto hints = premiumGroupChangeHints(offerWith(c.patch), false, kZone, Language::English);
    EXPECT_EQ(hints.change ? hints.change->key : "", c.key) << c.what;
    EXPECT_EQ(hints.change ? hints.change->text : "", c.text) << c.what;
    // No patch here sets scheduled_group or returns_to, so a change in group_changes alone must
    // not bring up either of these lines.
    EXPECT_FALSE(hints.scheduled || hints.returnsTo) << c.what;
  }
}

TEST(OfferGroups, TheScheduledSwitchAndTheReturningMembership) {
  const auto offer = offerWith(R"({
    "scheduled_group": {"group_name": "Silver", "from": "2027-03-01T00:00:00Z"},
    "returns_to": {"group_name": "Staff", "until": "2027-09-01T00:00:00Z"}})");
  // Called as busy: the cancel button still shows but is disabled, and the two lines are
  // unaffected.
  const auto hints = premiumGroupChangeHints(offer, true, kZone, Language::English);
  // A fatal check, since the lines below dereference all three.
  ASSERT_TRUE(hints.scheduled && hints.cancelScheduled && hints.returnsTo);
  EXPECT_EQ(*hints.scheduled,
            (OfferLine{"premium_scheduled_group",
                       "Switching to Silver on " + on("2027-03-01T00:00:00Z") + "."}));
  EXPECT_EQ(*hints.cancelScheduled,
            (OfferButton{"premium_scheduled_cancel", "Cancel switch", false}));
  // The first date is the offer's premium_expires_at and only the second comes from returns_to, so
  // the sentence needs both parts of the offer.
  EXPECT_EQ(*hints.returnsTo,
            (OfferLine{"premium_returns_to", "After " + on("2027-03-01T00:00:00Z") +
                                                 ", your Staff membership from your company "
                                                 "returns until " +
                                                 on("2027-09-01T00:00:00Z") + "."}));
  EXPECT_TRUE(
      premiumGroupChangeHints(offer, false, kZone, Language::English).cancelScheduled->enabled);

  // Two separate losses: without premium_expires_at the returning line has no start date and goes,
  // although returns_to is still complete. A scheduled_group that is a string, not an object,
  // gives neither the line nor its cancel button.
  auto noEnd = offer;
  noEnd.erase("premium_expires_at");
  noEnd["scheduled_group"] = "soon";
  const auto fewer = premiumGroupChangeHints(noEnd, false, kZone, Language::English);
  EXPECT_FALSE(fewer.scheduled || fewer.cancelScheduled || fewer.returnsTo);
}

TEST(OfferGroups, TheSwitchButtonAndItsDialog) {
  constexpr char kAllowed[] = R"({"group_changes":{"3":{"kind":"DOWNGRADE","allowed":true}}})";
  // A busy page keeps the button in place and disables it; it does not take it away.
  EXPECT_EQ(groupSwitchButton(offerWith(kAllowed), true, Language::Malay),
            (OfferButton{"premium_switch_group", "Tukar ke Gold", false}));
  EXPECT_TRUE(groupSwitchButton(offerWith(kAllowed), false, Language::English)->enabled);
  // Each patch breaks one condition: the downgrade is not marked allowed, a subscription blocks
  // it, the kind is an upgrade despite "allowed", or there is no change at all. The button needs
  // all of them met.
  for (const char* patch :
       {R"({"group_changes":{"3":{"kind":"DOWNGRADE"}}})",
        R"({"group_changes":{"3":{"kind":"DOWNGRADE","allowed":true}},
            "group_change_blocked_by_subscription":true})",
        R"({"group_changes":{"3":{"kind":"UPGRADE_DIFF","allowed":true}}})", "{}"})
    EXPECT_FALSE(groupSwitchButton(offerWith(patch), false, Language::English)) << patch;

  // The change in kAllowed carries no date, so the dialog's end date can only be the offer's
  // premium_expires_at.
  const auto end = on("2027-03-01T00:00:00Z");
  // The dialog does not check that a switch is allowed: the last case below has no group_changes
  // and still gets its full text. Whether to offer it is decided by groupSwitchButton.
  const auto dialog = groupSwitchDialog(offerWith(kAllowed), kZone, Language::English);
  EXPECT_EQ(dialog.title, "Switch to Gold now?");
  EXPECT_EQ(dialog.text, "Your Silver features stop now and you'll keep Gold until " + end +
                             ". The Silver time you've already paid for isn't refunded or "
                             "credited. To keep Silver until " +
                             end + ", choose Switch at renewal instead.");
  EXPECT_EQ(dialog.cancel.key, "premium_downgrade_cancel");
  EXPECT_EQ(dialog.atRenewal,
            (OfferButton{"premium_downgrade_at_renewal", "Switch at renewal", true}));
  EXPECT_EQ(dialog.now, (OfferButton{"premium_downgrade_now", "Switch now", true}));
  // No present group: each of its places is empty.
  EXPECT_EQ(
      groupSwitchDialog(offerWith(R"({"current_group_name":null})"), kZone, Language::English).text,
      "Your  features stop now and you'll keep Gold until " + end +
          ". The  time you've already paid for isn't refunded or credited. To keep  "
          "until " +
          end + ", choose Switch at renewal instead.");
}

TEST(OfferGroups, WhatAChangeSendsAndSays) {
  const auto offer = offerWith("{}");
  // A cancel names no group, even though the offer has a valid group_id. The dumped text can be
  // compared exactly because the JSON object sorts its keys, so "group_id" comes before "when"
  // whatever the order of insertion.
  EXPECT_EQ(premiumGroupChangeBody(offer, GroupChangeWhen::Cancel).dump(), R"({"when":"CANCEL"})");
  EXPECT_EQ(premiumGroupChangeBody(offer, GroupChangeWhen::Now).dump(),
            R"({"group_id":3,"when":"NOW"})");
  // A group_id that is the string "3" is left out and not converted, and the rest of the body is
  // still built.
  EXPECT_EQ(
      premiumGroupChangeBody(offerWith(R"({"group_id":"3"})"), GroupChangeWhen::PeriodEnd).dump(),
      R"({"when":"PERIOD_END"})");

  const json date = "2027-03-01T00:00:00Z";
  // Only the renewal switch puts the date in its notice. A cancel gives none, and neither does a
  // switch whose group name is absent, so a caller has to expect an empty result.
  EXPECT_EQ(groupChangeNotice(GroupChangeWhen::Now, "Silver", date, kZone, Language::English),
            "You're now on Silver.");
  EXPECT_EQ(groupChangeNotice(GroupChangeWhen::PeriodEnd, "Silver", date, kZone, Language::English),
            "Silver starts on " + on("2027-03-01T00:00:00Z") + ".");
  EXPECT_FALSE(
      groupChangeNotice(GroupChangeWhen::Cancel, "Silver", date, kZone, Language::English));
  EXPECT_FALSE(
      groupChangeNotice(GroupChangeWhen::Now, std::nullopt, date, kZone, Language::English));
}

}  // namespace
