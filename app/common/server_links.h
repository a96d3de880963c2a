#pragma once
// The one rule for addresses the server sends (site information, legal links, support): only
// these leave the application, on every screen alike.

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The address when it is an https address with a host (or, when allowed, a mailto: address
// with a recipient); none otherwise. Plain http is refused: a link from the server must not
// open over a connection anyone on the way can rewrite.
std::optional<std::string> openableServerLink(std::string_view address, bool allowMailto = false);

}  // namespace common
