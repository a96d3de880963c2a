/*
 * Draws one signal as a card that opens to show its evidence, and works out the palette such cards
 * share with their host. The constructor builds the main row and the pipeline at once, but the
 * evidence only for a card that starts open; otherwise toggleExpanded() builds it at the first
 * opening and keeps it. Mouse and keyboard both end in toggleExpanded(), and the revealer, arrow
 * and border follow expanded_. The palette must be filled before a card is made, because the
 * direction's colour is picked once, in the constructor. The host is told the card's key after a
 * toggle and can start a new card open by it.
 */
#include "analytics/strategy/ui/strategy_signal_card.h"

#include <cmath>

#include "analytics/strategy/signals/signal_card_texts.h"
#include "analytics/strategy/signals/strategy_signals_texts.h"
#include "common/colors/chart_color_preferences.h"
#include "common/colors/direction_colour.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/values/number_formats.h"

namespace strategy::ui {
namespace {

namespace st = signals_texts;
using Category = StrategySignalCategory;

constexpr common::Argb kTeal = 0xFF009688;

std::string cssOf(common::Argb colour, double opacity = 1.0) {
  return common::ui::cssColour(colour, opacity);
}

// Plain text: server words are never read as markup.
Gtk::Label* plainLabel(const std::string& text, const std::string& css = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_use_markup(false);
  label->set_xalign(0);
  if (!css.empty()) common::ui::setWidgetCss(*label, "* { " + css + " }");
  return label;
}

// One colour gives the text, the faint ground and the border, so a chip holds together in whatever
// colour set is chosen. The radius is far beyond half the height, which rounds the ends fully. The
// alignment keeps the chip from stretching over its flow cell.
Gtk::Widget* signalChip(const std::string& text, common::Argb colour, const std::string& name) {
  auto* chip =
      plainLabel(text, "color: " + cssOf(colour) + "; background-color: " + cssOf(colour, 0.11) +
                           "; border: 1px solid " + cssOf(colour, 0.42) +
                           "; border-radius: 999px; padding: 1px 8px; font-size: 11px;"
                           " font-weight: 600;");
  chip->set_name(name);
  chip->set_valign(Gtk::ALIGN_CENTER);
  chip->set_halign(Gtk::ALIGN_START);
  return chip;
}

// GTK breaks a FlowBox line after 7 children unless told otherwise; 12 lets a wide card keep its
// chips on one line. Not being homogeneous, the row does not give a short chip the width of the
// longest.
Gtk::FlowBox* wrappingRow(int spacing) {
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_homogeneous(false);
  row->set_column_spacing(spacing);
  row->set_row_spacing(4);
  row->set_max_children_per_line(12);
  row->set_can_focus(false);
  return row;
}

// Left to itself the FlowBox would add a wrapper that takes the focus, and Tab would stop at chips
// that do nothing.
void addTo(Gtk::FlowBox& row, Gtk::Widget& widget) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  child->add(widget);
  row.add(*child);
}

// The colour applies to the text; the icon keeps the one it inherits.
Gtk::Widget* fact(const char* icon, const std::string& text, common::Argb colour,
                  const std::string& name) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  box->set_name(name);
  box->pack_start(*Gtk::make_managed<Gtk::Image>(icon, Gtk::ICON_SIZE_MENU), Gtk::PACK_SHRINK);
  box->pack_start(*plainLabel(text, "color: " + cssOf(colour) + "; font-size: 12px;"),
                  Gtk::PACK_SHRINK);
  return box;
}

// opacity multiplies the colour's own alpha: 0.7 at 0.12 paints with 0.084. The path must be empty
// on entry, since arc() joins a current point to its start with a line. fill() clears the path, so
// calls can follow one another.
void fillCircle(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double radius,
                common::Argb colour, double opacity = 1.0) {
  const auto rgba = common::ui::rgbaOf(colour);
  cr->set_source_rgba(rgba.get_red(), rgba.get_green(), rgba.get_blue(),
                      rgba.get_alpha() * opacity);
  cr->arc(x, y, radius, 0, 2 * M_PI);
  cr->fill();
}

std::string form(const texts::AppLocalizations& texts, const ::texts::TextRow& row) {
  return std::string(texts.text(row));
}

}  // namespace

// The match is exact: another word, an empty one or "bullish" in small letters gets the mixed
// colour.
common::Argb SignalColours::direction(std::string_view word) const {
  if (word == "BULLISH") return bullish;
  if (word == "BEARISH") return bearish;
  return mixed;
}

