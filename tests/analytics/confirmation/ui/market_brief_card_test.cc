// The Market Brief card in a real window: its two-column body from 1,100 px, Recent Alerts
// showing five of twelve and counting all, the history menu of a window not offered, what is
// new since the last visit, a price alert that fires showing at once, the placeholder and the
// failed refresh's banner, and server texts shown as they are, never as markup.

#include "analytics/confirmation/ui/brief/brief_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/texts/app_localizations.h"
#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono;
using confirmation::ui::MarketBriefCard;
using nlohmann::json;

const auto kNow = system_clock::time_point(sys_days{2025y / 3 / 4} + 10h);

json pulse() {
  json heat = json::array();
  for (const char* trend : {"BULLISH", "BULLISH", "BEARISH"})
    heat.push_back({{"symbol", "X/USDT"}, {"timeframe", "1h"}, {"scanner_trend", trend}});
  return {{"combined_heatmap", heat}, {"timeframes", {"15m", "1h", "4h"}}};
}

std::vector<json> alertsOf(int n, const std::string& text = "alert ") {
  std::vector<json> out;
  for (int i = 0; i < n; ++i) out.push_back({{"message", text + std::to_string(i)}});
  return out;
}

class MarketBriefCardTest : public support::WindowTest {
 protected:
  void TearDown() override {
    card_ = nullptr;
    window_.reset();
    WindowTest::TearDown();
  }

  // The card `width` wide with `view`, once laid out.
  void show(int width, const dashboard::MarketBriefLoad::View& view) {
    confirmation::ui::MarketBriefActions actions;
    actions.openAlerts = [this](int minutes) { opened_.push_back(minutes); };
    actions.changeAlertWindow = [this](int minutes) { windows_.push_back(minutes); };
    actions.refresh = [this] { ++refreshed_; };
    actions.monitor = &monitor_;
    window_ = std::make_unique<Gtk::Window>();
    auto card = std::make_unique<MarketBriefCard>(texts_, Gtk::make_managed<Gtk::Box>(),
                                                  std::move(actions));
    card_ = card.get();
    card_->set_size_request(width, -1);
    card_->set_halign(Gtk::ALIGN_START);
    window_->add(*Gtk::manage(card.release()));
    view_ = view;
    draw();
    window_->show_all();
    support::pumpUntil([&] { return card_->get_allocated_width() == width; });
    support::pumpFor(60ms);
  }
  void draw() {
    confirmation::ui::MarketBriefInputs inputs;
    inputs.view = &view_;
    inputs.priceAlerts = monitor_.alerts();
    inputs.now = kNow;
    inputs.errorText = error_;
    card_->update(inputs);
  }
  dashboard::MarketBriefLoad::View withData() const {
    dashboard::MarketBriefLoad::View view;
    view.pulse = pulse();
    view.coinStatus = json{{"data", json::array()}};
    return view;
  }
  // Whether `inner` stands inside the widget named `outer`.
  bool within(const std::string& outer, const std::string& inner) const {
    auto* box = find(outer);
    auto* widget = find(inner);
    return box && widget && gtk_widget_is_ancestor(widget, box);
  }
  std::string buttonLabel(const std::string& name) const {
    auto* widget = find(name);
    return widget && GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : "";
  }
  int countNamed(GtkWidget* widget, const std::string& name) const {
    if (!widget) return 0;
    int n = gtk_widget_get_name(widget) == name ? 1 : 0;
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* it = children; it; it = it->next) n += countNamed(GTK_WIDGET(it->data), name);
      g_list_free(children);
    }
    return n;
  }

  texts::AppLocalizations texts_{texts::Language::English};
  alerts::PriceAlertMonitor monitor_;
  dashboard::MarketBriefLoad::View view_;
  std::string error_;
  MarketBriefCard* card_ = nullptr;
  std::vector<int> opened_;
  std::vector<int> windows_;
  int refreshed_ = 0;
};

TEST_F(MarketBriefCardTest, TwoColumnsFrom1100PxOneBelow) {
  for (const auto& [width, wide] : {std::pair{1099, false}, std::pair{1100, true}}) {
    SCOPED_TRACE(width);
    auto view = withData();
    view.lastVisit = kNow - 1h;
    show(width, view);
    if (HasFatalFailure()) return;
    EXPECT_EQ(card_->wideBody(), wide);
    EXPECT_EQ(find("market-brief-body-wide") != nullptr, wide);
    EXPECT_EQ(find("market-brief-body-narrow") != nullptr, !wide);
    ASSERT_TRUE(mapped("market-brief-market"));
    ASSERT_TRUE(find("market-brief-since"));
    ASSERT_TRUE(mapped("market-brief-alerts"));
    // Side by side, the breadth panel stands left of the alerts; stacked, above them.
    GtkAllocation market, alerts;
    gtk_widget_get_allocation(find("market-brief-market"), &market);
    gtk_widget_get_allocation(find("market-brief-alerts"), &alerts);
    if (wide) {
      EXPECT_LT(market.x + market.width, alerts.x);
    } else {
      EXPECT_LT(market.y + market.height, alerts.y);
    }
  }
}

