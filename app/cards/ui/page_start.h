#pragma once
// The start of a server page's cycle: its first load runs on the main loop once the page's
// construction is over (its progress shown first), and never after the page is gone.

#include <functional>

#include <sigc++/connection.h>

namespace cards::ui {

class PageStart {
 public:
  PageStart() = default;
  ~PageStart() { pending_.disconnect(); }
  PageStart(const PageStart&) = delete;
  PageStart& operator=(const PageStart&) = delete;

  // Runs `load` once on the main loop's next idle turn; a second call replaces a waiting one.
  void afterFirstFrame(std::function<void()> load);
  bool waiting() const { return pending_.connected(); }

 private:
  sigc::connection pending_;
};

}  // namespace cards::ui
