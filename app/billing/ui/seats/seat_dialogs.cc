/*
 * Builds the modal dialogs for choosing a seat group, granting complimentary Premium, changing a
 * seat's end date and issuing a credit note. Each function presents its dialog and returns; the
 * answer comes through `done`, with an empty optional when the dialog is left without confirming.
 * In the three forms the fields write into a shared object, which the handlers and the closing
 * callback hold together, and the confirming button is enabled from what it contains. Buttons
 * close the host with a short text, and the callback turns that text into the answer.
 */
#include "billing/ui/seats/seat_dialogs.h"

#include <memory>
#include <string>
#include <utility>

#include "account/sign_in/reauthentication.h"
#include "account/ui/area/account_area_widgets.h"
#include "billing/seats/seat_texts.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"

namespace billing::ui {
namespace {

namespace t = seat_texts;
// The text a confirming button closes with. Cancel closes with an empty string, and the host may
// give no result at all; both fail the comparison and count as not confirmed.
constexpr char kYes[] = "yes";

std::string say(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

Gtk::Label* line(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

// A one-line field under its label, named for assistive technology by the label.
Gtk::Entry* field(Gtk::Box& column, const std::string& name, const std::string& caption) {
  auto* label = line(name + "_label", caption);
  auto* entry = Gtk::make_managed<Gtk::Entry>();
  entry->set_name(name);
  entry->get_accessible()->set_name(caption);
  label->set_mnemonic_widget(*entry);
  column.pack_start(*label, Gtk::PACK_SHRINK);
  column.pack_start(*entry, Gtk::PACK_SHRINK);
  return entry;
}

// Hiding comes from set_visibility(false); the input purpose is only a hint to input methods such
// as on-screen keyboards and masks nothing.
Gtk::Entry* passwordField(Gtk::Box& column, const std::string& name, ::texts::Language language) {
  auto* entry = field(column, name, say(t::kPassword, language));
  entry->set_visibility(false);
  entry->set_invisible_char(U'•');
  entry->set_input_purpose(Gtk::INPUT_PURPOSE_PASSWORD);
  return entry;
}

// A reason of two to four lines, held to its 500 characters; Tab leaves it.
Gtk::TextView* reasonField(Gtk::Box& column, const std::string& name, const std::string& caption,
                           std::function<void(const std::string&)> changed) {
  auto* label = line(name + "_label", caption);
  auto* view = Gtk::make_managed<Gtk::TextView>();
  view->set_name(name);
  view->set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  view->set_accepts_tab(false);
  view->get_accessible()->set_name(caption);
  label->set_mnemonic_widget(*view);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_shadow_type(Gtk::SHADOW_IN);
  scroller->set_min_content_height(44);
  scroller->set_max_content_height(88);
  scroller->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroller, *view);
  auto buffer = view->get_buffer();
  buffer->signal_changed().connect([buffer, changed = std::move(changed)] {
    const std::string text = buffer->get_text();
    // When 503 characters are pasted, the cut to 500 changes the buffer and runs this again inside
    // set_text(). The nested run passes the short text on, and the return keeps the long one from
    // being reported after it. characterCount() and firstCharacters() must count alike, or the cut
    // text would still be too long and the handler would call itself without end.
    if (characterCount(text) > kSeatReasonMaxChars) {
      buffer->set_text(firstCharacters(text, kSeatReasonMaxChars));  // runs this again
      return;
    }
    changed(text);
  });
  column.pack_start(*label, Gtk::PACK_SHRINK);
  column.pack_start(*scroller, Gtk::PACK_SHRINK);
  return view;
}

// The fields' column, scrolled when the window is short.
Gtk::Box* scrollingBody(account::ui::DialogFrame& frame) {
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(480);
  common::ui::addScrolled(*scroller, *column);
  frame.body->pack_start(*scroller, Gtk::PACK_SHRINK);
  return column;
}

// Stands where the password field would be when there is no password; it is text alone and
// collects nothing.
void proofLine(Gtk::Box& column, const std::string& name, ::texts::Language language) {
  column.pack_start(
      *line(name, std::string(account::reauth_texts::kConfirmWithProvider.form(language))),
      Gtk::PACK_SHRINK);
}

// Gives the content away: frame.content is empty afterwards, while plain pointers to its buttons
// and fields stay usable for as long as the host keeps the dialog. show_all() has to come first
// for the same reason.
void present(common::ui::ModalHost& modals, account::ui::DialogFrame& frame,
             std::function<void(std::optional<std::string>)> closed) {
  frame.content->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(frame.content), std::move(closed));
}

}  // namespace

// The choice travels through the host as text. Pressing the group with id 7 closes with "7", and
// the callback finds the group whose id prints the same. No result, or a text that fits no group,
// gives an empty answer.
void presentSeatGroupChoice(common::ui::ModalHost& modals, ::texts::Language language,
                            const std::vector<SeatGroup>& groups,
                            std::optional<std::int64_t> current,
                            std::function<void(std::optional<std::int64_t>)> done) {
  auto frame =
      account::ui::makeDialogFrame("company_seat_group_dialog", say(t::kChooseGroup, language));
  auto* column = scrollingBody(frame);
  for (const auto& group : groups) {
    // Without a current group the optional is empty, equals no id, and no row is marked.
    const bool marked = current == group.id;
    auto* button = Gtk::make_managed<Gtk::Button>(group.name);
    button->set_name("company_seat_group_" + std::to_string(group.id));
    button->set_relief(Gtk::RELIEF_NONE);
    button->set_image_from_icon_name(marked ? "radio-checked-symbolic" : "radio-symbolic");
    button->set_always_show_image(true);
    button->set_halign(Gtk::ALIGN_FILL);
    if (auto* text = dynamic_cast<Gtk::Label*>(button->get_child())) text->set_xalign(0);
    button->signal_clicked().connect(
        [&modals, id = group.id] { modals.close(std::to_string(id)); });
    column->pack_start(*button, Gtk::PACK_SHRINK);
  }
  // `groups` is copied, since the caller's list may be gone when the dialog closes.
  present(modals, frame, [groups, done = std::move(done)](std::optional<std::string> result) {
    if (!result) return done(std::nullopt);
    for (const auto& group : groups)
      if (std::to_string(group.id) == *result) return done(group.id);
    done(std::nullopt);
  });
}

void presentComplimentaryPremiumDialog(
    common::ui::ModalHost& modals, ::texts::Language language,
    const ComplimentaryQuestion& question,
    std::function<void(std::optional<ComplimentaryAnswer>)> done) {
  // Starts from the interval in the question, so granting without touching the list returns that
  // one. It is shared because the handlers write to it after this function has returned.
  auto answer = std::make_shared<ComplimentaryAnswer>(
      ComplimentaryAnswer{.interval = question.interval, .reason = {}});
  auto frame =
      account::ui::makeDialogFrame("premium_waiver_dialog", say(t::kGrantComplimentary, language));
  auto* column = scrollingBody(frame);
  column->pack_start(*line("premium_waiver_email", question.email), Gtk::PACK_SHRINK);
  auto* intervals = Gtk::make_managed<Gtk::ComboBoxText>();
  intervals->set_name("premium_waiver_interval");
  // The raw interval is the row's id and the translated word only its label; anything but "YEARLY"
  // is labelled as monthly.
  for (const auto& interval : question.intervals)
    intervals->append(interval, say(interval == "YEARLY" ? t::kYearly : t::kMonthly, language));
  intervals->set_active_id(question.interval);
  common::ui::nameCombo(*intervals, say(t::kMonthly, language) + " / " + say(t::kYearly, language));
  // Connected after the preselection. An empty id means no active row, and the last interval is
  // kept.
  intervals->signal_changed().connect([intervals, answer] {
    const std::string chosen = intervals->get_active_id();
    if (!chosen.empty()) answer->interval = chosen;
  });
  column->pack_start(*intervals, Gtk::PACK_SHRINK);
  auto* cancel = account::ui::addDialogButton(frame, "premium_waiver_cancel",
                                              say(t::kCancel, language), false);
  auto* grant = account::ui::addDialogButton(frame, "confirm_premium_waiver",
                                             say(t::kGrantComplimentary, language), true);
  // An empty reason field sends no change at the start, so the button has to be disabled by hand
  // until the first typing.
  grant->set_sensitive(false);
  reasonField(*column, "premium_waiver_reason", say(t::kWaiverReason, language),
              [answer, grant](const std::string& text) {
                answer->reason = text;
                // Blanks at the ends do not count towards the minimum, though the answer carries
                // the text as typed.
                grant->set_sensitive(characterCount(trimmedText(text)) >= kSeatReasonMinChars);
              });
  column->pack_start(*line("premium_waiver_reason_help", say(t::kWaiverReasonHelp, language)),
                     Gtk::PACK_SHRINK);
  cancel->signal_clicked().connect([&modals] { modals.close(std::string()); });
  grant->signal_clicked().connect([&modals] { modals.close(std::string(kYes)); });
  present(modals, frame, [answer, done = std::move(done)](std::optional<std::string> result) {
    if (!result || *result != kYes) return done(std::nullopt);
    done(*answer);
  });
}

void presentSeatEndDateDialog(common::ui::ModalHost& modals, ::texts::Language language,
                              bool hasPassword,
                              std::function<void(std::optional<SeatAdjustmentEntry>)> done) {
  auto form = std::make_shared<SeatEndDateForm>();
  form->hasPassword = hasPassword;
  auto frame = account::ui::makeDialogFrame("seat_adjust_dialog", say(t::kAdjustEndDate, language));
  auto* column = scrollingBody(frame);
  column->pack_start(*line("seat_adjust_explain", say(t::kEndDateExplain, language)),
                     Gtk::PACK_SHRINK);
  auto* cancel =
      account::ui::addDialogButton(frame, "seat_adjust_cancel", say(t::kCancel, language), false);
  auto* save =
      account::ui::addDialogButton(frame, "seat_adjust_confirm", say(t::kSave, language), true);
  save->set_sensitive(false);
  // Each handler first writes its field into the form and then calls this; the other way round the
  // button would lag one change behind.
  const auto check = [form, save] { save->set_sensitive(canSaveSeatAdjustment(*form)); };
  auto* days = field(*column, "seat_adjust_days", say(t::kDaysPlusMinus, language));
  days->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  days->signal_changed().connect([form, days, check] {
    form->days = days->get_text();
    check();
  });
  reasonField(*column, "seat_adjust_reason", say(t::kReason, language),
              [form, check](const std::string& text) {
                form->reason = text;
                check();
              });
  if (hasPassword) {
    auto* password = passwordField(*column, "seat_adjust_password", language);
    password->signal_changed().connect([form, password, check] {
      form->password = password->get_text();
      check();
    });
  } else {
    proofLine(*column, "seat_adjust_provider", language);
  }
  cancel->signal_clicked().connect([&modals] { modals.close(std::string()); });
  save->signal_clicked().connect([&modals] { modals.close(std::string(kYes)); });
  present(modals, frame, [form, done = std::move(done)](std::optional<std::string> result) {
    // The entry is built before the password is wiped, or it would be made from an empty one. The
    // wiping runs on cancel too, where the entry stays empty.
    auto entry = result && *result == kYes ? seatAdjustmentEntry(*form) : std::nullopt;
    // The typed password leaves with the entry only.
    form->password.clear();
    done(std::move(entry));
  });
}

// Follows the end date dialog's pattern, with one form, one check and one closing callback, and
// adds the choice of what happens to the seat.
void presentSeatCreditNoteDialog(common::ui::ModalHost& modals, ::texts::Language language,
                                 const CreditNoteQuestion& question,
                                 std::function<void(std::optional<CreditNoteEntry>)> done) {
  auto form = std::make_shared<CreditNoteForm>();
  form->offerSeatActions = question.offerSeatActions;
  form->hasPassword = question.hasPassword;
  auto frame =
      account::ui::makeDialogFrame("credit_note_dialog", say(t::kIssueCreditNote, language));
  auto* column = scrollingBody(frame);
  const ::texts::TextParam params[] = {{"remaining", question.remaining},
                                       {"currency", question.currency}};
  column->pack_start(*line("credit_note_remaining",
                           ::texts::fillPlaceholders(t::kCreditRemaining.form(language), params)),
                     Gtk::PACK_SHRINK);
  auto* cancel =
      account::ui::addDialogButton(frame, "credit_note_cancel", say(t::kCancel, language), false);
  auto* issue = account::ui::addDialogButton(frame, "credit_note_confirm",
                                             say(t::kIssueCreditNote, language), true);
  issue->set_sensitive(false);
  const auto check = [form, issue] { issue->set_sensitive(canIssueCreditNote(*form)); };
  auto* amount = field(*column, "credit_note_amount",
                       ::texts::fillPlaceholders(t::kAmountOf.form(language), params));
  amount->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  amount->signal_changed().connect([form, amount, check] {
    form->amount = amount->get_text();
    check();
  });
  reasonField(*column, "credit_note_reason", say(t::kReason, language),
              [form, check](const std::string& text) {
                form->reason = text;
                check();
              });
  // The days field stands under the choice and shows only while SHORTEN is chosen.
  auto* daysBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  auto* days = field(*daysBox, "credit_note_days", say(t::kDaysToRemove, language));
  days->set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
  days->signal_changed().connect([form, days, check] {
    form->days = days->get_text();
    check();
  });
  // Set before present() calls show_all(), which would otherwise show the days while another
  // action is chosen.
  daysBox->set_no_show_all(true);
  if (question.offerSeatActions) {
    Gtk::RadioButton::Group group;
    const std::pair<const char*, const ::texts::TextRow*> actions[] = {
        {kSeatActionNone, &t::kSeatKeep},
        {kSeatActionShorten, &t::kSeatShorten},
        {kSeatActionEnd, &t::kSeatEnd}};
    for (const auto& [value, label] : actions) {
      auto* choice = Gtk::make_managed<Gtk::RadioButton>(group, say(*label, language));
      choice->set_name(std::string("credit_note_seat_") + value);
      // Set before the handler is connected, so the starting choice does not run it; until another
      // choice is made, form->seatAction keeps its own default.
      choice->set_active(std::string(value) == kSeatActionNone);
      choice->signal_toggled().connect([form, choice, daysBox, check, action = std::string(value)] {
        // Switching makes two buttons toggle, the one going off and the one going on. Only the
        // latter may act: from keeping the seat to shortening it, the first button's handler
        // returns here and the second's writes the action and shows the days.
        if (!choice->get_active()) return;
        form->seatAction = action;
        if (action == kSeatActionShorten) {
          // show_all() passes over a widget that carries this flag, so it is lifted first.
          daysBox->set_no_show_all(false);
          daysBox->show_all();
        } else {
          // Hiding leaves the typed number in the field and in form->days.
          daysBox->hide();
        }
        check();
      });
      column->pack_start(*choice, Gtk::PACK_SHRINK);
    }
    column->pack_start(*daysBox, Gtk::PACK_SHRINK);
  }
  if (question.hasPassword) {
    auto* password = passwordField(*column, "credit_note_password", language);
    password->signal_changed().connect([form, password, check] {
      form->password = password->get_text();
      check();
    });
  } else {
    proofLine(*column, "credit_note_provider", language);
  }
  cancel->signal_clicked().connect([&modals] { modals.close(std::string()); });
  issue->signal_clicked().connect([&modals] { modals.close(std::string(kYes)); });
  present(modals, frame, [form, done = std::move(done)](std::optional<std::string> result) {
    // Same order as in the end date dialog: entry, wiping, answer. `done` runs last, so the form
    // no longer holds the password while the caller works.
    auto entry = result && *result == kYes ? creditNoteEntry(*form) : std::nullopt;
    form->password.clear();
    done(std::move(entry));
  });
}

}  // namespace billing::ui
