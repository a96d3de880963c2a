// A trend line as a member draws it on My Charts with the mouse: the tool picked from the strip
// beside the chart, two clicks on the chart, the line selected with its own actions over the
// plot, dragged to another place, Ctrl+Z that puts it back, and the Delete key that removes it. The
// device's stored document says where the line is after every step. Then a line recoloured with
// the colour picker from its own colour action, in English and in Malay, and a Fibonacci
// retracement whose second anchor is moved by typing its date in the settings' Anchors tab. In a
// narrow window the strip gives way to one "Drawing tools" button in the chart's header, whose
// sheet is used with the keyboard.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "e2e/walk.h"
#include "platform/storage/preference_store.h"

namespace e2e {
namespace {

// The words of the colour step as one language shows them.
struct ColourWords {
  const char* trendLine;
  const char* hint;  // the two-point placement hint
  const char* chart;
  const char* lock;     // the selected drawing's lock action
  const char* palette;  // its colour action
  const char* dialog;   // the picker's title
  const char* hex;
  const char* save;
  const char* typed;
  const char* picture;
};

const ColourWords kEnglishColour{"Trend line",
                                 "Tap the start and end points",
                                 "Price chart",
                                 "Lock position",
                                 "Open colour palette",
                                 "Drawing colour",
                                 "Custom hex colour",
                                 "Save",
                                 "AB12CD",
                                 "drawing_colour_en"};
const ColourWords kMalayColour{"Garisan arah aliran",
                               "Ketik titik mula dan akhir",
                               "Carta harga",
                               "Kunci kedudukan",
                               "Buka palet warna",
                               "Warna lukisan",
                               "Warna heks tersuai",
                               "Simpan",
                               "12AB34",
                               "drawing_colour_ms"};

class DrawingLayerWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveChartCandles();
    x_ = XOpenDisplay(desktop_->display().c_str());
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    Walk::TearDown();
  }

  // The drawings of BTCUSDT the program stored on the device, as it stands now.
  std::optional<json> storedDrawings() {
    auto store =
        platform::PreferenceStore::open(home_.path() / "data" / "vantyr" / "preferences.sqlite3");
    if (!store) return std::nullopt;
    for (const auto& key : store->keys())
      if (key.starts_with("price_drawings_v2_") && key.ends_with("_BTCUSDT")) {
        const auto value = store->get(key);
        if (value && value->is_string()) {
          auto document = json::parse(value->get<std::string>(), nullptr, false);
          if (document.is_discarded()) return std::nullopt;
          return document.contains("drawings") ? document["drawings"] : document;
        }
      }
    return std::nullopt;
  }

  // The stored drawings once `ready` holds for them, within 15 s: the write follows a debounce,
  // and a machine running many walks at once may take seconds more.
  template <typename Ready>
  std::optional<json> waitForStored(Ready ready) {
    for (int i = 0; i < 150; ++i) {
      if (auto stored = storedDrawings(); stored && ready(*stored)) return stored;
      user().settle(100ms);
    }
    return storedDrawings();
  }

  void moveTo(int x, int y) {
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    XFlush(x_);
    user().settle(40ms);
  }
  void button(bool down) {
    XTestFakeButtonEvent(x_, 1, down ? True : False, CurrentTime);
    XFlush(x_);
    user().settle(60ms);
  }
  void clickAt(int x, int y) {
    moveTo(x, y);
    button(true);
    button(false);
    user().settle(200ms);
  }
  // Held from (x, y) and moved in small steps by (dx, dy), as a hand drags.
  void dragFrom(int x, int y, int dx, int dy) {
    moveTo(x, y);
    button(true);
    for (int i = 1; i <= 10; ++i) moveTo(x + dx * i / 10, y + dy * i / 10);
    button(false);
    user().settle(200ms);
  }

  // A place on the price chart named `chartName`, as fractions of its box.
  std::pair<int, int> onChart(const std::string& chartName, double fx, double fy) {
    const auto box = user().waitFor(ATSPI_ROLE_DRAWING_AREA, chartName).box().value_or(ScreenBox{});
    return {box.x + static_cast<int>(box.width * fx), box.y + static_cast<int>(box.height * fy)};
  }

