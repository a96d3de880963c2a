/*
 * Makes the managed compact selector, keys the whole widget with `name` and puts `label` on its
 * chip, the part that carries the accessible name.
 */
#include "analytics/forecast/ui/forecast_symbol_selector.h"

#include "common/ui/pickers/compact_selector.h"

namespace forecast::ui {

Gtk::Widget* forecastSymbolSelector(const common::SelectorOptions& options, const std::string& name,
                                    const std::string& label) {
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(options);
  selector->set_name(name);
  selector->chip().get_accessible()->set_name(label);
  return selector;
}

}  // namespace forecast::ui
