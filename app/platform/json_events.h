#pragma once
// A JSON text read as the library's SAX events, without its lexer: drawing documents and large
// answers are megabytes of short keys and numbers, which the library's lexer takes a character
// at a time. The same events in the same order, the same values (numbers as strtod reads them) and
// the same verdict on every text: strict JSON, a byte order mark first allowed, UTF-8 checked.

#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// False where the text is not one JSON value or an event asked to stop (as sax_parse).
bool readJsonEvents(std::string_view text, nlohmann::json_sax<nlohmann::json>& events);

}  // namespace platform
