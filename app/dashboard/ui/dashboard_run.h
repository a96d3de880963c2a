#pragma once
// What every home dashboard of the run shares: the linked coin, the cards' layouts and the
// chart colours (made once, with the run's preference store), and the screens the dashboard
// opens (the settings hub's services, the My Charts page and the My Chart card, My Coins).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/card_layouts.h"
#include "common/colors/chart_color_preferences.h"
#include "common/generic_table_query.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/shell/screen_factory.h"
#include "dashboard/dashboard_offering.h"
#include "dashboard/frame/full_screen_cards.h"
#include "dashboard/loaders/smc_trade_book.h"
#include "dashboard/ui/market_brief_hosting.h"
#include "dashboard/ui/my_coins/plug_my_coins.h"
#include "platform/storage/preference_store.h"

namespace dashboard::ui {

struct HomeCharts {
  common::ui::ScreenFactory page;  // pushed; pops itself
  common::ui::ScreenFactory card;
};

// The Market Forecast card, made by its own subsystem. Inline it starts from the default
// settings, takes the height the dashboard gives its card (none: its own) and its "Open full
// screen" hands over its current settings (opaque here); the full-screen page's card starts
// from them.
struct ForecastCards {
  using OpenFullScreen = std::function<void(std::any settings)>;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, cards::LinkedCoinService*,
                                             OpenFullScreen, std::optional<double> bodyHeight)>
      inlineCard;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, cards::LinkedCoinService*,
                                             const std::any& settings)>
      fullScreenCard;
};

// The Market Confirmation card, made by its own subsystem. Its settings are opaque here: the
// factory makes the dashboard's default and the hand-off's for a coin, names the key a fresh card
// is made under, and builds the card inline (not framed, with its loading mirror and "Open full
// screen", which hands over the card's current settings) or framed on the full-screen page.
struct DashboardRun;
// A card of the confirmation subsystem as its factory makes it; a host keeps the shown answer
// across a reload by handing the card its counter's new values rather than making it anew.
struct ConfirmationCard {
  std::unique_ptr<Gtk::Widget> widget;
  // A new value makes the card reload; a no-op once the card is gone.
  std::function<void(std::int64_t refreshGeneration)> setRefreshGeneration;
  // The card's current settings; empty once it is gone.
  std::function<std::any()> settings;
};
struct ConfirmationCards {
  struct Inline {
    std::function<void(bool loading)> loadingChanged;
    std::function<void(std::any settings)> openFullScreen;
  };
  std::function<std::any()> defaultSettings;
  // Candidates of the coin ("ALL" for every coin) from the lowest minimum, strongest first.
  std::function<std::any(const std::string& symbol)> coinSettings;
  // "market-confirmation-", the symbol, "-" and the minimum confirmations.
  std::function<std::string(const std::any& settings)> cardKey;
  std::function<ConfirmationCard(common::ui::AppScope&, DashboardRun&,
                                 cards::SharedSymbolSelection&, const std::any& settings,
                                 std::int64_t refreshGeneration, std::optional<Inline> hosted)>
      card;
  // The page of one coin, with its own Refresh and no shared selection.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, DashboardRun&,
                                             const std::string& symbol)>
      page;
};

// The Source Agreement card, made by its own subsystem, with what its host gives it; the host
// hands it each new value of its counter through the made card's setRefreshGeneration.
// `framed` on the full-screen page, which draws the title and Refresh itself.
struct SourceAgreementHost {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;  // may be empty
  std::function<void()> onOpenFullScreen;      // empty: no "Open full screen"
  std::function<void(const std::string&)> onOpenCoin;
  std::optional<double> availableHeight;
  bool framed = false;
};
struct SourceAgreementCards {
  std::function<ConfirmationCard(common::ui::AppScope&, DashboardRun&,
                                 cards::SharedSymbolSelection&, SourceAgreementHost)>
      card;
};

