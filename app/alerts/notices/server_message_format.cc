/*
 * Builds the sentence shown for a server notice from its message code and parameters.
 * formatServerMessage looks the code up in kRows and calls that row's renderer with a Notice, a
 * short-lived reader over the parameters and the localized texts. A renderer gives no text when a
 * parameter it requires is missing or unusable; the notice's own "message" is then shown instead,
 * as it is for an unknown code. Both results go through the same display filter and length cut.
 * The renderers keep no state between calls, so their order in the file does not matter.
 */
#include "alerts/notices/server_message_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "alerts/notices/alert_entry.h"
#include "alerts/notices/server_message_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/values/number_formats.h"
#include "common/values/table_value_format.h"
#include "common/values/value_text.h"
#include "common/values/words/reason_sentences.h"
#include "common/values/words/state_words.h"

namespace alerts {
namespace {

using nlohmann::json;
using texts::TextParam;
using texts::TextRow;
namespace t = server_message_texts;
using Text = std::optional<std::string>;

// One lasting object lets formatServerMessage bind a reference in both cases: to the notice's own
// parameters without copying them, or to this when there are none.
const json& emptyObject() {
  static const json empty = json::object();
  return empty;
}

// Holds references to both constructor arguments, so it must not outlive them; formatServerMessage
// makes one for the length of a single render call.
class Notice {
 public:
  Notice(const texts::AppLocalizations& l10n, const json& params) : l10n(l10n), params_(params) {}

  // The pointer leads into the parameters and is null only when the name is absent. A parameter
  // sent as JSON null gives a pointer to that null, so the two cases stay apart.
  const json* get(std::string_view name) const {
    const auto it = params_.find(name);
    return it == params_.end() ? nullptr : &*it;
  }
  // The trimmed text form; absent gives the empty text.
  std::string text(std::string_view name) const {
    const auto* value = get(name);
    return value ? std::string(values::trimSpace(values::valueText(*value))) : std::string();
  }
  // The untrimmed text form; absent gives none.
  std::optional<std::string> raw(std::string_view name) const {
    const auto* value = get(name);
    if (!value) return std::nullopt;
    return values::valueText(*value);
  }
  // For parsers that refuse empty text anyway, and for values shown as sent; absent and empty
  // cannot be told apart here.
  std::string rawOrEmpty(std::string_view name) const { return raw(name).value_or(""); }
  // An absent direction goes to the formatter as JSON null, so the wording for a missing one is
  // decided there. Most renderers therefore do not test direction before using it.
  std::string direction() const {
    const auto* value = get("direction");
    return values::formatTableValue(l10n, "direction", value ? *value : json());
  }
  std::string_view form(const TextRow& row) const { return l10n.text(row); }
  // The span covers the braced list's own array, which lives until the caller's full expression
  // ends. That is long enough for the call, but the list must not be stored.
  std::string fill(const TextRow& row, std::initializer_list<TextParam> params) const {
    return texts::fillPlaceholders(form(row), std::span(params.begin(), params.size()));
  }

  // Public because renderers hand it on to the value formatters.
  const texts::AppLocalizations& l10n;

