// The open and save dialogs under Xvfb: GTK's own chooser stands in for the desktop's (no
// portal on a test machine), and the test answers it as a user would.

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/file_dialogs.h"
#include "plugins/file_selector/file_pattern.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "support/main_loop.h"
#include "support/widgets.h"

namespace {

using platform::Result;
using Answer = std::optional<Result<std::optional<std::string>>>;

GtkWidget* openChooser() {
  GtkWidget* found = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* t = toplevels; t && !found; t = t->next) {
    if (GTK_IS_FILE_CHOOSER_DIALOG(t->data) && gtk_widget_get_visible(GTK_WIDGET(t->data)))
      found = GTK_WIDGET(t->data);
  }
  g_list_free(toplevels);
  return found;
}

class FileDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    g_unsetenv("GTK_USE_PORTAL");  // the test answers GTK's own dialog, not a portal's
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    EnginePluginRegistrar* registrar =
        engine::newDetachedRegistrar(messenger_, "FileSelectorPlugin");
    file_selector_plugin_register_with_registrar(registrar);
    g_object_unref(registrar);
    dir_ = g_dir_make_tmp("file-dialogs-XXXXXX", nullptr);
    ASSERT_NE(dir_, nullptr);
  }
  void TearDown() override {
    if (dir_) {
      g_unlink((std::string(dir_) + "/alarm.MP3").c_str());
      g_rmdir(dir_);
    }
    g_free(dir_);
  }

  // Waits for the dialog, lets `answer` act on it, then waits for the plugin's reply.
  Result<std::optional<std::string>> respond(Answer& reply,
                                             const std::function<void(GtkWidget*)>& answer) {
    GtkWidget* dialog = nullptr;
    if (!support::pumpUntil([&] { return (dialog = openChooser()) != nullptr; }))
      return std::unexpected(platform::Failure::plain("no dialog appeared"));
    answer(dialog);
    if (!support::pumpUntil([&] { return reply.has_value(); }))
      return std::unexpected(platform::Failure::plain("no answer"));
    return std::move(*reply);
  }

  engine::Messenger messenger_;
  platform::FileDialogs dialogs_{messenger_};
  gchar* dir_ = nullptr;
};

TEST_F(FileDialogsTest, OpenAnswersTheChosenFileOrNothingWhenCancelled) {
  const std::string sound = std::string(dir_) + "/alarm.MP3";
  std::ofstream(sound) << "ID3";
  const std::vector<platform::FileFilter> audio = {{"Audio", {"*.mp3", "*.wav"}, {}}};

  Answer chosen;
  dialogs_.openFile("Choose a sound", audio, [&](auto r) { chosen = std::move(r); });
  auto path = respond(chosen, [&](GtkWidget* dialog) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Choose a sound");
    // The upper-case extension passes the lower-case pattern.
    GtkFileFilterInfo info{};
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = "alarm.MP3";
    GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(dialog));
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(gtk_file_filter_filter(filter, &info));
    gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), sound.c_str());
    ASSERT_TRUE(support::pumpUntil([&] {
      g_autofree gchar* selected = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
      return selected && sound == selected;
    }));
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  });
  ASSERT_TRUE(path) << path.error().message;
  EXPECT_EQ(*path, sound);

  Answer cancelled;
  dialogs_.openFile("Choose a sound", audio, [&](auto r) { cancelled = std::move(r); });
  auto nothing = respond(cancelled, [](GtkWidget* dialog) {
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  });
  ASSERT_TRUE(nothing) << nothing.error().message;
  EXPECT_EQ(*nothing, std::nullopt);
}

TEST_F(FileDialogsTest, SaveProposesTheSuggestedName) {
  Answer saved;
  dialogs_.saveFile("Export", "scanner_signals.csv", {{"CSV", {"*.csv"}, {"text/csv"}}},
                    [&](auto r) { saved = std::move(r); });
  auto path = respond(saved, [&](GtkWidget* dialog) {
    g_autofree gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
    EXPECT_STREQ(name, "scanner_signals.csv");
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), dir_);
    ASSERT_TRUE(support::pumpUntil([&] {
      g_autofree gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
      return folder && std::string(dir_) == folder;
    }));
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  });
  ASSERT_TRUE(path) << path.error().message;
  EXPECT_EQ(*path, std::string(dir_) + "/scanner_signals.csv");
}

TEST(FilePattern, LettersMatchEitherCase) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"*.mp3", "*.[mM][pP]3"},
      {"*.AIFF", "*.[aA][iI][fF][fF]"},
      {"report-*.csv", "[rR][eE][pP][oO][rR][tT]-*.[cC][sS][vV]"},
      {"*.[ch]", "*.[ch]"},
      {"*", "*"},
      {"", ""},
  };
  for (auto [pattern, expected] : cases)
    EXPECT_EQ(plugins::caseInsensitivePattern(pattern), expected) << pattern;
}

}  // namespace
