/*
 * Builds the chart legend from a list of LegendEntry values. entriesOf picks the list by mode,
 * entryWidget picks a builder by the entry's kind, and makeSignalLegendView places the results
 * either in one sideways scrolling line or in a box that wraps. Text runs through styleLabel in
 * nearly all builders, so size and wrapping stay alike; the event symbol alone keeps the theme's
 * size.
 */
#include "analytics/macd/ui/legend/signal_legend_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/macd/legend/legend_entries.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"

namespace macd::ui {
namespace {

using common::ui::cssColour;
using common::ui::setWidgetCss;

// The card's 11 in the one text scale, at most two lines, shrinking to the room left.
void styleLabel(Gtk::Label& label, bool narrow) {
  label.set_use_markup(false);
  // The limit of two lines works only with wrapping and an ellipsis both on, so these three
  // settings belong together. The font size is written in em, as the scaled pixels divided by the
  // base text pixels, so it follows the size inherited from the parent.
  label.set_lines(2);
  label.set_line_wrap(true);
  label.set_ellipsize(Pango::ELLIPSIZE_END);
  label.set_xalign(0);
  setWidgetCss(label,
               fmt::format("* {{ font-size: {:.3f}em; }}",
                           common::scaledFontSize(narrow, 11) / common::ui::kBaseTextPixels));
}

Gtk::Label* entryLabel(const std::string& text, bool narrow) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  styleLabel(*label, narrow);
  return label;
}

Gtk::Widget* dotEntry(const LegendEntry& entry, bool narrow) {
  Gtk::Box* item = common::ui::legendDotItem(cssColour(entry.colour), entry.label);
  item->set_name(entry.key);
  // legendDotItem makes its own label, so it is restyled afterwards. Only direct children are
  // looked at: a label nested deeper would keep its first style.
  for (auto* child : item->get_children())
    if (auto* label = dynamic_cast<Gtk::Label*>(child)) styleLabel(*label, narrow);
  return item;
}

Gtk::Widget* markerEntry(const LegendEntry& entry, bool narrow) {
  auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  item->set_name(entry.key);
  auto* mark = Gtk::make_managed<Gtk::Box>();
  mark->set_size_request(8, 8);
  mark->set_valign(Gtk::ALIGN_CENTER);
  // A radius of 4px is half of the 8px side and makes a round mark; 0 leaves it square.
  setWidgetCss(*mark, "* { background-color: " + cssColour(entry.colour) + "; border-radius: " +
                          (entry.square ? "0" : "4px") + "; min-width: 8px; min-height: 8px; }");
  item->pack_start(*mark, Gtk::PACK_SHRINK);
  item->pack_start(*entryLabel(entry.label, narrow), Gtk::PACK_SHRINK);
  if (entry.tooltip) item->set_tooltip_text(*entry.tooltip);
  return item;
}

// Three short bars, 1.5 x 3 px with 0.75 px above and below each: the chart's dashed event line.
class DashSwatch : public Gtk::DrawingArea {
 public:
  explicit DashSwatch(common::Argb colour) : colour_(colour) {
    // The smallest whole pixels that hold the 1.5 x 13.5 drawing.
    set_size_request(2, 14);
    set_valign(Gtk::ALIGN_CENTER);
  }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const Gdk::RGBA rgba = common::ui::rgbaOf(colour_);
    cr->set_source_rgba(rgba.get_red(), rgba.get_green(), rgba.get_blue(), 0.85);
    // Each bar with its margins takes 0.75 + 3 + 0.75 = 4.5 px, so three take 13.5, centred in the
    // room given. At 2 x 14 both x and top are 0.25 and the bars start at 1, 5.5 and 10, the last
    // ending at 13.
    const double x = (get_allocated_width() - 1.5) / 2;
    const double top = (get_allocated_height() - 13.5) / 2;
    for (int i = 0; i < 3; ++i) cr->rectangle(x, top + 0.75 + i * 4.5, 1.5, 3);
    cr->fill();
    return true;
  }

 private:
  common::Argb colour_;
};

Gtk::Widget* eventEntry(const LegendEntry& entry, bool narrow) {
  // No spacing in the box, because the two gaps differ: 3 before the symbol and 4 before the
  // label, each set as a margin.
  auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  item->set_name(entry.key);
  item->pack_start(*Gtk::make_managed<DashSwatch>(entry.colour), Gtk::PACK_SHRINK);
  auto* symbol = Gtk::make_managed<Gtk::Label>();
  symbol->set_text(entry.symbol);
  symbol->set_name("macd-event-legend-symbol:" + entry.code);
  symbol->set_margin_start(3);
  setWidgetCss(*symbol, "* { color: " + cssColour(entry.colour) + "; }");
  item->pack_start(*symbol, Gtk::PACK_SHRINK);
  auto* label = entryLabel(entry.label, narrow);
  label->set_margin_start(4);
  item->pack_start(*label, Gtk::PACK_SHRINK);
  if (entry.tooltip) item->set_tooltip_text(*entry.tooltip);
  return item;
}

