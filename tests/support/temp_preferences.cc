#include "support/temp_preferences.h"

#include <stdlib.h>

#include <stdexcept>

namespace support {

TempPreferences::TempPreferences(const std::string& prefix, std::string fileName)
    : fileName_(std::move(fileName)) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for " + prefix);
  dir_ = pattern;
  store_ = platform::PreferenceStore::open(file());
}

TempPreferences::~TempPreferences() {
  store_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void TempPreferences::reopen() {
  store_.reset();
  store_ = platform::PreferenceStore::open(file());
}

}  // namespace support
