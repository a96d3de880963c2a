#include "account/ui/sign_in/sign_in_page_frame.h"

#include "common/ui/controls/accessible_names.h"
#include "common/ui/shell/scroll_when_taller.h"

namespace account::ui {
namespace {

constexpr int kCardWidth = 360;

void place(const SignInDesign& design, const ElementBuilders& builders, ElementPosition position,
           Gtk::Box& into) {
  for (const auto& element : design.elements) {
    if (!element.visible || element.position != position) continue;
    const auto builder = builders.find(element.key);
    if (builder == builders.end() || !builder->second) continue;
    if (auto* widget = builder->second(element.style)) into.pack_start(*widget, Gtk::PACK_SHRINK);
  }
}

}  // namespace

std::unique_ptr<Gtk::Box> buildSignInPageFrame(const SignInDesign& design,
                                               SignInPageFrameArgs args) {
  // A page taller than the window scrolls inside it: the window keeps its size.
  auto frame = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  frame->set_name("sign-in-frame");
  auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  page->set_name("sign-in-content");
  page->set_border_width(16);
  frame->pack_start(*Gtk::make_managed<common::ui::ScrollWhenTaller>(*page, "sign-in-scroller"),
                    Gtk::PACK_EXPAND_WIDGET);

  auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  top->set_name("sign-in-top");
  if (args.offersBack) {
    auto* back = Gtk::make_managed<Gtk::Button>();
    back->set_name("sign-in-back");
    back->set_image_from_icon_name("go-previous-symbolic", Gtk::ICON_SIZE_BUTTON);
    back->set_relief(Gtk::RELIEF_NONE);
    common::ui::nameIconButton(*back, args.backLabel);
    back->signal_clicked().connect([onBack = args.onBack] {
      if (onBack) onBack();
    });
    top->pack_start(*back, Gtk::PACK_SHRINK);
  }
  auto* topEnd = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  place(design, args.builders, ElementPosition::Top, *topEnd);
  top->pack_end(*topEnd, Gtk::PACK_SHRINK);
  page->pack_start(*top, Gtk::PACK_SHRINK);

  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  card->set_name("sign-in-card");
  card->set_halign(Gtk::ALIGN_CENTER);
  card->set_valign(Gtk::ALIGN_CENTER);
  card->set_size_request(kCardWidth, -1);
  auto* title = Gtk::make_managed<Gtk::Label>(args.title);
  title->set_name("sign-in-title");
  title->get_style_context()->add_class("title-1");
  title->set_line_wrap(true);
  title->set_justify(Gtk::JUSTIFY_CENTER);
  card->pack_start(*title, Gtk::PACK_SHRINK);
  place(design, args.builders, ElementPosition::AboveForm, *card);
  if (args.form) card->pack_start(*args.form, Gtk::PACK_SHRINK);
  place(design, args.builders, ElementPosition::BelowButton, *card);
  page->pack_start(*card, Gtk::PACK_EXPAND_WIDGET);

  auto* footer = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  footer->set_name("sign-in-footer");
  footer->set_halign(Gtk::ALIGN_FILL);
  place(design, args.builders, ElementPosition::Footer, *footer);
  page->pack_end(*footer, Gtk::PACK_SHRINK);
  return frame;
}

Gtk::Button* buildSignInElementControl(ElementStyle style, const std::string& label,
                                       std::function<void()> action, const std::string& name) {
  if (style == ElementStyle::Link) {
    // A real link: the link colour, the hand pointer and a link for a screen reader. The
    // address is ours to open, so the toolkit's own opening is stopped.
    auto* link = Gtk::make_managed<Gtk::LinkButton>("", label);
    if (!name.empty()) link->set_name(name);
    link->set_has_tooltip(false);
    link->get_accessible()->set_role(Atk::ROLE_LINK);  // the toolkit reports a push button
    link->signal_activate_link().connect(
        [action = std::move(action)] {
          if (action) action();
          return true;
        },
        false);
    return link;
  }
  auto* button = Gtk::make_managed<Gtk::Button>(label);
  if (!name.empty()) button->set_name(name);
  if (style != ElementStyle::Button) button->set_relief(Gtk::RELIEF_NONE);
  button->signal_clicked().connect([action = std::move(action)] {
    if (action) action();
  });
  return button;
}

}  // namespace account::ui
