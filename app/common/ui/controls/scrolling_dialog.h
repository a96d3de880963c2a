#pragma once
// The end of a plain dialog: its content in a column that scrolls vertically, as high as the
// content up to a limit, and a Close button at the end; then the dialog shown on the host.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/modal_host.h"

namespace common::ui {

struct ScrollingDialogEnd {
  std::string closeLabel;
  std::string closeKey;
  int maxContentHeight = 480;
  std::string scrollKey{};  // names the scroller when given
};

// `dialog` holds what stands above the content (its title); `content` is managed.
void presentScrollingDialog(ModalHost& modals, std::unique_ptr<Gtk::Box> dialog,
                            Gtk::Widget& content, const ScrollingDialogEnd& end);

}  // namespace common::ui
