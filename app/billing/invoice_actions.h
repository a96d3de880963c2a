#pragma once
// What an invoice card's buttons do, without the widgets: the quote, the transaction hash, the
// PayPal and Stripe checks and the cancel run under the page's busy flag and reload it; the
// payment pages and the PDF run beside them. Every request names the invoice by its reference
// as one encoded path segment. A payment page opens only when it is an https address with a
// host; the PDF is bounded in size and saved under a plain file name. Main-loop thread only;
// answers after this is gone are dropped with it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/membership_state.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/desktop/plugin_call.h"
#include "platform/storage/file_saving.h"

namespace billing {

// A longer PDF answer fails and nothing is saved.
inline constexpr std::size_t kMaxInvoicePdfBytes = 16 * 1024 * 1024;

enum class PaymentProvider { Paypal, Stripe };

// The path of an invoice or of one of its actions ("" for the invoice itself, "quote", ...).
std::string invoicePath(std::string_view reference, std::string_view action = {});
// "invoice-" + reference + ".pdf" as one plain file name: no folder separators, no controls.
std::string invoicePdfFileName(std::string_view reference);
core::ApiRequest invoicePdfRequest(std::string_view reference, std::string_view timeZone);

class InvoiceActions {
 public:
  struct Hooks {
    std::function<void(const std::string&)> message{};
    // Opens an https address in the browser; `done` once the browser was asked.
    std::function<void(const std::string& url, std::function<void(bool)> done)> openPage{};
    // The save dialog: the written path, none when the member cancelled.
    using SaveFile = std::function<void(platform::SaveFileRequest,
                                        platform::Callback<std::optional<std::string>>)>;
    SaveFile saveFile{};
  };

  InvoiceActions(MembershipState& state, core::SessionApi api, ::texts::Language language,
                 Hooks hooks);
  InvoiceActions(const InvoiceActions&) = delete;
  InvoiceActions& operator=(const InvoiceActions&) = delete;

  void retryQuote(std::string_view reference);
  void cancel(std::string_view reference);
  // The dialog's text, trimmed; a blank one sends nothing.
  void submitTransaction(std::string_view reference, std::string_view hash);
  void checkPayment(std::string_view reference, PaymentProvider provider);
  // Asks for the provider's page and opens it; no busy flag, no reload.
  void openPayment(std::string_view reference, PaymentProvider provider);
  void downloadPdf(std::string_view reference);

 private:
  void keep(core::ApiCall call);
  void tell(const platform::Failure& failure);
  void say(const ::texts::TextRow& row);

  MembershipState& state_;
  core::SessionApi api_;
  ::texts::Language language_;
  Hooks hooks_;
  std::vector<core::ApiCall> calls_;  // the pages and PDFs in flight
  std::shared_ptr<InvoiceActions*> self_ = std::make_shared<InvoiceActions*>(this);
};

}  // namespace billing
