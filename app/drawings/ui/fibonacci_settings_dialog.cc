/*
 * Lets the user edit one Fibonacci drawing on a working copy and hands it to the chart's
 * controller only on save. An edit copies the working drawing, alters the copy and passes it to
 * applyWorkingDrawing, which stores it, refreshes the controls and sends the controller a preview.
 * Controls register refreshers that read their values back from the working copy, and the updating
 * flag keeps those writes from counting as edits. Level rows are rebuilt on a later idle turn when
 * their count or revision changes. The drawing must have its fib settings before the controls are
 * built.
 */
#include "drawings/ui/fibonacci_settings_dialog.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/colors/colour_picker_model.h"
#include "common/shared_enums.h"
#include "common/ui/colours/colour_picker_texts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"
#include "drawings/ui/fibonacci_dialog_texts.h"

namespace drawings::ui {
namespace {

namespace ft = fib_texts;
using texts::TextRow;

constexpr int kWideWindow = 700;
constexpr int kDialogWidth = 560;
constexpr Argb kAddedLevelColour = 0xFF42A5F5;

// The dialog's state while it is open; its widgets hold it through weak pointers only.
struct FibDialog {
  common::ui::ModalHost* modals = nullptr;
  FibonacciDialogInputs inputs;
  std::string storageKey, timeframe;
  // workingDrawing has to hold a drawing with fib settings before any widget is built, because
  // working() and fib() dereference both directly.
  FibonacciEditorState state = initFibonacciEditorDefaults();
  // Cleared when the host reports the close. The state can outlive that moment, so callbacks that
  // arrive late, such as a picked colour or a queued row rebuild, test this as well as the weak
  // pointer.
  bool open = true;
  // True while redraw writes values into the controls. GTK emits the same changed signals for
  // those writes as for the user's, and without the flag they would start another change and
  // another redraw.
  bool updating = false;
  std::unique_ptr<FibonacciAnchorEditor> anchors;
  std::vector<std::function<void()>> refreshers;
  std::vector<std::function<void()>> levelRefreshers;
  Gtk::Box* levelRows = nullptr;
  Gtk::Button* addLevel = nullptr;
  // The level count and field revision that the rows on screen were built from. A changed colour
  // or ratio alters neither, so the rows stay and an entry being typed in keeps its focus.
  std::pair<std::size_t, int> builtLevels{0, -1};
  bool levelsScheduled = false;
  Gtk::Stack* tabs = nullptr;
  Gtk::Label* check = nullptr;