  // Skip on the tour in the language shown, pressed again when the first press met the page
  // still settling.
  bool skipTourNamed(const std::string& skip) {
    for (int i = 0; i < 3; ++i) {
      auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, skip);
      if (!button) return i > 0;
      user().click(button);
      if (user().waitGone(ATSPI_ROLE_PUSH_BUTTON, skip, 3s)) return true;
    }
    return false;
  }

  // Picks a tool of the strip beside the chart and waits for its placement hint.
  void pickStripTool(const std::string& name, const std::string& hint) {
    auto tool = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, name, 15s);
    ASSERT_TRUE(tool) << user().describeShowing();
    user().click(tool);
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, hint)) << user().describeShowing();
    user().settle(1000ms);  // the stored drawings load once the candles are in
    // While they load the tools are off and the chart takes no drawing: wait for the end.
    for (int i = 0;
         i < 100 && !user().find(ATSPI_ROLE_TOGGLE_BUTTON, name).has(ATSPI_STATE_SENSITIVE); ++i)
      user().settle(100ms);
  }

  // Places a trend line and gives it the colour typed in the picker opened from its own colour
  // action; the stored line then has that colour at full opacity.
  void placeTrendLineAndRecolour(const ColourWords& w) {
    pickStripTool(w.trendLine, w.hint);
    ASSERT_FALSE(HasFatalFailure());
    const auto [ax, ay] = onChart(w.chart, 0.3, 0.3);
    clickAt(ax, ay);
    const auto [bx, by] = onChart(w.chart, 0.6, 0.5);
    clickAt(bx, by);
    const auto placed = waitForStored([](const json& d) { return d.size() == 1; });
    ASSERT_TRUE(placed && placed->size() == 1) << (placed ? placed->dump() : "nothing stored");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, w.lock)) << user().describeShowing();
    const auto before = (*placed)[0]["color"];

    auto palette = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, w.palette);
    ASSERT_TRUE(palette) << user().describeShowing();
    user().click(palette);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, w.dialog, 5s)) << user().describeShowing();
    auto hex = user().waitFor(ATSPI_ROLE_TEXT, w.hex, 3s);
    ASSERT_TRUE(hex) << user().describeShowing();
    user().click(hex);
    user().press("ctrl+a");
    user().type("#" + std::string(w.typed));
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "#" + std::string(w.typed), 3s))
        << user().describeShowing();
    seePage(std::string(w.picture) + "_picker.png", ATSPI_ROLE_LABEL, w.dialog);
    auto save = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, w.save, 3s);
    ASSERT_TRUE(save) << user().describeShowing();
    user().click(save);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, w.dialog)) << "the picker stays open";

    const auto wanted = 0xFF000000u | std::stoul(w.typed, nullptr, 16);
    const auto recoloured =
        waitForStored([&](const json& d) { return d.size() == 1 && d[0]["color"] == wanted; });
    ASSERT_TRUE(recoloured && recoloured->size() == 1);
    EXPECT_EQ((*recoloured)[0]["color"], wanted)
        << "stored " << recoloured->dump() << ", before " << before.dump();
    EXPECT_EQ((*recoloured)[0]["points"], (*placed)[0]["points"]) << "the colour moved the line";
    seePage(std::string(w.picture) + "_saved.png", ATSPI_ROLE_PUSH_BUTTON, w.lock);
  }

  Display* x_ = nullptr;
};

// "YYYY-MM-DD HH:mm:ss" read as UTC, in epoch milliseconds; none when it does not read.
std::optional<long long> utcMillisOf(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
    return std::nullopt;
  using namespace std::chrono;
  const auto day = sys_days{year{y} / month{static_cast<unsigned>(mo)} / static_cast<unsigned>(d)};
  return duration_cast<milliseconds>((day + hours{h} + minutes{mi} + seconds{s}).time_since_epoch())
      .count();
}

// The same instant `days` earlier, written as the anchor fields write it.
std::string daysEarlier(const std::string& text, int days) {
  const auto ms = utcMillisOf(text).value_or(0) - days * 86'400'000LL;
  using namespace std::chrono;
  const sys_seconds at{duration_cast<seconds>(milliseconds{ms})};
  const auto day = floor<std::chrono::days>(at);
  const year_month_day date{day};
  const hh_mm_ss time{at - day};
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u %02ld:%02ld:%02lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  return out;
}

