// The preference store on real files: values survive reopening (and a kill mid-write), removals
// stick, only a damaged database is set aside (a full or read-only disk leaves it, read, where
// it is), and the files are private.

#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <glib.h>
#include <grp.h>

#include "preference_burst.h"
#include "support/decimal_comma_locale.h"
#include "support/temp_dir.h"

// Passed to posix_spawn so that the writer program inherits this process's environment. POSIX
// leaves this declaration to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::PreferenceStore;

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // SetUp only computes the paths. The folder's absence is part of what is tested, since open()
    // has to create it.
    folder_ = root_ / "vantyr";  // not there yet: the store makes it
    file_ = folder_ / "preferences.sqlite3";
  }

  std::unique_ptr<PreferenceStore> open() { return PreferenceStore::open(file_); }

  // Files in the folder whose names start with the database's name + ".unreadable-".
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    if (!fs::exists(folder_)) return found;
    const std::string prefix = file_.filename().string() + ".unreadable-";
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      // A database set aside may bring its -wal and -shm files along. They are left out, so the
      // size of the result is the number of databases set aside.
      if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
        found.push_back(entry.path());
    }
    return found;
  }

  support::TempDir root_{"preferences"};
  fs::path folder_, file_;
};

// Returns the bytes unchanged, or an empty string when the file cannot be opened.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of this statement, so the bytes have been handed to
  // the file before a caller opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file with SQLite directly, as another program (or an older build) would.
void runSql(const fs::path& file, const std::string& sql) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // On success the error pointer stays null, which sqlite3_free accepts.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

const std::map<std::string, json>& sampleValues() {
  // The two whole-number extremes need 64 bits; passing through a double, exact only up to 2^53,
  // would change uint64_max. The embedded zero byte needs its explicit length of 3, or the string
  // would end after "a".
  static const std::map<std::string, json> values = {
      {"text", "plain"},
      {"unicode", "价格提醒 — ₿ ✓ 😀 Türkçe"},
      {"embedded_nul", std::string("a\0b", 3)},
      {"empty_text", ""},
      {"negative", -42},
      {"int64_min", std::numeric_limits<int64_t>::min()},
      {"uint64_max", std::numeric_limits<uint64_t>::max()},
      {"fraction", 0.1},
      {"tiny", 1e-300},
      {"largest_double", std::numeric_limits<double>::max()},
      {"truth", true},
      {"nothing", nullptr},
      {"nested",
       {{"tabs", {{{"symbol", "BTCUSDT"}, {"frames", {"1m", "4h"}}}}}, {"none", json::object()}}},
      {"empty_list", json::array()},
      {"megabyte", std::string(1 << 20, 'x')},
  };
  return values;
}

// The opener is passed in so that the plain test and the locale test run the same steps.
void expectRoundTrip(const std::function<std::unique_ptr<PreferenceStore>()>& open) {
  {
    // The inner scope matters: the first loop pair checks what the running store reports, and the
    // store is destroyed at the brace, so the later reads come from a new store on the same file.
    auto store = open();
    for (const auto& [key, value] : sampleValues()) store->set(key, value);
    for (const auto& [key, value] : sampleValues()) EXPECT_EQ(store->get(key), value) << key;
  }
  auto reopened = open();
  std::vector<std::string> keys;
  for (const auto& [key, value] : sampleValues()) {
    keys.push_back(key);
    EXPECT_EQ(reopened->get(key), value) << key;
  }
  // The expected keys come from a std::map, so this also requires keys() to return them sorted,
  // with nothing extra.
  EXPECT_EQ(reopened->keys(), keys);
}

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheDisk) {
  expectRoundTrip([&] { return open(); });
}

TEST_F(PreferenceStoreTest, NumbersRoundTripUnderADecimalCommaLocale) {
  // Must stay alive through expectRoundTrip(). Under such a locale, C formatting writes 0.1 as
  // "0,1", which is not a JSON number, and C parsing may stop at the point.
  support::DecimalCommaLocale locale(root_ / "locales");
  if (!locale.active()) GTEST_SKIP() << "no decimal-comma locale is installed or can be made";
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.2f", 3.25);
  ASSERT_STREQ(printed, "3,25");  // the trap is really set
  expectRoundTrip([&] { return open(); });
}

