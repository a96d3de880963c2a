/*
 * Builds the sketch controls from the chart's state and turns the program's dialogs into the
 * prompts that the sketch actions ask through. A SketchControl observes the state, and refresh()
 * rebuilds its content when the mode, the presence of content or the status text has changed. The
 * button handlers hold the state weakly, check that the chart is still mounted, and make fresh
 * prompts at the click where the action needs them. The modal host is a plain pointer throughout,
 * so it has to outlive the controls and the prompts.
 */
#include "drawings/ui/sketch_control.h"

#include <utility>

#include "chart/ui/header/text_input_dialog.h"
#include "drawings/chart/chart_drawings.h"
#include "drawings/chart/sketch_texts.h"
#include "drawings/ui/sketch_list_dialog.h"

namespace drawings::ui {
namespace {

namespace st = sketch_texts;

// An icon button says aloud what its tooltip says.
void nameButton(Gtk::Widget& button, const std::string& name) {
  button.set_tooltip_text(name);
  if (auto accessible = button.get_accessible()) accessible->set_name(name);
}

}  // namespace

SketchPrompts sketchPromptsOf(const std::shared_ptr<chart::MyChartState>& state,
                              texts::Language language, common::ui::ModalHost* modals) {
  SketchPrompts prompts;
  // The prompts can be held by an open dialog, so they refer to the state weakly: they don't keep
  // a closed chart alive, and a notice that comes after it has gone is dropped.
  std::weak_ptr<chart::MyChartState> weak = state;
  prompts.notice = [weak](const std::string& text) {
    const auto s = weak.lock();
    if (s && s->services().showNotice) s->services().showNotice(text);
  };
  // Without a modal host only the notice is set; the label, confirm and list prompts stay as
  // SketchPrompts creates them.
  if (!modals) return prompts;
  prompts.askLabel = [modals, language](KeepRequest request, auto done) {
    chart::ui::TextInputDialogSettings settings;
    settings.title = std::move(request.title);
    settings.fieldLabel = std::move(request.fieldLabel);
    settings.initialText = std::move(request.initialText);
    settings.maxLength = request.maxLength;
    settings.extraActionLabel = std::move(request.saveAsNewLabel);
    settings.fieldKey = std::move(request.fieldKey);
    settings.saveKey = std::move(request.saveKey);
    settings.extraActionKey = std::move(request.saveAsNewKey);
    chart::ui::showTextInputDialog(
        *modals, language, std::move(settings),
        [done](std::optional<chart::ui::TextInputResult> answer) {
          // A dialog left without an answer is passed on as no answer, which differs from an empty
          // text. Otherwise the first field of KeepAnswer is true only for the action "new", the
          // extra button.
          if (!answer) return done(std::nullopt);
          done(KeepAnswer{answer->action == "new", std::move(answer->text)});
        });
  };
  // The chart's own question, as its screen asks it.
  prompts.confirm = state->services().confirm;
  // `prompts` is copied here, so it carries the notice, askLabel and confirm set above, which
  // deleting from the list is given. Keep this assignment last: a prompt set after it would be
  // absent from that copy.
  prompts.chooseSketch = [weak, modals, language, prompts](SketchListRequest request, auto done) {
    const auto s = weak.lock();
    if (!s) return;
    SketchListSeams seams;
    // Without a session the list's times fall back to UTC.
    seams.timeZone = s->services().session ? s->services().session->fields().timeZone : "UTC";
    // Copied out first, because the request is moved into the dialog below while the delete action
    // still needs its coin.
    const std::string coin = request.coin;
    seams.remove = [weak, prompts, language, coin](SketchRecord sketch, auto left) {
      if (const auto s = weak.lock()) deleteSketch(s, prompts, language, coin, sketch, left);
    };
    showSketchListDialog(*modals, language, std::move(request), std::move(seams), std::move(done));
  };
  return prompts;
}

SketchControl::SketchControl(Part part, std::shared_ptr<chart::MyChartState> state,
                             texts::Language language, common::ui::ModalHost* modals)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4),
      part_(part),
      state_(std::move(state)),
      language_(language),
      modals_(modals) {
  set_name(part == Part::Bar ? "sketch-bar-row" : "sketch-control");
  // A show_all() on a parent would otherwise reveal the control in the wrong mode. With this set,
  // refresh() alone shows or hides it, and it has to call show_all() on the content it adds.
  set_no_show_all(true);
  changes_ = state_->observe([this] { refresh(); });
  refresh();
}

