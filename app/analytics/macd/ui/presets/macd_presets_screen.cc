/*
 * Shows the MACD presets as cards and adds or edits them through a form dialog. A change in the
 * state calls render(), which hands the cards to the base page; a card's button or the add action
 * opens edit() with an editor start. The dialog checks what was typed and passes a finished body
 * to save(), and a save that fails comes back to edit() with the same values. Callbacks that may
 * outlive the page hold a weak pointer to alive_ and test it before they touch the page.
 */
#include "analytics/macd/ui/presets/macd_presets_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/presets/macd_preset_words.h"
#include "core/session/session_api.h"

namespace macd::ui {

namespace {

namespace t = preset_texts;
using admin::ui::FormField;

}  // namespace

MacdPresetsScreen::MacdPresetsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                     std::optional<core::ApiClient> client)
    : AdminListPage(scope, "macd-presets", std::move(onBack), t::kProfilePresets, t::kAddPreset) {
  // Without a client of its own the page uses the SessionApi made from the session alone.
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // Made before connect(), observe() and render(), since the handlers and the first render() all
  // go through state_.
  state_ = std::make_unique<MacdPresetListState>(
      std::move(api),
      [this](const platform::Failure& failure) { admin::ui::showAdminError(scope_, failure); },
      false);
  connect([this] { state_->load(); }, [this] { edit(initMacdPresetEditor(nullptr)); });
  subscriptions_.push_back(state_->observe([this] { render(); }));
  render();
}

// The observers go first, so nothing can call render() while the state is being destroyed;
// render() uses state_ without a null check.
MacdPresetsScreen::~MacdPresetsScreen() {
  subscriptions_.clear();
  state_.reset();
}

void MacdPresetsScreen::render() {
  const auto& words = texts();
  showBody(state_->hasAccess(), state_->busy(), !state_->presets().empty(), nullptr,
           [&](Gtk::Box& cards) {
             for (const auto& preset : state_->presets()) {
               // The button keeps its own copy of the record, so it stays valid when the state
               // replaces its presets; the editor start is made from a pointer to that copy.
               cards.pack_start(
                   *admin::ui::makeRecordCard(
                       "macd_preset_" + preset.presetKey, "preferences-other-symbolic",
                       macdPresetName(words, preset) + " (" + preset.presetKey + ")",
                       macdPresetListSummary(words, preset) + "\n" +
                           macdPresetDescription(words, preset),
                       {}, {},
                       {{"macd_preset_edit_" + preset.presetKey, say(t::kEditPreset),
                         [this, record = preset.record] { edit(initMacdPresetEditor(&record)); }}},
                       "document-edit-symbolic"),
                   Gtk::PACK_SHRINK);
             }
           });
}

