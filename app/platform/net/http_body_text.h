#pragma once
// The text of an HTTP body by the charset of its "content-type", and the content type a request
// body goes out with. Pure functions, so the charset rule is tested alone.

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace platform {

enum class BodyCharset { Utf8, Latin1, Ascii };

// The charset a body is read in: a JSON type without a charset is UTF-8; a charset naming UTF-8,
// Latin-1 or US-ASCII (registered names and aliases, any case) is that one; anything else, a
// type without a charset and a missing header are Latin-1.
BodyCharset bodyCharset(std::optional<std::string_view> contentType);

// The body as UTF-8 text. Strict: a byte not valid in the charset fails; nothing is replaced.
Result<std::string> decodeBodyText(std::optional<std::string_view> contentType,
                                   std::string_view body);

// The request's content type as sent: request bodies are UTF-8, so "application/json" without a
// charset gets "; charset=utf-8" added. Other types are left as they are.
std::string wireContentType(std::string_view contentType);

}  // namespace platform
