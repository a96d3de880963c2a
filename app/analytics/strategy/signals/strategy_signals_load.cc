/*
 * Holds the card's answer, settings and open cards, and turns each member action into a new
 * settings value. The constructor starts the first fetch; later ones come from loadStrategySignals
 * directly or through the cycle's refresh generation. JSON becomes a typed answer on the worker,
 * then replaces the held one whole. The select methods and applyQuickFilter all pass through
 * updateSettings, so drawing and telling the host keep one order.
 */
#include "analytics/strategy/signals/strategy_signals_load.h"

#include <utility>

namespace strategy {

StrategySignalsLoad::StrategySignalsLoad(core::SessionApi api, Parameters parameters)
    : parameters_(std::move(parameters)),
      cycle_(std::move(api), state_, "strategy signals",
             {.loadingChanged =
                  [this](bool on) {
                    if (parameters_.onLoadingChanged) parameters_.onLoadingChanged(on);
                  },
              .changed = [this] { changed_.notify(); }},
             parameters_.refreshGeneration) {
  // Set directly, not through updateSettings, so the host isn't told its own settings back.
  state_.settings = parameters_.settings;
  loadStrategySignals();
}

// Stopped in the body, while the state and callbacks the cycle refers to still exist.
StrategySignalsLoad::~StrategySignalsLoad() { cycle_.stop(); }

const StrategySignalsAnswer& StrategySignalsLoad::answer() const {
  static const StrategySignalsAnswer kNone;
  return state_.answer ? *state_.answer : kNone;
}

void StrategySignalsLoad::loadStrategySignals() {
  using Shared = std::shared_ptr<const StrategySignalsAnswer>;
  // The parsing lambda captures nothing, so it can't touch this object from the worker. Replacing
  // the answer frees the old one once nobody shares it, and signal pointers into it then dangle.
  cycle_.fetch<Shared>(
      strategySignalsRequest(),
      [](nlohmann::json&& answer) -> platform::Result<Shared> {
        // On the worker: the JSON goes there too.
        return std::make_shared<const StrategySignalsAnswer>(readStrategySignalsAnswer(answer));
      },
      [this](Shared answer) { state_.answer = std::move(answer); });
}

void StrategySignalsLoad::setRefreshGeneration(std::int64_t generation) {
  cycle_.setRefreshGeneration(generation, [this] { loadStrategySignals(); });
}

void StrategySignalsLoad::updateSettings(const StrategySignalSettings& settings) {
  state_.settings = settings;
  changed_.notify();
  if (parameters_.onSettingsChanged) parameters_.onSettingsChanged(state_.settings);
}

void StrategySignalsLoad::selectCategory(StrategySignalCategory category) {
  auto settings = state_.settings;
  settings.category = category;
  updateSettings(settings);
}

void StrategySignalsLoad::selectSort(StrategySignalSort sort) {
  auto settings = state_.settings;
  settings.sort = sort;
  updateSettings(settings);
}

void StrategySignalsLoad::selectMinimumStrength(int minimum) {
  auto settings = state_.settings;
  settings.minimumStrength = minimum;
  updateSettings(settings);
}

void StrategySignalsLoad::selectSignalSymbol(const std::optional<std::string>& symbol) {
  auto settings = state_.settings;
  settings.symbol = symbol && !symbol->empty() ? *symbol : "ALL";
  updateSettings(settings);
  if (parameters_.selectLinkedCoin && settings.symbol != "ALL")
    parameters_.selectLinkedCoin(settings.symbol);
}

void StrategySignalsLoad::applyQuickFilter(std::string_view key) {
  // Qualified because the member of the same name hides the free function.
  updateSettings(strategy::applyQuickFilter(answer(), state_.settings, key));
}

void StrategySignalsLoad::toggleExpanded(const std::string& key) {
  // The signal's own card opens or closes in place: nothing else is drawn again.
  if (!state_.expanded.erase(key)) state_.expanded.insert(key);
}

}  // namespace strategy
