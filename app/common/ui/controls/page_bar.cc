/*
 * Sets up two arrow buttons and a page label, and passes clicks straight to the caller's actions.
 * The bar keeps no page number: after a move the caller must call showPage() to renew the text and
 * which buttons can be pressed.
 */
#include "common/ui/controls/page_bar.h"

#include <utility>

namespace common::ui {

namespace {

// Shared by both arrows. The icon carries no words, so the same text serves as tooltip and
// accessible name.
void move(Gtk::Button& button, const std::string& name, const char* icon, const std::string& text,
          const PageBarSetup& setup, std::function<void()> clicked) {
  button.set_name(name);
  if (setup.flat) button.set_relief(Gtk::RELIEF_NONE);
  button.set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  if (setup.iconPixels > 0)
    if (auto* image = dynamic_cast<Gtk::Image*>(button.get_image()))
      image->set_pixel_size(setup.iconPixels);
  button.set_tooltip_text(text);
  button.get_accessible()->set_name(text);
  button.signal_clicked().connect(std::move(clicked));
}

}  // namespace

PageBar::PageBar(const PageBarSetup& setup, std::function<void()> previous,
                 std::function<void()> next)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, setup.spacing) {
  move(previous_, setup.prefix + setup.previousEnd, "go-previous-symbolic", setup.previous, setup,
       std::move(previous));
  move(next_, setup.prefix + setup.nextEnd, "go-next-symbolic", setup.next, setup, std::move(next));
  page_.set_name(setup.prefix + setup.pageEnd);
  // The label is packed once, by this line or the one after previous_, since packing order is the
  // visible order.
  if (setup.textFirst) pack_start(page_, Gtk::PACK_SHRINK);
  pack_start(previous_, Gtk::PACK_SHRINK);
  if (!setup.textFirst) pack_start(page_, Gtk::PACK_SHRINK);
  pack_start(next_, Gtk::PACK_SHRINK);
}

void PageBar::showPage(const std::string& text, bool previousEnabled, bool nextEnabled) {
  page_.set_text(text);
  previous_.set_sensitive(previousEnabled);
  next_.set_sensitive(nextEnabled);
}

}  // namespace common::ui
