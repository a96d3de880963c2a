/*
 * Flips one card between list and grid. A click only writes the opposite layout to the shared
 * CardLayouts; the icon changes when the notifier reports back, so a change made elsewhere shows
 * here as well. The toggle also listens to the size of the window it sits in, hides below
 * kCardLayoutToggleWidth, and renews that connection whenever it is moved in the widget tree.
 */
#include "common/ui/controls/cards/card_layout_toggle.h"

#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/layout_context.h"

namespace common::ui {

CardLayoutToggle::CardLayoutToggle(CardLayouts& layouts, std::string cardKey,
                                   const AppLocalizations& texts)
    : layouts_(layouts), cardKey_(std::move(cardKey)), texts_(texts) {
  button_.set_name("card_layout_" + cardKey_);
  button_.set_relief(Gtk::RELIEF_NONE);
  button_.set_size_request(32, 32);
  icon_.set_pixel_size(18);
  button_.set_image(icon_);
  button_.signal_clicked().connect([this] {
    const auto now = layouts_.cardLayoutNotifier(cardKey_).value();
    layouts_.setCardLayout(cardKey_, now == CardLayout::Grid ? CardLayout::List : CardLayout::Grid);
  });
  pack_start(button_, Gtk::PACK_SHRINK);
  button_.show_all();
  layoutChanges_ =
      layouts_.cardLayoutNotifier(cardKey_).observe([this](const CardLayout&) { render(); });
  signal_hierarchy_changed().connect([this](Gtk::Widget*) { followWindow(); });
  // The button was shown above, so a parent's show_all() can now skip this box and not undo a
  // width-based hide.
  set_no_show_all(true);
  render();
  followWindow();
}

// The handler on the window captures this, and the window can outlive the toggle.
CardLayoutToggle::~CardLayoutToggle() { windowSize_.disconnect(); }

// The icon and tip name the layout a click leads to, not the present one: a grid card shows the
// list icon.
void CardLayoutToggle::render() {
  const bool grid = layouts_.cardLayoutNotifier(cardKey_).value() == CardLayout::Grid;
  icon_.set_from_icon_name(grid ? "view-list-symbolic" : "view-grid-symbolic",
                           Gtk::ICON_SIZE_BUTTON);
  const std::string tip(texts_.text(grid ? control_texts::kListView : control_texts::kGridView));
  button_.set_tooltip_text(tip);
  // An icon alone gives a screen reader nothing to say.
  button_.get_accessible()->set_name(tip);
}

void CardLayoutToggle::followWindow() {
  // Without this, each move would leave one more handler on the former window.
  windowSize_.disconnect();
  auto* top = get_toplevel();
  // Outside a window, get_toplevel() returns the topmost ancestor, possibly this widget, so the
  // result needs the second test.
  if (!top || !top->get_is_toplevel()) {
    hide();
    return;
  }
  auto update = [this] {
    const auto width = windowWidthOf(*this);
    set_visible(width && *width >= kCardLayoutToggleWidth);
  };
  windowSize_ = top->signal_size_allocate().connect([this, update](Gtk::Allocation&) {
    // Showing or hiding inside the window's layout would ask for another one at once.
    Glib::signal_idle().connect_once(sigc::track_obj(update, *this));
  });
  update();
}

}  // namespace common::ui
