/*
 * The editor for a company's own agreement text is built and kept in step with UserAgreementState
 * here. The constructor connects the text buffer to limitText() and the state to follow(), then
 * arranges the load. follow() writes loaded values into the widgets, while limitText() cuts text
 * that is too long and updates the counter, whether the text was typed or loaded. Both buttons go
 * through state_.save(), and the change the state reports brings the result back to follow().
 */
#include "company/ui/setup/user_agreement_screen.h"

#include <string>

#include "common/texts/app_localizations.h"
#include "common/ui/controls/showing_viewport.h"
#include "company/setup/user_agreement_texts.h"

namespace company::ui {
namespace {

namespace at = agreement_texts;

::texts::Language languageOf(common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

}  // namespace

// The title cannot use language_, since the base is built first. The message callback holds scope
// by reference, so scope must outlive state_.
UserAgreementScreen::UserAgreementScreen(common::ui::AppScope& scope)
    : CompanyFormPage(scope, "company_agreement", std::string(at::kTitle.form(languageOf(scope)))),
      language_(languageOf(scope)),
      state_(
          core::SessionApi(scope.states.session), language_,
          [&scope](const std::string& text) { account::ui::showAreaMessage(scope, text, true); }),
      save_("company_agreement_save", std::string(at::kSave.form(language_)), true) {
  addLine(std::string(at::kIntro.form(language_)));
  auto* caption = Gtk::make_managed<Gtk::Label>(std::string(at::kField.form(language_)));
  caption->set_xalign(0);
  caption->set_mnemonic_widget(text_);
  form_.pack_start(*caption, Gtk::PACK_SHRINK);
  text_.set_name("company_agreement_text");
  text_.get_accessible()->set_name(std::string(at::kField.form(language_)));
  text_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  text_.set_accepts_tab(false);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_shadow_type(Gtk::SHADOW_IN);
  // The box grows with its text from 120 to 320 pixels and scrolls beyond that; without the
  // propagated natural height it would not grow with the text.
  scroll->set_min_content_height(6 * 20);
  scroll->set_max_content_height(16 * 20);
  scroll->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroll, text_);
  form_.pack_start(*scroll, Gtk::PACK_SHRINK);
  counter_.set_name("company_agreement_counter");
  counter_.set_xalign(1);
  counter_.get_style_context()->add_class("dim-label");
  form_.pack_start(counter_, Gtk::PACK_SHRINK);
  // Connected before the first follow(), so text set by the program is limited and counted like
  // typed text.
  text_.get_buffer()->signal_changed().connect([this] { limitText(); });
  auto* buttons = Gtk::make_managed<Gtk::FlowBox>();
  buttons->set_selection_mode(Gtk::SELECTION_NONE);
  buttons->set_column_spacing(8);
  buttons->set_row_spacing(8);
  buttons->set_max_children_per_line(2);
  buttons->set_halign(Gtk::ALIGN_START);
  save_.button().signal_clicked().connect([this] { state_.save(text_.get_buffer()->get_text()); });
  useStandard_.set_name("company_agreement_use_standard");
  useStandard_.set_label(std::string(at::kUseStandard.form(language_)));
  useStandard_.signal_clicked().connect([this] { state_.save(""); });
  buttons->add(save_);
  buttons->add(useStandard_);
  // A FlowBox wraps each button in a child that can take the focus itself. Switching that off
  // leaves the buttons as the only Tab stops.
  for (auto* child : buttons->get_children()) child->set_can_focus(false);
  form_.pack_start(*buttons, Gtk::PACK_SHRINK);
  auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* title = Gtk::make_managed<Gtk::Label>(std::string(at::kStandard.form(language_)));
  title->set_xalign(0);
  title->get_style_context()->add_class("title");
  heading->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  inUse_.set_name("company_agreement_standard_in_use");
  inUse_.set_text(std::string(at::kInUse.form(language_)));
  inUse_.get_style_context()->add_class("badge");
  heading->pack_start(inUse_, Gtk::PACK_SHRINK);
  form_.pack_start(*heading, Gtk::PACK_SHRINK);
  template_.set_name("company_agreement_template");
  template_.set_xalign(0);
  template_.set_line_wrap(true);
  template_.set_selectable(true);
  form_.pack_start(template_, Gtk::PACK_SHRINK);
  show_all();
  // follow() decides whether these two are visible; the flag keeps a later show_all() on a parent
  // from showing both again.
  useStandard_.set_no_show_all(true);
  inUse_.set_no_show_all(true);
  changes_ = state_.observe([this] { follow(); });
  follow();
  startWith([this] { state_.load(); });
}

// Lengths and offsets are counted in characters, not bytes, so a Chinese character counts as one.
// With a limit of 5 and a text of 7, the characters from offset 5 to the end go and the counter
// reads "5 / 5".
void UserAgreementScreen::limitText() {
  // The erase below emits the changed signal again; the flag makes that nested call return at
  // once.
  if (limiting_) return;
  const auto limit = static_cast<std::size_t>(state_.settings().maxLength);
  auto buffer = text_.get_buffer();
  auto length = static_cast<std::size_t>(buffer->get_char_count());
  if (length > limit) {
    // Input stops at the limit.
    limiting_ = true;
    buffer->erase(buffer->get_iter_at_offset(static_cast<int>(limit)), buffer->end());
    limiting_ = false;
    length = limit;
  }
  counter_.set_text(std::to_string(length) + " / " + std::to_string(limit));
}

void UserAgreementScreen::follow() {
  if (!state_.loading()) showForm();
  const auto& settings = state_.settings();
  // The text is replaced only when the state has applied new values, so a change in the busy flags
  // does not undo unsaved typing. Without a custom text the box becomes empty.
  if (state_.applied() != shown_) {
    shown_ = state_.applied();
    text_.get_buffer()->set_text(settings.customText.value_or(""));
  }
  // Called directly as well, because the limit may have changed while the text did not, and then
  // no signal updates the counter.
  limitText();
  const bool standard = !settings.customText.has_value();
  useStandard_.set_visible(!standard);
  inUse_.set_visible(standard);
  template_.set_text(settings.templateText);
  // Save shows as busy for a save but not for a load, whereas the other button is disabled during
  // both.
  save_.setBusy(state_.busy() && !state_.loading(), state_.loaded());
  useStandard_.set_sensitive(!state_.busy() && state_.loaded());
}

}  // namespace company::ui
