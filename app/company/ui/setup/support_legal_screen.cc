/*
 * Two forms over PublicInfoState are built here, one for the support and legal fields and one for
 * the public Telegram link. Each constructor lays out its widgets, subscribes follow() to the
 * state and then arranges the load. From then on data runs in a circle: the state reports a
 * change, follow() copies it to the widgets, and Save hands the typed text back to the state. The
 * applied() counter, remembered in shown_, tells follow() when there are new values to write, so
 * other changes leave the typing alone.
 */
#include "company/ui/setup/support_legal_screen.h"

#include <utility>

#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/ui/controls/showing_viewport.h"
#include "company/setup/support_legal_texts.h"

namespace company::ui {
namespace {

namespace st = support_texts;

::texts::Language languageOf(common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

// The returned function keeps a reference to scope, so scope has to outlive the state that holds
// it.
std::function<void(const std::string&)> messages(common::ui::AppScope& scope) {
  return [&scope](const std::string& text) { account::ui::showAreaMessage(scope, text, true); };
}

}  // namespace

// The title asks languageOf(scope) because the base is built before language_ exists. The members
// follow in declaration order, so language_ is ready for state_ and save_. changes_ is declared
// last and is therefore destroyed before the state and the widgets follow() uses.
SupportLegalScreen::SupportLegalScreen(common::ui::AppScope& scope)
    : CompanyFormPage(scope, "company_support_legal",
                      std::string(st::kTitle.form(languageOf(scope)))),
      language_(languageOf(scope)),
      state_(PublicInfoState::Form::Support, core::SessionApi(scope.states.session), scope.siteInfo,
             language_, messages(scope)),
      save_("company_support_legal_save", std::string(st::kSave.form(language_)), true) {
  addLine(std::string(st::kIntro.form(language_)));
  // Position ties everything together: keys, labels, hints, entries_, SupportValues and support()
  // share one order, with the email at 0 and the three addresses at 1 to 3. Reordering one of them
  // alone would save a value under another field.
  static constexpr std::array<const char*, 4> kKeys{"company_support_email", "company_privacy_url",
                                                    "company_terms_url",
                                                    "company_account_deletion_url"};
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    addField(entries_[i], kKeys[i], std::string(st::kLabels[i].form(language_)),
             std::string(st::kHints[i]));
    // The purpose is only a hint to input methods such as on-screen keyboards; GTK does not check
    // the text against it.
    entries_[i].set_input_purpose(i == 0 ? Gtk::INPUT_PURPOSE_EMAIL : Gtk::INPUT_PURPOSE_URL);
  }
  save_.set_halign(Gtk::ALIGN_START);
  save_.button().signal_clicked().connect([this] {
    SupportValues values;
    for (std::size_t i = 0; i < entries_.size(); ++i) values[i] = entries_[i].get_text();
    // The second argument carries the Telegram values, which this form does not have; the section
    // below leaves the first one empty in the same way.
    state_.save(values, {});
  });
  form_.pack_start(save_, Gtk::PACK_SHRINK);
  show_all();
  // Subscribed before the load is arranged, so no change the load causes is missed. The direct
  // follow() gives the widgets their first state without waiting for a change.
  changes_ = state_.observe([this] { follow(); });
  follow();
  startWith([this] { state_.load(); });
}

void SupportLegalScreen::follow() {
  if (!state_.loading()) showForm();
  // Rewriting the entries on every change would wipe out what the user is typing, for instance
  // when a save starts. If applied() goes from 0 to 1, the entries are filled once and shown_
  // becomes 1; later changes that leave it at 1 do not touch them.
  if (state_.applied() != shown_) {
    shown_ = state_.applied();
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].set_text(state_.support()[i]);
  }
  save_.setBusy(state_.saving(), state_.loaded());
}

