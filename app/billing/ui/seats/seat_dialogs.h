#pragma once
// The seats page's modal dialogs on the window's modal host: the group choice, complimentary
// Premium, the seat end date and the credit note. Each hands back what was entered, or nothing
// when it is cancelled or dismissed, and sends nothing itself; a typed password goes only into
// the entry handed back. Their fields and state go with the dialog.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "billing/seats/credit_note_action.h"
#include "billing/seats/seat_dialog_rules.h"
#include "billing/seats/seat_records.h"
#include "billing/seats/subscription_seats_state.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace billing::ui {

void presentSeatGroupChoice(common::ui::ModalHost& modals, ::texts::Language language,
                            const std::vector<SeatGroup>& groups,
                            std::optional<std::int64_t> current,
                            std::function<void(std::optional<std::int64_t>)> done);

void presentComplimentaryPremiumDialog(
    common::ui::ModalHost& modals, ::texts::Language language,
    const ComplimentaryQuestion& question,
    std::function<void(std::optional<ComplimentaryAnswer>)> done);

void presentSeatEndDateDialog(common::ui::ModalHost& modals, ::texts::Language language,
                              bool hasPassword,
                              std::function<void(std::optional<SeatAdjustmentEntry>)> done);

void presentSeatCreditNoteDialog(common::ui::ModalHost& modals, ::texts::Language language,
                                 const CreditNoteQuestion& question,
                                 std::function<void(std::optional<CreditNoteEntry>)> done);

}  // namespace billing::ui
