#pragma once
// Where a sound to play lives: an asset of the bundle (a relative path under <bundle>/assets,
// never leaving it) or a file given by its absolute path.

#include <optional>
#include <string>
#include <string_view>

namespace plugins {

// The folder of the running program, where the bundle's assets/ folder lies.
std::string bundleDirectory();

// <bundle>/assets/<relative>, or std::nullopt when `relative` is empty, absolute, or climbs out
// with "..".
std::optional<std::string> assetPath(std::string_view bundle, std::string_view relative);

}  // namespace plugins
