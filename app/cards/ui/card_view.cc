#include "cards/ui/card_view.h"

namespace cards::ui {

CardView::CardView(const texts::AppLocalizations& texts, Config config)
    : ServerCardFrame(texts, std::move(config)) {}

void CardView::rebuildNow() {
  later_.cancel();
  keepingFocus(*this, [this] { rebuild(); });
}

}  // namespace cards::ui
