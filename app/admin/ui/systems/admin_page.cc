/*
 * Builds the widgets that the administrators' record screens are made of, and runs the list page
 * that shows them. A form goes through makeFormDialog, then the field helpers that fill its
 * column, then presentFormDialog, which ties the buttons to the caller's save and hands the
 * content to the modals; widget names built from one shared prefix link these steps. AdminListPage
 * is driven by its subclass: connect supplies the actions, while showBody stores a builder in
 * shown_, forces a rebuild that ends in buildBody, and clears the builder again. Widgets from
 * make_managed belong to the container they are packed in.
 */
#include "admin/ui/systems/admin_page.h"

#include <utility>

#include "admin/systems/systems_texts.h"
#include "cards/ui/card_rebuild.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"

namespace admin::ui {

namespace {

namespace t = systems_texts;

Gtk::Label* captionLabel(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->get_style_context()->add_class("dim-label");
  return label;
}

}  // namespace

void showAdminError(common::ui::AppScope& scope, const platform::Failure& failure) {
  const auto& texts = common::ui::localizationsOf(scope);
  account::ui::showAreaMessage(scope, std::string(texts.text(t::kError)) + ": " +
                                          ::texts::localizeErrorMessage(texts, failure));
}

// A null row clears the text, the visibility and the accessible description together, so a
// corrected field is no longer announced with its old message. It can be const because it changes
// the widgets pointed to, not the pointers.
void FormField::setMessage(const texts::AppLocalizations& texts, const texts::TextRow* row) const {
  message->set_text(row ? std::string(texts.text(*row)) : "");
  message->set_visible(row != nullptr);
  entry->get_accessible()->set_description(row ? std::string(texts.text(*row)) : "");
}

// The message label takes its name from the entry: a field named "x" gets "x-message". The caption
// also becomes the entry's accessible name, since the visible caption is a separate label.
FormField makeFormField(const std::string& name, const std::string& caption,
                        const std::string& value) {
  FormField field;
  field.box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  field.box->pack_start(*captionLabel(caption), Gtk::PACK_SHRINK);
  field.entry = Gtk::make_managed<Gtk::Entry>();
  field.entry->set_name(name);
  field.entry->set_text(value);
  field.entry->set_hexpand(true);
  field.entry->get_accessible()->set_name(caption);
  field.box->pack_start(*field.entry, Gtk::PACK_SHRINK);
  field.message = Gtk::make_managed<Gtk::Label>();
  field.message->set_name(name + "-message");
  field.message->set_xalign(0);
  field.message->set_line_wrap(true);
  field.message->get_style_context()->add_class("error");
  // Keeps the message hidden when presentFormDialog calls show_all on the whole content.
  // setMessage still shows it, because set_visible acts on the label directly.
  field.message->set_no_show_all(true);
  field.box->pack_start(*field.message, Gtk::PACK_SHRINK);
  return field;
}

Gtk::Switch* addFormSwitch(Gtk::Box& column, const std::string& name, const std::string& caption,
                           bool on) {
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* label = Gtk::make_managed<Gtk::Label>(caption);
  label->set_xalign(0);
  label->set_hexpand(true);
  auto* control = Gtk::make_managed<Gtk::Switch>();
  control->set_name(name);
  control->set_active(on);
  control->set_valign(Gtk::ALIGN_CENTER);
  control->get_accessible()->set_name(caption);
  line->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  line->pack_start(*control, Gtk::PACK_SHRINK);
  column.pack_start(*line, Gtk::PACK_SHRINK);
  return control;
}

// `chosen` is an index into `labels`, counted from 0 in the order they are appended; GTK takes -1
// as no choice.
Gtk::ComboBoxText* addFormChoice(Gtk::Box& column, const std::string& name,
                                 const std::string& caption, const std::vector<std::string>& labels,
                                 int chosen) {
  column.pack_start(*captionLabel(caption), Gtk::PACK_SHRINK);
  auto* choice = Gtk::make_managed<Gtk::ComboBoxText>();
  choice->set_name(name);
  for (const auto& label : labels) choice->append(label);
  choice->set_active(chosen);
  common::ui::nameCombo(*choice, caption);
  column.pack_start(*choice, Gtk::PACK_SHRINK);
  return choice;
}

// The button names are `name` plus "-cancel" and "-save", and presentFormDialog looks the buttons
// up by exactly these, so both calls must be given the same `name`.
FormDialog makeFormDialog(const texts::AppLocalizations& texts, const std::string& name,
                          const std::string& title, int width) {
  FormDialog dialog{account::ui::makeDialogFrame(name, title, width), nullptr};
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  // Without horizontal scrolling the form must fit the dialog's width. In height the scroller
  // follows the column's natural size up to 520 pixels, so a short form gets no empty space and a
  // long one scrolls.
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(520);
  dialog.column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  dialog.column->set_border_width(4);
  common::ui::addScrolled(*scroller, *dialog.column);
  // The field Tab reaches scrolls into view.
  dialog.column->set_focus_vadjustment(scroller->get_vadjustment());
  dialog.frame.body->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
  account::ui::addDialogButton(dialog.frame, name + "-cancel", std::string(texts.text(t::kCancel)),
                               false);
  account::ui::addDialogButton(dialog.frame, name + "-save", std::string(texts.text(t::kSave)),
                               true);
  return dialog;
}

// Takes the dialog by value because its content moves on to the modals; pointers to its widgets
// stay usable only as long as that content lives. The buttons hold a reference to scope.modals, so
// that must outlive the dialog.
void presentFormDialog(common::ui::AppScope& scope, FormDialog dialog, const std::string& name,
                       std::function<bool()> save) {
  // Buttons are told apart by widget name. `save` is moved into the one button named "-save"; a
  // second button of that name would receive an empty function.
  for (auto* child : dialog.frame.actions->get_children()) {
    auto* button = dynamic_cast<Gtk::Button*>(child);
    if (!button) continue;
    if (button->get_name() == name + "-cancel")
      button->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
    else if (button->get_name() == name + "-save")
      button->signal_clicked().connect([&modals = scope.modals, save = std::move(save)] {
        // When save returns false the dialog stays open with everything typed still in it, which
        // is how a form shows its field messages. On true it closes with "saved" as the result,
        // which the Cancel button does not pass.
        if (save()) modals.close(std::string("saved"));
      });
  }
  dialog.frame.content->show_all();
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(dialog.frame.content));
}

