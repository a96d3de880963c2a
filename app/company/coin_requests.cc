/*
 * Reads the server's list of coin requests, words each request's status, and runs the page's two
 * calls: a GET-like load and a POST send. Each load takes a number from `asked_`, and `shown_`
 * keeps the number of the last list applied, which is how a late answer is recognised. A send that
 * succeeds starts a load and stays in progress until that load, or a later one, has answered.
 * Observers are notified after each change of state.
 */
#include "company/coin_requests.h"

#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/texts/server_date_format.h"
#include "company/coin_requests_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace ct = coin_texts;

constexpr char kPath[] = "/company/coin-requests";

// A null is answered here and never reaches `textOrJson`, so it becomes the empty text.
std::string plainText(const json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

std::string form(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

platform::Result<std::vector<CoinRequest>> readCoinRequests(const json& body) {
  if (!body.is_object())
    return std::unexpected(platform::Failure::plain("coin requests are not an object"));
  std::vector<CoinRequest> out;
  // An object whose "requests" is no array reads as an empty list; a body that is not an object is
  // the one failure.
  const auto& list = common::memberOrNull(body, "requests");
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    // The limit counts kept entries, not those skipped: three non-objects followed by 600 objects
    // still give the first 500 objects.
    if (out.size() == kCoinRequestLimit) break;
    if (!entry.is_object()) continue;
    CoinRequest request;
    request.id = plainText(common::memberOrNull(entry, "id"));
    request.symbol = plainText(common::memberOrNull(entry, "symbol"));
    request.status = common::textOrNone(entry, "status").value_or("");
    // The boolean true is needed; a 1 or the text "true" leaves the flag false.
    request.autoApproved = common::memberOrNull(entry, "auto_approved") == json(true);
    request.declineReason =
        common::trimText(common::textOrNone(entry, "decline_reason").value_or(""));
    request.createdAt = common::textOrNone(entry, "created_at");
    out.push_back(std::move(request));
  }
  return out;
}

nlohmann::ordered_json coinRequestBody(const std::string& symbol, const std::string& note) {
  nlohmann::ordered_json body{{"symbol", symbol}};
  if (auto trimmed = common::trimText(note); !trimmed.empty()) body["note"] = std::move(trimmed);
  return body;
}

std::string coinRequestSentText(::texts::Language language, const json& answer,
                                const std::string& sentSymbol) {
  const auto& given = common::memberOrNull(answer, "symbol");
  const auto symbol = given.is_null() ? sentSymbol : plainText(given);
  // Tested before the status, so an existing request that is already APPROVED still reads as
  // already requested. An answer without "created" goes on to the status.
  if (common::memberOrNull(answer, "created") == json(false))
    return symbol + form(ct::kAlready, language);
  if (common::textOrNone(answer, "status") == "APPROVED")
    return symbol + form(ct::kAdded, language);
  return symbol + form(ct::kRequested, language);
}

std::string coinRequestStatusText(::texts::Language language, const CoinRequest& request) {
  if (request.status == "APPROVED")
    return form(request.autoApproved ? ct::kAutoApproved : ct::kAddedStatus, language);
  // Any status but the two known ones, the empty one included, shows as waiting.
  if (request.status != "DECLINED") return form(ct::kWaiting, language);
  if (request.declineReason.empty()) return form(ct::kNotAdded, language);
  return form(ct::kNotAddedPrefix, language) + request.declineReason;
}

std::string coinRequestSubtitle(::texts::Language language, const CoinRequest& request,
                                const std::string& zone) {
  return coinRequestStatusText(language, request) + " · " +
         (request.createdAt ? ::texts::formatServerDateTime(*request.createdAt, zone, language)
                            : std::string());
}

CoinRequestsState::CoinRequestsState(core::SessionApi api, ::texts::Language language,
                                     std::function<void(const std::string&)> message)
    : api_(std::move(api)), language_(language), message_(std::move(message)) {}

void CoinRequestsState::load() {
  if (!api_.signedIn()) return;
  loading_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.path = kPath;
  // The callback keeps its own copy of the number, since `asked_` moves on with the next load.
  const auto number = ++asked_;
  // A newer load drops the one running: an older list never replaces a newer one.
  loadCall_ = api_.call(std::move(request), [this, number](platform::Result<json> answer) {
    auto list = answer
                    ? readCoinRequests(*answer)
                    : platform::Result<std::vector<CoinRequest>>(std::unexpected(answer.error()));
    // If load 2 was applied first, `shown_` is 2 and an answer to load 1 stops here.
    if (number < shown_) return;
    if (list) {
      shown_ = number;
      requests_ = std::move(*list);
      loadError_.reset();
    } else if (list.error().kind != platform::Failure::Kind::Cancelled) {
      // A failure leaves `requests_` and `shown_` alone, so the previous list stays beside the
      // error; a cancelled call sets no error.
      loadError_ =
          ::texts::localizeErrorMessage(::texts::localizationsFor(language_), list.error());
    }
    if (number == asked_) {
      loading_ = false;
      // A list that failed to load ends the send too. The test is "at least" because another load
      // may replace the awaited one: a send waiting for 4 is released by 5.
      if (reloadAfterSend_ != 0 && number >= reloadAfterSend_) {
        reloadAfterSend_ = 0;
        sending_ = false;
      }
    }
    changed_.notify();
  });
}

bool CoinRequestsState::send(const std::string& typed, const std::string& note,
                             std::function<void()> sent) {
  const auto symbol = common::upperCaseText(common::trimText(typed));
  if (!api_.signedIn() || symbol.empty() || sending_) return false;
  sending_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "POST";
  request.path = kPath;
  request.body = coinRequestBody(symbol, note);
  sendCall_ = api_.call(
      std::move(request), [this, symbol, sent = std::move(sent)](platform::Result<json> answer) {
        if (!answer) {
          if (answer.error().kind != platform::Failure::Kind::Cancelled && message_)
            message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_),
                                                   answer.error()));
        } else {
          if (message_) message_(coinRequestSentText(language_, *answer, symbol));
          if (sent) sent();
          load();
          // The send ends with the list read after it.
          if (loading_) {
            // When `load()` has started a read, `asked_` is its number. Returning here keeps
            // `sending_` set, so a second send is refused until the list is in.
            reloadAfterSend_ = asked_;
            changed_.notify();
            return;
          }
        }
        // Reached after a failed send, where `sent` has not run and the page keeps its fields, or
        // when no load is in progress.
        sending_ = false;
        changed_.notify();
      });
  return true;
}

}  // namespace company