 private:
  const json& params_;
};

bool anyEmpty(std::initializer_list<std::string_view> texts) {
  for (auto text : texts)
    if (text.empty()) return true;
  return false;
}

// A JSON number made whole by cutting its fraction; anything else none.
std::optional<std::int64_t> countOf(const json* value) {
  if (!value || !value->is_number()) return std::nullopt;
  if (value->is_number_integer()) return value->get<std::int64_t>();
  // Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  const double number = std::trunc(value->get<double>());
  // Casting a double outside the int64 range, about 9.22e18 either way, is undefined, so the limit
  // sits a little inside it and larger values count as none.
  if (number >= 9.2e18 || number <= -9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

// A count of 1 takes its own text with nothing to fill in; 0, negative numbers and the rest take
// the `many` text with {count} filled.
std::string countPhrase(const Notice& n, std::int64_t count, const TextRow& one,
                        const TextRow& many) {
  return count == 1 ? std::string(n.form(one)) : n.fill(many, {{"count", count}});
}

// A whole number written as nothing else (no blanks, no point).
std::optional<std::int64_t> wholeNumberText(std::string_view text) {
  // from_chars does not accept a leading plus, so it is dropped first and "+5" reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end must be checked as
  // well: "12a" parses 12 but leaves "a" and gives none. A number too large for int64 comes back
  // as an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The same full-match rule as wholeNumberText, for decimals. from_chars also reads "inf" and "nan"
// as numbers, hence the extra test for a finite value.
std::optional<double> decimalText(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text(buffer);
  // A small negative value rounds to a signed zero: -0.004 at two decimals prints "-0.00" and
  // leaves here as "0.00". The two spellings cover the one and two decimals that callers ask for;
  // another precision would need its own.
  if (text == "-0.00" || text == "-0.0") text.erase(0, 1);
  return text;
}

std::string joinSentences(std::string first, std::string_view second) {
  first.push_back(' ');
  first.append(second);
  return first;
}

// A label of a parameter's exact raw text, or none.
struct Choice {
  std::string_view value;
  const TextRow* label;
};
// The comparison is exact, with case and blanks counting, so "Expired" does not match "expired".
// Callers decide what no match means: telegramFailed shows the raw code, while the others give no
// sentence.
const TextRow* choose(const std::optional<std::string>& raw, std::span<const Choice> choices) {
  if (!raw) return nullptr;
  for (const auto& choice : choices)
    if (choice.value == *raw) return choice.label;
  return nullptr;
}

// --- the rows ---

Text coinUnlisted(const Notice& n) {
  // Only the symbol is required; the reason just picks between the two wordings, so a blank one
  // never leaves a gap in the sentence.
  const auto symbol = n.text("symbol"), reason = n.text("reason");
  if (symbol.empty()) return {};
  if (reason.empty()) return n.fill(t::kCoinUnlistedPlain, {{"symbol", symbol}});
  return n.fill(t::kCoinUnlisted, {{"symbol", symbol}, {"reason", reason}});
}
Text symbolOnly(const Notice& n, const TextRow& row) {
  const auto symbol = n.text("symbol");
  if (symbol.empty()) return {};
  return n.fill(row, {{"symbol", symbol}});
}
Text coinUnlistedDelisted(const Notice& n) { return symbolOnly(n, t::kCoinUnlistedDelisted); }
Text companyCoinRemoved(const Notice& n) { return symbolOnly(n, t::kCompanyCoinRemoved); }
Text coinRequestApproved(const Notice& n) { return symbolOnly(n, t::kCoinRequestApproved); }
Text coinDelistedBinance(const Notice& n) {
  const auto symbol = n.text("symbol");
  // The count must be a JSON number. The text "5" gives none here, and the notice falls back to
  // its own message.
  const auto count = countOf(n.get("count"));
  if (symbol.empty() || !count) return {};
  return n.fill(
      t::kCoinDelistedBinance,
      {{"symbol", symbol}, {"users", countPhrase(n, *count, t::kUsersOne, t::kUsersMany)}});
}
Text coinRequestsWaiting(const Notice& n) {
  const auto count = countOf(n.get("count"));
  if (!count) return {};
  return n.fill(t::kCoinRequestsWaiting,
                {{"requests", countPhrase(n, *count, t::kRequestsOne, t::kRequestsMany)}});
}
Text coinRequestDeclined(const Notice& n) {
  const auto symbol = n.text("symbol"), reason = n.text("reason");
  if (symbol.empty()) return {};
  if (reason.empty()) return n.fill(t::kCoinRequestDeclinedPlain, {{"symbol", symbol}});
  return n.fill(t::kCoinRequestDeclined, {{"symbol", symbol}, {"reason", reason}});
}
Text paymentExceptions(const Notice& n) {
  const auto count = countOf(n.get("count"));
  if (!count) return {};
  // The phrase is the whole sentence here, not a part filled into another one as in the
  // neighbouring count renderers.
  return countPhrase(n, *count, t::kAttentionOne, t::kAttentionMany);
}
Text paymentReviewsWaiting(const Notice& n) {
  const auto count = countOf(n.get("count"));
  const auto company = n.text("company");
  if (!count || company.empty()) return {};
  return n.fill(t::kPaymentReviewsWaiting,
                {{"company", company},
                 {"payments", countPhrase(n, *count, t::kPaymentsOne, t::kPaymentsMany)}});
}
Text contributionReceived(const Notice& n) {
  const auto company = n.text("company"), amount = n.text("amount");
  if (anyEmpty({company, amount})) return {};
  // The date is not required; when absent it is filled in as empty text.
  return n.fill(t::kContributionReceived,
                {{"company", company}, {"amount", amount}, {"date", n.text("date")}});
}
Text companyAndDate(const Notice& n, const TextRow& row) {
  const auto company = n.text("company"), date = n.text("date");
  if (anyEmpty({company, date})) return {};
  return n.fill(row, {{"company", company}, {"date", date}});
}
Text premiumSeatEnding(const Notice& n) {
  const auto* renewable = n.get("renewable");
  // Only a JSON true selects the renewal wording. The number 1, the text "true" and an absent
  // value all get the plain one.
  const bool renew = renewable && renewable->is_boolean() && renewable->get<bool>();
  return companyAndDate(n, renew ? t::kSeatEndingRenew : t::kSeatEnding);
}
Text companySeatsEnding(const Notice& n) { return companyAndDate(n, t::kCompanySeatsEnding); }
Text companySeatsGrace(const Notice& n) { return companyAndDate(n, t::kCompanySeatsGrace); }
Text macdAlignment(const Notice& n) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe"), preset = n.text("preset");
  if (anyEmpty({symbol, timeframe, preset})) return {};
  // The non-empty test above already proved that the parameter exists, so this pointer cannot be
  // null. The formatter gets the original JSON value under the key "preset_name", not the trimmed
  // copy.
  const auto* raw = n.get("preset");
  return n.fill(t::kMacdAlignment,
                {{"symbol", symbol},
                 {"timeframe", timeframe},
                 {"direction", n.direction()},
                 {"preset", values::formatTableValue(n.l10n, "preset_name", *raw)}});
}
// Shared by the four MACD notices that name a role; they differ only in their text row. The role
// is shown as sent, apart from trimming.
Text macdWithRole(const Notice& n, const TextRow& row) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe"), role = n.text("role");
  if (anyEmpty({symbol, timeframe, role})) return {};
  return n.fill(
      row,
      {{"symbol", symbol}, {"timeframe", timeframe}, {"role", role}, {"direction", n.direction()}});
}
Text macdCrossover(const Notice& n) { return macdWithRole(n, t::kMacdCrossover); }
Text macdReversal(const Notice& n) { return macdWithRole(n, t::kMacdReversal); }
Text macdExitLong(const Notice& n) { return macdWithRole(n, t::kMacdExitLong); }
Text macdExitShort(const Notice& n) { return macdWithRole(n, t::kMacdExitShort); }
// The {quadrant} value is passed in both cases, but stays empty when `quadrant` is false. With it
// true, an absent market_action becomes JSON null, which oiQuadrantLabel words as neutral.
Text symbolTimeframeDirection(const Notice& n, const TextRow& row, bool quadrant) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  if (anyEmpty({symbol, timeframe})) return {};
  const auto* action = n.get("market_action");
  return n.fill(row, {{"symbol", symbol},
                      {"timeframe", timeframe},
                      {"direction", n.direction()},
                      {"quadrant", quadrant ? oiQuadrantLabel(n.l10n, action ? *action : json())
                                            : std::string()}});
}
Text oiExtreme(const Notice& n) { return symbolTimeframeDirection(n, t::kOiExtreme, false); }
Text oiPositionBuild(const Notice& n) {
  return symbolTimeframeDirection(n, t::kOiPositionBuild, true);
}
Text oiSqueeze(const Notice& n) { return symbolTimeframeDirection(n, t::kOiSqueeze, true); }
Text oiMtfAlignment(const Notice& n) {
  const auto symbol = n.text("symbol");
  if (symbol.empty()) return {};
  return n.fill(t::kOiMtfAlignment, {{"symbol", symbol}, {"direction", n.direction()}});
}
// Shared by the notices that need nothing but the account's address.
Text emailOnly(const Notice& n, const TextRow& row) {
  const auto email = n.text("account_email");
  if (email.empty()) return {};
  return n.fill(row, {{"email", email}});
}
Text registrationReview(const Notice& n) { return emailOnly(n, t::kRegistrationReview); }
Text userRegistered(const Notice& n) { return emailOnly(n, t::kUserRegistered); }
Text signupReview(const Notice& n) { return emailOnly(n, t::kSignupReview); }
Text memberJoined(const Notice& n) {
  const auto email = n.text("account_email"), company = n.text("company_name");
  if (anyEmpty({email, company})) return {};
  return n.fill(t::kMemberJoined, {{"email", email}, {"company", company}});
}
Text subscriptionExpiry(const Notice& n) {
  const auto* limit = n.get("coin_limit");
  // An absent limit counts as 0, and the test below refuses 0 and negative numbers, so the
  // sentence never speaks of zero coins.
  const auto coins = limit ? values::toIntLoose(*limit) : 0;
  const auto timeframe = n.text("minimum_timeframe");
  if (coins <= 0 || timeframe.empty()) return {};
  return n.fill(t::kSubscriptionExpiry, {{"coins", coins}, {"timeframe", timeframe}});
}
Text smcLate(const Notice& n) {
  const auto symbol = n.text("symbol");
  // Parsed from the untrimmed text form: "90" gives 90, while " 90", "90s" or an absent value
  // gives 0 and so no sentence. The timeframe is not checked and may be filled in empty.
  const auto seconds = wholeNumberText(n.rawOrEmpty("seconds")).value_or(0);
  if (symbol.empty() || seconds <= 0) return {};
  return n.fill(
      t::kSmcLate,
      {{"symbol", symbol}, {"timeframe", n.rawOrEmpty("timeframe")}, {"seconds", seconds}});
}
Text telegramFailed(const Notice& n) {
  // Codes the service sends, matched exactly. A new code needs an entry here to get a translated
  // label, though the notice still renders without one.
  static constexpr Choice kServices[] = {{"my_strategies", &t::kServiceMyStrategies},
                                         {"trend_summaries", &t::kServiceTrendSummaries},
                                         {"trend_status", &t::kServiceTrendStatus},
                                         {"smc_setups", &t::kServiceSmcSetups}};
  static constexpr Choice kReasons[] = {{"gave_up", &t::kReasonGaveUp},
                                        {"expired", &t::kReasonExpired},
                                        {"group_unavailable", &t::kReasonGroupUnavailable},
                                        {"token_unreadable", &t::kReasonTokenUnreadable}};
  const auto company = n.text("company");
  if (company.empty()) return {};
  // Unlike the company, neither of these is required. An unknown code is shown as it came, and an
  // absent one as empty text.
  const auto service = n.raw("service"), reason = n.raw("reason");
  const auto* serviceLabel = choose(service, kServices);
  const auto* reasonLabel = choose(reason, kReasons);
  return n.fill(
      t::kTelegramFailed,
      {{"company", company},
       {"service", serviceLabel ? std::string(n.form(*serviceLabel)) : service.value_or("")},
       {"reason", reasonLabel ? std::string(n.form(*reasonLabel)) : reason.value_or("")}});
}
Text donationReview(const Notice& n) {
  const auto invoice = n.text("invoice_reference"), email = n.text("account_email"),
             amount = n.text("amount"), asset = n.text("asset"), network = n.text("network");
  // Each of the five identifies part of the payment, so one blank value drops the whole sentence
  // in favour of the notice's message.
  if (anyEmpty({invoice, email, amount, asset, network})) return {};
  return n.fill(t::kDonationReview, {{"invoice", invoice},
                                     {"email", email},
                                     {"amount", amount},
                                     {"asset", asset},
                                     {"network", network}});
}
Text strategyMega(const Notice& n) {
  const auto symbol = n.text("symbol"), direction = n.direction();
  if (anyEmpty({symbol, direction})) return {};
  // An absent count becomes 0 and the sentence is still shown, where the renderers built on
  // countOf would give up.
  const auto* count = n.get("count");
  return n.fill(t::kStrategyMega, {{"symbol", symbol},
                                   {"direction", direction},
                                   {"count", count ? values::toIntLoose(*count) : 0}});
}
Text btcFastDrop(const Notice& n) {
  const auto drop = n.text("drop"), price = n.text("price");
  if (anyEmpty({drop, price})) return {};
  auto text = n.fill(t::kBtcFastDrop, {{"drop", drop}, {"price", price}});
  // The liquidations sentence is an addition: without the parameter the first sentence stands
  // alone.
  if (const auto liquidations = n.text("liquidations"); !liquidations.empty())
    text = joinSentences(std::move(text),
                         n.fill(t::kBtcLiquidations, {{"liquidations", liquidations}}));
  return text;
}
Text btcSpikeUp(const Notice& n) {
  const auto change = n.text("change"), price = n.text("price");
  if (anyEmpty({change, price})) return {};
  auto text = n.fill(t::kBtcSpikeUp, {{"change", change}, {"price", price}});
  // The second sentence appears only for an earlier fall of 3 or more. A context of "-4.5" adds it
  // with "4.50", the sign removed by fabs; "-2.9", an absent value or one that is not a number
  // adds nothing.
  if (const auto context = decimalText(n.rawOrEmpty("context")); context && *context <= -3)
    text = joinSentences(std::move(text),
                         n.fill(t::kBtcFellFirst, {{"fall", fixed(std::fabs(*context), 2)}}));
  return text;
}
Text btcVolatile(const Notice& n) {
  const auto change = n.text("change");
  // Required here, while btcSpikeUp treats the same parameter as optional.
  const auto context = decimalText(n.rawOrEmpty("context"));
  if (change.empty() || !context) return {};
  // Writes the sign out for gains too: 1.5 becomes "+1.50", 0 becomes "+0.00" and -2 becomes
  // "-2.00". For -0.001 no plus is added and fixed() removes the minus, leaving "0.00".
  const auto net = (*context >= 0 ? "+" : "") + fixed(*context, 2);
  return n.fill(t::kBtcVolatile, {{"change", change}, {"net", net}});
}
Text rsiDivergence(const Notice& n) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  const auto kind = n.raw("kind");
  // The kind must be exactly "UP" or "DOWN". Refusing others here is what lets the choice below
  // treat anything but "UP" as down.
  if (anyEmpty({symbol, timeframe}) || !kind || (*kind != "UP" && *kind != "DOWN")) return {};
  auto text = n.fill(*kind == "UP" ? t::kRsiUp : t::kRsiDown,
                     {{"symbol", symbol}, {"timeframe", timeframe}});
  // The number 1 reads "1"; true reads "true" and does not count.
  if (n.raw("early") == "1")
    text = joinSentences(std::move(text), n.fill(t::kRsiEarly, {{"timeframe", timeframe}}));
  return text;
}
Text rsiForming(const Notice& n) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  const auto kind = n.raw("kind");
  if (anyEmpty({symbol, timeframe}) || !kind || (*kind != "UP" && *kind != "DOWN")) return {};
  auto text = n.fill(*kind == "UP" ? t::kRsiFormingUp : t::kRsiFormingDown,
                     {{"symbol", symbol}, {"timeframe", timeframe}});
  const auto status = n.raw("status");
  // A status that is absent or unknown reads as still open, so this notice ends with one of three
  // sentences in every case.
  const auto& tail = status == "CONFIRMED" ? t::kFormingConfirmed
                     : status == "ENDED"   ? t::kFormingEnded
                                           : t::kFormingOpen;
  return joinSentences(std::move(text), n.form(tail));
}
Text leverageFlush(const Notice& n) {
  static constexpr Choice kStatuses[] = {{"FLUSHED", &t::kFlushed}, {"PARTLY", &t::kPartlyFlushed}};
  const auto marks = n.text("marks");
  // An unknown status gives no sentence, since its raw code is never shown here.
  const auto* status = choose(n.raw("status"), kStatuses);
  if (marks.empty() || !status) return {};
  return n.fill(t::kLeverageFlush, {{"status", std::string(n.form(*status))}, {"marks", marks}});
}
Text marketCollapse(const Notice& n) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  if (anyEmpty({symbol, timeframe})) return {};
  // Tells the value formatter which table the columns belong to; the same options serve the three
  // lookups below.
  values::TableCellOptions table;
  table.tableName = "market_collapse_states";
  // Takes the first usable of reason, action and status. The sentence already names the symbol and
  // timeframe, so they are stripped from the front of the reason; if that leaves nothing, the next
  // candidate gets its turn.
  std::string detail;
  // An absent parameter is passed over, never rendered as "Not set".
  if (!n.text("reason").empty())
    detail = values::stripLeadingWords(
        values::formatTableValue(n.l10n, "reason", *n.get("reason"), table), symbol, timeframe);
  if (detail.empty() && !n.text("action").empty())
    detail = values::formatTableValue(n.l10n, "action", *n.get("action"), table);
  if (detail.empty() && !n.text("status").empty())
    detail = values::formatTableValue(n.l10n, "status", *n.get("status"), table);
  // With no detail from the three parameters the sentence would have a hole, so the notice's
  // message is used.
  if (detail.empty()) return {};
  return n.fill(t::kMarketCollapse,
                {{"symbol", symbol}, {"timeframe", timeframe}, {"detail", detail}});
}
Text earlySignal(const Notice& n) {
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe"),
             score = n.text("readiness_score");
  // The direction is left out of this test because its formatter supplies the wording, even for an
  // absent value.
  if (anyEmpty({symbol, timeframe, score})) return {};
  return n.fill(t::kEarlySignal, {{"symbol", symbol},
                                  {"timeframe", timeframe},
                                  {"direction", n.direction()},
                                  {"score", score}});
}
Text scannerIntelligence(const Notice& n) {
  static constexpr Choice kConditions[] = {{"early_warning", &t::kConditionEarlyWarning},
                                           {"breakout", &t::kConditionBreakout},
                                           {"confirmed_breakout", &t::kConditionConfirmedBreakout},
                                           {"failed_breakout", &t::kConditionFailedBreakout},
                                           {"confidence", &t::kConditionConfidence}};
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  const auto* confidence = n.get("confidence");
  const auto* condition = choose(n.raw("condition"), kConditions);
  // Confidence must be a JSON number: 90 is shown as "90.0", but the text "90" gives no sentence.
  // An unknown condition also gives none.
  if (anyEmpty({symbol, timeframe}) || !confidence || !confidence->is_number() || !condition)
    return {};
  return n.fill(t::kScannerIntelligence, {{"symbol", symbol},
                                          {"timeframe", timeframe},
                                          {"condition", std::string(n.form(*condition))},
                                          {"direction", n.direction()},
                                          {"confidence", fixed(confidence->get<double>(), 1)}});
}
Text trendLifecycle(const Notice& n) {
  const auto symbol = n.text("symbol");
  // Both stages must have a known label. If either has none, the whole sentence is dropped, so a
  // raw stage code is not shown.
  const auto previous = values::trendLifecycleLabel(n.l10n, n.rawOrEmpty("previous_lifecycle"));
  const auto lifecycle = values::trendLifecycleLabel(n.l10n, n.rawOrEmpty("lifecycle"));
  if (symbol.empty() || !previous || !lifecycle) return {};
  return n.fill(t::kTrendLifecycle, {{"symbol", symbol},
                                     {"previous", *previous},
                                     {"lifecycle", *lifecycle},
                                     {"direction", n.direction()}});
}
Text smcSetup(const Notice& n) {
  static constexpr Choice kEvents[] = {{"SETUP", &t::kSmcEventSetup},
                                       {"FILLED", &t::kSmcEventFilled},
                                       {"TP", &t::kSmcEventTp},
                                       {"SL", &t::kSmcEventSl},
                                       {"TIME_LIMIT", &t::kSmcEventTimeLimit},
                                       {"EXPIRED", &t::kSmcEventExpired}};
  const auto symbol = n.text("symbol"), timeframe = n.text("timeframe");
  const auto* event = choose(n.raw("event"), kEvents);
  if (anyEmpty({symbol, timeframe}) || !event) return {};
  // Filled in two steps: the event's own text takes the price first, and the result then goes into
  // the sentence. An absent price is filled in as empty text.
  auto text = n.fill(t::kSmcSetup, {{"symbol", symbol},
                                    {"timeframe", timeframe},
                                    {"direction", n.direction()},
                                    {"event", n.fill(*event, {{"price", n.text("price")}})}});
  // Names whose setup it is. A source of "company" without a company name, or another source,
  // leaves the owner empty and the sentence as it stands.
  const auto source = n.raw("source");
  std::string owner;
  if (source == "mine") {
    owner = n.form(t::kSmcOwnerMine);
  } else if (const auto company = n.text("company"); source == "company" && !company.empty()) {
    owner = n.fill(t::kSmcOwnerCompany, {{"company", company}});
  }
  // The owner's text replaces the first "SMC" in the finished sentence, three characters long. A
  // translation without those letters is left unchanged, so translated texts must keep them for
  // the owner to show.
  if (!owner.empty())
    if (const auto at = text.find("SMC"); at != std::string::npos) text.replace(at, 3, owner);
  return text;
}
Text forecastRegistry(const Notice& n) {
  static constexpr Choice kEvents[] = {{"PROMISING_GAINED", &t::kEventPromisingGained},
                                       {"PROMISING_LOST", &t::kEventPromisingLost},
                                       {"DRIFT_DETECTED", &t::kEventDriftDetected},
                                       {"DRIFT_CLEARED", &t::kEventDriftCleared}};
  const auto symbol = n.text("symbol"), horizon = n.text("horizon");
  // Only a JSON text can name an event.
  const auto* type = n.get("event_type");
  // The copied text lives only until this statement ends. That is enough, because choose returns
  // the address of a label row and not of the text it compared.
  const auto* event =
      type && type->is_string() ? choose(type->get<std::string>(), kEvents) : nullptr;
  if (anyEmpty({symbol, horizon}) || !event) return {};
  return n.fill(t::kForecastRegistry,
                {{"symbol", symbol}, {"horizon", horizon}, {"event", std::string(n.form(*event))}});
}
Text manualTrade(const Notice& n) {
  // Direction is tested after formatting, so it is the resulting label that must not be empty, not
  // the parameter.
  const auto symbol = n.text("symbol"), direction = n.direction(), entry = n.text("entry_price");
  if (anyEmpty({symbol, direction, entry})) return {};
  return n.fill(
      t::kManualTrade,
      {{"direction", direction}, {"symbol", symbol}, {"entry", values::formatAmount(json(entry))}});
}

