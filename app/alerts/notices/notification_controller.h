#pragma once
// What the alerts bar's controller decides from one poll of the common announcements: each
// entry's key, which entries it keeps, which are new to the member and which of those may sound
// the alarm. The keys seen last while the member stays signed in (a bar made again after a
// settings sync sounds nothing old), and start afresh for another member or after sign-out.
// Main-loop thread only.

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace alerts {

// The most entries one poll keeps, whatever the server sends.
inline constexpr std::size_t kMaxPolledAnnouncements = 500;

// The notice codes whose alarm the workspace's `alert_sound_enabled` switch governs.
inline constexpr std::array<std::string_view, 9> kTenantSoundCodes = {
    "macd_profile_alignment", "macd_crossover",          "macd_direction_change",
    "macd_exit_long",         "macd_exit_short",         "price_oi_extreme",
    "price_oi_mtf_alignment", "price_oi_position_build", "price_oi_squeeze_liquidation"};

// `alert_key` as text; without one, `id` + ":" + `timestamp`.
std::string announcementKey(const nlohmann::json& entry);
// The object entries of the answer's `data` (none when it is missing or null), in order, at most
// kMaxPolledAnnouncements, without the donation reviews.
std::vector<nlohmann::json> readCommonAnnouncements(const nlohmann::json& answer);
// A governed code sounds only while the workspace's switch is on; any other code always.
bool announcementSounds(const nlohmann::json& entry, bool workspaceSound);

class SeenAlertKeys {
 public:
  // True when `key` is new for `member`. Another member, or none (signed out: nothing is new),
  // forgets every key seen before.
  bool markNew(const std::string& member, const std::string& key);

 private:
  std::string member_;
  std::set<std::string, std::less<>> keys_;
};

}  // namespace alerts
