/*
 * Lays out a help dialog from fixed texts and two word lists. The title goes into the dialog's own
 * box, while the paragraphs, headings and definition rows go into a separate column that is handed
 * over as the scrolling content. Icons, colours, labels and meanings are looked up per word in the
 * vocabulary, so a word added to either list gets its row here without a change to the layout.
 */
#include "analytics/trend/ui/trend_guide_dialog.h"

#include <gtkmm.h>

#include "analytics/trend/trend_texts.h"
#include "analytics/trend/trend_vocabulary.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/scrolling_dialog.h"

namespace trend::ui {
namespace {

constexpr common::Argb kMuted = 0xFF9E9E9E;

// The column that takes these pieces has no spacing of its own, so the bottom margin set here is
// the gap to the next piece; heading() and definitionRow() do the same with 6.
Gtk::Label* paragraph(std::string_view text) {
  auto* label = Gtk::make_managed<Gtk::Label>(std::string(text));
  label->set_line_wrap(true);
  label->set_xalign(0);
  label->set_margin_bottom(10);
  return label;
}

Gtk::Label* heading(std::string_view text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup("<b>" + Glib::Markup::escape_text(std::string(text)) + "</b>");
  label->set_xalign(0);
  label->set_margin_bottom(6);
  return label;
}

// An icon beside "label: meaning". A word without a colour of its own gets the muted grey.
Gtk::Widget* definitionRow(std::string_view icon, TrendColour colour, std::string_view label,
                           std::string_view meaning) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_margin_bottom(6);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(std::string(icon), Gtk::ICON_SIZE_BUTTON);
  // The pixel size overrides the named icon size given with the icon.
  image->set_pixel_size(18);
  // Keeps the icon beside the first line when the meaning wraps over several.
  image->set_valign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(*image,
                           "* { color: " + common::ui::cssColour(colour.value_or(kMuted)) + "; }");
  row->pack_start(*image, Gtk::PACK_SHRINK);
  auto* text = Gtk::make_managed<Gtk::Label>();
  // Both parts are escaped one by one, so that only the span written here acts as markup; an
  // unescaped ampersand or angle bracket would make Pango reject the whole string.
  text->set_markup("<span weight=\"700\">" +
                   Glib::Markup::escape_text(std::string(label) + ": ").raw() + "</span>" +
                   Glib::Markup::escape_text(std::string(meaning)).raw());
  text->set_line_wrap(true);
  text->set_xalign(0);
  row->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
  return row;
}

}  // namespace

void openTrendTrackerGuide(common::ui::ModalHost& modals, ::texts::Language language,
                           const common::ColorSet& colours) {
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name("trend-tracker-guide-dialog");
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup(
      "<b>" + Glib::Markup::escape_text(std::string(texts::kGuideTitle.form(language))) + "</b>");
  title->set_xalign(0);
  dialog->pack_start(*title, Gtk::PACK_SHRINK);

  auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  // A minimum width for the wrapping labels, which could otherwise shrink to a narrow, tall
  // column; the height stays free.
  content->set_size_request(460, -1);
  content->pack_start(*paragraph(texts::kGuideStart.form(language)), Gtk::PACK_SHRINK);
  content->pack_start(*heading(texts::kGuideLifecycles.form(language)), Gtk::PACK_SHRINK);
  for (auto word : kLifecycles) {
    auto* row = definitionRow(lifecycleIcon(word), lifecycleColor(word, colours),
                              lifecycleLabel(word, language), lifecycleDefinition(word, language));
    row->set_name("trend-tracker-guide-lifecycle:" + std::string(word));
    content->pack_start(*row, Gtk::PACK_SHRINK);
  }
  // Adds to the last row's bottom margin: 6 + 6 leaves 12 pixels before the next paragraph.
  auto* gap = Gtk::make_managed<Gtk::Box>();
  gap->set_size_request(-1, 6);
  content->pack_start(*gap, Gtk::PACK_SHRINK);
  // Pointers keep the text rows from being copied into the list; its order is the order on screen.
  for (const auto* text : {&texts::kGuideRow, &texts::kGuideAgainst, &texts::kGuideChanges,
                           &texts::kGuideLine, &texts::kGuideMacro})
    content->pack_start(*paragraph(text->form(language)), Gtk::PACK_SHRINK);
  content->pack_start(*heading(texts::kGuideStatuses.form(language)), Gtk::PACK_SHRINK);
  for (auto word : kStatuses)
    content->pack_start(
        *definitionRow(statusIcon(word), statusColor(word, colours), statusLabel(word, language),
                       statusDescription(word, language)),
        Gtk::PACK_SHRINK);
  auto* gapAfter = Gtk::make_managed<Gtk::Box>();
  gapAfter->set_size_request(-1, 6);
  content->pack_start(*gapAfter, Gtk::PACK_SHRINK);
  content->pack_start(*paragraph(texts::kGuideEnd.form(language)), Gtk::PACK_SHRINK);

  // `content` has no parent up to here: it is passed beside the dialog's box, not packed into it,
  // so that the title is not part of what scrolls.
  common::ui::presentScrollingDialog(modals, std::move(dialog), *content,
                                     {.closeLabel = std::string(texts::kGuideClose.form(language)),
                                      .closeKey = "trend-tracker-guide-close",
                                      .maxContentHeight = 520,
                                      .scrollKey = "trend-tracker-guide-scroll"});
}

}  // namespace trend::ui
