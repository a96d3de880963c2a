#pragma once
// The blocks every page opened over the sign-in page shares with it, placed by the site's
// sign-in design: the language menu, the welcome text, the legal links, the support address and
// the Telegram link, and on the sign-in page itself the server choice.

#include <memory>

#include "account/ui/area/legal_links_row.h"
#include "account/ui/sign_in/sign_in_page_frame.h"
#include "common/ui/shell/app_scope.h"

namespace account::ui {

// `alive` guards the link openers' messages; `withServer`: the server choice too (the sign-in
// page's own).
ElementBuilders signInPageBlocks(common::ui::AppScope& scope, LinkOpener opener,
                                 std::weak_ptr<void> alive, bool withServer = false);

}  // namespace account::ui
