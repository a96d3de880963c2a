/*
 * Words a server error code by looking it up in kErrorCodeMessages, whose row gives both a text id
 * and a shape. errorCodeMessages finds the row, and buildMessage uses the shape to decide which
 * params are read and under which placeholder names they go into the text. The params are JSON of
 * uncertain type, so they are read through integerParam and textParam, which turn a missing or odd
 * value into 0 or none instead of throwing. A code with no row still gets a sentence when it
 * starts with "http_".
 */
#include "common/texts/error_code_messages.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/text_utilities.h"
#include "common/texts/error_code_table.h"
#include "common/texts/server_date_format.h"

namespace texts {
namespace {

// Treats a JSON null like a missing key, and params that are no object like empty ones, so callers
// have one absent case. The pointer leads into params and is good only while params lives
// unchanged.
const nlohmann::json* findParam(const nlohmann::json& params, std::string_view name) {
  if (!params.is_object()) return nullptr;
  const auto at = params.find(std::string(name));
  if (at == params.end() || at->is_null()) return nullptr;
  return &*at;
}

// to_chars gives the shortest digits that read back as the same double and ignores the locale, so
// 20.0 becomes "20" where dump() would write "20.0". No double needs more than 24 characters in
// this form, so the buffer cannot run out.
std::string numberText(double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

std::string fieldLabel(const AppLocalizations& texts, const std::string& field) {
  if (field == "name") return std::string(texts.text("fieldLabelName"));
  if (field == "subject") return std::string(texts.text("fieldLabelSubject"));
  if (field == "description") return std::string(texts.text("fieldLabelDescription"));
  return field;
}

// The dated sentence needs both times. With either one absent, the row's own text is used, which
// takes only the limit.
std::string coinDeletionMessage(const AppLocalizations& texts, const ApiErrorInfo& error,
                                TextId firstForm) {
  const auto next = textParam(error.params, "next_allowed_at");
  const auto last = textParam(error.params, "last_change_at");
  if (!next || !last) {
    return texts.text(firstForm, {{"removalLimit", integerParam(error.params, "limit")}});
  }
  const auto zone = textParam(error.params, "timezone").value_or("UTC");
  const auto language = texts.language();
  return texts.text("coinChangeLimitExceeded",
                    {{"nextAllowedAt", formatServerDateTime(*next, zone, language)},
                     {"lastChangeAt", formatServerDateTime(*last, zone, language)}});
}

std::string buildMessage(const AppLocalizations& texts, const ErrorCodeRow& row,
                         const ApiErrorInfo& error, std::string_view siteCompanyName) {
  const auto& p = error.params;
  // A missing param becomes empty text, so the sentence is still built, with nothing in that
  // place.
  const auto text = [&](std::string_view name) { return textParam(p, name).value_or(""); };
  switch (row.shape) {
    case CodeMessage::Fixed:
      return std::string(texts.text(row.text));
    case CodeMessage::Count: {
      const auto count = integerParam(p, "count");
      // The same number goes in under both names, so rows whose texts use either placeholder can
      // share this shape.
      return texts.text(row.text, {{"attemptsLeft", count}, {"maxCoins", count}});
    }
    case CodeMessage::Symbol:
      return texts.text(row.text, {{"symbol", text("symbol")}});
    case CodeMessage::CoinDeletionLimit:
      return coinDeletionMessage(texts, error, row.text);
    case CodeMessage::FieldLength:
      return texts.text(row.text, {{"fieldLabel", fieldLabel(texts, text("field"))},
                                   {"minimum", integerParam(p, "minimum")},
                                   {"maximum", integerParam(p, "maximum")}});
    case CodeMessage::CoinUnlisted: {
      const auto reason = text("reason");
      const auto trimmed = common::trimAscii(reason);
      // A reason of blanks only counts as none, which avoids a sentence that announces a reason
      // and gives nothing.
      if (trimmed.empty()) return texts.text(row.text, {{"symbol", text("symbol")}});
      return texts.text("coinNoLongerOfferedWithReason",
                        {{"symbol", text("symbol")}, {"reason", trimmed}});
    }
    case CodeMessage::SiteAccessDenied: {
      auto company = text("company");
      if (common::trimAscii(company).empty()) company = std::string(siteCompanyName);
      return texts.text(row.text, {{"companyName", company}});
    }
    case CodeMessage::TradeAlreadyOpen:
      return texts.text(row.text, {{"symbol", text("symbol")}, {"tradeId", text("trade_id")}});
    case CodeMessage::TradeSymbolNotConfigured:
      return texts.text(row.text,
                        {{"symbol", text("symbol")}, {"placeName", texts.text("myCoinsPlace")}});
    case CodeMessage::StopLossBeyondLiquidation:
      return texts.text(row.text, {{"leverage", text("leverage")},
                                   {"liquidationPrice", text("liquidation_price")}});
    case CodeMessage::ReportRange:
      return texts.text(row.text, {{"maxDays", textParam(p, "max_days").value_or("366")}});
  }
  // Every listed shape returns inside the switch; this return covers a value outside the
  // enumerators.
  return std::string(texts.text(row.text));
}

}  // namespace

std::int64_t integerParam(const nlohmann::json& params, std::string_view name) {
  const auto* value = findParam(params, name);
  if (!value) return 0;
  // Above the signed range an unsigned number is out of range: read as absent (0).
  if (value->is_number_unsigned() &&
      value->get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return 0;
  // nlohmann reports unsigned numbers as integers too, so the range check above has to come first;
  // a larger value would wrap to a negative here.
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_number_float()) {
    const double d = std::trunc(value->get<double>());
    // Outside the 64-bit range (or NaN) there is no integer part worth showing.
    if (!(d > -9.2e18 && d < 9.2e18)) return 0;
    // The bounds lie just inside the signed 64-bit limits (about 9.22e18), so this cast is
    // defined. 7.9 gives 7 and -7.9 gives -7.
    return static_cast<std::int64_t>(d);
  }
  const auto text = value->is_string() ? value->get<std::string>() : value->dump();
  const auto digits = common::trimAscii(text);
  std::int64_t out = 0;
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over: " +12 " reads
  // as 12.
  const auto* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
  const auto* last = digits.data() + digits.size();
  const auto [end, ec] = std::from_chars(first, last, out);
  // The whole text must be one number in range: "12.5" stops at the point and gives 0, as do
  // "true" and an overflowing run.
  if (ec != std::errc() || end != last || first == last) return 0;
  return out;
}

std::optional<std::string> textParam(const nlohmann::json& params, std::string_view name) {
  const auto* value = findParam(params, name);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // Unsigned is tested before integer because both tests hold for an unsigned value, and the
  // signed read would spoil one above the signed range.
  if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
  if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
  if (value->is_number_float()) return numberText(value->get<double>());
  return value->dump();
}

std::optional<std::string> errorCodeMessages(const AppLocalizations& texts,
                                             const ApiErrorInfo& error,
                                             std::string_view siteCompanyName) {
  for (const auto& row : kErrorCodeMessages) {
    if (row.code == error.code) return buildMessage(texts, row, error, siteCompanyName);
  }
  constexpr std::string_view kHttpPrefix = "http_";
  if (!error.code.starts_with(kHttpPrefix)) return std::nullopt;
  // The status_code param wins over the code's own tail; without it, "http_503" gives "503".
  const auto status =
      textParam(error.params, "status_code").value_or(error.code.substr(kHttpPrefix.size()));
  return texts.text("requestFailedWithStatus", {{"status", status}});
}

}  // namespace texts
