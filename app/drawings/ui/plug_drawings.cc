/*
 * Fills the chart's add-on slots with factories and makes the settings dialog the drawing layer's
 * Fibonacci editor. No widget is built at this point: each slot stores a lambda that builds its
 * part when it is called with a chart state, a language and a modal host. plugDrawings does both
 * steps, while addDrawingsToChart alone only fills the slots.
 */
#include "drawings/ui/plug_drawings.h"

#include "chart/ui/header/chart_add_ons.h"
#include "core/ui/app_plugs.h"
#include "drawings/ui/drawing_layer_input.h"
#include "drawings/ui/drawing_selection_panel.h"
#include "drawings/ui/drawing_toolbar.h"
#include "drawings/ui/fibonacci_settings_dialog.h"
#include "drawings/ui/sketch_control.h"

namespace drawings::ui {

void addDrawingsToChart(chart::ui::ChartAddOns& addOns) {
  const auto part = [](SketchControl::Part which) {
    // The factory is stored in the add-ons and can run after this call has returned, so `which` is
    // captured by value; a reference would dangle.
    return [which](const std::shared_ptr<chart::MyChartState>& state, texts::Language language,
                   common::ui::ModalHost* modals) -> Gtk::Widget* {
      return Gtk::make_managed<SketchControl>(which, state, language, modals);
    };
  };
  addOns.sketchControl = part(SketchControl::Part::EnterButton);
  addOns.sketchBar = part(SketchControl::Part::Bar);
  addOns.drawingTools = [](const std::shared_ptr<chart::MyChartState>& state,
                           texts::Language language,
                           common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<DrawingToolbar>(state, language, modals);
  };
  addOns.drawingToolsButton = [](const std::shared_ptr<chart::MyChartState>& state,
                                 texts::Language language,
                                 common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<DrawingToolsButton>(state, language, modals);
  };
  addOns.drawingHint = [](const std::shared_ptr<chart::MyChartState>& state,
                          texts::Language language, common::ui::ModalHost*) -> Gtk::Widget* {
    return Gtk::make_managed<DrawingPlacementHint>(state, language);
  };
  addOns.drawingSelection = [](const std::shared_ptr<chart::MyChartState>& state,
                               texts::Language language,
                               common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<DrawingSelectionPanel>(state, language, modals);
  };
  // The other slots return managed widgets, which the container they are added to frees. The hook
  // comes back as a unique_ptr, so the caller owns it and decides how long it lives.
  addOns.drawingPointer =
      [](const std::shared_ptr<chart::MyChartState>& state, texts::Language language,
         common::ui::ModalHost* modals,
         std::function<void()> changed) -> std::unique_ptr<chart::ui::PlotPointerHook> {
    return std::make_unique<DrawingLayerInput>(state, language, modals, std::move(changed));
  };
}

void plugDrawings(core::ui::AppPlugs& plugs) {
  // The layer's editor of a Fibonacci drawing is the settings dialog; the layer keeps the preview.
  installFibonacciEditor();
  addDrawingsToChart(plugs.offer<chart::ui::ChartAddOns>());
}

}  // namespace drawings::ui
