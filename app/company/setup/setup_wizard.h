#pragma once
// The set-up wizard without its widgets: what the last status says of each of the eight steps,
// the billing step's hint, the step chips and the next step offered once a step became done.
// The server decides every status; the wizard holds no rule of its own.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/texts/language.h"
#include "company/setup/setup_status.h"

namespace company {

enum class StepChip { Done, Todo, Optional };

// "done", "todo" (and a step the answer does not list), anything else optional.
StepChip setupStepChip(std::string_view status);

struct SetupWizardValues {
  std::map<std::string, std::string> statuses;
  std::optional<std::string> billingMissing;
  std::optional<std::string> billingInterval;
  int done = 0;
  int total = 8;  // the catalogue's length until an answer names one
  bool complete = false;
  std::optional<std::string> nextStep;

  // A step's status; "todo" when unlisted.
  std::string statusOf(std::string_view key) const;
};

// The answer over the values: a missing total keeps the previous one.
void applySetupWizardStatus(SetupWizardValues& values, const SetupStatus& answer);

// The billing card's extra line, when the missing code has one.
std::optional<std::string> billingStepHint(const std::optional<std::string>& missing,
                                           const std::optional<std::string>& interval,
                                           ::texts::Language language);

// The step to offer after `key` was opened: only when it was not done before, is done now and
// the answer names a catalogue step.
std::optional<std::string> nextStepOffer(const std::optional<std::string>& before,
                                         const SetupWizardValues& after, std::string_view key);

// The catalogue step of `key`, or none.
const SetupChecklistItem* findChecklistItem(std::string_view key);

}  // namespace company