// The return after the switch serves a value outside the enum.
common::Argb SignalColours::category(Category which) const {
  switch (which) {
    case Category::mega:
      return mega;
    case Category::superSignal:
      return superSignal;
    case Category::upcoming:
      return upcoming;
  }
  return upcoming;
}

// Reads the colour set at the moment of the call, so a changed preference shows when the host next
// asks for the colours, as it does in each rebuild. The last two colours are passed in because
// they come from the widget's theme, not from the set.
SignalColours signalColours(common::Argb primary, common::Argb secondaryText) {
  const auto set = common::currentColorSet();
  SignalColours colours;
  colours.bullish = common::directionColor(set, "BULLISH");
  colours.bearish = common::directionColor(set, "BEARISH");
  // The colour set's word is NEUTRAL where the filter tiles say MIXED.
  colours.mixed = common::directionColor(set, "NEUTRAL");
  colours.confirmed = common::upColor(set, kTeal, common::kDirectionRed);
  // The same colour on purpose of the palette: the Super chip and the confirmed chip match on a
  // card that has both.
  colours.superSignal = colours.confirmed;
  colours.mega = common::resolveTokenColour(set, common::ChartColor::Special);
  colours.upcoming = common::resolveTokenColour(set, common::ChartColor::Info);
  colours.stretched = common::resolveTokenColour(set, common::ChartColor::Warning);
  colours.primary = primary;
  colours.secondaryText = secondaryText;
  return colours;
}

// config.signal must not be null, as it is dereferenced here. key_ and colour_ are worked out from
// signal_ and config_, so the class must declare those two first: members are initialised in the
// order of their declaration, not of this list.
StrategySignalCard::StrategySignalCard(const texts::AppLocalizations& texts, Config config)
    : texts_(texts),
      config_(std::move(config)),
      signal_(*config_.signal),
      key_(signalExpansionKey(config_.category, signal_)),
      expanded_(config_.expanded),
      colour_(config_.colours.direction(signal_.direction)) {
  config_.signal = nullptr;  // the copy stands for it: the answer may go first
  set_name("strategy-signal:" + key_);
  set_can_focus(true);
  // No window of its own: the toolkit tells what of the card shows in a scrolled list by the
  // places of its parts, which a window of the card's would offset.
  set_visible_window(false);
  add_events(Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK);
  // Announced as what it is to a keyboard: a control that opens its evidence.
  get_accessible()->set_role(Atk::ROLE_TOGGLE_BUTTON);
  // Gives a screen reader the symbol, the category and the strength in one phrase, without a walk
  // through the chips.
  get_accessible()->set_name(signalDisplaySymbol(signal_.symbol) + " · " +
                             categoryLabel(texts_, config_.category) + " · " +
                             strengthHint(texts_, signal_.strength));
  // Other buttons return false and pass on to the widgets around the card. A handled release
  // returns true and ends here.
  signal_button_release_event().connect([this](GdkEventButton* event) {
    if (event->button != 1) return false;
    toggleExpanded();
    return true;
  });
  // The keys that press a button in GTK also toggle the card. The rest are left unhandled, so Tab
  // and the arrows still move the focus.
  signal_key_press_event().connect([this](GdkEventKey* event) {
    if (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter &&
        event->keyval != GDK_KEY_space)
      return false;
    toggleExpanded();
    return true;
  });
  column_.pack_start(*mainRow(), Gtk::PACK_SHRINK);
  auto* caption =
      plainLabel(form(texts_, st::kPipeline),
                 "color: " + cssOf(config_.colours.secondaryText) + "; font-size: 11px;");
  column_.pack_start(*caption, Gtk::PACK_SHRINK);
  column_.pack_start(*pipeline(), Gtk::PACK_SHRINK);
  revealer_.set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_DOWN);
  revealer_.set_transition_duration(180);
  // The starting state is set before the handler on child_revealed is connected, so a card that is
  // rebuilt open does not pull the list towards itself. A closed card skips building its evidence,
  // which keeps long lists cheaper.
  revealer_.set_reveal_child(expanded_);
  if (expanded_) revealer_.add(*evidence());
  column_.pack_start(revealer_, Gtk::PACK_SHRINK);
  // The evidence just opened stands in view: the list scrolls as far as the card's end.
  revealer_.property_child_revealed().signal_changed().connect([this] {
    // The property changes at the end of the slide, when the card has its full height to measure.
    // After closing it is false and the list stays where it is.
    if (revealer_.get_child_revealed()) bringIntoView();
  });
  add(column_);
  styleBorder();
  show_all();
}

