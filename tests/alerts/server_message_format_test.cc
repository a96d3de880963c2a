// Service notices rendered from their codes: the wording, the fallback to the server's text, and
// every code read in each of the four languages.

#include <gtest/gtest.h>

#include <string>

#include "alerts/notices/server_message_format.h"

namespace {

using nlohmann::json;

// The expected strings in the cases are the English wording, so format() and the test without a
// message both read this one set of texts.
const texts::AppLocalizations& english() {
  return texts::localizationsFor(texts::Language::English);
}

// Builds a whole notice around one code and its parameters. The server's message is padded with
// spaces on purpose: a case that expects "server text" shows that the code fell back and also that
// the fallback was trimmed. The parameters arrive as JSON text, so a case decides whether a value
// is a string, a number, a boolean or missing. Malformed JSON makes json::parse throw, which fails
// the case and does not count as a fallback.
std::string format(const char* code, const char* params) {
  return alerts::formatServerMessage(english(), {{"message", " server text "},
                                                 {"message_code", code},
                                                 {"message_params", json::parse(params)}});
}

// One row of the table below. The fields point at string literals, which live as long as the
// program, so GoogleTest can copy rows freely when it registers them.
struct Case {
  // Spaces around a code are ignored but its letter case counts: " coin_unlisted " renders, while
  // "COIN_UNLISTED" gives the server's text.
  const char* code;
  // The JSON type matters as much as the value. For coin_delisted_binance a count of 1 gives "1
  // user" and 0 gives "0 users", but the string "3" falls back. A count of 2.7 is cut to 2, not
  // rounded. For premium_seat_ending the boolean true adds the sentence about renewing and the
  // string "true" does not. An array or a bare string in place of an object falls back as well.
  const char* params;
  // The value "server text" here means that the code is expected to refuse its parameters or to be
  // unknown.
  const char* expected;
};

// Holds no state and exists to carry the parameter. Its name differs from the ServerMessageFormat
// suite used further down because GoogleTest does not let TEST and TEST_P share a suite name.
class ServerMessageFormatTest : public testing::TestWithParam<Case> {};

// Several rows sit on both sides of a boundary, so change them in pairs. For btc_spike_up_alert a
// context of -3 adds "It had fallen 3.00%", while -2.99 and the unreadable "soon" leave that
// sentence out and still render the rest. For trend_lifecycle_alert "emerging" and "Emerging"
// count as the same stage, so there is no change to tell and the server's text stands. A
// confidence of 0.856 is shown as 0.9.
TEST_P(ServerMessageFormatTest, RendersOrFallsBack) {
  // The left side is a std::string, so this compares the characters and not the pointers.
  EXPECT_EQ(format(GetParam().code, GetParam().params), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ServerMessageFormatTest, testing::Values(
    Case{" coin_unlisted ", R"({"symbol":"BTCUSDT","reason":"  "})", "BTCUSDT was removed from your coins"},
    Case{"COIN_UNLISTED", R"({"symbol":"BTCUSDT"})", "server text"},
    Case{"coin_unlisted", R"({"symbol":"BTCUSDT","reason":"low volume"})", "BTCUSDT was removed from your coins: low volume"},
    Case{"coin_unlisted", R"(["symbol"])", "server text"},
    Case{"coin_unlisted", R"("symbol")", "server text"},
    Case{"coin_delisted_binance", R"({"symbol":"X","count":1})", "X is no longer traded on Binance and was unlisted (1 user told)"},
    Case{"coin_delisted_binance", R"({"symbol":"X","count":0})", "X is no longer traded on Binance and was unlisted (0 users told)"},
    Case{"coin_delisted_binance", R"({"symbol":"X","count":"3"})", "server text"},
    Case{"coin_delisted_binance", R"({"symbol":"X"})", "server text"},
    Case{"coin_requests_waiting", R"({"count":2.7})", "2 coin requests wait for review"},
    Case{"premium_seat_ending", R"({"company":"Acme","date":"1 May","renewable":"true"})", "Your Premium seat in Acme ends 1 May."},
    Case{"premium_seat_ending", R"({"company":"Acme","date":"1 May","renewable":true})", "Your Premium seat in Acme ends 1 May. Renew it under Premium access."},
    Case{"company_contribution_received", R"({"company":"Acme","amount":"10 USDT"})", "Thank you - your contribution of 10 USDT to Acme was received. Premium until ."},
    Case{"smc_detection_late_alert", R"({"symbol":"BTC","seconds":"0"})", "server text"},
    Case{"smc_detection_late_alert", R"({"symbol":"BTC","seconds":"abc"})", "server text"},
    Case{"smc_detection_late_alert", R"({"symbol":"BTC","seconds":"12.5"})", "server text"},
    Case{"smc_detection_late_alert", R"({"symbol":"BTC","timeframe":"5m","seconds":"200"})", "BTC 5m: an SMC alert came 200 s after the candle closed (limit 180 s). Please check the candle store."},
    Case{"btc_spike_up_alert", R"({"change":"4","price":"90000","context":"-3"})", "EXPERIMENTAL: BTC rose 4% in 15 minutes to 90000. A rise is in progress; this is not a forecast. It had fallen 3.00% from its 6-hour high first; this is not a confirmed reversal."},
    Case{"btc_spike_up_alert", R"({"change":"4","price":"90000","context":"-2.99"})", "EXPERIMENTAL: BTC rose 4% in 15 minutes to 90000. A rise is in progress; this is not a forecast."},
    Case{"btc_spike_up_alert", R"({"change":"4","price":"90000","context":"soon"})", "EXPERIMENTAL: BTC rose 4% in 15 minutes to 90000. A rise is in progress; this is not a forecast."},
    Case{"btc_volatile_alert", R"({"change":"2","context":"0"})", "EXPERIMENTAL: BTC moved in a 2% range in 30 minutes (+0.00% net) after a calm hour. Bigger swings are more likely for a while; direction unknown, not a forecast."},
    Case{"btc_volatile_alert", R"({"change":"2","context":-1.5})", "EXPERIMENTAL: BTC moved in a 2% range in 30 minutes (-1.50% net) after a calm hour. Bigger swings are more likely for a while; direction unknown, not a forecast."},
    Case{"btc_volatile_alert", R"({"change":"2"})", "server text"},
    Case{"btc_fast_drop_alert", R"({"drop":"3","price":"80000","liquidations":"120"})", "EXPERIMENTAL: BTC fell 3% in 15 minutes to 80000. A fall is in progress; this is not a forecast. Long liquidations: 120M USDT."},
    Case{"rsi_divergence_alert", R"({"symbol":"ETH","timeframe":"1h","kind":"up"})", "server text"},
    Case{"rsi_divergence_alert", R"({"symbol":"ETH","timeframe":"1h","kind":"UP","early":1})", "Up-type RSI divergence on ETH 1h: price made a lower low, RSI a higher low. A pattern, not a forecast. Confirmed early: the 1h candle is still open."},
    Case{"rsi_divergence_alert", R"({"symbol":"ETH","timeframe":"1h","kind":"DOWN","early":true})", "Down-type RSI divergence on ETH 1h: price made a higher high, RSI a lower high. A pattern, not a forecast."},
    Case{"rsi_divergence_forming", R"({"symbol":"ETH","timeframe":"1h","kind":"UP"})", "Early watch: Up-type RSI divergence may be forming on ETH 1h. Price is below its last RSI low, RSI is higher. Not confirmed yet: about half are confirmed later, and price often moves about 1% further first."},
    Case{"btc_leverage_flush_alert", R"({"marks":"2","status":"flushed"})", "server text"},
    Case{"btc_leverage_flush_alert", R"({"marks":"2","status":"PARTLY"})", "BTC Leverage Flush: Partly flushed (2 of 3 signs). The leveraged crowd is giving up; not a buy signal."},
    Case{"scanner_intelligence_alert", R"({"symbol":"SOL","timeframe":"4h","confidence":72,"condition":"retest","direction":"LONG"})", "server text"},
    Case{"scanner_intelligence_alert", R"({"symbol":"SOL","timeframe":"4h","confidence":0.856,"condition":"breakout","direction":"sideways"})", "SOL 4h breakout sideways · confidence 0.9"},
    Case{"trend_lifecycle_alert", R"({"symbol":"SOL","previous_lifecycle":"emerging","lifecycle":"Emerging"})", "server text"},
    Case{"strategy_mega_alert", R"({"symbol":"SOL","direction":"sideways","count":"7"})", "MEGA sideways: SOL (7 confirmations)"},
    Case{"smc_setup_alert", R"({"symbol":"BTC","timeframe":"15m","direction":"sideways","event":"FILLED","price":"64000","source":"mine"})", "My SMC: BTC 15m sideways filled at 64000"},
    Case{"smc_setup_alert", R"({"symbol":"BTC","timeframe":"15m","direction":"sideways","event":"EXPIRED","source":"company","company":"Acme"})", "Acme SMC: BTC 15m sideways expired unfilled"},
    Case{"smc_setup_alert", R"({"symbol":"BTC","timeframe":"15m","direction":"sideways","event":"SL","price":"1","source":"company","company":" "})", "SMC: BTC 15m sideways stopped at 1"},
    Case{"smc_setup_alert", R"({"symbol":"BTC","timeframe":"15m","event":"setup"})", "server text"},
    Case{"forecast_registry_alert", R"({"symbol":"BTC","horizon":"15","event_type":"DRIFT_CLEARED"})", "Market Forecast BTC 15m: Drift cleared"},
    Case{"price_oi_position_build", R"({"symbol":"BTC","timeframe":"1h","market_action":"New_Longs","direction":"sideways"})", "New participation (New Longs): BTC 1h — sideways"},
    Case{"price_oi_squeeze_liquidation", R"({"symbol":"BTC","timeframe":"1h","market_action":" NEW_LONGS","direction":"sideways"})", "Squeeze/liquidation (Neutral): BTC 1h — sideways"},
    Case{"company_telegram_failed_alert", R"({"company":"Acme","service":"smc_setups","reason":"odd"})", "Acme: a SMC Setups Telegram message could not be sent (odd). Please check the group."},
    Case{"manual_trade_alert", R"({"symbol":"BTC","direction":"sideways","entry_price":"64000.5"})", "Premium Trade: sideways BTC @ 64,000.50"},
    Case{"subscription_expiry_warning", R"({"coin_limit":"0","minimum_timeframe":"1h"})", "server text"},
    Case{"unknown_code", R"({})", "server text"}));
// clang-format on

TEST(ServerMessageFormat, WithoutMessageTheFallbackIsEmpty) {
  // With no parameters the code cannot render, and with no message there is nothing to fall back
  // on. The result is an empty string and not an exception.
  EXPECT_EQ(alerts::formatServerMessage(english(), {{"message_code", "coin_unlisted"}}), "");
}

// One parameter set that every code accepts.
json fullParams() {
  // The values have to satisfy the strictest reader of each name, since the codes share them. The
  // two lifecycles differ because equal ones fall back, the kind and status are in capitals
  // because lower case is refused, the condition is "breakout" because "retest" is refused, and
  // the count is a number because a string is refused. A new code that needs another parameter
  // must have it added here, or the test below fails for that code.
  return json::parse(
      R"({"symbol":"BTCUSDT","timeframe":"1h","count":2,"reason":"r","company":"Acme",
    "amount":"5","date":"1 May","preset":"p","role":"entry","account_email":"a@b.c","company_name":"Acme",
    "coin_limit":5,"minimum_timeframe":"1h","seconds":"200","invoice_reference":"INV-1","asset":"USDT",
    "network":"TRC20","drop":"3","price":"100","change":"2","context":"-4","kind":"UP","marks":"2",
    "status":"FLUSHED","readiness_score":"80","confidence":0.5,"condition":"breakout",
    "previous_lifecycle":"emerging","lifecycle":"confirmed","event":"SETUP","horizon":"15",
    "event_type":"DRIFT_DETECTED","entry_price":"100","direction":"LONG","market_action":"NEW_SHORTS"})");
}

// Goes through the codes by index, so a code added to the list is covered without a change here,
// as long as fullParams() satisfies it.
TEST(ServerMessageFormat, EveryCodeRendersInEachLanguage) {
  // The languages are written out by hand, so a further language has to be added to this list to
  // be tested.
  for (const auto language :
       {texts::Language::English, texts::Language::Malay, texts::Language::SimplifiedChinese,
        texts::Language::TraditionalChinese}) {
    for (int i = 0; i < alerts::kServerMessageCodeCount; ++i) {
      // The message is a word that no template should produce, which makes a silent fallback
      // visible in the result.
      const json notice = {{"message", "fallback"},
                           {"message_code", alerts::serverMessageCode(i)},
                           {"message_params", fullParams()}};
      const auto text = alerts::formatServerMessage(texts::localizationsFor(language), notice);
      // These are EXPECT checks, so the loop goes on after a failure and one run names each code
      // that fails.
      EXPECT_NE(text, "fallback") << alerts::serverMessageCode(i);
      EXPECT_FALSE(text.empty()) << alerts::serverMessageCode(i);
      // A brace left in the text means a placeholder that nothing filled. No value in fullParams()
      // contains a brace, so it cannot have come from the data.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
    }
  }
}

// The label for an unknown quadrant is translated too. A table row above shows how strictly the
// value is read: "New_Longs" is recognised whatever its case, but " NEW_LONGS" with a leading
// space becomes Neutral.
TEST(ServerMessageFormat, QuadrantFallbackDiffersByLanguage) {
  // Taking json lets the checks pass a null as well as a string.
  const auto label = [](texts::Language language, const json& value) {
    return alerts::oiQuadrantLabel(texts::localizationsFor(language), value);
  };
  // A null value gets the same label as an unknown name.
  EXPECT_EQ(label(texts::Language::English, json()), "Neutral");
  EXPECT_EQ(label(texts::Language::Malay, "other"), "Neutral");
  // Malay happens to use the English word, so the Chinese label is the one that shows the fallback
  // really comes from the language.
  EXPECT_NE(label(texts::Language::SimplifiedChinese, "other"), "Neutral");
  // Since the Malay word for Neutral equals the English one, a known quadrant is needed to show
  // that the Malay texts are in use.
  EXPECT_NE(label(texts::Language::Malay, "SHORT_COVERING"), "Short Covering");
}

}  // namespace
