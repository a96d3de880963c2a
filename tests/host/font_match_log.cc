// Preloaded into the program by a host test: each time the toolkit's text library begins matching
// a font it has not met, a "font-match" line goes to HOST_PROBE_OUT, in order with the probe's own
// lines (the library starts one thread of that name for each such font).

#include <dlfcn.h>
#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" __attribute__((visibility("default"))) GThread* g_thread_new(const gchar* name,
                                                                        GThreadFunc func,
                                                                        gpointer data) {
  using Real = GThread* (*)(const gchar*, GThreadFunc, gpointer);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "g_thread_new"));
  const char* path = std::getenv("HOST_PROBE_OUT");
  if (name && path && std::strstr(name, "FcFontSetMatch")) {
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
      static constexpr char kLine[] = "{\"event\":\"font-match\"}\n";
      (void)!write(fd, kLine, sizeof kLine - 1);
      close(fd);
    }
  }
  return real(name, func, data);
}
