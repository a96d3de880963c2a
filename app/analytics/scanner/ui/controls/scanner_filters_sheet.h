#pragma once
// The scanner filters sheet: direction, event, minimum confidence, the Summary's order and the
// leaderboard size, chosen together on working values that live while the sheet is open.
// "Clear filters" resets the working values and keeps the sheet open; "Cancel" (or a tap
// outside) closes it with nothing; "Apply" hands the working values over. It asks nothing of the
// server.

#include <functional>
#include <optional>

#include <gtkmm.h>

#include "analytics/scanner/rotation/intelligence_controls_model.h"
#include "common/lifetime_token.h"

namespace scanner::ui {

class ScannerFiltersSheet : public Gtk::Box {
 public:
  // `close` hears the working values on Apply, none on Cancel.
  using Close = std::function<void(std::optional<PendingScannerFilters>)>;
  ScannerFiltersSheet(::texts::Language language, PendingScannerFilters values, Close close);

  const PendingScannerFilters& values() const { return values_; }

 private:
  void rebuild();
  void rebuildLater();

  ::texts::Language language_;
  PendingScannerFilters values_;
  Close close_;
  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL, 10};
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
