#pragma once
// Six one-digit boxes for a verification code. Typing moves on to the next empty box, a pasted
// code spreads over the boxes from the one it lands in, and backspace in an empty box clears
// the one before it.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

namespace common::ui {

class SixBoxCodeInput : public Gtk::Box {
 public:
  struct Config {
    std::function<void(const std::string& code)> onChange;
    std::function<void(const std::string& code)> onComplete;  // six digits; optional
    bool enabled = true;
  };

  explicit SixBoxCodeInput(Config config);

  void setEnabled(bool enabled);
  // What the boxes say aloud: `name` and the box's place, "1/6" to "6/6".
  void setAccessibleName(const std::string& name);
  std::string code() const;
  // Box i is keyed "code-box-<i>".
  Gtk::Entry& box(int index) { return boxes_[index]; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void on_map() override;

 private:
  void onBoxChanged(int index);
  bool onKeyPress(int index, GdkEventKey* event);
  void report();

  Config config_;
  std::array<Gtk::Entry, 6> boxes_;
  bool rewriting_ = false;  // set while the control itself rewrites the boxes
  bool focusedOnce_ = false;
  int laidOutWidth_ = -1;
};

// Box width and gap for an available width: gap 8 from 300, else 6; width clamped to 36 .. 48.
std::pair<int, int> codeBoxGeometry(int availableWidth);

}  // namespace common::ui
