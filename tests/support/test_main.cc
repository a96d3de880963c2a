// The main of every test program: pins the environment the tests rely on, and runs one source
// file's tests when asked (--test_file=<name>_test.cc).
//
// A test folder is one program, but CTest starts it once per source file with --test_file, so
// each file's tests still have a process of their own (toolkit set-up, environment, statics),
// as when every file was a program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/fakes/test_network.h"

namespace {

constexpr std::string_view kFileFlag = "--test_file=";

// Removes --test_file=... from the arguments and returns its value, or "" without one.
std::string takeFileFlag(int& argc, char** argv) {
  std::string file;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFileFlag))
      file = argument.substr(kFileFlag.size());
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return file;
}

// Narrows the filter to the tests defined in `file`; false when the file defines none here, so
// a misnamed file fails instead of passing with nothing run.
bool selectFile(const std::string& file) {
  const auto& unit = *testing::UnitTest::GetInstance();
  std::string others;
  int found = 0;
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& test = *suite.GetTestInfo(t);
      if (std::filesystem::path(test.file()).filename() == file) {
        ++found;
        continue;
      }
      others += std::string(others.empty() ? "" : ":") + test.test_suite_name() + "." + test.name();
    }
  }
  if (found == 0) return false;
  if (others.empty()) return true;
  // Exact names: gtest matches them through a hash set, so a long list costs nothing.
  std::string filter = GTEST_FLAG_GET(filter);
  filter += (filter.find('-') == std::string::npos ? "-" : ":") + others;
  GTEST_FLAG_SET(filter, filter);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  // Before any test: a network session takes its trust and resolver when made, and a
  // process-wide one made by an early test (a chart's market data) would otherwise miss the
  // loopback service of every later test. A failure is reported by the tests that need it.
  (void)support::installTestNetwork();
  const std::string file = takeFileFlag(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  if (!file.empty() && !selectFile(file)) {
    std::fprintf(stderr, "no test of this program is defined in %s\n", file.c_str());
    return 1;
  }
  return RUN_ALL_TESTS();
}
