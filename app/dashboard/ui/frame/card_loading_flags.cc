/*
 * Delays changes of a card's loading flag until the current frame is done.
 */
#include "dashboard/ui/frame/card_loading_flags.h"

#include "common/ui/shell/post_frame.h"

namespace dashboard::ui {

void setCardLoadingFlag(Gtk::Widget& dashboard, HomeDashboardState& state, std::string_view card,
                        bool value) {
  if (state.cardLoading(card) == value) return;
  // The card's name is copied into a string because the view's text may be gone when the callback
  // runs.
  common::ui::runAfterFrame(
      dashboard, [&state, card = std::string(card), value] { state.setCardLoading(card, value); });
}

void setConfirmationLoadingFlag(Gtk::Widget& dashboard, HomeDashboardState& state, bool value) {
  setCardLoadingFlag(dashboard, state, kMarketConfirmationCard, value);
}

}  // namespace dashboard::ui
