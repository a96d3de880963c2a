/*
 * Fills the seam for lost company access: the session falls back to another workspace, and a
 * callback then names the company that was left in the root's message bar.
 */
#include "core/ui/workspace_messages.h"

#include <array>

#include "common/texts/app_localizations.h"
#include "common/ui/shell/root_keys.h"
#include "core/session/session_texts.h"
#include "core/session/workspaces.h"

namespace core::ui {

void plugLostCompanyFollowUp(AppSeams& seams) {
  seams.onCompanyAccessLost = [](AppRuntime& runtime) {
    auto& session = *runtime.session;
    const auto api = session.restClientOrShared();
    fallBackFromLostCompany(session, api, [&runtime](std::optional<std::string> left) {
      auto* bar = common::ui::rootMessageBarKey().current();
      // No value means there is nothing to tell, while an empty string is a company left without a
      // known name and gets the unnamed text below. The root is checked here because it may have
      // gone during the fallback.
      if (!left || !common::ui::rootNavigationKey().current() || !bar) return;
      // While the root is mounted the runtime is alive.
      const auto& texts = runtime.locale->localizations();
      common::ui::MessageBarMessage message;
      message.text = left->empty()
                         ? std::string(texts.text(session_texts::kLostCompanyUnnamed))
                         : texts::fillPlaceholders(texts.text(session_texts::kLostCompanyNamed),
                                                   std::array{texts::TextParam("name", *left)});
      // Clears the bar first, so the new message takes the place of the one on screen.
      bar->hideCurrent();
      bar->show(std::move(message));
    });
  };
}

}  // namespace core::ui
