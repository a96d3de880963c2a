/*
 * Carries a coin and a timeframe from the brief into another card by writing that card's stored
 * view and the dashboard's shared symbols, then opening its section. The order matters: stored
 * values go in first, the card key generation is raised next so that the remade card finds them,
 * and the section opens last. Optional services are checked before use, so a missing one skips its
 * own step and the rest still runs.
 */
#include "dashboard/workspaces/brief_hand_offs.h"

#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace dashboard {

// Without a store the change callback is not called at all. The key is used as it stands, unlike
// the scoped keys that the hand-offs' other writes use.
void updateScannerIntelligencePreferences(platform::PreferenceStore* store,
                                          const std::function<void(nlohmann::json&)>& change) {
  if (!store) return;
  nlohmann::json object = nlohmann::json::object();
  if (auto stored = store->get(kScannerIntelligencePreferencesKey); stored && stored->is_string()) {
    // Text that doesn't parse becomes a JSON null, which fails the object test below, so the
    // change starts from an empty object.
    auto decoded =
        platform::parseJson(stored->get_ref<const std::string&>()).value_or(nlohmann::json());
    if (decoded.is_object()) object = std::move(decoded);
  }
  change(object);
  // Stored as dumped text, not as a JSON object, because the read above accepts only a string.
  store->set(std::string(kScannerIntelligencePreferencesKey), object.dump());
}

BriefHandOffs::BriefHandOffs(HomeDashboardState& state, Services services)
    : state_(state), services_(std::move(services)) {}

std::string BriefHandOffs::timeframe() const {
  return services_.briefTimeframe ? services_.briefTimeframe() : std::string("1h");
}

void BriefHandOffs::write(std::string_view name, nlohmann::json value) {
  if (services_.preferences)
    services_.preferences->set(common::scopedPreferenceKey(name, services_.scope),
                               std::move(value));
}

void BriefHandOffs::link(const std::string& coin) {
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(coin);
}

void BriefHandOffs::writePriceOiHandOff(const std::string& coin, const std::string& timeframe) {
  write("dashboard_price_oi_symbol", coin);
  write("dashboard_price_oi_timeframe", timeframe);
  write("dashboard_price_oi_view", "OVERVIEW");
  write("dashboard_price_oi_summary_introduced_v1", true);
}

void BriefHandOffs::writeTrendTrackerHandOff(const std::string& coin) {
  write("dashboard_trend_tracker_view", "coins");
  write("dashboard_trend_tracker_symbol", coin);
  write("dashboard_trend_tracker_direction", "ALL");
  write("dashboard_trend_tracker_status", "ALL");
  write("dashboard_trend_tracker_lifecycle", "ALL");
  write("dashboard_trend_tracker_changed_within", 0);
}

// Goes through the shared read-change-store step, so the object's members other than these four
// keep their stored values.
void BriefHandOffs::writeScannerReplayHandOff(const std::string& coin,
                                              const std::string& timeframe) {
  updateScannerIntelligencePreferences(services_.preferences, [&](nlohmann::json& object) {
    object["view"] = "replay";
    object["symbol"] = coin;
    object["rotation_symbol_filter"] = coin;
    object["timeframe"] = timeframe;
  });
}

void BriefHandOffs::writePulseHeatmapView() { write("dashboard_market_pulse_view", "heatmap"); }

void BriefHandOffs::openPulseHeatmap() {
  writePulseHeatmapView();
  // The hold needs both the service and the clock, as its end is an absolute time: now plus 5
  // seconds. Without either, the heat map still opens.
  if (services_.linkedCoin && services_.clock)
    services_.linkedCoin->setHold(services_.clock->now() + kExploreHold);
  state_.marketPulseSymbol().setSharedSymbol("ALL");
  state_.setMarketPulseView("pulse");
  state_.raiseCardKeyGeneration();
  state_.openDashboardSection("market_pulse");
}

