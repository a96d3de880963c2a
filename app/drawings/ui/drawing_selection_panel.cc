/*
 * Shows a floating row of buttons for the selected drawing and passes clicks on to the active
 * controller. The constructor wires the buttons and subscribes refresh() to the chart's state;
 * refresh() shows or hides the row and picks the buttons that suit the drawing's tool. The text
 * and colour dialogs take a check from stillFor() as they open and run it on the answer before
 * anything is written.
 */
#include "drawings/ui/drawing_selection_panel.h"

#include <cmath>

#include "common/ui/colours/colour_picker.h"
#include "common/ui/colours/widget_colours.h"
#include "drawings/chart/chart_drawings.h"
#include "drawings/drawing_tool_texts.h"
#include "drawings/ui/drawing_controls.h"
#include "drawings/ui/drawing_dialogs.h"

namespace drawings::ui {

namespace tt = tool_texts;

DrawingSelectionPanel::DrawingSelectionPanel(std::shared_ptr<chart::MyChartState> state,
                                             texts::Language language,
                                             common::ui::ModalHost* modals)
    : state_(std::move(state)), language_(language), modals_(modals) {
  set_name("drawing-selection-panel");
  set_halign(Gtk::ALIGN_END);
  set_valign(Gtk::ALIGN_START);
  set_margin_top(2);
  // A show_all() on a parent would otherwise bring the panel up with nothing selected. It also
  // stops at this widget, which is why row_ is shown by itself further down.
  set_no_show_all(true);
  common::ui::setWidgetCss(*this, "* { border-radius: 8px; padding: 2px; }");
  common::ui::setWidgetCss(row_, "* { background: @theme_base_color; border-radius: 8px; }");
  const auto button = [this](Gtk::Button& b, const char* key, const tt::TextRow& label,
                             const char* icon, auto act) {
    // The palette and lock buttons pass no icon, because they already carry a glyph that changes
    // with the drawing.
    if (icon) setDrawingGlyph(b, icon);
    nameDrawingControl(b, key, std::string(label.form(language_)));
    b.signal_clicked().connect(act);
    row_.pack_start(b, Gtk::PACK_SHRINK);
  };
  button(settings_, "drawing-selection-settings", tt::kFibonacciSettings,
         "preferences-system-symbolic", [this] {
           if (const auto* d = selected())
             editFibonacciDrawing(state_, language_, modals_, controller(), *d);
         });
  button(editText_, "drawing-selection-edit-text", tt::kEditText, "document-edit-symbolic", [this] {
    const auto* d = selected();
    if (!d || d->tool != DrawingTool::Text) return;
    // The record is copied into the callback, since d is a bare pointer that may not outlast a
    // change made while the prompt is open.
    promptDrawingText(modals_, language_, d->text,
                      [this, still = stillFor(), drawing = *d](auto text) {
                        if (!text || !still()) return;
                        DrawingChanges changes;
                        changes.text = std::move(*text);
                        controller().updateDrawing(copyDrawingWith(drawing, changes));
                      });
  });
  paletteGlyph_.set_size_request(20, 20);
  paletteGlyph_.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
    const auto* d = selected();
    const Argb c = d ? d->colour : controller().currentColour();
    // Red, green and blue are the three low bytes; the alpha byte is ignored, so the dot is
    // opaque. 0xFF2962FF gives 41, 98 and 255, or about 0.16, 0.38 and 1.0.
    cr->set_source_rgb(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cr->arc(10, 10, 8, 0, 2 * M_PI);
    cr->fill();
    return true;
  });
  palette_.add(paletteGlyph_);
  palette_.set_relief(Gtk::RELIEF_NONE);
  button(palette_, "drawing-selection-palette", tt::kOpenPalette, nullptr, [this] {
    const auto* d = selected();
    if (!d) return;
    // stillFor() runs now, as the picker opens, and so records the selection the colour is meant
    // for.
    common::ui::pickColour(palette_, std::string(tt::kOpenPalette.form(language_)), d->colour,
                           [this, still = stillFor()](std::optional<Argb> colour) {
                             if (colour && still()) controller().setDrawingColour(*colour);
                           });
  });
  lockGlyph_.set_pixel_size(20);
  lock_.set_image(lockGlyph_);
  lock_.set_relief(Gtk::RELIEF_NONE);
  button(lock_, "drawing-selection-lock", tt::kLockPosition, nullptr,
         [this] { controller().toggleSelectedLock(); });
  button(duplicate_, "drawing-selection-duplicate", tt::kDuplicate, "edit-copy-symbolic",
         [this] { controller().duplicateSelectedDrawing(); });
  button(delete_, "drawing-selection-delete", tt::kDeleteSelected, "edit-delete-symbolic",
         [this] { controller().deleteSelectedDrawing(); });
  add(row_);
  row_.show_all();
  // The subscription reports later changes; the call after it sets the row up for the present
  // state.
  changes_ = state_->observe([this] { refresh(); });
  refresh();
}

DrawingSelectionPanel::~DrawingSelectionPanel() { *alive_ = false; }

DrawingController& DrawingSelectionPanel::controller() { return activeDrawingController(*state_); }

// Searches the visible drawings, so a selected drawing that is hidden gives null and the panel
// goes away.
const DrawingRecord* DrawingSelectionPanel::selected() {
  const auto& c = controller();
  if (!c.selectedId()) return nullptr;
  for (const auto& d : c.visibleDrawings())
    if (d.id == *c.selectedId()) return &d;
  return nullptr;
}

// Records the controller, key, generation and selection of this moment and returns a test that
// compares them with those of the answer's moment.
std::function<bool()> DrawingSelectionPanel::stillFor() {
  auto& c = controller();
  return [this, alive = alive_, opened = &c, key = c.storageKey(), generation = c.generation(),
          id = c.selectedId()] {
    // The order matters: the flag comes first because `this` may be gone, and the controllers are
    // compared before `opened` is read. If A was selected at opening and B is now, the ids differ
    // and the answer is dropped.
    return *alive && &controller() == opened && !opened->disposed() &&
           opened->storageKey() == key && opened->generation() == generation &&
           opened->selectedId() == id;
  };
}

void DrawingSelectionPanel::refresh() {
  // Outside sketch mode, drawings that don't match the chart hide the panel even when one of them
  // is selected.
  const bool layer = state_->indicators().sketchMode || drawingsMatchChart(*state_);
  const auto* d = layer ? selected() : nullptr;
  if (get_visible() != (d != nullptr)) set_visible(d != nullptr);
  if (!d) return;
  settings_.set_visible(d->tool == DrawingTool::Fibonacci);
  editText_.set_visible(d->tool == DrawingTool::Text);
  lockGlyph_.set_from_icon_name(d->locked ? "changes-prevent-symbolic" : "changes-allow-symbolic",
                                Gtk::ICON_SIZE_LARGE_TOOLBAR);
  // The draw handler looks up the colour itself, so asking for a redraw is enough.
  paletteGlyph_.queue_draw();
}

}  // namespace drawings::ui
