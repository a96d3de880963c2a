/*
 * Keeps the number of ticked coins within the room left under the coin limit. The constructor
 * settles the sorted catalogue and that room once; afterwards tick and tapSelectAll change the
 * selection and the notice, and the queries work out their answers from these on demand. Once
 * busy_ is set, both leave the selection alone.
 */
#include "dashboard/my_coins/coin_catalog_picker.h"

#include <glib.h>
#include <algorithm>

#include "common/text_utilities.h"
#include "dashboard/my_coins/user_coin_listing.h"

namespace dashboard::my_coins {
namespace {

// The UTF-16 code units of UTF-8 text; bad bytes count as themselves.
std::u16string codeUnits(std::string_view text) {
  std::u16string out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const gunichar c = g_utf8_get_char_validated(p, end - p);
    // -1 marks a wrong byte and -2 a character cut off by the end; taking one byte either way
    // moves p on, so the loop also ends on broken text.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      out.push_back(static_cast<unsigned char>(*p++));
      continue;
    }
    // Above U+FFFF a pair is needed: U+1F680 less 0x10000 is 0xF680, which gives 0xD83D and
    // 0xDE80.
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    p = g_utf8_next_char(p);
  }
  return out;
}

}  // namespace

int compareByCodeUnits(std::string_view a, std::string_view b) {
  const auto x = codeUnits(a);
  const auto y = codeUnits(b);
  const int c = x.compare(y);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The limit is raised to at least 0 first, since clamp needs an upper bound no lower than 0. Limit
// 50 with total 48 leaves 2; with total 60 it leaves 0.
CoinCatalogPicker::CoinCatalogPicker(std::vector<std::string> fetched,
                                     std::optional<std::string> loadError, int coinLimit, int total)
    : loadError_(std::move(loadError)),
      coinLimit_(std::max(coinLimit, 0)),
      remaining_(std::clamp(coinLimit_ - total, 0, coinLimit_)) {
  if (fetched.size() > kMaxCatalogue) fetched.resize(kMaxCatalogue);
  std::sort(fetched.begin(), fetched.end(),
            [](const auto& a, const auto& b) { return compareByCodeUnits(a, b) < 0; });
  // unique drops equal neighbours only, hence the sort before it.
  fetched.erase(std::unique(fetched.begin(), fetched.end()), fetched.end());
  catalogue_ = std::move(fetched);
  limitNoticeShown_ = remaining_ == 0 && !catalogue_.empty();
}

bool CoinCatalogPicker::isSelected(std::string_view symbol) const {
  return std::find(selected_.begin(), selected_.end(), symbol) != selected_.end();
}

std::vector<std::string> CoinCatalogPicker::visible() const {
  const auto query = common::upperCaseText(common::trimText(filter_));
  std::vector<std::string> shown;
  for (const auto& symbol : catalogue_)
    if (query.empty() || symbol.find(query) != std::string::npos) shown.push_back(symbol);
  return shown;
}

bool CoinCatalogPicker::allTicked() const {
  return !catalogue_.empty() && selected_.size() == catalogue_.size();
}

// Mixed also covers a selection that has used up the room: 3 of 10 coins ticked with room for 3 is
// Mixed, so the next tap clears it.
TickState CoinCatalogPicker::selectAllState() const {
  if (allTicked()) return TickState::Ticked;
  return selected_.empty() ? TickState::Empty : TickState::Mixed;
}

bool CoinCatalogPicker::selectAllEnabled() const {
  return !busy_ && !(remaining_ < 1 && selected_.empty());
}

bool CoinCatalogPicker::rowEnabled(std::string_view symbol) const {
  return !busy_ && (isSelected(symbol) || !noRoom());
}

void CoinCatalogPicker::tick(std::string_view symbol, bool ticked) {
  if (busy_) return;
  if (ticked) {
    if (isSelected(symbol)) return;
    if (static_cast<int>(selected_.size()) < remaining_)
      selected_.emplace_back(symbol);
    else
      limitNoticeShown_ = true;
    return;
  }
  std::erase(selected_, std::string(symbol));
  limitNoticeShown_ = false;
}

void CoinCatalogPicker::tapSelectAll() {
  if (!selectAllEnabled()) return;
  if (selectAllState() == TickState::Mixed) {
    selected_.clear();
    limitNoticeShown_ = false;
    return;
  }
  std::vector<std::string> unselected;
  for (const auto& symbol : catalogue_)
    if (!isSelected(symbol)) unselected.push_back(symbol);
  // With room for 3 and 5 coins unticked, the first three in catalogue order are ticked and the
  // notice appears, as 3 < 5.
  const int free = std::max(left(), 0);
  for (int i = 0; i < free && i < static_cast<int>(unselected.size()); ++i)
    selected_.push_back(unselected[i]);
  limitNoticeShown_ = free < static_cast<int>(unselected.size());
}

std::vector<std::string> CoinCatalogPicker::symbolsToAdd() const {
  auto sorted = selected_;
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return compareByCodeUnits(a, b) < 0; });
  return sorted;
}

}  // namespace dashboard::my_coins
