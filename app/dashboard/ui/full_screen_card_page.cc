/*
 * Shows one built card over a whole page with a back header, Refresh and an exit button. Each
 * refresh() replaces the card with a new one made for the current counter, and both ways out run
 * the same leave action.
 */
#include "dashboard/ui/full_screen_card_page.h"

#include "dashboard/dashboard_data_texts.h"

namespace dashboard::ui {

FullScreenCardPage::FullScreenCardPage(const texts::AppLocalizations& texts,
                                       const std::string& title, std::int64_t counter,
                                       Builder build, std::function<void()> leave)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      counter_(counter),
      build_(std::move(build)),
      header_("dashboard-fullscreen", leave) {
  set_name("dashboard-fullscreen");
  header_.setTitle(title, texts);
  const std::string refreshText(texts.text(data_texts::kRefresh));
  refresh_.set_name("dashboard-fullscreen-refresh");
  refresh_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  refresh_.set_tooltip_text(refreshText);
  refresh_.get_accessible()->set_name(refreshText);
  refresh_.signal_clicked().connect([this] { refresh(); });
  exit_.set_label(std::string(texts.text(data_texts::kExitFullScreen)));
  exit_.set_name("dashboard-fullscreen-exit");
  exit_.set_image_from_icon_name("view-restore-symbolic", Gtk::ICON_SIZE_BUTTON);
  exit_.set_always_show_image(true);
  // The last use of leave, after header_ was given it above, so it may be moved here.
  exit_.signal_clicked().connect(std::move(leave));
  // pack_end() fills from the outer edge inwards, so the exit button stands last and Refresh
  // before it.
  header_.pack_end(exit_, Gtk::PACK_SHRINK);
  header_.pack_end(refresh_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll_.set_vexpand(true);
  scroll_.add(holder_);
  holder_.set_border_width(12);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
  refresh();  // the first card takes the value the page was opened with
  show_all();
}

void FullScreenCardPage::refresh() {
  // The counter rises only when a card is being replaced: a page opened with 4 builds its first
  // card with 4 and the next with 5.
  if (card_) {
    holder_.remove(*card_);
    ++counter_;
  }
  card_ = build_(counter_);
  holder_.pack_start(*card_, Gtk::PACK_EXPAND_WIDGET);
  card_->show_all();
}

}  // namespace dashboard::ui
