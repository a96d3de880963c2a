#include "cards/ui/card_rebuild.h"

#include "common/ui/shell/layout_context.h"

namespace cards::ui {

void afterThisHandler(Gtk::Widget& owner, std::function<void()> work) {
  Glib::signal_idle().connect_once(sigc::track_obj(std::move(work), owner));
}

namespace {

std::string focusedKey(Gtk::Widget& root, const std::string& prefix) {
  if (prefix.empty()) return common::ui::focusedWidgetName(root);
  auto* window = dynamic_cast<Gtk::Window*>(root.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  if (!focus || !focus->is_ancestor(root)) return {};
  for (auto* widget = focus; widget && widget != &root; widget = widget->get_parent())
    if (std::string name = widget->get_name(); name.starts_with(prefix)) return name;
  return {};
}

void giveFocusBack(Gtk::Widget& root, const std::string& name, const FocusReturn& how) {
  if (how.before) how.before();
  auto* again = common::ui::findNamedWidget(root, name);
  if (!again || !again->is_visible()) return;
  // A drop-down takes no focus itself and hands it to its button.
  again->grab_focus();
  auto* window = dynamic_cast<Gtk::Window*>(root.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  if (how.landed && focus && (focus == again || focus->is_ancestor(*again))) how.landed(*again);
}

}  // namespace

void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild, FocusReturn how) {
  const std::string focused = focusedKey(root, how.keyPrefix);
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
    return false;
  });
}

}  // namespace cards::ui
