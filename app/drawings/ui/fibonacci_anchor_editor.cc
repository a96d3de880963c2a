/*
 * Builds a two-point form for a Fibonacci drawing and keeps its texts and the drawing in step.
 * Typing runs from an entry's changed signal through applyAnchorFields, which parses the four
 * texts and passes a copy of the drawing to the apply callback. Snapping and swapping go the other
 * way: they compute new points from the drawing, apply them, then refill the entries. The drawing
 * itself is never stored here but fetched through the working callback. The widget pointer doubles
 * as the sign that the form still exists, so methods check it before touching the entries.
 */
#include "drawings/ui/fibonacci_anchor_editor.h"

#include <fmt/format.h>

#include "common/ui/colours/colour_picker_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "drawings/drawing_controller.h"
#include "drawings/ui/fibonacci_dialog_texts.h"

namespace drawings::ui {
namespace {

namespace ft = fib_texts;

DrawingRecord withPoints(const DrawingRecord& drawing, std::vector<DrawingPoint> points) {
  DrawingChanges changes;
  changes.points = std::move(points);
  return copyDrawingWith(drawing, changes);
}

// Open times and series are matched by index, so their lengths must agree: 3 open times with 2
// highs give false, and so does an empty series.
bool snappable(const std::vector<double>& openTimes, const std::vector<double>& series) {
  return !series.empty() && series.size() == openTimes.size();
}

}  // namespace

// The working callback must already be usable here, because the constructor ends by filling the
// fields from it.
FibonacciAnchorEditor::FibonacciAnchorEditor(texts::Language language, std::string zoneName,
                                             FibonacciCandles candles, Working working, Apply apply)
    : language_(language),
      zone_(anchorZone(zoneName)),
      candles_(std::move(candles)),
      working_(std::move(working)),
      apply_(std::move(apply)),
      scroller_(Gtk::make_managed<Gtk::ScrolledWindow>()) {
  // The dialog's tabs own the tab: the editor only forgets it when it goes first.
  g_object_weak_ref(G_OBJECT(scroller_->gobj()), &FibonacciAnchorEditor::tabDestroyed, this);
  scroller_->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_border_width(12);
  // A field reached by Tab below the fold scrolls into view.
  column->set_focus_vadjustment(scroller_->get_vadjustment());
  common::ui::addScrolled(*scroller_, *column);
  auto* zone =
      Gtk::make_managed<Gtk::Label>(fmt::format("{}: {}", ft::kTimezone.form(language), zoneName));
  zone->set_xalign(0);
  column->pack_start(*zone, Gtk::PACK_SHRINK);
  auto* note = Gtk::make_managed<Gtk::Label>(std::string(ft::kAnchorsNote.form(language)));
  note->set_xalign(0);
  note->set_line_wrap(true);
  note->set_max_width_chars(44);
  note->get_style_context()->add_class("dim-label");
  column->pack_start(*note, Gtk::PACK_SHRINK);

  // Index 0 is headed "Point 1 · 100%" and index 1 "Point 2 · 0%"; the same index picks the
  // drawing's point and forms the widget names.
  for (int i = 0; i < 2; ++i) {
    auto* heading = Gtk::make_managed<Gtk::Label>(
        fmt::format("{} {} · {}", ft::kPoint.form(language), i + 1, i == 0 ? "100%" : "0%"));
    heading->set_xalign(0);
    heading->get_style_context()->add_class("heading");
    column->pack_start(*heading, Gtk::PACK_SHRINK);
    const auto field = [&](const texts::TextRow& label, const std::string& name, const char* hint) {
      auto* caption = Gtk::make_managed<Gtk::Label>(std::string(label.form(language)));
      caption->set_xalign(0);
      auto* entry = Gtk::make_managed<Gtk::Entry>();
      entry->set_name(name);
      if (hint) entry->set_placeholder_text(hint);
      caption->set_mnemonic_widget(*entry);
      if (auto accessible = entry->get_accessible())
        accessible->set_name(
            fmt::format("{} {}: {}", ft::kPoint.form(language), i + 1, label.form(language)));
      // Captures only this, since the names that field takes by reference are gone once the
      // constructor returns. A change in one entry re-reads all four.
      connections_.push_back(entry->signal_changed().connect([this] {
        if (!filling_) applyAnchorFields();
      }));
      column->pack_start(*caption, Gtk::PACK_SHRINK);
      column->pack_start(*entry, Gtk::PACK_SHRINK);
      return entry;
    };
    price_[i] = field(ft::kPrice, "fib-price-" + std::to_string(i), nullptr);
    price_[i]->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    date_[i] = field(ft::kDateAndTime, "fib-date-" + std::to_string(i), "YYYY-MM-DD HH:mm:ss");
    error_[i] = Gtk::make_managed<Gtk::Label>(
        std::string(common::ui::colour_picker_texts::kValuesCheck.form(language)));
    error_[i]->set_xalign(0);
    error_[i]->set_line_wrap(true);
    error_[i]->set_max_width_chars(44);
    error_[i]->get_style_context()->add_class("error");
    // Keeps the message hidden through the show_all below; only validate() changes its visibility.
    error_[i]->set_no_show_all(true);
    column->pack_start(*error_[i], Gtk::PACK_SHRINK);
    auto* snaps = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* high = Gtk::make_managed<Gtk::Button>(std::string(ft::kSnapToCandleHigh.form(language)));
    high->set_name("fib-snap-high-" + std::to_string(i));
    // Decided once, as the candles are not changed after construction.
    high->set_sensitive(snappable(candles_.openTimes, candles_.highs));
    connections_.push_back(
        high->signal_clicked().connect([this, i] { snapAnchorToCandle(i, candles_.highs); }));
    auto* low = Gtk::make_managed<Gtk::Button>(std::string(ft::kSnapToCandleLow.form(language)));
    low->set_name("fib-snap-low-" + std::to_string(i));
    low->set_sensitive(snappable(candles_.openTimes, candles_.lows));
    connections_.push_back(
        low->signal_clicked().connect([this, i] { snapAnchorToCandle(i, candles_.lows); }));
    snaps->pack_start(*high, Gtk::PACK_SHRINK);
    snaps->pack_start(*low, Gtk::PACK_SHRINK);
    column->pack_start(*snaps, Gtk::PACK_SHRINK);
  }
  auto* swap = Gtk::make_managed<Gtk::Button>(std::string(ft::kSwapAnchors.form(language)));
  swap->set_name("fib-swap");
  swap->set_image_from_icon_name("object-flip-vertical-symbolic", Gtk::ICON_SIZE_BUTTON);
  swap->set_always_show_image(true);
  swap->set_halign(Gtk::ALIGN_START);
  connections_.push_back(swap->signal_clicked().connect([this] { swapAnchors(); }));
  column->pack_start(*swap, Gtk::PACK_SHRINK);
  scroller_->show_all();
  refreshAnchorFields();
}

// The container may keep the tab alive after the editor, so the handlers holding this are cut. The
// weak reference is removed only while the tab exists; GObject has already dropped it once
// tabDestroyed has run.
FibonacciAnchorEditor::~FibonacciAnchorEditor() {
  for (auto& connection : connections_) connection.disconnect();
  if (scroller_) g_object_weak_unref(G_OBJECT(scroller_->gobj()), &tabDestroyed, this);
}

// The entry and label pointers are left dangling here, which is why a null scroller_ must stop any
// use of them.
void FibonacciAnchorEditor::tabDestroyed(gpointer editor, GObject*) {
  auto* self = static_cast<FibonacciAnchorEditor*>(editor);
  self->scroller_ = nullptr;
  self->connections_.clear();
}

// Has no check of its own: the caller must have made sure that the tab still exists.
AnchorTexts FibonacciAnchorEditor::texts() const {
  AnchorTexts t;
  for (int i = 0; i < 2; ++i) {
    t.price[i] = price_[i]->get_text();
    t.date[i] = date_[i]->get_text();
  }
  return t;
}

void FibonacciAnchorEditor::refreshAnchorFields() {
  if (!scroller_) return;
  const auto t = anchorTextsOf(zone_, working_());
  // set_text emits changed. Without this flag the first entry refilled would apply a mix of new
  // and old texts to the drawing.
  filling_ = true;
  for (int i = 0; i < 2; ++i) {
    price_[i]->set_text(t.price[i]);
    date_[i]->set_text(t.date[i]);
  }
  filling_ = false;
}

// All or nothing: if the texts do not give valid points, the drawing keeps its last anchors. The
// entries are not refilled afterwards, so the text being typed stays as typed.
bool FibonacciAnchorEditor::applyAnchorFields() {
  if (!scroller_) return false;
  const auto points = anchorsFromTexts(zone_, working_(), texts());
  if (!points) return false;
  apply_(withPoints(working_(), *points));
  return true;
}

bool FibonacciAnchorEditor::validate() {
  if (!scroller_) return false;
  // The loop does not stop at a failure, so both messages are brought up to date. If only point
  // 2's date fails to parse, its message shows, point 1's is hidden and the result is false.
  bool all = true;
  for (int i = 0; i < 2; ++i) {
    const bool valid = readAnchorPrice(price_[i]->get_text().raw()).has_value() &&
                       parseAnchorDateTime(zone_, date_[i]->get_text().raw()).has_value();
    error_[i]->set_visible(!valid);
    all = all && valid;
  }
  return all;
}

void FibonacciAnchorEditor::snapAnchorToCandle(int index, const std::vector<double>& series) {
  if (!scroller_) return;
  const auto& drawing = working_();
  if (index < 0 || index > 1 || drawing.points.size() != 2) return;
  const auto point = snappedAnchor(zone_, date_[index]->get_text().raw(),
                                   drawing.points[index].time, candles_.openTimes, series);
  if (!point) return;
  // Works on a copy, so the other anchor keeps its place.
  auto points = drawing.points;
  points[index] = *point;
  apply_(withPoints(drawing, points));
  // Must follow apply_, as it reads the working drawing back. It replaces all four texts,
  // including an unfinished one in the other point.
  refreshAnchorFields();
}

void FibonacciAnchorEditor::swapAnchors() {
  if (!scroller_) return;
  const auto& drawing = working_();
  if (drawing.points.size() != 2) return;
  // Points A, B become B, A, so A moves from the 100% heading to the 0% one. Both are copied
  // before apply_ runs, and the reference is not read after it.
  apply_(withPoints(drawing, std::vector{drawing.points[1], drawing.points[0]}));
  refreshAnchorFields();
}

}  // namespace drawings::ui
