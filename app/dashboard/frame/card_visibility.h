#pragma once
// The "Dashboard widgets" list: the cards a member may switch on or off, in a fixed order, and
// the device-wide section list they are stored in. Ids of the list that this member cannot
// manage here (another role's, not offered) are set aside and written back unchanged.
// Main-loop thread only.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/dashboard_offering.h"
#include "dashboard/home_sections.h"

namespace platform {
class PreferenceStore;
}

namespace dashboard {

// The home's sections in their order but the internal tools (the fixed one aside), those this
// member may see.
std::vector<std::string> manageableCards(const SectionSet& sections, bool adminRights);

// The two cards that always stay on.
bool isFixedCard(std::string_view id);

class CardVisibilitySettings {
 public:
  // `preferences` may be null: nothing is read or stored. `sections` are the home's.
  CardVisibilitySettings(platform::PreferenceStore* preferences, bool adminRights,
                         OfferingValue offering, SectionSet sections = {});

  // Reads the stored list (retired ids to their hosts; the forecast card brought in once).
  void loadCardVisibilitySettings();
  // Nothing for the fixed cards; otherwise the id goes in or out and the list is stored.
  void toggleCardVisibility(std::string_view id, bool on);

  bool loading() const { return loading_; }
  // The rows the member sees, in the fixed order.
  const std::vector<std::string>& rows() const { return rows_; }
  bool enabled(std::string_view id) const { return enabled_.count(std::string(id)) > 0; }
  const std::set<std::string>& setAside() const { return setAside_; }
  const SectionSet& sections() const { return sections_; }

 private:
  void store(const std::set<std::string>& ids);

  platform::PreferenceStore* preferences_;
  SectionSet sections_;
  bool admin_;
  std::vector<std::string> rows_;
  bool loading_ = true;
  std::set<std::string> enabled_;
  std::set<std::string> setAside_;
};

}  // namespace dashboard
