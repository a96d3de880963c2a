/*
 * Provides small controls for a card: a last-refresh chip, the row that holds it beside other
 * controls and a spinner, a drop-down, and a box that bounds a field's width. The sizing and
 * visibility rules are free functions of plain values, and the widgets apply their results. Screen
 * width comes in through the constructors and is compared with one breakpoint, below which the
 * narrow forms are used. FilterFieldBox treats a CompactDropdown child specially, and its
 * measuring methods share the state of a width animation with a frame callback.
 */
#include "common/ui/controls/cards/card_controls.h"

#include <algorithm>
#include <cmath>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"

namespace common::ui {

bool timestampChipIconOnly(bool compact, double screenWidth) {
  return compact || screenWidth < kCardNarrowBreakpoint;
}

CardControlsRowParts cardControlsRowParts(bool showControls, bool hasLastRefreshed, bool loading,
                                          double screenWidth) {
  const bool narrow = screenWidth < kCardNarrowBreakpoint;
  // Without controls, a narrow screen drops the row altogether, even while loading; a wide one
  // keeps it for a timestamp or a spinner. Loading without a timestamp therefore gives a row with
  // no chip.
  if (!showControls && narrow) return {};
  const bool chip = hasLastRefreshed;
  if (!showControls && !chip && !loading) return {};
  return {true, chip};
}

std::pair<double, double> filterFieldBoxWidth(double minimum, double maximum, double screenWidth) {
  // With 100 and 200, a narrow screen gives 118 and 218, a wide one 148 and 278. The 18 equals the
  // margins of 12 and 6 that FilterFieldBox puts beside a plain child.
  const double scale = screenWidth < kCardNarrowBreakpoint ? 1.0 : 1.3;
  return {minimum * scale + 18, maximum * scale + 18};
}

std::string compactDropdownDisplay(const std::vector<DropdownEntry>& entries,
                                   const std::optional<std::string>& value,
                                   const std::optional<std::string>& hint,
                                   const std::function<std::string(int)>& selectedText) {
  if (value) {
    // A value not among the entries falls through to the hint, just like no value at all; of
    // duplicate values the first one counts.
    const auto at = std::ranges::find(entries, *value, &DropdownEntry::value);
    if (at != entries.end()) {
      const int index = static_cast<int>(at - entries.begin());
      return selectedText ? selectedText(index) : at->label;
    }
  }
  return hint.value_or("—");
}

double dataStatusTextSize(double screenWidth) {
  return screenWidth < kCardNarrowBreakpoint ? 10 : 14;
}

namespace {

std::string sized(const std::string& text, double size) {
  // Pango reads a numeric size in 1024ths of a point: 14 becomes 14336.
  return "<span size=\"" + std::to_string(static_cast<int>(size * 1024)) + "\">" +
         Glib::Markup::escape_text(text) + "</span>";
}

}  // namespace

TimestampChip::TimestampChip(std::string label, std::string value, bool compact, double screenWidth)
    : label_(std::move(label)) {
  set_name("timestamp-chip");
  if (timestampChipIconOnly(compact, screenWidth)) {
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("alarm-symbolic", Gtk::ICON_SIZE_MENU);
    icon->set_pixel_size(16);
    icon->set_margin_start(4);
    icon->set_margin_end(4);
    icon->set_margin_top(4);
    icon->set_margin_bottom(4);
    row_.pack_start(*icon, Gtk::PACK_SHRINK);
    // A tap opens the same text as the hover hint.
    add_events(Gdk::BUTTON_PRESS_MASK);
    signal_button_press_event().connect([this](GdkEventButton*) {
      trigger_tooltip_query();
      return false;
    });
  } else {
    // In the legend's size beside it: in the data size a whole date and time outgrows the
    // chip's share of a card's row.
    shown_ = Gtk::make_managed<Gtk::Label>();
    shown_->set_name("timestamp-chip-text");
    legendTextStyle(*shown_);
    shown_->set_ellipsize(Pango::ELLIPSIZE_END);
    shown_->set_single_line_mode(true);
    row_.pack_start(*shown_, Gtk::PACK_EXPAND_WIDGET);
  }
  // Has to follow the creation of the label, which setValue() fills. In the icon-only form there
  // is no label, and the text goes to the tooltip and the accessible name alone.
  setValue(value);
  setWidgetCss(*this, "* { color: rgba(154,163,173,1); }");
  add(row_);
  show_all();
}

void TimestampChip::setValue(const std::string& value) {
  text_ = label_ + ": " + value;
  set_tooltip_text(text_);
  get_accessible()->set_name(text_);
  if (shown_) shown_->set_text(text_);  // plain text: a server time is never markup
}

CardControlsRow::CardControlsRow(Settings settings, double screenWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL) {
  set_name("card-controls-row");
  maximumWidth_ = settings.maximumWidth;
  if (settings.padding > 0) {
    set_margin_start(settings.padding);
    set_margin_end(settings.padding);
    set_margin_top(settings.padding);
    set_margin_bottom(settings.padding);
  }
  const auto parts = cardControlsRowParts(settings.showControls, settings.lastRefreshed.has_value(),
                                          settings.loading, screenWidth);
  // A row with nothing to show gets no children and no chip, which is why the size methods test
  // chip_ first.
  if (!parts.shown) return;
  if (settings.showControls && settings.controls) {
    if (settings.scrollControls) {
      auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
      scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
      common::ui::addScrolled(*scroll, *settings.controls);
      pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
    } else {
      pack_start(*settings.controls, Gtk::PACK_EXPAND_WIDGET);
    }
  } else {
    // An empty expanding box takes the controls' place. It pushes spinner and chip to the end and
    // gives on_size_allocate() a first child to widen.
    pack_start(*Gtk::make_managed<Gtk::Box>(), Gtk::PACK_EXPAND_WIDGET);
  }
  if (settings.loading) {
    auto* spinner = Gtk::make_managed<Gtk::Spinner>();
    spinner->set_name("card-controls-loading");
    spinner->set_size_request(13, 13);
    spinner->start();
    pack_start(*spinner, Gtk::PACK_SHRINK, 6);
  }
  // parts.chip is true only when lastRefreshed has a value, so it can be dereferenced here.
  if (parts.chip) {
    auto* chip = Gtk::make_managed<TimestampChip>(settings.lastRefreshedLabel,
                                                  *settings.lastRefreshed, false, screenWidth);
    pack_start(*chip, Gtk::PACK_SHRINK);
    chip_ = chip;
  }
  show_all();
}

void CardControlsRow::get_preferred_width_vfunc(int& minimum, int& natural) const {
  Gtk::Box::get_preferred_width_vfunc(minimum, natural);
  if (chip_) {
    // The chip ellipsizes its text, so it never holds the row wider than its share.
    int chipMin = 0, chipNat = 0;
    chip_->get_preferred_width(chipMin, chipNat);
    minimum -= std::max(0, chipNat - chipMin);
  }
  // Zero means no limit. With a limit of 400 a natural width of 500 becomes 400, but the result
  // stays at or above the minimum, as GTK requires.
  if (maximumWidth_ > 0) natural = std::max(minimum, std::min(natural, maximumWidth_));
}

void CardControlsRow::on_size_allocate(Gtk::Allocation& allocation) {
  // The row keeps to its start edge: given x 0 and width 600 with a limit of 400, it stays at 0 in
  // a left-to-right layout and moves to 200 in a right-to-left one.
  if (maximumWidth_ > 0 && allocation.get_width() > maximumWidth_) {
    if (get_direction() == Gtk::TEXT_DIR_RTL)
      allocation.set_x(allocation.get_x() + allocation.get_width() - maximumWidth_);
    allocation.set_width(maximumWidth_);
  }
  Gtk::Box::on_size_allocate(allocation);
  if (!chip_ || !chip_->get_visible()) return;
  const int cap = static_cast<int>(allocation.get_width() * kTimestampChipShare);
  auto chip = chip_->get_allocation();
  if (chip.get_width() <= cap) return;
  // Hand what the chip may not keep to the children before it, which the box laid out first.
  const int spare = chip.get_width() - std::max(cap, 0);
  chip.set_x(chip.get_x() + spare);
  chip.set_width(chip.get_width() - spare);
  const auto children = get_children();
  for (auto* child : children) {
    if (child == chip_ || !child->get_visible()) continue;
    auto place = child->get_allocation();
    if (child == children.front()) {
      place.set_width(place.get_width() + spare);
    } else {
      place.set_x(place.get_x() + spare);
    }
    child->size_allocate(place);
  }
  chip_->size_allocate(chip);
}

CompactDropdown::CompactDropdown(Settings settings, double screenWidth)
    : settings_(std::move(settings)), screenWidth_(screenWidth) {
  set_name(settings_.key);
  set_relief(Gtk::RELIEF_NONE);
  enabled_ = settings_.onChanged && !settings_.entries.empty();
  display_ = compactDropdownDisplay(settings_.entries, settings_.value, settings_.hint,
                                    settings_.selectedText);
  text_.set_name(settings_.key.empty() ? "compact-dropdown-text" : settings_.key + "-text");
  text_.set_markup(sized(display_, dataStatusTextSize(screenWidth)));
  text_.set_line_wrap(true);
  // A long word breaks too, so the field never asks for more than its widest width.
  text_.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  text_.set_lines(2);
  text_.set_ellipsize(Pango::ELLIPSIZE_END);
  text_.set_xalign(0);
  arrow_.set_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_MENU);
  arrow_.set_pixel_size(18);
  row_.pack_start(text_, Gtk::PACK_EXPAND_WIDGET);
  row_.pack_start(arrow_, Gtk::PACK_SHRINK);
  add(row_);
  set_size_request(static_cast<int>(settings_.width), 36);
  if (!settings_.label.empty()) get_accessible()->set_name(settings_.label);
  set_sensitive(enabled_);
  setWidgetCss(*this,
               "* { border: 1px solid rgba(128,128,128,0.5); border-radius: 6px;"
               " padding-left: 10px; padding-right: 10px; }");
  signal_clicked().connect([this] {
    if (!enabled_) return;
    std::vector<AnchoredMenuEntry> entries;
    for (const auto& e : settings_.entries)
      entries.push_back({e.value, e.label, e.enabled,
                         settings_.key.empty() ? "" : settings_.key + "-" + e.value});
    // A choice is only reported: the text stays as it was until the owner calls setValue().
    // Dismissing the menu gives no value and reports nothing.
    showAnchoredMenu(*this, settings_.value, entries, [this](std::optional<std::string> chosen) {
      if (chosen && settings_.onChanged) settings_.onChanged(*chosen);
    });
  });
  show_all();
}

