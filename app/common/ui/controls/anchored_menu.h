#pragma once
// A pop-up list that opens just below the control that asked for it, left-aligned with it. It
// completes once: with the chosen entry's value, or none when dismissed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

namespace common::ui {

struct AnchoredMenuEntry {
  std::string value;
  std::string label;
  bool enabled = true;
  std::string key;  // the entry's widget name
};

using MenuChosen = std::function<void(std::optional<std::string> value)>;

// One choice of several, the selected one marked.
void showAnchoredMenu(Gtk::Widget& anchor, const std::optional<std::string>& selected,
                      const std::vector<AnchoredMenuEntry>& entries, MenuChosen done);
// Actions: plain items, none of them marked.
void showAnchoredActions(Gtk::Widget& anchor, const std::vector<AnchoredMenuEntry>& entries,
                         MenuChosen done);

// The menu open now (null when none), so tests can pick an entry as a user would.
Gtk::Menu* openAnchoredMenu();

}  // namespace common::ui
