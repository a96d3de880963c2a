/*
 * Finds the program's own folder through /proc and builds asset paths below it, checking the
 * relative path by its text alone, without looking at the disk.
 */
#include "plugins/audio_player/audio_source.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace plugins {

std::string bundleDirectory() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return ".";
  const std::string path(buffer.data(), static_cast<size_t>(n));
  const auto slash = path.rfind('/');
  // "/opt/app/run" gives "/opt/app".
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::optional<std::string> assetPath(std::string_view bundle, std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  size_t start = 0;
  while (start <= relative.size()) {
    // The last part has no slash after it, so the end is capped at the length. "a/b" gives "a",
    // then "b", then start is 4 and the loop ends.
    const auto end = std::min(relative.find('/', start), relative.size());
    const auto part = relative.substr(start, end - start);
    // An empty part comes from "a//b" or a trailing slash. A NUL would cut the path short once it
    // is used as a C string.
    if (part.empty() || part == ".." || part.find('\0') != std::string_view::npos)
      return std::nullopt;
    start = end + 1;
  }
  std::string path(bundle);
  path += "/assets/";
  path += relative;
  return path;
}

}  // namespace plugins