void CompactDropdown::setValue(std::optional<std::string> value) {
  // setValue() doesn't call onChanged, so an owner can use it from its own change handler without
  // a loop.
  if (value == settings_.value) return;
  settings_.value = std::move(value);
  display_ = compactDropdownDisplay(settings_.entries, settings_.value, settings_.hint,
                                    settings_.selectedText);
  text_.set_markup(sized(display_, dataStatusTextSize(screenWidth_)));
}

FilterFieldBox::FilterFieldBox(Gtk::Widget& child, double minimum, double maximum,
                               std::optional<std::string> label, double screenWidth)
    : bounds_(filterFieldBoxWidth(minimum, maximum, screenWidth)) {
  set_name("filter-field-box");
  if (label && !label->empty()) set_tooltip_text(*label);
  set_halign(Gtk::ALIGN_START);
  if (auto* dropdown = dynamic_cast<CompactDropdown*>(&child)) {
    // Its width comes from its text, which takes at most the widest width before the box's
    // own 18; the minimum width is not used.
    widest_ = static_cast<int>(bounds_.second - 18) + kDropdownChrome;
    // The -1 lifts the fixed width the drop-down asked for in its constructor; otherwise a short
    // text could not make the field narrower.
    dropdown->set_size_request(-1, 36);
    add(child);
  } else {
    widest_ = static_cast<int>(bounds_.second);
    auto* frame = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
    frame->set_size_request(static_cast<int>(bounds_.first), 36);
    child.set_margin_start(12);
    child.set_margin_end(6);
    child.set_valign(Gtk::ALIGN_CENTER);
    frame->pack_start(child, Gtk::PACK_EXPAND_WIDGET);
    setWidgetCss(*frame, "* { border: 1px solid rgba(128,128,128,0.5); border-radius: 6px; }");
    add(*frame);
  }
  show_all();
}

