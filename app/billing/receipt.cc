/*
 * Builds the request for one receipt, turns its JSON answer into labelled rows and holds the state
 * of the page's load. ReceiptState::load gives the request and readReceipt to the load cycle, and
 * the parsed result lands in receipt_. The cycle shares status_ with the accessors, and changes
 * reach listeners through changed_. The session generation taken at construction ties the state to
 * one session; once another generation is seen, the state expires for good.
 */
#include "billing/receipt.h"

#include <utility>

#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/server_links.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/texts/server_date_format.h"
#include "core/session/session_state.h"

namespace billing {

using nlohmann::json;
namespace t = premium_card_texts;

namespace {

// Values joined by one space, the missing ones left out.
std::string joined(std::initializer_list<std::string> parts, std::string_view between = " ") {
  std::string text;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    // The separator goes in only after something has been written, so {"", "USD"} gives "USD" with
    // no leading space.
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

}  // namespace

core::ApiRequest receiptRequest(std::string_view reference, std::string_view timeZone) {
  core::ApiRequest request{.method = "GET",
                           .path = "/company/receipts/" + core::encodePathSegment(reference)};
  request.query.emplace("timezone", std::string(timeZone));
  return request;
}

Receipt readReceipt(const json& answer, std::string_view zoneName, ::texts::Language language) {
  Receipt receipt;
  const auto date = [&](std::string_view member) {
    return ::texts::formatServerDateTime(common::memberOrNull(answer, member), zoneName, language);
  };
  const auto add = [&](std::string key, const ::texts::TextRow& label, std::string value) {
    // Every row passes through here, so a field with nothing to show leaves no bare label behind.
    if (value.empty()) return;
    receipt.rows.push_back({.key = "receipt_" + std::move(key),
                            .label = std::string(label.form(language)),
                            .value = std::move(value)});
  };
  const auto asset = shownMember(answer, "asset");
  add("number", t::kReceiptNumber, shownMember(answer, "receipt_number"));
  add("member", t::kReceiptMember,
      joined({shownMember(answer, "member_name"), shownMember(answer, "member_email")}, " · "));
  // With only one of the two dates present, that date stands alone without the dash.
  add("period", t::kReceiptPeriod, joined({date("period_start"), date("period_end")}, " – "));
  add("billed", t::kReceiptBilled,
      joined({shownMember(answer, "billing_currency"), shownMember(answer, "billing_amount")}));
  add("paid", t::kReceiptPaid, joined({shownMember(answer, "paid_asset_amount"), asset}));
  // Tested before joining: the asset alone would make the joined text non-empty, and add would
  // then keep a row without an amount.
  if (!shownMember(answer, "overpaid_asset_amount").empty())
    add("overpaid", t::kReceiptOverpaid,
        joined({shownMember(answer, "overpaid_asset_amount"), asset}));
  add("rate", t::kReceiptRate, shownMember(answer, "exchange_rate"));
  add("network", t::kReceiptNetwork, shownMember(answer, "network_name"));
  // A hash is shown whole: it is what the member compares with the wallet's.
  add("transaction", t::kReceiptTransaction, common::displayText(textOf(answer, "transaction_id")));
  add("verified", t::kReceiptVerified, date("verified_at"));
  const auto& explorer = common::memberOrNull(answer, "explorer_url");
  // The type is checked first because get<std::string>() throws on a JSON value that is not a
  // string.
  if (explorer.is_string())
    receipt.explorer = common::openableServerLink(explorer.get<std::string>());
  const auto& notes = common::memberOrNull(answer, "credit_notes");
  if (notes.is_array())
    for (const auto& note : notes) {
      if (!note.is_object()) continue;
      // The cap counts lines already added, so entries skipped for not being objects do not use it
      // up.
      if (receipt.creditNotes.size() == kMaxReceiptCreditNotes) break;
      // Amount and currency are joined by a space first, so they form one part of the dotted line,
      // as in "CN-7 · 5 USD · Refund".
      const auto amount = joined({shownMember(note, "amount"), shownMember(note, "currency")});
      receipt.creditNotes.push_back(joined(
          {shownMember(note, "credit_note_number"), amount, shownMember(note, "reason")}, " · "));
    }
  return receipt;
}

ReceiptState::ReceiptState(core::SessionApi api, std::string reference, ::texts::Language language)
    : api_(std::move(api)),
      reference_(std::move(reference)),
      language_(language),
      cycle_(api_, status_, "receipt",
             {.changed = [this] { changed_.notify(); },
              .errorText =
                  [language](const platform::Failure& failure) {
                    return ::texts::localizeErrorMessage(::texts::localizationsFor(language),
                                                         failure);
                  }}) {
  // Taken before observing, so the callback has a value to compare with from its first run.
  generation_ = api_.session().generation();
  sessionChanges_ = api_.session().observe([this] {
    // A notification that leaves the generation unchanged is ignored, and expired_ lets the
    // clearing below run only once.
    if (expired_ || api_.session().generation() == generation_) return;
    expired_ = true;
    // The cycle is stopped first, then the receipt and status are emptied; listeners are told
    // last, so they read the final state.
    cycle_.stop();
    receipt_.reset();
    status_ = {.loading = false, .errorText = std::nullopt};
    changed_.notify();
  });
}

void ReceiptState::load() {
  if (expired_) return;
  // Copied because the parsing callback runs after this method may have returned. The same zone
  // goes into the request and into the formatting of its dates, even if the session's zone changes
  // in between.
  const std::string zone = api_.session().fields().timeZone;
  cycle_.fetch<Receipt>(
      receiptRequest(reference_, zone),
      [zone, language = language_](json&& answer) -> platform::Result<Receipt> {
        return readReceipt(answer, zone, language);
      },
      [this](Receipt receipt) { receipt_ = std::move(receipt); });
}

}  // namespace billing
