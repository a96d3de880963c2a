#pragma once
// The list/grid button of a dashboard card's header. It takes no space in windows narrower
// than 880 logical pixels.

#include <string>

#include <gtkmm.h>

#include "common/app_localizations.h"
#include "common/card_layouts.h"

namespace common::ui {

inline constexpr int kCardLayoutToggleWidth = 880;

class CardLayoutToggle : public Gtk::Box {
 public:
  // Key "card_layout_" + card key.
  CardLayoutToggle(CardLayouts& layouts, std::string cardKey, const AppLocalizations& texts);
  ~CardLayoutToggle() override;

 private:
  void render();
  void followWindow();

  CardLayouts& layouts_;
  std::string cardKey_;
  const AppLocalizations& texts_;
  Gtk::Button button_;
  Gtk::Image icon_;
  Subscription layoutChanges_;
  sigc::connection windowSize_;
};

}  // namespace common::ui
