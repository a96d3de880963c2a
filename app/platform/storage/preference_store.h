#pragma once
// The device's key-to-JSON preference store: one SQLite row per key, all of it read into memory
// at open, so reads never touch the disk; changes are saved by one writer thread in
// transactions, so a crash leaves every key with either its old or its new value.
// Main thread only (the writer thread is internal).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class PreferenceWriter;

class PreferenceStore {
 public:
  // Opens or creates the database; one that cannot be opened or read is renamed aside
  // (same folder, name + ".unreadable-<unix seconds>"), logged with g_warning, and replaced by an
  // empty one, so defaults apply. Never merges or deletes it. Never null: when not even a new
  // database can be made, the store keeps its values in memory for this run (logged).
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file);
  static std::filesystem::path defaultFile();  // g_get_user_data_dir()/vantyr/preferences.sqlite3

  std::optional<nlohmann::json> get(std::string_view key) const;  // from memory
  void set(const std::string& key, nlohmann::json value);         // memory now, disk later
  void remove(const std::string& key);
  std::vector<std::string> keys() const;  // sorted
  void flush();                           // blocks until every write made so far is committed
  ~PreferenceStore();                     // flushes

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

 private:
  using Values = std::map<std::string, nlohmann::json, std::less<>>;
  PreferenceStore(Values values, std::unique_ptr<PreferenceWriter> writer);

  Values values_;                             // the truth for readers; the disk catches up
  std::unique_ptr<PreferenceWriter> writer_;  // null: memory only
};

}  // namespace platform
