// Theme mode and text size: defaults, what is stored, and the one text scale of the tree.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "platform/storage/preference_store.h"
#include "support/temp_preferences.h"

namespace {

using common::AppTextSize;
using common::ThemeMode;
using nlohmann::json;

// GoogleTest builds a new fixture object for each TEST_F, so store_ is constructed again for every
// test and a value set in one test is not carried over through this object.
class ThemeAndTextSize : public testing::Test {
 protected:
  // A new store on the same file: what the next start of the program reads.
  void reopen() { store_.reopen(); }
  // Call this again after reopen() instead of keeping the earlier reference, so that states built
  // later read through the new store.
  platform::PreferenceStore& store() { return *store_; }

 private:
  support::TempPreferences store_{"theme-test"};
};

// The defaults are checked twice: as constructed, before any load, and again after loading from a
// store that holds neither key.
TEST_F(ThemeAndTextSize, DarkAndMediumUntilSomethingElseIsStored) {
  common::ThemeModeState theme(store());
  common::TextSizeState text(store());
  EXPECT_EQ(theme.mode(), ThemeMode::Dark);
  EXPECT_EQ(text.size(), AppTextSize::Medium);
  theme.loadThemeMode();
  text.loadTextSize();
  EXPECT_EQ(theme.mode(), ThemeMode::Dark);
  EXPECT_EQ(text.size(), AppTextSize::Medium);
}

TEST_F(ThemeAndTextSize, StoredNamesMatchExactlyElseTheDefault) {
  // Names are compared as they stand: a capital or a leading blank is enough to miss, and a value
  // that is no string (1, null) falls back to Dark as well.
  const std::pair<json, ThemeMode> themes[] = {
      {"system", ThemeMode::System}, {"light", ThemeMode::Light}, {"dark", ThemeMode::Dark},
      {"Light", ThemeMode::Dark},    {"DARK", ThemeMode::Dark},   {" light", ThemeMode::Dark},
      {1, ThemeMode::Dark},          {nullptr, ThemeMode::Dark},
  };
  for (const auto& [stored, mode] : themes) {
    store().set("theme_mode", stored);
    common::ThemeModeState state(store());
    state.loadThemeMode();
    EXPECT_EQ(state.mode(), mode) << stored.dump();
    EXPECT_EQ(store().get("theme_mode"), stored) << "a fallback rewrites nothing";
  }
  // Only the camel-case "extraLarge" counts. The array row shows that a valid name inside a list
  // is not taken out of it: ["small"] gives Medium.
  const std::pair<json, AppTextSize> sizes[] = {
      {"small", AppTextSize::Small},
      {"medium", AppTextSize::Medium},
      {"large", AppTextSize::Large},
      {"extraLarge", AppTextSize::ExtraLarge},
      {"extralarge", AppTextSize::Medium},
      {"ExtraLarge", AppTextSize::Medium},
      {json::array({"small"}), AppTextSize::Medium},
  };
  for (const auto& [stored, size] : sizes) {
    store().set("text_size", stored);
    // A new state for each row starts at Medium, so no result depends on the size the row before
    // it loaded.
    common::TextSizeState state(store());
    state.loadTextSize();
    EXPECT_EQ(state.size(), size) << stored.dump();
  }
}

TEST_F(ThemeAndTextSize, SettersStoreTheNameAndNotifyOnlyOnChange) {
  common::ThemeModeState theme(store());
  common::TextSizeState text(store());
  // One counter serves both observers: 0 means that neither ran, and 2 is one call for each of the
  // two changes made below.
  int notified = 0;
  auto a = theme.observe([&] { ++notified; });
  auto b = text.observe([&] { ++notified; });

  // Dark and Medium are already current as defaults, so these calls change nothing even though the
  // store is still empty.
  theme.setThemeMode(ThemeMode::Dark);
  text.setTextSize(AppTextSize::Medium);
  EXPECT_EQ(notified, 0);
  EXPECT_FALSE(store().get("theme_mode").has_value()) << "choosing the current mode stores nothing";
  EXPECT_FALSE(store().get("text_size").has_value());

  theme.setThemeMode(ThemeMode::Light);
  text.setTextSize(AppTextSize::ExtraLarge);
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(store().get("theme_mode"), json("light"));
  EXPECT_EQ(store().get("text_size"), json("extraLarge"));

  // States built on the reopened store can get Light and ExtraLarge only from what was written
  // out, not from the objects above.
  reopen();
  common::ThemeModeState nextTheme(store());
  common::TextSizeState nextText(store());
  nextTheme.loadThemeMode();
  nextText.loadTextSize();
  EXPECT_EQ(nextTheme.mode(), ThemeMode::Light);
  EXPECT_EQ(nextText.size(), AppTextSize::ExtraLarge);
}

TEST(AppTextScale, TableOfSizeClassesAndTextSizes) {
  struct Case {
    AppTextSize size;
    double width, height, system, scale;
  };
  // The expected scale is a factor for the text size and size class, times the system's scaling,
  // held between 0.8 and 2.0. ExtraLarge on a wide window has 1.38, so a system scaling of 2 gives
  // 2.76 and ends at 2.0. Wide needs all three: width from 1100, height up to 800 and ratio from
  // 1.55.
  const Case cases[] = {
      {AppTextSize::Medium, 1280, 720, 1, 1.08},      // wide: ratio 1.78
      {AppTextSize::Medium, 1280, 1024, 1, 1.0},      // regular
      {AppTextSize::ExtraLarge, 1280, 1024, 1, 1.3},  //
      {AppTextSize::Small, 500, 900, 1, 0.88},        // compact by width
      {AppTextSize::Large, 900, 599, 1, 1.08},        // compact by height
      {AppTextSize::Large, 900, 600, 1, 1.15},        // regular from 600
      {AppTextSize::Small, 1100, 700, 1, 0.98},       // wide: 1100 wide, ratio 1.57
      {AppTextSize::Small, 1099, 700, 1, 0.9},        // narrower than 1100: regular
      {AppTextSize::Large, 1600, 801, 1, 1.15},       // taller than 800: regular
      {AppTextSize::Large, 1240, 800, 1, 1.22},       // ratio exactly 1.55 is wide
      {AppTextSize::Large, 1239, 800, 1, 1.15},       // ratio below 1.55
      {AppTextSize::ExtraLarge, 1280, 720, 2, 2.0},   // 2.76 clamped
      {AppTextSize::Small, 500, 500, 0.5, 0.8},       // 0.44 clamped
      {AppTextSize::Medium, 1280, 1024, 1.25, 1.25},  // the system's scaling multiplies
  };
  for (const auto& c : cases) {
    // The scale is a product of doubles, so it is compared within 1e-9 and not for equality.
    EXPECT_NEAR(common::appTextScale(c.size, c.width, c.height, c.system), c.scale, 1e-9)
        << common::textSizeName(c.size) << " " << c.width << "x" << c.height << " x" << c.system;
  }
}

}  // namespace
