#pragma once
// A card's stored choices, read and written from one table: each row names its key (scoped to
// the member's workspace) and the member of the card's state it fills, and the value's type is
// checked here once (after the card's own reading, where a row has one). A stored value of
// another type, or one the row's check refuses, leaves the member as it was (the default); with
// OnWrongType::StopReading a wrong type also ends the reading there, as some cards have always
// read their keys. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class PreferenceStore;
}

namespace cards {

class StoredSettings {
 public:
  enum class OnWrongType { Skip, StopReading };

  // No store: nothing is read or written. `what` names the card in the debug log.
  StoredSettings(platform::PreferenceStore* store, std::optional<std::string> scope,
                 std::string what, OnWrongType onWrongType = OnWrongType::Skip);

  // A string; `accept` may refuse a value (it then stays as it was).
  StoredSettings& text(const char* key, std::string& member,
                       std::function<bool(const std::string&)> accept = {});
  StoredSettings& flag(const char* key, bool& member);
  // A whole number (an integer, or a float with no fraction).
  StoredSettings& whole(const char* key, int& member, std::function<bool(int)> accept = {});
  // A whole number stored as an integer: a float, even one with no fraction, is of another type.
  StoredSettings& integer(const char* key, int& member, std::function<bool(int)> accept = {});
  StoredSettings& number(const char* key, double& member);
  // The row above reads the stored value by the card's own rule first: as what `convert` makes of
  // it (none: of the wrong type), as a card that always read "6" as a window of 6 hours does.
  StoredSettings& readAs(
      std::function<std::optional<nlohmann::json>(const nlohmann::json&)> convert);

  // In the table's order. False when a stored value was of another type (a card that takes its
  // settings all or none reads into a copy and keeps it only then).
  bool read() const;
  void write() const;
  std::string key(const char* name) const;
  platform::PreferenceStore* store() const { return store_; }

 private:
  struct Row {
    const char* key;
    std::variant<std::string*, bool*, int*, double*> member;
    std::function<bool(const std::string&)> acceptText;
    std::function<bool(int)> acceptWhole;
    bool integerOnly = false;
    std::function<std::optional<nlohmann::json>(const nlohmann::json&)> readAs{};
  };
  // False when the stored value is of another type.
  bool readRow(const Row& row, const nlohmann::json& value) const;

  platform::PreferenceStore* store_;
  std::optional<std::string> scope_;
  std::string what_;
  OnWrongType onWrongType_;
  std::vector<Row> rows_;
};

// Rules for readAs: any value but null as its text form ("5" for 5); a number or a
// number's text as a whole number (3.7 and "3" as 3).
std::optional<nlohmann::json> storedAsText(const nlohmann::json& value);
std::optional<nlohmann::json> storedAsWhole(const nlohmann::json& value);

}  // namespace cards
