// The chart's backup-source banner under Xvfb: hidden while the exchange answers, shown in each
// of the four languages once its REST is blocked (pictures saved), with the backups that serve
// in alphabetical order, and its texts without a window.

#include "chart/ui/header/market_source_notice.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include "chart/market/market_source_notice.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/screens/widgets.h"

namespace {

using market_data::BackupExchange;
using texts::Language;

// Checks the wording as a plain function of its arguments, then the banner widget that follows a
// rate limiter. The text is optional: none while the exchange is not blocked, otherwise a sentence
// that depends on the backups, the coin and the language. The widget test pushes the limiter into
// its blocked state with failure reports, waits for the banner, then reports one success and
// expects it gone.
TEST(MarketSourceNoticeText, SourcesAndTheCoinWithoutABackup) {
  const auto text = [](bool blocked, std::set<BackupExchange> sources, bool unavailable) {
    return chart::market::marketSourceNoticeText(blocked, sources, "PEPE/USDT", unavailable,
                                                 Language::English);
  };
  EXPECT_FALSE(text(false, {}, false));
  EXPECT_EQ(text(true, {BackupExchange::bybit}, false),
            "Binance is unavailable: prices and charts are from Bybit (backup). Volumes may "
            "differ; order book and trades are paused.");
  EXPECT_TRUE(text(true, {BackupExchange::okx, BackupExchange::bybit}, false)
                  ->find("from Bybit / OKX (backup)") != std::string::npos);
  // With an empty set the text names both candidates, OKX first, unlike the sorted pair above.
  EXPECT_TRUE(text(true, {}, false)->find("from OKX / Bybit (backup)") != std::string::npos);
  // Only the coin is named: PEPE, cut from the pair PEPE/USDT.
  EXPECT_TRUE(
      text(true, {}, true)
          ->ends_with(" PEPE is unavailable until Binance is back (no backup exchange lists it)."));
}

// With the backups and the stream down too, the banner names no backup: nothing is live.
TEST(MarketSourceNoticeText, NoSourceReachableSaysSoInEveryLanguage) {
  // The last argument outranks the others: a backup is given and the coin is marked unavailable,
  // yet neither shows in the text.
  EXPECT_EQ(chart::market::marketSourceNoticeText(true, {BackupExchange::okx}, "BTC/USDT", true,
                                                  Language::English, true),
            "Binance and the backup exchanges cannot be reached: the prices shown are from "
            "before the outage and are not live.");
  for (const auto language :
       {Language::Malay, Language::SimplifiedChinese, Language::TraditionalChinese}) {
    const auto text = chart::market::marketSourceNoticeText(true, {BackupExchange::okx}, "BTC/USDT",
                                                            false, language, true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("OKX"), std::string::npos);
    // Compared with the English text, so a language that merely fell back to English would fail.
    EXPECT_NE(*text, *chart::market::marketSourceNoticeText(true, {}, "BTC/USDT", false,
                                                            Language::English, true));
  }
  // Not being blocked wins even over the flag that no source can be reached.
  EXPECT_FALSE(
      chart::market::marketSourceNoticeText(false, {}, "BTC/USDT", false, Language::English, true));
}

TEST(MarketSourceNoticeView, ShowsWhileBlockedInEveryLanguage) {
  if (!support::ensureGtk()) GTEST_SKIP() << "no display";
  // Sets up gtkmm's wrapper tables, which a Gtk::Main object would otherwise do; no such object is
  // made here.
  Gtk::Main::init_gtkmm_internals();
  auto clock = std::make_shared<support::ManualClock>();
  chart::MyChartState::Services services;
  services.clock = clock;
  auto state = chart::MyChartState::create(std::move(services));
  state->candles().chartSymbol = "BTC/USDT";
  for (const auto& [language, tag] :
       {std::pair{Language::English, "en"}, std::pair{Language::Malay, "ms"},
        std::pair{Language::SimplifiedChinese, "zh_Hans"},
        std::pair{Language::TraditionalChinese, "zh_Hant"}}) {
    // A new limiter for each language: the failures of the round before do not count, and the
    // banner starts hidden.
    auto limiter = std::make_shared<market_data::RestRateLimiter>(clock);
    Gtk::Window window;
    window.set_default_size(720, 60);
    chart::ui::MarketSourceNotice notice(state, limiter, nullptr, language);
    window.add(notice);
    window.show_all();
    support::pumpFor(std::chrono::milliseconds(30));
    EXPECT_FALSE(notice.get_visible()) << tag;
    // Uses the limiter's own threshold, so the test still blocks it if that number changes.
    for (int i = 0; i < market_data::RestRateLimiter::kFailuresToBlock; ++i) {
      limiter->reportRestFailure();
    }
    limiter->markBackupUsed(BackupExchange::okx);
    ASSERT_TRUE(support::pumpUntil([&] { return notice.get_mapped(); })) << tag;
    EXPECT_NE(notice.text().find("OKX"), std::string::npos) << tag;
    support::pumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(support::saveWidgetPng(
        GTK_WIDGET(window.gobj()),
        support::screenshotPath(std::string("market_source_notice_") + tag + ".png")));
    limiter->reportRestSuccess();
    // No pumping in between: the banner must hide within the success report itself, while its
    // appearance above may take some turns.
    EXPECT_FALSE(notice.get_visible()) << tag;
    // The notice and the window are both local objects; the child is taken out before either is
    // destroyed.
    window.remove();
  }
}

}  // namespace
