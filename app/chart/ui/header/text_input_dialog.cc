/*
 * Builds two small dialogs, one asking for a line of text and one asking for a yes or no, on a
 * shared frame of heading, body and button row. Each hands its content to the modal host with a
 * callback, and its buttons only close the host with or without a string. The callback turns that
 * optional string into the caller's answer, so cancelling and dismissing take the same path. Both
 * keep a reference to the host, which must outlive the open dialog.
 */
#include "chart/ui/header/text_input_dialog.h"

#include <memory>

#include <gtkmm.h>

#include "chart/header/header_texts.h"

namespace chart::ui {

namespace ht = chart::header_texts;

namespace {

// content owns the whole tree; body and actions point to managed children inside it. They stay
// valid when content is moved, since only the pointer moves and not the box.
struct Frame {
  std::unique_ptr<Gtk::Box> content;
  Gtk::Box* body = nullptr;
  Gtk::Box* actions = nullptr;
};

Frame makeFrame(const std::string& name, const std::string& title) {
  Frame frame;
  frame.content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  frame.content->set_name(name);
  frame.content->set_border_width(16);
  // At least 320 wide; -1 leaves the height to the content.
  frame.content->set_size_request(320, -1);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_xalign(0);
  heading->set_line_wrap(true);
  // Plain text: a tab name may hold anything.
  heading->set_text(title);
  heading->get_style_context()->add_class("title");
  frame.content->pack_start(*heading, Gtk::PACK_SHRINK);
  frame.body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  frame.content->pack_start(*frame.body, Gtk::PACK_SHRINK);
  frame.actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  frame.actions->set_halign(Gtk::ALIGN_END);
  frame.content->pack_start(*frame.actions, Gtk::PACK_SHRINK);
  return frame;
}

// Buttons stand in the order of the calls, from left to right, with the group held at the right
// end by the frame.
Gtk::Button* addButton(Frame& frame, const std::string& name, const std::string& label, bool main) {
  auto* button = Gtk::make_managed<Gtk::Button>(label);
  button->set_name(name);
  if (main) button->get_style_context()->add_class("suggested-action");
  frame.actions->pack_start(*button, Gtk::PACK_SHRINK);
  return button;
}

}  // namespace

void showTextInputDialog(common::ui::ModalHost& modals, texts::Language language,
                         TextInputDialogSettings settings,
                         std::function<void(std::optional<TextInputResult>)> done) {
  auto frame = makeFrame("text-input-dialog", settings.title);
  auto* label = Gtk::make_managed<Gtk::Label>(settings.fieldLabel);
  label->set_xalign(0);
  frame.body->pack_start(*label, Gtk::PACK_SHRINK);
  auto* field = Gtk::make_managed<Gtk::Entry>();
  field->set_name(settings.fieldKey);
  // The entry counts characters, never bytes, so a cut never splits one.
  if (settings.maxLength > 0) field->set_max_length(static_cast<int>(settings.maxLength));
  // Comes after the limit, so a longer initial text is cut to it: with a limit of 5, "abcdefg"
  // starts as "abcde".
  field->set_text(settings.initialText);
  field->set_placeholder_text(settings.hint);
  // Enter is handled by signal_activate below, not by a default button of the window.
  field->set_activates_default(false);
  label->set_mnemonic_widget(*field);
  // Read aloud by its label, as a person reads it beside the field.
  if (auto accessible = field->get_accessible()) accessible->set_name(settings.fieldLabel);
  frame.body->pack_start(*field, Gtk::PACK_SHRINK);

  // The action travels beside the text: the modal host carries one string.
  auto action = std::make_shared<std::string>("save");
  auto* cancel = addButton(frame, settings.fieldKey + "-cancel",
                           std::string(ht::kCancel.form(language)), false);
  cancel->signal_clicked().connect([&modals] { modals.close(); });
  // Without this label there is no third button, and the action stays "save".
  if (settings.extraActionLabel) {
    auto* extra = addButton(frame, settings.extraActionKey, *settings.extraActionLabel, false);
    extra->signal_clicked().connect([&modals, field, action] {
      *action = "new";
      // The action is set before closing, so the callback finds it whenever the host runs it. The
      // text is copied out while the field still exists.
      modals.close(std::string(field->get_text()));
    });
  }
  auto* save = addButton(frame, settings.saveKey, std::string(ht::kSave.form(language)), true);
  // Shared by the button and the Enter key, so both give the same answer.
  auto saveNow = [&modals, field, action] {
    *action = "save";
    modals.close(std::string(field->get_text()));
  };
  save->signal_clicked().connect(saveNow);
  field->signal_activate().connect(saveNow);
  frame.content->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                 [done = std::move(done), action](std::optional<std::string> text) {
                   if (!done) return;
                   // Tests whether there is a string, not whether it is empty: saving an empty
                   // field gives {"save", ""}, while a cancel gives nullopt. Callers must deal
                   // with empty text themselves.
                   if (!text) {
                     done(std::nullopt);
                     return;
                   }
                   done(TextInputResult{*action, std::move(*text)});
                 });
  // Done after present(), because a widget that is not yet in a window cannot take the keyboard
  // focus.
  field->grab_focus();
}

void showConfirmDialog(common::ui::ModalHost& modals, ConfirmDialogSettings settings,
                       std::function<void(bool)> done) {
  auto frame = makeFrame("confirm-dialog", settings.title);
  auto* text = Gtk::make_managed<Gtk::Label>();
  text->set_text(settings.text);
  text->set_line_wrap(true);
  text->set_max_width_chars(48);
  text->set_xalign(0);
  frame.body->pack_start(*text, Gtk::PACK_SHRINK);
  auto* cancel = addButton(frame, settings.confirmKey + "-cancel", settings.cancelLabel, false);
  cancel->signal_clicked().connect([&modals] { modals.close(); });
  auto* confirm = addButton(frame, settings.confirmKey, settings.confirmLabel, true);
  // The word itself is never read: the callback checks only that a string came, so any string
  // would mean yes and none means no.
  confirm->signal_clicked().connect([&modals] { modals.close(std::string("yes")); });
  frame.content->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                 [done = std::move(done)](std::optional<std::string> result) {
                   if (done) done(result.has_value());
                 });
}

}  // namespace chart::ui
