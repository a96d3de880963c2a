// The Scanner Intelligence card in a real window against the loopback service: the header only
// on the dashboard, the body's progress sign and building notice, the legend toggle by view, the
// breakout feed kept across view switches, the image and CSV exports through a recording save
// service, and the alert rules' dialog and form.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/export/export_texts.h"
#include "analytics/scanner/ui/card/scanner_alert_rules_dialog.h"
#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using scanner::IntelligenceView;
using support::FakeService;

constexpr char kPath[] = "/dashboard/scanner-intelligence";
constexpr char kRules[] = "/dashboard/scanner-intelligence/alert-rules";

// The view is echoed from the request, so the card gets an answer for the view it asked about. The
// first coin and the 1h timeframe come back as the alert form's defaults in the rules test below.
json answerFor(const std::string& view) {
  return {{"view", view},
          {"symbol", "ALL"},
          {"timeframe", "1h"},
          {"available_symbols", {"BTC/USDT", "ETH/USDT"}},
          {"available_timeframes", {"15m", "1h"}},
          {"leaderboard",
           {{{"symbol", "BTC/USDT"}, {"direction", "BULLISH"}, {"confidence", 80}},
            {{"symbol", "ETH/USDT"}, {"direction", "BEARISH"}, {"confidence", 60}}}}};
}

class ScannerCardWindowTest : public support::ScreenTest {
 protected:
  // A skip or fatal failure in the base SetUp returns from that function alone, so it is checked
  // here before session_ and service_ are touched. The time zone set here is the "UTC" the CSV
  // test looks for in its row.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.timeZone = "UTC";
    });
    echo();
  }
  // The window lets go of its child first, then root_ takes the managed column and the card widget
  // with it. Only after that may the base fixture drop the session, clock and scope the card was
  // built on. window_ is null when SetUp stopped early.
  void TearDown() override {
    if (window_) window_->remove();
    root_.reset();
    card_ = nullptr;
    ScreenTest::TearDown();
  }

  // Every view answered for what it asks, `slow` ones after a second.
  void echo(std::string building = {}, std::string slow = {}) {
    // Both names are captured by value because the handler answers requests long after echo() has
    // returned. Calling echo() again before show() replaces the default answers set in SetUp.
    service_->route("GET", kPath, [building, slow](const FakeService::Request& request) {
      const auto found = request.query.find("view");
      const auto view = found == request.query.end() ? std::string() : found->second;
      auto body = answerFor(view);
      if (view == building) body["status"] = "building";
      auto response = FakeService::Response::json(200, body.dump());
      // The delay must stay well above the 100 ms after which the progress test looks at the body,
      // and below the 10 s limit in settled().
      if (view == slow) response.delay = 1500ms;
      return response;
    });
  }

  // Builds card, window, message bar and dialog host, and returns once the first load is over.
  // Routes and session fields that the first load depends on must therefore be set before the
  // call. With framed true the host gets no full-screen callback.
  void show(bool framed) {
    scanner::ScannerIntelligenceCard::Services services{
        core::SessionApi(*session_), *clock_, *foreground_, nullptr, nullptr, [] { return 0.5; }};
    scanner::ScannerIntelligenceHost host;
    host.framed = framed;
    if (!framed) host.onOpenFullScreen = [this] { ++fullScreens_; };
    // The save service is replaced by a recorder: it stores the request and answers in the same
    // call, so no dialog opens. saveAnswer_ is read at that moment, which lets a test change the
    // outcome between two exports.
    auto made = std::make_unique<scanner::ui::ScannerIntelligenceCardWidget>(
        *scope_, cards::CardServices{},
        std::make_unique<scanner::ScannerIntelligenceCard>(std::move(services), std::move(host)),
        [this](platform::SaveFileRequest request,
               platform::Callback<std::optional<std::string>> done) {
          saved_.push_back(std::move(request));
          done(saveAnswer_);
        });
    // Taken before release() below empties the unique_ptr. From then on the column owns the widget
    // and card_ is just a view of it.
    card_ = made.get();
    root_ = std::make_unique<Gtk::Overlay>();
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    column->pack_start(*Gtk::manage(made.release()), Gtk::PACK_EXPAND_WIDGET);
    // bar_ and modals_ come from the base fixture and are added without Gtk::manage, so this tree
    // does not own them.
    column->pack_end(*bar_, Gtk::PACK_SHRINK);
    root_->add(*column);
    root_->add_overlay(*modals_);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 760);
    window_->add(*root_);
    window_->show_all();
    ASSERT_TRUE(settled());
  }
  // Waits until no load, refresh or keyed request is pending, then runs the loop 60 ms more so the
  // widgets can follow the state. The comma expression turns that extra wait into true; on a
  // timeout && skips it and the result is false.
  bool settled() {
    return support::pumpUntil(
               [&] {
                 const auto& s = card_->card().state();
                 return !s.loading && !s.refreshing && !s.inFlightKey;
               },
               10s) &&
           (support::pumpFor(60ms), true);
  }
  std::string bodyPage() {
    auto* stack = Glib::wrap(GTK_STACK(find("scanner-intelligence-view-body")));
    return stack ? std::string(stack->get_visible_child_name()) : "<none>";
  }
  // The outer stack chooses between "views", which the ordinary views share, and "feed", the page
  // of the breakout view.
  std::string outerPage() {
    auto* stack = Glib::wrap(GTK_STACK(find("scanner-intelligence-body")));
    return stack ? std::string(stack->get_visible_child_name()) : "<none>";
  }
  // Adds one for each request whose method and path both match exactly, so a DELETE on
  // ".../alert-rules/9" is not counted under kRules.
  std::size_t asked(const std::string& method, const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == method && r.path == path;
    return n;
  }

  // Owns the overlay and, through Gtk::manage, the column and the card widget inside it.
  std::unique_ptr<Gtk::Overlay> root_;
  scanner::ui::ScannerIntelligenceCardWidget* card_ = nullptr;
  std::vector<platform::SaveFileRequest> saved_;
  // Three outcomes are possible: a path means saved, an empty optional means cancelled, and an
  // unexpected value means the save failed.
  platform::Result<std::optional<std::string>> saveAnswer_ = std::string("/tmp/saved");
  int fullScreens_ = 0;
};

