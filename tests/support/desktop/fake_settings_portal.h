#pragma once
// A stand-in for the desktop's settings portal: owns org.freedesktop.portal.Desktop on a test
// bus and answers the colour-scheme reads a real portal answers, then broadcasts SettingChanged
// when the test changes it. Runs on a thread of its own, so it answers while the test waits on
// another program (the e2e walks do not iterate a main loop between their checks).

#include <gio/gio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace support {

class FakeSettingsPortal {
 public:
  // Version 1 knows only Read (which wraps the value twice); version 2 adds ReadOne. Null when
  // the bus cannot be reached or the name is taken.
  static std::unique_ptr<FakeSettingsPortal> start(const std::string& busAddress,
                                                   uint32_t colourScheme, uint32_t version = 2);
  // Releases the name before it returns.
  ~FakeSettingsPortal();
  FakeSettingsPortal(const FakeSettingsPortal&) = delete;
  FakeSettingsPortal& operator=(const FakeSettingsPortal&) = delete;

  // Stores the value and broadcasts the change (0 no preference, 1 dark, 2 light).
  void setColourScheme(uint32_t value);
  int reads() const { return reads_; }

 private:
  FakeSettingsPortal(uint32_t colourScheme, uint32_t version);
  void run(const std::string& busAddress, std::atomic<int>* ready);
  static void onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                           const gchar* method, GVariant* parameters,
                           GDBusMethodInvocation* invocation, gpointer self);

  std::atomic<uint32_t> colourScheme_;
  const uint32_t version_;
  std::atomic<int> reads_ = 0;
  GMainContext* context_;
  GMainLoop* loop_;
  GDBusConnection* connection_ = nullptr;
  std::thread thread_;
};

}  // namespace support