Gtk::Widget* tradeEntry(const LegendEntry& entry, bool narrow) {
  auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 3);
  item->set_name(entry.key);
  // One swatch for each colour, in the entry's order; an empty list leaves the label alone.
  for (common::Argb colour : entry.swatches) {
    auto* swatch = Gtk::make_managed<Gtk::Box>();
    swatch->set_size_request(12, 8);
    swatch->set_valign(Gtk::ALIGN_CENTER);
    setWidgetCss(*swatch, "* { background-color: " + cssColour(colour, 0.35) +
                              "; min-width: 12px; min-height: 8px; }");
    item->pack_start(*swatch, Gtk::PACK_SHRINK);
  }
  item->pack_start(*entryLabel(entry.label, narrow), Gtk::PACK_SHRINK);
  if (entry.tooltip) item->set_tooltip_text(*entry.tooltip);
  return item;
}

Gtk::Widget* entryWidget(const LegendEntry& entry, bool narrow) {
  // There is no default case, so a compiler that checks switches can point out a new kind. Dot
  // leaves the switch and reaches the return below it.
  switch (entry.kind) {
    case LegendEntryKind::Marker:
      return markerEntry(entry, narrow);
    case LegendEntryKind::Event:
      return eventEntry(entry, narrow);
    case LegendEntryKind::Trades:
      return tradeEntry(entry, narrow);
    case LegendEntryKind::Dot:
      break;
  }
  return dotEntry(entry, narrow);
}

std::vector<LegendEntry> entriesOf(const SignalLegendInput& input) {
  if (input.mode != SignalHistoryMode::Macd)
    return biasLegendEntries(input.language, input.colours);
  // Stands in for the profiles when there are no columns. It is static so that the reference below
  // never depends on a temporary list.
  static const std::vector<std::string> kNoProfiles;
  const auto& profiles = input.columns ? input.columns->profiles : kNoProfiles;
  return macdLegendEntries(profiles, profileColorMap(profiles, input.colours), input.language,
                           input.showTrades, input.colours);
}

// A line that scrolls sideways, as high as its items laid out in the width they get. A scrolled
// window asks its child's height at the child's natural width, where every item stands on one
// line; given less, the line shrinks its items onto two and the second was cut.
class SidewaysLine : public Gtk::ScrolledWindow {
 protected:
  void get_preferred_height_vfunc(int& minimum, int& natural) const override {
    // With no width known, 0 is passed on and raised below to the child's minimum width, so the
    // height covers the tightest layout.
    get_preferred_height_for_width_vfunc(0, minimum, natural);
  }
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override {
    Gtk::ScrolledWindow::get_preferred_height_vfunc(minimum, natural);
    const Gtk::Widget* child = get_child();
    if (!child || !child->get_visible()) return;
    int least = 0, widest = 0, low = 0, high = 0;
    child->get_preferred_width(least, widest);
    // The child is never measured below its minimum width, since the line scrolls instead of
    // squeezing it further. With a minimum of 300 and a width of 200 it is measured at 300; if it
    // needs 30 there and the base class said 18, both results become 30. Raising the minimum too
    // keeps the second text line when the parent grants only the minimum.
    child->get_preferred_height_for_width(std::max(least, width), low, high);
    minimum = std::max(minimum, high);
    natural = std::max(natural, high);
  }
};

}  // namespace

std::unique_ptr<Gtk::Widget> makeSignalLegendView(const SignalLegendInput& input) {
  const std::vector<LegendEntry> entries = entriesOf(input);
  if (input.mode == SignalHistoryMode::Macd && input.landscapeFullScreen) {
    auto scroll = std::make_unique<SidewaysLine>();
    scroll->set_name("macd-signal-legend");
    // Nothing scrolls vertically, so whatever is higher than the line would be out of reach; the
    // height from SidewaysLine has to be enough.
    scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
    line->set_valign(Gtk::ALIGN_CENTER);
    for (const auto& entry : entries)
      line->pack_start(*entryWidget(entry, input.narrow), Gtk::PACK_SHRINK);
    common::ui::addScrolled(*scroll, *line);
    scroll->show_all();
    return scroll;
  }
  auto flow = std::make_unique<Gtk::FlowBox>();
  flow->set_name("macd-signal-legend");
  flow->set_selection_mode(Gtk::SELECTION_NONE);
  flow->set_can_focus(false);
  flow->set_homogeneous(false);
  flow->set_column_spacing(10);
  flow->set_row_spacing(4);
  // A FlowBox stops at seven children on a line by default; 40 lets the width decide where the
  // legend wraps.
  flow->set_max_children_per_line(40);
  for (const auto& entry : entries) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    auto* widget = entryWidget(entry, input.narrow);
    // The item keeps its own width at the start of its cell instead of stretching over it.
    widget->set_halign(Gtk::ALIGN_START);
    child->add(*widget);
    flow->add(*child);
  }
  flow->show_all();
  return flow;
}

}  // namespace macd::ui
