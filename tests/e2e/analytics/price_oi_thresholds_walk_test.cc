// The Price / OI label thresholds as an administrator meets them: Settings, Systems, Price / OI,
// a value edited and saved, Reset to defaults, Back, in each of the four languages, and read only
// when the service says so; and the BTC Leverage Flush card under Internal tools with Refresh,
// in each of the four languages. Pictures saved; the expected texts are the application's own.

#include <string>

#include "analytics/price_oi/leverage_flush_texts.h"
#include "analytics/price_oi/thresholds_texts.h"
#include "cards/card_frame_texts.h"
#include "cards/card_titles.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/texts/placeholder_format.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace tt = price_oi::thresholds_texts;
namespace ft = price_oi::flush_texts;
namespace st = common::settings_hub::settings_texts;

// Used by the GET route, the PUT route and the checks on the recorded requests, so all of them
// follow a change here.
constexpr char kThresholdsPath[] = "/settings/price-oi/thresholds";
constexpr char kFlushPath[] = "/dashboard/leverage-flush";

// One timeframe, in which only the price threshold varies; the open interest threshold stays at 1.
// The customised flag follows the price: 0.25 or 0.35 gives true, the default 0.2 gives false.
json thresholds(bool canEdit, double price) {
  return {{"can_edit", canEdit},
          {"timeframes",
           {{{"timeframe", "1h"},
             {"price_threshold_pct", price},
             {"oi_threshold_pct", 1},
             {"default_price_threshold_pct", 0.2},
             {"default_oi_threshold_pct", 0.5},
             {"customised", price != 0.2},
             {"guidance",
              {{"samples", 40},
               {"price_median_pct", 0.1},
               {"price_p80_pct", 0.3},
               {"oi_median_pct", 0.2},
               {"oi_p80_pct", 0.6}}}}}}};
}

