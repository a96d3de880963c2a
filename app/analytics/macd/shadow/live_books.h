#pragma once
// The administrators' live-book choice without its widgets: what the editor shows of the
// server's live-book answer (current books, offered choices, the selection, the changed-by
// line), the tick rule that keeps at most one MACD preset book ticked, the keys and names a save
// sends and the save's request. What the server sends is bounded: lists by count (on arrival,
// boundLiveBookAnswer in shadow_books_state.h), texts by characters here.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace macd {

inline constexpr std::size_t kMaxLiveBookChoices = 200;
inline constexpr std::size_t kMaxLiveBookKeys = 200;
// Characters of one book's name, of who changed the choice and of a failed save's text.
inline constexpr std::size_t kMaxLiveBookLabel = 300;
inline constexpr std::size_t kMaxLiveBookEditor = 120;
inline constexpr std::size_t kMaxLiveBookError = 300;

struct LiveBookChoice {
  std::string key;
  std::string label;
  bool presetBook = false;  // has a scanner mode: at most one such book is live
};

// "live_book_keys" without empty items, else the single "live_book_key"; empty when neither.
std::vector<std::string> currentLiveBookKeys(const nlohmann::json& liveBook);
// The available choices in the server's order, one per key, labelled in `language`.
std::vector<LiveBookChoice> offeredLiveBookChoices(const nlohmann::json& liveBook,
                                                   ::texts::Language language);
// The readable name of `key`: the choice's "label" as the fallback, "—" for no key.
std::string liveBookLabel(const nlohmann::json& liveBook, std::string_view key,
                          ::texts::Language language);
// The pending keys, else the current ones, keeping only offered keys.
std::set<std::string> liveBookSelection(const nlohmann::json& liveBook,
                                        const std::optional<std::set<std::string>>& pending);
bool liveBookSelectionChanged(const nlohmann::json& liveBook,
                              const std::set<std::string>& selection);
// The selection after `key` was ticked or unticked: a preset book unticks the other ones.
std::set<std::string> liveBookSelectionAfterTick(const nlohmann::json& liveBook,
                                                 std::set<std::string> selection,
                                                 std::string_view key, bool ticked);
// The selected keys in the offered order, and their names joined with ", ".
std::vector<std::string> liveBookSaveKeys(const nlohmann::json& liveBook,
                                          const std::set<std::string>& selection);
std::string liveBookNames(const nlohmann::json& liveBook, const std::vector<std::string>& keys,
                          ::texts::Language language);
// "2025-03-01T10:20:30.123Z" as "2025-03-01 10:20:30 UTC".
std::string liveBookChangeTime(std::string_view updatedAt);
// Only for a choice an administrator set, with who and when.
std::optional<std::string> liveBookChangedByLine(const nlohmann::json& liveBook,
                                                 ::texts::Language language);
bool liveBookSetByAdministrator(const nlohmann::json& liveBook);
std::string liveBookConfirmText(std::string_view names, ::texts::Language language);
// A failed save's text for the message bar: in the member's language where it is ours, bounded.
std::string liveBookFailureText(const ::texts::AppLocalizations& texts,
                                const platform::Failure& failure);

// Everything the editor card draws.
struct LiveBookEditorView {
  bool setByAdministrator = false;
  std::vector<std::string> currentNames;
  std::optional<std::string> changedBy;
  struct Tick {
    std::string key;
    std::string label;
    bool ticked = false;
  };
  std::vector<Tick> ticks;
  bool ticksEnabled = false;
  bool saveEnabled = false;
  bool useDefaultOffered = false;
  bool useDefaultEnabled = false;
  std::string defaultNames;  // the default book's name, for the confirmation
};
LiveBookEditorView liveBookEditorView(const nlohmann::json& liveBook,
                                      const std::optional<std::set<std::string>>& pending,
                                      bool saving, ::texts::Language language);

// PUT with {"book_keys": keys}, or {"book_keys": null} to return to the server's default; the
// answer must be an object. The session-bound client adds the token.
core::ApiRequest setLiveBooksRequest(const std::optional<std::vector<std::string>>& keys);

}  // namespace macd
