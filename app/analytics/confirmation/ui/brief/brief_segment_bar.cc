#include "analytics/confirmation/ui/brief/brief_segment_bar.h"

#include "analytics/confirmation/ui/brief/brief_style.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"

namespace confirmation::ui {
namespace {

struct SegmentLook {
  std::string colour;
  const char* mark;
};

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
    const auto label = std::string(briefSourceLabel(language, key)) + " " + look.mark;
    // A flat button 32 px high is the tap area; the 8 px bar stands in its middle.
    auto* area = Gtk::make_managed<Gtk::Button>();
    area->set_name(keyPrefix + "-widget:" + k);
    area->set_relief(Gtk::RELIEF_NONE);
    area->set_tooltip_text(label);
    area->get_accessible()->set_name(label);
    area->set_size_request(-1, 32);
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
    if (onTap)
      area->signal_clicked().connect([onTap, k] { onTap(k); });
    else
      area->set_sensitive(false);
    pack_start(*area, Gtk::PACK_EXPAND_WIDGET);
  }
}

BriefSourceLabels::BriefSourceLabels(texts::Language language, const std::string& keyPrefix)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_homogeneous(true);
  const auto size = static_cast<int>(common::scaledFontSize(false, 10));
  for (const auto key : kBriefSourceKeys) {
    auto* label = Gtk::make_managed<Gtk::Label>(std::string(briefSourceShortLabel(language, key)));
    label->set_name(keyPrefix + "-label:" + std::string(key));
    label->set_line_wrap(true);
    label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    label->set_lines(2);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    label->set_justify(Gtk::JUSTIFY_CENTER);
    label->set_max_width_chars(1);  // takes its share, never widens the row
    label->set_hexpand(true);
    common::ui::setWidgetCss(*label, "* { font-size: " + std::to_string(size) +
                                         "px; font-weight: 500; color: @vantyr_text_muted; }");
    pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  }
}

}  // namespace confirmation::ui
