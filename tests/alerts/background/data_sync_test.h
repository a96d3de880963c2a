/*
 * Builds the surroundings in which the background service and its checks run inside a test.
 * DataSyncTest owns the doubles through shared pointers and passes them on in connections(), so a
 * test changes a store or reads the notifier on the very objects the code under test uses. SetUp
 * starts the exchange before it stores the session, because the record contains the exchange's
 * address. A derived fixture calls this SetUp first, returns if it failed, and then replaces the
 * routes it needs. The request helpers read the logs of both loopback servers, which add up over a
 * test.
 */
#pragma once
// What the data-sync service's tests stand on: the loopback service and exchange, a manual
// clock, the two stores in memory, a notifier that records, and the session record the screens
// would hand over. Every server list answers empty until a test routes it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/background/data_sync_connections.h"
#include "alerts/notices/alert_notifications.h"
#include "core/session/background_sync.h"
#include "support/fakes/fake_exchange.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace data_sync_test {

using support::FakeService;

// An absent key is a successful read of an empty optional, while `failReads` turns every read into
// a failure, so a test can tell "no record" from "store not readable". Removing is unaffected by
// the flag and succeeds for an absent key too.
class MemoryKeyStore final : public alerts::background::DataSyncKeyStore {
 public:
  platform::Result<std::optional<std::string>> read(const std::string& key) override {
    if (failReads) return std::unexpected(platform::Failure::plain("The key store is locked"));
    const auto it = values.find(key);
    if (it == values.end()) return std::optional<std::string>();
    return std::optional(it->second);
  }
  platform::Result<void> remove(const std::string& key) override {
    values.erase(key);
    return {};
  }
  std::map<std::string, std::string> values;
  bool failReads = false;
};

class MemoryPreferences final : public alerts::background::DataSyncPreferences {
 public:
  // Just counts the call: `values` is already current, so there is nothing to fetch.
  platform::Result<void> reload() override {
    ++reloads;
    return {};
  }
  std::optional<nlohmann::json> get(std::string_view key) const override {
    // The map is keyed by std::string without a transparent comparator, hence the copy of the view
    // for the lookup.
    const auto it = values.find(std::string(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  platform::Result<void> set(const std::string& key, nlohmann::json value) override {
    values[key] = std::move(value);
    return {};
  }
  std::map<std::string, nlohmann::json> values;
  int reloads = 0;
};

class RecordingNotifier final : public alerts::background::BackgroundNotifier {
 public:
  struct Shown {
    alerts::AlertNotice notice;
    bool sound;
  };
  // Keeps every notice in order, including a repeated key. A test that finds one entry has thus
  // shown that the caller did not ask twice.
  void show(const alerts::AlertNotice& notice, bool sound) override {
    shown.push_back({notice, sound});
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.notice.key);
    return out;
  }
  std::vector<Shown> shown;
};

class DataSyncTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // An ASSERT in the base SetUp returns from that function alone; without this check the lines
    // below would go on with a fixture that is not set up.
    if (HasFatalFailure()) return;
    http_ = platform::HttpClient::create(clock_);
    auto started = support::FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    announcements("[]");
    service_->route("GET", "/tenant/notifications",
                    FakeService::Response::json(200, R"({"alert_sound_enabled":true})"));
    priceAlerts("[]");
    service_->route("GET", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(200, R"({"alerts":[]})"));
    storeSession("tok-A");
  }

  // `items` is a whole JSON array as text and is inserted as it is: "[]" gives {"data":[]}.
  void announcements(const std::string& items) {
    service_->route("GET", "/dashboard/common-announcements",
                    FakeService::Response::json(200, R"({"data":)" + items + "}"));
  }
  void priceAlerts(const std::string& alerts) {
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(200, R"({"alerts":)" + alerts + "}"));
  }
  // The record the screens hand over; the server base with a trailing "/" as a member may type.
  void storeSession(const std::string& token, const std::string& locale = "en") {
    // Overwrites the record under the one session key, so calling it during a test stands for the
    // screens replacing the session. It needs `exchange_` to be started.
    keyStore_->values[core::kDataSyncSessionKey] = core::dataSyncSessionRecord(
        token, service_->baseUrl() + "/", exchange_->urlFor("fapi.binance.com"), locale, "UTC");
  }
  bool hasSession() const { return keyStore_->values.contains(core::kDataSyncSessionKey); }

  // `http_` is null until SetUp has run, so this is called after it.
  alerts::background::DataSyncConnections connections() {
    return {clock_, http_, keyStore_, preferences_, notifier_, "Vantyr"};
  }

  // Matches method and path exactly and counts requests whatever their answer was.
  size_t requestsTo(const std::string& method, const std::string& path) const {
    size_t count = 0;
    for (const auto& request : service_->requests())
      count += request.method == method && request.path == path;
    return count;
  }
  std::vector<FakeService::Request> exchangeRequests(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (const auto& request : exchange_->requestsTo("fapi.binance.com"))
      if (request.path == path) out.push_back(request);
    return out;
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<platform::HttpClient> http_;
  std::unique_ptr<support::FakeExchange> exchange_;
  std::shared_ptr<MemoryKeyStore> keyStore_ = std::make_shared<MemoryKeyStore>();
  std::shared_ptr<MemoryPreferences> preferences_ = std::make_shared<MemoryPreferences>();
  std::shared_ptr<RecordingNotifier> notifier_ = std::make_shared<RecordingNotifier>();
};

}  // namespace data_sync_test
