// An API server added by keyboard past a check message, then disabled, in each of the four
// languages; the administrator's client asks the registry again after each change.

#include "e2e/admin/systems_records_walk.h"

namespace e2e {
namespace {

TEST_F(SystemsRecordsWalk, AnApiServerIsAddedByKeyboardAndDisabledInFourLanguages) {
  inEachLanguage([this](const AppLanguage& lang, std::size_t) { addAndDisableARegion(lang); });
  EXPECT_GE(asked("GET", "/app-regions").size(), 8u) << "a re-check after every change";
}

}  // namespace
}  // namespace e2e
