#pragma once
// The indicator shortcut row (a chip per pinned indicator and the "Indicators" button) and the
// "Indicators" dialog with the chart style presets and every indicator's switch and pin. Both
// read the chart state afresh at each build and hold nothing of their own; a chip's on or off
// follows the state in place.

#include <memory>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

struct ShortcutRowForm {
  bool compact = false;
  bool oneRow = false;
};

// The row: the chips scroll (key "price-indicator-shortcuts"), the "Indicators" button after
// them is always whole and opens the dialog on `modals`.
std::unique_ptr<Gtk::Widget> buildIndicatorShortcutRow(const std::shared_ptr<MyChartState>& state,
                                                       texts::Language language,
                                                       ShortcutRowForm form,
                                                       common::ui::ModalHost* modals);

// An indicator chip of the row ("price-indicator:" + key) shown on or off as the state says,
// in place; any other widget is left as it is.
void showIndicatorChipState(Gtk::Widget& chip, const MyChartState& state, bool compact);

// The dialog's content, rebuilt after every change made in it.
class IndicatorsDialog : public Gtk::Box {
 public:
  IndicatorsDialog(std::shared_ptr<MyChartState> state, texts::Language language,
                   common::ui::ModalHost& modals);
  void refresh();

 private:
  std::shared_ptr<MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost& modals_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box* content_ = nullptr;
  bool refreshing_ = false;
};

void showIndicatorsDialog(const std::shared_ptr<MyChartState>& state, texts::Language language,
                          common::ui::ModalHost& modals);

}  // namespace chart::ui
