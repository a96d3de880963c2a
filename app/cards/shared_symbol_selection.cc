/*
 * Holds the chosen coin for two kinds of selection and moves it to and from the preference store.
 * A change is dropped when the selection is disposed or nothing would differ; otherwise the new
 * coin is set before the listeners are told, so a listener that reads the selection sees it.
 * Restoring checks the stored text first and yields to a coin already chosen. No setter here
 * saves, so the holder calls the save functions itself.
 */
#include "cards/shared_symbol_selection.h"

#include <algorithm>

#include "common/markets/dashboard_symbols.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace cards {
namespace {

// The length is counted in bytes: 32 pass, 33 do not. "BTC/USDT" passes and "A/B/C" fails on its
// second slash. A space fails too, which is why callers trim first.
bool plausibleSymbol(std::string_view text) {
  if (text.empty() || text.size() > kMaxSymbolLength) return false;
  if (std::count(text.begin(), text.end(), '/') > 1) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
  });
}

// The scanner's form of a stored field: trimmed and upper-cased, when it is a plausible symbol.
std::optional<std::string> scannerChoice(const nlohmann::json& object, const char* field) {
  // A field that is missing, null or not a string is no choice. saveScannerSymbol writes null for
  // an absent coin, so that comes back as none.
  const auto it = object.find(field);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  auto text = common::asciiUpper(common::trimText(it->get_ref<const std::string&>()));
  if (!plausibleSymbol(text)) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> storedSymbolOf(std::string_view text) {
  const auto trimmed = common::trimText(text);
  if (!plausibleSymbol(trimmed)) return std::nullopt;
  return common::normalizeDashboardSymbol(trimmed);
}

void SharedSymbolSelection::setSharedSymbol(std::string_view symbol) {
  if (disposed_) return;
  auto normalized = common::normalizeDashboardSymbol(symbol);
  // Compared after normalising, so two spellings of one coin count as the same and no listener is
  // told.
  if (!normalized || normalized == symbol_) return;
  symbol_ = std::move(normalized);
  notifier_.notify();
}

void SharedSymbolSelection::setSharedSymbolIfUnset(std::string_view symbol) {
  if (!symbol_) setSharedSymbol(symbol);
}

void SharedSymbolSelection::dispose() {
  disposed_ = true;  // listeners are the holders' subscriptions, released with them
}

void applyIntelligenceSymbol(ScannerSymbolSelection& selection,
                             std::optional<std::string_view> value) {
  auto choice = common::nonEmptyChoice(value);
  // Comparing with symbol_ alone is enough: whenever symbol_ is a coin, detail_ is that same coin,
  // a rule that seeding and restoring keep as well.
  if (selection.disposed_ || !choice || choice == selection.symbol_) return;
  selection.symbol_ = choice;
  // "ALL" leaves the detail alone: after "BTC" and then "ALL", the symbol is "ALL" and the details
  // still show BTC.
  if (*choice != "ALL") selection.detail_ = choice;
  selection.notifier_.notify();
}

void seedIntelligenceSymbol(ScannerSymbolSelection& selection,
                            std::optional<std::string_view> value) {
  auto choice = common::nonEmptyChoice(value);
  if (selection.disposed_ || selection.detail_ || !choice || *choice == "ALL") return;
  selection.detail_ = choice;
  // A symbol of "ALL" with no detail stays "ALL" when "BTC" is seeded; only the detail becomes
  // BTC.
  if (!selection.symbol_) selection.symbol_ = choice;
  selection.notifier_.notify();
}

void setScannerSymbolIfUnset(ScannerSymbolSelection& selection,
                             std::optional<std::string_view> value) {
  if (!selection.symbol()) applyIntelligenceSymbol(selection, value);
}

void ScannerSymbolSelection::dispose() {
  disposed_ = true;  // listeners are the holders' subscriptions, released with them
}

void restoreSharedSymbol(SharedSymbolSelection& selection, const platform::PreferenceStore* store,
                         const std::string& key, const std::optional<std::string>& olderKey) {
  if (selection.restored_) return;
  // Set before the other checks, so a call with no store, or after a coin was chosen, also uses up
  // the one restore.
  selection.restored_ = true;
  if (!store || selection.disposed_ || selection.symbol_) return;
  auto read = [store](const std::string& k) -> std::optional<std::string> {
    auto value = store->get(k);
    if (!value || !value->is_string()) return std::nullopt;
    return storedSymbolOf(value->get_ref<const std::string&>());
  };
  auto symbol = read(key);
  // The older key is tried when the newer one holds an unusable value too, not only when it is
  // missing.
  if (!symbol && olderKey) symbol = read(*olderKey);
  if (symbol) selection.setSharedSymbolIfUnset(*symbol);
}

void restoreScannerSymbol(ScannerSymbolSelection& selection, const platform::PreferenceStore* store,
                          const std::string& key) {
  if (selection.restored_) return;
  selection.restored_ = true;
  if (!store || selection.disposed_) return;
  const auto value = store->get(key);
  if (!value || !value->is_string()) return;
  // Text that does not parse becomes a JSON null, which the object check below turns away.
  const auto object =
      platform::parseJson(value->get_ref<const std::string&>()).value_or(nlohmann::json());
  if (!object.is_object() || selection.symbol_) return;
  auto symbol = scannerChoice(object, "symbol");
  // Without a usable symbol the whole record is dropped, even when its detail is good.
  if (!symbol) return;
  const auto detail = scannerChoice(object, "detail_symbol");
  selection.symbol_ = *symbol;
  // A stored detail counts only beside "ALL". {"symbol": "ETH", "detail_symbol": "BTC"} gives ETH
  // for both, and "ALL" for both gives no detail.
  if (*symbol == "ALL")
    selection.detail_ = detail && *detail != "ALL" ? detail : std::nullopt;
  else
    selection.detail_ = symbol;
  selection.notifier_.notify();
}

void saveSharedSymbol(const SharedSymbolSelection& selection, platform::PreferenceStore* store,
                      const std::string& key) {
  // With no symbol nothing is written, so a coin stored earlier stays under the key.
  if (store && !selection.disposed() && selection.symbol()) store->set(key, *selection.symbol());
}

void saveScannerSymbol(const ScannerSymbolSelection& selection, platform::PreferenceStore* store,
                       const std::string& key) {
  if (!store || selection.disposed()) return;
  auto text = [](const std::optional<std::string>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
  };
  // Stored as the text of a JSON object, since restoreScannerSymbol expects a string and parses
  // it. Unlike saveSharedSymbol, this writes even with no symbol, and the nulls replace the
  // earlier record.
  store->set(key, nlohmann::json{{"symbol", text(selection.symbol())},
                                 {"detail_symbol", text(selection.detailSymbol())}}
                      .dump());
}

}  // namespace cards
