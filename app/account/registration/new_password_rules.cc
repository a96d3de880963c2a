/*
 * Length is tested before equality, so "abc" confirmed as "abd" reports kTooShort; "abcdefgh"
 * confirmed as "abcdefgx" passes the length test and reports kMismatch.
 */
#include "account/registration/new_password_rules.h"

#include "common/text_utilities.h"

namespace account {

std::optional<const texts::TextRow*> newPasswordProblem(const std::string& password,
                                                        const std::string& confirmation) {
  if (common::codePointCount(password) < kMinPasswordCharacters)
    return &new_password_texts::kTooShort;
  if (password != confirmation) return &new_password_texts::kMismatch;
  return std::nullopt;
}

}  // namespace account
