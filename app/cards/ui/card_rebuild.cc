/*
 * Remembers keyboard focus by widget name, since the widget itself may not outlive a rebuild, and
 * finds the new widget of that name afterwards. keepingFocus() reads the name, runs the rebuild
 * and calls giveFocusBack(), at once or from an idle callback; FocusHold stores the name for
 * longer gaps. DeferredRebuild merges requests into one idle callback.
 */
#include "cards/ui/card_rebuild.h"

#include "common/ui/shell/layout_context.h"

namespace cards::ui {

void afterThisHandler(Gtk::Widget& owner, std::function<void()> work) {
  // track_obj ties the slot to `owner`, so destroying the widget cancels the work.
  Glib::signal_idle().connect_once(sigc::track_obj(std::move(work), owner));
}

bool popupWithin(Gtk::Widget& part) {
  // A pop-up holds the grab; it is known by the control it hangs from.
  GtkWidget* root = part.gobj();
  GtkWidget* at = gtk_grab_get_current();
  // Each hop goes from a pop-up to the control it hangs from, so nesting is followed: from a
  // submenu to its item, then from the menu around it to its button. Eight hops bound the walk.
  for (int hops = 0; at && hops < 8; ++hops) {
    if (at == root || gtk_widget_is_ancestor(at, root)) return true;
    GtkWidget* from = nullptr;
    for (GtkWidget* up = at; up && !from; up = gtk_widget_get_parent(up)) {
      if (GTK_IS_POPOVER(up))
        from = gtk_popover_get_relative_to(GTK_POPOVER(up));
      else if (GTK_IS_MENU(up))
        from = gtk_menu_get_attach_widget(GTK_MENU(up));
      else if (GTK_IS_WINDOW(up))
        from = gtk_window_get_attached_to(GTK_WINDOW(up));
    }
    at = from;
  }
  return false;
}

bool memberWithin(Gtk::Widget& part) {
  auto* window = dynamic_cast<Gtk::Window*>(part.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  return (focus && (focus == &part || focus->is_ancestor(part))) || popupWithin(part);
}

namespace {

std::string focusedKey(Gtk::Widget& root, const std::string& prefix) {
  if (prefix.empty()) return common::ui::focusedWidgetName(root);
  auto* window = dynamic_cast<Gtk::Window*>(root.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  // `root` itself having the focus counts as none, unlike in memberWithin().
  if (!focus || !focus->is_ancestor(root)) return {};
  for (auto* widget = focus; widget && widget != &root; widget = widget->get_parent())
    if (std::string name = widget->get_name(); name.starts_with(prefix)) return name;
  return {};
}

void giveFocusBack(Gtk::Widget& root, const std::string& name, const FocusReturn& how) {
  if (how.before) how.before();
  const auto takes = [&](Gtk::Widget* target) {
    if (!target || !target->is_visible() || !target->is_sensitive()) return false;
    // A drop-down takes no focus itself and hands it to its button.
    target->grab_focus();
    auto* window = dynamic_cast<Gtk::Window*>(root.get_toplevel());
    auto* focus = window ? window->get_focus() : nullptr;
    // grab_focus() reports nothing, so the window is asked where the focus went; a child of the
    // target counts as success.
    if (!focus || (focus != target && !focus->is_ancestor(*target))) return false;
    if (how.landed) how.landed(*target);
    return true;
  };
  if (!takes(common::ui::findNamedWidget(root, name)) && how.fallback) takes(how.fallback());
}

}  // namespace

void FocusHold::take(Gtk::Widget& root, const std::string& keyPrefix) {
  name_ = focusedKey(root, keyPrefix);
}

void FocusHold::giveBack(Gtk::Widget& root, const FocusReturn& how) {
  if (const auto name = release(); !name.empty()) giveFocusBack(root, name, how);
}

void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild, FocusReturn how) {
  // Read before the rebuild, which may destroy the focused control. An empty hold falls back to
  // the present focus.
  std::string focused =
      how.held && how.held->holding() ? how.held->release() : focusedKey(root, how.keyPrefix);
  how.held = nullptr;
  rebuild();
  if (focused.empty()) return;
  if (!how.whenMapped) return giveFocusBack(root, focused, how);
  afterThisHandler(root,
                   [&root, focused, how = std::move(how)] { giveFocusBack(root, focused, how); });
}

void DeferredRebuild::schedule() {
  if (pending_.connected()) return;
  pending_ = Glib::signal_idle().connect([this] {
    rebuild_();
    // Returning false removes the idle source, so a later schedule() can queue again.
    return false;
  });
}

}  // namespace cards::ui
