#pragma once
// One reading of the Candidates view: an expandable tile, collapsed at first (the direction
// badge, the title with "Open in My Chart" and the status chip, the direction word with its
// score and bar, the metric chips); expanded, its evidence details. The details are made the
// first time the tile opens. A row that cannot be made shows the fallback card instead.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "analytics/confirmation/market_confirmation/confirmation_row_texts.h"

namespace confirmation::ui {

// The icon name drawn for an icon of the row's values.
const char* confirmationIconName(ConfirmationIcon icon);

// A chip of the row's values as a widget (managed).
Gtk::Widget* confirmationChipWidget(const ConfirmationChip& chip);

class ConfirmationCandidateRow : public Gtk::Box {
 public:
  // `onExpanded` hears every opening and closing (the card keeps them across its redraws).
  ConfirmationCandidateRow(const ConfirmationRow& row, Language language,
                           const common::ColorSet& colors, bool narrow, bool expanded = false,
                           std::function<void(bool)> onExpanded = {});

  bool expanded() const { return expanded_; }
  void setExpanded(bool expanded);

 private:
  ConfirmationRow row_;
  Language language_;
  common::ColorSet colors_;
  bool narrow_;
  std::function<void(bool)> onExpanded_;
  bool expanded_ = false;
  Gtk::ToggleButton* toggle_ = nullptr;
  Gtk::Box* details_ = nullptr;
  bool detailsMade_ = false;
};

// The tile, or the fallback card when making it fails (logged with the row's symbol and
// timeframe). One broken row never hides the others.
std::unique_ptr<Gtk::Widget> buildConfirmationRowSafely(const ConfirmationRow& row,
                                                        Language language,
                                                        const common::ColorSet& colors, bool narrow,
                                                        bool expanded = false,
                                                        std::function<void(bool)> onExpanded = {});
std::unique_ptr<Gtk::Widget> buildConfirmationRowFallback(const ConfirmationRow& row,
                                                          Language language);

// The evidence details panel (managed).
Gtk::Widget* evidenceDetailsWidget(const EvidenceDetails& details, bool narrow);

}  // namespace confirmation::ui
