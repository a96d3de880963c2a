#include "cards/ui/card_rebuild.h"

#include "common/ui/shell/layout_context.h"

namespace cards::ui {

void afterThisHandler(Gtk::Widget& owner, std::function<void()> work) {
  Glib::signal_idle().connect_once(sigc::track_obj(std::move(work), owner));
}

namespace {

void giveFocusBack(Gtk::Widget& root, const std::string& name, const FocusReturn& how) {
  if (how.before) how.before();
  auto* again = common::ui::findNamedWidget(root, name);
  if (!again || !again->get_can_focus() || !again->is_visible()) return;
  again->grab_focus();
  if (how.landed) how.landed(*again);
}

}  // namespace

void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild, FocusReturn how) {
  const std::string focused = common::ui::focusedWidgetName(root);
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
