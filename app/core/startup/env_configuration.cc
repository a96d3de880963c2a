/*
 * Reads KEY=value text into a sorted map, asynchronously through GIO, and refuses maps whose keys
 * look like secrets. loadEnvConfiguration passes the file's text through parseEnvText and hands
 * the entries to its callback; rejectSecretsInEnv takes such entries and builds its refusal from
 * secretLookingKeys. The calls share no state beyond the constant word list.
 */
#include "core/startup/env_configuration.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <memory>

#include "common/text_utilities.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 10> kSecretWords = {"PASSWORD", "SECRET", "TOKEN", "WEBHOOK",
                                                           "SMTP",     "MYSQL",  "JWT",   "TOTP",
                                                           "TELEGRAM", "API_KEY"};

// The carriage return is in the set so that files with CRLF line ends parse like LF ones.
std::string_view trim(std::string_view text) { return common::trimAscii(text, " \t\r"); }

std::string_view unquote(std::string_view value) {
  // The size check keeps a lone quote, which is both front and back, from counting as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

EnvEntries parseEnvText(std::string_view text) {
  EnvEntries entries;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // On a last line without a newline `end` is npos, and substr takes the whole rest.
    auto line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("export ")) line = trim(line.substr(7));
    // The first "=" splits, so A=b=c gives the key A and the value b=c.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto key = trim(line.substr(0, equals));
    if (key.empty()) continue;
    // A repeated key keeps its last value. Trimming comes before unquoting, so blanks inside
    // quotes survive.
    entries[std::string(key)] = std::string(unquote(trim(line.substr(equals + 1))));
  }
  return entries;
}

void loadEnvConfiguration(const std::filesystem::path& file,
                          std::function<void(platform::Result<EnvEntries>)> done) {
  using Done = std::function<void(platform::Result<EnvEntries>)>;
  GFile* gfile = g_file_new_for_path(file.c_str());
  g_file_load_contents_async(
      gfile, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // Takes ownership of the callback allocated with the request, so every return path frees
        // it.
        std::unique_ptr<Done> done(static_cast<Done*>(data));
        char* contents = nullptr;
        gsize length = 0;
        GError* error = nullptr;
        if (!g_file_load_contents_finish(G_FILE(source), result, &contents, &length, nullptr,
                                         &error)) {
          const bool missing = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
          // Copied first, because g_error_free releases the text.
          std::string message = error->message;
          g_error_free(error);
          if (missing) {
            (*done)(EnvEntries{});
          } else {
            (*done)(std::unexpected(
                platform::Failure::plain("Unable to read the environment file: " + message)));
          }
          return;
        }
        EnvEntries entries = parseEnvText(std::string_view(contents, length));
        g_free(contents);
        (*done)(std::move(entries));
      },
      new Done(std::move(done)));
  // The pending read holds its own reference to the file.
  g_object_unref(gfile);
}

std::vector<std::string> secretLookingKeys(const EnvEntries& entries) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : entries) {
    std::string upper(key);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(g_ascii_toupper(c)); });
    // A substring is enough: db_password_file becomes DB_PASSWORD_FILE and matches PASSWORD.
    if (std::any_of(kSecretWords.begin(), kSecretWords.end(),
                    [&](std::string_view word) { return upper.find(word) != std::string::npos; }))
      keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

platform::Result<void> rejectSecretsInEnv(const EnvEntries& entries) {
  const auto keys = secretLookingKeys(entries);
  if (keys.empty()) return {};
  std::string message = "Frontend configuration must not contain secrets: ";
  for (size_t i = 0; i < keys.size(); ++i) message += (i ? ", " : "") + keys[i];
  return std::unexpected(platform::Failure::plain(std::move(message)));
}

}  // namespace core
