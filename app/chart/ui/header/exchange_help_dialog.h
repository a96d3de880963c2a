#pragma once
// The dialog behind a panel's "Fix connection" button: why the exchange's data may be missing
// and how to point this desktop at a public DNS resolver. It changes nothing and starts no
// request; the panels' own retries bring the data back.

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

// Public resolvers named by the dialog.
inline constexpr char kDnsFirstAddress[] = "1.1.1.1";
inline constexpr char kDnsSecondAddress[] = "1.0.0.1";
inline constexpr char kDnsFirstHost[] = "one.one.one.one";
inline constexpr char kDnsSecondHost[] = "dns.google";

void showExchangeHelpDialog(common::ui::ModalHost& modals, texts::Language language);

}  // namespace chart::ui
