// The PnL analysis from the Today's PnL card: embedded, a preset and a picked range by
// keyboard, the month buttons, a day's closed trades and back, a download saved by keyboard,
// Open full screen, and the screen in the four languages. The expected texts are the program's own.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/strategy/pnl_texts.h"
#include "dashboard/home_texts.h"
#include "dashboard/workspaces/trends_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ht = dashboard::home_texts;
namespace pt = strategy::pnl_texts;
namespace tt = dashboard::trends_texts;

// Row order matters: the third text is the next row's language as this row's language writes it,
// so the "ms" row holds the Malay name of Simplified Chinese. The last row names English, which
// the walk does not use because its loop stops there.
const HubLanguage kLanguages[] = {
    {"en", "Language", "Bahasa Malaysia", "Settings"},
    {"ms", "Bahasa", "Bahasa Cina Ringkas", "Tetapan"},
    {"zh", "语言", "繁体中文", "设置"},
    {"zh_Hant", "語言", "英文", "設定"},
};
// Runs parallel to kLanguages: the test reads kForms[i] beside kLanguages[i], so a language added
// or moved in one must be added or moved in the other.
const texts::Language kForms[] = {texts::Language::English, texts::Language::Malay,
                                  texts::Language::SimplifiedChinese,
                                  texts::Language::TraditionalChinese};

// The steps that both the English walk and the shorter rounds in the other languages need. Helpers
// that assert return only from themselves, so callers check HasFatalFailure() after each one.
class PnlReportWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    serveEmptyWidgetSettings();
    serveChartCandles();
    // The answer is the same for every query, so a preset or a picked range changes no figure on
    // screen; the test tells them apart by the requests recorded. The two days add up to the
    // total, 7.25 + 5.25 = 12.5, and lie in two months, so that the month buttons have somewhere
    // to go.
    service_->route("GET", "/trading/pnl-report",
                    FakeService::Response::json(
                        200, R"({"start":"2024-12-01","end":"2025-01-31","today":"2025-01-31",
                     "totals":{"pnl":"12.5","roi_percent":3,"trades":2,"wins":1,"losses":1},
                     "days":[{"date":"2024-12-10","pnl":7.25,"trades":1},
                             {"date":"2025-01-30","pnl":5.25,"trades":1}],
                     "trades":[{"symbol":"BTC/USDT","direction":"LONG","pnl":7.25,
                                "entry_price":100,"exit_price":107}]})"));
    // The body is what the saved file is compared with at the end of the download.
    service_->route("GET", "/trading/pnl-report/export",
                    FakeService::Response{.status = 200, .body = "csv-bytes"});
    // No trades come back for the day, so its page is checked by its title and by the query it
    // sent, not by rows.
    service_->route("GET", "/generic/data/strategy_trades",
                    FakeService::Response::json(200, R"({"data":[]})"));
    service_->route("GET", "/generic/tables", FakeService::Response::json(200, "[]"));
    serveQuietHome();
  }

  std::string text(texts::Language language, const texts::TextRow& row) {
    return std::string(row.form(language));
  }

  // Counts over the whole record since the start, so a number never falls back between steps. The
  // path must match exactly, which keeps the export's requests out. The fragment is a plain
  // substring: "days=7&" with its ampersand does not match "days=70&".
  std::size_t reportsAsked(const std::string& fragment) {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path == "/trading/pnl-report" && r.rawQuery.find(fragment) != std::string::npos;
    return n;
  }

  // Needs the home screen in the given language. The total is the sign that the answer has
  // arrived: "12.5" from the service reads "+12.50 USDT", and that text is expected unchanged in
  // all four languages.
  void openTheReport(texts::Language language) {
    auto entry = leftmostButton(text(language, ht::kTrendsInfo), 10s);
    ASSERT_TRUE(entry) << user().describeShowing();
    user().click(entry);
    auto pnl = user().waitFor(ATSPI_ROLE_RADIO_BUTTON, text(language, ht::kDailyReport), 10s);
    ASSERT_TRUE(pnl) << user().describeShowing();
    user().click(pnl);
    auto report = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, tt::kViewReport), 10s);
    ASSERT_TRUE(report) << user().describeShowing();
    user().click(report);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "+12.50 USDT", 10s)) << user().describeShowing();
  }

  // Moves the focus by Tab alone and presses the control with the space bar, so a control that the
  // keyboard cannot reach fails here. The short pause lets the screen react before the next step
  // looks at it.
  void pressOn(AtspiRole role, const std::string& name) {
    ASSERT_TRUE(tabTo(role, name)) << "Tab does not reach " << name << "; showing:\n"
                                   << user().describeShowing();
    user().press("space");
    user().settle(150ms);
  }
};

