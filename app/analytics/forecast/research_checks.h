#pragma once
// The research checks that a model did not pass, as plain lines of a table cell: the label of
// the check in the held-out or the replay wording, the measured value and what was required.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace forecast {

// A cell shows at most this many check lines; the rest are counted in a last line.
inline constexpr std::size_t kMaxCheckLines = 12;

// "—" without a list of checks, the all-passed text when every check passed, else a line per
// failed check (a check without "PASS" status failed).
std::string researchChecksSummary(const nlohmann::json& record, ::texts::Language language,
                                  bool replayWording = false);
std::string researchCheckLine(const nlohmann::json& check, ::texts::Language language,
                              bool replayWording = false);
std::string researchCheckValueText(std::string_view code, const nlohmann::json& value);

// Lines joined by "\n", at most `limit` of them and then "+N more".
std::string joinCappedLines(const std::vector<std::string>& lines, std::size_t limit,
                            ::texts::Language language);

}  // namespace forecast
