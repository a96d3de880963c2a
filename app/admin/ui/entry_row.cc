#include "admin/ui/entry_row.h"

#include "cards/ui/server_card_frame.h"

namespace admin::ui {

void fillEntryRow(Gtk::Box& row, Gtk::Widget& icon, const EntryRowText& text) {
  row.pack_start(icon, Gtk::PACK_SHRINK);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  for (auto* line : {cards::ui::cardLabel(text.title, text.titleName),
                     cards::ui::cardLabel(text.lines, text.linesName, true)}) {
    // An address, a key or an agent string has no spaces to wrap at.
    line->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    column->pack_start(*line, Gtk::PACK_SHRINK);
  }
  row.pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
}

}  // namespace admin::ui
