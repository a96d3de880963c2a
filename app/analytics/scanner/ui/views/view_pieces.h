#pragma once
// The small widgets the Scanner Intelligence views share: a centred note, a label of one style,
// a wrapping row, a tinted tap target, and the one deferred rebuild every view uses (a tap must
// never rebuild the widget it came from while its handler runs).

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "common/colors/chart_colors.h"
#include "common/ui/controls/wrapping_row.h"

namespace scanner::ui {

// A centred muted text that fills the area (the views' "No recent data").
Gtk::Widget* centredNote(const std::string& text, const std::string& key);

struct LabelStyle {
  double size = 0;       // pixels before scaling; 0: the inherited size
  int weight = 0;        // 0: the inherited weight
  std::string colour{};  // a CSS colour; empty: the inherited colour
  bool ellipsize = false;
};
Gtk::Label* styledLabel(const Gtk::Widget& place, const std::string& text, const LabelStyle& style);

using common::ui::addToRow;
using common::ui::wrappingRow;

// A button drawn as a tinted box of `colour`: fill and border opacities, corner radius.
void tintButton(Gtk::Button& button, common::Argb colour, double fill, double border, int radius);

// Runs `work` once on the main loop after the current handler, unless `owner` is gone first.
void afterThisHandler(Gtk::Widget& owner, std::function<void()> work);

// Runs `rebuild` of the widgets below `root`, then gives the keyboard focus back to the control
// of the same name, if it had it: a chip chosen by keyboard keeps the focus.
void keepingFocus(Gtk::Widget& root, const std::function<void()>& rebuild);

// A view's rebuild on the main loop's next turn, once however often it is asked for before,
// and never after its holder is gone.
class DeferredRebuild {
 public:
  explicit DeferredRebuild(std::function<void()> rebuild) : rebuild_(std::move(rebuild)) {}
  ~DeferredRebuild() { pending_.disconnect(); }
  DeferredRebuild(const DeferredRebuild&) = delete;
  DeferredRebuild& operator=(const DeferredRebuild&) = delete;

  void schedule();
  // The rebuild ran by other means (at once, for the rising colour).
  void cancel() { pending_.disconnect(); }

 private:
  std::function<void()> rebuild_;
  sigc::connection pending_;
};

// The answer and coin filter a view was built from: held, so the rows it points into stay.
struct ShownAnswer {
  std::shared_ptr<const nlohmann::json> answer;
  std::string coinFilter;

  bool differs(const ScannerIntelligenceCardState& state) const {
    return state.answer != answer || state.rotationSymbolFilter != coinFilter;
  }
  void take(const ScannerIntelligenceCardState& state) {
    answer = state.answer;
    coinFilter = state.rotationSymbolFilter;
  }
};

}  // namespace scanner::ui
