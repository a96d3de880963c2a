#pragma once
// The settings row that picks the server region by hand: "Automatic" or one region, each with
// its last measured latency. Shows nothing while the registry holds fewer than two regions.
// Everything it shows comes from ServerConfig and changes when that notifies; a choice starts
// the switch and tells its outcome in the message bar, unless the row is gone by then.

#include <memory>
#include <optional>
#include <string>
#include <utility>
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
  void setRowMetrics(int iconPixels, int rowHeight);

 private:
  // Built with the first registry of two regions: most members never see the row, and a
  // chooser with its popup list is among the dearest controls to build.
  struct Row {
    Gtk::Box box{Gtk::ORIENTATION_HORIZONTAL, 12};
    Gtk::Image globe;
    Gtk::Spinner progress;
    Gtk::Label title;
    Gtk::ComboBoxText choices;
  };

  Row& row();
  void rebuild();
  void chosen();

  common::ui::AppScope& scope_;
  const SessionState* session_;
  std::unique_ptr<Row> row_;
  std::optional<std::pair<int, int>> rowMetrics_;  // icon pixels, row height
  bool rebuilding_ = false;
  common::Subscription configSubscription_;
  common::Subscription localeSubscription_;
  common::LifetimeToken lifetime_;
};

}  // namespace core::ui
