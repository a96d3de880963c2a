// The home dashboard's body: the section's content in a list that fills the body and is pulled
// to refresh, the card wrappers with their header rows, the overview's pinned strip and the
// inline detail.
#include <algorithm>

#include "cards/card_frame_rules.h"
#include "cards/card_frame_texts.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/server_card_frame.h"
#include "common/layout_rules.h"
#include "common/markets/dashboard_symbols.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"
#include "dashboard/home_texts.h"
#include "dashboard/ui/frame/card_loading_flags.h"
#include "dashboard/ui/frame/workspace_tab_bar.h"
#include "dashboard/ui/home_dashboard_screen.h"

namespace dashboard::ui {
namespace {

namespace ht = home_texts;
namespace cf = cards::card_frame_texts;

template <typename Row>
std::string tr(const common::ui::AppScope& scope, const Row& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

// The whole window's width, which the height rules go by.
double windowWidth(const Gtk::Widget& widget) {
  // Falls back to the widget's own width while no window width is known.
  return common::ui::windowWidthOf(widget).value_or(widget.get_allocated_width());
}

// Cards in this list get a Refresh from cardHeaderRow() that raises their reload counter, along
// with their loading flag.
bool isCountedCard(std::string_view card) {
  return std::find(std::begin(kCountedCards), std::end(kCountedCards), card) !=
         std::end(kCountedCards);
}

// A card named here gets a legend toggle from cardHeaderRow(), wired to the flag in state_.
bool hasLegendFlag(std::string_view card) {
  return card == "strategy_signals" || card == "scanner_signals" || card == "signal_history";
}

// The tab bar above the Market Confirmation workspace takes this, gap included.
constexpr double kWorkspaceTabsHeight = 48;
constexpr char kSourceAgreementCard[] = "multi_source_confirmation";

}  // namespace

// Compares a signature of what the body shows with that of the body on screen. An equal signature
// keeps the widgets and at most hands the reload counter to a card that reloads in place; a
// different one builds the body again. Whatever newly affects what a card draws when it is made
// has to enter the signature, or the old body stays on screen.
void HomeDashboardScreen::buildSectionBody(double width, double height) {
  // The scroller and the overlay outlive every body, so their handlers and the indicator are
  // attached once; repeating this would run each handler twice.
  if (!bodyWatched_) {
    bodyWatched_ = true;
    // Heights follow the body's size without making its cards again.
    bodyScroll_.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
      // An allocation of the size already followed is ignored, so the layout pass that
      // followBodySize() causes does not start another. The work waits for idle because it sets
      // size requests, which do not belong inside an allocation.
      if (std::pair(allocation.get_width(), allocation.get_height()) == bodySize_) return;
      Glib::signal_idle().connect_once(sigc::track_obj([this] { followBodySize(); }, bodyScroll_));
    });
    // Pulled down past its top edge, the list refreshes the dashboard.
    bodyScroll_.signal_edge_overshot().connect([this](Gtk::PositionType position) {
      if (position == Gtk::POS_TOP) pullToRefresh();
    });
    pullIndicator_.set_name("dashboard-pull-refresh");
    pullIndicator_.set_halign(Gtk::ALIGN_CENTER);
    pullIndicator_.set_valign(Gtk::ALIGN_START);
    pullIndicator_.set_margin_top(8);
    pullIndicator_.set_size_request(24, 24);
    // Keeps the indicator hidden through a show_all() around it until pullToRefresh() shows it.
    pullIndicator_.set_no_show_all(true);
    overlay_.add_overlay(pullIndicator_);
  }
  const auto section = state_.currentSection();
  const auto card = state_.currentCard();
  bodyScroll_.set_name("dashboard-" + section);
  // The content keeps its own state: it is made again only when what it shows changed (another
  // card, the language, the pins on the overview, the member on their page, a header's flags)
  // or on a refresh.
  std::string signature =
      section + "|" + card + "|" + std::string(common::ui::localizationsOf(scope_).localeName());
  // Only the overview draws the pins. Their order counts too, since the ids are joined as they
  // come.
  if (card == kOverview)
    for (const auto& id : pinnedShortcuts(state_.context(), state_.pinned())) signature += "|" + id;
  // A hand-off makes the chart anew, reading the coin it stored.
  if (card == "price_candlestick")
    signature += "|my-chart-" + std::to_string(state_.myChartReloadCounter());
  // A new focus request makes MACD Signal Insights anew, on the coin and timeframe asked.
  if (card == "signal_history" && hasCard(card))
    signature += "|macd-focus-" + std::to_string(handOffs_->macdFocusNumber());
  if (card == "trends_info") {
    // The tabs follow the member's rights; the open trades card its source.
    const auto& rights = state_.rights();
    // The three flags become digits: records and company trades allowed but open trades not gives
    // "101", so gaining or losing one right is enough for a new body.
    signature += "|" + state_.slotView("trends_info") + "|" +
                 std::to_string(rights.tradingRecords) + std::to_string(rights.openTrades) +
                 std::to_string(rights.companyTrades) +
                 (trendsMemory_.source == OpenTradesSource::Smc ? "|smc" : "|company");
  }
  // A refresh raises the shown card's counter: it is made anew once. The Market Confirmation,
  // Source Agreement, Market Pulse, Trend Tracker, Scanner Signals, Signal Insights, Scanner
  // Intelligence and Strategic Opportunity Insights cards reload in place instead and draw their
  // own loading signs (a new Market Confirmation key, its symbol and minimum, makes it anew).
  const auto* entry = run_.catalogue.find(card);
  const bool inPlace = entry && entry->reloadsInPlace;
  // Three cases: a card with a settings key is made anew when that key changes, another in-place
  // card adds nothing here, and the rest add their reload counter. Adding the counter for an
  // in-place card would rebuild it at each refresh and defeat the in-place reload.
  if (entry && entry->settingsKey) {
    signature +=
        "|" + entry->settingsKey(card == "market_confirmation" ? confirmationFilter() : std::any());
  } else if (!inPlace) {
    // A raise from 3 to 4 turns "|reload-3" into "|reload-4", which alone forces the new body.
    signature += "|reload-" + std::to_string(state_.reloadCounter(card));
    // The header row is given the loading flag when it is built, so the body is made again both
    // when loading starts and when it ends.
    signature += state_.cardLoading(card) ? "|loading" : "";
  }
  signature += state_.showLegend(card) ? "|legend" : "";
  // A hand-off's new generation makes the keyed cards anew.
  signature += "|keys-" + std::to_string(state_.cardKeyGeneration());
  if (section == "market_confirmation") {
    const auto& offering = run_.offering.value();
    // The tab bar leaves out views that are not offered, so a changed offering has to bring a new
    // bar.
    for (const auto* view : {"confirmation", "sources"})
      signature += offering.isViewOffered(section, view) ? std::string("|") + view : "";
  }
  if (card == kMe) {
    const auto& fields = scope_.states.session.fields();
    signature += "|" + fields.name.value_or("") + "|" + fields.email.value_or("") + "|" +
                 fields.tenantType + (narrow_ ? "|narrow" : "");
  }
  // The generation tells one detail from the next in the same section; closing the detail removes
  // this part and brings the card back.
  if (inlineDetail_) signature += "|detail-" + std::to_string(inlineDetailGeneration_);
  // A cleared bodySignature_ never matches, as a signature holds at least its separators. Clearing
  // it is how openInlineDetail(), closeInlineDetail() and coinChip() force a new body.
  if (body_ && signature == bodySignature_) {
    // Sent on every pass with an equal signature, raised or not, so a card can hear the same
    // number more than once.
    if (inPlace && shownCardReload_) shownCardReload_(state_.reloadCounter(card));
    return;
  }
  shownCardReload_ = nullptr;  // the card it reached goes with the body
  // Read before bodyCard_ is overwritten below. The same card made again keeps its scroll
  // position; another card starts at the top.
  const bool sameCard = body_ && card == bodyCard_;
  // A keyboard user stays on the control they were on (Refresh, a legend toggle) when the
  // content is made again.
  cards::ui::keepingFocus(bodyHolder_, [&] {
    if (body_) bodyHolder_.remove(*body_);
    // The entries point at widgets of the old body. They must go before the builders add new ones
    // and before followBodySize() walks the list.
    sizedSurfaces_.clear();
    const double available = cards::availableCardHeight(width, height);
    // An open detail wins over the section, which stays the current one behind it.
    if (inlineDetail_) {
      body_ = buildInlineDetail(available);
    } else if (section == kOverview) {
      const auto language = common::ui::localizationsOf(scope_).language();
      auto overview = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
      overview->set_name("dashboard-workspace-overview");
      overview->pack_start(*Gtk::manage(buildPinnedStrip().release()), Gtk::PACK_SHRINK);
      overview->pack_start(
          *Gtk::manage(
              marketBriefCard(cardHeaderRow("overview", sectionTitle(card, language))).release()),
          Gtk::PACK_SHRINK);
      body_ = std::move(overview);
    } else {
      body_ = cardForSection(section, available);
    }
    bodyHolder_.pack_start(*body_, Gtk::PACK_EXPAND_WIDGET);
    body_->show_all();
    bodyCard_ = card;
    bodySignature_ = signature;
    bodySize_ = {-1, -1};
    // Sizes the new surfaces at once; the scroller may keep its size, and then no changed
    // allocation would come to do it.
    followBodySize();
    if (!sameCard) bodyScroll_.get_vadjustment()->set_value(0);
  });
}

