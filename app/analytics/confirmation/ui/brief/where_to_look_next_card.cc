#include "analytics/confirmation/ui/brief/where_to_look_next_card.h"

namespace confirmation::ui {

WhereToLookNextCard::WhereToLookNextCard(texts::Language language, BriefOpenCard openCard)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), language_(language), openCard_(std::move(openCard)) {
  set_name("market-brief-look-next");
}

void WhereToLookNextCard::update(const WhereToLookNextInputs&) {}

void WhereToLookNextCard::rebuild() {}

}  // namespace confirmation::ui