// Runs in three stages: find the segment and check that it is offered, link the coin, then prepare
// and open the card. In the branches that write stored values, this happens only with a coin;
// without one the section opens on what is already stored.
void BriefHandOffs::openBriefSegment(std::string_view segment,
                                     const std::optional<std::string>& given) {
  const auto& offering = state_.context().offering;
  struct Target {
    std::string_view segment, section, view;
  };
  constexpr Target kTargets[] = {
      {"market_confirmation", "market_confirmation", "confirmation"},
      {"source_agreement", "market_confirmation", "sources"},
      {"market_pulse", "market_pulse", "pulse"},
      {"scanner_breakout", "scanner_intelligence", "intelligence"},
      {"trend_tracker", "trend_tracker", ""},
      {"price_oi", "price_oi_analysis", ""},
  };
  const Target* target = nullptr;
  for (const auto& t : kTargets)
    if (t.segment == segment) target = &t;
  if (target) {
    // An empty view in the table means that the section alone decides; otherwise the exact view
    // must be offered. The test comes before the linking, so a segment that is not offered leaves
    // even the linked coin unchanged.
    const bool offered = target->view.empty()
                             ? offering.isSectionOffered(target->section)
                             : offering.isViewOffered(target->section, target->view);
    if (!offered) return;
  }
  // A missing coin and one of blanks both end up empty here. The empty text is still passed on to
  // the link, while hasCoin keeps it out of the stored values and shared symbols.
  const auto coin = std::string(common::trimAscii(given.value_or("")));
  const bool hasCoin = !coin.empty();
  link(coin);
  if (!target) return;
  if (segment == "market_confirmation") {
    state_.setSlotView("market_confirmation", "confirmation");
    // This call links the coin a second time and opens the section itself, so only the branch
    // without a coin opens it here.
    if (hasCoin)
      applyConfirmationSymbol({{"symbol", coin}});
    else
      state_.openDashboardSection("market_confirmation");
  } else if (segment == "source_agreement") {
    if (hasCoin) state_.confirmationSymbol().setSharedSymbol(coin);
    state_.setSlotView("market_confirmation", "sources");
    state_.openDashboardSection("market_confirmation");
  } else if (segment == "market_pulse") {
    if (hasCoin) {
      writePulseHeatmapView();
      state_.marketPulseSymbol().setSharedSymbol(coin);
    }
    state_.setMarketPulseView("pulse");
    // Raised only with a coin, since only then was the stored heat map view written for a new card
    // to read.
    if (hasCoin) state_.raiseCardKeyGeneration();
    state_.openDashboardSection("market_pulse");
  } else if (segment == "scanner_breakout") {
    if (hasCoin) {
      writeScannerReplayHandOff(coin, timeframe());
      cards::applyIntelligenceSymbol(state_.scannerSymbol(), coin);
    }
    state_.setScannerView("intelligence");
    if (hasCoin) state_.raiseCardKeyGeneration();
    state_.openDashboardSection("scanner_intelligence");
  } else if (segment == "trend_tracker") {
    if (hasCoin) {
      writeTrendTrackerHandOff(coin);
      state_.raiseCardKeyGeneration();
    }
    state_.openDashboardSection("trend_tracker");
  } else if (segment == "price_oi") {
    if (hasCoin) {
      writePriceOiHandOff(coin, timeframe());
      state_.raiseCardKeyGeneration();
    }
    state_.openDashboardSection("price_oi_analysis");
  }
}

// A map that is no object, or whose symbol is missing or not a string, counts as no coin. The link
// then gets empty text, while the shared symbol and the filter get "ALL".
void BriefHandOffs::applyConfirmationSymbol(const nlohmann::json& map) {
  std::string coin;
  // The contains test must come first: indexing a const JSON object with a missing key is
  // undefined.
  if (map.is_object() && map.contains("symbol") && map["symbol"].is_string())
    coin = std::string(common::trimAscii(map["symbol"].get<std::string>()));
  link(coin);
  const std::string target = coin.empty() ? "ALL" : coin;
  state_.confirmationSymbol().setSharedSymbol(target);
  if (services_.resetConfirmationFilter) services_.resetConfirmationFilter(target);
  state_.openDashboardSection("market_confirmation");
}

// The action holds a plain pointer to this object and a weak one to alive_, which expires when the
// object is destroyed. Testing it first keeps the pointer from being used afterwards; this relies
// on both happening on the same thread.
std::function<void(std::string, std::optional<std::string>)> BriefHandOffs::segmentAction() {
  return [this, alive = std::weak_ptr<int>(alive_)](std::string segment,
                                                    std::optional<std::string> coin) {
    if (!alive.expired()) openBriefSegment(segment, coin);
  };
}

std::function<void()> BriefHandOffs::exploreAction() {
  return [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) openPulseHeatmap();
  };
}

}  // namespace dashboard
