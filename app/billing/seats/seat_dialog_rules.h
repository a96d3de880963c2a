#pragma once
// What the credit-note and end-date dialogs accept and return, without their widgets. Amounts
// read as decimals only when written as digits with one optional point (no sign, no comma);
// days read as whole numbers with an optional sign, none beyond 32 bits. A password is kept
// exactly as typed and goes only into the entry handed back to the caller.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace billing {

inline constexpr std::size_t kSeatReasonMaxChars = 500;
inline constexpr std::size_t kSeatReasonMinChars = 5;

inline constexpr char kSeatActionNone[] = "NONE";
inline constexpr char kSeatActionShorten[] = "SHORTEN";
inline constexpr char kSeatActionEnd[] = "END";

// True when the trimmed text is digits with at most one point and is above 0.
bool isPositiveDecimal(std::string_view text);
// The trimmed text as a whole number with an optional sign; none when it is not one or does not
// fit 32 bits.
std::optional<int> readWholeDays(std::string_view text);
// The text without blanks at either end.
std::string trimmedText(std::string_view text);
// Characters (not bytes) of UTF-8 text.
std::size_t characterCount(std::string_view text);
// The text cut to `limit` characters.
std::string firstCharacters(std::string_view text, std::size_t limit);

struct CreditNoteForm {
  bool offerSeatActions = false;
  bool hasPassword = false;
  std::string amount;
  std::string reason;
  std::string seatAction = kSeatActionNone;
  std::string days;
  std::string password;
};

struct CreditNoteEntry {
  std::string amount;  // trimmed, otherwise as typed
  std::string reason;  // trimmed
  std::string seatAction;
  std::optional<int> seatDays;  // only with SHORTEN
  std::string password;         // as typed; empty without a password
};

bool canIssueCreditNote(const CreditNoteForm& form);
// The entry the confirm button returns; none while the form is not valid.
std::optional<CreditNoteEntry> creditNoteEntry(const CreditNoteForm& form);

struct SeatEndDateForm {
  bool hasPassword = false;
  std::string days;
  std::string reason;
  std::string password;
};

struct SeatAdjustmentEntry {
  int days = 0;  // never 0; below 0 brings the end date forward
  std::string reason;
  std::string password;
};

bool canSaveSeatAdjustment(const SeatEndDateForm& form);
std::optional<SeatAdjustmentEntry> seatAdjustmentEntry(const SeatEndDateForm& form);

// What a payment can still be credited: paid (else quoted, else 0) less credited (else 0), with
// eight decimals and no trailing zeros or point. Figures that are no finite decimal, or beyond
// 10^15, read as 0.
std::string creditableRemainder(const nlohmann::json& payment);

}  // namespace billing