// Ties a message code to its renderer. `render` is called without a null test, so each row must
// have one.
struct Row {
  std::string_view code;
  Text (*render)(const Notice&);
};

// The order is visible outside through serverMessageCode, which hands out codes by index. Codes
// must be unique, since the first match wins. The declared count must equal the number of rows:
// too many rows do not compile, while too few would leave a row with an empty code and no
// renderer, which a notice without a code would match.
constexpr std::array<Row, kServerMessageCodeCount> kRows = {{
    {"coin_unlisted", coinUnlisted},
    {"coin_unlisted_delisted", coinUnlistedDelisted},
    {"company_coin_removed", companyCoinRemoved},
    {"coin_delisted_binance", coinDelistedBinance},
    {"coin_requests_waiting", coinRequestsWaiting},
    {"coin_request_approved", coinRequestApproved},
    {"coin_request_declined", coinRequestDeclined},
    {"payment_exceptions_alert", paymentExceptions},
    {"payment_reviews_waiting", paymentReviewsWaiting},
    {"company_contribution_received", contributionReceived},
    {"premium_seat_ending", premiumSeatEnding},
    {"company_seats_ending", companySeatsEnding},
    {"company_seats_grace", companySeatsGrace},
    {"macd_profile_alignment", macdAlignment},
    {"macd_crossover", macdCrossover},
    {"macd_direction_change", macdReversal},
    {"macd_exit_long", macdExitLong},
    {"macd_exit_short", macdExitShort},
    {"price_oi_extreme", oiExtreme},
    {"price_oi_mtf_alignment", oiMtfAlignment},
    {"price_oi_position_build", oiPositionBuild},
    {"price_oi_squeeze_liquidation", oiSqueeze},
    {"user_registration_review_alert", registrationReview},
    {"user_registered_alert", userRegistered},
    {"company_member_joined_alert", memberJoined},
    {"company_signup_review_alert", signupReview},
    {"subscription_expiry_warning", subscriptionExpiry},
    {"smc_detection_late_alert", smcLate},
    {"company_telegram_failed_alert", telegramFailed},
    {"donation_review_alert", donationReview},
    {"strategy_mega_alert", strategyMega},
    {"btc_fast_drop_alert", btcFastDrop},
    {"btc_spike_up_alert", btcSpikeUp},
    {"btc_volatile_alert", btcVolatile},
    {"rsi_divergence_alert", rsiDivergence},
    {"rsi_divergence_forming", rsiForming},
    {"btc_leverage_flush_alert", leverageFlush},
    {"market_collapse_alert", marketCollapse},
    {"early_signal_qualified_alert", earlySignal},
    {"scanner_intelligence_alert", scannerIntelligence},
    {"trend_lifecycle_alert", trendLifecycle},
    {"smc_setup_alert", smcSetup},
    {"forecast_registry_alert", forecastRegistry},
    {"manual_trade_alert", manualTrade},
}};

