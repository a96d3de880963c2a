#pragma once
// The compact selectors of card headers: a quick-pick chip that shows the selected choice and
// opens the choices below itself. Inside the controls sheet of a collapsible panel a
// CompactSelector takes no space, because the sheet shows the card's full controls.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/lifetime_token.h"
#include "common/selector_options.h"

namespace common::ui {

// The chip: "quick-pick-" + id; tappable only with at least one choice.
class QuickPickChip : public Gtk::Button {
 public:
  QuickPickChip(SelectorOptions options, int height);

  void setOptions(SelectorOptions options);
  const SelectorOptions& options() const { return options_; }

 private:
  void render();

  SelectorOptions options_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 3};
  Gtk::Label label_;
  Gtk::Image arrow_;
  LifetimeToken lifetime_;
};

class CompactSelector : public Gtk::Box {
 public:
  CompactSelector(SelectorOptions options, int height = 36);
  QuickPickChip& chip() { return chip_; }

 private:
  void followPlace();

  QuickPickChip chip_;
};

// Where a coin selector's chip opens its choices instead of the plain menu; the home dashboard
// installs its coin picker while it stands. `done` gets the chosen value, or none.
using CoinPickerOpener = std::function<void(Gtk::Widget& anchor, const SelectorOptions& options,
                                            std::function<void(std::optional<std::string>)> done)>;
// Installs `opener` until the returned handle is dropped (the newest one wins).
[[nodiscard]] std::shared_ptr<void> installCoinPicker(CoinPickerOpener opener);

// The widget class that marks a collapsible panel's controls sheet.
inline constexpr char kControlsSheetClass[] = "controls-sheet";

// The menu of a selector's choices below `anchor`; entries "quick-pick-" + id + "-" + value.
void showQuickPickChoices(Gtk::Widget& anchor, const SelectorOptions& options,
                          std::function<void(std::optional<std::string>)> done);

}  // namespace common::ui
