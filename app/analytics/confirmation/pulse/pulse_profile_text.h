#pragma once
// The quick road for a `profile_details` text: a JSON list of flat objects whose values are
// plain ASCII texts without escapes, numbers, truth values or null, as the server writes them.
// A full answer holds thousands of such texts; reading them through the general JSON reader
// would cost a redraw several times its budget. Anything outside that shape (nesting, escapes,
// other characters, a text field that is not a text, a syntax error) gives none, and the caller
// reads the text with the one bounded JSON reader, so both roads agree on every text.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"

namespace confirmation {

// The object entries in order (other entries skipped), at most `limit` of them kept; the
// statuses upper-cased.
std::optional<std::vector<PulseProfileDetail>> readPlainProfileList(std::string_view text,
                                                                    std::size_t limit);

}  // namespace confirmation
