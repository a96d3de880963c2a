#pragma once
// One invoice's card without its widgets: the title, reference and state, then its items top to
// bottom (lines, the payment block, the buttons of the actions the invoice permits), each with
// the key its control carries. The server's flags decide what is offered; amounts are shown as
// they came.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace billing {

enum class InvoiceAction {
  Pdf,
  Receipt,
  PayStripe,
  CheckStripe,
  PayPaypal,
  CheckPaypal,
  SubmitTransaction,
  RetryQuote,
  Cancel,
  CopyAddress,
  CopyMemo,
};

struct InvoiceCardItem {
  enum class Kind { Text, Bold, Selectable, Button };
  Kind kind = Kind::Text;
  std::string text;  // the line, or the button's label
  std::string key;   // empty for an item without one
  std::optional<InvoiceAction> action{};
  bool disabledWhileBusy = false;
  bool besidePrevious = false;  // on the row of the item before it
  std::string copied{};         // what a copy button puts on the clipboard
};

struct InvoiceCard {
  std::string key;
  std::string title;
  std::string reference;
  std::string status;
  std::vector<InvoiceCardItem> items;

  // The actions offered, top to bottom.
  std::vector<InvoiceAction> actions() const;
  const InvoiceCardItem* find(InvoiceAction action) const;
};

InvoiceCard invoiceCard(const nlohmann::json& invoice, std::string_view zoneName,
                        ::texts::Language language);

}  // namespace billing
