/*
 * Finds widgets by name in the window a test has filled, searching the tree anew on each call, so
 * widgets may be rebuilt in between.
 */
#include "support/screens/window_test.h"

#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace support {

void WindowTest::SetUp() {
  if (!ensureGtk()) GTEST_SKIP() << "no display";
  Gtk::Main::init_gtkmm_internals();
}

void WindowTest::TearDown() { window_.reset(); }

GtkWidget* ScreenWindow::find(std::string_view name) const {
  return window_ ? findWidget(GTK_WIDGET(window_->gobj()), name) : nullptr;
}

bool ScreenWindow::mapped(std::string_view name) const {
  auto* widget = find(name);
  return widget && gtk_widget_get_mapped(widget);
}

// Unlike mapped(), this can hold before the window is on screen: GTK checks only the visible flags
// of the widget and its parents.
bool ScreenWindow::showing(std::string_view name) const {
  auto* widget = find(name);
  return widget && gtk_widget_is_visible(widget);
}

std::string ScreenWindow::labelText(std::string_view name) const {
  auto* widget = find(name);
  return widget && GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget))
                                        : "<none: " + std::string(name) + ">";
}

void ScreenWindow::click(std::string_view name) {
  auto* widget = find(name);
  // A failed assertion returns from click() alone; the calling test goes on.
  ASSERT_NE(widget, nullptr) << name;
  gtk_button_clicked(GTK_BUTTON(widget));
  pumpFor(afterClick_);
}

}  // namespace support