TEST_F(PnlReportWalk, RangesMonthsADayAndFullScreenInFourLanguages) {
  if (!start()) return;
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  const auto en = texts::Language::English;
  openTheReport(en);
  if (HasFatalFailure()) return;
  seePage("pnl_report_embedded_en.png", ATSPI_ROLE_LABEL, text(en, pt::kTitle));

  // A preset by keyboard.
  pressOn(ATSPI_ROLE_TOGGLE_BUTTON, "7D");
  if (HasFatalFailure()) return;
  // The figures stay the same after the preset, so only the recorded query proves that 7D asked
  // for seven days.
  ASSERT_TRUE(waitUntil([&] { return reportsAsked("days=7&") == 1; }, 10s));
  // A picked range by keyboard: the first day, then the last.
  pressOn(ATSPI_ROLE_TOGGLE_BUTTON, text(en, pt::kCustom));
  if (HasFatalFailure()) return;
  // Two rounds, one for the first day and one for the last, each accepting the day the picker
  // offers. The pause lets the first OK go before the next round looks for a button of the same
  // name.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "OK", 10s)) << user().describeShowing();
    pressOn(ATSPI_ROLE_PUSH_BUTTON, "OK");
    if (HasFatalFailure()) return;
    user().settle(300ms);
  }
  ASSERT_TRUE(waitUntil([&] { return reportsAsked("start=") == 1; }, 10s))
      << user().describeShowing();
  // Still one: picking a range must not have asked for the preset again.
  EXPECT_EQ(reportsAsked("days=7&"), 1u);

  // The month buttons step back to the range's first month.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "2025-01", 10s)) << user().describeShowing();
  auto previous = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(en, pt::kPreviousMonth), 5s);
  ASSERT_TRUE(previous) << user().describeShowing();
  user().click(previous);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "2024-12", 10s)) << user().describeShowing();
  seePage("pnl_report_december_en.png", ATSPI_ROLE_LABEL, "2024-12");

  // A day opens its closed trades as a page; Back returns to the report.
  auto day = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "+7.25", 5s);
  ASSERT_TRUE(day) << user().describeShowing();
  // The day with +7.25 is 2024-12-10, which is why the walk steps back to December before looking
  // for it.
  user().click(day);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(en, pt::kStrategyTrades), 10s))
      << user().describeShowing();
  // The title can show before the request is recorded, so the record is polled. Date and status
  // are looked for separately, so their order in the query does not matter.
  ASSERT_TRUE(waitUntil(
      [&] {
        for (const auto& r : service_->requests())
          if (r.path == "/generic/data/strategy_trades" &&
              r.rawQuery.find("date=2024-12-10") != std::string::npos &&
              r.rawQuery.find("status=closed") != std::string::npos)
            return true;
        return false;
      },
      10s));
  seePage("pnl_report_day_en.png", ATSPI_ROLE_LABEL, text(en, pt::kStrategyTrades));
  user().press("Escape");
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(en, pt::kTitle), 10s))
      << user().describeShowing();

  // A download saved into a folder of the walk's own, the dialog driven by keyboard.
  const auto folder =
      std::filesystem::temp_directory_path() / ("pnl-walk-" + std::to_string(::getpid()));
  // The process id in the name keeps walks running at the same time out of each other's folder.
  std::filesystem::create_directories(folder);
  const auto file = folder / "report.csv";
  auto download = user().waitFor(ATSPI_ROLE_TOGGLE_BUTTON, text(en, pt::kDownload), 5s);
  // The download control may be exposed as a toggle button or as a push button, so the second role
  // is tried when the first is not found.
  if (!download) download = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(en, pt::kDownload), 2s);
  ASSERT_TRUE(download) << user().describeShowing();
  user().click(download);
  auto csv = user().waitFor(ATSPI_ROLE_MENU_ITEM, text(en, pt::kCsv), 5s);
  ASSERT_TRUE(csv) << user().describeShowing();
  user().click(csv);
  // Typing has to wait until a text entry holds the focus; keys sent earlier would go to whatever
  // had it before.
  ASSERT_TRUE(waitUntil(
      [&] {
        auto focus = user().focusedAnywhere();
        return focus && focus.role() == ATSPI_ROLE_TEXT;
      },
      10s))
      << user().describeShowing();
  user().settle(300ms);
  // Selects the name already in the entry, so the full path replaces it instead of being added to
  // it.
  user().press("ctrl+a");
  user().type(file.string());
  user().press("Return");
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(file); }, 10s));
  std::ifstream saved(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "csv-bytes");
  std::filesystem::remove_all(folder);

  // Open full screen: the page form.
  auto full = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(en, pt::kOpenFullScreen), 5s);
  ASSERT_TRUE(full) << user().describeShowing();
  user().click(full);
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "+12.50 USDT", 10s)) << user().describeShowing();
  seePage("pnl_report_page_en.png", ATSPI_ROLE_LABEL, text(en, pt::kTitle));
  user().press("Escape");

  // Starts at 1 because English has been walked above; row i - 1 is the language now on screen,
  // the one the switch has to start from.
  for (std::size_t i = 1; i < std::size(kLanguages); ++i) {
    const auto language = kForms[i];
    SCOPED_TRACE(kLanguages[i].tag);
    switchLanguage(kLanguages[i - 1], kLanguages[i], text(language, ht::kTrendsInfo), 10s);
    if (HasFatalFailure()) return;
    openTheReport(language);
    if (HasFatalFailure()) return;
    seePage(std::string("pnl_report_") + kLanguages[i].tag + ".png", ATSPI_ROLE_LABEL,
            text(language, pt::kTotalPnl));
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(language, pt::kProfitFactor)))
        << user().describeShowing();
    auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(language, pt::kBack), 5s);
    ASSERT_TRUE(back) << user().describeShowing();
    // Leaves the report, so that the next round starts from the home screen again.
    user().click(back);
  }
}

}  // namespace
}  // namespace e2e
