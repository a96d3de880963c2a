#include "e2e/user_desktop.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/server/region_registry.h"
#include "platform/storage/preference_store.h"
#include "support/desktop/child_process.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Destroyed with the program's statics, which stops the helpers, the bus and the display.
std::unique_ptr<UserDesktop>& instance() {
  static std::unique_ptr<UserDesktop> desktop;
  return desktop;
}

// The caller closes it. O_CLOEXEC keeps this descriptor itself out of the programs spawned
// meanwhile.
int devNull() { return open("/dev/null", O_WRONLY | O_CLOEXEC); }

// Until `name` has an owner on the bus; false after `limit`.
bool waitForName(GDBusConnection* bus, const char* name, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Asks at least once, even with a zero limit. One call may take up to a second, so the wait can
  // overrun the limit by about that.
  do {
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
        1000, nullptr, nullptr);
    // Stays FALSE when the call fails, so an error counts as "not yet" and is tried again.
    gboolean owned = FALSE;
    if (reply) g_variant_get(reply, "(b)", &owned);
    if (owned) return true;
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// Empty when the call fails. Asking makes sense only once org.a11y.Bus has an owner, which start()
// waits for.
std::string accessibilityBusAddress(GDBusConnection* bus) {
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
      G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  if (!reply) return {};
  const gchar* address = nullptr;
  g_variant_get(reply, "(&s)", &address);
  // "&s" lends a pointer into the reply; the returned string is a copy, made before the reply is
  // freed.
  return address ? address : "";
}

// The object paths in property `property` (of type "ao") of `path`'s `interface` on the key store.
std::vector<std::string> keyStorePaths(GDBusConnection* bus, const char* path,
                                       const char* interface, const char* property) {
  // Properties.Get wraps its answer in a variant, hence the "(v)" to unpack before the list
  // itself.
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.secrets", path, "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", interface, property), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE,
      5000, nullptr, nullptr);
  std::vector<std::string> out;
  if (!reply) return out;
  g_autoptr(GVariant) value = nullptr;
  g_variant_get(reply, "(v)", &value);
  // Checked before iterating, because "&o" may only be read from object paths. A failed call or
  // another type gives an empty list, so callers simply loop over nothing.
  if (!g_variant_is_of_type(value, G_VARIANT_TYPE("ao"))) return out;
  GVariantIter iter;
  g_variant_iter_init(&iter, value);
  const gchar* object = nullptr;
  while (g_variant_iter_next(&iter, "&o", &object)) out.emplace_back(object);
  return out;
}

// The top-level client window of process `pid`, from the window manager's client list.
std::optional<Window> clientWindowOf(Display* display, pid_t pid) {
  const Atom clients = XInternAtom(display, "_NET_CLIENT_LIST", False);
  const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A missing property still returns Success, with no data, so both are tested. The length counts
  // 32-bit units, which allows for 1024 windows.
  if (XGetWindowProperty(display, DefaultRootWindow(display), clients, 0, 1024, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) != Success ||
      !data)
    return std::nullopt;
  std::optional<Window> found;
  // Xlib hands out 32-bit items as an array of C longs, the type behind Window, whatever the size
  // of a long.
  auto* windows = reinterpret_cast<Window*>(data);
  for (unsigned long i = 0; i < count && !found; ++i) {
    // Own data and count for each window: the outer count still bounds the loop. A window without
    // a process id leaves pidCount at 0 and is passed over.
    unsigned char* pidData = nullptr;
    unsigned long pidCount = 0;
    if (XGetWindowProperty(display, windows[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &pidCount, &after, &pidData) == Success &&
        pidData) {
      if (pidCount == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(pidData)) == pid)
        found = windows[i];
      XFree(pidData);
    }
  }
  // The match was copied out as a value, so the list can go.
  XFree(data);
  return found;
}

}  // namespace

