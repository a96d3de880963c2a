/*
 * Opens a preference store on a file in a temporary folder.
 */
#include "support/temp_preferences.h"

namespace support {

TempPreferences::TempPreferences(const std::string& prefix, std::string fileName)
    : dir_(prefix), fileName_(std::move(fileName)) {
  store_ = platform::PreferenceStore::open(file());
}

TempPreferences::~TempPreferences() { store_.reset(); }

void TempPreferences::reopen() {
  // Closed first, so two stores never hold the file at once.
  store_.reset();
  store_ = platform::PreferenceStore::open(file());
}

}  // namespace support