// The widgets of `widget` whose least width is above `limit`, deepest first, with that width.
void widerThan(GtkWidget* widget, int limit, std::string& out) {
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* it = children; it; it = it->next) widerThan(GTK_WIDGET(it->data), limit, out);
    g_list_free(children);
  }
  int least = 0;
  gtk_widget_get_preferred_width(widget, &least, nullptr);
  if (least > limit)
    out += std::string(G_OBJECT_TYPE_NAME(widget)) + " " + gtk_widget_get_name(widget) + " " +
           std::to_string(least) + "\n";
}

TEST_F(MarketBriefCardTest, TheCardFitsANarrowWindow) {
  // The dashboard keeps the window as narrow as 600 px: nothing in the card may ask for more,
  // with data, while the first load runs, after a failure, with nothing at all, or after
  // refreshes that each brought a new time (one chip, showing the newest).
  auto withVisit = withData();
  withVisit.lastVisit = kNow - 1h;
  dashboard::MarketBriefLoad::View loading;
  loading.loading = true;
  struct Case {
    const char* name;
    dashboard::MarketBriefLoad::View view;
    int refreshes = 0;
  };
  const Case cases[] = {{"data", withVisit},
                        {"loading", loading},
                        {"empty", {}},
                        {"refreshed four times", withVisit, 4}};
  for (const auto& [name, view, refreshes] : cases) {
    SCOPED_TRACE(name);
    for (const std::string error : {"", "Network unavailable"}) {
      error_ = error;
      show(520, view);
      if (HasFatalFailure()) return;
      std::string at;
      for (int i = 1; i <= refreshes; ++i) {
        at = "2025-03-04T10:0" + std::to_string(i) + ":00Z";
        view_.coinStatus = json{{"data", json::array()}, {"computed_at", at}};
        draw();
        support::pumpFor(20ms);
      }
      if (refreshes > 0) {
        EXPECT_EQ(countNamed(GTK_WIDGET(card_->gobj()), "timestamp-chip"), 1);
        auto* chip = find("timestamp-chip");
        ASSERT_TRUE(chip);
        EXPECT_TRUE(gtk_widget_get_mapped(chip));
        EXPECT_EQ(Glib::convert_return_gchar_ptr_to_ustring(gtk_widget_get_tooltip_text(chip)),
                  "Last refreshed: " + at);
      }
      int least = 0;
      gtk_widget_get_preferred_width(GTK_WIDGET(card_->gobj()), &least, nullptr);
      std::string wide;
      widerThan(GTK_WIDGET(card_->gobj()), 520, wide);
      EXPECT_LE(least, 520) << error << "\n" << wide;
    }
  }
}

TEST_F(MarketBriefCardTest, AWideCardNarrowsToOneColumn) {
  // Two columns never hold the window wide: given less, the card takes one column.
  show(1200, withData());
  if (HasFatalFailure()) return;
  ASSERT_TRUE(card_->wideBody());
  card_->set_size_request(520, -1);
  window_->resize(1, 1);
  ASSERT_TRUE(support::pumpUntil([&] { return card_->get_allocated_width() == 520; }, 5s));
  ASSERT_TRUE(support::pumpUntil([&] { return !card_->wideBody(); }, 5s));
  int least = 0;
  gtk_widget_get_preferred_width(GTK_WIDGET(card_->gobj()), &least, nullptr);
  EXPECT_LE(least, 520);
}

TEST_F(MarketBriefCardTest, RecentAlertsShowFiveOfTwelveAndCountThemAll) {
  auto view = withData();
  view.announcements = alertsOf(12);
  view.announcementWindow = 120;
  show(900, view);
  if (HasFatalFailure()) return;
  EXPECT_EQ(labelText("market-brief-alerts-count"), "12");
  EXPECT_EQ(countNamed(find("market-brief-alerts"), "alert-activity-tile"), 5);
  // 120 minutes is no choice: the menu reads and marks 30 minutes.
  EXPECT_EQ(labelText("market-brief-alert-window-text"), "30 min");
  click("market-brief-alerts-view-all");
  EXPECT_EQ(opened_, std::vector<int>{120}) << "the screen opens on the window handed in";
}

TEST_F(MarketBriefCardTest, NoRecentAlertsKeepTheMenuAndViewAll) {
  show(900, withData());
  if (HasFatalFailure()) return;
  EXPECT_TRUE(mapped("market-brief-alerts-empty"));
  EXPECT_EQ(labelText("market-brief-alerts-count"), "0");
  EXPECT_TRUE(mapped("market-brief-alert-window"));
  EXPECT_TRUE(mapped("market-brief-alerts-view-all"));
}

