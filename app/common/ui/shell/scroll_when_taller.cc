#include "common/ui/shell/scroll_when_taller.h"

#include <utility>

#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/focus_in_view.h"

namespace common::ui {

ScrollWhenTaller::ScrollWhenTaller(Gtk::Container& page, std::string scrollerName)
    : page_(page), scrollerName_(std::move(scrollerName)) {
  set_has_window(false);
  add(page_);
}

ScrollWhenTaller::~ScrollWhenTaller() { pendingSwitch_.disconnect(); }

Gtk::SizeRequestMode ScrollWhenTaller::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
}

void ScrollWhenTaller::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = natural = 0;
  if (const auto* child = get_child(); child && child->get_visible())
    child->get_preferred_width(minimum, natural);
}

void ScrollWhenTaller::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
  get_preferred_width_vfunc(minimum, natural);
}

void ScrollWhenTaller::get_preferred_height_vfunc(int& minimum, int& natural) const {
  int width = 0, ignored = 0;
  get_preferred_width_vfunc(width, ignored);
  get_preferred_height_for_width_vfunc(width, minimum, natural);
}

void ScrollWhenTaller::get_preferred_height_for_width_vfunc(int width, int& minimum,
                                                            int& natural) const {
  minimum = natural = 0;
  const auto* child = get_child();
  if (!child || !child->get_visible()) return;
  child->get_preferred_height_for_width(width, minimum, natural);
  // The page's own height is what it would like, never what it needs: a smaller place scrolls.
  if (!scroller_) minimum = 0;
}

void ScrollWhenTaller::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  auto* child = get_child();
  if (!child || !child->get_visible()) return;
  Gtk::Allocation place = allocation;
  if (!scroller_) {
    int minimum = 0, natural = 0;
    child->get_preferred_height_for_width(allocation.get_width(), minimum, natural);
    if (minimum > allocation.get_height()) {
      // Until the next turn the page keeps its height, cut off by the place.
      place.set_height(minimum);
      if (!pendingSwitch_.connected())
        pendingSwitch_ = Glib::signal_idle().connect([this] {
          startScrolling();
          return false;
        });
    }
  }
  child->size_allocate(place);
}

bool ScrollWhenTaller::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (!scroller_) {
    cr->rectangle(0, 0, get_allocated_width(), get_allocated_height());
    cr->clip();
  }
  return Gtk::Bin::on_draw(cr);
}

void ScrollWhenTaller::startScrolling() {
  if (scroller_) return;
  // Taking the page out takes the keyboard focus from it: the control that had it gets it back.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  Gtk::Widget* focus = window ? window->get_focus() : nullptr;
  if (focus && focus != &page_ && !focus->is_ancestor(page_)) focus = nullptr;

  page_.reference();  // the page is managed: leaving this container would end it
  remove();
  scroller_ = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller_->set_name(scrollerName_);
  scroller_->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_->set_shadow_type(Gtk::SHADOW_NONE);
  common::ui::addScrolled(*scroller_, page_);
  page_.unreference();
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(scroller_->get_child()))
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
  followFocus(page_, *scroller_);
  add(*scroller_);
  scroller_->show();

  if (focus && focus->get_toplevel() == window) {
    // An entry keeps its cursor and selection as they were.
    if (GTK_IS_ENTRY(focus->gobj()))
      gtk_entry_grab_focus_without_selecting(GTK_ENTRY(focus->gobj()));
    else
      focus->grab_focus();
  }
}

}  // namespace common::ui
