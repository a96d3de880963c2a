/*
 * Ties the two controllers to storage, sync and sketch store, and takes those ties apart again in
 * dependency order.
 */
#include "chart/model/chart_drawings_state.h"

namespace chart {

void ChartDrawingsState::open(platform::PreferenceStore* store, const std::string& scopeSuffix,
                              std::optional<core::SessionApi> api,
                              std::shared_ptr<platform::Clock> clock) {
  // A second call changes nothing, whatever its arguments.
  if (storage) return;
  storage = std::make_unique<drawings::DrawingStorage>(store, clock);
  storage->attach(main);
  storage->attach(sketch);
  sync = std::make_unique<drawings::DrawingSyncService>(api, *storage);
  sketches = std::make_unique<drawings::SketchStore>(store, scopeSuffix, api, clock);
}

void ChartDrawingsState::dispose() {
  debounce.cancel();
  periodic.cancel();
  main.removeListener(mainListener);
  sketch.removeListener(sketchListener);
  mainListener = sketchListener = 0;
  // Goes first, as it was built on a reference to the storage.
  sync.reset();
  sketches.reset();
  // The storage is detached but kept, so opened() stays true.
  if (storage) {
    storage->detach(main);
    storage->detach(sketch);
  }
  main.dispose();
  sketch.dispose();
}

}  // namespace chart
