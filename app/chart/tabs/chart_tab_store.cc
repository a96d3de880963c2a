/*
 * Keeps one chart's tab setups on the device and on the server, both stamped with revision_. A
 * save raises the revision first and then writes the copies from it; a sync compares it with the
 * server's and either takes over the server's setups or pushes the device's. revision_ starts at 0
 * and learns the stored value in readLocalChartTabs, so that read has to come before a sync, or a
 * server envelope above 0 replaces the device copy unseen.
 */
#include "chart/tabs/chart_tab_store.h"

#include <chrono>
#include <utility>

#include "common/preference_sync/ui_preference_client.h"
#include "platform/json_worker.h"

namespace chart {

namespace {

std::optional<std::int64_t> integerRevision(const nlohmann::ordered_json& value) {
  if (!value.is_object()) return std::nullopt;
  auto it = value.find("t");
  if (it == value.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

nlohmann::ordered_json envelope(std::int64_t t, const TabSetups& setups) {
  nlohmann::ordered_json out;
  out["t"] = t;
  out["tabs"] = tabSetupsToJson(setups);
  return out;
}

}  // namespace

// From 1000 at time 1500 the next revision is 1500; from 1500 at 1500 it is 1501, and from 2000 at
// 1500 it is 2001.
std::int64_t nextTabRevision(std::int64_t old, std::int64_t nowMs) {
  return old < nowMs ? nowMs : old + 1;
}

ChartTabStore::ChartTabStore(platform::PreferenceStore& preferences, std::string keyScope,
                             std::optional<core::SessionApi> api,
                             std::shared_ptr<platform::Clock> clock)
    : preferences_(preferences),
      keyScope_(std::move(keyScope)),
      api_(std::move(api)),
      clock_(std::move(clock)) {}

std::string ChartTabStore::localKey() const { return std::string(kChartTabSetupsKey) + keyScope_; }

TabSetups ChartTabStore::readLocalChartTabs() {
  const auto stored = preferences_.get(localKey());
  if (!stored || !stored->is_string()) return {};
  // Unreadable text becomes JSON null, which has no revision, so revision_ stays as it was.
  auto parsed = platform::parseOrderedJson(stored->get_ref<const std::string&>())
                    .value_or(nlohmann::ordered_json());
  const auto t = integerRevision(parsed);
  if (!t) return {};
  revision_ = *t;
  auto tabs = parsed.find("tabs");
  return tabs == parsed.end() ? TabSetups{} : tabSetupsFromJson(*tabs);
}

void ChartTabStore::writeLocalChartTabs(const TabSetups& setups) {
  preferences_.set(localKey(), envelope(revision_, setups).dump());
}

void ChartTabStore::saveChartTabs(const TabSetups& setups, bool toServer) {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(clock_->now().time_since_epoch()).count();
  revision_ = nextTabRevision(revision_, now);
  writeLocalChartTabs(setups);
  if (toServer && signedIn()) put(envelope(revision_, setups));
}

// Dereferences api_, so callers check signedIn() first.
void ChartTabStore::put(nlohmann::ordered_json value) {
  // A later save carries every setup, so it may take the place of one still on its way.
  putCall_ = common::preference_sync::putUiPreference(
      *api_, kServerChartTabsKey, platform::parseJson(value.dump()).value_or(nlohmann::json()),
      [](auto) {});
}

void ChartTabStore::syncChartTabs(std::function<void(std::optional<TabSetups>)> done) {
  if (!signedIn()) {
    done(std::nullopt);
    return;
  }
  getCall_ = common::preference_sync::getUiPreference(
      *api_, kServerChartTabsKey, [this, done = std::move(done)](auto result) {
        if (!result) {
          done(std::nullopt);
          return;
        }
        // A preference the server does not hold becomes null and so reaches the push below.
        const nlohmann::ordered_json value =
            result->has_value() ? nlohmann::ordered_json(**result) : nlohmann::ordered_json();
        if (const auto t = integerRevision(value); t && *t >= revision_) {
          if (*t == revision_) {
            done(std::nullopt);
            return;
          }
          auto tabs = value.find("tabs");
          auto setups = tabs == value.end() ? TabSetups{} : tabSetupsFromJson(*tabs);
          // Set before the write, which stamps the device copy with revision_.
          revision_ = *t;
          writeLocalChartTabs(setups);
          done(std::move(setups));
          return;
        }
        // At 0 no save is known here, so nothing is pushed. With 1500 here and 1200 on the server,
        // the device copy goes up as 1500.
        if (revision_ > 0) {
          const auto local = readLocalChartTabs();
          put(envelope(revision_, local));
        }
        done(std::nullopt);
      });
}

}  // namespace chart
