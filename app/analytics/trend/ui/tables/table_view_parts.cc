/*
 * Builds small GTK pieces that table views put together: a header row, a bold title, a plain
 * message and a pull-to-refresh hook. The widgets come back as managed raw pointers, so the
 * container they are packed into owns them and the caller has to pack them.
 */
#include "analytics/trend/ui/tables/table_view_parts.h"
#include "cards/card_frame_texts.h"

#include "cards/ui/server_card_frame.h"
#include "common/ui/controls/shared_control_texts.h"

namespace trend::ui::tables {

// `title` and `actions` are packed as they are, so neither may have a parent yet, and one that
// isn't managed must be kept alive by its owner while the row shows it.
Gtk::Box* embeddedHeader(common::ui::AppScope& scope, const std::string& name, Gtk::Widget& title,
                         Gtk::Widget* actions, const std::function<void()>& close,
                         const std::function<void()>& expand) {
  const auto& l10n = common::ui::localizationsOf(scope);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name(name + "-header");
  row->set_border_width(8);
  if (close)
    row->pack_start(*cards::ui::cardActionButton(
                        name + "-back", "go-previous-symbolic",
                        std::string(l10n.text(common::ui::control_texts::kBack)), close),
                    Gtk::PACK_SHRINK);
  row->pack_start(title, Gtk::PACK_EXPAND_WIDGET);
  if (actions) row->pack_start(*actions, Gtk::PACK_SHRINK);
  if (expand)
    row->pack_start(*cards::ui::cardActionButton(
                        name + "-full-screen", "view-fullscreen-symbolic",
                        std::string(l10n.text(cards::card_frame_texts::kOpenFullScreen)), expand),
                    Gtk::PACK_SHRINK);
  return row;
}

Gtk::Label* titleLabel(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_name(name);
  // Plain text: a table's title comes from the server.
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  // Ellipsizing lets the label shrink below the width of its text, so a long title can't widen the
  // header.
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  label->set_lines(1);
  label->get_accessible()->set_name(text);
  return label;
}

void tell(common::ui::MessageBar& bar, std::string text) {
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  bar.show(std::move(message));
}

void refreshOnPull(Gtk::ScrolledWindow& scroller, std::function<void()> refresh) {
  // The handler stays connected as long as the scroller lives, so whatever `refresh` captures must
  // live as long. The signal also fires at the other edges, hence the test.
  scroller.signal_edge_overshot().connect([refresh = std::move(refresh)](Gtk::PositionType where) {
    if (where == Gtk::POS_TOP) refresh();
  });
}

}  // namespace trend::ui::tables
