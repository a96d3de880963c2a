/*
 * Keeps the foreground flag in step with window events and runs the close flow: ask whether close
 * interception is on, close the server session, destroy the window. closing_ and asking_ let one
 * flow run at a time. The callbacks check a lifetime watch first, as they may arrive after this
 * object is gone.
 */
#include "core/startup/window_lifecycle.h"

#include <memory>

namespace core {

WindowLifecycle::WindowLifecycle(platform::WindowManager& windowManager,
                                 AppForegroundState& foreground, platform::Clock& clock,
                                 CloseServerSession closeServerSession)
    : windowManager_(windowManager),
      foreground_(foreground),
      clock_(clock),
      closeServerSession_(std::move(closeServerSession)) {
  windowManager_.setEventListener([this](const std::string& event) { onWindowEvent(event); });
}

WindowLifecycle::~WindowLifecycle() { windowManager_.setEventListener({}); }

void WindowLifecycle::onWindowEvent(const std::string& event) {
  if (event == "focus" || event == "restore") {
    foreground_.setForeground(true);
  } else if (event == "blur" || event == "minimize") {
    foreground_.setForeground(false);
  } else if (event == "close") {
    closeSessionOnExit();
  }
}

void WindowLifecycle::closeSessionOnExit() {
  // asking_ covers the wait for the answer, closing_ the time from there until destroy reports
  // back.
  if (closing_ || asking_) return;
  asking_ = true;
  windowManager_.isPreventClose([this, alive = lifetime_.watch()](platform::Result<bool> on) {
    if (alive.expired()) return;
    asking_ = false;
    // Interception off: the window closes by itself, this flow has nothing to do.
    if (closing_ || !on || !*on) return;
    closing_ = true;
    // Whichever comes first, the session closed or the time limit, destroys the window once.
    auto finished = std::make_shared<bool>(false);
    // A session closed after 100 ms cancels the timer; with no answer the timer fires at 250 ms,
    // and a late call finds *finished set.
    auto finish = [this, alive = lifetime_.watch(), finished] {
      if (alive.expired() || *finished) return;
      *finished = true;
      closeLimit_.cancel();
      destroyWindow();
    };
    closeLimit_ = clock_.after(kServerCloseLimit, finish);
    if (closeServerSession_) {
      closeServerSession_(finish);
    } else {
      finish();
    }
  });
}

void WindowLifecycle::destroyWindow() {
  windowManager_.destroy([this, alive = lifetime_.watch()](platform::Result<void>) {
    if (alive.expired()) return;
    // Cleared whatever the result, so a window that survived can be closed again.
    closing_ = false;
  });
}

}  // namespace core
