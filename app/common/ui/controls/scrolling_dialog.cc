/*
 * Completes a dialog box with scrolling content and a Close button, then hands it to the modal
 * host.
 */
#include "common/ui/controls/scrolling_dialog.h"
#include "common/ui/controls/showing_viewport.h"

#include <utility>

namespace common::ui {

void presentScrollingDialog(ModalHost& modals, std::unique_ptr<Gtk::Box> dialog,
                            Gtk::Widget& content, const ScrollingDialogEnd& end) {
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  if (!end.scrollKey.empty()) scroll->set_name(end.scrollKey);
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  // With the default limit of 480, content 200 high takes 200, and content 900 high scrolls within
  // 480.
  scroll->set_max_content_height(end.maxContentHeight);
  common::ui::addScrolled(*scroll, content);
  dialog->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* close = Gtk::make_managed<Gtk::Button>(end.closeLabel);
  close->set_name(end.closeKey);
  close->set_halign(Gtk::ALIGN_END);
  // The host outlives every dialog it shows.
  close->signal_clicked().connect([&modals] { modals.close(); });
  dialog->pack_start(*close, Gtk::PACK_SHRINK);
  dialog->show_all();
  // Comes last because the box's ownership moves to the host here; `dialog` is null afterwards.
  modals.present(ModalKind::Dialog, std::move(dialog));
}

}  // namespace common::ui
