/*
 * Opens the two dialogs of drawing work and carries their answers back. The text prompt is built
 * here, handed to the modal host and answered through one callback, with an empty optional for no
 * text. The Fibonacci path builds no widgets: it copies the stored drawing and the candles into a
 * request, sets a preview on the controller and calls the installed editor with a closing callback
 * that takes the preview away. Answers can come long after the call has returned, so the Fibonacci
 * callbacks look at a weak pointer to the chart's state before they touch the controller.
 */
#include "drawings/ui/drawing_dialogs.h"

#include <algorithm>

#include <gtkmm.h>

#include "chart/header/header_texts.h"
#include "chart/panels/study_panels.h"
#include "common/ui/controls/showing_viewport.h"
#include "drawings/ui/drawing_layer_texts.h"

namespace drawings::ui {

namespace lt = layer_texts;

namespace {

// The first `limit` characters of a UTF-8 text.
std::string limitedText(const std::string& text, std::size_t limit) {
  // Glib::ustring counts and cuts by character, where std::string would do so by byte. With a
  // limit of 200, a text of 200 Chinese characters (600 bytes) passes whole and a longer one is
  // not cut inside a character.
  const Glib::ustring whole(text);
  return whole.size() <= limit ? text : whole.substr(0, limit).raw();
}

// A text of blanks alone must return early, since substr throws when it starts at npos. Otherwise
// both searches find a character: two spaces, "ab" and a space give first 2, last 3 and a length
// of 2. The blanks are ASCII, so no byte of a longer UTF-8 character matches them.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void promptDrawingText(common::ui::ModalHost* modals, texts::Language language, std::string initial,
                       std::function<void(std::optional<std::string>)> done) {
  // The callback runs inside this call here, so a caller must have its own state ready before it
  // asks.
  if (!modals) {
    done(std::nullopt);
    return;
  }
  const std::string title(lt::kText.form(language));
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  content->set_name("drawing-text-dialog");
  content->set_border_width(16);
  content->set_size_request(320, -1);
  auto* heading = Gtk::make_managed<Gtk::Label>(title);
  heading->set_xalign(0);
  heading->get_style_context()->add_class("title");
  content->pack_start(*heading, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<Gtk::Label>(title);
  label->set_xalign(0);
  content->pack_start(*label, Gtk::PACK_SHRINK);
  // Three lines tall, wrapping, and scrolling past a third line.
  auto* field = Gtk::make_managed<Gtk::TextView>();
  field->set_name("drawing-text-field");
  field->set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  // With tabs refused, the Tab key moves the focus on to the buttons instead of writing into the
  // text.
  field->set_accepts_tab(false);
  field->set_left_margin(6);
  field->set_right_margin(6);
  field->set_top_margin(4);
  field->set_bottom_margin(4);
  if (auto accessible = field->get_accessible()) accessible->set_name(title);
  label->set_mnemonic_widget(*field);
  auto buffer = field->get_buffer();
  // Set before the insert handler below is connected, so the limit has to be applied by hand.
  buffer->set_text(limitedText(initial, kDrawingTextLimit));
  // Typed or pasted text past the limit is cut at a whole character. The buffer's own handler
  // holds it by a plain pointer: a reference would keep it forever.
  buffer->signal_insert().connect(
      [raw = buffer.get()](const Gtk::TextBuffer::iterator& at, const Glib::ustring& text, int) {
        // The trailing true connects this behind the buffer's default handler: the count already
        // includes the new text and `at` stands at its end.
        const auto count = static_cast<std::size_t>(raw->get_char_count());
        if (count <= kDrawingTextLimit) return;
        auto from = at;
        // With 195 characters held and 10 inserted the count is 205, so the last 5 of the inserted
        // ones go. The minimum with the inserted length keeps the cut from reaching text that
        // stood there before.
        from.backward_chars(
            static_cast<int>(std::min<std::size_t>(count - kDrawingTextLimit, text.size())));
        raw->erase(from, at);
      },
      true);
  auto* frame = Gtk::make_managed<Gtk::ScrolledWindow>();
  frame->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  frame->set_shadow_type(Gtk::SHADOW_IN);
  // Pango measures in units of 1/PANGO_SCALE pixel, so the division gives pixels. The 8 added
  // below is the field's top and bottom margin of 4 each: a line of 17 pixels makes a frame of 59.
  const auto lineHeight =
      field->create_pango_layout("Ag")->get_logical_extents().get_height() / PANGO_SCALE;
  frame->set_min_content_height(3 * lineHeight + 8);
  frame->set_max_content_height(3 * lineHeight + 8);
  common::ui::addScrolled(*frame, *field);
  content->pack_start(*frame, Gtk::PACK_SHRINK);

  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* cancel =
      Gtk::make_managed<Gtk::Button>(std::string(chart::header_texts::kCancel.form(language)));
  cancel->set_name("drawing-text-cancel");
  cancel->signal_clicked().connect([modals] { modals->close(); });
  auto* save = Gtk::make_managed<Gtk::Button>(std::string(lt::kSave.form(language)));
  save->set_name("drawing-text-save");
  save->get_style_context()->add_class("suggested-action");
  // A text of only spaces saves nothing and leaves the prompt open.
  save->signal_clicked().connect([modals, buffer] {
    auto text = trimmed(buffer->get_text().raw());
    if (!text.empty()) modals->close(std::move(text));
  });
  actions->pack_start(*cancel, Gtk::PACK_SHRINK);
  actions->pack_start(*save, Gtk::PACK_SHRINK);
  content->pack_start(*actions, Gtk::PACK_SHRINK);
  content->show_all();
  modals->present(
      common::ui::ModalKind::Dialog, std::move(content),
      [done = std::move(done)](std::optional<std::string> text) { done(std::move(text)); });
  // Comes after present because a widget can take the keyboard focus only inside a window.
  field->grab_focus();
}

// A preview on the controller doubles as the mark of an open editor, so a second call returns at
// the first check until the closing callback has cleared it. The preview is set before the editor
// is called; a callback that runs at once then still finds it.
void editFibonacciDrawing(const std::shared_ptr<chart::MyChartState>& state,
                          texts::Language language, common::ui::ModalHost* modals,
                          DrawingController& controller, const DrawingRecord& drawing) {
  const auto& editor = DrawingDialogs::installed().fibonacciEditor;
  if (!editor || controller.previewDrawing() || drawing.tool != DrawingTool::Fibonacci) return;
  // The record passed in may be older than the controller's. The editor gets the one stored under
  // its id now, and a drawing deleted meanwhile opens nothing.
  const DrawingRecord* stored = nullptr;
  for (const auto& d : controller.drawings())
    if (d.id == drawing.id) stored = &d;
  if (!stored) return;
  FibonacciEditorRequest request;
  request.controller = &controller;
  request.drawing = *stored;
  request.storageKey = controller.storageKey();
  request.generation = controller.generation();
  if (const auto* session = state->services().session)
    request.timeZoneName = session->fields().timeZone;
  // Without candle inputs the three vectors stay empty and the editor opens all the same.
  if (const auto inputs = chart::fibonacciEditInputs(*state, *stored)) {
    request.candleTimes.assign(inputs->openTimes.begin(), inputs->openTimes.end());
    request.candleHighs.assign(inputs->highs.begin(), inputs->highs.end());
    request.candleLows.assign(inputs->lows.begin(), inputs->lows.end());
  }
  request.language = language;
  request.modals = modals;
  request.saveDefaults = [weak = std::weak_ptr(state), &controller](
                             const FibonacciSettings& settings, Argb colour) {
    // The state is checked before the controller, which is a plain reference and lives no longer
    // than the state. The locked pointer also keeps the storage there during the write.
    const auto chart = weak.lock();
    if (!chart || controller.disposed() || !chart->drawings().storage) return false;
    return chart->drawings().storage->saveFibonacciDefaults(controller, settings, colour);
  };
  controller.setPreviewDrawing(request.drawing);
  // The controller lives as long as the chart's state.
  editor(request, [weak = std::weak_ptr(state), &controller, key = request.storageKey,
                   generation = request.generation] {
    if (weak.expired() || controller.disposed()) return;
    // After a move to another key or a reload, a preview found here belongs to a later document
    // and is left alone.
    if (controller.storageKey() == key && controller.generation() == generation &&
        controller.previewDrawing())
      controller.setPreviewDrawing(std::nullopt);
  });
}

}  // namespace drawings::ui
