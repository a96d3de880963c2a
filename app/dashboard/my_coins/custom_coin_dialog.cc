/*
 * Turns typing into delayed catalogue lookups and hands the entered symbol to the list to be
 * saved. Each change of the text raises suggestionRequests_, and a timer or answer carrying an
 * older number is ignored. The saving flag goes up once the list has accepted a save and comes
 * down through saveEnded.
 */
#include "dashboard/my_coins/custom_coin_dialog.h"

#include <utility>

#include "common/text_utilities.h"

namespace dashboard::my_coins {

CustomCoinDialog::CustomCoinDialog(MyCoinsState& list, std::function<void()> close)
    : list_(list), close_(std::move(close)) {}

void CustomCoinDialog::textChanged(const std::string& text) {
  const auto query = common::upperCaseText(common::trimText(text));
  const auto request = ++suggestionRequests_;
  wait_.cancel();
  lookup_.cancel();
  auto v = view_.value();
  v.entered = query;
  v.suggestions.clear();
  view_.set(std::move(v));
  if (query.empty() || !list_.api().signedIn()) return;
  wait_ = list_.clock().after(kSuggestionDelay, [this, alive = lifetime_.watch(), request, query] {
    if (alive.expired() || request != suggestionRequests_) return;  // a newer change came
    lookup_ = searchCoinCatalog(
        list_.api(), query, kDefaultSuggestionLimit,
        [this, alive, request](platform::Result<std::vector<std::string>> answer) {
          // A failed lookup shows nothing; the suggestions stay empty, as textChanged left them.
          if (alive.expired() || request != suggestionRequests_ || !answer) return;
          auto v = view_.value();
          v.suggestions = std::move(*answer);
          view_.set(std::move(v));
        });
  });
}

void CustomCoinDialog::choose(std::string symbol) {
  ++suggestionRequests_;  // an answer still on its way would reopen the list
  wait_.cancel();
  lookup_.cancel();
  auto v = view_.value();
  v.entered = std::move(symbol);
  v.suggestions.clear();
  view_.set(std::move(v));
}

void CustomCoinDialog::save() {
  if (view_.value().saving) return;
  // The callbacks hold a bare this, so the list gets open_ as a weak pointer: it expires with this
  // dialog and the list then calls neither.
  const bool started = list_.saveCustomCoin(view_.value().entered, open_,
                                            {.closeDialog =
                                                 [this] {
                                                   if (close_) close_();
                                                 },
                                             .saveEnded =
                                                 [this] {
                                                   auto v = view_.value();
                                                   v.saving = false;
                                                   view_.set(std::move(v));
                                                 }});
  // Nothing was started, so no saveEnded will come to lower the flag again.
  if (!started) return;
  // Raised after the call, which works because the list reports the end on a later turn, even when
  // signed out.
  auto v = view_.value();
  v.saving = true;
  view_.set(std::move(v));
}

}  // namespace dashboard::my_coins
