// The wrappers of the analytics cards (the scanner and Market Pulse workspaces with their tab
// bars, Price / OI, the Trend Tracker). Market Pulse, the Trend Tracker, Scanner Intelligence,
// Scanner Signals and Signal Insights are their subsystems' cards; until theirs land the others
// are titled stand-ins under the element key the card will carry.
#include "dashboard/workspaces/analytics_wrappers.h"
#include "cards/card_frame_rules.h"
#include "cards/card_frame_texts.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/server_card_frame.h"
#include "common/layout_rules.h"
#include "common/ui/shell/layout_context.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/frame/card_visibility.h"
#include "dashboard/ui/frame/card_loading_flags.h"
#include "dashboard/ui/frame/workspace_tab_bar.h"
#include "dashboard/ui/home_dashboard_screen.h"

namespace dashboard::ui {
namespace {

// A stand-in under the key its card will carry: a new key, a new card.
std::unique_ptr<Gtk::Widget> keyed(const std::string& key, Gtk::Widget* card) {
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*card, Gtk::PACK_SHRINK);
  card->set_name(key);
  return box;
}

// The workspace's column, its tab bar on top while two tabs or more are offered.
std::unique_ptr<Gtk::Box> workspaceColumn(const WorkspaceTabBar& bar,
                                          const OfferingValue& offering) {
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  if (auto* tabs = workspaceTabBar(bar, offering)) column->pack_start(*tabs, Gtk::PACK_SHRINK);
  return column;
}

// A card that reloads in place keeps its header: while it loads, a small progress sign stands in
// place of Refresh, and a Refresh pressed by keyboard has the focus again once it is back.
void showHeaderProgress(common::ui::AppScope& scope, cards::ui::CardHeaderRow& header,
                        const std::string& card, bool loading, std::function<void()> refresh,
                        cards::ui::FocusHold& focus) {
  Gtk::Widget* button = nullptr;
  Gtk::Widget* spinner = nullptr;
  for (auto* child : header.actions().get_children()) {
    if (child->get_name() == "card-refresh:" + card) button = child;
    if (child->get_name() == "card-loading:" + card) spinner = child;
  }
  const auto& texts = common::ui::localizationsOf(scope);
  if (loading && !spinner) {
    auto* sign = Gtk::make_managed<Gtk::Spinner>();
    sign->set_name("card-loading:" + card);
    sign->set_size_request(18, 18);
    sign->set_valign(Gtk::ALIGN_CENTER);
    sign->get_accessible()->set_name(std::string(texts.text(cards::card_frame_texts::kLoading)));
    sign->start();
    header.actions().pack_start(*sign, Gtk::PACK_SHRINK);
    spinner = sign;
  }
  if (!loading && !button) {
    button = cards::ui::cardActionButton("card-refresh:" + card, "view-refresh-symbolic",
                                         std::string(texts.text(cards::card_frame_texts::kRefresh)),
                                         std::move(refresh));
    header.actions().pack_start(*button, Gtk::PACK_SHRINK);
  }
  if (loading && button && button->has_focus()) focus.take(header);
  if (button) button->set_visible(!loading);
  if (spinner) spinner->set_visible(loading);
  if (!loading && focus.holding()) focus.giveBack(header);
}

}  // namespace

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildScannerWorkspace(double available) {
  const auto language = common::ui::localizationsOf(scope_).language();
  WorkspaceTabBar bar;
  bar.key = "scanner-workspace-tabs";
  bar.tabs = {
      {"intelligence", "emblem-shared-symbolic", sectionTitle("scanner_intelligence", language)},
      {"signals", "network-wireless-symbolic", sectionTitle("scanner_signals", language)},
      {"insights", "view-list-symbolic", sectionTitle("scanner_signal_analysis", language)}};
  bar.selected = state_.slotView("scanner_intelligence");
  bar.choose = [this, alive = lifetime_.watch()](const std::string& chosen) {
    if (!alive.expired()) state_.setScannerView(chosen);
  };
  bar.section = "scanner_intelligence";
  auto column = workspaceColumn(bar, run_.offering.value());
  const auto view = bar.selected;
  if (view == "signals") {
    const auto height = [](double available, double window) {
      return cards::widgetBodyHeight(window, workspaceContentHeight(available),
                                     scannerSignalsMinimum(window), cards::kCardHeaderReserve);
    };
    if (!hasCard("scanner_signals")) {
      column->pack_start(*comingCard("scanner_signals", height), Gtk::PACK_SHRINK);
      return column;
    }
    // The wrapper's header (guide, legend, full screen, Refresh) and surface stand around the
    // card, which reloads in place and is made anew only with the body.
    const std::string card = "scanner_signals";
    auto [frame, onLoadingChanged] = inPlaceCardFrame(card);
    auto host = cardHost();
    host.refreshGeneration = state_.reloadCounter(card);
    host.onLoadingChanged = std::move(onLoadingChanged);
    host.legendShown = state_.scannerSignalsShowLegend();
    host.onToggleLegend = [this, alive = lifetime_.watch(), card] {
      if (!alive.expired()) state_.toggleShowLegend(card);
    };
    host.onViewName = [this, card](const std::string& style) { run_.cardViews[card] = style; };
    auto made = makeCard(card, std::move(host));
    shownCardReload_ = std::move(made.setRefreshGeneration);
    auto* surface = cardSurface("card:" + card, height);
    surface->add(cards::ui::managedWidget(made));
    frame->pack_start(*surface, Gtk::PACK_EXPAND_WIDGET);
    column->pack_start(*frame, Gtk::PACK_SHRINK);
  } else if (view == "insights" && hasCard("scanner_signal_analysis")) {
    // The card draws its own header and surface, as high as what the tabs leave; a refresh
    // reloads it in place. The coin a hand-off asked for starts it in its lanes.
    auto host = cardHost();
    host.refreshGeneration = state_.reloadCounter("scanner_signal_analysis");
    host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
      if (!alive.expired()) setCardLoadingFlag(*this, state_, "scanner_signal_analysis", loading);
    };
    host.onOpenFullScreen = openFullScreenWith("scanner_signal_analysis");
    // "Remove widget" switches the scanner workspace off in the dashboard's widget list.
    host.onRemove = [this, alive = lifetime_.watch()] {
      // After the click: the new layout drops the card that holds the button.
      Glib::signal_idle().connect_once([this, alive] {
        if (alive.expired()) return;
        CardVisibilitySettings widgets(run_.preferences, state_.rights().admin,
                                       run_.offering.value(), state_.context().sections);
        widgets.loadCardVisibilitySettings();
        widgets.toggleCardVisibility("scanner_intelligence", false);
        state_.migrateDashboardLayout(narrow_);
        followOffering();
        scheduleRender();
      });
    };
    host.height = workspaceContentHeight(available);
    host.symbol = handOffs_->insightsFocusSymbol();
    auto made = makeCard("scanner_signal_analysis", std::move(host));
    auto& card = cards::ui::managedWidget(made);
    card.set_name(cardIdentityKey("scanner-signal-insights-", state_.cardKeyGeneration()));
    shownCardReload_ = std::move(made.setRefreshGeneration);
    column->pack_start(card, Gtk::PACK_SHRINK);
  } else if (view == "insights") {
    // The card draws its own surface, as high as what the tabs leave.
    auto* card = comingCard("scanner_signal_analysis", [](double available, double) {
      return workspaceContentHeight(available);
    });
    column->pack_start(*card, Gtk::PACK_SHRINK);
  } else {
    auto* surface =
        cardSurface("scanner-intelligence-surface", [](double available, double window) {
          return cards::widgetBodyHeight(window, workspaceContentHeight(available),
                                         scannerIntelligenceMinimum(window), 0);
        });
    const double window = common::ui::windowWidthOf(*this).value_or(get_allocated_width());
    const int spacing = scannerIntelligenceSpacing(window);
    const auto key = cardIdentityKey("scanner-intelligence-", state_.cardKeyGeneration());
    std::unique_ptr<Gtk::Widget> card;
    if (hasCard("scanner_intelligence")) {
      // A new key makes the card anew (it reads the view a hand-off just stored); a refresh
      // reloads it in place.
      auto host = cardHost();
      host.refreshGeneration = state_.scannerIntelligenceReload();
      host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
        if (!alive.expired()) setScannerIntelligenceLoadingFlag(loading);
      };
      host.onOpenFullScreen = openFullScreenWith("scanner_intelligence");
      if (auto made = makeCard("scanner_intelligence", std::move(host)); made.widget) {
        made.widget->set_name(key);
        shownCardReload_ = std::move(made.setRefreshGeneration);
        card = std::move(made.widget);
      }
    }
    if (!card) card = keyed(key, comingCard("scanner_intelligence", {}, false));
    card->set_margin_start(spacing);
    card->set_margin_end(spacing);
    card->set_margin_top(spacing);
    card->set_margin_bottom(spacing);
    surface->add(*Gtk::manage(card.release()));
    column->pack_start(*surface, Gtk::PACK_SHRINK);
  }
  return column;
}

