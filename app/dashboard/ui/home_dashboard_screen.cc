/*
 * Builds the home dashboard screen and keeps it in step with the state behind it. Changes to the
 * state, session, language, linked coin or window width lead to scheduleRender, which folds them
 * into one idle call of render. Most builders that render calls keep a text signature of what they
 * last showed and leave their widgets standing while it still matches. Data loads follow the
 * section shown, and the full-screen pages and hand-offs reuse the cards of the run's catalogue.
 * Callbacks that may come late hold a watch on lifetime_ and return once it has expired.
 */
#include "dashboard/ui/home_dashboard_screen.h"

#include <algorithm>

#include "cards/ui/full_screen_card_host.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "chart/candles/price_candles_client.h"
#include "chart/model/chart_paint_texts.h"
#include "common/markets/dashboard_symbols.h"
#include "common/my_chart/my_chart_bridge.h"
#include "common/search/app_search_entries.h"
#include "common/search/ui/app_search_screen.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/cards/card_layout_toggle.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/focus_in_view.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/session_preference_scope.h"
#include "core/session/workspaces.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/navigation/workspace_menu.h"
#include "dashboard/ui/dashboard_cards.h"
#include "dashboard/ui/navigation/coin_picker_sheet.h"

namespace dashboard::ui {
namespace {

namespace ht = home_texts;

// The test in followWidth is a strict less-than: a window 699 px wide gets the chooser and the
// bottom bar, one of 700 px the sidebar.
constexpr int kNarrowWidth = 700;
constexpr std::chrono::seconds kOfferingRefreshPeriod{60};

// Looks the row up in the localizations of the scope at the moment of the call, so a text made
// before a language change keeps its old words until its control is made again.
template <typename Row>
std::string tr(const common::ui::AppScope& scope, const Row& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

// The last argument is left empty: callers here connect their own signal_clicked handler to the
// button they get back.
Gtk::Button* iconButton(const std::string& name, const char* icon, const std::string& tooltip) {
  return cards::ui::cardActionButton(name, icon, tooltip, {});
}

}  // namespace

// The order matters: the loads come first because the widgets and the observers use them, then the
// widgets, then the observers, then the first render, and last the loads on open. The observers
// reach run_, scope_ and state_ through this, so all of them must outlive the subscriptions.
HomeDashboardScreen::HomeDashboardScreen(common::ui::AppScope& scope, DashboardRun& run,
                                         bool firstLogin)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      run_(run),
      state_(run.preferences, common::ui::preferenceScope(scope.states.session),
             hasAdminRights(scope.states.session.fields().isAdmin,
                            scope.states.session.fields().isSubadmin),
             cardSections(run.catalogue)),
      api_(scope.states.session.restClientOrShared()) {
  set_name("home-dashboard-screen");
  set_hexpand(true);
  set_vexpand(true);
  // The first frame shows the remembered section; the first load migrates again once the
  // member's roles are in.
  followOffering();
  // The layout step stands between two passes of followOffering, so it starts from the present
  // rights and its outcome is checked against them again. loadDashboardOnOpen migrates and follows
  // once more when the roles are in.
  state_.migrateDashboardLayout(narrow_);
  followOffering();
  {
    // Local to this block, so the candle services below capture a copy of it by value; a reference
    // would dangle once the constructor leaves the block.
    const core::SessionApi session(scope.states.session, api_);
    DashboardRoles::Services roleServices;
    roleServices.newLevel = [this] { state_.reAddMissingSections(); };
    roleServices.tablesFailed = [this](const platform::Failure& failure) {
      const auto& texts = common::ui::localizationsOf(scope_);
      common::ui::MessageBarMessage message;
      message.text = tr(scope_, data_texts::kTablesFailed) + ": " +
                     texts::localizeErrorMessage(texts, failure);
      scope_.messageBar.show(std::move(message));
    };
    roles_ = std::make_unique<DashboardRoles>(DashboardRequests(session), std::move(roleServices));
    coinCheck_ = std::make_unique<CoinConfigurationCheck>(DashboardRequests(session), firstLogin,
                                                          [this] { showCoinNotice(); });
    trading_ = std::make_unique<TradingLoads>(
        scope.states.session, DashboardRequests(session), [this](const platform::Failure& failure) {
          const auto& texts = common::ui::localizationsOf(scope_);
          common::ui::MessageBarMessage message;
          message.text = tr(scope_, data_texts::kDailyReportFailed) + ": " +
                         texts::localizeErrorMessage(texts, failure);
          scope_.messageBar.show(std::move(message));
        });
    // The company's offering may show the open trades to members without the trading right.
    trading_->useOpenTradesRight([this] { return state_.rights().openTrades; });
    MarketBriefLoad::Services services;
    services.preferences = run.preferences;
    services.scope = common::ui::preferenceScope(scope.states.session);
    services.candles = [session](const std::string& zone, MarketBriefLoad::CandleDone done) {
      auto call = chart::PriceCandlesRequests::shared()->fetch(
          session, kBriefSymbol, zone, {25, "1h", std::nullopt}, std::move(done));
      // The load gets the call as an opaque handle, so it needs to know nothing of the chart's
      // types. The shared_ptr still remembers the real type and destroys the call properly when
      // its last holder lets go.
      return std::static_pointer_cast<void>(std::make_shared<chart::PriceCandlesCall>(call));
    };
    // The Brief chart's candles go the chart's way: one shared answer per session and address.
    services.chartCandles = [session](const std::string& symbol, const std::string& timeframe,
                                      const std::string& zone, MarketBriefLoad::CandleDone done) {
      auto call = chart::PriceCandlesRequests::shared()->fetch(
          session, symbol, zone, {kBriefChartCandles, timeframe, std::nullopt}, std::move(done));
      return std::static_pointer_cast<void>(std::make_shared<chart::PriceCandlesCall>(call));
    };
    // Asked anew at each call, so the Brief learns of a section change without being told of it.
    services.overviewShown = [this] { return state_.currentSection() == kOverview; };
    brief_ = std::make_unique<MarketBriefLoad>(scope.states.session, DashboardRequests(session),
                                               scope.clock, scope.foreground, std::move(services));
    BriefHandOffs::Services briefServices;
    briefServices.preferences = run.preferences;
    briefServices.scope = common::ui::preferenceScope(scope.states.session);
    briefServices.linkedCoin = run.linkedCoin.get();
    briefServices.clock = &scope.clock;
    // Reads brief_ when called, so brief_ has to exist before the hand-offs and must outlast them;
    // the destructor lets go of them in that order.
    briefServices.briefTimeframe = [this] { return brief_->view().timeframe; };
    briefServices.resetConfirmationFilter = [this](const std::string& symbol) {
      openMarketConfirmationForCoin(symbol);
    };
    briefHandOffs_ = std::make_unique<BriefHandOffs>(state_, std::move(briefServices));
    handOffs_ = std::make_unique<DashboardHandOffs>(
        state_, DashboardHandOffs::Services{[this] {
                                              // Pops only while the flag says a full-screen card
                                              // page is open. Without the check, a hand-off
                                              // started on the dashboard itself would take some
                                              // other page off the stack.
                                              if (fullScreenOpen_) scope_.navigator.pop();
                                            },
                                            [this](const std::string& coin) {
                                              if (run_.linkedCoin)
                                                run_.linkedCoin->selectLinkedCoin(coin);
                                            }});
  }
  // The scope is set before the restore, so the restore runs under this session's scope. The
  // dashboard starts to observe the linked coin only further down, so the restore schedules no
  // render; the first render picks the coin up.
  if (run_.linkedCoin) {
    run_.linkedCoin->useScope(common::ui::preferenceScope(scope.states.session));
    run_.linkedCoin->restoreLinkedCoin();
    // Installed only when the run has a linked coin, because the picker dereferences
    // run_.linkedCoin without a check.
    coinPicker_ = common::ui::installCoinPicker(
        [this](Gtk::Widget&, const common::SelectorOptions& options, auto done) {
          showCoinPicker(scope_, *run_.linkedCoin, options, std::move(done));
        });
  }
  // Restored before the state is observed, so neither call sets off a render or a section load;
  // the render at the end of the constructor shows the result.
  state_.restorePinnedCards();
  state_.restoreSharedSelections();
  // The company's offering: followed at once, asked for this workspace, and again every 60 s.
  offeringChanges_ = run_.offering.observe([this] { followOffering(); });
  {
    // The session API and the key are made at each call and not captured, so a later tick asks for
    // the workspace that is open by then. The first call is not forced, the timer's calls are.
    auto refresh = [this](bool force) {
      refreshDashboardOffering(run_.offering, core::SessionApi(scope_.states.session, api_), force,
                               offeringKey(scope_.states.session));
    };
    refresh(false);
    offeringTimer_ = scope_.clock.every(kOfferingRefreshPeriod, [refresh] { refresh(true); });
  }
  header_.set_border_width(6);
  header_.set_name("home-header");
  strip_.set_name("home-announcements");
  strip_.set_border_width(4);
  sidebarScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  sidebarScroll_.set_name("home-sidebar-scroll");
  // As wide as the sidebar says, folded or not, and while the fold animates; the body takes
  // the rest.
  sidebarScroll_.set_hexpand(false);
  common::ui::addScrolled(sidebarScroll_, sidebarHolder_);
  common::ui::followFocus(sidebarHolder_, sidebarScroll_);
  bodyScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  bodyScroll_.set_hexpand(true);
  bodyScroll_.set_vexpand(true);
  common::ui::addScrolled(bodyScroll_, bodyHolder_);
  bodyScroll_.get_vadjustment()->signal_value_changed().connect([this] {
    const bool shown = showsBackToTop(bodyScroll_.get_vadjustment()->get_value());
    // Scrolling reports many values, but the state is told only when the answer changes, that is
    // when the threshold of showsBackToTop is crossed in either direction.
    if (shown == state_.backToTopShown()) return;
    // Only the button follows a scroll; the rest of the frame stays as it is.
    quietChange_ = true;
    // The state's observer still runs its section checks for this change; quietChange_ only holds
    // back its scheduleRender. The flag is up just for this one call, so it must be lowered right
    // after it.
    state_.setBackToTopShown(shown);
    quietChange_ = false;
    backToTop_.set_visible(shown);
  });
  overlay_.add(bodyScroll_);
  backToTop_.set_name("home-back-to-top");
  backToTop_.set_halign(Gtk::ALIGN_END);
  backToTop_.set_valign(Gtk::ALIGN_END);
  backToTop_.set_margin_end(16);
  backToTop_.set_margin_bottom(16);
  backToTop_.set_image_from_icon_name("go-top-symbolic", Gtk::ICON_SIZE_BUTTON);
  backToTop_.set_always_show_image(true);
  // Keeps the show_all at the end of the constructor from showing the button at the top of the
  // page. Its visibility is set by render and by the scroll handler alone.
  backToTop_.set_no_show_all(true);
  backToTop_.signal_clicked().connect([this] { scrollToTop(); });
  overlay_.add_overlay(backToTop_);
  column_.pack_start(chooser_, Gtk::PACK_SHRINK);
  column_.pack_start(overlay_, Gtk::PACK_EXPAND_WIDGET);
  content_.pack_start(sidebarScroll_, Gtk::PACK_SHRINK);
  content_.pack_start(divider_, Gtk::PACK_SHRINK);
  content_.pack_start(column_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(header_, Gtk::PACK_SHRINK);
  stripReveal_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_DOWN);
  stripReveal_.set_transition_duration(200);
  stripReveal_.add(strip_);
  // Once folded away, the row's controls go too: nothing hidden stays in the focus chain.
  stripReveal_.property_child_revealed().signal_changed().connect([this] {
    // The row goes only when the fold has finished and is still wanted. If the member shows the
    // strip again in the middle of the fold, get_reveal_child is true and the row stays.
    if (stripReveal_.get_child_revealed() || stripReveal_.get_reveal_child() || !stripContent_)
      return;
    strip_.remove(*stripContent_);
    stripContent_.reset();
  });
  pack_start(stripReveal_, Gtk::PACK_SHRINK);
  pack_start(content_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(bottomBar_, Gtk::PACK_SHRINK);

  // Connected after the widgets are packed and the loads are made, as the handler uses both. The
  // section and its choices are compared with what was last loaded, so a change such as a new pin
  // renders without loading the section's data again.
  subscriptions_.push_back(state_.observe([this] {
    followSectionForDetail();
    if (!quietChange_) scheduleRender();
    // Every open starts the section's loads, the section already shown among them; so does a
    // section the layout moved to.
    if (state_.currentSection() != loadedSection_ || state_.sectionChoices() != loadedChoices_)
      startSectionLoads(state_.currentSection());
  }));
  if (run_.linkedCoin) {
    // A coin card's chip follows the linked coin wherever it was picked.
    subscriptions_.push_back(run_.linkedCoin->observe([this] {
      if (!cards::isCoinCard(bodyCard_)) return;
      // The Source Agreement card follows the shared coin itself, keeping its answer.
      if (bodyCard_ == "multi_source_confirmation" && hasCard(bodyCard_)) return;
      // So does the Scanner Signals card, through the scanner's shared coin.
      if (bodyCard_ == "scanner_signals" && hasCard(bodyCard_)) return;
      // The Trend Tracker does not follow it (its ranked coin sets it, keeping its answer).
      if (bodyCard_ == "trend_tracker" && hasCard(bodyCard_)) return;
      // MACD Signal Insights follows Market Pulse's shared coin itself.
      if (bodyCard_ == "signal_history" && hasCard(bodyCard_)) return;
      // Strategic Opportunity Insights hands its coin over and never takes one back.
      if (bodyCard_ == "strategy_signals" && !standsIn(bodyCard_)) return;
      // With the signature emptied, the next buildSectionBody cannot take the standing body for a
      // current one.
      bodySignature_.clear();
      scheduleRender();
    }));
  }
  subscriptions_.push_back(scope_.states.session.observe([this] {
    // New role flags change what the member may see; nothing is stored for it.
    state_.setRights(dashboardRights(scope_.states.session.fields(), run_.offering.value()));
    scheduleRender();
  }));
  // A plain render is enough for a new language: the header, strip, sidebar, chooser and bottom
  // bar all have the language or the locale name in their signatures, so each one is made again.
  subscriptions_.push_back(scope_.states.locale.observe([this] { scheduleRender(); }));
  // Runs inside GTK's size allocation, where followWidth compares widths and at most schedules a
  // render; the children are not replaced in the middle of being measured.
  sizeWatch_ = signal_size_allocate().connect([this](Gtk::Allocation&) { followWidth(); });
  // On the page stack from here on: the My Chart bridge is taken now if not yet.
  signal_map().connect([this] { registerMyChartBridge(); });
  // The first render is called directly, without the idle step, so the screen has its content
  // before show_all and before any answer arrives.
  render();
  show_all();
  loadDashboardOnOpen();
}

// Hands the state the current offering and the rights worked out from the session's fields and
// that same offering, so that the two never come from different moments. Run at construction, at
// each change of the offering and after the roles are loaded.
void HomeDashboardScreen::followOffering() {
  const auto& offering = run_.offering.value();
  state_.recheckOfferedViews(offering, dashboardRights(scope_.states.session.fields(), offering));
}

// Starts both requests at once and runs done a single time, when the second of them has called
// back, in whichever order they end. An empty done is allowed. If one of them never calls back,
// done never runs.
void HomeDashboardScreen::loadRolesAndTables(std::function<void()> done) {
  // On the heap because both copies of the callback must count on the same number: the first
  // answer takes it from 2 to 1, the second from 1 to 0, and that one runs done.
  auto left = std::make_shared<int>(2);
  auto one = [left, done = std::move(done)] {
    if (--*left == 0 && done) done();
  };
  roles_->fetchDashboardRoles(one);
  roles_->loadGenericTables(one);
}

// Loads what the member sees now. The Overview test does not end the method, so the Brief and a
// list of the trends slot may both load. The rights are read here, after the roles are in, and not
// at the time the load was asked for.
void HomeDashboardScreen::loadShownData(bool silentBrief) {
  const auto& current = state_.currentSection();
  if (current == kOverview) brief_->loadMarketBrief(silentBrief);
  if (!state_.isSectionActive("trends_info")) return;
  const auto view = state_.slotView("trends_info");
  const auto& rights = state_.rights();
  if (view == "pnl" && rights.tradingRecords) trading_->loadDailyReport();
  // Either right is enough for the open trades, while the daily report needs the trading records
  // right.
  if (view == "open_trades" && (rights.openTrades || rights.companyTrades))
    trading_->fetchOpenStrategyTrades();
}

// The first load: roles and tables, then the layout once more with the roles known, then the data
// of the section shown. When beginRefresh refuses, nothing here runs, not even the coin check.
void HomeDashboardScreen::loadDashboardOnOpen() {
  if (!state_.beginRefresh()) return;
  // Both marks are set before the first answer, so the observer does not take the section already
  // shown for a new one and start its loads twice.
  loadedSection_ = state_.currentSection();  // its loads are below
  loadedChoices_ = state_.sectionChoices();
  loadRolesAndTables([this, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    // A copy, not a reference: the migration on the next line may change the current section, and
    // the comparison below needs the value from before it.
    const auto before = state_.currentSection();
    state_.migrateDashboardLayout(narrow_);
    followOffering();
    // A section the migration moved to has started its loads already.
    if (state_.currentSection() == before) loadShownData(false);
    // Closes what beginRefresh opened. It comes last, so the refresh counts as running until the
    // layout has settled and the section's loads have been started.
    state_.endRefresh();
  });
  coinCheck_->checkCoinConfiguration();
}

// Reload by the title button or by a caller that waits for the end. Whatever the state answers, a
// given finished is called: after the wave when one was started, at once when not. Only a
// dashboard destroyed in between leaves it uncalled.
void HomeDashboardScreen::reloadDashboard(std::function<void()> finished) {
  const bool started = state_.reloadDashboard(
      scope_.clock, [this, alive = lifetime_.watch(), finished](std::function<void()> done) {
        // Checked here and again when the requests answer, because the dashboard can go away
        // during either wait.
        if (alive.expired()) return;
        loadRolesAndTables([this, alive, done = std::move(done), finished] {
          if (alive.expired()) return;
          loadShownData(true);
          // Copies: what ends the refresh may let go of this handler.
          auto end = done;
          auto then = finished;
          // The refresh is ended first, so a caller's finished already sees the state out of its
          // refresh and could start another.
          end();
          if (then) then();
        });
      });
  // No wave was started, so nothing else would tell the caller; without this call it would wait
  // for good.
  if (!started && finished) finished();
  coinCheck_->checkCoinConfiguration();
}

// Called by the state's observer when the section or its choices differ from the loaded marks.
// Sections other than the Overview and the trends slot have no loads here and only move the marks.
void HomeDashboardScreen::startSectionLoads(const std::string& id) {
  // The marks move before any load starts. A load that changes the state brings the observer back
  // here, and with the old marks still in place it would start the same load again.
  loadedSection_ = id;
  loadedChoices_ = state_.sectionChoices();
  if (id == kOverview) {
    // True asks for the silent form, as a reload does too; only the first load on open asks for
    // the other one.
    brief_->loadMarketBrief(true);
  } else if (id == "trends_info") {
    const auto view = state_.slotView("trends_info");
    const auto& rights = state_.rights();
    if ((rights.openTrades || rights.companyTrades) && view == "open_trades")
      trading_->fetchOpenStrategyTrades();
    if (rights.tradingRecords && view == "pnl") trading_->loadDailyReport();
  }
}

HomeDashboardScreen::~HomeDashboardScreen() {
  // Closing, in order: the offering and its timer, the Brief and its timer, the My Chart
  // bridge; the state then disposes the shared selections and cancels a wave still to come.
  offeringChanges_.reset();
  offeringTimer_.cancel();
  roles_.reset();
  // Gone before the Brief, because its briefTimeframe service reads brief_.
  briefHandOffs_.reset();
  brief_.reset();
  // An idle render still waiting would otherwise run on a destroyed screen: its handler holds a
  // bare this and no watch on lifetime_.
  pendingRender_.disconnect();
  sizeWatch_.disconnect();
  // Nothing may hand a coin to a dashboard that is gone (a sign-out, a rebuild).
  common::MyChartBridge::instance().unregister(this);
}

// Acts only when the window crosses the limit: going from 900 to 800 px does nothing, going from
// 720 to 690 px schedules one render in the narrow form.
void HomeDashboardScreen::followWidth() {
  const bool narrow = get_allocated_width() < kNarrowWidth;
  if (narrow != narrow_) {
    narrow_ = narrow;
    scheduleRender();
  }
}

// However many changes arrive before GTK is idle, they give one render. The handler returns false,
// which removes it, so a later change can schedule the next one.
void HomeDashboardScreen::scheduleRender() {
  if (pendingRender_.connected()) return;
  // Never inside the handler of a control that the render replaces.
  pendingRender_ = Glib::signal_idle().connect([this] {
    render();
    return false;
  });
}

// Goes through every part of the screen, which is cheap as the builders return early when nothing
// they show has changed. Call it through scheduleRender once the screen is up; only the
// constructor calls it directly.
void HomeDashboardScreen::render() {
  buildHeader();
  buildStrip();
  buildSidebar();
  buildChooser();
  buildBottomBar();
  buildSectionBody(bodyScroll_.get_allocated_width(), bodyScroll_.get_allocated_height());
  // Asked at each render because the section's availability can change with the rights. When the
  // bridge has no step to take, the call returns without scheduling anything.
  registerMyChartBridge();
  const bool showTop = state_.backToTopShown();
  backToTop_.set_label(tr(scope_, ht::kBackToTop));
  if (showTop)
    backToTop_.show();
  else
    backToTop_.hide();
}

void HomeDashboardScreen::scrollToTop() {
  const double from = bodyScroll_.get_vadjustment()->get_value();
  if (from <= 0) return;
  // A second press during the scroll starts over from the present offset. With the old callback
  // left in place, two of them would set the offset on the same frame.
  if (scrollTick_) bodyScroll_.remove_tick_callback(scrollTick_);
  // 380 ms, easing out like a cubic: fast at first, settling at the top.
  scrollTick_ = bodyScroll_.add_tick_callback(
      [this, from, start = std::int64_t{-1}](const Glib::RefPtr<Gdk::FrameClock>& clock) mutable {
        const auto now = clock->get_frame_time();
        // The clock starts with the first frame drawn and not with the click, so a slow first
        // frame does not make the page jump.
        if (start < 0) start = now;
        const double t = std::min(1.0, static_cast<double>(now - start) / 380000.0);
        // Frame times are in microseconds. After 190 ms t is 0.5 and eased is 1 - 0.125 = 0.875,
        // so a page that started at 800 stands at 100; at t = 1 it stands at exactly 0.
        const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
        bodyScroll_.get_vadjustment()->set_value(from * (1.0 - eased));
        if (t < 1.0) return true;
        // A finished callback is removed by returning false, so its id is cleared here; the next
        // press would otherwise try to remove one that is already gone.
        scrollTick_ = 0;
        return false;
      });
}

// Compares a signature of all that the header shows with the last one and makes the whole row
// again when they differ. Anything new that the header displays has to go into the signature too,
// or it will stay stale until something else changes.
void HomeDashboardScreen::buildHeader() {
  const auto& fields = scope_.states.session.fields();
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto name = homeDisplayName(fields.name, fields.email);
  std::string titleText = tr(scope_, ht::kDashboard);
  if (!name.empty()) {
    const texts::TextParam params[] = {{"name", name}};
    titleText = texts::fillPlaceholders(ht::kGreeting.form(language), params);
  }
  // A render for the body or the sidebar leaves the header's controls in place: they are made
  // anew only when what they show changes, and never under the open workspace menu (its hide
  // brings the deferred change).
  std::string signature = titleText + '\n' + workspaceChipText(fields, language) + '\n' +
                          fields.tenantType + '\n' + std::to_string(static_cast<int>(language)) +
                          (narrow_ ? "n" : "w") + (run_.charts.page ? "c" : "-");
  // Only the narrow header has the announcements toggle, so only there does its state count; on a
  // wide window showing or hiding the strip leaves the header alone.
  if (narrow_) signature += state_.announcementsVisible(true) ? "A" : "a";
  // Each menu row adds one line, so a renamed, added or newly current workspace brings a new menu.
  // A current company workspace with id 7, name Main and subtitle Owner adds 7Main, a tab and
  // Owner*c.
  if (showsWorkspaceSwitcher(fields))
    for (const auto& item : workspaceMenuItems(fields, language))
      signature += '\n' + std::to_string(item.id) + item.name + '\t' + item.subtitle +
                   (item.current ? "*" : "") + (item.company ? "c" : "p");
  if (headerContent_ && signature == headerSignature_) return;
  if (headerContent_ && workspaceMenu_ && workspaceMenu_->get_visible()) {
    // The stored signature is left as it was, so the render that follows the menu's hide finds the
    // difference again and makes the header then.
    headerDeferred_ = true;
    return;
  }
  headerSignature_ = std::move(signature);
  headerDeferred_ = false;
  // Taken out of the box first; the old row is destroyed when headerContent_ receives the new one
  // at the end of this method.
  if (headerContent_) header_.remove(*headerContent_);
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  auto* title = Gtk::make_managed<Gtk::Button>();
  title->set_name("home-title");
  title->set_relief(Gtk::RELIEF_NONE);
  auto* titleLabel = Gtk::make_managed<Gtk::Label>();
  // The greeting holds the member's own name, and a character such as an ampersand or an angle
  // bracket in it would break the markup, so the text is escaped. The accessible name below takes
  // the plain text.
  titleLabel->set_markup("<big><b>" + Glib::Markup::escape_text(titleText) + "</b></big>");
  title->add(*titleLabel);
  title->get_accessible()->set_name(titleText);
  // Where the member is signed in, now that the sidebar names only the sections.
  title->set_tooltip_text(workspaceChipText(fields, language));
  title->get_accessible()->set_description(workspaceChipText(fields, language));
  title->signal_clicked().connect([this] { reloadDashboard(); });
  row->pack_start(*title, Gtk::PACK_SHRINK);

  if (showsWorkspaceSwitcher(fields)) {
    auto* switcher = Gtk::make_managed<Gtk::MenuButton>();
    switcher->set_name("workspace_selector");
    const auto tip = tr(scope_, ht::kSwitchWorkspace);
    switcher->set_tooltip_text(tip);
    switcher->get_accessible()->set_name(tip);
    // The open workspace, said after the name (the chip's own label is not read out).
    switcher->get_accessible()->set_description(workspaceChipText(fields, language));
    auto* chip = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    const bool company = fields.tenantType == "COMPANY";
    icon->set_from_icon_name(narrow_   ? "go-home-symbolic"
                             : company ? "system-users-symbolic"
                                       : "avatar-default-symbolic",
                             Gtk::ICON_SIZE_BUTTON);
    chip->pack_start(*icon, Gtk::PACK_SHRINK);
    if (!narrow_)
      chip->pack_start(*Gtk::make_managed<Gtk::Label>(workspaceChipText(fields, language)),
                       Gtk::PACK_SHRINK);
    switcher->add(*chip);
    // Held as a member, because the check at the top of this method must ask whether the menu is
    // open.
    workspaceMenu_ = std::make_unique<Gtk::Menu>();
    workspaceMenu_->set_name("workspace_menu");
    for (const auto& item : workspaceMenuItems(fields, language)) {
      auto* entry = Gtk::make_managed<Gtk::MenuItem>();
      entry->set_name("workspace:" + std::to_string(item.id));
      auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      line->set_size_request(-1, 48);
      auto* kind = Gtk::make_managed<Gtk::Image>();
      kind->set_from_icon_name(item.company ? "system-users-symbolic" : "avatar-default-symbolic",
                               Gtk::ICON_SIZE_MENU);
      line->pack_start(*kind, Gtk::PACK_SHRINK);
      auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
      auto* nameLabel = Gtk::make_managed<Gtk::Label>(item.name);
      nameLabel->set_xalign(0);
      auto* subtitle = Gtk::make_managed<Gtk::Label>(item.subtitle);
      subtitle->set_xalign(0);
      subtitle->get_style_context()->add_class("dim-label");
      texts->pack_start(*nameLabel, Gtk::PACK_SHRINK);
      texts->pack_start(*subtitle, Gtk::PACK_SHRINK);
      line->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
      if (item.current) {
        auto* check = Gtk::make_managed<Gtk::Image>();
        check->set_from_icon_name("object-select-symbolic", Gtk::ICON_SIZE_MENU);
        line->pack_end(*check, Gtk::PACK_SHRINK);
      }
      entry->add(*line);
      entry->get_accessible()->set_name(item.name + ", " + item.subtitle);
      // The id is copied into the handler, as item lives only as long as the loop over the list.
      entry->signal_activate().connect([this, id = item.id] { chooseWorkspace(id); });
      workspaceMenu_->append(*entry);
    }
    workspaceMenu_->show_all();
    // Does nothing when the menu closes without a waiting change. Otherwise the render is
    // scheduled and not run here, since it replaces the very menu that is hiding.
    workspaceMenu_->signal_hide().connect([this] {
      if (headerDeferred_) scheduleRender();
    });
    switcher->set_popup(*workspaceMenu_);
    row->pack_start(*switcher, Gtk::PACK_SHRINK);
  }

  auto* spacer = Gtk::make_managed<Gtk::Box>();
  row->pack_start(*spacer, Gtk::PACK_EXPAND_WIDGET);
  auto* search = iconButton("app_search_button", "system-search-symbolic", tr(scope_, ht::kSearch));
  search->signal_clicked().connect([this] { openSearch(); });
  row->pack_start(*search, Gtk::PACK_SHRINK);
  if (run_.charts.page) {
    // The way to the My Charts page stays in the header on every width.
    auto* charts = Gtk::make_managed<Gtk::Button>(tr(scope_, chart::chart_texts::kMyCharts));
    charts->set_name("open-my-charts");
    charts->set_image_from_icon_name("x-office-spreadsheet-symbolic", Gtk::ICON_SIZE_BUTTON);
    charts->set_always_show_image(true);
    charts->set_relief(Gtk::RELIEF_NONE);
    charts->signal_clicked().connect([this] { openMyCharts(); });
    row->pack_start(*charts, Gtk::PACK_SHRINK);
  }
  // The narrow header gives the place of contact, settings and sign-out to the announcements
  // toggle. The wide window has its own toggle, in the strip.
  if (narrow_) {
    const bool shown = state_.announcementsVisible(true);
    auto* toggle = iconButton("mobile_announcements_toggle",
                              shown ? "user-available-symbolic" : "user-idle-symbolic",
                              tr(scope_, shown ? ht::kHideAnnouncements : ht::kShowAnnouncements));
    toggle->signal_clicked().connect([this] { state_.toggleAnnouncementsVisible(true); });
    row->pack_start(*toggle, Gtk::PACK_SHRINK);
  } else {
    auto* contact =
        iconButton("home-contact-us", "mail-unread-symbolic", tr(scope_, ht::kContactUs));
    contact->signal_clicked().connect([this] { openContact(); });
    auto* settings =
        iconButton("open-settings-hub", "emblem-system-symbolic", tr(scope_, ht::kSettings));
    settings->signal_clicked().connect([this] { openSettings(); });
    auto* logout = iconButton("home-sign-out", "system-log-out-symbolic", tr(scope_, ht::kLogout));
    logout->signal_clicked().connect([this] { signOut(); });
    row->pack_start(*contact, Gtk::PACK_SHRINK);
    row->pack_start(*settings, Gtk::PACK_SHRINK);
    row->pack_start(*logout, Gtk::PACK_SHRINK);
  }
  row->show_all();
  header_.pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
  headerContent_ = std::move(row);
}

// A hidden strip means two things: on a narrow window the row folds away whole, on a wide one it
// stays with an empty middle, because it holds the button that brings the announcements back.
void HomeDashboardScreen::buildStrip() {
  const bool shown = state_.announcementsVisible(narrow_);
  if (narrow_ && !shown) {
    // The row folds away and takes no space.
    stripReveal_.set_reveal_child(false);
    return;
  }
  // Made again only when what it shows changes: a render for the body leaves the toggle under
  // the member's pointer and focus.
  const std::string signature = std::string(common::ui::localizationsOf(scope_).localeName()) +
                                (shown ? "|shown" : "|hidden") + (narrow_ ? "|narrow" : "|wide");
  // The test for a missing row is needed besides the signature: after a fold on a narrow window
  // the row is gone, yet the signature still says shown and narrow, and showing the strip again
  // would find them equal.
  if (!stripContent_ || signature != stripSignature_) {
    stripSignature_ = signature;
    if (stripContent_) strip_.remove(*stripContent_);
    stripContent_.reset();
    auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    std::unique_ptr<Gtk::Widget> alertsBar;
    if (shown && run_.alerts.ticker) {
      // The alerts subsystem's bar; hiding the strip removes it and ends its controller.
      dashboard::ui::AlertScreens::TickerPages pages{
          .tables = run_.serverTables.tables,
          .users = [hub = run_.hub](common::ui::AppScope& scope, std::string search,
                                    std::function<void()> back) {
            // Without a search page of its own, the hub's Users page is opened instead; the search
            // text is not passed on to it.
            if (hub.usersSearch) return hub.usersSearch(scope, std::move(search), std::move(back));
            return common::settings_hub::ui::settingsRowPage(
                scope, hub, common::settings_hub::SettingsHubRow::Users, std::move(back));
          }};
      alertsBar = run_.alerts.ticker(scope_, std::move(pages));
    }
    if (alertsBar) {
      // The unique_ptr gives up the bar and the row takes it over, so the bar lives exactly as
      // long as the row and goes when the strip is made again.
      row->pack_start(*Gtk::manage(alertsBar.release()), Gtk::PACK_EXPAND_WIDGET);
    } else if (shown) {
      // Without the alerts subsystem the strip says there is none.
      auto* ticker = Gtk::make_managed<Gtk::Label>(tr(scope_, ht::kNoAnnouncements));
      ticker->set_name("home-announcements-ticker");
      ticker->set_xalign(0);
      ticker->get_style_context()->add_class("dim-label");
      row->pack_start(*ticker, Gtk::PACK_EXPAND_WIDGET);
    } else {
      row->pack_start(*Gtk::make_managed<Gtk::Box>(), Gtk::PACK_EXPAND_WIDGET);
    }
    if (!narrow_) {
      auto* toggle = Gtk::make_managed<Gtk::Button>(
          tr(scope_, shown ? ht::kHideAnnouncements : ht::kShowAnnouncements));
      toggle->set_name("announcements_toggle");
      toggle->set_image_from_icon_name(shown ? "go-up-symbolic" : "user-idle-symbolic",
                                       Gtk::ICON_SIZE_BUTTON);
      toggle->set_always_show_image(true);
      toggle->set_relief(Gtk::RELIEF_NONE);
      toggle->signal_clicked().connect([this] { state_.toggleAnnouncementsVisible(false); });
      row->pack_end(*toggle, Gtk::PACK_SHRINK);
    }
    row->show_all();
    strip_.pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
    stripContent_ = std::move(row);
  }
  strip_.show();
  stripReveal_.set_reveal_child(true);
}

// Makes the pin for a sidebar entry or for the chooser. It never changes its own star: the click
// changes the state, and as the pins are part of both signatures, the render that follows makes a
// new button with the other icon.
Gtk::Widget* HomeDashboardScreen::pinButton(const std::string& id) {
  const bool pinned =
      std::find(state_.pinned().begin(), state_.pinned().end(), id) != state_.pinned().end();
  auto* button =
      iconButton("pin-widget:" + id, pinned ? "starred-symbolic" : "non-starred-symbolic",
                 tr(scope_, pinned ? ht::kUnpin : ht::kPin));
  common::ui::setWidgetCss(*button, "* { padding: 2px 4px; min-height: 0; }");
  button->signal_clicked().connect([this, id] { state_.togglePinnedSection(id); });
  return button;
}

void HomeDashboardScreen::buildSidebar() {
  // Made again only when what it shows changed: a refresh's waves leave the entries standing,
  // so a press that lands meanwhile is not lost. Folded, another current section restyles the
  // entries in place: a press on the next entry right after one was taken still meets its
  // button (unfolded, the pin beside the current section comes and goes with it).
  const auto& shown = state_.context();
  const bool expanded = state_.navigationExpanded();
  // The current section counts only while the sidebar is unfolded, where the pin moves with it.
  // Folded, going from one section to another leaves the signature equal, and markCurrent below
  // does the rest.
  std::string signature = std::string(common::ui::localizationsOf(scope_).localeName()) + "|" +
                          (expanded ? shown.current : "") + (narrow_ ? "|narrow" : "") +
                          (shown.adminRights ? "|admin" : "") +
                          (expanded ? "|expanded" : "|folded");
  for (const auto& id : shown.visible)
    if (isSectionAvailable(shown, id)) signature += "|" + id;
  for (const auto& id : state_.pinned()) signature += "|pin:" + id;
  // A narrow window has no sidebar at all, so there a missing one is no reason to go on; on a wide
  // window it is.
  if (signature == sidebarSignature_ && (sidebar_ || narrow_)) {
    if (sidebar_) sidebar_->markCurrent(shown.current);
    return;
  }
  sidebarSignature_ = signature;
  // A keyboard user keeps the focus on the toggle, or the section just opened, when the
  // sidebar is made again.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  // Read before the old sidebar is taken out and destroyed, since both the ancestor test and the
  // comparison with the toggle need it alive.
  const bool hadFocus = focus && sidebar_ && focus->is_ancestor(*sidebar_);
  const bool toggleFocus = hadFocus && focus == &sidebar_->toggle();
  // The new sidebar is told the width the old one had at this moment, so a fold can go on from
  // there. Zero stands for no sidebar before it.
  const int startWidth = sidebar_ ? sidebar_->currentWidth() : 0;
  if (sidebar_) sidebarHolder_.remove(*sidebar_);
  sidebar_.reset();
  // The signature is already stored, so further narrow renders return early above. Back on a wide
  // window the narrow mark is missing from it, and the sidebar is made again.
  if (narrow_) {
    sidebarScroll_.hide();
    divider_.hide();
    return;
  }
  InsightsSidebar::Services services;
  services.select = [this](const std::string& id) { state_.openDashboardSection(id); };
  services.pinButton = [this](const std::string& id) { return pinButton(id); };
  sidebar_ = std::make_unique<InsightsSidebar>(
      state_, common::ui::localizationsOf(scope_).language(), std::move(services), startWidth);
  sidebarHolder_.pack_start(*sidebar_, Gtk::PACK_SHRINK);
  sidebarScroll_.show_all();
  divider_.show();
  if (toggleFocus)
    sidebar_->toggle().grab_focus();
  else if (hadFocus && sidebar_->currentItem())
    sidebar_->currentItem()->grab_focus();
}

// The section list of the narrow window. On a wide window the entries are empty, and the same path
// that handles a list without sections removes the row and hides the box.
void HomeDashboardScreen::buildChooser() {
  const auto entries =
      narrow_ ? sectionChooserEntries(state_.context()) : std::vector<HomeSectionId>{};
  const auto& locale = common::ui::localizationsOf(scope_);
  const auto& current = state_.currentSection();
  std::string signature = std::string(locale.localeName());
  for (const auto& id : entries) signature += "|" + id;
  // A section chosen in its list moves the choice in place; the list is made again only when
  // its entries change, and never under its open popup (its close brings the change).
  if (chooserCombo_ && chooserCombo_->property_popup_shown().get_value() &&
      (signature != chooserSignature_ || entries.empty())) {
    // Remembered so that the popup's close handler knows to schedule a render. All stored
    // signatures stay untouched, and that render finds the change still to be made.
    chooserDeferred_ = true;
    return;
  }
  chooserDeferred_ = false;
  if (entries.empty()) {
    if (chooserContent_) chooser_.remove(*chooserContent_);
    chooserContent_.reset();
    chooserCombo_ = nullptr;
    chooserPin_ = nullptr;
    chooserSignature_.clear();
    chooser_.hide();
    return;
  }
  const auto language = locale.language();
  if (!chooserContent_ || signature != chooserSignature_) {
    chooserSignature_ = signature;
    // The new row has no pin yet. Emptying the pin's signature makes the code below put one in,
    // even when section and pin are the same as before.
    chooserPinSignature_.clear();
    if (chooserContent_) chooser_.remove(*chooserContent_);
    auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    row->set_border_width(4);
    auto* combo = Gtk::make_managed<Gtk::ComboBoxText>();
    combo->set_name("section-chooser");
    for (const auto& id : entries) combo->append(id, state_.context().sections.title(id, language));
    // Chosen before the changed handler is connected, so filling the list does not count as a tap
    // by the member.
    combo->set_active_id(current);
    combo->signal_changed().connect([this, combo] {
      const auto id = combo->get_active_id();
      // The comparison with the current section tells a tap from the code's own set_active_id
      // further down, which also raises this signal: by then the state already has that section,
      // and nothing is opened.
      if (!id.empty() && id != state_.currentSection()) openSectionByTap(id.raw());
    });
    combo->property_popup_shown().signal_changed().connect([this, combo] {
      if (chooserDeferred_ && !combo->property_popup_shown().get_value()) scheduleRender();
    });
    row->pack_start(*combo, Gtk::PACK_EXPAND_WIDGET);
    row->show_all();
    chooser_.pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
    chooserContent_ = std::move(row);
    chooserCombo_ = combo;
    chooserPin_ = nullptr;
  } else if (chooserCombo_->get_active_id() != current) {
    chooserCombo_->set_active_id(current);
  }
  common::ui::nameCombo(*chooserCombo_, state_.context().sections.title(current, language));
  // The pin beside it follows the section shown.
  const bool pinnable = isPinnableSection(current);
  const bool pinned = pinnable && std::find(state_.pinned().begin(), state_.pinned().end(),
                                            current) != state_.pinned().end();
  // A section that cannot be pinned gives an empty text. Moving to one from a pinnable section
  // changes the signature, so the old pin is removed and no new one is packed.
  const std::string pinSignature = pinnable ? current + (pinned ? "|pinned" : "|free") : "";
  if (pinSignature != chooserPinSignature_ || (pinnable && !chooserPin_)) {
    chooserPinSignature_ = pinSignature;
    // The cast holds because chooserContent_ is filled only in this method, always with a
    // Gtk::Box.
    auto* row = static_cast<Gtk::Box*>(chooserContent_.get());
    if (chooserPin_) row->remove(*chooserPin_);
    chooserPin_ = nullptr;
    if (pinnable) {
      chooserPin_ = pinButton(current);
      row->pack_end(*chooserPin_, Gtk::PACK_SHRINK);
      chooserPin_->show_all();
    }
  }
  chooser_.show();
}

// The narrow window's group buttons. The row is made only for a new set of groups or another
// language; the loop at the end then restyles just the buttons whose chosen mark has changed, so a
// pressed button is not replaced under the pointer.
void HomeDashboardScreen::buildBottomBar() {
  if (!narrow_) {
    if (bottomContent_) bottomBar_.remove(*bottomContent_);
    bottomContent_.reset();
    bottomButtons_.clear();
    bottomSignature_.clear();
    // Left shown and empty: hiding the bar and showing it again when only the window's width
    // changed left its new row unmeasured, 1 px tall.
    return;
  }
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto groups = homeNavigationGroups(state_.context().sections, state_.context().adminRights);
  // An index in the order of the groups. A button's name, its tap and this choice all count by
  // that order, so the row must be packed in it.
  const int selected = currentNavigationIndex(state_.context());
  // Made again only for other groups or another language; the chosen group restyles in place.
  std::string signature = std::to_string(static_cast<int>(language));
  for (const auto& group : groups) signature += "|" + std::to_string(static_cast<int>(group.group));
  if (!bottomContent_ || signature != bottomSignature_) {
    bottomSignature_ = signature;
    if (bottomContent_) bottomBar_.remove(*bottomContent_);
    bottomButtons_.clear();
    auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    row->set_name("home-bottom-bar");
    row->set_homogeneous(true);
    row->set_size_request(-1, 60);
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
      auto* button = Gtk::make_managed<Gtk::Button>();
      button->set_name("nav:" + std::to_string(i));
      auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_pixel_size(20);
      const auto text = navigationLabel(groups[static_cast<std::size_t>(i)].group, language);
      auto* label = Gtk::make_managed<Gtk::Label>();
      inside->pack_start(*icon, Gtk::PACK_SHRINK);
      inside->pack_start(*label, Gtk::PACK_SHRINK);
      button->add(*inside);
      button->get_accessible()->set_name(text);
      button->signal_clicked().connect([this, i] { state_.onNavigationTap(i); });
      row->pack_start(*button, Gtk::PACK_EXPAND_WIDGET);
      // Minus one is neither chosen nor unchosen, so the loop below differs for every new button
      // and gives each its first icon and label.
      bottomButtons_.push_back({button, icon, label, -1});
    }
    row->show_all();
    bottomBar_.pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
    bottomContent_ = std::move(row);
  }
  for (int i = 0; i < static_cast<int>(bottomButtons_.size()); ++i) {
    auto& entry = bottomButtons_[static_cast<std::size_t>(i)];
    const int chosen = i == selected ? 1 : 0;
    // When the choice moves from button 0 to button 2, only those two are restyled and the others
    // are passed over. The groups can be indexed by button here because equal signatures mean the
    // same groups in the same order.
    if (entry.chosen == chosen) continue;
    entry.chosen = chosen;
    const auto group = groups[static_cast<std::size_t>(i)].group;
    entry.button->set_relief(chosen ? Gtk::RELIEF_NORMAL : Gtk::RELIEF_NONE);
    entry.icon->set_from_icon_name(navigationIcon(group, chosen), Gtk::ICON_SIZE_BUTTON);
    entry.icon->set_pixel_size(20);
    entry.label->set_markup(
        std::string("<span size='small' weight='") + (chosen ? "semibold" : "medium") + "'>" +
        Glib::Markup::escape_text(navigationLabel(group, language)) + "</span>");
  }
  bottomBar_.show();
}

// Made at the first use and then kept, so later bodies share one host. It dereferences trading_
// and roles_, which the constructor makes before any render.
TrendsInfoHost& HomeDashboardScreen::trendsHost() {
  if (!trendsHost_) {
    trendsHost_ = std::make_unique<TrendsInfoHost>(TrendsInfoHost{
        scope_, state_, *trading_, *roles_, core::SessionApi(scope_.states.session, api_),
        trendsMemory_, [this](InlineDetailRecord record) { openInlineDetail(std::move(record)); },
        [this](const std::string& card, const std::string& title) {
          return cardHeaderRow(card, title);
        },
        [this](const std::string& view) { setTrendsInfoView(view); },
        [this] {
          bodySignature_.clear();
          scheduleRender();
        },
        [this] {
          // The window's width is preferred and the screen's own is the fallback when there is
          // none; the height likewise comes from the top-level widget first.
          const double width = common::ui::windowWidthOf(*this).value_or(get_allocated_width());
          const auto* top = get_toplevel();
          const double height = top ? top->get_allocated_height() : get_allocated_height();
          return std::pair<double, double>(width, height);
        },
        lifetime_.watch(), &run_.serverTables,
        [this](std::shared_ptr<CompanySmcTradeBookState> book) -> std::unique_ptr<Gtk::Widget> {
          // Null says that the run has no body for the trade book, so the caller has to expect it.
          if (!run_.smcTradeBook.body) return nullptr;
          return run_.smcTradeBook.body(scope_, std::move(book));
        },
        &run_.strategyTrades});
  }
  return *trendsHost_;
}

// Choosing the view already shown does nothing, so its data is not fetched again. The state has
// the new view before the fetches start.
void HomeDashboardScreen::setTrendsInfoView(const std::string& view) {
  if (view == state_.slotView("trends_info")) return;
  state_.setSlotView("trends_info", view);
  if (view == "open_trades") trading_->fetchOpenStrategyTrades();
  if (view == "pnl") trading_->loadDailyReport();
}

// Opens the full-screen page of a card, one at a time: a card without such a page, or a call while
// one is open, is ignored. The page host calls fullScreenCard with a counter to get its content.
void HomeDashboardScreen::openSectionFullScreen(const std::string& id) {
  if (!fullScreenPageOf(id).known || fullScreenOpen_) return;
  fullScreenShown_ = nullptr;  // a new page starts from what it is handed
  const auto& texts = common::ui::localizationsOf(scope_);
  auto page = std::make_unique<cards::ui::FullScreenCardHost>(
      texts, state_.context().sections.title(id, texts.language()),
      fullScreenStartCounter(state_, id),
      [this, id](std::int64_t counter) { return fullScreenCard(id, counter); },
      [this] { scope_.navigator.pop(); });
  // Raised before the push, so anything the push sets off already finds the page counted as open.
  // The callback given to the push lowers it again once the page is gone.
  fullScreenOpen_ = true;
  scope_.navigator.push(std::move(page), [this, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    fullScreenOpen_ = false;
    // The dashboard's card stands as it was: a hand-off from the page has made it anew already.
    scheduleRender();
  });
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::fullScreenCard(const std::string& id,
                                                                 std::int64_t counter) {
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  box->set_name("full-screen-card:" + id + ":" + std::to_string(counter));
  const auto page = fullScreenPageOf(id);
  if (!page.known) return box;
  const auto* entry = run_.catalogue.find(id);
  // The page's Refresh makes the card anew from what it shows, else from what it was handed.
  std::any shown = fullScreenShown_ ? fullScreenShown_() : std::any();
  auto host = cardHost();
  host.mode = cards::CardMode::FullScreen;
  host.refreshGeneration = counter;
  // The settings of the card on show win, so a refresh keeps what the member has changed on the
  // page. On the first call there are none, and the ones stored by openFullScreenWith are used.
  host.settings = shown.has_value() ? std::move(shown) : fullScreenSettings_[id];
  host.onOpenSymbol = [this, id](const std::string& symbol, const std::string& timeframe) {
    handOffFromFullScreen(id, symbol, timeframe);
  };
  auto made = entry ? makeCard(id, std::move(host)) : cards::ui::MadeCard{};
  if (!made.widget) {
    fullScreenStandIn(*box, id, page.handOff);
    return box;
  }
  // Replaced only now, after the previous card's settings have been read above; from here on a
  // refresh asks the new card.
  fullScreenShown_ = std::move(made.settings);
  box->pack_start(*Gtk::manage(made.widget.release()), Gtk::PACK_EXPAND_WIDGET);
  // The entry cannot be null at this point: without one there would be no widget, and the method
  // would have returned.
  if (entry->pageHandOff)
    box->pack_start(*fullScreenHandOff(id, page.handOff == FullScreenHandOff::MacdView),
                    Gtk::PACK_SHRINK);
  return box;
}

FullScreenCard HomeDashboardScreen::fullScreenPageOf(std::string_view id) const {
  const auto* entry = run_.catalogue.find(id);
  if (!entry) return opensFullScreen(id) ? fullScreenCardOf(id) : FullScreenCard{};
  if (entry->fullScreen == cards::FullScreenForm::NoPage) return {};
  return {.known = true,
          .fullPage = entry->fullScreen == cards::FullScreenForm::FullPage,
          .selection = entry->selection,
          .handOff = entry->handOff};
}

void HomeDashboardScreen::fullScreenStandIn(Gtk::Box& box, const std::string& id,
                                            FullScreenHandOff handOff) {
  // A card no plug added stands in with its title; its own hand-off action is there already,
  // for the coin of the card's chip.
  packComingCard(
      box, scope_,
      state_.context().sections.title(id, common::ui::localizationsOf(scope_).language()));
  if (handOff == FullScreenHandOff::NoHandOff) return;
  box.pack_start(*fullScreenHandOff(id, handOff == FullScreenHandOff::MacdView), Gtk::PACK_SHRINK);
}

Gtk::Widget* HomeDashboardScreen::fullScreenHandOff(const std::string& id, bool macd) {
  const auto language = common::ui::localizationsOf(scope_).language();
  std::string coin = "BTC/USDT";
  // Read once, when the button is made: its label and its click use the same copy, so the coin
  // opened is the one the member reads. With no linked coin it is BTC/USDT.
  if (run_.linkedCoin && run_.linkedCoin->linkedCoin()) coin = *run_.linkedCoin->linkedCoin();
  auto* action = Gtk::make_managed<Gtk::Button>(
      sectionTitle(macd ? "signal_history" : "scanner_signal_analysis", language) + " · " + coin);
  action->set_name("full-screen-hand-off:" + id);
  action->set_halign(Gtk::ALIGN_START);
  action->signal_clicked().connect([this, macd, coin] {
    // After this handler: the hand-off closes the page that holds the button.
    Glib::signal_idle().connect_once([this, macd, coin, alive = lifetime_.watch()] {
      if (alive.expired()) return;
      if (macd)
        handOffs_->openMacdInsightsForCoin(coin, "1h");
      else
        handOffs_->openScannerInsightsForCoin(coin);
      bodySignature_.clear();
      scheduleRender();
    });
  });
  return action;
}

// Hosts for the cards of the body and of the full-screen page start here. The three symbols are
// pointers into state_, so the cards share one selection, and no card may outlive the state.
cards::CardHost HomeDashboardScreen::cardHost() {
  cards::CardHost host;
  host.services = run_.services();
  host.services.confirmationSymbol = &state_.confirmationSymbol();
  host.services.marketPulseSymbol = &state_.marketPulseSymbol();
  host.services.scannerSymbol = &state_.scannerSymbol();
  return host;
}

cards::ui::MadeCard HomeDashboardScreen::makeCard(std::string_view id, cards::CardHost host) {
  return run_.catalogue.make(id, scope_, std::move(host));
}

// Gives a card the handler that opens its page with the card's present settings. They are stored
// before the opening, because the page's first fullScreenCard call reads them.
std::function<void(std::any)> HomeDashboardScreen::openFullScreenWith(const std::string& id) {
  return [this, id, alive = lifetime_.watch()](std::any settings) {
    if (alive.expired()) return;
    fullScreenSettings_[id] = std::move(settings);
    openSectionFullScreen(id);
  };
}

void HomeDashboardScreen::handOffFromFullScreen(const std::string& id, const std::string& symbol,
                                                const std::string& timeframe) {
  // A reading of a card whose hand-off is the MACD view opens MACD Signal Insights; a coin of the
  // others the scanner's lanes.
  if (fullScreenPageOf(id).handOff == FullScreenHandOff::MacdView)
    handOffs_->openMacdInsightsForCoin(symbol, timeframe);
  else
    handOffs_->openScannerInsightsForCoin(symbol);
  bodySignature_.clear();
  scheduleRender();
}

// Puts the coin into the confirmation card's filter by way of the settings its catalogue entry
// makes. Without the entry or without its coinSettings, the call changes nothing.
void HomeDashboardScreen::openMarketConfirmationForCoin(const std::string& symbol) {
  const auto* entry = run_.catalogue.find("market_confirmation");
  if (!entry || !entry->coinSettings) return;
  confirmationFilter() = entry->coinSettings(symbol);
  bodySignature_.clear();  // made anew even when its key stays
  scheduleRender();
}

void HomeDashboardScreen::openMyCharts() {
  // A run without a My Charts page leaves this a no-op, so callers need not check; the header
  // leaves its button out in that case.
  if (run_.charts.page) scope_.navigator.push(run_.charts.page(scope_));
}

void HomeDashboardScreen::chooseWorkspace(std::int64_t id) {
  auto& session = scope_.states.session;
  core::switchTenant(session, id, api_, [this, alive = lifetime_.watch()](auto result) {
    // Success needs no step here, since the session's observer schedules the render for the new
    // workspace. Only a failure goes on to the message bar, and a cancelled switch is left
    // unmentioned.
    if (alive.expired() || result) return;
    if (result.error().kind == platform::Failure::Kind::Cancelled) return;
    const auto& texts = common::ui::localizationsOf(scope_);
    common::ui::MessageBarMessage message;
    message.text =
        tr(scope_, ht::kSwitchFailed) + ": " + texts::localizeErrorMessage(texts, result.error());
    scope_.messageBar.show(std::move(message));
  });
}

}  // namespace dashboard::ui
