#pragma once
// The rules a new password meets on the registration and access reset pages, with their texts:
// present, at least eight characters (blanks count: nothing is trimmed), and typed the same way
// twice.

#include <array>
#include <optional>
#include <string>

#include "common/texts/text_row.h"

namespace account {

namespace new_password_texts {
// clang-format off
inline constexpr texts::TextRow kTooShort{"new_password_too_short", "Password must be at least 8 characters", "Kata laluan mesti sekurang-kurangnya 8 aksara", "密码至少需要 8 个字符", "密碼至少需要 8 個字元"};
inline constexpr texts::TextRow kMismatch{"new_password_mismatch", "Passwords do not match", "Kata laluan tidak sepadan", "两次输入的密码不一致", "兩次輸入的密碼不一致"};
// clang-format on
inline constexpr std::array<const texts::TextRow*, 2> kAll = {&kTooShort, &kMismatch};
}  // namespace new_password_texts

inline constexpr size_t kMinPasswordCharacters = 8;

// The first rule the password breaks after it was found present: too short (in characters),
// then a confirmation that differs; none when it passes.
std::optional<const texts::TextRow*> newPasswordProblem(const std::string& password,
                                                        const std::string& confirmation);

}  // namespace account
