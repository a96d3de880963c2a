/*
 * Picks the rows that the views and exports show, as pointers into the state's answer.
 * leaderEntries does the main work: it filters the indexed leaders, sorts them by a key computed
 * once per row and cuts them to the limit. leaderRows returns that result, and rotationExportRows
 * uses its coins to choose rotation cells. When the state's index does not belong to its answer,
 * one is built for the duration of the call.
 */
#include "analytics/scanner/intelligence/intelligence_rows.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "analytics/scanner/intelligence/intelligence_index.h"
#include "common/json_fields.h"

namespace scanner {
namespace {

// A static value, because answerMember returns a reference that must stay valid after the call,
// even without an answer.
const nlohmann::json& nullValue() {
  static const nlohmann::json value;
  return value;
}

const nlohmann::json& emptyObject() {
  static const nlohmann::json value = nlohmann::json::object();
  return value;
}

// A member's text: a text as it stands (no copy), any other value in its JSON form (kept in
// `scratch`), empty for none. Rows are read in the thousands per redraw.
std::string_view memberView(const nlohmann::json& row, std::string_view key, std::string& scratch) {
  // The result points into the row or into `scratch`, so it holds until either is changed; the
  // next call may overwrite `scratch`.
  const auto& value = common::memberOrNull(row, key);
  if (value.is_string()) return value.get_ref<const std::string&>();
  if (value.is_null()) return {};
  scratch = value.dump();
  return scratch;
}

// `text` upper-cased equals `upper`.
bool upperEquals(std::string_view text, std::string_view upper) {
  // `upper` must already be in capitals: "long" matches "LONG", but nothing with a letter matches
  // "long". ASCII letters alone are folded.
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
  }
  return true;
}

}  // namespace

IntelligenceRows objectList(const nlohmann::json& value) {
  IntelligenceRows rows;
  if (!value.is_array()) return rows;
  rows.reserve(value.size());
  for (const auto& element : value)
    if (element.is_object()) rows.push_back(&element);
  return rows;
}

const nlohmann::json& answerMember(const ScannerIntelligenceCardState& state,
                                   std::string_view key) {
  if (!state.answer) return nullValue();
  return common::memberOrNull(*state.answer, key);
}

namespace {

bool entryPasses(const ScannerIntelligenceCardState& state, const LeaderEntry& entry) {
  // The coin must match exactly, case included, while the direction below is compared without
  // regard to the row's case.
  if (state.rotationSymbolFilter != kAllSymbols && entry.symbol != state.rotationSymbolFilter)
    return false;
  if (state.direction != kAllSymbols && !upperEquals(entry.direction, state.direction))
    return false;
  // The minimum itself passes: with a minimum of 60, a row at 60 stays and one at 59.9 goes.
  if (entry.confidence < state.minimumConfidence) return false;
  // An event outside these five, kAllSymbols included, filters nothing.
  const auto& e = state.event;
  if (e == "EARLY") return entry.early > 0;
  if (e == "WATCH") return entry.watch > 0;
  if (e == "BREAKOUT") return entry.breakout > 0;
  if (e == "CONFIRMED") return entry.confirmed > 0;
  if (e == "FAILED") return entry.failed > 0;
  return true;
}

// Any other sort name, such as the stored default "opportunity", orders by the confirmed count.
double sortKeyOf(const ScannerIntelligenceCardState& state, const LeaderEntry& entry) {
  const auto& sort = state.leaderSort;
  if (sort == "confidence") return entry.confidence;
  if (sort == "stability") return entry.stability;
  if (sort == "breakout") return entry.breakoutKey;
  return entry.confirmedKey;
}

// The state's index when it reads the state's answer; else one read now into `local`.
const IntelligenceIndex& indexOf(const ScannerIntelligenceCardState& state,
                                 IntelligenceIndex& local) {
  // Comparing addresses keeps an index from being used with another answer, whose rows its entries
  // would not point to. The caller owns `local` and must keep it as long as the returned
  // reference.
  if (state.index && state.answer && state.index->source == state.answer.get()) return *state.index;
  if (state.answer) local = indexIntelligenceAnswer(*state.answer);
  return local;
}

}  // namespace

bool leaderRowPasses(const ScannerIntelligenceCardState& state, const nlohmann::json& row) {
  return entryPasses(state, leaderEntryOf(row));
}