TEST_F(MarketBriefCardTest, NewSinceTheVisitCountsInTheChipAndSeeAll) {
  struct Case {
    int priceAlerts;
    int others;
    std::string count;
    int priceRows;
  };
  for (const Case& c : {Case{6, 3, "9", 4}, Case{2, 5, "7", 2}}) {
    SCOPED_TRACE(c.count);
    std::vector<alerts::PriceAlertRecord> records;
    for (int i = 0; i < c.priceAlerts; ++i) {
      alerts::PriceAlertRecord record;
      record.id = i + 1;
      record.symbol = "BTC/USDT";
      record.direction = "UP";
      record.lastTriggeredAt = time_point_cast<microseconds>(kNow - minutes(10 + i));
      record.lastTriggeredPrice = 65000;
      records.push_back(record);
    }
    monitor_.setAlerts(records);
    auto view = withData();
    view.lastVisit = kNow - 2h;
    view.alertsSinceLastVisit = alertsOf(c.others);
    show(900, view);
    if (HasFatalFailure()) return;
    auto* since = find("market-brief-since");
    ASSERT_TRUE(since);
    EXPECT_EQ(buttonLabel("market-brief-since-see-all"), "See all " + c.count);
    EXPECT_TRUE(find("market-brief-since-count"));
    int priceRows = 0;
    for (int i = 1; i <= c.priceAlerts; ++i)
      priceRows += find("market-brief-since-price-alert:" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(priceRows, c.priceRows);
    EXPECT_EQ(countNamed(since, "alert-activity-tile"), 4 - c.priceRows);
    click("market-brief-since-see-all");
    EXPECT_EQ(opened_.back(), 360) << "two hours back";
  }
}

TEST_F(MarketBriefCardTest, APriceAlertThatFiresShowsAtTheNextDraw) {
  auto view = withData();
  view.lastVisit = kNow - 30s;
  show(900, view);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(find("market-brief-since-count")) << "nothing new yet";
  alerts::PriceAlertRecord record;
  record.id = 42;
  record.symbol = "ETH/USDT";
  record.lastTriggeredAt = time_point_cast<microseconds>(kNow - 1s);
  record.targetPrice = "3000";
  monitor_.setAlerts({record});
  draw();
  support::pumpFor(40ms);
  EXPECT_TRUE(mapped("market-brief-since-price-alert:42"));
  EXPECT_TRUE(mapped("market-brief-since-count"));
  EXPECT_FALSE(find("market-brief-since-see-all")) << "every new one is shown";
}

TEST_F(MarketBriefCardTest, LoadingWithoutDataShowsOnlyThePlaceholder) {
  dashboard::MarketBriefLoad::View view;
  view.loading = true;
  show(900, view);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(mapped("market-brief-placeholder"));
  EXPECT_FALSE(find("market-brief-market"));
  EXPECT_FALSE(find("market-brief-alerts"));
}

TEST_F(MarketBriefCardTest, AFailedRefreshKeepsThePanelsUnderItsBannerAndRetries) {
  error_ = "Network unavailable";
  show(900, withData());
  if (HasFatalFailure()) return;
  EXPECT_TRUE(mapped("market-brief-error"));
  EXPECT_TRUE(mapped("market-brief-market"));
  click("market-brief-retry");
  support::pumpFor(40ms);
  EXPECT_EQ(refreshed_, 1);
}

TEST_F(MarketBriefCardTest, ServerTextsAreShownAsTheyAreNeverAsMarkup) {
  auto view = withData();
  const std::string text = "<b>BTC</b> & <span foreground='red'>up</span>";
  view.announcements = {json{{"message", text}}};
  view.lastVisit = kNow - 1h;
  view.alertsSinceLastVisit = view.announcements;
  show(900, view);
  if (HasFatalFailure()) return;
  std::vector<std::string> shown;
  std::function<void(GtkWidget*)> walk = [&](GtkWidget* widget) {
    if (gtk_widget_get_name(widget) == std::string("alert-activity-message"))
      shown.emplace_back(gtk_label_get_label(GTK_LABEL(widget)));
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* it = children; it; it = it->next) walk(GTK_WIDGET(it->data));
      g_list_free(children);
    }
  };
  walk(GTK_WIDGET(window_->gobj()));
  EXPECT_EQ(shown, (std::vector<std::string>{text, text})) << "both panels, word for word";
}

TEST_F(MarketBriefCardTest, AStaleFlagOfAnotherTypeReadsAsNotStale) {
  const std::pair<json, bool> cases[] = {{true, true}, {false, false},          {"yes", false},
                                         {1, false},   {json::object(), false}, {nullptr, false}};
  for (const auto& [stale, shown] : cases) {
    SCOPED_TRACE(stale.dump());
    auto view = withData();
    view.coinStatus = json{{"data", json::array()}, {"stale", stale}};
    show(900, view);
    if (HasFatalFailure()) return;
    EXPECT_EQ(find("market-brief-stale") != nullptr, shown);
  }
}

TEST_F(MarketBriefCardTest, ANoticeShowsWithoutControlsOrDirectionOverrides) {
  auto view = withData();
  view.announcements = {json{{"message", "\u202Eevil\r\nalert\u2066\tx\u2069\u0085"}}};
  show(900, view);
  if (HasFatalFailure()) return;
  auto* label = find("alert-activity-message");
  ASSERT_TRUE(label && GTK_IS_LABEL(label));
  EXPECT_STREQ(gtk_label_get_label(GTK_LABEL(label)), "evil alert x");
}

}  // namespace
