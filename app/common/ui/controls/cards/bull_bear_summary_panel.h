#pragma once
// The summary view several analytics cards end with: the card's coins split into a bullish and
// a bearish side, one side shown at a time as a ranked list of row cards. The owning card
// decides the rows and keeps the chosen side; the panel shows them and reports the choice.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/app_localizations.h"
#include "common/colors/chart_colors.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/shell/modal_host.h"

namespace common::ui {

struct SummaryMetric {
  std::string label;
  std::string value;
  Argb valueColor = 0xFFE0E0E0;
};
using SummaryMetricChip = SummaryMetric;

// A badge of a row: plain coloured text, or with emphasis a small emphasised chip.
struct SummaryBadge {
  std::string text;
  Argb color = 0xFF9E9E9E;
  bool emphasis = false;
};

struct SummarySideRow {
  std::optional<std::string> subtitle;
  std::string title;
  std::vector<SummaryBadge> badges;
  std::vector<std::string> badgeKeys;  // the badges' widget names, in order; empty: unnamed
  std::vector<SummaryMetric> metrics;
  std::optional<SummaryMetric> extra;
  std::function<void()> onTap;
  // The Open in My Chart button beside the title (for the title's coin and `timeframe`); it
  // shows only while a dashboard can take the coin.
  bool showOpenInChart = false;
  std::optional<std::string> timeframe;
};

inline constexpr int kSummaryRowWideWidth = 620;

// One row: rank circle, title line, badges and metric cells; wide from 620 pixels.
class SummaryRowCard : public Gtk::EventBox {
 public:
  SummaryRowCard(SummarySideRow row, int rank, Argb accent,
                 texts::Language language = texts::Language::English);
  bool wide() const { return wide_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_button_release_event(GdkEventButton* event) override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;

 private:
  void build(bool wide);

  SummarySideRow row_;
  int rank_;
  Argb accent_;
  texts::Language language_;
  bool wide_ = false;
  std::unique_ptr<Gtk::Box> content_;
};

class BullBearSummaryPanel : public Gtk::ScrolledWindow {
 public:
  struct Config {
    std::string keyPrefix;
    std::string selectedSide = "BULLISH";  // anything but "BULLISH" shows the bearish side
    std::function<void(const std::string& side)> onSideChange;
    std::vector<SummarySideRow> bullishRows;
    std::vector<SummarySideRow> bearishRows;
    std::function<std::string(int count)> bullishLabel;
    std::function<std::string(int count)> bearishLabel;
    std::string helpText;
    std::string emptyText;
    std::function<std::unique_ptr<Gtk::Widget>()> header;  // optional
    ModalHost* modals = nullptr;  // for the "About this view" dialog of narrow windows
  };

  BullBearSummaryPanel(Config config, const AppLocalizations& texts);
  ~BullBearSummaryPanel() override;

  void update(Config config);

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void rebuild();
  void showAbout();

  Config config_;
  const AppLocalizations& texts_;
  std::unique_ptr<Gtk::Box> content_;
  std::optional<bool> builtNarrow_;
  bool settingSide_ = false;
  sigc::connection pending_;
  ColorScopeDependency colours_;  // last: it rebuilds at once
};

// The labels the cards pass for their sides: "Top Bullish (n)" and "Top Bearish (n)".
std::string topBullishLabel(const AppLocalizations& texts, int count);
std::string topBearishLabel(const AppLocalizations& texts, int count);

}  // namespace common::ui
