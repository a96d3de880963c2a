/*
 * Turns the server's set-up answer into what the wizard shows. applySetupWizardStatus copies an
 * answer into SetupWizardValues and the rest only read: setupStepChip maps a status to its chip,
 * billingStepHint words the billing fields kept from the answer, and nextStepOffer compares a
 * status remembered from before with the values afterwards. A caller therefore has to read the old
 * status before it applies a new answer.
 */
#include "company/setup/setup_wizard.h"

#include "common/json_fields.h"
#include "company/setup/setup_wizard_texts.h"

namespace company {
namespace {

namespace wt = wizard_texts;

std::optional<std::string> textOf(const nlohmann::json& object, const char* key) {
  const auto& value = common::memberOrNull(object, key);
  if (value.is_null()) return std::nullopt;
  return common::textForm(value);
}

}  // namespace

StepChip setupStepChip(std::string_view status) {
  if (status == "done") return StepChip::Done;
  if (status == "todo") return StepChip::Todo;
  return StepChip::Optional;
}

std::string SetupWizardValues::statusOf(std::string_view key) const {
  const auto it = statuses.find(std::string(key));
  return it == statuses.end() ? "todo" : it->second;
}

void applySetupWizardStatus(SetupWizardValues& values, const SetupStatus& answer) {
  values.statuses.clear();
  values.billingMissing.reset();
  values.billingInterval.reset();
  bool billingSeen = false;
  for (const auto& step : answer.steps) {
    values.statuses[step.key] = step.status;
    if (step.key == "billing" && !billingSeen) {
      billingSeen = true;
      values.billingMissing = textOf(step.details, "missing");
      values.billingInterval = textOf(step.details, "billing_interval");
    }
  }
  values.done = answer.done;
  if (answer.total) values.total = *answer.total;
  values.complete = answer.complete;
  values.nextStep = answer.nextStep;
}

std::optional<std::string> billingStepHint(const std::optional<std::string>& missing,
                                           const std::optional<std::string>& interval,
                                           ::texts::Language language) {
  if (!missing) return std::nullopt;
  // Anything but "YEARLY", an absent interval included, reads as the 30-day period.
  const auto period = std::string((interval == "YEARLY" ? wt::kYear : wt::kMonth).form(language));
  if (*missing == "price")
    return std::string(wt::kPriceA.form(language)) + period +
           std::string(wt::kPriceB.form(language)) + period +
           std::string(wt::kPriceC.form(language));
  if (*missing == "payment_method") return std::string(wt::kPaymentMethod.form(language));
  if (*missing == "basics") return std::string(wt::kBasics.form(language));
  return std::nullopt;
}

const SetupChecklistItem* findChecklistItem(std::string_view key) {
  for (const auto& item : setupChecklistCatalogue())
    if (item.key == key) return &item;
  return nullptr;
}

std::optional<std::string> nextStepOffer(const std::optional<std::string>& before,
                                         const SetupWizardValues& after, std::string_view key) {
  // An empty `before` differs from "done", so a step with no remembered status can still lead to
  // an offer.
  if (before == "done") return std::nullopt;
  const auto it = after.statuses.find(std::string(key));
  // Looked up directly and not through statusOf; an unlisted step gives no offer either way.
  if (it == after.statuses.end() || it->second != "done") return std::nullopt;
  // A next step outside the catalogue has no title to offer.
  if (!after.nextStep || !findChecklistItem(*after.nextStep)) return std::nullopt;
  return after.nextStep;
}

}  // namespace company
