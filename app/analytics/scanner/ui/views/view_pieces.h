#pragma once
// The small widgets the Scanner Intelligence views share: a centred note, a label of one style,
// a wrapping row and a tinted tap target; their rebuilds are the card kit's
// (cards/ui/card_rebuild.h).

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "cards/ui/card_rebuild.h"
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
