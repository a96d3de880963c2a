/*
 * Turns a prepared episode plan into a tree of GTK widgets and hands it to the caller, who owns
 * it. The frame holds one horizontal line: the badge, a middle column that takes the spare width,
 * and the confidence chip at the far end. The column stacks a wrapping title row, the wrapping
 * measurements and the detection line. Small helpers make the rows, labels and pills, and
 * settings.key prefixes the names of the parts, so it should differ between cards.
 */
#include "analytics/scanner/ui/feed/breakout_episode_card.h"

#include "analytics/scanner/feed/breakout_feed_texts.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"

namespace scanner::ui {
namespace {

namespace ft = feed_texts;

// Makes a row that flows onto further lines when the card is narrow. Children keep their own
// widths, and nothing in it can be selected.
Gtk::FlowBox* wrappingRow(int across, int between) {
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_homogeneous(false);
  row->set_column_spacing(across);
  row->set_row_spacing(between);
  // GTK's default is seven to a line, which would break a longer row early even with room to
  // spare.
  row->set_max_children_per_line(24);
  row->set_valign(Gtk::ALIGN_CENTER);
  return row;
}

// A flow box wraps a bare widget in a child that takes keyboard focus. Making that child here
// turns this off, so Tab goes straight to the link or button inside and does not stop twice.
void addTo(Gtk::FlowBox& row, Gtk::Widget& widget) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  child->add(widget);
  row.add(*child);
}

Gtk::Label* smallText(const std::string& text, bool narrow) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  // The scaled size is cut to whole pixels, so 11.9 would give 11.
  common::ui::setWidgetCss(
      *label, "* { font-size: " +
                  std::to_string(static_cast<int>(common::scaledFontSize(narrow, 11))) + "px; }");
  return label;
}

// A pill of the card; none for an empty text.
Gtk::Widget* pill(const std::string& text, std::optional<common::Argb> colour,
                  const std::string& key) {
  // Callers test for null and skip the pill, so an empty timeframe or label leaves no blank chip
  // in the row.
  if (text.empty()) return nullptr;
  common::ui::AppChipConfig chip;
  chip.label = text;
  if (colour) chip.color = *colour;
  chip.size = common::AppChipSize::Small;
  // A pill with a colour of its own is emphasised; one without, like the timeframe, keeps the
  // chip's default look.
  chip.emphasis = colour.has_value();
  chip.key = key;
  chip.accessibleLabel = text;
  return Gtk::make_managed<common::ui::AppChip>(chip);
}

}  // namespace

