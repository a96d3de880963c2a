#pragma once
// Sketch mode's controls: in the chart's header the button that enters it while it is off, and
// over the price panel the sketch bar (its state and the Saved sketches, Keep and Show actions)
// while it is on. Each follows the chart by itself; the dialogs open in the page's modal host.

#include <memory>
#include <string>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/chart/sketch_mode.h"

namespace drawings::ui {

// The prompts of sketch mode as this program's dialogs ask them.
SketchPrompts sketchPromptsOf(const std::shared_ptr<chart::MyChartState>& state,
                              texts::Language language, common::ui::ModalHost* modals);

class SketchControl : public Gtk::Box {
 public:
  enum class Part { EnterButton, Bar };
  SketchControl(Part part, std::shared_ptr<chart::MyChartState> state, texts::Language language,
                common::ui::ModalHost* modals);

 private:
  void refresh();
  Gtk::Button* actionButton(const char* key, const char* icon, const std::string& label);

  Part part_;
  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost* modals_;
  std::string shown_;
  common::Subscription changes_;
};

}  // namespace drawings::ui
