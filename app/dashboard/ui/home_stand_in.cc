#include "dashboard/ui/home_stand_in.h"

namespace core::ui {

common::ui::ScreenFactory homeStandIn(SettingsHubServices hubServices) {
  return [hubServices](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    page->set_name("home-dashboard");
    page->set_hexpand(true);
    page->set_vexpand(true);
    auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
    bar->set_border_width(8);
    auto* settings = Gtk::make_managed<Gtk::Button>();
    settings->set_name("open-settings-hub");
    settings->set_image_from_icon_name("emblem-system-symbolic", Gtk::ICON_SIZE_BUTTON);
    settings->set_relief(Gtk::RELIEF_NONE);
    settings->signal_clicked().connect([&scope, hubServices] {
      auto* navigator = &scope.navigator;
      navigator->push(std::make_unique<SettingsHubScreen>(scope, hubServices,
                                                          [navigator] { navigator->pop(); }));
    });
    bar->pack_end(*settings, Gtk::PACK_SHRINK);
    page->pack_start(*bar, Gtk::PACK_SHRINK);
    page->show_all();
    return page;
  };
}

}  // namespace core::ui
