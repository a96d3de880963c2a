#include "drawings/ui/plug_drawings.h"

#include "chart/ui/header/chart_add_ons.h"
#include "drawings/ui/sketch_control.h"

namespace drawings::ui {

void plugDrawings(core::ui::AppPlugs& plugs) {
  auto& addOns = plugs.offer<chart::ui::ChartAddOns>();
  const auto part = [](SketchControl::Part which) {
    return [which](const std::shared_ptr<chart::MyChartState>& state, texts::Language language,
                   common::ui::ModalHost* modals) -> Gtk::Widget* {
      return Gtk::make_managed<SketchControl>(which, state, language, modals);
    };
  };
  addOns.sketchControl = part(SketchControl::Part::EnterButton);
  addOns.sketchBar = part(SketchControl::Part::Bar);
}

}  // namespace drawings::ui