TEST_F(ScannerCardWindowTest, TheHeaderStandsOnlyOnTheDashboardAndOffersItsActions) {
  show(true);
  EXPECT_EQ(find("card-header:scanner_intelligence"), nullptr);
  EXPECT_EQ(find("scanner-intelligence-menu"), nullptr);
  EXPECT_EQ(bodyPage(), "view");
  // The first tree has to go before show() builds the second, because bar_ and modals_ are used
  // again and a GTK widget can have one parent at a time. show() also gives card_ its new value.
  window_.reset();
  root_.reset();
  show(false);
  EXPECT_TRUE(mapped("card-header:scanner_intelligence"));
  EXPECT_TRUE(mapped("scanner-intelligence-menu"));
  EXPECT_TRUE(mapped("card-refresh:scanner_intelligence"));
  click("card-full-screen:scanner_intelligence");
  EXPECT_EQ(fullScreens_, 1);
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("scanner-intelligence-card.png"));
}

TEST_F(ScannerCardWindowTest, AProgressSignUntilTheNewViewsAnswerAndTheBuildingNotice) {
  // Set before show(), whose first load asks for the leaders and so gets neither the delay nor the
  // building status.
  echo("outcomes", "confluence");
  show(false);
  EXPECT_EQ(bodyPage(), "view");
  // The load starts here and its answer is held back for 1500 ms. After 100 ms of running the loop
  // the card can hold nothing but the previous view's answer.
  card_->card().chooseView(IntelligenceView::confluence);
  support::pumpFor(100ms);
  // The leaders' answer stands, but is never drawn as Scanner Confluence.
  EXPECT_EQ(bodyPage(), "progress");
  EXPECT_TRUE(mapped("card-loading:scanner_intelligence"));
  ASSERT_TRUE(settled());
  EXPECT_EQ(bodyPage(), "view");
  // This answer comes without delay but with status "building": the load ends normally, and the
  // notice takes the place of the view.
  card_->card().chooseView(IntelligenceView::outcomes);
  ASSERT_TRUE(settled());
  EXPECT_EQ(bodyPage(), "building");
  EXPECT_TRUE(mapped("scanner-intelligence-building"));
}