  const DrawingRecord& working() const { return *state.workingDrawing; }
  const FibonacciSettings& fib() const { return *state.workingDrawing->fib; }
  // False for no controller, for a disposed one, and for one whose storage key or timeframe
  // differs from those noted at opening. Both the preview and the final update depend on it, so
  // edits do not land on a chart the dialog was not opened for.
  bool controllerOurs() const {
    auto* c = inputs.controller;
    return c && !c->disposed() && c->storageKey() == storageKey && c->timeframe() == timeframe;
  }
};

using View = std::shared_ptr<FibDialog>;
using Weak = std::weak_ptr<FibDialog>;

void redraw(const View& v);

// Changes to the working copy after opening pass through here. The copy is stored first because
// redraw reads it, and the preview goes out last with the same values.
void applyWorkingDrawing(const View& v, DrawingRecord drawing) {
  v->state.workingDrawing = std::move(drawing);
  redraw(v);
  if (v->controllerOurs()) v->inputs.controller->setPreviewDrawing(v->working());
}

// One change of the working copy: of the drawing, or of its settings.
void changeDrawing(const View& v, const std::function<void(DrawingRecord&)>& change) {
  // The change runs on a copy, so the refreshers and the preview see the finished result of a
  // change that touches several fields, not half of it.
  DrawingRecord copy = v->working();
  change(copy);
  applyWorkingDrawing(v, std::move(copy));
}

void changeFib(const View& v, const std::function<void(FibonacciSettings&)>& change) {
  changeDrawing(v, [&](DrawingRecord& d) { change(*d.fib); });
}

// The colour arrives later, when the user is done, so the callback keeps a weak pointer and looks
// the dialog up again. An empty result changes nothing.
void pick(const View& v, Argb initial, std::function<void(const View&, Argb)> chosen) {
  Weak weak = v;
  auto done = [weak, chosen = std::move(chosen)](std::optional<Argb> colour) {
    const auto v = weak.lock();
    // A colour that comes back after the dialog closed is dropped.
    if (!v || !v->open || !colour) return;
    chosen(v, *colour);
  };
  if (v->inputs.pickColour)
    v->inputs.pickColour(initial, std::move(done));
  else
    common::ui::showColourPickerDialog(*v->modals, v->inputs.language, initial, std::move(done));
}

Gtk::Label* leftLabel(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  return label;
}

std::string form(const View& v, const TextRow& row) {
  return std::string(row.form(v->inputs.language));
}

// set runs when the user toggles the switch, get runs in each redraw. The switch is given no value
// here; its first one comes from the redraw at the end of buildDialog.
Gtk::Widget* switchRow(const View& v, const TextRow& label, std::function<bool(const View&)> get,
                       std::function<void(const View&, bool)> set, std::string name = {}) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->pack_start(*leftLabel(form(v, label)), Gtk::PACK_EXPAND_WIDGET);
  auto* toggle = Gtk::make_managed<Gtk::Switch>();
  toggle->set_valign(Gtk::ALIGN_CENTER);
  if (!name.empty()) toggle->set_name(name);
  if (auto accessible = toggle->get_accessible()) accessible->set_name(form(v, label));
  Weak weak = v;
  toggle->property_active().signal_changed().connect([weak, toggle, set] {
    const auto v = weak.lock();
    if (v && !v->updating) set(v, toggle->get_active());
  });
  v->refreshers.push_back([weak, toggle, get] {
    if (const auto v = weak.lock()) toggle->set_active(get(v));
  });
  row->pack_end(*toggle, Gtk::PACK_SHRINK);
  return row;
}

Gtk::Widget* colourRow(const View& v, const TextRow& label, const std::string& name,
                       std::function<Argb(const View&)> get,
                       std::function<void(const View&, Argb)> chosen) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->pack_start(*leftLabel(form(v, label)), Gtk::PACK_EXPAND_WIDGET);
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_tooltip_text(form(v, label));
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* square = Gtk::make_managed<common::ui::ColourSquare>(20, 3, get(v), 0xFF808080u);
  auto* hex = Gtk::make_managed<Gtk::Label>();
  inside->pack_start(*square, Gtk::PACK_SHRINK);
  inside->pack_start(*hex, Gtk::PACK_SHRINK);
  button->add(*inside);
  Weak weak = v;
  button->signal_clicked().connect([weak, get, chosen] {
    if (const auto v = weak.lock()) pick(v, get(v), chosen);
  });
  v->refreshers.push_back([weak, square, hex, get] {
    const auto v = weak.lock();
    if (!v) return;
    square->setFill(get(v));
    hex->set_text("#" + common::formatHexRgb(get(v)));
  });
  row->pack_end(*button, Gtk::PACK_SHRINK);
  return row;
}

// A step above 0 snaps values to a grid counted from min, and a step of 0 leaves the slider
// continuous. After a snap, the redraw that follows moves the handle onto the stored value.
Gtk::Widget* sliderRow(const View& v, const TextRow& label, double min, double max, double step,
                       std::function<double(const View&)> get,
                       std::function<void(const View&, double)> set, const std::string& name) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* line = leftLabel("");
  line->set_name(name + "-line");
  auto* scale = Gtk::make_managed<Gtk::Scale>(Gtk::ORIENTATION_HORIZONTAL);
  scale->set_name(name);
  scale->set_range(min, max);
  // A step of 0 would leave the keyboard nothing to move by, so continuous sliders use 0.01 for a
  // step and 0.1 for a page.
  scale->set_increments(step > 0 ? step : 0.01, step > 0 ? step : 0.1);
  scale->set_draw_value(false);
  if (auto accessible = scale->get_accessible()) accessible->set_name(form(v, label));
  box->pack_start(*line, Gtk::PACK_SHRINK);
  box->pack_start(*scale, Gtk::PACK_SHRINK);
  Weak weak = v;
  const std::string text = form(v, label);
  scale->signal_value_changed().connect([weak, scale, set, step, min] {
    const auto v = weak.lock();
    if (!v || v->updating) return;
    double value = scale->get_value();
    // With min 0.5 and step 0.25, a handle at 1.3 gives 0.8 / 0.25 = 3.2, which rounds to 3 and
    // stores 1.25. Counting from min keeps min on the grid even where it is not a multiple of the
    // step.
    if (step > 0) value = min + std::round((value - min) / step) * step;
    set(v, value);
  });
  v->refreshers.push_back([weak, scale, line, get, text, min, max] {
    const auto v = weak.lock();
    if (!v) return;
    const double value = get(v);
    // The caption prints the stored value while the handle is clamped to the range: a thickness of
    // 6 reads 6.00 with the handle at 5. As updating is set during a redraw, the clamped position
    // is not written back into the drawing.
    line->set_text(fmt::format("{}: {:.2f}", text, value));
    scale->set_value(std::clamp(value, min, max));
  });
  return box;
}

