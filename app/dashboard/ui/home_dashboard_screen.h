#pragma once
// The home dashboard: the header (greeting, workspace menu, search, the way to contact, the
// settings hub, sign-out and My Charts), the announcements strip, the sections (a sidebar on
// wide windows, a chooser and the bottom bar on narrow ones) and the current section's card.
// A thin view over HomeDashboardState; it is rebuilt from scratch by the home host when the
// workspace or the synced settings change.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "cards/ui/card_header_row.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "core/rest/api_client.h"
#include "dashboard/frame/full_screen_cards.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/loaders/dashboard_roles.h"
#include "dashboard/loaders/market_brief_load.h"
#include "dashboard/loaders/trading_loads.h"
#include "dashboard/navigation/dashboard_navigation.h"
#include "dashboard/ui/dashboard_run.h"
#include "dashboard/ui/frame/inline_detail.h"
#include "dashboard/ui/navigation/insights_sidebar.h"
#include "dashboard/ui/workspaces/trends_info_workspace.h"
#include "dashboard/workspaces/brief_hand_offs.h"

namespace dashboard::ui {

class HomeDashboardScreen : public Gtk::Box {
 public:
  // `firstLogin`: the first dashboard after sign-in, which never shows the coin notice.
  HomeDashboardScreen(common::ui::AppScope& scope, DashboardRun& run, bool firstLogin = false);
  ~HomeDashboardScreen() override;

  HomeDashboardState& state() { return state_; }
  // A section's card on a page of its own; nothing for the trading views.
  void openSectionFullScreen(const std::string& id);
  // The full refresh (the header title's press, and after the settings hub closes): the shown
  // card in waves, then the dashboard's own loads; nothing while one runs.
  void reloadDashboard(std::function<void()> finished = {});
  const DashboardRoles& roles() const { return *roles_; }
  // What the Market Brief card calls: its segments' and Explore's hand-offs.
  BriefHandOffs& briefHandOffs() { return *briefHandOffs_; }
  MarketBriefLoad& brief() { return *brief_; }
  // The Brief's hand-off into Market Confirmation: the card made anew on the coin's candidates
  // ("ALL": every coin).
  void openMarketConfirmationForCoin(const std::string& symbol);

  // A card's detail in place of the section (home_dashboard_body.cc): shown from the top of the
  // body until it is closed or another section is chosen.
  void openInlineDetail(InlineDetailRecord record);
  void closeInlineDetail();
  bool inlineDetailOpen() const { return inlineDetail_.has_value(); }

