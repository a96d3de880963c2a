#include "drawings/ui/drawing_dialogs.h"

#include "chart/panels/study_panels.h"
#include "chart/ui/header/text_input_dialog.h"
#include "drawings/ui/drawing_layer_texts.h"

namespace drawings::ui {

namespace lt = layer_texts;

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void promptDrawingText(common::ui::ModalHost* modals, texts::Language language, std::string initial,
                       std::function<void(std::optional<std::string>)> done) {
  if (!modals) {
    done(std::nullopt);
    return;
  }
  chart::ui::TextInputDialogSettings settings;
  settings.title = std::string(lt::kText.form(language));
  settings.fieldLabel = settings.title;
  settings.initialText = std::move(initial);
  settings.maxLength = 200;
  settings.fieldKey = "drawing-text-field";
  settings.saveKey = "drawing-text-save";
  chart::ui::showTextInputDialog(
      *modals, language, std::move(settings),
      [done = std::move(done)](std::optional<chart::ui::TextInputResult> result) {
        if (!result) return done(std::nullopt);
        auto text = trimmed(result->text);
        if (text.empty()) return done(std::nullopt);
        done(std::move(text));
      });
}

void editFibonacciDrawing(const std::shared_ptr<chart::MyChartState>& state,
                          texts::Language language, common::ui::ModalHost* modals,
                          DrawingController& controller, const DrawingRecord& drawing) {
  const auto& editor = DrawingDialogs::installed().fibonacciEditor;
  if (!editor || controller.previewDrawing() || drawing.tool != DrawingTool::Fibonacci) return;
  const DrawingRecord* stored = nullptr;
  for (const auto& d : controller.drawings())
    if (d.id == drawing.id) stored = &d;
  if (!stored) return;
  FibonacciEditorRequest request;
  request.controller = &controller;
  request.drawing = *stored;
  request.storageKey = controller.storageKey();
  request.generation = controller.generation();
  if (const auto* session = state->services().session)
    request.timeZoneName = session->fields().timeZone;
  if (const auto inputs = chart::fibonacciEditInputs(*state, *stored)) {
    request.candleTimes.assign(inputs->openTimes.begin(), inputs->openTimes.end());
    request.candleHighs.assign(inputs->highs.begin(), inputs->highs.end());
    request.candleLows.assign(inputs->lows.begin(), inputs->lows.end());
  }
  request.language = language;
  request.modals = modals;
  request.saveDefaults = [weak = std::weak_ptr(state), &controller](
                             const FibonacciSettings& settings, Argb colour) {
    const auto chart = weak.lock();
    if (!chart || controller.disposed() || !chart->drawings().storage) return false;
    return chart->drawings().storage->saveFibonacciDefaults(controller, settings, colour);
  };
  controller.setPreviewDrawing(request.drawing);
  // The controller lives as long as the chart's state.
  editor(request, [weak = std::weak_ptr(state), &controller, key = request.storageKey,
                   generation = request.generation] {
    if (weak.expired() || controller.disposed()) return;
    if (controller.storageKey() == key && controller.generation() == generation &&
        controller.previewDrawing())
      controller.setPreviewDrawing(std::nullopt);
  });
}

}  // namespace drawings::ui
