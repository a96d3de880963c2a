/*
 * Ranks coins, widgets and settings against a typed query and groups the matches for display.
 * AppSearchState holds one list, coins first and then the caller's entries, and rebuilds it when
 * the coins arrive. Query changes and loaded coins notify the listeners, who then ask for view()
 * or best(); both rank afresh on each call. Matching works on normalised text, so spelling
 * variants of a symbol meet.
 */
#include "common/search/app_search.h"

#include <glib.h>

#include <algorithm>
#include <utility>

#include "common/json_fields.h"
#include "common/markets/dashboard_symbols.h"
#include "common/search/app_search_texts.h"

namespace common::search {

namespace {

// Removed from titles, keywords and queries alike, together with white space: "BTC/USDT",
// "btc-usdt" and "Btc Usdt" all become "btcusdt".
constexpr std::u32string_view kDroppedCharacters = U"/\\._-\u00b7,:;()[]";

// Decodes UTF-8 (bad bytes replaced) into code points.
std::u32string codePoints(std::string_view text) {
  // GLib's character functions need valid UTF-8, so the text is repaired before it is walked.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::u32string out;
  for (const gchar* p = valid; *p; p = g_utf8_next_char(p)) out.push_back(g_utf8_get_char(p));
  g_free(valid);
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  // g_unichar_to_utf8 needs room for 6 bytes and writes no terminator, hence the explicit length
  // below.
  char buffer[6];
  const gint length = g_unichar_to_utf8(c, buffer);
  out.append(buffer, static_cast<size_t>(length));
}

std::string trimmed(std::string_view text) {
  // Works on code points so that wide spaces such as U+3000 are trimmed too.
  const auto chars = codePoints(text);
  size_t begin = 0, end = chars.size();
  while (begin < end && g_unichar_isspace(chars[begin])) ++begin;
  while (end > begin && g_unichar_isspace(chars[end - 1])) --end;
  std::string out;
  for (size_t i = begin; i < end; ++i) appendUtf8(out, chars[i]);
  return out;
}

std::string upper(std::string_view text) {
  gchar* up = g_utf8_strup(text.data(), static_cast<gssize>(text.size()));
  std::string out(up);
  g_free(up);
  return out;
}

std::string beforeSlash(std::string_view symbol) {
  // Without a slash find gives npos and the whole symbol is kept: "BTC/USDT" and "BTC" both give
  // "BTC".
  return std::string(symbol.substr(0, symbol.find('/')));
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// 0 .. 3 as the ranking rules give it, or none when the entry does not match.
std::optional<int> rankOf(const SearchEntry& entry, const std::string& query) {
  // The query must be normalised and not empty, since an empty one is a prefix of every title and
  // would give rank 0 throughout.
  const std::string title = normalizeSearchText(entry.title);
  if (title.starts_with(query)) return 0;
  if (contains(title, query)) return 1;
  std::vector<std::string> keywords;
  keywords.reserve(entry.keywords.size());
  for (const auto& keyword : entry.keywords) keywords.push_back(normalizeSearchText(keyword));
  // All keywords are tried as prefixes before any is searched inside: for "usd", the keywords
  // "xusd" and "usdc" give 2 through the second, not 3 through the first.
  for (const auto& keyword : keywords) {
    if (keyword.starts_with(query)) return 2;
  }
  for (const auto& keyword : keywords) {
    if (contains(keyword, query)) return 3;
  }
  return std::nullopt;
}

constexpr AppSearchKind kGroupOrder[] = {AppSearchKind::Coin, AppSearchKind::Widget,
                                         AppSearchKind::Setting};

}  // namespace

std::string normalizeSearchText(std::string_view text) {
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  gchar* lower = g_utf8_strdown(valid, -1);
  g_free(valid);
  std::string out;
  for (const gchar* p = lower; *p; p = g_utf8_next_char(p)) {
    const char32_t c = g_utf8_get_char(p);
    if (g_unichar_isspace(c) || kDroppedCharacters.find(c) != std::u32string_view::npos) continue;
    appendUtf8(out, c);
  }
  g_free(lower);
  return out;
}

std::vector<std::string> splitKeywordList(std::string_view list) {
  std::vector<std::string> words;
  std::string piece;
  auto flush = [&] {
    auto word = trimmed(piece);
    if (!word.empty()) words.push_back(std::move(word));
    piece.clear();
  };
  for (const char32_t c : codePoints(list)) {
    // The full-width comma and the ideographic comma separate words as well. Empty pieces are
    // dropped, so "fee,,price" gives two words.
    if (c == U',' || c == U'\uff0c' || c == U'\u3001') {
      flush();
    } else {
      appendUtf8(piece, c);
    }
  }
  flush();
  return words;
}

std::vector<size_t> rankSearchEntries(const std::vector<SearchEntry>& entries,
                                      std::string_view query) {
  std::vector<size_t> order;
  // Nothing typed lists everything in its given order. A query of dropped characters only, such as
  // "--", becomes empty further down and matches nothing.
  if (trimmed(query).empty()) {
    for (size_t i = 0; i < entries.size(); ++i) order.push_back(i);
    return order;
  }
  const std::string normalized = normalizeSearchText(query);
  if (normalized.empty()) return order;
  std::vector<std::pair<int, size_t>> ranked;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (auto rank = rankOf(entries[i], normalized)) ranked.emplace_back(*rank, i);
  }
  std::sort(ranked.begin(), ranked.end());  // by rank, then list position
  for (const auto& [rank, index] : ranked) order.push_back(index);
  return order;
}

std::optional<std::string> coinToAdd(std::string_view query, const std::vector<std::string>& coins,
                                     bool coinsLoaded) {
  const std::string text = trimmed(query);
  // Until the coins are loaded it cannot be told whether the coin is already held, so nothing is
  // offered.
  if (text.empty() || !coinsLoaded) return std::nullopt;
  std::string coin;
  for (const char32_t c : codePoints(upper(text))) {
    if (g_unichar_isspace(c) || c == U'/') continue;
    appendUtf8(coin, c);
  }
  // " btc/usdt " has become "BTCUSDT" by now and ends as "BTC". "USDT" alone ends empty and fails
  // the length check.
  if (coin.ends_with("USDT")) coin.resize(coin.size() - 4);
  // 2 to 12 capital letters or digits.
  const bool symbolLike =
      coin.size() >= 2 && coin.size() <= 12 && std::all_of(coin.begin(), coin.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      });
  if (!symbolLike) return std::nullopt;
  for (const auto& held : coins) {
    if (upper(beforeSlash(held)) == coin) return std::nullopt;
  }
  return coin;
}