// The evidence stays in the revealer after closing, since signal_ does not change during the
// card's life. The host is told last: the card is then consistent, and nothing of it is touched
// once config_.toggle returns.
void StrategySignalCard::toggleExpanded() {
  expanded_ = !expanded_;
  if (expanded_ && !revealer_.get_child()) {
    // The constructor's show_all() ran before this child existed, so it has to be shown here.
    revealer_.add(*evidence());
    revealer_.show_all();
  }
  revealer_.set_reveal_child(expanded_);
  if (arrow_)
    arrow_->set_from_icon_name(expanded_ ? "pan-up-symbolic" : "pan-down-symbolic",
                               Gtk::ICON_SIZE_BUTTON);
  styleBorder();
  if (config_.toggle) config_.toggle(key_);
}

// Looks upwards for the nearest ScrolledWindow and moves it no further than needed. A card outside
// such a window, or one whose place cannot be worked out yet, is left alone.
void StrategySignalCard::bringIntoView() {
  Gtk::Widget* widget = get_parent();
  while (widget && !dynamic_cast<Gtk::ScrolledWindow*>(widget)) widget = widget->get_parent();
  auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(widget);
  if (!scroller || !scroller->get_child()) return;
  int x = 0, y = 0;
  if (!translate_coordinates(*scroller->get_child(), 0, 0, x, y)) return;
  auto adjustment = scroller->get_vadjustment();
  // The viewport's coordinates are those of what shows: the scrolled offset comes on top.
  double value = adjustment->get_value();
  // Example: with value 200 and a page of 400, a card at y 300 and 250 high spans 500 to 750. Its
  // end lies past 600, so value becomes 750 - 400 = 350, and its top at 500 is in view too.
  const double top = value + y, bottom = top + get_allocated_height();
  const double page = adjustment->get_page_size();
  // Its end when it fits, else its head: the card the member opened keeps its top in view.
  if (bottom > value + page) value = bottom - page;
  // Has to come after the line above, which it overrules for a card taller than the page. At the
  // same place a height of 500 gives 600 first, which would cut off the head, and then 500.
  if (top < value || bottom - top > page) value = top;
  // The adjustment clamps the value to its own range, so no limits are needed here.
  adjustment->set_value(value);
}

// The frame belongs to column_ because the card itself has no visible window. The strength of the
// border and the shadow depend on expanded_, so this must run after it changes.
void StrategySignalCard::styleBorder() {
  common::ui::setWidgetCss(
      column_, "* { padding: 10px 12px; border-radius: 14px; border: 1px solid " +
                   cssOf(colour_, expanded_ ? 0.65 : 0.30) + ";" +
                   (expanded_ ? " box-shadow: 0 2px 4px rgba(0,0,0,0.25);" : "") + " }");
}

