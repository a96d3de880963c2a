// The analytics cards' shared frames in real windows under Xvfb: the summary panel's
// explanation by window width and its side marks, the row frame in and out of the landscape
// full-screen host, the legend toggle, and a loading flag reported in the middle of a layout.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/ui/card_header_row.h"
#include "cards/ui/dashboard_row_frame.h"
#include "cards/ui/full_screen_card_host.h"
#include "common/texts/app_localizations.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/modal_host.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/ui/frame/card_loading_flags.h"
#include "support/dashboard_sections.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/temp_preferences.h"

namespace {

using cards::ui::DashboardRowFrame;

const texts::AppLocalizations& english() {
  return texts::localizationsFor(texts::Language::English);
}

class CardFrames : public testing::Test {
 protected:
  void SetUp() override {
    if (!support::ensureGtk()) GTEST_SKIP() << "no display";
    Gtk::Main::init_gtkmm_internals();
  }

  // Shows `child` alone in a window of that size, laid out.
  void show(Gtk::Widget& child, int width, int height) {
    window_ = std::make_unique<Gtk::Window>();
    window_->get_style_context()->add_class("vantyr-root");
    window_->set_default_size(width, height);
    window_->add(child);
    // Made once the toolkit's wrappers are set up: a style sheet made before them leaks.
    if (!style_) style_ = std::make_unique<common::ui::AppStyle>();
    style_->apply(common::ThemeMode::Dark, 1.0);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] {
      return window_->get_mapped() && window_->get_allocated_width() == width &&
             window_->get_allocated_height() == height;
    }));
    settle();
  }
  void settle() {
    for (int i = 0; i < 5; ++i) {
      support::pumpPending();
      support::pumpFor(std::chrono::milliseconds(20));
    }
  }
  GtkWidget* find(std::string_view name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  void TearDown() override {
    if (window_) window_->remove();
  }

  std::unique_ptr<common::ui::AppStyle> style_;
  std::unique_ptr<Gtk::Window> window_;
};

std::unique_ptr<Gtk::Widget> rowLabel(const std::string& name) {
  auto label = std::make_unique<Gtk::Label>("Summary · Candidates");
  label->set_name(name);
  return label;
}

// The child's inset inside its frame: start and end.
std::pair<int, int> insetOf(DashboardRowFrame& frame, const std::string& childName) {
  auto* child = support::findWidget(GTK_WIDGET(frame.gobj()), childName);
  if (!child) return {-1, -1};
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(child, GTK_WIDGET(frame.gobj()), 0, 0, &x, &y);
  return {x, frame.get_allocated_width() - x - gtk_widget_get_allocated_width(child)};
}

TEST_F(CardFrames, TheExplanationMovesBehindAboutBelowSixHundredPixels) {
  for (int width : {599, 600}) {
    Gtk::Overlay root;
    common::ui::ModalHost modals;
    common::ui::BullBearSummaryPanel::Config config;
    config.keyPrefix = "market-confirmation";
    config.helpText = "Coins grouped on their dominant side.";
    config.emptyText = "No coins.";
    config.modals = &modals;
    common::ui::BullBearSummaryPanel panel(config, english());
    root.add(panel);
    root.add_overlay(modals);
    show(root, width, 500);
    const bool narrow = width < 600;
    EXPECT_EQ(find("market-confirmation-summary-about") != nullptr, narrow) << width;
    EXPECT_EQ(find("market-confirmation-summary-help") != nullptr, !narrow) << width;
    window_->remove();
    window_.reset();
  }
}

