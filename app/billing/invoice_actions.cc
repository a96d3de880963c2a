/*
 * Turns an invoice card's buttons into requests on the invoice's own path. Quote, cancel, hash and
 * payment checks are handed to the membership state together with a function that picks the notice
 * from the answer. Payment links and PDFs go straight through the session API, and their call
 * handles are kept here until they finish. Those answers then pass to the hooks that open a page,
 * save a file or show a message; an unset hook is skipped or leads to a message.
 */
#include "billing/invoice_actions.h"

#include <algorithm>
#include <utility>

#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "common/json_fields.h"
#include "common/server_links.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"

namespace billing {
namespace {

using nlohmann::json;
namespace t = premium_card_texts;

// The longest reference a file name carries, in characters.
constexpr std::size_t kMaxNamedReference = 100;

// Everything but Paypal maps to "stripe", so a further provider needs its own case here.
std::string_view providerSegment(PaymentProvider provider) {
  return provider == PaymentProvider::Paypal ? "paypal" : "stripe";
}

// The text is copied into the closure when the action starts; the answer itself is ignored.
MembershipState::Notice fixedNotice(const ::texts::TextRow& row, ::texts::Language language) {
  return [text = std::string(row.form(language))](const json&) {
    return std::optional<std::string>(text);
  };
}

}  // namespace

// Only the reference is encoded. The action is appended as it is, which lets callers pass two
// segments such as "paypal/check", so it must come from fixed words. Reference "INV7" with "quote"
// ends in "/INV7/quote".
std::string invoicePath(std::string_view reference, std::string_view action) {
  auto path = std::string(kPremiumInvoicesPath) + "/" + core::encodePathSegment(reference);
  if (!action.empty()) path += "/" + std::string(action);
  return path;
}

std::string invoicePdfFileName(std::string_view reference) {
  // The reference is the server's: nothing in it may lead the file out of the chosen folder.
  auto plain = common::displayText(reference);
  // Both kinds of separator become underscores: "A/1" gives "invoice-A_1.pdf".
  std::ranges::replace(plain, '/', '_');
  std::ranges::replace(plain, '\\', '_');
  return "invoice-" + common::cutToCodePoints(plain, kMaxNamedReference) + ".pdf";
}

core::ApiRequest invoicePdfRequest(std::string_view reference, std::string_view timeZone) {
  core::ApiRequest request{.method = "GET", .path = invoicePath(reference, "pdf")};
  request.query.emplace("timezone", std::string(timeZone));
  request.maxBodyBytes = kMaxInvoicePdfBytes;
  return request;
}

// The state is held by reference and has to outlive this object. The language is fixed here, so
// another language needs a new object.
InvoiceActions::InvoiceActions(MembershipState& state, core::SessionApi api,
                               ::texts::Language language, Hooks hooks)
    : state_(state), api_(std::move(api)), language_(language), hooks_(std::move(hooks)) {}

void InvoiceActions::retryQuote(std::string_view reference) {
  state_.act({.method = "POST", .path = invoicePath(reference, "quote")},
             fixedNotice(t::kQuoteReady, language_));
}

void InvoiceActions::cancel(std::string_view reference) {
  state_.act({.method = "DELETE", .path = invoicePath(reference)},
             fixedNotice(t::kInvoiceCancelled, language_));
}

void InvoiceActions::submitTransaction(std::string_view reference, std::string_view hash) {
  const auto trimmed = common::trimText(hash);
  // Returns before the state is touched, so a blank hash causes no request and no notice.
  if (trimmed.empty()) return;
  core::ApiRequest request{.method = "POST", .path = invoicePath(reference, "transaction")};
  request.body = nlohmann::ordered_json{{"transaction_hash", trimmed}};
  state_.act(std::move(request), fixedNotice(t::kTransactionSubmitted, language_));
}

void InvoiceActions::checkPayment(std::string_view reference, PaymentProvider provider) {
  const auto& row =
      provider == PaymentProvider::Paypal ? t::kPaypalNotConfirmed : t::kStripeNotConfirmed;
  state_.act({.method = "POST",
              .path = invoicePath(reference, std::string(providerSegment(provider)) + "/check")},
             [text = std::string(row.form(language_))](const json& answer) {
               // Only an invoice that still awaits payment gets the "not confirmed" text; any
               // other status yields no notice.
               return textOf(answer, "status") == "AWAITING_PAYMENT"
                          ? std::optional<std::string>(text)
                          : std::nullopt;
             });
}

// Finished handles are cleared out on each new call, so the list does not grow with every
// download. The answer handlers hold a plain this, which is why their handles must live in this
// object.
void InvoiceActions::keep(core::ApiCall call) {
  std::erase_if(calls_, [](const core::ApiCall& done) { return !done.pending(); });
  calls_.push_back(std::move(call));
}

// A cancelled call is not an error to the member and stays silent.
void InvoiceActions::tell(const platform::Failure& failure) {
  if (failure.kind == platform::Failure::Kind::Cancelled || !hooks_.message) return;
  hooks_.message(::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure));
}

