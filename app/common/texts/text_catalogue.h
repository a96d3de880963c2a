#pragma once
// Every keyed text of the client, compiled in: the family tables joined into one array, and
// TextId, a key checked and resolved while compiling, so a misspelt key fails the build.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "common/texts/account_texts.h"
#include "common/texts/admin_texts.h"
#include "common/texts/billing_texts.h"
#include "common/texts/coin_texts.h"
#include "common/texts/company_settings_texts.h"
#include "common/texts/error_texts.h"
#include "common/texts/general_texts.h"
#include "common/texts/group_texts.h"
#include "common/texts/membership_texts.h"
#include "common/texts/text_row.h"

namespace texts {

struct TextFamily {
  std::string_view name;
  std::span<const TextRow> rows;
};

inline constexpr TextFamily kTextFamilies[] = {
    {"general", kGeneralTexts},
    {"account", kAccountTexts},
    {"membership", kMembershipTexts},
    {"company settings", kCompanySettingsTexts},
    {"groups", kGroupTexts},
    {"billing", kBillingTexts},
    {"coins", kCoinTexts},
    {"administration", kAdminTexts},
    {"errors", kErrorTexts},
};

namespace detail {

template <std::size_t... N>
consteval auto joinTables(const TextRow (&... tables)[N]) {
  std::array<TextRow, (N + ...)> all{};
  auto out = all.begin();
  ((out = std::copy(std::begin(tables), std::end(tables), out)), ...);
  return all;
}

}  // namespace detail

inline constexpr auto kAllTexts =
    detail::joinTables(kGeneralTexts, kAccountTexts, kMembershipTexts, kCompanySettingsTexts,
                       kGroupTexts, kBillingTexts, kCoinTexts, kAdminTexts, kErrorTexts);

consteval bool keysAreUnique() {
  for (std::size_t i = 0; i < kAllTexts.size(); ++i) {
    for (std::size_t j = i + 1; j < kAllTexts.size(); ++j) {
      if (kAllTexts[i].key == kAllTexts[j].key) return false;
    }
  }
  return true;
}
static_assert(keysAreUnique(), "a text key stands in two rows");

consteval std::size_t indexOfTextKey(std::string_view key) {
  for (std::size_t i = 0; i < kAllTexts.size(); ++i) {
    if (kAllTexts[i].key == key) return i;
  }
  throw "unknown text key";  // only ever evaluated while compiling: the build fails
}

// A key of the catalogue; written as a string literal where a text is asked for.
class TextId {
 public:
  template <std::size_t N>
  consteval TextId(const char (&key)[N]) : index_(indexOfTextKey({key, N - 1})) {}

  // The id of a key known only at run time (settings search, tests), or none.
  static constexpr std::optional<TextId> find(std::string_view key) {
    const auto at = std::find_if(kAllTexts.begin(), kAllTexts.end(),
                                 [key](const TextRow& row) { return row.key == key; });
    if (at == kAllTexts.end()) return std::nullopt;
    return TextId(static_cast<std::size_t>(at - kAllTexts.begin()));
  }

  constexpr const TextRow& row() const { return kAllTexts[index_]; }
  constexpr std::string_view key() const { return row().key; }
  friend constexpr bool operator==(TextId, TextId) = default;

 private:
  explicit constexpr TextId(std::size_t index) : index_(index) {}
  std::size_t index_;
};

}  // namespace texts
