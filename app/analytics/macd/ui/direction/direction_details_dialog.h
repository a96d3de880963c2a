#pragma once
// Direction details: which profile holds each role, its direction and the time of its latest
// change, then the agreement and how the change travelled. Shown over the window's pages; Close
// or Escape leaves it.

#include "analytics/macd/direction/direction_pills.h"
#include "common/ui/shell/modal_host.h"

namespace macd::ui {

// `details` is the copy made when the pill was pressed; the dialog's root is keyed
// "macd-direction-details-dialog".
void showDirectionDetails(common::ui::ModalHost& modals, DirectionDetails details,
                          ::texts::Language language, const common::ColorSet& colours);

}  // namespace macd::ui
