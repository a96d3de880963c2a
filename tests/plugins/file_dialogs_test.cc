// The open and save dialogs under Xvfb: GTK's own chooser stands in for the desktop's (no
// portal on a test machine), and the test answers it as a user would.

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/storage/file_saving.h"
#include "plugins/file_selector/file_pattern.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using platform::Result;
using Answer = std::optional<Result<std::optional<std::string>>>;

// Looks through the process's top-level windows for a visible file chooser and gives null while
// there is none, so callers can poll it. A hidden chooser is passed over.
GtkWidget* openChooser() {
  GtkWidget* found = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* t = toplevels; t && !found; t = t->next) {
    if (GTK_IS_FILE_CHOOSER_DIALOG(t->data) && gtk_widget_get_visible(GTK_WIDGET(t->data)))
      found = GTK_WIDGET(t->data);
  }
  // Frees the list alone; the windows in it belong to GTK.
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
    // dir_ is still null when SetUp skipped for want of a display, since TearDown runs then too.
    // The whole tree is removed because a test may add folders of its own.
    if (dir_) std::filesystem::remove_all(dir_);
    g_free(dir_);
  }

  // Waits for the dialog, lets `answer` act on it, then waits for the plugin's reply.
  Result<std::optional<std::string>> respond(Answer& reply,
                                             const std::function<void(GtkWidget*)>& answer) {
    GtkWidget* dialog = nullptr;
    // The predicate stores what it finds, so when the wait succeeds `dialog` is the chooser it saw
    // last.
    if (!support::pumpUntil([&] { return (dialog = openChooser()) != nullptr; }))
      return std::unexpected(platform::Failure::plain("no dialog appeared"));
    answer(dialog);
    if (!support::pumpUntil([&] { return reply.has_value(); }))
      return std::unexpected(platform::Failure::plain("no answer"));
    // Moves the result out of the caller's variable; afterwards only the returned value is of use.
    return std::move(*reply);
  }

  engine::Messenger messenger_;
  // Built from messenger_, which therefore has to be declared before it.
  platform::FileDialogs dialogs_{messenger_};
  gchar* dir_ = nullptr;
};

TEST_F(FileDialogsTest, OpenAnswersTheChosenFileOrNothingWhenCancelled) {
  const std::string sound = std::string(dir_) + "/alarm.MP3";
  std::ofstream(sound) << "ID3";
  // Label, name patterns, MIME types. With no MIME type given, the match rests on the patterns
  // alone.
  const std::vector<platform::FileFilter> audio = {{"Audio", {"*.mp3", "*.wav"}, {}}};

  Answer chosen;
  dialogs_.openFile("Choose a sound", audio, [&](auto r) { chosen = std::move(r); });
  auto path = respond(chosen, [&](GtkWidget* dialog) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Choose a sound");
    // The upper-case extension passes the lower-case pattern.
    GtkFileFilterInfo info{};
    // `contains` tells GTK which fields are filled in. A filter rule that needed anything but the
    // display name would not match here.
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = "alarm.MP3";
    GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(dialog));
    // ASSERT leaves only this lambda. The dialog then stays unanswered, and respond() comes back
    // with its "no answer" failure.
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(gtk_file_filter_filter(filter, &info));
    gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(dialog), sound.c_str());
    // The chooser takes up a selection while the main loop runs, so the test waits until it
    // reports the file. Accepting earlier could answer without it. The name is null until then,
    // and each poll frees its own copy.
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
  // Cancelling is a success that holds no path, not an error: the Result is good and the optional
  // inside it is empty.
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
    // The folder change also needs the main loop. An accept before it has settled could give a
    // path in another folder.
    ASSERT_TRUE(support::pumpUntil([&] {
      g_autofree gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
      return folder && std::string(dir_) == folder;
    }));
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  });
  ASSERT_TRUE(path) << path.error().message;
  EXPECT_EQ(*path, std::string(dir_) + "/scanner_signals.csv");
}

