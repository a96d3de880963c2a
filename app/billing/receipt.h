#pragma once
// A paid invoice's receipt without its widgets: the request in the member's time zone, its rows
// as labelled values shown as the server sent them, the explorer page only when it is an https
// address, and the page's load.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace billing {

// The most credit notes a receipt shows.
inline constexpr std::size_t kMaxReceiptCreditNotes = 50;

core::ApiRequest receiptRequest(std::string_view reference, std::string_view timeZone);

struct ReceiptRow {
  std::string key;
  std::string label;
  std::string value;
  bool operator==(const ReceiptRow&) const = default;
};

struct Receipt {
  std::vector<ReceiptRow> rows;
  std::optional<std::string> explorer;   // the transaction's page, https only
  std::vector<std::string> creditNotes;  // one line each
};

Receipt readReceipt(const nlohmann::json& answer, std::string_view zoneName,
                    ::texts::Language language);

class ReceiptState {
 public:
  ReceiptState(core::SessionApi api, std::string reference, ::texts::Language language);
  ReceiptState(const ReceiptState&) = delete;
  ReceiptState& operator=(const ReceiptState&) = delete;

  // Nothing once the session that opened the receipt is gone: it was theirs.
  void load();
  bool loading() const { return status_.loading; }
  // Another sign-in, a sign-out or a workspace change came since the receipt was opened: what
  // showed and what was asked went, and it never loads again.
  bool expired() const { return expired_; }
  const std::optional<std::string>& errorText() const { return status_.errorText; }
  // The receipt of the last load while no failure stands.
  const Receipt* receipt() const { return receipt_ && !status_.errorText ? &*receipt_ : nullptr; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  core::SessionApi api_;
  std::string reference_;
  ::texts::Language language_;
  std::optional<Receipt> receipt_;
  cards::CardStatus status_{.loading = true, .errorText = std::nullopt};
  common::ChangeNotifier changed_;
  cards::LoadCycle cycle_;
  std::uint64_t generation_ = 0;
  bool expired_ = false;
  common::Subscription sessionChanges_;
};

}  // namespace billing
