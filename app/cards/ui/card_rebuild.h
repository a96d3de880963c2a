#pragma once
// How a card's content is made again without taking a member's place from them: once per turn of
// the main loop however often it is asked for, never inside the handler of the control that asked,
// and with the keyboard focus given back to the control of the same name.

#include <functional>
#include <string>
#include <utility>

#include <gtkmm.h>

namespace cards::ui {

// Runs `work` once on the main loop after the current handler, unless `owner` is gone first.
void afterThisHandler(Gtk::Widget& owner, std::function<void()> work);

// Whether a pop-up of a control below `part` (a menu, a drop-down's list, a popover) stands open.
bool popupWithin(Gtk::Widget& part);
// Whether a member works inside `part` now: the keyboard focus is on a control below it, or a
// pop-up of one of its controls stands open. Making such a part again would take their place
// from them.
bool memberWithin(Gtk::Widget& part);

class FocusHold;

// When and how the focus goes back after a rebuild.
struct FocusReturn {
  // On the main loop's next turn, once the new controls are mapped: a focus given before
  // reaches no assistive technology.
  bool whenMapped = false;
  // Runs just before the focus goes back (the scroll position the view keeps, say); may be empty.
  std::function<void()> before{};
  // Told the control that took the focus back; may be empty.
  std::function<void(Gtk::Widget&)> landed{};
  // Where a form keys its controls by a name prefix ("smc-"): a focused control is known by the
  // nearest one around it whose name starts so. Empty: by the nearest named one.
  std::string keyPrefix{};
  // Where the focus goes when no control of its name stands any more or takes it: the first row,
  // say. Empty or none: nowhere.
  std::function<Gtk::Widget*()> fallback{};
  // A focus held from before the rebuild (a modal dialog's, a load's start) goes back instead of
  // the one now, when it holds one; it holds nothing afterwards.
  FocusHold* held = nullptr;
};

// A focus held past the moment it is lost: a modal dialog takes it and gives none back, a load
// hides the controls long before the rebuild that makes them anew. It is known by name, as a
// rebuild knows it.
class FocusHold {
 public:
  // Holds the control below `root` that has the focus now (by `keyPrefix` as FocusReturn says);
  // nothing when the focus is elsewhere.
  void take(Gtk::Widget& root, const std::string& keyPrefix = {});
  // Holds the control of `name`, focused or not: the button a press steps with, which a mouse
  // may have left unfocused.
  void hold(std::string name) { name_ = std::move(name); }
  void drop() { name_.clear(); }
  bool holding() const { return !name_.empty(); }
  // Gives the held focus back below `root` as a rebuild does (`how.held` aside); holds nothing
  // afterwards.
  void giveBack(Gtk::Widget& root, const FocusReturn& how = {});
  // The held control's name, holding nothing afterwards.
  std::string release() { return std::exchange(name_, {}); }

 private:
  std::string name_;
};

// Runs `rebuild` of the widgets below `root`, then gives the keyboard focus back to the control
// of the same name, if it had it: a chip chosen by keyboard keeps the focus. A focused control
// with no name of its own (a drop-down's inner button) is known by the nearest named one around,
// which hands the focus on to it again. With `how.fallback` a focus whose control is gone lands
// there; with `how.held` a focus held from before goes back.
void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild, FocusReturn how = {});

// A rebuild on the main loop's next turn, once however often it is asked for before, and never
// after its holder is gone.
class DeferredRebuild {
 public:
  explicit DeferredRebuild(std::function<void()> rebuild) : rebuild_(std::move(rebuild)) {}
  ~DeferredRebuild() { pending_.disconnect(); }
  DeferredRebuild(const DeferredRebuild&) = delete;
  DeferredRebuild& operator=(const DeferredRebuild&) = delete;

  void schedule();
  bool pending() const { return pending_.connected(); }
  // The rebuild ran by other means (at once, say).
  void cancel() { pending_.disconnect(); }

 private:
  std::function<void()> rebuild_;
  sigc::connection pending_;
};

}  // namespace cards::ui
