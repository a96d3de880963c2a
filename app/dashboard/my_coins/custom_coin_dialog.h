#pragma once
// What the custom-coin dialog knows: the symbol as last typed or chosen, the catalogue's
// suggestions for it (looked up 300 ms after the typing stops; only the newest lookup may
// answer) and whether a save runs. The save itself belongs to the list (MyCoinsState), so it
// outlives a dialog closed meanwhile. Main-loop thread only; no GTK here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "dashboard/my_coins/my_coins_state.h"
#include "platform/clock.h"

namespace dashboard::my_coins {

inline constexpr std::chrono::milliseconds kSuggestionDelay{300};

class CustomCoinDialog {
 public:
  struct View {
    std::string entered;
    std::vector<std::string> suggestions;
    bool saving = false;
    bool operator==(const View&) const = default;
  };

  // `close` closes the dialog (after a coin was added).
  CustomCoinDialog(MyCoinsState& list, std::function<void()> close);
  CustomCoinDialog(const CustomCoinDialog&) = delete;
  CustomCoinDialog& operator=(const CustomCoinDialog&) = delete;

  common::Observable<View>& view() { return view_; }
  std::uint64_t suggestionRequests() const { return suggestionRequests_; }

  // Every change of the field's text.
  void textChanged(const std::string& text);
  // A suggestion chosen: it stands in the field.
  void choose(std::string symbol);
  // "Save".
  void save();

 private:
  MyCoinsState& list_;
  std::function<void()> close_;
  common::Observable<View> view_;
  std::uint64_t suggestionRequests_ = 0;
  platform::Timer wait_;
  core::ApiCall lookup_;
  common::LifetimeToken lifetime_;
  std::shared_ptr<char> open_ = std::make_shared<char>();  // the save's view of this dialog
};

}  // namespace dashboard::my_coins
