#include "cards/ui/card_view.h"

namespace cards::ui {
namespace {

constexpr unsigned kMemberCheckMs = 250;

}  // namespace

CardView::CardView(const texts::AppLocalizations& texts, Config config)
    : ServerCardFrame(texts, std::move(config)) {}

void CardView::rebuildNow() {
  later_.cancel();
  waiting_.disconnect();
  builtForm_ = form();
  built_ = true;
  remake_ = false;
  keepingFocus(*this, [this] { rebuild(); });
}

void CardView::settle() {
  waiting_.disconnect();
  if (remake_) {
    if (popupWithin(*this)) return waitForMember();
    return rebuildNow();
  }
  const std::string now = form();
  if (now.empty() || !built_) return rebuildNow();
  if (now == builtForm_) {
    if (!refresh()) waitForMember();
    return;
  }
  if (memberWithin(*this)) return waitForMember();
  rebuildNow();
}

void CardView::waitForMember() {
  // Leaving the focus or closing a pop-up signals nothing one place can hear; another try a few
  // times a second finds it.
  waiting_ = Glib::signal_timeout().connect(
      [this] {
        later_.schedule();
        return false;
      },
      kMemberCheckMs);
}

}  // namespace cards::ui
