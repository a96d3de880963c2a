#pragma once
// Puts LC_NUMERIC in a locale whose decimal mark is a comma, as GTK does for many users; when none
// is installed one is compiled into `scratch`. The previous locale comes back at the end.

#include <filesystem>
#include <string>

namespace support {

class DecimalCommaLocale {
 public:
  explicit DecimalCommaLocale(const std::filesystem::path& scratch);
  ~DecimalCommaLocale();
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  bool use();
  std::string previous_;
  bool active_ = false;
};

}  // namespace support
