/*
 * Fills an editable combo with zone names and reports a name only when another list entry becomes
 * the active one. `shown_` holds the name last set or picked, and `rendering_` keeps changes made
 * by setValue() from being reported.
 */
#include "common/ui/pickers/time_zone_picker.h"

#include "common/places/time_zone_names.h"
#include "common/ui/controls/combo_choices.h"

namespace common::ui {

TimeZonePicker::TimeZonePicker(Config config)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4), config_(std::move(config)) {
  set_name(config_.key);
  combo_.set_name(config_.key + "-field");
  if (config_.label) {
    label_.set_text(*config_.label);
    label_.set_xalign(0);
    pack_start(label_, Gtk::PACK_SHRINK);
  }
  for (const auto& name : timeZoneNames()) combo_.append(name, name);
  if (auto* entry = combo_.get_entry()) {
    auto completion = Gtk::EntryCompletion::create();
    completion->set_model(combo_.get_model());
    completion->set_text_column(0);
    entry->set_completion(completion);
  }
  combo_.signal_changed().connect([this] {
    if (rendering_ || !config_.enabled) return;
    const auto id = combo_.get_active_id();
    if (id.empty() || id.raw() == shown_) return;  // typing: only a chosen entry counts
    shown_ = id.raw();
    if (config_.onChange) config_.onChange(shown_);
  });
  pack_start(combo_, Gtk::PACK_SHRINK);
  // Comes after the list is filled, since set_active_id() finds only entries already there.
  setValue(config_.value);
  setEnabled(config_.enabled);
  show_all_children();
}

void TimeZonePicker::setValue(std::optional<std::string> value) {
  config_.value = std::move(value);
  const std::string shown = normalizeTimeZoneName(config_.value.value_or(""));
  rendering_ = true;
  shown_ = shown;
  // A name the list lacks matches no id, so it is written into the entry as plain text.
  if (!combo_.set_active_id(shown)) {
    if (auto* entry = combo_.get_entry()) entry->set_text(shown);
  }
  rendering_ = false;
}

void TimeZonePicker::setEnabled(bool enabled) {
  // The stored flag also silences the change handler, not just the widget's input.
  config_.enabled = enabled;
  combo_.set_sensitive(enabled);
}

void TimeZonePicker::setAccessibleName(const std::string& name) { nameCombo(combo_, name); }

}  // namespace common::ui
