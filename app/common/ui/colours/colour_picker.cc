#include "common/ui/colours/colour_picker.h"

#include <memory>

#include "common/ui/colours/widget_colours.h"

namespace common::ui {

void pickColour(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen done) {
  auto dialog = std::make_shared<Gtk::ColorChooserDialog>(title);
  if (auto* window = dynamic_cast<Gtk::Window*>(anchor.get_toplevel())) {
    dialog->set_transient_for(*window);
  }
  dialog->set_modal(true);
  dialog->set_use_alpha(true);
  dialog->set_rgba(rgbaOf(initial));
  // The dialog keeps itself alive through its own handler until it answers once.
  auto answered = std::make_shared<bool>(false);
  dialog->signal_response().connect(
      [dialog, answered, done = std::move(done)](int response) mutable {
        if (*answered) return;
        *answered = true;
        const std::optional<Argb> chosen =
            response == Gtk::RESPONSE_OK ? std::optional(argbOf(dialog->get_rgba())) : std::nullopt;
        dialog->hide();
        // Released on the next turn: the dialog is still inside its own signal here.
        Glib::signal_idle().connect_once([dialog] {});
        auto callback = std::move(done);
        dialog.reset();
        if (callback) callback(chosen);
      });
  dialog->present();
}

}  // namespace common::ui
