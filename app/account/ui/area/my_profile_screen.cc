/*
 * Builds every widget once and afterwards only updates them in place from the controller's view. A
 * chosen time zone goes to the controller at once, while the name stays in its entry until Enter
 * or the save button passes it to save(). The widget handlers use controller_, which is created
 * late in the constructor, so they must not fire before then. render() shows either the spinner or
 * the rows, and takes care not to overwrite a name that is being typed.
 */
#include "account/ui/area/my_profile_screen.h"

#include <utility>

#include "account/area/account_area_texts.h"
#include "common/ui/controls/accessible_names.h"

namespace account::ui {

namespace t = area_texts;

MyProfileScreen::MyProfileScreen(common::ui::AppScope& scope, std::optional<core::ApiClient> client)
    : AccountAreaPage(scope, "my-profile-page",
                      std::string(common::ui::localizationsOf(scope).text(t::kMyProfile))),
      save_("my_profile_save", std::string(common::ui::localizationsOf(scope).text(t::kSave)),
            true) {
  const auto& texts = common::ui::localizationsOf(scope);
  spinner_.set_name("my-profile-loading");
  spinner_.set_size_request(32, 32);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_vexpand(true);
  list_.pack_start(spinner_, Gtk::PACK_EXPAND_WIDGET);

  const auto emailRow = makeListRow({.name = "my_profile_email",
                                     .icon = "mail-unread-symbolic",
                                     .title = std::string(texts.text(t::kEmailAddress)),
                                     .subtitle = std::string("-")},
                                    {});
  // The handle is kept so that render() can replace the "-" once the address is known.
  email_ = emailRow;
  rows_.pack_start(*emailRow.widget, Gtk::PACK_SHRINK);

  name_.set_name("my_profile_name");
  name_.set_placeholder_text(std::string(texts.text(t::kName)));
  name_.get_accessible()->set_name(std::string(texts.text(t::kName)));
  name_.set_icon_from_icon_name("contact-new-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  common::ui::markEntryIconsDecorative(name_);
  name_.set_input_hints(Gtk::INPUT_HINT_UPPERCASE_WORDS);
  // Enter follows the same path as a click on the save button below.
  name_.signal_activate().connect([this] { controller_->save(name_.get_text()); });
  auto* nameLabel = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kName)));
  nameLabel->set_xalign(0);
  nameLabel->get_style_context()->add_class("dim-label");
  rows_.pack_start(*nameLabel, Gtk::PACK_SHRINK);
  rows_.pack_start(name_, Gtk::PACK_SHRINK);

  // The row sits in a box of its own so that render() can show or hide it as one unit. Its texts
  // are fixed, so no handle is kept.
  adminRow_.pack_start(*makeListRow({.name = "my_profile_admin",
                                     .icon = "system-users-symbolic",
                                     .title = std::string(texts.text(t::kIsAdmin)),
                                     .subtitle = std::string(texts.text(t::kAdministrator))},
                                    {})
                            .widget,
                       Gtk::PACK_SHRINK);
  rows_.pack_start(adminRow_, Gtk::PACK_SHRINK);
  const auto activeRow = makeListRow({.name = "my_profile_active",
                                      .icon = "emblem-ok-symbolic",
                                      .title = std::string(texts.text(t::kIsActive)),
                                      .subtitle = std::string(texts.text(t::kInactive))},
                                     {});
  active_ = activeRow;
  rows_.pack_start(*activeRow.widget, Gtk::PACK_SHRINK);

  const auto zoneRow = makeListRow({.name = "my_profile_timezone",
                                    .icon = "preferences-system-time-symbolic",
                                    .title = std::string(texts.text(t::kTimezone))},
                                   {});
  rows_.pack_start(*zoneRow.widget, Gtk::PACK_SHRINK);
  zone_ = std::make_unique<common::ui::TimeZonePicker>(common::ui::TimeZonePicker::Config{
      .value = std::string("UTC"),
      .onChange = [this](const std::string& zone) { controller_->chooseTimeZone(zone); },
      .enabled = true,
      .label = std::nullopt,
      .key = "my_profile_timezone_picker"});
  // Named after the row above it, which says what it holds.
  zone_->setAccessibleName(std::string(texts.text(t::kTimezone)));
  rows_.pack_start(*zone_, Gtk::PACK_SHRINK);

  save_.button().set_image_from_icon_name("document-save-symbolic", Gtk::ICON_SIZE_BUTTON);
  save_.button().set_always_show_image(true);
  save_.set_halign(Gtk::ALIGN_START);
  save_.button().signal_clicked().connect([this] { controller_->save(name_.get_text()); });
  rows_.pack_start(save_, Gtk::PACK_SHRINK);
  list_.pack_start(rows_, Gtk::PACK_SHRINK);
  // The order matters. This call shows the whole tree, inner widgets included; the flags set next
  // keep a later show_all() from revealing what render() has hidden. Set earlier, they would make
  // this call skip the three widgets, and the children inside the boxes would stay hidden when
  // render() shows only the boxes.
  show_all();
  spinner_.set_no_show_all(true);
  rows_.set_no_show_all(true);
  adminRow_.set_no_show_all(true);

  auto& scopeRef = scope_;
  controller_ = std::make_unique<MyProfileController>(
      AccountAreaServices{
          scope.states.session, scope.states.locale,
          core::SessionApi(scope.states.session,
                           client.value_or(scope.states.session.restClientOrShared()))},
      MyProfileController::Window{
          .showMessage = [&scopeRef](std::string text) { showAreaMessage(scopeRef, text); }});
  // Subscribed before load(), so that no change load() causes is missed; the render() after it
  // draws the state as it stands, whether or not a change was reported.
  viewChanges_ = controller_->view().observe([this](const auto& view) { render(view); });
  controller_->load();
  render(controller_->view().value());
}

void MyProfileScreen::render(const MyProfileController::View& view) {
  const auto& texts = common::ui::localizationsOf(scope_);
  spinner_.set_visible(view.loading);
  if (view.loading)
    spinner_.start();
  else
    spinner_.stop();
  rows_.set_visible(!view.loading);
  const auto& profile = view.profile;
  // A missing key or a value that is not a boolean counts as false. contains() has to come first,
  // because indexing a const JSON object with an absent key is undefined.
  auto flag = [&](const char* key) {
    return profile.contains(key) && profile[key].is_boolean() && profile[key].get<bool>();
  };
  email_.setSubtitle(profile.contains("email") && profile["email"].is_string()
                         ? profile["email"].get<std::string>()
                         : std::string("-"));
  adminRow_.set_visible(flag("is_admin"));
  active_.setSubtitle(std::string(texts.text(flag("is_active") ? t::kActive : t::kInactive)));
  // The entry is rewritten only when the answers count has moved. With answers at 1 and already
  // shown, a render caused by saving or by a new zone leaves the typed text alone; at 2 the name
  // from the view replaces it. Starting at -1 lets the first render with a count of 0 or more fill
  // the entry.
  if (view.answers != answersShown_) {
    answersShown_ = view.answers;
    name_.set_text(view.name);
  }
  // Setting the picker only on a difference ends the round trip in which a user's choice reaches
  // the controller and comes back here as a view change.
  if (zone_->shownName() != view.timeZone) zone_->setValue(view.timeZone);
  // Both inputs are locked during a save, so what is on screen stays what was submitted.
  name_.set_sensitive(!view.saving);
  zone_->setEnabled(!view.saving);
  save_.setBusy(view.saving);
}

}  // namespace account::ui
