#pragma once
// Hands the run's one colour preferences object down the widget tree: the root wraps the screen
// tree in a ChartColorScope, and views below ask it for their colours and follow its changes.

#include <functional>

#include <gtkmm.h>

#include "common/colors/chart_color_preferences.h"
#include "common/observable.h"

namespace common::ui {

class ChartColorScope : public Gtk::EventBox {
 public:
  explicit ChartColorScope(ChartColorPreferences& preferences);

  ChartColorPreferences& preferences() { return preferences_; }

 private:
  ChartColorPreferences& preferences_;
  Subscription repaint_;
};

// The nearest scope above the widget (the widget included), or null.
ChartColorScope* chartColorScopeOf(Gtk::Widget& widget);
// The scope's colours; green and no overrides when there is no scope above.
ColorSet colorSetOf(Gtk::Widget& widget);

// Keeps a widget rebuilt from the colours of its scope: `rebuild` runs once the widget stands
// under a scope (or leaves one) and after every change of the scope's colours.
class ColorScopeDependency {
 public:
  ColorScopeDependency(Gtk::Widget& widget, std::function<void(ChartColorPreferences*)> rebuild);
  ~ColorScopeDependency();
  ColorScopeDependency(const ColorScopeDependency&) = delete;
  ColorScopeDependency& operator=(const ColorScopeDependency&) = delete;

  ChartColorPreferences* preferences() const { return preferences_; }

 private:
  void attach();

  Gtk::Widget& widget_;
  std::function<void(ChartColorPreferences*)> rebuild_;
  ChartColorPreferences* preferences_ = nullptr;
  bool attached_ = false;
  Subscription changes_;
  sigc::connection hierarchy_;
};

}  // namespace common::ui
