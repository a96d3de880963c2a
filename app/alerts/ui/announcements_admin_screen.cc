/*
 * Joins the speed, message and list widgets to one AnnouncementsAdminState. Handlers pass input to
 * the state, and a change in it comes back through render() for the fixed controls and through the
 * page's rebuild callback. buildBody() makes the list's rows, using shownRows_ to tell whether
 * they are still current. rendering_ marks changes made by the code itself, so that they are not
 * taken for the user's. The state must exist before begin(), whose callbacks use it at once
 * without a null check.
 */
#include "alerts/ui/announcements_admin_screen.h"

#include <cmath>
#include <string>
#include <utility>

#include "alerts/admin/announcements_admin_texts.h"
#include "alerts/ui/alert_sound_settings_screen.h"
#include "common/texts/error_localizer.h"
#include "core/session/session_api.h"

namespace alerts::ui {

namespace {

namespace t = announcements_admin_texts;

Gtk::Label* managedLabel(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

// Puts the icon and the busy indicator side by side in the button, so that render() can hide one
// while the other runs. Only the text label is made here; the other widgets belong to the caller
// and must live as long as the button is in use.
void buttonLine(Gtk::Button& button, Gtk::Box& line, Gtk::Image& icon, const char* iconName,
                cards::ui::BusyIndicator& busy, const std::string& text) {
  icon.set_from_icon_name(iconName, Gtk::ICON_SIZE_BUTTON);
  line.pack_start(icon, Gtk::PACK_SHRINK);
  line.pack_start(busy, Gtk::PACK_SHRINK);
  line.pack_start(*Gtk::make_managed<Gtk::Label>(text), Gtk::PACK_SHRINK);
  button.add(line);
}

}  // namespace

// The slider's adjustment ends with a page size of 0. GTK limits a value to the upper bound less
// the page size, so any other size would keep the slider from reaching kMaxTickerSpeed.
AnnouncementsAdminScreen::AnnouncementsAdminScreen(common::ui::AppScope& scope,
                                                   std::function<void()> onBack,
                                                   std::optional<core::ApiClient> client)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = "announcements_admin",
                  .title = std::string(common::ui::localizationsOf(scope).text(t::kTitle)),
                  .onBack = std::move(onBack),
                  .refreshName = "announcements_admin_refresh",
                  .refreshLabel = std::string(common::ui::localizationsOf(scope).text(t::kRefresh)),
                  .columnSpacing = 8,
                  .bodyName = "announcements_admin_list",
                  .bodyBorder = 0,
                  .bodySpacing = 0,
                  .bodyExpands = false}),
      scope_(scope),
      slider_(
          Gtk::Adjustment::create(kDefaultTickerSpeed, kMinTickerSpeed, kMaxTickerSpeed, 5, 5, 0)) {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto& column_ = column();

  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_name("announcements_admin_speed_heading");
  heading->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(t::kSpeedHeading))) +
                      "</b>");
  heading->set_xalign(0);
  column_.pack_start(*heading, Gtk::PACK_SHRINK);
  column_.pack_start(
      *managedLabel("announcements_admin_speed_note", std::string(texts.text(t::kSpeedNote))),
      Gtk::PACK_SHRINK);
  column_.pack_start(speedLoading_, Gtk::PACK_SHRINK);
  slider_.set_name("announcements_admin_speed");
  slider_.set_digits(0);
  slider_.set_draw_value(false);
  slider_.set_round_digits(0);
  slider_.get_accessible()->set_name(std::string(texts.text(t::kSpeedHeading)));
  // render() also moves the slider, and the guard keeps that from going back into the state as a
  // new choice. For a user's move, 52 is handed on as 50 (10.4 rounds to 10) and 53 as 55 (10.6
  // rounds to 11).
  slider_.signal_value_changed().connect([this] {
    if (rendering_) return;
    // Whole steps of 5 whichever way the slider was moved.
    state_->setSpeed(std::round(slider_.get_value() / 5) * 5);
  });
  speedBox_.pack_start(slider_, Gtk::PACK_SHRINK);
  speedLabel_.set_name("announcements_admin_speed_value");
  speedLabel_.set_xalign(0);
  speedBox_.pack_start(speedLabel_, Gtk::PACK_SHRINK);
  saveSpeed_.set_name("announcements_admin_save");
  buttonLine(saveSpeed_, saveLine_, saveIcon_, "document-save-symbolic", speedSaving_,
             std::string(texts.text(t::kSave)));
  saveSpeed_.set_halign(Gtk::ALIGN_START);
  saveSpeed_.get_accessible()->set_name(std::string(texts.text(t::kSave)));
  saveSpeed_.signal_clicked().connect([this] { state_->saveSpeed(); });
  speedBox_.pack_start(saveSpeed_, Gtk::PACK_SHRINK);
  column_.pack_start(speedBox_, Gtk::PACK_SHRINK);

  messageFrame_.set_label(std::string(texts.text(t::kMessage)));
  message_.set_name("announcements_admin_message");
  message_.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
  message_.set_accepts_tab(false);
  message_.get_accessible()->set_name(std::string(texts.text(t::kMessage)));
  // Four lines at least; the frame grows with the text up to eight.
  message_.set_size_request(-1, 4 * 20);
  messageFrame_.add(message_);
  column_.pack_start(messageFrame_, Gtk::PACK_SHRINK);
  counter_.set_name("announcements_admin_message_counter");
  counter_.set_xalign(1);
  column_.pack_start(counter_, Gtk::PACK_SHRINK);
  // The limit counts characters, not bytes, and cuts at the end of the buffer wherever the
  // insertion was: ten characters pasted at the start of a text five short of the limit push its
  // last five out. The erase emits the signal again; that nested run finds the text within the
  // limit and only sets the counter.
  message_.get_buffer()->signal_changed().connect([this] {
    auto buffer = message_.get_buffer();
    if (buffer->get_char_count() > kMaxMessageChars)
      buffer->erase(buffer->get_iter_at_offset(kMaxMessageChars), buffer->end());
    counter_.set_text(std::to_string(buffer->get_char_count()) + "/" +
                      std::to_string(kMaxMessageChars));
  });
  // Nothing has changed the buffer yet, so the handler above has not run and the counter needs its
  // first text here.
  counter_.set_text("0/" + std::to_string(kMaxMessageChars));
  share_.set_name("announcements_admin_share");
  buttonLine(share_, shareLine_, shareIcon_, "audio-volume-high-symbolic", publishing_,
             std::string(texts.text(t::kShare)));
  share_.set_halign(Gtk::ALIGN_END);
  share_.get_accessible()->set_name(std::string(texts.text(t::kShare)));
  // The text is read at the moment of the click and stays in the field. Only the published hook
  // empties it, which also brings the counter back to 0 through the buffer's signal.
  share_.signal_clicked().connect([this] { state_->publish(message_.get_buffer()->get_text()); });
  column_.pack_start(share_, Gtk::PACK_SHRINK);
  column_.pack_start(listLoading_, Gtk::PACK_SHRINK);

  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // The click and slider handlers connected above use state_ without a check. That holds because
  // nothing between their connection and this line clicks a button or moves the slider. The hooks
  // capture this, so they need the screen to be alive when the state calls them.
  state_ = std::make_unique<AnnouncementsAdminState>(
      std::move(api),
      AnnouncementsAdminState::Hooks{
          .failed =
              [this](const ::texts::TextRow& action, const platform::Failure& failure) {
                const auto& words = common::ui::localizationsOf(scope_);
                showMessageSnackBar(scope_, std::string(words.text(action)) + ": " +
                                                ::texts::localizeErrorMessage(words, failure));
              },
          .told =
              [this](const ::texts::TextRow& text) {
                showMessageSnackBar(scope_,
                                    std::string(common::ui::localizationsOf(scope_).text(text)));
              },
          .published = [this] { message_.get_buffer()->set_text(""); }});
  begin({.reload =
             [this] {
               // exchange returns the old flag while setting it, so the first reload calls start()
               // and each later one refresh().
               if (std::exchange(started_, true))
                 state_->refresh();
               else
                 state_->start();
             },
         .busy = [this] { return state_->listBusy(); },
         .observe =
             [this](std::function<void()> rebuild) {
               // One subscription serves both halves of the page: the fixed controls are brought
               // up to date first, then the page's own rebuild runs. The result goes back to the
               // page, which passed in the rebuild callback.
               return state_->observe([this, rebuild = std::move(rebuild)] {
                 render();
                 rebuild();
               });
             }});
}

