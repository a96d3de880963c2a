/*
 * Shows recent alerts as a page of tiles under a coin filter and a time-window choice, with paging
 * below. The filter, window, page and load status live in state_; the widgets are a throwaway
 * picture of it. A control calls a setter on state_, the changed hook schedules a rebuild, and
 * buildBody replaces the whole column with one read from the state. Handlers that would lead to
 * their own widget's removal therefore put their work off until they have returned.
 */
#include "alerts/ui/recent_alerts_screen.h"

#include <string>

#include "alerts/alerts_texts.h"
#include "alerts/ui/alert_activity_tile.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/busy_indicator.h"
#include "common/selector_options.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/message_bar.h"
#include "core/session/session_state.h"
#include "dashboard/dashboard_data_texts.h"

namespace alerts::ui {
namespace {

namespace at = alerts_texts;
namespace dt = dashboard::data_texts;

// Windows of 360 and 1440 minutes have their own labels; any other number gets the 30-minute one,
// so a new window size needs a branch here.
const texts::TextRow& windowLabel(int minutes) {
  return minutes == 360 ? dt::kWindow360 : minutes == 1440 ? dt::kWindow1440 : dt::kWindow30;
}

}  // namespace

// The base class is built before scope_ is set, so its texts are taken from the scope parameter
// and not from the member.
RecentAlertsScreen::RecentAlertsScreen(common::ui::AppScope& scope, int windowMinutes,
                                       cards::LinkedCoinService* linkedCoin,
                                       std::function<void()> onBack)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "recent-alerts",
           .title = std::string(common::ui::localizationsOf(scope).text(at::kRecentAlertsTitle)),
           .onBack = std::move(onBack),
           .refreshName = "recent-alerts-refresh",
           .refreshLabel =
               std::string(common::ui::localizationsOf(scope).text(at::kRecentAlertsRefresh)),
           .columnBorder = 0,
           .bodyBorder = 0,
           .bodySpacing = 0}),
      scope_(scope),
      linkedCoin_(linkedCoin) {
  cards::LoadHooks hooks;
  hooks.changed = [this] { scheduleRebuild(); };
  // Looks the localizations up when a failure occurs rather than at construction, so the text
  // follows what the scope holds at that moment.
  hooks.errorText = [this](const platform::Failure& failure) {
    return texts::localizeErrorMessage(common::ui::localizationsOf(scope_), failure);
  };
  state_ = std::make_unique<RecentAlertsState>(core::SessionApi(scope_.states.session),
                                               windowMinutes, std::move(hooks));
  // Must follow the creation of state_, which both callbacks dereference.
  begin(
      {.reload = [this] { state_->load(); }, .busy = [this] { return state_->status().loading; }});
}

RecentAlertsScreen::~RecentAlertsScreen() = default;

// Takes the old column out of the body, packs a new one and then hands it to built_. That last
// assignment drops the old column with its buttons and selectors, so this must not run inside one
// of their handlers. On the first call built_ is empty and there is nothing to remove.
void RecentAlertsScreen::buildBody(Gtk::Box& body) {
  if (built_) body.remove(*built_);
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->pack_start(*controls(), Gtk::PACK_SHRINK);
  column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  column->pack_start(*content(), Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*pagination(), Gtk::PACK_SHRINK);
  body.pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
  column->show_all();
  built_ = std::move(column);
}

Gtk::Widget* RecentAlertsScreen::controls() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto view = state_->view();
  common::SelectorOptions symbol;
  symbol.id = "symbol";
  symbol.selected = view.shownSymbol;
  symbol.choices = common::symbolFilterItems(
      view.symbols, std::string(l10n.text(at::kRecentAlertsAllCoins)), kRecentAlertsAllCoins);
  symbol.tooltip = std::string(l10n.text(at::kRecentAlertsSymbol));
  symbol.coinSelector = true;
  // Filters this page first and then passes the same choice to the linked-coin service, which may
  // be absent.
  symbol.onChange = [this](const std::string& value) {
    state_->setSymbol(value);
    if (linkedCoin_) linkedCoin_->selectLinkedCoin(value);
  };
  // The panel owns its controls.
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  // The chooser is made from symbol before symbol is moved into config.selectors below; the other
  // way round it would be built from a moved-from value.
  auto* chooser = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
  chooser->set_name("recent-alerts-symbol:" + view.shownSymbol);
  row->pack_start(*chooser, Gtk::PACK_SHRINK);
  row->pack_start(*windowChoice(), Gtk::PACK_SHRINK);
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = std::string(l10n.text(at::kRecentAlertsControls));
  config.summary = std::string(l10n.text(windowLabel(state_->window())));
  config.controls = std::move(row);
  config.toggleKey = "recent-alerts-controls-toggle";
  config.selectors.push_back(std::move(symbol));
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_margin_start(12);
  panel->set_margin_end(12);
  panel->set_margin_top(6);
  panel->set_margin_bottom(8);
  return panel;
}

