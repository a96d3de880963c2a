/*
 * Makes factories for empty pages; each keeps only the `name` pointer, so the characters must
 * outlive the factory.
 */
#include "common/ui/shell/screen_factory.h"

namespace common::ui {

ScreenFactory namedStandIn(const char* name) {
  return [name](AppScope&) -> std::unique_ptr<Gtk::Widget> {
    auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    page->set_name(name);
    page->set_hexpand(true);
    page->set_vexpand(true);
    return page;
  };
}

}  // namespace common::ui
