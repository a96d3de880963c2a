/*
 * Builds the colour dialog's content and runs it on a modal host or in a window of its own. Both
 * ways share one PickerView: the handlers change its colour or opacity and then call refresh,
 * which derives the other displays from them. Save is the one step that fills the view's saved
 * colour, and the code that closes the dialog reads it from there.
 */
#include "common/ui/colours/colour_picker.h"

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "common/colors/colour_picker_model.h"
#include "common/ui/colours/colour_picker_texts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace common::ui {
namespace {

namespace ct = colour_picker_texts;

constexpr int kContentWidth = 340;
constexpr int kSwatchSize = 31;  // with 3 px between, ten fit in the content's width
constexpr double kMarkSize = 20;

// Shift 16, 8 or 0 picks red, green or blue from an ARGB value: 0xFF804020 with shift 16 gives
// 0x80 / 255, about 0.5.
double channelOf(Argb c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

// One swatch: its colour in a rounded square, a thicker border and a check mark when selected.
class SwatchFace : public Gtk::DrawingArea {
 public:
  explicit SwatchFace(Argb colour) : colour_(colour) { set_size_request(kSwatchSize, kSwatchSize); }
  void set(Argb colour, bool selected) {
    // refresh calls this for every shown swatch at each step of the slider, so an unchanged face
    // must not queue a redraw.
    if (colour == colour_ && selected == selected_) return;
    colour_ = colour;
    selected_ = selected;
    queue_draw();
  }
  Argb colour() const { return colour_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double side = std::min(get_allocated_width(), get_allocated_height());
    const double inset = selected_ ? 1 : 0.5;
    const double r = 3, x = inset, y = inset, s = side - 2 * inset;
    cr->begin_new_sub_path();
    // Only the four corners are drawn; cairo joins each arc to the end of the one before with a
    // straight line, which makes the sides.
    cr->arc(x + s - r, y + r, r, -M_PI / 2, 0);
    cr->arc(x + s - r, y + s - r, r, 0, M_PI / 2);
    cr->arc(x + r, y + s - r, r, M_PI / 2, M_PI);
    cr->arc(x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cr->close_path();
    cr->set_source_rgb(channelOf(colour_, 16), channelOf(colour_, 8), channelOf(colour_, 0));
    // Keeps the path, because the border below strokes the same outline.
    cr->fill_preserve();
    const bool dark = isDarkColour(colour_);
    const Gdk::RGBA outline = get_style_context()->get_color(get_state_flags());
    if (selected_) {
      cr->set_line_width(2);
      if (dark)
        cr->set_source_rgb(1, 1, 1);
      else
        cr->set_source_rgb(0, 0, 0);
    } else {
      cr->set_line_width(1);
      cr->set_source_rgba(outline.get_red(), outline.get_green(), outline.get_blue(), 0.4);
    }
    cr->stroke();
    // The mark reuses the source colour set for the selected border, white on a dark swatch and
    // black on a light one. The stroke above has already cleared the outline from the path.
    if (selected_) {
      const double cx = side / 2, cy = side / 2, m = kMarkSize / 2;
      cr->move_to(cx - m * 0.55, cy);
      cr->line_to(cx - m * 0.15, cy + m * 0.4);
      cr->line_to(cx + m * 0.6, cy - m * 0.45);
      cr->set_line_width(2.5);
      cr->stroke();
    }
    return true;
  }

 private:
  Argb colour_;
  bool selected_ = false;
};

// The dialog's state while it is open.
struct PickerView {
  texts::Language language = texts::Language::English;
  // newView and the swatch handler mask the alpha off, since opacity carries it separately;
  // pickedArgb joins the two again.
  Argb rgb = 0;
  double opacity = 1;
  // Stays empty until Save accepts the entry, which is how closing in another way reports no
  // colour.
  std::optional<Argb> saved;
  // The widgets belong to the content tree. buildContent sets these pointers, and they are valid
  // only while that tree lives.
  ColourSquare* preview = nullptr;
  Gtk::Label* selectedLine = nullptr;
  Gtk::Label* opacityLine = nullptr;
  Gtk::Scale* opacitySlider = nullptr;
  Gtk::Entry* hex = nullptr;
  Gtk::Label* hexError = nullptr;
  std::vector<Gtk::ToggleButton*> swatches;  // the 70, then the appended one
  std::vector<SwatchFace*> faces;
  // True while refresh writes to the widgets. set_active emits clicked, which the swatch handler
  // would otherwise take for a choice by the member.
  bool updating = false;
};

std::string percentText(double opacity) {
  // Rounding matters: 0.29 * 100 is slightly under 29 in a double, and the cast alone would show
  // 28%.
  return fmt::format("{}%", static_cast<int>(std::round(opacity * 100)));
}

// Brings the displays in line with rgb and opacity. It leaves the hex entry alone, so a value
// being typed is not rewritten under the cursor.
void refresh(PickerView& v) {
  v.updating = true;
  v.preview->setFill(pickedArgb(v.rgb, v.opacity));
  const auto language = v.language;
  v.selectedLine->set_text(fmt::format("{}: #{} · {}", ct::kSelected.form(language),
                                       formatHexRgb(v.rgb), percentText(v.opacity)));
  v.opacityLine->set_text(
      fmt::format("{}: {}", ct::kOpacity.form(language), percentText(v.opacity)));
  const auto shown = shownSwatches(v.rgb);
  for (std::size_t i = 0; i < v.swatches.size(); ++i) {
    const bool present = i < shown.size();
    // The parent is the cell that the flow box wraps around each button. Hiding just the button
    // would leave an empty cell in the grid.
    v.swatches[i]->get_parent()->set_visible(present);
    if (!present) continue;
    const Argb colour = shown[i];
    // Alpha is left out of the comparison, so a swatch stays selected at whatever opacity.
    const bool selected = (colour & 0xFFFFFFu) == (v.rgb & 0xFFFFFFu);
    v.faces[i]->set(colour, selected);
    v.swatches[i]->set_active(selected);
    const std::string label = "#" + formatHexRgb(colour);
    v.swatches[i]->set_tooltip_text(label);
    if (auto accessible = v.swatches[i]->get_accessible()) accessible->set_name(label);
  }
  // The alpha is forced to full here, so the filled part of the slider keeps the plain colour even
  // when the opacity is near zero.
  setWidgetCss(
      *v.opacitySlider,
      fmt::format("highlight {{ background-image: none; background-color: {}; border-color: {}; }}",
                  cssColour(0xFF000000u | v.rgb), cssColour(0xFF000000u | v.rgb)));
  v.updating = false;
}

// Shows or hides the message as well as answering. Typing does not call it, so an unfinished entry
// raises no message before Save.
bool validateHex(PickerView& v) {
  const bool valid = isValidHexEntry(v.hex->get_text().raw());
  v.hexError->set_visible(!valid);
  return valid;
}

// Fills the widget pointers of the view, so it must run before any refresh. The caller owns the
// returned content, and the widgets inside are managed by their containers. `saved` runs only
// after the view holds the saved colour; `cancelled` is connected to its button as it is.
std::unique_ptr<Gtk::Widget> buildContent(const std::shared_ptr<PickerView>& view,
                                          std::function<void()> saved,
                                          std::function<void()> cancelled) {
  auto& v = *view;
  const auto language = v.language;
  auto content = std::make_unique<Gtk::ScrolledWindow>();
  content->set_name("colour-picker-dialog");
  content->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  content->set_propagate_natural_height(true);
  content->set_propagate_natural_width(true);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_border_width(16);
  column->set_size_request(kContentWidth, -1);
  common::ui::addScrolled(*content, *column);

  auto* title = Gtk::make_managed<Gtk::Label>(std::string(ct::kTitle.form(language)));
  title->set_name("drawing-color-title");
  title->set_xalign(0);
  title->get_style_context()->add_class("title");
  column->pack_start(*title, Gtk::PACK_SHRINK);

  auto* selectedRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  v.preview = Gtk::make_managed<ColourSquare>(24, 3, pickedArgb(v.rgb, v.opacity), 0xFF808080u);
  v.preview->set_name("drawing-color-preview");
  v.selectedLine = Gtk::make_managed<Gtk::Label>();
  v.selectedLine->set_name("drawing-color-selected");
  v.selectedLine->set_xalign(0);
  selectedRow->pack_start(*v.preview, Gtk::PACK_SHRINK);
  selectedRow->pack_start(*v.selectedLine, Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*selectedRow, Gtk::PACK_SHRINK);

  auto* grid = Gtk::make_managed<Gtk::FlowBox>();
  grid->set_name("drawing-color-grid");
  grid->set_min_children_per_line(4);
  grid->set_max_children_per_line(10);
  grid->set_row_spacing(3);
  grid->set_column_spacing(3);
  grid->set_homogeneous(true);
  grid->set_selection_mode(Gtk::SELECTION_NONE);
  // One button more than the fixed swatches, for the appended one. All are made once; refresh then
  // shows as many as the current colour needs.
  const std::size_t count = colourPickerSwatches().size() + 1;
  // Handlers kept inside the widgets hold the view weakly, so they do not prolong its life and do
  // nothing once it is gone.
  std::weak_ptr<PickerView> weak = view;
  for (std::size_t i = 0; i < count; ++i) {
    auto* button = Gtk::make_managed<Gtk::ToggleButton>();
    button->set_name("drawing-swatch-" + std::to_string(i));
    button->set_relief(Gtk::RELIEF_NONE);
    button->get_style_context()->add_class("flat");
    setWidgetCss(*button,
                 "* { padding: 0; margin: 0; border-width: 0; min-width: 0; min-height: 0; }");
    auto* face = Gtk::make_managed<SwatchFace>(0xFF000000u);
    button->add(*face);
    button->signal_clicked().connect([weak, i] {
      const auto v = weak.lock();
      if (!v || v->updating) return;
      // Asked again at the click, because the list follows the current colour and may differ from
      // the one at build time.
      const auto shown = shownSwatches(v->rgb);
      if (i >= shown.size()) return;
      v->rgb = shown[i] & 0xFFFFFFu;
      // A changed text emits the entry's signal at once, and that handler parses the digits just
      // written. With rgb set first, both agree.
      v->hex->set_text(formatHexRgb(v->rgb));
      // Hides a message left over from an earlier refused Save.
      validateHex(*v);
      // Also needed when the clicked swatch was already the selected one: the click has toggled it
      // off, and refresh turns it on again.
      refresh(*v);
    });
    grid->add(*button);
    // The cells are the swatches themselves, 3 px apart: no padding of the toolkit's around them.
    setWidgetCss(*button->get_parent(),
                 "* { padding: 0; margin: 0; min-width: 0; min-height: 0; }");
    v.swatches.push_back(button);
    v.faces.push_back(face);
  }
  column->pack_start(*grid, Gtk::PACK_SHRINK);

  v.opacityLine = Gtk::make_managed<Gtk::Label>();
  v.opacityLine->set_name("drawing-color-opacity-line");
  v.opacityLine->set_xalign(0);
  column->pack_start(*v.opacityLine, Gtk::PACK_SHRINK);
  v.opacitySlider = Gtk::make_managed<Gtk::Scale>(Gtk::ORIENTATION_HORIZONTAL);
  v.opacitySlider->set_name("drawing-color-opacity");
  v.opacitySlider->set_range(0, 1);
  v.opacitySlider->set_increments(0.01, 0.1);
  v.opacitySlider->set_draw_value(false);
  // Set before the handler is connected, as the hex text is below, so opening the dialog does not
  // count as a change.
  v.opacitySlider->set_value(v.opacity);
  if (auto accessible = v.opacitySlider->get_accessible())
    accessible->set_name(std::string(ct::kOpacity.form(language)));
  v.opacitySlider->signal_value_changed().connect([weak] {
    const auto v = weak.lock();
    if (!v || v->updating) return;
    v->opacity = v->opacitySlider->get_value();
    refresh(*v);
  });
  column->pack_start(*v.opacitySlider, Gtk::PACK_SHRINK);

  auto* hexLabel = Gtk::make_managed<Gtk::Label>(std::string(ct::kCustomHex.form(language)));
  hexLabel->set_xalign(0);
  column->pack_start(*hexLabel, Gtk::PACK_SHRINK);
  auto* hexRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  hexRow->pack_start(*Gtk::make_managed<Gtk::Label>("#"), Gtk::PACK_SHRINK);
  v.hex = Gtk::make_managed<Gtk::Entry>();
  v.hex->set_name("fib-hex");
  v.hex->set_max_length(7);
  v.hex->set_text(formatHexRgb(v.rgb));
  hexLabel->set_mnemonic_widget(*v.hex);
  if (auto accessible = v.hex->get_accessible())
    accessible->set_name(std::string(ct::kCustomHex.form(language)));
  v.hex->signal_changed().connect([weak] {
    const auto v = weak.lock();
    if (!v || v->updating) return;
    // Text that does not parse yet leaves the last good colour in place.
    if (const auto typed = typedHexRgb(v->hex->get_text().raw())) {
      v->rgb = *typed;
      refresh(*v);
    }
  });
  hexRow->pack_start(*v.hex, Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*hexRow, Gtk::PACK_SHRINK);
  v.hexError = Gtk::make_managed<Gtk::Label>(std::string(ct::kValuesCheck.form(language)));
  v.hexError->set_name("fib-hex-error");
  v.hexError->set_xalign(0);
  v.hexError->set_line_wrap(true);
  v.hexError->set_max_width_chars(40);
  v.hexError->get_style_context()->add_class("error");
  // Keeps the show_all at the end from revealing the message; validateHex controls it through
  // set_visible.
  v.hexError->set_no_show_all(true);
  column->pack_start(*v.hexError, Gtk::PACK_SHRINK);

  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* cancel = Gtk::make_managed<Gtk::Button>(std::string(ct::kCancel.form(language)));
  cancel->set_name("drawing-color-cancel");
  cancel->signal_clicked().connect(std::move(cancelled));
  auto* save = Gtk::make_managed<Gtk::Button>(std::string(ct::kSave.form(language)));
  save->set_name("drawing-color-save");
  save->get_style_context()->add_class("suggested-action");
  save->signal_clicked().connect([weak, saved = std::move(saved)] {
    const auto v = weak.lock();
    // A refused entry keeps the dialog open with the message shown and nothing saved.
    if (!v || !validateHex(*v)) return;
    // The dereference relies on isValidHexEntry accepting only text that typedHexRgb can parse;
    // keep the two in agreement.
    v->rgb = *typedHexRgb(v->hex->get_text().raw());
    // Must be written before saved() runs, since closing reads it.
    v->saved = pickedArgb(v->rgb, v->opacity);
    saved();
  });
  actions->pack_start(*cancel, Gtk::PACK_SHRINK);
  actions->pack_start(*save, Gtk::PACK_SHRINK);
  column->pack_start(*actions, Gtk::PACK_SHRINK);

  // Must come before refresh, because show_all would bring back the swatch cell that refresh
  // hides.
  content->show_all();
  refresh(v);
  return content;
}

std::shared_ptr<PickerView> newView(texts::Language language, Argb initial) {
  auto view = std::make_shared<PickerView>();
  view->language = language;
  view->rgb = initial & 0xFFFFFFu;
  // An initial 0x80FF0000 opens as red with an opacity of 128 / 255, about 0.502, which reads as
  // 50%.
  view->opacity = ((initial >> 24) & 0xFF) / 255.0;
  return view;
}

// A window of its own for an anchor outside any window with a modal host.
void pickInWindow(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen done) {
  // There is no modal host here to ask for a language, so the texts are in English.
  auto view = newView(texts::Language::English, initial);
  // Owned by itself until it closes; deleted on the next turn, outside its own signals.
  auto* window = new Gtk::Window();
  window->set_title(title);
  window->set_modal(true);
  if (auto* top = dynamic_cast<Gtk::Window*>(anchor.get_toplevel()))
    window->set_transient_for(*top);
  // Shared, because `close` is copied into the Save, Cancel and delete handlers. Whichever runs
  // first sets it, so `done` is called once and the window is deleted once.
  auto closed = std::make_shared<bool>(false);
  auto close = [window, view, closed, done = std::move(done)] {
    if (std::exchange(*closed, true)) return;
    window->hide();
    Glib::signal_idle().connect_once([window] { delete window; });
    if (done) done(view->saved);
  };
  auto content = buildContent(view, close, close);
  window->add(*Gtk::manage(content.release()));
  window->signal_delete_event().connect([close](GdkEventAny*) {
    close();
    // True stops the toolkit's default handling of the event, which leaves the end of the window
    // to `close`.
    return true;
  });
  window->present();
}

}  // namespace

void showColourPickerDialog(ModalHost& modals, texts::Language language, Argb initial,
                            ColourChosen done) {
  auto view = newView(language, initial);
  // Save closes with a result and Cancel without one; the callback below turns the missing result
  // into no colour.
  auto content = buildContent(
      view, [&modals] { modals.close("saved"); }, [&modals] { modals.close(); });
  // The callback also keeps the view alive while the dialog is open, because the content holds it
  // only weakly.
  modals.present(ModalKind::Dialog, std::move(content),
                 [view, done = std::move(done)](std::optional<std::string> result) {
                   if (done) done(result ? view->saved : std::nullopt);
                 });
}

void pickColour(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen done) {
  if (auto* modals = modalHostOf(anchor))
    showColourPickerDialog(*modals, modals->language(), initial, std::move(done));
  else
    pickInWindow(anchor, title, initial, std::move(done));
}

}  // namespace common::ui
