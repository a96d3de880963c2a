#pragma once
// Opening an address in the member's browser, outside the application, for every view that
// shows links: a failure is told for 4 s while the view that asked is still shown.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/shell/app_scope.h"

namespace common::ui {

// Opens an address outside the application; `done(false)` when it could not.
using LinkOpener = std::function<void(const std::string& url, std::function<void(bool)> done)>;

// Opens `address`, none when the caller's rule refused it; without an address or an opener, or
// when the opener fails, tells "Unable to open this link." while `alive` holds.
void openExternalLink(AppScope& scope, const LinkOpener& opener,
                      const std::optional<std::string>& address, std::weak_ptr<void> alive);

}  // namespace common::ui