void rebuildLevels(const View& v);

void scheduleLevels(const View& v) {
  const std::pair<std::size_t, int> wanted{v->fib().levels.size(), v->state.levelFieldRevision};
  if (wanted == v->builtLevels || v->levelsScheduled) return;
  v->levelsScheduled = true;
  // Rows go on the next turn: the press that asked for it may come from a row that goes.
  Weak weak = v;
  Glib::signal_idle().connect_once([weak] {
    if (const auto v = weak.lock()) {
      v->levelsScheduled = false;
      if (v->open) rebuildLevels(v);
    }
  });
}

void setLevels(const View& v, std::vector<FibonacciLevel> levels) {
  changeFib(v, [&](FibonacciSettings& s) { s.levels = std::move(levels); });
}

void rebuildLevels(const View& v) {
  for (auto* child : v->levelRows->get_children()) v->levelRows->remove(*child);
  // The old refreshers hold raw pointers into the rows just removed, so they have to be gone
  // before the redraw at the end of this function runs the list.
  v->levelRefreshers.clear();
  const auto& levels = v->fib().levels;
  const int revision = v->state.levelFieldRevision;
  // Noted before that redraw, which compares it with the working copy; left stale, it would make
  // the redraw queue yet another rebuild.
  v->builtLevels = {levels.size(), revision};
  Weak weak = v;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int row = static_cast<int>(i);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    // Each control of a row says which level it belongs to.
    const std::string level = fmt::format("{} {}", form(v, ft::kLevels), i + 1);
    auto* enabled = Gtk::make_managed<Gtk::CheckButton>();
    enabled->set_name(fmt::format("fib-level-enabled-{}", i));
    enabled->get_accessible()->set_name(level);
    enabled->signal_toggled().connect([weak, enabled, i] {
      const auto v = weak.lock();
      // Handlers know their level by position, and the rows can be out of step with the levels
      // until a queued rebuild has run, so the index is checked first.
      if (!v || v->updating || i >= v->fib().levels.size()) return;
      auto levels = v->fib().levels;
      levels[i].enabled = enabled->get_active();
      setLevels(v, std::move(levels));
    });
    auto* ratio = Gtk::make_managed<Gtk::Entry>();
    // The revision is part of the name, and save composes the same name to find the entry to mark.
    // Row 2 at revision 3 is fib-level-2-3.
    ratio->set_name(fmt::format("fib-level-{}-{}", i, revision));
    ratio->get_accessible()->set_name(level);
    ratio->set_width_chars(8);
    ratio->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    // Set before the changed handler is connected, so filling the field is not taken for typing.
    // No refresher writes this text later, as that would reformat a number while it is being
    // typed.
    ratio->set_text(anchorNumberText(levels[i].ratio));
    ratio->signal_changed().connect([weak, ratio, i, row] {
      const auto v = weak.lock();
      if (!v || i >= v->fib().levels.size()) return;
      const auto value = readLevelRatio(ratio->get_text().raw());
      if (!value) {
        // Unreadable text is only noted: the level keeps the last ratio that could be read, and
        // the preview stays as it is. save refuses while a row is noted here, and the entry is
        // marked only then.
        v->state.invalidLevelRows.insert(row);
        return;
      }
      v->state.invalidLevelRows.erase(row);
      ratio->get_style_context()->remove_class("error");
      auto levels = v->fib().levels;
      levels[i].ratio = *value;
      setLevels(v, std::move(levels));
    });
    auto* colour = Gtk::make_managed<Gtk::Button>();
    colour->set_name(fmt::format("fib-level-color-{}", i));
    colour->set_tooltip_text(form(v, ft::kLevelColourTip));
    colour->get_accessible()->set_name(level + ": " + form(v, ft::kLevelColourTip));
    auto* square =
        Gtk::make_managed<common::ui::ColourSquare>(24, 3, levels[i].colour, 0xFF808080u);
    colour->add(*square);
    colour->signal_clicked().connect([weak, i] {
      const auto v = weak.lock();
      if (!v || i >= v->fib().levels.size()) return;
      // The levels may have changed by the time a colour comes back, so the index is tested again
      // and the list copied afresh.
      pick(v, v->fib().levels[i].colour, [i](const View& v, Argb chosen) {
        if (i >= v->fib().levels.size()) return;
        auto levels = v->fib().levels;
        levels[i].colour = chosen;
        changeFib(v, [&](FibonacciSettings& s) {
          // Goes in the same change as the colour, as the button's tooltip promises. The other
          // levels keep the colours stored for them.
          s.oneColor = false;
          s.levels = std::move(levels);
        });
      });
    });
    auto* remove = Gtk::make_managed<Gtk::Button>();
    remove->set_name(fmt::format("fib-level-delete-{}", i));
    remove->set_image_from_icon_name("list-remove-symbolic", Gtk::ICON_SIZE_BUTTON);
    remove->set_tooltip_text(form(v, ft::kDeleteSelected));
    remove->get_accessible()->set_name(level + ": " + form(v, ft::kDeleteSelected));
    remove->signal_clicked().connect([weak, i] {
      const auto v = weak.lock();
      // The last remaining level is not removed. The row's refresher greys the button out in the
      // same case.
      if (!v || v->fib().levels.size() < 2 || i >= v->fib().levels.size()) return;
      auto levels = v->fib().levels;
      levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(i));
      // The count alone is not enough: deleting one of 5 levels and adding one before the idle
      // turn gives 5 again, and the rows would keep their old ratios. The raised revision forces
      // the rebuild.
      v->state.levelFieldRevision += 1;
      // Deleting moves the later rows up by one, so the noted numbers would name the wrong rows.
      // The rebuild fills the entries from the working copy, which also drops unreadable text in
      // other rows.
      v->state.invalidLevelRows.clear();
      setLevels(v, std::move(levels));
    });
    v->levelRefreshers.push_back([weak, enabled, square, remove, i] {
      const auto v = weak.lock();
      if (!v || i >= v->fib().levels.size()) return;
      enabled->set_active(v->fib().levels[i].enabled);
      square->setFill(v->fib().levels[i].colour);
      remove->set_sensitive(v->fib().levels.size() >= 2);
    });
    line->pack_start(*enabled, Gtk::PACK_SHRINK);
    line->pack_start(*ratio, Gtk::PACK_EXPAND_WIDGET);
    line->pack_start(*colour, Gtk::PACK_SHRINK);
    line->pack_start(*remove, Gtk::PACK_SHRINK);
    v->levelRows->pack_start(*line, Gtk::PACK_SHRINK);
  }
  v->levelRows->show_all();
  // New rows take their tick and button state from this redraw. On the first run it also gives the
  // other controls their opening values.
  redraw(v);
}