 private:
  void render();
  void scheduleRender();
  void scrollToTop();
  void followWidth();
  void buildHeader();
  void buildStrip();
  void buildSidebar();
  void buildChooser();
  void buildBottomBar();
  // The body (home_dashboard_body.cc) for the laid-out width and height of the body: the
  // section's card, the inline detail, or the overview's pinned strip above the Brief.
  void buildSectionBody(double width, double height);
  // The card or wrapper of a section, keyed "dashboard-workspace-" + the section id.
  std::unique_ptr<Gtk::Widget> cardForSection(const std::string& section, double available);
  // The header row of a card with the actions the dashboard gives it; an id of the full-screen
  // table gets "Open full screen", a counted card Refresh.
  cards::ui::CardHeaderRow* cardHeaderRow(const std::string& card, const std::string& title);
  // The frame of a card that reloads in place, its header on top, and the card's loading mirror:
  // the dashboard's flag of the card stored, the header's Refresh turned into a progress sign.
  struct InPlaceCardFrame {
    Gtk::Box* frame = nullptr;
    std::function<void(bool)> onLoadingChanged;
  };
  InPlaceCardFrame inPlaceCardFrame(const std::string& card);
  std::unique_ptr<Gtk::Widget> buildPinnedStrip();
  std::unique_ptr<Gtk::Widget> buildStrategicOpportunityWrapper(double available);
  std::unique_ptr<Gtk::Widget> buildConfirmationWorkspace(double available);
  // The Source Agreement card from the catalogue (none while it is not plugged), with the
  // section's counter and busy mirror.
  cards::ui::MadeCard sourceAgreementCard(std::optional<double> available);
  // The card's loading mirror, set after the frame being laid out.
  void setSourceAgreementLoadingFlag(bool loading);
  std::unique_ptr<Gtk::Widget> buildMyChartCard(double available);
  // The analytics wrappers (analytics_wrappers.cc), for the available card height.
  std::unique_ptr<Gtk::Widget> buildScannerWorkspace(double available);
  std::unique_ptr<Gtk::Widget> buildMarketPulseWorkspace(double available);
  // The Market Pulse card's loading receiver: the dashboard's flag of the card.
  void setPulseLoadingFlag(bool loading);
  void setTrendTrackerLoadingFlag(bool loading);
  // The same for Scanner Intelligence.
  void setScannerIntelligenceLoadingFlag(bool loading);
  std::unique_ptr<Gtk::Widget> buildPriceOiCard(double available);
  std::unique_ptr<Gtk::Widget> buildTrendTrackerCard(double available);
  std::unique_ptr<Gtk::Widget> buildShadowBooksCard(double available);
  // A card of a subsystem still to come: its wrapper's header and a line that says so, in a
  // surface of its own (`framed`) whose height may follow the body.
  Gtk::Widget* comingCard(const std::string& card,
                          std::function<double(double, double)> height = {}, bool framed = true);
  // An elevated surface whose height follows the body: `height` of the available card height
  // and the window's width.
  Gtk::Frame* cardSurface(const std::string& key, std::function<double(double, double)> height);
  std::unique_ptr<Gtk::Widget> meSectionContent();
  // The body's spacing and the surfaces' heights for the body's size now.
  void followBodySize();
  void pullToRefresh();
  Gtk::Widget* pinButton(const std::string& id);
  Gtk::Widget* coinChip(const std::string& card);
  // The navigation's ways out (dashboard_search.cc, home_dashboard_navigation.cc).
  void openSearch();
  void openSettings();
  void openContact();
  void openMyCoinsAndReload();
  // The page of a settings hub row over the dashboard; `closed` after it is left.
  void openHubPage(common::settings_hub::SettingsHubRow row, std::function<void()> closed = {});
  void openPriceAlerts();
  // The coin's price alerts, else the page that stands for them.
  void openCoinPriceAlerts(const std::string& symbol);
  void signOut();
  void showCoinNotice();
  void chooseWorkspace(std::int64_t id);
  void openMyCharts();
  // The My Chart hand-off (home_dashboard_my_chart.cc): the bridge follows whether this
  // dashboard can show My Chart, after the frame; the receiver shows the coin there.
  void registerMyChartBridge();
  void showInMyChart(const std::string& symbol, const std::optional<std::string>& timeframe);
  // A section the member chose: on a narrow window My Chart also opens full screen while the
  // phone setting is on.
  void openSectionByTap(const std::string& id);
  void myChartFullScreenOnPhone();
  // Closes what stands over the dashboard: dialogs, and the pages above its own.
  void bringDashboardToFront();
  // The loads a section starts when it comes on screen.
  void startSectionLoads(const std::string& id);
  // The first load: roles and tables, the migration, then the shown section's loads.
  void loadDashboardOnOpen();
  // The role flags and the table list together; `done` after both.
  void loadRolesAndTables(std::function<void()> done);
  // The Brief on the overview, and Trends Info's trading view when it is shown.
  void loadShownData(bool silentBrief);
  // The overview's Market Brief under `header`, with the dashboard's actions.
  std::unique_ptr<Gtk::Widget> marketBriefCard(Gtk::Box* header);
  void followOffering();
  // What the Trends Info workspace and Today's PnL card (trends_info_workspace.cc) take from
  // the dashboard, made once; the tab bar's choice stores the tab and loads its data.
  TrendsInfoHost& trendsHost();
  void setTrendsInfoView(const std::string& view);
  std::unique_ptr<Gtk::Widget> fullScreenCard(const std::string& id, std::int64_t counter);
  // A card no plug added: its title, "coming soon" and the hand-off of its other view.
  void fullScreenStandIn(Gtk::Box& box, const std::string& id, FullScreenHandOff handOff);
  // The page's hand-off of the linked coin (BTC/USDT without one) to the card's other view.
  Gtk::Widget* fullScreenHandOff(const std::string& id, bool macd);
  // The Market Confirmation card's settings, which its full-screen copy starts from too (empty:
  // its default, until a hand-off or its "Open full screen" stores others).
  std::any& confirmationFilter() { return fullScreenSettings_["market_confirmation"]; }
  // The Strategic Opportunity Insights card's last reported settings, for the next card made.
  std::any& strategyFilter() { return fullScreenSettings_["strategy_signals"]; }
  // The section's page: the catalogue entry's, else the dashboard's for a card no plug added;
  // not known for a section without one.
  FullScreenCard fullScreenPageOf(std::string_view id) const;
  // A plug's card stands for the id, not only a stand-in.
  bool hasCard(std::string_view id) const { return !standsIn(id); }
  // No plug's card stands for the id: none was added, or only the dashboard's stand-in.
  bool standsIn(std::string_view id) const {
    const auto* entry = run_.catalogue.find(id);
    return !entry || entry->standIn;
  }
  cards::CardHost cardHost();
  // The host of a card in the body: its height and "Open full screen".
  cards::CardHost inlineHost(const std::string& card, double available);
  // A card from the catalogue (an empty one when no plug added it), its host holding the run's
  // services and the dashboard's shared coins.
  cards::ui::MadeCard makeCard(std::string_view id, cards::CardHost host);
  // "Open full screen" of a card: what it hands over is kept for the page's copy.
  std::function<void(std::any)> openFullScreenWith(const std::string& id);
  // A coin opened from a full-screen card: its hand-off, the dashboard shown again.
  void handOffFromFullScreen(const std::string& id, const std::string& symbol,
                             const std::string& timeframe);
  // The open detail in an elevated surface, `available` high at most.
  std::unique_ptr<Gtk::Widget> buildInlineDetail(double available);
  // The detail goes when the member chooses another section.
  void followSectionForDetail();