TEST_F(CardFrames, ASideOtherThanBullishOrBearishShowsBearishRowsUnmarked) {
  std::vector<std::string> picked;
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = "market-pulse";
  config.selectedSide = "SIDEWAYS";
  config.onSideChange = [&](const std::string& side) { picked.push_back(side); };
  common::ui::SummarySideRow eth;
  eth.title = "ETH/USDT";
  config.bearishRows.push_back(eth);
  config.emptyText = "No coins.";
  common::ui::BullBearSummaryPanel panel(config, english());
  show(panel, 900, 500);
  EXPECT_NE(find("market-pulse-summary-bearish-ETH/USDT"), nullptr);
  auto* bullish = find("market-pulse-summary-side-bullish");
  auto* bearish = find("market-pulse-summary-side-bearish");
  ASSERT_TRUE(bullish && bearish);
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(bullish)));
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(bearish)));
  gtk_button_clicked(GTK_BUTTON(bearish));
  EXPECT_EQ(picked, std::vector<std::string>{"BEARISH"}) << "an unmarked side can be picked";
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(bearish)))
      << "the card, not the panel, changes the side";

  config.selectedSide = "BEARISH";
  panel.update(config);
  settle();
  EXPECT_TRUE(
      gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("market-pulse-summary-side-bearish"))));
}

TEST(SummaryTexts, SideHeadingsAndTheAboutTooltipInEveryLanguage) {
  const struct {
    texts::Language language;
    const char *bullish, *bearish, *about;
  } cases[] = {
      {texts::Language::English, "Top Bullish (3)", "Top Bearish (0)", "About this view"},
      {texts::Language::Malay, "Menaik Teratas (3)", "Menurun Teratas (0)", "Tentang paparan ini"},
      {texts::Language::SimplifiedChinese, "看涨排名 (3)", "看跌排名 (0)", "关于此视图"},
      {texts::Language::TraditionalChinese, "看漲排名 (3)", "看跌排名 (0)", "關於此檢視"},
  };
  for (const auto& c : cases) {
    const auto& texts = texts::localizationsFor(c.language);
    EXPECT_EQ(common::ui::topBullishLabel(texts, 3), c.bullish);
    EXPECT_EQ(common::ui::topBearishLabel(texts, 0), c.bearish);
    EXPECT_EQ(texts.text(common::ui::control_texts::kAboutThisView), c.about);
  }
}

// A card of fixed rows: a row frame whose top edge is 37 px down, one at 38 px, and a frame
// holding another frame at the very top.
struct RowCard {
  DashboardRowFrame* at37 = nullptr;
  DashboardRowFrame* at38 = nullptr;
  DashboardRowFrame* outer = nullptr;
  DashboardRowFrame* inner = nullptr;

  std::unique_ptr<Gtk::Widget> build() {
    auto card = std::make_unique<Gtk::Fixed>();
    card->set_name("row-card");
    at37 = Gtk::make_managed<DashboardRowFrame>(rowLabel("row-37"));
    at38 = Gtk::make_managed<DashboardRowFrame>(rowLabel("row-38"));
    inner = Gtk::make_managed<DashboardRowFrame>(rowLabel("row-inner"));
    outer = Gtk::make_managed<DashboardRowFrame>(std::unique_ptr<Gtk::Widget>(inner));
    for (auto* frame : {at37, at38, outer}) frame->set_size_request(400, -1);
    card->put(*outer, 0, 0);
    card->put(*at37, 450, 37);
    card->put(*at38, 900, 38);
    return card;
  }
};

TEST_F(CardFrames, RowsAtTheTopOfTheLandscapeHostStandClearOfItsButtons) {
  RowCard card;
  cards::ui::FullScreenCardHost host(
      english(), "Market Confirmation", 0, [&](std::int64_t) { return card.build(); }, [] {});
  show(host, 1400, 700);
  ASSERT_TRUE(support::pumpUntil([&] { return host.landscape() && card.at37->nearTop(); }));
  settle();
  EXPECT_FALSE(card.at38->nearTop()) << "38 px down is clear of the buttons";
  EXPECT_EQ(insetOf(*card.at37, "row-37"), std::make_pair(80, 44));
  EXPECT_EQ(insetOf(*card.at38, "row-38"), std::make_pair(0, 0));
  EXPECT_TRUE(card.outer->nearTop());
  EXPECT_FALSE(card.inner->nearTop()) << "only the outer frame of two measures";
  EXPECT_EQ(insetOf(*card.outer, "row-inner"), std::make_pair(80, 44));
  EXPECT_EQ(insetOf(*card.inner, "row-inner"), std::make_pair(0, 0));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("dashboard_row_frame_landscape.png"));
}

