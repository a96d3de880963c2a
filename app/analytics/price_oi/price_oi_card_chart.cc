// The Price / OI card's chart members: the pick, the drag that reaches the left end, the
// following of the newest end and the older-history paging.

#include <algorithm>
#include <utility>

#include "analytics/price_oi/price_oi_card.h"
#include "analytics/price_oi/price_oi_chart.h"
#include "common/debug_log.h"
#include "core/session/session_state.h"

namespace price_oi {

void PriceOiCard::chartChanged() {
  if (!disposed_) chartChanged_.notify();
}

void PriceOiCard::resetOlderHistoryDrag() { chart_.drag = {}; }

// A pick beyond the end lands on the last row: index 500 of 120 rows becomes 119. With no rows a
// pick is ignored, but clearing still works. An unchanged pick notifies nobody, so a pointer
// moving within one bar causes no redraw.
void PriceOiCard::selectChartPoint(std::optional<std::size_t> index) {
  const std::size_t count = answer_ ? answer_->rows.size() : 0;
  if (index) {
    if (count == 0) return;
    index = std::min(*index, count - 1);
  }
  if (index == chart_.selected) return;
  chart_.selected = index;
  chartChanged();
}

void PriceOiCard::chartPointerDown(int pointer, chart::PointerKind kind, int buttons) {
  chart::beginOlderHistoryDrag(chart_.drag, pointer, kind, buttons);
}

void PriceOiCard::chartPointerMove(int pointer, chart::PointerKind kind, int buttons, double dx,
                                   double offset) {
  if (chart::moveOlderHistoryDrag(chart_.drag, pointer, kind, buttons, dx, offset, kOlderEdge) ==
      chart::OlderHistoryDragStep::ReachedOlderEnd)
    loadOlderHistory(offset);
}

void PriceOiCard::chartPointerUp(int pointer) { chart::endOlderHistoryDrag(chart_.drag, pointer); }

void PriceOiCard::chartScrolled(double offset, double maxOffset) {
  chart_.offset = offset;
  chart_.stickToNewest = offset >= maxOffset - kNewestSlack;
  // The scroll makes the request itself just below, so the drag in progress is marked as having
  // asked already.
  if (offset <= kOlderEdge && chart_.drag.pointer) chart_.drag.asked = true;
  loadOlderHistory(offset);
}

void PriceOiCard::loadOlderHistory(double offset) {
  // The offset test is written as a negation so that a NaN offset, for which the comparison is
  // false, is refused too.
  if (disposed_ || chart_.loadingOlder || !chart_.hasMoreHistory || !(offset <= kOlderEdge)) return;
  const auto now = services_.clock.now();
  if (chart_.lastOlderRequest && now - *chart_.lastOlderRequest < kOlderSpacing) return;
  // Holding the pointer keeps this answer alive and serves as its identity: a refresh or a merge
  // puts a new object into answer_, and the page is then dropped on arrival.
  const auto asked = answer_;
  if (!asked || asked->rows.empty()) return;
  const auto cursor = pagingCursor(asked->rows.front());
  if (!cursor || !services_.api.signedIn()) return;
  // Set only once the checks have passed, so a refused attempt does not delay the next one. The
  // second is counted from the start of a request, whether it succeeds or fails.
  chart_.lastOlderRequest = now;
  chart_.loadingOlder = true;
  chartChanged();
  const std::string timeZone = services_.api.session().fields().timeZone;
  older_ = services_.api.call(
      priceOiAnalysisRequest(choices_.windowHours, choices_.symbol, choices_.timeframe, timeZone,
                             *cursor),
      [this, asked](platform::Result<nlohmann::json> result) {
        if (disposed_) return;
        // Cleared before the result is looked at; otherwise a failed or outdated page would block
        // paging for good.
        chart_.loadingOlder = false;
        if (!result) {
          if (result.error().kind != platform::Failure::Kind::Cancelled)
            common::logDebug("Error loading older Price/OI history: " + result.error().message);
        } else if (answer_ == asked) {
          auto page = readPriceOiAnalysis(std::move(*result));
          if (page.rows.empty())
            chart_.hasMoreHistory = false;
          else
            mergeOlderRows(asked, std::move(page));
        }
        chartChanged();
      });
}

void PriceOiCard::mergeOlderRows(std::shared_ptr<const PriceOiAnalysis> asked,
                                 PriceOiAnalysis page) {
  // Only rows older than the first one held: a page that overlaps adds no bar twice.
  const auto first = pagingCursor(asked->rows.front());
  // With the first held bar at 1000, a page of 900, 950 and 1000 gives 900 and 950. Rows without a
  // readable cursor are kept, as they cannot be compared.
  std::vector<nlohmann::json> older;
  older.reserve(page.rows.size());
  for (auto& row : page.rows) {
    const auto at = pagingCursor(row);
    if (!at || !first || *at < *first) older.push_back(std::move(row));
  }
  // The inner min keeps the unsigned subtraction from wrapping below zero. With 9,900 rows held
  // the room is 100, so a page of 200 older rows loses its first 100.
  const std::size_t room = kRowLimit - std::min(kRowLimit, asked->rows.size());
  // The newest of the page stand next to the rows held; the oldest go beyond the limit.
  if (older.size() > room) older.erase(older.begin(), older.end() - static_cast<long>(room));
  const bool full = asked->rows.size() + older.size() >= kRowLimit;
  // The answer held is const and may be shared, so the merge builds a new object instead of
  // changing rows under a reader.
  auto merged = std::make_shared<PriceOiAnalysis>(*asked);
  merged->rows = std::move(older);
  const std::size_t added = merged->rows.size();
  merged->rows.insert(merged->rows.end(), asked->rows.begin(), asked->rows.end());
  // A page that added nothing ends the paging, because the first row, and with it the cursor,
  // would stay the same and the next request would repeat this one.
  chart_.hasMoreHistory = page.hasMoreHistory && added > 0 && !full;
  // The rows in front shift every index: with 100 added, a pick at 5 moves to 105 and stays on its
  // bar.
  if (chart_.selected) *chart_.selected += added;
  answer_ = std::move(merged);
}

bool PriceOiCard::carryOlderRows(PriceOiAnalysis& fresh) {
  if (!answer_ || answer_->symbol != fresh.symbol || answer_->timeframe != fresh.timeframe ||
      fresh.rows.empty())
    return false;
  const auto& held = answer_->rows;
  const auto picked = chart_.selected && *chart_.selected < held.size()
                          ? pagingCursor(held[*chart_.selected])
                          : std::nullopt;
  const auto first = pagingCursor(fresh.rows.front());
  // Counts the held rows before the fresh answer's first bar, relying on both being oldest first.
  // Held bars 10, 20, 30, 40 and a fresh start at 30 give 2: bars 10 and 20 are carried, while 30
  // and 40 come from the fresh rows.
  std::size_t older = 0;
  if (first)
    while (older < held.size()) {
      const auto at = pagingCursor(held[older]);
      if (!at || *at >= *first) break;
      ++older;
    }
  if (older > 0) {
    // When not all older rows fit, the newest of them are taken, so that no gap opens before the
    // fresh rows.
    const std::size_t room = kRowLimit - std::min(kRowLimit, fresh.rows.size());
    const std::size_t kept = std::min(older, room);
    fresh.rows.insert(fresh.rows.begin(), held.begin() + static_cast<long>(older - kept),
                      held.begin() + static_cast<long>(older));
  }
  if (chart_.selected) {
    // The old index means nothing in the new rows, so the pick is found again by its cursor. If
    // its bar is gone or had no cursor, the pick stays cleared.
    chart_.selected.reset();
    for (std::size_t i = 0; picked && i < fresh.rows.size(); ++i)
      if (pagingCursor(fresh.rows[i]) == picked) {
        chart_.selected = i;
        break;
      }
  }
  return older > 0;
}

}  // namespace price_oi
