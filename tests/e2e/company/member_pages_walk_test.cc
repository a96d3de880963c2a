// Contact Us and Telegram Trend Info as a member meets them, in each of the four languages: the
// first-login tips open My Coins (the home reloads when it is left) and Contact Us; the home's
// header at 1,280 px, the settings hub's rows and the Me menu at 600 px open the same pages, and
// Back returns each time. Opening a page sends nothing.

#include <string>

#include "account/area/account_area_texts.h"
#include "common/search/app_search_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/ui/contact_us_screen_texts.h"
#include "company/ui/telegram_trend_info_screen_texts.h"
#include "dashboard/home_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace at = account::area_texts;
namespace ct = company::contact_texts;
namespace tt = company::telegram_texts;
namespace ht = dashboard::home_texts;
namespace st = common::settings_hub::settings_texts;
namespace sx = common::search::search_texts;

class MemberPagesWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto answer = json::parse(signedIn().body);
    answer["show_first_login_tips"] = true;
    service_->route("POST", "/login", FakeService::Response::json(200, answer.dump()));
    service_->route(
        "GET", "/user-coins/listing",
        FakeService::Response::json(
            200, json{{"data", json::array({json{
                                   {"id", 1}, {"symbol", "ETH"}, {"asset_class", "CRYPTO"}}})},
                      {"total", 1},
                      {"coin_limit", 5}}
                     .dump()));
    serveEmptyWidgetSettings();
    serveQuietHome();
    run_->storePreference("locale_tag", GetParam().tag);
  }
  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  std::string picture(const std::string& what) const {
    return "member_pages_" + what + "_" + GetParam().tag + ".png";
  }
  // Signs in and waits for the tips.
  bool signInToTips() {
    if (!start()) return false;
    EXPECT_TRUE(run_->resizeWindow(1280, 800));
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto tips = user().waitFor(ATSPI_ROLE_LABEL, text(at::kTipsTitle), 20s);
    EXPECT_TRUE(tips) << user().describeShowing();
    return static_cast<bool>(tips);
  }
  // The tips dialog's own button: the page behind it may have one of the same name.
  Element inTips(const std::string& name) {
    bool past = false;
    for (auto& element : user().showing()) {
      if (element.role() == ATSPI_ROLE_LABEL && element.name() == text(at::kTipsTitle)) past = true;
      if (past && element.role() == ATSPI_ROLE_PUSH_BUTTON && element.name() == name)
        return element;
    }
    return {};
  }
  bool nextTip() {
    auto next = inTips(text(at::kNext));
    EXPECT_TRUE(next) << user().describeShowing();
    if (!next) return false;
    user().click(next);
    user().settle(300ms);
    return true;
  }
  bool pressTip(const texts::TextRow& action) {
    auto button = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(action), 5s);
    EXPECT_TRUE(button) << user().describeShowing();
    if (!button) return false;
    user().click(button);
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(at::kTipsTitle), 5s))
        << user().describeShowing();
    return true;
  }
  // The page with `landmark` shows, is pictured, and its Back leads to where `home` shows.
  void seeAndLeave(const std::string& landmark, const std::string& what, AtspiRole homeRole,
                   const std::string& home) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, landmark, 10s)) << user().describeShowing();
    seePage(picture(what), ATSPI_ROLE_LABEL, landmark);
    auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kBack), 5s);
    ASSERT_TRUE(back) << user().describeShowing();
    user().click(back);
    ASSERT_TRUE(user().waitFor(homeRole, home, 10s)) << "Back does not return; showing:\n"
                                                     << user().describeShowing();
  }
  std::size_t gets(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == "GET" && r.path == path;
    return n;
  }
  std::size_t pageRequests() const {
    std::size_t n = 0;
    for (const auto& r : service_->requests())
      n += r.path.starts_with("/contact") || r.path.find("telegram") != std::string::npos;
    return n;
  }
  // The home's Contact Us button in its header.
  Element headerContact() {
    return user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ht::kContactUs), 10s);
  }
};

TEST_P(MemberPagesWalk, TheCoinsTipOpensMyCoinsAndTheHomeReloadsWhenItIsLeft) {
  if (!signInToTips()) return;
  ASSERT_TRUE(nextTip());
  seePage(picture("tip_coins"), ATSPI_ROLE_LABEL, text(at::kTipCoinsBody));
  ASSERT_TRUE(pressTip(at::kTipCoinsAction));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s)) << user().describeShowing();
  seePage(picture("tip_my_coins"), ATSPI_ROLE_LABEL, "ETH/USDT");
  user().settle(500ms);
  const auto before = gets("/dashboard-data");
  auto back = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(common::ui::control_texts::kBack), 5s);
  ASSERT_TRUE(back) << user().describeShowing();
  user().click(back);
  ASSERT_TRUE(headerContact()) << "not back home; showing:\n" << user().describeShowing();
  for (int i = 0; i < 50 && gets("/dashboard-data") == before; ++i) user().settle(100ms);
  user().settle(1s);
  EXPECT_EQ(gets("/dashboard-data"), before + 1) << "the home did not reload once";
}