std::string trimmedTextOf(const json& notice, const char* key) {
  const auto it = notice.find(key);
  if (it == notice.end()) return {};
  return std::string(values::trimSpace(values::valueText(*it)));
}

}  // namespace

std::string formatServerMessage(const texts::AppLocalizations& l10n, const json& notice) {
  if (!notice.is_object()) return {};
  // Trimmed, so blanks around a code do not stop it from matching; case still counts.
  const auto code = trimmedTextOf(notice, "message_code");
  const auto params = notice.find("message_params");
  // Parameters that are absent or not an object count as an empty map. Renderers then find
  // nothing, and those with required parameters fall back to the message.
  const json& map = params != notice.end() && params->is_object() ? *params : emptyObject();
  // Stays none for an unknown code or a renderer that gave up, and only then is "message" read.
  // The display filter below runs before the cut, so the limit counts the characters that are left
  // to show.
  Text text;
  for (const auto& row : kRows) {
    if (row.code != code) continue;
    text = row.render(Notice(l10n, map));
    break;
  }
  // A tile carries only so much of any text.
  // Controls and direction overrides never reach a label, from the server's text or a value.
  return common::cutToCodePoints(
      common::displayText(text ? *text : trimmedTextOf(notice, "message")), kAlertMessageLimit);
}

