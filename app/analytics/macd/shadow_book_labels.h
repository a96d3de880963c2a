#pragma once
// The readable name of a MACD shadow book from its key ("preset:trigger:options..."), in the
// member's language. The dashboard's forecast card names the books of its shadow baseline with
// it too, so it stands here, with the books' own vocabulary, and not in a card.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace macd {

// `book` holds "book_key" and maybe the server's "book_label". Always a text, maybe empty.
std::string shadowBookLabel(const nlohmann::json& book, ::texts::Language language);

std::string shadowPresetLabel(std::string_view preset, std::string_view fallback,
                              ::texts::Language language);
std::string shadowTriggerLabel(std::string_view trigger, ::texts::Language language);
std::string_view shadowScannerLabel(bool relaxed, ::texts::Language language);

}  // namespace macd