TEST_F(DrawingLayerWalk, ATrendLineIsPlacedMovedUndoneAndDeleted) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  openMyChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());
  pickStripTool("Trend line", "Tap the start and end points");
  ASSERT_FALSE(HasFatalFailure());

  // Places on the plot, where it stands at each step (the hint line comes and goes above it).
  const auto chart = user().waitFor(ATSPI_ROLE_DRAWING_AREA, "Price chart");
  ASSERT_TRUE(chart) << user().describeShowing();
  const auto at = [&](double fx, double fy) {
    const auto box = chart.box().value_or(ScreenBox{});
    return std::pair<int, int>(box.x + static_cast<int>(box.width * fx),
                               box.y + static_cast<int>(box.height * fy));
  };
  const auto [ax, ay] = at(0.3, 0.3);
  clickAt(ax, ay);
  const auto [hx, hy] = at(0.45, 0.3);
  moveTo(hx, hy);  // the preview follows the mouse
  seePage("drawing_layer_first_anchor.png", ATSPI_ROLE_TOGGLE_BUTTON, "Trend line");
  const auto [bx, by] = at(0.6, 0.5);
  clickAt(bx, by);

  const auto placed = waitForStored([](const json& d) { return d.size() == 1; });
  ASSERT_TRUE(placed && placed->size() == 1) << (placed ? placed->dump() : "nothing stored");
  EXPECT_EQ((*placed)[0]["tool"], "trendLine");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "Cursor").has(ATSPI_STATE_CHECKED));
  // The selected line's own actions over the plot.
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Lock position")) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_PUSH_BUTTON, "Duplicate drawing"));
  seePage("drawing_layer_placed.png", ATSPI_ROLE_TOGGLE_BUTTON, "Cursor");
  const auto placedPoints = (*placed)[0]["points"];

  // Moved by its middle: every anchor follows.
  user().settle(300ms);
  const auto [mx, my] = at(0.45, 0.4);
  dragFrom(mx, my, 0, 60);
  const auto moved =
      waitForStored([&](const json& d) { return d.size() == 1 && d[0]["points"] != placedPoints; });
  ASSERT_TRUE(moved && moved->size() == 1);
  EXPECT_LT((*moved)[0]["points"][0][1].get<double>(), placedPoints[0][1].get<double>())
      << "the line did not go down: " << moved->dump() << " from " << placedPoints.dump();
  EXPECT_EQ((*moved)[0]["points"][0][0], placedPoints[0][0]) << "it moved sideways";
  seePage("drawing_layer_moved.png", ATSPI_ROLE_TOGGLE_BUTTON, "Cursor");

  // Ctrl+Z puts it back where it was placed.
  user().press("ctrl+z");
  const auto undone =
      waitForStored([&](const json& d) { return d.size() == 1 && d[0]["points"] == placedPoints; });
  ASSERT_TRUE(undone);
  EXPECT_EQ((*undone)[0]["points"], placedPoints);

  // Selected again with a click on it, then Delete removes it.
  const auto [sx, sy] = at(0.45, 0.4);
  clickAt(sx, sy);
  user().press("Delete");
  const auto deleted = waitForStored([](const json& d) { return d.empty(); });
  ASSERT_TRUE(deleted);
  EXPECT_TRUE(deleted->empty()) << deleted->dump();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Lock position"));
  seePage("drawing_layer_deleted.png", ATSPI_ROLE_TOGGLE_BUTTON, "Trend line");
}

TEST_F(DrawingLayerWalk, ATrendLineIsRecolouredFromItsColourAction) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  openMyChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());
  placeTrendLineAndRecolour(kEnglishColour);
}

TEST_F(DrawingLayerWalk, ATrendLineIsRecolouredInMalay) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  run_->storePreference("locale_tag", "ms");
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Carta Saya", 20s);
  ASSERT_TRUE(charts) << user().describeShowing();
  user().click(charts);
  ASSERT_TRUE(skipTourNamed("Langkau")) << user().describeShowing();
  waitForTheStreams();
  placeTrendLineAndRecolour(kMalayColour);
}

TEST_F(DrawingLayerWalk, AFibonacciAnchorIsMovedByItsDateInTheSettings) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  openMyChartsPastTheTour();
  ASSERT_FALSE(HasFatalFailure());
  pickStripTool("Fibonacci retracements", "Tap the start and end points");
  ASSERT_FALSE(HasFatalFailure());
  const auto [ax, ay] = onChart("Price chart", 0.3, 0.25);
  clickAt(ax, ay);
  const auto [bx, by] = onChart("Price chart", 0.6, 0.6);
  clickAt(bx, by);
  const auto placed = waitForStored([](const json& d) { return d.size() == 1; });
  ASSERT_TRUE(placed && placed->size() == 1) << (placed ? placed->dump() : "nothing stored");
  ASSERT_EQ((*placed)[0]["tool"], "fibonacci");
  const auto placedPoints = (*placed)[0]["points"];

  // The selected drawing's settings action opens the dialog; its Anchors tab holds the dates.
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Fibonacci settings");
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  auto anchors = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, "Anchors", 5s);
  ASSERT_TRUE(anchors) << user().describeShowing();
  seePage("drawing_fibonacci_settings.png", ATSPI_ROLE_RADIO_BUTTON, "Style & Levels");
  user().click(anchors);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, "Point 1: Price", 5s)) << user().describeShowing();
  // Point 2 stands below point 1: Tab goes there, and the tab scrolls to it.
  auto date = tabTo(ATSPI_ROLE_TEXT, "Point 2: Date and time", 20);
  ASSERT_TRUE(date) << user().describeShowing();
  const std::string shown = date.text();
  ASSERT_TRUE(utcMillisOf(shown)) << "the date field reads " << shown;
  // A member without a zone of their own reads the anchors in UTC.
  EXPECT_NEAR(static_cast<double>(*utcMillisOf(shown)), placedPoints[1][0].get<double>(), 1000)
      << shown;
  const std::string typed = daysEarlier(shown, 1);
  user().press("ctrl+a");
  user().type(typed);
  user().settle(300ms);
  EXPECT_EQ(user().find(ATSPI_ROLE_TEXT, "Point 2: Date and time").text(), typed);
  seePage("drawing_fibonacci_anchors.png", ATSPI_ROLE_RADIO_BUTTON, "Anchors");
  auto save = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Save", 3s);
  ASSERT_TRUE(save) << user().describeShowing();
  user().click(save);
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_RADIO_BUTTON, "Anchors")) << "the settings stay open";

  // Stored with point 2 at the typed instant and point 1 where it was placed.
  const auto wanted = *utcMillisOf(typed);
  const auto moved = waitForStored([&](const json& d) {
    return d.size() == 1 && d[0]["points"][1][0].get<double>() == static_cast<double>(wanted);
  });
  ASSERT_TRUE(moved && moved->size() == 1);
  EXPECT_EQ((*moved)[0]["points"][1][0].get<double>(), static_cast<double>(wanted))
      << moved->dump() << " from " << placedPoints.dump();
  EXPECT_EQ((*moved)[0]["points"][1][1], placedPoints[1][1]) << "the price moved with the date";
  EXPECT_EQ((*moved)[0]["points"][0], placedPoints[0]) << "point 1 moved";
  EXPECT_TRUE((*moved)[0].contains("fib")) << "the settings were not kept with it";
  seePage("drawing_fibonacci_saved.png", ATSPI_ROLE_DRAWING_AREA, "Price chart");
}

