#pragma once
// The bottom sheet in which the member edits a chart's liquidity settings: every control works
// on a working copy and rebuilds the sheet; Done hands the copy back, any other way out hands
// back nothing and the chart keeps its settings.

#include <functional>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "chart/liquidity/liquidity_settings.h"
#include "chart/liquidity/liquidity_sheet_model.h"
#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

class LiquiditySettingsSheet : public Gtk::ScrolledWindow {
 public:
  LiquiditySettingsSheet(LiquiditySettingsPtr current, std::optional<double> bucket,
                         texts::Language language, common::ui::ColourPicker pick,
                         std::function<void()> done);
  ~LiquiditySettingsSheet() override;
  const LiquiditySheetModel& model() const { return model_; }
  void setDone(std::function<void()> done) { done_ = std::move(done); }

 private:
  void rebuild();
  // Runs `step` and rebuilds on the next main-loop turn, unless the sheet is gone by then.
  void later(std::function<void()> step);
  void pick(Argb initial, const std::string& title, std::function<void(Argb)> chosen);

  LiquiditySheetModel model_;
  texts::Language language_;
  common::ui::ColourPicker pick_;
  std::function<void()> done_;
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
  std::unique_ptr<Gtk::Box> content_;
};

// Shows the sheet over the window; `finished` gets the working copy after Done, else nothing.
void openLiquiditySettingsSheet(common::ui::ModalHost& modals, LiquiditySettingsPtr current,
                                std::optional<double> bucket, texts::Language language,
                                common::ui::ColourPicker pick,
                                std::function<void(LiquiditySettingsPtr)> finished);

// The chart's sheet: its settings and its stream's bucket; Done installs and stores the copy
// while the chart is still shown. `closed` runs after the sheet went, whichever way.
void openChartLiquiditySheet(common::ui::ModalHost& modals,
                             const std::shared_ptr<MyChartState>& state, texts::Language language,
                             common::ui::ColourPicker pick, std::function<void()> closed = {});

}  // namespace chart::ui
