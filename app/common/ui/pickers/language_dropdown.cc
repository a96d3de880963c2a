#include "common/ui/pickers/language_dropdown.h"

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/shared_control_texts.h"

namespace common::ui {

std::string languageShortLabel(std::string_view tag, std::string_view currentTag) {
  if (tag == "zh") return currentTag == "zh_Hant" ? "簡" : "简";
  if (tag == "zh_Hant") return "繁";
  if (tag == "ms") return "BM";
  return "EN";
}

LanguageDropdown::LanguageDropdown(LocaleState& locale)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4), locale_(locale) {
  set_name("auth_language");
  icon_.set_from_icon_name("preferences-desktop-locale-symbolic", Gtk::ICON_SIZE_BUTTON);
  setWidgetCss(icon_, "* { color: @vantyr_primary; }");
  markDecorative(icon_);
  pack_start(icon_, Gtk::PACK_SHRINK);
  pack_start(combo_, Gtk::PACK_SHRINK);
  combo_.set_name("auth_language-choice");
  // A list that opens below the chooser: aligned on the chosen entry, it would reach above the
  // top of the screen for the later entries.
  combo_.set_wrap_width(1);
  // Closed, the chooser measures the chosen entry only: measuring them all loads the Chinese
  // font before the first frame although no Chinese text shows there (about 3 ms at start-up).
  if (auto* view = dynamic_cast<Gtk::CellView*>(combo_.get_child())) view->set_fit_model(false);
  combo_.signal_changed().connect([this] {
    if (rendering_) return;
    const auto id = combo_.get_active_id();
    if (!id.empty() && id.raw() != locale_.currentLocaleTag()) locale_.selectLanguageTag(id.raw());
  });
  show_all_children();
  set_no_show_all(true);
  changes_ = locale_.observe([this] { render(); });
  render();
}

void LanguageDropdown::render() {
  rendering_ = true;
  const std::string current = locale_.currentLocaleTag();
  std::vector<ComboChoice> choices;
  for (const auto& tag : locale_.effectiveLanguages()) {
    choices.push_back({tag, languageShortLabel(tag, current)});
  }
  setComboChoices(combo_, choices);
  combo_.set_active_id(current);
  // Its entries are short codes: the chooser itself says what it chooses, in the language shown.
  nameCombo(combo_,
            std::string(control_texts::kLanguageChoice.form(texts::languageFromTag(current))));
  rendering_ = false;
  set_visible(locale_.hasLanguageChoice());
}

}  // namespace common::ui
