#pragma once
// The drawing group's part of a chart's state: the two drawing controllers the chart owns for
// its whole life (the stored one and the sketch one), the device storage, the server sync and
// the sketch store they use, what the last load and the last sync saw, the sketch being shown,
// and the sync timers. The steps that use them are in drawings/chart/.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/session/session_api.h"
#include "drawings/drawing_controller.h"
#include "drawings/sketch/sketch_records.h"
#include "drawings/sketch/sketch_store.h"
#include "drawings/storage/drawing_storage.h"
#include "drawings/storage/drawing_sync.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace chart {

struct ChartDrawingsState {
  // Declared first, gone last: the storage, the sync and the store below hold on to them.
  drawings::DrawingController main;
  drawings::DrawingController sketch;
  std::unique_ptr<drawings::DrawingStorage> storage;
  std::unique_ptr<drawings::DrawingSyncService> sync;
  std::unique_ptr<drawings::SketchStore> sketches;

  // The last scheduled load ("key:timeframe"), the symbol of the last ended load and the
  // drawings text last sent (or found equal) for it.
  std::string lastScheduledLoadKey;
  std::optional<std::string> syncedSymbol;
  std::optional<std::string> lastSentText;
  drawings::DrawingController::SharedList lastSentList;  // the list that text was made of
  // The kept sketch on screen (none: a new one) and the coin sketch mode began on.
  std::optional<drawings::SketchRecord> currentSketch;
  std::optional<std::string> sketchSymbol;
  platform::Timer debounce;
  platform::Timer periodic;
  std::uint64_t mainListener = 0;
  std::uint64_t sketchListener = 0;

  // Makes the storage, the sync and the store for the chart's key scope (its suffix).
  void open(platform::PreferenceStore* store, const std::string& scopeSuffix,
            std::optional<core::SessionApi> api, std::shared_ptr<platform::Clock> clock);
  bool opened() const { return storage != nullptr; }
  // Timers and listeners go; both controllers are disposed.
  void dispose();
};

}  // namespace chart
