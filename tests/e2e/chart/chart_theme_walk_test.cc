// My Charts in the light theme as a member sees it: the chart, its legend strip and its
// sub-panels on the light backdrop, the timeframe labels readable on it, and the chart painted
// again in the dark colours when the desktop turns dark while it shows. Share saves the picture
// from a dialog that opens in the member's Pictures folder and then says where it went.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "e2e/walk.h"
#include "support/desktop/fake_settings_portal.h"

namespace e2e {
namespace {

// WCAG 2 relative luminance of one RGB pixel.
double luminance(const guchar* p) {
  auto channel = [](guchar v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

// A saved screenshot of the window, read back to measure what a person sees in it.
class Picture {
 public:
  Picture(const std::string& path, ScreenBox window)
      : pixbuf_(gdk_pixbuf_new_from_file(path.c_str(), nullptr)), window_(window) {}
  ~Picture() {
    if (pixbuf_) g_object_unref(pixbuf_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  explicit operator bool() const { return pixbuf_ != nullptr; }

  // The contrast of a label in `box` (screen coordinates): its most common colour is the
  // background, the pixel furthest from it in luminance the text's ink.
  std::optional<double> textContrast(const ScreenBox& box) const {
    std::map<std::uint32_t, int> counts;
    double darkest = 1, lightest = 0;
    if (!each(box, [&](const guchar* p) {
          ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
          darkest = std::min(darkest, luminance(p));
          lightest = std::max(lightest, luminance(p));
        }))
      return std::nullopt;
    const auto mode = std::ranges::max_element(counts, {}, [](auto& c) { return c.second; });
    const guchar rgb[3] = {guchar(mode->first >> 16), guchar(mode->first >> 8),
                           guchar(mode->first)};
    const double background = luminance(rgb);
    const double ink = background > 0.5 ? darkest : lightest;
    return (std::max(ink, background) + 0.05) / (std::min(ink, background) + 0.05);
  }

  // The share of pixels in `box` lighter than half way.
  std::optional<double> lightShare(const ScreenBox& box) const {
    int light = 0, all = 0;
    if (!each(box, [&](const guchar* p) {
          ++all;
          light += luminance(p) > 0.5;
        }))
      return std::nullopt;
    return all ? std::optional(double(light) / all) : std::nullopt;
  }

 private:
  template <typename F>
  bool each(const ScreenBox& box, F&& f) const {
    if (!pixbuf_) return false;
    const int x0 = box.x - window_.x, y0 = box.y - window_.y;
    const int w = gdk_pixbuf_get_width(pixbuf_), h = gdk_pixbuf_get_height(pixbuf_);
    if (x0 < 0 || y0 < 0 || x0 + box.width > w || y0 + box.height > h || box.width <= 0 ||
        box.height <= 0)
      return false;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf_);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf_);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf_);
    for (int y = y0; y < y0 + box.height; ++y)
      for (int x = x0; x < x0 + box.width; ++x) f(pixels + y * stride + x * channels);
    return true;
  }

  GdkPixbuf* pixbuf_;
  ScreenBox window_;
};

class ChartThemeWalk : public ChartWalk {
 protected:
  // Signs in, opens My Charts from home past its tour, in a window wide enough for the
  // timeframe labels to stand in the header.
  bool startAtMyCharts() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "My Charts", 20s);
    EXPECT_TRUE(entry) << user().describeShowing();
    if (!entry) return false;
    user().click(entry);
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Back", 5s)) << user().describeShowing();
    EXPECT_TRUE(skipTourIfShown(3s)) << user().describeShowing();
    EXPECT_TRUE(run_->resizeWindow(1800, 1000)) << "the window did not take the size";
    const bool shown = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Open full screen", 10s) &&
                       user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "4h", 5s);
    EXPECT_TRUE(shown) << "no sub-panel or timeframe labels; showing:\n"
                       << user().describeShowing();
    user().settle(500ms);
    return shown && !HasFailure();
  }

