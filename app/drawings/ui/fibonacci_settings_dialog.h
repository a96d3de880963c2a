#pragma once
// The Fibonacci settings dialog: style and levels, the two anchors, the timeframes it shows on
// and its lock, edited on a copy that the chart shows as a live preview. Save makes the copy one
// undoable edit (and optionally the member's defaults); every other way out changes nothing.

#include <functional>
#include <string>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/drawing_controller.h"
#include "drawings/ui/drawing_dialogs.h"
#include "drawings/ui/fibonacci_anchor_editor.h"

namespace drawings::ui {

struct FibonacciDialogInputs {
  DrawingController* controller = nullptr;  // outlives the dialog (it is disposed, not freed)
  DrawingRecord drawing;                    // as stored when the dialog opens
  std::string timeZone;                     // the member's zone name, as the chart has it
  FibonacciCandles candles;
  texts::Language language = texts::Language::English;
  // saveFibonacciDefaults of the chart's storage.
  std::function<void(const FibonacciSettings&, Argb)> saveDefaults;
  // Asks for a colour; the colour picker on the same host when empty.
  std::function<void(Argb initial, common::ui::ColourChosen)> pickColour;
};

// Shows the dialog (a dialog from 700 pixels of window width on, else a bottom sheet); `closed`
// runs once when it has gone, saved or not.
void openFibonacciSettingsDialog(common::ui::ModalHost& modals, FibonacciDialogInputs inputs,
                                 std::function<void()> closed = {});

// Makes this dialog the drawing layer's Fibonacci editor (`DrawingDialogs::installed()`), which
// `editFibonacciDrawing` opens with the preview set.
void installFibonacciEditor();

}  // namespace drawings::ui
