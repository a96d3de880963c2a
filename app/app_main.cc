// The application library's entry point: builds a minimal root in the engine's view.

#include <gtkmm.h>

#include "engine/app_entry.h"

extern "C" __attribute__((visibility("default"))) void app_library_main(engine::AppHost* host) {
  Gtk::Main::init_gtkmm_internals();
  auto* container = Glib::wrap(host->rootContainer());
  auto* root = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  root->set_name("root");
  root->show();
  container->add(*root);
}
