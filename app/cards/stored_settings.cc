/*
 * Fills a card's settings from the preference store and writes them back, driven by a table of
 * rows. The builder calls add rows that point at the caller's members, so those members must stay
 * in place for as long as read() or write() may run. On reading, a value passes the row's own
 * conversion, the type check and the accept rule before it reaches the member. Writing hands over
 * the members as they stand, with no check.
 */
#include "cards/stored_settings.h"

#include <cmath>
#include <limits>

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "platform/storage/preference_store.h"

namespace cards {

StoredSettings::StoredSettings(platform::PreferenceStore* store, std::optional<std::string> scope,
                               std::string what, OnWrongType onWrongType)
    : store_(store), scope_(std::move(scope)), what_(std::move(what)), onWrongType_(onWrongType) {}

StoredSettings& StoredSettings::text(const char* key, std::string& member,
                                     std::function<bool(const std::string&)> accept) {
  // The key is kept as a pointer, not copied, so its text must live as long as the row; a string
  // literal does.
  rows_.push_back({key, &member, std::move(accept), {}});
  return *this;
}

StoredSettings& StoredSettings::flag(const char* key, bool& member) {
  rows_.push_back({key, &member, {}, {}});
  return *this;
}

StoredSettings& StoredSettings::whole(const char* key, int& member,
                                      std::function<bool(int)> accept) {
  rows_.push_back({key, &member, {}, std::move(accept)});
  return *this;
}

StoredSettings& StoredSettings::integer(const char* key, int& member,
                                        std::function<bool(int)> accept) {
  rows_.push_back({key, &member, {}, std::move(accept), true});
  return *this;
}

StoredSettings& StoredSettings::number(const char* key, double& member) {
  rows_.push_back({key, &member, {}, {}});
  return *this;
}

StoredSettings& StoredSettings::readAs(
    std::function<std::optional<nlohmann::json>(const nlohmann::json&)> convert) {
  // Applies to the row added last, so it must directly follow that row's call. Before any row it
  // does nothing.
  if (!rows_.empty()) rows_.back().readAs = std::move(convert);
  return *this;
}

std::string StoredSettings::key(const char* name) const {
  return common::scopedPreferenceKey(name, scope_);
}

bool StoredSettings::readRow(const Row& row, const nlohmann::json& value) const {
  if (auto* text = std::get_if<std::string*>(&row.member)) {
    if (!value.is_string()) return false;
    auto stored = value.get<std::string>();
    // A refused value still returns true: it has the right type, so read() neither logs it nor
    // stops there.
    if (!row.acceptText || row.acceptText(stored)) **text = std::move(stored);
    return true;
  }
  if (auto* flag = std::get_if<bool*>(&row.member)) {
    if (!value.is_boolean()) return false;
    **flag = value.get<bool>();
    return true;
  }
  if (auto* whole = std::get_if<int*>(&row.member)) {
    // With integerOnly a stored 6.0 is refused here, while a whole() row goes on and takes it as
    // 6.
    if (!value.is_number() || (row.integerOnly && !value.is_number_integer())) return false;
    // A double holds every 32-bit int exactly, so the fraction and range can be checked before the
    // cast, which is undefined for a value out of range. 6.5 is of the wrong type; 3000000000
    // leaves the member as it was but counts as read.
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return false;
    // Out of range for the member: as good as refused.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
      return true;
    const int stored = static_cast<int>(number);
    if (!row.acceptWhole || row.acceptWhole(stored)) **whole = stored;
    return true;
  }
  // The other three kinds have returned by now, so this get cannot throw. A stored integer is a
  // number too: 5 fills the member as 5.0.
  auto* number = std::get<double*>(row.member);
  if (!value.is_number() || !std::isfinite(value.get<double>())) return false;
  *number = value.get<double>();
  return true;
}

bool StoredSettings::read() const {
  if (!store_) return true;
  bool allOfTheirType = true;
  for (const auto& row : rows_) {
    const auto value = store_->get(key(row.key));
    // A key never stored is not a wrong type: the member keeps its default and the result stays
    // true.
    if (!value) continue;
    const auto read = row.readAs ? row.readAs(*value) : value;
    if (read && readRow(row, *read)) continue;
    common::logDebug("Error loading " + what_ + " preferences: the value under " + row.key +
                     " is not of its type");
    allOfTheirType = false;
    // Rows before this one have already filled their members; those after it keep what they had.
    if (onWrongType_ == OnWrongType::StopReading) return false;
  }
  return allOfTheirType;
}

void StoredSettings::write() const {
  if (!store_) return;
  // Each member is passed in its own type and readAs is not undone: an int that was read from the
  // text "6" is handed over as the number 6.
  for (const auto& row : rows_)
    std::visit([&](auto* member) { store_->set(key(row.key), *member); }, row.member);
}

std::optional<nlohmann::json> storedAsText(const nlohmann::json& value) {
  if (auto text = common::textForm(value)) return nlohmann::json(std::move(*text));
  return std::nullopt;
}

// What jsonInt cannot read gives none, which read() treats as a wrong type.
std::optional<nlohmann::json> storedAsWhole(const nlohmann::json& value) {
  if (const auto whole = common::jsonInt(value)) return nlohmann::json(*whole);
  return std::nullopt;
}

}  // namespace cards
