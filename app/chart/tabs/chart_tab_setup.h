#pragma once
// One coin tab's own settings (name, timeframe, indicators, sub-panel order), the tab keys
// ("BTC/USDT", "BTC/USDT~2", ...) and the JSON form the device and the server keep them in.
// Setups from storage or another device are read tolerantly and bounded: every text is valid
// UTF-8 and counted by characters, never bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace chart {

inline constexpr std::size_t kMaxCoinTabs = 10;
inline constexpr std::size_t kMaxTabSetups = 20;
inline constexpr std::size_t kMaxTabLabelChars = 30;
inline constexpr std::size_t kMaxTabTimeframeChars = 8;
inline constexpr std::size_t kMaxTabListItems = 60;
inline constexpr std::size_t kMaxTabListItemChars = 20;

struct ChartTabSetup {
  std::optional<std::string> label;
  std::optional<std::string> timeframe;  // none: the chart keeps its timeframe
  std::vector<std::string> indicators;   // sorted when the chart writes it
  std::vector<std::string> panelOrder;
  friend bool operator==(const ChartTabSetup&, const ChartTabSetup&) = default;
};

// Tab key -> setup, in insertion order (the order they are written in).
using TabSetups = std::vector<std::pair<std::string, ChartTabSetup>>;
const ChartTabSetup* findTabSetup(const TabSetups& setups, std::string_view key);
// Replaces the key's setup where it stands, or appends it.
void putTabSetup(TabSetups& setups, const std::string& key, ChartTabSetup setup);
void eraseTabSetup(TabSetups& setups, std::string_view key);

// ^[A-Z0-9][A-Z0-9/]{1,29}(~[0-9]{1,2})?$
bool isValidTabKey(std::string_view key);
// The text before the first "~".
std::string tabCoin(std::string_view key);

ChartTabSetup copyTabSetup(const ChartTabSetup& setup, bool clearLabel = false,
                           std::optional<std::string> label = std::nullopt,
                           std::optional<std::vector<std::string>> indicators = std::nullopt);

// A name the member typed: trimmed, then its first 30 characters; none when nothing is left.
std::optional<std::string> tabLabelFromInput(std::string_view typed);

nlohmann::ordered_json tabSetupToJson(const ChartTabSetup& setup);
// None for a value that is not an object; faulty fields are dropped. A stored label that is
// empty, longer than 30 characters or holds control characters is dropped, never cut.
std::optional<ChartTabSetup> tabSetupFromJson(const nlohmann::ordered_json& value);
// The first 20 entries.
nlohmann::ordered_json tabSetupsToJson(const TabSetups& setups);
// Of the first 20 entries, those with a valid key and a readable setup, in order.
TabSetups tabSetupsFromJson(const nlohmann::ordered_json& value);
// The shared preference client hands values over with their keys sorted, so "first" is by key.
TabSetups tabSetupsFromJson(const nlohmann::json& value);

}  // namespace chart
