/*
 * Small builders return managed widgets with names and alignment set, and ChoiceDialog puts them
 * together into a dialog around a server request. Its constructor lays out the fixed parts,
 * start() adds the choices and the result area, and from then on state changes arrive through
 * rebuildSoon(). That queues one idle rebuild, which empties the result area and fills it by the
 * phase of the entry current() returns. The derived dialog supplies the entry, the retry and the
 * view of a finished answer.
 */
#include "analytics/trend/ui/dialog_pieces.h"

#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {

Gtk::Label* dialogTitle(const std::string& text) {
  auto* label = boldText(text);
  label->set_name("dialog-title");
  return label;
}

Gtk::Label* wrappedText(const std::string& text, bool dim) {
  // The constructor takes the text as it is, so "<b>" in a server text shows as those three
  // characters.
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_xalign(0);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

Gtk::Label* boldText(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // set_markup() parses its input, so the text is escaped first: "A & B" goes in as "A &amp; B".
  // Unescaped, a stray "&" or "<" would make the markup invalid and the label would not show it.
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  return label;
}

Gtk::Widget* centredSpinner(const std::string& name) {
  auto* spinner = cards::ui::busyIndicator(name, 24);
  spinner->set_halign(Gtk::ALIGN_CENTER);
  spinner->set_valign(Gtk::ALIGN_CENTER);
  return spinner;
}

Gtk::Widget* centredText(const std::string& name, const std::string& text) {
  auto* label = wrappedText(text, true);
  label->set_name(name);
  label->set_justify(Gtk::JUSTIFY_CENTER);
  // Overrides the left alignment set by wrappedText(). Justification only arranges the lines of a
  // wrapped text among themselves; this centres the text block in the label.
  label->set_xalign(0.5);
  label->set_halign(Gtk::ALIGN_CENTER);
  label->set_valign(Gtk::ALIGN_CENTER);
  return label;
}

Gtk::Widget* failureView(std::string_view key, const std::string& text, const std::string& refresh,
                         std::function<void()> onRefresh) {
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  // The key prefixes the names of all three widgets: "abc" gives "abc-failure", "abc-failure-text"
  // and "abc-refresh".
  column->set_name(std::string(key) + "-failure");
  column->set_halign(Gtk::ALIGN_CENTER);
  column->set_valign(Gtk::ALIGN_CENTER);
  auto* message = centredText(std::string(key) + "-failure-text", text);
  column->pack_start(*message, Gtk::PACK_SHRINK);
  auto* button = Gtk::make_managed<Gtk::Button>(refresh);
  button->set_name(std::string(key) + "-refresh");
  button->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  // Without this the desktop's setting for images in buttons may hide the icon.
  button->set_always_show_image(true);
  button->set_halign(Gtk::ALIGN_CENTER);
  button->signal_clicked().connect(std::move(onRefresh));
  column->pack_start(*button, Gtk::PACK_SHRINK);
  return column;
}

Gtk::Box* listRow(std::string_view icon, common::Argb colour, const std::string& title,
                  const std::string& subtitle, const std::string& trailing) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  row->set_border_width(6);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(std::string(icon), Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(18);
  common::ui::setWidgetCss(*image, "* { color: " + common::ui::cssColour(colour) + "; }");
  row->pack_start(*image, Gtk::PACK_SHRINK);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* first = Gtk::make_managed<Gtk::Label>(title);
  first->set_name("row-title");
  first->set_xalign(0);
  // Both lines may shrink to an ellipsis, so a long title does not push the trailing text out of
  // the row.
  first->set_ellipsize(Pango::ELLIPSIZE_END);
  auto* second = Gtk::make_managed<Gtk::Label>(subtitle);
  second->set_name("row-subtitle");
  second->set_xalign(0);
  second->set_ellipsize(Pango::ELLIPSIZE_END);
  second->get_style_context()->add_class("dim-label");
  words->pack_start(*first, Gtk::PACK_SHRINK);
  words->pack_start(*second, Gtk::PACK_SHRINK);
  row->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  auto* end = Gtk::make_managed<Gtk::Label>(trailing);
  end->set_name("row-trailing");
  row->pack_end(*end, Gtk::PACK_SHRINK);
  return row;
}

Gtk::ScrolledWindow* scrolling(Gtk::Widget* content) {
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  // With no horizontal scrolling the content has to fit the width, so wrapped labels break their
  // lines instead of running on sideways.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_vexpand(true);
  common::ui::addScrolled(*scroll, *content);
  return scroll;
}

ChoiceDialog::ChoiceDialog(common::ui::AppScope& scope, std::string key, Words words, int width,
                           int height)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
      scope_(scope),
      key_(std::move(key)),
      words_(std::move(words)) {
  set_name(key_ + "-dialog");
  set_border_width(16);
  pack_start(*dialogTitle(words_.title), Gtk::PACK_SHRINK);
  content_.set_size_request(width, height);
  content_.pack_start(*wrappedText(words_.explanation, false), Gtk::PACK_SHRINK);
  pack_start(content_, Gtk::PACK_EXPAND_WIDGET);
  auto* close = Gtk::make_managed<Gtk::Button>(words_.close);
  close->set_name(key_ + "-close");
  close->set_halign(Gtk::ALIGN_END);
  // Reaches the modals through the dialog's scope, so the scope has to outlive the dialog.
  close->signal_clicked().connect([this] { scope_.modals.close(); });
  pack_start(*close, Gtk::PACK_SHRINK);
}

// The queued rebuild holds a bare pointer to this dialog and must not run after it is gone.
ChoiceDialog::~ChoiceDialog() { pending_.disconnect(); }

// Not part of the constructor because rebuild() calls the virtual current(), which reaches the
// derived class only once its own part is built. The subscription is stored before the first
// rebuild, and show_all() comes last so that the choices and the result appear together.
void ChoiceDialog::start(Gtk::Widget& choices, common::Subscription changes) {
  content_.pack_start(choices, Gtk::PACK_SHRINK);
  content_.pack_start(result_, Gtk::PACK_EXPAND_WIDGET);
  changes_ = std::move(changes);
  rebuild();
  show_all();
}

void ChoiceDialog::rebuildSoon() {
  // Several changes before the next idle moment share one rebuild, which reads the state as it is
  // by then.
  if (pending_.connected()) return;
  // Never inside the handler that changed the state: a press may come from the result.
  pending_ = Glib::signal_idle().connect([this] {
    rebuild();
    // False makes the idle handler run once.
    return false;
  });
}

void ChoiceDialog::rebuild() {
  // This rebuild already covers a queued one, so that one is dropped.
  pending_.disconnect();
  // The focused widget may be among those about to be destroyed, such as "Refresh"; the
  // replacement runs inside keepingFocus() for that reason.
  cards::ui::keepingFocus(result_, [this] { replaceResult(); });
}

void ChoiceDialog::replaceResult() {
  // Managed children: destroying one takes it out and frees it.
  for (auto* child : result_.get_children()) gtk_widget_destroy(child->gobj());
  // Read afresh for each rebuild, since another choice may have become current in the meantime.
  const auto& entry = current();
  Gtk::Widget* shown = nullptr;
  switch (entry.phase) {
    case ChoiceRequests::Phase::Pending:
      shown = centredSpinner(key_ + "-loading");
      break;
    case ChoiceRequests::Phase::Failed:
      shown = failureView(key_, words_.failure, words_.refresh, [this] { refresh(); });
      break;
    case ChoiceRequests::Phase::Finished:
      shown = resultView(entry.answer);
      break;
  }
  result_.pack_start(*shown, Gtk::PACK_EXPAND_WIDGET);
  // The new child was made after start() had shown the dialog, so it has to be shown here.
  result_.show_all();
}

}  // namespace trend::ui
