/*
 * Loads the workspace's alert switches, keeps them in a map that the page edits, and writes the
 * whole map back on request. The key table drives both the reading and the labels, so a switch is
 * added there first. Loading starts in the constructor, set() changes only the local map, and
 * save() sends it. Observers are notified when local values or the saving flag change.
 */
#include "alerts/admin/alert_controls.h"

#include <utility>

#include "alerts/admin/alert_controls_texts.h"

namespace alerts {

namespace t = alert_controls_texts;

// Positions matter: index 0 is the sound, 1 to 6 MACD and 7 to 10 Price / OI, matching
// kFirstMacdKey and kFirstPriceOiKey. Too few entries for the stated size would still compile and
// leave a null label at the end.
const std::array<TenantNotificationKey, 11> kTenantNotificationKeys = {{
    {"alert_sound_enabled", &t::kPlaySound},
    {"macd_crossover_alerts_enabled", &t::kMacdCrossover},
    {"macd_confirm_trend_alerts_only", &t::kMacdConfirmTrend},
    {"macd_profile_alignment_alerts_enabled", &t::kMacdAlignment},
    {"macd_direction_change_alerts_enabled", &t::kMacdDirection},
    {"macd_divergence_alerts_enabled", &t::kMacdDivergence},
    {"macd_exit_alerts_enabled", &t::kMacdExit},
    {"price_oi_extreme_alerts_enabled", &t::kPriceOiExtreme},
    {"price_oi_mtf_alignment_alerts_enabled", &t::kPriceOiMtf},
    {"price_oi_position_build_alerts_enabled", &t::kPriceOiBuild},
    {"price_oi_squeeze_liquidation_alerts_enabled", &t::kPriceOiSqueeze},
}};

// An answer that is not an object yields every known key as off, not a failure. The string "true"
// or the number 1 also counts as off.
TenantNotificationSettings readTenantNotificationSettings(const nlohmann::json& answer) {
  TenantNotificationSettings settings;
  for (const auto& entry : kTenantNotificationKeys) {
    const auto found = answer.is_object() ? answer.find(entry.key) : answer.end();
    settings.emplace(entry.key, answer.is_object() && found != answer.end() &&
                                    found->is_boolean() && found->get<bool>());
  }
  return settings;
}

// The cycle uses status_ and changed_, so both must stay declared before cycle_ in the class.
AlertControlsState::AlertControlsState(core::SessionApi api, Hooks hooks)
    : hooks_(std::move(hooks)),
      cycle_(std::move(api), status_, "alert controls",
             {.changed = [this] { changed_.notify(); },
              .failed =
                  [this](const platform::Failure& failure) {
                    if (hooks_.failed) hooks_.failed(failure);
                  }}) {
  core::ApiRequest request;
  request.path = kTenantNotificationsPath;
  cycle_.fetch<TenantNotificationSettings>(
      std::move(request),
      [](nlohmann::json&& answer) -> platform::Result<TenantNotificationSettings> {
        return readTenantNotificationSettings(answer);
      },
      [this](TenantNotificationSettings settings) { settings_ = std::move(settings); });
}

bool AlertControlsState::value(std::string_view key) const {
  const auto found = settings_.find(key);
  return found != settings_.end() && found->second;
}

void AlertControlsState::set(std::string_view key, bool on) {
  settings_.insert_or_assign(std::string(key), on);
  changed_.notify();
}

void AlertControlsState::save() {
  if (saving_ || !cycle_.signedIn()) return;
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  // The body is a snapshot: a toggle made while the request runs stays in the map but needs
  // another save.
  for (const auto& [key, on] : settings_) body[key] = on;
  const auto run = saves_.begin();
  saving_ = true;
  changed_.notify();
  saves_.keep(cycle_.api().put(
      kTenantNotificationsPath, std::move(body),
      [this, run](platform::Result<nlohmann::json> answer) {
        if (!saves_.current(run)) return;
        saving_ = false;
        // A cancelled save ends the busy state without a message.
        if (answer) {
          if (hooks_.saved) hooks_.saved();
        } else if (answer.error().kind != platform::Failure::Kind::Cancelled && hooks_.failed) {
          hooks_.failed(answer.error());
        }
        changed_.notify();
      }));
}

}  // namespace alerts