void redraw(const View& v) {
  v->updating = true;
  for (const auto& refresh : v->refreshers) refresh();
  for (const auto& refresh : v->levelRefreshers) refresh();
  v->updating = false;
  // Comes after the loops because a rebuild replaces levelRefreshers. levelRows is null until the
  // style tab is built, and a redraw before that has no rows to schedule.
  if (v->levelRows) scheduleLevels(v);
}

Gtk::ScrolledWindow* tabPage(Gtk::Box*& column) {
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_min_content_height(320);
  column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_border_width(12);
  // A control reached by Tab below the fold scrolls into view.
  column->set_focus_vadjustment(scroller->get_vadjustment());
  common::ui::addScrolled(*scroller, *column);
  return scroller;
}

// Also sets levelRows and addLevel, which rebuildLevels and the refreshers rely on, so this tab
// has to be built before the first rebuild. The box for the rows stays empty until then.
Gtk::Widget* styleTab(const View& v) {
  Gtk::Box* c = nullptr;
  auto* page = tabPage(c);
  using S = FibonacciSettings;
  const auto flag = [&](const TextRow& label, bool S::*field) {
    return switchRow(
        v, label, [field](const View& v) { return v->fib().*field; },
        [field](const View& v, bool on) {
          changeFib(v, [&](FibonacciSettings& s) { s.*field = on; });
        });
  };
  c->pack_start(*flag(ft::kExtendLeft, &S::extendLeft), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kExtendRight, &S::extendRight), Gtk::PACK_SHRINK);
  c->pack_start(*colourRow(
                    v, ft::kDrawingColour, "fib-line-color",
                    [](const View& v) { return v->working().colour; },
                    [](const View& v, Argb chosen) {
                      // This colour belongs to the drawing itself, not to its fib settings.
                      // Choosing it turns oneColor on, the reverse of choosing a colour for a
                      // single level.
                      changeDrawing(v, [&](DrawingRecord& d) {
                        d.colour = chosen;
                        d.fib->oneColor = true;
                      });
                    }),
                Gtk::PACK_SHRINK);
  c->pack_start(
      *sliderRow(
          v, ft::kLineThickness, 0.5, 5, 0.25, [](const View& v) { return v->fib().width; },
          [](const View& v, double x) { changeFib(v, [&](FibonacciSettings& s) { s.width = x; }); },
          "fib-line-thickness"),
      Gtk::PACK_SHRINK);

  auto* styleRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  styleRow->pack_start(*leftLabel(form(v, ft::kLineStyle)), Gtk::PACK_EXPAND_WIDGET);
  auto* style = Gtk::make_managed<Gtk::ComboBoxText>();
  // The ids have to equal the names memberName gives for FibLineStyle: the refresher selects by
  // that name, and the handler turns the id back into a member. An id that matches none is
  // ignored.
  style->append("solid", form(v, ft::kSolid));
  style->append("dashed", form(v, ft::kDashed));
  style->append("dotted", form(v, ft::kDotted));
  common::ui::nameCombo(*style, form(v, ft::kLineStyle));
  Weak weak = v;
  style->signal_changed().connect([weak, style] {
    const auto v = weak.lock();
    if (!v || v->updating) return;
    const auto chosen = common::memberFromName<FibLineStyle>(style->get_active_id().raw());
    if (chosen) changeFib(v, [&](FibonacciSettings& s) { s.style = *chosen; });
  });
  v->refreshers.push_back([weak, style] {
    const auto v = weak.lock();
    if (!v) return;
    const std::string name(common::memberName(v->fib().style));
    style->set_active_id(name);
    style->set_name("style-" + name);
  });
  styleRow->pack_end(*style, Gtk::PACK_SHRINK);
  c->pack_start(*styleRow, Gtk::PACK_SHRINK);

  c->pack_start(*sliderRow(
                    v, ft::kLineOpacity, 0.1, 1, 0, [](const View& v) { return v->fib().opacity; },
                    [](const View& v, double x) {
                      changeFib(v, [&](FibonacciSettings& s) { s.opacity = x; });
                    },
                    "fib-line-opacity"),
                Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kPrice, &S::price), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kPercentageLabels, &S::percent), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kDecimalRatioLabels, &S::decimal), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kLabelsOnTheRight, &S::right), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kAnchorTrendLine, &S::trend), Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kShadeBetweenLevels, &S::background), Gtk::PACK_SHRINK);
  auto* shading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  shading->pack_start(*colourRow(
                          v, ft::kBackgroundColour, "fib-background-color",
                          [](const View& v) { return v->fib().backgroundColor; },
                          [](const View& v, Argb chosen) {
                            changeFib(v, [&](FibonacciSettings& s) { s.backgroundColor = chosen; });
                          }),
                      Gtk::PACK_SHRINK);
  shading->pack_start(*sliderRow(
                          v, ft::kBackgroundOpacity, 0, 1, 0,
                          [](const View& v) { return v->fib().backgroundOpacity; },
                          [](const View& v, double x) {
                            changeFib(v, [&](FibonacciSettings& s) { s.backgroundOpacity = x; });
                          },
                          "fib-background-opacity"),
                      Gtk::PACK_SHRINK);
  // buildDialog calls show_all on the whole content, which would reveal these rows even with
  // shading off. With this set, show_all skips the box, so its children are shown one by one and
  // the refresher alone decides whether the box is seen.
  shading->set_no_show_all(true);
  for (auto* child : shading->get_children()) child->show_all();
  v->refreshers.push_back([weak, shading] {
    if (const auto v = weak.lock()) shading->set_visible(v->fib().background);
  });
  c->pack_start(*shading, Gtk::PACK_SHRINK);
  c->pack_start(*flag(ft::kOneColour, &S::oneColor), Gtk::PACK_SHRINK);

  auto* heading = leftLabel(form(v, ft::kLevels));
  heading->get_style_context()->add_class("heading");
  c->pack_start(*heading, Gtk::PACK_SHRINK);
  v->levelRows = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  c->pack_start(*v->levelRows, Gtk::PACK_SHRINK);
  v->addLevel = Gtk::make_managed<Gtk::Button>(form(v, ft::kAddLevel));
  v->addLevel->set_name("fib-level-add");
  v->addLevel->set_image_from_icon_name("list-add-symbolic", Gtk::ICON_SIZE_BUTTON);
  v->addLevel->set_always_show_image(true);
  v->addLevel->set_halign(Gtk::ALIGN_START);
  v->addLevel->signal_clicked().connect([weak] {
    const auto v = weak.lock();
    if (!v || v->fib().levels.size() >= kMaxFibonacciLevels) return;
    auto levels = v->fib().levels;
    levels.push_back({kAddedLevelRatio, true, kAddedLevelColour});
    setLevels(v, std::move(levels));
  });
  v->refreshers.push_back([weak] {
    if (const auto v = weak.lock())
      v->addLevel->set_sensitive(v->fib().levels.size() < kMaxFibonacciLevels);
  });
  c->pack_start(*v->addLevel, Gtk::PACK_SHRINK);
  return page;
}