// Builds the dialog from `form`, which is an empty start for a new preset, a stored record's
// start, or the values of a save that has just failed.
void MacdPresetsScreen::edit(MacdPresetEditorStart form) {
  const auto& words = texts();
  auto dialog = admin::ui::makeFormDialog(
      words, "macd-preset-dialog", say(form.isNew ? t::kAddMacdPreset : t::kEditMacdPreset), 600);
  // What the accept callback reads back. It is shared because that callback runs after edit() has
  // returned and its locals are gone.
  struct Fields {
    MacdPresetEditorStart start;
    FormField key, name, description, noise, use;
    Gtk::Switch* enabled = nullptr;
    Gtk::Switch* isDefault = nullptr;
    Gtk::ComboBoxText* sortOrder = nullptr;
    std::vector<int> orders;
    std::map<std::string, std::array<FormField, 3>, std::less<>> periods;
  };
  auto shown = std::make_shared<Fields>();
  shown->start = form;
  auto& column = *dialog.column;
  const auto field = [&](FormField& into, const std::string& key, const ::texts::TextRow& caption,
                         const std::string& value) {
    into = admin::ui::makeFormField("macd-preset-field-" + key, say(caption), value);
    column.pack_start(*into.box, Gtk::PACK_SHRINK);
  };
  // The key can be typed only for a new preset. For a stored one shown->key stays unbuilt, so the
  // callback must read it under the same condition.
  if (form.isNew) field(shown->key, "preset_key", t::kPresetKey, form.presetKey);
  field(shown->name, "name", t::kName, form.name);
  field(shown->description, "description", t::kDescription, form.description);
  field(shown->noise, "noise_level", t::kNoiseLevel, form.noiseLevel);
  field(shown->use, "suggested_use", t::kSuggestedUse, form.suggestedUse);
  shown->enabled =
      admin::ui::addFormSwitch(column, "macd-preset-field-enabled", say(t::kEnabled), form.enabled);
  shown->isDefault = admin::ui::addFormSwitch(column, "macd-preset-field-default", say(t::kDefault),
                                              form.isDefault);
  // Row n of the combo box stands for orders[n], so both must keep the same sequence. With 10 and
  // 20 on offer and 15 stored, the list becomes 10, 20, 15 and row 2 is selected.
  shown->orders.assign(kMacdPresetSortOrders.begin(), kMacdPresetSortOrders.end());
  // A stored order the list does not offer stays as it was until another is picked.
  if (std::ranges::find(shown->orders, form.sortOrder) == shown->orders.end())
    shown->orders.push_back(form.sortOrder);
  std::vector<std::string> labels;
  for (const int order : shown->orders) labels.push_back(std::to_string(order));
  shown->sortOrder = admin::ui::addFormChoice(
      column, "macd-preset-field-sort_order", say(t::kSortOrder), labels,
      static_cast<int>(std::ranges::find(shown->orders, form.sortOrder) - shown->orders.begin()));
  // Captions, name suffixes and values share one index: 0 is fast, 1 slow and 2 signal.
  const ::texts::TextRow* captions[] = {&t::kFastPeriod, &t::kSlowPeriod, &t::kSignalPeriod};
  static constexpr const char* kPeriod[] = {"fast", "slow", "signal"};
  for (const auto& role : form.roles) {
    const auto label = macdProfileRoleLabel(words, role);
    auto* heading = Gtk::make_managed<Gtk::Label>();
    heading->set_markup("<b>" + Glib::Markup::escape_text(label) + "</b>");
    heading->set_xalign(0);
    column.pack_start(*heading, Gtk::PACK_SHRINK);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    line->set_homogeneous(true);
    // A reference into a std::map stays valid while further roles are inserted.
    auto& fields = shown->periods[role];
    const auto& values = form.periods[role];
    for (std::size_t i = 0; i < 3; ++i) {
      fields[i] = admin::ui::makeFormField("macd-preset-field-" + role + "-" + kPeriod[i],
                                           say(*captions[i]), values[i]);
      // The same three captions return under each role, so the accessible name puts the role's
      // label in front to tell the fields apart.
      fields[i].entry->get_accessible()->set_name(label + " " + say(*captions[i]));
      fields[i].entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
      line->pack_start(*fields[i].box, Gtk::PACK_EXPAND_WIDGET);
    }
    column.pack_start(*line, Gtk::PACK_SHRINK);
  }
  std::weak_ptr<int> alive = alive_;
  // The callback answers false while a field carries a message or the body is refused, and true
  // once the save is queued or the page is gone.
  admin::ui::presentFormDialog(
      scope_, std::move(dialog), "macd-preset-dialog", [this, alive, shown] {
        if (alive.expired()) return true;
        const auto& words = texts();
        // Starts from the values the dialog was opened with, so whatever it has no field for, such
        // as a stored preset's key, is carried over.
        auto typed = shown->start;
        bool filled = true;
        // Stores the text and sets the field's message, or passes null when the check finds
        // nothing. `filled` stays false after one failure, yet the remaining fields are still
        // read, so each gets its own message.
        const auto read = [&](const FormField& from, std::string& into) {
          into = from.text();
          const auto* message = checkMacdPresetField(into);
          from.setMessage(words, message);
          filled = filled && !message;
        };
        if (typed.isNew) read(shown->key, typed.presetKey);
        read(shown->name, typed.name);
        read(shown->description, typed.description);
        read(shown->noise, typed.noiseLevel);
        read(shown->use, typed.suggestedUse);
        for (auto& [role, fields] : shown->periods)
          for (std::size_t i = 0; i < 3; ++i) read(fields[i], typed.periods[role][i]);
        typed.enabled = shown->enabled->get_active();
        typed.isDefault = shown->isDefault->get_active();
        // GTK gives -1 when no row is active; the default order is used then.
        const auto order = shown->sortOrder->get_active_row_number();
        typed.sortOrder = order >= 0 && static_cast<std::size_t>(order) < shown->orders.size()
                              ? shown->orders[static_cast<std::size_t>(order)]
                              : kDefaultMacdPresetSortOrder;
        if (!filled) return false;
        // The result is either the JSON body or a pointer to the text that says why the values
        // were refused.
        auto body = macdPresetBody(typed);
        if (const auto* refused = std::get_if<const ::texts::TextRow*>(&body)) {
          account::ui::showAreaMessage(scope_, say(**refused));
          return false;
        }
        // The save waits for the main loop's next idle turn, after this callback has returned. The
        // page may be destroyed in between, so `alive` is tested again there.
        Glib::signal_idle().connect_once(
            [this, alive, typed, sent = std::get<nlohmann::ordered_json>(std::move(body))] {
              if (!alive.expired()) save(typed, sent);
            });
        return true;
      });
}

// An edited preset passes its key to the state and a new one passes none. The callback keeps a
// copy of the form, from which a failed save opens the dialog again.
void MacdPresetsScreen::save(MacdPresetEditorStart form, nlohmann::ordered_json body) {
  std::optional<std::string> key;
  if (!form.isNew) key = form.presetKey;
  std::weak_ptr<int> alive = alive_;
  state_->save(key, std::move(body), [this, alive, form](bool saved) {
    if (!alive.expired() && !saved) edit(form);
  });
}

}  // namespace macd::ui
