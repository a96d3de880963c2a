/*
 * Keeps one answer in step with the member's choices. start(), a new coin, timeframe or window, a
 * timer tick and a return to the foreground all lead to fetch(); its answer goes to apply(), which
 * takes over the answered coin and timeframe, and its end goes to ended(), which arms the next
 * refresh. The refresh chain therefore lives on loads ending, not on a repeating timer. Choices
 * must be in choices_ before load(), because fetch() builds the request from them, and inFlight_
 * makes a silent load give way to a running one.
 */
#include "analytics/price_oi/price_oi_card.h"

#include <exception>
#include <utility>

#include "analytics/macd/signal_history/signal_history_timing.h"
#include "analytics/scanner/scanner_card_answers.h"
#include "cards/linked_coin_service.h"
#include "common/debug_log.h"
#include "core/session/session_state.h"

namespace price_oi {

// With "5m" and the default 14 s offset, 12:03:00 aims at 12:05:14, a delay of 134 s; 12:05:05 is
// still within the offset, so it aims at the same moment, 9 s away.
std::chrono::milliseconds nextAlignedBarTime(std::string_view timeframe,
                                             std::chrono::system_clock::time_point now,
                                             std::chrono::milliseconds offset) {
  return macd::delayToNextBar(timeframe, now, offset);
}

// cycle_ is built from services_.api and status_, so both must stay declared before it in the
// class. Only the callback is moved out of host, which leaves refreshGeneration readable
// afterwards.
PriceOiCard::PriceOiCard(Services services, Host host)
    : services_(std::move(services)),
      cycle_(services_.api, status_, "price/oi analysis",
             {.loadingChanged = std::move(host.onLoadingChanged), .changed = [this] { changed(); }},
             host.refreshGeneration) {}

PriceOiCard::~PriceOiCard() {
  // Set before anything is stopped, so that a callback running during the teardown notifies no
  // listener and starts no load.
  disposed_ = true;
  cycle_.stop();
  older_ = {};
  refresh_.cancel();
  resume_.cancel();
  foregroundWatch_.reset();
}

void PriceOiCard::changed() {
  if (!disposed_) changed_.notify();
}

void PriceOiCard::start() {
  if (started_) return;
  started_ = true;
  foregroundWatch_ = services_.foreground.observe([this] { onForegroundChange(); });
  try {
    // If the read throws, the assignment never happens: choices_ keeps its defaults and the card
    // still starts and loads.
    choices_ = readPriceOiChoices(services_.preferences, services_.scope);
  } catch (const std::exception& error) {
    common::logDebug(std::string("Error loading Price/OI preferences: ") + error.what());
  }
  initialised_ = true;
  const auto own = choices_.symbol.empty() ? std::nullopt : std::optional(choices_.symbol);
  // The linked coin replaces the stored one in memory only; it reaches the preferences when
  // apply() accepts an answer. linkedSwitch_ carries the switch over to apply(), which can go back
  // to the card's own coin.
  if (auto coin = scanner::linkedCoinOverrideFor(linkedSwitch_, own, services_.linkedCoin,
                                                 services_.clock.now()))
    choices_.symbol = std::move(*coin);
  changed();
  load();
}

void PriceOiCard::setRefreshGeneration(std::int64_t generation) {
  cycle_.setRefreshGeneration(generation, [this] {
    // Before start() the choices are still the defaults, so a new generation must not load them.
    if (initialised_) load();
  });
}

void PriceOiCard::load(bool silent, bool keepHistory) { fetch(silent, keepHistory, false); }

void PriceOiCard::fetch(bool silent, bool keepHistory, bool timerRun) {
  if (disposed_) return;
  // A refresh never overlaps a load; a member's choice replaces the load in flight.
  if (silent && inFlight_) return;
  inFlight_ = true;
  // Copied because choices_.symbol can change before the answer arrives, and apply() has to
  // compare the answer with the coin really asked for.
  const std::string asked = choices_.symbol;
  const std::string timeZone =
      services_.api.signedIn() ? services_.api.session().fields().timeZone : std::string();
  std::optional<cards::LoadCycle::Quiet> quiet;
  // A failed silent refresh is shown only while there is no answer to display; otherwise the older
  // answer stays up undisturbed.
  if (silent) quiet = cards::LoadCycle::Quiet{.showFailure = [this] { return !answer_; }};
  cycle_.fetch<std::shared_ptr<PriceOiAnalysis>>(
      priceOiAnalysisRequest(choices_.windowHours, asked, choices_.timeframe, timeZone),
      [](nlohmann::json&& answer) -> platform::Result<std::shared_ptr<PriceOiAnalysis>> {
        auto read = std::make_shared<PriceOiAnalysis>(readPriceOiAnalysis(std::move(answer)));
        return read;
      },
      [this, asked, keepHistory](std::shared_ptr<PriceOiAnalysis> answer) {
        apply(asked, keepHistory, std::move(answer));
      },
      std::move(quiet));
  const auto run = cycle_.newest();
  cycle_.whenNewestEnds([this, run, timerRun] {
    if (disposed_ || run != cycle_.newest()) return;  // a newer load ends for both
    ended(timerRun);
  });
}

void PriceOiCard::ended(bool timerRun) {
  inFlight_ = false;
  const auto& status = answer_ ? answer_->health.status : std::nullopt;
  // The quick retry follows only a bar-aligned tick whose answer has a status other than
  // "CURRENT". The retry itself runs with timerRun false, so a service that stays behind gets one
  // extra request per tick, not one every 10 s. An absent status counts as no reason to retry.
  scheduleRefresh(timerRun && status && *status != "CURRENT");
  changed();
}

void PriceOiCard::apply(const std::string& asked, bool keepHistory,
                        std::shared_ptr<PriceOiAnalysis> answer) {
  const std::optional<std::string> askedSymbol =
      asked.empty() ? std::nullopt : std::optional(asked);
  const std::optional<std::string> answered =
      answer->symbol.empty() ? std::nullopt : std::optional(answer->symbol);
  if (auto back = chart::linkedCoinSwitchCheck(linkedSwitch_, askedSymbol, answered)) {
    // The service did not carry the linked coin: the card's own coin again, nothing shown.
    choices_.symbol = std::move(*back);
    load();
    return;
  }
  choices_.symbol = answer->symbol;
  choices_.timeframe = answer->timeframe;
  // Carried older rows keep the paging where it was: the next page is before them.
  const bool carried = keepHistory && carryOlderRows(*answer);
  // carryOlderRows() must run before answer_ is replaced, since it reads the rows held there, and
  // before this size check, since it lengthens the new rows. With 300 fresh rows and 9,800 older
  // ones it keeps 9,700, the total reaches 10,000 and paging stops.
  chart_.hasMoreHistory =
      (carried ? chart_.hasMoreHistory : answer->hasMoreHistory) && answer->rows.size() < kRowLimit;
  if (!keepHistory) {
    ++chartResets_;
    chart_.selected.reset();
    resetOlderHistoryDrag();
    chart_.stickToNewest = true;
  }
  answer_ = std::move(answer);
  save();
}

void PriceOiCard::scheduleRefresh(bool retrySoon) {
  refresh_.cancel();
  refreshDelay_.reset();
  // While the member is away nothing is armed, even when a load that began earlier ends now; the
  // load after the return arms the refresh again.
  if (disposed_ || !initialised_ || services_.foreground.away()) return;
  const auto delay = retrySoon ? std::chrono::milliseconds(kQuickRetry)
                               : nextAlignedBarTime(choices_.timeframe, services_.clock.now());
  refreshDelay_ = delay;
  refresh_ = services_.clock.after(delay, [this, retrySoon] {
    refreshDelay_.reset();
    // After a quick retry the bar-aligned schedule resumes.
    fetch(true, true, !retrySoon);
  });
}

void PriceOiCard::onForegroundChange() {
  if (disposed_) return;
  resume_.cancel();
  if (services_.foreground.away()) {
    refresh_.cancel();
    refreshDelay_.reset();
    return;
  }
  // A further change of state cancels this timer first, so quick switching back and forth ends in
  // one load. If another load is running when it fires, the silent one is skipped and the running
  // one's end arms the refresh.
  resume_ = services_.clock.after(kResumeDelay, [this] {
    if (disposed_ || services_.foreground.away()) return;
    load(true, true);
  });
}

void PriceOiCard::save() { writePriceOiChoices(services_.preferences, services_.scope, choices_); }

void PriceOiCard::chooseSymbol(const std::string& symbol) {
  if (symbol.empty() || symbol == choices_.symbol) return;
  choices_.symbol = symbol;
  changed();
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(symbol);
  save();
  load();
}

void PriceOiCard::chooseTimeframe(const std::string& timeframe) {
  if (timeframe.empty() || timeframe == choices_.timeframe) return;
  choices_.timeframe = timeframe;
  changed();
  save();
  load();
}

void PriceOiCard::chooseWindow(int hours) {
  if (!isPriceOiWindow(hours) || hours == choices_.windowHours) return;
  choices_.windowHours = hours;
  changed();
  save();
  load();
}

void PriceOiCard::chooseView(const std::string& view) {
  // The view is not part of the request, so the answer held serves the new view without a load.
  if (!isPriceOiView(view) || view == choices_.view) return;
  choices_.view = view;
  changed();
  save();
}

void PriceOiCard::toggleLegend() {
  choices_.showLegend = !choices_.showLegend;
  changed();
  save();
}

void PriceOiCard::chooseSummarySide(const std::string& side) {
  if (side == summarySide_) return;
  summarySide_ = side;
  changed();
}

// Unlike chooseSymbol(), the coin already in force is not turned away: the tap still has to switch
// to the Overview, and it loads again.
void PriceOiCard::openRankedSymbol(const std::string& symbol) {
  if (symbol.empty()) return;
  choices_.symbol = symbol;
  choices_.view = std::string(kOverviewView);
  changed();
  if (services_.linkedCoin) services_.linkedCoin->selectLinkedCoin(symbol);
  save();
  load();
}

}  // namespace price_oi