// Each part is named from `name`: a card "r-7" has "r-7-title" and "r-7-subtitle". The control at
// the right depends on `actions`: none gives no control, one with an actionIcon gives a plain icon
// button, and one without an icon, or two and more, gives the menu.
Gtk::Widget* makeRecordCard(const std::string& name, const std::string& icon,
                            const std::string& title, const std::string& subtitle,
                            const std::string& menuName, const std::string& menuTooltip,
                            std::vector<CardAction> actions, const std::string& actionIcon) {
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name(name);
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  line->set_border_width(10);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  image->set_valign(Gtk::ALIGN_START);
  line->pack_start(*image, Gtk::PACK_SHRINK);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_name(name + "-title");
  // The title is record data placed inside markup, so it has to be escaped: a bare "&" or "<"
  // would make the markup invalid and the heading would not show the title.
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  heading->set_xalign(0);
  heading->set_line_wrap(true);
  words->pack_start(*heading, Gtk::PACK_SHRINK);
  auto* beneath = Gtk::make_managed<Gtk::Label>(subtitle);
  beneath->set_name(name + "-subtitle");
  beneath->set_xalign(0);
  beneath->set_line_wrap(true);
  beneath->get_style_context()->add_class("dim-label");
  words->pack_start(*beneath, Gtk::PACK_SHRINK);
  line->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  // In this case menuName and menuTooltip go unused; the button carries the action's own name and
  // label.
  if (actions.size() == 1 && !actionIcon.empty()) {
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(actions[0].name);
    button->set_image_from_icon_name(actionIcon, Gtk::ICON_SIZE_BUTTON);
    button->set_relief(Gtk::RELIEF_NONE);
    button->set_valign(Gtk::ALIGN_CENTER);
    button->set_tooltip_text(actions[0].label);
    // The title is part of the accessible name because the same action appears on many cards, and
    // the label alone would not say which record it belongs to.
    button->get_accessible()->set_name(actions[0].label + " " + title);
    button->signal_clicked().connect(std::move(actions[0].run));
    line->pack_start(*button, Gtk::PACK_SHRINK);
  } else if (!actions.empty()) {
    auto* menuButton = Gtk::make_managed<Gtk::MenuButton>();
    menuButton->set_name(menuName);
    menuButton->set_relief(Gtk::RELIEF_NONE);
    menuButton->set_valign(Gtk::ALIGN_CENTER);
    menuButton->set_tooltip_text(menuTooltip);
    menuButton->get_accessible()->set_name(menuTooltip + " " + title);
    menuButton->set_image_from_icon_name("view-more-symbolic", Gtk::ICON_SIZE_BUTTON);
    auto* menu = Gtk::make_managed<Gtk::Menu>();
    for (auto& action : actions) {
      auto* item = Gtk::make_managed<Gtk::MenuItem>(action.label);
      item->set_name(action.name);
      // `actions` is the card's own copy, so each handler can be moved out; the label and name are
      // read before that.
      item->signal_activate().connect(std::move(action.run));
      menu->append(*item);
    }
    menu->show_all();
    menuButton->set_popup(*menu);
    line->pack_start(*menuButton, Gtk::PACK_SHRINK);
  }
  frame->add(*line);
  return frame;
}

