#pragma once
// The settings row that picks the server region by hand: "Automatic" or one region, each with
// its last measured latency. Shows nothing while the registry holds fewer than two regions.
// Everything it shows comes from ServerConfig and changes when that notifies; a choice starts
// the switch and tells its outcome in the message bar, unless the row is gone by then.

#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "core/session/session_state.h"

namespace core::ui {

class ServerRegionSelector : public Gtk::Box {
 public:
  // `session`: the signed-in session, whose token the new server must accept (read when the
  // member chooses); none before sign-in. It outlives the selector.
  ServerRegionSelector(common::ui::AppScope& scope, const SessionState* session);

  // The choice labels in order ("Automatic" first), for the row as it stands.
  std::vector<std::string> labels() const;
  // The globe's size and the row's height, for a list whose rows follow the text size (an
  // empty selector stays without height).
  void setRowMetrics(int iconPixels, int rowHeight) {
    globe_.set_pixel_size(iconPixels);
    row_.set_size_request(-1, rowHeight);
  }

 private:
  void rebuild();
  void chosen();

  common::ui::AppScope& scope_;
  const SessionState* session_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Image globe_;
  Gtk::Spinner progress_;
  Gtk::Label title_;
  Gtk::ComboBoxText choices_;
  bool rebuilding_ = false;
  common::Subscription configSubscription_;
  common::Subscription localeSubscription_;
  common::LifetimeToken lifetime_;
};

}  // namespace core::ui
