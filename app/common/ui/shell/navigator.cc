#include "common/ui/shell/navigator.h"

#include <algorithm>

namespace common::ui {

Navigator::Navigator() {
  set_name("navigator");
  set_transition_type(Gtk::STACK_TRANSITION_TYPE_NONE);
  set_hexpand(true);
  set_vexpand(true);
  // Keys nothing on the page took, focus or none, reach the window last: Escape, Alt+Left and
  // the Back key leave a pushed page.
  signal_hierarchy_changed().connect([this](Gtk::Widget*) {
    auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
    if (!window || window == keyWindow_) return;
    keys_.disconnect();
    keyWindow_ = window;
    keys_ = window->signal_key_press_event().connect(
        [this](GdkEventKey* key) {
          const auto modifiers = key->state & gtk_accelerator_get_default_mod_mask();
          const bool back = (key->keyval == GDK_KEY_Escape && modifiers == 0) ||
                            (key->keyval == GDK_KEY_Left && modifiers == GDK_MOD1_MASK) ||
                            key->keyval == GDK_KEY_Back;
          return back && get_is_drawable() && pop();
        },
        true);
  });
}

Navigator::~Navigator() {
  reaper_.disconnect();
  keys_.disconnect();
}

void Navigator::push(std::unique_ptr<Gtk::Widget> page, std::function<void()> onPopped) {
  // The whole page: a part that must stay hidden says so with set_no_show_all().
  page->show_all();
  add(*page);
  std::shared_ptr<GtkWidget> opener;
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (auto* below = currentPage(); window && below)
    if (auto* focus = window->get_focus(); focus && focus->is_ancestor(*below))
      opener.reset(GTK_WIDGET(g_object_ref(focus->gobj())),
                   [](GtkWidget* held) { g_object_unref(held); });
  pages_.push_back({std::move(page), std::move(onPopped), std::move(opener)});
  // A new page puts its own first focus when it maps (the e-mail field of the sign-in page);
  // with the focus still on the page below, the stack would move it one control on.
  if (window) window->unset_focus();
  showTop();
}

bool Navigator::pop() {
  if (pages_.size() <= 1) return false;
  Entry top = std::move(pages_.back());
  pages_.pop_back();
  showTop(top.opener.get());
  auto onPopped = std::move(top.onPopped);
  retire(std::move(top));
  if (onPopped) onPopped();
  return true;
}

void Navigator::popToFirst() {
  while (pop()) {
  }
}

bool Navigator::popTo(const Gtk::Widget& widget) {
  auto holds = [&widget](const Entry& entry) {
    return entry.page.get() == &widget || widget.is_ancestor(*entry.page);
  };
  if (std::none_of(pages_.begin(), pages_.end(), holds)) return false;
  while (!holds(pages_.back()) && pop()) {
  }
  return true;
}

void Navigator::replaceAll(std::unique_ptr<Gtk::Widget> page) {
  auto old = std::move(pages_);
  pages_.clear();
  push(std::move(page));
  for (auto& entry : old) retire(std::move(entry));
}

Gtk::Widget* Navigator::currentPage() const {
  return pages_.empty() ? nullptr : pages_.back().page.get();
}

void Navigator::showTop(GtkWidget* opener) {
  auto* page = currentPage();
  if (!page) return;
  set_visible_child(*page);
  // The keyboard follows the page: focus left on a hidden page would swallow every key.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  if (!window) return;
  if (opener && gtk_widget_is_ancestor(opener, page->gobj()) && gtk_widget_is_drawable(opener) &&
      gtk_widget_is_sensitive(opener) && gtk_widget_get_can_focus(opener)) {
    gtk_widget_grab_focus(opener);
    return;
  }
  auto* focus = window->get_focus();
  if (!focus || (focus != page && !focus->is_ancestor(*page)))
    page->child_focus(Gtk::DIR_TAB_FORWARD);
}

void Navigator::retire(Entry entry) {
  remove(*entry.page);
  retired_.push_back(std::move(entry.page));
  if (reaper_.connected()) return;
  reaper_ = Glib::signal_idle().connect([this] {
    retired_.clear();
    return false;
  });
}

}  // namespace common::ui