// Serves two subjects, the thresholds and the leverage flush card. Each test registers its own
// routes before start(), so the application finds them from its first request on.
class PriceOiThresholdsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
  }
  // The service keeps what a save sends and answers with it.
  void serveThresholds(bool canEdit) {
    // This answer is fixed: a PUT does not change what a later GET returns. Each language's round
    // therefore opens on 0.25 again, although the round before ended with a reset to 0.2.
    service_->route("GET", kThresholdsPath,
                    FakeService::Response::json(200, thresholds(canEdit, 0.25).dump()));
    service_->route("PUT", kThresholdsPath, [](const FakeService::Request& request) {
      // Parsing without exceptions turns a malformed body into a discarded value, which is not an
      // object, so the answer falls back to 0.25. A body with 0.35 is answered with 0.35 and
      // customised true; the reset's 0.2 comes back with customised false.
      const auto body = json::parse(request.body, nullptr, false);
      double price = 0.25;
      if (body.is_object() && body["thresholds"].is_array() && !body["thresholds"].empty() &&
          body["thresholds"][0]["price_threshold_pct"].is_number())
        price = body["thresholds"][0]["price_threshold_pct"].get<double>();
      return FakeService::Response::json(200, thresholds(true, price).dump());
    });
  }
  // Bodies stand in the order the requests came, so back() is the latest save.
  std::vector<std::string> savedBodies() const {
    std::vector<std::string> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT" && r.path == kThresholdsPath) bodies.push_back(r.body);
    return bodies;
  }
  // Needs the settings hub on screen and ends on the thresholds page, once its explanation shows.
  void openThresholds(const AppLanguage& language) {
    auto systems = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSystems), 10s);
    ASSERT_TRUE(systems) << "no Systems row; showing:\n" << user().describeShowing();
    user().click(systems);
    auto entry = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kTitle), 10s);
    ASSERT_TRUE(entry) << "no Price / OI entry; showing:\n" << user().describeShowing();
    user().click(entry);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kExplanation), 20s))
        << user().describeShowing();
  }
  // Back to the Systems menu, then to the hub.
  void back(const AppLanguage& language) {
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kTitle), 10s))
        << "not back in the Systems menu; showing:\n"
        << user().describeShowing();
    user().press("Escape");
    // The Systems row it was opened from (the hub is taller than the window).
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(st::kSystems), 10s))
        << "not back in the hub; showing:\n"
        << user().describeShowing();
  }
  // Starts and ends in the hub, which is where nextLanguage() finds its row.
  void editSaveAndReset(const AppLanguage& language) {
    const std::string tag = language.tag;
    openThresholds(language);
    if (HasFatalFailure()) return;
    auto field = user().waitFor(ATSPI_ROLE_TEXT, language.text(tt::kPriceField), 10s);
    ASSERT_TRUE(field) << user().describeShowing();
    seePage("price_oi_thresholds_" + tag + ".png", ATSPI_ROLE_TEXT, language.text(tt::kPriceField));
    user().click(field);
    user().press("ctrl+a");
    // The trailing x tests the field's filter: only "0.35" may remain. The ctrl+a before it makes
    // the typed text replace the old value.
    user().type("0.35x");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, language.text(tt::kPriceField), 5s));
    EXPECT_EQ(user().find(ATSPI_ROLE_TEXT, language.text(tt::kPriceField)).text(), "0.35");
    // The record runs on through all languages, so saves are counted from here: English starts at
    // 0 and leaves 2, and the second language starts at 2.
    const auto before = savedBodies().size();
    auto save = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kSave), 5s);
    ASSERT_TRUE(save) << user().describeShowing();
    user().click(save);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kSaved), 10s))
        << user().describeShowing();
    ASSERT_EQ(savedBodies().size(), before + 1);
    // Compared as text, so the order of the keys and the number format count too. The open
    // interest threshold was not edited but is sent along, and the service's 1 goes out as 1.0.
    EXPECT_EQ(
        savedBodies().back(),
        R"({"thresholds":[{"timeframe":"1h","price_threshold_pct":0.35,"oi_threshold_pct":1.0}]})");
    // The mark may be exposed as a button or as a label; either will do.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kChanged), 5s) ||
                user().waitFor(ATSPI_ROLE_LABEL, language.text(tt::kChanged), 5s))
        << user().describeShowing();
    seePage("price_oi_thresholds_saved_" + tag + ".png", ATSPI_ROLE_TEXT,
            language.text(tt::kPriceField));

    auto reset = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, language.text(tt::kReset), 5s);
    ASSERT_TRUE(reset) << user().describeShowing();
    user().click(reset);
    // The saved message may still be standing from the first save, so the reset is recognised by
    // its request, awaited for up to ten seconds.
    for (int i = 0; i < 100 && savedBodies().size() == before + 1; ++i) user().settle(100ms);
    ASSERT_EQ(savedBodies().size(), before + 2);
    // Reset sends the defaults by itself, without a press on Save: 0.2 and 0.5 are the two default
    // values the service gave.
    EXPECT_EQ(
        savedBodies().back(),
        R"({"thresholds":[{"timeframe":"1h","price_threshold_pct":0.2,"oi_threshold_pct":0.5}]})");
    // The request is recorded before its answer reaches the field, so the field gets up to five
    // seconds to show the default.
    for (int i = 0; i < 50; ++i) {
      if (user().find(ATSPI_ROLE_TEXT, language.text(tt::kPriceField)).text() == "0.2") break;
      user().settle(100ms);
    }
    EXPECT_EQ(user().find(ATSPI_ROLE_TEXT, language.text(tt::kPriceField)).text(), "0.2");
    back(language);
  }
  // In the hub: the language row, the next language, and the hub in it.
  void nextLanguage(const AppLanguage& from, const AppLanguage& to) {
    auto row = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, from.text(st::kLanguage) + ":", 5s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    auto item = user().waitFor(ATSPI_ROLE_RADIO_MENU_ITEM, from.entry, 5s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().activate(item);
    // The hub's first row in the new language (the hub grew: a lower row may be out of view).
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, to.text(st::kLanguage) + ":", 10s))
        << user().describeShowing();
  }
  // Returns a bool, which the ASSERT macros do not allow, so a missing button is reported by
  // EXPECT and followed by an explicit return. The button is looked for by its English name, so
  // the application has to start in English.
  bool toSettings() {
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, "Settings", 20s);
    EXPECT_TRUE(settings) << user().describeShowing();
    if (!settings) return false;
    user().click(settings);
    return true;
  }
};

TEST_F(PriceOiThresholdsWalk, AnAdministratorEditsSavesAndResetsTheThresholdsInFourLanguages) {
  serveThresholds(true);
  if (!toSettings()) return;
  for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
    const auto& language = kAppLanguages[i];
    SCOPED_TRACE(language.tag);
    editSaveAndReset(language);
    if (HasFatalFailure()) return;
    // No switch after the last language, which has no neighbour to go to.
    if (i + 1 < std::size(kAppLanguages)) nextLanguage(language, kAppLanguages[i + 1]);
    if (HasFatalFailure()) return;
  }
  // Covers loads and saves alike: each carries the time zone and nothing else in its query.
  for (const auto& r : service_->requests())
    if (r.path == kThresholdsPath) {
      EXPECT_EQ(r.rawQuery, "timezone=UTC");
    }
}