// Also used by the open interest renderers above. The code is upper-cased but not trimmed, so
// "new_longs" matches and " NEW_LONGS" does not. Null and unknown codes both read as neutral, so
// the label is never a raw code.
std::string oiQuadrantLabel(const texts::AppLocalizations& l10n, const json& value) {
  if (value.is_null()) return std::string(l10n.text(t::kQuadrantNeutral));
  const auto code = values::upperCase(values::valueText(value));
  if (code == "NEW_LONGS") return std::string(l10n.text(t::kQuadrantNewLongs));
  if (code == "LONG_LIQUIDATION") return std::string(l10n.text(t::kQuadrantLongLiquidation));
  if (code == "NEW_SHORTS") return std::string(l10n.text(t::kQuadrantNewShorts));
  if (code == "SHORT_COVERING") return std::string(l10n.text(t::kQuadrantShortCovering));
  return std::string(l10n.text(t::kQuadrantNeutral));
}

const char* serverMessageCode(int index) {
  // An index outside the table gives an empty string, never null, so the result can be read as
  // text without a test.
  if (index < 0 || index >= kServerMessageCodeCount) return "";
  // The codes are string literals, so data() ends in a zero byte and stays valid for the whole
  // run. A code made from part of a longer string would break that.
  return kRows[static_cast<std::size_t>(index)].code.data();
}

}  // namespace alerts
