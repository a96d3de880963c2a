/*
 * Builds the settings rows once in the constructor, then lets render() derive what they show from
 * a few fields: enabled_, mutedUntil_, beeps_, busy_, previewPlaying_ and the loaded settings_.
 * Handlers follow one pattern: change a field, tell the service, and call render(), which is also
 * run when the alarm starts or stops. Because render() sets the switch and the combo itself,
 * rendering_ keeps those updates from coming back as the member's choices. Service calls that
 * answer later carry a weak reference to alive_, so an answer that arrives after the page has
 * closed is dropped.
 */
#include "alerts/ui/alert_sound_settings_screen.h"

#include <initializer_list>
#include <utility>

#include "alerts/sounds/alert_sound_texts.h"
#include "common/debug_log.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"

namespace alerts::ui {

namespace t = alert_sound_texts;

namespace {

// The first part of each pair serves twice: it ends the menu item's widget name and it is the key
// that mute() compares. A new duration needs a branch in mute() as well, because a key it does not
// know is treated as "tomorrow".
constexpr std::pair<const char*, const texts::TextRow*> kMuteChoices[] = {
    {"1h", &t::kMuteHour}, {"8h", &t::kMuteEightHours}, {"tomorrow", &t::kMuteTomorrow}};

// The widget name is the stem for both labels: "alert-sounds-mute" gives "alert-sounds-mute-title"
// and "alert-sounds-mute-subtitle".
void setUpWords(Gtk::Label& title, Gtk::Label& subtitle, const std::string& name) {
  title.set_xalign(0);
  title.set_name(name + "-title");
  subtitle.set_xalign(0);
  subtitle.set_line_wrap(true);
  subtitle.set_name(name + "-subtitle");
  subtitle.get_style_context()->add_class("dim-label");
}

}  // namespace

void showMessageSnackBar(common::ui::AppScope& scope, const std::string& text) {
  common::ui::MessageBarMessage message;
  message.text = text;
  message.duration = common::ui::MessageBarMessage::kDefaultDuration;
  scope.messageBar.show(std::move(message));
}

AlertSoundSettingsScreen::AlertSoundSettingsScreen(common::ui::AppScope& scope,
                                                   AlertSoundService& service,
                                                   std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      service_(service),
      header_("alert-sounds", std::move(onBack)) {
  set_name("alert-sound-settings");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = words();
  header_.setTitle(std::string(texts.text(t::kTitle)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  // With no sideways scrolling the column gets the width of the page, so long subtitles wrap
  // instead of running out of view.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  column_.set_border_width(12);
  common::ui::addScrolled(scroller_, column_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);

  // 1: the switch.
  switchRow_.set_border_width(8);
  switchIcon_.set_pixel_size(24);
  switchTitle_.set_text(std::string(texts.text(t::kSwitch)));
  setUpWords(switchTitle_, switchSubtitle_, "alert-sounds-enabled");
  switchWords_.pack_start(switchTitle_, Gtk::PACK_SHRINK);
  switchWords_.pack_start(switchSubtitle_, Gtk::PACK_SHRINK);
  switch_.set_name("alert-sounds-enabled");
  switch_.set_valign(Gtk::ALIGN_CENTER);
  // The property changes both on a click and on set_active() in render(). Without the rendering_
  // test, drawing the page would store the setting again and call render() from inside itself.
  switch_.property_active().signal_changed().connect([this] {
    if (!rendering_) switchSound(switch_.get_active());
  });
  switchRow_.pack_start(switchIcon_, Gtk::PACK_SHRINK);
  switchRow_.pack_start(switchWords_, Gtk::PACK_EXPAND_WIDGET);
  switchRow_.pack_end(switch_, Gtk::PACK_SHRINK);
  column_.pack_start(switchRow_, Gtk::PACK_SHRINK);

  // 2: the mute menu.
  muteButton_.set_name("alert-sounds-mute");
  muteButton_.set_relief(Gtk::RELIEF_NONE);
  muteIcon_.set_from_icon_name("alarm-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  muteTitle_.set_text(std::string(texts.text(t::kMute)));
  setUpWords(muteTitle_, muteSubtitle_, "alert-sounds-mute");
  muteWords_.pack_start(muteTitle_, Gtk::PACK_SHRINK);
  muteWords_.pack_start(muteSubtitle_, Gtk::PACK_SHRINK);
  muteLine_.pack_start(muteIcon_, Gtk::PACK_SHRINK);
  muteLine_.pack_start(muteWords_, Gtk::PACK_EXPAND_WIDGET);
  auto* opens = Gtk::make_managed<Gtk::Image>();
  opens->set_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_BUTTON);
  muteLine_.pack_end(*opens, Gtk::PACK_SHRINK);
  muteButton_.add(muteLine_);
  for (const auto& [value, label] : kMuteChoices) {
    auto* choice = Gtk::make_managed<Gtk::ModelButton>();
    choice->set_name(std::string("alert-sounds-mute:") + value);
    choice->property_text() = std::string(texts.text(*label));
    // The menu closes itself on a choice.
    choice->signal_clicked().connect([this, value = std::string(value)] { mute(value); });
    muteChoices_.pack_start(*choice, Gtk::PACK_SHRINK);
  }
  muteChoices_.set_border_width(6);
  // The popover's contents are not among the page's own children, so the show_all() further down
  // does not reach them.
  muteChoices_.show_all();
  muteMenu_.add(muteChoices_);
  muteMenu_.set_name("alert-sounds-mute-menu");
  muteButton_.set_popover(muteMenu_);
  column_.pack_start(muteButton_, Gtk::PACK_SHRINK);

  // 3, 4.
  buildRow(resume_, "alert-sounds-resume", "audio-volume-high-symbolic", t::kResume);
  // The handler is connected here and not in buildRow(), which knows nothing of what a row does.
  resume_.button.signal_clicked().connect([this] { resume(); });
  buildRow(stopAlarm_, "alert-sounds-stop-alarm", "media-playback-stop-symbolic", t::kStopAlarm);
  stopAlarm_.button.signal_clicked().connect([this] { service_.stopAlarmSound(); });
  column_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  // 5: the current sound.
  buildRow(current_, "alert-sounds-current", "folder-music-symbolic", t::kCurrentSound);
  auto* chevron = Gtk::make_managed<Gtk::Image>();
  chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
  // buildRow() has already filled the line from the start, so packing at the end puts the arrow at
  // the far side of the words.
  current_.line.pack_end(*chevron, Gtk::PACK_SHRINK);
  current_.button.signal_clicked().connect([this] { chooseFile(); });
  column_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  // 6: the beep count.
  beepRow_.set_border_width(8);
  beepIcon_.set_from_icon_name("view-list-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  beepTitle_.set_text(std::string(texts.text(t::kBeepCount)));
  beepTitle_.set_xalign(0);
  beepTitle_.set_name("alert-sounds-beep-count-title");
  // Row numbers start at 0 and counts at 1, so row 2 means 3 beeps. render() subtracts one and
  // chooseBeepCount() adds it back; the two must stay in step with this list.
  for (int n = 1; n <= kMaxAlertBeepCount; ++n) beepCount_.append(std::to_string(n));
  beepCount_.set_name("alert-sounds-beep-count");
  beepCount_.set_valign(Gtk::ALIGN_CENTER);
  beepCount_.signal_changed().connect([this] {
    if (!rendering_) chooseBeepCount();
  });
  beepRow_.pack_start(beepIcon_, Gtk::PACK_SHRINK);
  beepRow_.pack_start(beepTitle_, Gtk::PACK_EXPAND_WIDGET);
  beepRow_.pack_end(beepCount_, Gtk::PACK_SHRINK);
  column_.pack_start(beepRow_, Gtk::PACK_SHRINK);
  column_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  // 7, 8.
  buildRow(preview_, "alert-sounds-preview", "media-playback-start-symbolic", t::kPlay);
  preview_.button.signal_clicked().connect([this] { togglePreview(); });
  buildRow(useDefault_, "alert-sounds-default", "edit-undo-symbolic", t::kUseDefault);
  useDefault_.button.signal_clicked().connect([this] { restoreDefault(); });

  // The reported value is ignored because render() asks the service for the alarm's state itself.
  // It can also cope with settings_ still being empty, which it is until the load below.
  alarmWatch_ = service_.observeAlarmSoundPlaying([this](bool) { render(); });
  // This comes before the no-show-all flags so that the icons and labels inside the optional rows
  // are marked visible too. Later, making such a row's button visible is then enough to reveal its
  // contents.
  show_all();
  // Shown only in some states: render() decides, not a show_all() of the window.
  for (Gtk::Widget* part : std::initializer_list<Gtk::Widget*>{
           &muteSubtitle_, &resume_.button, &resume_.subtitle, &preview_.subtitle,
           &useDefault_.button, &useDefault_.subtitle})
    part->set_no_show_all(true);
  // The store answers at once; the page has no loading state to show.
  settings_ = service_.loadAlertSoundSettings(email());
  beeps_ = settings_->beepCount;
  enabled_ = settings_->enabled;
  mutedUntil_ = settings_->mutedUntil;
  render();
}

AlertSoundSettingsScreen::~AlertSoundSettingsScreen() {
  // Dropped before the service is called, so that a preview callback set off by this stop finds
  // the page gone and leaves its fields alone. The callback given to the stop itself captures
  // nothing of the page and may run at any later time.
  alive_.reset();
  service_.stopActiveAlertSound([](platform::Result<void> stopped) {
    if (!stopped) common::logDebug("Alert sound preview not stopped: " + stopped.error().message);
  });
}

const texts::AppLocalizations& AlertSoundSettingsScreen::words() const {
  return common::ui::localizationsOf(scope_);
}

// Read from the session at each call and not kept, so a request goes out under the account the
// session holds at that moment.
AlertSoundService::Email AlertSoundSettingsScreen::email() const {
  return scope_.states.session.fields().email;
}

// Appends the row to column_ at once, so the order of the calls in the constructor is the order on
// the page. The row must be a member of the page, since its widgets are packed by reference and
// have to live as long as the column.
void AlertSoundSettingsScreen::buildRow(Row& row, const std::string& name, const char* icon,
                                        const texts::TextRow& title) {
  row.button.set_name(name);
  row.button.set_relief(Gtk::RELIEF_NONE);
  row.icon.set_from_icon_name(icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  row.title.set_text(std::string(words().text(title)));
  setUpWords(row.title, row.subtitle, name);
  row.words.pack_start(row.title, Gtk::PACK_SHRINK);
  row.words.pack_start(row.subtitle, Gtk::PACK_SHRINK);
  row.line.pack_start(row.icon, Gtk::PACK_SHRINK);
  row.line.pack_start(row.words, Gtk::PACK_EXPAND_WIDGET);
  row.button.add(row.line);
  column_.pack_start(row.button, Gtk::PACK_SHRINK);
}

// Brings the widgets into line with the fields and stores nothing. It may be called as often as
// needed, and must run after any change to a field that it reads.
void AlertSoundSettingsScreen::render() {
  rendering_ = true;
  const auto& texts = words();
  // A scratch value with just the two fields filled in lets the page use the shared mute rule on
  // its current state, not on the settings as they were loaded.
  AlertSoundSettings shown;
  shown.enabled = enabled_;
  shown.mutedUntil = mutedUntil_;
  const bool muted = isAlertSoundMuted(shown, scope_.clock.now());
  const auto mutedLine =
      muted ? std::string(texts.text(t::kMutedUntil)) + formatMuteUntil(*mutedUntil_) : "";

  switch_.set_active(enabled_);
  switch_.set_sensitive(!busy_);
  switchIcon_.set_from_icon_name(
      enabled_ ? "audio-volume-high-symbolic" : "audio-volume-muted-symbolic",
      Gtk::ICON_SIZE_LARGE_TOOLBAR);
  // Off wins over muted: with the switch off and a mute still running, the line says off. The
  // mute's end shows here only while the switch is on.
  switchSubtitle_.set_text(!enabled_ ? std::string(texts.text(t::kOffLine))
                           : muted   ? mutedLine
                                     : std::string(texts.text(t::kOnLine)));

  // A mute means something only while sounds are on, and mute() repeats the same test before it
  // acts.
  muteButton_.set_sensitive(enabled_ && !busy_);
  muteSubtitle_.set_text(mutedLine);
  muteSubtitle_.set_visible(muted);

  resume_.button.set_visible(muted);
  resume_.button.set_sensitive(!busy_);
  resume_.subtitle.set_visible(false);

  const bool ringing = service_.alarmSoundPlaying();
  // Unlike the rows around it, this one ignores busy_, so a sounding alarm can be stopped while a
  // sound is being chosen.
  stopAlarm_.button.set_sensitive(ringing);
  stopAlarm_.subtitle.set_text(std::string(texts.text(ringing ? t::kStopsAlarm : t::kNoAlarm)));

  std::string sound;
  // A ringtone is looked at first, then a custom file, and the default beeps come last. With
  // neither chosen and beeps_ at 3, the line is the default text followed by "3". A missing name
  // leaves the part after the colon empty.
  if (settings_ && settings_->hasRingtone())
    sound = std::string(texts.text(t::kRingtone)) + ": " + settings_->ringtoneName.value_or("");
  else if (settings_ && settings_->hasCustomSound())
    sound = std::string(texts.text(t::kCustom)) + ": " + settings_->customSoundName.value_or("");
  else
    sound = std::string(texts.text(t::kDefaultCountLine)) + std::to_string(beeps_);
  current_.subtitle.set_text(sound);
  current_.button.set_sensitive(!busy_);

  // Setting another row emits the combo's changed signal, which the rendering_ test in the
  // constructor swallows.
  beepCount_.set_active(beeps_ - 1);
  beepCount_.set_sensitive(!busy_);

  preview_.title.set_text(std::string(texts.text(previewPlaying_ ? t::kStop : t::kPlay)));
  preview_.icon.set_from_icon_name(
      previewPlaying_ ? "media-playback-stop-symbolic" : "media-playback-start-symbolic",
      Gtk::ICON_SIZE_LARGE_TOOLBAR);
  preview_.subtitle.set_visible(false);
  preview_.button.set_sensitive(!busy_);

  // With the default in use there is nothing to go back to, so the row is hidden and not merely
  // greyed out.
  useDefault_.button.set_visible(settings_ &&
                                 (settings_->hasCustomSound() || settings_->hasRingtone()));
  useDefault_.button.set_sensitive(!busy_);
  useDefault_.subtitle.set_visible(false);
  // A reader hears each row by its title, then what its line says.
  const auto name = [](Gtk::Widget& control, const Gtk::Label& title, const Gtk::Label& line) {
    control.get_accessible()->set_name(title.get_text());
    // A hidden line may still hold its earlier text, so its description is cleared instead of
    // being read out.
    control.get_accessible()->set_description(line.get_visible() ? line.get_text() : "");
  };
  name(switch_, switchTitle_, switchSubtitle_);
  name(muteButton_, muteTitle_, muteSubtitle_);
  for (Row* row : {&resume_, &stopAlarm_, &current_, &preview_, &useDefault_})
    name(row->button, row->title, row->subtitle);
  common::ui::nameCombo(beepCount_, beepTitle_.get_text());
  // Cleared last. A return added anywhere above would leave the flag set, and the switch and the
  // combo would then ignore the member.
  rendering_ = false;
}

// Leaves mutedUntil_ as it is: switching the sound off and on again does not by itself cancel a
// mute.
void AlertSoundSettingsScreen::switchSound(bool on) {
  enabled_ = on;
  service_.setAlertSoundEnabled(email(), on);
  if (!on) service_.stopActiveAlertSound([](platform::Result<void>) {});
  render();
}

void AlertSoundSettingsScreen::mute(const std::string& choice) {
  // Tested again here because the open menu's items are not made insensitive by render(), which
  // greys out just the button.
  if (!enabled_ || busy_) return;
  const auto now = scope_.clock.now();
  // Counted from now and not from a mute already running. At 14:30 "1h" gives 15:30 and "8h" gives
  // 22:30, and picking "1h" again at 15:00 gives 16:00, not 16:30. The remaining choice ends where
  // the next local day starts.
  const auto until = choice == "1h"   ? now + std::chrono::hours(1)
                     : choice == "8h" ? now + std::chrono::hours(8)
                                      : startOfNextLocalDay(now);
  mutedUntil_ = until;
  render();
  service_.muteAlertSoundUntil(email(), until);
  service_.stopActiveAlertSound([](platform::Result<void>) {});
}

void AlertSoundSettingsScreen::resume() {
  if (busy_) return;
  // Emptying the field is what makes render() hide this row and the mute's subtitle.
  mutedUntil_.reset();
  render();
  service_.clearAlertSoundMute(email());
}

void AlertSoundSettingsScreen::chooseBeepCount() {
  const int chosen = beepCount_.get_active_row_number() + 1;
  // A combo with no active row reports -1, which becomes 0 here and is ignored. A choice equal to
  // the present count is not stored again.
  if (chosen < 1 || chosen == beeps_) return;
  beeps_ = chosen;
  service_.setAlertSoundBeepCount(email(), chosen);
  render();
}

// busy_ goes up before the dialog opens and comes down in the timer at the end, whichever way the
// choice went. Meanwhile most controls are insensitive, and the handlers that test busy_ return at
// once.
void AlertSoundSettingsScreen::chooseFile() {
  if (busy_) return;
  busy_ = true;
  render();
  service_.pickCustomAlertSound(
      email(), [this, alive = std::weak_ptr<char>(alive_)](
                   platform::Result<std::optional<AlertSoundSettings>> picked) {
        // Must come before anything that touches the page: the dialog can outlast it, and `this`
        // would then point to a destroyed object.
        if (alive.expired()) return;
        if (!picked) {
          common::logDebug("Alert sound not chosen: " + picked.error().message);
          showMessageSnackBar(scope_, std::string(words().text(t::kUnusable)));
        } else if (*picked) {
          settings_ = **picked;
          showMessageSnackBar(scope_, std::string(words().text(t::kSelected)));
        }
        // Shows the new sound's name already, with the controls still insensitive until the timer
        // runs.
        render();
        settle_ = scope_.clock.after(kPickSettle, [this] {
          busy_ = false;
          render();
        });
      });
}

void AlertSoundSettingsScreen::togglePreview() {
  if (busy_) return;
  if (previewPlaying_) {
    service_.stopActiveAlertSound(
        [this, alive = std::weak_ptr<char>(alive_)](platform::Result<void>) {
          if (alive.expired()) return;
          // The row keeps offering Stop until the service has answered, whether or not the stop
          // succeeded.
          previewPlaying_ = false;
          render();
        });
    return;
  }
  // Set before the call, so a second press while the sound is still starting counts as a stop and
  // not as another start.
  previewPlaying_ = true;
  render();
  service_.playAlertSound(
      email(), [this, alive = std::weak_ptr<char>(alive_)](platform::Result<void> done) {
        // Logged before the page is checked, since the log needs nothing from it; the message bar
        // and the fields do.
        if (!done) common::logDebug("Unable to play alert sound preview: " + done.error().message);
        if (alive.expired()) return;
        if (!done) showMessageSnackBar(scope_, std::string(words().text(t::kUnusable)));
        previewPlaying_ = false;
        render();
      });
}

void AlertSoundSettingsScreen::restoreDefault() {
  if (busy_) return;
  busy_ = true;
  render();
  service_.restoreDefaultAlertSound(email());
  // Clears the chosen sound on the page. The switch, the mute and the beep count are kept in their
  // own fields and stay as they were.
  settings_ = AlertSoundSettings{};
  showMessageSnackBar(scope_, std::string(words().text(t::kRestored)));
  busy_ = false;
  render();
}

}  // namespace alerts::ui
