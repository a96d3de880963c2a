#pragma once
// The measured follow-through of the selected replay event: one text button (key
// "scanner-follow-through-open") naming the episode's one-hour outcome, which opens a modal
// dialog with the episode's measurements per window and the replay window's summary. The
// replay view makes a new one whenever the selected event changes; the dialog is built from
// the two objects when it opens and does not change while it is open. No request, no failure.

#include <memory>

#include <gtkmm.h>

#include "analytics/scanner/follow_through/follow_through.h"
#include "common/ui/shell/app_scope.h"

namespace scanner::ui {

class BreakoutFollowThrough : public Gtk::Button {
 public:
  BreakoutFollowThrough(common::ui::AppScope& scope, FollowThroughPick pick);
  const FollowThroughPick& pick() const { return pick_; }
  // Presents the dialog in the scope's ModalHost; Escape and "Close" leave it.
  void openDialog();

 private:
  common::ui::AppScope& scope_;
  FollowThroughPick pick_;
};

// followThroughButton: what the replay view places under the selected event's details.
std::unique_ptr<BreakoutFollowThrough> followThroughButton(common::ui::AppScope& scope,
                                                           FollowThroughPick pick);

}  // namespace scanner::ui