// The direction mark, the badges above the facts, the strength ring and the arrow. It also sets
// arrow_, which toggleExpanded() changes later; a second call would leave arrow_ pointing at the
// newer row.
Gtk::Widget* StrategySignalCard::mainRow() {
  const auto& colours = config_.colours;
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);

  const int markSize = static_cast<int>(common::scaledDimension(config_.narrow, 38));
  // Sorts the words as SignalColours::direction() does, with the rest falling to mixed, so the
  // icon and its colour tell the same thing.
  const char* markIcon = signal_.direction == "BULLISH"   ? "go-up-symbolic"
                         : signal_.direction == "BEARISH" ? "go-down-symbolic"
                                                          : "object-flip-horizontal-symbolic";
  auto* mark = Gtk::make_managed<Gtk::Image>(markIcon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  mark->set_name("strategy-signal-direction");
  mark->set_size_request(markSize, markSize);
  mark->set_valign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(*mark, "* { color: " + cssOf(colour_) + "; background-color: " +
                                      cssOf(colour_, 0.12) + "; border-radius: 10px; }");
  row->pack_start(*mark, Gtk::PACK_SHRINK);

  auto* middle = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  auto* badges = wrappingRow(6);
  const auto display = signalDisplaySymbol(signal_.symbol);
  auto* link = Gtk::make_managed<Gtk::Button>();
  link->set_relief(Gtk::RELIEF_NONE);
  link->set_name("strategy-signal-symbol:" + display);
  auto* linkText = plainLabel(display, "font-weight: 700; font-size: 15px;");
  linkText->set_line_wrap(true);
  linkText->set_lines(2);
  linkText->set_ellipsize(Pango::ELLIPSIZE_END);
  link->add(*linkText);
  link->set_tooltip_text(display);
  // Without openSymbol a press does nothing. The tooltip still helps then, as the label may be cut
  // after two lines.
  link->signal_clicked().connect([this, display] {
    if (config_.openSymbol) config_.openSymbol(display);
  });
  addTo(*badges, *link);
  // The signal's own timeframe goes first, then the first of its list, else none. An empty
  // timeframe with the list 1h, 4h passes 1h to the chart button.
  std::optional<std::string> timeframe;
  if (!signal_.timeframe.empty())
    timeframe = signal_.timeframe;
  else if (!signal_.timeframes.empty())
    timeframe = signal_.timeframes.front();
  addTo(*badges, *Gtk::make_managed<common::ui::OpenInMyChartButton>(
                     texts_.language(), signal_.symbol, timeframe, 16));
  addTo(*badges, *signalChip(categoryLabel(texts_, config_.category),
                             colours.category(config_.category), "strategy-signal-category"));
  addTo(*badges,
        *signalChip(directionLabel(texts_, signal_), colour_, "strategy-signal-direction-chip"));
  if (signal_.tradeReady)
    addTo(*badges, *signalChip(form(texts_, st::kConfirmedSetup), colours.confirmed,
                               "strategy-signal-confirmed"));
  // The hint decides whether the chip appears at all and explains it in the tooltip.
  if (auto hint = stretchedHint(texts_, signal_)) {
    auto* chip =
        signalChip(form(texts_, st::kStretched), colours.stretched, "strategy-signal-stretched");
    chip->set_tooltip_text(*hint);
    addTo(*badges, *chip);
  }
  middle->pack_start(*badges, Gtk::PACK_SHRINK);

  auto* facts = wrappingRow(12);
  const auto muted = colours.secondaryText;
  addTo(*facts,
        *fact("alarm-symbolic", timeframesFact(signal_), muted, "strategy-signal-timeframes"));
  // A fact without a value is left out instead of being shown empty.
  if (signal_.price)
    addTo(*facts, *fact("accessories-calculator-symbolic", values::formatAmount(*signal_.price),
                        muted, "strategy-signal-price"));
  if (auto confidence = confidenceFact(texts_, signal_))
    addTo(*facts, *fact("utilities-system-monitor-symbolic", *confidence, muted,
                        "strategy-signal-confidence"));
  // One of the two source times is enough to show the entry; the text itself comes from timeKey.
  if (signal_.scannerTime || signal_.htfTime)
    addTo(*facts, *fact("view-refresh-symbolic", shortSignalTime(signal_.timeKey), muted,
                        "strategy-signal-time"));
  middle->pack_start(*facts, Gtk::PACK_SHRINK);
  row->pack_start(*middle, Gtk::PACK_EXPAND_WIDGET);

  const int ringSize = static_cast<int>(common::scaledDimension(config_.narrow, 46));
  auto* ring = Gtk::make_managed<Gtk::DrawingArea>();
  ring->set_name("strategy-signal-strength");
  ring->set_size_request(ringSize, ringSize);
  ring->set_valign(Gtk::ALIGN_START);
  ring->set_tooltip_text(strengthHint(texts_, signal_.strength));
  ring->get_accessible()->set_name(strengthHint(texts_, signal_.strength));
  // Colour and strength are captured by value. The ring's pointer is good for as long as the
  // handler, because the handler belongs to the ring.
  ring->signal_draw().connect([ring, colour = colour_, strength = signal_.strength](
                                  const Cairo::RefPtr<Cairo::Context>& cr) {
    const double w = ring->get_allocated_width(), h = ring->get_allocated_height();
    // A stroke 4 wide reaches 2 beyond its radius. At 46 pixels the radius is 23 - 2 = 21 and the
    // outer edge just meets the border of the area.
    const double radius = std::min(w, h) / 2 - 2;
    const auto rgba = common::ui::rgbaOf(colour);
    cr->set_line_width(4);
    cr->set_source_rgba(rgba.get_red(), rgba.get_green(), rgba.get_blue(), 0.14);
    cr->arc(w / 2, h / 2, radius, 0, 2 * M_PI);
    cr->stroke();
    cr->set_source_rgba(rgba.get_red(), rgba.get_green(), rgba.get_blue(), 1);
    // Cairo measures from three o'clock and, with y pointing down, turns clockwise, so -π/2 starts
    // at the top. The scale is 0 to 100: a strength of 75 sweeps 1.5π and ends at nine o'clock.
    cr->arc(w / 2, h / 2, radius, -M_PI / 2, -M_PI / 2 + 2 * M_PI * strength / 100.0);
    cr->stroke();
    auto layout = ring->create_pango_layout(std::to_string(strength));
    int tw = 0, th = 0;
    layout->get_pixel_size(tw, th);
    // The number is centred by its measured size and takes the colour of the arc, which is still
    // the source.
    cr->move_to((w - tw) / 2, (h - th) / 2);
    layout->show_in_cairo_context(cr);
    return true;
  });
  row->pack_start(*ring, Gtk::PACK_SHRINK);

  arrow_ = Gtk::make_managed<Gtk::Image>(expanded_ ? "pan-up-symbolic" : "pan-down-symbolic",
                                         Gtk::ICON_SIZE_BUTTON);
  arrow_->set_valign(Gtk::ALIGN_START);
  row->pack_start(*arrow_, Gtk::PACK_SHRINK);
  return row;
}

