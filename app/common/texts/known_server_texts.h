/*
 * Pairs fixed strings from the server and the network layer with catalogue keys in one
 * compile-time table. Some entries are full sentences, others codes such as network_unavailable. A
 * row carries no translation, only the key, so wording in the four languages can change without
 * touching this table. The sentence on the left must stay as it is sent, even where the catalogue
 * words it differently: "2FA code resent" leads to twoFactorCodeResent, whose English text is
 * "Code resent successfully".
 */
#pragma once
// English sentences of the server and the network layer that the localiser knows, tested in
// this order by exact, case-sensitive equality; a row with two texts answers for either.

#include <string_view>

#include "common/texts/text_catalogue.h"

namespace texts {

// Rows are filled by position, so the order of these fields matters. The views point at string
// literals, which live as long as the program, so a row owns nothing. A third sentence for the
// same message needs a row of its own.
struct KnownServerText {
  // Holds the whole sentence, not a prefix: "Record fetch not supported for scanner_summary" does
  // not cover the same sentence with another table name.
  std::string_view text;
  // Check for empty before comparing, because an empty input would equal the empty view of a row
  // with one text. "Access token expired" and "Invalid session" share a row and both give
  // sessionExpired.
  std::string_view alsoText;  // empty when the row has one text
  // Names a catalogue row by its key, so renaming a key there means changing it here too.
  TextId message;
};

// clang-format off
inline constexpr KnownServerText kKnownServerTexts[] = {
  {"network_unavailable", {}, "noInternetConnection"},
  {"request_timeout", {}, "requestTimedOut"},
  {"app_release_invalid", {}, "releaseInvalid"},
  {"app_release_duplicate", {}, "releaseDuplicate"},
  {"app_release_not_found", {}, "releaseNotFound"},
  {"api_region_invalid", {}, "apiServerInvalid"},
  {"api_region_duplicate", {}, "apiServerDuplicate"},
  {"api_region_not_found", {}, "apiServerNotFound"},
  {"User account is locked. Contact administrator.", {}, "accountLocked"},
  {"User account is inactive. Contact administrator.", {}, "accountInactive"},
  {"User account is pending administrator approval.", {}, "accountPendingApproval"},
  {"User account is locked after 3 failed login attempts.", {}, "accountLockedAfterAttempts"},
  {"Administrator access required", {}, "administratorAccessRequired"},
  {"Administrators cannot deactivate their own account.", {}, "administratorSelfDeactivation"},
  {"Invalid or expired account reset code", {}, "resetCodeInvalid"},
  {"Password was used recently. Choose a different password.", {}, "passwordUsedRecently"},
  {"Account access reset successfully", {}, "passwordResetDone"},
  {"If the account exists, a reset code was sent.", {}, "resetCodeSent"},
  {"Access token expired", "Invalid session", "sessionExpired"},
  {"invalid_binance_coin", "This coin is either new or not listed in the Binance Exchange", "coinNewOrNotListed"},
  {"unable_to_verify_binance_futures", {}, "unableToVerifyBinanceFutures"},
  {"Email already registered", {}, "emailAlreadyRegistered"},
  {"Incorrect email or password", {}, "incorrectEmailOrPassword"},
  {"2FA code sent to your email", {}, "twoFactorCodeSent"},
  {"2FA code resent", {}, "twoFactorCodeResent"},
  {"Unable to send 2FA code. Please try again later.", {}, "twoFactorCodeNotSent"},
  {"Invalid or expired 2FA code", {}, "twoFactorCodeInvalid"},
  {"User not found", {}, "userNotFound"},
  {"Invalid token", {}, "tokenInvalid"},
  {"Invalid timezone", {}, "timezoneInvalid"},
  {"Invalid date format. Expected YYYY-MM-DD", {}, "dateFormatInvalid"},
  {"Password updated successfully", {}, "passwordUpdated"},
  {"Coin deleted successfully", {}, "coinDeleted"},
  {"Coin not found or not owned by user", {}, "coinNotFoundOrNotOwned"},
  {"Invalid table name", {}, "tableNameInvalid"},
  {"Record fetch not supported for scanner_summary", {}, "recordFetchNotSupported"},
  {"Record not found", {}, "recordNotFound"},
  {"No closed trades on this date.", {}, "noClosedTrades"},
  {"Error generating report", {}, "reportGenerationFailed"},
  {"Token missing", {}, "tokenMissing"},
  {"Unauthorized Access or Token Expired", {}, "unauthorizedOrTokenExpired"},
  {"Field required", "value is not a valid email address", "validationFailed"},
  {"Invalid email address", {}, "enterValidEmail"},
  {"Unsupported contact attachment type", {}, "attachmentTypeUnsupported"},
  {"Contact attachment must be 5 MB or smaller", {}, "attachmentTooLarge"},
  {"Contact support is not configured", {}, "contactSupportNotConfigured"},
};
// clang-format on

}  // namespace texts