// Applies the scroller's current size to the body's margins and to the registered surfaces. It
// reads the size itself because it often runs from idle, when the allocation that queued it may be
// out of date.
void HomeDashboardScreen::followBodySize() {
  if (!body_) return;
  const int width = bodyScroll_.get_allocated_width();
  const int height = bodyScroll_.get_allocated_height();
  bodySize_ = {width, height};
  const double spacing = cards::sectionBodySpacing(width);
  const double available = cards::availableCardHeight(width, height);
  const int d = static_cast<int>(spacing);
  body_->set_margin_start(d);
  body_->set_margin_end(d);
  body_->set_margin_top(d);
  body_->set_margin_bottom(d);
  // Short content still fills the visible area.
  body_->set_size_request(-1, static_cast<int>(available));
  const double window = windowWidth(*this);
  // Each height function gets the available body height first and the whole window's width second.
  // The -1 leaves the width to the layout.
  for (const auto& surface : sizedSurfaces_)
    surface.widget->set_size_request(-1, static_cast<int>(surface.height(available, window)));
}

void HomeDashboardScreen::pullToRefresh() {
  // The visible indicator doubles as the busy flag, so further overshoots during a reload start
  // nothing.
  if (pullIndicator_.get_visible()) return;
  pullIndicator_.show();
  pullIndicator_.start();
  // The reload can finish after the screen is gone; the watch is tested before any member is
  // touched.
  reloadDashboard([this, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    pullIndicator_.stop();
    pullIndicator_.hide();
  });
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::cardForSection(const std::string& section,
                                                                 double available) {
  std::unique_ptr<Gtk::Widget> content;
  auto wrap = [](Gtk::Widget* widget) {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->pack_start(*widget, Gtk::PACK_SHRINK);
    return box;
  };
  if (section == kMe) {
    content = meSectionContent();
  } else if (section == "daily_report") {
    content = dashboard::ui::buildTodaysPnlCard(trendsHost());
  } else if (section == "trends_info") {
    content = dashboard::ui::buildTrendsInfo(trendsHost());
  } else if (section == "market_confirmation") {
    content = buildConfirmationWorkspace(available);
  } else if (section == "price_candlestick") {
    content = buildMyChartCard(available);
  } else if (section == "strategy_signals") {
    content = buildStrategicOpportunityWrapper(available);
  } else if (section == "scanner_intelligence") {
    content = buildScannerWorkspace(available);
  } else if (section == "market_pulse") {
    content = buildMarketPulseWorkspace(available);
  } else if (section == "price_oi_analysis") {
    content = buildPriceOiCard(available);
  } else if (section == "trend_tracker") {
    content = buildTrendTrackerCard(available);
  } else if (section == "macd_shadow_books" && hasCard(section)) {
    content = buildShadowBooksCard(available);
  } else if (standsIn(section) && (section == "leverage_flush" || section == "macd_shadow_books" ||
                                   section == "market_forecast")) {
    // "macd_shadow_books" gets here only when the branch above found no card for it.
    content = wrap(comingCard(section));
  } else if (auto made = makeCard(section, inlineHost(section, available)); made.widget) {
    // Any other card of the catalogue, with the body's height and "Open full screen".
    auto* card = Gtk::manage(made.widget.release());
    // The wrapper packs the card without expanding it, so its height comes from this entry: the
    // whole available height, at any window width.
    sizedSurfaces_.push_back({card, [](double a, double) { return a; }});
    content = wrap(card);
  } else {
    // An id no card stands for (a retired one not mapped yet): an empty body.
    content = std::make_unique<Gtk::Box>();
  }
  // Set after the branches, so it replaces whatever name the chosen builder gave the outer box.
  content->set_name("dashboard-workspace-" + section);
  return content;
}

// A height that is not positive leaves the host's own value in place, so the card is not asked to
// fit into nothing.
cards::CardHost HomeDashboardScreen::inlineHost(const std::string& card, double available) {
  auto host = cardHost();
  host.onOpenFullScreen = openFullScreenWith(card);
  if (available > 0) host.height = available;
  return host;
}

// The given header ends up inside the returned card on both paths, so callers pass a fresh managed
// row and do not pack it themselves.
std::unique_ptr<Gtk::Widget> HomeDashboardScreen::marketBriefCard(Gtk::Box* header) {
  const auto& texts = common::ui::localizationsOf(scope_);
  if (!run_.marketBrief.card) {
    // Without the confirmation cards (a dashboard of its own in tests): the frame and Refresh.
    auto frame = std::make_unique<cards::ui::ServerCardFrame>(
        texts, cards::ui::ServerCardFrame::Config{
                   "overview", header, [this] { brief_->loadMarketBrief(true); }, {}});
    frame->setContent(cards::ui::dimContent(
        std::string(texts.text(common::ui::control_texts::kPageNotReady)), "card-coming:overview"));
    return frame;
  }
  MarketBriefHosting hosting;
  // The load and the linked coin are lent as raw pointers; the screen and its run keep ownership
  // and have to outlast the card.
  hosting.load = brief_.get();
  hosting.monitor = run_.priceMonitor();
  hosting.linkedCoin = run_.linkedCoin.get();
  hosting.header = header;
  hosting.exploreEvidence = briefHandOffs_->exploreAction();
  hosting.openCard = [segment = briefHandOffs_->segmentAction()](const std::string& card,
                                                                 const std::string& symbol) {
    // The card reports "no coin" as an empty string, while the hand-off expects an absent value.
    segment(card, symbol.empty() ? std::nullopt : std::optional<std::string>(symbol));
  };
  hosting.openAlerts = [this, alive = lifetime_.watch()](int minutes) {
    if (alive.expired() || !run_.alerts.recentAlerts) return;
    scope_.navigator.push(run_.alerts.recentAlerts(scope_, minutes, run_.linkedCoin.get(),
                                                   [this] { scope_.navigator.pop(); }));
  };
  return run_.marketBrief.card(scope_, std::move(hosting));
}

// Collects the actions a card supports and leaves the others unset, so what the header offers
// follows from the card's guide, layout key, legend flag, full-screen page and place among the
// counted cards.
cards::ui::CardHeaderRow* HomeDashboardScreen::cardHeaderRow(const std::string& card,
                                                             const std::string& title) {
  cards::ui::CardHeaderActions actions;
  actions.card = card;
  if (auto guide = cards::cardGuideOf(card)) {
    actions.guideId = std::string(guide->guide);
    actions.guideTitle = title;
    if (!guide->tab.empty()) actions.currentTab = std::string(guide->tab);
    // A card that tells its view (Scanner Signals: "bar" or "table") has it in its guide.
    if (const auto* entry = run_.catalogue.find(card); entry && !entry->firstView.empty()) {
      // The view the card last reported replaces the guide's own tab. Scanner Signals opens its
      // guide on "table" after reporting that, and on the catalogue's first view before it has
      // reported any.
      const auto told = run_.cardViews.find(card);
      actions.currentTab = told != run_.cardViews.end() ? told->second : entry->firstView;
    }
  }
  actions.layoutKey = cards::cardLayoutKeyOf(card);
  if (hasLegendFlag(card)) {
    actions.legendShown = state_.showLegend(card);
    actions.toggleLegend = [this, card] { state_.toggleShowLegend(card); };
  }
  if (fullScreenPageOf(card).known)
    actions.openFullScreen = [this, card] { openSectionFullScreen(card); };
  if (isCountedCard(card)) {
    // Raising the counter is all that Refresh does here; buildSectionBody() reads it and makes the
    // card anew or passes it on to the card in place.
    actions.refresh = [this, card] { state_.raiseReloadCounter(card); };
    actions.loading = state_.cardLoading(card);
  }
  return cards::ui::cardHeaderRow(
      card, title, cards::ui::cardHeaderActions(scope_, run_.layouts.get(), actions));
}

// Makes a managed frame for a card's content. With a height function it is registered in
// sizedSurfaces_ and resized along with the body; with an empty one it keeps its natural height.
// The caller must pack it into the body being built, since the list holds a bare pointer to it.
Gtk::Frame* HomeDashboardScreen::cardSurface(const std::string& key,
                                             std::function<double(double, double)> height) {
  auto* surface = Gtk::make_managed<Gtk::Frame>();
  surface->set_name(key);
  surface->set_shadow_type(Gtk::SHADOW_NONE);
  surface->get_style_context()->add_class("card");
  if (height) sizedSurfaces_.push_back({surface, std::move(height)});
  return surface;
}

Gtk::Widget* HomeDashboardScreen::comingCard(const std::string& card,
                                             std::function<double(double, double)> height,
                                             bool framed) {
  const auto language = common::ui::localizationsOf(scope_).language();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->pack_start(*cardHeaderRow(card, state_.context().sections.title(card, language)),
                     Gtk::PACK_SHRINK);
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  // coinChip() dereferences the linked coin, so the coin row is left out where there is none.
  if (run_.linkedCoin && cards::isCoinCard(card)) {
    // The card's coin, one press away from My Chart.
    auto* coins = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    // The chip has to be built before the chart button: coinChip() settles selections_[card],
    // which the button is then given.
    coins->pack_start(*coinChip(card), Gtk::PACK_SHRINK);
    coins->pack_start(
        *Gtk::make_managed<common::ui::OpenInMyChartButton>(language, selections_[card]),
        Gtk::PACK_SHRINK);
    inside->pack_start(*coins, Gtk::PACK_SHRINK);
  }
  auto* coming = Gtk::make_managed<Gtk::Label>(tr(scope_, ht::kComingSoon));
  coming->set_name("card-coming:" + card);
  coming->set_xalign(0);
  coming->set_line_wrap(true);
  coming->get_style_context()->add_class("dim-label");
  inside->pack_start(*coming, Gtk::PACK_SHRINK);
  if (!framed) {
    column->set_name("card:" + card);
    column->pack_start(*inside, Gtk::PACK_SHRINK);
    return column;
  }
  auto* surface = cardSurface("card:" + card, std::move(height));
  surface->add(*inside);
  column->pack_start(*surface, Gtk::PACK_EXPAND_WIDGET);
  return column;
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildStrategicOpportunityWrapper(double) {
  const std::string card = "strategy_signals";
  auto height = [](double available, double window) {
    const double minimum = common::isNarrowWidth(window) ? 620 : 540;
    return cards::widgetBodyHeight(window, available, minimum, cards::kCardHeaderReserve);
  };
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  if (standsIn(card)) {
    column->pack_start(*comingCard(card, height), Gtk::PACK_SHRINK);
    return column;
  }
  // The wrapper's header (title, guide, layout, legend, full screen, Refresh) and surface stand
  // around the card, which reloads in place; a card made anew starts from the settings the last
  // one reported.
  auto [frame, onLoadingChanged] = inPlaceCardFrame(card);
  auto host = cardHost();
  // The card starts from the current counter, so the next raise reaches it as a new number.
  host.refreshGeneration = state_.reloadCounter(card);
  host.onLoadingChanged = std::move(onLoadingChanged);
  host.legendShown = state_.showLegend(card);
  host.onToggleLegend = [this, alive = lifetime_.watch(), card] {
    if (!alive.expired()) state_.toggleShowLegend(card);
  };
  host.settings = strategyFilter();
  // Reported settings are written back to the filter that host.settings was read from. The next
  // card starts there, which keeps the member's choices when the language or another part of the
  // signature changes.
  host.onSettingsChanged = [this, alive = lifetime_.watch()](std::any settings) {
    if (!alive.expired()) strategyFilter() = std::move(settings);
  };
  // Stored where cardHeaderRow() can look up the view for the guide the next time it builds this
  // header.
  host.onViewName = [this, card](const std::string& category) { run_.cardViews[card] = category; };
  auto made = makeCard(card, std::move(host));
  // Gives buildSectionBody() the way to reach this card on later passes. It was reset before the
  // build, so it can only belong to the body now being made.
  shownCardReload_ = std::move(made.setRefreshGeneration);
  auto* surface = cardSurface("card:" + card, height);
  surface->add(cards::ui::managedWidget(made));
  frame->pack_start(*surface, Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*frame, Gtk::PACK_SHRINK);
  return column;
}

// Without the card in the catalogue the result is empty, so callers test its widget before use. No
// available height leaves the card without a given one.
cards::ui::MadeCard HomeDashboardScreen::sourceAgreementCard(std::optional<double> available) {
  if (!hasCard(kSourceAgreementCard)) return {};
  auto host = cardHost();
  host.height = available;
  host.onOpenSymbol = [this, alive = lifetime_.watch()](const std::string& coin,
                                                        const std::string&) {
    // The card's second argument is ignored; the hand-off takes only the coin.
    if (!alive.expired()) handOffFromFullScreen(kSourceAgreementCard, coin, {});
  };
  host.refreshGeneration = state_.reloadCounter(kSourceAgreementCard);
  host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
    if (!alive.expired()) setSourceAgreementLoadingFlag(loading);
  };
  host.onOpenFullScreen = openFullScreenWith(kSourceAgreementCard);
  return makeCard(kSourceAgreementCard, std::move(host));
}

void HomeDashboardScreen::setSourceAgreementLoadingFlag(bool loading) {
  setCardLoadingFlag(*this, state_, kSourceAgreementCard, loading);
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildConfirmationWorkspace(double available) {
  const auto language = common::ui::localizationsOf(scope_).language();
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  WorkspaceTabBar bar;
  bar.key = "market-confirmation-workspace-tabs";
  bar.tabs = {{"confirmation", "emblem-ok-symbolic",
               state_.context().sections.title("market_confirmation", language)},
              {"sources", "folder-symbolic", sectionTitle("multi_source_confirmation", language)}};
  const auto view = state_.slotView("market_confirmation");
  // Any stored view other than "sources", an empty or unknown one too, counts as the confirmation
  // view.
  bar.selected = view == "sources" ? "sources" : "confirmation";
  bar.choose = [this, alive = lifetime_.watch()](const std::string& chosen) {
    // The bar reports from idle, so by then the screen may be gone or the view already stored.
    if (alive.expired() || chosen == state_.slotView("market_confirmation")) return;
    state_.setSlotView("market_confirmation", chosen);
  };
  bar.section = "market_confirmation";
  // The bar is null when fewer than two tabs are left, and the view then stands alone.
  if (auto* tabs = workspaceTabBar(bar, run_.offering.value()))
    column->pack_start(*tabs, Gtk::PACK_SHRINK);
  if (bar.selected == "sources") {
    // The Source Agreement card draws its own surface.
    if (auto made = sourceAgreementCard(std::max(0.0, available - kWorkspaceTabsHeight));
        made.widget) {
      auto* shown = Gtk::manage(made.widget.release());
      shownCardReload_ = std::move(made.setRefreshGeneration);
      sizedSurfaces_.push_back({shown, [](double given, double window) {
                                  // A body height of 600 leaves 552 below the 48 of the tabs, and
                                  // one under 48 leaves 0, never a negative height. The header
                                  // reserve is added back to the result because the size goes on
                                  // the whole card and not on a surface below its header.
                                  const double left = std::max(0.0, given - kWorkspaceTabsHeight);
                                  const double minimum = common::isNarrowWidth(window) ? 430 : 390;
                                  return cards::widgetBodyHeight(window, left, minimum,
                                                                 cards::kCardHeaderReserve) +
                                         cards::kCardHeaderReserve;
                                }});
      column->pack_start(*shown, Gtk::PACK_SHRINK);
    } else {
      column->pack_start(*comingCard(kSourceAgreementCard), Gtk::PACK_SHRINK);
    }
    return column;
  }
  auto* surface = cardSurface("market-confirmation-surface", [](double available, double window) {
    const double left = std::max(0.0, available - kWorkspaceTabsHeight);
    // The reserve is 0 because the header stands inside this surface. The floor is 700 on a narrow
    // window and 630 on others.
    return cards::widgetBodyHeight(window, left, common::isNarrowWidth(window) ? 700 : 630, 0);
  });
  // Either sign of narrowness is enough for the smaller margin: the screen's own flag or the
  // window's width.
  const int spacing = narrow_ || common::isNarrowWidth(windowWidth(*this)) ? 8 : 12;
  Gtk::Widget* inside = nullptr;
  if (const auto* entry = run_.catalogue.find("market_confirmation"); entry && entry->make) {
    auto host = cardHost();
    host.onLoadingChanged = [this, alive = lifetime_.watch()](bool loading) {
      // The card's loading mirror, stored after the frame being laid out.
      if (!alive.expired()) setConfirmationLoadingFlag(*this, state_, loading);
    };
    host.onOpenFullScreen = [this, alive = lifetime_.watch()](std::any settings) {
      if (alive.expired()) return;
      // Stored before the page opens, so the full-screen card can start from the settings the
      // inline one had.
      confirmationFilter() = std::move(settings);
      openSectionFullScreen("market_confirmation");
    };
    host.settings = confirmationFilter();
    host.refreshGeneration = state_.reloadCounter("market_confirmation");
    if (auto made = makeCard("market_confirmation", std::move(host)); made.widget) {
      inside = Gtk::manage(made.widget.release());
      // Named by the same key that went into the signature, so the widget's name tells which
      // settings it was made for.
      if (entry->settingsKey) inside->set_name(entry->settingsKey(confirmationFilter()));
      shownCardReload_ = std::move(made.setRefreshGeneration);
    }
  }
  // Covers a missing catalogue entry as well as a maker that returned no widget. It is unframed
  // because the surface around it is already the frame.
  if (!inside) inside = comingCard("market_confirmation", {}, false);
  inside->set_margin_start(spacing);
  inside->set_margin_end(spacing);
  inside->set_margin_top(spacing);
  inside->set_margin_bottom(spacing);
  surface->add(*inside);
  column->pack_start(*surface, Gtk::PACK_SHRINK);
  return column;
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildMyChartCard(double) {
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  if (!run_.charts.card) {
    column->pack_start(*comingCard("price_candlestick"), Gtk::PACK_SHRINK);
    return column;
  }
  // The chart's own frame carries its title, guide and actions; a new generation is a new card
  // that reads the stored coin again.
  auto* chart = Gtk::manage(run_.charts.card(scope_).release());
  // Carries the counter that is also part of the body's signature, so each hand-off gives a new
  // chart under a new name.
  chart->set_name("my-chart-" + std::to_string(state_.myChartReloadCounter()));
  // The chart takes the full available height, with no minimum of its own.
  sizedSurfaces_.push_back({chart, [](double available, double) { return available; }});
  column->pack_start(*chart, Gtk::PACK_EXPAND_WIDGET);
  return column;
}

// Uses the same pinnedShortcuts() call as the signature, so the strip is rebuilt exactly when its
// chips or their order change. With no pins a one-line hint takes its place.
std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildPinnedStrip() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto shown = pinnedShortcuts(state_.context(), state_.pinned());
  if (shown.empty()) {
    auto hint = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    hint->set_name("pinned-widgets-hint");
    hint->set_margin_bottom(12);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("view-pin-symbolic", Gtk::ICON_SIZE_BUTTON);
    icon->set_pixel_size(16);
    hint->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* text = Gtk::make_managed<Gtk::Label>(tr(scope_, cf::kPinnedHint));
    text->set_xalign(0);
    text->set_ellipsize(Pango::ELLIPSIZE_END);
    text->get_style_context()->add_class("dim-label");
    hint->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    return hint;
  }
  auto strip = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  strip->set_name("pinned-widgets");
  strip->set_margin_bottom(12);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_markup("<b>" + Glib::Markup::escape_text(tr(scope_, cf::kPinned)) + "</b>");
  heading->set_xalign(0);
  strip->pack_start(*heading, Gtk::PACK_SHRINK);
  auto* chips = Gtk::make_managed<Gtk::FlowBox>();
  chips->set_name("pinned-widgets-chips");
  // The chips are buttons that act on a press; selecting cells would only add a second highlight.
  chips->set_selection_mode(Gtk::SELECTION_NONE);
  chips->set_row_spacing(8);
  chips->set_column_spacing(8);
  chips->set_homogeneous(false);
  // GTK's default starts a new line after 7 children; this lets the width decide.
  chips->set_max_children_per_line(32);
  for (const auto& id : shown) {
    auto* chip = Gtk::make_managed<Gtk::Button>();
    chip->set_name("pinned-widget:" + id);
    auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    const auto& sections = state_.context().sections;
    icon->set_from_icon_name(sections.icon(id), Gtk::ICON_SIZE_BUTTON);
    icon->set_pixel_size(18);
    inside->pack_start(*icon, Gtk::PACK_SHRINK);
    inside->pack_start(*Gtk::make_managed<Gtk::Label>(sections.title(id, language)),
                       Gtk::PACK_SHRINK);
    chip->add(*inside);
    chip->get_accessible()->set_name(sections.title(id, language));
    chip->signal_clicked().connect([this, id] { openSectionByTap(id); });
    chips->add(*chip);
    // The chip takes the focus, not the flow box's cell around it.
    if (auto* cell = chip->get_parent()) cell->set_can_focus(false);
  }
  strip->pack_start(*chips, Gtk::PACK_SHRINK);
  return strip;
}

// Needs run_.linkedCoin. It offers "ALL" and the listed coins, and records the coin it shows in
// selections_, where comingCard() reads it.
Gtk::Widget* HomeDashboardScreen::coinChip(const std::string& card) {
  common::SelectorOptions options;
  options.id = "symbol";
  options.coinSelector = true;
  options.choices.push_back({"ALL", "ALL", true});
  for (auto coin : cards::kOfferedCoins)
    options.choices.push_back({std::string(coin), std::string(coin), true});
  auto& linked = *run_.linkedCoin;
  // The chip follows the linked coin while linking is on and the card offers it.
  std::string selected = selections_.count(card) ? selections_[card] : "ALL";
  // A linked coin beats the card's own last choice, but only when it is on offer: with "ALL"
  // stored and BTC linked, the chip shows BTC if BTC is listed and stays on "ALL" if not. Both
  // sides are compared in normalized form, while the choice's own spelling is what gets stored.
  if (linked.linkingOn() && linked.linkedCoin()) {
    for (const auto& choice : options.choices)
      if (common::normalizeDashboardSymbol(choice.value) == linked.linkedCoin())
        selected = choice.value;
  }
  selections_[card] = selected;
  options.selected = selected;
  options.tooltip = tr(scope_, ht::kCoin);
  options.onChange = [this, card](const std::string& value) {
    selections_[card] = value;
    run_.linkedCoin->selectLinkedCoin(value);
    // The coin is not part of the signature, so without clearing it the next render would keep the
    // old chip and chart button.
    bodySignature_.clear();
    scheduleRender();
  };
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(std::move(options));
  selector->chip().get_accessible()->set_name(tr(scope_, ht::kCoin) + " " + selected);
  return selector;
}

// Replaces any detail already open; a record without content is ignored, which lets
// buildInlineDetail() call content untested. The section and its choices are noted for
// followSectionForDetail() to compare later.
void HomeDashboardScreen::openInlineDetail(InlineDetailRecord record) {
  if (!record.content) return;
  inlineDetail_ = std::move(record);
  inlineDetailSection_ = state_.currentSection();
  inlineDetailChoices_ = state_.sectionChoices();
  // A close still queued for the previous detail carries the old number and so misses the new one.
  ++inlineDetailGeneration_;
  bodySignature_.clear();
  // The card stays the same while a detail opens, so buildSectionBody() would keep the scroll
  // position; the detail should start at its top.
  bodyScroll_.get_vadjustment()->set_value(0);
  scheduleRender();
}

void HomeDashboardScreen::closeInlineDetail() {
  // A second close finds nothing open and causes no render.
  if (!inlineDetail_) return;
  inlineDetail_.reset();
  ++inlineDetailGeneration_;
  bodySignature_.clear();
  scheduleRender();
}

void HomeDashboardScreen::followSectionForDetail() {
  // Choosing any section, the one on screen too, takes the detail away; so does a section the
  // dashboard moved to itself (a section no longer offered).
  if (inlineDetail_ && (state_.currentSection() != inlineDetailSection_ ||
                        state_.sectionChoices() != inlineDetailChoices_))
    closeInlineDetail();
}

// Puts the detail's content into a surface with a minimum height of 630 and gives it its two
// actions.
std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildInlineDetail(double) {
  auto holder = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  holder->set_name("dashboard-inline-detail-holder");
  auto* surface = cardSurface("dashboard-inline-detail", [](double available, double window) {
    return cards::widgetBodyHeight(window, available, 630, 0);
  });
  surface->set_margin_start(8);
  surface->set_margin_end(8);
  surface->set_margin_bottom(8);
  surface->set_margin_top(4);
  holder->pack_start(*surface, Gtk::PACK_SHRINK);
  if (!inlineDetail_) return holder;
  // Both actions go after the press that asked, while the detail is still the one shown.
  auto close = [this, alive = lifetime_.watch(), generation = inlineDetailGeneration_] {
    // With detail 4 on screen, its close waits for idle and then compares 4 with the current
    // generation. If another detail has opened as 5 by then, nothing is closed. Waiting also keeps
    // the pressed button alive until its handler has returned.
    Glib::signal_idle().connect_once([this, alive, generation] {
      if (!alive.expired() && generation == inlineDetailGeneration_) closeInlineDetail();
    });
  };
  // Copied, because closing the detail resets the record while the content may still hold this
  // action.
  auto page = inlineDetail_->fullScreenPage;
  auto openFullScreen = [this, page, alive = lifetime_.watch()] {
    if (alive.expired() || !page) return;
    // A page that builds to null is not pushed, so the navigator stays where it was.
    if (auto built = page()) scope_.navigator.push(std::move(built));
  };
  // Content that comes back null leaves the surface empty but still sized.
  if (auto content = inlineDetail_->content(close, openFullScreen))
    surface->add(*Gtk::manage(content.release()));
  return holder;
}

}  // namespace dashboard::ui
