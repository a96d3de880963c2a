/*
 * Gives the set-up pages a stack with two children, a busy indicator and a form column, and
 * colours the small state labels of their steps. A derived page fills the column through addField
 * and addLine, hands its first load to startWith, and calls showForm when there is something to
 * show.
 */
#include "company/ui/setup/company_form_page.h"

#include <cstdint>
#include <utility>

#include "cards/ui/busy_indicator.h"
#include "common/ui/colours/widget_colours.h"

namespace company::ui {

namespace {

void paintChip(Gtk::Label& chip, ChipTone tone) {
  const auto colour =
      tone == ChipTone::Done   ? common::ui::namedColourOf(chip, "vantyr_primary", 0xFF2A6FDB)
      : tone == ChipTone::Todo ? common::Argb{0xFFD98E04}
                               : common::ui::namedColourOf(chip, "vantyr_text_muted", 0xFF8A8F98);
  common::ui::setWidgetCss(chip,
                           "* { color: " + common::ui::cssColour(colour) + "; font-weight: 600; }");
}

}  // namespace

void setChipTone(Gtk::Label& chip, ChipTone tone) {
  // Stored one above the enum value, because get_data gives null for a key that was not set: Done
  // (0) is held as 1, so the handler below can tell it from nothing.
  chip.set_data("company-chip-tone", reinterpret_cast<void*>(static_cast<std::intptr_t>(tone) + 1));
  paintChip(chip, tone);
  // Callers set the tone again at each redraw; the marker keeps the label at one map handler,
  // which reads the tone held at that moment instead of capturing an old one.
  if (!chip.get_data("company-chip-follows")) {
    chip.set_data("company-chip-follows", reinterpret_cast<void*>(1));
    // Once on screen the theme's colours are known (a style update would repaint in a loop).
    chip.signal_map().connect([&chip] {
      const auto held = reinterpret_cast<std::intptr_t>(chip.get_data("company-chip-tone"));
      if (held) paintChip(chip, static_cast<ChipTone>(held - 1));
    });
  }
}

CompanyFormPage::CompanyFormPage(common::ui::AppScope& scope, const std::string& name,
                                 const std::string& title)
    : AccountAreaPage(scope, name, title) {
  auto* spinner = cards::ui::busyIndicator(name + "_loading", 24);
  spinner->set_halign(Gtk::ALIGN_CENTER);
  body_.add(*spinner, "loading");
  form_.set_border_width(16);
  body_.add(form_, "form");
  list_.pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
}

CompanyFormPage::~CompanyFormPage() = default;

void CompanyFormPage::startWith(std::function<void()> load) {
  // A stack ignores a switch to a hidden child, so a derived page calls show_all() before this.
  body_.set_visible_child("loading");
  start_.afterFirstFrame(std::move(load));
}

Gtk::Entry& CompanyFormPage::addField(Gtk::Entry& entry, const std::string& key,
                                      const std::string& label, const std::string& hint) {
  auto* caption = Gtk::make_managed<Gtk::Label>(label);
  caption->set_xalign(0);
  caption->set_mnemonic_widget(entry);
  entry.set_name(key);
  entry.get_accessible()->set_name(label);
  if (!hint.empty()) entry.set_placeholder_text(hint);
  auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  cell->pack_start(*caption, Gtk::PACK_SHRINK);
  cell->pack_start(entry, Gtk::PACK_SHRINK);
  form_.pack_start(*cell, Gtk::PACK_SHRINK);
  return entry;
}

Gtk::Label& CompanyFormPage::addLine(const std::string& text, const std::string& key) {
  auto* line = Gtk::make_managed<Gtk::Label>(text);
  if (!key.empty()) line->set_name(key);
  line->set_xalign(0);
  line->set_line_wrap(true);
  form_.pack_start(*line, Gtk::PACK_SHRINK);
  return *line;
}

}  // namespace company::ui
