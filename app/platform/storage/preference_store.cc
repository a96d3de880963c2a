#include "platform/storage/preference_store.h"

#include <glib.h>

#include "platform/storage/preference_database.h"
#include "platform/storage/preference_writer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::unique_ptr<PreferenceWriter> startWriter(sqlite::Connection db) {
  auto writer = PreferenceWriter::start(std::move(db));
  if (!writer) {
    g_warning("Preferences are kept in memory only: %s", writer.error().message.c_str());
    return nullptr;
  }
  return std::move(*writer);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const fs::path& file, OpenOptions options) {
  const fs::path folder = file.parent_path();
  if (!folder.empty() && g_mkdir_with_parents(folder.c_str(), 0700) != 0)
    g_warning("Could not create the preferences folder %s", folder.c_str());

  auto loaded = loadPreferenceDatabase(file, options.failFirstStatementWith);
  std::error_code error;
  if (!loaded && isDamagedDatabaseFailure(loaded.error()) && fs::exists(file, error)) {
    auto aside = setAsideUnreadable(file);
    if (aside) {
      g_warning("The preferences at %s are damaged (%s); moved to %s, defaults apply", file.c_str(),
                loaded.error().message.c_str(), aside->c_str());
      loaded = loadPreferenceDatabase(file);
    } else {
      g_warning("The preferences at %s are damaged (%s) and could not be moved aside (%s)",
                file.c_str(), loaded.error().message.c_str(), aside.error().message.c_str());
    }
  }
  if (!loaded) {
    // Nothing says the file is damaged: it stays for a start that can write again, and this
    // run sees what it holds.
    Values values;
    if (!isDamagedDatabaseFailure(loaded.error())) {
      auto read = readPreferencesReadOnly(file);
      if (read)
        values = std::move(*read);
      else
        g_warning("The preferences at %s cannot be read either: %s", file.c_str(),
                  read.error().message.c_str());
    }
    g_warning("Preferences are kept in memory only, the file is left as it is: %s",
              loaded.error().message.c_str());
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(values), nullptr));
  }
  return std::unique_ptr<PreferenceStore>(
      new PreferenceStore(std::move(loaded->values), startWriter(std::move(loaded->db))));
}

fs::path PreferenceStore::defaultFile() {
  return fs::path(g_get_user_data_dir()) / "vantyr" / "preferences.sqlite3";
}

PreferenceStore::PreferenceStore(Values values, std::unique_ptr<PreferenceWriter> writer)
    : values_(std::move(values)), writer_(std::move(writer)) {}

PreferenceStore::~PreferenceStore() = default;  // the writer commits what is queued as it stops

std::optional<json> PreferenceStore::get(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PreferenceStore::set(const std::string& key, json value) {
  if (value.is_discarded()) return;  // no JSON text exists for it
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  // Invalid UTF-8 in a string is replaced rather than thrown, so a bad text never loses a save.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  values_.insert_or_assign(key, std::move(value));
  if (writer_) writer_->put(key, std::move(text));
}

void PreferenceStore::remove(const std::string& key) {
  values_.erase(key);
  // Queued even when absent from memory: a row skipped at open as invalid is removed too.
  if (writer_) writer_->erase(key);
}

std::vector<std::string> PreferenceStore::keys() const {
  std::vector<std::string> names;
  names.reserve(values_.size());
  for (const auto& entry : values_) names.push_back(entry.first);
  return names;
}

void PreferenceStore::flush() {
  if (writer_) writer_->flush();
}

}  // namespace platform
