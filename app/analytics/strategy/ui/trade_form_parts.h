#pragma once
// The pieces the trade screens build their forms from: a captioned field with its message
// line, a slider with its number, the 4 s message and the member's language.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"

namespace strategy::ui {

texts::Language languageOf(const common::ui::AppScope& scope);
std::string say(const common::ui::AppScope& scope, const texts::TextRow& row);
void tellFor4s(common::ui::AppScope& scope, std::string text);
// "Error placing trade: " and the error in the member's words.
std::string failedText(const common::ui::AppScope& scope, const texts::TextRow& action,
                       const platform::Failure& failure);

// A caption, the entry and a message line under it (hidden while there is none). Managed.
struct TextField {
  Gtk::Box* box = nullptr;
  Gtk::Entry* entry = nullptr;
  Gtk::Label* message = nullptr;
  bool edited = false;  // the member typed into it: its check runs from now on

  std::string text() const { return entry->get_text(); }
  void setText(const std::string& text) { entry->set_text(text); }
  // Shows the message, or hides the line; true when there is one.
  bool show(const std::optional<std::string>& text);
};
TextField textField(const std::string& name, const std::string& caption);

// A plain label that wraps, named, left aligned. Managed.
Gtk::Label* plainLabel(const std::string& text, const std::string& name = {});
// The confidence row: its caption with the number, and a 0..100 slider. Managed.
Gtk::Box* confidenceRow(const common::ui::AppScope& scope, const std::string& name, int value,
                        std::function<void(int)> changed);
// A multi-line note of at most 2000 characters with its counter. Managed.
Gtk::Box* noteField(const std::string& name, const std::string& caption, Gtk::TextView*& view);
std::string noteText(Gtk::TextView& view);

inline constexpr int kNoteLimit = 2000;

// Once `content` is mapped inside a scrolled window, the focus moving among its controls keeps
// in view there.
void keepFocusInView(Gtk::Container& content);

}  // namespace strategy::ui
