/*
 * Turns laid-out legend lines into rows of Pango-styled labels and hosts one outside widget in the
 * room a span asks for. The view first matches its row count to the line count, then hands each
 * row its line. A row compares that with what it showed last and touches its labels only on a
 * difference; the view counts the rows that did. The style is kept for the backdrop painted behind
 * the rows.
 */
#include "chart/ui/price_legend_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "chart/ui/sideways_scroll.h"
#include "common/ui/controls/showing_viewport.h"

namespace chart::ui {

namespace {

// The spans as one text with a colour and a weight per span, in the chart's font with tabular
// digits, as the painted legend draws them.
void setSpans(Gtk::Label& label, std::span<const paint::LegendSpan> spans,
              const paint::ChartStyle& style, bool endsLine) {
  std::string text;
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_family_new(style.fontFamily.c_str()));
  pango_attr_list_insert(attributes, pango_attr_size_new_absolute(static_cast<int>(
                                         std::lround(style.tagFontSize() * PANGO_SCALE))));
  pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum=1"));
  for (const auto& span : spans) {
    // Pango ranges are byte offsets with the end excluded, so size() fits non-ASCII text too: "O "
    // then "12" gives 0 to 2 and 2 to 4.
    const auto start = static_cast<guint>(text.size());
    text += span.text;
    const auto end = static_cast<guint>(text.size());
    const auto channel = [&](int shift) {
      // Widens 8 bits to Pango's 16 so that full stays full: 0xFF * 257 = 65535.
      return static_cast<guint16>(((span.colour >> shift) & 0xFF) * 257);
    };
    PangoAttribute* colour = pango_attr_foreground_new(channel(16), channel(8), channel(0));
    colour->start_index = start, colour->end_index = end;
    pango_attr_list_insert(attributes, colour);
    PangoAttribute* weight = pango_attr_weight_new(static_cast<PangoWeight>(span.weight));
    weight->start_index = start, weight->end_index = end;
    pango_attr_list_insert(attributes, weight);
  }
  // Trailing blanks end every span; at the line's end they would only widen it.
  if (endsLine)
    while (text.ends_with(' ')) text.pop_back();
  label.set_text(text);
  gtk_label_set_attributes(label.gobj(), attributes);
  // The label holds its own reference, and the list owns the attributes inserted into it.
  pango_attr_list_unref(attributes);
  label.set_visible(!text.empty());
}

}  // namespace

LegendRow::LegendRow() {
  // External shows no scrollbar yet lets the text be wider than the row; Never would force the row
  // to the text's full width.
  set_policy(Gtk::POLICY_EXTERNAL, Gtk::POLICY_NEVER);
  set_overlay_scrolling(true);
  set_propagate_natural_height(true);
  set_hexpand(true);
  set_margin_bottom(1);
  for (auto* label : {&before_, &after_}) {
    label->set_xalign(0);
    label->set_single_line_mode(true);
    label->set_line_wrap(false);
    // setSpans() decides visibility; without this, show_all() would bring empty labels back.
    label->set_no_show_all(true);
  }
  slot_.set_valign(Gtk::ALIGN_CENTER);
  content_.pack_start(before_, Gtk::PACK_SHRINK);
  content_.pack_start(slot_, Gtk::PACK_SHRINK);
  content_.pack_start(after_, Gtk::PACK_SHRINK);
  content_.set_halign(Gtk::ALIGN_START);
  common::ui::addScrolled(*this, content_);
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(get_child()))
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
  scrollSideways(*this);
  show_all();
}

bool LegendRow::show(const paint::LegendLine& line, const paint::ChartStyle& style,
                     Gtk::Widget* control) {
  const auto font = std::pair{style.tagFontSize(), style.fontFamily};
  if (shown_ && shown_->spans == line.spans && font_ == font) return false;
  // Splits at the first span with room before it: gaps 0, 0, 20, 0 put two spans in each label.
  // With no gap everything lands in before_, which then ends the line and loses its trailing
  // blanks.
  const auto gap = std::ranges::find_if(line.spans, [](const auto& s) { return s.gap > 0; });
  const auto split = static_cast<std::size_t>(gap - line.spans.begin());
  const std::span<const paint::LegendSpan> spans(line.spans);
  setSpans(before_, spans.first(split), style, split == spans.size());
  setSpans(after_, spans.subspan(split), style, true);
  if (control && gap != line.spans.end() && control->get_parent() != &slot_) {
    // A GTK widget has one parent at most, so the control leaves its old row first.
    if (auto* parent = control->get_parent()) parent->remove(*control);
    slot_.pack_start(*control, Gtk::PACK_SHRINK);
    control->set_margin_end(4);
  }
  slot_.set_visible(gap != line.spans.end());
  shown_ = line;
  font_ = font;
  return true;
}

double LegendRow::offset() const {
  return const_cast<LegendRow*>(this)->get_hadjustment()->get_value();
}

double LegendRow::maxOffset() const { return sidewaysScrollEnd(*this); }

PriceLegendView::PriceLegendView() : Gtk::Box(Gtk::ORIENTATION_VERTICAL) {
  set_name("price-chart-readout");
  set_hexpand(true);
  set_app_paintable(true);
  set_border_width(static_cast<unsigned>(paint::kLegendPaddingY));
}

PriceLegendView::~PriceLegendView() {
  // Destroying a container destroys the children still in it, and the control belongs to the
  // caller.
  for (auto& row : rows_)
    for (auto* child : row->controlSlot().get_children()) row->controlSlot().remove(*child);
}

void PriceLegendView::detach(Gtk::Widget* control) {
  if (!control) return;
  for (auto& row : rows_)
    if (control->get_parent() == &row->controlSlot()) row->controlSlot().remove(*control);
}

void PriceLegendView::show(const std::vector<paint::LegendLine>& lines,
                           const paint::ChartStyle& style, Gtk::Widget* control) {
  relaidOut_ = 0;
  const bool wanted = std::ranges::any_of(lines, [](const auto& line) {
    return std::ranges::any_of(line.spans, [](const auto& s) { return s.gap > 0; });
  });
  // Must precede the removal below, as a dropped row may hold the control.
  if (!wanted || rows_.size() > lines.size()) detach(control);
  while (rows_.size() > lines.size()) {
    remove(*rows_.back());
    rows_.pop_back();
  }
  while (rows_.size() < lines.size()) {
    auto& row = rows_.emplace_back(std::make_unique<LegendRow>());
    // The border already gives the vertical padding on all sides; the row adds the rest, so 8
    // across and 4 down would mean 4 more.
    const auto side = static_cast<int>(paint::kLegendPaddingX - paint::kLegendPaddingY);
    row->set_margin_start(side);
    row->set_margin_end(side);
    pack_start(*row, Gtk::PACK_SHRINK);
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (rows_[i]->show(lines[i], style, control)) ++relaidOut_;
  // Compared before style_ is overwritten, or no change would ever be seen.
  if (style_.background != style.background || style_.surface != style.surface) queue_draw();
  style_ = style;
}

bool PriceLegendView::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (!rows_.empty())
    paint::paintLegendBackdrop(cr->cobj(), get_allocated_width(), get_allocated_height(), style_);
  return Gtk::Box::on_draw(cr);
}

}  // namespace chart::ui