Gtk::Button* SketchControl::actionButton(const char* key, const char* icon,
                                         const std::string& label) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(key);
  button->set_relief(Gtk::RELIEF_NONE);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  row->pack_start(*image, Gtk::PACK_SHRINK);
  row->pack_start(*Gtk::make_managed<Gtk::Label>(label), Gtk::PACK_SHRINK);
  button->add(*row);
  nameButton(*button, label);
  return button;
}

void SketchControl::refresh() {
  const bool on = state_->indicators().sketchMode;
  const std::string status = on ? sketchStatusText(*state_, language_) : std::string();
  // The signature holds all that the content depends on, for example "1c" and then the status
  // text, or "0e" when the mode is off and nothing is drawn. State changes that leave it alone
  // keep the existing buttons. It has at least two characters and shown_ starts empty, so the
  // first call always builds.
  const std::string sig =
      std::string(on ? "1" : "0") + (hasSketchContent(*state_) ? "c" : "e") + status;
  if (sig == shown_) return;
  shown_ = sig;
  for (auto* child : get_children()) remove(*child);
  // Each part shows only in its own mode.
  if (on != (part_ == Part::Bar)) {
    // With the mode off, the bar compares false with true and hides, while the enter button
    // compares false with false and goes on to build itself.
    hide();
    return;
  }
  std::weak_ptr<chart::MyChartState> weak = state_;
  const auto language = language_;
  auto* modals = modals_;
  // Runs at the click, not when the bar is built; if the state has gone by then, it gives empty
  // prompts.
  const auto prompts = [weak, language, modals] {
    const auto s = weak.lock();
    return s ? sketchPromptsOf(s, language, modals) : SketchPrompts{};
  };
  if (!on) {
    auto* enter = Gtk::make_managed<Gtk::Button>();
    enter->set_name("price-chart-sketch");
    enter->set_relief(Gtk::RELIEF_NONE);
    enter->set_image_from_icon_name("document-edit-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    nameButton(*enter, std::string(st::kEnter.form(language_)));
    enter->signal_clicked().connect([weak] {
      if (const auto s = weak.lock(); s && s->mounted()) enterSketchMode(*s, std::nullopt);
    });
    pack_start(*enter, Gtk::PACK_SHRINK);
    enter->show_all();
    show();
    return;
  }
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  bar->set_name("sketch-bar");
  bar->set_border_width(4);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("document-edit-symbolic", Gtk::ICON_SIZE_BUTTON);
  bar->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(status);  // plain text: a label may hold anything
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  label->set_xalign(0);
  bar->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
  actions->set_name("sketch-actions");
  auto* saved = actionButton("sketch-saved", "folder-symbolic",
                             std::string(st::kSavedSketches.form(language_)));
  saved->signal_clicked().connect([weak, prompts, language] {
    if (const auto s = weak.lock(); s && s->mounted()) openSavedSketches(s, prompts(), language);
  });
  auto* keep =
      actionButton("sketch-keep", "bookmark-new-symbolic", std::string(st::kKeep.form(language_)));
  // Stays right without its own observer: the "c" or "e" in the signature rebuilds the bar as soon
  // as there is content or none.
  keep->set_sensitive(hasSketchContent(*state_));
  keep->signal_clicked().connect([weak, prompts, language] {
    if (const auto s = weak.lock(); s && s->mounted()) keepSketch(s, prompts(), language);
  });
  auto* showButton =
      actionButton("sketch-show", "view-reveal-symbolic", std::string(st::kShow.form(language_)));
  showButton->signal_clicked().connect([weak, prompts, language] {
    if (const auto s = weak.lock(); s && s->mounted()) showChartAgain(s, prompts(), language);
  });
  actions->pack_start(*saved, Gtk::PACK_SHRINK);
  actions->pack_start(*keep, Gtk::PACK_SHRINK);
  actions->pack_start(*showButton, Gtk::PACK_SHRINK);
  bar->pack_start(*actions, Gtk::PACK_SHRINK);
  pack_start(*bar, Gtk::PACK_EXPAND_WIDGET);
  bar->show_all();
  show();
}

}  // namespace drawings::ui
