#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the holder goes.
// Declare it before the members that keep files in it, so they close first.

#include <filesystem>
#include <string>

namespace support {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  std::string string() const { return path_.string(); }
  // Empties the folder, as a fixture's TearDown does before its SetUp runs again.
  void clear() const;

 private:
  std::filesystem::path path_;
};

}  // namespace support