  // The share of light pixels on the chart, sampled from the screen until it is `light` (or
  // not) or `limit` passes.
  bool chartTurns(bool light, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
      const auto box = priceChart().box();
      const auto brightness = box ? user().brightnessOf(*box) : std::nullopt;
      if (brightness && (light ? *brightness > 0.7 : *brightness < 0.3)) return true;
      user().settle(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // A picture of the page saved as the walk's artefact, and read back.
  std::unique_ptr<Picture> picture(const std::string& name) {
    const auto window = user().windowBox();
    EXPECT_TRUE(window);
    seePage(name, ATSPI_ROLE_PUSH_BUTTON, "Back");
    if (!window) return nullptr;
    return std::make_unique<Picture>(screenshotPath(name), *window);
  }

  // The header's labels that are not chosen (timeframes, then indicators that are off) read at
  // 4.5:1 or more.
  void expectReadableLabels(const Picture& page) {
    int seen = 0;
    for (const char* label : {"15m", "4h", "1d", "1W", "EMA", "BOLL"}) {
      auto chip = user().find(ATSPI_ROLE_PUSH_BUTTON, label);
      if (!chip) continue;
      const auto box = chip.box();
      ASSERT_TRUE(box) << label;
      const auto contrast = page.textContrast(*box);
      ASSERT_TRUE(contrast) << label << " lies outside the picture";
      EXPECT_GE(*contrast, 4.5) << "the label " << label << " is hard to read";
      ++seen;
    }
    EXPECT_GE(seen, 4) << user().describeShowing();
  }

  static bool isPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    return in && std::string(head, 8) == "\x89PNG\r\n\x1a\n";
  }
};

TEST_F(ChartThemeWalk, TheLightThemesChartIsLightAndFollowsTheDesktop) {
  // "System Theme", with the desktop light at start and turned dark later.
  auto portal = support::FakeSettingsPortal::start(desktop_->busAddress(), 2);
  ASSERT_TRUE(portal);
  run_->storePreference("theme_mode", "system");
  if (!startAtMyCharts()) return;
  ASSERT_TRUE(chartTurns(true)) << "the chart is not light on the light theme";
  const auto light = picture("chart_theme_light.png");
  ASSERT_TRUE(light && *light);
  // The backdrop beside the sub-panel's header, the price chart and the legend strip.
  const auto window = user().windowBox();
  const auto subPanel = user().find(ATSPI_ROLE_PUSH_BUTTON, "Open full screen").box();
  const auto chart = priceChart().box();
  ASSERT_TRUE(window && subPanel && chart);
  EXPECT_GT(light->lightShare({window->x + 6, subPanel->y, 10, subPanel->height}).value_or(0), 0.95)
      << "the column beside the sub-panel's header is not light";
  EXPECT_GT(light->lightShare(*chart).value_or(0), 0.8) << "the price chart is not light";
  expectReadableLabels(*light);

  // The desktop turns dark while the chart shows: the chart is painted again, dark.
  portal->setColourScheme(1);
  EXPECT_TRUE(chartTurns(false)) << "the chart kept the light colours";
  const auto dark = picture("chart_theme_dark.png");
  ASSERT_TRUE(dark && *dark);
  EXPECT_LT(dark->lightShare(*priceChart().box()).value_or(1), 0.2);
  expectReadableLabels(*dark);
}

TEST_F(ChartThemeWalk, ShareSavesInThePicturesFolderAndSaysWhere) {
  // The member's Pictures folder, named in the desktop's user folders.
  const auto pictures = home_ / "Pictures";
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(home_ / "config");
  std::ofstream(home_ / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
  run_->storePreference("theme_mode", "light");
  if (!startAtMyCharts()) return;
  auto more = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "More", 5s);
  ASSERT_TRUE(more) << user().describeShowing();
  user().click(more);
  auto share = user().waitFor(ATSPI_ROLE_MENU_ITEM, "Share", 3s);
  ASSERT_TRUE(share) << user().describeShowing();
  user().activate(share);
  auto name = user().waitForFocus(ATSPI_ROLE_TEXT, "", 10s);
  ASSERT_TRUE(name) << "no save dialog; showing:\n" << user().describeShowing();
  const auto suggested = name.text();
  EXPECT_TRUE(suggested.starts_with("AcmeTrading-BTCUSDT-1h-")) << suggested;
  EXPECT_TRUE(user().screenshot(screenshotPath("chart_share_pictures_dialog.png")));
  // The suggested name as it stands: the file goes where the dialog opened.
  user().press("Return");
  const auto saved = pictures / suggested;
  bool written = false;
  for (int i = 0; i < 100 && !written; ++i) {
    written = isPng(saved);
    if (!written) user().settle(100ms);
  }
  ASSERT_TRUE(written) << "no picture at " << saved << "; showing:\n" << user().describeShowing();
  auto message = user().waitForContaining(ATSPI_ROLE_LABEL, "Chart image saved to ", 5s);
  ASSERT_TRUE(message) << "Share says nothing; showing:\n" << user().describeShowing();
  EXPECT_EQ(message.name(), "Chart image saved to " + saved.string());
  EXPECT_TRUE(user().screenshot(screenshotPath("chart_share_saved_message.png")));
  EXPECT_FALSE(user().find(ATSPI_ROLE_LABEL, "Could not share the chart."));
}

}  // namespace
}  // namespace e2e