  common::ui::AppScope& scope_;
  DashboardRun& run_;
  HomeDashboardState state_;
  // The server cards' loads and the hand-offs live as long as the screen; the cards follow them.
  std::unique_ptr<TradingLoads> trading_;
  std::unique_ptr<MarketBriefLoad> brief_;
  std::unique_ptr<DashboardHandOffs> handOffs_;
  std::unique_ptr<BriefHandOffs> briefHandOffs_;
  std::unique_ptr<DashboardRoles> roles_;
  std::unique_ptr<CoinConfigurationCheck> coinCheck_;
  platform::Timer offeringTimer_;  // every 60 s while the dashboard stands
  common::Subscription offeringChanges_;
  std::string loadedSection_;        // the section whose loads ran last
  std::uint64_t loadedChoices_ = 0;  // the opens counted when they ran
  bool fullScreenOpen_ = false;
  // What a card's "Open full screen" handed over, by card: its full-screen copy starts from it.
  std::map<std::string, std::any, std::less<>> fullScreenSettings_;
  // The shown card's reload, for a card that reloads in place (Market Confirmation, Source
  // Agreement, Market Pulse).
  std::function<void(std::int64_t)> shownCardReload_;
  // The full-screen card's settings: its page's Refresh makes it anew with what it shows.
  std::function<std::any()> fullScreenShown_;
  bool narrow_ = false;
  bool quietChange_ = false;
  std::string bodyCard_;                           // the card the body shows now
  std::string bodySignature_;                      // what it was made from
  std::string sidebarSignature_;                   // what the sidebar shows
  std::map<std::string, std::string> selections_;  // per card, the coin on its chip
  std::optional<InlineDetailRecord> inlineDetail_;
  std::string inlineDetailSection_;           // the section it was opened on
  std::uint64_t inlineDetailChoices_ = 0;     // the state's section choices then
  std::uint64_t inlineDetailGeneration_ = 0;  // raised by every open and close
  TrendsInfoMemory trendsMemory_;
  std::unique_ptr<TrendsInfoHost> trendsHost_;
  // The surfaces of the shown body whose heights follow its size.
  struct SizedSurface {
    Gtk::Widget* widget;  // managed by body_
    std::function<double(double available, double windowWidth)> height;
  };
  std::vector<SizedSurface> sizedSurfaces_;
  std::pair<int, int> bodySize_{-1, -1};
  Gtk::Spinner pullIndicator_;
  bool bodyWatched_ = false;

  Gtk::Box header_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Revealer stripReveal_;
  Gtk::Box strip_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Box content_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::ScrolledWindow sidebarScroll_;
  Gtk::Box sidebarHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Separator divider_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box chooser_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Overlay overlay_;
  Gtk::ScrolledWindow bodyScroll_;
  Gtk::Box bodyHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Button backToTop_;
  Gtk::Box bottomBar_{Gtk::ORIENTATION_HORIZONTAL, 0};
  std::unique_ptr<Gtk::Widget> headerContent_;
  std::string headerSignature_;  // what the header's controls show
  bool headerDeferred_ = false;  // a change waits for the workspace menu to close
  std::unique_ptr<Gtk::Widget> stripContent_;
  std::string stripSignature_;  // what the strip's row shows
  std::unique_ptr<InsightsSidebar> sidebar_;
  std::unique_ptr<Gtk::Widget> chooserContent_;
  Gtk::ComboBoxText* chooserCombo_ = nullptr;  // managed by chooserContent_
  Gtk::Widget* chooserPin_ = nullptr;          // the same
  std::string chooserSignature_;               // the chooser's entries
  std::string chooserPinSignature_;            // the pin's section and state
  bool chooserDeferred_ = false;               // a change waits for the chooser's popup to close
  std::unique_ptr<Gtk::Widget> bottomContent_;
  // The bottom bar's buttons and their parts (managed by bottomContent_), each as it is styled.
  struct BottomButton {
    Gtk::Button* button;
    Gtk::Image* icon;
    Gtk::Label* label;
    int chosen;  // -1 until styled
  };
  std::vector<BottomButton> bottomButtons_;
  std::string bottomSignature_;  // the bar's groups and language
  std::unique_ptr<Gtk::Widget> body_;
  std::unique_ptr<Gtk::Menu> workspaceMenu_;

  core::ApiClient api_;
  guint scrollTick_ = 0;
  sigc::connection pendingRender_;
  sigc::connection sizeWatch_;
  std::vector<common::Subscription> subscriptions_;
  std::shared_ptr<void> coinPicker_;
  common::LifetimeToken lifetime_;
};

}  // namespace dashboard::ui
