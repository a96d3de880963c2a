#pragma once
// The Scanner Intelligence card's state: one per card on screen, changed only by its
// ScannerIntelligenceCard. The answer is the server's object, decoded and cut off the main loop
// and never changed once shown (a change makes a new one), so views and exports may hold it
// past the next load.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/intelligence_index.h"
#include "analytics/scanner/intelligence/pending_linked_coin.h"
#include "cards/load_cycle.h"

namespace scanner {

// In the tabs' order; stored by name.
enum class IntelligenceView {
  rotation,
  funnel,
  replay,
  leaders,
  confluence,
  outcomes,
  recentBreakouts
};
inline constexpr std::array<IntelligenceView, 7> kIntelligenceViews = {
    IntelligenceView::rotation,       IntelligenceView::funnel,     IntelligenceView::replay,
    IntelligenceView::leaders,        IntelligenceView::confluence, IntelligenceView::outcomes,
    IntelligenceView::recentBreakouts};

// The stored name ("rotation" ... "recentBreakouts").
std::string_view intelligenceViewName(IntelligenceView view);
std::optional<IntelligenceView> intelligenceViewFromName(std::string_view name);
// The `view` the server is asked for and echoes; recentBreakouts is never asked ("metadata").
std::string_view intelligenceRequestViewName(IntelligenceView view);
// The five views over all coins, narrowed by rotationSymbolFilter; replay and recentBreakouts
// follow one coin.
bool isCrossSymbolView(IntelligenceView view);

inline constexpr std::string_view kAllSymbols = "ALL";

// The touched bar of the replay chart and where the pointer was.
struct ChartSelection {
  int index = 0;
  double x = 0;
  double y = 0;
  friend bool operator==(const ChartSelection&, const ChartSelection&) = default;
};

// `loading` is set from the start: the card shows its loading body until the first answer.
struct ScannerIntelligenceCardState : cards::CardStatus {
  ScannerIntelligenceCardState() { loading = true; }
  IntelligenceView view = IntelligenceView::leaders;
  std::optional<std::string> symbol;  // the replay coin and the request's symbol
  std::string rotationSymbolFilter = std::string(kAllSymbols);
  std::string confluenceDirection = std::string(kAllSymbols);  // not stored
  std::optional<std::string> timeframe;                        // none: the server chooses
  int windowHours = 24;
  bool showLegend = true;
  std::string direction = std::string(kAllSymbols);
  std::string event = std::string(kAllSymbols);
  double minimumConfidence = 0.0;
  std::string leaderSort = "opportunity";
  std::string leaderSide = "BULLISH";  // not stored
  int leaderLimit = 12;
  // The last applied answer: an object, its lists cut to kIntelligenceRowLimit rows.
  std::shared_ptr<const nlohmann::json> answer;
  // The answer's rows read once, for the row selection; it belongs to `answer` only while its
  // source is that answer (a cleared copy has none).
  std::shared_ptr<const IntelligenceIndex> index;
  bool refreshing = false;
  std::optional<std::chrono::system_clock::time_point> lastRefreshedAt;
  std::optional<ChartSelection> chartSelection;  // not stored; every applied answer clears it
  std::uint64_t requestCounter = 0;              // the newest load's number
  std::optional<std::string> inFlightKey;        // the load that an equal one joins
  std::int64_t recentBreakoutsGeneration = 0;    // the embedded feed's refresh counter
  bool recentBreakoutsOpened = false;            // the feed stays alive from then on
  bool exportingImage = false;
  bool preferencesLoaded = false;
  PendingLinkedCoin pendingLinkedCoin;
};

// Every list of an answer stops here, but the rotation's cells: one per coin and observation
// time, as many as the rotation map draws (200 coins by 300 times).
inline constexpr std::size_t kIntelligenceRowLimit = 10000;
inline constexpr std::size_t kRotationCellLimit = 60000;

// `symbol` | `timeframe` | windowHours | the request's view name; empty texts for none.
std::string intelligenceRequestKey(const ScannerIntelligenceCardState& state);

// A copy without the per-coin data (replay, trade outcomes, follow-through, last update);
// none for none.
std::shared_ptr<const nlohmann::json> clearIntelligenceViewData(
    const std::shared_ptr<const nlohmann::json>& answer);

}  // namespace scanner