AnnouncementsAdminScreen::~AnnouncementsAdminScreen() = default;

// Rounding to a whole number first gives "50" before the unit; to_string on the double itself
// would give "50.000000".
std::string AnnouncementsAdminScreen::speedText() const {
  return std::to_string(std::lround(state_->speed())) +
         std::string(common::ui::localizationsOf(scope_).text(t::kPxPerSecond));
}

// Copies the state into the fixed controls. GTK emits value-changed inside set_value, so the flag
// has to be up around the whole pass; without it the slider handler would call setSpeed() in the
// middle of a notification. While a save or a publish is running, its button is insensitive and
// its icon gives way to the busy indicator, which blocks a second click.
void AnnouncementsAdminScreen::render() {
  rendering_ = true;
  speedLoading_.setBusy(state_->speedLoading());
  speedBox_.set_visible(!state_->speedLoading());
  if (slider_.get_value() != state_->speed()) slider_.set_value(state_->speed());
  speedLabel_.set_text(speedText());
  slider_.get_accessible()->set_description(speedText());
  speedSaving_.setBusy(state_->speedSaving());
  saveIcon_.set_visible(!state_->speedSaving());
  saveSpeed_.set_sensitive(!state_->speedSaving());
  publishing_.setBusy(state_->publishing());
  shareIcon_.set_visible(!state_->publishing());
  share_.set_sensitive(!state_->publishing());
  listLoading_.setBusy(state_->listLoading());
  rendering_ = false;
}

