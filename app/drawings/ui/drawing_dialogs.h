#pragma once
// The two dialogs that drawing work opens: the text prompt of text drawings, and the host of
// the Fibonacci editor (the preview the layer shows while it is open). The editor's content is
// plugged in through `DrawingDialogs::installed().fibonacciEditor`; left empty, nothing opens.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/drawing_controller.h"

namespace drawings::ui {

// What the Fibonacci editor is opened with: the stored drawing, the controller's key and
// generation at opening, and the chart's candles for its anchor fields.
struct FibonacciEditorRequest {
  DrawingController* controller = nullptr;
  DrawingRecord drawing;
  std::string storageKey;
  std::uint64_t generation = 0;
  std::string timeZoneName;
  std::vector<double> candleTimes, candleHighs, candleLows;
  texts::Language language = texts::Language::English;
  common::ui::ModalHost* modals = nullptr;
  // Stores the member's defaults for new Fibonacci drawings (the chart's storage); false when
  // the write failed.
  std::function<bool(const FibonacciSettings&, Argb)> saveDefaults;
};

struct DrawingDialogs {
  // Shows the editor and calls `closed` once when it has gone, whatever its end; it applies
  // its result itself (`updateDrawing`).
  std::function<void(const FibonacciEditorRequest&, std::function<void()> closed)> fibonacciEditor;

  static DrawingDialogs& installed() {
    static DrawingDialogs dialogs;
    return dialogs;
  }
};

// A text drawing's text holds at most this many characters.
inline constexpr std::size_t kDrawingTextLimit = 200;

// The text of a text drawing, asked in a field of three lines: trimmed, none when cancelled.
// Save with nothing but spaces does nothing. Without a modal host the answer is none at once.
void promptDrawingText(common::ui::ModalHost* modals, texts::Language language, std::string initial,
                       std::function<void(std::optional<std::string>)> done);

// Opens the editor for `drawing` (a Fibonacci drawing of `state`'s active controller) while no
// other is open for it; the preview stands in for the stored drawing until it closes.
void editFibonacciDrawing(const std::shared_ptr<chart::MyChartState>& state,
                          texts::Language language, common::ui::ModalHost* modals,
                          DrawingController& controller, const DrawingRecord& drawing);

}  // namespace drawings::ui
