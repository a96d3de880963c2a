#pragma once
// The header row every analytics card of the dashboard stands under, and its small pieces: the
// title (the free width, at most two lines) with the card's actions on the right, the legend
// toggle, the actions in their fixed order (guide, list/grid, legends, full screen, Refresh or
// its progress indicator, "Remove widget"), and the dense decoration of filter fields.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "cards/card_frame_rules.h"
#include "common/card_layouts.h"
#include "common/ui/shell/app_scope.h"

namespace cards::ui {

// The title keyed "card-title:" + card, then the actions (managed) in a box keyed
// "card-actions:" + card, which a card frame may add its own to.
class CardHeaderRow : public Gtk::Box {
 public:
  CardHeaderRow(const std::string& card, const std::string& title,
                const std::vector<Gtk::Widget*>& actions);
  Gtk::Box& actions() { return actions_; }

 private:
  Gtk::Label title_;
  Gtk::Box actions_{Gtk::ORIENTATION_HORIZONTAL, 2};
};
// The row, managed.
CardHeaderRow* cardHeaderRow(const std::string& card, const std::string& title,
                             const std::vector<Gtk::Widget*>& actions);

// A compact icon button: "Hide legends" while the legends show, "Show legends" while not.
// Pressing it calls `toggle`; the caller flips its flag and builds the button again.
class LegendToggleButton : public Gtk::Button {
 public:
  LegendToggleButton(const texts::AppLocalizations& texts, bool shown,
                     std::function<void()> toggle);
  bool shown() const { return shown_; }

 private:
  bool shown_;
};

// What a card's header offers; each action stands where it is given.
struct CardHeaderActions {
  std::string card;  // the actions' keys end with it
  std::optional<std::string> guideId;
  std::string guideTitle;
  std::optional<std::string> currentTab;
  std::optional<std::string> layoutKey;  // the list/grid toggle of the card's lists
  std::optional<bool> legendShown;
  std::function<void()> toggleLegend;
  std::function<void()> openFullScreen;  // "card-full-screen:" + card
  std::function<void()> refresh;         // "card-refresh:" + card
  bool loading = false;                  // "card-loading:" + card in Refresh's place
  std::function<void()> remove;          // "card-remove:" + card, 8 px after the others
};
std::vector<Gtk::Widget*> cardHeaderActions(common::ui::AppScope& scope,
                                            common::CardLayouts* layouts,
                                            const CardHeaderActions& actions);

// The dense look of a filter field (an entry or a drop-down) and its label or hint.
void applyCompactInputDecoration(Gtk::Widget& field, const InputDecoration& decoration);

}  // namespace cards::ui