Gtk::Widget* visibilityTab(const View& v) {
  Gtk::Box* c = nullptr;
  auto* page = tabPage(c);
  c->pack_start(*switchRow(
                    v, ft::kShareAcross, [](const View& v) { return v->fib().shared; },
                    [](const View& v, bool on) {
                      changeFib(v, [&](FibonacciSettings& s) { s.shared = on; });
                    },
                    "fib-shared"),
                Gtk::PACK_SHRINK);
  auto* note = leftLabel(form(v, ft::kVisibilityNote));
  note->set_line_wrap(true);
  note->set_max_width_chars(44);
  note->get_style_context()->add_class("dim-label");
  c->pack_start(*note, Gtk::PACK_SHRINK);
  auto* groups = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  Weak weak = v;
  auto* all = Gtk::make_managed<Gtk::CheckButton>(form(v, ft::kSelectAll));
  all->set_name("fib-group-all");
  // Ticking writes all the units, unticking empties the list. When all are chosen and the user
  // unticks one, the refresher unticks this box too, and the updating test stops that from
  // emptying the rest.
  all->signal_toggled().connect([weak, all] {
    const auto v = weak.lock();
    if (!v || v->updating) return;
    std::vector<std::string> chosen;
    if (all->get_active())
      for (auto unit : kTimeframeUnits) chosen.emplace_back(unit);
    changeFib(v, [&](FibonacciSettings& s) { s.groups = chosen; });
  });
  v->refreshers.push_back([weak, all] {
    if (const auto v = weak.lock())
      all->set_active(std::all_of(
          std::begin(kTimeframeUnits), std::end(kTimeframeUnits),
          [&](std::string_view u) { return std::ranges::count(v->fib().groups, u) > 0; }));
  });
  groups->pack_start(*all, Gtk::PACK_SHRINK);
  // Read with an index into kTimeframeUnits, so it needs an entry for each unit, in the same
  // order.
  const TextRow* names[] = {&ft::kSeconds, &ft::kMinutes, &ft::kHours,
                            &ft::kDays,    &ft::kWeeks,   &ft::kMonths};
  for (std::size_t i = 0; i < std::size(kTimeframeUnits); ++i) {
    const std::string unit(kTimeframeUnits[i]);
    auto* box = Gtk::make_managed<Gtk::CheckButton>(form(v, *names[i]));
    box->set_name("fib-group-" + unit);
    box->set_margin_start(16);
    box->signal_toggled().connect([weak, box, unit] {
      const auto v = weak.lock();
      if (!v || v->updating) return;
      auto chosen = v->fib().groups;
      // Removing first means a ticked unit ends up in the list once, even if it was there before.
      // A unit ticked again moves to the end.
      std::erase(chosen, unit);
      if (box->get_active()) chosen.push_back(unit);
      changeFib(v, [&](FibonacciSettings& s) { s.groups = chosen; });
    });
    v->refreshers.push_back([weak, box, unit] {
      if (const auto v = weak.lock())
        box->set_active(std::ranges::count(v->fib().groups, unit) > 0);
    });
    groups->pack_start(*box, Gtk::PACK_SHRINK);
  }
  // The order matters: once no_show_all is set, show_all on this box does nothing. The children
  // are shown first, then the dialog's own show_all is kept out so that the refresher can hide the
  // groups while sharing is off.
  groups->show_all();
  groups->set_no_show_all(true);
  v->refreshers.push_back([weak, groups] {
    if (const auto v = weak.lock()) groups->set_visible(v->fib().shared);
  });
  c->pack_start(*groups, Gtk::PACK_SHRINK);
  return page;
}

