/*
 * Keeps each chart's transform, selection and paging state in step with the card's payload, and
 * fetches older rows when the user reaches the oldest end. Transform changes and pointer drags are
 * two routes into loadOlder, which sends one request per chart at a time. The reply passes through
 * answered, which merges the page and offers it to the card, then adjusts zoom and selection. The
 * payload pointer serves as the identity of the rows: a reply is used only while the card still
 * holds the payload it was asked for. sync has to follow payload changes, or paging flags and bar
 * indices would describe old rows.
 */
#include "analytics/macd/chart/macd_charts_state.h"

#include <algorithm>
#include <cmath>

#include "analytics/macd/chart/older_history.h"
#include "common/debug_log.h"
#include "core/rest/api_error.h"

namespace macd {

double transformScale(const common::Matrix4& m) {
  // Elements 0, 5 and 10 are the diagonal of a column-major matrix, the scales of x, y and z; the
  // largest absolute one counts as the zoom.
  return std::max({std::abs(m[0]), std::abs(m[5]), std::abs(m[10])});
}

common::Matrix4 rescaledToOldestEnd(const common::Matrix4& matrix, double zoom) {
  const double current = transformScale(matrix);
  // Going from scale 2 to zoom 3 multiplies by 1.5. A scale of zero cannot be stretched, so the
  // matrix then keeps its scale.
  const double factor = current > 0 ? zoom / current : 1;
  auto out = matrix;
  // Only the first three columns are scaled; the fourth holds the translation, whose x is then set
  // to 0, the oldest end.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 4; ++row) out[column * 4 + row] *= factor;
  out[12] = 0;
  return out;
}

MacdChartsState::MacdChartsState(MacdDirectionWidgetState& card, platform::Clock& clock)
    : card_(card), clock_(clock) {
  // Takes over a payload the card already holds, so the first page's paging flags and window are
  // right from the start.
  sync();
}

MacdChartsState::~MacdChartsState() = default;

OlderPaging& MacdChartsState::pagingOf(PagedChart chart) {
  return chart == PagedChart::Macd ? macdPaging_ : timelinePaging_;
}
const OlderPaging& MacdChartsState::paging(PagedChart chart) const {
  return chart == PagedChart::Macd ? macdPaging_ : timelinePaging_;
}
common::Matrix4& MacdChartsState::matrixOf(PagedChart chart) {
  return chart == PagedChart::Macd ? macd_ : timeline_;
}
const common::Matrix4& MacdChartsState::transform(PagedChart chart) const {
  return chart == PagedChart::Macd ? macd_ : timeline_;
}

void MacdChartsState::sync() {
  const auto& payload = card_.payload();
  if (payload == seen_) return;
  seen_ = payload;
  // During an adoption the new payload is only noted as seen; answered adjusts the rest itself,
  // and clearing the call and flags here would undo its work.
  if (adopting_) return;
  const bool hasMore = payload && payload->hasMoreHistory;
  // A load replaced the rows: a page still out is for the old ones.
  macdCall_ = {};
  timelineCall_ = {};
  macdPaging_.loadingOlder = timelinePaging_.loadingOlder = false;
  macdPaging_.hasMoreHistory = timelinePaging_.hasMoreHistory = hasMore;
  const auto n = payload ? static_cast<int>(payload->columns.rows.size()) : 0;
  // View and zoom survive a reload unless the card asked for a reset or the window no longer fits:
  // a last bar of 80 with 50 new rows starts over.
  if (card_.view().resets != seenResets_ || visibleLast_ >= n) {
    seenResets_ = card_.view().resets;
    reset();
  }
  // A selection is a bar index, which may mean another time in the new rows.
  macdSelected_.reset();
  timelineSelected_.reset();
  visibleLast_ = std::min(visibleLast_, n - 1);
  // A last bar of -1 comes from a time without rows, so the window now opens up to the newest.
  if (visibleLast_ < 0) visibleLast_ = n - 1;
}

void MacdChartsState::reset() {
  const auto& payload = card_.payload();
  const auto n = payload ? static_cast<int>(payload->columns.rows.size()) : 0;
  macd_ = timeline_ = breadth_ = common::kIdentity4;
  // Request time and loading flags are left alone, so a reset does not get round the pause between
  // requests.
  for (auto* paging : {&macdPaging_, &timelinePaging_}) {
    paging->maxZoom = 8;
    paging->lastScale = 1;
    paging->edgeArmed = false;
    paging->dragPointer.reset();
    paging->dragDistance = 0;
    paging->dragLoadTriggered = false;
  }
  visibleFirst_ = 0;
  visibleLast_ = n - 1;
}

void MacdChartsState::select(PagedChart chart, std::optional<int> bar) {
  auto& selected = chart == PagedChart::Macd ? macdSelected_ : timelineSelected_;
  if (selected == bar) return;
  selected = bar;
  selectionChanged_.notify();
}

void MacdChartsState::onTransformChanged(PagedChart chart, const common::Matrix4& matrix,
                                         double chartWidth) {
  auto& paging = pagingOf(chart);
  matrixOf(chart) = matrix;
  const double s = transformScale(matrix);
  // Small rounding differences in the scale do not count as a zoom.
  const bool changed = std::isfinite(s) && std::isfinite(paging.lastScale) &&
                       std::abs(s - paging.lastScale) > 0.0001;
  paging.lastScale = s;
  // Only this chart has a visible window to maintain; the other one just keeps its matrix.
  if (chart == PagedChart::Macd && card_.payload()) {
    const int n = static_cast<int>(card_.payload()->columns.rows.size());
    // The width in bars is at least 1, matching the chart model's xMax for a single row.
    const auto [first, last] =
        common::visibleBarRange(n, std::max(n - 1, 1), 0, s, matrix[12], chartWidth);
    if (first != visibleFirst_ || last != visibleLast_) {
      visibleFirst_ = first;
      visibleLast_ = last;
      changed_.notify();
    }
  }
  if (paging.zoomSuppressed) return;
  if (changed) {
    // Zooming can bring the view to the oldest end by itself, so it disarms the edge and only a
    // later pan can load.
    paging.edgeArmed = false;
    return;
  }
  edgeTest(chart, matrix[12]);
}

void MacdChartsState::edgeTest(PagedChart chart, double tx) {
  auto& paging = pagingOf(chart);
  if (std::abs(tx) > 1) {
    // The edge arms once the view is more than 1 away and fires on the way back. An offset of -40
    // arms it, -0.5 loads, and staying near 0 does not load again.
    paging.edgeArmed = true;
    return;
  }
  if (!paging.edgeArmed) return;
  paging.edgeArmed = false;
  // Marks the running drag as used, so onPointerMove does not ask a second time for the same
  // gesture.
  if (paging.dragPointer) paging.dragLoadTriggered = true;
  loadOlder(chart);
}

void MacdChartsState::onPointerDown(PagedChart chart, int pointer, chart::PointerKind kind,
                                    int buttons) {
  if (!chart::isPrimaryDragPointer(kind, buttons)) return;
  auto& paging = pagingOf(chart);
  paging.dragPointer = pointer;
  paging.dragDistance = 0;
  paging.dragLoadTriggered = false;
}

void MacdChartsState::onPointerMove(PagedChart chart, int pointer, chart::PointerKind kind,
                                    int buttons, double dx) {
  auto& paging = pagingOf(chart);
  if (paging.dragPointer != pointer) return;
  // The button may be released without an end event reaching this class; a move without it
  // therefore ends the drag.
  if (!chart::isPrimaryDragPointer(kind, buttons)) {
    onPointerEnd(chart, pointer);
    return;
  }
  paging.dragDistance += dx;
  if (paging.dragLoadTriggered) return;
  // Covers a drag that begins at the oldest end, where the matrix cannot move away and so never
  // arms edgeTest.
  if (chart::reachedOlderHistoryEdge(paging.dragDistance, matrixOf(chart)[12])) {
    paging.dragLoadTriggered = true;
    paging.edgeArmed = false;
    loadOlder(chart);
  }
}

void MacdChartsState::onPointerEnd(PagedChart chart, int pointer) {
  auto& paging = pagingOf(chart);
  // Another pointer's release must not end the drag being tracked.
  if (paging.dragPointer != pointer) return;
  paging.dragPointer.reset();
  paging.dragDistance = 0;
  paging.dragLoadTriggered = false;
}

void MacdChartsState::loadOlder(PagedChart chart) {
  auto& paging = pagingOf(chart);
  const auto mode =
      chart == PagedChart::Macd ? SignalHistoryMode::Macd : SignalHistoryMode::Signals;
  if (card_.mode() != mode || paging.loadingOlder || !paging.hasMoreHistory) return;
  if (std::abs(matrixOf(chart)[12]) > 1) return;
  const auto now = clock_.now();
  // At most one request per second and chart, counted from sending, so a failed request cannot be
  // repeated at once.
  if (paging.lastRequestAt && now - *paging.lastRequestAt < std::chrono::seconds(1)) return;
  // Holding the pointer keeps the rows alive for the merge and lets answered detect a replacement.
  const auto asked = card_.payload();
  if (!asked || asked->columns.rows.empty() || !asked->columns.rows.front().timestampMs ||
      !card_.api().signedIn())
    return;
  // The oldest held row is the cursor, so the page asked for continues from there.
  const auto cursor = *asked->columns.rows.front().timestampMs;
  paging.lastRequestAt = now;
  paging.loadingOlder = true;
  changed_.notify();
  const auto parameters = card_.parameters();
  // Taken when sending and handed to adoptOlderPage, so the card can compare it with the session
  // at the time of the reply.
  std::string session = card_.api().sessionKey();
  std::weak_ptr<int> alive = alive_;
  auto call = card_.api().send(
      signalHistoryRequest(parameters, cursor),
      [this, alive, chart, asked, session](platform::Result<platform::HttpResponse> response) {
        // Must come before any member is touched: the state may be gone when the reply or the
        // decoded page arrives.
        if (alive.expired()) return;
        if (!response) return answered(chart, asked, session, std::unexpected(response.error()));
        if (response->status != 200)
          return answered(chart, asked, session, std::unexpected(core::raiseApiError(*response)));
        decodeSignalHistoryAsync(
            response->header("content-type"), std::move(response->body),
            [this, alive, chart, asked, session](platform::Result<SignalHistoryPayload> page) {
              if (!alive.expired()) answered(chart, asked, session, std::move(page));
            });
      });
  (chart == PagedChart::Macd ? macdCall_ : timelineCall_) = std::move(call);
}

void MacdChartsState::finish(PagedChart chart) {
  auto& paging = pagingOf(chart);
  // sync may already have cleared the flag; returning here avoids a needless notification.
  if (!paging.loadingOlder) return;
  paging.loadingOlder = false;
  changed_.notify();
}

void MacdChartsState::answered(PagedChart chart, std::shared_ptr<const SignalHistoryPayload> asked,
                               std::string session, platform::Result<SignalHistoryPayload> page) {
  auto& paging = pagingOf(chart);
  // A load replaced the rows meanwhile: the page is for rows no longer shown.
  if (card_.payload() != asked) return finish(chart);
  if (!page) {
    common::logDebug(std::string(chart == PagedChart::Macd
                                     ? "Error loading older MACD signal history: "
                                     : "Error loading older Signal Timeline history: ") +
                     page.error().message);
    return finish(chart);
  }
  if (page->columns.rows.empty()) {
    paging.hasMoreHistory = false;
    return finish(chart);
  }
  const bool hasMore = page->hasMoreHistory;
  // Counted before the merge, as the zoom is worked out from the old and new row counts.
  const auto held = asked->columns.rows.size();
  auto merge = chart == PagedChart::Macd
                   ? mergeOlderMacdPage(asked->columns, std::move(page->columns))
                   : mergeOlderTimelinePage(asked->columns, std::move(page->columns));
  if (merge.added == 0) {
    // Nothing older came (a repeat of held rows, or a full history): stop paging.
    paging.hasMoreHistory = false;
    return finish(chart);
  }
  const auto kept = merge.columns.rows.size();
  auto& matrix = matrixOf(chart);
  const double scale = transformScale(matrix);
  const double z = common::zoomForBarCount(static_cast<int>(held), static_cast<int>(kept), scale);
  // Works on a copy because the asked payload is const and shared; fields other than columns and
  // the history flag carry over.
  SignalHistoryPayload merged = *asked;
  merged.columns = std::move(merge.columns);
  merged.hasMoreHistory = hasMore;
  const auto parameters = card_.parameters();
  // Seen before the card tells its change, so that the adoption is not taken for a fresh load.
  adopting_ = true;
  const bool adopted = card_.adoptOlderPage(asked, parameters, session, std::move(merged));
  adopting_ = false;
  if (!adopted) return finish(chart);
  seen_ = card_.payload();
  paging.hasMoreHistory = hasMore;
  // The limit grows with the zoom the longer history needs, but never drops below 8.
  paging.maxZoom = std::max(z, 8.0);
  // Older rows go in front and shift the indices. This chart drops its selection and takes all
  // rows as its window; the timeline moves its selection along, so bar 5 with 100 rows added
  // becomes 105.
  if (chart == PagedChart::Macd) {
    macdSelected_.reset();
    visibleFirst_ = 0;
    visibleLast_ = static_cast<int>(kept) - 1;
  } else if (timelineSelected_) {
    *timelineSelected_ += static_cast<int>(merge.added);
  }
  if (std::abs(z - scale) > 0.0001) {
    paging.zoomSuppressed = true;
    matrix = rescaledToOldestEnd(matrix, z);
    // Recording the new scale keeps the next transform change from being taken for a user's zoom.
    paging.lastScale = z;
    // The view now rests at the oldest end, and disarming means it has to be moved away and back
    // before edgeTest loads another page.
    paging.edgeArmed = false;
    paging.zoomSuppressed = false;
  }
  paging.loadingOlder = false;
  changed_.notify();
}

}  // namespace macd
