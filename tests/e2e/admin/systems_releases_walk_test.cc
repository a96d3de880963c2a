// An application release added and cloned as a draft, in each of the four languages.

#include "e2e/admin/systems_records_walk.h"

namespace e2e {
namespace {

TEST_F(SystemsRecordsWalk, AReleaseIsAddedAndClonedInFourLanguages) {
  inEachLanguage([this](const AppLanguage& lang, std::size_t i) {
    addAndCloneARelease(lang, 300 + static_cast<int>(i));
  });
}

}  // namespace
}  // namespace e2e
