#pragma once
// One keyed text in its four forms, as the family tables write it.

#include <string_view>

#include "common/texts/language.h"

namespace texts {

struct TextRow {
  std::string_view key;
  std::string_view en;
  std::string_view ms;
  std::string_view zhHans;
  std::string_view zhHant;
  bool sharedChinese = false;  // both Chinese forms are one text, written once

  constexpr std::string_view form(Language language) const {
    switch (language) {
      case Language::Malay:
        return ms;
      case Language::SimplifiedChinese:
        return zhHans;
      case Language::TraditionalChinese:
        return zhHant;
      case Language::English:
        break;
    }
    return en;
  }
};

// A row whose Simplified and Traditional Chinese forms are the same text.
constexpr TextRow sharedChinese(std::string_view key, std::string_view en, std::string_view ms,
                                std::string_view zh) {
  return {key, en, ms, zh, zh, true};
}

}  // namespace texts
