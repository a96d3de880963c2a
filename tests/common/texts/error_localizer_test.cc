// Failures of every kind become one sentence in the user's language.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/texts/error_localizer.h"
#include "platform/json_worker.h"

namespace texts {
namespace {

using L = Language;
using nlohmann::json;
using platform::Failure;
using Input = std::variant<Failure, json, std::string>;

// The status is fixed at 400. It shows in the row where an unknown code comes with the message
// "Not Found": the phrase is dropped and the sentence gives status 400, the failure's own, not
// 404.
Failure apiError(std::string code, std::string message = {}, json params = json::object()) {
  return {Failure::Kind::Api, std::move(message), 400, std::move(code), std::move(params)};
}
// Neither text nor code is set, so the status is all that is left to build a sentence from.
Failure statusOnly(int status) { return {Failure::Kind::Plain, {}, status, {}, {}}; }

TEST(LocalizeErrorMessage, EdgeCases) {
  // The input is one of three kinds, and the kind selects the overload under test. Text rows spell
  // out std::string because a bare literal converts to json just as well, which would leave the
  // variant's choice ambiguous. An empty fallback means that the caller offers none.
  struct Case {
    const char* name;
    L language;
    Input input;
    std::optional<std::string_view> fallback;
    std::string expected;
  };
  // A very long run of capitals followed by almost the whole coin sentence, without its
  // exclamation mark. It must come back complete and unchanged, neither shortened nor taken for a
  // symbol.
  const std::string longHostile = std::string(200000, 'A') + " coin already exists";
  // Text that matches nothing gives way to the fallback, and without one it is shown as sent;
  // empty text then becomes the word for "Error". Known sentences match by exact case, after an
  // "Exception:" prefix and outer blanks are removed. Reason phrases are looser: "internal server
  // error." still gives 500. A status in the failure goes before the phrase, so "Bad Gateway" with
  // 503 reads 503. Counts taken from a sentence lose leading zeros (007 becomes 7), but one too
  // large for a number stays as sent.
  const Case cases[] = {
      {"code from the table",
       L::Malay,
       apiError("coin_limit_reached", "x", {{"count", 20}}),
       {},
       "Had syiling dicapai. Anda boleh menambah sehingga 20 syiling."},
      {"unknown code keeps server text",
       L::Malay,
       apiError("brand_new_code", "Server says no"),
       {},
       "Server says no"},
      {"unknown code, no text", L::English, apiError("brand_new_code"), {}, "Error"},
      {"unknown code, no text ms", L::Malay, apiError("brand_new_code"), {}, "Ralat"},
      {"unknown code, fallback", L::English, apiError("brand_new_code"), "Login failed",
       "Login failed"},
      {"status-only failure", L::English, statusOnly(404), {}, "Request failed with status 404"},
      {"status-only failure zh-Hant",
       L::TraditionalChinese,
       statusOnly(404),
       {},
       "請求失敗，狀態碼 404"},
      {"time-out",
       L::SimplifiedChinese,
       Failure::of(Failure::Kind::Timeout, "late"),
       {},
       "请求超时。请重试。"},
      {"socket",
       L::English,
       Failure::of(Failure::Kind::Socket, "broken pipe"),
       {},
       "No internet connection. Please check your network and try again."},
      {"host lookup",
       L::Malay,
       Failure::of(Failure::Kind::HostLookup, ""),
       {},
       "Tiada sambungan internet. Sila semak rangkaian anda dan cuba lagi."},
      {"unreachable",
       L::TraditionalChinese,
       Failure::of(Failure::Kind::Unreachable, ""),
       {},
       "沒有網路連線。請檢查您的網路後再試一次。"},
      {"refused",
       L::SimplifiedChinese,
       Failure::of(Failure::Kind::Refused, ""),
       {},
       "没有网络连接。请检查您的网络后重试。"},
      {"cancelled is never worded",
       L::English,
       Failure::of(Failure::Kind::Cancelled, "x"),
       {},
       "Error"},
      {"known sentence",
       L::TraditionalChinese,
       Failure::plain("Access token expired"),
       {},
       "您的工作階段已過期。請重新登入。"},
      {"second text of a row",
       L::English,
       std::string("Invalid session"),
       {},
       "Your session has expired. Please log in again."},
      {"small letters match nothing",
       L::English,
       Failure::plain("access token expired"),
       {},
       "access token expired"},
      {"small letters take the fallback", L::English, std::string("access token expired"),
       "Try later", "Try later"},
      {"prefix and blanks removed",
       L::Malay,
       std::string("Exception:  Record not found  "),
       {},
       "Rekod tidak ditemui"},
      {"coin exists ms",
       L::Malay,
       std::string("ETH coin already exists!"),
       {},
       "Syiling ETH sudah wujud!"},
      {"coin exists zh-Hans",
       L::SimplifiedChinese,
       std::string("1000PEPE coin already exists!"),
       {},
       "1000PEPE 代币已存在！"},
      {"small symbol is no pattern",
       L::Malay,
       std::string("eth coin already exists!"),
       {},
       "eth coin already exists!"},
      {"leading zeros dropped",
       L::English,
       std::string("Coin limit reached. You can add up to 007 coins."),
       {},
       "Coin limit reached. You can add up to 7 coins."},
      {"huge count as sent",
       L::English,
       std::string("Coin limit reached. You can add up to 99999999999999999999999 coins."),
       {},
       "Coin limit reached. You can add up to 99999999999999999999999 coins."},
      {"attempts zh-Hant",
       L::TraditionalChinese,
       std::string("Incorrect email or password. 2 attempts remaining."),
       {},
       "信箱或密碼不正確。還可嘗試 2 次。"},
      {"bare status text", L::Malay, std::string("503"), {}, "Permintaan gagal dengan status 503"},
      {"four digits are not a status", L::English, std::string("5030"), {}, "5030"},
      {"trend summary",
       L::SimplifiedChinese,
       std::string("Failed to trigger trend summary api: 502"),
       {},
       "触发趋势汇总失败: 请求失败，状态码 502"},
      {"binance prefix",
       L::English,
       std::string("Unable to verify coin with Binance: 418"),
       {},
       "Unable to verify coin with Binance Futures"},
      {"unknown with fallback", L::English, std::string("Something odd"), "Login failed",
       "Login failed"},
      {"unknown without fallback", L::English, std::string("Something odd"), {}, "Something odd"},
      {"empty text", L::TraditionalChinese, std::string(""), {}, "錯誤"},
      {"empty text, fallback", L::English, std::string("  "), "Login failed", "Login failed"},
      {"notice under message_info",
       L::English,
       json{{"message_info", {{"code", "coin_deleted"}}}},
       {},
       "Coin deleted successfully"},
      {"body under error",
       L::Malay,
       json{{"error", {{"code", "login_attempts_remaining"}, {"params", {{"count", 1}}}}}},
       {},
       "E-mel atau kata laluan tidak betul. 1 percubaan berbaki."},
      {"numeric code is no record", L::English, json{{"code", 5}}, {}, "{\"code\":5}"},
      {"json text",
       L::SimplifiedChinese,
       json("Invalid email address"),
       {},
       "请输入有效的电子邮件地址"},
      {"hostile long text", L::English, longHostile, {}, longHostile},
      // A bare reason phrase says nothing a member can read and is English in every language.
      {"reason phrase with its status ms",
       L::Malay,
       Failure{Failure::Kind::Plain, "Not Found", 404, {}, {}},
       {},
       "Permintaan gagal dengan status 404"},
      {"reason phrase en",
       L::English,
       Failure{Failure::Kind::Plain, "Not Found", 404, {}, {}},
       {},
       "Request failed with status 404"},
      {"reason phrase, the failure's status wins",
       L::SimplifiedChinese,
       Failure{Failure::Kind::Plain, "Bad Gateway", 503, {}, {}},
       {},
       "请求失败，状态码 503"},
      {"reason phrase text alone gives its status",
       L::TraditionalChinese,
       std::string("internal server error."),
       {},
       "請求失敗，狀態碼 500"},
      {"reason phrase as an unknown code's message",
       L::Malay,
       apiError("brand_new_code", "Not Found"),
       {},
       "Permintaan gagal dengan status 400"},
      {"reason phrase under detail json",
       L::English,
       json("Too Many Requests"),
       {},
       "Request failed with status 429"},
      {"reason phrase takes the fallback", L::English,
       Failure{Failure::Kind::Plain, "Not Found", 404, {}, {}}, "Login failed", "Login failed"},
      {"a sentence holding a phrase is no phrase",
       L::English,
       std::string("Not Found here"),
       {},
       "Not Found here"},
  };
  for (const auto& c : cases) {
    const auto& texts = localizationsFor(c.language);
    // The second field, the company of the site, stays empty here; the last test of the file
    // covers it.
    const ErrorContext context{c.fallback, {}};
    // The generic lambda is instantiated once for each alternative of Input, so every row reaches
    // the overload for the type it holds, with the same texts and context.
    const auto got = std::visit(
        [&](const auto& value) { return localizeErrorMessage(texts, value, context); }, c.input);
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(LocalizeErrorMessage, AnswersBeyondTheReadersLimitsAreSaidInTheMembersWords) {
  // 100,000 arrays inside each other are well-formed JSON, so the refusal is about the depth and
  // not about a syntax error.
  const auto deep = platform::parseJson(std::string(100'000, '[') + std::string(100'000, ']'));
  // The loop below reads deep.error(), which exists only if parsing failed, so the test has to
  // stop here otherwise.
  ASSERT_FALSE(deep);
  // A plain failure carries only its text, so the limit has to be read out of this sentence:
  // 67108864 / (1024 * 1024) = 64, the "64 MB" expected below. If the wording of the reader's
  // message changes, the localizer has to follow.
  const Failure tooLarge =
      Failure::plain("The answer is larger than the 67108864 bytes it may have");
  const struct {
    L language;
    std::string large;
    std::string nested;
  } cases[] = {
      {L::English, "The answer is too large to read (over 64 MB).",
       "The answer is nested too deeply to read."},
      {L::Malay, "Jawapan terlalu besar untuk dibaca (melebihi 64 MB).",
       "Jawapan bersarang terlalu dalam untuk dibaca."},
      {L::SimplifiedChinese, "回应过大，无法读取（超过 64 MB）。",
       "回应的嵌套层级过深，无法读取。"},
      {L::TraditionalChinese, "回應過大，無法讀取（超過 64 MB）。",
       "回應的巢狀層級過深，無法讀取。"},
  };
  // The context argument is left out in these calls, so no fallback can hide a sentence that was
  // not recognized.
  for (const auto& c : cases) {
    const auto& texts = localizationsFor(c.language);
    EXPECT_EQ(localizeErrorMessage(texts, tooLarge), c.large);
    EXPECT_EQ(localizeErrorMessage(texts, deep.error()), c.nested);
  }
  // Smaller limits still read in whole megabytes, never as none.
  EXPECT_EQ(
      localizeErrorMessage(localizationsFor(L::English),
                           Failure::plain("The answer is larger than the 4096 bytes it may have")),
      "The answer is too large to read (over 1 MB).");
}

TEST(LocalizeErrorMessage, SiteCompanyStandsInForAMissingName) {
  // The params are empty and there is no fallback, so "Kestrel" can come only from the context.
  // This shows that the localizer hands the company on to the message table.
  const auto got =
      localizeErrorMessage(localizationsFor(L::English), apiError("company_site_access_denied"),
                           ErrorContext{std::nullopt, "Kestrel"});
  EXPECT_EQ(got,
            "This account is not a member of Kestrel yet. Ask Kestrel for an invitation to join, "
            "or sign up with a different email address.");
}

}  // namespace
}  // namespace texts
