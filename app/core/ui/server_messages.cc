#include "core/ui/server_messages.h"

#include "common/ui/shell/root_keys.h"
#include "core/server/server_choice.h"
#include "core/server/server_region_texts.h"

namespace core::ui {
namespace {

bool rootMounted() { return common::ui::rootNavigationKey().current() != nullptr; }

void showMessage(AppRuntime& runtime, const texts::TextRow& row) {
  auto* bar = common::ui::rootMessageBarKey().current();
  if (!rootMounted() || !bar) return;
  common::ui::MessageBarMessage message;
  message.text = std::string(runtime.locale->localizations().text(row));
  bar->show(std::move(message));
}

}  // namespace

void plugSlowServerFollowUp(AppSeams& seams) {
  seams.switchAfterSlowServer = [](AppRuntime& runtime, SlowServerWatch& watch) {
    if (!rootMounted()) return;
    // While the root is mounted, the runtime and the root's watch are alive.
    switchAfterSlowServer(*runtime.serverConfig, runtime.session->token(),
                          [&runtime, &watch](SlowServerOutcome outcome) {
                            if (!rootMounted()) return;
                            if (outcome == SlowServerOutcome::Switched)
                              showMessage(runtime, server_texts::kRegionChanged);
                            else
                              watch.showSlowServerOffer();
                          });
  };
  seams.tryOtherServer = [](AppRuntime& runtime) {
    runtime.serverConfig->switchToAnotherServer(
        runtime.session->token(), [&runtime](bool switched) {
          if (!rootMounted()) return;
          showMessage(runtime,
                      switched ? server_texts::kRegionChanged : server_texts::kServerUnavailable);
        });
  };
}

}  // namespace core::ui
