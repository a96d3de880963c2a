// Stand-in until the feed is built; this file is replaced whole.
#include "analytics/scanner/ui/feed/breakout_feed_card.h"

#include <gtkmm/label.h>

namespace scanner::ui {

struct BreakoutFeedCard::Impl {
  Gtk::Label label{"breakout-feed"};
  BreakoutFeedParameters parameters;
};

BreakoutFeedCard::BreakoutFeedCard(common::ui::AppScope&, dashboard::ui::DashboardRun*,
                                   BreakoutFeedParameters parameters)
    : impl_(std::make_unique<Impl>()) {
  impl_->label.set_name("breakout-feed-card");
  impl_->parameters = std::move(parameters);
}

BreakoutFeedCard::~BreakoutFeedCard() = default;

Gtk::Widget& BreakoutFeedCard::widget() { return impl_->label; }

void BreakoutFeedCard::update(const BreakoutFeedParameters& parameters) {
  impl_->parameters = parameters;
}

}  // namespace scanner::ui
