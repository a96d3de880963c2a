/*
 * Carries the alert settings from the tracker card's answer into an editable form, sends them, and
 * writes the result back to the card. The editor reads the card once when it is constructed; after
 * that its setters change only the form and notify. save() locks the form until finish() has the
 * answer: success updates the card and closes the window, failure unlocks the form for another
 * try. The card is held weakly, so it may disappear at any point in between.
 */
#include "analytics/trend/alerts/lifecycle_alerts.h"

#include <algorithm>
#include <utility>

#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/choice_requests.h"
#include "analytics/trend/trend_tracker_card.h"
#include "analytics/trend/trend_vocabulary.h"
#include "common/debug_log.h"
#include "common/json_fields.h"

namespace trend {
namespace {

namespace at = alert_texts;

// Keeps the first of equal words and the order of the list: ["a", null, "a", 3] gives "a" and "3".
// Anything but an array gives an empty list.
std::vector<std::string> wordList(const nlohmann::json& value) {
  std::vector<std::string> words;
  if (!value.is_array()) return words;
  for (const auto& element : value) {
    // Counts the words kept, so nulls and repeats don't use up the limit.
    if (words.size() == kAlertChoiceLimit) break;
    if (element.is_null()) continue;
    auto word = common::textOrJson(element);
    if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
  }
  return words;
}

// Works like wordList() but skips no nulls: each element goes through readCount() before repeats
// are dropped, so [30, 30, 60] gives 30 and 60.
std::vector<int> minuteList(const nlohmann::json& value) {
  std::vector<int> minutes;
  if (!value.is_array()) return minutes;
  for (const auto& element : value) {
    if (minutes.size() == kAlertChoiceLimit) break;
    const int number = readCount(element);
    if (std::ranges::find(minutes, number) == minutes.end()) minutes.push_back(number);
  }
  return minutes;
}

}  // namespace

// Returns a copy, which stays valid when the card's answer is replaced. The result is always an
// object, so the form can be filled before any answer has arrived.
nlohmann::json trendAlertSettings(const nlohmann::json* answer) {
  if (!answer) return nlohmann::json::object();
  const auto& settings = common::memberOrNull(*answer, "alert_settings");
  return settings.is_object() ? settings : nlohmann::json::object();
}

LifecycleAlertsForm LifecycleAlertsForm::fromSettings(const nlohmann::json& settings) {
  LifecycleAlertsForm form;
  form.openedSettings = settings.is_object() ? settings : nlohmann::json::object();
  const auto& enabled = common::memberOrNull(settings, "enabled");
  form.alertsEnabled = enabled.is_boolean() && enabled.get<bool>();
  // A stored word that isn't among the choices is kept in the set; lifecyclesToSend() leaves it
  // out later.
  for (auto& word : wordList(common::memberOrNull(settings, "lifecycles")))
    form.selectedLifecycles.insert(std::move(word));
  const auto& choices = common::memberOrNull(settings, "lifecycle_choices");
  // Only a missing or null list brings the defaults. An empty list is taken as it is and offers no
  // choices.
  if (choices.is_null())
    form.lifecycleChoices.assign(std::begin(kLifecycles), std::end(kLifecycles));
  else
    form.lifecycleChoices = wordList(choices);
  const auto& cooldowns = common::memberOrNull(settings, "cooldown_choices");
  if (cooldowns.is_null())
    form.cooldownChoices.assign(std::begin(kDefaultCooldownChoices),
                                std::end(kDefaultCooldownChoices));
  else
    form.cooldownChoices = minuteList(cooldowns);
  const int stored = readCount(common::memberOrNull(settings, "cooldown_minutes"));
  // A stored cooldown outside the choices is not kept: with 45 stored and choices of 30 and 60 the
  // form opens with the fallback.
  form.cooldownMinutes =
      std::ranges::find(form.cooldownChoices, stored) != form.cooldownChoices.end()
          ? stored
          : kFallbackCooldownMinutes;
  return form;
}

// Goes through the choices and not the set, so the words are sent in the order they are offered.
std::vector<std::string> LifecycleAlertsForm::lifecyclesToSend() const {
  std::vector<std::string> sent;
  for (const auto& word : lifecycleChoices)
    if (selectedLifecycles.contains(word)) sent.push_back(word);
  return sent;
}

nlohmann::ordered_json LifecycleAlertsForm::body() const {
  // The ordered type keeps the keys in the order they are written here.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["enabled"] = alertsEnabled;
  body["lifecycles"] = lifecyclesToSend();
  body["cooldown_minutes"] = cooldownMinutes;
  return body;
}

nlohmann::json LifecycleAlertsForm::settingsAfterSave(const nlohmann::json& answer) const {
  nlohmann::json settings = openedSettings.is_object() ? openedSettings : nlohmann::json::object();
  // Only the service's answer is written over the opened settings: a key it leaves out keeps
  // the value the dialog opened with, so the bell shows what the service is known to hold.
  if (answer.is_object())
    for (const auto& [key, value] : answer.items()) settings[key] = value;
  // The choices are written last and so win over the answer's. They are the lists the form was
  // using, defaults included, which lets a reopened dialog offer the same ones.
  settings["lifecycle_choices"] = lifecycleChoices;
  settings["cooldown_choices"] = cooldownChoices;
  return settings;
}

std::string cooldownLabel(int minutes, ::texts::Language language) {
  return std::to_string(minutes) + " " + std::string(at::kMinutes.form(language));
}

core::ApiRequest trendAlertSettingsRequest(const LifecycleAlertsForm& form) {
  core::ApiRequest request;
  request.method = "PUT";
  request.path = std::string(kTrendAlertSettingsPath);
  request.body = form.body();
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

LifecycleAlertsEditor::LifecycleAlertsEditor(core::SessionApi api,
                                             std::weak_ptr<TrendTrackerCard> card,
                                             ::texts::Language language, Window window)
    : api_(std::move(api)),
      card_(std::move(card)),
      language_(language),
      window_(std::move(window)) {
  // The locked pointer is kept for the next line, so the card can't go away while its answer is
  // read. Without a card the form opens with its defaults.
  const auto shown = card_.lock();
  form_ = LifecycleAlertsForm::fromSettings(trendAlertSettings(shown ? shown->answer() : nullptr));
}

void LifecycleAlertsEditor::setAlertsEnabled(bool enabled) {
  // Changes are refused while saving, because finish() builds the card's new settings from form_
  // and it has to be the form that was sent.
  if (saving_ || enabled == form_.alertsEnabled) return;
  form_.alertsEnabled = enabled;
  changed_.notify();
}

void LifecycleAlertsEditor::toggleLifecycle(const std::string& word) {
  if (saving_) return;
  // erase() returns how many words it removed; 0 means the word wasn't selected, so it is added.
  if (!form_.selectedLifecycles.erase(word)) form_.selectedLifecycles.insert(word);
  changed_.notify();
}

void LifecycleAlertsEditor::chooseCooldown(int minutes) {
  if (saving_ || minutes == form_.cooldownMinutes) return;
  form_.cooldownMinutes = minutes;
  changed_.notify();
}

void LifecycleAlertsEditor::save() {
  if (!saveEnabled() || !api_.signedIn()) return;
  // Set before the notification, so listeners already see the locked state when they redraw.
  saving_ = true;
  changed_.notify();
  api_.call(trendAlertSettingsRequest(form_),
            [self = shared_from_this()](platform::Result<nlohmann::json> answer) {
              self->finish(std::move(answer));
            })
      .detach();
}

// saving_ is reset only on failure. After a success the form stays locked, so a window that is
// still closing can't change or send it again.
void LifecycleAlertsEditor::finish(platform::Result<nlohmann::json> answer) {
  auto card = card_.lock();
  if (answer && answer->is_object()) {
    if (!card) return;  // the card is gone: nothing to write, nobody to tell
    card->replaceAlertSettings(form_.settingsAfterSave(*answer));
    if (window_.close) window_.close();
    if (window_.showMessage) window_.showMessage(std::string(at::kSaved.form(language_)));
    return;
  }
  common::logDebug("Error saving Trend Tracker alert settings: " +
                   (answer ? std::string("not an object") : answer.error().message));
  saving_ = false;
  changed_.notify();
  // With the card gone a failure is only logged, as a success without a card is also not
  // announced.
  if (card && window_.showMessage)
    window_.showMessage(std::string(at::kSaveFailed.form(language_)));
}

}  // namespace trend
