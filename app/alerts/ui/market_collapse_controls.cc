/*
 * Builds the sheet behind the mute button and the settings hub's switch row, and turns a member's
 * choice into a call on the setting. The sheet changes nothing itself: a button hands back a
 * string, and runMarketCollapseChoice maps it to pause, turnOff or turnOn. The switch row calls
 * the setting directly and also observes it, so it redraws when the setting reports a change made
 * elsewhere. Outcomes from both paths are worded by marketCollapseChangeReport and go to the
 * caller's message function. The setting is held by reference throughout, so it must outlive the
 * widgets and the changes still running.
 */
#include "alerts/ui/market_collapse_controls.h"

#include <string_view>

#include "alerts/notices/market_collapse_texts.h"
#include "common/ui/shell/modal_host.h"

namespace alerts::ui {
namespace {

namespace t = market_collapse_texts;

const texts::AppLocalizations& textsOf(texts::Language language) {
  return texts::localizationsFor(language);
}

Gtk::Label* plainLabel(const std::string& text, const char* name) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);  // never markup
  label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  return label;
}

// The pause text wins over both other sentences. With offSentence false, as the switch row asks, a
// setting that is off still reads as the kOnlyWhen rule, and the switch alone shows that it is
// off.
std::string subtitleOf(const texts::AppLocalizations& l10n,
                       const MarketCollapseAlertSetting& setting, bool offSentence) {
  if (auto paused = marketCollapsePausedText(l10n, setting)) return *paused;
  if (offSentence && setting.isOff()) return std::string(l10n.text(t::kAreOff));
  return std::string(l10n.text(t::kOnlyWhen));
}

// The button is managed, so the caller must pack it into a container, which then owns it and its
// row.
Gtk::Button* sheetChoice(const std::string& text, const char* icon, const std::string& name,
                         std::function<void()> chosen) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_relief(Gtk::RELIEF_NONE);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  row->pack_start(*image, Gtk::PACK_SHRINK);
  row->pack_start(*plainLabel(text, "market-collapse-choice-text"), Gtk::PACK_EXPAND_WIDGET);
  button->add(*row);
  button->signal_clicked().connect(std::move(chosen));
  return button;
}

}  // namespace

// The choices and the subtitle are worked out once, here. The sheet does not observe the setting,
// so a change made while it is open does not alter what it offers.
std::unique_ptr<Gtk::Widget> makeMarketCollapseMuteSheet(texts::Language language,
                                                         const MarketCollapseAlertSetting& setting,
                                                         std::function<void(std::string)> chosen) {
  const auto& l10n = textsOf(language);
  auto sheet = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  sheet->set_name("market-collapse-sheet");
  sheet->set_border_width(16);
  auto* title = plainLabel(std::string(l10n.text(t::kTitle)), "market-collapse-sheet-title");
  title->get_style_context()->add_class("title");
  sheet->pack_start(*title, Gtk::PACK_SHRINK);
  auto* subtitle = plainLabel(subtitleOf(l10n, setting, true), "market-collapse-sheet-subtitle");
  subtitle->get_style_context()->add_class("dim-label");
  sheet->pack_start(*subtitle, Gtk::PACK_SHRINK, 4);
  // Several buttons call the one callback, so their handlers share it through this pointer. It
  // lives as long as the last of them and does not depend on this function's frame.
  auto share = std::make_shared<std::function<void(std::string)>>(std::move(chosen));
  // For 5 minutes the button is named "market-collapse-pause-5" and answers "5".
  // runMarketCollapseChoice compares with the same list, so a new entry there is both offered here
  // and understood there.
  for (const int minutes : kMarketCollapsePauseChoices) {
    const texts::TextParam count[] = {{"minutes", minutes}};
    sheet->pack_start(
        *sheetChoice(texts::fillPlaceholders(l10n.text(t::kPauseFor), count), "alarm-symbolic",
                     "market-collapse-pause-" + std::to_string(minutes),
                     [share, minutes] { (*share)(std::to_string(minutes)); }),
        Gtk::PACK_SHRINK);
  }
  if (!setting.isOff())
    sheet->pack_start(
        *sheetChoice(std::string(l10n.text(t::kTurnOff)), "notifications-disabled-symbolic",
                     "market-collapse-turn-off", [share] { (*share)("off"); }),
        Gtk::PACK_SHRINK);
  // Asked separately from isOff() above, so turning off and turning on do not exclude one another
  // in the sheet.
  if (setting.isSilenced())
    sheet->pack_start(*sheetChoice(std::string(l10n.text(t::kTurnOn)),
                                   "preferences-system-notifications-symbolic",
                                   "market-collapse-turn-on", [share] { (*share)("on"); }),
                      Gtk::PACK_SHRINK);
  sheet->show_all();
  return sheet;
}

void runMarketCollapseChoice(texts::Language language, MarketCollapseAlertSetting& setting,
                             const std::optional<std::string>& choice,
                             MarketCollapseMessage message) {
  // A dismissed sheet and a setting that cannot send both end here, without a message.
  if (!choice || !setting.canSend()) return;
  // The report reads the setting when the answer arrives, not when the change is sent, so its
  // words fit the state after the change or its rollback.
  auto report = [language, &setting, message = std::move(message)](platform::Result<void> done) {
    if (message) message(marketCollapseChangeReport(textsOf(language), setting, done));
  };
  if (*choice == "off") return setting.turnOff(std::move(report));
  if (*choice == "on") return setting.turnOn(std::move(report));
  // An answer that matches no listed pause, such as "7" with the choices 5, 10 and 15, falls out
  // of the loop: nothing is sent and nothing is told. The return inside the loop also keeps
  // `report` from being moved twice.
  for (const int minutes : kMarketCollapsePauseChoices)
    if (*choice == std::to_string(minutes)) return setting.pause(minutes, std::move(report));
}

