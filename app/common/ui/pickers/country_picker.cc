#include "common/ui/pickers/country_picker.h"

#include "common/places/country_list.h"
#include "common/text_utilities.h"
#include "common/ui/controls/accessible_names.h"

namespace common::ui {
namespace {

std::string shownText(const Country& country) {
  return std::string(country.name) + " (" + std::string(country.code) + ")";
}

}  // namespace

CountryPicker::CountryPicker(Config config)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4), config_(std::move(config)) {
  set_name(config_.key);
  label_.set_text(config_.label);
  label_.set_xalign(0);
  entry_.set_name(config_.key + "-field");
  entry_.set_placeholder_text(config_.hint);
  entry_.set_icon_from_icon_name("pan-down-symbolic", Gtk::ENTRY_ICON_SECONDARY);
  common::ui::markEntryIconsDecorative(entry_);
  store_ = Gtk::ListStore::create(columns_);
  for (const auto& country : countryList()) {
    auto row = *store_->append();
    row[columns_.code] = std::string(country.code);
    row[columns_.text] = shownText(country);
  }
  completion_ = Gtk::EntryCompletion::create();
  completion_->set_model(store_);
  completion_->set_text_column(columns_.text);
  completion_->set_minimum_key_length(0);
  completion_->set_match_func(
      [this](const Glib::ustring& key, const Gtk::TreeModel::const_iterator& it) {
        // Any part of the name or the code, whatever the case.
        const Glib::ustring text = (*it)[columns_.text];
        return text.lowercase().find(key.lowercase()) != Glib::ustring::npos;
      });
  completion_->signal_match_selected().connect(
      [this](const Gtk::TreeModel::iterator& it) {
        choose(Glib::ustring((*it)[columns_.code]).raw());
        return true;
      },
      false);
  entry_.set_completion(completion_);
  entry_.signal_icon_press().connect([this](Gtk::EntryIconPosition, const GdkEventButton*) {
    entry_.set_text("");
    entry_.grab_focus();
    completion_->complete();
  });
  // Leaving the field without a choice shows the value again.
  entry_.signal_focus_out_event().connect(
      [this](GdkEventFocus*) {
        setValue(shown_);
        return false;
      },
      false);
  pack_start(label_, Gtk::PACK_SHRINK);
  pack_start(entry_, Gtk::PACK_SHRINK);
  setValue(config_.value);
  show_all_children();
}

void CountryPicker::setValue(std::optional<std::string> value) {
  config_.value = std::move(value);
  shown_.reset();
  entry_.set_text("");
  if (!config_.value || !isKnownCountryCode(*config_.value)) return;
  const std::string code = upperCaseText(trimText(*config_.value));
  for (const auto& country : countryList()) {
    if (country.code == code) {
      shown_ = code;
      entry_.set_text(shownText(country));
    }
  }
}

void CountryPicker::choose(const std::string& code) {
  setValue(code);
  if (config_.onChange) config_.onChange(code);
}

}  // namespace common::ui
