#pragma once
// The company's set-up progress as the server keeps it: the eight steps in their fixed order
// with their words, and the status document the hub and the wizard read. Numbers are truncated to
// whole numbers; only the JSON value true counts as true.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/text_row.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace company {

struct SetupChecklistItem {
  std::string_view key;
  ::texts::TextRow title;
  ::texts::TextRow description;
};

// The eight steps in their order; its length is the default step total.
std::span<const SetupChecklistItem> setupChecklistCatalogue();

struct SetupStepStatus {
  std::string key;
  std::string status;
  nlohmann::json details = nlohmann::json::object();  // the step's object as sent
};

struct SetupStatus {
  int done = 0;
  std::optional<int> total;  // none: the reader's own default
  bool complete = false;
  int waitingSignups = 0;
  int waitingPlatformInvoices = 0;
  int waitingPaymentReviews = 0;
  bool donations = false;  // "DONATION": contributions in place of payments
  std::vector<SetupStepStatus> steps;
  std::optional<std::string> nextStep;
};

// A body that is not an object is a failure.
platform::Result<SetupStatus> readSetupStatus(const nlohmann::json& body);

// GET /company/setup-status.
[[nodiscard]] core::ApiCall fetchSetupStatus(
    const core::SessionApi& api, std::function<void(platform::Result<SetupStatus>)> done);

}  // namespace company