void InvoiceActions::say(const ::texts::TextRow& row) {
  if (hooks_.message) hooks_.message(std::string(row.form(language_)));
}

void InvoiceActions::openPayment(std::string_view reference, PaymentProvider provider) {
  // Does nothing while a state action runs, although opening a page does not set the busy flag
  // itself.
  if (!api_.signedIn() || state_.busy()) return;
  core::ApiRequest request{
      .method = "POST",
      .path = invoicePath(reference, std::string(providerSegment(provider)) + "/link")};
  keep(api_.call(std::move(request), [this](platform::Result<json> answer) {
    if (!answer) return tell(answer.error());
    const auto& address = common::memberOrNull(*answer, "payment_url");
    // An address that is absent, not a string or not openable ends in the same message as a
    // browser that did not open.
    const auto page =
        address.is_string() ? common::openableServerLink(address.get<std::string>()) : std::nullopt;
    if (!page || !hooks_.openPage) return say(t::kPaymentPageNotOpened);
    // The browser's reply is not tied to calls_ and may come after this object is gone. The weak
    // pointer then fails to lock, and the reply is ignored.
    hooks_.openPage(*page, [alive = std::weak_ptr<InvoiceActions*>(self_)](bool opened) {
      const auto actions = alive.lock();
      if (actions && !opened) (*actions)->say(t::kPaymentPageNotOpened);
    });
  }));
}

void InvoiceActions::downloadPdf(std::string_view reference) {
  if (!api_.signedIn()) return;
  const auto request = invoicePdfRequest(reference, api_.session().fields().timeZone);
  // The file name is built now, since the reference is only a view and may no longer be valid when
  // the answer arrives.
  keep(api_.send(request, [this, name = invoicePdfFileName(reference)](
                              platform::Result<platform::HttpResponse> response) {
    if (!response) return tell(response.error());
    // Checked before the body is used, so that an error answer is never saved as a PDF.
    if (response->status >= 400) return tell(core::raiseApiError(*response));
    // Exactly 16,777,216 bytes still pass. A body that was cut off is refused whatever its length,
    // because the saved file would be incomplete.
    if (response->bodyCut || response->body.size() > kMaxInvoicePdfBytes)
      return say(t::kPdfTooLarge);
    if (!hooks_.saveFile) return;
    platform::SaveFileRequest save{
        .bytes = std::vector<std::uint8_t>(response->body.begin(), response->body.end()),
        .mimeType = "application/pdf",
        .suggestedName = name,
        .title = std::string(t::kInvoicePdf.form(language_)),
        .filterName = "PDF",
        .caption = {},
        .folder = {}};
    hooks_.saveFile(std::move(save), [alive = std::weak_ptr<InvoiceActions*>(self_)](
                                         platform::Result<std::optional<std::string>> saved) {
      const auto actions = alive.lock();
      // Closing the dialog without choosing a file is a success without a path, so only a real
      // failure is told.
      if (actions && !saved) (*actions)->tell(saved.error());
    });
  }));
}

}  // namespace billing
