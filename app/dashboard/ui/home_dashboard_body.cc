// The home dashboard's body: the section's content, the card wrappers and the inline detail.
#include <algorithm>

#include "common/ui/shell/layout_context.h"
#include "dashboard/card_frame_rules.h"
#include "dashboard/ui/home_dashboard_screen.h"

namespace dashboard::ui {

void HomeDashboardScreen::openInlineDetail(InlineDetailRecord record) {
  if (!record.content) return;
  inlineDetail_ = std::move(record);
  inlineDetailSection_ = state_.currentSection();
  ++inlineDetailGeneration_;
  bodySignature_.clear();
  bodyScroll_.get_vadjustment()->set_value(0);
  scheduleRender();
}

void HomeDashboardScreen::closeInlineDetail() {
  if (!inlineDetail_) return;
  inlineDetail_.reset();
  ++inlineDetailGeneration_;
  bodySignature_.clear();
  scheduleRender();
}

void HomeDashboardScreen::followSectionForDetail() {
  if (inlineDetail_ && state_.currentSection() != inlineDetailSection_) closeInlineDetail();
}

std::unique_ptr<Gtk::Widget> HomeDashboardScreen::buildInlineDetail(double available) {
  const double screenWidth = common::ui::windowWidthOf(*this).value_or(get_allocated_width());
  const double height = widgetBodyHeight(screenWidth, available, 630, 0);
  auto surface = std::make_unique<Gtk::Frame>();
  surface->set_name("dashboard-inline-detail");
  surface->set_shadow_type(Gtk::SHADOW_NONE);
  surface->get_style_context()->add_class("card");
  surface->set_margin_start(8);
  surface->set_margin_end(8);
  surface->set_margin_bottom(8);
  surface->set_margin_top(4);
  surface->set_size_request(-1, static_cast<int>(height));
  if (!inlineDetail_) return surface;
  // Both actions go after the press that asked, while the detail is still the one shown.
  auto close = [this, alive = lifetime_.watch(), generation = inlineDetailGeneration_] {
    Glib::signal_idle().connect_once([this, alive, generation] {
      if (!alive.expired() && generation == inlineDetailGeneration_) closeInlineDetail();
    });
  };
  auto page = inlineDetail_->fullScreenPage;
  auto openFullScreen = [this, page, alive = lifetime_.watch()] {
    if (alive.expired() || !page) return;
    if (auto built = page()) scope_.navigator.push(std::move(built));
  };
  if (auto content = inlineDetail_->content(close, openFullScreen))
    surface->add(*Gtk::manage(content.release()));
  return surface;
}

}  // namespace dashboard::ui
