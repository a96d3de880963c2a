#pragma once
// The working copy behind the liquidity settings sheet: every control replaces it with a new
// value, Reset brings back the defaults, and the labels that depend on it (band widths, the
// clipping explanation, which custom-stop buttons show) are read from it.

#include <optional>
#include <string>
#include <vector>

#include "chart/liquidity/liquidity_settings.h"
#include "common/texts/language.h"

namespace chart {

class LiquiditySheetModel {
 public:
  // `bucket`: the attached stream's bucket size, none before it has one.
  LiquiditySheetModel(LiquiditySettingsPtr current, std::optional<double> bucket,
                      texts::Language language);

  const LiquiditySettings& copy() const { return *copy_; }
  LiquiditySettingsPtr result() const { return copy_; }
  void edit(const std::function<void(LiquiditySettings&)>& change);
  void reset();

  // "Custom" first fills the custom list with the stops in use when it holds fewer than two;
  // other scales set only the scale.
  void chooseScale(const std::string& scale);
  // The chosen colour, made opaque, replaces stop i of the stops in use (scale "custom").
  void editStop(std::size_t index, Argb colour);
  void addColour();     // a copy of the last stop, while fewer than five
  void removeColour();  // the last stop, while more than two
  void setBidColour(Argb colour);
  void setAskColour(Argb colour);

  bool canAddColour() const;
  bool canRemoveColour() const;
  bool customStopsShown() const { return copy_->scale == "custom"; }
  bool pulledMultipleShown() const { return copy_->pulled; }

  // "Auto", "×2", "×5", with the widths when the bucket is known.
  std::vector<std::string> bandLabels() const;
  std::string clipExplanation() const;

 private:
  LiquiditySettingsPtr copy_;
  std::optional<double> bucket_;
  texts::Language language_;
};

}  // namespace chart