// Goes back to the drawing as given at opening, colour and anchors included, but unlocked and with
// default Fibonacci settings. Nothing is saved; the result is one more change of the working copy
// and its preview.
void reset(const View& v) {
  // Raised before the drawing is applied, since that redraw compares it. If the default levels
  // have the same count as the edited ones, only the revision gets the ratio entries refilled.
  v->state.levelFieldRevision += 1;
  v->state.invalidLevelRows.clear();
  DrawingRecord opening = v->inputs.drawing;
  opening.fib = FibonacciSettings{};
  opening.locked = false;
  applyWorkingDrawing(v, std::move(opening));
  // The anchor fields are not among this dialog's refreshers, so they are refreshed separately,
  // once the working copy holds the opening anchors.
  v->anchors->refreshAnchorFields();
}

void save(const View& v) {
  const bool anchorsOnScreen = v->tabs->get_visible_child_name() == "anchors";
  // The anchor fields are validated here only when their tab is on screen. From another tab this
  // test passes, and applyAnchorFields still has its say below.
  const bool formsValid = !anchorsOnScreen || v->anchors->validate();
  for (int row : v->state.invalidLevelRows) {
    const auto name = fmt::format("fib-level-{}-{}", row, v->state.levelFieldRevision);
    for (auto* line : v->levelRows->get_children())
      for (auto* child : static_cast<Gtk::Box*>(line)->get_children())
        if (child->get_name() == name) child->get_style_context()->add_class("error");
  }
  // The order counts: anchor fields are applied only when the form and the ratios pass, and the
  // settings are checked last. Any failure leaves the dialog open with the message shown.
  const bool ok = formsValid && v->state.invalidLevelRows.empty() &&
                  v->anchors->applyAnchorFields() && fibonacciSettingsSaveable(v->fib());
  if (!ok) {
    v->state.showValuesCheck = true;
    v->check->show();
    return;
  }
  if (!v->controllerOurs()) {
    v->modals->close();
    return;
  }
  // A copy, so the controller and the saved defaults get the same values even if the working
  // drawing changes during the update.
  const DrawingRecord saved = v->working();
  v->inputs.controller->updateDrawing(saved);
  if (v->state.saveAsDefault && v->inputs.saveDefaults)
    v->inputs.saveDefaults(*saved.fib, saved.colour);
  if (v->open) v->modals->close();
}

