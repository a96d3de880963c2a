#include "analytics/confirmation/source_agreement/source_agreement_load.h"

#include <cmath>

#include "cards/shared_symbol_selection.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "common/texts/api_error_info.h"
#include "platform/storage/preference_store.h"

namespace confirmation {
namespace {

using nlohmann::json;

constexpr char kPreferenceFailure[] = "Error loading Source Agreement preferences: ";

std::string typeFailure(const char* key) {
  return std::string(kPreferenceFailure) + "the value under " + key + " is not of its type";
}

}  // namespace

core::ApiRequest sourceAgreementRequest(int windowHours, const std::string& sort,
                                        const std::string& timeZone) {
  core::ApiRequest request;
  request.path = kSourceAgreementPath;
  // In this order: the server's own examples name the window first.
  request.repeatedQuery = {{"window_hours", std::to_string(windowHours)}, {"sort", sort}};
  if (!timeZone.empty()) request.repeatedQuery.emplace_back("timezone", timeZone);
  request.shape = core::BodyShape::Object;
  return request;
}

SourceAgreementLoad::SourceAgreementLoad(Services services, std::int64_t refreshGeneration)
    : services_(std::move(services)), refreshGeneration_(refreshGeneration) {
  const auto& fields = services_.api.session().fields();
  scope_ = common::preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
  loadPreferences();
  load();
}

// Answers still in flight are dropped with the load's calls.
SourceAgreementLoad::~SourceAgreementLoad() = default;

std::string SourceAgreementLoad::key(const char* name) const {
  return common::scopedPreferenceKey(name, scope_);
}

void SourceAgreementLoad::loadPreferences() {
  const auto* store = services_.preferences;
  // The stored coin only fills an empty shared selection; the card then shows the selection's
  // and follows it (a coin never reloads: it filters the answer held).
  std::string stored = "ALL";
  if (store)
    if (auto text = common::storedText(store->get(key(kSourceSymbolKey)))) stored = *text;
  symbol_.setSymbol(stored);
  symbol_.useSharedSymbol(&services_.selection, [this] {
    state_.symbol = symbol_.symbol();
    changed_.notify();
  });
  state_.symbol = symbol_.symbol();
  if (!store) return;
  // Read in order; a value of another type ends the reading there.
  if (auto window = store->get(key(kSourceWindowKey))) {
    const bool whole = window->is_number_integer() ||
                       (window->is_number_float() && std::isfinite(window->get<double>()) &&
                        window->get<double>() == std::floor(window->get<double>()));
    if (!whole) {
      common::logDebug(typeFailure(kSourceWindowKey));
      return;
    }
    // A whole number of hours the server can mean; anything else keeps the default.
    state_.windowHours = sourceWindowHours(*window).value_or(kDefaultWindowHours);
  }
  if (auto sort = store->get(key(kSourceSortKey))) {
    if (!sort->is_string()) {
      common::logDebug(typeFailure(kSourceSortKey));
      return;
    }
    state_.sort = sort->get<std::string>();
  }
  if (auto legend = store->get(key(kSourceLegendKey))) {
    if (!legend->is_boolean()) {
      common::logDebug(typeFailure(kSourceLegendKey));
      return;
    }
    state_.showLegend = legend->get<bool>();
  }
}

void SourceAgreementLoad::savePreferences() {
  auto* store = services_.preferences;
  if (!store) return;
  store->set(key(kSourceWindowKey), state_.windowHours);
  store->set(key(kSourceSortKey), state_.sort);
  store->set(key(kSourceLegendKey), state_.showLegend);
}

void SourceAgreementLoad::setLoading(bool loading) {
  if (state_.loading == loading) return;
  state_.loading = loading;
  if (services_.onLoadingChanged) services_.onLoadingChanged(loading);
}

void SourceAgreementLoad::load() {
  const auto run = load_.begin();
  setLoading(true);
  changed_.notify();
  if (!services_.api.signedIn()) {
    setLoading(false);
    changed_.notify();
    return;
  }
  const auto& zone = services_.api.session().fields().timeZone;
  load_.keep(services_.api.call(
      sourceAgreementRequest(state_.windowHours, state_.sort, zone),
      [this, run](platform::Result<json> answer) { finish(run, std::move(answer)); }));
}

void SourceAgreementLoad::finish(cards::CardLoad::Run run, platform::Result<json> answer) {
  // An older load's answer: the newest one decides what shows and when the card is idle.
  if (!load_.current(run)) return;
  if (answer && answer->is_object()) {
    state_.answer =
        std::make_shared<const SourceAgreementAnswer>(readSourceAgreementAnswer(*answer));
    state_.errorText.reset();
  } else if (!answer && answer.error().kind == platform::Failure::Kind::Cancelled) {
    // The member who asked is gone; nothing to tell the next one.
  } else {
    const auto text =
        answer ? std::string("the answer is not a JSON object") : texts::errorText(answer.error());
    common::logDebug("Error fetching source agreement: " + text);
    state_.errorText = text;
  }
  setLoading(false);
  changed_.notify();
}

void SourceAgreementLoad::setRefreshGeneration(std::int64_t generation) {
  if (generation == refreshGeneration_) return;
  refreshGeneration_ = generation;
  load();
}

void SourceAgreementLoad::chooseSort(const std::string& sort) {
  if (sort.empty() || sort == state_.sort) return;
  state_.sort = sort;
  savePreferences();
  load();
}

void SourceAgreementLoad::chooseWindow(int hours) {
  if (hours == state_.windowHours || !sourceWindowHours(json(hours))) return;
  state_.windowHours = hours;
  savePreferences();
  load();
}

void SourceAgreementLoad::selectSymbol(const std::string& symbol) {
  if (!selectConfirmationSymbol(symbol_, symbol, services_.linkedCoin)) return;
  state_.symbol = symbol_.symbol();
  changed_.notify();
}

void SourceAgreementLoad::toggleLegend() {
  state_.showLegend = !state_.showLegend;
  savePreferences();
  changed_.notify();
}

}  // namespace confirmation