double filterBoxResizeWidth(double from, double to, std::int64_t elapsedUs) {
  if (elapsedUs >= kFilterBoxResizeUs) return to;
  // The change is fast at first and then slows: from 100 to 200, at half time rest is 0.5 and the
  // width is 100 + 100 * 0.875 = 187.5. A negative time counts as 0, and once the time is up the
  // result is exactly the target.
  const double t = std::max<double>(0, elapsedUs) / static_cast<double>(kFilterBoxResizeUs);
  const double rest = 1 - t;
  return from + (to - from) * (1 - rest * rest * rest);
}

void FilterFieldBox::boundWidth(int& minimum, int& natural) const {
  // Both measuring methods end here. The minimum is lowered first because std::clamp() needs a
  // lower bound no greater than its upper one.
  minimum = std::min(minimum, widest_);
  natural = std::clamp(natural, minimum, widest_);
  const auto clock = get_mapped() ? const_cast<FilterFieldBox*>(this)->get_frame_clock()
                                  : Glib::RefPtr<Gdk::FrameClock>();
  if (shown_ < 0 || !clock) {
    shown_ = to_ = natural;  // nothing to animate before the box is seen
    return;
  }
  // A new target starts from the width now shown, not from the old target, so a change in
  // mid-course doesn't jump. A tick already running picks up the new from_, to_ and startUs_, and
  // no second one is added.
  if (natural != to_) {
    from_ = shown_;
    to_ = natural;
    startUs_ = clock->get_frame_time();
    if (tick_ == 0) {
      auto* self = const_cast<FilterFieldBox*>(this);
      tick_ = self->add_tick_callback([self](const Glib::RefPtr<Gdk::FrameClock>& frames) {
        const auto elapsed = frames->get_frame_time() - self->startUs_;
        self->shown_ =
            static_cast<int>(std::lround(filterBoxResizeWidth(self->from_, self->to_, elapsed)));
        // Each frame asks for a new measurement, which comes back through boundWidth() and reports
        // the intermediate width instead of the target.
        self->queue_resize();
        if (elapsed < kFilterBoxResizeUs) return true;
        self->shown_ = self->to_;
        self->tick_ = 0;
        return false;
      });
    }
  }
  natural = std::clamp(shown_, minimum, widest_);
}