std::unique_ptr<Gtk::Widget> buildDialog(const View& v) {
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  content->set_name("fib-settings-dialog");
  content->set_border_width(12);
  content->set_size_request(420, -1);
  Weak weak = v;

  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* title = leftLabel(form(v, ft::kFibonacciSettings));
  title->get_style_context()->add_class("title");
  header->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  auto* close = Gtk::make_managed<Gtk::Button>();
  close->set_name("fib-close");
  close->set_relief(Gtk::RELIEF_NONE);
  close->set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_BUTTON);
  close->set_tooltip_text(form(v, ft::kClose));
  if (auto accessible = close->get_accessible()) accessible->set_name(form(v, ft::kClose));
  close->signal_clicked().connect([weak] {
    if (const auto v = weak.lock()) v->modals->close();
  });
  header->pack_end(*close, Gtk::PACK_SHRINK);
  content->pack_start(*header, Gtk::PACK_SHRINK);

  // A stack under a row of switches rather than a notebook: a notebook's pages that the
  // accessibility bridge has seen ask for their removed tab labels as the dialog goes.
  v->tabs = Gtk::make_managed<Gtk::Stack>();
  v->tabs->set_name("fib-tabs");
  v->tabs->add(*styleTab(v), "style", form(v, ft::kStyleLevels));
  v->tabs->add(v->anchors->widget(), "anchors", form(v, ft::kAnchors));
  v->tabs->add(*visibilityTab(v), "visibility", form(v, ft::kVisibility));
  auto* switcher = Gtk::make_managed<Gtk::StackSwitcher>();
  switcher->set_name("fib-tab-switcher");
  switcher->set_stack(*v->tabs);
  switcher->set_halign(Gtk::ALIGN_CENTER);
  content->pack_start(*switcher, Gtk::PACK_SHRINK);
  content->pack_start(*v->tabs, Gtk::PACK_EXPAND_WIDGET);

  v->check = leftLabel(
      std::string(common::ui::colour_picker_texts::kValuesCheck.form(v->inputs.language)));
  v->check->set_name("fib-values-check");
  v->check->set_line_wrap(true);
  v->check->set_lines(2);
  v->check->set_ellipsize(Pango::ELLIPSIZE_END);
  v->check->set_max_width_chars(50);
  v->check->get_style_context()->add_class("error");
  // Keeps the message out of the show_all below, so it stays hidden until a save fails.
  v->check->set_no_show_all(true);
  content->pack_start(*v->check, Gtk::PACK_SHRINK);
  content->pack_start(*switchRow(
                          v, ft::kLockPosition, [](const View& v) { return v->working().locked; },
                          [](const View& v, bool on) {
                            changeDrawing(v, [&](DrawingRecord& d) { d.locked = on; });
                          },
                          "fib-lock"),
                      Gtk::PACK_SHRINK);
  auto* asDefault = Gtk::make_managed<Gtk::CheckButton>(form(v, ft::kSaveAsDefault));
  asDefault->set_name("fib-save-default");
  // Needs no updating test, as no refresher touches this box. The choice is not part of the
  // drawing, so it survives a reset and causes no redraw.
  asDefault->signal_toggled().connect([weak, asDefault] {
    if (const auto v = weak.lock()) v->state.saveAsDefault = asDefault->get_active();
  });
  content->pack_start(*asDefault, Gtk::PACK_SHRINK);

  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* resetButton = Gtk::make_managed<Gtk::Button>(form(v, ft::kReset));
  resetButton->set_name("fib-reset");
  resetButton->signal_clicked().connect([weak] {
    if (const auto v = weak.lock()) reset(v);
  });
  auto* cancel = Gtk::make_managed<Gtk::Button>(form(v, ft::kCancel));
  cancel->set_name("fib-cancel");
  cancel->signal_clicked().connect([weak] {
    if (const auto v = weak.lock()) v->modals->close();
  });
  auto* saveButton = Gtk::make_managed<Gtk::Button>(form(v, ft::kSave));
  saveButton->set_name("fib-save");
  saveButton->get_style_context()->add_class("suggested-action");
  saveButton->signal_clicked().connect([weak] {
    if (const auto v = weak.lock()) save(v);
  });
  actions->pack_start(*resetButton, Gtk::PACK_SHRINK);
  actions->pack_start(*cancel, Gtk::PACK_SHRINK);
  actions->pack_start(*saveButton, Gtk::PACK_SHRINK);
  content->pack_start(*actions, Gtk::PACK_SHRINK);
  content->show_all();
  // The first tab is open at start (a stack shows the first child that was visible when added).
  v->tabs->set_visible_child("style");
  rebuildLevels(v);
  return content;
}

}  // namespace

