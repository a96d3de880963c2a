#pragma once
// The administrators' "Live books" editor over the window's pages: who set the live books, a tick
// box per offered book, Save and "Use default", each asking for confirmation first. It draws
// the card's state again whenever its version moves, so a reload shows the server's choice; a
// save's outcome goes to the window's message bar. Close or Escape leaves it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/macd/shadow/shadow_books_state.h"
#include "common/ui/shell/app_scope.h"

namespace macd::ui {

// The dialog's root is keyed "macd-live-book-editor". It holds the state weakly: once the card
// is gone its buttons do nothing.
void showLiveBookEditor(common::ui::AppScope& scope, std::weak_ptr<ShadowBooksCardState> state);

// The editor card, keyed "macd-live-book-card", of the state as it stands.
Gtk::Widget* buildLiveBookEditor(common::ui::AppScope& scope,
                                 const std::shared_ptr<ShadowBooksCardState>& state, bool narrow);

// "Change the live books?" naming `names`; on Confirm the save of `keys` (none: the server's
// default), its outcome in the message bar for 4 seconds.
void applyLiveBooks(common::ui::AppScope& scope, std::weak_ptr<ShadowBooksCardState> state,
                    std::optional<std::vector<std::string>> keys, const std::string& names);

}  // namespace macd::ui
