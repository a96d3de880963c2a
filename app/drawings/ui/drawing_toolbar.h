#pragma once
// The drawing tools beside the price panel: a vertical strip of the tools, the position and
// range menu, and the actions (Fibonacci settings, undo, redo, edit text, delete, the colour
// menu, clear all, help), bound to the chart's active controller and redrawn whenever the chart
// changes. On narrow layouts the compact form stands in the chart's header instead: one button
// that opens the tools as a sheet. Also the one-line placement hint over the chart while a
// placing tool is active.

#include <memory>
#include <vector>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/drawing_controller.h"

namespace drawings::ui {

class DrawingToolbar : public Gtk::ScrolledWindow {
 public:
  // The strip of tools and actions, or the action row alone in one row (in the sheet of the
  // compact form).
  enum class Form { Strip, ActionsOnly };

  DrawingToolbar(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                 common::ui::ModalHost* modals, Form form = Form::Strip);

 private:
  void pack(Gtk::Widget& control, guint padding = 0);
  DrawingController& controller();
  const DrawingRecord* selected();
  void refresh();
  void buildPositionMenu();
  void buildColourMenu();
  void editText();
  void pickCustomColour();
  void confirmClear();

  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost* modals_;
  Form form_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
  struct ToolButton {
    DrawingTool tool;
    Gtk::ToggleButton* button;
  };
  std::vector<ToolButton> tools_;
  bool refreshing_ = false;
  Gtk::MenuButton positionMenu_;
  Gtk::Image positionGlyph_;
  Gtk::Menu positionItems_;
  std::vector<std::pair<DrawingTool, Gtk::Image*>> positionChecks_;
  Gtk::Button fibSettings_, undo_, redo_, editText_, delete_, clearAll_;
  Gtk::MenuButton colourMenu_;
  Gtk::DrawingArea colourGlyph_;
  Gtk::Menu colourItems_;
  std::vector<std::pair<Argb, Gtk::Image*>> colourChecks_;
  Gtk::Image help_;
  common::Subscription changes_;

 public:
  ~DrawingToolbar() override;
};

// The compact form: a button with the active tool's glyph that opens the sheet of every tool by
// name, the action row and the help; choosing a tool closes the sheet, an action leaves it open.
class DrawingToolsButton : public Gtk::Button {
 public:
  DrawingToolsButton(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                     common::ui::ModalHost* modals);

 private:
  void refresh();
  void openSheet();

  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::ui::ModalHost* modals_;
  Gtk::Image glyph_;
  common::Subscription changes_;
};

// The hint line under the price panel's header; hidden for cursor and cross.
class DrawingPlacementHint : public Gtk::Label {
 public:
  DrawingPlacementHint(std::shared_ptr<chart::MyChartState> state, texts::Language language);

 private:
  void refresh();
  std::shared_ptr<chart::MyChartState> state_;
  texts::Language language_;
  common::Subscription changes_;
};

}  // namespace drawings::ui
