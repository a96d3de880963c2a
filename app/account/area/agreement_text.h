#pragma once
// The service's own user agreement, shown in a personal workspace and whenever a company sends
// no agreement text of its own: the opening, six numbered sections and the closing, paragraphs
// separated by one empty line, in the four languages.

#include <string_view>

#include "common/texts/language.h"

namespace account {

std::string_view builtInAgreementText(texts::Language language);

}  // namespace account