// The Scanner Signals card, made by the market scanner's subsystem. Inside the dashboard's frame
// the host gives all six fields and its header carries the guide and legend buttons; on the
// full-screen page only the counter and the selection, and the card shows its own.
struct ScannerSignalsHosting {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;            // the dashboard's loading mirror
  std::optional<bool> hostShowLegend;                    // the host's legend flag
  std::function<void()> onToggleLegend;                  // the host's legend toggle
  std::function<void(const std::string&)> onChartStyle;  // told "bar" or "table"
  cards::ScannerSymbolSelection* sharedSymbol = nullptr;
};
struct ScannerSignalsCards {
  std::function<ConfirmationCard(common::ui::AppScope&, DashboardRun&, ScannerSignalsHosting)> card;
  // The view the card last told, for the frame's guide.
  std::string chartStyle = "bar";
};

// The Market Pulse card, made by its own subsystem, as the dashboard and the full-screen page host
// it; the host hands it each new value of its counter through the made card's
// setRefreshGeneration.
struct MarketPulseHosting {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;  // none on the full-screen page
  std::function<void()> onOpenFullScreen;      // none on the full-screen page
  std::optional<double> availableHeight;
  bool framed = false;
  std::function<void(const std::string& symbol, const std::string& timeframe)> onOpenReading;
  cards::SharedSymbolSelection* sharedSymbol = nullptr;
  cards::LinkedCoinService* linkedCoin = nullptr;
  common::CardLayouts* layouts = nullptr;
  platform::PreferenceStore* preferences = nullptr;
};
struct MarketPulseCards {
  std::function<ConfirmationCard(common::ui::AppScope&, MarketPulseHosting)> card;
};

// The Trend Tracker card, made by its own subsystem, as the dashboard and the full-screen page
// host it; the host hands it each new value of its counter through setRefreshGeneration.
struct TrendTrackerHosting {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;  // none on the full-screen page
  std::function<void()> onOpenFullScreen;      // none on the full-screen page
  std::function<void(const std::string&)> onOpenSymbol;
  std::optional<double> availableHeight;
  bool fullScreen = false;
  cards::LinkedCoinService* linkedCoin = nullptr;
  common::CardLayouts* layouts = nullptr;
  platform::PreferenceStore* preferences = nullptr;
};
struct TrendTrackerCards {
  std::function<ConfirmationCard(common::ui::AppScope&, TrendTrackerHosting)> card;
};

// The Scanner Signal Insights card, made by the scanner subsystem, as the scanner workspace and the
// full-screen page (`bodyOnly`) host it; a coin the host asks for starts it in its Trend lanes.
struct ScannerInsightsHosting {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;  // may be empty
  std::function<void()> onOpenFullScreen;      // empty: no "Open full screen"
  std::optional<double> givenHeight;
  bool bodyOnly = false;
  std::string explicitSymbol;  // empty: none
  cards::ScannerSymbolSelection* symbolSelection = nullptr;
  cards::LinkedCoinService* linkedCoin = nullptr;
  platform::PreferenceStore* preferences = nullptr;
};
struct ScannerInsightsCards {
  std::function<ConfirmationCard(common::ui::AppScope&, ScannerInsightsHosting)> card;
};

// The Scanner Intelligence card, made by the market scanner's subsystem, as the dashboard and
// the full-screen page host it; the host hands it each new value of its counter through the
// made card's setRefreshGeneration.
struct ScannerIntelligenceHosting {
  std::int64_t refreshGeneration = 0;
  std::function<void(bool)> onLoadingChanged;  // none on the full-screen page
  std::function<void()> onOpenFullScreen;      // none on the full-screen page
  bool framed = false;                         // the full-screen page: no header row
  cards::ScannerSymbolSelection* sharedSymbol = nullptr;
};
struct ScannerIntelligenceCards {
  std::function<ConfirmationCard(common::ui::AppScope&, DashboardRun&, ScannerIntelligenceHosting)>
      card;
};

