#include "account/ui/area/legal_links_row.h"

#include "account/area/legal_links.h"
#include "account/sign_in/sign_in_texts.h"
#include "account/ui/sign_in/sign_in_page_frame.h"

namespace account::ui {

void openExternalLink(common::ui::AppScope& scope, const LinkOpener& opener,
                      const std::string& address, bool allowMailto, std::weak_ptr<void> alive) {
  common::ui::openExternalLink(scope, opener, openableAddress(address, allowMailto),
                               std::move(alive));
}

LegalLinks::LegalLinks(common::ui::AppScope& scope, LinkOpener opener, bool asButtons)
    : scope_(scope), opener_(std::move(opener)), asButtons_(asButtons) {
  set_name("auth_legal");
  set_selection_mode(Gtk::SELECTION_NONE);
  set_halign(Gtk::ALIGN_CENTER);
  set_column_spacing(8);
  set_homogeneous(false);
  siteInfoChanges_ = scope_.siteInfo.observe([this] { rebuild(); });
  rebuild();
}

void LegalLinks::rebuild() {
  // The children are the toolkit's own wrappers of our buttons: destroy, never delete.
  for (auto* child : get_children()) gtk_widget_destroy(child->gobj());
  const auto links = legalLinksOf(scope_.siteInfo);
  // No link: an empty row that takes no space.
  set_visible(!links.empty());
  set_no_show_all(links.empty());
  // Side by side while they fit; one under another on a narrow window.
  set_min_children_per_line(1);
  set_max_children_per_line(std::max<guint>(1, links.size()));
  const auto& texts = common::ui::localizationsOf(scope_);
  for (const auto& link : links) {
    insert(*buildSignInElementControl(
               asButtons_ ? AuthElementStyle::Button : AuthElementStyle::Link,
               std::string(texts.text(*link.label)),
               [this, url = link.url] {
                 openExternalLink(scope_, opener_, url, false, lifetime_.watch());
               },
               std::string(link.key)),
           -1);
  }
  show_all_children();
}

}  // namespace account::ui
