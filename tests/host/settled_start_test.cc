// What a settled start gives back: a loaded library's relocation entries leave the resident set,
// and what they relocated stays as the loader left it.

#include "engine/settled_start.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::uintptr_t kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));

// Whether the page at `address` is mapped in this process (the page map's "present" bit).
bool resident(std::uintptr_t address) {
  const int map = open("/proc/self/pagemap", O_RDONLY);
  if (map < 0) return false;
  std::uint64_t entry = 0;
  const auto read = pread(map, &entry, sizeof entry, static_cast<off_t>(address / kPage * 8));
  close(map);
  return read == sizeof entry && (entry >> 63) != 0;
}

// Whether [begin, begin + length) lies in one read-only, not executable mapping of `file`.
bool inReadOnlyMappingOf(std::uintptr_t begin, std::size_t length, const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    fields >> range >> permissions >> offset >> device >> inode >> path;
    const auto dash = range.find('-');
    const auto from = std::stoull(range.substr(0, dash), nullptr, 16);
    const auto to = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (from <= begin && begin + length <= to)
      return permissions.starts_with("r--p") && path.ends_with(file);
  }
  return false;
}

TEST(SettledStart, DropsALibrarysRelocationEntriesAndKeepsWhatTheyRelocated) {
  void* library = dlopen(RELOCATION_FIXTURE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto* table = static_cast<const void* const*>(dlsym(library, "kFixtureTable"));
  const auto* size = static_cast<const unsigned*>(dlsym(library, "kFixtureTableSize"));
  ASSERT_TRUE(table && size);
  ASSERT_EQ(*size, 2048u);

  const auto pages = engine::loadedRelocationPages(library);
  ASSERT_FALSE(pages.empty());
  std::size_t total = 0;
  std::vector<std::vector<char>> before;
  for (const auto& range : pages) {
    EXPECT_EQ(range.begin % kPage, 0u);
    EXPECT_EQ(range.length % kPage, 0u);
    EXPECT_TRUE(inReadOnlyMappingOf(range.begin, range.length, "librelocation_fixture.so"));
    for (auto page = range.begin; page < range.begin + range.length; page += kPage)
      EXPECT_TRUE(resident(page)) << "the loader read every entry";
    const auto* bytes = reinterpret_cast<const char*>(range.begin);
    before.emplace_back(bytes, bytes + range.length);
    total += range.length;
  }
  // Every whole page of the 2,048 entries (24 bytes each), and no more than the entries span.
  EXPECT_GE(total, 2048 * 24 - 2 * kPage);
  EXPECT_LE(total, 2048 * 24 + kPage);

  engine::releaseStartMemory(library);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (auto page = pages[i].begin; page < pages[i].begin + pages[i].length; page += kPage)
      EXPECT_FALSE(resident(page)) << "page " << std::hex << page << " still resident";
    // Read again, the entries come back from the file as they were.
    EXPECT_EQ(std::memcmp(before[i].data(), reinterpret_cast<const void*>(pages[i].begin),
                          pages[i].length),
              0);
  }
  for (unsigned i = 0; i < *size; ++i)
    ASSERT_EQ(table[i], i < 1024 ? reinterpret_cast<const void*>(&std::strlen)
                                 : reinterpret_cast<const void*>(&std::getenv))
        << "entry " << i;
}

TEST(SettledStart, FindsNoPagesWithoutALibrary) {
  EXPECT_TRUE(engine::loadedRelocationPages(nullptr).empty());
  engine::releaseStartMemory(nullptr);  // only the allocator's free pages go
}

}  // namespace
