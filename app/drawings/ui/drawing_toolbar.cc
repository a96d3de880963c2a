/*
 * Builds the drawing controls for two layouts: a vertical strip of tools with menus and actions,
 * and a button that opens a sheet with the tools and an action row. Clicks go to the active
 * controller, and refresh() methods subscribed to the chart's state read the controller back into
 * the pressed, enabled and visible states. The sheet embeds a DrawingToolbar in its actions-only
 * form, so both layouts share the action code. Answers to the text, colour and clear dialogs are
 * applied only while the toolbar lives and the controller has the same storage key. A separate
 * label shows the placement hint of the active tool.
 */
#include "drawings/ui/drawing_toolbar.h"

#include <cstdio>

#include "chart/ui/header/text_input_dialog.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "drawings/chart/chart_drawings.h"
#include "drawings/chart/sketch_texts.h"
#include "drawings/drawing_tool_texts.h"
#include "drawings/ui/drawing_controls.h"
#include "drawings/ui/drawing_dialogs.h"

namespace drawings::ui {

namespace tt = tool_texts;

namespace {

// The order here is the order on screen and needn't follow the enum. These ten and the six
// position tools together make up the sixteen that have a glyph.
constexpr DrawingTool kStripTools[] = {
    DrawingTool::Cursor,    DrawingTool::Cross,      DrawingTool::Text,    DrawingTool::Pen,
    DrawingTool::TrendLine, DrawingTool::Horizontal, DrawingTool::Channel, DrawingTool::Triangle,
    DrawingTool::Fibonacci, DrawingTool::Measure};
// Fills the position menu and also decides in refresh() whether the menu button shows the active
// tool, so a tool added here gets both.
constexpr DrawingTool kPositionTools[] = {DrawingTool::LongPosition,   DrawingTool::ShortPosition,
                                          DrawingTool::DatePriceRange, DrawingTool::PriceRange,
                                          DrawingTool::DateRange,      DrawingTool::AngleRuler};

// The glyph of each tool, in DrawingTool order (the theme's symbolic icons).
constexpr const char* kGlyphs[] = {"edit-select-symbolic",
                                   "list-add-symbolic",
                                   "insert-text-symbolic",
                                   "document-edit-symbolic",
                                   "go-up-symbolic",
                                   "list-remove-symbolic",
                                   "view-continuous-symbolic",
                                   "media-playback-start-symbolic",
                                   "view-list-symbolic",
                                   "pan-up-symbolic",
                                   "pan-down-symbolic",
                                   "view-fullscreen-symbolic",
                                   "object-flip-vertical-symbolic",
                                   "object-flip-horizontal-symbolic",
                                   "object-rotate-right-symbolic",
                                   "zoom-fit-best-symbolic"};

// The enum value is the index. A tool put in the middle of the enum needs its glyph at the same
// place, or the later ones shift by one.
const char* glyphOf(DrawingTool tool) { return kGlyphs[static_cast<std::size_t>(tool)]; }

// The strip, the position menu and the sheet use the same key for a tool, so a widget name alone
// does not tell them apart.
std::string keyOf(DrawingTool tool) {
  return "drawing-tool-" + std::string(common::kDrawingToolNames[static_cast<std::size_t>(tool)]);
}

std::string hexLabel(Argb colour) {
  // Eight bytes hold the hash sign, six digits and the terminator. The mask drops the alpha byte,
  // so there are no more than six digits: 0xFF2962FF becomes "#2962FF".
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

void paintDot(const Cairo::RefPtr<Cairo::Context>& cr, double size, Argb colour) {
  cr->set_source_rgba(((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                      (colour & 0xFF) / 255.0, 1.0);
  // A size of 20 gives a centre at 10 and a radius of 8, leaving a rim of 2 pixels.
  cr->arc(size / 2, size / 2, size / 2 - 2, 0, 2 * M_PI);
  cr->fill();
}

// A menu row: a leading widget, the text cut with an ellipsis, and a check mark.
Gtk::MenuItem* menuRow(Gtk::Widget& lead, const std::string& text, Gtk::Image*& check) {
  auto* item = Gtk::make_managed<Gtk::MenuItem>();
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  label->set_xalign(0);
  check = Gtk::make_managed<Gtk::Image>();
  check->set_from_icon_name("object-select-symbolic", Gtk::ICON_SIZE_MENU);
  // Keeps the menu's show_all() from revealing the mark; it appears when a refresh sets it
  // visible.
  check->set_no_show_all(true);
  row->pack_start(lead, Gtk::PACK_SHRINK);
  row->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  row->pack_end(*check, Gtk::PACK_SHRINK);
  item->add(*row);
  item->set_size_request(-1, 48);
  // The item holds a box in place of a plain label, so its accessible name is set by hand.
  item->get_accessible()->set_name(text);
  return item;
}

}  // namespace

DrawingToolbar::DrawingToolbar(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                               common::ui::ModalHost* modals, Form form)
    : state_(std::move(state)), language_(language), modals_(modals), form_(form) {
  if (form_ == Form::Strip) {
    set_name("drawing-toolbar-scroll");
    // The strip scrolls up and down when the window is too short for it, and not sideways.
    set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    set_size_request(47, -1);
    column_.set_spacing(2);
    for (const auto tool : kStripTools) {
      auto* button = Gtk::make_managed<Gtk::ToggleButton>();
      setDrawingGlyph(*button, glyphOf(tool));
      nameDrawingControl(*button, keyOf(tool), std::string(tt::drawingToolLabel(language_, tool)));
      button->signal_toggled().connect([this, tool] {
        // set_active() in refresh() also emits toggled. Without this guard a refresh would choose
        // tools by itself.
        if (refreshing_) return;
        if (!controller().busy()) controller().setActiveTool(tool);
        // Needed even when the tool stays the same: a click on the active tool's button releases
        // it, and the refresh presses it again. The same puts back a click that came while the
        // controller was busy.
        refresh();
      });
      tools_.push_back({tool, button});
      column_.pack_start(*button, Gtk::PACK_SHRINK);
    }
    // Built for the strip alone. In the other form tools_ and positionChecks_ stay empty, and the
    // loops over them in refresh() do nothing.
    buildPositionMenu();
    column_.pack_start(positionMenu_, Gtk::PACK_SHRINK);
    column_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK, 4);
  } else {
    // One row: the eight actions fit the narrowest window, and a plain box keeps Tab going from
    // control to control.
    set_name("drawing-actions");
    set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
    column_.set_orientation(Gtk::ORIENTATION_HORIZONTAL);
    column_.set_spacing(2);
  }

  // Packs in call order, which is the order on screen; that is why the colour menu is built and
  // packed between two of these calls.
  const auto action = [this](Gtk::Button& button, const char* key, const tt::TextRow& label,
                             const char* icon, auto act) {
    setDrawingGlyph(button, icon);
    nameDrawingControl(button, key, std::string(label.form(language_)));
    button.signal_clicked().connect(act);
    // Leaves the button's visibility to refresh(), so the Fibonacci and text buttons don't show
    // for a drawing of another tool.
    button.set_no_show_all(true);
    column_.pack_start(button, Gtk::PACK_SHRINK);
  };
  action(fibSettings_, "drawing-fibonacci-settings", tt::kFibonacciSettings,
         "preferences-system-symbolic", [this] {
           if (const auto* d = selected(); d && d->tool == DrawingTool::Fibonacci)
             editFibonacciDrawing(state_, language_, modals_, controller(), *d);
         });
  action(undo_, "drawing-undo", tt::kUndo, "edit-undo-symbolic",
         [this] { controller().undoDrawingChange(); });
  action(redo_, "drawing-redo", tt::kRedo, "edit-redo-symbolic",
         [this] { controller().redoDrawingChange(); });
  action(editText_, "drawing-edit-text", tt::kEditText, "document-edit-symbolic",
         [this] { editText(); });
  action(delete_, "drawing-delete-selected", tt::kDeleteSelected, "edit-delete-symbolic",
         [this] { controller().deleteSelectedDrawing(); });
  buildColourMenu();
  column_.pack_start(colourMenu_, Gtk::PACK_SHRINK);
  action(clearAll_, "drawing-clear-all", tt::kClearAll, "edit-clear-all-symbolic",
         [this] { confirmClear(); });
  help_.set_name("drawing-help");
  help_.set_pixel_size(20);
  column_.pack_start(help_, Gtk::PACK_SHRINK, 6);
  common::ui::addScrolled(*this, column_);
  changes_ = state_->observe([this] { refresh(); });
  // show_all() passes over the action buttons, so the refresh after it is what brings them out.
  show_all();
  refresh();
}

// Dialog callbacks share this flag and read it before they use the toolbar.
DrawingToolbar::~DrawingToolbar() { *alive_ = false; }

DrawingController& DrawingToolbar::controller() { return activeDrawingController(*state_); }

// Searches the full list, while the selection panel searches the visible drawings. This row can
// therefore still act on a selected drawing that isn't visible.
const DrawingRecord* DrawingToolbar::selected() {
  const auto& c = controller();
  if (!c.selectedId()) return nullptr;
  for (const auto& d : c.drawings())
    if (d.id == *c.selectedId()) return &d;
  return nullptr;
}

void DrawingToolbar::buildPositionMenu() {
  const std::string label(tt::kPositionRangeTools.form(language_));
  nameDrawingControl(positionMenu_, "drawing-position-range-menu", label);
  positionMenu_.set_relief(Gtk::RELIEF_NONE);
  positionGlyph_.set_pixel_size(20);
  positionMenu_.set_image(positionGlyph_);
  for (const auto tool : kPositionTools) {
    auto* glyph = Gtk::make_managed<Gtk::Image>();
    glyph->set_from_icon_name(glyphOf(tool), Gtk::ICON_SIZE_MENU);
    Gtk::Image* check = nullptr;
    auto* item = menuRow(*glyph, std::string(tt::drawingToolLabel(language_, tool)), check);
    item->set_name(keyOf(tool));
    item->signal_activate().connect([this, tool] {
      // No refresh is needed after a refused choice, as it is on the strip: a menu item has no
      // pressed state to put back.
      if (!controller().busy()) controller().setActiveTool(tool);
    });
    positionChecks_.push_back({tool, check});
    positionItems_.append(*item);
  }
  // A popup menu is not reached by the toolbar's own show_all(), so its items are shown here.
  positionItems_.show_all();
  positionMenu_.set_popup(positionItems_);
}

void DrawingToolbar::buildColourMenu() {
  const std::string hint(tt::kColourHint.form(language_));
  nameDrawingControl(colourMenu_, "drawing-colour-menu", hint);
  colourMenu_.set_relief(Gtk::RELIEF_NONE);
  colourGlyph_.set_size_request(20, 20);
  // The handler reads the colour at each draw, the selected drawing's or else the current one, so
  // refresh() has only to queue a redraw.
  colourGlyph_.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& cr) {
    const auto* d = selected();
    paintDot(cr, 20, d ? d->colour : controller().currentColour());
    return true;
  });
  colourMenu_.add(colourGlyph_);
  auto* hintItem = Gtk::make_managed<Gtk::MenuItem>(hint);
  // This row is a caption inside the menu and cannot be chosen.
  hintItem->set_sensitive(false);
  hintItem->set_size_request(-1, 48);
  colourItems_.append(*hintItem);
  auto* paletteGlyph = Gtk::make_managed<Gtk::Image>();
  paletteGlyph->set_from_icon_name("applications-graphics-symbolic", Gtk::ICON_SIZE_MENU);
  // menuRow() hands back a check mark that the palette row has no use for; it is not kept, so it
  // stays hidden.
  Gtk::Image* unused = nullptr;
  auto* palette = menuRow(*paletteGlyph, std::string(tt::kOpenPalette.form(language_)), unused);
  palette->set_name("drawing-open-palette");
  palette->signal_activate().connect([this] { pickCustomColour(); });
  colourItems_.append(*palette);
  for (const auto colour : tt::kDrawingColourSwatches) {
    auto* dot = Gtk::make_managed<Gtk::DrawingArea>();
    dot->set_size_request(20, 20);
    dot->signal_draw().connect([colour](const Cairo::RefPtr<Cairo::Context>& cr) {
      paintDot(cr, 20, colour);
      return true;
    });
    Gtk::Image* check = nullptr;
    auto* item = menuRow(*dot, hexLabel(colour), check);
    // Passes the swatch colour by value, one for each row. The controller decides what it applies
    // to.
    item->signal_activate().connect([this, colour] { controller().setDrawingColour(colour); });
    colourChecks_.push_back({colour, check});
    colourItems_.append(*item);
  }
  colourItems_.show_all();
  colourMenu_.set_popup(colourItems_);
}

// Reads the whole row from the controller, so it can run after any change and gives the same
// result when run twice.
void DrawingToolbar::refresh() {
  auto& c = controller();
  refreshing_ = true;
  for (const auto& [tool, button] : tools_) {
    button->set_active(c.activeTool() == tool);
    button->set_sensitive(!c.busy());
  }
  refreshing_ = false;
  const bool inGroup =
      std::ranges::find(kPositionTools, c.activeTool()) != std::end(kPositionTools);
  // The menu button wears the active tool's glyph when that tool is in the menu. With Pen active,
  // for example, it falls back to the long position's.
  positionGlyph_.set_from_icon_name(glyphOf(inGroup ? c.activeTool() : DrawingTool::LongPosition),
                                    Gtk::ICON_SIZE_LARGE_TOOLBAR);
  for (const auto& [tool, check] : positionChecks_) check->set_visible(tool == c.activeTool());
  const auto* d = selected();
  fibSettings_.set_visible(d && d->tool == DrawingTool::Fibonacci);
  editText_.set_visible(d && d->tool == DrawingTool::Text);
  // These four stay in place and are greyed out when they can't act; the Fibonacci and text
  // buttons come and go with the selected tool.
  undo_.set_visible(true);
  redo_.set_visible(true);
  delete_.set_visible(true);
  clearAll_.set_visible(true);
  undo_.set_sensitive(c.canUndo());
  redo_.set_sensitive(c.canRedo());
  delete_.set_sensitive(d != nullptr);
  // Goes by the visible drawings because clearing removes just those; hidden ones alone leave the
  // button grey.
  clearAll_.set_sensitive(!c.visibleDrawings().empty());
  const Argb shown = d ? d->colour : c.currentColour();
  // A custom colour that equals no swatch leaves the rows unchecked.
  for (const auto& [colour, check] : colourChecks_) check->set_visible(colour == shown);
  colourGlyph_.queue_draw();
  // The help icon doubles as the warning of a failed save: its icon and tooltip change together
  // and go back once the controller reports no failure.
  if (c.storageFailed()) {
    help_.set_from_icon_name("dialog-error-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    nameDrawingControl(help_, "drawing-help", std::string(tt::kSaveFailed.form(language_)));
  } else {
    help_.set_from_icon_name("help-about-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    nameDrawingControl(help_, "drawing-help",
                       std::string(tt::kHelp.form(language_)) + "\n" +
                           std::string(tt::kFibonacciHelp.form(language_)));
  }
}

void DrawingToolbar::editText() {
  const auto* d = selected();
  if (!d || d->tool != DrawingTool::Text) return;
  // Copied because d may not outlast a change of the controller while the prompt is open.
  const auto drawing = *d;
  const auto key = controller().storageKey();
  promptDrawingText(modals_, language_, drawing.text,
                    [this, alive = alive_, drawing, key](std::optional<std::string> text) {
                      // The flag is read first, since controller() uses the toolbar. A changed
                      // selection doesn't matter here: the update carries the copied drawing, not
                      // whatever is selected by then.
                      if (!*alive || !text || controller().storageKey() != key) return;
                      DrawingChanges changes;
                      changes.text = std::move(*text);
                      controller().updateDrawing(copyDrawingWith(drawing, changes));
                    });
}

void DrawingToolbar::pickCustomColour() {
  auto& c = controller();
  const auto* d = selected();
  const Argb initial = d ? d->colour : c.currentColour();
  // Taken before the picker opens. The answer is compared with these values and not with what the
  // controller holds later.
  const auto key = c.storageKey();
  const auto generation = c.generation();
  const auto selectedId = c.selectedId();
  common::ui::pickColour(
      colourMenu_, std::string(tt::kOpenPalette.form(language_)), initial,
      [this, alive = alive_, key, generation, selectedId](std::optional<Argb> colour) {
        if (!*alive || !colour) return;
        auto& now = controller();
        // setDrawingColour() names no drawing, so the selection has to be the one the picker was
        // opened for: a colour picked for A is dropped once B is selected. Two empty selections
        // are equal, so a colour picked with nothing selected still goes through.
        if (now.disposed() || now.storageKey() != key || now.generation() != generation ||
            now.selectedId() != selectedId)
          return;
        now.setDrawingColour(*colour);
      });
}

void DrawingToolbar::confirmClear() {
  // Without a host the question can't be asked, and nothing is cleared unasked.
  if (!modals_ || controller().visibleDrawings().empty()) return;
  chart::ui::ConfirmDialogSettings settings;
  settings.title = std::string(tt::kClearAll.form(language_));
  settings.text = std::string(tt::kClearQuestion.form(language_));
  settings.cancelLabel = std::string(sketch_texts::kCancel.form(language_));
  // The confirm button repeats the title, which must be set before this line and still be there to
  // copy.
  settings.confirmLabel = settings.title;
  settings.confirmKey = "drawing-clear-all-confirm";
  const auto key = controller().storageKey();
  chart::ui::showConfirmDialog(*modals_, std::move(settings),
                               [this, alive = alive_, key](bool yes) {
                                 if (!yes || !*alive || controller().storageKey() != key) return;
                                 // Clears what is visible when the answer comes, which may differ
                                 // from what was visible at the question.
                                 controller().clearVisibleDrawings();
                               });
}

namespace {

// The sheet of the compact form: every tool by name, the action row and the help, redrawn with
// the chart. Choosing a tool closes it.
class DrawingToolsSheet : public Gtk::Box {
 public:
  DrawingToolsSheet(std::shared_ptr<chart::MyChartState> state, texts::Language language,
                    common::ui::ModalHost* modals)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), state_(std::move(state)) {
    set_name("drawing-tools-sheet");
    set_border_width(12);
    auto* title = Gtk::make_managed<Gtk::Label>(std::string(tt::kDrawingTools.form(language)));
    title->set_xalign(0);
    title->get_style_context()->add_class("title");
    pack_start(*title, Gtk::PACK_SHRINK);
    auto* grid = Gtk::make_managed<Gtk::FlowBox>();
    grid->set_selection_mode(Gtk::SELECTION_NONE);
    grid->set_homogeneous(true);
    grid->set_min_children_per_line(2);
    grid->set_max_children_per_line(4);
    grid->set_column_spacing(4);
    grid->set_row_spacing(4);
    // Walks the names in enum order, so the position tools stand among the others and need no menu
    // of their own. The cast relies on names and enum having the same order.
    for (std::size_t i = 0; i < std::size(common::kDrawingToolNames); ++i) {
      const auto tool = static_cast<DrawingTool>(i);
      const std::string name(tt::drawingToolLabel(language, tool));
      auto* button = Gtk::make_managed<Gtk::Button>(name);
      button->set_name(keyOf(tool));
      button->set_image_from_icon_name(glyphOf(tool), Gtk::ICON_SIZE_LARGE_TOOLBAR);
      button->set_always_show_image(true);
      button->set_relief(Gtk::RELIEF_NONE);
      button->set_halign(Gtk::ALIGN_FILL);
      button->signal_clicked().connect([this, tool, modals] {
        auto& c = activeDrawingController(*state_);
        // While the controller is busy the click does nothing and the sheet stays open.
        if (c.busy()) return;
        c.setActiveTool(tool);
        // Closing comes last, so nothing here uses the sheet once the host may have let it go.
        if (modals) modals->close();
      });
      tools_.push_back({tool, button});
      grid->add(*button);
    }
    // The grid's cells take no focus themselves: Tab goes from tool to tool.
    for (auto* cell : grid->get_children()) cell->set_can_focus(false);
    pack_start(*grid, Gtk::PACK_SHRINK);
    // The embedded row has its own subscription and refresh, which leaves the tool buttons as the
    // sheet's own concern.
    pack_start(*Gtk::make_managed<DrawingToolbar>(state_, language, modals,
                                                  DrawingToolbar::Form::ActionsOnly),
               Gtk::PACK_SHRINK);
    auto* help = Gtk::make_managed<Gtk::Label>(std::string(tt::kHelp.form(language)) + "\n" +
                                               std::string(tt::kFibonacciHelp.form(language)));
    help->set_name("drawing-tools-help");
    help->set_xalign(0);
    help->set_line_wrap(true);
    help->set_max_width_chars(52);
    help->get_style_context()->add_class("dim-label");
    pack_start(*help, Gtk::PACK_SHRINK);
    changes_ = state_->observe([this] { refresh(); });
    show_all();
    refresh();
  }

 private:
  // These are plain buttons marked by a style class, not toggles. Restyling them emits no click,
  // so no guard like the strip's refreshing_ is needed.
  void refresh() {
    const auto& c = activeDrawingController(*state_);
    for (const auto& [tool, button] : tools_) {
      button->set_sensitive(!c.busy());
      // The active tool stands out as the strip shows it pressed.
      auto style = button->get_style_context();
      if (c.activeTool() == tool)
        style->add_class("suggested-action");
      else
        style->remove_class("suggested-action");
    }
  }

  std::shared_ptr<chart::MyChartState> state_;
  // Plain pointers to managed buttons that the grid owns; they are good for as long as the sheet
  // is.
  std::vector<std::pair<DrawingTool, Gtk::Button*>> tools_;
  common::Subscription changes_;
};

}  // namespace

DrawingToolsButton::DrawingToolsButton(std::shared_ptr<chart::MyChartState> state,
                                       texts::Language language, common::ui::ModalHost* modals)
    : state_(std::move(state)), language_(language), modals_(modals) {
  nameDrawingControl(*this, "drawing-tools-button", std::string(tt::kDrawingTools.form(language_)));
  glyph_.set_pixel_size(20);
  set_image(glyph_);
  set_relief(Gtk::RELIEF_NONE);
  signal_clicked().connect([this] { openSheet(); });
  changes_ = state_->observe([this] { refresh(); });
  refresh();
}

// The button wears the active tool's glyph, so the choice can be seen with the sheet closed.
void DrawingToolsButton::refresh() {
  glyph_.set_from_icon_name(glyphOf(activeDrawingController(*state_).activeTool()),
                            Gtk::ICON_SIZE_LARGE_TOOLBAR);
}

void DrawingToolsButton::openSheet() {
  if (!modals_) return;
  auto sheet = std::make_unique<Gtk::ScrolledWindow>();
  sheet->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // Lets the window ask for its content's full height up to the maximum set below, past which it
  // scrolls.
  sheet->set_propagate_natural_height(true);
  // A GTK widget that hasn't been laid out reports a height of 1, which would give a maximum of 0,
  // so no cap is set then. A host 800 pixels high caps the sheet at 680.
  if (const int height = modals_->get_allocated_height(); height > 1)
    sheet->set_max_content_height(static_cast<int>(0.85 * height));
  common::ui::addScrolled(*sheet,
                          *Gtk::make_managed<DrawingToolsSheet>(state_, language_, modals_));
  sheet->show_all();
  modals_->present(common::ui::ModalKind::BottomSheet, std::move(sheet));
}

DrawingPlacementHint::DrawingPlacementHint(std::shared_ptr<chart::MyChartState> state,
                                           texts::Language language)
    : state_(std::move(state)), language_(language) {
  set_name("drawing-placement-hint");
  set_xalign(0);
  set_ellipsize(Pango::ELLIPSIZE_END);
  set_margin_start(6);
  // The label shows just while the active tool has a hint, and a parent's show_all() must not
  // override that.
  set_no_show_all(true);
  changes_ = state_->observe([this] { refresh(); });
  refresh();
}

void DrawingPlacementHint::refresh() {
  const auto hint =
      tool_texts::placementHint(language_, activeDrawingController(*state_).activeTool());
  if (hint) {
    const std::string text(*hint);
    // Unchanged text is not set again, which spares a new layout on state changes that don't
    // concern the tool.
    if (get_text() != text) set_text(text);
    set_tooltip_text(text);
  }
  // When the hint ends, the old text stays in the hidden label until the next tool with a hint
  // replaces it.
  if (get_visible() != hint.has_value()) set_visible(hint.has_value());
}

// Sets the widget name, the tooltip and the accessible name in one go, so what is shown and what
// is read aloud stay the same. It can be called again with another label, as the help icon does.
void nameDrawingControl(Gtk::Widget& control, const std::string& key, const std::string& label) {
  control.set_name(key);
  control.set_tooltip_text(label);
  control.get_accessible()->set_name(label);
}

void setDrawingGlyph(Gtk::Button& button, const char* icon) {
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  // A pixel size overrides the named icon size given above, so the glyph is 20 pixels whatever the
  // theme makes of a large toolbar icon.
  image->set_pixel_size(20);
  button.set_image(*image);
  button.set_relief(Gtk::RELIEF_NONE);
  // Lifts the theme's minimum button size, so the button can shrink around its glyph and fit the
  // narrow strip.
  common::ui::setWidgetCss(button, "* { padding: 3px; min-width: 0; min-height: 0; }");
}

}  // namespace drawings::ui
