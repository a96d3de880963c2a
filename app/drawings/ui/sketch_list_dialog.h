#pragma once
// The list of a coin's kept sketches: one row per sketch, newest first, which opens it, with a
// delete button that asks first and then shows the list left. Closes with the chosen sketch, or
// none.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "drawings/chart/sketch_mode.h"

namespace drawings::ui {

struct SketchListSeams {
  std::string timeZone;
  // Deletes a sketch and hands back the list left.
  std::function<void(SketchRecord, std::function<void(std::vector<SketchRecord>)>)> remove;
};

void showSketchListDialog(common::ui::ModalHost& modals, texts::Language language,
                          SketchListRequest request, SketchListSeams seams,
                          std::function<void(std::optional<SketchRecord>)> done);

}  // namespace drawings::ui