TEST_F(CardFrames, RowsInPortraitOrOutsideTheHostAreNeverInset) {
  RowCard portraitCard;
  cards::ui::FullScreenCardHost host(
      english(), "Market Confirmation", 0, [&](std::int64_t) { return portraitCard.build(); },
      [] {});
  show(host, 1400, 1500);
  support::pumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(host.landscape());
  EXPECT_FALSE(portraitCard.at37->nearTop());
  EXPECT_FALSE(portraitCard.outer->nearTop());
  EXPECT_EQ(insetOf(*portraitCard.outer, "row-inner"), std::make_pair(0, 0));
  window_->remove();
  window_.reset();

  RowCard loose;
  auto widget = loose.build();
  show(*widget, 1400, 700);
  support::pumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(loose.outer->nearTop());
  EXPECT_EQ(insetOf(*loose.at37, "row-37"), std::make_pair(0, 0));
  window_->remove();
  window_.reset();
}

TEST_F(CardFrames, LegendTogglePressedTwiceReturnsToItsFirstState) {
  bool shown = true;
  Gtk::Box holder;
  std::unique_ptr<cards::ui::LegendToggleButton> button;
  std::vector<std::string> tooltips;
  auto build = [&] {
    if (button) holder.remove(*button);
    button =
        std::make_unique<cards::ui::LegendToggleButton>(english(), shown, [&] { shown = !shown; });
    holder.pack_start(*button, Gtk::PACK_SHRINK);
    button->show_all();
    tooltips.push_back(button->get_tooltip_text());
  };
  build();
  show(holder, 200, 100);
  EXPECT_GE(button->get_allocated_width(), 32);
  EXPECT_GE(button->get_allocated_height(), 32);
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(button->get_sensitive());
    button->clicked();
    build();
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(tooltips, (std::vector<std::string>{"Hide legends", "Show legends", "Hide legends"}));
  EXPECT_EQ(
      cards::ui::LegendToggleButton(texts::localizationsFor(texts::Language::Malay), false, nullptr)
          .get_tooltip_text(),
      "Tunjukkan petunjuk");
  holder.remove(*button);
}

// A widget that reports the card's loading state from inside its own size allocation, as a
// card that starts its load while the dashboard lays it out.
class ReportsWhileLaidOut : public Gtk::Box {
 public:
  ReportsWhileLaidOut(Gtk::Widget& dashboard, dashboard::HomeDashboardState& state)
      : dashboard_(dashboard), state_(state) {
    set_size_request(100, 40);
  }
  bool reported = false;
  bool flagDuringLayout = true;

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override {
    Gtk::Box::on_size_allocate(allocation);
    if (reported) return;
    reported = true;
    dashboard::ui::setConfirmationLoadingFlag(dashboard_, state_, true);
    flagDuringLayout = state_.cardLoading(dashboard::ui::kMarketConfirmationCard);
  }

 private:
  Gtk::Widget& dashboard_;
  dashboard::HomeDashboardState& state_;
};

TEST_F(CardFrames, ALoadingFlagReportedMidLayoutIsStoredAfterTheFrame) {
  support::TempPreferences store("card-loading-flags-test");
  dashboard::HomeDashboardState state(store.get(), "ann@example.com", false,
                                      support::dashboardSections());
  int told = 0;
  auto listening = state.observe([&] { ++told; });
  Gtk::Box dashboardWidget;
  ReportsWhileLaidOut card(dashboardWidget, state);
  dashboardWidget.pack_start(card, Gtk::PACK_SHRINK);
  show(dashboardWidget, 300, 200);
  ASSERT_TRUE(card.reported);
  EXPECT_FALSE(card.flagDuringLayout) << "nothing changes while the frame is laid out";
  ASSERT_TRUE(support::pumpUntil(
      [&] { return state.cardLoading(dashboard::ui::kMarketConfirmationCard); }));
  EXPECT_EQ(told, 1);
  dashboard::ui::setConfirmationLoadingFlag(dashboardWidget, state, true);
  support::pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(told, 1) << "the same value again is no change";
  dashboardWidget.remove(card);
}

}  // namespace
