#include "drawings/ui/plug_drawings.h"

#include "chart/ui/header/chart_add_ons.h"
#include "drawings/ui/sketch_control.h"

namespace drawings::ui {

void plugDrawings(core::ui::AppPlugs& plugs) {
  plugs.offer<chart::ui::ChartAddOns>().sketchControl =
      [](const std::shared_ptr<chart::MyChartState>& state, texts::Language language,
         common::ui::ModalHost* modals) -> Gtk::Widget* {
    return Gtk::make_managed<SketchControl>(state, language, modals);
  };
}

}  // namespace drawings::ui