std::vector<std::string> searchCoinsFromAnswer(const nlohmann::json& answer) {
  std::vector<std::string> symbols;
  if (!answer.is_array()) return symbols;
  for (const auto& item : answer) {
    // The limit counts accepted symbols, so entries that are skipped do not use it up.
    if (symbols.size() >= kMaxSearchCoins) break;
    if (!item.is_object()) continue;
    auto symbol = cardRequestSymbol(common::memberText(item, "symbol").value_or(""));
    // Compared after cardRequestSymbol, so spellings it maps to one symbol appear once, at the
    // place of the first.
    if (symbol.empty() || std::find(symbols.begin(), symbols.end(), symbol) != symbols.end())
      continue;
    symbols.push_back(std::move(symbol));
  }
  return symbols;
}

// Builds the list at once, so the caller's entries can be searched while the coins are still
// loading.
AppSearchState::AppSearchState(Options options) : options_(std::move(options)) { rebuildEntries(); }

std::shared_ptr<AppSearchState> AppSearchState::open(Options options) {
  std::shared_ptr<AppSearchState> state(new AppSearchState(std::move(options)));
  if (!state->options_.loadCoins) {
    state->loading_ = false;
    return state;
  }
  // The callback holds only a weak reference, so a slow load does not keep a closed search alive.
  // weak_from_this works only once a shared_ptr owns the state, so the load starts here and not in
  // the constructor.
  state->options_.loadCoins([weak = state->weak_from_this()](Coins coins) {
    auto self = weak.lock();
    if (!self) return;                            // the screen closed first
    if (coins) self->coins_ = std::move(*coins);  // a failed load just shows no coins
    self->loading_ = false;
    // The list and loading_ are brought up to date before the notification, because listeners may
    // call view() from inside it.
    self->rebuildEntries();
    self->notifier_.notify();
  });
  return state;
}

void AppSearchState::setQuery(std::string query) {
  if (query == query_) return;
  query_ = std::move(query);
  notifier_.notify();
}

void AppSearchState::rebuildEntries() {
  namespace tx = search_texts;
  const auto language = options_.language;
  // Ends the validity of the entry pointers that view() and best() gave out earlier.
  all_.clear();
  // Coins come first, so they win ties in rank, which are settled by list position.
  for (const auto& symbol : coins_) {
    SearchEntry entry{.id = "coin:" + symbol,
                      .kind = AppSearchKind::Coin,
                      .title = symbol,
                      .subtitle = std::nullopt,
                      .icon = "x-office-spreadsheet-symbolic",
                      .keywords = {beforeSlash(symbol)},
                      .action = {}};
    // One choice decides both subtitle and action, so the text matches what a click does.
    if (options_.openInMyChart) {
      entry.subtitle = std::string(tx::kOpenInMyChart.form(language));
      entry.action = [open = options_.openInMyChart, symbol] { open(symbol); };
    } else {
      entry.subtitle = std::string(tx::kPriceAlerts.form(language));
      entry.action = [open = options_.openPriceAlerts, symbol] {
        if (open) open(symbol);
      };
    }
    all_.push_back(std::move(entry));
  }
  for (const auto& entry : options_.entries) all_.push_back(entry);
}

AppSearchState::View AppSearchState::view() const {
  View view;
  const auto ranked = rankSearchEntries(all_, query_);
  for (const auto kind : kGroupOrder) {
    Group group{kind, {}};
    for (const size_t index : ranked) {
      // Keeps the ranked order inside each group. The pointers lead into all_ and hold until the
      // next rebuildEntries.
      if (all_[index].kind == kind) group.entries.push_back(&all_[index]);
    }
    if (!group.entries.empty()) view.groups.push_back(std::move(group));
  }
  const bool typed = !trimmed(query_).empty();
  view.showProgress = loading_ && typed;
  // Waits for the load to end, so "nothing found" and the progress sign never show together.
  view.showEmpty = typed && ranked.empty() && !loading_;
  view.addCoin = coinToAdd(query_, coins_, !loading_);
  return view;
}

const SearchEntry* AppSearchState::best() const {
  // Ranks across all kinds: a setting whose title starts with the query comes before a coin that
  // merely contains it, although view() lists the coin group first.
  const auto ranked = rankSearchEntries(all_, query_);
  return ranked.empty() ? nullptr : &all_[ranked.front()];
}

}  // namespace common::search
