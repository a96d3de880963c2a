/*
 * Ties a chart's stored drawings to its coin and timeframe, and sends the member's changes to the
 * server. scheduleDrawingLoad starts the listeners, then loads the document after the frame; a
 * finished load sets the synced symbol and the last-sent baseline and runs the first sync. From
 * then on the main listener compares each change with that baseline and starts the debounce timer,
 * while a periodic timer syncs too. Callbacks hold the chart weakly and look it up again, because
 * it may be gone by the time they run.
 */
#include "drawings/chart/chart_drawings.h"

#include <glib.h>

#include <utility>

#include "chart/tabs/coin_tabs.h"
#include "drawings/storage/drawing_storage.h"
#include "drawings/storage/drawing_sync.h"

namespace drawings {
namespace {

using chart::MyChartState;

// Coin and timeframe both belong to the key, so a change of either one makes a new load necessary.
std::string loadKeyOf(const MyChartState& state) {
  return drawingStorageKey(state.keyScope, chartCoin(state)) + ":" + state.activeTimeframe();
}

}  // namespace

std::string chartCoin(const MyChartState& state) {
  return drawingSymbol(state.candles().chartSymbol.value_or(""));
}

DrawingController& activeDrawingController(MyChartState& state) {
  return state.indicators().sketchMode ? state.drawings().sketch : state.drawings().main;
}

// False between a switch of coin or timeframe and the moment the controller has taken over the new
// key.
bool drawingsMatchChart(const MyChartState& state) {
  const auto& main = state.drawings().main;
  return main.storageKey() + ":" + main.timeframe() == loadKeyOf(state);
}

void startChartDrawings(const std::shared_ptr<MyChartState>& state) {
  auto& d = state->drawings();
  // A set mainListener marks the chart as started, which makes repeated calls from
  // scheduleDrawingLoad harmless.
  if (d.mainListener || !d.opened() || !state->mounted()) return;
  // The state owns these listeners, so a strong pointer inside them would keep the chart alive
  // through itself.
  std::weak_ptr<MyChartState> weak = state;
  d.mainListener = d.main.addListener([weak] {
    const auto s = weak.lock();
    if (!s || !s->mounted()) return;
    auto& main = s->drawings().main;
    // The member's own changes are sent once they rest; a load or an applied server document is
    // none of them.
    if (!main.busy() && !main.applyingRemote() && s->drawings().syncedSymbol &&
        main.sharedDrawings() != s->drawings().lastSentList &&
        drawingsToText(main.drawings()) != s->drawings().lastSentText.value_or("")) {
      auto clock = s->services().clock;
      // A new timer replaces the previous one, so changes at 0 and 400 ms lead to a single sync at
      // 1000 ms.
      s->drawings().debounce = clock->after(kDrawingSyncDebounce, [weak] {
        if (const auto again = weak.lock()) syncDrawingsToServer(again);
      });
    }
    // Runs for loads and applied server documents as well, since those change the picture too.
    s->notifyChanged();
  });
  // Sketch changes only redraw; they start no sync.
  d.sketchListener = d.sketch.addListener([weak] {
    if (const auto s = weak.lock(); s && s->mounted()) s->notifyChanged();
  });
  d.periodic = state->services().clock->every(kDrawingSyncPeriod, [weak] {
    const auto s = weak.lock();
    if (s && s->chartActive()) syncDrawingsToServer(s);
  });
}

void scheduleDrawingLoad(const std::shared_ptr<MyChartState>& state) {
  auto& d = state->drawings();
  if (!d.opened() || !state->mounted()) return;
  startChartDrawings(state);
  const std::string symbol = chartCoin(*state);
  const std::string timeframe = state->activeTimeframe();
  std::weak_ptr<MyChartState> weak = state;
  if (state->indicators().sketchMode) {
    // A sketch belongs to one coin. A new timeframe keeps it open, while another coin ends sketch
    // mode after the frame.
    if (!d.sketchSymbol || *d.sketchSymbol == symbol) {
      d.sketch.setTimeframeQuietly(timeframe);
    } else {
      state->afterFrame([weak] {
        const auto s = weak.lock();
        // Mode and coin are tested again because either may have changed back before the frame
        // ended.
        if (!s || !s->mounted() || !s->indicators().sketchMode) return;
        if (s->drawings().sketchSymbol && *s->drawings().sketchSymbol != chartCoin(*s))
          chart::leaveSketchMode(*s);
      });
    }
  }
  if (symbol.empty()) return;
  const std::string key = drawingStorageKey(state->keyScope, symbol);
  const std::string loadKey = key + ":" + timeframe;
  if (loadKey == d.lastScheduledLoadKey) return;
  // Recorded before the frame ends, so further builds in the same frame do not queue the load
  // twice.
  d.lastScheduledLoadKey = loadKey;
  state->afterFrame([weak, key, loadKey, symbol, timeframe] {
    const auto s = weak.lock();
    // After a quick switch from one coin to another, the first coin's step finds a different key
    // here and drops out.
    if (!s || !s->mounted() || s->drawings().lastScheduledLoadKey != loadKey) return;
    auto& d = s->drawings();
    d.storage->loadDrawings(
        d.main, key, fibDefaultsStorageKey(s->keyScope), timeframe,
        oldDrawingsPrefix(s->keyScope, symbol), [weak, loadKey, symbol] {
          const auto s = weak.lock();
          if (!s || !s->mounted() || s->drawings().lastScheduledLoadKey != loadKey) return;
          s->drawings().syncedSymbol = symbol;
          // The loaded list becomes the baseline before the sync, otherwise the next notification
          // would take it for the member's own change.
          s->drawings().lastSentList = s->drawings().main.sharedDrawings();
          s->drawings().lastSentText = drawingsToText(*s->drawings().lastSentList);
          syncDrawingsToServer(s);
        });
  });
}

void syncDrawingsToServer(const std::shared_ptr<MyChartState>& state) {
  auto& d = state->drawings();
  if (!state->mounted() || !d.syncedSymbol || !d.sync || !state->hasSessionToken()) return;
  // This sync covers whatever the pending timer would have sent.
  d.debounce.cancel();
  std::weak_ptr<MyChartState> weak = state;
  d.sync->syncDrawingSet(d.main, *d.syncedSymbol, [weak](platform::Result<SyncOutcome> outcome) {
    const auto s = weak.lock();
    if (!s || !s->mounted()) return;
    if (!outcome) {
      // The baseline stays as it was, so unsent changes still differ from it and the next change
      // or period tries again.
      g_debug("My Charts drawing sync failed: %s", outcome.error().message.c_str());
      return;
    }
    s->drawings().lastSentList = s->drawings().main.sharedDrawings();
    s->drawings().lastSentText = drawingsToText(*s->drawings().lastSentList);
  });
}

}  // namespace drawings