TEST_F(DrawingLayerWalk, ANarrowWindowKeepsTheToolsInASheetReachedByKeyboard) {
  ASSERT_TRUE(x_) << "no connection to the walk's display";
  ASSERT_TRUE(start());
  signInWithKeyboard();
  ASSERT_FALSE(HasFatalFailure());
  // Narrowed at home (a wide chart page holds the window wider than a narrow layout).
  auto charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
  ASSERT_TRUE(charts) << user().describeShowing();
  ASSERT_TRUE(run_->resizeWindow(560, 900)) << "the window did not take the size";
  charts = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 5s);
  ASSERT_TRUE(charts) << user().describeShowing();
  user().click(charts);
  ASSERT_TRUE(skipTour()) << user().describeShowing();
  auto tools = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Drawing tools", 15s);
  ASSERT_TRUE(tools) << user().describeShowing();
  EXPECT_FALSE(user().find(ATSPI_ROLE_TOGGLE_BUTTON, "Trend line"))
      << "the strip stands beside the chart";
  seePage("drawing_tools_narrow.png", ATSPI_ROLE_PUSH_BUTTON, "Drawing tools");

  // The header's button by keyboard, then the trend line in its sheet.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Drawing tools")) << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Drawing tools", 5s)) << user().describeShowing();
  seePage("drawing_tools_sheet.png", ATSPI_ROLE_LABEL, "Drawing tools");
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Trend line", 30)) << user().describeShowing();
  user().press("Return");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Drawing tools")) << "choosing a tool left it open";
  ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "Tap the start and end points"))
      << user().describeShowing();
  user().settle(1000ms);  // the stored drawings load once the candles are in
  const auto [ax, ay] = onChart("Price chart", 0.3, 0.3);
  clickAt(ax, ay);
  const auto [bx, by] = onChart("Price chart", 0.7, 0.5);
  clickAt(bx, by);
  const auto placed = waitForStored([](const json& d) { return d.size() == 1; });
  ASSERT_TRUE(placed && placed->size() == 1) << (placed ? placed->dump() : "nothing stored");
  EXPECT_EQ((*placed)[0]["tool"], "trendLine");

  // Undo in the sheet's action row takes the line back and leaves the sheet open; Escape
  // closes it.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Drawing tools")) << user().describeShowing();
  user().press("space");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Drawing tools", 5s)) << user().describeShowing();
  ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, "Undo", 40)) << user().describeShowing();
  user().press("space");
  const auto undone = waitForStored([](const json& d) { return d.empty(); });
  ASSERT_TRUE(undone);
  EXPECT_TRUE(undone->empty()) << undone->dump();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "Drawing tools")) << "Undo closed the sheet";
  user().press("Escape");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Drawing tools"));

  // Wide again: the strip comes back and the header's button goes.
  ASSERT_TRUE(run_->resizeWindow(1280, 900)) << "the window did not take the size";
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, "Trend line", 5s))
      << user().describeShowing();
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_PUSH_BUTTON, "Drawing tools", 3s));
}

}  // namespace
}  // namespace e2e
