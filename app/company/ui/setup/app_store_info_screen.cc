/*
 * Edits the store name and the texts of each offered language, and saves them together. State
 * changes reach follow(), which refills the fields only when a new answer was applied and
 * refreshes the app ID, readiness line and Save button every time. Language sections are built on
 * first need by languageFields() and afterwards hidden or shown, not destroyed. followName() keeps
 * the fallback name in each section in step with the name being typed.
 */
#include "company/ui/setup/app_store_info_screen.h"

#include <utility>

#include "common/texts/app_localizations.h"
#include "common/ui/controls/showing_viewport.h"
#include "company/company_helpers.h"
#include "company/setup/app_store_info_texts.h"

namespace company::ui {
namespace {

namespace st = store_texts;
// Counted in characters; kNameLimit holds for the common app name and for each language's own
// name.
constexpr int kNameLimit = 30, kShortLimit = 80, kFullLimit = 4000;

::texts::Language languageOf(common::ui::AppScope& scope) {
  return common::ui::localizationsOf(scope).language();
}

// A text view has no length limit of its own, so the excess is erased after each change. With a
// limit of 4000, a paste that makes 4010 characters loses the last 10 of the whole text, even if
// it went into the middle. The erase emits the signal again, but the count is then 4000 and the
// handler stops.
void limitBuffer(Gtk::TextView& view, int limit) {
  auto buffer = view.get_buffer();
  buffer->signal_changed().connect([buffer, limit] {
    if (buffer->get_char_count() > limit)
      buffer->erase(buffer->get_iter_at_offset(limit), buffer->end());
  });
}

}  // namespace

AppStoreInfoScreen::AppStoreInfoScreen(common::ui::AppScope& scope)
    : CompanyFormPage(scope, "company_app_store", std::string(st::kTitle.form(languageOf(scope)))),
      language_(languageOf(scope)),
      state_(
          core::SessionApi(scope.states.session), language_,
          [&scope](const std::string& text) { account::ui::showAreaMessage(scope, text, true); }),
      save_("company_app_store_save", std::string(st::kSave.form(language_)), true) {
  addLine(std::string(st::kIntro.form(language_)));
  appId_.set_name("company_app_store_app_id");
  appId_.set_xalign(0);
  appId_.get_style_context()->add_class("dim-label");
  form_.pack_start(appId_, Gtk::PACK_SHRINK);
  auto* status = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  status->set_name("company_app_store_status");
  ready_.set_name("company_app_store_status_text");
  ready_.set_xalign(0);
  ready_.set_line_wrap(true);
  status->pack_start(readyIcon_, Gtk::PACK_SHRINK);
  status->pack_start(ready_, Gtk::PACK_EXPAND_WIDGET);
  form_.pack_start(*status, Gtk::PACK_SHRINK);
  addField(appName_, "company_app_store_name", std::string(st::kAppName.form(language_)));
  appName_.set_max_length(kNameLimit);
  addLine(std::string(st::kAppNameHelp.form(language_)))
      .get_style_context()
      ->add_class("dim-label");
  appName_.signal_changed().connect([this] { followName(); });
  form_.pack_start(sections_, Gtk::PACK_SHRINK);
  save_.set_halign(Gtk::ALIGN_START);
  save_.button().signal_clicked().connect([this] {
    // Reads every section built so far, hidden ones included. A placeholder is not part of
    // get_text(), so a name left blank is passed on as empty, not as the fallback shown in the
    // field.
    std::map<std::string, StoreListing> listings;
    for (auto& [code, fields] : languages_)
      listings[code] = {fields->name.get_text(), fields->shortText.get_text(),
                        fields->full.get_buffer()->get_text()};
    state_.save(appName_.get_text(), listings);
  });
  form_.pack_start(save_, Gtk::PACK_SHRINK);
  show_all();
  appId_.set_no_show_all(true);
  changes_ = state_.observe([this] { follow(); });
  follow();
  startWith([this] { state_.load(); });
}

// Returns the section of `code`, building it on the first call. A new section is appended to
// sections_, so languages stand in the order they first arrived, while languages_ itself is sorted
// by code.
AppStoreInfoScreen::Language& AppStoreInfoScreen::languageFields(const std::string& code) {
  auto& slot = languages_[code];
  if (slot) return *slot;
  slot = std::make_unique<Language>();
  auto& fields = *slot;
  const auto name = std::string(companyLanguageName(language_, code));
  fields.section = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  fields.heading = Gtk::make_managed<Gtk::Label>();
  fields.heading->set_xalign(0);
  fields.heading->get_style_context()->add_class("title");
  fields.section->pack_start(*fields.heading, Gtk::PACK_SHRINK);
  // Packs only the caption; the caller packs the field, because the full description has to go
  // inside a scrolled window first.
  const auto add = [&](Gtk::Widget& entry, const std::string& key, const std::string& label) {
    auto* caption = Gtk::make_managed<Gtk::Label>(label);
    caption->set_xalign(0);
    caption->set_mnemonic_widget(entry);
    entry.set_name(key);
    entry.get_accessible()->set_name(label);
    fields.section->pack_start(*caption, Gtk::PACK_SHRINK);
  };
  const auto appName = std::string(st::kAppName.form(language_));
  add(fields.name, "company_app_store_name_" + code, appName + " (" + name + ")");
  fields.name.set_max_length(kNameLimit);
  fields.section->pack_start(fields.name, Gtk::PACK_SHRINK);
  fields.help = Gtk::make_managed<Gtk::Label>();
  fields.help->set_xalign(0);
  fields.help->set_line_wrap(true);
  fields.help->get_style_context()->add_class("dim-label");
  fields.section->pack_start(*fields.help, Gtk::PACK_SHRINK);
  add(fields.shortText, "company_app_store_short_" + code, std::string(st::kShort.form(language_)));
  fields.shortText.set_max_length(kShortLimit);
  fields.section->pack_start(fields.shortText, Gtk::PACK_SHRINK);
  add(fields.full, "company_app_store_full_" + code, std::string(st::kFull.form(language_)));
  fields.full.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  // Tab moves the focus on instead of being typed into the text.
  fields.full.set_accepts_tab(false);
  limitBuffer(fields.full, kFullLimit);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_shadow_type(Gtk::SHADOW_IN);
  // The box grows with its text from 80 to 240 pixels and scrolls beyond that.
  scroll->set_min_content_height(4 * 20);
  scroll->set_max_content_height(12 * 20);
  scroll->set_propagate_natural_height(true);
  common::ui::addScrolled(*scroll, fields.full);
  fields.section->pack_start(*scroll, Gtk::PACK_SHRINK);
  sections_.pack_start(*fields.section, Gtk::PACK_SHRINK);
  fields.section->show_all();
  // The flag has to follow show_all(), which skips a widget that carries it. From then on a
  // show_all() on a container cannot reveal a section that follow() has hidden.
  fields.section->set_no_show_all(true);
  return fields;
}

void AppStoreInfoScreen::followName() {
  const auto fallback = storeNameFallback(appName_.get_text(), state_.info().defaultAppName);
  for (auto& [code, fields] : languages_) {
    fields->name.set_placeholder_text(fallback);
    fields->help->set_text(std::string(st::kOptionalA.form(language_)) + fallback +
                           std::string(st::kOptionalB.form(language_)));
  }
}

void AppStoreInfoScreen::follow() {
  if (!state_.loading()) showForm();
  const auto& info = state_.info();
  // Other changes, such as a save starting, also land here; refilling on those would overwrite
  // what the member has typed since the last answer.
  if (state_.applied() != shown_) {
    shown_ = state_.applied();
    appName_.set_text(info.appName);
    appName_.set_placeholder_text(info.defaultAppName);
    // Hiding all first leaves visible just the languages of this answer; a dropped one keeps its
    // widgets for a later return.
    for (auto& [code, fields] : languages_) fields->section->hide();
    for (const auto& code : info.languages) {
      auto& fields = languageFields(code);
      // Every code in info.languages needs an entry in info.listings, since at() throws on a
      // missing key.
      const auto& listing = info.listings.at(code);
      fields.heading->set_text(std::string(companyLanguageName(language_, code)) +
                               (code == info.defaultLanguage
                                    ? std::string(st::kDefault.form(language_))
                                    : std::string()));
      fields.name.set_text(listing.appName);
      fields.shortText.set_text(listing.shortDescription);
      fields.full.get_buffer()->set_text(listing.fullDescription);
      fields.section->show();
    }
    // Setting appName_ above may already have run this, but before new sections existed, and not
    // at all if the text stayed the same while the default name changed.
    followName();
  }
  appId_.set_visible(info.appId.has_value());
  if (info.appId) appId_.set_text(std::string(st::kAppIdPrefix.form(language_)) + *info.appId);
  readyIcon_.set_from_icon_name(info.ready ? "emblem-ok-symbolic" : "dialog-information-symbolic",
                                Gtk::ICON_SIZE_BUTTON);
  // The opposite class goes first, so the icon does not carry both when readiness changes.
  readyIcon_.get_style_context()->remove_class(info.ready ? "warning" : "success");
  readyIcon_.get_style_context()->add_class(info.ready ? "success" : "warning");
  ready_.set_text(std::string((info.ready ? st::kReady : st::kNotReady).form(language_)));
  save_.setBusy(state_.saving(), state_.loaded());
}

}  // namespace company::ui
