#include "core/server/server_choice.h"

#include <algorithm>

#include "core/build_config.h"
#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "platform/json_worker.h"

namespace core {
namespace {

bool healthyAnswer(const platform::HttpResponse& response) {
  if (response.status < 200 || response.status > 299) return false;
  auto text = response.text();
  if (!text) return false;
  auto parsed = platform::parseJson(*text);
  if (!parsed || !parsed->is_object()) return false;
  const auto status = parsed->find("status");
  return status != parsed->end() && status->is_string() && status->get<std::string>() == "ok";
}

bool hasToken(const ServerConfig::Token& token) { return token && !token->empty(); }

}  // namespace

std::shared_ptr<ServerChoice> ServerChoice::create(ServerConfig& config,
                                                   platform::PreferenceStore& preferences,
                                                   std::shared_ptr<platform::HttpClient> http) {
  return std::shared_ptr<ServerChoice>(new ServerChoice(config, preferences, std::move(http)));
}

ServerChoice::ServerChoice(ServerConfig& config, platform::PreferenceStore& preferences,
                           std::shared_ptr<platform::HttpClient> http)
    : config_(config), preferences_(preferences), http_(std::move(http)) {}

ServerConfig::Operations ServerChoice::operationsOf(Slot slot) {
  ServerConfig::Operations ops;
  ops.recheckServer = [slot](ServerConfig&, const Token& token, std::function<void(bool)> done) {
    if (auto choice = *slot)
      choice->recheckServer(token, std::move(done));
    else
      done(false);
  };
  ops.isCurrentServerHealthy = [slot](ServerConfig&, std::function<void(bool)> done) {
    if (auto choice = *slot)
      choice->isCurrentServerHealthy(std::move(done));
    else
      done(false);
  };
  ops.selectServerRegion = [slot](ServerConfig&, const std::string& choice, const Token& token,
                                  std::function<void(bool)> done) {
    if (auto chooser = *slot)
      chooser->selectServerRegion(choice, token, std::move(done));
    else
      done(false);
  };
  ops.switchToAnotherServer = [slot](ServerConfig&, const Token& token,
                                     std::function<void(bool)> done) {
    if (auto chooser = *slot)
      chooser->switchToAnotherServer(token, std::move(done));
    else
      done(false);
  };
  return ops;
}

void ServerChoice::send(platform::HttpRequest request,
                        std::function<void(platform::Result<platform::HttpResponse>)> done) {
  const auto id = nextRequest_++;
  requests_[id] = http_->send(std::move(request),
                              [weak = weak_from_this(), alive = config_.lifetime(), id,
                               done = std::move(done)](platform::Result<platform::HttpResponse> r) {
                                auto self = weak.lock();
                                if (!self || alive.expired()) return;
                                self->requests_.erase(id);
                                if (!r && r.error().kind == platform::Failure::Kind::Untrusted)
                                  self->certificateRefused_ = true;
                                done(std::move(r));
                              });
}

void ServerChoice::probeServerHealth(const ServerRegion& region,
                                     std::function<void(std::optional<int>)> done) {
  const auto started = std::chrono::steady_clock::now();
  platform::HttpRequest request;
  request.url = region.baseUrl + "/health";
  request.timeout = kProbeTimeLimit;
  request.maxBodyBytes = kHealthBodyLimit;
  send(std::move(request),
       [started, done = std::move(done)](platform::Result<platform::HttpResponse> response) {
         if (!response || !healthyAnswer(*response)) {
           done(std::nullopt);
           return;
         }
         // Taken after the body was parsed.
         const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now() - started);
         done(static_cast<int>(elapsed.count()));
       });
}

void ServerChoice::probeRegion(const std::string& code, std::function<void(Regions)> done) {
  const auto* found = findRegionByCode(config_, code);
  if (!found) {
    done({});
    return;
  }
  probeServerHealth(
      *found, [this, region = *found, done = std::move(done)](std::optional<int> latency) {
        if (!latency) {
          done({});
          return;
        }
        config_.update([&](ServerConfig::Fields& f) { f.latencies[region.regionCode] = *latency; });
        done({region});
      });
}