TEST_F(ScannerCardWindowTest, TheLegendToggleByViewAndTheFeedKeptAcrossSwitches) {
  // Must precede show(): the last case is the breakout view, which is for administrators.
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  show(false);
  struct Case {
    IntelligenceView view;
    bool legend;
    bool menu;
  };
  // The breakout view has to stay last, since the checks after the loop expect the feed to be the
  // visible page.
  const Case cases[] = {
      {IntelligenceView::leaders, false, true},   {IntelligenceView::outcomes, false, true},
      {IntelligenceView::rotation, true, true},   {IntelligenceView::funnel, true, true},
      {IntelligenceView::confluence, true, true}, {IntelligenceView::recentBreakouts, true, false}};
  for (const auto& c : cases) {
    card_->card().chooseView(c.view);
    ASSERT_TRUE(settled());
    const auto name = std::string(scanner::intelligenceViewName(c.view));
    // Tests whether the widget exists in the tree at all, not whether it is mapped: a control that
    // does not belong to the view must be absent.
    EXPECT_EQ(find("card-legend:scanner_intelligence") != nullptr, c.legend) << name;
    EXPECT_EQ(find("scanner-intelligence-menu") != nullptr, c.menu) << name;
  }
  EXPECT_EQ(outerPage(), "feed");
  auto* stack = Glib::wrap(GTK_STACK(find("scanner-intelligence-body")));
  // Kept as a pointer so that the later comparison is about identity: a rebuilt feed with the same
  // name and content would fail it.
  auto* feed = stack->get_child_by_name("feed");
  ASSERT_NE(feed, nullptr);
  card_->card().chooseView(IntelligenceView::leaders);
  ASSERT_TRUE(settled());
  EXPECT_EQ(outerPage(), "views");
  card_->card().chooseView(IntelligenceView::recentBreakouts);
  ASSERT_TRUE(settled());
  EXPECT_EQ(stack->get_child_by_name("feed"), feed);  // the same feed, not made anew
  EXPECT_EQ(outerPage(), "feed");
  // Pressing the legend toggle flips the stored flag.
  click("card-legend:scanner_intelligence");
  support::pumpFor(60ms);
  // The flag starts as true, so one click leaves false. The click is possible because the breakout
  // view, chosen last, is one that has the toggle.
  EXPECT_FALSE(card_->card().state().showLegend);
}

TEST_F(ScannerCardWindowTest, AnImageWithTheCaptionInTheToolbarsPlace) {
  show(false);
  // Despite the variable's name this is the whole capture area, the widget whose size the picture
  // is measured against at the end.
  auto* toolbar = find("scanner-intelligence-capture");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(mapped("scanner-intelligence-toolbar"));
  EXPECT_FALSE(mapped("scanner-intelligence-export-caption"));
  // The loop does not run between this call and the next three checks, so the flag and the swap of
  // toolbar and caption must be complete when the call returns.
  card_->exportScannerImage();
  // What the capture draws: the caption where the toolbar stood.
  EXPECT_TRUE(card_->card().state().exportingImage);
  EXPECT_FALSE(mapped("scanner-intelligence-toolbar"));
  EXPECT_TRUE(mapped("scanner-intelligence-export-caption"));
  ASSERT_TRUE(support::pumpUntil([&] { return !saved_.empty(); }, 10s));
  // Gives the card time to put the toolbar back after the save has been answered.
  support::pumpFor(60ms);
  EXPECT_TRUE(mapped("scanner-intelligence-toolbar"));
  EXPECT_FALSE(mapped("scanner-intelligence-export-caption"));
  EXPECT_FALSE(card_->card().state().exportingImage);
  const auto& png = saved_.front();
  EXPECT_EQ(png.mimeType, "image/png");
  // rfind with position 0 tests for a prefix. The name starts with the view and the lower-cased
  // coin choice; the rest is left unchecked.
  EXPECT_EQ(png.suggestedName.rfind("scanner-leaders-all-", 0), 0u);
  ASSERT_GT(png.bytes.size(), 8u);
  // A PNG begins with an eight-byte signature whose bytes 1 to 3 spell "PNG"; the size check above
  // keeps these iterators in range.
  EXPECT_EQ(std::string(png.bytes.begin() + 1, png.bytes.begin() + 4), "PNG");
  auto loader = Gdk::PixbufLoader::create();
  loader->write(png.bytes.data(), png.bytes.size());
  // Closing ends the decoding, so the pixbuf read below is the complete picture.
  loader->close();
  // Twice the capture area: the header is no part of it.
  EXPECT_EQ(loader->get_pixbuf()->get_width(), 2 * gtk_widget_get_allocated_width(toolbar));
  EXPECT_EQ(loader->get_pixbuf()->get_height(), 2 * gtk_widget_get_allocated_height(toolbar));
  EXPECT_FALSE(bar_->currentText());
}

