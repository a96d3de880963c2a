/*
 * The remembered session is one JSON record in the key store, and a copy found in plain
 * preferences is moved there on the first read that needs it. Reading tries the key store, then
 * the two plain layouts, and writes what it finds back to the key store before reporting it. Every
 * operation answers through a callback, and none of them runs once this object is gone.
 */
#include "core/session/remembered_session.h"

#include <utility>

#include "common/json_fields.h"
#include "platform/json_worker.h"

namespace core {

using nlohmann::json;

// Absent, empty, malformed and non-object texts such as "[1]" all give none, so callers treat a
// damaged record like a missing one.
std::optional<json> decodeJsonObjectOrNone(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  auto decoded = platform::parseJson(*text);
  if (!decoded || !decoded->is_object()) return std::nullopt;
  return std::move(*decoded);
}

RememberedSession::RememberedSession(engine::Messenger& messenger,
                                     platform::PreferenceStore& preferences)
    : preferences_(preferences), secure_(messenger) {}

void RememberedSession::read(std::function<void(std::optional<json>)> done) {
  secure_.read(session_keys::kRememberedSessionSecure,
               [this, alive = lifetime_.watch(),
                done = std::move(done)](platform::Result<std::optional<std::string>> stored) {
                 if (alive.expired()) return;
                 // A failed key store read is handled like an empty one and leads on to the plain
                 // preferences.
                 if (auto record = decodeJsonObjectOrNone(stored ? *stored : std::nullopt)) {
                   // The key store's record wins, so leftover plain copies are deleted unread.
                   removeLegacyKeys();
                   done(std::move(record));
                   return;
                 }
                 auto legacy = legacyRecord();
                 if (!legacy) {
                   done(std::nullopt);
                   return;
                 }
                 // A session found only in plain preferences is moved, or dropped: never left.
                 write(*legacy, [this, record = *legacy, done](platform::Result<void> written) {
                   // write() has already checked that this object lives. The plain keys go even if
                   // the write failed, and the caller then gets none.
                   removeLegacyKeys();
                   done(written ? std::optional<json>(json(record)) : std::nullopt);
                 });
               });
}

std::optional<json> RememberedSession::legacyRecord() const {
  // A record stored as one text takes precedence over the separate keys below.
  if (auto record =
          decodeJsonObjectOrNone(common::storedText(preferences_.get(session_keys::kLegacyRecord))))
    return record;
  const auto token = common::storedText(preferences_.get("remembered_session_token"));
  // The token decides whether there is a session at all; the other keys alone make none.
  if (!token || token->empty()) return std::nullopt;
  // A stored null counts as absent, and other values keep their stored type.
  auto valueOr = [this](const char* key, json fallback) {
    auto value = preferences_.get(key);
    return value && !value->is_null() ? *value : fallback;
  };
  json record = json::object();
  record["token"] = *token;
  record["public_key"] = valueOr("remembered_session_public_key", nullptr);
  record["expiry"] = valueOr("remembered_session_expiry", nullptr);
  record["is_admin"] = valueOr("remembered_session_is_admin", false);
  record["is_subadmin"] = valueOr("remembered_session_is_subadmin", false);
  record["is_vip"] = valueOr("remembered_session_is_vip", nullptr);
  // With only the token stored, the session counts as active but neither admin nor subadmin, and
  // the public key, expiry and VIP mark are null.
  record["is_active"] = valueOr("remembered_session_is_active", true);
  return record;
}

void RememberedSession::write(const Record& record,
                              std::function<void(platform::Result<void>)> done) {
  // The text is made before the call returns, so the caller's record need not outlive it.
  secure_.write(session_keys::kRememberedSessionSecure, record.dump(),
                [alive = lifetime_.watch(), done = std::move(done)](platform::Result<void> r) {
                  if (alive.expired()) return;
                  done(std::move(r));
                });
}

void RememberedSession::clear(std::function<void()> done) {
  // The removal's result is ignored: the plain keys are deleted and `done` runs even when the key
  // store fails.
  secure_.remove(session_keys::kRememberedSessionSecure,
                 [this, alive = lifetime_.watch(), done = std::move(done)](platform::Result<void>) {
                   if (alive.expired()) return;
                   removeLegacyKeys();
                   if (done) done();
                 });
}

// Called only after the key store has answered, so the plain copy still exists while a move is
// under way.
void RememberedSession::removeLegacyKeys() {
  for (const char* key : session_keys::kLegacyKeys) preferences_.remove(key);
}

// Removes the login password alone; the session record and the preferences are untouched.
void RememberedSession::deleteRememberedLoginPassword(std::function<void()> done) {
  secure_.remove(session_keys::kRememberedLoginPassword,
                 [alive = lifetime_.watch(), done = std::move(done)](platform::Result<void>) {
                   if (alive.expired()) return;
                   if (done) done();
                 });
}

}  // namespace core
