#pragma once
// The floating row over the top-right corner of the plot while a visible drawing is selected:
// its Fibonacci settings or its text, its colour, lock, duplicate and delete. It keeps no state;
// every action reads the selected drawing anew and drops a dialog's answer that comes after
// the chart moved to another key, reload or selection.

#include <memory>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/drawing_controller.h"

namespace drawings::ui {

class DrawingSelectionPanel : public Gtk::EventBox {
 public:
  DrawingSelectionPanel(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                        common::ui::ModalHost* modals);
  ~DrawingSelectionPanel() override;

 private:
  DrawingController& controller();
  const DrawingRecord* selected();
  void refresh();
  // Runs `apply` once a dialog answered, when nothing it was opened for has changed.
  std::function<bool()> stillFor();

  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost* modals_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Button settings_, editText_, palette_, lock_, duplicate_, delete_;
  Gtk::DrawingArea paletteGlyph_;
  Gtk::Image lockGlyph_;
  common::Subscription changes_;
};

}  // namespace drawings::ui