// whyNot must point to a string: start() writes the reason through it on failure.
UserDesktop* UserDesktop::get(std::string* whyNot) {
  auto& desktop = instance();
  if (!desktop) {
    desktop.reset(new UserDesktop());
    if (!desktop->start(whyNot)) {
      // Destroying the half-started desktop stops the helpers it had spawned, and the next get()
      // tries afresh.
      desktop.reset();
      return nullptr;
    }
  }
  return desktop.get();
}

bool UserDesktop::start(std::string* whyNot) {
  // The comma operator stores the reason first and then returns false; the other failures below
  // use the same form.
  if (display_.name().empty()) return *whyNot = "Xvfb did not start", false;
  if (!display_.startWindowManager({"openbox", "--sm-disable"}))
    return *whyNot = "openbox did not start", false;
  // The walk's programs and this one share the display, the session bus and the
  // accessibility bus; the unit tiers' switch that keeps the toolkit off that bus stays out.
  g_unsetenv("NO_AT_BRIDGE");
  bus_ = support::PrivateSessionBus::start();  // sets DBUS_SESSION_BUS_ADDRESS, clears DISPLAY
  // Has to follow the bus start, which would clear it again.
  g_setenv("DISPLAY", display_.name().c_str(), TRUE);
  if (!bus_) return *whyNot = "no dbus-daemon", false;
  auto connection = bus_->connect();
  if (!connection) return *whyNot = "the session bus cannot be reached", false;

  fs::create_directories(dir_ / "run");
  // A runtime directory must be open to its owner alone, by the XDG rules.
  chmod((dir_ / "run").c_str(), 0700);
  // Sends the helpers' files, the keyring among them, under dir_ instead of the home of whoever
  // runs the tests.
  const std::vector<std::string> env = {"HOME=" + dir_.string(),
                                        "XDG_DATA_HOME=" + (dir_ / "data").string(),
                                        "XDG_RUNTIME_DIR=" + (dir_ / "run").string()};
  const int quiet = devNull();
  // Both helpers are spawned before either is waited for, so they come up side by side. Their
  // order in helpers_ matters to the destructor, which stops the newest first.
  helpers_.push_back(
      support::spawnProcess({"/usr/libexec/at-spi-bus-launcher"}, env, quiet, quiet));
  // The key store, unlocked: "exec" keeps the daemon the process that is stopped afterwards.
  helpers_.push_back(support::spawnProcess(
      {"sh", "-c",
       "exec gnome-keyring-daemon --foreground --unlock --components=secrets <<EOF\npw\nEOF"},
      env, quiet, quiet));
  ::close(quiet);
  if (!waitForName(connection.get(), "org.a11y.Bus", 20s))
    return *whyNot = "the accessibility bus did not start", false;
  const std::string address = accessibilityBusAddress(connection.get());
  if (address.empty()) return *whyNot = "the accessibility bus has no address", false;
  // Set before the DesktopUser is made below, so that its accessibility client finds this bus.
  g_setenv("AT_SPI_BUS_ADDRESS", address.c_str(), TRUE);
  if (!waitForName(connection.get(), "org.freedesktop.secrets", 20s))
    return *whyNot = "the key store did not start", false;
  // Made last, when the display and the buses it works through are up.
  user_ = std::make_unique<DesktopUser>(display_.name());
  if (!user_->ok()) return *whyNot = "the display cannot be opened", false;
  return true;
}

UserDesktop::~UserDesktop() {
  // The user goes first, as it works through the display and the buses; then the helpers, then the
  // bus they are connected to. The display is a member and goes after this body. A start that
  // failed halfway ends here too, with user_ or bus_ still null.
  user_.reset();
  for (auto it = helpers_.rbegin(); it != helpers_.rend(); ++it) support::stopProcess(*it);
  bus_.reset();
}

// Does nothing when no desktop was started, and does not start one for it.
void UserDesktop::forgetSuite() {
  if (auto& desktop = instance()) desktop->clearKeyStore();
}