// A stack shows one of three children, "loading", "error" or "fields", and follow() picks which.
// The heading and the intro stay outside the stack, so they remain visible in each case.
PublicInfoSection::PublicInfoSection(common::ui::AppScope& scope)
    : language_(languageOf(scope)),
      state_(PublicInfoState::Form::Telegram, core::SessionApi(scope.states.session),
             scope.siteInfo, language_, messages(scope)),
      save_("company_telegram_link_save", std::string(st::kSave.form(language_)), true) {
  set_name("company_telegram_link_section");
  set_margin_start(16);
  set_margin_end(16);
  set_margin_top(16);
  set_margin_bottom(16);
  get_style_context()->add_class("card");
  column_.set_border_width(16);
  auto* heading = Gtk::make_managed<Gtk::Label>(std::string(st::kTelegramHeading.form(language_)));
  heading->set_xalign(0);
  heading->get_style_context()->add_class("title");
  auto* intro = Gtk::make_managed<Gtk::Label>(std::string(st::kTelegramIntro.form(language_)));
  intro->set_xalign(0);
  intro->set_line_wrap(true);
  column_.pack_start(*heading, Gtk::PACK_SHRINK);
  column_.pack_start(*intro, Gtk::PACK_SHRINK);
  auto* spinner = cards::ui::busyIndicator("company_telegram_link_loading", 24);
  spinner->set_halign(Gtk::ALIGN_START);
  body_.add(*spinner, "loading");
  error_.set_name("company_telegram_link_error");
  error_.set_xalign(0);
  error_.set_line_wrap(true);
  error_.get_style_context()->add_class("error");
  body_.add(error_, "error");
  // Takes a plain Gtk::Widget because it serves both the entries and the text view. The label row
  // is used twice, as the visible caption and as the accessible name.
  const auto field = [this](Gtk::Widget& entry, const char* key, const ::texts::TextRow& label) {
    auto* caption = Gtk::make_managed<Gtk::Label>(std::string(label.form(language_)));
    caption->set_xalign(0);
    caption->set_mnemonic_widget(entry);
    entry.set_name(key);
    entry.get_accessible()->set_name(std::string(label.form(language_)));
    fields_.pack_start(*caption, Gtk::PACK_SHRINK);
    fields_.pack_start(entry, Gtk::PACK_SHRINK);
  };
  field(url_, "company_telegram_url", st::kTelegramLabels[0]);
  url_.set_input_purpose(Gtk::INPUT_PURPOSE_URL);
  url_.set_placeholder_text("https://t.me/example_channel");
  field(title_, "company_telegram_title", st::kTelegramLabels[1]);
  description_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  // Tab moves the focus on to the next widget instead of typing a tab character.
  description_.set_accepts_tab(false);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_shadow_type(Gtk::SHADOW_IN);
  common::ui::addScrolled(*scroll, description_);
  // Three lines high.
  scroll->set_size_request(-1, 3 * 20 + 8);
  field(description_, "company_telegram_description", st::kTelegramLabels[2]);
  fields_.remove(description_);
  fields_.pack_start(*scroll, Gtk::PACK_SHRINK);
  save_.set_halign(Gtk::ALIGN_START);
  save_.button().signal_clicked().connect([this] {
    // The order address, title, description is the one follow() reads back from telegram()[0] to
    // [2]. The text goes out as typed; nothing is trimmed here.
    state_.save({}, {url_.get_text(), title_.get_text(), description_.get_buffer()->get_text()});
  });
  fields_.pack_start(save_, Gtk::PACK_SHRINK);
  body_.add(fields_, "fields");
  column_.pack_start(body_, Gtk::PACK_SHRINK);
  add(column_);
  show_all();
  // Comes after show_all() because a GtkStack switches only to a child that is itself visible.
  // follow() is not called here, so the spinner stays until the state reports its first change.
  body_.set_visible_child("loading");
  changes_ = state_.observe([this] { follow(); });
  start_.afterFirstFrame([this] { state_.load(); });
}

PublicInfoSection::~PublicInfoSection() = default;

void PublicInfoSection::follow() {
  // During a load the stack keeps the child it has, so a repeated load does not flash back to the
  // spinner.
  if (!state_.loading()) {
    if (state_.loadError()) {
      error_.set_text(*state_.loadError());
      body_.set_visible_child("error");
    } else {
      body_.set_visible_child("fields");
    }
  }
  if (state_.applied() != shown_) {
    shown_ = state_.applied();
    url_.set_text(state_.telegram()[0]);
    title_.set_text(state_.telegram()[1]);
    description_.get_buffer()->set_text(state_.telegram()[2]);
  }
  save_.setBusy(state_.saving(), state_.loaded());
}

namespace {

// The list takes over the managed section, so the section lives as long as the page.
class TelegramGroupsPage : public account::ui::AccountAreaPage {
 public:
  explicit TelegramGroupsPage(common::ui::AppScope& scope)
      : AccountAreaPage(scope, "company_telegram_groups",
                        std::string(st::kTelegramGroups.form(languageOf(scope)))) {
    list_.pack_start(*Gtk::make_managed<PublicInfoSection>(scope), Gtk::PACK_SHRINK);
    show_all();
  }
};

}  // namespace

// Returned as a plain widget, which lets the page class stay private to this file.
std::unique_ptr<Gtk::Widget> telegramGroupsPage(common::ui::AppScope& scope) {
  return std::make_unique<TelegramGroupsPage>(scope);
}

}  // namespace company::ui
