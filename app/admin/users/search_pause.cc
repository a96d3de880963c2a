/*
 * Keeps one text and one timer: a different text replaces both, and the search callback runs when
 * kUserSearchDelay has passed with no further change.
 */
#include "admin/users/search_pause.h"

#include <utility>

namespace admin {

SearchPause::SearchPause(platform::Clock& clock, std::string text, std::function<void()> search)
    : clock_(clock), text_(std::move(text)), search_(std::move(search)) {}

bool SearchPause::type(std::string text) {
  if (text == text_) return false;
  text_ = std::move(text);
  wait_ = clock_.after(kUserSearchDelay, [this] { search_(); });
  return true;
}

void SearchPause::clear() {
  wait_.cancel();
  text_.clear();
}

}  // namespace admin
