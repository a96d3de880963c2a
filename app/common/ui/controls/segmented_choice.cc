/*
 * Builds a row of linked radio buttons drawn as segments, one for each item, and reports a choice
 * by its index. The widgets are managed, so the row belongs to the container it is added to. The
 * choice itself is kept by the radio group.
 */
#include "common/ui/controls/segmented_choice.h"

#include "common/ui/colours/widget_colours.h"

namespace common::ui {
namespace {

// The chosen segment reads as chosen to the eye as well.
constexpr char kSegmentCss[] =
    "*:checked { background-image: none; background-color: rgba(80,140,255,0.22);"
    " color: rgba(80,140,255,1); border-color: rgba(80,140,255,1); font-weight: 700; }";

}  // namespace

void styleAsSegment(Gtk::ToggleButton& button) {
  // Drops the radio indicator, so the button is drawn as a plain toggle.
  button.set_mode(false);
  setWidgetCss(button, kSegmentCss);
}

Gtk::Box* segmentedChoice(const std::string& key, const std::vector<SegmentedChoiceItem>& items,
                          std::size_t selected, std::function<void(std::size_t)> choose) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  row->get_style_context()->add_class("linked");
  if (!key.empty()) row->set_name(key);
  // Passed to each button in turn, which makes them one group where choosing one releases the
  // other.
  Gtk::RadioButton::Group group;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    auto* button = Gtk::make_managed<Gtk::RadioButton>(group);
    styleAsSegment(*button);
    if (!key.empty()) button->set_name(key + "-" + item.id);
    auto* label = Gtk::make_managed<Gtk::Label>(item.label);
    label->set_line_wrap(true);
    label->set_lines(2);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    label->set_justify(Gtk::JUSTIFY_CENTER);
    if (item.icon.empty()) {
      button->add(*label);
    } else {
      auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name(item.icon, Gtk::ICON_SIZE_BUTTON);
      icon->set_pixel_size(item.iconSize);
      inside->pack_start(*icon, Gtk::PACK_SHRINK);
      if (item.iconOnly)
        button->set_tooltip_text(item.label);
      else
        inside->pack_start(*label, Gtk::PACK_SHRINK);
      inside->set_halign(Gtk::ALIGN_CENTER);
      button->add(*inside);
    }
    // An icon-only segment holds no text, so a screen reader needs the name from here.
    button->get_accessible()->set_name(item.label);
    // Set before this button's handler is connected, so the initial choice is not reported.
    if (i == selected) button->set_active(true);
    button->signal_toggled().connect([button, choose, i, selected] {
      // A change toggles two buttons, the released and the chosen; get_active() lets only the
      // chosen one report. `choose` may be empty.
      if (button->get_active() && i != selected && choose) choose(i);
    });
    row->pack_start(*button, Gtk::PACK_EXPAND_WIDGET);
  }
  return row;
}

}  // namespace common::ui
