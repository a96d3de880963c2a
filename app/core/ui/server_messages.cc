#include "core/ui/server_messages.h"

#include "common/ui/shell/root_keys.h"
#include "core/server/server_choice.h"
#include "core/server/server_region_texts.h"

namespace core::ui {
namespace {

bool rootMounted() { return common::ui::rootNavigationKey().current() != nullptr; }

void showMessage(std::string_view text) {
  auto* bar = common::ui::rootMessageBarKey().current();
  if (!rootMounted() || !bar) return;
  common::ui::MessageBarMessage message;
  message.text = std::string(text);
  bar->show(std::move(message));
}

}  // namespace

void plugSlowServerFollowUp(AppSeams& seams) {
  seams.switchAfterSlowServer = [](AppRuntime& runtime, SlowServerWatch& watch) {
    if (!rootMounted()) return;
    // While the root is mounted, the runtime and the root's watch are alive.
    switchAfterSlowServer(
        *runtime.serverConfig, runtime.session->token(),
        [&runtime, &watch](SlowServerOutcome outcome) {
          if (!rootMounted()) return;
          if (outcome == SlowServerOutcome::Switched)
            showMessage(runtime.locale->localizations().text(server_texts::kRegionChanged));
          else
            watch.showSlowServerOffer();
        });
  };
  seams.tryOtherServer = [](AppRuntime& runtime) {
    runtime.serverConfig->switchToAnotherServer(
        runtime.session->token(), [&runtime](bool switched) {
          if (!rootMounted()) return;
          const auto& texts = runtime.locale->localizations();
          showMessage(switched ? texts.text(server_texts::kRegionChanged)
                               : server_texts::failedSwitchText(
                                     texts, runtime.serverConfig->fields().status));
        });
  };
}

}  // namespace core::ui
