#pragma once
// Runs the server choice for one ServerConfig: health probes (/health, 4 s, {"status": "ok"}),
// the automatic choice (the healthy region with the lowest sort order), the choice at start,
// switching with the session check (/profile, 4 s), the periodic re-check and the follow-up of
// the slow-server watchdog. Its requests go through its own HTTP client, never the REST client.
// Main-loop thread; answers for a configuration or chooser that is gone are dropped.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/region_registry.h"
#include "core/server/server_config.h"
#include "core/server/server_region.h"
#include "platform/net/http_client.h"
#include "platform/storage/preference_store.h"

namespace core {

inline constexpr std::string_view kRegionPreferenceKey = "server_region_preference_v1";
inline constexpr std::string_view kAutomaticRegion = "automatic";
inline constexpr std::chrono::milliseconds kProbeTimeLimit{4000};
inline constexpr std::size_t kHealthBodyLimit = 16 * 1024;

// The status codes of a failed choice or switch.
namespace server_status {
inline constexpr std::string_view kRegistryUnavailable = "registry_unavailable";
inline constexpr std::string_view kNoHealthyServer = "no_healthy_server";
inline constexpr std::string_view kSessionNotAccepted = "session_not_accepted";
inline constexpr std::string_view kUntrustedServer = "untrusted_server";
inline constexpr std::string_view kServerCheckFailed = "server_check_failed";
// No server could be used and at least one refused for its TLS certificate.
inline constexpr std::string_view kCertificateRefused = "certificate_refused";
}  // namespace server_status

class ServerChoice : public std::enable_shared_from_this<ServerChoice> {
 public:
  using Token = ServerConfig::Token;
  using Regions = std::vector<ServerRegion>;

  static std::shared_ptr<ServerChoice> create(ServerConfig& config,
                                              platform::PreferenceStore& preferences,
                                              std::shared_ptr<platform::HttpClient> http);
  ServerChoice(const ServerChoice&) = delete;
  ServerChoice& operator=(const ServerChoice&) = delete;

  // The operations ServerConfig forwards to the chooser in `slot` (empty until it is made; while
  // empty they answer false).
  using Slot = std::shared_ptr<std::shared_ptr<ServerChoice>>;
  static ServerConfig::Operations operationsOf(Slot slot);

  // The milliseconds of a healthy answer, or none.
  void probeServerHealth(const ServerRegion& region, std::function<void(std::optional<int>)> done);
  // The region alone when it exists and is healthy; records the latency.
  void probeRegion(const std::string& code, std::function<void(Regions)> done);
  // The healthy regions (all but `leaveOut`) in choice order; probes run at once.
  void probeAllServers(const std::optional<std::string>& leaveOut,
                       std::function<void(Regions)> done);
  std::string normaliseRegionPreference(const std::optional<std::string>& stored) const;
  bool applyServerRegion(const ServerRegion& region);
  void checkSessionOnServer(const ServerRegion& region, const std::string& token,
                            std::function<void(bool)> done);

  // Registry (server, else cache), preference, probes; failures only set the status.
  void chooseServerAtStart(std::function<void()> done);
  void selectServerRegion(const std::string& choice, const Token& token,
                          std::function<void(bool)> done);
  void switchToAnotherServer(const Token& token, std::function<void(bool)> done);
  void recheckServer(const Token& token, std::function<void(bool)> done);
  void isCurrentServerHealthy(std::function<void(bool)> done);

 private:
  ServerChoice(ServerConfig& config, platform::PreferenceStore& preferences,
               std::shared_ptr<platform::HttpClient> http);

  // Sends with the chooser's client; `done` runs only while chooser and configuration live.
  void send(platform::HttpRequest request,
            std::function<void(platform::Result<platform::HttpResponse>)> done);
  // Loads the registry from the servers; false at once while another load runs.
  void loadRegistry(std::function<void(bool)> done);
  void storePreference(const std::string& preference);
  void resolvePreferredServer(const std::string& preference,
                              std::function<void(std::optional<ServerRegion>)> done);
  void takeFirstAccepting(std::shared_ptr<Regions> candidates, size_t index, std::string token,
                          std::function<void(std::optional<ServerRegion>)> done);
  void finishSelect(std::optional<std::string> status, bool switched,
                    const std::function<void(bool)>& done);
  void trySwitchTo(std::shared_ptr<Regions> healthy, size_t index, Token token,
                   std::function<void(bool)> done);
  // `status`, or the refused certificate when one was met since the last choice ended.
  std::string failedStatus(std::string_view status);

  ServerConfig& config_;
  platform::PreferenceStore& preferences_;
  std::shared_ptr<platform::HttpClient> http_;
  std::map<std::uint64_t, platform::RequestHandle> requests_;  // in flight
  std::uint64_t nextRequest_ = 1;
  std::unique_ptr<RegionRegistryLoad> registryLoad_;  // at most one at a time
  bool certificateRefused_ = false;                   // since the last choice ended
};

// The watchdog's give-up: with "automatic" switch to another server (`switched` reports the
// outcome; false means offer another server); with a fixed region only the offer. Nothing
// without a token, with fewer than two regions or while a switch runs.
enum class SlowServerOutcome { Switched, OfferOtherServer };
void switchAfterSlowServer(ServerConfig& config, const ServerConfig::Token& token,
                           std::function<void(SlowServerOutcome)> report);

}  // namespace core
