/*
 * Edits the lifecycle alert settings through a LifecycleAlertsEditor, which holds the form and
 * does the saving. The widgets are built once; their handlers pass each input to the editor, and
 * its notifications lead to sync(), which writes the whole form back into the widgets. The
 * syncing_ flag keeps that writing from being taken for input. The editor closes the dialog and
 * shows messages through two callbacks, which may be called after the dialog has gone.
 */
#include "analytics/trend/ui/alerts/lifecycle_alerts_dialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtkmm.h>

#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/alerts/lifecycle_alerts.h"
#include "analytics/trend/trend_vocabulary.h"
#include "analytics/trend/ui/alerts/alert_history_dialog.h"
#include "analytics/trend/ui/dialog_pieces.h"
#include "cards/ui/busy_indicator.h"
#include "common/ui/controls/combo_choices.h"

namespace trend::ui {
namespace {

namespace at = alert_texts;
constexpr char kKey[] = "trend-tracker-alert";
constexpr int kContentWidth = 460;

class LifecycleAlertsDialog : public Gtk::Box {
 public:
  LifecycleAlertsDialog(common::ui::AppScope& scope, core::SessionApi api,
                        std::weak_ptr<TrendTrackerCard> card)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(scope),
        language_(common::ui::localizationsOf(scope).language()),
        api_(api) {
    set_name("trend-tracker-alerts-dialog");
    set_border_width(16);
    // The callbacks hold only a weak reference to this token, which lives as long as the dialog.
    // The editor is shared and may outlast the dialog, so expired() is tested first; when it is
    // true, get_mapped() is not called on a destroyed object.
    auto alive = std::weak_ptr<char>(alive_);
    LifecycleAlertsEditor::Window window;
    window.close = [this, alive] {
      // Only while it is still shown, and on top: the history over it is never closed for it.
      if (!alive.expired() && get_mapped()) scope_.modals.close("saved");
    };
    // Captures the scope but not the dialog, so a message can still be shown after the dialog has
    // closed. The scope itself must outlive the editor.
    window.showMessage = [&scope](const std::string& message) {
      common::ui::MessageBarMessage shown;
      shown.text = message;
      scope.messageBar.show(std::move(shown));
    };
    // api_ took its copy in the initialiser list, before api is moved from here; the history
    // action needs it later. The card is held weakly, so an open dialog doesn't keep it alive.
    editor_ = std::make_shared<LifecycleAlertsEditor>(std::move(api), std::move(card), language_,
                                                      std::move(window));
    // The order matters: build() reads the choices from the editor's form, so the editor must
    // exist first. The sync() after it gives the new widgets their first values.
    build();
    changes_ = editor_->observe([this] { sync(); });
    sync();
    show_all();
  }

 private:
  std::string text(const ::texts::TextRow& row) const { return std::string(row.form(language_)); }

  void build() {
    pack_start(*dialogTitle(text(at::kAlertsTitle)), Gtk::PACK_SHRINK);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
    column->set_size_request(kContentWidth, -1);
    column->pack_start(*wrappedText(text(at::kExplanation), false), Gtk::PACK_SHRINK);

    auto* switchRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* switchLabel = Gtk::make_managed<Gtk::Label>(text(at::kEnable));
    switchLabel->set_xalign(0);
    switchRow->pack_start(*switchLabel, Gtk::PACK_EXPAND_WIDGET);
    enabled_.set_name(std::string(kKey) + "-enabled");
    enabled_.set_valign(Gtk::ALIGN_CENTER);
    enabled_.get_accessible()->set_name(text(at::kEnable));
    // The property changes both on a press and when sync() sets the switch, so the flag is needed
    // to tell the two apart.
    enabled_.property_active().signal_changed().connect([this] {
      if (!syncing_) editor_->setAlertsEnabled(enabled_.get_active());
    });
    switchRow->pack_end(enabled_, Gtk::PACK_SHRINK);
    column->pack_start(*switchRow, Gtk::PACK_SHRINK);

    column->pack_start(*boldText(text(at::kEntering)), Gtk::PACK_SHRINK);
    chips_.set_selection_mode(Gtk::SELECTION_NONE);
    chips_.set_column_spacing(6);
    chips_.set_row_spacing(6);
    chips_.set_max_children_per_line(4);
    chips_.set_can_focus(false);
    // Makes a chip for each stage in the form. The buttons are also kept with their words in
    // chipButtons_, where sync() finds them again to set their state.
    for (const auto& word : editor_->form().lifecycleChoices) {
      auto* chip =
          Gtk::make_managed<Gtk::ToggleButton>(std::string(lifecycleLabel(word, language_)));
      chip->set_name(std::string(kKey) + "-lifecycle:" + word);
      chip->get_style_context()->add_class("trend-tracker-chip");
      chip->signal_toggled().connect([this, word] {
        if (syncing_) return;
        editor_->toggleLifecycle(word);
        // What the editor holds wins (a press while saving changes nothing).
        sync();
      });
      chipButtons_.emplace_back(word, chip);
      chips_.add(*chip);
    }
    for (auto* child : chips_.get_children()) child->set_can_focus(false);
    column->pack_start(chips_, Gtk::PACK_SHRINK);

    auto* cooldownRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* cooldownLabelText = Gtk::make_managed<Gtk::Label>(text(at::kCooldown));
    cooldownLabelText->set_xalign(0);
    cooldownRow->pack_start(*cooldownLabelText, Gtk::PACK_EXPAND_WIDGET);
    cooldown_.set_name(std::string(kKey) + "-cooldown");
    common::ui::nameCombo(cooldown_, text(at::kCooldown));
    const auto& form = editor_->form();
    // The fallback of 15 minutes is offered too when the service's choices lack it, so the
    // drop-down shows what Save sends.
    if (std::ranges::find(form.cooldownChoices, form.cooldownMinutes) == form.cooldownChoices.end())
      cooldown_.append(std::to_string(form.cooldownMinutes),
                       cooldownLabel(form.cooldownMinutes, language_));
    // With choices of 30 and 60 and a current value of 15, the list reads 15, 30, 60. With a
    // current value of 30 nothing is added, and it reads 30, 60.
    for (int minutes : form.cooldownChoices)
      cooldown_.append(std::to_string(minutes), cooldownLabel(minutes, language_));
    cooldown_.signal_changed().connect([this] {
      if (syncing_) return;
      const std::string id = cooldown_.get_active_id();
      // The id is empty when no entry is active, and std::stoi would throw on that. The other ids
      // were written by std::to_string above, so they always parse.
      if (!id.empty()) editor_->chooseCooldown(std::stoi(id));
    });
    cooldownRow->pack_end(cooldown_, Gtk::PACK_SHRINK);
    column->pack_start(*cooldownRow, Gtk::PACK_SHRINK);

    auto* scroll = scrolling(column);
    // The scrolled area asks for the height of its content, up to the maximum set below; beyond
    // that it scrolls, and the actions beneath stay in view.
    scroll->set_propagate_natural_height(true);
    scroll->set_max_content_height(520);
    pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

    auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    history_.set_label(text(at::kHistoryAction));
    history_.set_name(std::string(kKey) + "-history");
    history_.set_image_from_icon_name("document-open-recent-symbolic", Gtk::ICON_SIZE_BUTTON);
    history_.set_always_show_image(true);
    history_.signal_clicked().connect([this] { openAlertHistoryDialog(scope_, api_); });
    actions->pack_start(history_, Gtk::PACK_SHRINK);
    cancel_.set_label(text(at::kCancel));
    cancel_.set_name(std::string(kKey) + "-cancel");
    // Closes without a result, unlike the close after a save, which passes "saved". Choices made
    // in the form are dropped with the editor.
    cancel_.signal_clicked().connect([this] { scope_.modals.close(); });
    save_.set_name(std::string(kKey) + "-save");
    save_.get_style_context()->add_class("suggested-action");
    save_.get_accessible()->set_name(text(at::kSave));
    // The label and the busy indicator share a stack, which by default is as large as its largest
    // child. The button therefore keeps its size when a save starts or ends.
    saveStack_.add(saveLabel_, "label");
    saveLabel_.set_text(text(at::kSave));
    saving_.set_size_request(16, 16);
    saveStack_.add(saving_, "saving");
    save_.add(saveStack_);
    save_.signal_clicked().connect([this] { editor_->save(); });
    actions->pack_end(save_, Gtk::PACK_SHRINK);
    actions->pack_end(cancel_, Gtk::PACK_SHRINK);
    pack_start(*actions, Gtk::PACK_SHRINK);
  }

