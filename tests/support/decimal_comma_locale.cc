/*
 * Switches the process's number formatting to a decimal comma for the life of one object. The
 * constructor saves the current locale and tries the installed ones, and if none fits it compiles
 * one into the scratch folder and tries again. Both LC_NUMERIC and LOCPATH belong to the whole
 * process, so other threads see the change too.
 */
#include "support/decimal_comma_locale.h"

#include <clocale>

#include <glib.h>

namespace support {

namespace fs = std::filesystem;

DecimalCommaLocale::DecimalCommaLocale(const fs::path& scratch) {
  // A null name only asks for the current locale. The answer is copied because a later `setlocale`
  // may overwrite it.
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  previous_ = current ? current : "C";
  if (use()) return;
  // An output path with a folder in it: a bare name would go into the system's locale archive.
  fs::create_directories(scratch);
  const std::string output = (fs::absolute(scratch) / "de_DE.UTF-8").string();
  gchar* argv[] = {const_cast<gchar*>("localedef"),
                   const_cast<gchar*>("-i"),
                   const_cast<gchar*>("de_DE"),
                   const_cast<gchar*>("-f"),
                   const_cast<gchar*>("UTF-8"),
                   const_cast<gchar*>(output.c_str()),
                   nullptr};
  g_spawn_sync(nullptr, argv, nullptr,
               static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                        G_SPAWN_STDERR_TO_DEV_NULL),
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // glibc looks for compiled locales in this folder, so it must be set before the second try. The
  // result of `localedef` is not read; `active_` stays false if that try fails.
  g_setenv("LOCPATH", scratch.c_str(), TRUE);
  use();
}

DecimalCommaLocale::~DecimalCommaLocale() {
  std::setlocale(LC_NUMERIC, previous_.c_str());
  g_unsetenv("LOCPATH");
}

bool DecimalCommaLocale::use() {
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    // The name alone is not enough: the locale must load and really use a comma.
    if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",")
      return active_ = true;
  }
  return false;
}

}  // namespace support
