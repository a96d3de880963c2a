#pragma once
// A typed search: the text it holds and the search that follows once the typing rests. Each
// new text starts the wait again, so a burst of keys asks the server once, after the last.

#include <chrono>
#include <functional>
#include <string>

#include "platform/clock.h"

namespace admin {

inline constexpr std::chrono::milliseconds kUserSearchDelay{300};

class SearchPause {
 public:
  SearchPause(platform::Clock& clock, std::string text, std::function<void()> search);

  // False, and the wait left as it was, when `text` is the one held.
  bool type(std::string text);
  // The wait dropped: the caller searches at once, or not at all.
  void cancel() { wait_.cancel(); }
  // No text and nothing waiting.
  void clear();

  const std::string& text() const { return text_; }

 private:
  platform::Clock& clock_;
  std::string text_;
  std::function<void()> search_;
  platform::Timer wait_;
};

}  // namespace admin