MarketCollapseMuteButton::MarketCollapseMuteButton(texts::Language language,
                                                   MarketCollapseAlertSetting& setting,
                                                   MarketCollapseMessage message,
                                                   common::ui::ModalHost* modals)
    : language_(language), setting_(setting), message_(std::move(message)), modals_(modals) {
  set_name("market-collapse-mute");
  set_relief(Gtk::RELIEF_NONE);
  set_valign(Gtk::ALIGN_START);
  set_size_request(32, 32);
  set_tooltip_text(std::string(textsOf(language).text(t::kMuteTooltip)));
  // The button holds only an icon, so a screen reader has no text to read without this name.
  get_accessible()->set_name(std::string(textsOf(language).text(t::kMuteTooltip)));
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name("notifications-disabled-symbolic", Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(18);
  add(*image);
  signal_clicked().connect([this] { open(); });
}

void MarketCollapseMuteButton::open() {
  // The window's host is looked up at the click and not in the constructor, where the button does
  // not stand in a window yet. With no host the click does nothing.
  auto* host = modals_ ? modals_ : common::ui::modalHostOf(*this);
  if (!host) return;
  // The choice outlives the button: a tile may be made again while the sheet is open.
  auto run = [language = language_, &setting = setting_,
              message = message_](std::optional<std::string> choice) {
    runMarketCollapseChoice(language, setting, choice, message);
  };
  // A choice closes the host with its string, and `run` takes the host's answer and applies it.
  // The sheet's callback keeps the bare host pointer, so the host must outlive the sheet.
  host->present(common::ui::ModalKind::BottomSheet,
                makeMarketCollapseMuteSheet(language_, setting_,
                                            [host](std::string choice) { host->close(choice); }),
                std::move(run));
}

MarketCollapseAlertsSwitch::MarketCollapseAlertsSwitch(texts::Language language,
                                                       MarketCollapseAlertSetting& setting,
                                                       MarketCollapseMessage message)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12),
      language_(language),
      setting_(setting),
      message_(std::move(message)) {
  set_border_width(6);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("go-down-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  icon->set_pixel_size(24);  // the hub's other row icons
  pack_start(*icon, Gtk::PACK_SHRINK);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  column->set_valign(Gtk::ALIGN_CENTER);
  column->pack_start(
      *plainLabel(std::string(textsOf(language).text(t::kTitle)), "market-collapse-switch-title"),
      Gtk::PACK_SHRINK);
  subtitle_.set_name("market-collapse-switch-subtitle");
  subtitle_.set_xalign(0);
  subtitle_.set_line_wrap(true);
  subtitle_.get_style_context()->add_class("dim-label");
  column->pack_start(subtitle_, Gtk::PACK_SHRINK);
  pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
  switch_.set_name("settings_market_collapse_alerts");
  switch_.get_accessible()->set_name(std::string(textsOf(language).text(t::kTitle)));
  switch_.set_valign(Gtk::ALIGN_CENTER);
  pack_end(switch_, Gtk::PACK_SHRINK);
  switch_.property_active().signal_changed().connect([this] { changedByMember(); });
  changes_ = setting_.observe([this] { show(); });
  // busy_ starts true to hold the switch until the first load ends. Where the setting cannot send,
  // no load is started, so nothing would ever release it.
  if (!setting_.canSend()) busy_ = false;
  show();
  // The load's result is not looked at: after a failure the row is released too and shows the
  // setting as it stands.
  if (busy_)
    setting_.load([this, alive = std::weak_ptr<bool>(alive_)](platform::Result<void>) {
      // alive_ goes with the row, so an expired pointer means `this` is gone. The test must stay
      // ahead of any use of a member.
      if (alive.expired()) return;
      busy_ = false;
      show();
    });
}

void MarketCollapseAlertsSwitch::show() {
  // set_active() below emits the same property signal as a member's tap. Without this mark
  // changedByMember() would take the redraw for a choice.
  showing_ = true;
  subtitle_.set_text(subtitleOf(textsOf(language_), setting_, false));
  switch_.set_active(!setting_.isOff());
  switch_.set_sensitive(!busy_);
  showing_ = false;
}

void MarketCollapseAlertsSwitch::changedByMember() {
  if (showing_ || busy_ || !setting_.canSend()) return;
  // Read before show() runs, because show() puts the switch back to what the setting says. With
  // the alerts off and the switch just moved on, `on` is true here, while show() may set the
  // switch to off again.
  const bool on = switch_.get_active();
  // The switch already agrees with the setting, so there is nothing to send.
  if (on == !setting_.isOff()) return;
  busy_ = true;
  // Redrawn with busy_ set, which makes the switch insensitive, so a second change cannot start
  // before this one ends.
  show();
  auto done = [this, alive = std::weak_ptr<bool>(alive_), language = language_,
               message = message_](platform::Result<void> outcome) {
    if (alive.expired()) return;
    if (message) message(marketCollapseChangeReport(textsOf(language), setting_, outcome));
    // Cleared before show(), which takes the switch's sensitivity from it; the other way round the
    // row would stay disabled.
    busy_ = false;
    show();
  };
  if (on)
    setting_.turnOn(std::move(done));
  else
    setting_.turnOff(std::move(done));
}

}  // namespace alerts::ui
