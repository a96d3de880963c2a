/*
 * Derives the assets folder from where this library was loaded: /opt/x/lib/liby.so gives
 * /opt/x/assets, a failed lookup the relative "assets".
 */
#include "core/startup/asset_location.h"

#include <dlfcn.h>

namespace core {

std::filesystem::path packagedAssetDirectory() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&packagedAssetDirectory), &info) || !info.dli_fname)
    return "assets";
  const auto library = std::filesystem::absolute(info.dli_fname);
  return library.parent_path().parent_path() / "assets";
}

}  // namespace core