TEST_F(ScannerCardWindowTest, ACancelWritesNothingAndFailuresSayOneThing) {
  show(false);
  saveAnswer_ = std::optional<std::string>();  // cancelled
  card_->exportScannerImage();
  // The save request goes out even in this case; the cancel is the answer to it, and the bar must
  // stay silent.
  ASSERT_TRUE(support::pumpUntil([&] { return saved_.size() == 1; }, 10s));
  support::pumpFor(60ms);
  EXPECT_FALSE(bar_->currentText());
  const std::string failure(scanner::export_texts::kExportFailed.en);
  // The reason given here must not reach the member: the bar shows the general export text, the
  // same as for the empty capture below.
  saveAnswer_ = std::unexpected(platform::Failure::plain("disk full"));
  card_->exportScannerImage();
  ASSERT_TRUE(support::pumpUntil([&] { return saved_.size() == 2; }, 10s));
  EXPECT_EQ(bar_->currentText(), failure);
  // Without this the old message would still stand and satisfy the next wait at once, before the
  // third export had failed.
  bar_->hideCurrent();
  // An empty capture: the area stands nowhere.
  gtk_widget_hide(find("scanner-intelligence-capture"));
  card_->exportScannerImage();
  ASSERT_TRUE(support::pumpUntil([&] { return bar_->currentText().has_value(); }, 10s));
  EXPECT_EQ(bar_->currentText(), failure);
  EXPECT_FALSE(card_->card().state().exportingImage);
  // The third export failed before reaching the save service, so the count stays at the two
  // earlier requests.
  EXPECT_EQ(saved_.size(), 2u);
}

TEST_F(ScannerCardWindowTest, TheCsvOfTheViewThroughTheSaveDialog) {
  // Needed for the breakout view chosen in the second half.
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  show(false);
  card_->exportScannerCsv();
  ASSERT_TRUE(support::pumpUntil([&] { return !saved_.empty(); }, 10s));
  EXPECT_EQ(saved_[0].mimeType, "text/csv");
  EXPECT_EQ(saved_[0].suggestedName.rfind("scanner-leaders-all-", 0), 0u);
  const std::string text(saved_[0].bytes.begin(), saved_[0].bytes.end());
  // The file opens with the UTF-8 byte order mark, followed directly by the quoted name of the
  // first column.
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF\"export_view\"", 0), 0u);
  EXPECT_NE(text.find("\"leaders\",\"ALL\",\"1h\",\"24\",\"UTC\""), std::string::npos);
  // The Breakout Lifecycle view exports nothing.
  card_->card().chooseView(IntelligenceView::recentBreakouts);
  ASSERT_TRUE(settled());
  card_->exportScannerCsv();
  // Something that must not happen cannot be waited for, so the loop runs a fixed time and the
  // count must still be one.
  support::pumpFor(200ms);
  EXPECT_EQ(saved_.size(), 1u);
}