void AnnouncementsAdminScreen::buildBody(Gtk::Box& list) {
  // This comes before the early return because loading can begin or end while the rows stay equal.
  list.set_visible(!state_->listLoading());
  // Equal rows keep their widgets, and so their switches. A shownRows_ without a value equals no
  // list, so the first call and the one after a tap go on to make the rows.
  if (shownRows_ == state_->rows()) return;
  for (auto* child : list.get_children()) list.remove(*child);
  shownRows_ = state_->rows();
  std::size_t index = 0;
  for (const auto& row : *shownRows_) {
    // Names stay distinct for rows without an id by using the position: id 12 gives "12", while a
    // third row without one gives "row2". The index counts rows with an id too.
    const auto suffix = row.id ? std::to_string(*row.id) : "row" + std::to_string(index);
    ++index;
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    line->set_border_width(6);
    auto* text = managedLabel("announcements_admin_text_" + suffix, row.message);
    text->set_hexpand(true);
    auto* control = Gtk::make_managed<Gtk::Switch>();
    control->set_name("announcements_admin_enabled_" + suffix);
    control->set_valign(Gtk::ALIGN_CENTER);
    rendering_ = true;
    control->set_active(row.enabled);
    rendering_ = false;
    control->get_accessible()->set_name(row.message);
    // The switch shows the server's word: a tap asks, and the answer (or the failure) makes
    // the rows again from what the server holds.
    control->signal_state_set().connect(
        [this, id = row.id](bool on) {
          if (rendering_) return false;
          // Forgetting the shown rows makes the next buildBody() replace the switches even when
          // the list comes back unchanged, as after a refused request. The reset also destroys the
          // record that row referred to, which is why the handler keeps its own copy of the id.
          shownRows_.reset();
          if (id) state_->setEnabled(*id, on);
          // Returning true stops GTK's default handler, which would otherwise set the switch's
          // state to the tapped value at once. This works because the handler is connected to run
          // before the default one, through the false argument below.
          return true;
        },
        false);
    line->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    line->pack_start(*control, Gtk::PACK_SHRINK);
    list.pack_start(*line, Gtk::PACK_SHRINK);
    list.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  }
  list.show_all();
}

}  // namespace alerts::ui
