/*
 * Builds the GTK pieces that the account area's screens and dialogs are put together from. Inner
 * widgets are managed, so they belong to the container they are packed into, and the raw pointers
 * in ListRow and DialogFrame are valid only as long as that widget tree lives. A dialog's outer
 * box is the exception: the caller owns it until it is handed on for presenting. Rows and buttons
 * carry a stable widget name, and row texts are passed to the accessibility layer along with the
 * visible labels.
 */
#include "account/ui/area/account_area_widgets.h"

#include <utility>

#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"

namespace account::ui {

void ListRow::setSubtitle(const std::string& text) const {
  if (subtitle) subtitle->set_text(text);
  // A read-only row has no control to describe, so title and text are announced together as name
  // and value; that is why the row stores its title. A pressable row gets the text as the
  // description of its button.
  if (readOnly)
    common::ui::describeAsValue(*widget, title, text);
  else
    widget->get_accessible()->set_description(text);
}

ListRow makeListRow(const ListRowContent& content, std::function<void()> pressed) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 14);
  box->set_border_width(6);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(content.icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  common::ui::markDecorative(*icon);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>(content.title);
  title->set_name(content.name + "-title");
  title->set_xalign(0);
  texts->pack_start(*title, Gtk::PACK_SHRINK);
  // Stays null when the content has no subtitle. A later setSubtitle then changes only what a
  // screen reader is told, and no label appears on screen.
  Gtk::Label* subtitle = nullptr;
  if (content.subtitle) {
    subtitle = Gtk::make_managed<Gtk::Label>(*content.subtitle);
    subtitle->set_name(content.name + "-subtitle");
    subtitle->set_xalign(0);
    subtitle->set_line_wrap(true);
    subtitle->get_style_context()->add_class("dim-label");
    texts->pack_start(*subtitle, Gtk::PACK_SHRINK);
  }
  if (content.danger) {
    title->get_style_context()->add_class("error");
    icon->get_style_context()->add_class("error");
  }
  box->pack_start(*icon, Gtk::PACK_SHRINK);
  box->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  if (content.chevron) {
    auto* chevron = Gtk::make_managed<Gtk::Image>();
    chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
    common::ui::markDecorative(*chevron);
    box->pack_end(*chevron, Gtk::PACK_SHRINK);
  }
  // readOnly has to be worked out here, before `pressed` is moved into the click signal below.
  ListRow out{.widget = box,
              .subtitle = subtitle,
              .title = content.title,
              .readOnly = !static_cast<bool>(pressed)};
  // The finished box moves inside a flat button, which then becomes the outer widget. Callers pack
  // out.widget in both cases and need not know which kind of row they hold.
  if (pressed) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_relief(Gtk::RELIEF_NONE);
    button->add(*box);
    button->signal_clicked().connect(std::move(pressed));
    out.widget = button;
  }
  out.widget->set_name(content.name);
  // Runs even without a subtitle, so the accessible text is set from the start, with an empty
  // string in that case.
  out.setSubtitle(content.subtitle.value_or(""));
  out.widget->show_all();
  return out;
}

AccountAreaPage::AccountAreaPage(common::ui::AppScope& scope, const std::string& name,
                                 const std::string& title)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      scope_(scope),
      header_(name, [&scope] { scope.navigator.pop(); }) {
  set_name(name);
  set_hexpand(true);
  set_vexpand(true);
  header_.setTitle(title, common::ui::localizationsOf(scope));
  pack_start(header_, Gtk::PACK_SHRINK);
  list_.set_border_width(12);
  // The list never scrolls sideways, so its rows have to fit the page's width; row subtitles wrap
  // for that reason.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, list_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
}

// The title, body and actions pointers refer to children of `content`, so they remain usable after
// the unique_ptr is moved to a new owner, until that owner destroys the box.
DialogFrame makeDialogFrame(const std::string& name, const std::string& title, int width) {
  DialogFrame frame;
  frame.content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 14);
  frame.content->set_name(name);
  frame.content->set_border_width(20);
  frame.content->set_size_request(width, -1);
  frame.title = Gtk::make_managed<Gtk::Label>(title);
  frame.title->set_name(name + "-title");
  frame.title->get_style_context()->add_class("title-2");
  frame.title->set_xalign(0);
  frame.body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  frame.actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  frame.actions->set_halign(Gtk::ALIGN_END);
  frame.content->pack_start(*frame.title, Gtk::PACK_SHRINK);
  frame.content->pack_start(*frame.body, Gtk::PACK_SHRINK);
  frame.content->pack_start(*frame.actions, Gtk::PACK_SHRINK);
  return frame;
}

Gtk::Button* addDialogButton(DialogFrame& frame, const std::string& name, const std::string& label,
                             bool filled, bool danger) {
  auto* button = Gtk::make_managed<Gtk::Button>(label);
  button->set_name(name);
  if (filled) button->get_style_context()->add_class("suggested-action");
  if (danger) button->get_style_context()->add_class("destructive-action");
  // Only a button that is neither filled nor dangerous is drawn flat; a dangerous one keeps its
  // relief even when not filled.
  if (!filled && !danger) button->set_relief(Gtk::RELIEF_NONE);
  frame.actions->pack_start(*button, Gtk::PACK_SHRINK);
  return button;
}

void showAreaMessage(common::ui::AppScope& scope, std::string text, bool replace) {
  if (replace) scope.messageBar.hideCurrent();
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  scope.messageBar.show(std::move(message));
}

SpinnerButton::SpinnerButton(const std::string& name, const std::string& label, bool filled,
                             bool danger)
    : button_(label) {
  button_.set_name(name);
  if (filled) button_.get_style_context()->add_class("suggested-action");
  if (danger) button_.get_style_context()->add_class("destructive-action");
  spinner_.set_size_request(18, 18);
  add(button_, "idle");
  add(spinner_, "busy");
  // The stack asks for the size of the child on show instead of reserving room for the larger one.
  set_homogeneous(false);
  // GtkStack switches only to a child that is itself visible, so both have to be shown before
  // setBusy can swap them.
  show_all();
}

void SpinnerButton::setBusy(bool busy, bool enabledWhenIdle) {
  set_visible_child(busy ? "busy" : "idle");
  if (busy)
    spinner_.start();
  else
    spinner_.stop();
  // Busy wins over `enabledWhenIdle`: setBusy(true, true) still disables the button, while
  // setBusy(false, false) shows it greyed out.
  button_.set_sensitive(!busy && enabledWhenIdle);
}

}  // namespace account::ui

namespace account::ui {

// `title` is captured by reference, so the row must outlive the factory, as a constant text row
// does. The text is looked up when the factory runs, so it comes out in the language in use at
// that moment.
common::ui::ScreenFactory titledStandIn(std::string name, const texts::TextRow& title) {
  return [name = std::move(name), &title](common::ui::AppScope& scope) {
    const auto& texts = common::ui::localizationsOf(scope);
    auto& navigator = scope.navigator;
    return common::ui::notReadyPage(name, std::string(texts.text(title)), texts,
                                    [&navigator] { navigator.pop(); });
  };
}

}  // namespace account::ui
