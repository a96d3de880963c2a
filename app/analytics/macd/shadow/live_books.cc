/*
 * Turns the server's live-book JSON into what an administrator's editor shows and into the keys a
 * save sends. Reading starts at offeredChoices, which settles which books count; the selection,
 * the tick rule, the drawn ticks and the saved keys are built on it, so they agree on what may be
 * chosen. Names come from liveBookLabel, which searches the unfiltered choices instead. Nothing is
 * remembered between calls: the caller passes in the answer, its pending ticks and the saving
 * flag, and liveBookEditorView gathers the results for one drawing.
 */
#include "analytics/macd/shadow/live_books.h"

#include <algorithm>

#include "analytics/macd/shadow/live_book_texts.h"
#include "analytics/macd/shadow/shadow_books_state.h"
#include "analytics/macd/shadow_book_labels.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"

namespace macd {
namespace {

namespace lt = live_book_texts;

// The shared empty array lets callers loop over a reference even when "choices" is missing or
// isn't a list; being static, it outlives the call.
const nlohmann::json& choicesOf(const nlohmann::json& liveBook) {
  static const nlohmann::json kNone = nlohmann::json::array();
  const auto& choices = common::memberOrNull(liveBook, "choices");
  return choices.is_array() ? choices : kNone;
}

std::string keyOf(const nlohmann::json& choice) {
  return common::memberText(choice, "book_key").value_or("");
}

// A missing "available" counts as false, and a choice without a key is refused because selections
// and saves identify books by key.
bool offered(const nlohmann::json& choice) {
  return choice.is_object() && common::flagOr(choice, "available", false) && !keyOf(choice).empty();
}

bool hasScannerMode(const nlohmann::json& choice) {
  const auto mode = common::memberText(choice, "scanner_mode");
  return mode && !mode->empty();
}

// Offered choices in the server's order, the first of each key.
std::vector<const nlohmann::json*> offeredChoices(const nlohmann::json& liveBook) {
  // The pointers lead into liveBook, so the answer must outlive the result and stay unchanged
  // meanwhile. Availability is tested before the key is recorded: with an unavailable "a" ahead of
  // an available "a", the second one is still found.
  std::vector<const nlohmann::json*> found;
  std::set<std::string> seen;
  for (const auto& choice : choicesOf(liveBook))
    if (offered(choice) && seen.insert(keyOf(choice)).second) found.push_back(&choice);
  return found;
}

bool isOffered(const nlohmann::json& liveBook, std::string_view key) {
  for (const auto* choice : offeredChoices(liveBook))
    if (keyOf(*choice) == key) return true;
  return false;
}

}  // namespace

std::vector<std::string> currentLiveBookKeys(const nlohmann::json& liveBook) {
  const auto& list = common::memberOrNull(liveBook, "live_book_keys");
  // A list that is present wins even when it is empty; the single key is read just for answers
  // without a list.
  if (!list.is_null()) {
    auto keys = common::textList(list);
    if (keys.size() > kMaxLiveBookKeys) keys.resize(kMaxLiveBookKeys);
    return keys;
  }
  const auto single = common::memberText(liveBook, "live_book_key");
  if (!single || single->empty()) return {};
  return {*single};
}

std::string liveBookLabel(const nlohmann::json& liveBook, std::string_view key,
                          ::texts::Language language) {
  if (key.empty()) return "—";
  // The record imitates a trade row so that shadowTradeBookLabel can name the book; the key stands
  // in as its label until a choice supplies a better one.
  nlohmann::json record{{"book_key", std::string(key)}, {"book_label", std::string(key)}};
  // Unavailable choices are searched too, so a current book that is no longer offered still gets
  // its readable name.
  for (const auto& choice : choicesOf(liveBook))
    if (choice.is_object() && keyOf(choice) == key) {
      if (const auto label = common::memberText(choice, "label")) record["book_label"] = *label;
      break;
    }
  auto label = shadowTradeBookLabel(record, language);
  if (label.empty()) label = std::string(key);
  return common::cutToCodePoints(label, kMaxLiveBookLabel);
}

std::vector<LiveBookChoice> offeredLiveBookChoices(const nlohmann::json& liveBook,
                                                   ::texts::Language language) {
  std::vector<LiveBookChoice> choices;
  for (const auto* choice : offeredChoices(liveBook)) {
    const auto key = keyOf(*choice);
    choices.push_back({key, liveBookLabel(liveBook, key, language), hasScannerMode(*choice)});
  }
  return choices;
}

std::set<std::string> liveBookSelection(const nlohmann::json& liveBook,
                                        const std::optional<std::set<std::string>>& pending) {
  std::set<std::string> selection;
  // An engaged but empty pending set means that every box was unticked, and it stays empty; the
  // current keys are used just when there is no pending set.
  const auto from = pending ? std::vector<std::string>(pending->begin(), pending->end())
                            : currentLiveBookKeys(liveBook);
  for (const auto& key : from)
    if (isOffered(liveBook, key)) selection.insert(key);
  return selection;
}

bool liveBookSelectionChanged(const nlohmann::json& liveBook,
                              const std::set<std::string>& selection) {
  // The current keys are not filtered by what is offered. If "a" is live but no longer offered,
  // the selection lacks it, the sizes differ and the choice counts as changed without a tick.
  const auto current = currentLiveBookKeys(liveBook);
  if (current.size() != selection.size()) return true;
  // With equal sizes one missing key is enough: current a, b against selection a, c differs at b.
  return std::any_of(current.begin(), current.end(),
                     [&](const std::string& key) { return !selection.contains(key); });
}

std::set<std::string> liveBookSelectionAfterTick(const nlohmann::json& liveBook,
                                                 std::set<std::string> selection,
                                                 std::string_view key, bool ticked) {
  const auto choices = offeredChoices(liveBook);
  const auto chosen = std::find_if(choices.begin(), choices.end(),
                                   [&](const nlohmann::json* c) { return keyOf(*c) == key; });
  if (chosen == choices.end()) return selection;  // only offered books are ticked
  // This also erases the ticked book itself, so the insertion has to come after it. With presets
  // p1 and p2 and a plain book x, ticking p2 on {p1, x} leaves {x} here and ends as {p2, x}.
  if (ticked && hasScannerMode(**chosen))
    for (const auto* choice : choices)
      if (hasScannerMode(*choice)) selection.erase(keyOf(*choice));
  if (ticked) {
    selection.insert(std::string(key));
  } else {
    selection.erase(std::string(key));
  }
  return selection;
}

std::vector<std::string> liveBookSaveKeys(const nlohmann::json& liveBook,
                                          const std::set<std::string>& selection) {
  // Walking the offered choices rather than the set gives the server's order instead of the
  // alphabetical one: offered b, a with both selected yields b, a.
  std::vector<std::string> keys;
  for (const auto* choice : offeredChoices(liveBook))
    if (selection.contains(keyOf(*choice))) keys.push_back(keyOf(*choice));
  return keys;
}

std::string liveBookNames(const nlohmann::json& liveBook, const std::vector<std::string>& keys,
                          ::texts::Language language) {
  std::string names;
  for (const auto& key : keys) {
    if (!names.empty()) names += ", ";
    names += liveBookLabel(liveBook, key, language);
  }
  return names;
}

std::string liveBookChangeTime(std::string_view updatedAt) {
  std::string when(updatedAt);
  if (const auto t = when.find('T'); t != std::string::npos) when[t] = ' ';
  // Cutting at the dot removes the fraction together with whatever follows it, such as the zone
  // letter.
  if (const auto dot = when.find('.'); dot != std::string::npos) when.erase(dot);
  // The bound applies to the time text before the suffix is added, so " UTC" is not cut off.
  return common::cutToCodePoints(when, kMaxLiveBookEditor) + " UTC";
}

bool liveBookSetByAdministrator(const nlohmann::json& liveBook) {
  return common::memberText(liveBook, "source") == "admin";
}

std::optional<std::string> liveBookChangedByLine(const nlohmann::json& liveBook,
                                                 ::texts::Language language) {
  if (!liveBookSetByAdministrator(liveBook)) return std::nullopt;
  const auto who = common::memberText(liveBook, "updated_by");
  const auto when = common::memberText(liveBook, "updated_at");
  // The line needs both the name and the time; with one of them missing it is left out rather than
  // shown with a gap.
  if (!who || !when) return std::nullopt;
  const ::texts::TextParam params[] = {{"who", common::cutToCodePoints(*who, kMaxLiveBookEditor)},
                                       {"when", liveBookChangeTime(*when)}};
  return ::texts::fillPlaceholders(lt::kChangedBy.form(language), params);
}

std::string liveBookConfirmText(std::string_view names, ::texts::Language language) {
  const ::texts::TextParam params[] = {{"names", names}};
  return ::texts::fillPlaceholders(lt::kConfirmText.form(language), params);
}

std::string liveBookFailureText(const ::texts::AppLocalizations& texts,
                                const platform::Failure& failure) {
  return common::cutToCodePoints(::texts::localizeErrorMessage(texts, failure), kMaxLiveBookError);
}

LiveBookEditorView liveBookEditorView(const nlohmann::json& liveBook,
                                      const std::optional<std::set<std::string>>& pending,
                                      bool saving, ::texts::Language language) {
  LiveBookEditorView view;
  view.setByAdministrator = liveBookSetByAdministrator(liveBook);
  for (const auto& key : currentLiveBookKeys(liveBook))
    view.currentNames.push_back(liveBookLabel(liveBook, key, language));
  view.changedBy = liveBookChangedByLine(liveBook, language);
  // One selection feeds both the ticks and the save button, so the button reflects the boxes as
  // drawn.
  const auto selection = liveBookSelection(liveBook, pending);
  for (const auto& choice : offeredLiveBookChoices(liveBook, language))
    view.ticks.push_back({choice.key, choice.label, selection.contains(choice.key)});
  view.ticksEnabled = !saving;
  // An empty selection can't be saved, in line with applyLiveBooks, which refuses an empty key
  // list. Going back to the default is a separate action that sends null.
  view.saveEnabled = !saving && !selection.empty() && liveBookSelectionChanged(liveBook, selection);
  view.useDefaultOffered = view.setByAdministrator;
  view.useDefaultEnabled = !saving;
  // Without a default key the label function receives empty text and returns "—".
  view.defaultNames = liveBookLabel(
      liveBook, common::memberText(liveBook, "default_book_key").value_or(""), language);
  return view;
}

core::ApiRequest setLiveBooksRequest(const std::optional<std::vector<std::string>>& keys) {
  core::ApiRequest request;
  request.method = "PUT";
  request.path = std::string(kLiveBookPath);
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  if (keys) {
    body["book_keys"] = *keys;
  } else {
    // Null is written out explicitly because it asks for the server's default, which differs from
    // leaving the member out or sending an empty list.
    body["book_keys"] = nullptr;
  }
  request.body = std::move(body);
  request.shape = core::BodyShape::Object;
  return request;
}

}  // namespace macd
