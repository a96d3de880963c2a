#include "common/ui/shell/modal_host.h"

namespace common::ui {

ModalHost::ModalHost() {
  set_name("modal-host");
  get_style_context()->add_class("modal-scrim");
  set_visible_window(true);
  set_above_child(false);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK);
  layers_.set_transition_type(Gtk::STACK_TRANSITION_TYPE_NONE);
  add(layers_);
  layers_.show();
  signal_button_press_event().connect(sigc::mem_fun(*this, &ModalHost::onScrimPress), false);
  signal_key_press_event().connect(sigc::mem_fun(*this, &ModalHost::onKeyPress), false);
  set_no_show_all(true);
  hide();
}

ModalHost::~ModalHost() {
  reaper_.disconnect();
  parentFocus_.disconnect();
  windowKeys_.disconnect();
}

void ModalHost::on_parent_changed(Gtk::Widget* previous) {
  Gtk::EventBox::on_parent_changed(previous);
  parentFocus_.disconnect();
  // The parent walks its page before this layer: the move is taken at the parent.
  if (auto* parent = get_parent())
    parentFocus_ =
        parent->signal_focus().connect(sigc::mem_fun(*this, &ModalHost::keepFocusInside), false);
}

bool ModalHost::keepFocusInside(Gtk::DirectionType direction) {
  if (open_.empty()) return false;
  auto& content = *open_.back().content;
  if (content.child_focus(direction)) return true;
  // Past its last control: start again at its first, as the window does at its own end.
  if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel())) {
    if (auto* focus = window->get_focus()) {
      for (auto* parent = focus->get_parent(); parent; parent = parent->get_parent())
        gtk_container_set_focus_child(GTK_CONTAINER(parent->gobj()), nullptr);
      window->unset_focus();
    }
  }
  content.child_focus(direction);
  return true;
}

void ModalHost::present(ModalKind kind, std::unique_ptr<Gtk::Widget> content, Closed onClosed,
                        bool dismissible) {
  auto surface = std::make_unique<Gtk::EventBox>();
  // A sheet along the bottom edge suits a phone; a desktop window shows it as a dialog of its
  // own width in the middle.
  auto* top = get_toplevel();
  const int windowWidth = top && top->get_is_toplevel() ? top->get_allocated_width() : 0;
  const bool sheet = kind == ModalKind::BottomSheet && windowWidth < kSheetAsDialogWidth;
  surface->set_name(sheet ? "bottom-sheet" : "modal-dialog");
  surface->set_visible_window(false);
  surface->set_halign(sheet ? Gtk::ALIGN_FILL : Gtk::ALIGN_CENTER);
  surface->set_valign(sheet ? Gtk::ALIGN_END : Gtk::ALIGN_CENTER);
  surface->signal_button_press_event().connect([](GdkEventButton*) { return true; });
  // The card: a box draws its background and padding, an event box does neither.
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  card->get_style_context()->add_class(sheet ? "bottom-sheet" : "modal-dialog");
  card->pack_start(*content, Gtk::PACK_EXPAND_WIDGET);
  card->show();
  surface->add(*card);
  content->show();
  surface->show();
  layers_.add(*surface);
  layers_.set_visible_child(*surface);
  open_.push_back({std::move(surface), std::move(content), std::move(onClosed), dismissible});
  show();
  // A field the content focused as it was shown keeps the focus; else its first control takes it.
  auto& shown = *open_.back().content;
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  if (!focus || (focus != &shown && !focus->is_ancestor(shown)))
    shown.child_focus(Gtk::DIR_TAB_FORWARD);
  // A control that disables itself (Undo with nothing left) takes the window's focus with it:
  // Escape then reaches the window, not this layer.
  if (window && !windowKeys_.connected())
    windowKeys_ = window->signal_key_press_event().connect(
        sigc::mem_fun(*this, &ModalHost::onWindowKeyPress), false);
  openChanged_.emit();
}

bool ModalHost::onWindowKeyPress(GdkEventKey* event) {
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (open_.empty() || !window || window->get_focus()) return false;
  return onKeyPress(event);
}

void ModalHost::close(std::optional<std::string> result) {
  if (open_.empty()) return;
  Entry top = std::move(open_.back());
  open_.pop_back();
  layers_.remove(*top.surface);
  if (open_.empty())
    hide();
  else
    layers_.set_visible_child(*open_.back().surface);
  auto onClosed = std::move(top.onClosed);
  retired_.push_back(std::move(top));
  if (!reaper_.connected()) {
    reaper_ = Glib::signal_idle().connect([this] {
      retired_.clear();
      return false;
    });
  }
  if (onClosed) onClosed(std::move(result));
  openChanged_.emit();
}

bool ModalHost::onScrimPress(GdkEventButton*) {
  if (!open_.empty() && open_.back().dismissible) close();
  return true;
}

bool ModalHost::onKeyPress(GdkEventKey* event) {
  if (event->keyval != GDK_KEY_Escape || open_.empty()) return false;
  if (open_.back().dismissible) close();
  return true;
}

ModalHost* modalHostOf(Gtk::Widget& widget) {
  for (Gtk::Widget* w = &widget; w; w = w->get_parent()) {
    if (auto* host = dynamic_cast<ModalHost*>(w)) return host;
    if (auto* overlay = dynamic_cast<Gtk::Overlay*>(w))
      for (auto* child : overlay->get_children())
        if (auto* host = dynamic_cast<ModalHost*>(child)) return host;
  }
  return nullptr;
}

}  // namespace common::ui
