// The export's names and measures: the file name from hostile brands, symbols and timeframes,
// the caption in each language, the pixel ratio, the image size and the card frame's body.

#include "chart/export/chart_export.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/export/export_texts.h"
#include "chart/model/chart_screen_layout.h"
#include "core/server/site_info_state.h"

namespace {

using chart::chartExportFileName;
using chart::LocalStamp;
using texts::Language;

// Calls the export helpers directly with fixed arguments, so no chart, service or clock is
// involved. The name tests pass a brand through chartFileBrand and then chartExportFileName, with
// kStamp as the time: 2024, 3, 5, 9, 7 is zero-padded to 20240305-0907. The brand test is the one
// that keeps state, a SiteInfoState whose company name it replaces step by step. The caption,
// message and measure tests compare inputs with exact results.
constexpr LocalStamp kStamp{2024, 3, 5, 9, 7};

TEST(ChartExportName, EveryPartIsCleanedAndTheNameEndsInOnePng) {
  struct Case {
    const char* name;
    std::string brand, symbol, timeframe, expected;
  };
  // A brand with nothing left after cleaning becomes "Chart", but an empty symbol or timeframe
  // stays empty, so the last case has three dashes in a row. Leading dots go ("...hidden" gives
  // "hidden") while inner dots and hyphens stay, as in "Shop.png" and "BTCrm-rf".
  const Case cases[] = {
      {"plain", "Vantyr", "BTC/USDT", "15m", "Vantyr-BTCUSDT-15m-20240305-0907.png"},
      {"no slash", "Vantyr", "ETHUSDT", "1h", "Vantyr-ETHUSDT-1h-20240305-0907.png"},
      {"Chinese brand", "萬泰爾", "BTC/USDT", "4h", "Chart-BTCUSDT-4h-20240305-0907.png"},
      {"mixed brand", "Acme Trading 株式会社", "BTC/USDT", "1d",
       "AcmeTrading-BTCUSDT-1d-20240305-0907.png"},
      {"dotted brand", "...hidden", "SOLUSDT", "1m", "hidden-SOLUSDT-1m-20240305-0907.png"},
      {"path symbol", "Vantyr", "../../etc/passwd", "1h", "Vantyr-etcpasswd-1h-20240305-0907.png"},
      {"control characters", "Acme\r\nCorp", "BTC\tUSDT\x01", "1h\x7f",
       "AcmeCorp-BTCUSDT-1h-20240305-0907.png"},
      {"png in the parts", "Shop.png", "BTC.png", "1h.PNG",
       "Shop.png-BTC.png-1h.PNG-20240305-0907.png"},
      {"markup and quotes", "<b>\"Acme\"</b>", "BTC;rm -rf", "$(1h)",
       "bAcmeb-BTCrm-rf-1h-20240305-0907.png"},
      {"empty parts", "", "", "", "Chart---20240305-0907.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chartExportFileName(chart::chartFileBrand(c.brand), c.symbol, c.timeframe, kStamp),
              c.expected)
        << c.name;
}

TEST(ChartExportName, LongPartsAreCutAndNothingButTheAllowedSetSurvives) {
  const std::string huge(5000, 'A');
  // The brand skips chartFileBrand here, so chartExportFileName has to clean and cut by itself.
  // The parts come to 5000 + 10004 + 5000 bytes, and the symbol has a slash and a three-byte UTF-8
  // character in its middle.
  const auto name =
      chartExportFileName(huge, huge + "/\xE2\x82\xBF" + huge, huge, {2024, 12, 31, 23, 59});
  EXPECT_LE(name.size(), 255u);
  // The cut has to fall on the parts and not on the finished name, or the time and the extension
  // would be lost.
  EXPECT_TRUE(name.ends_with("-20241231-2359.png")) << name;
  // isalnum is undefined for negative values, which a plain char can hold for bytes above 0x7F,
  // hence the cast.
  for (char c : name)
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
        << int(c);
}

TEST(ChartExportName, BrandComesFromTheSitesCompanyName) {
  core::SiteInfoState site;
  EXPECT_EQ(core::appDisplayName(site), "Vantyr");
  EXPECT_EQ(chart::chartFileBrand(core::appDisplayName(site)), "Vantyr");
  // The display name keeps the Chinese text; only the file brand falls back to "Chart".
  site.replaceSiteInfo(core::parseSiteInfo(nlohmann::json{{"company_name", "萬泰爾"}}));
  EXPECT_EQ(core::appDisplayName(site), "萬泰爾");
  EXPECT_EQ(chart::chartFileBrand(core::appDisplayName(site)), "Chart");
  // A name of spaces alone counts as missing and gives the default brand.
  site.replaceSiteInfo(core::parseSiteInfo(nlohmann::json{{"company_name", "   "}}));
  EXPECT_EQ(core::appDisplayName(site), "Vantyr") << "never empty";
  site.setSiteInfo(7, nlohmann::json{{"company_name", "Acme Desk"}});
  EXPECT_EQ(chart::chartFileBrand(core::appDisplayName(site)), "AcmeDesk");
}

TEST(ChartExportCaption, InEachLanguageAndTrimmed) {
  EXPECT_EQ(
      chart::chartShareCaption("BTC/USDT", "15m", "Acme", "https://acme.test", Language::English),
      "BTC/USDT 15m on Acme https://acme.test");
  // Without a link the caption ends at the brand, with no trailing space.
  EXPECT_EQ(chart::chartShareCaption("BTC/USDT", "15m", "Acme", "", Language::Malay),
            "BTC/USDT 15m di Acme");
  EXPECT_EQ(chart::chartShareCaption("BTC/USDT", "1h", "Acme", "https://a.test",
                                     Language::SimplifiedChinese),
            "BTC/USDT 1h，来自 Acme https://a.test");
  EXPECT_EQ(chart::chartShareCaption("BTC/USDT", "1h", "", "", Language::TraditionalChinese),
            "BTC/USDT 1h，來自");
  EXPECT_EQ(chart::chartShareCaption("BTC/USDT", "1h", "", "", Language::English), "BTC/USDT 1h on")
      << "ends with the word on";
  // Walks the whole text table, so a row that lacks one of the four forms fails under its key.
  for (const auto* row : chart::export_texts::kAll)
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
}

TEST(ChartExportTexts, TheSavedMessageSaysWhereInEachLanguage) {
  const std::string path = "/home/ann/Pictures/Vantyr-BTCUSDT-1h-20240305-0907.png";
  const std::pair<Language, std::string> cases[] = {
      {Language::English, "Chart image saved to " + path},
      {Language::Malay, "Imej carta disimpan ke " + path},
      {Language::SimplifiedChinese, "图表图片已保存到 " + path},
      {Language::TraditionalChinese, "圖表圖片已儲存到 " + path}};
  for (const auto& [language, expected] : cases)
    EXPECT_EQ(chart::chartSavedMessage(path, language), expected);
  // A folder with braces in its name is written as it stands.
  EXPECT_EQ(chart::chartSavedMessage("/tmp/{path}/a.png", Language::English),
            "Chart image saved to /tmp/{path}/a.png");
}

TEST(ChartExportMeasures, PixelRatioImageSideAndCardBody) {
  // The ratio is kept between 1 and 3. NaN and infinity give 1, so infinity does not end up at the
  // upper limit.
  const std::pair<double, double> ratios[] = {{4, 3},   {3, 3}, {2, 2},   {1.5, 1.5},   {1, 1},
                                              {0.5, 1}, {0, 1}, {NAN, 1}, {INFINITY, 1}};
  for (auto [device, expected] : ratios)
    EXPECT_EQ(chart::exportPixelRatio(device), expected) << device;
  EXPECT_EQ(chart::exportImageSide(1920, 2), 3840);
  EXPECT_EQ(chart::exportImageSide(1080, 3), 3240);
  // The product is taken before any rounding: 100.5 * 2 is 201, while rounding the side first
  // would give an even number.
  EXPECT_EQ(chart::exportImageSide(100.5, 2), 201);
  // A side of zero still gives one pixel.
  EXPECT_EQ(chart::exportImageSide(0, 2), 1);

  // The frame takes 64 from the slot and the body gets the rest, held between 0 and the wanted
  // 492: 500 leaves 436, 556 leaves exactly 492, and 60 leaves 0. Without a slot the body keeps
  // its full height.
  const std::pair<std::optional<double>, double> slots[] = {
      {std::nullopt, 492}, {100, 36}, {60, 0}, {10, 0}, {1000, 492}, {556, 492}, {500, 436}};
  for (auto [slot, body] : slots)
    EXPECT_EQ(chart::cardFrameBodyHeight(492, slot), body) << slot.value_or(-1);
}

}  // namespace
