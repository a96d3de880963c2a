/*
 * Holds which section, views, legends, pins and announcements the home dashboard shows, and keeps
 * them in the preferences. The constructor sets defaults, setRights and migrateDashboardLayout
 * then bring in the stored state, and recheckOfferedViews corrects it when the offering changes.
 * Opening a section or reloading raises the reload counters of the cards concerned; a reload goes
 * out in four timed waves, and a second one is refused meanwhile. Listeners are told through
 * notifier_. The section list and introduction flags are device-wide, while selections, views and
 * toggles are stored under the scope.
 */
#include "dashboard/home_dashboard_state.h"

#include <algorithm>

#include "common/preference_scope.h"
#include "dashboard/loaders/trading_loads.h"
#include "platform/storage/preference_store.h"

namespace dashboard {
namespace {

// One workspace slot, the scoped preference its view is stored under and the view it starts with.
// migrateDashboardLayout reads the same keys by literal, so a renamed key has to change there too.
struct SlotKey {
  std::string_view slot;
  std::string_view key;
  std::string_view fallback;
};
constexpr SlotKey kSlotKeys[] = {
    {"market_pulse", "dashboard_market_pulse_workspace_view", "pulse"},
    {"scanner_intelligence", "dashboard_scanner_workspace_view", "intelligence"},
    {"market_confirmation", "dashboard_market_confirmation_workspace_view", "confirmation"},
    {"trends_info", "dashboard_trends_info_workspace_view", "records"},
};

// CardVisibilitySettings reads and writes the same section list and forecast flag, so these two
// spellings must stay equal in both places.
constexpr std::string_view kSectionsKey = "dashboard_sections";
constexpr std::string_view kLayoutVersionKey = "dashboard_layout_version";
constexpr std::string_view kForecastIntroducedKey = "market_forecast_summary_introduced";
constexpr std::string_view kPromotedTopKey = "dashboard_scanner_signals_promoted_top";

bool holds(const std::vector<HomeSectionId>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

// The stored value when `group` holds it, else `preferred` when it holds that, else its first.
std::string lastOfGroup(const std::optional<std::string>& stored,
                        const std::vector<HomeSectionId>& group, std::string_view preferred) {
  // A stored id that is no longer in the group is passed over; an empty group gives the overview.
  if (stored && holds(group, *stored)) return *stored;
  if (!preferred.empty() && holds(group, preferred)) return std::string(preferred);
  return group.empty() ? std::string(kOverview) : group.front();
}

}  // namespace

// For "trend_tracker" this gives "dashboard_trend_tracker_widget_introduced".
std::string introducedFlagKey(std::string_view id) {
  return "dashboard_" + std::string(id) + "_widget_introduced";
}

DashboardRights dashboardRights(const core::SessionState::Fields& fields,
                                const OfferingValue& offering) {
  DashboardRights rights;
  rights.admin = hasAdminRights(fields.isAdmin, fields.isSubadmin);
  rights.tradingRecords = canViewTradingReports(fields);
  // The restricted test matters: isViewOffered says yes to everything while nothing is restricted,
  // and without the test every member would gain open trades.
  rights.openTrades = rights.tradingRecords ||
                      (offering.restricted && offering.isViewOffered("trends_info", "open_trades"));
  rights.companyTrades =
      fields.tenantType == "COMPANY" &&
      (isCompanyAdmin(fields) ||
       (offering.restricted && offering.isViewOffered("trends_info", "smc_trades")));
  return rights;
}

HomeDashboardState::HomeDashboardState(platform::PreferenceStore* preferences,
                                       std::optional<std::string> scope, bool adminRights,
                                       SectionSet sections)
    : preferences_(preferences), scope_(std::move(scope)) {
  context_.sections = std::move(sections);
  context_.adminRights = adminRights;
  rights_.admin = adminRights;
  context_.visible = availableSections(context_.sections, adminRights);
  // Fallback views are in place before any preference is read, so slotView answers for the four
  // slots from the start.
  for (const auto& s : kSlotKeys) views_[std::string(s.slot)] = std::string(s.fallback);
  // raise and raiseReloadCounter only touch existing entries, so a card is counted only if it is
  // entered here.
  for (auto card : kCountedCards) counters_[std::string(card)] = 0;
}

HomeDashboardState::~HomeDashboardState() {
  // The pending wave and the save observers capture this, so they go first, before the symbols the
  // observers read are disposed.
  wave_.cancel();
  selectionSaves_.clear();
  confirmationSymbol_.dispose();
  marketPulseSymbol_.dispose();
  scannerSymbol_.dispose();
}

void HomeDashboardState::restoreSharedSelections() {
  // A filled list means the observers are already attached; a second call would otherwise save
  // each change twice and restore over the current selections.
  if (!selectionSaves_.empty()) return;
  // Each symbol is observed before it is restored, so a change announced during the restore is
  // also written back.
  selectionSaves_.push_back(confirmationSymbol_.observe([this] {
    cards::saveSharedSymbol(confirmationSymbol_, preferences_, key(cards::kConfirmationSymbolKey));
  }));
  selectionSaves_.push_back(marketPulseSymbol_.observe([this] {
    cards::saveSharedSymbol(marketPulseSymbol_, preferences_, key(cards::kMarketPulseSymbolKey));
  }));
  cards::restoreSharedSymbol(marketPulseSymbol_, preferences_, key(cards::kMarketPulseSymbolKey),
                             std::nullopt);
  cards::restoreSharedSymbol(confirmationSymbol_, preferences_, key(cards::kConfirmationSymbolKey),
                             key(cards::kOlderConfirmationSymbolKey));
  selectionSaves_.push_back(scannerSymbol_.observe([this] {
    cards::saveScannerSymbol(scannerSymbol_, preferences_, key(cards::kScannerSymbolKey));
  }));
  cards::restoreScannerSymbol(scannerSymbol_, preferences_, key(cards::kScannerSymbolKey));
}

std::string HomeDashboardState::key(std::string_view name) const {
  return common::scopedPreferenceKey(name, scope_);
}

std::optional<nlohmann::json> HomeDashboardState::storedGlobal(std::string_view name) const {
  if (!preferences_) return std::nullopt;
  return preferences_->get(name);
}

std::optional<std::string> HomeDashboardState::storedText(std::string_view name) const {
  if (!preferences_) return std::nullopt;
  auto value = preferences_->get(key(name));
  // Ids and views are short; a longer text is nothing this version wrote.
  if (!value || !value->is_string() || value->get_ref<const std::string&>().size() > 64)
    return std::nullopt;
  return value->get<std::string>();
}

bool HomeDashboardState::storedFlag(std::string_view name, bool fallback) const {
  if (!preferences_) return fallback;
  auto value = preferences_->get(key(name));
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

void HomeDashboardState::store(std::string_view name, nlohmann::json value) {
  if (preferences_) preferences_->set(key(name), std::move(value));
}

void HomeDashboardState::storeGlobal(std::string_view name, nlohmann::json value) {
  if (preferences_) preferences_->set(std::string(name), std::move(value));
}

// The admin right is held twice, and the section helpers are handed the copy in context_, so both
// change together. No notification is sent here; recheckOfferedViews sends one after calling this.
void HomeDashboardState::setRights(const DashboardRights& rights) {
  rights_ = rights;
  context_.adminRights = rights.admin;
}

// Works on a local list and fills context_ near the end. Call setRights beforehand: the
// constructor fills in just the admin right, and the Trends Info view below also depends on
// tradingRecords.
void HomeDashboardState::migrateDashboardLayout(bool narrow) {
  const bool admin = rights_.admin;
  const auto& sections = context_.sections;
  const auto catalogue = availableSections(sections, admin);
  auto globalFlag = [&](std::string_view name) {
    auto value = storedGlobal(name);
    return value && value->is_boolean() && value->get<bool>();
  };
  const auto storedVersion = storedGlobal(kLayoutVersionKey);
  const std::int64_t version =
      storedVersion && storedVersion->is_number_integer() ? storedVersion->get<std::int64_t>() : 0;

  // Without a stored list the member starts with the whole catalogue; bringIn then finds its ids
  // present and changes nothing.
  std::vector<HomeSectionId> list = catalogue;
  if (auto stored = storedIdList(storedGlobal(kSectionsKey))) {
    for (auto& id : *stored) id = retiredSectionHost(id);
    list = normalizeSectionList(sections, *stored, admin);
  }
  bool changed = false;
  auto bringIn = [&](std::string_view id) {
    // An id outside the catalogue for these rights is not added, and one already listed is not
    // doubled.
    if (!holds(catalogue, id) || holds(list, id)) return;
    insertSectionInOrder(sections, list, id, admin);
    changed = true;
  };
  std::vector<std::string> newlyIntroduced;
  // A section a card brings is brought in once too, so a member's stored list shows it.
  std::vector<std::string> introduced(std::begin(kIntroducedSections),
                                      std::end(kIntroducedSections));
  for (const auto& added : sections.added()) introduced.push_back(added.id);
  for (const auto& id : introduced) {
    if (globalFlag(introducedFlagKey(id))) continue;
    // Recorded whether or not bringIn adds it, so its flag is set below and a section the member
    // switches off later is not brought back.
    newlyIntroduced.push_back(id);
    bringIn(id);
  }
  // A missing or non-integer stored version was read as 0, so this comparison treats it as the
  // oldest layout.
  if (!admin && version < kDashboardLayoutVersion) bringIn("market_confirmation");
  if (!globalFlag(kForecastIntroducedKey)) {
    bringIn("market_forecast");
    storeGlobal(kForecastIntroducedKey, true);
  }

  const auto storedSection = storedText("dashboard_selected_section");
  // The section to open is the stored one after mapping; the raw id stays in storedSection because
  // the view choices below still need it.
  const auto mapped = storedSection ? retiredSectionHost(*storedSection) : std::string(kOverview);
  const auto internal = internalToolSections(sections, admin);
  // kMe is restored on a narrow layout; on a wide one it gives way to the overview, as does an id
  // that is neither listed nor internal.
  const bool keep = mapped == kOverview || holds(list, mapped) || holds(internal, mapped) ||
                    (mapped == kMe && narrow);
  std::vector<HomeSectionId> signals, analyze;
  for (const auto& group : homeNavigationGroups(sections, admin)) {
    auto& into = group.group == NavGroup::Explore ? signals : analyze;
    if (group.group != NavGroup::Explore && group.group != NavGroup::Analyze) continue;
    // Filtered by the member's list, so the remembered section and the group's first one are both
    // sections that are shown.
    for (const auto& id : group.members)
      if (holds(list, id)) into.push_back(id);
  }
  auto mappedStored = [&](std::string_view name) -> std::optional<std::string> {
    auto text = storedText(name);
    if (text) *text = retiredSectionHost(*text);
    return text;
  };

  // Written only when a section was brought in; tidying by normalizeSectionList alone leaves the
  // stored list as it is.
  if (changed) storeGlobal(kSectionsKey, list);
  if (version < kDashboardLayoutVersion) storeGlobal(kLayoutVersionKey, kDashboardLayoutVersion);
  for (const auto& id : newlyIntroduced) storeGlobal(introducedFlagKey(id), true);
  if (!admin && !globalFlag(kPromotedTopKey)) storeGlobal(kPromotedTopKey, true);

  context_.visible = std::move(list);
  context_.current = keep ? mapped : std::string(kOverview);
  context_.lastExplore =
      lastOfGroup(mappedStored("dashboard_last_explore_section"), signals, "market_pulse");
  context_.lastAnalyze = lastOfGroup(mappedStored("dashboard_last_analyze_section"), analyze, "");
  context_.lastInternal = lastOfGroup(storedText("dashboard_last_internal_section"), internal, "");
  wideAnnouncements_ = storedFlag("dashboard_announcements_visible", true);
  narrowAnnouncements_ = storedFlag("dashboard_mobile_announcements_visible", false);
  navigationExpanded_ = storedFlag("dashboard_navigation_expanded", false);
  {
    // The scoped key, else its older device-wide form.
    auto global = storedGlobal("dashboard_show_total_pnl");
    showTotalPnl_ = storedFlag("dashboard_show_total_pnl",
                               global && global->is_boolean() ? global->get<bool>() : true);
  }
  strategyLegend_ = storedFlag("dashboard_strategy_signals_show_legend", true);
  scannerLegend_ = storedFlag("dashboard_scanner_signals_show_legend", true);
  signalHistoryLegend_ = storedFlag("dashboard_signal_history_show_legend", true);

  // The unmapped id wins over a stored view, because some former sections are now views: a stored
  // "signal_history" sets market_pulse to "macd", and "scanner_signals" sets scanner_intelligence
  // to "signals".
  const std::string section = storedSection.value_or("");
  auto view = [&](std::string_view name) { return storedText(name).value_or(""); };
  const auto confirmation = view("dashboard_market_confirmation_workspace_view");
  // A stored text that is not one of the two known views, or a missing one, ends at
  // "confirmation".
  views_["market_confirmation"] = section == "multi_source_confirmation" ? "sources"
                                  : isOneOf(confirmation, {"confirmation", "sources"})
                                      ? confirmation
                                      : "confirmation";
  views_["market_pulse"] =
      section == "signal_history" || view("dashboard_market_pulse_workspace_view") == "macd"
          ? "macd"
          : "pulse";
  const auto scanner = view("dashboard_scanner_workspace_view");
  views_["scanner_intelligence"] = section == "scanner_signals"           ? "signals"
                                   : section == "scanner_signal_analysis" ? "insights"
                                   : isOneOf(scanner, {"intelligence", "signals", "insights"})
                                       ? scanner
                                       : "intelligence";
  const auto trends = view("dashboard_trends_info_workspace_view");
  std::string trendsView = "records";
  // Without trading records the view is "records", whatever was stored.
  if (rights_.tradingRecords) {
    trendsView = section == "open_trades"                             ? "open_trades"
                 : section == "daily_report"                          ? "pnl"
                 : isOneOf(trends, {"records", "open_trades", "pnl"}) ? trends
                                                                      : "records";
  }
  views_["trends_info"] = trendsView;
  // What the company stopped offering is hidden from the start too.
  if (context_.current != kOverview && context_.current != kMe &&
      !context_.offering.isSectionOffered(context_.current) && !holds(internal, context_.current))
    context_.current = std::string(kOverview);
  notifier_.notify();
}

void HomeDashboardState::restorePinnedCards() {
  if (!preferences_) return;
  auto stored = storedIdList(preferences_->get(key("dashboard_pinned_widgets")));
  // When storedIdList yields nothing, the pins stay as they are and listeners are not told.
  if (!stored) return;
  pinned_ = readPinnedSections(context_.sections, *stored);
  notifier_.notify();
}

void HomeDashboardState::reAddMissingSections() {
  const auto& sections = context_.sections;
  // Sections switched off earlier come back as well, each put in by insertSectionInOrder; the full
  // list is then stored device-wide.
  auto list = normalizeSectionList(sections, context_.visible, rights_.admin);
  for (const auto& id : availableSections(sections, rights_.admin))
    if (!holds(list, id)) insertSectionInOrder(sections, list, id, rights_.admin);
  context_.visible = std::move(list);
  notifier_.notify();
  saveSectionList();
}

void HomeDashboardState::saveSectionList() { storeGlobal(kSectionsKey, context_.visible); }

void HomeDashboardState::recheckOfferedViews(const OfferingValue& offering,
                                             const DashboardRights& rights) {
  context_.offering = offering;
  setRights(rights);
  // The candidates are tried in order: with "macd" withdrawn and "pulse" offered, the view becomes
  // "pulse". Views are written straight to views_, not through setSlotView, so the stored choice
  // survives for a later start.
  views_["market_pulse"] =
      pickOfferedView(offering, "market_pulse", slotView("market_pulse"), {"pulse", "macd"});
  views_["market_confirmation"] =
      pickOfferedView(offering, "market_confirmation", slotView("market_confirmation"),
                      {"confirmation", "sources"});
  views_["scanner_intelligence"] =
      pickOfferedView(offering, "scanner_intelligence", slotView("scanner_intelligence"),
                      {"intelligence", "signals", "insights"});
  const auto trends = slotView("trends_info");
  // Either trade right keeps the open trades view; the "pnl" view needs trading records.
  if ((trends == "open_trades" && !rights.openTrades && !rights.companyTrades) ||
      (trends == "pnl" && !rights.tradingRecords))
    views_["trends_info"] = "records";
  if (context_.current != kOverview && context_.current != kMe &&
      !offering.isSectionOffered(context_.current))
    context_.current = std::string(kOverview);
  notifier_.notify();
}

bool HomeDashboardState::isSectionActive(std::string_view id) const {
  return context_.current == id && isSectionAvailable(context_, id);
}

bool HomeDashboardState::beginRefresh() {
  // Refuses a second refresh while one runs; runWave calls endRefresh when its last step is done.
  if (refreshing_) return false;
  refreshing_ = true;
  return true;
}

void HomeDashboardState::raiseWave(int wave) {
  // The counters are copied first because raise does not say whether it found one; comparing
  // afterwards tells.
  const auto before = counters_;
  // Whether a section is active is asked when the wave runs, so one opened during a pause can
  // still be caught by a later wave. Since the active section is the current one, a wave raises at
  // most one counter.
  auto active = [this](std::string_view id) { return isSectionActive(id); };
  switch (wave) {
    case 0:
      if (active("price_candlestick")) raise("price_candlestick");
      if (active("strategy_signals")) raise("strategy_signals");
      break;
    case 1:
      for (auto slot : {"market_confirmation", "market_pulse"})
        if (active(slot)) raise(cardOfSlot(slot, slotView(slot)));
      if (active("trend_tracker")) raise("trend_tracker");
      for (auto tool : {"macd_shadow_books", "leverage_flush"})
        if (active(tool) && rights_.admin) raise(tool);
      break;
    case 2:
      if (active("price_oi_analysis")) raise("price_oi_analysis");
      break;
    default:
      if (active("scanner_intelligence"))
        raise(cardOfSlot("scanner_intelligence", slotView("scanner_intelligence")));
      break;
  }
  // Only a wave that raised a counter rebuilds.
  if (counters_ != before) notifier_.notify();
}

// Runs waves 0 to 3 with a pause after each of the first three, then the loads. The clock must
// outlive the pending timer, which holds it by reference; the destructor cancels that timer.
void HomeDashboardState::runWave(platform::Clock& clock, int wave,
                                 std::function<void(std::function<void()> done)> loads) {
  raiseWave(wave);
  if (wave < 3) {
    wave_ = clock.after(kReloadWavePause, [this, &clock, wave, loads = std::move(loads)]() mutable {
      runWave(clock, wave + 1, std::move(loads));
    });
    return;
  }
  if (!loads) {
    endRefresh();
    return;
  }
  // The loads may finish after this object is gone, so the callback looks at the lifetime token
  // before touching it. They have to call done, or the refresh does not end and later reloads are
  // refused.
  loads([this, alive = lifetime_.watch()] {
    if (!alive.expired()) endRefresh();
  });
}

bool HomeDashboardState::reloadDashboard(platform::Clock& clock,
                                         std::function<void(std::function<void()> done)> loads) {
  // While a reload runs, the call returns false, raises nothing and drops the given loads.
  if (!beginRefresh()) return false;
  runWave(clock, 0, std::move(loads));
  return true;
}

void HomeDashboardState::saveRememberedSections() {
  store("dashboard_selected_section", context_.current);
  store("dashboard_last_explore_section", context_.lastExplore);
  store("dashboard_last_analyze_section", context_.lastAnalyze);
  store("dashboard_last_internal_section", context_.lastInternal);
}

void HomeDashboardState::raise(std::string_view card) {
  // An uncounted card is ignored, and no notification goes out; the callers see to that.
  if (auto it = counters_.find(card); it != counters_.end()) ++it->second;
}

void HomeDashboardState::startLoad(std::string_view id) {
  // These sections have several views, so the counter raised is that of the card the present view
  // selects. Sections not named in this method raise nothing.
  if (id == "market_pulse" || id == "market_confirmation" || id == "scanner_intelligence") {
    raise(cardOfSlot(id, slotView(id)));
  } else if (id == "trend_tracker") {
    raise(id);
  } else if (id == "macd_shadow_books" || id == "leverage_flush") {
    if (rights_.admin) raise(id);
  }
}

bool HomeDashboardState::openDashboardSection(std::string_view id) {
  // A refused id changes nothing: no count, no save, no notification.
  if (id != kOverview && id != kMe && !isSectionAvailable(context_, id)) return false;
  // Counted even when the section is already open, so a repeated choice can be noticed; the load
  // below is started again too.
  ++sectionChoices_;
  if (id != context_.current) {
    context_.current = std::string(id);
    // An id without a group is treated like the overview and leaves the last-used sections alone.
    switch (groupOfSection(context_.sections, id).value_or(NavGroup::Overview)) {
      case NavGroup::Explore:
        context_.lastExplore = context_.current;
        break;
      case NavGroup::Analyze:
        context_.lastAnalyze = context_.current;
        break;
      case NavGroup::Internal:
        context_.lastInternal = context_.current;
        break;
      default:
        break;
    }
    backToTop_ = false;
  }
  saveRememberedSections();
  startLoad(id);
  notifier_.notify();
  return true;
}

void HomeDashboardState::onNavigationTap(int index) {
  openDashboardSection(navigationTarget(context_, index));
}

void HomeDashboardState::togglePinnedSection(std::string_view id) {
  pinned_ = togglePinned(pinned_, id);
  notifier_.notify();
  store("dashboard_pinned_widgets", pinned_);
}

void HomeDashboardState::toggleAnnouncementsVisible(bool narrow) {
  // The reference picks one of two independent flags, so the narrow and the wide layout remember
  // their own choices.
  bool& flag = narrow ? narrowAnnouncements_ : wideAnnouncements_;
  flag = !flag;
  notifier_.notify();
  store(narrow ? "dashboard_mobile_announcements_visible" : "dashboard_announcements_visible",
        flag);
}

void HomeDashboardState::toggleNavigationExpanded() {
  navigationExpanded_ = !navigationExpanded_;
  notifier_.notify();
  store("dashboard_navigation_expanded", navigationExpanded_);
}

void HomeDashboardState::setSlotView(std::string_view slot, std::string view) {
  for (const auto& s : kSlotKeys) {
    if (s.slot != slot) continue;
    // Stored before the move, which leaves view unspecified. A slot missing from kSlotKeys is
    // neither stored nor set.
    store(s.key, view);
    views_[std::string(slot)] = std::move(view);
    notifier_.notify();
  }
}

void HomeDashboardState::setScannerView(std::string view) {
  // An unchanged view is neither stored again nor announced.
  if (view == slotView("scanner_intelligence")) return;
  setSlotView("scanner_intelligence", std::move(view));
}

void HomeDashboardState::setMarketPulseView(std::string view) {
  if (view == slotView("market_pulse")) return;
  setSlotView("market_pulse", std::move(view));
}

void HomeDashboardState::raiseCardKeyGeneration() {
  ++cardKeyGeneration_;
  notifier_.notify();
}

void HomeDashboardState::toggleShowTotalPnl() {
  showTotalPnl_ = !showTotalPnl_;
  store("dashboard_show_total_pnl", showTotalPnl_);
  notifier_.notify();
}

void HomeDashboardState::setBackToTopShown(bool shown) {
  if (backToTop_ == shown) return;
  backToTop_ = shown;
  notifier_.notify();
}

std::string HomeDashboardState::slotView(std::string_view slot) const {
  auto it = views_.find(slot);
  // Empty for a section without views; currentCard hands that on to cardOfSlot.
  return it == views_.end() ? std::string() : it->second;
}

HomeSectionId HomeDashboardState::currentCard() const {
  return cardOfSlot(context_.current, slotView(context_.current));
}

std::int64_t HomeDashboardState::reloadCounter(std::string_view card) const {
  auto it = counters_.find(card);
  return it == counters_.end() ? 0 : it->second;
}

void HomeDashboardState::raiseReloadCounter(std::string_view card) {
  auto it = counters_.find(card);
  // Unlike raise, this method sends the notification itself; an uncounted card causes none.
  if (it == counters_.end()) return;
  ++it->second;
  notifier_.notify();
}

namespace {

// The cards with a legend flag and the key it is stored under.
struct LegendFlag {
  std::string_view card;
  std::string_view key;
};
// A card added here also needs a flag in toggleShowLegend and showLegend, and its key read in
// migrateDashboardLayout.
constexpr LegendFlag kLegendFlags[] = {
    {"strategy_signals", "dashboard_strategy_signals_show_legend"},
    {"scanner_signals", "dashboard_scanner_signals_show_legend"},
    {"signal_history", "dashboard_signal_history_show_legend"},
};

}  // namespace

void HomeDashboardState::toggleShowLegend(std::string_view card) {
  bool* flag = card == "strategy_signals"  ? &strategyLegend_
               : card == "scanner_signals" ? &scannerLegend_
               : card == "signal_history"  ? &signalHistoryLegend_
                                           : nullptr;
  if (!flag) return;
  *flag = !*flag;
  notifier_.notify();
  for (const auto& legend : kLegendFlags)
    if (legend.card == card) store(legend.key, *flag);
}

bool HomeDashboardState::showLegend(std::string_view card) const {
  if (card == "strategy_signals") return strategyLegend_;
  if (card == "scanner_signals") return scannerLegend_;
  if (card == "signal_history") return signalHistoryLegend_;
  return false;
}

void HomeDashboardState::setCardLoading(std::string_view card, bool loading) {
  auto it = cardLoading_.find(card);
  // A card not yet reported counts as not loading, so a first report of false is neither stored
  // nor announced.
  const bool before = it != cardLoading_.end() && it->second;
  if (before == loading) return;
  cardLoading_[std::string(card)] = loading;
  notifier_.notify();
}

bool HomeDashboardState::cardLoading(std::string_view card) const {
  auto it = cardLoading_.find(card);
  return it != cardLoading_.end() && it->second;
}

}  // namespace dashboard
