#pragma once
// A row wider than its place, scrolled sideways by the member's usual means: the wheel with
// Shift, a sideways wheel or swipe, and dragging the row with the first button. An upright turn
// of the wheel is left to the page around it.

#include <gtkmm.h>

namespace chart::ui {

// Installs the handling on `window` (its vertical policy is left as it is); it lasts as long
// as the window.
void scrollSideways(Gtk::ScrolledWindow& window);

// The window's sideways offset moved by `dx`, kept within the row; and its largest offset.
void scrollSidewaysBy(Gtk::ScrolledWindow& window, double dx);
double sidewaysScrollEnd(const Gtk::ScrolledWindow& window);

// The sideways turn of a wheel or swipe event (Shift turns an upright wheel sideways); 0 when
// it is upright, which is the page's. And how far one notch moves a row `visibleWidth` wide.
double sidewaysWheelTurn(const GdkEventScroll& event);
double sidewaysWheelStep(double visibleWidth);

}  // namespace chart::ui