void FilterFieldBox::get_preferred_width_vfunc(int& minimum, int& natural) const {
  Gtk::EventBox::get_preferred_width_vfunc(minimum, natural);
  boundWidth(minimum, natural);
}

void FilterFieldBox::get_preferred_width_for_height_vfunc(int height, int& minimum,
                                                          int& natural) const {
  Gtk::EventBox::get_preferred_width_for_height_vfunc(height, minimum, natural);
  boundWidth(minimum, natural);
}

void FilterFieldBox::on_size_allocate(Gtk::Allocation& allocation) {
  // A parent may give more than was asked for; the surplus stays unused.
  if (allocation.get_width() > widest_) allocation.set_width(widest_);
  Gtk::EventBox::on_size_allocate(allocation);
}

void FilterFieldBox::on_unmap() {
  // A callback left running would write shown_ again after the reset below.
  if (tick_ != 0) remove_tick_callback(tick_);
  tick_ = 0;
  shown_ = -1;  // shown again, it starts at its width
  Gtk::EventBox::on_unmap();
}

CompactThemeScope::CompactThemeScope(Gtk::Widget& child, double screenWidth) {
  set_name("compact-theme-scope");
  // Exactly one of the two classes is set, chosen when the scope is built, so style rules can tell
  // the two layouts apart.
  get_style_context()->add_class(screenWidth < kCardNarrowBreakpoint ? kCompactNarrowClass
                                                                     : kCompactWideClass);
  add(child);
  show_all();
}

}  // namespace common::ui
