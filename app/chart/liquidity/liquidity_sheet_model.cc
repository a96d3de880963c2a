/*
 * Edits a private copy of the overlay settings by replacing an immutable value on each change, so
 * a pointer taken from result() earlier never changes underneath its holder. Colour edits start
 * from the stops currently in use, whichever scale supplies them, and save the outcome as the
 * custom list. Nothing here touches the chart or the preference store; the owner has to take the
 * result and apply it.
 */
#include "chart/liquidity/liquidity_sheet_model.h"

#include <cmath>

#include "chart/liquidity/liquidity_texts.h"
#include "common/values/number_formats.h"

namespace chart {
namespace {

namespace lt = liquidity_texts;

constexpr Argb kOpaque = 0xFF000000;

}  // namespace

// A null value is replaced by the shared defaults, so copy_ can be dereferenced everywhere without
// a check.
LiquiditySheetModel::LiquiditySheetModel(LiquiditySettingsPtr current, std::optional<double> bucket,
                                         texts::Language language)
    : copy_(current ? std::move(current) : defaultLiquiditySettings()),
      bucket_(bucket),
      language_(language) {}

void LiquiditySheetModel::edit(const std::function<void(LiquiditySettings&)>& change) {
  copy_ = copyLiquiditySettings(*copy_, change);
}

void LiquiditySheetModel::reset() { copy_ = std::make_shared<const LiquiditySettings>(); }

void LiquiditySheetModel::chooseScale(const std::string& scale) {
  // Read before the scale changes: once it is "custom" with a short list, the palette would be
  // that of "heat". Coming from "ocean" with an empty list, the custom list starts with the five
  // ocean stops; a list of two or more is kept.
  const auto inUse = liquidityPalette(*copy_);
  edit([&](LiquiditySettings& s) {
    if (scale == "custom" && s.custom.size() < 2) s.custom = inUse;
    s.scale = scale;
  });
}

void LiquiditySheetModel::editStop(std::size_t index, Argb colour) {
  auto stops = liquidityPalette(*copy_);
  if (index >= stops.size()) return;
  stops[index] = colour | kOpaque;
  // The whole palette is saved, not just the one stop: recolouring a stop of "glow" leaves a
  // three-colour custom list, replacing any list held before.
  edit([&](LiquiditySettings& s) { s.custom = stops, s.scale = "custom"; });
}

void LiquiditySheetModel::addColour() {
  auto stops = liquidityPalette(*copy_);
  // Five is also the most the decoder accepts; a longer list would be dropped when the settings
  // are read back.
  if (stops.size() >= 5 || stops.empty()) return;
  stops.push_back(stops.back());
  edit([&](LiquiditySettings& s) { s.custom = stops, s.scale = "custom"; });
}

void LiquiditySheetModel::removeColour() {
  auto stops = liquidityPalette(*copy_);
  if (stops.size() <= 2) return;
  stops.pop_back();
  edit([&](LiquiditySettings& s) { s.custom = stops, s.scale = "custom"; });
}

void LiquiditySheetModel::setBidColour(Argb colour) {
  edit([colour](LiquiditySettings& s) { s.bid = colour | kOpaque; });
}

void LiquiditySheetModel::setAskColour(Argb colour) {
  edit([colour](LiquiditySettings& s) { s.ask = colour | kOpaque; });
}

// Tied to the custom scale, whereas addColour checks only the number of stops.
bool LiquiditySheetModel::canAddColour() const {
  return customStopsShown() && liquidityPalette(*copy_).size() < 5;
}

bool LiquiditySheetModel::canRemoveColour() const {
  return customStopsShown() && liquidityPalette(*copy_).size() > 2;
}

std::vector<std::string> LiquiditySheetModel::bandLabels() const {
  const bool chinese = language_ == texts::Language::SimplifiedChinese ||
                       language_ == texts::Language::TraditionalChinese;
  std::vector<std::string> out;
  // These are the band values the decoder accepts. A bucket of 0.5 gives widths of 0.5, 1 and 2.5.
  for (int n : {1, 2, 5}) {
    std::string label =
        n == 1 ? std::string(lt::kBandAuto.form(language_)) : "×" + std::to_string(n);
    if (bucket_) {
      const auto width = values::formatPrice(nlohmann::json(*bucket_ * n));
      label += chinese ? "（" + width + "）" : " (" + width + ")";
    }
    out.push_back(std::move(label));
  }
  return out;
}

std::string LiquiditySheetModel::clipExplanation() const {
  const auto n = std::to_string(static_cast<int>(std::lround(copy_->clip)));
  return std::string(lt::kClipBefore.form(language_)) + n +
         std::string(lt::kClipAfter.form(language_));
}

}  // namespace chart
