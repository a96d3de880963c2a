// The secure key store through the SecureStore wrapper, against the Secret Service on the
// test's private session bus (gnome-keyring), with the plugin on a detached registrar.

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/storage/secure_store.h"
#include "plugins/secure_storage/secure_storage_plugin.h"
#include "support/desktop/secret_service.h"
#include "support/main_loop.h"

namespace {

using platform::Result;

// Waits for one answer of the store.
template <typename T>
Result<T> await(const std::function<void(platform::Callback<T>)>& call) {
  // The callback fills this variable while pumpUntil runs the main loop. Callers have to name T
  // themselves, as it can't be deduced from a lambda.
  std::optional<Result<T>> answer;
  call([&](Result<T> r) { answer = std::move(r); });
  if (!support::pumpUntil([&] { return answer.has_value(); }, std::chrono::seconds(20)))
    return std::unexpected(platform::Failure::plain("no answer from the key store"));
  return std::move(*answer);
}

std::string uniquePrefix() {
  // Freed on leaving the function, after the returned string has copied it.
  g_autofree gchar* uuid = g_uuid_string_random();
  return std::string("test_") + uuid + "_";
}

class SecureStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves the plugin unregistered, and TearDown runs all the same, so it has to check
    // for the skip before it uses the store.
    if (!support::secretServiceRunning()) GTEST_SKIP() << "no Secret Service on the session bus";
    EnginePluginRegistrar* registrar =
        engine::newDetachedRegistrar(messenger_, "SecureStoragePlugin");
    secure_storage_plugin_register_with_registrar(registrar);
    g_object_unref(registrar);
  }

  // Keys of this run only, so runs and other tests on the same keyring never meet.
  std::string key(const std::string& name) const { return prefix_ + name; }

  void TearDown() override {
    if (IsSkipped()) return;
    // These are the names the tests write under. A test that uses another name has to add it here,
    // or its item stays in the keyring. The results are ignored, because a test may have removed a
    // key already or never written it.
    for (const auto& name : {"session", "installation", "gone"})
      await<void>([&](auto done) { store_.remove(key(name), done); });
  }

  engine::Messenger messenger_;
  // Takes messenger_ at construction, so it must stay declared after it.
  platform::SecureStore store_{messenger_};
  // googletest builds a new fixture object for each test, so even two tests of one run get
  // different prefixes.
  const std::string prefix_ = uniquePrefix();
};

TEST_F(SecureStoreTest, RoundTripsValuesAndForgetsDeletedKeys) {
  // The first value carries quotes and multi-byte UTF-8 text, which must come back byte for byte.
  const std::map<std::string, std::string> values = {
      {key("session"), R"({"token":"eyJhbGciOi.J9","name":"Añadir 名字","expiry":1735000000})"},
      {key("installation"), "Zm9vYmFyYmF6cXV4LV9hYmNkZWZnaGlqa2xtbm9wcXJz"},
  };
  for (const auto& [k, v] : values) {
    auto written = await<void>([&](auto done) { store_.write(k, v, done); });
    ASSERT_TRUE(written) << written.error().message;
  }

  for (const auto& [k, v] : values) {
    auto read = await<std::optional<std::string>>([&](auto done) { store_.read(k, done); });
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->value_or("<none>"), v) << k;
    auto contains = await<bool>([&](auto done) { store_.containsKey(k, done); });
    ASSERT_TRUE(contains) << contains.error().message;
    EXPECT_TRUE(*contains) << k;
  }

  auto all = await<std::map<std::string, std::string>>([&](auto done) { store_.readAll(done); });
  ASSERT_TRUE(all) << all.error().message;
  // Looks up its own keys instead of comparing whole maps, since the keyring may hold items of
  // other tests.
  for (const auto& [k, v] : values) {
    auto it = all->find(k);
    ASSERT_NE(it, all->end()) << k;
    EXPECT_EQ(it->second, v) << k;
  }

  // Writing again replaces the value instead of adding a second item.
  ASSERT_TRUE(await<void>([&](auto done) { store_.write(key("session"), "second", done); }));
  auto replaced =
      await<std::optional<std::string>>([&](auto done) { store_.read(key("session"), done); });
  ASSERT_TRUE(replaced) << replaced.error().message;
  EXPECT_EQ(replaced->value_or("<none>"), "second");

  ASSERT_TRUE(await<void>([&](auto done) { store_.remove(key("session"), done); }));
  auto gone =
      await<std::optional<std::string>>([&](auto done) { store_.read(key("session"), done); });
  ASSERT_TRUE(gone) << gone.error().message;
  // Reading a key that is not there succeeds with an empty optional; an error is kept for a store
  // that could not be asked.
  EXPECT_EQ(*gone, std::nullopt);
  auto stillThere = await<bool>([&](auto done) { store_.containsKey(key("session"), done); });
  ASSERT_TRUE(stillThere) << stillThere.error().message;
  EXPECT_FALSE(*stillThere);
}

// Calls made back to back, without waiting, take effect in the order they were made.
TEST_F(SecureStoreTest, KeepsTheOrderOfCallsMadeWithoutWaiting) {
  std::optional<Result<void>> written;
  std::optional<Result<void>> removed;
  std::optional<Result<std::optional<std::string>>> read;
  // Each call has its own variable, and the loop is not pumped between them, so all three are
  // under way before any answer is seen.
  store_.write(key("gone"), "short-lived", [&](Result<void> r) { written = std::move(r); });
  store_.remove(key("gone"), [&](Result<void> r) { removed = std::move(r); });
  store_.read(key("gone"), [&](Result<std::optional<std::string>> r) { read = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return read.has_value(); }, std::chrono::seconds(20)));
  // Only the read was waited for. As the calls keep their order, the two earlier answers must be
  // in by now; each check asks first for an answer, then for its success.
  ASSERT_TRUE(written && *written);
  ASSERT_TRUE(removed && *removed);
  ASSERT_TRUE(*read) << read->error().message;
  // Had the read overtaken the removal, it would find "short-lived" here. One star opens the
  // optional answer, the other its Result.
  EXPECT_EQ(**read, std::nullopt);
}

}  // namespace
