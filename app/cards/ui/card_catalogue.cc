/*
 * Keeps the entries in a vector in the order their ids were first added and looks them up by a
 * linear scan, so a replaced entry keeps its place. A pointer from find() holds only until the
 * next add().
 */
#include "cards/ui/card_catalogue.h"

#include <algorithm>

namespace cards::ui {

void CardCatalogue::add(CardEntry entry) {
  const auto same = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const CardEntry& e) { return e.id == entry.id; });
  if (same != entries_.end())
    *same = std::move(entry);
  else
    entries_.push_back(std::move(entry));
}

const CardEntry* CardCatalogue::find(std::string_view id) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const CardEntry& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

Gtk::Widget& managedWidget(MadeCard& made) {
  // release() below empties `made.widget`, so a second call would hand back a fresh empty box.
  if (!made.widget) made.widget = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  return *Gtk::manage(made.widget.release());
}

MadeCard CardCatalogue::make(std::string_view id, common::ui::AppScope& scope,
                             CardHost host) const {
  const auto* entry = find(id);
  if (!entry || !entry->make) return {};
  return entry->make(scope, std::move(host));
}

}  // namespace cards::ui
