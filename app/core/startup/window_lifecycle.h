#pragma once
// The window's side of the lifecycle while the root is attached: window events move the
// foreground state, and a close request closes the server session (waiting at most 250 ms)
// before the window is destroyed. Listening starts with construction and ends with it.

#include <chrono>
#include <functional>

#include "common/lifetime_token.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"
#include "platform/desktop/window_manager.h"

namespace core {

class WindowLifecycle {
 public:
  static constexpr std::chrono::milliseconds kServerCloseLimit{250};
  // Closes the server session; `done` may never run (a server that does not answer).
  using CloseServerSession = std::function<void(std::function<void()> done)>;

  WindowLifecycle(platform::WindowManager& windowManager, AppForegroundState& foreground,
                  platform::Clock& clock, CloseServerSession closeServerSession);
  ~WindowLifecycle();
  WindowLifecycle(const WindowLifecycle&) = delete;
  WindowLifecycle& operator=(const WindowLifecycle&) = delete;

  void onWindowEvent(const std::string& event);
  // The close flow; a second request while one runs is ignored.
  void closeSessionOnExit();
  bool closing() const { return closing_; }

 private:
  void destroyWindow();

  platform::WindowManager& windowManager_;
  AppForegroundState& foreground_;
  platform::Clock& clock_;
  CloseServerSession closeServerSession_;
  bool closing_ = false;
  bool asking_ = false;  // the interception question is on its way
  platform::Timer closeLimit_;
  common::LifetimeToken lifetime_;
};

}  // namespace core
