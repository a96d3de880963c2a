/*
 * Draws a coin's sources as a row of segments, and their short names as a second row. Both rows
 * walk kBriefSourceKeys in the same order, with equal shares and 4 px gaps, so at the same width
 * each name lines up with its segment. Changing the order, the gap or the homogeneous setting in
 * one row alone would break that. A tap hands the source's key to the caller, which decides what
 * opens.
 */
#include "analytics/confirmation/ui/brief/brief_segment_bar.h"

#include <cmath>

#include "analytics/confirmation/ui/brief/brief_style.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/layout_context.h"

namespace confirmation::ui {
namespace {

struct SegmentLook {
  std::string colour;
  const char* mark;
};

// A side without a value equals neither Long nor Short, so it falls through to the outline colour
// and the dash.
SegmentLook lookOf(std::optional<BriefSide> side) {
  if (side == BriefSide::Long) return {briefToneCss(BriefTone::Up), "▲"};
  if (side == BriefSide::Short) return {briefToneCss(BriefTone::Down), "▼"};
  return {"@vantyr_outline", "–"};
}

}  // namespace

BriefSegmentBar::BriefSegmentBar(texts::Language language, const std::string& keyPrefix,
                                 const CoinReading& reading,
                                 std::function<void(const std::string&)> onTap)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_homogeneous(true);
  for (const auto key : kBriefSourceKeys) {
    const std::string k(key);
    const auto look = lookOf(sourceSideOf(reading, key));
    // The mark joins the name in the tooltip and the accessible name, so the side can be told
    // without seeing the colour.
    const auto label = std::string(briefSourceLabel(language, key)) + " " + look.mark;
    // A flat button 32 px high is the tap area; the 8 px bar stands in its middle.
    auto* area = Gtk::make_managed<Gtk::Button>();
    area->set_name(keyPrefix + "-widget:" + k);
    area->set_relief(Gtk::RELIEF_NONE);
    area->set_tooltip_text(label);
    area->get_accessible()->set_name(label);
    area->set_size_request(-1, 32);
    // Clears the theme's padding, border and minimum width, which could otherwise make the
    // segments wider than their share.
    common::ui::setWidgetCss(*area,
                             "* { padding: 0; min-height: 32px; min-width: 0; border: none; "
                             "box-shadow: none; background: transparent; }");
    auto* bar = Gtk::make_managed<Gtk::Box>();
    bar->set_name(keyPrefix + "-segment:" + k);
    bar->set_size_request(-1, 8);
    bar->set_valign(Gtk::ALIGN_CENTER);
    bar->set_hexpand(true);
    common::ui::setWidgetCss(
        *bar, "* { min-height: 8px; border-radius: 4px; background-color: " + look.colour + "; }");
    area->add(*bar);
    // Each handler keeps its own copy of the callback and the key, since both outlive this
    // constructor. Without a callback the button is made insensitive, so it takes no clicks.
    if (onTap)
      area->signal_clicked().connect([onTap, k] { onTap(k); });
    else
      area->set_sensitive(false);
    pack_start(*area, Gtk::PACK_EXPAND_WIDGET);
  }
}

namespace {

// One short name in its share: medium weight, muted, at most two lines, its size brought down
// until it fits (never below half), so a long name never widens the row or breaks inside a word.
class FittedName : public Gtk::DrawingArea {
 public:
  explicit FittedName(std::string text) : text_(std::move(text)) {
    const int lines = 2;
    // Reserves the height of two lines: 12 × 1.3 × 2 = 31.2, rounded up to 32 px. The width stays
    // unset, so the text's length never becomes a width request.
    set_size_request(-1, static_cast<int>(std::ceil(kBaseSize * 1.3 * lines)));
    get_accessible()->set_name(text_);
    get_accessible()->set_role(Atk::ROLE_LABEL);
    set_tooltip_text(text_);
  }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const int width = get_allocated_width();
    if (width <= 0) return true;
    auto layout = create_pango_layout(text_);
    layout->set_alignment(Pango::ALIGN_CENTER);
    // Wraps only between words, so a word too long for the share makes the layout wider than
    // `width`. The loop below relies on that to notice it.
    layout->set_wrap(Pango::WRAP_WORD);
    layout->set_width(width * PANGO_SCALE);
    Pango::FontDescription font = get_style_context()->get_font();
    font.set_weight(Pango::WEIGHT_MEDIUM);
    // Smaller until two lines hold it and no word runs past the share.
    const double base = common::ui::scaledFontSize(*this, 10);
    // With a base of 10 this tries 10, 9.5, 9 and so on, and ends at 5 even if the name still
    // doesn't fit. That floor is what guarantees the loop ends.
    for (double size = base;; size -= 0.5) {
      font.set_absolute_size(size * PANGO_SCALE);
      layout->set_font_description(font);
      int inkWidth = 0, inkHeight = 0;
      layout->get_pixel_size(inkWidth, inkHeight);
      if ((layout->get_line_count() <= 2 && inkWidth <= width) || size <= base / 2) break;
    }
    Gdk::RGBA colour;
    // Where the theme doesn't define the muted colour, the widget's own text colour is used at 65%
    // of its alpha.
    if (!get_style_context()->lookup_color("vantyr_text_muted", colour)) {
      colour = get_style_context()->get_color();
      colour.set_alpha(colour.get_alpha() * 0.65);
    }
    Gdk::Cairo::set_source_rgba(cr, colour);
    cr->move_to(0, 0);
    layout->show_in_cairo_context(cr);
    return true;
  }

 private:
  static constexpr double kBaseSize = 12;  // the wide form of size 10
  std::string text_;
};

}  // namespace

BriefSourceLabels::BriefSourceLabels(texts::Language language, const std::string& keyPrefix)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_homogeneous(true);
  for (const auto key : kBriefSourceKeys) {
    auto* name = Gtk::make_managed<FittedName>(std::string(briefSourceShortLabel(language, key)));
    name->set_name(keyPrefix + "-label:" + std::string(key));
    name->set_hexpand(true);
    pack_start(*name, Gtk::PACK_EXPAND_WIDGET);
  }
}

}  // namespace confirmation::ui
