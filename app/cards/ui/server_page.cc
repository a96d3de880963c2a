/*
 * Drives a page whose body is drawn from an observed state. begin() subscribes to the state,
 * builds the body at once and leaves the first load to an idle turn; each later change schedules
 * rebuildNow(), which also decides anew whether Refresh can be pressed.
 */
#include "cards/ui/server_page.h"

#include <utility>

#include "common/ui/controls/showing_viewport.h"

namespace cards::ui {

ServerPage::ServerPage(const texts::AppLocalizations& texts, ServerPageLayout layout)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      header_(layout.headerName.empty() ? layout.name : layout.headerName,
              std::move(layout.onBack)),
      column_(Gtk::ORIENTATION_VERTICAL, layout.columnSpacing),
      body_(Gtk::ORIENTATION_VERTICAL, layout.bodySpacing),
      bodyExpands_(layout.bodyExpands) {
  set_name(layout.name);
  if (layout.expand) {
    set_hexpand(true);
    set_vexpand(true);
  }
  header_.setTitle(layout.title, texts);
  common::ui::packRefreshButton(header_, refresh_, layout.refreshName, layout.refreshLabel,
                                [this] { refresh(); });
  pack_start(header_, Gtk::PACK_SHRINK);
  column_.set_border_width(layout.columnBorder);
  if (!layout.bodyName.empty()) body_.set_name(layout.bodyName);
  body_.set_border_width(layout.bodyBorder);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, column_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
}

ServerPage::~ServerPage() {
  // Nothing the state says reaches a page that is going.
  changes_.reset();
  // Comes after the subscription is dropped, so no further change can schedule a rebuild behind
  // it.
  rebuild_.cancel();
}

void ServerPage::placeBody() {
  // Makes the call from begin() harmless to a page that already chose the body's place.
  if (body_.get_parent()) return;
  column_.pack_start(body_, bodyExpands_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
}

void ServerPage::begin(Cycle cycle) {
  cycle_ = std::move(cycle);
  placeBody();
  show_all();
  if (cycle_.observe) changes_ = cycle_.observe([this] { rebuild_.schedule(); });
  // Calls the virtual buildBody(), which is why begin() belongs in the derived page's constructor
  // and not in this one.
  rebuildNow();
  start_.afterFirstFrame([this] {
    if (cycle_.reload) cycle_.reload();
  });
}

FocusReturn ServerPage::focusReturn() {
  return {.fallback = [this]() -> Gtk::Widget* { return &refresh_; }};
}

void ServerPage::rebuildNow() {
  // This build covers whatever a waiting one would have shown.
  rebuild_.cancel();
  // One load at a time: a second press would only ask again.
  refresh_.set_sensitive(!waiting());
  keepingFocus(
      focusRoot(), [this] { buildBody(body_); }, focusReturn());
}

void ServerPage::refresh() {
  if (!cycle_.reload || waiting()) return;
  cycle_.reload();
  // The reload may have turned the state busy without a rebuild having run yet.
  refresh_.set_sensitive(!waiting());
}

}  // namespace cards::ui
