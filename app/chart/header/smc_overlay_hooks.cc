/*
 * Keeps one process-wide hooks object, created on first use with `load` empty.
 */
#include "chart/header/smc_overlay_hooks.h"

namespace chart {

SmcOverlayHooks& SmcOverlayHooks::installed() {
  static SmcOverlayHooks hooks;
  return hooks;
}

}  // namespace chart
