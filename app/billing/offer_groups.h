#pragma once
// The offer card's group part without its widgets: the member's group, the groups to choose
// from, the offered group's limits, the tax line, the lines that explain a group change, the
// switch button and its dialog, and what a group change sends and says afterwards.
// The client computes no tax and no date: every figure is the server's, shown as it came.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "billing/membership_form.h"
#include "common/texts/language.h"

namespace billing {

inline constexpr char kPremiumGroupChangePath[] = "/company/premium-group-change";

// A keyed line of the card.
struct OfferLine {
  std::string key;
  std::string text;
  bool operator==(const OfferLine&) const = default;
};

struct GroupChip {
  std::int64_t id = 0;
  std::string key;
  std::string label;
  bool selected = false;
  bool enabled = true;
  bool operator==(const GroupChip&) const = default;
};

struct OfferGroupItems {
  std::optional<OfferLine> currentGroup;
  std::vector<GroupChip> chips;  // only with two or more groups on offer
  std::optional<OfferLine> limits;
};
OfferGroupItems offerGroupItems(const nlohmann::json& offer, bool busy, ::texts::Language language);

// None while an upgrade is pending: its price line speaks for the amount.
std::optional<OfferLine> offerTaxLine(const nlohmann::json& offer, const MembershipForm& form,
                                      ::texts::Language language);

// Both dates read and `return_until` later than `until`.
bool upgradeReturnsCompanyMembership(const nlohmann::json* change);

struct OfferButton {
  std::string key;
  std::string label;
  bool enabled = false;
  bool operator==(const OfferButton&) const = default;
};

struct GroupChangeHints {
  std::optional<OfferLine> scheduled;
  std::optional<OfferButton> cancelScheduled;  // beside `scheduled`
  std::optional<OfferLine> returnsTo;
  std::optional<OfferLine> change;  // at most one of the change's hints
};
GroupChangeHints premiumGroupChangeHints(const nlohmann::json& offer, bool busy,
                                         std::string_view zoneName, ::texts::Language language);

// Offered for an allowed downgrade that no renewing subscription blocks.
std::optional<OfferButton> groupSwitchButton(const nlohmann::json& offer, bool busy,
                                             ::texts::Language language);

struct GroupSwitchDialog {
  std::string title;
  std::string text;
  // Cancel (no choice), at renewal ("PERIOD_END"), now ("NOW", emphasised).
  OfferButton cancel, atRenewal, now;
};
GroupSwitchDialog groupSwitchDialog(const nlohmann::json& offer, std::string_view zoneName,
                                    ::texts::Language language);

enum class GroupChangeWhen { Now, PeriodEnd, Cancel };
std::string_view groupChangeWhenText(GroupChangeWhen when);

// The body of the group change: `group_id` (the offer's, never for a cancel) and `when`.
nlohmann::ordered_json premiumGroupChangeBody(const nlohmann::json& offer, GroupChangeWhen when);

// The notice after a change that names its group; none for a cancel or without a name.
std::optional<std::string> groupChangeNotice(GroupChangeWhen when,
                                             const std::optional<std::string>& name,
                                             const nlohmann::json& effectiveDate,
                                             std::string_view zoneName, ::texts::Language language);

}  // namespace billing
