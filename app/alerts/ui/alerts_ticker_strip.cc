/*
 * Turns triggers and announcements into entries, lays them out as one long line of text and
 * scrolls that line inside a narrow widget. tickerEntries() picks and words the entries,
 * TickerStripPainter measures and draws them, and AlertsTickerStrip owns the scroll offset, the
 * press and the keyboard choice. Positions come in two kinds: x inside the widget, and x inside
 * one sequence of entries, with offset_ leading from one to the other. Any change of entries or
 * style goes through relayout(), which measures again and puts the offset and the chosen entry
 * back in range.
 */
#include "alerts/ui/alerts_ticker_strip.h"

#include <algorithm>
#include <cmath>

#include "alerts/notices/alert_entry_texts.h"
#include "alerts/notices/server_message_format.h"
#include "common/json_fields.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/layout_context.h"
#include "common/values/value_text.h"

namespace alerts::ui {

namespace {

constexpr common::Argb kAmber = 0xFFFFB300;

// An announcement needs a message or a message code that is more than blanks; one of the two is
// enough. Collapse entries are dropped as well while they are silenced.
bool shownAnnouncement(const nlohmann::json& entry, bool collapseSilenced) {
  const auto trimmedOf = [&](const char* name) {
    return std::string(
        values::trimSpace(common::textForm(common::memberOrNull(entry, name)).value_or("")));
  };
  if (trimmedOf("message").empty() && trimmedOf("message_code").empty()) return false;
  return !(collapseSilenced && serverEntryKind(entry) == ServerEntryKind::MarketCollapse);
}

void setColour(const Cairo::RefPtr<Cairo::Context>& cr, common::Argb colour) {
  // The value is packed as alpha, red, green, blue from the top byte down, and Cairo wants parts
  // from 0 to 1. 0xFFFFB300 becomes red 1, green 179/255 or about 0.7, blue 0 and alpha 1.
  cr->set_source_rgba(((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                      (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0);
}

// Includes the gap before the text, and is 0 without an icon. rebuild() and paint() both use it,
// so the measured width and the place of the text agree.
double iconWidth(TickerEntry::Icon icon) {
  if (icon == TickerEntry::Icon::None) return 0;
  return (icon == TickerEntry::Icon::Award ? 14 : kTickerIconSize) + kTickerIconGap;
}

// The small glyphs drawn with lines: trend arrows, the split arrow, the award.
void paintIcon(const Cairo::RefPtr<Cairo::Context>& cr, TickerEntry::Icon icon, double x,
               double mid, common::Argb colour) {
  const double s = kTickerIconSize, top = mid - s / 2;
  // Line width, caps and joins are changed below; save and restore keep them from reaching the
  // text and the focus frame.
  cr->save();
  cr->set_line_width(1.8);
  cr->set_line_cap(Cairo::LINE_CAP_ROUND);
  cr->set_line_join(Cairo::LINE_JOIN_ROUND);
  switch (icon) {
    case TickerEntry::Icon::Rising:
    case TickerEntry::Icon::Falling: {
      const bool up = icon == TickerEntry::Icon::Rising;
      // y grows downwards, so a rising line starts near the bottom edge (top + s - 3) and ends
      // near the top one (top + 3). Falling is the same shape mirrored.
      const double y0 = up ? top + s - 3 : top + 3, y1 = up ? top + 3 : top + s - 3;
      setColour(cr, colour);
      cr->move_to(x + 1, y0);
      cr->line_to(x + s * 0.4, up ? y0 - s * 0.35 : y0 + s * 0.35);
      cr->line_to(x + s * 0.6, up ? y0 - s * 0.2 : y0 + s * 0.2);
      cr->line_to(x + s - 1, y1);
      // The second stroke is the arrowhead, whose corner lies exactly on the end of the trend
      // line.
      cr->move_to(x + s - 6, y1);
      cr->line_to(x + s - 1, y1);
      cr->line_to(x + s - 1, up ? y1 + 5 : y1 - 5);
      cr->stroke();
      break;
    }
    case TickerEntry::Icon::Fork:
      setColour(cr, colour);
      cr->move_to(x + s / 2, top + s - 1);
      cr->line_to(x + s / 2, top + s / 2);
      cr->line_to(x + 3, top + 3);
      cr->move_to(x + s / 2, top + s / 2);
      cr->line_to(x + s - 3, top + 3);
      cr->move_to(x + 3, top + 8);
      cr->line_to(x + 3, top + 3);
      cr->line_to(x + 8, top + 3);
      cr->move_to(x + s - 8, top + 3);
      cr->line_to(x + s - 3, top + 3);
      cr->line_to(x + s - 3, top + 8);
      cr->stroke();
      break;
    case TickerEntry::Icon::Award:
      // The award keeps its own amber, whatever colour the entry's text has.
      setColour(cr, kAmber);
      cr->arc(x + 7, mid - 2, 4.5, 0, 2 * M_PI);
      cr->stroke();
      cr->move_to(x + 4, mid + 2);
      cr->line_to(x + 3, mid + 7);
      cr->line_to(x + 7, mid + 5);
      cr->line_to(x + 11, mid + 7);
      cr->line_to(x + 10, mid + 2);
      cr->stroke();
      break;
    case TickerEntry::Icon::None:
      break;
  }
  cr->restore();
}

}  // namespace

std::vector<TickerEntry> tickerEntries(const texts::AppLocalizations& l10n,
                                       const common::ColorSet& colours,
                                       const std::vector<PriceAlertTrigger>& price,
                                       const std::vector<RsiDivergenceTrigger>& rsi,
                                       const std::vector<nlohmann::json>& announcements,
                                       bool marketCollapseSilenced) {
  std::vector<TickerEntry> entries;
  // Reserves for the case that nothing is dropped; skipped announcements just leave some room
  // unused.
  entries.reserve(price.size() + rsi.size() + announcements.size());
  // Price and RSI entries differ in source, text and icon alone. They are always underlined and
  // tappable, and take their colour from the direction.
  const auto trigger = [&](TickerEntry::Source source, std::size_t index, TriggerEntryText text,
                           TickerEntry::Icon icon, const std::string& symbol) {
    entries.push_back({.source = source,
                       .index = index,
                       .text = std::move(text.text),
                       .colour = triggerColour(colours, text.rising),
                       .highlighted = false,
                       .underlined = true,
                       .tappable = true,
                       .icon = icon,
                       .symbol = symbol});
  };
  for (std::size_t i = 0; i < price.size(); ++i) {
    auto text = priceAlertTriggerText(l10n, price[i]);
    // Read before the text is moved into the call on the next line.
    const auto icon = text.rising ? TickerEntry::Icon::Rising : TickerEntry::Icon::Falling;
    trigger(TickerEntry::Source::Price, i, std::move(text), icon, price[i].alert.symbol);
  }
  for (std::size_t i = 0; i < rsi.size(); ++i)
    trigger(TickerEntry::Source::Rsi, i, rsiDivergenceTriggerText(l10n, rsi[i]),
            TickerEntry::Icon::Fork, rsi[i].alert.symbol);
  for (std::size_t i = 0; i < announcements.size(); ++i) {
    const auto& entry = announcements[i];
    if (!shownAnnouncement(entry, marketCollapseSilenced)) continue;
    const auto kind = serverEntryKind(entry);
    const bool highlighted = isHighlighted(kind);
    entries.push_back({.source = TickerEntry::Source::Server,
                       .index = i,
                       .text = formatServerMessage(l10n, entry),
                       .colour = std::nullopt,
                       .highlighted = highlighted,
                       .underlined = highlighted,
                       .tappable = highlighted,
                       .icon = kind == ServerEntryKind::ManualTrade ? TickerEntry::Icon::Award
                                                                    : TickerEntry::Icon::None,
                       .symbol = {}});
  }
  return entries;
}

// Measures each entry once and gives it a fixed start within the sequence, so that paint() and
// entryAt() need no text measuring. It has to run again whenever the entries, the font or the
// palette change.
void TickerStripPainter::rebuild(const Glib::RefPtr<Pango::Context>& context,
                                 std::vector<TickerEntry> entries, double fontPx,
                                 const TickerPalette& palette) {
  entries_ = std::move(entries);
  palette_ = palette;
  laid_.clear();
  laid_.reserve(entries_.size());
  Pango::FontDescription font = context->get_font_description();
  // An absolute size is in device units and is not scaled by the font resolution again. Pango
  // counts in units of 1/PANGO_SCALE.
  font.set_absolute_size(fontPx * PANGO_SCALE);
  font.set_weight(Pango::WEIGHT_SEMIBOLD);
  double x = 0;
  separator_ = Pango::Layout::create(context);
  separator_->set_font_description(font);
  separator_->set_text("|");
  int w = 0, h = 0;
  separator_->get_pixel_size(w, h);
  separatorWidth_ = w;
  separatorHeight_ = h;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto& entry = entries_[i];
    Laid laid;
    laid.layout = Pango::Layout::create(context);
    laid.layout->set_font_description(font);
    // Line breaks in a message do not start a second line, which the band has no height for.
    laid.layout->set_single_paragraph_mode(true);
    laid.layout->set_ellipsize(Pango::ELLIPSIZE_END);
    // The ellipsis needs a width to work against. A shorter text still reports its own size below,
    // so it takes no more room than it needs.
    laid.layout->set_width(static_cast<int>(kTickerEntryMaxWidth * PANGO_SCALE));
    // Set as text, never as markup: the words come from the service.
    laid.layout->set_text(entry.text);
    if (entry.underlined) {
      Pango::AttrList attributes;
      auto underline = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
      attributes.insert(underline);
      laid.layout->set_attributes(attributes);
    }
    laid.layout->get_pixel_size(w, h);
    laid.textWidth = w;
    laid.textHeight = h;
    // An entry's own colour comes first, then the accent for a highlighted one, then the plain
    // text colour.
    laid.colour = entry.colour.value_or(entry.highlighted ? palette.accent : palette.text);
    laid.start = x;
    laid.width = iconWidth(entry.icon) + laid.textWidth;
    x += laid.width;
    // With entries 100 and 80 wide and a separator 4 wide, the second starts at 104 plus twice the
    // separator space. The last one is followed by the end gap instead, where the next repeat of
    // the sequence begins.
    x += i + 1 < entries_.size() ? 2 * kTickerSeparatorSpace + separatorWidth_ : kTickerEndGap;
    laid_.push_back(std::move(laid));
  }
  sequenceWidth_ = x;
}

std::optional<std::size_t> TickerStripPainter::entryAt(double x, double offset) const {
  // Nothing is laid out yet or the list is empty; fmod() by zero would give no usable number.
  if (sequenceWidth_ <= 0) return std::nullopt;
  // Folds the repeats onto one sequence. With a sequence of 500, a press at 30 and an offset of
  // 980 give 1010, which is place 10.
  const double at = std::fmod(x + offset, sequenceWidth_);
  // Finds the first entry that starts after the place, so the one before it is the candidate. This
  // relies on the starts being in ascending order, as rebuild() makes them.
  const auto after = std::upper_bound(laid_.begin(), laid_.end(), at,
                                      [](double value, const Laid& l) { return value < l.start; });
  if (after == laid_.begin()) return std::nullopt;
  const auto index = static_cast<std::size_t>(after - laid_.begin()) - 1;
  // The place lies in the gap or on the separator behind the entry, which belongs to no entry.
  // With a start of 0 and a width of 100, place 110 hits nothing.
  if (at > laid_[index].start + laid_[index].width) return std::nullopt;
  return index;
}

void TickerStripPainter::paint(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                               double offset, std::optional<std::size_t> focused) const {
  if (laid_.empty()) return;
  const double mid = height / 2;
  for (int pass = 0; pass < kTickerRepeats; ++pass) {
    const double base = pass * sequenceWidth_ - offset;
    // Repeats wholly to the right or left of the widget are skipped.
    if (base > width || base + sequenceWidth_ < 0) continue;
    for (std::size_t i = 0; i < laid_.size(); ++i) {
      const auto& laid = laid_[i];
      const double x = base + laid.start;
      if (x > width) break;
      // Reaches up to the next entry's start, so a separator still in view is drawn even when its
      // entry has already left on the left side.
      const double end = i + 1 < laid_.size() ? laid_[i + 1].start : sequenceWidth_;
      if (base + end < 0) continue;
      if (entries_[i].icon != TickerEntry::Icon::None)
        paintIcon(cr, entries_[i].icon, x, mid, laid.colour);
      const double textX = x + iconWidth(entries_[i].icon);
      setColour(cr, laid.colour);
      cr->move_to(textX, mid - laid.textHeight / 2);
      laid.layout->show_in_cairo_context(cr);
      // An empty focus equals no index. The frame goes round the chosen entry in each repeat in
      // view.
      if (focused == i) {
        cr->save();
        cr->set_line_width(1);
        cr->set_dash(std::vector<double>{2, 2}, 0);
        cr->rectangle(x - 3.5, mid - laid.textHeight / 2 - 2.5, laid.width + 7,
                      laid.textHeight + 5);
        cr->stroke();
        cr->restore();
      }
      if (i + 1 < laid_.size()) {
        setColour(cr, palette_.separator);
        cr->move_to(x + laid.width + kTickerSeparatorSpace, mid - separatorHeight_ / 2);
        separator_->show_in_cairo_context(cr);
      }
    }
  }
}

AlertsTickerStrip::AlertsTickerStrip(Hooks hooks) : hooks_(std::move(hooks)) {
  set_name("alerts_ticker_strip");
  set_size_request(-1, kTickerHeight);
  set_hexpand(true);
  // A drawing area gets no button or key events unless it asks for them.
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::KEY_PRESS_MASK);
  // A press the window loses (a grab elsewhere) lets the strip go again.
  signal_grab_broken_event().connect([this](GdkEventGrabBroken*) {
    cancelPress();
    return false;
  });
  signal_grab_notify().connect([this](bool wasGrabbed) {
    // False means that a grab elsewhere now shadows the strip, so the release may never arrive
    // here.
    if (!wasGrabbed) cancelPress();
  });
  // Reached by the keyboard: the first tappable entry is chosen and shown.
  property_is_focus().signal_changed().connect([this] {
    const auto taps = tappable();
    // An entry chosen earlier is kept when the focus comes back. The redraw is needed in both
    // directions, as the frame is drawn only while the strip has the focus.
    if (is_focus() && !focused_ && !taps.empty()) focusEntry(taps.front());
    queue_draw();
  });
}

void AlertsTickerStrip::setEntries(std::vector<TickerEntry> entries) {
  pending_ = std::move(entries);
  relayout();
}

void AlertsTickerStrip::relayout() {
  TickerPalette palette;
  palette.text = common::ui::namedColourOf(*this, "vantyr_text", palette.text);
  palette.accent = common::ui::namedColourOf(*this, "vantyr_primary", palette.accent);
  palette.separator = common::ui::namedColourOf(*this, "vantyr_text_muted", palette.separator);
  // The painter gets a copy of the list. pending_ stays behind so that a change of style can lay
  // out the same entries again, and its indexes match the painter's.
  painter_.rebuild(get_pango_context(), pending_, common::ui::scaledFontSize(*this, 12), palette);
  const bool any = !tappable().empty();
  // With nothing to tap, the keyboard passes the strip by.
  set_can_focus(any);
  // A shorter list may have lost the chosen entry. An index that still fits is kept, even though
  // another entry may now stand there.
  if (focused_ && *focused_ >= painter_.entries().size()) focused_.reset();
  const double max = painter_.contentWidth() - get_allocated_width();
  // With 900 of content in a width of 400 the offset may go up to 500; one beyond that starts over
  // at 0.
  if (offset_ > std::max(0.0, max)) offset_ = 0;
  queue_draw();
}

void AlertsTickerStrip::step(double speed) {
  if (paused() || !get_mapped()) return;
  const double max = painter_.contentWidth() - get_allocated_width();
  // Everything fits, so there is nothing to scroll.
  if (max <= 0) return;
  // The speed is scaled down to one step's share: 40 moves the strip by 2 pixels. At the end of
  // the content the offset jumps back to 0.
  double next = offset_ + speed * 0.05;
  if (next >= max) next = 0;
  offset_ = next;
  queue_draw();
}

bool AlertsTickerStrip::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  painter_.paint(cr, get_allocated_width(), get_allocated_height(), offset_,
                 is_focus() ? focused_ : std::nullopt);
  return true;
}

void AlertsTickerStrip::setHeld(bool held) {
  // The field is set before the hook runs, so a hook that looks at the strip sees the new state.
  held_ = held;
  if (hooks_.held) hooks_.held(held);
}

bool AlertsTickerStrip::on_button_press_event(GdkEventButton* event) {
  // GTK sends a double click as an extra event beside its ordinary presses. Taking that one too
  // would report the hold again.
  if (event->type != GDK_BUTTON_PRESS) return true;
  setHeld(true);
  pressed_ = painter_.entryAt(event->x, offset_);
  return true;
}

bool AlertsTickerStrip::on_button_release_event(GdkEventButton* event) {
  const auto pressed = std::exchange(pressed_, std::nullopt);
  setHeld(false);
  const auto released = painter_.entryAt(event->x, offset_);
  // The press counts only with the main button, and only if it went down and came up on the same
  // entry. Any button holds the strip, though, and any release lets it go.
  if (event->button == 1 && pressed && pressed == released &&
      painter_.entries()[*pressed].tappable && hooks_.activated)
    hooks_.activated(painter_.entries()[*pressed]);
  return true;
}

void AlertsTickerStrip::cancelPress() {
  pressed_.reset();
  // A broken grab and a grab notice can follow each other; the test keeps the hook from hearing of
  // the release twice.
  if (held_) setHeld(false);
}

std::vector<std::size_t> AlertsTickerStrip::tappable() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < pending_.size(); ++i)
    if (pending_[i].tappable) out.push_back(i);
  return out;
}

