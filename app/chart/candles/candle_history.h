#pragma once
// How the chart's candles stay current and reach into the past: the live update every 3 s (the
// two newest exchange candles merged by open time), the gap repair (a full reload, then a fill
// from the exchange), the older-history page when the member reaches the left end, and the
// left-edge trigger's rules. Main-loop thread only; every step after a wait checks that the
// chart is still mounted and its answer still the applied one.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace chart {

class MyChartState;

inline constexpr std::chrono::seconds kLiveTickPeriod{3};
inline constexpr std::chrono::milliseconds kLiveBackoffInitial{6000};
inline constexpr std::chrono::milliseconds kLiveBackoffMaximum{60000};
inline constexpr std::chrono::seconds kGapReloadSpacing{300};
inline constexpr std::chrono::seconds kOlderLoadSpacing{1};
inline constexpr int kOlderExchangePage = 300;
inline constexpr int kOlderServicePage = 120;
inline constexpr double kLeftEdgePanDistance = 8;

// Arms the 3 s live update (cancelled at teardown).
void startLiveCandleUpdates(const std::shared_ptr<MyChartState>& state);
void liveCandleTick(const std::shared_ptr<MyChartState>& state);
// Repairs the newest end from the exchange: rows from open time `gapOpen` on replace the stored
// ones, whose last row opens at `lastOpen`.
void fillCandleGap(const std::shared_ptr<MyChartState>& state, std::uint64_t answerId,
                   const std::string& symbol, const std::string& timeframe, std::int64_t lastOpen,
                   std::int64_t step, std::int64_t gapOpen);

// One page of older candles: from the exchange for an exchange answer (ending 1 ms before the
// oldest row), else from the service (before the oldest row). With `fill` (asked after a load)
// the candles per view are kept.
void loadPriceCandles(MyChartState& state, bool fill);

// The older-history trigger: not while pinching or loading, only with more history, only at
// the left end (|tx| <= 1) and never within 1 s of the last page.
void loadOlderCandlesAtLeftEdge(MyChartState& state);

// True when none is NaN or infinite, the limit is not negative, |translation| <= limit and the
// pan distance is at least 8 (pixels dragged towards older candles).
bool reachedOlderHistoryEdge(double panDistance, double translationX, double limit = 1);

enum class PointerKind { Mouse, Touch, Stylus, InvertedStylus, Trackpad, Unknown };
inline constexpr int kPrimaryButton = 1;  // bit of the buttons held
// Touch and styluses always; a mouse only with its primary button down.
bool isPrimaryDragPointer(PointerKind kind, int buttons);

// A drag towards older rows from its press to its release: the pointer followed, the distance
// dragged so far (positive towards older rows) and whether it has asked for older history,
// which it does once per drag.
struct OlderHistoryDrag {
  std::optional<std::int64_t> pointer;
  double distance = 0;
  bool asked = false;
};
enum class OlderHistoryDragStep { Other, Ended, ReachedOlderEnd };
// Follows `pointer` from a press when it drags (isPrimaryDragPointer): true; another press is
// ignored.
bool beginOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer, PointerKind kind,
                           int buttons);
// A move of `pointer` by `dx` with the view `offset` from its older end: Ended (the drag is
// forgotten) when the followed pointer no longer drags, ReachedOlderEnd the first time the drag
// reaches the end (reachedOlderHistoryEdge within `edge`), else Other.
OlderHistoryDragStep moveOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer,
                                          PointerKind kind, int buttons, double dx, double offset,
                                          double edge);
// A release of `pointer` forgets the drag it began.
void endOlderHistoryDrag(OlderHistoryDrag& drag, std::int64_t pointer);

// A horizontal move of the pan pointer by `dx` (positive towards older candles) while the cross
// tool pans the chart.
void panPointerMoved(MyChartState& state, PointerKind kind, int buttons, double dx);

// The time of a live update as the rows write it: now, cut to seconds, in the offset that the
// newest row's local time has; none without rows.
std::optional<std::string> liveTimestamp(const MyChartState& state);

}  // namespace chart
