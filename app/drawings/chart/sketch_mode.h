#pragma once
// Sketch mode on a chart: the sketch controller stands in for the stored one, with an indicator
// view of its own, until the member leaves; Keep saves the lines, the indicators and the panel
// order as a named sketch of the coin. The questions to the member go through the prompts the
// screen gives; every step after one checks that the chart is still shown.
// Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"
#include "drawings/sketch/sketch_records.h"
#include "drawings/sketch/sketch_store.h"

namespace drawings {

// The keep dialog: a label, Save, and "Save as new" when a kept sketch is open.
struct KeepRequest {
  std::string title;
  std::string fieldLabel;
  std::string initialText;
  std::size_t maxLength = kMaxSketchLabelUnits;
  std::string fieldKey = "sketch-label";
  std::string saveKey = "sketch-keep-save";
  std::optional<std::string> saveAsNewLabel;
  std::string saveAsNewKey = "sketch-keep-new";
};
struct KeepAnswer {
  bool asNew = false;
  std::string text;
};

// The list dialog of a coin's sketches; the screen keeps it open while rows are deleted.
struct SketchListRequest {
  std::string coin;
  std::vector<SketchRecord> sketches;  // newest first
  std::optional<std::string> currentId;
};

struct SketchPrompts {
  std::function<void(KeepRequest, std::function<void(std::optional<KeepAnswer>)>)> askLabel;
  std::function<void(chart::ConfirmRequest, std::function<void(bool)>)> confirm;
  std::function<void(const std::string&)> notice;
  // Shows the list; the answer is the chosen sketch, none when closed.
  std::function<void(SketchListRequest, std::function<void(std::optional<SketchRecord>)>)>
      chooseSketch;
};

bool hasSketchContent(const chart::MyChartState& state);
// Changed since the last Keep: its lines, or its indicators or panels.
bool sketchUnsaved(const chart::MyChartState& state);
std::string sketchStatusText(const chart::MyChartState& state, texts::Language language);

// "BTCUSDT 4h 9 Mar 14:05" in the member's zone, the month named in the member's language.
std::string defaultSketchLabel(std::string_view coin, std::string_view timeframe,
                               std::int64_t nowMs, std::string_view timeZone,
                               texts::Language language);
// "4h · kept 9 Mar 2024 14:05 · 3 lines" in the member's zone and language.
std::string sketchListLine(const SketchRecord& sketch, std::string_view timeZone,
                           texts::Language language);

void enterSketchMode(chart::MyChartState& state, std::optional<SketchRecord> sketch);
void confirmDiscardSketch(const std::shared_ptr<chart::MyChartState>& state,
                          const SketchPrompts& prompts, texts::Language language,
                          std::function<void(bool)> done);
// The Show action: asks when unkept lines would go, then leaves.
void showChartAgain(const std::shared_ptr<chart::MyChartState>& state, const SketchPrompts& prompts,
                    texts::Language language);
void keepSketch(const std::shared_ptr<chart::MyChartState>& state, const SketchPrompts& prompts,
                texts::Language language);
void openSavedSketches(const std::shared_ptr<chart::MyChartState>& state,
                       const SketchPrompts& prompts, texts::Language language);
// Deletes one sketch of `coin` everywhere; `done` gets the list left (the list as it was when the
// device write failed, with the failure notice shown).
void deleteSketch(const std::shared_ptr<chart::MyChartState>& state, const SketchPrompts& prompts,
                  texts::Language language, std::string coin, SketchRecord sketch,
                  std::function<void(std::vector<SketchRecord>)> done);

}  // namespace drawings
