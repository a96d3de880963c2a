#pragma once
// Work queued for after the current frame, so it acts on the tree the last build produced. While
// the anchor is not on screen (no frames are drawn) it runs on the next idle turn instead. It
// never runs once the anchor is gone.

#include <functional>

#include <gtkmm.h>

namespace common::ui {

void runAfterFrame(Gtk::Widget& anchor, std::function<void()> work);

}  // namespace common::ui
