#pragma once
// The base of every server card's widget: the card frame (header row, Refresh and its spinner,
// the content holder) with the one way a card's content is made again. A card asks for a rebuild
// when its state changed; the rebuild runs once on the main loop's next turn however often it is
// asked for, never inside the handler of the control that asked, never after the card is gone,
// and gives the keyboard focus back to the control of the same name. A card that names the form
// of its content has a change that keeps the form change values in place, and its content made
// again only when the form changes, never while a member works in it (the focus or an open
// pop-up inside): then once they leave.

#include <string>

#include <gtkmm.h>

#include "cards/ui/card_rebuild.h"
#include "cards/ui/server_card_frame.h"

namespace cards::ui {

class CardView : public ServerCardFrame {
 public:
  CardView(const texts::AppLocalizations& texts, Config config);
  ~CardView() override { waiting_.disconnect(); }

 protected:
  void scheduleRebuild() { later_.schedule(); }
  // The content made again on the next turn whatever its form (the window turned narrow, say),
  // the focus kept; only an open pop-up inside puts it off.
  void scheduleRemake() {
    remake_ = true;
    later_.schedule();
  }
  // Now, keeping the focus: for the first build and for a change that must show at once.
  void rebuildNow();
  // Makes the card's content from its state.
  virtual void rebuild() = 0;
  // The form the content stands in for the state now (what the state shows, not its values).
  // Empty: every change makes the content again.
  virtual std::string form() const { return {}; }
  // Changes the values of content that keeps its form; false when part of it waits for a
  // member to leave it, to be asked again then.
  virtual bool refresh() { return true; }

 private:
  void settle();
  void waitForMember();

  std::string builtForm_;
  bool built_ = false;
  bool remake_ = false;
  DeferredRebuild later_{[this] { settle(); }};
  sigc::connection waiting_;
};

}  // namespace cards::ui
