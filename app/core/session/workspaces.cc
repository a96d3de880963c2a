#include "core/session/workspaces.h"

#include <memory>
#include <utility>

#include "core/build_config.h"
#include "core/rest/api_error.h"

namespace core {

using nlohmann::json;

namespace {

// Runs `work` only while the session lives.
template <typename Fn>
auto whileAlive(const SessionState& session, Fn work) {
  return [alive = session.lifetime(), work = std::move(work)](auto&&... args) mutable {
    if (alive.expired()) return;
    work(std::forward<decltype(args)>(args)...);
  };
}

// Runs `work` only while the session is still the one the request was made for (not signed
// out, expired, signed in again or moved to another workspace since); else `dropped`.
template <typename Fn, typename Dropped>
auto whileSameSession(const SessionState& session, std::uint64_t generation, Fn work,
                      Dropped dropped) {
  return [&session, alive = session.lifetime(), generation, work = std::move(work),
          dropped = std::move(dropped)](auto&&... args) mutable {
    if (alive.expired()) return;
    if (session.generation() != generation || session.signingOut()) {
      dropped();
      return;
    }
    work(std::forward<decltype(args)>(args)...);
  };
}

std::vector<TenantRecord> recordsOf(const json& list) {
  std::vector<TenantRecord> records;
  for (const auto& entry : list) {
    auto record = TenantRecord::fromJson(entry);
    if (record) records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace

ApiCall fetchTenants(const ApiClient& api, const std::string& token,
                     std::function<void(platform::Result<json>)> done) {
  ApiRequest request{.path = "/tenants", .token = token};
  request.shape = BodyShape::Any;
  return api.call(std::move(request), [done = std::move(done)](platform::Result<json> body) {
    if (!body) {
      done(std::move(body));
      return;
    }
    json objects = json::array();
    if (body->is_array())
      for (auto& entry : *body)
        if (entry.is_object()) objects.push_back(std::move(entry));
    done(std::move(objects));
  });
}

ApiCall selectCompany(const ApiClient& api, const std::string& token, std::int64_t tenantId,
                      std::function<void(platform::Result<json>)> done) {
  ApiRequest request{.method = "POST",
                     .path = "/auth/select-company",
                     .token = token,
                     .body = json{{"tenant_id", tenantId}}};
  return api.call(std::move(request), std::move(done));
}

void switchTenant(SessionState& session, std::int64_t tenantId, const ApiClient& api,
                  Completion done) {
  if (!session.hasToken() || session.fields().tenantId == tenantId) {
    done({});
    return;
  }
  // A later switch, like a sign-out, makes this answer stale.
  const auto generation = session.beginWorkspaceChange();
  selectCompany(api, *session.token(), tenantId,
                whileSameSession(
                    session, generation,
                    [&session, done](platform::Result<json> answer) {
                      if (!answer) {
                        done(std::unexpected(answer.error()));
                        return;
                      }
                      session.adoptWorkspaceAnswer(*answer, done);
                    },
                    [done] { done(std::unexpected(sessionChangedFailure())); }))
      .detach();
}

void revalidateTenants(SessionState& session, const ApiClient& api, Completion done) {
  if (!session.hasToken() || session.fields().tenantsLoading) {
    done({});
    return;
  }
  session.update([](SessionState::Fields& f) { f.tenantsLoading = true; });
  fetchTenants(
      api, *session.token(),
      whileSameSession(
          session, session.generation(),
          [&session, api, done](platform::Result<json> list) {
            if (!list) {
              session.update([](SessionState::Fields& f) { f.tenantsLoading = false; });
              done(std::unexpected(list.error()));
              return;
            }
            auto records = recordsOf(*list);
            session.update([&](SessionState::Fields& f) {
              f.tenants = records;
              for (const auto& record : records) {
                if (!f.tenantId || record.id != *f.tenantId) continue;
                f.tenantName = record.name;
                f.tenantType = record.tenantType;
                f.tenantRole = record.role;
                f.corpId = record.corpId;
                f.vipLevel = record.vipLevel;
                break;
              }
              f.tenantsLoading = false;
            });
            if (session.fields().companyAutoSelected) {
              done({});
              return;
            }
            session.update([](SessionState::Fields& f) { f.companyAutoSelected = true; });
            for (const auto& record : records) {
              if (!record.isCompany() || record.corpId != std::string(buildCorporationId()))
                continue;
              if (record.id == session.fields().tenantId) break;
              // The automatic move is a convenience: its failure is silent, but a session that
              // moved on meanwhile is not reported as re-validated.
              switchTenant(session, record.id, api, [done](platform::Result<void> moved) {
                if (!moved && moved.error().kind == platform::Failure::Kind::Cancelled)
                  done(std::unexpected(std::move(moved.error())));
                else
                  done({});
              });
              return;
            }
            done({});
          },
          // The list belongs to another session; this call is over all the same.
          [&session, done] {
            session.update([](SessionState::Fields& f) { f.tenantsLoading = false; });
            done(std::unexpected(sessionChangedFailure()));
          }))
      .detach();
}

void fallBackFromLostCompany(SessionState& session, const ApiClient& api,
                             std::function<void(std::optional<std::string>)> done) {
  if (!session.hasToken() || session.fields().tenantType != "COMPANY" ||
      session.handlingLostAccess() || session.signingOut()) {
    done(std::nullopt);
    return;
  }
  session.setHandlingLostAccess(true);
  const std::string leftName = session.fields().tenantName.value_or("");
  auto failed = [&session, done](const platform::Failure& failure) {
    session.setHandlingLostAccess(false);
    if (failure.kind == platform::Failure::Kind::Api && failure.code == kTenantAccessDenied)
      session.expireSession();
    done(std::nullopt);
  };
  fetchTenants(api, *session.token(),
               whileSameSession(
                   session, session.generation(),
                   [&session, api, leftName, done, failed](platform::Result<json> list) {
                     if (!list) {
                       failed(list.error());
                       return;
                     }
                     auto records = recordsOf(*list);
                     session.update([&](SessionState::Fields& f) { f.tenants = records; });
                     std::optional<std::int64_t> chosen;
                     for (const auto& record : records)
                       if (record.isPersonal()) {
                         chosen = record.id;
                         break;
                       }
                     if (!chosen)
                       for (const auto& record : records)
                         if (record.isCompany() && record.id != session.fields().tenantId) {
                           chosen = record.id;
                           break;
                         }
                     if (!chosen) {
                       session.setHandlingLostAccess(false);
                       session.expireSession();
                       done(std::nullopt);
                       return;
                     }
                     switchTenant(session, *chosen, api,
                                  whileAlive(session, [&session, api, leftName, done,
                                                       failed](platform::Result<void> switched) {
                                    if (!switched) {
                                      failed(switched.error());
                                      return;
                                    }
                                    revalidateTenants(session, api, [](platform::Result<void>) {});
                                    session.setHandlingLostAccess(false);
                                    done(leftName);
                                  }));
                   },
                   [&session, done] {
                     session.setHandlingLostAccess(false);
                     done(std::nullopt);
                   }))
      .detach();
}

}  // namespace core
