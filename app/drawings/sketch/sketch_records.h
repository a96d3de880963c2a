#pragma once
// A sketch: a named set of drawings a member keeps for one coin, with the indicators and the
// sub-panel order shown with it, and the document of a coin's sketches with its revision. Written
// plainly; read defensively, every record and every list bounded, an invalid sketch dropped
// alone.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawings/drawing_records.h"

namespace drawings {

inline constexpr std::size_t kMaxSketchesPerCoin = 20;
inline constexpr std::size_t kMaxSketchDrawings = 250;
inline constexpr std::size_t kMaxSketchIdUnits = 64;
inline constexpr std::size_t kMaxSketchLabelUnits = 60;
inline constexpr std::size_t kMaxSketchTimeframeUnits = 8;
inline constexpr std::size_t kMaxShortTexts = 60;
inline constexpr std::size_t kMaxShortTextUnits = 20;

struct SketchRecord {
  std::string id;
  std::string label;
  std::string timeframe;
  std::int64_t savedAt = 0;  // ms since the epoch
  std::vector<DrawingRecord> drawings;
  std::vector<std::string> indicators;
  std::vector<std::string> panelOrder;
  friend bool operator==(const SketchRecord&, const SketchRecord&) = default;
};

struct SketchDocument {
  std::int64_t t = 0;
  std::vector<SketchRecord> sketches;
  friend bool operator==(const SketchDocument&, const SketchDocument&) = default;
};

// The coin as the documents name it: every "/" removed, upper case.
std::string sketchCoinKey(std::string_view symbol);

nlohmann::ordered_json sketchToJson(const SketchRecord& sketch);
nlohmann::ordered_json sketchDocumentToJson(const SketchDocument& document);

std::optional<SketchRecord> readSketchRecord(const nlohmann::json& value);
std::vector<std::string> readShortTextList(const nlohmann::json& value);
std::vector<SketchRecord> readSketchList(const nlohmann::json& value);
// An object with an integer "t"; none otherwise.
std::optional<SketchDocument> readSketchDocument(const nlohmann::json& value);

// Whitespace trimmed from both ends.
std::string trimmedText(std::string_view text);

}  // namespace drawings
