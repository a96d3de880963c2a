#pragma once
// The member's lifecycle alerts: the settings as they arrive under "alert_settings" of the
// Trend Tracker answer, the form the dialog edits, the PUT that stores them and the editor that
// saves and writes the stored settings back into the card. No GTK.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace trend {

class TrendTrackerCard;

inline constexpr std::string_view kTrendAlertSettingsPath =
    "/dashboard/trend-tracker/alert-settings";
inline constexpr int kDefaultCooldownChoices[] = {5, 15, 30, 60};
inline constexpr int kFallbackCooldownMinutes = 15;
// The service offers seven stages and four cooldowns; longer lists are cut.
inline constexpr std::size_t kAlertChoiceLimit = 32;

// "alert_settings" of an answer; an empty object without an answer or without that object.
nlohmann::json trendAlertSettings(const nlohmann::json* answer);

struct LifecycleAlertsForm {
  nlohmann::json openedSettings = nlohmann::json::object();
  bool alertsEnabled = false;  // only the JSON value true is on
  std::set<std::string> selectedLifecycles;
  std::vector<std::string> lifecycleChoices;  // in the order offered
  std::vector<int> cooldownChoices;
  int cooldownMinutes = kFallbackCooldownMinutes;  // one of the choices, else 15

  static LifecycleAlertsForm fromSettings(const nlohmann::json& settings);
  // The chosen stages in the order of the choices; a word not offered is not sent.
  std::vector<std::string> lifecyclesToSend() const;
  // Alerts on need at least one stage.
  bool canSave() const { return !alertsEnabled || !lifecyclesToSend().empty(); }
  // "enabled", "lifecycles", "cooldown_minutes", in that order.
  nlohmann::ordered_json body() const;
  // The card's settings after a save: those it opened with, the service's answer over them,
  // and the choices the dialog offered.
  nlohmann::json settingsAfterSave(const nlohmann::json& answer) const;
};

// "5 minutes".
std::string cooldownLabel(int minutes, ::texts::Language language);

core::ApiRequest trendAlertSettingsRequest(const LifecycleAlertsForm& form);

// The dialog's state: the form, the saving flag and the save itself. A save runs to its end
// even when the dialog closes meanwhile (it holds the editor); its answer is written into the
// card only while the card is still there, and the messages go to the card's screen.
class LifecycleAlertsEditor : public std::enable_shared_from_this<LifecycleAlertsEditor> {
 public:
  struct Window {
    std::function<void()> close;                          // the dialog, if it is still shown
    std::function<void(const std::string&)> showMessage;  // 4 s on the card's screen
  };

  LifecycleAlertsEditor(core::SessionApi api, std::weak_ptr<TrendTrackerCard> card,
                        ::texts::Language language, Window window);

  const LifecycleAlertsForm& form() const { return form_; }
  bool saving() const { return saving_; }
  bool saveEnabled() const { return !saving_ && form_.canSave(); }

  void setAlertsEnabled(bool enabled);
  void toggleLifecycle(const std::string& word);
  void chooseCooldown(int minutes);
  // Nothing without a session token or while a save runs.
  void save();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void finish(platform::Result<nlohmann::json> answer);

  core::SessionApi api_;
  std::weak_ptr<TrendTrackerCard> card_;
  ::texts::Language language_;
  Window window_;
  LifecycleAlertsForm form_;
  bool saving_ = false;
  common::ChangeNotifier changed_;
};

}  // namespace trend