Gtk::Widget* RecentAlertsScreen::windowChoice() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  box->set_name("recent-alerts-window");
  box->get_style_context()->add_class("linked");
  for (const int minutes : kRecentAlertsWindows) {
    auto* choice =
        Gtk::make_managed<Gtk::ToggleButton>(std::string(l10n.text(windowLabel(minutes))));
    choice->set_name("recent-alerts-window:" + std::to_string(minutes));
    choice->set_active(minutes == state_->window());
    // A click has already flipped the toggle when this runs, so pressing the chosen window has
    // just switched it off and it must be switched on again. That may emit clicked once more, but
    // the second pass finds the button active and changes nothing.
    choice->signal_clicked().connect([this, choice, minutes] {
      if (minutes == state_->window()) {
        choice->set_active(true);  // a segment stays chosen
        return;
      }
      // After this handler: the change makes the controls anew.
      cards::ui::afterThisHandler(*this, [this, minutes] { state_->setWindow(minutes); });
    });
    box->pack_start(*choice, Gtk::PACK_SHRINK);
  }
  return box;
}

// The order decides what shows: loading hides an earlier error or list, an error hides the
// entries, and the empty text appears only after a load without error.
Gtk::Widget* RecentAlertsScreen::content() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto& status = state_->status();
  if (status.loading) {
    auto* busy = cards::ui::busyIndicator("recent-alerts-loading", 32);
    busy->set_valign(Gtk::ALIGN_CENTER);
    return busy;
  }
  const auto centred = [](const std::string& text, const char* name) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_text(text);
    label->set_name(name);
    label->set_line_wrap(true);
    label->set_justify(Gtk::JUSTIFY_CENTER);
    label->set_valign(Gtk::ALIGN_CENTER);
    label->set_margin_start(24);
    label->set_margin_end(24);
    return label;
  };
  if (status.errorText) return centred(*status.errorText, "recent-alerts-error");
  const auto view = state_->view();
  if (view.entries.empty())
    return centred(std::string(l10n.text(dt::kNoRecentAlerts)), "recent-alerts-empty");
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  auto* list = Gtk::make_managed<AlertTileList>(AlertTileSpacing{.dividerPadding = 8});
  list->set_name("recent-alerts-list");
  list->set_border_width(12);
  AlertTileLinks links;
  links.modals = &scope_.modals;
  // Holds the message bar itself and not this screen, so a tile's message does not depend on the
  // screen's members.
  links.message = [bar = &scope_.messageBar](const std::string& text) {
    common::ui::MessageBarMessage message;
    message.text = text;
    bar->show(std::move(message));
  };
  const auto language = l10n.language();
  for (const auto* entry : view.entries)
    list->append(*Gtk::make_managed<AlertActivityTile>(language, entry->entry, true, links));
  // Uses the same text and widget name as the early return above, so an empty list looks alike by
  // either route.
  list->setEmptyRow(*centred(std::string(l10n.text(dt::kNoRecentAlerts)), "recent-alerts-empty"));
  common::ui::addScrolled(*scroller, *list);
  return scroller;
}

Gtk::Widget* RecentAlertsScreen::pagination() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto view = state_->view();
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  bar->set_name("recent-alerts-pagination");
  bar->set_border_width(8);
  const texts::TextParam count[] = {{"count", static_cast<std::int64_t>(view.total)}};
  auto* total = Gtk::make_managed<Gtk::Label>();
  total->set_text(texts::fillPlaceholders(l10n.text(at::kRecentAlertsTotal), count));
  total->set_name("recent-alerts-count");
  total->set_ellipsize(Pango::ELLIPSIZE_END);
  total->set_xalign(0);
  bar->pack_start(*total, Gtk::PACK_EXPAND_WIDGET);
  // The page is fixed when the bar is built. Two quick presses of next on page 2 both ask for page
  // 3 instead of running on to page 4; the rebuild then makes buttons for the new page.
  const auto page = view.page;
  auto* moves = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "recent-alerts",
                               .previousEnd = "-previous",
                               .nextEnd = "-next",
                               .pageEnd = "-page",
                               .previous = std::string(l10n.text(at::kRecentAlertsPrevious)),
                               .next = std::string(l10n.text(at::kRecentAlertsNext)),
                               .spacing = 6},
      [this, page] {
        // Put off like the window choice, since the page change replaces the button that was
        // pressed.
        cards::ui::afterThisHandler(*this, [this, page] { state_->setPage(page - 1); });
      },
      [this, page] {
        cards::ui::afterThisHandler(*this, [this, page] { state_->setPage(page + 1); });
      });
  const texts::TextParam pageParam[] = {{"page", static_cast<std::int64_t>(view.page)}};
  // Pages count from 1. With three pages, page 1 offers next, page 2 both ways and page 3
  // previous; with one page or none, page 1 offers neither.
  moves->showPage(texts::fillPlaceholders(l10n.text(at::kRecentAlertsPage), pageParam),
                  view.page >= 2, view.page < view.pages);
  bar->pack_start(*moves, Gtk::PACK_SHRINK);
  return bar;
}

}  // namespace alerts::ui
