/*
 * Finds the colour preferences by walking up the widget tree. A ColorScopeDependency repeats that
 * search at each hierarchy change, observes what it finds and calls its rebuild callback, the
 * first time from its own constructor.
 */
#include "common/ui/colours/chart_color_scope.h"

namespace common::ui {

ChartColorScope::ChartColorScope(ChartColorPreferences& preferences) : preferences_(preferences) {
  set_name("chart-color-scope");
  set_visible_window(false);
  // After the dependents have rebuilt, every painted view repaints with the new colours.
  repaint_ = preferences_.observe([] {
    for (auto* window : Gtk::Window::list_toplevels()) window->queue_draw();
  });
}

ChartColorScope* chartColorScopeOf(Gtk::Widget& widget) {
  for (Gtk::Widget* at = &widget; at; at = at->get_parent()) {
    if (auto* scope = dynamic_cast<ChartColorScope*>(at)) return scope;
  }
  return nullptr;
}

ColorSet colorSetOf(Gtk::Widget& widget) {
  auto* scope = chartColorScopeOf(widget);
  return scope ? scope->preferences().colorSet() : ColorSet{};
}

ColorScopeDependency::ColorScopeDependency(Gtk::Widget& widget,
                                           std::function<void(ChartColorPreferences*)> rebuild)
    : widget_(widget), rebuild_(std::move(rebuild)) {
  hierarchy_ = widget_.signal_hierarchy_changed().connect([this](Gtk::Widget*) { attach(); });
  attach();
}

ColorScopeDependency::~ColorScopeDependency() { hierarchy_.disconnect(); }

void ColorScopeDependency::attach() {
  auto* scope = chartColorScopeOf(widget_);
  ChartColorPreferences* found = scope ? &scope->preferences() : nullptr;
  // On the first call attached_ is still false, so the callback runs once even when no scope is
  // found. Later moves that end under the same preferences stop here and cause no rebuild.
  if (attached_ && found == preferences_) return;
  attached_ = true;
  preferences_ = found;
  // Ends the old subscription first, so a widget that left its scope no longer follows it.
  changes_.reset();
  if (found) changes_ = found->observe([this] { rebuild_(preferences_); });
  rebuild_(preferences_);
}

}  // namespace common::ui
