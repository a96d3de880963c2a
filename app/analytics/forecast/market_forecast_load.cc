/*
 * Turns the card's settings and the session into one query, keeps it loaded, and folds the answers
 * back into it. Construction fills the query before it watches the session, fetches and starts the
 * timer. Later, ticks, filter changes and session changes lead to fetch() when data is needed, and
 * fetch() builds its request from query_ as it stands then. So a change has to be written to
 * query_ before fetch() is called.
 */
#include "analytics/forecast/market_forecast_load.h"

#include <algorithm>
#include <memory>

#include "common/json_fields.h"
#include "core/session/session_state.h"

namespace forecast {
namespace {

bool offeredPageSize(int size) { return size == 10 || size == 25 || size == 50; }

}  // namespace

bool sessionHasFullView(const core::SessionState& session) {
  return session.fields().isAdmin || session.fields().isSubadmin;
}

// cycle_ is handed query_ and callbacks that capture this object, so query_ has to stay declared
// before cycle_, and the object must stay at one address.
MarketForecastLoad::MarketForecastLoad(Services services, const MarketForecastSettings& settings)
    : services_(std::move(services)),
      cycle_(services_.api, query_, "market forecast",
             {.changed = [this] { changed(); },
              // No forecasts beside the error.
              .failed = [this](const platform::Failure&) { query_.payload.reset(); }}) {
  auto& session = services_.api.session();
  sessionKey_ = services_.api.sessionKey();
  query_.fullView = sessionHasFullView(session);
  // An index outside the three views is pulled to the nearest one, so 7 becomes 2. Without the
  // full view the stored index is ignored.
  query_.view = query_.fullView ? static_cast<ForecastView>(std::clamp(settings.viewIndex, 0, 2))
                                : ForecastView::Forecast;
  query_.symbol = settings.symbol;
  if (auto* linked = services_.linkedCoin) {
    linked->restoreLinkedCoin();
    // A linked coin wins over the stored symbol only while linking is on and the coin is neither
    // empty nor the same. The pending mark therefore stays off when the settings already carry
    // that coin, as they do after a snapshot() taken with it.
    if (linked->linkingOn() && linked->linkedCoin() && !linked->linkedCoin()->empty() &&
        *linked->linkedCoin() != settings.symbol) {
      query_.symbol = *linked->linkedCoin();
      query_.linkedSymbolPending = true;
    }
  }
  query_.horizon = settings.horizon;
  query_.book = settings.book;
  query_.direction = settings.direction;
  query_.minimumProbability = settings.minimumProbability;
  query_.tradeDirection = settings.tradeDirection;
  query_.tradeTimeframe = settings.tradeTimeframe;
  query_.rateAvailability = settings.rateAvailability;
  query_.validationMetric = settings.validationMetric;
  query_.pageSize = offeredPageSize(settings.pageSize) ? settings.pageSize : 10;
  query_.readiness = settings.readiness;
  query_.quality = settings.quality;
  // Pages count from 1, so a stored 0 becomes 1.
  for (int i = 0; i < kForecastViewCount; ++i)
    query_.pages[i] = std::clamp(settings.pages[i], 1, kMaxForecastPage);

  sessionWatch_ = session.observe([this] { onSession(); });
  fetch();
  // The forecast refresh is a steady minute: r = 0.5 leaves the period unspread.
  timer_.emplace(
      services_.clock, services_.foreground, kForecastRefreshPeriod, [this] { tick(); },
      [] { return 0.5; });
}

MarketForecastLoad::~MarketForecastLoad() {
  // Set before stop(), so that a notification raised while closing ends in changed(). It also
  // covers member teardown, where changed_ is destroyed before cycle_ because it is declared
  // later.
  disposed_ = true;
  cycle_.stop();
}

void MarketForecastLoad::changed() {
  if (!disposed_) changed_.notify();
}

void MarketForecastLoad::tick() {
  // With no active_ callback set, the card counts as active.
  if (active_ && !active_()) return;
  fetch();
}

void MarketForecastLoad::fetch(bool force) {
  if (!cycle_.signedIn()) return;
  if (query_.loading && !force) return;
  query_.reloadNeeded = false;
  core::ApiRequest request;
  request.path = forecastRequestPath(query_);
  request.shape = core::BodyShape::Object;
  // Answers carry every coin's evidence: megabytes, decoded off the main loop.
  request.decodeOffMainThread = true;
  cycle_.fetch<std::shared_ptr<const nlohmann::json>>(
      std::move(request),
      [](nlohmann::json&& answer) {
        return std::make_shared<const nlohmann::json>(std::move(answer));
      },
      [this](std::shared_ptr<const nlohmann::json> answer) { apply(std::move(answer)); });
}

void MarketForecastLoad::apply(std::shared_ptr<const nlohmann::json> answer) {
  applyForecastAnswer(query_, std::move(answer));
  // The flag comes from applying the answer. fetch() clears it before sending, so one cleared
  // filter causes one extra request, and the call is forced because the query may still be marked
  // as loading.
  if (!query_.reloadNeeded) return;
  // A cleared filter of a server-paged query: its first page again, in the same busy state.
  query_.pages = {1, 1, 1};
  query_.payload.reset();
  fetch(true);
}

void MarketForecastLoad::changeFilters(const std::function<void(ForecastQuery&)>& mutation,
                                       bool resetPages) {
  const auto& pagination =
      query_.payload ? common::memberOrNull(*query_.payload, "pagination") : nlohmann::json();
  // Decided before the mutation, from the answer on screen. A non-empty "pagination" object means
  // the server holds the other rows, so a new filter needs a request; an absent or empty one means
  // the rows are already here.
  const bool reload = !query_.payload || (pagination.is_object() && !pagination.empty());
  mutation(query_);
  if (resetPages) query_.pages = {1, 1, 1};
  // Dropped before changed(), so listeners don't draw the old rows under the new filters.
  if (reload) query_.payload.reset();
  changed();
  scrollTop_.notify();
  if (reload) fetch(true);
}

MarketForecastSettings MarketForecastLoad::snapshot() const {
  MarketForecastSettings settings;
  settings.viewIndex = static_cast<int>(query_.view);
  settings.symbol = query_.symbol;
  settings.horizon = query_.horizon;
  settings.book = query_.book;
  settings.direction = query_.direction;
  settings.minimumProbability = query_.minimumProbability;
  settings.tradeDirection = query_.tradeDirection;
  settings.tradeTimeframe = query_.tradeTimeframe;
  settings.rateAvailability = query_.rateAvailability;
  settings.validationMetric = query_.validationMetric;
  settings.readiness = query_.readiness;
  settings.quality = query_.quality;
  settings.pageSize = query_.pageSize;
  settings.pages = query_.pages;
  return settings;
}

void MarketForecastLoad::setReloadTick(int tick) {
  cycle_.setRefreshGeneration(tick, [this] { fetch(); });
}

void MarketForecastLoad::onSession() {
  const bool fullView = sessionHasFullView(services_.api.session());
  const std::string key = services_.api.sessionKey();
  // Both are compared because the flags can change while the key stays the same. Other session
  // changes keep the filters and the loaded answer.
  if (key == sessionKey_ && fullView == query_.fullView) return;
  sessionKey_ = key;
  query_.fullView = fullView;
  cycle_.stop();  // a running answer belongs to the member before
  query_.payload.reset();
  query_.facets = nlohmann::json::object();
  query_.errorText.reset();
  query_.view = ForecastView::Forecast;
  for (auto* filter : {&query_.symbol, &query_.book, &query_.tradeDirection, &query_.tradeTimeframe,
                       &query_.rateAvailability, &query_.validationMetric})
    filter->clear();
  query_.quality = {};
  query_.readiness = {};
  query_.pages = {1, 1, 1};
  query_.linkedSymbolPending = false;
  changed();
  // After the session's other listeners have seen the change.
  resetLoad_ = services_.clock.after(std::chrono::milliseconds(0), [this] { fetch(true); });
}

}  // namespace forecast