void UserDesktop::clearKeyStore() {
  auto connection = bus_->connect();
  if (!connection) return;
  // Two levels: the service lists its collections, each collection its items. The paths are copied
  // before anything is deleted, so the deletes do not disturb the loop. The collections themselves
  // stay.
  for (const auto& collection : keyStorePaths(connection.get(), "/org/freedesktop/secrets",
                                              "org.freedesktop.Secret.Service", "Collections"))
    for (const auto& item : keyStorePaths(connection.get(), collection.c_str(),
                                          "org.freedesktop.Secret.Collection", "Items")) {
      // The reply is only held to be freed: an item that could not be deleted is left in place
      // without a word.
      g_autoptr(GVariant) deleted = g_dbus_connection_call_sync(
          connection.get(), "org.freedesktop.secrets", item.c_str(), "org.freedesktop.Secret.Item",
          "Delete", nullptr, G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    }
}

ProgramRun::ProgramRun(UserDesktop& desktop, fs::path home)
    : desktop_(desktop), home_(std::move(home)) {
  // Makes home_ as well, which start() needs for stderr.txt: O_CREAT makes the file but not its
  // folder.
  fs::create_directories(home_ / "data");
}

// A walk that ends early, say on a failed assertion, still has its program closed here.
ProgramRun::~ProgramRun() {
  if (running()) close();
}

void ProgramRun::cacheRegions(const std::vector<CachedRegion>& regions) {
  auto list = nlohmann::json::array();
  // Numbered from 1 in the order given, so the vector's order is the sort order.
  int order = 1;
  for (const auto& region : regions)
    list.push_back({{"region_code", region.code},
                    {"display_name", region.name},
                    {"base_url", region.baseUrl},
                    {"sort_order", order++}});
  // The value stored is a JSON string whose text is the list, not a JSON array.
  storePreference(std::string(core::kRegionRegistryKey), list.dump());
}

void ProgramRun::storePreference(const std::string& key, const nlohmann::json& value) {
  // Lies under the XDG_DATA_HOME that start() gives the program, so what is stored here before a
  // start is there for it.
  auto store = platform::PreferenceStore::open(home_ / "data" / "vantyr" / "preferences.sqlite3");
  store->set(key, value);
}

void ProgramRun::useNotingBrowser() {
  fs::create_directories(home_ / "data" / "applications");
  fs::create_directories(home_ / "config");
  // The address arrives as $1 (the extra "sh" fills $0), so the shell does not parse it as part of
  // the command. Each opening appends one line to opened.txt.
  std::ofstream(home_ / "data" / "applications" / "noting-browser.desktop")
      << "[Desktop Entry]\nType=Application\nName=Noting Browser\n"
      << "Exec=sh -c 'echo \"$1\" >> " << (home_ / "opened.txt").string()
      << "' sh %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n";
  // Makes that entry the default for both schemes; the config folder is the XDG_CONFIG_HOME that
  // start() sets.
  std::ofstream(home_ / "config" / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/http=noting-browser.desktop\n"
      << "x-scheme-handler/https=noting-browser.desktop\n";
}

std::vector<std::string> ProgramRun::openedAddresses() const {
  std::vector<std::string> out;
  // Before the first address the file does not exist: the read fails at once and the list is
  // empty.
  std::ifstream in(home_ / "opened.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

bool ProgramRun::start(const std::vector<std::string>& extraEnv) {
  // The home, data, config and cache folders all lie under home_, so runs with different homes
  // share no files through them.
  std::vector<std::string> env = {
      "DISPLAY=" + desktop_.display(),
      "HOME=" + home_.string(),
      "XDG_DATA_HOME=" + (home_ / "data").string(),
      "XDG_CONFIG_HOME=" + (home_ / "config").string(),
      "XDG_CACHE_HOME=" + (home_ / "cache").string(),
      "LANG=en_US.UTF-8",
      // The test network (a resolver for the test domain, trust in the test authority) is put
      // in from outside; ASan accepts a library loaded before its own runtime that way.
      std::string("LD_PRELOAD=") + VANTYR_E2E_PRELOAD,
      std::string("ASAN_OPTIONS=") + (g_getenv("ASAN_OPTIONS") ? g_getenv("ASAN_OPTIONS") : "") +
          ":verify_asan_link_order=0:detect_leaks=0",
  };
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  // Appended to, so a second start in the same home keeps the first one's output, and
  // toolkitComplaints() covers both.
  const int err = open((home_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const int out = devNull();
  pid_ = support::spawnProcess({std::string(VANTYR_BUNDLE_DIR) + "/desktop_host"}, env, out, err);
  ::close(out);
  ::close(err);
  // Counts attempts: a spawn that fails is included.
  ++starts_;
  if (pid_ <= 0) return false;
  // Waits up to 60 s for the program to appear to the user. On false pid_ stays set, so close() or
  // the destructor can still end the process.
  return desktop_.user().attach(pid_, 60s);
}

// Returns the exit status only when the program ended by itself within 20 s; nullopt means it was
// not running or had to be stopped.
std::optional<int> ProgramRun::close() {
  if (!running()) return std::nullopt;
  if (Display* display = XOpenDisplay(desktop_.display().c_str())) {
    // With no window yet, or none left, nothing is sent and the wait below runs its course.
    if (auto window = clientWindowOf(display, pid_)) {
      XEvent event{};
      // The same message a title bar's close button leads to, so the program goes through its own
      // shutdown. With an empty event mask it goes to the client that created the window.
      event.xclient.type = ClientMessage;
      event.xclient.window = *window;
      event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display, *window, False, NoEventMask, &event);
      XFlush(display);
    }
    XCloseDisplay(display);
  }
  auto status = support::waitExit(pid_, 20s);
  if (!status) support::stopProcess(pid_);
  // Cleared either way, so a later close() cannot reach another process that was given the same
  // id.
  pid_ = -1;
  return status;
}

// For a program expected to quit by itself: after a timeout pid_ is kept and the program goes on
// running.
std::optional<int> ProgramRun::waitForExit(std::chrono::milliseconds limit) {
  if (!running()) return std::nullopt;
  auto status = support::waitExit(pid_, limit);
  if (status) pid_ = -1;
  return status;
}

bool ProgramRun::resizeWindow(int width, int height) {
  if (!running()) return false;
  Display* display = XOpenDisplay(desktop_.display().c_str());
  if (!display) return false;
  auto window = clientWindowOf(display, pid_);
  bool taken = false;
  if (window) {
    // Only a request: XSync makes sure the server has it, but the window manager may apply it
    // later or choose another size. Hence the polling below, which goes by the width alone.
    XResizeWindow(display, *window, width, height);
    XSync(display, False);
    // The window's own width (the accessibility tree's box holds the frame too).
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    do {
      XWindowAttributes attributes;
      // The attributes are read only if the call succeeded; a window that has gone counts as not
      // resized.
      taken = XGetWindowAttributes(display, *window, &attributes) && attributes.width == width;
      if (!taken) desktop_.user().settle(50ms);
    } while (!taken && std::chrono::steady_clock::now() < deadline);
  }
  XCloseDisplay(display);
  if (taken) desktop_.user().settle(300ms);  // the program lays out at its new size
  return taken;
}

// Empty when the program was not started yet, as the file is then missing.
std::string ProgramRun::standardError() const {
  std::ifstream in(home_ / "stderr.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ProgramRun::toolkitComplaints() const {
  std::vector<std::string> out;
  std::istringstream lines(standardError());
  // GLib writes the log domain before the level, as in "Gtk-WARNING **", so the dash picks lines
  // that name a domain; messages of lower levels are left out.
  for (std::string line; std::getline(lines, line);)
    if (line.find("-CRITICAL **") != std::string::npos ||
        line.find("-WARNING **") != std::string::npos)
      out.push_back(line);
  return out;
}

// Makes the folder too, so a picture can be written straight to the path returned.
std::string screenshotPath(const std::string& fileName) {
  const fs::path folder = fs::path(VANTYR_E2E_SCREENS_DIR);
  fs::create_directories(folder);
  return (folder / fileName).string();
}

}  // namespace e2e