// Same order as the sort in leaderEntries; a change to one has to be made in the other. Both rows
// are read afresh here, so this suits single comparisons rather than long lists.
bool compareLeaders(const ScannerIntelligenceCardState& state, const nlohmann::json& a,
                    const nlohmann::json& b) {
  const auto left = leaderEntryOf(a), right = leaderEntryOf(b);
  const double l = sortKeyOf(state, left), r = sortKeyOf(state, right);
  if (l != r) return l > r;
  return left.symbol < right.symbol;
}

namespace {

std::vector<const LeaderEntry*> leaderEntries(const ScannerIntelligenceCardState& state,
                                              const IntelligenceIndex& index, bool limited) {
  struct Entry {
    double key;
    const LeaderEntry* entry;
  };
  std::vector<Entry> entries;
  for (const auto& leader : index.leaders)
    if (entryPasses(state, leader)) entries.push_back({sortKeyOf(state, leader), &leader});
  // Rows equal in key and symbol keep the order in which the answer lists them.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key > b.key;
    return a.entry->symbol < b.entry->symbol;
  });
  std::size_t count = entries.size();
  // A negative limit is raised to 0 before the cast, since -1 as an unsigned size would let every
  // row through. A limit of 12 over 40 passing rows gives 12, over 5 it gives 5.
  if (limited) count = std::min(count, static_cast<std::size_t>(std::max(state.leaderLimit, 0)));
  std::vector<const LeaderEntry*> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(entries[i].entry);
  return out;
}

}  // namespace

// `local` may hold the index during the call, but the returned pointers lead to the answer's own
// rows and so outlast it.
IntelligenceRows leaderRows(const ScannerIntelligenceCardState& state, bool limited) {
  IntelligenceIndex local;
  IntelligenceRows rows;
  for (const auto* entry : leaderEntries(state, indexOf(state, local), limited))
    rows.push_back(entry->row);
  return rows;
}

IntelligenceRows rotationExportRows(const ScannerIntelligenceCardState& state) {
  IntelligenceIndex local;
  const auto& index = indexOf(state, local);
  // The views point at symbols inside `index`, which stays in place until the function returns.
  std::unordered_set<std::string_view> coins;
  // Uses the leaderboard after its cut: with a limit of 12, cells of at most 12 coins are
  // exported. A coin listed twice counts once, and a row without a symbol adds none.
  for (const auto* entry : leaderEntries(state, index, true))
    if (entry->hasSymbol) coins.insert(entry->symbol);
  IntelligenceRows rows;
  if (coins.empty()) return rows;
  for (const auto& cell : index.rotation)
    if (cell.hasSymbol && coins.contains(cell.symbol)) rows.push_back(cell.row);
  return rows;
}

const nlohmann::json& funnelRow(const ScannerIntelligenceCardState& state) {
  if (state.rotationSymbolFilter == kAllSymbols) {
    const auto& funnel = answerMember(state, "funnel");
    return funnel.is_object() ? funnel : emptyObject();
  }
  const auto& bySymbol = answerMember(state, "funnel_by_symbol");
  // A coin without a funnel of its own gives the empty object, not the funnel of all coins.
  const auto& funnel = common::memberOrNull(bySymbol, state.rotationSymbolFilter);
  return funnel.is_object() ? funnel : emptyObject();
}

IntelligenceRows symbolFilteredRows(const ScannerIntelligenceCardState& state,
                                    std::string_view key) {
  auto rows = objectList(answerMember(state, key));
  if (state.rotationSymbolFilter == kAllSymbols) return rows;
  std::string scratch;
  // Sharing one `scratch` works because each comparison is finished before the next row overwrites
  // it.
  std::erase_if(rows, [&](const nlohmann::json* row) {
    return memberView(*row, "symbol", scratch) != state.rotationSymbolFilter;
  });
  return rows;
}

IntelligenceRows exportRows(const ScannerIntelligenceCardState& state) {
  switch (state.view) {
    case IntelligenceView::rotation:
      return rotationExportRows(state);
    case IntelligenceView::funnel:
      // Without a funnel this points at the static empty object, so the list still has one valid
      // row.
      return {&funnelRow(state)};
    case IntelligenceView::replay:
      return objectList(answerMember(state, "replay"));
    case IntelligenceView::leaders:
      return leaderRows(state);
    case IntelligenceView::confluence:
      return symbolFilteredRows(state, "confluence");
    case IntelligenceView::outcomes:
      return symbolFilteredRows(state, "outcome_analytics");
    case IntelligenceView::recentBreakouts:
      return {};
  }
  return {};
}

}  // namespace scanner