void AlertsTickerStrip::focusEntry(std::optional<std::size_t> index) {
  focused_ = index;
  if (index) {
    // The entry's first pass, brought into view while the keyboard is here.
    const double max = std::max(0.0, painter_.contentWidth() - get_allocated_width());
    // Leaves 8 pixels before the entry. With a limit of 500, a start of 300 scrolls to 292, a
    // start of 0 stays at 0, and a start of 600 stops at 500.
    offset_ = std::clamp(painter_.entryStart(*index) - 8, 0.0, max);
  }
  queue_draw();
}

bool AlertsTickerStrip::on_key_press_event(GdkEventKey* event) {
  const auto taps = tappable();
  if (taps.empty()) return false;
  // A chosen entry that can no longer be tapped is not found. Right then begins at the first
  // tappable entry and Left at the last, just as with nothing chosen.
  const auto at = focused_ ? std::ranges::find(taps, *focused_) : taps.end();
  switch (event->keyval) {
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      // Runs round: Right on the last tappable entry goes to the first, and Left on the first goes
      // to the last. Entries that cannot be tapped are passed over.
      focusEntry(at == taps.end() || at + 1 == taps.end() ? taps.front() : *(at + 1));
      return true;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      focusEntry(at == taps.end() || at == taps.begin() ? taps.back() : *(at - 1));
      return true;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
      // The key is consumed even when no entry is chosen.
      if (at != taps.end() && hooks_.activated) hooks_.activated(painter_.entries()[*at]);
      return true;
    default:
      return false;
  }
}

void AlertsTickerStrip::on_style_updated() {
  Gtk::DrawingArea::on_style_updated();
  relayout();
}

void AlertsTickerStrip::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::DrawingArea::on_size_allocate(allocation);
  // Uses the new width directly. No new layout is needed, because the entries are measured without
  // regard to the strip's width; only the limit of the offset moves.
  const double max = painter_.contentWidth() - allocation.get_width();
  if (offset_ > std::max(0.0, max)) offset_ = 0;
}

}  // namespace alerts::ui
