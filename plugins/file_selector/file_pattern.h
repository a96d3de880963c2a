#pragma once
// File-name patterns for the dialogs' type lists. GTK 3 matches patterns case-sensitively, so
// "*.mp3" would hide ALARM.MP3; every letter outside a bracket becomes a bracket of both cases.

#include <string>
#include <string_view>

namespace plugins {

std::string caseInsensitivePattern(std::string_view pattern);

}  // namespace plugins
