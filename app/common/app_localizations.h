#pragma once
// The text object every screen reads its texts through, chosen by the locale.

#include "common/states/locale.h"
#include "common/texts/app_localizations.h"
#include "platform/failure.h"

namespace common {

using texts::AppLocalizations;

// The text object of a locale; a failure naming the locale for a language outside the four.
// A Chinese locale with a region but no script gets the Simplified form.
platform::Result<const AppLocalizations*> loadAppLocalizations(const Locale& locale);

}  // namespace common
