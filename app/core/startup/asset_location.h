#pragma once
// Where the packaged assets are: "assets/" beside "lib/", the folder of the library holding
// this code (the bundle and the installed layout are the same).

#include <filesystem>

namespace core {

std::filesystem::path packagedAssetDirectory();

}  // namespace core
