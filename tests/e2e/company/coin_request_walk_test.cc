// Request a coin as a member meets it, in each of the four languages: My Coins, Add Coin,
// "Request a coin" opens the member's requests; a coin typed in small letters and sent by
// Enter, the answer's message and the request's row; Escape leads back to My Coins. A coin
// searched for in the add dialog and not found is carried into the request as typed.

#include <atomic>
#include <string>

#include "common/settings_hub/settings_hub_texts.h"
#include "company/coin_requests_texts.h"
#include "dashboard/my_coins/my_coins_texts.h"
#include "e2e/walk.h"

namespace e2e {
namespace {

namespace ct = company::coin_texts;
namespace mt = dashboard::my_coins::texts_of;

// Walks the coin request twice per language against routes served by the test itself: once typed
// into the request page, once carried over from the add dialog's search. Both tests share
// `openAddDialog` at the start and `expectSentAndLeave` at the end. The POST route records the
// body and flips `posted_`, which turns the list of requests from empty to one PEPE row, so the
// page after sending differs from the page before.
class CoinRequestWalk : public Walk, public testing::WithParamInterface<AppLanguage> {
 protected:
  // The routes and the stored language have to be in place before `openAddDialog` calls `start()`.
  // The early return leaves them out when the base set-up has skipped or failed the test.
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    service_->route("GET", "/profile",
                    FakeService::Response::json(200, json{{"name", "Ann Lee"},
                                                          {"email", "ann@acme.test"},
                                                          {"is_active", true},
                                                          {"timezone", "UTC"}}
                                                         .dump()));
    // ETH is the one coin held, so the label "ETH/USDT" is what both helpers wait for to know that
    // My Coins shows.
    service_->route(
        "GET", "/user-coins/listing",
        FakeService::Response::json(
            200, json{{"data", json::array({json{
                                   {"id", 1}, {"symbol", "ETH"}, {"asset_class", "CRYPTO"}}})},
                      {"total", 1},
                      {"coin_limit", 5},
                      {"manage_company_coins", true}}
                     .dump()));
    // The catalogue filters by what is typed, as the server does.
    service_->route("GET", "/user-coins/catalog-search", [](const FakeService::Request& r) {
      // An empty or absent search matches both symbols, because `find` of an empty string gives 0.
      // The match is case-sensitive: "SO" gives SOL alone, "PEPE" gives an empty list.
      const auto search = r.query.count("search") ? r.query.at("search") : "";
      json data = json::array();
      for (const char* symbol : {"BTC", "SOL"})
        if (std::string(symbol).find(search) != std::string::npos) data.push_back(symbol);
      return FakeService::Response::json(200, json{{"data", data}}.dump());
    });
    // `posted_` is read at each request, not when the route is set, so a fetch after the POST gets
    // the row.
    service_->route("GET", "/company/coin-requests", [this](const FakeService::Request&) {
      return FakeService::Response::json(
          200, posted_ ? R"({"requests": [{"id": 31, "symbol": "PEPE", "status": "PENDING"}]})"
                       : R"({"requests": []})");
    });
    service_->route("POST", "/company/coin-requests", [this](const FakeService::Request& r) {
      body_ = r.body;
      posted_ = true;
      // The answer says PEPE whatever was sent, so only the recorded body can show what the
      // program really asked for.
      return FakeService::Response::json(200, R"({"created": true, "symbol": "PEPE"})");
    });
    run_->storePreference("locale_tag", GetParam().tag);
  }
  std::string text(const texts::TextRow& row) const { return GetParam().text(row); }
  std::string picture(const std::string& what) const {
    // The language tag keeps the pictures of the four runs apart: "sent" in "en" gives
    // coin_request_sent_en.png.
    return "coin_request_" + what + "_" + GetParam().tag + ".png";
  }
  // Signs in, opens Settings, My Coins and its add dialog.
  bool openAddDialog() {
    // Returns false after any failure, so callers just stop.
    if (!start()) return false;
    signInWithKeyboard();
    if (HasFatalFailure()) return false;
    auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, GetParam().settings, 20s);
    EXPECT_TRUE(settings) << user().describeShowing();
    if (!settings) return false;
    user().click(settings);
    auto entry =
        tabTo(ATSPI_ROLE_PUSH_BUTTON, text(common::settings_hub::settings_texts::kMyCoins));
    EXPECT_TRUE(entry) << user().describeShowing();
    if (!entry) return false;
    user().press("Return");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s)) << user().describeShowing();
    EXPECT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, text(mt::kAddCoin))) << user().describeShowing();
    // The two expectations above do not stop the function by themselves; this check does, before
    // Return is pressed on whatever has the focus.
    if (HasFailure()) return false;
    user().press("Return");
    return true;
  }
  // The request's message, its row and its body, then Escape back to My Coins.
  void expectSentAndLeave() {
    // A failed assertion leaves only this helper, not the calling test, so both tests call it as
    // their last step.
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "PEPE" + text(ct::kRequested), 10s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, text(ct::kWaiting), 10s))
        << user().describeShowing();
    // The symbol must have gone out in capitals. An empty body is read as "{}", which fails the
    // comparison with "" instead of throwing in the parser.
    EXPECT_EQ(json::parse(body_.empty() ? "{}" : body_).value("symbol", ""), "PEPE");
    seePage(picture("sent"), ATSPI_ROLE_LABEL, "PEPE");
    user().press("Escape");
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "ETH/USDT", 10s))
        << "Escape does not lead back to My Coins; showing:\n"
        << user().describeShowing();
  }

  // Starts false for every test and language, since each gets a fixture of its own.
  std::atomic<bool> posted_{false};
  std::string body_;
};

