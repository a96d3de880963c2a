/*
 * Passes an address to the opener and tells the member in the message bar when there is nothing to
 * open or opening fails.
 */
#include "common/ui/shell/external_link.h"

#include "common/ui/controls/shared_control_texts.h"

namespace common::ui {

void openExternalLink(AppScope& scope, const LinkOpener& opener,
                      const std::optional<std::string>& address, std::weak_ptr<void> alive) {
  auto cannotOpen = [&scope, alive] {
    // Checked when telling, not when asking: the opener may answer after the view is gone.
    if (alive.expired()) return;
    MessageBarMessage message;
    message.text = localizationsOf(scope).text(control_texts::kCannotOpenLink);
    // The answer to the member's own tap replaces whatever was told before.
    scope.messageBar.hideCurrent();
    scope.messageBar.show(std::move(message));
  };
  if (!address || !opener) {
    cannotOpen();
    return;
  }
  opener(*address, [cannotOpen](bool opened) {
    if (!opened) cannotOpen();
  });
}

}  // namespace common::ui
