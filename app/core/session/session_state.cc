#include "core/session/session_state.h"

#include <utility>

#include "common/json_fields.h"
#include "core/rest/api_error.h"
#include "core/session/background_sync.h"
#include "core/session/session_values.h"

namespace core {

using nlohmann::json;
namespace keys = session_keys;

platform::Failure sessionChangedFailure() {
  return platform::Failure::of(platform::Failure::Kind::Cancelled,
                               "The session changed before the answer came");
}

std::uint64_t SessionState::nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

platform::Result<SessionState::SignIn> SessionState::signInOfAnswer(const json& answer,
                                                                    std::string email,
                                                                    bool rememberMe) {
  using common::memberOrNull;
  const auto& token = memberOrNull(answer, "access_token");
  if (!token.is_string() || !isUsableToken(token.get_ref<const std::string&>()))
    return std::unexpected(platform::Failure::plain("The sign-in answer has no valid token"));
  SignIn signIn;
  signIn.token = token.get<std::string>();
  signIn.email = std::move(email);
  signIn.isAdmin = common::flagOr(answer, "is_admin", false);
  signIn.isSubadmin = common::flagOr(answer, "is_subadmin", false);
  signIn.name = memberOrNull(answer, "name");
  signIn.publicKey = common::textOrNone(answer, "public_key");
  signIn.rememberMe = rememberMe;
  signIn.supportEmail = memberOrNull(answer, "support_email");
  signIn.timeZone = common::textOrNone(answer, "timezone").value_or("UTC");
  signIn.expiry = common::jsonInt(memberOrNull(answer, "public_key_expiry"));
  signIn.vip = memberOrNull(answer, "is_vip");
  return signIn;
}

SessionState::SessionState(Services services) : services_(std::move(services)) {}

void SessionState::update(const std::function<void(Fields&)>& change) {
  change(fields_);
  notifier_.notify();
}

SessionState::Done SessionState::guarded(Done then) const {
  return [alive = lifetime_.watch(), then = std::move(then)] {
    if (!alive.expired() && then) then();
  };
}

void SessionState::startSession(SignIn signIn, Done done) {
  ++generation_;
  fields_.token = std::move(signIn.token);
  fields_.email = std::move(signIn.email);
  fields_.isAdmin = signIn.isAdmin;
  fields_.isSubadmin = signIn.isSubadmin;
  fields_.rememberMe = signIn.rememberMe;
  fields_.name = common::normalizeWhitespace(signIn.name);
  fields_.supportEmail = common::trimmedTextOrNone(signIn.supportEmail);
  fields_.vipLevel = parseVipLevel(signIn.vip);
  if (signIn.timeZone && !signIn.timeZone->empty()) fields_.timeZone = *signIn.timeZone;
  if (signIn.publicKey) fields_.publicKey = std::move(signIn.publicKey);

  const auto expiry = signIn.expiry;
  auto finish = guarded([this, expiry, done = std::move(done)] {
    scheduleSessionExpiry(expiry);
    handOverSessionToBackgroundSync(*this);
    notifier_.notify();
    if (done) done();
  });
  auto* remembered = services_.remembered.get();
  if (!remembered) {
    finish();
    return;
  }
  auto& preferences = remembered->preferences();
  preferences.set(keys::kRememberMe, fields_.rememberMe);
  if (!fields_.rememberMe) {
    for (const char* key : {keys::kUserEmail, keys::kUserName, keys::kUserTimeZone})
      preferences.remove(key);
    remembered->deleteRememberedLoginPassword({});
    clearRememberedSession(std::move(finish));
    return;
  }
  if (fields_.email)
    preferences.set(keys::kUserEmail, *fields_.email);
  else
    preferences.remove(keys::kUserEmail);
  if (fields_.name)
    preferences.set(keys::kUserName, *fields_.name);
  else
    preferences.remove(keys::kUserName);
  preferences.set(keys::kUserTimeZone, fields_.timeZone);
  persistRememberedSession(
      expiry, fields_.publicKey, *fields_.token,
      [this, alive = lifetime_.watch(), finish = std::move(finish)](platform::Result<void> stored) {
        if (alive.expired()) return;
        // The sign-in stands; only the remembering is given up.
        if (!stored) rollBackRememberMe();
        finish();
      });
}

void SessionState::rollBackRememberMe() {
  fields_.rememberMe = false;
  if (!services_.remembered) return;
  auto& preferences = services_.remembered->preferences();
  preferences.set(keys::kRememberMe, false);
  for (const char* key : {keys::kUserEmail, keys::kUserName, keys::kUserTimeZone})
    preferences.remove(key);
  services_.remembered->removeLegacyKeys();
}

void SessionState::persistRememberedSession(std::optional<std::int64_t> expiry,
                                            std::optional<std::string> publicKey, std::string token,
                                            std::function<void(platform::Result<void>)> done) {
  if (!services_.remembered) {
    done({});
    return;
  }
  if (!expiry) {
    clearRememberedSession([done] { done({}); });
    return;
  }
  auto optionalText = [](const std::optional<std::string>& text) {
    return text ? RememberedSessionStore::Record(*text) : RememberedSessionStore::Record(nullptr);
  };
  RememberedSessionStore::Record record;
  record["token"] = std::move(token);
  record["name"] = optionalText(fields_.name);
  record["support_email"] = optionalText(fields_.supportEmail);
  record["public_key"] = optionalText(publicKey);
  record["expiry"] = *expiry;
  record["is_admin"] = fields_.isAdmin;
  record["is_subadmin"] = fields_.isSubadmin;
  record["is_vip"] = fields_.vipLevel;
  record["is_active"] = fields_.isActive;
  record["tenant_id"] = fields_.tenantId ? RememberedSessionStore::Record(*fields_.tenantId)
                                         : RememberedSessionStore::Record();
  record["tenant_name"] = optionalText(fields_.tenantName);
  record["tenant_type"] = fields_.tenantType;
  record["tenant_role"] = optionalText(fields_.tenantRole);
  record["corp_id"] = optionalText(fields_.corpId);
  services_.remembered->write(
      record, [this, alive = lifetime_.watch(), done](platform::Result<void> written) {
        if (alive.expired()) return;
        if (written) services_.remembered->removeLegacyKeys();
        done(std::move(written));
      });
}

void SessionState::clearRememberedSession(Done done) {
  if (!services_.remembered) {
    if (done) done();
    return;
  }
  services_.remembered->clear(guarded(std::move(done)));
}

void SessionState::scheduleSessionExpiry(std::optional<std::int64_t> expiry) {
  expiryTimer_.cancel();
  if (!expiry || !services_.clock) return;
  const auto now = wholeSecondsSinceEpoch(services_.clock->now());
  if (*expiry <= now) {
    expireSession();
    return;
  }
  // The server's number can be anything: a deadline beyond ten years is taken as ten years, so
  // neither the subtraction nor the timer's conversion leaves the range.
  constexpr std::int64_t kLongestWaitSeconds = 10LL * 366 * 24 * 3600;
  const auto remaining = *expiry - now > kLongestWaitSeconds ? kLongestWaitSeconds : *expiry - now;
  expiryTimer_ = services_.clock->after(std::chrono::seconds(remaining),
                                        guarded([this] { deadlineReached(); }));
}

void SessionState::deadlineReached() {
  if (!fields_.token || signingOut_) return;
  signingOut_ = true;
  postWithToken("/logout", *fields_.token, kLogoutTimeLimit, guarded([this] {
                  clearSession(false);
                  signingOut_ = false;
                  if (onSessionExpired) onSessionExpired();
                }));
}

void SessionState::expireSession(Done done) {
  if (!fields_.token || signingOut_) {
    if (done) done();
    return;
  }
  signingOut_ = true;
  expiryTimer_.cancel();
  clearSession(false, std::move(done));
  signingOut_ = false;
  if (onSessionExpired) onSessionExpired();
}

// The memory state is reset and told at once; the stored copies go after it. The key store
// runs its calls in order, so a sign-in that follows writes after this removal.
void SessionState::clearSession(bool forget, Done done) {
  const bool rememberMe = fields_.rememberMe;
  const bool autoSelected = fields_.companyAutoSelected;
  const bool tenantsLoading = fields_.tenantsLoading;
  ++generation_;
  fields_ = Fields{};
  fields_.rememberMe = rememberMe;
  fields_.companyAutoSelected = autoSelected;
  fields_.tenantsLoading = tenantsLoading;
  if (forget) {
    fields_.rememberMe = false;
    if (services_.remembered) {
      auto& preferences = services_.remembered->preferences();
      for (const char* key :
           {keys::kRememberMe, keys::kUserEmail, keys::kUserName, keys::kUserTimeZone})
        preferences.remove(key);
      services_.remembered->deleteRememberedLoginPassword({});
    }
  }
  clearRememberedSession(std::move(done));
  notifier_.notify();
}

void SessionState::signOut(bool notifyServer, bool forget, Done done) {
  if (signingOut_) {
    if (done) done();
    return;
  }
  signingOut_ = true;
  const auto token = fields_.token;
  expiryTimer_.cancel();
  auto finish = guarded([this, forget, done = std::move(done)] {
    clearSession(forget, done);
    signingOut_ = false;
  });
  if (!notifyServer || !token) {
    finish();
    return;
  }
  postWithToken("/logout", *token, kLogoutTimeLimit, std::move(finish));
}

void SessionState::closeServerSession(Done done) {
  if (signingOut_) {
    if (done) done();
    return;
  }
  if (!fields_.rememberMe || !hasToken()) {
    signOut(true, false, std::move(done));
    return;
  }
  // The local and the remembered session stay for the next start.
  postWithToken("/session/close", *fields_.token, kRestTimeLimit, std::move(done));
}

// Both session calls ignore every failure: the local ending never waits on the server's view.
void SessionState::postWithToken(const std::string& path, const std::string& token,
                                 std::chrono::milliseconds limit, Done done) {
  if (!services_.api) {
    if (done) done();
    return;
  }
  ApiRequest request{.method = "POST", .path = path, .token = token};
  request.timeout = limit;
  const bool logout = path == "/logout";
  serverCalls_.push_back(services_.api->send(
      request, [logout, done = std::move(done)](platform::Result<platform::HttpResponse> answer) {
        // A 401 to a sign-out is the server agreeing; other refusals still tell the hooks.
        if (answer && answer->status >= 400 && !(logout && answer->status == 401))
          (void)raiseApiError(*answer);
        if (done) done();
      }));
  std::erase_if(serverCalls_, [](const ApiCall& call) { return !call.pending(); });
}

void SessionState::restoreSession(Done done) {
  auto* remembered = services_.remembered.get();
  if (!remembered) {
    notifier_.notify();
    if (done) done();
    return;
  }
  auto& preferences = remembered->preferences();
  const auto stored = [&](const char* key) {
    auto value = preferences.get(key);
    return value ? *value : json();
  };
  const auto rememberMe = stored(keys::kRememberMe);
  fields_.rememberMe = rememberMe.is_boolean() && rememberMe.get<bool>();
  remembered->deleteRememberedLoginPassword({});
  if (!fields_.rememberMe) {
    notifier_.notify();
    if (done) done();
    return;
  }
  fields_.email = common::storedText(preferences.get(keys::kUserEmail));
  fields_.name = common::normalizeWhitespace(stored(keys::kUserName));
  fields_.timeZone = common::storedText(preferences.get(keys::kUserTimeZone)).value_or("UTC");

  remembered->read(
      [this, alive = lifetime_.watch(), done = std::move(done)](std::optional<json> record) {
        if (alive.expired()) return;
        const json empty = json::object();
        const json& r = record ? *record : empty;
        const auto token = common::textOrNone(r, "token");
        const auto expiry = common::jsonInt(common::memberOrNull(r, "expiry"));
        const bool current = token && !token->empty() && expiry && services_.clock &&
                             wholeSecondsSinceEpoch(services_.clock->now()) < *expiry;
        if (!current) {
          clearRememberedSession(guarded([this, done] {
            notifier_.notify();
            if (done) done();
          }));
          return;
        }
        auto member = [&](const char* name) { return common::memberOrNull(r, name); };
        ++generation_;
        fields_.token = *token;
        fields_.publicKey = common::textOrNone(r, "public_key");
        fields_.isAdmin = common::flagOr(r, "is_admin", false);
        fields_.isSubadmin = common::flagOr(r, "is_subadmin", false);
        fields_.vipLevel = parseVipLevel(member("is_vip"));
        fields_.isActive = common::flagOr(r, "is_active", true);
        if (auto name = common::normalizeWhitespace(member("name")).transform(common::displayText))
          fields_.name = std::move(name);
        fields_.supportEmail = common::trimmedTextOrNone(member("support_email"));
        fields_.tenantId = common::jsonInt(member("tenant_id"));
        fields_.tenantName =
            common::normalizeWhitespace(member("tenant_name")).transform(common::displayText);
        fields_.tenantType = common::textOrNone(r, "tenant_type").value_or("PERSONAL");
        fields_.tenantRole = common::textOrNone(r, "tenant_role");
        fields_.corpId = common::normalizeWhitespace(member("corp_id"));
        scheduleSessionExpiry(expiry);
        handOverSessionToBackgroundSync(*this);
        notifier_.notify();
        if (done) done();
      });
}

void SessionState::setVipLevel(const nlohmann::json& level, Done done) {
  const int parsed = parseVipLevel(level);
  if (parsed == fields_.vipLevel) {
    if (done) done();
    return;
  }
  fields_.vipLevel = parsed;
  auto finish = [this, done = std::move(done)] {
    notifier_.notify();
    if (done) done();
  };
  if (!services_.remembered) {
    finish();
    return;
  }
  services_.remembered->read([this, alive = lifetime_.watch(), parsed, finish = std::move(finish)](
                                 std::optional<nlohmann::json> record) mutable {
    if (alive.expired()) return;
    if (!record || !record->is_object()) {
      finish();
      return;
    }
    (*record)["is_vip"] = parsed;
    services_.remembered->write(RememberedSessionStore::Record(*record),
                                [alive, finish = std::move(finish)](platform::Result<void>) {
                                  if (!alive.expired()) finish();
                                });
  });
}

void SessionState::applyProfile(const Profile& profile) {
  fields_.email = profile.email;
  fields_.name = common::normalizeWhitespace(profile.name);
  fields_.isAdmin = profile.isAdmin;
  fields_.isSubadmin = profile.isSubadmin;
  fields_.isActive = profile.isActive;
  fields_.timeZone = profile.timeZone;
  if (fields_.rememberMe && services_.remembered) {
    auto& preferences = services_.remembered->preferences();
    preferences.set(keys::kUserEmail, profile.email);
    if (fields_.name)
      preferences.set(keys::kUserName, *fields_.name);
    else
      preferences.remove(keys::kUserName);
    preferences.set(keys::kUserTimeZone, fields_.timeZone);
  }
  notifier_.notify();
}

void SessionState::adoptWorkspaceAnswer(const json& answer,
                                        std::function<void(platform::Result<void>)> done) {
  const auto token = common::textOrNone(answer, "access_token");
  if (!token || token->empty()) {
    done(std::unexpected(platform::Failure::plain("Workspace token is missing")));
    return;
  }
  if (!isUsableToken(*token)) {
    done(std::unexpected(platform::Failure::plain("The workspace token is not usable")));
    return;
  }
  auto tenant = TenantRecord::fromJson(common::memberOrNull(answer, "tenant"));
  if (!tenant) {
    done(std::unexpected(tenant.error()));
    return;
  }
  const auto generation = ++generation_;
  fields_.token = *token;
  fields_.tenantId = tenant->id;
  fields_.tenantName = tenant->name;
  fields_.tenantType = tenant->tenantType;
  fields_.tenantRole = tenant->role;
  fields_.corpId = tenant->corpId;
  fields_.vipLevel = tenant->vipLevel;
  const auto expiry = common::jsonInt(common::memberOrNull(answer, "public_key_expiry"));
  scheduleSessionExpiry(expiry);
  auto finish = [this, alive = lifetime_.watch(), generation, done](platform::Result<void>) {
    if (alive.expired()) return;
    // Signed out, expired or switched again while the key store wrote: the change is not ours
    // to announce.
    if (generation_ != generation || signingOut_) {
      done(std::unexpected(sessionChangedFailure()));
      return;
    }
    ++fields_.workspaceGeneration;
    // A workspace switch and leaving a company both end here with the new token.
    handOverSessionToBackgroundSync(*this);
    notifier_.notify();
    done({});
  };
  if (!fields_.rememberMe || !hasToken()) {
    finish({});
    return;
  }
  persistRememberedSession(expiry, fields_.publicKey, *token, std::move(finish));
}

bool isCompanyAdmin(std::string_view tenantType, const std::optional<std::string>& tenantRole) {
  return tenantType == "COMPANY" && tenantRole &&
         (*tenantRole == "OWNER" || *tenantRole == "ADMIN");
}

}  // namespace core
