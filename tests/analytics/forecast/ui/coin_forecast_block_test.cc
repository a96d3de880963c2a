// A coin's forecast block drawn in a window: a collapsible section's leading icon takes the
// colour its plan gives (the research section's history icon in the caution colour), and keeps
// the text's colour when the plan gives none.

#include "analytics/forecast/ui/coin_forecast_block.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using namespace forecast;

class CoinForecastBlockTest : public support::WindowTest {
 protected:
  // The colour the icon of a one-section plan is drawn in.
  GdkRGBA iconColourOf(std::optional<Argb> colour) {
    auto section = std::make_shared<ForecastSection>();
    section->fold = {"COIN01USDT:research-expand", "forecast-research:COIN01USDT:expanded",
                     "Historical research — separate from live evidence"};
    section->icon = "document-open-recent-symbolic";
    section->iconColour = colour;
    CoinForecastPlan plan;
    plan.symbol = "COIN01USDT";
    ForecastBlockItem item;
    item.section = std::move(section);
    plan.head.push_back(std::move(item));
    ui::BlockDrawing drawing;
    drawing.memory = &memory_;
    window_ = std::make_unique<Gtk::Window>();
    window_->add(*ui::drawCoinForecastPlan(plan, drawing, texts::Language::English));
    window_->show_all();
    support::pumpFor(50ms);
    GdkRGBA rgba{};
    GtkWidget* icon = find("COIN01USDT:research-expand:icon");
    EXPECT_NE(icon, nullptr);
    if (!icon) return rgba;
    GtkStyleContext* style = gtk_widget_get_style_context(icon);
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &rgba);
    return rgba;
  }
  ui::ForecastViewMemory memory_;
};

TEST_F(CoinForecastBlockTest, ASectionIconTakesThePlansColour) {
  const Argb caution = forecastCautionColor(ForecastTheme{});
  const auto given = iconColourOf(caution);
  EXPECT_NEAR(given.red, ((caution >> 16) & 0xFF) / 255.0, 0.01);
  EXPECT_NEAR(given.green, ((caution >> 8) & 0xFF) / 255.0, 0.01);
  EXPECT_NEAR(given.blue, (caution & 0xFF) / 255.0, 0.01);
  // Without one the icon keeps the colour the theme gives it.
  const auto plain = iconColourOf(std::nullopt);
  EXPECT_FALSE(std::abs(plain.red - given.red) < 0.01 &&
               std::abs(plain.green - given.green) < 0.01 &&
               std::abs(plain.blue - given.blue) < 0.01);
}

}  // namespace
