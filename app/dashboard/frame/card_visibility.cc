/*
 * Builds the rows of the widget list, splits the stored ids into those the member can switch here
 * and those set aside, and writes both back on a change. The constructor fixes the rows from
 * rights and offering; loadCardVisibilitySettings must run next, since it fills the two sets that
 * toggleCardVisibility stores. Toggling before loading would overwrite the device-wide list with
 * next to nothing.
 */
#include "dashboard/frame/card_visibility.h"

#include <algorithm>

#include "platform/storage/preference_store.h"

namespace dashboard {
namespace {

constexpr std::string_view kSectionsKey = "dashboard_sections";
constexpr std::string_view kForecastIntroducedKey = "market_forecast_summary_introduced";

}  // namespace

std::vector<std::string> manageableCards(const SectionSet& sections, bool adminRights) {
  std::vector<std::string> out;
  for (const auto& s : sections.entries())
    if (isFixedCard(s.id) ||
        (s.group != NavGroup::Internal && (adminRights || !s.administratorsOnly)))
      out.push_back(s.id);
  return out;
}

bool isFixedCard(std::string_view id) { return id == "trends_info" || id == "macd_shadow_books"; }

CardVisibilitySettings::CardVisibilitySettings(platform::PreferenceStore* preferences,
                                               bool adminRights, OfferingValue offering,
                                               SectionSet sections)
    : preferences_(preferences), sections_(std::move(sections)), admin_(adminRights) {
  for (const auto& id : manageableCards(sections_, adminRights)) {
    if (!offering.isSectionOffered(id)) continue;
    // manageableCards lets fixed cards through whatever the rights, so this one needs its own
    // check.
    if (id == "macd_shadow_books" && !adminRights) continue;
    rows_.emplace_back(id);
  }
}

void CardVisibilitySettings::loadCardVisibilitySettings() {
  std::set<std::string> read;
  auto stored = storedIdList(preferences_ ? preferences_->get(kSectionsKey) : std::nullopt);
  if (stored) {
    for (const auto& id : *stored) read.insert(retiredSectionHost(id));
  } else {
    for (const auto& id : manageableCards(sections_, admin_)) read.emplace(id);
  }
  const auto introduced = preferences_ ? preferences_->get(kForecastIntroducedKey) : std::nullopt;
  // A missing or non-boolean flag counts as not yet introduced. The list is stored at once, so the
  // card stays in it once the flag is set.
  if (!(introduced && introduced->is_boolean() && introduced->get<bool>())) {
    read.insert("market_forecast");
    if (preferences_) preferences_->set(std::string(kForecastIntroducedKey), true);
    store(read);
  }
  setAside_.clear();
  enabled_.clear();
  for (const auto& id : read) {
    if (std::find(rows_.begin(), rows_.end(), id) != rows_.end())
      enabled_.insert(id);
    else
      setAside_.insert(id);
  }
  // Added after the split, so the fixed cards are on even when the stored list lacks them.
  enabled_.insert("trends_info");
  if (admin_) enabled_.insert("macd_shadow_books");
  loading_ = false;
}

void CardVisibilitySettings::toggleCardVisibility(std::string_view id, bool on) {
  if (isFixedCard(id) || std::find(rows_.begin(), rows_.end(), id) == rows_.end()) return;
  if (on)
    enabled_.insert(std::string(id));
  else
    enabled_.erase(std::string(id));
  std::set<std::string> kept = enabled_;
  kept.insert(setAside_.begin(), setAside_.end());
  store(kept);
}

void CardVisibilitySettings::store(const std::set<std::string>& ids) {
  // Only the manageable ids, in their fixed order: the order the member sees is the catalogue's.
  nlohmann::json list = nlohmann::json::array();
  // Asked with administrator rights so that administrator-only ids set aside for an ordinary
  // member stay in the shared list.
  for (const auto& id : manageableCards(sections_, true))
    if (ids.count(id)) list.push_back(id);
  if (preferences_) preferences_->set(std::string(kSectionsKey), std::move(list));
}

}  // namespace dashboard
