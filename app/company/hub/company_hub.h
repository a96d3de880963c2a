#pragma once
// What the company hub shows, without its widgets: the set-up card and the four sections with
// their entries by the member's role, the set-up progress and the waiting counts of the last
// status, and the contribution wording of a company that takes donations.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "company/setup/setup_status.h"
#include "core/session/session_state.h"

namespace company {

enum class HubAudience { Company, Admin, Owner, AdminWithSmc, AdminNotOwner };
enum class HubBadge { None, Signups, PlatformInvoices, PaymentReviews };
enum class HubSection { Members, Payments, Settings, Membership };

struct HubEntry {
  std::string_view key;
  std::string_view icon;
  HubSection section;
  HubAudience audience;
  ::texts::TextRow title;
  ::texts::TextRow subtitle;
  // The contribution wording, where the entry has one.
  std::optional<::texts::TextRow> donationTitle{};
  std::optional<::texts::TextRow> donationSubtitle{};
  HubBadge badge = HubBadge::None;
};

// The company's owner or an administrator, the role trimmed and in any case.
bool administersCompany(const core::SessionState::Fields& fields);

// Every entry, in the order the hub shows them.
std::span<const HubEntry> companyHubEntries();

struct HubRow {
  std::string key;
  std::string icon;
  std::string title;
  std::string subtitle;
  int waiting = 0;  // above 0: the badge
};

struct HubBlock {
  HubSection section;
  std::string heading;  // in capitals
  std::vector<HubRow> rows;
};

struct HubProgress {
  std::string line;
  double fraction = 0;
  std::string button;
};

struct HubView {
  bool card = false;  // a company workspace
  std::string companyName;
  std::optional<HubProgress> progress;  // none: the card's plain line
  std::string cardLine;
  bool donations = false;
  std::vector<HubBlock> blocks;
};

// The hub for `fields` with the last set-up status (none before one arrived) and the SMC answer.
HubView companyHubView(const core::SessionState::Fields& fields,
                       const std::optional<SetupStatus>& status, bool smcAvailable,
                       ::texts::Language language);

// "Setup complete", or "Setup: <done> of <total> done"; the bar's share (0 for a total of 0).
std::string setupProgressLine(int done, int total, bool complete, ::texts::Language language);
double setupProgressFraction(int done, int total);

}  // namespace company
