// The MACD Shadow Books card in a real window against the loopback service: the spinner and
// Retry before the first answer, a failed reload keeping the table, the two empty texts, a
// book's name opening its trades, the administrators' "Live books", and the filter block
// folded on a short full-screen page.

#include "analytics/macd/ui/shadow/shadow_books_card.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/ui/shell/session_preference_scope.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;
using macd::ui::ShadowBooksCard;

// Shows the shadow books card in a window of a chosen size and checks what it displays before,
// during and after a load. A test sets the route's answer first, then show() builds the card and
// returns without waiting, so the loading itself can be looked at; settle() waits it out. Later
// steps go through button presses or straight to the card's state, and the widgets are then looked
// up by name.
constexpr char kPath[] = "/dashboard/macd-shadow-books";

// The second book leaves out its active flag and result, so the card also has to cope with missing
// fields. The trade's trailing stop of 97 differs from its stop of 95, which makes it a moved
// stop.
const json kAnswer = {{"last_updated", "2030-01-01 10:00"},
                      {"books",
                       {{{"book_key", "aggressive:cross"},
                         {"preset_key", "aggressive"},
                         {"trigger", "cross"},
                         {"active", true},
                         {"net_r", 1.5}},
                        {{"book_key", "time_to_market:slope_turn"},
                         {"preset_key", "time_to_market"},
                         {"trigger", "slope_turn"}}}},
                      {"recent_trades",
                       {{{"id", 1},
                         {"book_key", "aggressive:cross"},
                         {"symbol", "BTCUSDT"},
                         {"timeframe", "1h"},
                         {"status", "OPEN"},
                         {"sl", 95},
                         {"trailing_sl", 97}}}}};

class ShadowBooksCardTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.email = "ann@vantyr.test";
    });
  }
  // The window deletes the card, so the observing pointer is cleared first, and the base class
  // with the session and scope the card uses comes last.
  void TearDown() override {
    card_ = nullptr;
    window_.reset();
    ScreenTest::TearDown();
  }
  // The delay holds the answer back, which keeps the card in its loading state long enough to be
  // examined.
  void serve(const json& body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // Builds a new state and card at each call; what the card stores in the preferences is shared by
  // the cards of one test.
  void show(ShadowBooksCard::Hosting hosting = {}, int width = 1200, int height = 900) {
    auto state = std::make_shared<ShadowBooksCardState>(
        ShadowBooksCardState::Services{.api = core::SessionApi(*session_),
                                       .preferences = preferences_.get(),
                                       .scope = common::ui::preferenceScope(*session_)},
        std::nullopt);
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, height);
    window_->resize(width, height);
    auto card = std::make_unique<ShadowBooksCard>(*scope_, std::move(hosting), state);
    // Read before release(), after which the window owns the card and deletes it.
    card_ = card.get();
    window_->add(*Gtk::manage(card.release()));
    window_->show_all();
  }
  // Returns false when the card is still loading after 10 s. It looks at loading() alone, so the
  // load has to be under way when it is called; the extra 200 ms let the result be drawn.
  bool settle() {
    const bool done = support::pumpUntil([&] { return !card_->state().loading(); }, 10s);
    support::pumpFor(200ms);
    return done;
  }
  GtkWidget* find(const std::string& name) const {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // In the tree is not enough: the widget must be visible and mapped, so one inside a hidden
  // parent reads as not shown.
  bool shown(const std::string& name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_drawable(widget);
  }
  void click(const std::string& name) {
    auto* widget = find(name);
    ASSERT_TRUE(widget && GTK_IS_BUTTON(widget)) << name;
    gtk_button_clicked(GTK_BUTTON(widget));
    support::pumpFor(200ms);
  }
  // A missing label and an empty one both read as an empty string, so compare the result with a
  // text that is not empty.
  std::string labelOf(const std::string& name) const {
    auto* widget = find(name);
    return widget && GTK_IS_LABEL(widget) ? gtk_label_get_text(GTK_LABEL(widget)) : "";
  }

  std::unique_ptr<Gtk::Window> window_;
  ShadowBooksCard* card_ = nullptr;
};

