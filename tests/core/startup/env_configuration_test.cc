// The packaged environment file: what its reader keeps, and the refusal of secret-looking keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/startup/env_configuration.h"
#include "support/main_loop.h"
#include "support/temp_dir.h"

namespace {

// Feeds text, key sets and files on disk to the environment parser, the secret check and the
// asynchronous loader, and compares what comes back. The first two are called directly; the loader
// is reached through a fixture whose load helper pumps the main loop until the callback has stored
// a result. In the parser's text the last line repeats APP_NAME and has no newline, so it shows
// both that a later duplicate replaces the earlier value and that an unterminated line still
// counts.
TEST(EnvFile, ReaderKeepsKeyValueLinesOnly) {
  const auto entries = core::parseEnvText(
      "# comment\n"
      "APP_NAME=Vantyr\r\n"
      "\n"
      "export CHANNEL = \"stable build\"\n"
      "QUOTED='a=b'\n"
      "no equals sign\n"
      "=value without key\n"
      "EMPTY=\n"
      "APP_NAME=second wins");
  // The whole collection is compared, so a stray entry from a dropped line would fail too.
  // QUOTED='a=b' splits at its first equals sign and loses the quotes, while EMPTY= stays as a key
  // with an empty value.
  EXPECT_EQ(entries, (core::EnvEntries{{"APP_NAME", "second wins"},
                                       {"CHANNEL", "stable build"},
                                       {"EMPTY", ""},
                                       {"QUOTED", "a=b"}}));
}

TEST(EnvFile, SecretLookingKeysAreRefusedByNameNeverByValue) {
  struct Case {
    const char* name;
    core::EnvEntries entries;
    // Without a message the entries must pass; otherwise the error text must match exactly.
    std::optional<std::string> message;
  };
  // The first case passes although a value reads PASSWORD, because only keys are judged.
  const Case cases[] = {
      {"plain settings", {{"APP_NAME", "x"}, {"CHANNEL", "PASSWORD"}}, std::nullopt},
      {"lower-case smtp named as written",
       {{"smtp_relay", "mail.example.test"}, {"APP_NAME", "x"}},
       "Frontend configuration must not contain secrets: smtp_relay"},
      {"a word inside a longer key, keys sorted",
       {{"MYTOKENS", "1"}, {"DB_PASSWORD", "hunter2"}, {"Api_Key_Id", "k"}, {"JWTISSUER", "i"}},
       "Frontend configuration must not contain secrets: Api_Key_Id, DB_PASSWORD, JWTISSUER, "
       "MYTOKENS"},
      {"every word",
       {{"A_SECRET", ""},
        {"WEBHOOK_URL", ""},
        {"MYSQL_HOST", ""},
        {"TOTP_SEED", ""},
        {"TELEGRAM_BOT", ""}},
       "Frontend configuration must not contain secrets: A_SECRET, MYSQL_HOST, TELEGRAM_BOT, "
       "TOTP_SEED, WEBHOOK_URL"},
  };
  for (const auto& c : cases) {
    const auto checked = core::rejectSecretsInEnv(c.entries);
    if (!c.message) {
      EXPECT_TRUE(checked.has_value()) << c.name;
      continue;
    }
    // Stops the test here, since error() may not be read from a result that holds a value.
    ASSERT_FALSE(checked.has_value()) << c.name;
    EXPECT_EQ(checked.error().message, *c.message) << c.name;
    for (const auto& [key, value] : c.entries) {
      // Very short values would match by accident: "i" occurs in "configuration", and an empty
      // string is found in any text.
      if (value.size() > 1) {
        EXPECT_EQ(checked.error().message.find(value), std::string::npos) << value;
      }
    }
  }
}

class EnvFileLoad : public testing::Test {
 protected:
  platform::Result<core::EnvEntries> load(const std::filesystem::path& file) {
    std::optional<platform::Result<core::EnvEntries>> result;
    core::loadEnvConfiguration(file, [&](platform::Result<core::EnvEntries> r) { result = r; });
    EXPECT_FALSE(result.has_value()) << "answers on the main loop, not inside the call";
    EXPECT_TRUE(support::pumpUntil([&] { return result.has_value(); }));
    // Turns a missing answer into a failure, so callers never dereference an empty optional. Where
    // a failure is expected, the pump check above is what reveals the missing answer.
    return result.value_or(std::unexpected(platform::Failure::plain("no answer")));
  }
  std::filesystem::path write(const std::string& text) {
    const auto file = dir_ / ".env";
    // The temporary stream closes at the end of this statement, so the text is on disk before load
    // opens the file.
    std::ofstream(file) << text;
    return file;
  }
  support::TempDir dir_{"env-test"};
};

TEST_F(EnvFileLoad, MissingOrEmptyGivesNoEntriesUnreadableFails) {
  // An absent file counts as success with no entries, unlike the folder below, which exists but
  // cannot be read as a file.
  auto missing = load(dir_ / "absent.env");
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->empty());

  auto empty = load(write(""));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());

  auto some = load(write("APP_NAME=Vantyr\n"));
  ASSERT_TRUE(some.has_value());
  EXPECT_EQ(some->at("APP_NAME"), "Vantyr");

  auto folder = load(dir_);  // a folder where the file should be
  EXPECT_FALSE(folder.has_value());
}

}  // namespace