HomeDashboardScreen::InPlaceCardFrame HomeDashboardScreen::inPlaceCardFrame(
    const std::string& card) {
  const auto language = common::ui::localizationsOf(scope_).language();
  auto* frame = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  auto* header = cardHeaderRow(card, state_.context().sections.title(card, language));
  frame->pack_start(*header, Gtk::PACK_SHRINK);
  auto focus = std::make_shared<cards::ui::FocusHold>();
  sigc::slot<void, bool> progress = sigc::track_obj(
      [this, header, card, focus](bool loading) {
        showHeaderProgress(
            scope_, *header, card, loading, [this, card] { state_.raiseReloadCounter(card); },
            *focus);
      },
      *header);
  return {frame, [this, alive = lifetime_.watch(), card, progress](bool loading) {
            if (alive.expired()) return;
            setCardLoadingFlag(*this, state_, card, loading);
            progress(loading);
          }};
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildMarketPulseWorkspace(double available) {
  const auto language = common::ui::localizationsOf(scope_).language();
  WorkspaceTabBar bar;
  bar.key = "market-pulse-workspace-tabs";
  bar.tabs = {{"pulse", "network-workgroup-symbolic", sectionTitle("market_pulse", language)},
              {"macd", "media-playlist-repeat-symbolic", sectionTitle("signal_history", language)}};
  bar.selected = state_.slotView("market_pulse");
  bar.choose = [this, alive = lifetime_.watch()](const std::string& chosen) {
    if (!alive.expired()) state_.setMarketPulseView(chosen);
  };
  bar.section = "market_pulse";
  auto column = workspaceColumn(bar, run_.offering.value());
  if (bar.selected == "macd") {
    const auto height = [](double available, double window) {
      return cards::widgetBodyHeight(window, workspaceContentHeight(available),
                                     macdSignalInsightsMinimum(window), cards::kCardHeaderReserve);
    };
    if (!hasCard("signal_history")) {
      column->pack_start(*comingCard("signal_history", height), Gtk::PACK_SHRINK);
      return column;
    }
    // The frame's header (title, guide, legend, full screen, Refresh) stands around the card,
    // which reloads in place; the legend is the dashboard's.
    const std::string card = "signal_history";
    auto [frame, onLoadingChanged] = inPlaceCardFrame(card);
    auto host = cardHost();
    host.refreshGeneration = state_.reloadCounter(card);
    host.onLoadingChanged = std::move(onLoadingChanged);
    host.legendShown = state_.signalHistoryShowLegend();
    host.onToggleLegend = [this, alive = lifetime_.watch(), card] {
      if (!alive.expired()) state_.toggleShowLegend(card);
    };
    host.onViewName = [this, card](const std::string& mode) { run_.cardViews[card] = mode; };
    if (const auto& focus = handOffs_->macdFocusRequest()) {
      host.symbol = focus->symbol;
      host.timeframe = focus->timeframe;
    }
    host.symbolRequest = handOffs_->macdFocusNumber();
    auto made = makeCard(card, std::move(host));
    shownCardReload_ = std::move(made.setRefreshGeneration);
    auto* surface = cardSurface("card:" + card, height);
    surface->add(cards::ui::managedWidget(made));
    frame->pack_start(*surface, Gtk::PACK_EXPAND_WIDGET);
    column->pack_start(*frame, Gtk::PACK_SHRINK);
    return column;
  }
  const auto key = cardIdentityKey("market-pulse-", state_.cardKeyGeneration());
  if (!hasCard("market_pulse")) {
    // The card draws its own header and surface.
    auto* card = comingCard(
        "market_pulse", [](double available, double) { return workspaceContentHeight(available); });
    column->pack_start(*Gtk::manage(keyed(key, card).release()), Gtk::PACK_SHRINK);
    return column;
  }
  // A new key makes the card anew (it reads the view a hand-off just stored); a refresh reloads it
  // in place.
  auto host = cardHost();
  host.refreshGeneration = state_.marketPulseReload();
  host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
    if (!alive.expired()) setPulseLoadingFlag(loading);
  };
  host.onOpenFullScreen = openFullScreenWith("market_pulse");
  host.height = workspaceContentHeight(available);
  host.onOpenSymbol = [this](const std::string& symbol, const std::string& timeframe) {
    handOffs_->openMacdInsightsForCoin(symbol, timeframe);
  };
  auto made = makeCard("market_pulse", std::move(host));
  auto& card = cards::ui::managedWidget(made);
  card.set_name(key);
  shownCardReload_ = std::move(made.setRefreshGeneration);
  column->pack_start(card, Gtk::PACK_SHRINK);
  return column;
}

