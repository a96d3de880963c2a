#pragma once
// The workspace's alert switches on the server: whether its alerts sound at all and which MACD
// and Price / OI events may notify it. The page's state loads them once, keeps the member's
// toggles in the map until Save sends the whole map, and drops every answer once it is gone or
// the session that asked has changed. Main-loop thread only.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/text_row.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace alerts {

inline constexpr char kTenantNotificationsPath[] = "/tenant/notifications";

struct TenantNotificationKey {
  std::string_view key;
  const texts::TextRow* label;
};

// The switches the client knows, in the page's order: the sound, six MACD, four Price / OI.
extern const std::array<TenantNotificationKey, 11> kTenantNotificationKeys;
inline constexpr std::size_t kFirstMacdKey = 1, kFirstPriceOiKey = 7;

using TenantNotificationSettings = std::map<std::string, bool, std::less<>>;

// One entry per known key, true only for the JSON value true; other keys of the answer ignored.
TenantNotificationSettings readTenantNotificationSettings(const nlohmann::json& answer);

class AlertControlsState {
 public:
  struct Hooks {
    std::function<void(const platform::Failure&)> failed;  // a load or save failed
    std::function<void()> saved;
  };

  // Loads at once; signed out, loading ends with every switch off.
  AlertControlsState(core::SessionApi api, Hooks hooks);
  AlertControlsState(const AlertControlsState&) = delete;
  AlertControlsState& operator=(const AlertControlsState&) = delete;

  bool loading() const { return status_.loading; }
  bool saving() const { return saving_; }
  // Off when the map has no such key.
  bool value(std::string_view key) const;
  const TenantNotificationSettings& settings() const { return settings_; }
  // Sets the key in the map only; nothing is sent.
  void set(std::string_view key, bool on);
  // Sends the map as it stands; a second press while one runs does nothing.
  void save();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  Hooks hooks_;
  TenantNotificationSettings settings_;
  bool saving_ = false;
  common::ChangeNotifier changed_;
  cards::CardStatus status_;
  cards::LoadCycle cycle_;
  cards::CardLoad saves_;
};

}  // namespace alerts
