#pragma once
// The small controls of the analytics cards: the "Last refreshed" chip (icon only on narrow
// screens or when compact, the whole text as its tooltip), the row above a card's content
// (its filters, a spinner and the chip), the outlined filter box of bounded width with its label
// as a hover hint, the compact drop-down (a 36-high field that opens an anchored menu), and the
// scope that gives a card the narrow or wide compact text sizes. The decisions are plain
// functions, so they are tested without a window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtkmm.h>

#include "common/ui/controls/anchored_menu.h"

namespace common::ui {

inline constexpr double kCardNarrowBreakpoint = 600;

// Whether the chip shows its icon alone.
bool timestampChipIconOnly(bool compact, double screenWidth);

// Whether the controls row shows at all, and with the chip.
struct CardControlsRowParts {
  bool shown = false;
  bool chip = false;
};
CardControlsRowParts cardControlsRowParts(bool showControls, bool hasLastRefreshed, bool loading,
                                          double screenWidth);

// (narrowest, widest) of a filter box: the card's bounds times 1 (narrow) or 1.3, plus 18.
// A drop-down's text takes at most the widest less 18; around it the field's spacing (10 each
// side), its border, the gap and the 18-pixel arrow.
inline constexpr int kDropdownChrome = 10 + 10 + 2 + 4 + 18;
std::pair<double, double> filterFieldBoxWidth(double minimum, double maximum, double screenWidth);

// How long a filter box takes to follow a change of its child's width.
inline constexpr std::int64_t kFilterBoxResizeUs = 200'000;
// The width shown `elapsedUs` into a resize from `from` to `to` (eased out, `to` once done).
double filterBoxResizeWidth(double from, double to, std::int64_t elapsedUs);

struct DropdownEntry {
  std::string value;
  std::string label;
  bool enabled = true;  // a disabled entry is shown but cannot be chosen
};
// The text a compact drop-down shows: the selected entry's (or the builder's for it), else the
// hint, else "—".
std::string compactDropdownDisplay(const std::vector<DropdownEntry>& entries,
                                   const std::optional<std::string>& value,
                                   const std::optional<std::string>& hint,
                                   const std::function<std::string(int)>& selectedText = {});

// Pango size (points) of the controls' small text: 10 narrow, 14 wide.
double dataStatusTextSize(double screenWidth);

class TimestampChip : public Gtk::EventBox {
 public:
  TimestampChip(std::string label, std::string value, bool compact, double screenWidth);
  std::string text() const { return text_; }
  // A new time in the same chip, its form (icon or text) kept.
  void setValue(const std::string& value);

 private:
  std::string label_;
  std::string text_;
  Gtk::Label* shown_ = nullptr;  // the text form's label; none: the icon alone
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 4};
};

// The widest share of the row the "Last refreshed" chip takes.
inline constexpr double kTimestampChipShare = 0.45;

class CardControlsRow : public Gtk::Box {
 public:
  struct Settings {
    bool showControls = true;
    std::optional<std::string> lastRefreshed;
    Gtk::Widget* controls = nullptr;  // managed by the caller
    bool loading = false;
    bool scrollControls = false;
    std::string lastRefreshedLabel{};  // control_texts::kLastRefreshed in the member's language
    int padding = 0;
    int maximumWidth = 0;  // the widest the row stands, at the start; 0: as wide as given
  };
  CardControlsRow(Settings settings, double screenWidth);

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  int maximumWidth_ = 0;
  Gtk::Widget* chip_ = nullptr;
};

class CompactDropdown : public Gtk::Button {
 public:
  struct Settings {
    std::vector<DropdownEntry> entries;
    std::optional<std::string> value;
    std::optional<std::string> hint;
    std::function<void(std::string)> onChanged;  // none: disabled
    std::string key;
    std::string label;
    double width = 120;
    // The text shown for the selected entry (by index) instead of its label.
    std::function<std::string(int)> selectedText = {};
  };
  CompactDropdown(Settings settings, double screenWidth);
  bool enabled() const { return enabled_; }
  // Shows `value` chosen, the entries as they are.
  void setValue(std::optional<std::string> value);
  std::string display() const { return display_; }

 private:
  Settings settings_;
  double screenWidth_;
  bool enabled_ = false;
  std::string display_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 4};
  Gtk::Label text_;
  Gtk::Image arrow_;
};

class FilterFieldBox : public Gtk::EventBox {
 public:
  // A drop-down takes the box's widest width itself; any other child sits in the outlined box.
  FilterFieldBox(Gtk::Widget& child, double minimum, double maximum,
                 std::optional<std::string> label, double screenWidth);
  std::pair<double, double> widthBounds() const { return bounds_; }
  bool resizing() const { return tick_ != 0; }

 protected:
  // GTK 3 knows no widest width: the box asks for no more and keeps no more of what its parent
  // hands it, at the left of the space; the rest stays the parent's.
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_width_for_height_vfunc(int height, int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void on_unmap() override;

 private:
  // Caps the width the child asks for and lets the natural width follow a change over
  // kFilterBoxResizeUs while the box is on screen.
  void boundWidth(int& minimum, int& natural) const;

  std::pair<double, double> bounds_;
  int widest_ = 0;
  // Size requests are const in GTK; the resize state is the widget's own.
  mutable int shown_ = -1;
  mutable int from_ = 0;
  mutable int to_ = 0;
  mutable std::int64_t startUs_ = 0;
  mutable guint tick_ = 0;
};

// Shows its child with the compact look of a narrow or a wide screen: denser buttons and entries
// and the card text sizes.
class CompactThemeScope : public Gtk::EventBox {
 public:
  CompactThemeScope(Gtk::Widget& child, double screenWidth);
};

}  // namespace common::ui