void ServerChoice::probeAllServers(const std::optional<std::string>& leaveOut,
                                   std::function<void(Regions)> done) {
  struct Join {
    Regions candidates;
    std::vector<std::optional<int>> latencies;
    size_t waiting = 0;
    std::function<void(Regions)> done;
  };
  auto join = std::make_shared<Join>();
  for (const auto& region : config_.fields().registry)
    if (!leaveOut || region.regionCode != *leaveOut) join->candidates.push_back(region);
  join->latencies.resize(join->candidates.size());
  join->waiting = join->candidates.size();
  join->done = std::move(done);
  if (join->waiting == 0) {
    join->done({});
    return;
  }
  for (size_t i = 0; i < join->candidates.size(); ++i) {
    probeServerHealth(join->candidates[i], [this, join, i](std::optional<int> latency) {
      join->latencies[i] = latency;
      if (--join->waiting > 0) return;
      Regions healthy;
      config_.update([&](ServerConfig::Fields& f) {
        for (size_t k = 0; k < join->candidates.size(); ++k) {
          if (!join->latencies[k]) continue;
          f.latencies[join->candidates[k].regionCode] = *join->latencies[k];
          healthy.push_back(join->candidates[k]);
        }
      });
      // The latency never decides: the lowest sort order wins, ties in registry order.
      std::stable_sort(healthy.begin(), healthy.end(),
                       [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
      join->done(std::move(healthy));
    });
  }
}

std::string ServerChoice::normaliseRegionPreference(
    const std::optional<std::string>& stored) const {
  if (!stored) return std::string(kAutomaticRegion);
  const std::string value = *stored == "hongKong" ? "hong_kong" : *stored;
  if (value != kAutomaticRegion && !findRegionByCode(config_, value))
    return std::string(kAutomaticRegion);
  return value;
}

std::string ServerChoice::failedStatus(std::string_view status) {
  const bool refused = std::exchange(certificateRefused_, false);
  return std::string(refused ? server_status::kCertificateRefused : status);
}

bool ServerChoice::applyServerRegion(const ServerRegion& region) {
  if (!setServerBaseUrl(region.baseUrl)) return false;
  certificateRefused_ = false;
  config_.update([&](ServerConfig::Fields& f) { f.currentRegionCode = region.regionCode; });
  return true;
}

void ServerChoice::checkSessionOnServer(const ServerRegion& region, const std::string& token,
                                        std::function<void(bool)> done) {
  auto request = buildHttpRequest({.path = "/profile", .token = token, .timeout = kProbeTimeLimit},
                                  region.baseUrl);
  send(std::move(*request),
       [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
         done(response && response->status >= 200 && response->status <= 299);
       });
}

void ServerChoice::loadRegistry(std::function<void(bool)> done) {
  if (registryLoad_) {
    done(false);
    return;
  }
  registryLoad_ = std::make_unique<RegionRegistryLoad>(
      config_, preferences_, *http_,
      [weak = weak_from_this(), alive = config_.lifetime(), done = std::move(done)](bool loaded) {
        auto self = weak.lock();
        if (!self || alive.expired()) return;
        if (self->registryLoad_->certificateRefused()) self->certificateRefused_ = true;
        // The load touches nothing of its own after reporting, so it may go here.
        self->registryLoad_.reset();
        done(loaded);
      });
}

void ServerChoice::storePreference(const std::string& preference) {
  config_.update([&](ServerConfig::Fields& f) { f.regionPreference = preference; });
  preferences_.set(std::string(kRegionPreferenceKey), preference);
}

void ServerChoice::resolvePreferredServer(const std::string& preference,
                                          std::function<void(std::optional<ServerRegion>)> done) {
  auto first = [done = std::move(done)](Regions regions) {
    done(regions.empty() ? std::nullopt : std::optional(std::move(regions.front())));
  };
  if (preference == kAutomaticRegion)
    probeAllServers(std::nullopt, std::move(first));
  else
    probeRegion(preference, std::move(first));
}

void ServerChoice::chooseServerAtStart(std::function<void()> done) {
  loadRegistry([this, done = std::move(done)](bool loaded) mutable {
    if (!loaded && !loadCachedRegionRegistry(config_, preferences_)) {
      // serverBaseUrl stays none: every caller uses the build's server.
      config_.update([this](ServerConfig::Fields& f) {
        f.status = failedStatus(server_status::kRegistryUnavailable);
      });
      done();
      return;
    }
    const auto stored = preferences_.get(kRegionPreferenceKey);
    const auto preference = normaliseRegionPreference(
        stored && stored->is_string() ? std::optional(stored->get<std::string>()) : std::nullopt);
    const auto* home = findRegionByBaseUrl(config_, defaultServerBaseUrl());
    config_.update([&](ServerConfig::Fields& f) {
      f.regionPreference = preference;  // not written back
      f.currentRegionCode = home ? std::optional(home->regionCode) : std::nullopt;
    });
    resolvePreferredServer(
        preference, [this, done = std::move(done)](std::optional<ServerRegion> region) mutable {
          if (region) {
            applyServerRegion(*region);
            done();
            return;
          }
          // The preferred region is down: the automatic choice, and it is stored.
          probeAllServers(std::nullopt, [this, done = std::move(done)](Regions healthy) {
            if (healthy.empty()) {
              config_.update([this](ServerConfig::Fields& f) {
                f.status = failedStatus(server_status::kNoHealthyServer);
              });
            } else {
              applyServerRegion(healthy.front());
              storePreference(std::string(kAutomaticRegion));
            }
            done();
          });
        });
  });
}

void ServerChoice::finishSelect(std::optional<std::string> status, bool switched,
                                const std::function<void(bool)>& done) {
  config_.update([&](ServerConfig::Fields& f) {
    if (status) f.status = std::move(status);
    f.busy = false;
  });
  done(switched);
}

void ServerChoice::takeFirstAccepting(std::shared_ptr<Regions> candidates, size_t index,
                                      std::string token,
                                      std::function<void(std::optional<ServerRegion>)> done) {
  if (index >= candidates->size()) {
    done(std::nullopt);
    return;
  }
  const auto& region = (*candidates)[index];
  checkSessionOnServer(
      region, token,
      [this, candidates, index, token, done = std::move(done)](bool accepted) mutable {
        if (accepted) {
          done((*candidates)[index]);
          return;
        }
        takeFirstAccepting(candidates, index + 1, std::move(token), std::move(done));
      });
}

void ServerChoice::selectServerRegion(const std::string& choice, const Token& token,
                                      std::function<void(bool)> done) {
  if (config_.fields().registry.empty() || config_.fields().busy) {
    done(false);
    return;
  }
  config_.update([](ServerConfig::Fields& f) {
    f.busy = true;
    f.status.reset();
  });
  auto onCandidates = [this, choice, token, done = std::move(done)](Regions found) mutable {
    if (found.empty()) {
      finishSelect(failedStatus(server_status::kNoHealthyServer), false, done);
      return;
    }
    auto take = [this, choice, done](std::optional<ServerRegion> region) {
      if (!region) {
        finishSelect(std::string(server_status::kSessionNotAccepted), false, done);
        return;
      }
      if (!applyServerRegion(*region)) {
        finishSelect(std::string(server_status::kUntrustedServer), false, done);
        return;
      }
      storePreference(choice);
      finishSelect(std::nullopt, true, done);
    };
    if (!hasToken(token)) {
      take(std::move(found.front()));  // nobody to check: the first candidate
      return;
    }
    takeFirstAccepting(std::make_shared<Regions>(std::move(found)), 0, *token, std::move(take));
  };
  if (choice == kAutomaticRegion)
    probeAllServers(std::nullopt, std::move(onCandidates));
  else
    probeRegion(choice, std::move(onCandidates));
}

void ServerChoice::trySwitchTo(std::shared_ptr<Regions> healthy, size_t index, Token token,
                               std::function<void(bool)> done) {
  if (index >= healthy->size()) {
    config_.update([](ServerConfig::Fields&) {});  // the last attempt's status stays
    done(false);
    return;
  }
  const auto code = (*healthy)[index].regionCode;
  selectServerRegion(code, token,
                     [this, healthy, index, token, done = std::move(done)](bool switched) mutable {
                       if (switched) {
                         done(true);
                         return;
                       }
                       trySwitchTo(healthy, index + 1, std::move(token), std::move(done));
                     });
}

void ServerChoice::switchToAnotherServer(const Token& token, std::function<void(bool)> done) {
  probeAllServers(config_.fields().currentRegionCode, [this, token, done = std::move(done)](
                                                          Regions healthy) mutable {
    if (healthy.empty()) {
      config_.update([this](ServerConfig::Fields& f) {
        f.status = failedStatus(server_status::kNoHealthyServer);
      });
      done(false);
      return;
    }
    trySwitchTo(std::make_shared<Regions>(std::move(healthy)), 0, token, std::move(done));
  });
}

void ServerChoice::recheckServer(const Token& token, std::function<void(bool)> done) {
  if (config_.fields().busy) {
    done(false);
    return;
  }
  const auto code = config_.fields().currentRegionCode;
  const auto address = currentServerBaseUrl();
  loadRegistry([this, code, address, token, done = std::move(done)](bool loaded) mutable {
    if (!loaded) {
      done(false);  // the old registry stays
      return;
    }
    const auto* region = findRegionByCode(config_, code);
    if (region && region->baseUrl != address) {
      // The region moved: follow it, and it becomes the stored preference.
      selectServerRegion(region->regionCode, token, std::move(done));
      return;
    }
    if (!region) {
      selectServerRegion(std::string(kAutomaticRegion), token, std::move(done));
      return;
    }
    config_.update([](ServerConfig::Fields&) {});
    done(true);
  });
}

void ServerChoice::isCurrentServerHealthy(std::function<void(bool)> done) {
  const auto* region = findRegionByCode(config_, config_.fields().currentRegionCode);
  if (!region) {
    done(false);
    return;
  }
  probeServerHealth(
      *region, [done = std::move(done)](std::optional<int> latency) { done(latency.has_value()); });
}

void switchAfterSlowServer(ServerConfig& config, const ServerConfig::Token& token,
                           std::function<void(SlowServerOutcome)> report) {
  const auto& fields = config.fields();
  if (!hasToken(token) || fields.registry.size() < 2 || fields.busy) return;
  if (fields.regionPreference != kAutomaticRegion) {
    report(SlowServerOutcome::OfferOtherServer);  // a fixed region is never left unasked
    return;
  }
  config.switchToAnotherServer(token, [report = std::move(report)](bool switched) {
    report(switched ? SlowServerOutcome::Switched : SlowServerOutcome::OfferOtherServer);
  });
}

}  // namespace core