TEST_F(PreferenceStoreTest, ChangesEndInTheirLastState) {
  // A Remove ignores the value and a Flush ignores both key and value, hence the empty braces in
  // the cases.
  struct Step {
    enum { Set, Remove, Flush } op;
    std::string key;
    json value;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::map<std::string, json> expected;
  };
  std::vector<Step> overwrites;
  for (int i = 1; i <= 100; ++i) overwrites.push_back({Step::Set, "a", i});
  const Case cases[] = {
      {"set then removed before the writer ran",
       {{Step::Set, "a", 1}, {Step::Remove, "a", {}}},
       {}},
      {"removed then set again",
       {{Step::Set, "a", 1}, {Step::Flush, "", {}}, {Step::Remove, "a", {}}, {Step::Set, "a", 2}},
       {{"a", 2}}},
      {"a burst of overwrites", overwrites, {{"a", 100}}},
      {"a removal leaves the others",
       {{Step::Set, "a", 1}, {Step::Set, "b", 2}, {Step::Flush, "", {}}, {Step::Remove, "a", {}}},
       {{"b", 2}}},
      {"removing a missing key", {{Step::Remove, "z", {}}, {Step::Set, "b", "x"}}, {{"b", "x"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a folder, so no row is left over from the case before.
    fs::remove_all(folder_);
    {
      auto store = open();
      for (const auto& step : c.steps) {
        if (step.op == Step::Set) store->set(step.key, step.value);
        if (step.op == Step::Remove) store->remove(step.key);
        if (step.op == Step::Flush) store->flush();
      }
      // Counted while the store is still open: set followed by remove must already show 0 keys,
      // whether or not anything has reached the disk.
      EXPECT_EQ(store->keys().size(), c.expected.size());
    }
    auto reopened = open();
    std::map<std::string, json> found;
    // The dereference relies on get() having a value for each key that keys() has just listed.
    for (const auto& key : reopened->keys()) found[key] = *reopened->get(key);
    EXPECT_EQ(found, c.expected);
  }
}

TEST_F(PreferenceStoreTest, FlushCommitsForOtherReaders) {
  // The store stays open to the end of the test, so the row the second connection finds was
  // committed by flush() and not by closing.
  auto store = open();
  store->set("remember_me", true);
  store->flush();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'remember_me'", -1,
                               &select, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
  // Values are stored as JSON text, so the boolean is the four letters true. A string would carry
  // its quotes.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), "true");
  sqlite3_finalize(select);
  sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, AnUnreadableDatabaseIsSetAsideAndAnEmptyOneOpens) {
  std::string noise(8192, '\0');
  // A fixed formula instead of random bytes gives the same noise on each run. The first byte is
  // 13, not the "S" that a database header begins with.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"garbage bytes", [&](const fs::path& f) { writeFile(f, noise); }},
      {"a database header over garbage",
       [&](const fs::path& f) { writeFile(f, std::string("SQLite format 3\0", 16) + noise); }},
      {"a valid database cut short",
       [&](const fs::path& f) {
         // Two thousand values of 500 digits make a file of about a megabyte. Cutting it in half
         // keeps a sound header that promises pages the file no longer has.
         runSql(f,
                "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "INSERT INTO preferences SELECT 'key' || i, printf('\"%0500d\"', i) FROM n;");
         fs::resize_file(f, fs::file_size(f) / 2);
       }},
      {"a preferences table of another shape",
       [&](const fs::path& f) { runSql(f, "CREATE TABLE preferences (name TEXT, data BLOB);"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    c.make(file_);
    // Planted to see where a journal ends up. It has to move together with its database: left
    // behind, it would lie beside the new file under the very name SQLite looks for.
    writeFile(file_.string() + "-wal", "a journal that belongs to the old file");
    // Read after the damage is done and before the store opens, because the copy set aside must
    // equal this state.
    const std::string original = readFile(file_);
    {
      auto store = open();
      EXPECT_TRUE(store->keys().empty());
      store->set("theme_mode", "dark");
    }
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), original);  // kept whole, never merged or deleted
    EXPECT_EQ(readFile(aside[0].string() + "-wal"), "a journal that belongs to the old file");

    auto reopened = open();  // the replacement is healthy: nothing more is set aside
    EXPECT_EQ(reopened->get("theme_mode"), json("dark"));
    EXPECT_EQ(setAside().size(), 1u);
  }
}

TEST_F(PreferenceStoreTest, AFileIsSetAsideOnlyOnEvidenceOfDamage) {
  struct Case {
    const char* name;
    int firstFailure;
    bool setAside;
  };
  // The codes fall into two groups: the first six say that the disk or the permissions got in the
  // way and nothing about the content, while the last two say that the content itself is bad.
  const Case cases[] = {
      {"an I/O error (a full disk at the first read)", SQLITE_IOERR, false},
      {"an extended I/O error", SQLITE_IOERR_SHORT_READ, false},
      {"cannot open (a read-only folder)", SQLITE_CANTOPEN, false},
      {"read-only", SQLITE_READONLY, false},
      {"full", SQLITE_FULL, false},
      {"no permission", SQLITE_PERM, false},
      {"corrupt", SQLITE_CORRUPT, true},
      {"not a database", SQLITE_NOTADB, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    {
      auto store = open();
      store->set("remember_me", true);
      store->set("user_email", "member@example.com");
      store->set("chart_tabs", {{{"symbol", "BTCUSDT"}, {"timeframe", "4h"}}});
    }
    const std::string original = readFile(file_);
    {
      // The injected code stands in for a real disk fault: the file on disk is healthy in every
      // case, and only the store's reaction to the code is tested.
      auto store = PreferenceStore::open(file_, {.failFirstStatementWith = c.firstFailure});
      if (c.setAside) {
        EXPECT_TRUE(store->keys().empty());
        EXPECT_TRUE(store->keepsChanges()) << "a fresh file replaces the damaged one";
        EXPECT_EQ(setAside().size(), 1u);
        // The checks after this block are for files left in place, so the cases that set the file
        // aside stop here.
        continue;
      }
      EXPECT_FALSE(store->keepsChanges());
      EXPECT_EQ(store->get("user_email"), json("member@example.com")) << "read where it lies";
      EXPECT_EQ(store->get("remember_me"), json(true));
      store->set("user_email", "someone@example.com");
      store->set("theme_mode", "light");
      EXPECT_EQ(store->get("theme_mode"), json("light")) << "this run still sees its changes";
      store->remove("chart_tabs");
      // Has nothing it may write: the byte comparison below fails if the flush, or closing the
      // store, touches the file.
      store->flush();
    }
    EXPECT_TRUE(setAside().empty());
    EXPECT_EQ(readFile(file_), original) << "the file is left exactly as it was";
    // A normal open must show the first run's rows. The changed address is back, chart_tabs is
    // there again and theme_mode is unknown, so nothing from the run in between was kept.
    auto next = open();  // space again: the same file with every row
    EXPECT_TRUE(next->keepsChanges());
    EXPECT_EQ(next->get("user_email"), json("member@example.com"));
    EXPECT_EQ(next->get("remember_me"), json(true));
    EXPECT_TRUE(next->get("chart_tabs"));
    EXPECT_FALSE(next->get("theme_mode"));
  }
}

// Runs `check` in a child process without root's right to write anywhere (as nobody when the
// tests run as root); its exit status, 0 when every step held.
int runUnprivileged(const std::function<int()>& check) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The order is fixed: groups first, then the group id, the user id last, because after setuid
    // the process no longer has the right to change the others.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(100);
    // _exit ends the child without the exit handlers and buffered output it copied from the
    // parent, which would otherwise run or print twice.
    _exit(check());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // 200 reports a child ended by a signal, and 100 above one that could not drop its rights. Both
  // lie outside the caller's list of steps, so they cannot pass for a failed step.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST_F(PreferenceStoreTest, ADatabaseInAReadOnlyFolderIsReadAndLeftWhole) {
  // The child's exit status is an index into this list, so its order must match the numbers given
  // to `result` below.
  const char* const steps[] = {
      "ok",
      "no scratch folder could be made",
      "the store was not saved in the writable folder",
      "the folder could not be made read-only",
      "the store claims to keep changes in a read-only folder",
      "the member's rows were not read",
      "the file was set aside or changed",
      "the rows are not all there once the folder is writable again",
  };
  // A failed EXPECT inside the child would be lost with that process, so the steps report by
  // number instead.
  const int failed = runUnprivileged([] {
    // The folder is made by the child itself, so that it belongs to the unprivileged user and
    // chmod is allowed later. It is an array because mkdtemp writes the final name into it.
    char pattern[] = "/tmp/preferences-readonly-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path folder = fs::path(pattern) / "vantyr";
    const fs::path file = folder / "preferences.sqlite3";
    // Holds the number of the step that failed. Later steps run only while it is 0, but the
    // cleanup at the end is reached either way.
    int result = 0;
    {
      auto store = PreferenceStore::open(file);
      store->set("user_email", "member@example.com");
      store->set("chart_symbol", "ETHUSDT");
      store->flush();
      if (!store->keepsChanges()) result = 2;
    }
    const std::string original = readFile(file);
    // Mode 0500 still allows listing and reading but no new files, so SQLite cannot create a
    // journal beside the database.
    if (result == 0 && chmod(folder.c_str(), 0500) != 0) result = 3;
    if (result == 0) {
      auto store = PreferenceStore::open(file);
      if (store->keepsChanges())
        result = 4;
      else if (store->get("user_email") != json("member@example.com") ||
               store->get("chart_symbol") != json("ETHUSDT"))
        result = 5;
      // This change must be forgotten: the last step expects ETHUSDT again.
      store->set("chart_symbol", "SOLUSDT");
    }
    std::error_code error;
    const auto entries = std::distance(fs::directory_iterator(folder, error), {});
    // One entry means the database alone, with no journal and no copy set aside. If the folder
    // cannot be listed the count is 0, which fails as well.
    if (result == 0 && (readFile(file) != original || entries != 1)) result = 6;
    // Needed before the next open, which must be able to write, and before remove_all, which
    // cannot delete files from a read-only folder.
    chmod(folder.c_str(), 0700);
    if (result == 0) {
      auto store = PreferenceStore::open(file);
      if (!store->keepsChanges() || store->get("chart_symbol") != json("ETHUSDT") ||
          store->get("user_email") != json("member@example.com"))
        result = 7;
    }
    fs::remove_all(pattern, error);
    return result;
  });
  // Checked with ASSERT before the list is indexed, since 100 and 200 would lie past its end.
  ASSERT_LT(failed, static_cast<int>(std::size(steps))) << "the child ended with " << failed;
  EXPECT_EQ(failed, 0) << steps[failed];
}

TEST_F(PreferenceStoreTest, ARowThatIsNotUsableJsonIsSkippedAndTheRestLoads) {
  // This row is well-formed JSON and is refused for its depth alone, while 'bad' is refused for
  // its syntax.
  const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
  runSql(file_,
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
         "INSERT INTO preferences VALUES ('good', '{\"x\": 1}'), ('bad', '{oops'), ('deep', '" +
             tooDeep + "');");
  auto store = open();
  EXPECT_EQ(store->get("good"), json({{"x", 1}}));
  EXPECT_FALSE(store->get("bad"));
  EXPECT_FALSE(store->get("deep"));
  // Unusable rows are no sign of a damaged file, so the database must stay where it is.
  EXPECT_TRUE(setAside().empty());
}

TEST_F(PreferenceStoreTest, TheFolderAndFilesArePrivateWhateverTheUmask) {
  // With a umask of 0 nothing is masked out, so the modes read below are the ones the store itself
  // chose. The umask belongs to the whole process and is put back at the end.
  const mode_t previous = umask(0);
  {
    auto store = open();
    store->set("user_email", "member@example.com");
    store->flush();
    struct stat info {};
    ASSERT_EQ(stat(folder_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The -wal and -shm files normally vanish when the last connection closes, so they are
    // examined while the store is open and after a flush.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      const std::string path = file_.string() + suffix;
      ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
      EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
  }
  umask(previous);
}

// Starts the burst writer on `file` and kills it once it has handed `generations` generations to
// the store after its first; the last generation it reported.
int writeUntilKilled(const fs::path& file, int first, int generations) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child needs only the writing end, which has just become its standard output.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string firstText = std::to_string(first);
  char* argv[] = {const_cast<char*>(PREFERENCE_BURST_WRITER), const_cast<char*>(file.c_str()),
                  const_cast<char*>(firstText.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, PREFERENCE_BURST_WRITER, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the writing end. Otherwise read() below would wait forever
  // if the writer ended early, since the pipe would still have a writer.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  int last = -1;
  std::string line;
  char c;
  // With first = 1 and generations = 4 this reads until 5 is reported. It also stops at the end of
  // the stream, and `last` then stays below the target for the caller to notice.
  while (last < first + generations && read(out[0], &c, 1) == 1) {
    if (c != '\n') {
      line += c;
      continue;
    }
    last = std::stoi(line);
    line.clear();
  }
  kill(pid, SIGKILL);  // mid-burst: the writer thread is committing the latest generations
  // Closed after the kill: closing first could end the writer with SIGPIPE at its next print, and
  // the signal check below would fail.
  close(out[0]);
  int status = 0;
  // Waits until the writer is really gone, so the caller's store does not open the file while the
  // other process still uses it.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
  return last;
}

TEST_F(PreferenceStoreTest, ValuesSurviveAKillInTheMiddleOfABurstOfWrites) {
  int first = 1;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each round lets one more generation pass (4, 5, 6), so the kills come at different lengths
    // of the burst.
    const int last = writeUntilKilled(file_, first, 4 + round);
    ASSERT_GE(last, first + 4 + round);

    auto store = open();
    // An interrupted write leaves a journal behind, which SQLite recovers on opening; it must not
    // be taken for damage.
    EXPECT_TRUE(setAside().empty());
    for (int key = 0; key < burst::kKeys; ++key) {
      const auto value = store->get(burst::keyName(key));
      ASSERT_TRUE(value) << "key " << key << " lost";
      const int generation = burst::wholeGeneration(*value, key);
      // The writer flushes its first generation before reporting it, so no key may be older than
      // that. wholeGeneration() gives -1 for a torn value, which fails here too.
      EXPECT_GE(generation, first) << "key " << key << " torn or older than its flush";
      EXPECT_LE(generation, last + 1) << "key " << key;
    }
    // Lies above any generation the checks accept in this round, so a value left from it fails the
    // next round's lower bound: after first = 1 and last = 5, the next round starts at 7.
    first = last + 2;
  }
}

}  // namespace
