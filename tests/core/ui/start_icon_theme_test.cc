// The sign-in page's start icons under Xvfb: the toolkit's icon theme looks only in the copy
// while the copy is what the installed theme would give, and gets its usual folders back once
// the page has drawn; the shipped copy picks the same files as the installed theme.

#include "core/ui/start_icon_theme.h"

#include <gtest/gtest.h>
#include <gtkmm.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

Strings searchPath(GtkIconTheme* theme) {
  gchar** path = nullptr;
  gint count = 0;
  gtk_icon_theme_get_search_path(theme, &path, &count);
  Strings dirs(path, path + count);
  g_strfreev(path);
  return dirs;
}

void setSearchPath(GtkIconTheme* theme, const Strings& dirs) {
  std::vector<const gchar*> path;
  for (const auto& dir : dirs) path.push_back(dir.c_str());
  gtk_icon_theme_set_search_path(theme, path.data(), static_cast<gint>(path.size()));
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

std::string themeName() {
  gchar* name = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-icon-theme-name", &name, nullptr);
  std::string kept = name ? name : "";
  g_free(name);
  return kept;
}

void setThemeName(const std::string& name) {
  g_object_set(gtk_settings_get_default(), "gtk-icon-theme-name", name.c_str(), nullptr);
}

// A one-icon copy of "Adwaita" and that theme installed in a folder of the search path.
// Public: the cases' changes reach into it.
class StartIconThemeTest : public ::testing::Test {
 public:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    theme_ = gtk_icon_theme_get_default();
    usualPath_ = searchPath(theme_);
    usualName_ = themeName();
    dir_ = fs::temp_directory_path() / ("start-icons-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    write(copy() / "Adwaita" / "index.theme",
          "[Icon Theme]\nName=Adwaita\nDirectories=16x16/ui\n\n[16x16/ui]\nSize=16\nType=Fixed\n");
    write(copy() / "Adwaita" / "files", "3 16x16/ui/pan-down-symbolic.symbolic.png\n");
    write(copy() / "Adwaita" / kIcon, "abc");
    write(installed() / "Adwaita" / kIcon, "abc");
    setSearchPath(theme_, {installed().string()});
    setThemeName("Adwaita");
  }
  void TearDown() override {
    if (!theme_) return;
    setSearchPath(theme_, usualPath_);
    setThemeName(usualName_);
    fs::remove_all(dir_);
  }
  fs::path copy() const { return dir_ / "copy"; }
  fs::path installed() const { return dir_ / "installed"; }

  static constexpr const char* kIcon = "16x16/ui/pan-down-symbolic.symbolic.png";
  GtkIconTheme* theme_ = nullptr;
  Strings usualPath_;
  std::string usualName_;
  fs::path dir_;
};

TEST_F(StartIconThemeTest, NarrowsOnlyWhereTheCopyIsWhatTheInstalledThemeGives) {
  struct Case {
    const char* what;
    std::function<void(StartIconThemeTest&)> change;
    bool narrows;
  };
  const std::vector<Case> cases = {
      {"the same icons", [](auto&) {}, true},
      {"an icon of another size installed",
       [](auto& t) { write(t.installed() / "Adwaita" / kIcon, "abcd"); }, false},
      {"an icon not installed", [](auto& t) { fs::remove(t.installed() / "Adwaita" / kIcon); },
       false},
      {"a second folder of the theme (a member's own icons)",
       [](auto& t) {
         fs::create_directories(t.dir_ / "own" / "Adwaita");
         setSearchPath(t.theme_, {(t.dir_ / "own").string(), t.installed().string()});
       },
       false},
      {"another theme on the desktop", [](auto&) { setThemeName("HighContrast"); }, false},
      {"a copy without its list", [](auto& t) { fs::remove(t.copy() / "Adwaita" / "files"); },
       false},
      {"an empty list", [](auto& t) { write(t.copy() / "Adwaita" / "files", ""); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.change(*this);
    const auto before = searchPath(theme_);
    {
      core::ui::StartIconTheme icons(copy());
      EXPECT_EQ(icons.narrowed(), c.narrows);
      EXPECT_EQ(searchPath(theme_), c.narrows ? Strings{copy().string()} : before);
    }
    EXPECT_EQ(searchPath(theme_), before);  // the end of the start gives the folders back
  }
}

TEST_F(StartIconThemeTest, TheUsualFoldersComeBackOnceThePageHasDrawn) {
  Gtk::Main::init_gtkmm_internals();
  core::ui::StartIconTheme icons(copy());
  ASSERT_TRUE(icons.narrowed());
  Gtk::Window window;
  Gtk::Label page("page");
  window.add(page);
  icons.restoreAfterFirstDraw(page);
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(searchPath(theme_), Strings{copy().string()});  // not drawn yet
  window.show_all();
  EXPECT_TRUE(
      support::pumpUntil([&] { return searchPath(theme_) == Strings{installed().string()}; }));
  EXPECT_FALSE(icons.narrowed());
}

// Every icon of the shipped copy, at the sizes the pages draw and at both window scales, comes
// from the same place in the copy as in the installed theme, so the first frame is the same.
TEST(StartIconCopy, PicksTheInstalledThemesFilesAtEverySizeAndScale) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  const fs::path copy = fs::path(VANTYR_SOURCE_DIR) / "assets" / "icons";
  GtkIconTheme* installed = gtk_icon_theme_new();
  {
    core::ui::StartIconTheme probe(copy);
    if (!probe.narrowed()) GTEST_SKIP() << "this desktop's icon theme is not the copy's";
  }
  setSearchPath(installed, searchPath(gtk_icon_theme_get_default()));
  gtk_icon_theme_set_custom_theme(installed, "Adwaita");
  GtkIconTheme* shipped = gtk_icon_theme_new();
  setSearchPath(shipped, {copy.string()});
  gtk_icon_theme_set_custom_theme(shipped, "Adwaita");

  std::ifstream list(copy / "Adwaita" / "files");
  std::string size, place;
  Strings names;
  while (list >> size >> place) {
    auto name = fs::path(place).filename().string();
    name = name.substr(0, name.find('.'));
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  ASSERT_FALSE(names.empty());
  const auto chosen = [](GtkIconTheme* theme, const std::string& name, int px, int scale) {
    GtkIconInfo* info =
        gtk_icon_theme_lookup_icon_for_scale(theme, name.c_str(), px, scale, GtkIconLookupFlags(0));
    if (!info) return std::string("none");
    const fs::path file = gtk_icon_info_get_filename(info);
    g_object_unref(info);
    // From the theme's folder on: "<size>/<context>/<file>".
    return (file.parent_path().parent_path().filename() / file.parent_path().filename() /
            file.filename())
        .string();
  };
  for (const auto& name : names)
    for (int px : {16, 24, 32, 48})
      for (int scale : {1, 2}) {
        SCOPED_TRACE(name + " at " + std::to_string(px) + " x" + std::to_string(scale));
        const auto want = chosen(installed, name, px, scale);
        EXPECT_NE(want, "none");
        EXPECT_EQ(chosen(shipped, name, px, scale), want);
      }
  g_object_unref(shipped);
  g_object_unref(installed);
}

}  // namespace
