// The My Chart card as a member meets it on the home dashboard: its header with the guide,
// "Open full screen" and "Refresh"; the full-screen chart it opens and Escape leaves; and Share,
// which suggests a clean file name in the system's save dialog, writes the picture where the
// member chose and asks before it replaces a file.

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "e2e/walk.h"

namespace e2e {
namespace {

class MyChartCardWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    serveNoStoredPreferences({"price_action.chart_tabs", "price_action.indicator_shortcuts",
                              "dashboard.widget_settings"});
  }

  // The sidebar's entry, the leftmost button of that name.
  void openCardSection() {
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Chart", 20s))
        << user().describeShowing();
    Element entry;
    int left = 1 << 30;
    for (auto& element : user().showing()) {
      if (element.role() != ATSPI_ROLE_PUSH_BUTTON || element.name() != "My Chart") continue;
      if (auto box = element.box(); box && box->x < left) left = box->x, entry = element;
    }
    ASSERT_TRUE(entry);
    user().click(entry);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 10s))
        << "no card; showing:\n"
        << user().describeShowing();
  }

  // More, then Share: the save dialog with its name field focused; the suggested name.
  std::string shareFromTheCard() {
    auto more = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "More", 5s);
    EXPECT_TRUE(more) << user().describeShowing();
    if (!more) return {};
    user().click(more);
    auto share = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Share", 3s);
    EXPECT_TRUE(share) << user().describeShowing();
    if (!share) return {};
    user().activate(share);
    auto name = user().waitForFocus(ATSPI_ROLE_TEXT, "", 10s);
    EXPECT_TRUE(name) << "no save dialog; focus on " << user().focused().describe()
                      << "; showing:\n"
                      << user().describeShowing();
    return name ? name.text() : std::string();
  }

  // Types a full path into the dialog's name field and saves.
  void saveAs(const std::string& path) {
    user().press("ctrl+a");
    user().type(path);
    user().press("Return");
  }

  static bool isPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    return in && std::string(head, 8) == "\x89PNG\r\n\x1a\n";
  }
};

TEST_F(MyChartCardWalk, CardOpensFullScreenAndSharesAPicture) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Hi Ann Lee", 10s))
      << user().describeShowing();
  openCardSection();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(skipTourIfShown(2s)) << user().describeShowing();
  seePage("my_chart_card.png", ATSPI_ROLE_PUSH_BUTTON, "Open full screen");
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "How to read")) << user().describeShowing();
  auto refresh = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Refresh", 10s);
  ASSERT_TRUE(refresh) << "Refresh shows once the first load ended\n" << user().describeShowing();
  user().click(refresh);
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Refresh", 10s)) << user().describeShowing();

  // Full screen is the My Charts page over the dashboard; Escape comes back to the card.
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, "Open full screen"));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s)) << user().describeShowing();
  EXPECT_TRUE(skipTourIfShown(2s)) << user().describeShowing();
  seePage("my_chart_card_full_screen.png", ATSPI_ROLE_PUSH_BUTTON, "Back");
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 5s))
      << "not back on the card; showing:\n"
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Back", 2s));

  // Share: the name holds the brand, the coin and the timeframe, nothing else of theirs.
  const auto suggested = shareFromTheCard();
  if (HasFailure()) return;
  EXPECT_TRUE(suggested.starts_with("AcmeTrading-BTCUSDT-1h-")) << suggested;
  EXPECT_TRUE(suggested.ends_with(".png") && !suggested.ends_with(".png.png")) << suggested;
  EXPECT_EQ(suggested.size(), std::string("AcmeTrading-BTCUSDT-1h-20240305-1000.png").size())
      << suggested;
  EXPECT_TRUE(user().screenshot(screenshotPath("my_chart_share_dialog.png")));
  const std::string path = (home_ / "chart.png").string();
  saveAs(path);
  bool written = false;
  for (int i = 0; i < 100 && !written; ++i) {
    written = isPng(path);
    if (!written) user().settle(100ms);
  }
  ASSERT_TRUE(written) << "no picture at " << path << "; showing:\n" << user().describeShowing();
  struct stat first {};
  ASSERT_EQ(::stat(path.c_str(), &first), 0);

  // The same place again: the dialog asks, and Replace puts a whole new file there.
  shareFromTheCard();
  if (HasFailure()) return;
  saveAs(path);
  auto replace = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Replace", 5s);
  ASSERT_TRUE(replace) << "no question before replacing; showing:\n" << user().describeShowing();
  EXPECT_TRUE(user().screenshot(screenshotPath("my_chart_share_replace.png")));
  user().click(replace);
  bool replaced = false;
  for (int i = 0; i < 100 && !replaced; ++i) {
    struct stat now {};
    replaced = ::stat(path.c_str(), &now) == 0 && now.st_ino != first.st_ino && isPng(path);
    if (!replaced) user().settle(100ms);
  }
  EXPECT_TRUE(replaced) << "the file was not replaced by a new one";
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 5s));
}

}  // namespace
}  // namespace e2e
