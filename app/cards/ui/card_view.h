#pragma once
// The base of every server card's widget: the card frame (header row, Refresh and its spinner,
// the content holder) with the one way a card's content is made again. A card asks for a rebuild
// when its state changed; the rebuild runs once on the main loop's next turn however often it is
// asked for, never inside the handler of the control that asked, never after the card is gone,
// and gives the keyboard focus back to the control of the same name.

#include <gtkmm.h>

#include "cards/ui/card_rebuild.h"
#include "cards/ui/server_card_frame.h"

namespace cards::ui {

class CardView : public ServerCardFrame {
 public:
  CardView(const texts::AppLocalizations& texts, Config config);

 protected:
  void scheduleRebuild() { later_.schedule(); }
  // Now, keeping the focus: for the first build and for a change that must show at once.
  void rebuildNow();
  // Makes the card's content from its state.
  virtual void rebuild() = 0;

 private:
  DeferredRebuild later_{[this] { rebuildNow(); }};
};

}  // namespace cards::ui
