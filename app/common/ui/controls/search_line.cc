/*
 * Joins a text field, an optional search button and a clear button in one row. Which actions the
 * caller passes decides the wiring: without `cleared` the line looks after its clear button
 * itself, and without `searched` the search button is never packed.
 */
#include "common/ui/controls/search_line.h"

#include <utility>

namespace common::ui {

SearchLine::SearchLine(const SearchLineSetup& setup, std::function<void()> cleared,
                       std::function<void()> searched)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, setup.spacing) {
  entry_.set_name(setup.name);
  entry_.set_placeholder_text(setup.prompt);
  entry_.get_accessible()->set_name(setup.prompt);
  entry_.set_icon_from_icon_name("system-search-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  entry_.set_input_purpose(Gtk::INPUT_PURPOSE_FREE_FORM);
  entry_.set_hexpand(true);
  entry_.set_max_length(200);
  clear_.set_name(setup.clearName);
  clear_.set_relief(Gtk::RELIEF_NONE);
  clear_.set_image_from_icon_name(setup.clearIcon, Gtk::ICON_SIZE_BUTTON);
  clear_.set_tooltip_text(setup.clearText);
  clear_.get_accessible()->set_name(setup.clearText);
  // Shown by what the line holds, whatever shows the page around it.
  clear_.set_no_show_all(true);
  if (cleared) {
    clear_.signal_clicked().connect(std::move(cleared));
  } else {
    // Emptying the field emits "changed", and the handler below then hides the button, so the
    // click need not hide it.
    clear_.signal_clicked().connect([this] { entry_.set_text(""); });
    entry_.signal_changed().connect([this] { clear_.set_visible(!entry_.get_text().empty()); });
  }
  pack_start(entry_, Gtk::PACK_EXPAND_WIDGET);
  if (searched) {
    search_.set_name(setup.searchName);
    search_.set_relief(Gtk::RELIEF_NONE);
    search_.set_image_from_icon_name("system-search-symbolic", Gtk::ICON_SIZE_BUTTON);
    search_.set_tooltip_text(setup.searchText);
    search_.get_accessible()->set_name(setup.searchText);
    // Copied here and moved on the next line: the button and Enter both need the action, so the
    // order matters.
    search_.signal_clicked().connect(searched);
    entry_.signal_activate().connect(std::move(searched));
    // Packed before the clear button to stand between it and the field.
    pack_start(search_, Gtk::PACK_SHRINK);
  }
  pack_start(clear_, Gtk::PACK_SHRINK);
}

}  // namespace common::ui
