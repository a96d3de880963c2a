/*
 * Builds one muted label with the localized no-data text and hands its ownership to the caller.
 */
#include "common/ui/controls/cards/no_data_placeholder.h"

#include "common/ui/controls/shared_control_texts.h"

namespace common::ui {

std::unique_ptr<Gtk::Widget> noDataPlaceholder(const AppLocalizations& texts) {
  auto label =
      std::make_unique<Gtk::Label>(std::string(texts.text(control_texts::kNoDataAvailable)));
  label->set_name("no-data-placeholder");
  label->set_halign(Gtk::ALIGN_FILL);
  label->set_valign(Gtk::ALIGN_FILL);
  // Both expands make the label claim a card's spare space, with its text in the middle.
  label->set_hexpand(true);
  label->set_vexpand(true);
  label->set_justify(Gtk::JUSTIFY_CENTER);
  label->get_style_context()->add_class("dim-label");
  label->show();
  return label;
}

}  // namespace common::ui
