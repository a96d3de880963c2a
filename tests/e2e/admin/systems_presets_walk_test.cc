// A MACD preset added and edited from Systems, MACD Settings, Profile Presets, in each of the
// four languages.

#include "e2e/admin/systems_records_walk.h"

namespace e2e {
namespace {

TEST_F(SystemsRecordsWalk, APresetIsAddedAndEditedInFourLanguages) {
  inEachLanguage([this](const AppLanguage& lang, std::size_t) { addAndEditAPreset(lang); });
}

}  // namespace
}  // namespace e2e
