#pragma once
// What a screen reader is told about pictures and read-only values: a decorative icon is no
// control and says nothing (the toolkit names an unnamed icon by its icon name, in English),
// a read-only value is a label that carries its caption, and an entry's icons say nothing.

#include <string>

#include <gtkmm.h>

namespace common::ui {

// An icon beside a text that says the same: left out of what a screen reader reads.
void markDecorative(Gtk::Image& icon);
// The decorative icons of an entry (the envelope of an e-mail field).
void markEntryIconsDecorative(Gtk::Entry& entry);
// The name of an entry's icon that acts (a password's eye), or none when `name` is empty; again
// after every change of the icon, which the toolkit renames by its icon name.
void nameEntryIcon(Gtk::Entry& entry, Gtk::EntryIconPosition position, const std::string& name);
// A button that shows only an icon: its tooltip and what a screen reader says, in the member's
// language (the toolkit would say the icon's name, or its English stock label).
void nameIconButton(Gtk::Button& button, const std::string& name);
// A widget that shows a value without being a control: read as a label named `caption`, with
// `value` as its description.
void describeAsValue(Gtk::Widget& widget, const std::string& caption, const std::string& value);

}  // namespace common::ui