// The cells expand and share the width evenly with the short lines between them keeping their own
// length. A line is added before each step but the first, so four steps have three lines.
Gtk::Widget* StrategySignalCard::pipeline() {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  row->set_name("strategy-signal-pipeline");
  // 23 in the narrow layout, else 23 × 14 / 11, about 29.3, which the size request cuts to 29.
  const double size = config_.narrow ? 23 : 23.0 * 14 / 11;
  const auto steps = confirmationPipeline(texts_, signal_, config_.category);
  const auto muted = config_.colours.secondaryText;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& step = steps[i];
    if (i > 0) {
      auto* line = Gtk::make_managed<Gtk::DrawingArea>();
      line->set_valign(Gtk::ALIGN_START);
      // Line and circle both start at the top of the row, so half a circle of margin puts the line
      // level with the middle: 11 for a size of 23, 14 for 29.3.
      line->set_margin_top(static_cast<int>(size / 2));
      line->set_size_request(5, 1);
      common::ui::setWidgetCss(*line, "* { background-color: " + cssOf(muted, 0.4) + "; }");
      // 14 long once the row has 520 pixels.
      line->signal_size_allocate().connect([line, row](Gtk::Allocation&) {
        // The request is made only when the length has to change, because it queues a new layout.
        // Asked for at each allocation, it would keep the row laying itself out.
        const int length = row->get_allocated_width() >= 520 ? 14 : 5;
        if (line->get_width() != length) line->set_size_request(length, 1);
      });
      row->pack_start(*line, Gtk::PACK_SHRINK);
    }
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    // Steps are numbered from 1 and carry their state, as in "strategy-signal-step:2:done".
    cell->set_name(std::string("strategy-signal-step:") + std::to_string(i + 1) +
                   (step.done ? ":done" : ":open"));
    auto* circle = Gtk::make_managed<Gtk::DrawingArea>();
    circle->set_size_request(static_cast<int>(size), static_cast<int>(size));
    circle->set_halign(Gtk::ALIGN_CENTER);
    // done is copied because the steps are a local of pipeline(), gone by the time the circle is
    // drawn.
    circle->signal_draw().connect([circle, done = step.done, colour = colour_,
                                   muted](const Cairo::RefPtr<Cairo::Context>& cr) {
      const double w = circle->get_allocated_width(), h = circle->get_allocated_height();
      const double r = std::min(w, h) / 2 - 1;
      if (done) {
        fillCircle(cr, w / 2, h / 2, r, colour);
        cr->set_source_rgb(1, 1, 1);
        cr->set_line_width(2);
        // The tick is given in fractions of r and so grows with the circle. For r = 10 it runs
        // from 4.5 left of the centre, through 1 left and 3.5 down, to 5 right and 3.5 up.
        cr->move_to(w / 2 - r * 0.45, h / 2);
        cr->line_to(w / 2 - r * 0.1, h / 2 + r * 0.35);
        cr->line_to(w / 2 + r * 0.5, h / 2 - r * 0.35);
        cr->stroke();
      } else {
        fillCircle(cr, w / 2, h / 2, r, muted, 0.12);
        // Three dots at -0.4 r, the centre and +0.4 r mark a step that is still open.
        for (int dot = -1; dot <= 1; ++dot)
          fillCircle(cr, w / 2 + dot * r * 0.4, h / 2, 1.3, muted);
      }
      return true;
    });
    cell->pack_start(*circle, Gtk::PACK_SHRINK);
    auto* label = plainLabel(step.label,
                             "font-size: 10px; color: " + cssOf(step.done ? colour_ : muted) + ";");
    label->set_xalign(0.5);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    cell->pack_start(*label, Gtk::PACK_SHRINK);
    row->pack_start(*cell, Gtk::PACK_EXPAND_WIDGET);
  }
  return row;
}

