/*
 * Fills two seams with callbacks that start a server switch and report its outcome through the
 * root's message bar. The results can arrive after the root has gone, so the callbacks check for
 * its navigation again before they touch the runtime or the watch. After the automatic switch a
 * success is told as a message, and any other outcome makes the watch show its offer.
 */
#include "core/ui/server_messages.h"

#include "common/ui/shell/root_keys.h"
#include "core/server/server_choice.h"
#include "core/server/server_region_texts.h"

namespace core::ui {
namespace {

bool rootMounted() { return common::ui::rootNavigationKey().current() != nullptr; }

// `replace`: the message on screen (the probes' progress) goes first.
void showMessage(
    std::string_view text,
    std::chrono::milliseconds duration = common::ui::MessageBarMessage::kDefaultDuration,
    bool replace = false) {
  // Looked up on each call, never kept, because the bar can go while a switch is running; the
  // message is then dropped.
  auto* bar = common::ui::rootMessageBarKey().current();
  if (!rootMounted() || !bar) return;
  if (replace) bar->hideCurrent();
  common::ui::MessageBarMessage message;
  message.text = std::string(text);
  message.duration = duration;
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
          // The captured references are good only while the root is mounted, so this check must
          // stay ahead of their first use.
          if (!rootMounted()) return;
          if (outcome == SlowServerOutcome::Switched)
            showMessage(runtime.locale->localizations().text(server_texts::kRegionChanged));
          else
            watch.showSlowServerOffer();
        });
  };
  seams.tryOtherServer = [](AppRuntime& runtime) {
    // The probes take seconds: the member sees them running, then what they found.
    showMessage(runtime.locale->localizations().text(server_texts::kLookingForServer),
                std::chrono::seconds(30));
    runtime.serverConfig->switchToAnotherServer(
        runtime.session->token(), [&runtime](bool switched) {
          if (!rootMounted()) return;
          // The progress message may still have most of its 30 seconds left, so the outcome
          // replaces it.
          showMessage(server_texts::switchOutcomeText(runtime.locale->localizations(),
                                                      runtime.locale->locale(),
                                                      *runtime.serverConfig, switched),
                      common::ui::MessageBarMessage::kDefaultDuration, true);
        });
  };
}

}  // namespace core::ui
