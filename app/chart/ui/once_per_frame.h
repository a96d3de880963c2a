#pragma once
// Runs a step on a widget's next frame-clock tick, once however often it was asked for in
// between: a burst of stream messages becomes one repaint a frame.

#include <functional>

#include <gtkmm.h>

namespace chart::ui {

class OncePerFrame {
 public:
  OncePerFrame(Gtk::Widget& widget, std::function<void()> step);
  ~OncePerFrame();
  OncePerFrame(const OncePerFrame&) = delete;
  OncePerFrame& operator=(const OncePerFrame&) = delete;

  void request();

 private:
  Gtk::Widget& widget_;
  std::function<void()> step_;
  guint tickId_ = 0;
};

}  // namespace chart::ui
