/*
 * Finds, replaces and copies the settings kept per chart tab, checks tab keys and typed labels,
 * and converts the setups to and from JSON. Reading is lenient by field: a bad label, timeframe or
 * list item is dropped and the rest of the setup kept, while an invalid key or a value that is not
 * an object loses the whole entry. Setups are key and setup pairs searched from the front, and
 * their order decides which ones fit the limit when written. Limits on labels, timeframes and list
 * items count code points, not bytes.
 */
#include "chart/tabs/chart_tab_setup.h"

#include <algorithm>

#include <glib.h>

#include "common/text_utilities.h"

namespace chart {

namespace {

bool isPlainText(std::string_view text) {
  // Must come first: the g_utf8 calls below require valid UTF-8.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    // The line and paragraph separators are not control characters in Unicode, so they need their
    // own test.
    if (g_unichar_iscntrl(c) || c == 0x2028 || c == 0x2029) return false;
  }
  return true;
}

std::vector<std::string> readStringList(const nlohmann::ordered_json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  // Limits the positions read, not the items kept, so a skipped item still uses a place.
  const std::size_t n = std::min(value.size(), kMaxTabListItems);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& item = value[i];
    if (!item.is_string()) continue;
    const auto& text = item.get_ref<const std::string&>();
    if (!isPlainText(text) || common::codePointCount(text) > kMaxTabListItemChars) continue;
    out.push_back(text);
  }
  return out;
}

}  // namespace

// The pointer leads into `setups` and holds only until entries are added, erased or replaced as a
// whole.
const ChartTabSetup* findTabSetup(const TabSetups& setups, std::string_view key) {
  for (const auto& [k, setup] : setups)
    if (k == key) return &setup;
  return nullptr;
}

void putTabSetup(TabSetups& setups, const std::string& key, ChartTabSetup setup) {
  for (auto& [k, existing] : setups) {
    if (k == key) {
      // Replaced in place, so the entry keeps its position.
      existing = std::move(setup);
      return;
    }
  }
  setups.emplace_back(key, std::move(setup));
}

void eraseTabSetup(TabSetups& setups, std::string_view key) {
  std::erase_if(setups, [&](const auto& entry) { return entry.first == key; });
}

// "BTC/USDT~2" passes; "btc", "/BTC", "BTC~" and "BTC~100" do not.
bool isValidTabKey(std::string_view key) {
  const auto tilde = key.find('~');
  const auto coin = key.substr(0, tilde);
  // Also guarantees that coin[0] and begin() + 1 below exist.
  if (coin.size() < 2 || coin.size() > 30) return false;
  auto upperOrDigit = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  if (!upperOrDigit(coin[0])) return false;
  if (!std::all_of(coin.begin() + 1, coin.end(),
                   [&](char c) { return upperOrDigit(c) || c == '/'; }))
    return false;
  if (tilde == std::string_view::npos) return true;
  const auto number = key.substr(tilde + 1);
  return !number.empty() && number.size() <= 2 &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string tabCoin(std::string_view key) { return std::string(key.substr(0, key.find('~'))); }

// An unset `label` or `indicators` means keep the setup's own, so removing the label needs the
// separate flag, which wins over a given label.
ChartTabSetup copyTabSetup(const ChartTabSetup& setup, bool clearLabel,
                           std::optional<std::string> label,
                           std::optional<std::vector<std::string>> indicators) {
  ChartTabSetup copy;
  copy.label = clearLabel ? std::nullopt : (label ? std::move(label) : setup.label);
  copy.timeframe = setup.timeframe;
  copy.indicators = indicators ? std::move(*indicators) : setup.indicators;
  copy.panelOrder = setup.panelOrder;
  return copy;
}

// Control characters each become one space, so a line break and a tab between two words give two
// spaces. The g_utf8 calls need `typed` to be valid UTF-8.
std::optional<std::string> tabLabelFromInput(std::string_view typed) {
  auto name = common::trimText(typed);
  if (name.empty()) return std::nullopt;
  // A name the member pasted with line breaks or tabs still reads as one line.
  std::string flat;
  for (const char* p = name.data(); p < name.data() + name.size(); p = g_utf8_next_char(p)) {
    const char* next = g_utf8_next_char(p);
    if (g_unichar_iscntrl(g_utf8_get_char(p)))
      flat += ' ';
    else
      flat.append(p, next);
  }
  // Cut to the limit that tabSetupFromJson checks, where a longer label would be dropped.
  return common::codePointSlice(flat, 0, kMaxTabLabelChars);
}

// Unset values are written as null, which reads back as unset because it is not a string.
nlohmann::ordered_json tabSetupToJson(const ChartTabSetup& setup) {
  nlohmann::ordered_json out;
  out["label"] = setup.label ? nlohmann::ordered_json(*setup.label) : nullptr;
  out["timeframe"] = setup.timeframe ? nlohmann::ordered_json(*setup.timeframe) : nullptr;
  out["indicators"] = setup.indicators;
  out["panel_order"] = setup.panelOrder;
  return out;
}

std::optional<ChartTabSetup> tabSetupFromJson(const nlohmann::ordered_json& value) {
  if (!value.is_object()) return std::nullopt;
  ChartTabSetup setup;
  if (auto it = value.find("label"); it != value.end() && it->is_string()) {
    const auto& raw = it->get_ref<const std::string&>();
    // Checked before trimming, so a label ending in a line break is dropped rather than repaired.
    if (isPlainText(raw)) {
      auto trimmed = common::trimText(raw);
      const auto n = common::codePointCount(trimmed);
      if (n > 0 && n <= kMaxTabLabelChars) setup.label = std::move(trimmed);
    }
  }
  if (auto it = value.find("timeframe"); it != value.end() && it->is_string()) {
    const auto& raw = it->get_ref<const std::string&>();
    const auto n = common::codePointCount(raw);
    if (isPlainText(raw) && n >= 1 && n <= kMaxTabTimeframeChars) setup.timeframe = raw;
  }
  if (auto it = value.find("indicators"); it != value.end()) setup.indicators = readStringList(*it);
  if (auto it = value.find("panel_order"); it != value.end())
    setup.panelOrder = readStringList(*it);
  return setup;
}

nlohmann::ordered_json tabSetupsToJson(const TabSetups& setups) {
  // Starts as an object so that no setups give {} and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  std::size_t n = 0;
  for (const auto& [key, setup] : setups) {
    if (n++ == kMaxTabSetups) break;
    out[key] = tabSetupToJson(setup);
  }
  return out;
}

TabSetups tabSetupsFromJson(const nlohmann::ordered_json& value) {
  TabSetups out;
  if (!value.is_object()) return out;
  std::size_t n = 0;
  // Counts every entry looked at, so an invalid one uses up a place.
  for (auto it = value.begin(); it != value.end() && n < kMaxTabSetups; ++it, ++n) {
    if (!isValidTabKey(it.key())) continue;
    if (auto setup = tabSetupFromJson(it.value())) out.emplace_back(it.key(), std::move(*setup));
  }
  return out;
}

TabSetups tabSetupsFromJson(const nlohmann::json& value) {
  // nlohmann::json sorts object keys, so these setups come out in key order.
  return tabSetupsFromJson(nlohmann::ordered_json(value));
}

}  // namespace chart
