/*
 * Provides three pages that lead to one another: a settings hub, the list of MACD presets and the
 * form for one preset. The hub's rows push the alert controls or the preset list, and the list's
 * rows and its add button push the form through openEditor(). Each page made here gets a back
 * callback that pops the scope's navigator. The hub rebuilds its rows when the language changes,
 * the list also when its state changes, and the form is filled once in its constructor.
 */
#include "analytics/macd/ui/presets/macd_settings_hub.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/presets/macd_preset_words.h"
#include "analytics/macd/ui/presets/macd_profile_settings_screen.h"
#include "cards/ui/busy_indicator.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"

namespace macd::ui {

namespace {

namespace t = preset_texts;

// Expands vertically and centres itself, so the text stands in the middle of whatever height its
// parent has to give.
Gtk::Label* centred(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_justify(Gtk::JUSTIFY_CENTER);
  label->set_valign(Gtk::ALIGN_CENTER);
  label->set_vexpand(true);
  return label;
}

}  // namespace

// `alertControls` may be empty; the row that uses it tests for that at the click.
MacdSettingsHub::MacdSettingsHub(common::ui::AppScope& scope, std::function<void()> onBack,
                                 common::ui::ScreenFactory alertControls)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      alertControls_(std::move(alertControls)),
      header_("macd-settings", std::move(onBack)) {
  set_name("macd-settings");
  set_hexpand(true);
  set_vexpand(true);
  pack_start(header_, Gtk::PACK_SHRINK);
  holder_.set_border_width(12);
  pack_start(holder_, Gtk::PACK_EXPAND_WIDGET);
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  render();
  show_all();
}

// Builds the rows anew for a new language and does nothing when the language is the one already
// shown.
void MacdSettingsHub::render() {
  const auto& texts = common::ui::localizationsOf(scope_);
  if (shownLanguage_ == texts.language()) return;
  shownLanguage_ = texts.language();
  header_.setTitle(std::string(texts.text(t::kHubTitle)), texts);
  // The old list leaves the holder first. It is destroyed only at the end, when list_ takes over
  // the new one.
  if (list_) holder_.remove(*list_);
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  const auto alerts = account::ui::makeListRow(
      {.name = "macd-settings-alert-controls",
       .icon = "preferences-system-notifications-symbolic",
       .title = std::string(texts.text(t::kAlertControls)),
       .chevron = true},
      [this] {
        // The back callback captures the scope's navigator and not this hub, so the pushed page
        // does not depend on the hub to go back.
        auto& navigator = scope_.navigator;
        const auto& l10n = common::ui::localizationsOf(scope_);
        push(alertControls_ ? alertControls_(scope_)
                            : common::ui::notReadyPage("alert-controls",
                                                       std::string(l10n.text(t::kAlertControls)),
                                                       l10n, [&navigator] { navigator.pop(); }));
      });
  list->pack_start(*alerts.widget, Gtk::PACK_SHRINK);
  const auto presets = account::ui::makeListRow(
      {.name = "macd-settings-profile-presets",
       .icon = "preferences-other-symbolic",
       .title = std::string(texts.text(t::kProfilePresets)),
       .chevron = true},
      [this] {
        auto& navigator = scope_.navigator;
        push(std::make_unique<MacdPresetListScreen>(scope_, [&navigator] { navigator.pop(); }));
      });
  list->pack_start(*presets.widget, Gtk::PACK_SHRINK);
  holder_.pack_start(*list, Gtk::PACK_SHRINK);
  list->show_all();
  list_ = std::move(list);
}

// Ignores a null page, which a factory may return, and shows the page before the navigator takes
// ownership of it.
void MacdSettingsHub::push(std::unique_ptr<Gtk::Widget> page) {
  if (!page) return;
  page->show();
  scope_.navigator.push(std::move(page));
}

MacdPresetListScreen::MacdPresetListScreen(common::ui::AppScope& scope,
                                           std::function<void()> onBack,
                                           std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      client_(client.value_or(scope.states.session.restClientOrShared())),
      header_("macd-presets", std::move(onBack)) {
  set_name("macd-presets");
  set_hexpand(true);
  set_vexpand(true);
  refresh_.set_name("macd-presets-refresh");
  refresh_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  refresh_.set_relief(Gtk::RELIEF_NONE);
  // The handler reads state_ when clicked; the state is made further down in this constructor.
  refresh_.signal_clicked().connect([this] { state_->load(); });
  // Packing from the end puts what is packed first outermost, so refresh stands further out than
  // the add button.
  header_.pack_end(refresh_, Gtk::PACK_SHRINK);
  add_.set_name("macd-presets-add");
  add_.set_image_from_icon_name("list-add-symbolic", Gtk::ICON_SIZE_BUTTON);
  add_.set_always_show_image(true);
  add_.signal_clicked().connect([this] { openEditor(nullptr); });
  header_.pack_end(add_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  holder_.set_border_width(16);
  common::ui::addScrolled(scroller_, holder_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  // Runs before the first render(), which may hide the refresh and add buttons again; the body
  // that render() makes is shown there.
  show_all();
  // Needs the finished widgets, because its observer calls render(), which writes into the header,
  // the buttons and the holder.
  state_ = std::make_unique<MacdPresetListState>(
      core::SessionApi(scope_.states.session, client_),
      [this](const platform::Failure& failure) { showMacdFailure(scope_, failure); });
  subscriptions_.push_back(state_->observe([this] { render(); }));
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  render();
}

// Stops the observers before the state goes, since render() uses state_ without testing it.
MacdPresetListScreen::~MacdPresetListScreen() {
  subscriptions_.clear();
  state_.reset();
}

// Updates the header and buttons in place but replaces the whole body on each call. The cases are
// tested in order: missing access wins over busy, and busy over the list. An empty list gives an
// empty body.
void MacdPresetListScreen::render() {
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(t::kProfilePresets)), texts);
  const std::string refresh(texts.text(t::kRefresh));
  refresh_.get_accessible()->set_name(refresh);
  refresh_.set_tooltip_text(refresh);
  add_.set_label(std::string(texts.text(t::kAddPreset)));
  const bool access = state_->hasAccess();
  // Without administrator access neither button is offered, and the body holds only the message
  // that says so.
  refresh_.set_visible(access);
  add_.set_visible(access);
  // The previous body is taken out before the new one goes in; it is destroyed when body_ is
  // assigned below.
  if (body_) holder_.remove(*body_);
  auto body = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  if (!access) {
    body->pack_start(*centred("macd-presets-access-required",
                              std::string(texts.text("administratorAccessRequired"))),
                     Gtk::PACK_EXPAND_WIDGET);
  } else if (state_->busy()) {
    auto* spinner = cards::ui::busyIndicator("macd-presets-progress", 24);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->set_vexpand(true);
    body->pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
  } else {
    for (const auto& preset : state_->presets()) {
      // Each row captures its own copy of the record, so the pointer passed to openEditor() does
      // not depend on the state's list, which may have been replaced by then.
      const auto row = account::ui::makeListRow(
          {.name = "macd_preset_" + preset.presetKey,
           .icon = "document-edit-symbolic",
           .title = macdPresetName(texts, preset) + " (" + preset.presetKey + ")",
           .subtitle =
               macdPresetListSummary(texts, preset) + "\n" + macdPresetDescription(texts, preset),
           .chevron = true},
          [this, record = preset.record] { openEditor(&record); });
      row.widget->set_tooltip_text(std::string(texts.text(t::kEditPreset)));
      body->pack_start(*row.widget, Gtk::PACK_SHRINK);
    }
  }
  // The message and the spinner need the full height to stand in the middle; the list asks for no
  // extra height.
  holder_.set_vexpand(!access || state_->busy());
  holder_.pack_start(*body, Gtk::PACK_EXPAND_WIDGET);
  body->show_all();
  body_ = std::move(body);
}

// A null record opens the form for a new preset, as the add button does; a row passes the record
// it stands for.
void MacdPresetListScreen::openEditor(const nlohmann::json* record) {
  auto& navigator = scope_.navigator;
  auto page = std::make_unique<MacdPresetEditorPage>(scope_, initMacdPresetEditor(record),
                                                     [&navigator] { navigator.pop(); });
  page->show();
  navigator.push(std::move(page));
}

// Fills the form from `start` and takes its texts from the scope's current language, once, while
// it is being built.
MacdPresetEditorPage::MacdPresetEditorPage(common::ui::AppScope& scope, MacdPresetEditorStart start,
                                           std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), header_("macd-preset-editor", std::move(onBack)) {
  set_name("macd-preset-editor");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope);
  header_.setTitle(start.isNew ? std::string(texts.text(t::kNewPreset))
                               : std::string(texts.text(t::kEditPreset)),
                   texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  column_.set_border_width(16);
  auto* notice = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kEditorNotice)));
  notice->set_name("macd-preset-editor-notice");
  notice->set_xalign(0);
  notice->set_line_wrap(true);
  column_.pack_start(*notice, Gtk::PACK_SHRINK);

  // A caption and its field on one line of a grid, so the whole record stands on one page.
  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_row_spacing(6);
  grid->set_column_spacing(12);
  // The grid line being filled, shared by the lambdas below: caption() writes on it without moving
  // on, and field() advances it after placing its entry.
  int line = 0;
  // Goes into column 0 of the current line, bold for a role and dimmed for an ordinary field. The
  // text is escaped because it is set as markup.
  const auto caption = [&](const std::string& text, bool bold = false) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_markup(bold ? "<b>" + Glib::Markup::escape_text(text) + "</b>"
                           : Glib::Markup::escape_text(text));
    label->set_xalign(0);
    if (!bold) label->get_style_context()->add_class("dim-label");
    grid->attach(*label, 0, line, 1, 1);
  };
  // The label is not drawn here; it becomes the accessible name, since the visible caption is a
  // separate widget in another column.
  const auto entryOf = [](const std::string& name, const std::string& label,
                          const std::string& value) {
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_name(name);
    entry->set_text(value);
    entry->set_hexpand(true);
    entry->get_accessible()->set_name(label);
    return entry;
  };
  // The entry spans columns 1 to 3, the width of the three period columns together, so all the
  // fields end at the same edge.
  const auto field = [&](const std::string& name, const std::string& label,
                         const std::string& value) {
    caption(label);
    grid->attach(*entryOf(name, label, value), 1, line++, 3, 1);
  };
  field("macd-preset-editor-key", std::string(texts.text(t::kPresetKey)), start.presetKey);
  field("macd-preset-editor-name", std::string(texts.text(t::kName)), start.name);
  field("macd-preset-editor-description", std::string(texts.text(t::kDescription)),
        start.description);
  field("macd-preset-editor-noise", std::string(texts.text(t::kNoiseLevel)), start.noiseLevel);
  field("macd-preset-editor-use", std::string(texts.text(t::kSuggestedUse)), start.suggestedUse);
  // A role a line: its label, then the fast, slow and signal periods side by side.
  const t::TextRow* periodCaptions[] = {&t::kFastPeriod, &t::kSlowPeriod, &t::kSignalPeriod};
  static constexpr const char* kPeriod[] = {"fast", "slow", "signal"};
  for (int i = 0; i < 3; ++i) {
    auto* heading = Gtk::make_managed<Gtk::Label>(std::string(texts.text(*periodCaptions[i])));
    heading->set_xalign(0);
    heading->get_style_context()->add_class("dim-label");
    grid->attach(*heading, 1 + i, line, 1, 1);
  }
  // Advanced once after the loop, because the three headings stand side by side.
  ++line;
  for (const auto& role : start.roles) {
    const auto label = macdProfileRoleLabel(texts, role);
    caption(label, true);
    // at() throws when the role is missing, so each entry in start.roles must have its periods in
    // start.periods.
    const auto& periods = start.periods.at(role);
    for (int i = 0; i < 3; ++i) {
      const std::string periodCaption(texts.text(*periodCaptions[i]));
      auto* entry = entryOf("macd-preset-editor-" + role + "-" + kPeriod[i],
                            label + " " + periodCaption, periods[static_cast<std::size_t>(i)]);
      // Tells an empty field's period apart when the headings are out of view; it disappears once
      // there is text.
      entry->set_placeholder_text(periodCaption);
      entry->set_width_chars(6);
      grid->attach(*entry, 1 + i, line, 1, 1);
    }
    ++line;
  }
  field("macd-preset-editor-sort-order", std::string(texts.text(t::kSortOrder)),
        std::to_string(start.sortOrder));
  column_.pack_start(*grid, Gtk::PACK_SHRINK);

  // The two check buttons carry their own labels, so they stand below the grid and not in its
  // caption column.
  auto* enabled = Gtk::make_managed<Gtk::CheckButton>(std::string(texts.text(t::kEnabled)));
  enabled->set_name("macd-preset-editor-enabled");
  enabled->set_active(start.enabled);
  column_.pack_start(*enabled, Gtk::PACK_SHRINK);
  auto* isDefault = Gtk::make_managed<Gtk::CheckButton>(std::string(texts.text(t::kDefault)));
  isDefault->set_name("macd-preset-editor-default");
  isDefault->set_active(start.isDefault);
  column_.pack_start(*isDefault, Gtk::PACK_SHRINK);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, column_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  // Called last, so one call shows everything built above.
  show_all();
}

}  // namespace macd::ui
