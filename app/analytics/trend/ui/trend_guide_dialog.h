#pragma once
// "How to read Trend Tracker": every lifecycle and status with its icon, colour and meaning,
// between the paragraphs that explain a row, the line and the macro trend. Shown over the
// window's pages; "Close" or Escape closes it.

#include "common/colors/chart_colors.h"
#include "common/ui/shell/modal_host.h"

namespace trend::ui {

// `colours` of the card that opens it; the dialog's root is keyed "trend-tracker-guide-dialog".
void openTrendTrackerGuide(common::ui::ModalHost& modals, ::texts::Language language,
                           const common::ColorSet& colours);

}  // namespace trend::ui
