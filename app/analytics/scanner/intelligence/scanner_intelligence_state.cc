/*
 * Maps each view to the name it is stored and requested by, builds the key that tells equal loads
 * apart from different ones, and strips per-coin data from an answer. The key takes its last part
 * from the request name, which in turn falls back on the stored name.
 */
#include "analytics/scanner/intelligence/scanner_intelligence_state.h"

namespace scanner {

std::string_view intelligenceViewName(IntelligenceView view) {
  switch (view) {
    case IntelligenceView::rotation:
      return "rotation";
    case IntelligenceView::funnel:
      return "funnel";
    case IntelligenceView::replay:
      return "replay";
    case IntelligenceView::leaders:
      return "leaders";
    case IntelligenceView::confluence:
      return "confluence";
    case IntelligenceView::outcomes:
      return "outcomes";
    case IntelligenceView::recentBreakouts:
      return "recentBreakouts";
  }
  return "leaders";
}

std::optional<IntelligenceView> intelligenceViewFromName(std::string_view name) {
  // Compares against the names the other direction returns, so both stay in step; the match is
  // exact, and an unknown or empty text gives none.
  for (auto view : kIntelligenceViews)
    if (intelligenceViewName(view) == name) return view;
  return std::nullopt;
}

std::string_view intelligenceRequestViewName(IntelligenceView view) {
  return view == IntelligenceView::recentBreakouts ? "metadata" : intelligenceViewName(view);
}

bool isCrossSymbolView(IntelligenceView view) {
  return view != IntelligenceView::replay && view != IntelligenceView::recentBreakouts;
}

std::string intelligenceRequestKey(const ScannerIntelligenceCardState& state) {
  // Separators stay when a part is empty: coin BTC without a timeframe over 24 hours in the
  // leaders view gives BTC||24|leaders.
  return state.symbol.value_or("") + "|" + state.timeframe.value_or("") + "|" +
         std::to_string(state.windowHours) + "|" +
         std::string(intelligenceRequestViewName(state.view));
}

std::shared_ptr<const nlohmann::json> clearIntelligenceViewData(
    const std::shared_ptr<const nlohmann::json>& answer) {
  if (!answer) return nullptr;
  // A deep copy, because views may still hold the old answer.
  auto cleared = std::make_shared<nlohmann::json>(*answer);
  // Indexing by a text key throws on an array or a number, so a non-object copy goes back as it
  // is.
  if (!cleared->is_object()) return cleared;
  (*cleared)["replay"] = nlohmann::json::array();
  (*cleared)["trade_outcomes"] = nlohmann::json::array();
  (*cleared)["follow_through_episodes"] = nlohmann::json::object();
  (*cleared)["follow_through_summary"] = nullptr;
  (*cleared)["last_updated"] = nullptr;
  return cleared;
}

}  // namespace scanner