// Reads in binary and by iterator, so zero bytes and line ends come through unchanged. A file that
// can't be opened reads as empty.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FileDialogsTest, SaveWritesTheBytesWhereTheMemberChoseAndNothingWhenCancelled) {
  // A new file: the dialog's own question before replacing one runs a loop of its own that
  // only a person (the end-to-end walk) answers.
  const std::string path = std::string(dir_) + "/Vantyr-BTCUSDT-1h.png";
  // Runs the whole saving path, dialog and write together, with `answer` acting as the user.
  // `done` is filled by saveFileWithDialog, not by the dialog wrapper, so respond() is not used
  // here.
  auto save = [&](std::function<void(GtkWidget*)> answer) {
    std::optional<Result<std::optional<std::string>>> done;
    platform::saveFileWithDialog(dialogs_,
                                 {.bytes = {'P', 'N', 'G', 0, 1},
                                  .mimeType = "image/png",
                                  .suggestedName = "Vantyr-BTCUSDT-1h.png",
                                  .title = "Save chart image",
                                  .filterName = "PNG image",
                                  .caption = "BTC/USDT 1h on Vantyr",
                                  .folder = {}},
                                 [&](auto r) { done = std::move(r); });
    GtkWidget* dialog = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns nothing and this lambda has to return a
    // Result. Hence the null check on the dialog, and the stand-by failure in value_or below.
    EXPECT_TRUE(support::pumpUntil([&] { return (dialog = openChooser()) != nullptr; }));
    if (dialog) answer(dialog);
    EXPECT_TRUE(support::pumpUntil([&] { return done.has_value(); }));
    return done.value_or(std::unexpected(platform::Failure::plain("no answer")));
  };

  auto cancelled =
      save([](GtkWidget* dialog) { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL); });
  ASSERT_TRUE(cancelled) << cancelled.error().message;
  // The outer Result was checked above; this looks at the optional inside it, which is empty after
  // a cancel.
  EXPECT_FALSE(cancelled->has_value());
  EXPECT_FALSE(std::filesystem::exists(path));

  auto saved = save([&](GtkWidget* dialog) {
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    EXPECT_TRUE(gtk_file_chooser_get_do_overwrite_confirmation(chooser)) << "asks before replacing";
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Save chart image");
    gtk_file_chooser_set_current_folder(chooser, dir_);
    ASSERT_TRUE(support::pumpUntil([&] {
      g_autofree gchar* folder = gtk_file_chooser_get_current_folder(chooser);
      return folder && std::string(dir_) == folder;
    }));
    // The check above showed that no file of this name exists yet, so the accept meets no question
    // about replacing one.
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  });
  ASSERT_TRUE(saved) << saved.error().message;
  EXPECT_EQ(saved->value_or(""), path) << "answers where it wrote";
  // The length is given because the data holds a zero byte: without it the string would end after
  // "PNG", 3 bytes instead of 5.
  EXPECT_EQ(contents(path), std::string("PNG\0\1", 5));
}

// The save dialog starts in the folder it is given; a folder that is none leaves the toolkit's
// choice, and the file goes where the dialog stands.
TEST_F(FileDialogsTest, SaveOpensInTheGivenFolder) {
  const std::string pictures = std::string(dir_) + "/Pictures";
  ASSERT_EQ(g_mkdir(pictures.c_str(), 0700), 0);
  // Each pair is the folder asked for and the folder the dialog must open in. An empty second
  // value means that the asked folder does not exist and the dialog may open anywhere else.
  for (const auto& [folder, opens] :
       {std::pair{pictures, pictures}, std::pair{std::string(dir_) + "/missing", std::string()}}) {
    SCOPED_TRACE(folder);
    Answer saved;
    dialogs_.saveFile(
        "Save chart image", "chart.png", {}, [&](auto r) { saved = std::move(r); }, folder);
    auto path = respond(saved, [&](GtkWidget* dialog) {
      auto* chooser = GTK_FILE_CHOOSER(dialog);
      if (!opens.empty()) {
        // EXPECT lets the lambda go on to the accept even when the folder is wrong, so the dialog
        // is still closed.
        EXPECT_TRUE(support::pumpUntil([&] {
          g_autofree gchar* current = gtk_file_chooser_get_current_folder(chooser);
          return current && opens == current;
        })) << "the dialog does not open in the folder";
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
      } else {
        // Where the dialog stands is the toolkit's choice in this case, so the test checks only
        // that it is not the missing folder, and then cancels.
        g_autofree gchar* current = gtk_file_chooser_get_current_folder(chooser);
        EXPECT_NE(current ? std::string(current) : "", folder);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      }
    });
    ASSERT_TRUE(path) << path.error().message;
    // The first round gives the path ending in "/Pictures/chart.png". The second was cancelled, so
    // its empty optional becomes "".
    EXPECT_EQ(path->value_or(""), opens.empty() ? "" : opens + "/chart.png");
  }
}