TEST_P(MemberPagesWalk, EveryEntryOpensContactUsOrTelegramTrendInfoAndBackReturns) {
  if (!signInToTips()) return;
  ASSERT_TRUE(nextTip());
  ASSERT_TRUE(nextTip());
  // The support line of the tip and of the page alike.
  EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "help@acme.test", 5s))
      << user().describeShowing();
  ASSERT_TRUE(pressTip(at::kTipContactAction));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kIntro), 10s)) << user().describeShowing();
  EXPECT_TRUE(user().find(ATSPI_ROLE_LABEL, text(ct::kSupportEmail) + "help@acme.test"))
      << user().describeShowing();
  // The name and e-mail are the member's; an e-mail without "@" is named as invalid.
  auto name = user().find(ATSPI_ROLE_TEXT, text(ct::kName));
  auto email = user().find(ATSPI_ROLE_TEXT, text(ct::kEmail));
  ASSERT_TRUE(name && email) << user().describeShowing();
  EXPECT_EQ(name.text(), "Ann Lee");
  EXPECT_EQ(email.text(), "ann@acme.test");
  // Tab reaches the fields from the way back.
  ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, text(ct::kEmail), 6)) << user().describeShowing();
  user().press("ctrl+a");
  user().type("ab");
  EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kInvalidEmail), 5s))
      << user().describeShowing();
  seePage(picture("contact_us_from_tip"), ATSPI_ROLE_LABEL, text(ct::kInvalidEmail));
  user().type("@b");
  EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, text(ct::kInvalidEmail), 5s))
      << user().describeShowing();
  user().press("Escape");
  ASSERT_TRUE(headerContact()) << "not back home; showing:\n" << user().describeShowing();

  // The header at 1,280 px.
  auto contact = headerContact();
  ASSERT_TRUE(contact) << user().describeShowing();
  user().click(contact);
  seeAndLeave(text(ct::kIntro), "contact_us_from_header", ATSPI_ROLE_PUSH_BUTTON,
              text(ht::kContactUs));
  if (HasFatalFailure()) return;

  // The settings hub's rows.
  auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, GetParam().settings, 10s);
  ASSERT_TRUE(settings) << user().describeShowing();
  user().click(settings);
  const std::pair<const texts::TextRow*, const texts::TextRow*> rows[] = {
      {&st::kTelegram, &tt::kLater}, {&st::kContactUs, &ct::kIntro}};
  for (const auto& [row, landmark] : rows) {
    // By keyboard, as the rows stand below the fold.
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(st::kTitle), 10s))
        << user().describeShowing();
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(*row))) << user().describeShowing();
    user().press("Return");
    seeAndLeave(text(*landmark), std::string("hub_") + std::string(row->key), ATSPI_ROLE_LABEL,
                text(st::kTitle));
    if (HasFatalFailure()) return;
  }
  user().press("Escape");
  ASSERT_TRUE(headerContact()) << "not back home; showing:\n" << user().describeShowing();

  // The Me menu at 600 px, the window narrowed at the same height: the bottom bar gets its
  // full height.
  ASSERT_TRUE(run_->resizeWindow(1280, 900));
  user().settle(500ms);
  ASSERT_TRUE(run_->resizeWindow(600, 900));
  auto me = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ht::kNavMe), 10s);
  ASSERT_TRUE(me) << user().describeShowing();
  user().settle(500ms);  // the bottom bar settles in its place
  user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, text(ht::kNavMe)));
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(sx::kProfilesTitle), 10s))
      << user().describeShowing();
  for (const auto& [entry, landmark] : rows) {
    const auto& title = entry == &st::kContactUs ? ht::kContactUs : st::kTelegram;
    auto item = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(title), 10s);
    ASSERT_TRUE(item) << user().describeShowing();
    user().click(item);
    seeAndLeave(text(*landmark), std::string("me_") + std::string(entry->key),
                ATSPI_ROLE_PUSH_BUTTON, text(sx::kProfilesTitle));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(pageRequests(), 0u) << "opening the pages sent a request";
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, MemberPagesWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
