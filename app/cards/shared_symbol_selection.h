#pragma once
// The coin that sibling cards share: Market Confirmation's, Market Pulse's (with MACD Signal
// Insights) and the scanner cards' (with the coin whose details show). Each is restored once per
// dashboard from the member's scoped keys, only while no card has chosen a coin, and is disposed
// when the dashboard closes: from then on every change is ignored and no listener is told.
// Stored values from elsewhere are checked: only a short symbol of letters and digits (with one
// "/") is taken, and a scanner record must be an object. Main-loop thread only.

#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace cards {

inline constexpr std::string_view kMarketPulseSymbolKey =
    "dashboard_market_pulse_symbol_selection_v1";
inline constexpr std::string_view kConfirmationSymbolKey =
    "dashboard_confirmation_symbol_selection_v1";
inline constexpr std::string_view kOlderConfirmationSymbolKey = "dashboard_multi_source_symbol";
inline constexpr std::string_view kScannerSymbolKey = "dashboard_scanner_symbol_selection_v1";
inline constexpr std::size_t kMaxSymbolLength = 32;

// normalizeDashboardSymbol of a text that is a plausible symbol ("ALL" included); else none.
std::optional<std::string> storedSymbolOf(std::string_view text);

class SharedSymbolSelection {
 public:
  const std::optional<std::string>& symbol() const { return symbol_; }
  bool disposed() const { return disposed_; }
  // Normalised; nothing for no symbol, the same one, or a disposed selection.
  void setSharedSymbol(std::string_view symbol);
  void setSharedSymbolIfUnset(std::string_view symbol);
  void dispose();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  friend void restoreSharedSymbol(SharedSymbolSelection&, const platform::PreferenceStore*,
                                  const std::string&, const std::optional<std::string>&);
  std::optional<std::string> symbol_;
  bool restored_ = false;
  bool disposed_ = false;
  common::ChangeNotifier notifier_;
};

class ScannerSymbolSelection {
 public:
  const std::optional<std::string>& symbol() const { return symbol_; }
  const std::optional<std::string>& detailSymbol() const { return detail_; }
  bool disposed() const { return disposed_; }
  void dispose();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  friend void restoreScannerSymbol(ScannerSymbolSelection&, const platform::PreferenceStore*,
                                   const std::string&);
  friend void applyIntelligenceSymbol(ScannerSymbolSelection&, std::optional<std::string_view>);
  friend void seedIntelligenceSymbol(ScannerSymbolSelection&, std::optional<std::string_view>);
  std::optional<std::string> symbol_;
  std::optional<std::string> detail_;
  bool restored_ = false;
  bool disposed_ = false;
  common::ChangeNotifier notifier_;
};

// A coin or "ALL" the member chose in a scanner card (`nonEmptyChoice`): the symbol, and the
// detail too for a coin; nothing for none, the same choice or a disposed selection.
void applyIntelligenceSymbol(ScannerSymbolSelection& selection,
                             std::optional<std::string_view> value);
// A coin a card learned from the server: the detail (and the symbol while there is none), only
// while no detail is known; "ALL" is never seeded.
void seedIntelligenceSymbol(ScannerSymbolSelection& selection,
                            std::optional<std::string_view> value);

// applyIntelligenceSymbol while the selection has no symbol yet (a card's stored coin at start).
void setScannerSymbolIfUnset(ScannerSymbolSelection& selection,
                             std::optional<std::string_view> value);

// Once per selection: the text under `key`, else under `olderKey`, while no card chose a coin.
// The keys are the scoped ones.
void restoreSharedSymbol(SharedSymbolSelection& selection, const platform::PreferenceStore* store,
                         const std::string& key, const std::optional<std::string>& olderKey);
// Once per selection: the stored {"symbol", "detail_symbol"} object, while no card chose.
void restoreScannerSymbol(ScannerSymbolSelection& selection, const platform::PreferenceStore* store,
                          const std::string& key);
void saveSharedSymbol(const SharedSymbolSelection& selection, platform::PreferenceStore* store,
                      const std::string& key);
void saveScannerSymbol(const ScannerSymbolSelection& selection, platform::PreferenceStore* store,
                       const std::string& key);

}  // namespace cards