TEST_F(PriceOiThresholdsWalk, WhenTheServiceSaysNoTheThresholdsAreReadOnly) {
  serveThresholds(false);
  if (!toSettings()) return;
  const auto& english = kAppLanguages[0];
  openThresholds(english);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, english.text(tt::kReadOnly), 10s))
      << user().describeShowing();
  // The read-only notice has already shown, so the page is up and find() need not wait; the same
  // holds for the absent buttons below.
  auto field = user().find(ATSPI_ROLE_TEXT, english.text(tt::kPriceField));
  ASSERT_TRUE(field) << user().describeShowing();
  // The value stays readable in a disabled field, while Save and Reset are not shown at all.
  EXPECT_FALSE(field.has(ATSPI_STATE_SENSITIVE));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, english.text(tt::kSave)));
  EXPECT_FALSE(user().find(ATSPI_ROLE_PUSH_BUTTON, english.text(tt::kReset)));
  seePage("price_oi_thresholds_read_only_en.png", ATSPI_ROLE_LABEL, english.text(tt::kReadOnly));
  back(english);
  EXPECT_TRUE(savedBodies().empty());
}

// The figures agree with one another: two of the three marks are true, as marks_met says, and the
// drop from 90000 to 81234 is about 0.097, above the 0.08 that counts as a flush. The times are
// milliseconds since the epoch, in UTC: 1710403200000 is 14 March 2024, 08:00, and the check came
// one minute later.
json flushAnswer() {
  return {
      {"status", "PARTLY"},
      {"marks_met", 2},
      {"marks", {{"crowd", true}, {"leverage", true}, {"funding", false}}},
      {"crowd", {{"latest", 1.8}, {"day_ago", 2}, {"median_30d", 1.9}}},
      {"open_interest",
       {{"latest", 81234}, {"high_7d", 90000}, {"drop_from_high", 0.097}, {"flush_drop", 0.08}}},
      {"funding",
       {{"latest", 0.0001},
        {"current", {{"next_funding_time_ms", 1710432000000}, {"funding_rate", 0.00003}}},
        {"settlements",
         {{{"time_ms", 1710403200000}, {"rate", 0.0001}},
          {{"time_ms", 1710374400000}, {"rate", -0.00002}}}}}},
      {"checked_at_ms", 1710403260000},
      {"recorded_until_ms", 1710403200000}};
}

TEST_F(PriceOiThresholdsWalk, AnAdministratorReadsTheLeverageFlushAndRefreshesItInFourLanguages) {
  service_->route("GET", kFlushPath, FakeService::Response::json(200, flushAnswer().dump()));
  if (!start()) return;
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  signInWithKeyboard();
  if (HasFatalFailure()) return;
  // Counts every request for the card so far, in all languages, so it is only useful as a
  // difference.
  const auto asked = [this] {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == kFlushPath;
    return n;
  };
  inEveryLanguage(cards::card_titles::kLeverageFlush, [&](const AppLanguage& language) {
    openSidebarEntry(language.text(cards::card_titles::kLeverageFlush));
    if (HasFatalFailure()) return;
    // The 2 is marks_met from the answer, put into the translated sentence in place of its
    // placeholder n.
    const texts::TextParam two[] = {{"n", "2"}};
    const std::string banner = language.text(ft::kPartly) + " · " +
                               texts::fillPlaceholders(ft::kSigns.form(language.language), two);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, banner, 20s)) << user().describeShowing();
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, language.text(ft::kCrowd)));
    // The newest settlement, its time shown in UTC and its rate of 0.0001 as a percentage with a
    // sign and four decimals.
    EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, "03-14 08:00  +0.0100%")) << user().describeShowing();
    seePage("leverage_flush_" + std::string(language.tag) + ".png", ATSPI_ROLE_LABEL, banner);
    // Taken just before the click, so that the card's own loading is not counted as a refresh.
    const auto before = asked();
    auto refresh = user().waitFor(ATSPI_ROLE_PUSH_BUTTON,
                                  language.text(cards::card_frame_texts::kRefresh), 5s);
    ASSERT_TRUE(refresh) << user().describeShowing();
    user().click(refresh);
    // Waits up to ten seconds for the first new request; the check after it then expects exactly
    // one from one click.
    for (int i = 0; i < 100 && asked() == before; ++i) user().settle(100ms);
    EXPECT_EQ(asked(), before + 1);
    // The answer is the same again, so the same banner has to be there after the refresh.
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, banner, 10s)) << user().describeShowing();
  });
  for (const auto& r : service_->requests())
    if (r.path == kFlushPath) {
      // Unlike the thresholds, this request carries no query at all, not even a time zone.
      EXPECT_EQ(r.rawQuery, "");
    }
}

}  // namespace
}  // namespace e2e
