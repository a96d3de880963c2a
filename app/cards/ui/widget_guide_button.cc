/*
 * Puts a help button on a card and, on a click, builds a dialog from the guide with the card's id.
 * The button looks the guide up when it is made just to decide whether to show itself; the click
 * looks it up again, in the language of that moment. The texts come ready made from
 * guideDialogView, and the code here escapes them, adds its own markup and stacks them in a
 * scrolling column above a close button. The finished box is handed to the scope's modals.
 */
#include "cards/ui/widget_guide_button.h"
#include "cards/card_frame_texts.h"

#include "cards/widget_guides.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace cards::ui {
namespace {

// The text is parsed as Pango markup, so plain text must go through esc or bold first; a bare & or
// < would make the markup invalid. The label is managed: the container it is packed into deletes
// it.
Gtk::Label* paragraph(const std::string& markup, const char* cssClass = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup(markup);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_max_width_chars(70);
  if (cssClass) label->get_style_context()->add_class(cssClass);
  return label;
}

std::string esc(const std::string& text) { return Glib::Markup::escape_text(text); }
std::string bold(const std::string& text) { return "<b>" + esc(text) + "</b>"; }

}  // namespace

WidgetGuideButton::WidgetGuideButton(common::ui::AppScope& scope, std::string guideId,
                                     std::string title, std::optional<std::string> currentTab)
    : scope_(scope),
      guideId_(std::move(guideId)),
      title_(std::move(title)),
      currentTab_(std::move(currentTab)) {
  const auto& texts = common::ui::localizationsOf(scope_);
  set_name("widget-guide:" + guideId_);
  // Without a guide the button gets no icon and no click handler. Hiding alone would not do: a
  // show_all on the card would bring the empty button back.
  if (!findWidgetGuide(texts.language(), guideId_)) {
    set_no_show_all(true);
    hide();
    return;
  }
  set_image_from_icon_name("help-about-symbolic", Gtk::ICON_SIZE_BUTTON);
  set_relief(Gtk::RELIEF_NONE);
  const std::string tip(texts.text(cards::card_frame_texts::kHowToRead));
  set_tooltip_text(tip);
  get_accessible()->set_name(tip);
  signal_clicked().connect([this] { showWidgetGuide(scope_, guideId_, title_, currentTab_); });
}

void showWidgetGuide(common::ui::AppScope& scope, const std::string& guideId,
                     const std::string& title, const std::optional<std::string>& currentTab) {
  const auto language = common::ui::localizationsOf(scope).language();
  const auto* guide = findWidgetGuide(language, guideId);
  if (!guide) return;
  const auto view = guideDialogView(title, *guide, currentTab, language);
  // The unique_ptr holds the outermost box alone; the widgets packed below it are managed and go
  // with their parent.
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  content->set_name("widget-guide-dialog");
  content->set_border_width(16);
  auto* heading = paragraph("<big><b>" + esc(view.title) + "</b></big>");
  content->pack_start(*heading, Gtk::PACK_SHRINK);

  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  // There is no sideways scrolling, so long lines have to wrap to the width of the dialog.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_size_request(560, 420);
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  if (view.currentTab) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    box->set_name("widget-guide-current-tab");
    box->set_border_width(10);
    common::ui::setWidgetCss(
        *box,
        "* { background-color: alpha(@vantyr_primary, 0.35); border: 1px solid "
        "alpha(@vantyr_primary, 0.5); border-radius: 8px; }");
    box->pack_start(*paragraph(bold(view.currentTab->first)), Gtk::PACK_SHRINK);
    // Many guides give their tabs no text; the box then holds the title alone.
    if (!view.currentTab->second.empty())
      box->pack_start(*paragraph(esc(view.currentTab->second)), Gtk::PACK_SHRINK);
    body->pack_start(*box, Gtk::PACK_SHRINK);
  }
  body->pack_start(*paragraph(esc(view.summary)), Gtk::PACK_SHRINK);
  if (!view.flow.empty()) {
    auto* flow = paragraph("<small>" + esc(view.flow) + "</small>");
    flow->set_margin_top(8);
    common::ui::setWidgetCss(*flow, "* { color: @vantyr_primary; }");
    body->pack_start(*flow, Gtk::PACK_SHRINK);
  }
  // An empty list adds nothing, not even its heading. The lead already ends in ": ", so none is
  // added between it and the text.
  auto section = [&](const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& lines) {
    if (lines.empty()) return;
    auto* h = paragraph(bold(title));
    h->set_margin_top(14);
    body->pack_start(*h, Gtk::PACK_SHRINK);
    for (const auto& [lead, text] : lines)
      body->pack_start(*paragraph(bold(lead) + esc(text)), Gtk::PACK_SHRINK);
  };
  section(view.stepsHeading, view.steps);
  section(view.tabsHeading, view.tabs);
  if (!view.fields.empty()) {
    auto* h = paragraph(bold(view.fieldsHeading));
    h->set_margin_top(14);
    body->pack_start(*h, Gtk::PACK_SHRINK);
    for (const auto& field : view.fields) {
      body->pack_start(*paragraph(bold(field.name)), Gtk::PACK_SHRINK);
      body->pack_start(*paragraph(esc(field.meaning)), Gtk::PACK_SHRINK);
      auto* use = paragraph(esc(field.howToUse), "dim-label");
      use->set_margin_bottom(8);
      body->pack_start(*use, Gtk::PACK_SHRINK);
    }
  }
  for (const auto& [lead, text] : view.notes)
    body->pack_start(*paragraph(bold(lead) + esc(text)), Gtk::PACK_SHRINK);
  auto* disclaimer = paragraph("<small>" + esc(view.disclaimer) + "</small>", "dim-label");
  disclaimer->set_margin_top(8);
  body->pack_start(*disclaimer, Gtk::PACK_SHRINK);
  common::ui::addScrolled(*scroll, *body);
  content->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* close = Gtk::make_managed<Gtk::Button>(view.close);
  close->set_name("widget-guide-close");
  close->set_halign(Gtk::ALIGN_END);
  // Refers to the modals directly, so they have to outlive the open dialog.
  close->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
  content->pack_start(*close, Gtk::PACK_SHRINK);
  content->show_all();
  // A button can't take the focus before it is on screen, so this waits until the box is mapped.
  content->signal_map().connect([close] { close->grab_focus(); });
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(content));
}

}  // namespace cards::ui
