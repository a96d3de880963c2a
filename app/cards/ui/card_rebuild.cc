#include "cards/ui/card_rebuild.h"

#include "common/ui/shell/layout_context.h"

namespace cards::ui {

void afterThisHandler(Gtk::Widget& owner, std::function<void()> work) {
  Glib::signal_idle().connect_once(sigc::track_obj(std::move(work), owner));
}

void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild) {
  const std::string focused = common::ui::focusedWidgetName(root);
  rebuild();
  if (focused.empty()) return;
  if (auto* again = common::ui::findNamedWidget(root, focused);
      again && again->get_can_focus() && again->is_visible())
    again->grab_focus();
}

void DeferredRebuild::schedule() {
  if (pending_.connected()) return;
  pending_ = Glib::signal_idle().connect([this] {
    rebuild_();
    return false;
  });
}

}  // namespace cards::ui
