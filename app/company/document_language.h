#pragma once
// The language a company document is designed in, from the member's locale.

#include <string_view>

namespace company {

// The content key of a locale tag ("zh-Hant-TW", "zh_TW.UTF-8", the app's "zh_Hant"): "zh_Hant"
// for Chinese in the Hant script or of Taiwan, Hong Kong or Macao, "zh" for other Chinese, "ms"
// for Malay and "en" for everything else. A retired region code counts as its successor.
std::string_view documentLanguageKey(std::string_view locale);

}  // namespace company