void openFibonacciSettingsDialog(common::ui::ModalHost& modals, FibonacciDialogInputs inputs,
                                 std::function<void()> closed) {
  auto v = std::make_shared<FibDialog>();
  v->modals = &modals;
  v->inputs = std::move(inputs);
  if (v->inputs.controller) {
    v->storageKey = v->inputs.controller->storageKey();
    v->timeframe = v->inputs.controller->timeframe();
  }
  auto working = v->inputs.drawing;
  if (!working.fib) working.fib = FibonacciSettings{};
  v->state.workingDrawing = working;
  Weak weak = v;
  // The dialog state owns the editor, so the callbacks hold a weak pointer; a shared one would
  // make the state keep itself alive. Changes from the editor take the same route as those from
  // the other tabs.
  v->anchors = std::make_unique<FibonacciAnchorEditor>(
      v->inputs.language, v->inputs.timeZone, v->inputs.candles,
      [weak]() -> const DrawingRecord& { return *weak.lock()->state.workingDrawing; },
      [weak](DrawingRecord d) {
        if (const auto v = weak.lock()) applyWorkingDrawing(v, std::move(d));
      });
  auto content = buildDialog(v);
  // A host 700 wide gets the dialog, one 699 wide the bottom sheet. At a height of 800 the dialog
  // asks for 0.88 * 800 - 24 = 680 and the sheet for 0.95 * 800 - 24 = 736. A height of 1 or less
  // leaves the size set in buildDialog.
  const bool wide = modals.get_allocated_width() >= kWideWindow;
  const auto kind = wide ? common::ui::ModalKind::Dialog : common::ui::ModalKind::BottomSheet;
  // Tall enough for a whole tab: 0.88 of the window as a dialog, 0.95 as a sheet.
  if (const int height = modals.get_allocated_height(); height > 1)
    content->set_size_request(wide ? kDialogWidth : -1,
                              static_cast<int>((wide ? 0.88 : 0.95) * height) - 24);
  // This callback holds the shared pointer that lasts beyond this function; without it the state
  // would go at once and the widgets' weak pointers would find nothing. open is cleared before
  // closed runs, so whatever that sets off sees a closed dialog.
  modals.present(kind, std::move(content), [v, closed = std::move(closed)](auto) {
    v->open = false;
    if (closed) closed();
  });
}

void installFibonacciEditor() {
  DrawingDialogs::installed().fibonacciEditor = [](const FibonacciEditorRequest& request,
                                                   std::function<void()> closed) {
    // With no host there is nothing to open, but closed is still called, so a caller that waits
    // for it can carry on.
    if (!request.modals) {
      if (closed) closed();
      return;
    }
    FibonacciDialogInputs inputs;
    inputs.controller = request.controller;
    inputs.drawing = request.drawing;
    inputs.timeZone = request.timeZoneName;
    inputs.candles = {request.candleTimes, request.candleHighs, request.candleLows};
    inputs.language = request.language;
    // Wrapped only when the request has a callback. A lambda around an empty std::function would
    // itself count as set, so the test in save would pass and the call inside would throw
    // std::bad_function_call.
    if (request.saveDefaults)
      inputs.saveDefaults = [save = request.saveDefaults](const FibonacciSettings& settings,
                                                          Argb colour) { save(settings, colour); };
    openFibonacciSettingsDialog(*request.modals, std::move(inputs), std::move(closed));
  };
}

}  // namespace drawings::ui
