/*
 * Hosts the dashboard's strip of alerts and links it to the notification controller. The
 * controller's changed hook leads to rebuild(), which turns its triggers and announcements into
 * entries, hands them to the strip and decides whether the bar shows at all; its scrollStep hook
 * moves the strip. In the other direction, a press on the strip is reported to the controller as a
 * hold, and a chosen entry goes through activate() to a coin or a page. Entries point back into
 * the controller's lists by index, so they are valid only against the lists they were built from.
 */
#include "alerts/ui/alerts_ticker.h"

#include "alerts/notices/alert_entry_texts.h"
#include "alerts/notices/market_collapse_setting.h"
#include "alerts/sounds/alert_sound_service.h"
#include "alerts/ui/market_collapse_controls.h"
#include "cards/card_titles.h"
#include "common/my_chart/my_chart_bridge.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/page_header.h"
#include "common/values/column_labels.h"

namespace alerts::ui {

namespace {

namespace t = alert_entry_texts;

}  // namespace

void openServerAlertTarget(common::ui::AppScope& scope,
                           const dashboard::ui::AlertScreens::TickerPages& pages,
                           const nlohmann::json& entry) {
  const auto target = serverAlertTarget(entry);
  const auto& l10n = common::ui::localizationsOf(scope);
  auto* navigator = &scope.navigator;
  // Captures the navigator's pointer by value, because the page keeps this callback after the
  // function has returned. The navigator has to outlive the page.
  auto back = [navigator] { navigator->pop(); };
  std::unique_ptr<Gtk::Widget> page;
  switch (target.kind) {
    case ServerEntryKind::RegistrationReview:
      // The Users page opens searching for the account's e-mail.
      if (pages.users) page = pages.users(scope, target.text, back);
      break;
    case ServerEntryKind::EarlySignal:
      page = common::ui::notReadyPage(
          "alerts-target-stand-in:early-signal",
          std::string(l10n.text(cards::card_titles::kMarketConfirmation)) + " · " + target.text,
          l10n, back);
      break;
    case ServerEntryKind::StrategyMega:
    case ServerEntryKind::MarketCollapse: {
      common::GenericTableQuery query;
      query.table = target.table;
      // Both kinds open a table page, but only the scanner's signals arrive with a search filled
      // in. The collapse table opens unfiltered under its own label.
      if (target.kind == ServerEntryKind::StrategyMega) {
        query.title = std::string(l10n.text(t::kScannerSignals));
        query.searchColumn = target.searchColumn;
        query.searchText = target.text;
      } else {
        query.title = values::columnLabelOr(l10n, "market_collapse_states",
                                            std::string(l10n.text(t::kMarketCollapseStates)))
                          .value_or("");
      }
      if (pages.tables)
        page = pages.tables(scope, std::move(query));
      else
        page = common::ui::notReadyPage("alerts-target-stand-in:" + target.table, query.title, l10n,
                                        back);
      break;
    }
    // The other kinds have no page, so a call with such an entry does nothing.
    default:
      return;
  }
  if (page) navigator->push(std::move(page));
}

AlertsTicker::AlertsTicker(common::ui::AppScope& scope, AlertsTickerLinks links)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      scope_(scope),
      links_(std::move(links)),
      strip_({.held = [this](bool held) { controller_->setPointerHeld(held); },
              .activated = [this](const TickerEntry& entry) { activate(entry); }}) {
  set_name("alerts-ticker");
  set_size_request(-1, kTickerHeight);
  // Visibility belongs to rebuild(). A show_all() on the window would otherwise bring up an empty
  // band.
  set_no_show_all(true);
  common::ui::setWidgetCss(*this, "* { background-color: alpha(@vantyr_text, 0.08); }");
  const auto& l10n = common::ui::localizationsOf(scope_);
  get_accessible()->set_name(std::string(l10n.text(t::kAlertsBar)));
  strip_.get_accessible()->set_name(std::string(l10n.text(t::kAlertsBar)));

  stopSound_.set_name("alerts_ticker_stop_sound");
  stopSound_.set_size_request(kTickerHeight, kTickerHeight);
  stopSound_.set_relief(Gtk::RELIEF_NONE);
  // It hides as it is pressed: a mouse press leaves the focus where it was.
  stopSound_.set_focus_on_click(false);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("audio-volume-muted-symbolic", Gtk::ICON_SIZE_BUTTON);
  icon->set_pixel_size(20);
  // Shown by hand, because the button is kept out of show_all() and its child would stay hidden
  // with it. The strip below needs the same for the same reason.
  icon->show();
  stopSound_.add(*icon);
  const std::string stop(l10n.text(t::kStopSound));
  stopSound_.set_tooltip_text(stop);
  stopSound_.get_accessible()->set_name(stop);
  stopSound_.set_no_show_all(true);
  stopSound_.signal_clicked().connect([this] {
    if (links_.sounds) links_.sounds->stopAlarmSound();
  });
  pack_start(stopSound_, Gtk::PACK_SHRINK);
  if (links_.marketCollapse) {
    mute_ = std::make_unique<MarketCollapseMuteButton>(l10n.language(), *links_.marketCollapse);
    mute_->set_no_show_all(true);
    pack_start(*mute_, Gtk::PACK_SHRINK);
  }
  pack_start(strip_, Gtk::PACK_EXPAND_WIDGET);
  strip_.show();

  if (links_.sounds) {
    alarm_ = links_.sounds->observeAlarmSoundPlaying([this](bool on) { showStopSound(on); });
    // The state is also read once here, so that an alarm already sounding when the bar is made
    // gets its button.
    showStopSound(links_.sounds->alarmSoundPlaying());
  }
  // Made last, when the widgets that its hooks reach are in place.
  controller_ = std::make_unique<NotificationController>(
      NotificationControllerLinks{.clock = &scope_.clock,
                                  .foreground = &scope_.foreground,
                                  .api = core::SessionApi(scope_.states.session),
                                  .priceMonitor = links_.priceMonitor,
                                  .rsiMonitor = links_.rsiMonitor,
                                  .sounds = links_.sounds,
                                  .marketCollapse = links_.marketCollapse,
                                  .seen = links_.seen,
                                  .random = links_.random},
      NotificationController::Hooks{.changed = [this] { rebuild(); },
                                    .scrollStep = [this] { step(); }});
  // A hook that fires while the controller is still being made finds controller_ null and is
  // ignored by rebuild(). This call picks up whatever was there by then.
  rebuild();
}

AlertsTicker::~AlertsTicker() {
  // The waiting idle callback holds a plain `this` and would otherwise run on a destroyed bar.
  hideStopSound_.disconnect();
  // The controller's listeners go before the widgets they reach.
  controller_.reset();
}

void AlertsTicker::showStopSound(bool playing) {
  // Cancels a hide that is still waiting. If one alarm stops and another starts before the loop is
  // idle, the old hide would otherwise take away the new alarm's button.
  hideStopSound_.disconnect();
  if (playing) {
    stopSound_.show();
    return;
  }
  // After the press that stopped it has ended: a button hidden inside its own click keeps the
  // pointer's grab, and the keyboard would go nowhere.
  hideStopSound_ = Glib::signal_idle().connect([this] {
    // The keyboard that pressed it goes on from the strip.
    const bool focused = stopSound_.is_focus();
    stopSound_.hide();
    if (focused && strip_.get_can_focus()) strip_.grab_focus();
    // Returning false makes the idle callback run once.
    return false;
  });
}

// Replaces the strip's whole list. The silenced state is passed to tickerEntries(), which leaves
// collapse entries out, so silencing them also makes the mute button go in the same pass.
void AlertsTicker::rebuild() {
  if (!controller_) return;
  const bool silenced = links_.marketCollapse && links_.marketCollapse->isSilenced();
  auto entries = tickerEntries(common::ui::localizationsOf(scope_), common::ui::colorSetOf(*this),
                               controller_->priceTriggers(), controller_->rsiTriggers(),
                               controller_->announcements(), silenced);
  bool collapse = false;
  for (const auto& entry : entries)
    if (entry.source == TickerEntry::Source::Server &&
        serverEntryKind(controller_->announcements()[entry.index]) ==
            ServerEntryKind::MarketCollapse)
      collapse = true;
  // Noted before the list is moved into the strip, after which entries can no longer be asked.
  const bool any = !entries.empty();
  strip_.setEntries(std::move(entries));
  if (mute_) mute_->set_visible(collapse);
  set_visible(any);
}

void AlertsTicker::step() {
  // Steps are dropped while the app is in the background, so the strip goes on from the same place
  // afterwards.
  if (!scope_.foreground.foreground()) return;
  strip_.step(controller_->tickerSpeed());
}

void AlertsTicker::activate(const TickerEntry& entry) {
  // Price and RSI triggers carry their symbol with them. Server entries carry an empty one and are
  // looked up by index instead.
  if (entry.source != TickerEntry::Source::Server) {
    if (links_.openCoin)
      links_.openCoin(entry.symbol);
    else
      common::MyChartBridge::instance().openSymbolInMyChart(entry.symbol, std::nullopt);
    return;
  }
  // A copy: the page may make the bar again.
  const auto announcement = controller_->announcements()[entry.index];
  openServerAlertTarget(scope_, links_.pages, announcement);
}

}  // namespace alerts::ui
