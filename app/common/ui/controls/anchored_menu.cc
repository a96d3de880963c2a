#include "common/ui/controls/anchored_menu.h"

#include <memory>

namespace common::ui {
namespace {

Gtk::Menu* gOpenMenu = nullptr;

struct MenuState {
  std::unique_ptr<Gtk::Menu> menu;
  MenuChosen done;
  std::optional<std::string> chosen;
  bool finished = false;

  void finish() {
    if (finished) return;
    finished = true;
    if (gOpenMenu == menu.get()) gOpenMenu = nullptr;
    auto callback = std::move(done);
    if (callback) callback(chosen);
  }
};

void popUp(Gtk::Widget& anchor, const std::optional<std::string>& selected,
           const std::vector<AnchoredMenuEntry>& entries, bool choices, MenuChosen done) {
  auto state = std::make_shared<MenuState>();
  state->menu = std::make_unique<Gtk::Menu>();
  state->done = std::move(done);
  state->menu->set_name("anchored-menu");
  std::weak_ptr<MenuState> weak = state;
  auto choose = [weak](const std::string& value) {
    if (auto s = weak.lock()) {
      s->chosen = value;
      s->finish();
    }
  };
  // One choice of several: radio items, so a screen reader says which one is chosen. Actions
  // are plain items: a radio group always marks one, which would read as a choice made.
  Gtk::RadioMenuItem::Group group;
  for (const auto& entry : entries) {
    Gtk::MenuItem* item = nullptr;
    if (choices) {
      auto* radio = Gtk::manage(new Gtk::RadioMenuItem(group, entry.label));
      radio->set_active(selected && *selected == entry.value);
      radio->signal_activate().connect([radio, choose, value = entry.value] {
        // The item left by the choice is activated too, as it turns off.
        if (radio->get_active()) choose(value);
      });
      item = radio;
    } else {
      item = Gtk::manage(new Gtk::MenuItem(entry.label));
      item->signal_activate().connect([choose, value = entry.value] { choose(value); });
    }
    item->set_name(entry.key);
    item->set_sensitive(entry.enabled);
    item->set_size_request(-1, 48);
    state->menu->append(*item);
  }
  state->menu->show_all();
  // The menu is deactivated before the chosen item is activated: decide after both ran.
  state->menu->signal_deactivate().connect([state] {
    Glib::signal_idle().connect_once([state] {
      state->finish();
      // Deleted from a later turn: the menu may still be inside its own signal here.
      Glib::signal_idle().connect_once([state] { state->menu.reset(); });
    });
  });
  gOpenMenu = state->menu.get();
  // Not attached to the anchor: an attached menu is left out of the accessibility tree (it
  // would belong to a combo box), and the anchor may be rebuilt while the menu closes.
  state->menu->set_screen(anchor.get_screen());
  GdkEvent* trigger = gtk_get_current_event();  // the click that opened it, when there is one
  state->menu->popup_at_widget(&anchor, Gdk::GRAVITY_SOUTH_WEST, Gdk::GRAVITY_NORTH_WEST, trigger);
  if (trigger) gdk_event_free(trigger);
}

}  // namespace

Gtk::Menu* openAnchoredMenu() { return gOpenMenu; }

void showAnchoredMenu(Gtk::Widget& anchor, const std::optional<std::string>& selected,
                      const std::vector<AnchoredMenuEntry>& entries, MenuChosen done) {
  popUp(anchor, selected, entries, true, std::move(done));
}

void showAnchoredActions(Gtk::Widget& anchor, const std::vector<AnchoredMenuEntry>& entries,
                         MenuChosen done) {
  popUp(anchor, std::nullopt, entries, false, std::move(done));
}

}  // namespace common::ui
