#pragma once
// The Market Confirmation card's filter sheet: the status chips, the symbol, the minimum
// confirmations and the order, chosen together on working values that live while the sheet is
// open. "Clear filters" resets the working values and keeps the sheet open; "Cancel" (or a tap
// outside) closes it with nothing; "Apply" hands the working values to the card.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"
#include "common/ui/controls/cards/card_controls.h"

namespace confirmation::ui {

// The statuses the sheet offers, in order.
inline constexpr const char* kSheetStatuses[] = {"ALL",        "CONFIRMED", "DEVELOPING", "WATCH",
                                                 "CONFLICTED", "MIXED",     "STALE"};
// The minimum confirmations offered, in order ("All" for 0).
inline constexpr int kMinimumChoices[] = {0, 3, 4, 5, 6, 8};

struct ConfirmationSheetValues {
  std::string status = "ALL";
  std::string symbol = "ALL";
  bool userPickedSymbol = false;
  int minConfirmations = 3;
  int sort = 2;  // the index of the order: strongest, newest, symbol
  bool operator==(const ConfirmationSheetValues&) const = default;
};

// What "Clear filters" leaves: every status and symbol, 3+, by symbol, the symbol counted as
// picked.
ConfirmationSheetValues clearedSheetValues();

class ConfirmationFilterSheet : public Gtk::Box {
 public:
  struct Labels {
    std::function<std::string(const std::string& status)> status;
    std::function<std::string(const std::string& symbol)> symbol;  // display form
    std::vector<std::string> sorts;                                // by index
  };
  // `symbols`: the options of the filter bar (without "ALL"). `close` hears the working values
  // on Apply, none on Cancel.
  using Close = std::function<void(std::optional<ConfirmationSheetValues>)>;
  ConfirmationFilterSheet(const ::texts::AppLocalizations& texts, Labels labels,
                          std::vector<std::string> symbols, ConfirmationSheetValues values,
                          Close close);

  const ConfirmationSheetValues& values() const { return values_; }

 private:
  void rebuild();

  const ::texts::AppLocalizations& texts_;
  Labels labels_;
  std::vector<std::string> symbols_;
  ConfirmationSheetValues values_;
  Close close_;
  Gtk::Box* content_ = nullptr;
  sigc::connection pending_;
};

// The label of a minimum choice: "All" for 0, else the number and "+".
std::string minimumLabel(const ::texts::AppLocalizations& texts, int minimum);

}  // namespace confirmation::ui
