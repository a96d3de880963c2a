/*
 * Shows the Systems rows the signed-in member may open, or a refusal in their place. Session and
 * locale changes both lead to rebuild(), which compares rights and language with what is shown and
 * replaces the list only when one differs. A row's click goes to open(), which makes the page and
 * pushes it on the scope's navigator. The header and the holder stay for the life of the screen.
 */
#include "admin/ui/systems_menu_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/texts/app_localizations.h"
#include "common/ui/controls/showing_viewport.h"

namespace admin::ui {

namespace {

bool hasSystemsAccess(const core::SessionState& session) {
  return session.fields().isAdmin || session.fields().isSubadmin;
}

}  // namespace

SystemsMenuScreen::SystemsMenuScreen(common::ui::AppScope& scope,
                                     std::vector<SystemsMenuEntry> entries,
                                     std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      entries_(std::move(entries)),
      header_("systems-menu", std::move(onBack)) {
  set_name("systems-menu");
  set_hexpand(true);
  set_vexpand(true);
  pack_start(header_, Gtk::PACK_SHRINK);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  holder_.set_border_width(12);
  common::ui::addScrolled(scroller_, holder_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  subscriptions_.push_back(scope_.states.session.observe([this] { rebuild(); }));
  subscriptions_.push_back(scope_.states.locale.observe([this] { rebuild(); }));
  rebuild();
  show_all();
}

// The test for list_ forces the first build: the remembered values start as no access and English,
// which may already match. The administrator flag is compared apart from access, because a member
// who drops from administrator to sub-administrator keeps access but loses rows.
void SystemsMenuScreen::rebuild() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const bool access = hasSystemsAccess(scope_.states.session);
  const bool administrator = scope_.states.session.fields().isAdmin;
  // The session tells of every change (a renewed token too): only a new right or language
  // rebuilds, so the focus stays on its row.
  if (list_ && access == shownAccess_ && administrator == shownAdministrator_ &&
      texts.language() == shownLanguage_)
    return;
  shownAccess_ = access;
  shownAdministrator_ = administrator;
  shownLanguage_ = texts.language();
  header_.setTitle(std::string(texts.text(common::settings_hub::settings_texts::kSystems)), texts);
  // The old box must leave the holder before the new one is packed; it is destroyed when list_ is
  // assigned at the end.
  if (list_) holder_.remove(*list_);
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  if (!access) {
    auto* refused =
        Gtk::make_managed<Gtk::Label>(std::string(texts.text("administratorAccessRequired")));
    refused->set_name("systems-menu-access-required");
    refused->set_line_wrap(true);
    refused->set_justify(Gtk::JUSTIFY_CENTER);
    list->set_valign(Gtk::ALIGN_CENTER);
    list->set_vexpand(true);
    list->pack_start(*refused, Gtk::PACK_EXPAND_WIDGET);
  } else {
    for (const auto& entry : entries_) {
      // A sub-administrator passes the access test above, so these rows have to be left out one by
      // one.
      if (entry.administratorsOnly && !administrator) continue;
      // The click handler keeps a reference into entries_, so that vector must not be changed
      // while rows exist.
      const auto row = account::ui::makeListRow(
          {.name = entry.key,
           .icon = entry.icon,
           .title = std::string(entry.title ? texts.text(*entry.title) : ""),
           .subtitle = entry.subtitle ? std::optional(std::string(texts.text(*entry.subtitle)))
                                      : std::nullopt,
           .chevron = true},
          [this, &entry] { open(entry); });
      list->pack_start(*row.widget, Gtk::PACK_SHRINK);
    }
  }
  holder_.set_vexpand(true);
  holder_.pack_start(*list, Gtk::PACK_EXPAND_WIDGET);
  list->show_all();
  list_ = std::move(list);
}

void SystemsMenuScreen::open(const SystemsMenuEntry& entry) {
  // An entry without a page still has its row, but a click on it does nothing.
  if (!entry.page) return;
  auto& navigator = scope_.navigator;
  // The way back holds the navigator and not this menu, so it does not depend on the menu's
  // lifetime.
  navigator.push(entry.page(scope_, [&navigator] { navigator.pop(); }));
}

}  // namespace admin::ui
