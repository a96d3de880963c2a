#include "core/ui/start_icon_theme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

namespace core::ui {
namespace {

namespace fs = std::filesystem;

// The one installed folder of `theme` in the search path, when there is exactly one.
fs::path installedTheme(const std::vector<std::string>& searchPath, const std::string& theme) {
  fs::path found;
  std::error_code error;
  for (const auto& dir : searchPath) {
    const auto candidate = fs::path(dir) / theme;
    if (!fs::is_directory(candidate, error)) continue;
    // A second folder of the theme (a member's own icons) could override the copy's.
    if (!found.empty()) return {};
    found = candidate;
  }
  return found;
}

// Whether every icon of the copy stands installed with its size (the same release of the theme),
// by the copy's list of "size place" lines.
bool sameIcons(const fs::path& copy, const fs::path& installed) {
  gchar* text = nullptr;
  if (!g_file_get_contents((copy / "files").c_str(), &text, nullptr, nullptr)) return false;
  const int dir = ::open(installed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool same = dir >= 0;
  int icons = 0;
  for (char* line = text; same && *line;) {
    char* end = std::strchr(line, '\n');
    if (end) *end = '\0';
    char* place = nullptr;
    const unsigned long long size = std::strtoull(line, &place, 10);
    struct stat status {};
    same = place != line && *place == ' ' && ::fstatat(dir, place + 1, &status, 0) == 0 &&
           static_cast<unsigned long long>(status.st_size) == size;
    ++icons;
    line = end ? end + 1 : line + std::strlen(line);
  }
  if (dir >= 0) ::close(dir);
  g_free(text);
  return same && icons > 0;
}

}  // namespace

StartIconTheme::StartIconTheme(const std::filesystem::path& icons) {
  GtkIconTheme* theme = gtk_icon_theme_get_default();
  GtkSettings* settings = gtk_settings_get_default();
  if (!theme || !settings) return;
  gchar* themeName = nullptr;
  g_object_get(settings, "gtk-icon-theme-name", &themeName, nullptr);
  const std::string name = themeName ? themeName : "";
  g_free(themeName);
  std::error_code error;
  if (name.empty() || !fs::exists(icons / name / "index.theme", error)) return;
  gchar** path = nullptr;
  gint count = 0;
  gtk_icon_theme_get_search_path(theme, &path, &count);
  usualPath_.assign(path, path + count);
  g_strfreev(path);
  const auto installed = installedTheme(usualPath_, name);
  if (installed.empty() || !sameIcons(icons / name, installed)) return;
  const std::string copy = icons.string();
  const gchar* only[] = {copy.c_str()};
  gtk_icon_theme_set_search_path(theme, only, 1);
  narrowed_ = true;
}

StartIconTheme::~StartIconTheme() { restore(); }

void StartIconTheme::restoreAfterFirstDraw(Gtk::Widget& widget) {
  if (!narrowed_) return;
  drawn_ = widget.signal_draw().connect(
      [this](const Cairo::RefPtr<Cairo::Context>&) {
        drawn_.disconnect();
        // Not inside the draw: a new search path restyles every widget.
        Glib::signal_idle().connect_once(sigc::mem_fun(*this, &StartIconTheme::restore));
        return false;
      },
      true);
}

void StartIconTheme::restore() {
  drawn_.disconnect();
  if (!narrowed_) return;
  narrowed_ = false;
  std::vector<const gchar*> path;
  for (const auto& dir : usualPath_) path.push_back(dir.c_str());
  if (GtkIconTheme* theme = gtk_icon_theme_get_default())
    gtk_icon_theme_set_search_path(theme, path.data(), static_cast<gint>(path.size()));
}

}  // namespace core::ui
