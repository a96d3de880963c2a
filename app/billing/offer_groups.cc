/*
 * Turns an offer sent as JSON into the texts, chips and buttons of the card, and builds what a
 * group change sends and reports. Each part is computed from the offer alone or with a few display
 * arguments, and nothing is kept between calls, so the parts can be asked for in any order. The
 * change hints and the switch button both start from readOffer and test the same flags, which
 * keeps the explanation of a refused downgrade and the switch button from showing together. The
 * moment chosen for a change then decides both the request body and the notice.
 */
#include "billing/offer_groups.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"

namespace billing {
namespace {

using nlohmann::json;
namespace t = premium_card_texts;

// The span merely views the caller's braced list, whose backing array ends with the full
// expression that calls this function. The parameters must therefore be used up here and not
// stored.
std::string fill(const ::texts::TextRow& row, ::texts::Language language,
                 std::initializer_list<::texts::TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

// A missing member and an explicit null count alike as not present. A zero counts as present, so a
// tax amount of 0 still gets its line.
bool present(const json& object, std::string_view member) {
  return !common::memberOrNull(object, member).is_null();
}

// A count shown as a whole number: a fraction is cut, a text shown as sent.
std::string wholeNumber(const json& value) {
  if (value.is_number_float()) {
    const auto number = value.get<double>();
    // The range test comes before the cast because converting a NaN, an infinity or a double
    // beyond the int64 range is undefined behaviour. Up to 9.0e15 a double also holds each whole
    // number exactly. So 2.9 gives "2", -2.9 gives "-2" and 1e16 gives an empty text.
    if (!std::isfinite(number) || std::fabs(number) > 9.0e15) return {};
    return std::to_string(static_cast<std::int64_t>(std::trunc(number)));
  }
  return shownValue(value);
}

// Entries without a whole id are dropped here, before the caller counts the list, so they do not
// help it past the more-than-one test for chips.
std::vector<std::int64_t> idsOnOffer(const json& offer) {
  std::vector<std::int64_t> ids;
  const auto& list = common::memberOrNull(offer, "groups_on_offer");
  if (!list.is_array()) return ids;
  for (const auto& entry : list)
    if (const auto id = wholeId(entry)) ids.push_back(*id);
  return ids;
}

std::string formatted(const json& object, std::string_view member, std::string_view zoneName,
                      ::texts::Language language) {
  return ::texts::formatServerDateTime(common::memberOrNull(object, member), zoneName, language);
}

}  // namespace

// Fills the parts in the order of how much of the offer they need and returns early with what is
// ready: the current group needs just its name, the chips need the group list, the limits need the
// offered id as well.
OfferGroupItems offerGroupItems(const json& offer, bool busy, ::texts::Language language) {
  OfferGroupItems items;
  if (const auto mine = shownMember(offer, "current_group_name"); !mine.empty())
    items.currentGroup =
        OfferLine{"premium_current_group", fill(t::kYourGroup, language, {{"name", mine}})};
  const auto offered = wholeId(common::memberOrNull(offer, "group_id"));
  const auto& groups = common::memberOrNull(offer, "groups");
  if (!groups.is_array()) return items;
  const auto onOffer = idsOnOffer(offer);
  // A single group leaves nothing to choose, so it gets no chip.
  if (onOffer.size() > 1)
    for (const auto& group : groups) {
      // Chips follow the order of `groups`, while `groups_on_offer` only filters: with groups 3,
      // 5, 7 and the ids 7, 3 on offer, the chips are 3, 7.
      const auto id = wholeId(common::memberOrNull(group, "id"));
      if (!id || std::ranges::find(onOffer, *id) == onOffer.end()) continue;
      // `id` is known to be set here, so an offer without a `group_id` selects no chip. While busy
      // the chips stay visible but disabled.
      items.chips.push_back({.id = *id,
                             .key = "premium_group_" + std::to_string(*id),
                             .label = shownMember(group, "name"),
                             .selected = offered == id,
                             .enabled = !busy});
    }
  // Must stay ahead of the search: two empty optionals compare equal, so without this return a
  // group lacking an id would match an offer lacking one.
  if (!offered) return items;
  const auto own = std::ranges::find_if(groups, [&](const json& group) {
    return wholeId(common::memberOrNull(group, "id")) == offered;
  });
  if (own != groups.end())
    items.limits = OfferLine{"premium_group_limits",
                             fill(t::kGroupLimits, language,
                                  {{"name", shownMember(*own, "name")},
                                   {"coins", wholeNumber(common::memberOrNull(*own, "coin_limit"))},
                                   {"timeframe", shownMember(*own, "min_timeframe")}})};
  return items;
}

// The inclusive and exclusive lines need a `tax_amount`. The Stripe line carries no figures and
// needs Stripe as the form's gateway instead. Anything else, an unknown mode included, gives no
// line.
std::optional<OfferLine> offerTaxLine(const json& offer, const MembershipForm& form,
                                      ::texts::Language language) {
  if (isUpgradeChange(groupChangeForOffer(offer))) return std::nullopt;
  const auto mode = textOf(offer, "tax_mode");
  // Trimming covers an empty name: "VAT" and "19" give "VAT 19%", while no name and "19" give "
  // 19%", cut to "19%".
  const auto label =
      common::trimText(shownMember(offer, "tax_name") + " " + shownMember(offer, "tax_rate") + "%");
  const auto currency = shownMember(offer, "billing_currency");
  const auto amount = shownMember(offer, "tax_amount");
  const bool taxed = present(offer, "tax_amount");
  if (mode == "INCLUSIVE" && taxed)
    return OfferLine{"premium_tax",
                     fill(t::kTaxIncluded, language,
                          {{"label", label}, {"currency", currency}, {"amount", amount}})};
  if (mode == "EXCLUSIVE" && taxed)
    return OfferLine{"premium_tax", fill(t::kTaxAdded, language,
                                         {{"label", label},
                                          {"currency", currency},
                                          {"amount", amount},
                                          {"total", shownMember(offer, "total_amount")}})};
  if (mode == "STRIPE" && form.gateway == "STRIPE")
    return OfferLine{"premium_tax", std::string(t::kTaxByStripe.form(language))};
  return std::nullopt;
}

// A null `change` gives false, so a caller may pass the pointer on unchecked. Equal dates give
// false too, because the return has to outlast the upgrade.
bool upgradeReturnsCompanyMembership(const json* change) {
  if (!change) return false;
  const auto until = ::texts::parseServerDateTime(common::memberOrNull(*change, "until"));
  const auto back = ::texts::parseServerDateTime(common::memberOrNull(*change, "return_until"));
  return until && back && *back > *until;
}

// The scheduled switch and the return are read straight from the offer, so both can show even when
// the offer holds no change.
GroupChangeHints premiumGroupChangeHints(const json& offer, bool busy, std::string_view zoneName,
                                         ::texts::Language language) {
  GroupChangeHints hints;
  if (const auto& scheduled = common::memberOrNull(offer, "scheduled_group");
      scheduled.is_object()) {
    hints.scheduled = OfferLine{"premium_scheduled_group",
                                fill(t::kScheduledGroup, language,
                                     {{"name", shownMember(scheduled, "group_name")},
                                      {"date", formatted(scheduled, "from", zoneName, language)}})};
    hints.cancelScheduled = OfferButton{.key = "premium_scheduled_cancel",
                                        .label = std::string(t::kCancelSwitch.form(language)),
                                        .enabled = !busy};
  }
  // The sentence needs the expiry date as well as the group returned to, so the line is left out
  // when `premium_expires_at` is missing or null.
  if (const auto& back = common::memberOrNull(offer, "returns_to");
      back.is_object() && present(offer, "premium_expires_at"))
    hints.returnsTo =
        OfferLine{"premium_returns_to",
                  fill(t::kReturnsTo, language,
                       {{"date", formatted(offer, "premium_expires_at", zoneName, language)},
                        {"name", shownMember(back, "group_name")},
                        {"until", formatted(back, "until", zoneName, language)}})};
  const auto r = readOffer(offer, {});
  // The code below dereferences `r.change`, so this return has to come first.
  if (!r.change) return hints;
  const auto name = shownMember(offer, "group_name");
  const auto mine = shownMember(offer, "current_group_name");
  const auto kind = textOf(*r.change, "kind");
  const auto until = formatted(*r.change, "until", zoneName, language);
  // The order of the branches matters. A block outranks the kind of change, and UPGRADE_FULL with
  // a return is tested before plain UPGRADE_FULL, which would otherwise catch it. An allowed
  // downgrade falls through without a hint, as groupSwitchButton covers it.
  if (r.blocked)
    hints.change =
        OfferLine{"premium_change_blocked", std::string(t::kChangeBlocked.form(language))};
  else if (kind == "UPGRADE_DIFF")
    hints.change = OfferLine{"premium_upgrade_hint", fill(t::kUpgradeDifference, language,
                                                          {{"name", name}, {"date", until}})};
  else if (kind == "UPGRADE_FULL" && upgradeReturnsCompanyMembership(r.change))
    hints.change =
        OfferLine{"premium_upgrade_hint",
                  fill(t::kUpgradeFullReturns, language,
                       {{"present", mine},
                        {"name", name},
                        {"date", until},
                        {"until", formatted(*r.change, "return_until", zoneName, language)}})};
  else if (kind == "UPGRADE_FULL")
    hints.change = OfferLine{
        "premium_upgrade_hint",
        fill(t::kUpgradeFull, language, {{"present", mine}, {"name", name}, {"date", until}})};
  else if (kind == "DOWNGRADE" && !isTrue(*r.change, "allowed"))
    hints.change =
        OfferLine{"premium_change_company_seat", std::string(t::kCompanyManaged.form(language))};
  return hints;
}

// Counterpart of the DOWNGRADE hint in premiumGroupChangeHints: `allowed` is tested there for the
// explanation and here for the button.
std::optional<OfferButton> groupSwitchButton(const json& offer, bool busy,
                                             ::texts::Language language) {
  const auto r = readOffer(offer, {});
  if (!r.downgrade || r.blocked || !isTrue(*r.change, "allowed")) return std::nullopt;
  return OfferButton{
      .key = "premium_switch_group",
      .label = fill(t::kSwitchTo, language, {{"name", shownMember(offer, "group_name")}}),
      .enabled = !busy};
}

// Takes no busy flag, so the three buttons come out enabled. The date in the text is
// `premium_expires_at`, the field the returns-to line also shows.
GroupSwitchDialog groupSwitchDialog(const json& offer, std::string_view zoneName,
                                    ::texts::Language language) {
  const auto name = shownMember(offer, "group_name");
  const auto mine = shownMember(offer, "current_group_name");
  const auto end = formatted(offer, "premium_expires_at", zoneName, language);
  return {
      .title = fill(t::kSwitchTitle, language, {{"name", name}}),
      .text = fill(t::kSwitchText, language, {{"present", mine}, {"name", name}, {"date", end}}),
      .cancel = {"premium_downgrade_cancel", std::string(t::kCancel.form(language)), true},
      .atRenewal = {"premium_downgrade_at_renewal", std::string(t::kSwitchAtRenewal.form(language)),
                    true},
      .now = {"premium_downgrade_now", std::string(t::kSwitchNow.form(language)), true}};
}

// These words travel to the server as `when` in the request body. The view points at a literal and
// stays valid for the whole run.
std::string_view groupChangeWhenText(GroupChangeWhen when) {
  switch (when) {
    case GroupChangeWhen::Now:
      return "NOW";
    case GroupChangeWhen::PeriodEnd:
      return "PERIOD_END";
    // Cancel leaves the switch for the shared return, which also catches a value outside the
    // enumerators. Having no default label lets compilers warn about an enumerator added later.
    case GroupChangeWhen::Cancel:
      break;
  }
  return "CANCEL";
}

// ordered_json keeps insertion order, so `group_id` precedes `when`: group 7 switched now gives
// {"group_id":7,"when":"NOW"}, a cancel gives {"when":"CANCEL"}. An offer without a whole
// `group_id` sends `when` alone.
nlohmann::ordered_json premiumGroupChangeBody(const json& offer, GroupChangeWhen when) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  if (when != GroupChangeWhen::Cancel)
    if (const auto group = wholeId(common::memberOrNull(offer, "group_id")))
      body["group_id"] = *group;
  body["when"] = groupChangeWhenText(when);
  return body;
}

std::optional<std::string> groupChangeNotice(GroupChangeWhen when,
                                             const std::optional<std::string>& name,
                                             const json& effectiveDate, std::string_view zoneName,
                                             ::texts::Language language) {
  // Guards the dereferences of `name` below. `effectiveDate` is used just for a change at the
  // period end; a change made now names the group alone.
  if (when == GroupChangeWhen::Cancel || !name) return std::nullopt;
  if (when == GroupChangeWhen::Now) return fill(t::kNowOn, language, {{"name", *name}});
  return fill(t::kStartsOn, language,
              {{"name", *name},
               {"date", ::texts::formatServerDateTime(effectiveDate, zoneName, language)}});
}

}  // namespace billing
