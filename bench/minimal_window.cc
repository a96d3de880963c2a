// The peer of the start-up benchmark: the least a gtkmm program does to paint a window, one
// 1280 x 720 window with one label. It reports its first painted frame on standard error as the
// program does with VANTYR_STARTUP_REPORT, and ends unless that asks it to stay (any value but
// "exit").

#include <gtkmm.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double millisecondsSinceProcessStart() {
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return -1;
  char buffer[1024] = {};
  const size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  const char* afterName = std::strrchr(buffer, ')');
  if (n == 0 || !afterName) return -1;
  unsigned long long startTicks = 0;
  if (std::sscanf(
          afterName + 2,
          "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
          &startTicks) != 1)
    return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / ticksPerSecond) * 1000.0;
}

// Processor time of all the process's threads so far, which a loaded machine rations.
double processorMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1000.0 + used.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  auto app = Gtk::Application::create(argc, argv, "", Gio::APPLICATION_NON_UNIQUE);
  Gtk::Window window;
  window.set_default_size(1280, 720);
  window.set_title("Minimal window");
  Gtk::Label label("One label");
  window.add(label);
  label.show();
  sigc::connection painted;
  painted = window.signal_draw().connect(
      [&](const Cairo::RefPtr<Cairo::Context>&) {
        painted.disconnect();
        std::fprintf(stderr, "first frame after %.1f ms, %.1f ms of processor time\n",
                     millisecondsSinceProcessStart(), processorMilliseconds());
        std::fflush(stderr);
        // Any other report value keeps the window open, idle, as the program stays.
        const char* report = std::getenv("VANTYR_STARTUP_REPORT");
        if (!report || std::strcmp(report, "exit") == 0)
          Glib::signal_idle().connect_once([&] { window.hide(); });
        return false;
      },
      true);
  return app->run(window);
}