void HomeDashboardScreen::setScannerIntelligenceLoadingFlag(bool loading) {
  setCardLoadingFlag(*this, state_, "scanner_intelligence", loading);
}

void HomeDashboardScreen::setPulseLoadingFlag(bool loading) {
  // The card shows its own progress sign; the flag is the dashboard's record of it, stored after
  // the frame being laid out.
  setCardLoadingFlag(*this, state_, "market_pulse", loading);
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildPriceOiCard(double available) {
  const auto key = cardIdentityKey("price-oi-", state_.cardKeyGeneration());
  if (!hasCard("price_oi_analysis")) {
    auto* card =
        comingCard("price_oi_analysis", [](double available, double) { return available; });
    return keyed(key, card);
  }
  // A new key makes the card anew (it reads the choices a hand-off just stored); a refresh
  // reloads it in place.
  auto host = cardHost();
  host.refreshGeneration = state_.reloadCounter("price_oi_analysis");
  host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
    if (!alive.expired()) setCardLoadingFlag(*this, state_, "price_oi_analysis", loading);
  };
  host.onOpenFullScreen = openFullScreenWith("price_oi_analysis");
  if (available > 0) host.height = available;
  auto made = makeCard("price_oi_analysis", std::move(host));
  auto& card = cards::ui::managedWidget(made);
  card.set_name(key);
  shownCardReload_ = std::move(made.setRefreshGeneration);
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(card, Gtk::PACK_SHRINK);
  return box;
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildTrendTrackerCard(double available) {
  const auto key = cardIdentityKey("trend-tracker-", state_.cardKeyGeneration());
  if (!hasCard("trend_tracker")) {
    auto* card = comingCard("trend_tracker", [](double available, double) { return available; });
    return keyed(key, card);
  }
  // A new key makes the card anew (it reads the settings a hand-off just stored); a refresh
  // reloads it in place.
  auto host = cardHost();
  host.refreshGeneration = state_.trendTrackerReload();
  host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
    if (!alive.expired()) setTrendTrackerLoadingFlag(loading);
  };
  host.onOpenFullScreen = openFullScreenWith("trend_tracker");
  host.onOpenSymbol = [this](const std::string& coin, const std::string&) {
    handOffs_->openScannerInsightsForCoin(coin);
  };
  if (available > 0) host.height = available;
  auto made = makeCard("trend_tracker", std::move(host));
  auto& card = cards::ui::managedWidget(made);
  card.set_name(key);
  shownCardReload_ = std::move(made.setRefreshGeneration);
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(card, Gtk::PACK_SHRINK);
  return box;
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildShadowBooksCard(double available) {
  // The card draws its own title row; a refresh reloads it in place.
  auto host = cardHost();
  host.refreshGeneration = state_.shadowBooksReload();
  if (available > 0) host.height = available;
  host.onOpenFullScreen = openFullScreenWith("macd_shadow_books");
  auto made = makeCard("macd_shadow_books", std::move(host));
  shownCardReload_ = std::move(made.setRefreshGeneration);
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(cards::ui::managedWidget(made), Gtk::PACK_EXPAND_WIDGET);
  return box;
}

void HomeDashboardScreen::setTrendTrackerLoadingFlag(bool loading) {
  setCardLoadingFlag(*this, state_, "trend_tracker", loading);
}

}  // namespace dashboard::ui
