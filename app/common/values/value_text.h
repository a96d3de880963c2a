#pragma once
// Text forms of raw server values and the case and white-space rules the value translators
// share. Machine numbers are written with std::to_chars, so the process locale never leaks in.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace values {

// The ordinary text of a value: a text as it came, a number in its shortest round-trip form
// ("3.0", "0.25", "1e-7"), true or false; null gives the empty text.
std::string valueText(const nlohmann::json& value);

// The shortest text that reads back as the same double, laid out as the server's runtime does:
// decimal notation from 1e-6 up to 1e21 (integral values keep ".0"), exponent form beyond; a
// negative zero reads "0.0".
std::string doubleText(double number);

// White space is Unicode white space (ASCII blanks, no-break and ideographic spaces, ...).
std::string_view trimSpace(std::string_view text);
// Trimmed, with every run of white space replaced by `joiner`.
std::string collapseSpace(std::string_view text, std::string_view joiner);

// Full Unicode case mapping; ASCII text takes a fast path.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// The lower-cased name as a view: of the name itself when it is already so (the usual case
// for server keys), else of `scratch`, which then holds the lower-cased copy.
std::string_view lowerView(std::string_view name, std::string& scratch);
// The same for the trimmed name.
std::string_view lowerTrimmedView(std::string_view name, std::string& scratch);

// The code form of a column value: upper case, each "-" and each blank turned into "_".
std::string columnCode(std::string_view text);

}  // namespace values
