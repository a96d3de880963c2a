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
  struct OpenOptions {
    // Tests only: an SQLite result code the first statement on the file fails with.
    int failFirstStatementWith = 0;
  };
  // Opens or creates the database. One found damaged (corrupt, not a database, of another
  // shape) is renamed aside (same folder, name + ".unreadable-<unix seconds>"), logged with
  // g_warning, and replaced by an empty one, so defaults apply; never merged or deleted. Any
  // other failure (a full or read-only disk, no permission, an I/O error) leaves the file as it
  // is: its rows are read without writing where that can be done, and this run keeps its
  // changes in memory only (keepsChanges() false), so the next start finds every row. Never null.
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file) {
    return open(file, OpenOptions{});
  }
  static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file,
                                               OpenOptions options);
  static std::filesystem::path defaultFile();  // g_get_user_data_dir()/vantyr/preferences.sqlite3

  std::optional<nlohmann::json> get(std::string_view key) const;  // from memory
  void set(const std::string& key, nlohmann::json value);         // memory now, disk later
  void remove(const std::string& key);
  std::vector<std::string> keys() const;  // sorted
  void flush();                           // blocks until every write made so far is committed
  // False when this run cannot save: changes live in memory until it ends.
  bool keepsChanges() const { return writer_ != nullptr; }
  ~PreferenceStore();  // flushes

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

 private:
  using Values = std::map<std::string, nlohmann::json, std::less<>>;
  PreferenceStore(Values values, std::unique_ptr<PreferenceWriter> writer);

  Values values_;                             // the truth for readers; the disk catches up
  std::unique_ptr<PreferenceWriter> writer_;  // null: memory only
};

}  // namespace platform
