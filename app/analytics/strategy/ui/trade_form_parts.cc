/*
 * Supplies the shared pieces of the trade forms: localized texts and messages, labelled fields, a
 * confidence slider, a limited note field and focus scrolling. The builders return managed
 * widgets, so the container that packs them owns them, and the pointers handed back are valid only
 * as long as those widgets live. Text is looked up through the app scope, which the slider row
 * keeps by reference for later captions. Input is reported through callbacks or read from the
 * widgets by the caller.
 */
#include "analytics/strategy/ui/trade_form_parts.h"

#include "analytics/strategy/strategy_texts.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/entry_text.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/focus_in_view.h"

namespace strategy::ui {

texts::Language languageOf(const common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

std::string say(const common::ui::AppScope& scope, const texts::TextRow& row) {
  return std::string(row.form(languageOf(scope)));
}

// Sets just the text; how long the message stays is left to the defaults of MessageBarMessage.
void tellFor4s(common::ui::AppScope& scope, std::string text) {
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  scope.messageBar.show(std::move(message));
}

std::string failedText(const common::ui::AppScope& scope, const texts::TextRow& action,
                       const platform::Failure& failure) {
  return say(scope, action) + ": " +
         texts::localizeErrorMessage(common::ui::localizationsOf(scope), failure);
}

// Shows the message, or clears and hides it for nullopt. The result is true when there is a
// message, so a caller can show and test in one step.
bool TextField::show(const std::optional<std::string>& text) {
  message->set_text(text.value_or(""));
  message->set_visible(text.has_value());
  return text.has_value();
}

TextField textField(const std::string& name, const std::string& caption) {
  TextField field;
  field.box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  auto* label = plainLabel(caption, name + "-caption");
  field.box->pack_start(*label, Gtk::PACK_SHRINK);
  field.entry = Gtk::make_managed<Gtk::Entry>();
  field.entry->set_name(name);
  field.entry->get_accessible()->set_name(caption);
  // Ties the caption to its entry, so that activating the label's mnemonic would move the focus
  // there.
  label->set_mnemonic_widget(*field.entry);
  field.box->pack_start(*field.entry, Gtk::PACK_SHRINK);
  field.message = plainLabel("", name + "-message");
  field.message->get_style_context()->add_class("error");
  common::ui::setWidgetCss(*field.message, "* { color: #F44336; }");
  // Keeps a show_all on a parent from revealing the empty message; show() sets its visibility
  // directly.
  field.message->set_no_show_all(true);
  field.box->pack_start(*field.message, Gtk::PACK_SHRINK);
  return field;
}

// Lines break between words, or inside a word too long for the line, so long translations do not
// force the form wider. An empty name leaves the widget's default name.
Gtk::Label* plainLabel(const std::string& text, const std::string& name) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  if (!name.empty()) label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  return label;
}

// The caller's value is not reported back at the start; changed runs only when the slider moves.
// It is called without a test, so it must not be empty, and scope must outlive the row.
Gtk::Box* confidenceRow(const common::ui::AppScope& scope, const std::string& name, int value,
                        std::function<void(int)> changed) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  const auto caption = [&scope](int score) {
    const texts::TextParam params[] = {{"score", score}};
    return texts::fillPlaceholders(strategy_texts::kConfidence.form(languageOf(scope)), params);
  };
  auto* label = plainLabel(caption(value), name + "-caption");
  box->pack_start(*label, Gtk::PACK_SHRINK);
  // Runs from 0 to 100, in steps of 1 and pages of 10.
  auto* slider = Gtk::make_managed<Gtk::Scale>(Gtk::Adjustment::create(value, 0, 100, 1, 10),
                                               Gtk::ORIENTATION_HORIZONTAL);
  slider->set_name(name);
  slider->set_digits(0);
  slider->set_round_digits(0);
  slider->get_accessible()->set_name(caption(value));
  slider->signal_value_changed().connect([slider, label, caption, changed = std::move(changed)] {
    // The slider holds a double, so it is rounded and not cut: 79.9999 gives 80, where a plain
    // cast would give 79.
    const int score = static_cast<int>(std::lround(slider->get_value()));
    label->set_text(caption(score));
    slider->get_accessible()->set_name(caption(score));
    changed(score);
  });
  box->pack_start(*slider, Gtk::PACK_SHRINK);
  return box;
}

// Returns the box to pack and hands the text view back through view, which is set before the
// return, so the caller can fill and read it.
Gtk::Box* noteField(const std::string& name, const std::string& caption, Gtk::TextView*& view) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  box->pack_start(*plainLabel(caption, name + "-caption"), Gtk::PACK_SHRINK);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_shadow_type(Gtk::SHADOW_IN);
  // Three lines at least, six before it scrolls.
  scroll->set_min_content_height(60);
  scroll->set_max_content_height(120);
  scroll->set_propagate_natural_height(true);
  view = Gtk::make_managed<Gtk::TextView>();
  view->set_name(name);
  view->set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  // Tab moves the focus on to the next control instead of entering a tab character.
  view->set_accepts_tab(false);
  view->get_accessible()->set_name(caption);
  common::ui::addScrolled(*scroll, *view);
  box->pack_start(*scroll, Gtk::PACK_SHRINK);
  auto* counter = plainLabel("0/2000", name + "-counter");
  counter->set_xalign(1);
  counter->get_style_context()->add_class("dim-label");
  box->pack_start(*counter, Gtk::PACK_SHRINK);
  auto buffer = view->get_buffer();
  buffer->signal_changed().connect([buffer, counter] {
    // Counts characters, not bytes, so an accented letter in UTF-8 is not counted twice.
    auto count = buffer->get_char_count();
    if (count > kNoteLimit) {
      // Typing or a paste beyond the limit keeps only its start.
      buffer->erase(buffer->get_iter_at_offset(kNoteLimit), buffer->end());
      // The erase has changed the buffer, which ran this handler again with the shortened text and
      // updated the counter; count here still holds the old length.
      return;
    }
    counter->set_text(std::to_string(count) + "/" + std::to_string(kNoteLimit));
  });
  return box;
}

std::string noteText(Gtk::TextView& view) { return view.get_buffer()->get_text(); }

// Finds the nearest scrolled window above content once it is mapped, because a form is usually
// built before it is placed in one. The search starts at the parent, so scrollers inside content,
// such as the note's, are not considered.
void keepFocusInView(Gtk::Container& content) {
  auto followed = std::make_shared<bool>(false);
  content.signal_map().connect([&content, followed] {
    if (*followed) return;
    for (auto* up = content.get_parent(); up; up = up->get_parent()) {
      if (auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(up)) {
        // Connected once, even if content is unmapped and mapped again. If no scroller was found,
        // the flag stays false and the next map searches again.
        common::ui::followFocus(content, *scroll);
        *followed = true;
        return;
      }
    }
  });
}

}  // namespace strategy::ui
