/*
 * Makes a uniquely named folder and deletes it again, ignoring errors on removal because a
 * destructor must not throw.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace support {

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  // mkdtemp writes the chosen name over the six X's, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for " + prefix);
  path_ = pattern;
}

void TempDir::clear() const {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
