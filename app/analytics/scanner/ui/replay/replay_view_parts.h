#pragma once
// The pieces of the Signal Replay view around the chart: the observation card (the floating
// card of four lines, or the compact one-line card of narrow windows) and the evidence strip of
// ten chips with the link to the stored record. Each is rebuilt from one observation.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace scanner::ui {

inline constexpr double kReplayCardWidth = 285;
inline constexpr double kReplayCardHeight = 116;

class ReplayObservationCard : public Gtk::ScrolledWindow {
 public:
  // `compact`: one line across the full width, scrolling sideways, without a shadow.
  explicit ReplayObservationCard(bool compact);
  void show(const texts::AppLocalizations& l10n, const nlohmann::json& observation);
  std::string text() const { return label_.get_text(); }

 private:
  bool compact_;
  Gtk::Label label_;
};

class ReplayEvidenceStrip : public Gtk::Box {
 public:
  // `openRecord` is told the observation's identifier.
  explicit ReplayEvidenceStrip(std::function<void(const std::string&)> openRecord);
  // `wrapped`: every chip shown on as many lines as needed and no record link (image export).
  void show(const texts::AppLocalizations& l10n, const nlohmann::json& observation, bool wrapped);

 private:
  std::function<void(const std::string&)> openRecord_;
  Gtk::ScrolledWindow line_;
  Gtk::Box chips_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::FlowBox wrappedChips_;
  Gtk::Button open_;
  std::optional<std::string> recordId_;
};

}  // namespace scanner::ui
