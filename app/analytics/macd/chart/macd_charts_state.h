#pragma once
// What the card's three charts keep between rebuilds of the card: each chart's zoom and pan
// (a 4 x 4 transform), the MACD and timeline selections, the visible bar range that scales the
// MACD chart, and the older-page cycle of the MACD and timeline charts (the edge test of each
// pan, the drag tracker at the oldest end, one page at a time, at most one request a second,
// an answer applied only while the card holds the payload, parameters and session it asked
// with). A fresh answer resets it all. Selection changes are told apart from data changes so
// that hover repaints only the cursor and the readout. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/macd/signal_history/macd_direction_widget_state.h"
#include "chart/candles/candle_history.h"
#include "common/layout_rules.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "platform/clock.h"

namespace macd {

enum class PagedChart { Macd, Timeline };

// One chart's older-page bookkeeping and its drag tracker.
struct OlderPaging {
  bool loadingOlder = false;
  bool hasMoreHistory = true;
  std::optional<std::chrono::system_clock::time_point> lastRequestAt;
  bool edgeArmed = false;
  bool zoomSuppressed = false;
  double maxZoom = 8;
  double lastScale = 1;
  std::optional<int> dragPointer;
  double dragDistance = 0;
  bool dragLoadTriggered = false;
};

// The largest axis scale of a transform.
double transformScale(const common::Matrix4& matrix);
// `matrix` scaled by z / its scale on its three axes, its x translation 0 (the oldest end).
common::Matrix4 rescaledToOldestEnd(const common::Matrix4& matrix, double zoom);

class MacdChartsState {
 public:
  MacdChartsState(MacdDirectionWidgetState& card, platform::Clock& clock);
  ~MacdChartsState();
  MacdChartsState(const MacdChartsState&) = delete;
  MacdChartsState& operator=(const MacdChartsState&) = delete;

  // Takes in the card's current payload: a new one from a load resets the charts.
  void sync();

  const common::Matrix4& transform(PagedChart chart) const;
  const common::Matrix4& breadthTransform() const { return breadth_; }
  void setBreadthTransform(const common::Matrix4& matrix) { breadth_ = matrix; }
  const OlderPaging& paging(PagedChart chart) const;
  std::optional<int> macdSelectedBar() const { return macdSelected_; }
  std::optional<int> timelineSelectedRow() const { return timelineSelected_; }
  int macdVisibleFirst() const { return visibleFirst_; }
  int macdVisibleLast() const { return visibleLast_; }

  // The chart's transform moved (a zoom, a pan or the program's own move); `chartWidth` is the
  // plot's laid-out width.
  void onTransformChanged(PagedChart chart, const common::Matrix4& matrix, double chartWidth);
  // The pointer over the chart: a bar while it interacts, none when it leaves.
  void select(PagedChart chart, std::optional<int> bar);

  void onPointerDown(PagedChart chart, int pointer, chart::PointerKind kind, int buttons);
  void onPointerMove(PagedChart chart, int pointer, chart::PointerKind kind, int buttons,
                     double dx);
  void onPointerEnd(PagedChart chart, int pointer);

  // Fetches the page before the oldest row when the rules allow.
  void loadOlder(PagedChart chart);

  // Data: the rows, the transform or the paging flags changed; selection: only the cursor.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }
  [[nodiscard]] common::Subscription observeSelection(std::function<void()> listener) {
    return selectionChanged_.observe(std::move(listener));
  }

  // The readout's kept height and its key (any other key measures again).
  std::string readoutKey;
  double readoutHeight = 0;

 private:
  OlderPaging& pagingOf(PagedChart chart);
  common::Matrix4& matrixOf(PagedChart chart);
  void reset();
  void edgeTest(PagedChart chart, double tx);
  void finish(PagedChart chart);
  void answered(PagedChart chart, std::shared_ptr<const SignalHistoryPayload> asked,
                std::string session, platform::Result<SignalHistoryPayload> page);

  MacdDirectionWidgetState& card_;
  platform::Clock& clock_;
  std::shared_ptr<const SignalHistoryPayload> seen_;
  std::uint64_t seenResets_ = 0;
  bool adopting_ = false;
  common::Matrix4 macd_ = common::kIdentity4, timeline_ = common::kIdentity4,
                  breadth_ = common::kIdentity4;
  OlderPaging macdPaging_, timelinePaging_;
  std::optional<int> macdSelected_, timelineSelected_;
  int visibleFirst_ = 0, visibleLast_ = -1;
  core::ApiCall macdCall_, timelineCall_;
  common::ChangeNotifier changed_, selectionChanged_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace macd