AdminListPage::AdminListPage(common::ui::AppScope& scope, const std::string& name,
                             std::function<void()> onBack, const texts::TextRow& title,
                             const texts::TextRow& add)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = name,
                  .title = std::string(common::ui::localizationsOf(scope).text(title)),
                  .onBack = std::move(onBack),
                  .refreshName = name + "-refresh",
                  .refreshLabel = std::string(common::ui::localizationsOf(scope).text(t::kRefresh)),
                  .bodyBorder = 0,
                  .bodySpacing = 8}),
      scope_(scope),
      name_(name) {
  add_.set_name(name + "-add");
  add_.set_image_from_icon_name("list-add-symbolic", Gtk::ICON_SIZE_BUTTON);
  add_.set_always_show_image(true);
  add_.set_label(say(add));
  // Looks addRun_ up at the moment of the click, because connect sets it after this constructor
  // has run. Until then a click does nothing.
  add_.signal_clicked().connect([this] {
    if (addRun_) addRun_();
  });
  // The add button stands at the header's very end, Refresh before it: of the parts packed at
  // the end, the first in the box's list is the outermost.
  header().pack_end(add_, Gtk::PACK_SHRINK);
  header().reorder_child(add_, 0);
  column().set_vexpand(true);
}

// Kept apart from the constructor so that a subclass can first create what its actions use. The
// busy test reads busy_ each time it is asked, so it follows the latest showBody.
void AdminListPage::connect(std::function<void()> reload, std::function<void()> add) {
  addRun_ = std::move(add);
  begin({.reload = std::move(reload), .busy = [this] { return busy_; }});
}

// The states are tested in a fixed order: access, busy, records. With access, a running load and
// records already present, the page shows the indicator and not the old cards. `fill` runs only in
// the last case, so it may count on there being records.
void AdminListPage::showBody(bool access, bool busy, bool hasRecords, const texts::TextRow* empty,
                             const std::function<void(Gtk::Box& list)>& fill) {
  // Without the right the page is only the refusal and the way back: no actions.
  refreshButton().set_visible(access);
  add_.set_visible(access);
  busy_ = busy;
  // `fill` is captured by reference, which holds only because the rebuild below runs inside this
  // call. Storing this function for longer would leave it with a dangling reference.
  shown_ = [&, access, busy, hasRecords, empty](Gtk::Box& body) {
    const auto centred = [&](Gtk::Widget& widget) {
      widget.set_valign(Gtk::ALIGN_CENTER);
      widget.set_vexpand(true);
      body.pack_start(widget, Gtk::PACK_EXPAND_WIDGET);
    };
    if (!access) {
      auto* refused =
          Gtk::make_managed<Gtk::Label>(std::string(texts().text("administratorAccessRequired")));
      refused->set_name(name_ + "-access-required");
      refused->set_line_wrap(true);
      refused->set_justify(Gtk::JUSTIFY_CENTER);
      centred(*refused);
    } else if (busy) {
      centred(*cards::ui::busyIndicator(name_ + "-progress", 32));
    } else if (!hasRecords) {
      // A null `empty` leaves the body blank.
      if (empty) {
        auto* none = Gtk::make_managed<Gtk::Label>(say(*empty));
        none->set_name(name_ + "-empty");
        none->set_line_wrap(true);
        none->set_justify(Gtk::JUSTIFY_CENTER);
        centred(*none);
      }
    } else {
      fill(body);
    }
  };
  rebuildNow();
  shown_ = nullptr;  // `fill` is the caller's, gone after this call
}

// Removes the previous content first, so repeated rebuilds replace the body and do not stack up.
// get_children returns a separate vector, so removing children does not disturb the loop. The
// closing show_all is needed because new GTK 3 widgets start hidden.
void AdminListPage::buildBody(Gtk::Box& body) {
  for (auto* child : body.get_children()) body.remove(*child);  // managed: gone
  if (shown_) shown_(body);
  body.show_all();
}

}  // namespace admin::ui
