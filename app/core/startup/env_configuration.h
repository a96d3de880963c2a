#pragma once
// The packaged environment file ".env": read once at start only so that start-up can refuse a
// file that holds secret-looking keys. No part of the client uses its values.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace core {

using EnvEntries = std::map<std::string, std::string>;

// "KEY=value" lines; blank lines, "#" comments and lines without "=" give nothing; an
// "export " prefix and quotes around the value are dropped.
EnvEntries parseEnvText(std::string_view text);

// Reads the file on the main loop; a missing or empty file gives no entries, not a failure.
void loadEnvConfiguration(const std::filesystem::path& file,
                          std::function<void(platform::Result<EnvEntries>)> done);

// The keys whose upper-case form holds one of the secret words, in ascending order.
std::vector<std::string> secretLookingKeys(const EnvEntries& entries);

// A failure naming the secret-looking keys (never their values) when there are any.
platform::Result<void> rejectSecretsInEnv(const EnvEntries& entries);

}  // namespace core
