/*
 * Converts sketches to JSON and reads them back within bounds. Writing builds up from a sketch to
 * the coin's document; reading goes down from the document through its list to a sketch and its
 * drawings. An unusable document or sketch comes back as none, and the list reader skips such a
 * sketch while keeping its neighbours. The functions share no state.
 */
#include "drawings/sketch/sketch_records.h"

#include "drawings/storage/drawing_storage.h"

#include <algorithm>
#include <cctype>

namespace drawings {
namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

// The cast matters: std::isspace is undefined for a negative char, which bytes of non-ASCII text
// can be.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string sketchCoinKey(std::string_view symbol) { return drawingSymbol(symbol); }

std::string trimmedText(std::string_view text) {
  // [b, e) is what remains; text of nothing but whitespace ends with b == e and gives an empty
  // string.
  std::size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

// The ordered JSON type keeps the keys in the order they are added here.
ordered sketchToJson(const SketchRecord& s) {
  ordered out = ordered::object();
  out["id"] = s.id;
  out["label"] = s.label;
  out["timeframe"] = s.timeframe;
  out["saved_at"] = s.savedAt;
  out["drawings"] = drawingsToJson(s.drawings);
  out["indicators"] = s.indicators;
  out["panel_order"] = s.panelOrder;
  return out;
}

ordered sketchDocumentToJson(const SketchDocument& d) {
  ordered out = ordered::object();
  out["t"] = d.t;
  ordered list = ordered::array();
  for (const auto& s : d.sketches) list.push_back(sketchToJson(s));
  out["sketches"] = std::move(list);
  return out;
}

std::vector<std::string> readShortTextList(const json& v) {
  std::vector<std::string> out;
  if (!v.is_array()) return out;
  // The cap counts elements looked at, not kept: of 61 entries whose first is a number, at most 59
  // are returned.
  const std::size_t n = std::min(v.size(), kMaxShortTexts);
  for (std::size_t i = 0; i < n; ++i) {
    if (!v[i].is_string()) continue;
    const auto& text = v[i].get_ref<const std::string&>();
    const auto units = utf16Length(text);
    if (units >= 1 && units <= kMaxShortTextUnits) out.push_back(text);
  }
  return out;
}

std::optional<SketchRecord> readSketchRecord(const json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto id = v.find("id");
  const auto label = v.find("label");
  const auto savedAt = v.find("saved_at");
  const auto list = v.find("drawings");
  // Each end() test must come before the type test on the same iterator. These four fields are
  // required; the others may be missing.
  if (id == v.end() || !id->is_string() || label == v.end() || !label->is_string() ||
      savedAt == v.end() || !savedAt->is_number_integer() || list == v.end() || !list->is_array())
    return std::nullopt;
  SketchRecord s;
  s.id = id->get<std::string>();
  const auto idUnits = utf16Length(s.id);
  if (idUnits < 1 || idUnits > kMaxSketchIdUnits) return std::nullopt;
  // Trimmed before it is measured, so a label of spaces alone is refused and outer spaces don't
  // count towards the limit.
  s.label = trimmedText(label->get_ref<const std::string&>());
  const auto labelUnits = utf16Length(s.label);
  if (labelUnits < 1 || labelUnits > kMaxSketchLabelUnits) return std::nullopt;
  if (const auto tf = v.find("timeframe"); tf != v.end() && tf->is_string())
    s.timeframe = tf->get<std::string>();
  // A missing or non-string timeframe stays empty and passes; one that is too long drops the whole
  // sketch.
  if (utf16Length(s.timeframe) > kMaxSketchTimeframeUnits) return std::nullopt;
  // Unsigned values are clamped before the cast, so 2^63 becomes 2^63 - 1 instead of turning
  // negative.
  s.savedAt = savedAt->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                  savedAt->get<std::uint64_t>(), INT64_MAX))
                                            : savedAt->get<std::int64_t>();
  // An unreadable drawing is skipped alone but still uses up one of the places.
  const std::size_t n = std::min(list->size(), kMaxSketchDrawings);
  for (std::size_t i = 0; i < n; ++i)
    if (auto d = readDrawingRecord((*list)[i])) s.drawings.push_back(std::move(*d));
  if (const auto ind = v.find("indicators"); ind != v.end()) s.indicators = readShortTextList(*ind);
  if (const auto order = v.find("panel_order"); order != v.end())
    s.panelOrder = readShortTextList(*order);
  return s;
}

std::vector<SketchRecord> readSketchList(const json& v) {
  std::vector<SketchRecord> out;
  if (!v.is_array()) return out;
  const std::size_t n = std::min(v.size(), kMaxSketchesPerCoin);
  for (std::size_t i = 0; i < n; ++i)
    if (auto s = readSketchRecord(v[i])) out.push_back(std::move(*s));
  return out;
}

std::optional<SketchDocument> readSketchDocument(const json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto t = v.find("t");
  if (t == v.end() || !t->is_number_integer()) return std::nullopt;
  SketchDocument d;
  d.t = t->is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(t->get<std::uint64_t>(), INT64_MAX))
            : t->get<std::int64_t>();
  // A document without a list is still valid: it has its revision and no sketches.
  if (const auto list = v.find("sketches"); list != v.end()) d.sketches = readSketchList(*list);
  return d;
}

}  // namespace drawings
