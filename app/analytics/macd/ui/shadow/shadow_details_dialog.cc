/*
 * Turns one book's JSON into a modal dialog that shows its details in the given language. The JSON
 * is first reduced to a set of ready-made texts and flags, and the widgets are then built from
 * that set alone, so the dialog is a snapshot that later changes to the book do not reach. The
 * title goes into the outer box, while the card with the figures is handed over separately as the
 * scrolling content. The book's link closes the dialog and passes the book's key to the caller's
 * callback.
 */
#include "analytics/macd/ui/shadow/shadow_details_dialog.h"

#include <memory>
#include <utility>

#include <gtkmm.h>

#include "analytics/macd/shadow/shadow_details.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/ui/shadow/shadow_book_parts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/scrolling_dialog.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/wrapping_row.h"

namespace macd::ui {
namespace {

namespace st = shadow_texts;

// The card's content box has spacing 0, so each vertical space is one of these; a line that is
// left out then takes its space with it.
Gtk::Widget* gap(int height) {
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->set_size_request(-1, height);
  return box;
}

// "Label value": the label muted, the value in weight 600 and its colour; both plain text.
Gtk::Label* metricLabel(const ShadowMetricItem& item, const common::ColorSet& colours) {
  // The foreground attribute is added only when the tone yields a colour; otherwise the value
  // keeps the theme's text colour.
  std::string value = "<span weight=\"600\"";
  if (const auto colour = shadowToneColour(item.tone, colours))
    value += " foreground=\"" + common::ui::markupColour(*colour) + "\"";
  // Label and value must be escaped, since a plain "<" or "&" in either would make the whole
  // string invalid markup.
  value += ">" + Glib::Markup::escape_text(item.value) + "</span>";
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup("<span alpha=\"65%\">" + Glib::Markup::escape_text(item.label + " ") +
                    "</span>" + value);
  label->set_xalign(0);
  return label;
}

}  // namespace

void showShadowBookDetails(common::ui::ModalHost& modals, const nlohmann::json& book,
                           ::texts::Language language, const common::ColorSet& colours, bool narrow,
                           std::function<void(const std::string&)> openBookTrades) {
  const ShadowBookDetails details = shadowBookDetails(book, language);
  const auto text = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name("macd-shadow-details-dialog");
  auto* title = Gtk::make_managed<Gtk::Label>(text(st::kDetails));
  title->set_xalign(0);
  common::ui::setWidgetCss(*title, "* { font-weight: 700; font-size: larger; }");
  dialog->pack_start(*title, Gtk::PACK_SHRINK);

  auto* card = Gtk::make_managed<Gtk::Frame>();
  card->set_name("macd-shadow-book-" + details.key);
  card->get_style_context()->add_class("view");
  // Keeps the card at its natural height when it is given more room than it needs.
  card->set_valign(Gtk::ALIGN_START);
  auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  content->set_margin_start(narrow ? 12 : 16);
  content->set_margin_end(narrow ? 12 : 16);
  content->set_margin_top(10);
  content->set_margin_bottom(10);
  card->add(*content);

  auto* first = common::ui::wrappingRow(6, 4, "macd-shadow-details-first-line");
  first->set_valign(Gtk::ALIGN_CENTER);
  // A flow box asks for its height at one child a line; two keep the dialog from growing.
  first->set_min_children_per_line(2);
  // The click comes after this function has returned, so the closure owns its key and callback;
  // the modal host is held by reference and must outlive the dialog.
  auto* link = buildShadowBookLink(details.label, details.key, language,
                                   [&modals, key = details.key, open = std::move(openBookTrades)] {
                                     modals.close();
                                     if (!key.empty() && open) open(key);
                                   });
  // The alignment belongs to the cell around the item, which exists only once the item is in the
  // row, so adding comes first.
  const auto addCentred = [first](Gtk::Widget& item) {
    common::ui::addToRow(*first, item);
    if (auto* cell = item.get_parent()) cell->set_valign(Gtk::ALIGN_CENTER);
  };
  addCentred(*link);
  if (details.live) addCentred(*shadowBookBadge(text(st::kLiveBadge), kShadowLiveColour));
  if (details.notRunning) addCentred(*shadowBookBadge(text(st::kNotRunning), kShadowMutedColour));
  addCentred(*shadowMutedLabel(details.profiles, "macd-shadow-details-profiles"));
  content->pack_start(*first, Gtk::PACK_SHRINK);
  if (details.wholeRecord) {
    content->pack_start(*gap(4), Gtk::PACK_SHRINK);
    content->pack_start(*shadowMutedLabel(text(st::kWholeRecord)), Gtk::PACK_SHRINK);
  }
  content->pack_start(*gap(6), Gtk::PACK_SHRINK);
  auto* figures = common::ui::wrappingRow(14, 4, "macd-shadow-details-figures");
  figures->set_min_children_per_line(2);
  for (const auto& item : details.figures)
    common::ui::addToRow(*figures, *metricLabel(item, colours));
  content->pack_start(*figures, Gtk::PACK_SHRINK);
  // Pointers avoid copying the optional texts, and array order is display order: with no funnel
  // text, the guard split is followed directly by the comparison with control.
  const std::pair<const std::optional<std::string>*, std::string> lines[] = {
      {&details.guardSplit, "macd-shadow-guard-split-" + details.key},
      {&details.funnel, "macd-shadow-funnel-" + details.key},
      {&details.versusControl, "macd-shadow-versus-control-" + details.key}};
  for (const auto& [shown, name] : lines) {
    if (!*shown) continue;
    content->pack_start(*gap(4), Gtk::PACK_SHRINK);
    content->pack_start(*shadowMutedLabel(**shown, name), Gtk::PACK_SHRINK);
  }

  // A minimum width only; -1 leaves the height to the content.
  card->set_size_request(narrow ? 320 : 560, -1);
  common::ui::presentScrollingDialog(modals, std::move(dialog), *card,
                                     {.closeLabel = text(common::ui::control_texts::kClose),
                                      .closeKey = "macd-shadow-details-close",
                                      .maxContentHeight = 480});
}

}  // namespace macd::ui
