#pragma once
// The row of legal links at the foot of the sign-in page: the site's privacy policy, terms and
// account deletion help, centred and wrapping, each shown only while its address is set. It
// rebuilds whenever the site information changes. Only https addresses are opened.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/external_link.h"

namespace account::ui {

using common::ui::LinkOpener;

// Opens `address` when it is allowed (https, or mailto: where allowed), else or on failure tells
// "Unable to open this link." while `alive` holds.
void openExternalLink(common::ui::AppScope& scope, const LinkOpener& opener,
                      const std::string& address, bool allowMailto, std::weak_ptr<void> alive);

class LegalLinks : public Gtk::FlowBox {
 public:
  LegalLinks(common::ui::AppScope& scope, LinkOpener opener, bool asButtons);

 private:
  void rebuild();

  common::ui::AppScope& scope_;
  LinkOpener opener_;
  bool asButtons_;
  common::Subscription siteInfoChanges_;
  common::LifetimeToken lifetime_;
};

}  // namespace account::ui