TEST(PicturesFolder, ThePicturesFolderWhenItExistsElseTheHome) {
  gchar* dir = g_dir_make_tmp("pictures-XXXXXX", nullptr);
  ASSERT_NE(dir, nullptr);
  const std::string home = dir, pictures = home + "/Pictures";
  ASSERT_EQ(g_mkdir(pictures.c_str(), 0700), 0);
  std::ofstream(home + "/file") << "x";
  // A named folder that is missing, or a file, leaves the home.
  const std::pair<std::string, std::string> cases[] = {
      {pictures, pictures}, {"", home}, {home + "/missing", home}, {home + "/file", home}};
  for (const auto& [named, expected] : cases)
    EXPECT_EQ(platform::picturesFolderOr(named.c_str(), home), expected) << named;
  // A null name is tried apart from the table, whose strings can only cover the empty name.
  EXPECT_EQ(platform::picturesFolderOr(nullptr, home), home) << "the desktop names none";
  std::filesystem::remove_all(dir);
  g_free(dir);
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  gchar* dir = g_dir_make_tmp("atomic-write-XXXXXX", nullptr);
  ASSERT_NE(dir, nullptr);
  const std::string path = std::string(dir) + "/chart.png";
  std::optional<Result<void>> missing;
  // The parent folder is missing, and the write has to report that through the callback rather
  // than create the folder.
  platform::writeFileAtomically(std::string(dir) + "/no-such-folder/chart.png", {1, 2, 3},
                                [&](Result<void> r) { missing = std::move(r); });
  // Tests the optional, that is, whether an answer has come at all. After the wait, `*missing`
  // tests the Result in it.
  EXPECT_FALSE(missing) << "never inside the call";
  ASSERT_TRUE(support::pumpUntil([&] { return missing.has_value(); }));
  EXPECT_FALSE(*missing);

  std::optional<Result<void>> written;
  platform::writeFileAtomically(path, {'a', 'b'}, [&](Result<void> r) { written = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return written.has_value(); }));
  EXPECT_TRUE(*written) << written->error().message;
  EXPECT_EQ(contents(path), "ab");
  // Replacing puts a new file in the old one's place, whole.
  struct stat before {};
  // Notes the inode number before the replacement, for the comparison below.
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  std::optional<Result<void>> replaced;
  platform::writeFileAtomically(path, {'x'}, [&](Result<void> r) { replaced = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return replaced.has_value(); }));
  EXPECT_TRUE(*replaced);
  EXPECT_EQ(contents(path), "x");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // While a new file is prepared beside the old one, both exist and can't share an inode number.
  // An equal number would mean that the old file had been opened and overwritten.
  EXPECT_NE(after.st_ino, before.st_ino) << "renamed over, not written into";
  int files = 0;
  // Only chart.png may be in the folder after the failed write and the two good ones; a leftover
  // temporary would make the count 2.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "no temporary file left beside it";
  // A folder the member cannot write to: the old file stays as it was.
  g_chmod(dir, 0500);
  // Mode 0500 lets the owner list and enter the folder but not create or rename anything in it,
  // and replacing by rename needs both.
  std::optional<Result<void>> refused;
  platform::writeFileAtomically(path, {'c'}, [&](Result<void> r) { refused = std::move(r); });
  ASSERT_TRUE(support::pumpUntil([&] { return refused.has_value(); }));
  // Given back before the checks, because remove_all also needs write permission on the folder to
  // delete what is in it.
  g_chmod(dir, 0700);
  // Root is not held back by permission bits, so the refusal can be expected only of other users.
  if (geteuid() != 0) {
    EXPECT_FALSE(*refused);
    EXPECT_EQ(contents(path), "x");
  }
  std::filesystem::remove_all(dir);
  g_free(dir);
}

TEST(AtomicWrite, AReplacedFileKeepsItsRights) {
  gchar* dir = g_dir_make_tmp("atomic-write-XXXXXX", nullptr);
  ASSERT_NE(dir, nullptr);
  const std::string path = std::string(dir) + "/export.csv";
  // Several modes are tried because the rights a fresh file gets by default could equal one of
  // them by chance. chmod sets them exactly, without the umask. The path stays the same, so from
  // the second round on the first write replaces a file as well.
  for (const mode_t mode : {0600, 0640, 0644}) {
    std::optional<Result<void>> first;
    platform::writeFileAtomically(path, {'a'}, [&](Result<void> r) { first = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return first.has_value(); }));
    ASSERT_EQ(g_chmod(path.c_str(), mode), 0);
    std::optional<Result<void>> replaced;
    platform::writeFileAtomically(path, {'b'}, [&](Result<void> r) { replaced = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return replaced.has_value(); }));
    ASSERT_TRUE(*replaced);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The mask drops the file type: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(contents(path), "b");
  }
  std::filesystem::remove_all(dir);
  g_free(dir);
}

TEST(FilePattern, LettersMatchEitherCase) {
  // A letter becomes a bracket pair, lower case first, so "mp3" gives "[mM][pP]3", while digits,
  // dots and stars stay. A pattern's own bracket set, as in "*.[ch]", is copied unchanged, since
  // brackets put inside it would change what it matches.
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
