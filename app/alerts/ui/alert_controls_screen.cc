/*
 * Lays out a switch for each tenant notification key and a save button, and keeps them in step
 * with an AlertControlsState. A user's toggle goes into the state, the state's change notice calls
 * render(), and render() writes the values back to the widgets. A flag keeps those writes from
 * being taken for user input. Saving is left to the state, which reports success or failure
 * through hooks that show a snack bar.
 */
#include "alerts/ui/alert_controls_screen.h"

#include <string>
#include <utility>

#include "alerts/admin/alert_controls_texts.h"
#include "alerts/ui/alert_sound_settings_screen.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"

namespace alerts::ui {

namespace {

namespace t = alert_controls_texts;

// Only a heading is set as markup, so its text is escaped first; an ampersand in a translation
// would otherwise break the parsing. Other notes are set as plain text.
Gtk::Label* note(const std::string& name, const std::string& text, bool heading = false) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_name(name);
  if (heading)
    label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  else
    label->set_text(text);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

}  // namespace

AlertControlsScreen::AlertControlsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                         std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      header_("alert_controls", std::move(onBack)) {
  set_name("alert_controls");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(t::kTitle)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  loading_.set_valign(Gtk::ALIGN_CENTER);
  loading_.set_vexpand(true);
  pack_start(loading_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  column_.set_border_width(12);
  common::ui::addScrolled(scroller_, column_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);

  for (std::size_t i = 0; i < kTenantNotificationKeys.size(); ++i) {
    const auto& entry = kTenantNotificationKeys[i];
    // Notes and headings are placed by index, ahead of the row they introduce, so reordering
    // kTenantNotificationKeys means checking kFirstMacdKey and kFirstPriceOiKey as well.
    if (i == kFirstMacdKey)
      column_.pack_start(*note("alert_controls_macd_note", std::string(texts.text(t::kMacdNote))),
                         Gtk::PACK_SHRINK);
    if (i == kFirstPriceOiKey) {
      column_.pack_start(*note("alert_controls_price_oi_heading",
                               std::string(texts.text(t::kPriceOiHeading)), true),
                         Gtk::PACK_SHRINK);
      column_.pack_start(
          *note("alert_controls_price_oi_note", std::string(texts.text(t::kPriceOiNote))),
          Gtk::PACK_SHRINK);
    }
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    const std::string key(entry.key);
    auto* label = note("alert_controls_" + key + "_label", std::string(texts.text(*entry.label)));
    label->set_hexpand(true);
    auto* control = Gtk::make_managed<Gtk::Switch>();
    control->set_name("alert_controls_" + key);
    control->set_valign(Gtk::ALIGN_CENTER);
    // A switch has no text of its own, so assistive tools are given the label's.
    control->get_accessible()->set_name(label->get_text());
    // state_ does not exist yet at this point; the callback reads it when it fires, so no switch
    // may be flipped before the state is created below. The key is captured by value because the
    // local string ends with this pass of the loop.
    control->property_active().signal_changed().connect([this, control, key] {
      if (!rendering_) state_->set(key, control->get_active());
    });
    line->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
    line->pack_start(*control, Gtk::PACK_SHRINK);
    column_.pack_start(*line, Gtk::PACK_SHRINK);
    // Stored at the key's own index, which render() uses to pair each switch with its value.
    switches_[i] = control;
    if (i == 0)
      column_.pack_start(*note("alert_controls_sound_note", std::string(texts.text(t::kSoundNote))),
                         Gtk::PACK_SHRINK);
  }

  save_.set_name("alert_controls_save");
  saveIcon_.set_from_icon_name("document-save-symbolic", Gtk::ICON_SIZE_BUTTON);
  saveLabel_.set_text(std::string(texts.text(t::kSave)));
  saveLine_.pack_start(saveIcon_, Gtk::PACK_SHRINK);
  saveLine_.pack_start(saving_, Gtk::PACK_SHRINK);
  saveLine_.pack_start(saveLabel_, Gtk::PACK_SHRINK);
  save_.add(saveLine_);
  save_.set_halign(Gtk::ALIGN_START);
  save_.get_accessible()->set_name(saveLabel_.get_text());
  save_.signal_clicked().connect([this] { state_->save(); });
  column_.pack_start(save_, Gtk::PACK_SHRINK);

  // Comes before the first render(), which hides the scroller while loading and the save icon
  // while saving; a later show_all() would reveal them again.
  show_all();
  // A client passed in is handed to the session API; without one, the API is built from the
  // session alone.
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // The hooks and the observer capture this screen, which owns the state. The texts are looked up
  // when a hook runs, not captured from the constructor's local reference.
  state_ = std::make_unique<AlertControlsState>(
      std::move(api),
      AlertControlsState::Hooks{
          .failed =
              [this](const platform::Failure& failure) {
                showMessageSnackBar(scope_, texts::localizeErrorMessage(
                                                common::ui::localizationsOf(scope_), failure));
              },
          .saved =
              [this] {
                showMessageSnackBar(
                    scope_, std::string(common::ui::localizationsOf(scope_).text(t::kSaved)));
              }});
  changes_ = state_->observe([this] { render(); });
  // Draws the starting state at once instead of waiting for the first change.
  render();
}

AlertControlsScreen::~AlertControlsScreen() = default;

// Redraws from the state alone, so it can run after any change: loading swaps the scroller for the
// busy indicator, and saving swaps the button's icon for its own.
void AlertControlsScreen::render() {
  const bool loading = state_->loading();
  loading_.setBusy(loading);
  scroller_.set_visible(!loading);
  // set_active() fires the same property signal as a click. Without this flag the value just read
  // from the state would be sent back to it as a user's edit.
  rendering_ = true;
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const bool on = state_->value(kTenantNotificationKeys[i].key);
    // Only a switch that differs is touched, so the others send no needless notifications.
    if (switches_[i]->get_active() != on) switches_[i]->set_active(on);
  }
  rendering_ = false;
  const bool saving = state_->saving();
  saving_.setBusy(saving);
  saveIcon_.set_visible(!saving);
  // Greyed out while saving, so a second click cannot start another save.
  save_.set_sensitive(!saving);
}

}  // namespace alerts::ui
