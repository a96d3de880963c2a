#pragma once
// Secret random values from getrandom(2), written as base64url without padding (RFC 4648
// section 5), the alphabet that tokens in addresses and JSON travel in.

#include <cstddef>
#include <span>
#include <string>

#include "platform/failure.h"

namespace platform {

// `count` bytes from the kernel's secure source, encoded; fails only when the source does.
Result<std::string> secureRandomBase64Url(size_t count);

// `bytes` as base64url without the trailing "=".
std::string base64UrlNoPadding(std::span<const unsigned char> bytes);

}  // namespace platform