TEST_F(ShadowBooksCardTest, TheFirstLoadShowsASpinnerAndAReloadKeepsTheTable) {
  // Held long enough that a slow build (a sanitizer under load) still sees both loads run.
  serve(kAnswer, 2s);
  show({.onOpenFullScreen = [](ShadowBooksViewState) {}});
  // The limit of 1500 ms is below the answer's delay of 2 s, so the spinner has to appear while
  // the first answer is still out.
  EXPECT_TRUE(support::pumpUntil([&] { return shown("macd-shadow-books-progress"); }, 1500ms));
  EXPECT_FALSE(find("macd-shadow-books-table"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-books-table"));
  EXPECT_TRUE(shown("macd-shadow-books-open-full-screen"));
  EXPECT_EQ(labelOf("macd-shadow-books-last-refreshed"), "Last refreshed: 2030-01-01 10:00");
  // click() pumps for 200 ms, far less than the 2 s delay, so the next two checks see the reload
  // still running with the old table in place.
  click("macd-shadow-books-refresh");
  EXPECT_TRUE(shown("macd-shadow-books-refreshing"));
  EXPECT_TRUE(shown("macd-shadow-books-table"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-books-refresh"));
}

TEST_F(ShadowBooksCardTest, RetryBeforeTheFirstAnswerAndAboveTheTableAfterIt) {
  // Failing before a first answer leaves nothing to show but Retry. The 503 further down comes
  // when there is a table, which stays and gets the small Retry instead.
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal"));
  show();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-books-retry"));
  EXPECT_FALSE(find("macd-shadow-books-table"));
  serve(kAnswer);
  click("macd-shadow-books-retry");
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-books-table"));
  EXPECT_FALSE(find("macd-shadow-books-retry-small"));
  service_->route("GET", kPath, FakeService::Response::apiError(503, "down"));
  click("macd-shadow-books-refresh");
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-books-table"));
  EXPECT_TRUE(shown("macd-shadow-books-retry-small"));
}

TEST_F(ShadowBooksCardTest, TheTwoEmptyTexts) {
  // The braces hold a single pair and so make an object; the list of recent trades is left out
  // altogether.
  serve({{"books", json::array()}});
  show();
  ASSERT_TRUE(settle());
  EXPECT_EQ(labelOf("macd-shadow-books-empty"), "No shadow trades in this window yet.");
  serve(kAnswer);
  // Asks again straight through the state, so that rows exist and the second text can only come
  // from the search.
  card_->state().loadShadowBooks();
  ASSERT_TRUE(settle());
  card_->state().setSearch("no such book");
  support::pumpFor(150ms);
  EXPECT_EQ(labelOf("macd-shadow-books-empty"), "No rows match these filters.");
  // With no rows the range starts at 0 instead of 1, and there is no page to go to in either
  // direction.
  EXPECT_EQ(labelOf("macd-shadow-page-range"), "0–0 of 0");
  EXPECT_FALSE(gtk_widget_get_sensitive(find("macd-shadow-page-next")));
  EXPECT_FALSE(gtk_widget_get_sensitive(find("macd-shadow-page-previous")));
}

TEST_F(ShadowBooksCardTest, ABooksNameOpensItsTrades) {
  serve(kAnswer);
  show();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-shadow-book-aggressive:cross"));
  EXPECT_TRUE(find("macd-shadow-details-aggressive:cross"));
  EXPECT_FALSE(find("macd-live-book-settings"));  // no administrator
  click("macd-shadow-book-link-aggressive:cross");
  ASSERT_TRUE(settle());
  // One press does three things: it switches to the trades, sets the filter to this book, and
  // loads again with the book in the query.
  EXPECT_TRUE(card_->state().view().showTrades);
  EXPECT_EQ(card_->state().view().bookFilter, "aggressive:cross");
  EXPECT_EQ(service_->requests().back().query.at("book"), "aggressive:cross");
  EXPECT_TRUE(shown("macd-shadow-trades-table"));
  EXPECT_TRUE(shown("macd-shadow-trade-1"));
  auto* stop = find("macd-shadow-moved-stop");
  ASSERT_TRUE(stop);
  // The tooltip names the stop before the move, 95 from "sl" written with two decimals, and not
  // the 97 it was moved to.
  EXPECT_STREQ(gtk_widget_get_tooltip_text(stop), "Stop moved from 95.00");
}

TEST_F(ShadowBooksCardTest, AnAdministratorSeesLiveBooks) {
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = true; });
  // The live book section has a route of its own; an empty object is enough for it to appear.
  service_->route("GET", "/admin/strategy/live-book", FakeService::Response::json(200, "{}"));
  serve(kAnswer);
  show();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("macd-live-book-settings"));
}

TEST_F(ShadowBooksCardTest, ServerTextsStayPlainText) {
  // Read as markup, the tags would vanish from the label and the bare ampersand would be an error,
  // so the name has to be set as plain text. The confirm profile carries tags as well, but its raw
  // value must not be in the name.
  serve({{"books",
          {{{"book_key", "x:cross"},
            {"preset_name", "<b>Bold</b> & co"},
            {"trigger", "cross"},
            {"confirm_profile", "<i>fast</i>"}}}}});
  show();
  ASSERT_TRUE(settle());
  auto* link = find("macd-shadow-book-link-x:cross");
  ASSERT_TRUE(link && GTK_IS_BIN(link));
  auto* text = gtk_bin_get_child(GTK_BIN(link));
  ASSERT_TRUE(GTK_IS_LABEL(text));
  // gtk_label_get_text leaves markup out, so the tags are found here only if the label took them
  // literally.
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(text)), "<b>Bold</b> & co · Cross · Strict Scanner");
}

TEST_F(ShadowBooksCardTest, AShortFullScreenPageKeepsTheFiltersFolded) {
  struct Case {
    bool fullScreen;
    int width, height;
    bool folded;
  };
  // At 1000x500 the filters fold in full screen and stay open outside it, so a small height counts
  // in full screen only. The last row folds at a height of 800 without full screen, where the
  // width of 590 decides.
  const Case cases[] = {{true, 1000, 500, true},
                        {true, 1000, 800, false},
                        {false, 1000, 500, false},
                        {false, 590, 800, true}};
  serve(kAnswer);
  for (const auto& c : cases) {
    show({.fullScreen = c.fullScreen}, c.width, c.height);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shown("macd-shadow-books-controls-toggle"), c.folded)
        << c.fullScreen << " " << c.width << "x" << c.height << " shown "
        << window_->get_allocated_width() << "x" << window_->get_allocated_height();
    // Depends on full screen alone and not on the size, unlike the folding.
    EXPECT_EQ(shown("macd-shadow-books-title-row"), !c.fullScreen);
    // Removes the card before the next size is tried; card_ is not valid again until show() has
    // run.
    window_.reset();
  }
}

}  // namespace
