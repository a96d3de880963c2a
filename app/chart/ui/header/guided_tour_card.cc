/*
 * Shows a tour one step at a time in a GTK box that is laid out once and then refilled. The
 * constructor builds the widgets and connects the buttons, and render() copies the step at index_
 * into them. The main button raises index_ and renders again until the last step, where it calls
 * onClose_ instead; Skip calls it from an earlier step. The card does not remove itself: that is
 * left to the callback.
 */
#include "chart/ui/header/guided_tour_card.h"

#include "chart/header/header_texts.h"
#include "common/ui/colours/widget_colours.h"

namespace chart::ui {

namespace ht = chart::header_texts;

namespace {

// The switch has no default, so a compiler can warn when a new TourIcon is not handled; such a
// value gets the information icon.
const char* iconName(TourIcon icon) {
  switch (icon) {
    case TourIcon::Mouse:
      return "input-mouse-symbolic";
    case TourIcon::Bell:
      return "preferences-system-notifications-symbolic";
    case TourIcon::Panels:
      return "view-dual-symbolic";
  }
  return "dialog-information-symbolic";
}

}  // namespace

GuidedTourCard::GuidedTourCard(std::vector<TourStep> steps, texts::Language language,
                               std::function<void()> onClose)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6),
      steps_(std::move(steps)),
      language_(language),
      onClose_(std::move(onClose)) {
  set_name("chart-tour");
  set_border_width(10);
  common::ui::setWidgetCss(*this, "* { color: rgba(154,163,173,1); }");
  auto* stepRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  icon_.set_valign(Gtk::ALIGN_START);
  stepRow->pack_start(icon_, Gtk::PACK_SHRINK);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  title_.set_name("chart-tour-title");
  title_.set_xalign(0);
  title_.get_style_context()->add_class("heading");
  body_.set_name("chart-tour-body");
  body_.set_xalign(0);
  body_.set_line_wrap(true);
  texts->pack_start(title_, Gtk::PACK_SHRINK);
  texts->pack_start(body_, Gtk::PACK_SHRINK);
  stepRow->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  pack_start(*stepRow, Gtk::PACK_SHRINK);

  auto* controls = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  counter_.set_name("chart-tour-counter");
  // Lined up with the title: past the icon and the gap.
  counter_.set_margin_start(16 + 10);
  controls->pack_start(counter_, Gtk::PACK_SHRINK);
  skip_.set_name("chart-tour-skip");
  skip_.set_label(std::string(ht::kTourSkip.form(language)));
  skip_.set_relief(Gtk::RELIEF_NONE);
  skip_.signal_clicked().connect([this] {
    if (onClose_) onClose_();
  });
  next_.set_name("chart-tour-next");
  next_.signal_clicked().connect([this] {
    // With 3 steps, a press at index_ 1 moves to 2 and the next press closes. With no steps the
    // test is 1 < 0, so the first press closes.
    if (index_ + 1 < static_cast<int>(steps_.size())) {
      ++index_;
      render();
    } else if (onClose_) {
      onClose_();
    }
  });
  controls->pack_end(next_, Gtk::PACK_SHRINK);
  controls->pack_end(skip_, Gtk::PACK_SHRINK);
  pack_start(*controls, Gtk::PACK_SHRINK);
  render();
  show_all();
  // show_all() also shows a Skip button that render() had hidden, so a one-step tour needs this
  // second pass to hide it again.
  render();
}

void GuidedTourCard::render() {
  // Guards the indexing below: index_ is 0 even when there are no steps.
  if (steps_.empty()) return;
  const auto& step = steps_[static_cast<std::size_t>(index_)];
  const bool last = index_ + 1 == static_cast<int>(steps_.size());
  icon_.set_from_icon_name(iconName(step.icon), Gtk::ICON_SIZE_LARGE_TOOLBAR);
  title_.set_text(step.title);
  body_.set_text(step.body);
  counter_.set_text(tourStepCounter(index_ + 1, static_cast<int>(steps_.size()), language_));
  skip_.set_visible(!last);
  next_.set_label(std::string((last ? ht::kTourGotIt : ht::kTourNext).form(language_)));
}

}  // namespace chart::ui
