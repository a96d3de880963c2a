/*
 * Holds the one process-wide hook, created empty on first use.
 */
#include "chart/paint/price_panel_layer.h"

namespace chart::paint {

SmcLayerHook& SmcLayerHook::installed() {
  static SmcLayerHook hook;
  return hook;
}

}  // namespace chart::paint
