#pragma once
// The functions of a system library that a plugin opens at its first use instead of linking it:
// every library loaded with the program costs each start its mapping and its symbol look-ups,
// and most runs never play a sound.

#include <gmodule.h>

namespace plugins {

class LibraryFunctions {
 public:
  // The module is never closed: what it hands out (objects, callbacks) outlives any one call.
  explicit LibraryFunctions(const char* library)
      : module_(g_module_open(
            library, static_cast<GModuleFlags>(G_MODULE_BIND_LAZY | G_MODULE_BIND_LOCAL))) {}

  // Fills `function` with the library's function `name`, or null when there is none.
  template <typename Function>
  void bind(Function*& function, const char* name) {
    gpointer symbol = nullptr;
    if (!module_ || !g_module_symbol(module_, name, &symbol)) symbol = nullptr;
    function = reinterpret_cast<Function*>(symbol);
    complete_ = complete_ && symbol != nullptr;
  }

  // The library was found and had every function bound so far.
  bool complete() const { return module_ != nullptr && complete_; }

 private:
  GModule* module_;
  bool complete_ = true;
};

}  // namespace plugins
