#include "analytics/confirmation/source_agreement/source_agreement_load.h"

#include "common/json_fields.h"
#include "common/preference_scope.h"
#include "core/session/session_state.h"
#include "platform/storage/preference_store.h"

namespace confirmation {
namespace {

using nlohmann::json;

std::optional<std::string> scopeOf(const core::SessionApi& api) {
  const auto& fields = api.session().fields();
  return common::preferenceScopeOf(fields.email, fields.tenantType, fields.tenantId);
}

// Read in order; a value of another type ends the reading there.
cards::StoredSettings storedSettings(platform::PreferenceStore* store,
                                     std::optional<std::string> scope,
                                     SourceAgreementState& state) {
  cards::StoredSettings settings(store, std::move(scope), "Source Agreement",
                                 cards::StoredSettings::OnWrongType::StopReading);
  // A whole number of hours the server can mean; anything else keeps the default.
  settings.whole(kSourceWindowKey, state.windowHours,
                 [](int hours) { return sourceWindowHours(json(hours)).has_value(); });
  settings.text(kSourceSortKey, state.sort);
  settings.flag(kSourceLegendKey, state.showLegend);
  return settings;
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
    : services_(std::move(services)),
      settings_(storedSettings(services_.preferences, scopeOf(services_.api), state_)),
      cycle_(
          services_.api, state_, "source agreement",
          {.loadingChanged = services_.onLoadingChanged, .changed = [this] { changed_.notify(); }},
          refreshGeneration) {
  followSharedSymbol();
  settings_.read();
  load();
}

// Answers still in flight are dropped with the load cycle.
SourceAgreementLoad::~SourceAgreementLoad() = default;

void SourceAgreementLoad::followSharedSymbol() {
  // The stored coin only fills an empty shared selection; the card then shows the selection's
  // and follows it (a coin never reloads: it filters the answer held). It is the dashboard's to
  // store.
  std::string stored = "ALL";
  if (const auto* store = settings_.store())
    if (auto text = common::storedText(store->get(settings_.key(kSourceSymbolKey)))) stored = *text;
  symbol_.setSymbol(stored);
  symbol_.useSharedSymbol(&services_.selection, [this] {
    state_.symbol = symbol_.symbol();
    changed_.notify();
  });
  state_.symbol = symbol_.symbol();
}

void SourceAgreementLoad::load() {
  const auto& zone = cycle_.api().session().fields().timeZone;
  cycle_.fetch<SourceAgreementAnswer>(
      sourceAgreementRequest(state_.windowHours, state_.sort, zone),
      [](json&& body) { return readSourceAgreementAnswer(body); },
      [this](SourceAgreementAnswer answer) {
        state_.answer = std::make_shared<const SourceAgreementAnswer>(std::move(answer));
      });
}

void SourceAgreementLoad::setRefreshGeneration(std::int64_t generation) {
  cycle_.setRefreshGeneration(generation, [this] { load(); });
}

void SourceAgreementLoad::chooseSort(const std::string& sort) {
  if (sort.empty() || sort == state_.sort) return;
  state_.sort = sort;
  settings_.write();
  load();
}

void SourceAgreementLoad::chooseWindow(int hours) {
  if (hours == state_.windowHours || !sourceWindowHours(json(hours))) return;
  state_.windowHours = hours;
  settings_.write();
  load();
}

void SourceAgreementLoad::selectSymbol(const std::string& symbol) {
  if (!selectConfirmationSymbol(symbol_, symbol, services_.linkedCoin)) return;
  state_.symbol = symbol_.symbol();
  changed_.notify();
}

void SourceAgreementLoad::toggleLegend() {
  state_.showLegend = !state_.showLegend;
  settings_.write();
  changed_.notify();
}

}  // namespace confirmation