  // The widgets follow the editor; nothing they do while following reaches it.
  void sync() {
    // set_active() and set_active_id() emit the same signals as the member's own input. While the
    // flag is set, the handlers return at once, so no half-written state goes back to the editor.
    syncing_ = true;
    const auto& form = editor_->form();
    const bool idle = !editor_->saving();
    enabled_.set_active(form.alertsEnabled);
    enabled_.set_sensitive(idle);
    for (auto& [word, chip] : chipButtons_) {
      // The chip follows the form even if the press has already flipped it: a stage missing from
      // the selected set is switched off again.
      chip->set_active(form.selectedLifecycles.contains(word));
      chip->set_sensitive(idle);
    }
    // Selects by id, which works only if the list has an entry for the minutes; build() adds the
    // one that might be missing.
    cooldown_.set_active_id(std::to_string(form.cooldownMinutes));
    cooldown_.set_sensitive(idle);
    history_.set_sensitive(idle);
    // While a save runs, the inputs, the history and Cancel are all locked. Save is different: the
    // editor alone decides when it is enabled.
    cancel_.set_sensitive(idle);
    save_.set_sensitive(editor_->saveEnabled());
    // The two children have different types, so one is cast to their common base to give the
    // expression a single type.
    saveStack_.set_visible_child(idle ? static_cast<Gtk::Widget&>(saveLabel_) : saving_);
    if (idle)
      saving_.stop();
    else
      saving_.start();
    syncing_ = false;
  }

  // Held by reference: the scope must outlive the dialog.
  common::ui::AppScope& scope_;
  ::texts::Language language_;
  core::SessionApi api_;
  std::shared_ptr<LifecycleAlertsEditor> editor_;
  Gtk::Switch enabled_;
  Gtk::FlowBox chips_;
  std::vector<std::pair<std::string, Gtk::ToggleButton*>> chipButtons_;
  Gtk::ComboBoxText cooldown_;
  Gtk::Button history_;
  Gtk::Button cancel_;
  Gtk::Button save_;
  Gtk::Stack saveStack_;
  Gtk::Label saveLabel_;
  cards::ui::BusyIndicator saving_;
  bool syncing_ = false;
  // Members are destroyed in reverse order, so the subscription goes before the editor and the
  // widgets that sync() uses.
  common::Subscription changes_;
  // Declared last and so destroyed first: the token has expired before any other member is taken
  // down.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace

void openLifecycleAlertsDialog(common::ui::AppScope& scope,
                               const std::shared_ptr<TrendTrackerCard>& card) {
  // Without a card there is nothing to edit, so no dialog opens. The dialog works with the card's
  // own session API.
  if (!card) return;
  scope.modals.present(common::ui::ModalKind::Dialog,
                       std::make_unique<LifecycleAlertsDialog>(scope, card->api(), card));
}

}  // namespace trend::ui