// The MACD Signal Insights card, made by the MACD analytics' subsystem, as the Market Pulse
// workspace's tab (the host owns the legend and shows the title, guide, "Open full screen" and
// Refresh) and the full-screen page (the card's own guide and legend) host it; the host hands
// it each new value of its counter through setRefreshGeneration.
struct SignalHistoryHosting {
  std::int64_t refreshToken = 0;
  std::optional<bool> legendShown;             // none on the full-screen page
  std::function<void()> onToggleLegend;        // the host's legend toggle
  std::function<void(bool)> onLoadingChanged;  // the dashboard's loading mirror
  bool fullScreen = false;
  std::function<void(const std::string&)> onModeName;  // told the view's name after each build
  std::optional<MacdFocusRequest> focusRequest;
  std::uint64_t focusNumber = 0;  // a new number is a new request
  cards::SharedSymbolSelection* sharedSymbol = nullptr;
  cards::LinkedCoinService* linkedCoin = nullptr;
  platform::PreferenceStore* preferences = nullptr;
};
struct SignalHistoryCards {
  std::function<ConfirmationCard(common::ui::AppScope&, SignalHistoryHosting)> card;
  // The view the card last told, for the frame's guide.
  std::string modeName = "macd";
};

// The server tables and one row's details, made by the trend tables' subsystem; each loads its
// own data. Embedded (with the query's "Back" and "Open full screen") or as a page.
struct ServerTableScreens {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, common::GenericTableQuery)>
      tables;
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, common::GenericTableRowQuery)>
      rowDetails;
};

// The MACD Shadow Books card, made by the MACD analytics' subsystem, for administrators. Its
// "Open full screen" hands over its view choices (opaque here); the full-screen copy starts
// from them and offers no "Open full screen" itself.
struct ShadowBooksHosting {
  std::int64_t refreshCounter = 0;
  std::optional<double> cardHeight;
  std::function<void(std::any view)> onOpenFullScreen;  // none on the full-screen page
  bool fullScreen = false;
  std::any initialView;  // empty: the stored window and the defaults
  platform::PreferenceStore* preferences = nullptr;
};
struct ShadowBooksCards {
  std::function<ConfirmationCard(common::ui::AppScope&, ShadowBooksHosting)> card;
};

// The company SMC trade book's body, made by the smart-money subsystem over the state of the book
// the open-trades card keeps (and refreshes); none: the card's own stand-in.
struct SmcTradeBookCards {
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&,
                                             std::shared_ptr<CompanySmcTradeBookState>)>
      body;
};

struct DashboardRun {
  // The objects below are made once, on the store of the first home that stands.
  void attach(platform::PreferenceStore& store) {
    if (preferences) return;
    preferences = &store;
    linkedCoin = std::make_unique<cards::LinkedCoinService>(&store);
    layouts = std::make_unique<common::CardLayouts>(store);
    colours = std::make_unique<common::ChartColorPreferences>(store);
    priceAlerts = std::make_unique<alerts::PriceAlertMonitor>();
  }

  platform::PreferenceStore* preferences = nullptr;
  std::unique_ptr<cards::LinkedCoinService> linkedCoin;
  std::unique_ptr<common::CardLayouts> layouts;
  std::unique_ptr<common::ChartColorPreferences> colours;
  // The member's price alerts and polled prices; the Market Brief follows it.
  std::unique_ptr<alerts::PriceAlertMonitor> priceAlerts;
  // What the company offers on the dashboard; every dashboard of the run refreshes it.
  DashboardOffering offering;
  common::settings_hub::ui::SettingsHubServices hub;
  HomeCharts charts;
  ForecastCards forecast;
  SourceAgreementCards sourceAgreement;
  ScannerSignalsCards scannerSignals;
  MarketPulseCards marketPulse;
  MarketBriefCards marketBrief;
  AlertScreens alerts;
  TrendTrackerCards trendTracker;
  ConfirmationCards confirmation;
  ScannerInsightsCards scannerInsights;
  ScannerIntelligenceCards scannerIntelligence;
  SignalHistoryCards signalHistory;
  ServerTableScreens serverTables;
  ShadowBooksCards shadowBooks;
  SmcTradeBookCards smcTradeBook;
  // My Coins, from its plug: the Me menu, the coin notice and the search open it.
  MyCoinsScreens myCoins;
};

}  // namespace dashboard::ui
