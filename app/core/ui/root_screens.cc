#include "core/ui/root_screens.h"

namespace core::ui {
namespace {

// Holds a first screen's place: its name and an empty page.
RootScreens::Factory standIn(const char* name) {
  return [name](common::ui::AppScope&) -> std::unique_ptr<Gtk::Widget> {
    auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    page->set_name(name);
    page->set_hexpand(true);
    page->set_vexpand(true);
    return page;
  };
}

}  // namespace

RootScreens defaultRootScreens() { return {standIn("sign-in-page"), standIn("home-dashboard")}; }

}  // namespace core::ui