TEST_F(ScannerCardWindowTest, RulesListedAddedAndDeleted) {
  // Counts how often the list is fetched, and drives what it holds: 1 on opening, 2 after the
  // accepted save, 3 after the delete. Atomic, so the handler may run on another thread than the
  // checks.
  std::atomic<int> listed{0};
  service_->route("GET", kRules, [&listed](const FakeService::Request&) {
    const int n = ++listed;
    json data = json::array(
        {{{"symbol", "BTC/USDT"}, {"timeframe", nullptr}, {"condition_type", "breakout"}},
         {{"id", 9}, {"symbol", "ETH/USDT"}, {"timeframe", "1h"}, {"condition_type", "x"}}});
    // From the third fetch on, element 1, the rule with id 9, is gone, as it would be after a
    // successful delete.
    if (n > 2) data.erase(1);
    return FakeService::Response::json(200, json{{"data", data}}.dump());
  });
  service_->route("DELETE", std::string(kRules) + "/9", FakeService::Response::json(200, "{}"));
  // The first save is to be refused; the route is replaced further down before the second try.
  service_->route("POST", kRules, FakeService::Response::apiError(500, "down"));
  show(false);
  card_->openScannerAlertRules();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-alert-rules"); }, 10s));
  // The rule without an id offers no delete.
  EXPECT_TRUE(mapped("scanner-alert-rule:0"));
  EXPECT_EQ(find("scanner-alert-rule-delete:0"), nullptr);
  EXPECT_TRUE(mapped("scanner-alert-rule-delete:9"));
  support::saveWidgetPng(GTK_WIDGET(window_->gobj()),
                         support::screenshotPath("scanner-intelligence-rules.png"));

  click("scanner-alert-rules-add");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-alert-form"); }, 5s));
  // Saved without touching a field, so the body checked below consists of the form's defaults.
  click("scanner-alert-form-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("POST", kRules) == 1; }, 10s));
  // The request count rises before the refusal has been handled, hence the extra time before the
  // form is checked.
  support::pumpFor(200ms);
  EXPECT_TRUE(mapped("scanner-alert-form"));  // a refused save keeps the form
  const auto posted = service_->requests();
  for (const auto& r : posted) {
    if (r.method != "POST") continue;
    // Compared as text, so key order counts too, as do 70.0 being written as a decimal and an
    // unset direction being sent as null rather than left out.
    EXPECT_EQ(r.body,
              R"({"symbol":"BTC/USDT","timeframe":"1h","condition_type":"confirmed_breakout",)"
              R"("direction":null,"min_confidence":70.0,"cooldown_minutes":30,"enabled":true})");
  }
  service_->route("POST", kRules, FakeService::Response::json(200, "{}"));
  click("scanner-alert-form-save");
  // The second fetch shows that an accepted save reloads the list; the form then closes by itself.
  ASSERT_TRUE(support::pumpUntil([&] { return listed == 2; }, 10s));
  ASSERT_TRUE(support::pumpUntil([&] { return !mapped("scanner-alert-form"); }, 5s));

  click("scanner-alert-rule-delete:9");
  ASSERT_TRUE(support::pumpUntil([&] { return listed == 3; }, 10s));
  ASSERT_TRUE(support::pumpUntil([&] { return find("scanner-alert-rule:1") == nullptr; }, 5s));
  EXPECT_EQ(asked("DELETE", std::string(kRules) + "/9"), 1u);
  click("scanner-alert-rules-close");
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 0; }, 5s));
}

TEST_F(ScannerCardWindowTest, NoCoinsOpenNoForm) {
  // Replaces the SetUp answer with one that has no available_symbols, so the form would have no
  // coin to offer.
  service_->route("GET", kPath, FakeService::Response::json(200, json{{"view", "leaders"}}.dump()));
  service_->route("GET", kRules, FakeService::Response::json(200, R"({"data":[]})"));
  show(false);
  card_->openScannerAlertRules();
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("scanner-alert-rules-empty"); }, 10s));
  click("scanner-alert-rules-add");
  support::pumpFor(100ms);
  // The rules dialog alone is open: pressing add put no form on top of it.
  EXPECT_EQ(modals_->openCount(), 1u);
}

}  // namespace
