#include "dashboard/ui/navigation/insights_sidebar.h"

#include <algorithm>
#include <cmath>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "dashboard/navigation/dashboard_navigation.h"
#include "dashboard/navigation/navigation_texts.h"

namespace dashboard::ui {
namespace {

namespace nt = navigation_texts;

constexpr double kFoldMicroseconds = 220000.0;

Gtk::Label* wrappingLabel(const std::string& text) {
  auto* label = twoLineLabel(text);
  label->set_max_width_chars(1);  // takes the row's width, never asks for more
  return label;
}

}  // namespace

Gtk::Label* twoLineLabel(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_lines(2);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  return label;
}

InsightsSidebar::InsightsSidebar(HomeDashboardState& state, texts::Language language,
                                 Services services, int startWidth)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2),
      state_(state),
      services_(std::move(services)),
      target_(state.navigationExpanded() ? kSidebarUnfoldedWidth : kSidebarFoldedWidth) {
  set_name("home-sidebar");
  set_border_width(6);
  const bool expanded = state_.navigationExpanded();
  const auto& context = state_.context();

  // The top row: the workspace's label and the toggle; folded, the toggle alone, centred.
  top_.set_name("sidebar-top");
  const auto tip =
      std::string((expanded ? nt::kCollapseSidebar : nt::kExpandSidebar).form(language));
  toggle_.set_name("sidebar-toggle");
  toggle_.set_relief(Gtk::RELIEF_NONE);
  toggle_.set_image_from_icon_name(
      expanded ? "media-seek-backward-symbolic" : "media-seek-forward-symbolic",
      Gtk::ICON_SIZE_BUTTON);
  toggle_.set_tooltip_text(tip);
  common::ui::nameIconButton(toggle_, tip);
  toggle_.signal_clicked().connect([this] { state_.toggleNavigationExpanded(); });
  if (expanded) {
    auto* label = wrappingLabel(std::string(nt::kInsightsWorkspace.form(language)));
    label->set_name("sidebar-title");
    label->set_markup("<b>" + Glib::Markup::escape_text(label->get_text()) + "</b>");
    top_.pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
    top_.pack_end(toggle_, Gtk::PACK_SHRINK);
  } else {
    toggle_.set_halign(Gtk::ALIGN_CENTER);
    top_.set_center_widget(toggle_);
  }
  pack_start(top_, Gtk::PACK_SHRINK);

  tip_.set_name("sidebar-tooltip");
  tip_.set_type_hint(Gdk::WINDOW_TYPE_HINT_TOOLTIP);
  tip_.get_style_context()->add_class("tooltip");
  tip_.get_style_context()->add_class("background");
  tipText_.set_margin_start(6);
  tipText_.set_margin_end(6);
  tipText_.set_margin_top(4);
  tipText_.set_margin_bottom(4);
  tip_.add(tipText_);
  tipText_.show();
  // Shaped each time it shows: a press meant for the entry under it goes to that entry.
  tip_.signal_map().connect(
      [this] { tip_.get_window()->input_shape_combine_region(Cairo::Region::create(), 0, 0); });

  bool first = true;
  for (const auto& group : navigationGroups(context, language)) {
    if (expanded) {
      auto* caption = wrappingLabel(group.label);
      caption->set_margin_top(6);
      caption->get_style_context()->add_class("dim-label");
      common::ui::setWidgetCss(*caption, "* { opacity: 0.7; }");
      pack_start(*caption, Gtk::PACK_SHRINK);
    } else if (!first) {
      pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL), Gtk::PACK_SHRINK,
                 4);
    }
    first = false;
    for (const auto& id : group.ids) {
      const auto title = context.sections.title(id, language);
      const bool selected = id == context.current;
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
      auto* button = Gtk::make_managed<Gtk::Button>();
      button->set_name("section:" + id);
      button->set_relief(selected ? Gtk::RELIEF_NORMAL : Gtk::RELIEF_NONE);
      // Dense rows: every section fits a 720 px window without scrolling.
      common::ui::setWidgetCss(*button, "* { padding: 2px 6px; min-height: 0; }");
      auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name(context.sections.icon(id), Gtk::ICON_SIZE_LARGE_TOOLBAR);
      icon->set_pixel_size(24);
      common::ui::markDecorative(*icon);
      if (expanded) {
        inside->pack_start(*icon, Gtk::PACK_SHRINK);
        auto* label = wrappingLabel(title);
        if (selected) label->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
        inside->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
      } else {
        inside->set_center_widget(*icon);
      }
      button->add(*inside);
      button->get_accessible()->set_name(title);
      button->set_tooltip_text(title);
      button->set_tooltip_window(tip_);
      button->signal_query_tooltip().connect(
          [this, title](int, int, bool, const Glib::RefPtr<Gtk::Tooltip>&) {
            tipText_.set_text(title);
            return true;
          },
          false);
      button->get_accessible()->set_description("");  // a reader has the name already
      button->signal_clicked().connect([this, id] {
        if (services_.select) services_.select(id);
      });
      if (selected) current_ = button;
      entries_[id] = button;
      row->pack_start(*button, Gtk::PACK_EXPAND_WIDGET);
      const auto& pinned = state_.pinned();
      const bool isPinned = std::find(pinned.begin(), pinned.end(), id) != pinned.end();
      if (expanded && services_.pinButton && isPinnableSection(id) && (selected || isPinned))
        row->pack_end(*services_.pinButton(id), Gtk::PACK_SHRINK);
      pack_start(*row, Gtk::PACK_SHRINK);
    }
  }
  show_all();
  animateFrom(startWidth);
}

void InsightsSidebar::markCurrent(const std::string& id) {
  current_ = nullptr;
  for (auto& [entry, button] : entries_) {
    const bool selected = entry == id;
    button->set_relief(selected ? Gtk::RELIEF_NORMAL : Gtk::RELIEF_NONE);
    if (selected) current_ = button;
  }
}

InsightsSidebar::~InsightsSidebar() {
  if (tick_) remove_tick_callback(tick_);
}

void InsightsSidebar::get_preferred_width_vfunc(int& minimum, int& natural) const {
  Gtk::Box::get_preferred_width_vfunc(minimum, natural);
  // Exactly the fold's width (more only where a row cannot be narrower).
  minimum = std::max(minimum, width_);
  natural = minimum;
}

void InsightsSidebar::setWidth(int width) {
  width_ = width;
  queue_resize();
}

void InsightsSidebar::animateFrom(int startWidth) {
  if (startWidth <= 0 || startWidth == target_) {
    setWidth(target_);
    return;
  }
  setWidth(startWidth);
  // 220 ms, easing out like a cubic: fast at first, settling at the new width.
  tick_ = add_tick_callback([this, startWidth, start = std::int64_t{-1}](
                                const Glib::RefPtr<Gdk::FrameClock>& clock) mutable {
    const auto now = clock->get_frame_time();
    if (start < 0) start = now;
    const double t = std::min(1.0, static_cast<double>(now - start) / kFoldMicroseconds);
    const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    setWidth(static_cast<int>(std::lround(startWidth + (target_ - startWidth) * eased)));
    if (t < 1.0) return true;
    tick_ = 0;
    return false;
  });
}

}  // namespace dashboard::ui
