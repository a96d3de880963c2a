#pragma once
// Where a remembered session rests between runs: one JSON record in the secure key store, read
// before the older plain preference keys (which are moved into the secure store on first read,
// then deleted, and never written). The token never reaches the preference store.
// Main-loop thread; the key store answers on the main loop.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/lifetime_token.h"
#include "engine/messenger.h"
#include "platform/failure.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secure_store.h"

namespace core {

namespace session_keys {
inline constexpr char kRememberMe[] = "remember_me";
inline constexpr char kUserEmail[] = "user_email";
inline constexpr char kUserName[] = "user_name";
inline constexpr char kUserTimeZone[] = "user_timezone";
inline constexpr char kRememberedSessionSecure[] = "remembered_session_secure_v1";
inline constexpr char kRememberedLoginPassword[] = "remembered_login_password_v1";
inline constexpr char kLegacyRecord[] = "remembered_session_v1";
// The older plain keys, in the order they are removed.
inline constexpr std::array<const char*, 8> kLegacyKeys = {
    "remembered_session_v1",     "remembered_session_token",    "remembered_session_public_key",
    "remembered_session_expiry", "remembered_session_is_admin", "remembered_session_is_subadmin",
    "remembered_session_is_vip", "remembered_session_is_active"};
}  // namespace session_keys

// The decoded object, or none for none, empty, unparsable or non-object text.
std::optional<nlohmann::json> decodeJsonObjectOrNone(const std::optional<std::string>& text);

// Where the session keeps its remembered copy. The session only sees this face, so code that
// holds a session without storing it never links the key store.
class RememberedSessionStore {
 public:
  using Record = nlohmann::ordered_json;
  virtual ~RememberedSessionStore() = default;

  virtual platform::PreferenceStore& preferences() = 0;
  // The secure record, else an older form moved into the secure store; none when there is
  // none or the move failed (the plain copy is deleted either way).
  virtual void read(std::function<void(std::optional<nlohmann::json>)> done) = 0;
  // Writes the record; fails when the secure store does.
  virtual void write(const Record& record, std::function<void(platform::Result<void>)> done) = 0;
  // Deletes the secure record (failures ignored) and the older keys; never fails.
  virtual void clear(std::function<void()> done) = 0;
  virtual void removeLegacyKeys() = 0;
  // Never written by this client; only deleted. Failures ignored.
  virtual void deleteRememberedLoginPassword(std::function<void()> done) = 0;
};

// The remembered session in the desktop's key store (and the older plain preference keys).
class RememberedSession final : public RememberedSessionStore {
 public:
  RememberedSession(engine::Messenger& messenger, platform::PreferenceStore& preferences);
  RememberedSession(const RememberedSession&) = delete;
  RememberedSession& operator=(const RememberedSession&) = delete;

  platform::PreferenceStore& preferences() override { return preferences_; }
  void read(std::function<void(std::optional<nlohmann::json>)> done) override;
  void write(const Record& record, std::function<void(platform::Result<void>)> done) override;
  void clear(std::function<void()> done) override;
  void removeLegacyKeys() override;
  void deleteRememberedLoginPassword(std::function<void()> done) override;

 private:
  std::optional<nlohmann::json> legacyRecord() const;

  platform::PreferenceStore& preferences_;
  platform::SecureStore secure_;
  common::LifetimeToken lifetime_;
};

}  // namespace core
