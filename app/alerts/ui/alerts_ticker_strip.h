#pragma once
// The scrolling strip of the alerts bar as laid-out texts: each entry's words, colour, underline
// and small icon made into one Pango layout when what the bar shows changes, then painted eight
// times over at the scroll offset, so a step moves pixels and never makes widgets. The strip
// widget pauses while a pointer is held on it (and while the keyboard is in it), steps by the
// bar's speed and reports a click or Enter on a tappable entry.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "alerts/price/price_alert_monitor.h"
#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace alerts::ui {

inline constexpr int kTickerHeight = 38;
inline constexpr int kTickerRepeats = 8;
inline constexpr double kTickerSeparatorSpace = 14, kTickerEndGap = 64;
inline constexpr double kTickerIconSize = 16, kTickerIconGap = 4;
// A text longer than this is cut with an ellipsis.
inline constexpr double kTickerEntryMaxWidth = 1400;

struct TickerEntry {
  enum class Source { Price, Rsi, Server };
  enum class Icon { None, Rising, Falling, Fork, Award };
  Source source = Source::Server;
  std::size_t index = 0;  // in the controller's list of that source
  std::string text;
  std::optional<common::Argb> colour;  // none: the accent when highlighted, else the text colour
  bool highlighted = false;
  bool underlined = false;
  bool tappable = false;
  Icon icon = Icon::None;
  std::string symbol;  // a trigger's coin
};

// The bar's entries in order: price triggers, RSI triggers, then the announcements that carry a
// message or a code (without Market Collapse ones while those are silenced).
std::vector<TickerEntry> tickerEntries(const texts::AppLocalizations& l10n,
                                       const common::ColorSet& colours,
                                       const std::vector<PriceAlertTrigger>& price,
                                       const std::vector<RsiDivergenceTrigger>& rsi,
                                       const std::vector<nlohmann::json>& announcements,
                                       bool marketCollapseSilenced);

struct TickerPalette {
  common::Argb text = 0xFF202124;
  common::Argb accent = 0xFF1A73E8;
  common::Argb separator = 0xFF80868B;
};

class TickerStripPainter {
 public:
  // Lays every entry out once on `context` at `fontPx` logical pixels.
  void rebuild(const Glib::RefPtr<Pango::Context>& context, std::vector<TickerEntry> entries,
               double fontPx, const TickerPalette& palette);
  const std::vector<TickerEntry>& entries() const { return entries_; }
  // One pass of the sequence, separators and end gap included.
  double sequenceWidth() const { return sequenceWidth_; }
  double contentWidth() const { return sequenceWidth_ * kTickerRepeats; }
  // The entry under `x` of a strip scrolled to `offset`.
  std::optional<std::size_t> entryAt(double x, double offset) const;
  // Where the entry's first pass starts, and its width.
  double entryStart(std::size_t index) const { return laid_[index].start; }
  double entryWidth(std::size_t index) const { return laid_[index].width; }
  // The visible part of the eight passes; `focused` gets a ring.
  void paint(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height, double offset,
             std::optional<std::size_t> focused) const;

 private:
  struct Laid {
    Glib::RefPtr<Pango::Layout> layout;
    double start = 0, width = 0, textWidth = 0, textHeight = 0;
    common::Argb colour = 0;
  };
  std::vector<TickerEntry> entries_;
  std::vector<Laid> laid_;
  Glib::RefPtr<Pango::Layout> separator_;
  double separatorWidth_ = 0, separatorHeight_ = 0;
  double sequenceWidth_ = 0;
  TickerPalette palette_;
};

class AlertsTickerStrip : public Gtk::DrawingArea {
 public:
  struct Hooks {
    std::function<void(bool held)> held;                // a pointer pressed or let go
    std::function<void(const TickerEntry&)> activated;  // a click or Enter on a tappable entry
  };
  explicit AlertsTickerStrip(Hooks hooks);

  void setEntries(std::vector<TickerEntry> entries);
  const TickerStripPainter& painter() const { return painter_; }
  double offset() const { return offset_; }
  // The scroll step at `speed` pixels a second, unless paused or the content fits.
  void step(double speed);
  bool paused() const { return held_ || is_focus(); }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  void on_style_updated() override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void relayout();
  void cancelPress();
  void setHeld(bool held);
  void focusEntry(std::optional<std::size_t> index);
  std::vector<std::size_t> tappable() const;

  Hooks hooks_;
  TickerStripPainter painter_;
  std::vector<TickerEntry> pending_;
  double offset_ = 0;
  bool held_ = false;
  std::optional<std::size_t> pressed_;
  std::optional<std::size_t> focused_;
};

}  // namespace alerts::ui