// Reads signal_, config_ and colour_, so it can be built at any time in the card's life. The panel
// lists the confluence chips first and the times of the sources below.
Gtk::Widget* StrategySignalCard::evidence() {
  const auto muted = config_.colours.secondaryText;
  auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  panel->set_name("strategy-signal-evidence");
  common::ui::setWidgetCss(*panel, "* { background-color: " + cssOf(muted, 0.06) +
                                       "; border-radius: 10px; padding: 8px; }");
  auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* icon = Gtk::make_managed<Gtk::Image>("checkbox-checked-symbolic", Gtk::ICON_SIZE_MENU);
  common::ui::setWidgetCss(*icon, "* { color: " + cssOf(colour_) + "; }");
  heading->pack_start(*icon, Gtk::PACK_SHRINK);
  heading->pack_start(*plainLabel(form(texts_, st::kEvidence), "font-weight: 600;"),
                      Gtk::PACK_SHRINK);
  panel->pack_start(*heading, Gtk::PACK_SHRINK);

  auto* chips = wrappingRow(8);
  for (const auto& chip : confluenceEvidence(texts_, signal_, config_.category)) {
    // A chip without confirmation is muted throughout, so its colour agrees with its mark.
    const auto colour = chip.confirmed ? colour_ : muted;
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    box->set_name("strategy-signal-evidence:" + chip.label +
                  (chip.confirmed ? ":confirmed" : ":open"));
    // A least width, not a fixed one: short chips line up and longer words may widen theirs.
    box->set_size_request(112, -1);
    common::ui::setWidgetCss(
        *box, "* { background-color: " + cssOf(colour, chip.confirmed ? 0.09 : 0.04) +
                  "; border: 1px solid " + cssOf(colour, 0.25) +
                  "; border-radius: 10px; padding: 6px; }");
    auto* mark = Gtk::make_managed<Gtk::Image>(
        chip.confirmed ? "emblem-ok-symbolic" : "list-remove-symbolic", Gtk::ICON_SIZE_MENU);
    common::ui::setWidgetCss(*mark, "* { color: " + cssOf(colour) + "; }");
    box->pack_start(*mark, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*plainLabel(chip.label, "font-weight: 600; color: " + cssOf(colour) + ";"),
                      Gtk::PACK_SHRINK);
    auto* detail = plainLabel(chip.detail, "font-size: 11px;");
    // The limit of two lines takes effect only with both wrapping and an ellipsis switched on. The
    // width in characters keeps a long detail from stretching the chip over the row.
    detail->set_line_wrap(true);
    detail->set_lines(2);
    detail->set_ellipsize(Pango::ELLIPSIZE_END);
    detail->set_max_width_chars(22);
    words->pack_start(*detail, Gtk::PACK_SHRINK);
    box->pack_start(*words, Gtk::PACK_SHRINK);
    addTo(*chips, *box);
  }
  panel->pack_start(*chips, Gtk::PACK_SHRINK);

  // At least one source time is needed for this row. A skew alone does not bring it up, as it
  // would stand there with no time to refer to.
  if (signal_.scannerTime || signal_.htfTime) {
    auto* sources = wrappingRow(12);
    sources->set_name("strategy-signal-sources");
    const auto css = "font-size: 11px; color: " + cssOf(muted) + ";";
    if (signal_.scannerTime)
      addTo(*sources,
            *plainLabel(form(texts_, st::kScannerTime) + ": " + *signal_.scannerTime, css));
    if (signal_.htfTime)
      addTo(*sources, *plainLabel(form(texts_, st::kHtfTime) + ": " + *signal_.htfTime, css));
    if (signal_.sourceSkew) addTo(*sources, *plainLabel(*signal_.sourceSkew + " s", css));
    panel->pack_start(*sources, Gtk::PACK_SHRINK);
  }
  return panel;
}

}  // namespace strategy::ui
