#pragma once
// The one lenient reader of JSON fields that every record uses: the server and older builds
// send numbers as texts, flags as numbers and names with stray white space, so a field is
// read for what it can mean and a record never fails on a member's type.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace common {

// The member's value; null when it is absent or `object` is no object.
const nlohmann::json& memberOrNull(const nlohmann::json& object, std::string_view member);

// A text as it stands, any other value (null too) in its JSON form.
std::string textOrJson(const nlohmann::json& value);
// The same, but none for null.
std::optional<std::string> textForm(const nlohmann::json& value);
// The same for a member; none when it is absent or null.
std::optional<std::string> memberText(const nlohmann::json& object, std::string_view member);

// The text of a JSON text member, none for any other type.
std::optional<std::string> textOrNone(const nlohmann::json& object, std::string_view member);
// A truth-value member, else `fallback`.
bool flagOr(const nlohmann::json& object, std::string_view member, bool fallback);
// A stored value that is a JSON text; none for anything else.
std::optional<std::string> storedText(const std::optional<nlohmann::json>& stored);

// An integer as it stands; other numbers truncated toward zero; anything else read as decimal
// text. None for null, a missing value or text that is no integer.
std::optional<std::int64_t> jsonInt(const nlohmann::json& value);
// jsonInt, or 0 when it gives none: numbers beyond the 64-bit range, NaN and infinities read 0.
std::int64_t asIntOrZero(const nlohmann::json& value);
// A finite number as it stands; any other value read as a decimal text (C locale, blanks around
// it allowed); 0 for null, unreadable text and anything not finite ("nan", "inf", "1e999").
double asDoubleOrZero(const nlohmann::json& value);
// The same reading with none in place of 0 for what gives no finite number.
std::optional<double> finiteNumberOrNone(const nlohmann::json& value);
// The text form of each element of a list, in order, without nulls and empty texts; empty for a
// value that is no list.
std::vector<std::string> textList(const nlohmann::json& value);

// The objects of the object's list member, at most `limit` of them, in order; other elements
// go, and so does a member that is no list. For answers decoded whole and read later.
void keepObjects(nlohmann::json& object, std::string_view member, std::size_t limit);

// The value as text, trimmed, every run of white space one blank; none when null or empty.
std::optional<std::string> normalizeWhitespace(const nlohmann::json& value);
// The value as text, trimmed; none when null or empty.
std::optional<std::string> trimmedTextOrNone(const nlohmann::json& value);

// A server text as a label shows it: line breaks (CR, LF, TAB, U+0085, U+2028, U+2029) read as
// one blank, other C0/C1 controls and the bidirectional overrides and isolates
// (U+202A-U+202E, U+2066-U+2069) are dropped, bytes that are no UTF-8 too; trimmed, runs of
// blanks one. Plain text stays plain: nothing is read as markup.
std::string displayText(std::string_view text);
// A server text with only what displayText drops taken out, line breaks and tabs too: no trimming
// and no folding, for a name whose blanks are its own (a padded profile name).
std::string controlFreeText(std::string_view text);
// The member's text cleaned by displayText; none when it is no text or nothing is left.
std::optional<std::string> displayTextOrNone(const nlohmann::json& object, std::string_view member);

}  // namespace common