std::unique_ptr<Gtk::Widget> buildBreakoutEpisodeCard(const BreakoutEpisodePlan& plan,
                                                      const BreakoutEpisodeCardSettings& settings) {
  const bool narrow = settings.narrow;
  const auto direction = common::ui::cssColour(plan.directionColour);
  // The unique_ptr owns the frame alone. Everything inside is managed by its container and goes
  // when the frame is destroyed.
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name(settings.key);
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  frame->get_style_context()->add_class("card");
  // The accent edge on the leading side, in the direction's colour.
  common::ui::setWidgetCss(*frame, "* { border-left: 3px solid " + direction + "; }");
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  line->set_border_width(narrow ? 8 : 10);
  frame->add(*line);

  auto* badge = Gtk::make_managed<Gtk::Image>();
  badge->set_from_icon_name(plan.isLong ? "go-up-symbolic" : "go-down-symbolic",
                            Gtk::ICON_SIZE_BUTTON);
  badge->set_pixel_size(narrow ? 18 : 20);
  badge->set_name(settings.key + "-badge");
  badge->set_valign(Gtk::ALIGN_START);
  // The icon takes the full direction colour and the disc behind it the same colour at 0.14, so
  // both follow the plan's direction together.
  common::ui::setWidgetCss(*badge, "* { color: " + direction + "; background-color: " +
                                       common::ui::cssColour(plan.directionColour, 0.14) +
                                       "; border-radius: 50%; padding: 6px; }");
  line->pack_start(*badge, Gtk::PACK_SHRINK);

  auto* middle = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  line->pack_start(*middle, Gtk::PACK_EXPAND_WIDGET);
  auto* title = wrappingRow(6, 4);
  title->set_name(settings.key + "-title");
  auto* name = Gtk::make_managed<Gtk::Label>(plan.name);
  name->set_xalign(0);
  name->set_line_wrap(true);
  // The limit of two lines works only with wrapping and ellipsizing both switched on, as here.
  name->set_lines(2);
  name->set_ellipsize(Pango::ELLIPSIZE_END);
  // The name becomes a button only if the plan allows it and the host supplied a callback.
  // Otherwise a coin with a symbol gets the same text style without a button.
  if (plan.tappable && settings.onOpenTrendLanes) {
    common::ui::symbolLinkTextStyle(*name);
    auto* link = Gtk::make_managed<Gtk::Button>();
    link->set_name(settings.key + "-symbol:" + plan.symbol);
    link->set_relief(Gtk::RELIEF_NONE);
    link->set_tooltip_text(std::string(ft::kTrendLanes.form(settings.language)));
    link->get_accessible()->set_name(plan.symbol);
    link->get_accessible()->set_description(std::string(ft::kTrendLanes.form(settings.language)));
    link->add(*name);
    // The callback and the symbol are copied into the handler, because plan and settings are
    // references that need not outlive this call.
    link->signal_clicked().connect(
        [open = settings.onOpenTrendLanes, symbol = plan.symbol] { open(symbol); });
    addTo(*title, *link);
  } else if (!plan.symbol.empty()) {
    common::ui::symbolLinkTextStyle(*name);
    addTo(*title, *name);
  }
  if (!plan.symbol.empty()) {
    // An absent timeframe is passed as no value instead of an empty text.
    std::optional<std::string> timeframe;
    if (!plan.timeframe.empty()) timeframe = plan.timeframe;
    addTo(*title, *Gtk::make_managed<common::ui::OpenInMyChartButton>(settings.language,
                                                                      plan.symbol, timeframe, 16));
  }
  // The pills follow the name in a fixed order, and each drops out on its own when its text is
  // empty.
  if (auto* p = pill(plan.timeframe, std::nullopt, settings.key + "-timeframe")) addTo(*title, *p);
  if (auto* p = pill(plan.directionLabel, plan.directionColour, settings.key + "-direction"))
    addTo(*title, *p);
  if (auto* p = pill(plan.stateLabel, plan.stateColour, settings.key + "-state")) addTo(*title, *p);
  middle->pack_start(*title, Gtk::PACK_SHRINK);

  auto* metrics = wrappingRow(10, 3);
  metrics->set_name(settings.key + "-metrics");
  for (const auto& metric : plan.metrics) {
    auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    item->set_name(settings.key + "-metric:" + metric.key);
    auto* label = smallText(metric.label, narrow);
    label->get_style_context()->add_class("dim-label");
    auto* value = smallText(metric.value, narrow);
    // The rule repeats the font size from smallText() beside the weight, so a change of size has
    // to be made in both places.
    common::ui::setWidgetCss(
        *value, "* { font-weight: 600; font-size: " +
                    std::to_string(static_cast<int>(common::scaledFontSize(narrow, 11))) + "px; }");
    item->pack_start(*label, Gtk::PACK_SHRINK);
    item->pack_start(*value, Gtk::PACK_SHRINK);
    // Names the pair as a whole, so a screen reader can read the label and its value together.
    item->get_accessible()->set_name(metric.label + " " + metric.value);
    addTo(*metrics, *item);
  }
  middle->pack_start(*metrics, Gtk::PACK_SHRINK);
  auto* detected = smallText(plan.detectedLine, narrow);
  detected->set_name(settings.key + "-detected");
  detected->get_style_context()->add_class("dim-label");
  detected->set_margin_top(3);
  detected->set_line_wrap(true);
  middle->pack_start(*detected, Gtk::PACK_SHRINK);

  // The chip shows the confidence text alone, so the accessible label puts the translated word for
  // it in front.
  common::ui::AppChipConfig confidence;
  confidence.label = plan.confidenceText;
  confidence.color = plan.directionColour;
  confidence.leadingIcon = "media-record-symbolic";
  confidence.size = common::AppChipSize::Regular;
  confidence.key = settings.key + "-confidence";
  confidence.accessibleLabel =
      std::string(ft::kConfidence.form(settings.language)) + " " + plan.confidenceText;
  auto* trailing = Gtk::make_managed<common::ui::AppChip>(confidence);
  trailing->set_valign(Gtk::ALIGN_START);
  // Packed from the end, the chip stays at the far edge while the middle column takes up the width
  // between.
  line->pack_end(*trailing, Gtk::PACK_SHRINK);
  return frame;
}

}  // namespace scanner::ui