TEST_P(CoinRequestWalk, ACoinTheCatalogueLacksIsRequestedFromMyCoins) {
  if (!openAddDialog()) return;
  auto request = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(mt::kRequestCoin), 10s);
  ASSERT_TRUE(request) << user().describeShowing();
  user().click(request);
  auto symbol = user().waitFor(ATSPI_ROLE_TEXT, text(ct::kSymbolLabel), 10s);
  ASSERT_TRUE(symbol) << user().describeShowing();
  // Seeing the empty list first shows that the row checked later came after the POST.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kNone), 10s)) << user().describeShowing();
  seePage(picture("open"), ATSPI_ROLE_LABEL, text(ct::kNone));
  user().click(symbol);
  user().type("pepe");
  user().press("Return");
  expectSentAndLeave();
}

TEST_P(CoinRequestWalk, WhatWasSearchedForInTheAddDialogIsCarriedIntoTheRequest) {
  if (!openAddDialog()) return;
  // The dialog's search has the focus; a coin the catalogue lacks lists nothing.
  ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, text(mt::kSearchHint), 10s))
      << user().describeShowing();
  // Without this wait, the `waitGone` below could pass before the catalogue had listed anything.
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_CHECK_BOX, "SOL/USDT", 10s)) << user().describeShowing();
  user().type("pepe");
  ASSERT_TRUE(user().waitGone(ATSPI_ROLE_CHECK_BOX, "SOL/USDT", 5s)) << user().describeShowing();
  // Typed in small letters, held in capitals by the search field itself.
  EXPECT_EQ(user().focused().text(), "PEPE");
  seePage(picture("searched"), ATSPI_ROLE_LABEL, text(mt::kNoData));
  auto request = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(mt::kRequestCoin), 5s);
  ASSERT_TRUE(request) << user().describeShowing();
  user().click(request);
  auto symbol = user().waitFor(ATSPI_ROLE_TEXT, text(ct::kSymbolLabel), 10s);
  ASSERT_TRUE(symbol) << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(ct::kNone), 10s)) << user().describeShowing();
  // Nothing is typed on this page, so the text can only come from the dialog's search.
  EXPECT_EQ(symbol.text(), "PEPE");
  seePage(picture("carried"), ATSPI_ROLE_TEXT, text(ct::kSymbolLabel));
  auto send = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(ct::kSend), 5s);
  ASSERT_TRUE(send) << user().describeShowing();
  // Sent with the button here, where the other test sends with Enter.
  user().click(send);
  expectSentAndLeave();
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, CoinRequestWalk, testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           // The tag becomes the end of the test's name, so tags must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
