// The Open Trades card's header in a real window, inside the card frame that adds Refresh: the
// icon buttons with their names and tips in each language, the order Tab takes, what a press
// reaches, and the spinner in Refresh's place while the card loads.

#include "analytics/strategy/ui/open_trades_card_header.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/ui/server_card_frame.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

// Puts the Open Trades header inside its card frame in a real GTK window and works it by widget
// name, Tab and activation. show() builds a new header and frame each time but keeps one window,
// and its flag decides whether the two trade actions are given. Each action appends a word to
// pressed_, so the tests can check which ones ran and in what order.
class OpenTradesCardHeaderTest : public support::ScreenTest {
 protected:
  // The card leaves the window and is destroyed before the base fixture is torn down, because it
  // was built from that fixture's scope.
  void TearDown() override {
    if (window_ && card_) window_->remove();
    card_.reset();
    ScreenTest::TearDown();
  }

  // May be called again in one test, as the language loop does. A Gtk::Window holds a single
  // child, so the old card has to be removed before the new one is added.
  void show(bool actions) {
    if (window_ && card_) window_->remove();
    card_.reset();
    // These stay empty when no actions are wanted, and the header then leaves out the matching
    // buttons.
    std::function<void()> listing;
    std::function<void()> place;
    if (actions) {
      listing = [this] { pressed_.push_back("listing"); };
      place = [this] { pressed_.push_back("place"); };
    }
    auto* header =
        strategy::ui::openTradesCardHeader(*scope_, "Open Trades (Simulated)", listing, place);
    card_ = std::make_unique<cards::ui::ServerCardFrame>(
        common::ui::localizationsOf(*scope_),
        cards::ui::ServerCardFrame::Config{.id = "open_trades",
                                           .header = header,
                                           .refresh = [this] { pressed_.push_back("refresh"); },
                                           .openFullScreen = {}});
    if (!window_) {
      window_ = std::make_unique<Gtk::Window>();
      window_->set_default_size(480, 300);
    }
    window_->add(*card_);
    window_->show_all();
    // Gives GTK time to map and lay out the new widgets before a test looks for them or moves the
    // focus.
    support::pumpFor(std::chrono::milliseconds(30));
  }

  // Reads the name a screen reader gets. A missing widget returns a text that holds the wanted
  // name, so the comparison fails with a clear message instead of reading from null.
  std::string spokenName(std::string_view name) const {
    auto* widget = find(name);
    if (!widget) return "<none: " + std::string(name) + ">";
    return atk_object_get_name(gtk_widget_get_accessible(widget));
  }

  std::string tipOf(std::string_view name) const {
    auto* widget = find(name);
    if (!widget) return "<none>";
    // GTK returns a new copy that the caller must free, or null when there is no tip. A
    // std::string cannot be built from null, hence the test on the next line.
    gchar* tip = gtk_widget_get_tooltip_text(widget);
    std::string text = tip ? tip : "";
    g_free(tip);
    return text;
  }

  // The names of the controls Tab reaches from the window's start, in order, until it wraps.
  std::vector<std::string> tabOrder() {
    std::vector<std::string> names;
    window_->unset_focus();
    // Eight steps are an upper bound in case the focus never wraps. The loop normally ends when
    // the first name comes round again or the focus has no name.
    for (int i = 0; i < 8; ++i) {
      const auto name = support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
      if (name.empty() || (!names.empty() && names.front() == name)) break;
      names.push_back(name);
    }
    return names;
  }

  std::unique_ptr<cards::ui::ServerCardFrame> card_;
  std::vector<std::string> pressed_;
};

TEST_F(OpenTradesCardHeaderTest, TheTradeActionsAreNamedIconButtonsInEachLanguage) {
  struct Case {
    const char* tag;
    const char* listing;
    const char* place;
  };
  const Case cases[] = {{"en", "Trade Listing", "Place Trade"},
                        {"ms", "Senarai Dagangan", "Buat Dagangan"},
                        {"zh", "交易列表", "下单"},
                        {"zh_Hant", "交易列表", "下單"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // The language is chosen before show(), so the header is built with the new texts.
    locale_->selectLanguageTag(c.tag);
    show(true);
    EXPECT_EQ(spokenName("open_trades_trade_listing"), c.listing);
    EXPECT_EQ(tipOf("open_trades_trade_listing"), c.listing);
    EXPECT_EQ(spokenName("open_trades_place_trade"), c.place);
    EXPECT_EQ(tipOf("open_trades_place_trade"), c.place);
    for (const char* name : {"open_trades_trade_listing", "open_trades_place_trade"}) {
      auto* button = GTK_BUTTON(find(name));
      ASSERT_TRUE(button);
      // A null label means the button shows its icon alone, so the accessible name and the tip
      // checked above are what tells a user its purpose.
      EXPECT_EQ(gtk_button_get_label(button), nullptr) << name << " shows its name as text";
      EXPECT_TRUE(GTK_IS_IMAGE(gtk_button_get_image(button))) << name;
    }
  }
}

TEST_F(OpenTradesCardHeaderTest,
       TabTakesTheGuideTheActionsThenRefreshAndEachPressReachesItsAction) {
  show(true);
  const auto order = tabOrder();
  // A fatal check, as the entries are read by index below. The first stop is the guide, whose name
  // is not compared.
  ASSERT_EQ(order.size(), 4u) << ::testing::PrintToString(order);
  EXPECT_EQ(order[1], "open_trades_trade_listing");
  EXPECT_EQ(order[2], "open_trades_place_trade");
  EXPECT_EQ(order[3], "card-refresh:open_trades");
  // Tab from the guide to each button and activate the focused one, as Enter does.
  window_->unset_focus();
  support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
  // The focus already stands on the guide, so each pass moves one control further. The same i is
  // the number of presses expected so far, which makes the test wait for one action before it
  // starts the next.
  for (std::size_t i = 1; i <= 3; ++i) {
    support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD);
    gtk_widget_activate(GTK_WIDGET(window_->get_focus()->gobj()));
    ASSERT_TRUE(
        support::pumpUntil([&] { return pressed_.size() == i; }, std::chrono::milliseconds(2000)))
        << order[i];
  }
  EXPECT_EQ(pressed_, (std::vector<std::string>{"listing", "place", "refresh"}));
}

TEST_F(OpenTradesCardHeaderTest, WithoutActionsOnlyTheGuideAndRefreshStandAndLoadingSwapsRefresh) {
  show(false);
  EXPECT_FALSE(find("open_trades_trade_listing"));
  EXPECT_FALSE(find("open_trades_place_trade"));
  // The guide and Refresh are the two stops left.
  EXPECT_EQ(tabOrder().size(), 2u);
  card_->setRefreshing(true);
  support::pumpFor(std::chrono::milliseconds(20));
  // Loading hides the button for a while, and it must come back under the same name when loading
  // ends.
  EXPECT_FALSE(showing("card-refresh:open_trades"));
  card_->setRefreshing(false);
  support::pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(showing("card-refresh:open_trades"));
}

}  // namespace
