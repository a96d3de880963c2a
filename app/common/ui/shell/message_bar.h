#pragma once
// The application-wide message bar: one short message at a time at the bottom of the window,
// 4 s by default, with an optional action button and an optional close button. A new message
// replaces the one on show; a notice waits its turn instead, so what the member was just told
// stays readable.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "platform/clock.h"

namespace common::ui {

struct MessageBarMessage {
  static constexpr std::chrono::seconds kDefaultDuration{4};

  std::string text;
  std::optional<std::string> actionLabel;
  std::function<void()> action;  // runs after the message is hidden
  bool showCloseButton = false;
  std::string closeLabel{};  // the close button's name in the member's language
  std::chrono::milliseconds duration = kDefaultDuration;
  // For a waiting notice: asked when its turn comes; false drops it (its screen is gone).
  std::function<bool()> stillWanted{};
};

class MessageBar : public Gtk::Revealer {
 public:
  explicit MessageBar(platform::Clock& clock);

  void show(MessageBarMessage message);
  // Shows the notice at once on a free bar; else it waits behind the message on show (and any
  // notice waiting before it) until that one's time is up or it is closed or hidden, and a
  // message shown meanwhile goes before it.
  void showAfterCurrent(MessageBarMessage notice);
  void hideCurrent();
  // The text on show, or none.
  std::optional<std::string> currentText() const;

 private:
  // Built with the first message: a start shows none.
  struct Content {
    Gtk::Box box{Gtk::ORIENTATION_HORIZONTAL, 12};
    Gtk::Label text;
    Gtk::Button action;
    Gtk::Button close;
  };

  Content& content();
  void runAction();
  // The next waiting notice, on a later turn, so a message shown right after a hide goes first.
  void showNextWaiting();

  platform::Clock& clock_;
  std::unique_ptr<Content> content_;
  std::function<void()> onAction_;
  platform::Timer hideTimer_;
  platform::Timer nextTimer_;
  std::deque<MessageBarMessage> waiting_;
  bool showing_ = false;
};

}  // namespace common::ui
