#pragma once
// A fresh folder under /tmp for one test (TempDir) and a preference store in it; the store
// closes before the folder goes, when the holder does.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/preference_store.h"
#include "support/temp_dir.h"

namespace support {

class TempPreferences {
 public:
  explicit TempPreferences(const std::string& prefix = "preferences",
                           std::string fileName = "preferences.sqlite3");
  ~TempPreferences();
  TempPreferences(const TempPreferences&) = delete;
  TempPreferences& operator=(const TempPreferences&) = delete;

  platform::PreferenceStore* get() const { return store_.get(); }
  platform::PreferenceStore* operator->() const { return store_.get(); }
  platform::PreferenceStore& operator*() const { return *store_; }
  std::filesystem::path file() const { return dir_ / fileName_; }
  // Closes the store and opens its file again, as the next start does.
  void reopen();

 private:
  TempDir dir_;
  std::string fileName_;
  std::unique_ptr<platform::PreferenceStore> store_;
};

}  // namespace support
