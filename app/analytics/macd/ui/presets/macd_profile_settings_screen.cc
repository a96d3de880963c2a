/*
 * Lets the member choose a managed MACD preset, follow its preparation and save the choice. The
 * constructor builds the widgets once, then makes the state, whose changes call render() just as a
 * change of language or chart colours does. render() writes the state's data into the existing
 * widgets, with renderChooser() for the preset menu and renderCard() for the preparation status.
 * Input takes the other way: a menu row goes through choose() and the Save button through save(),
 * both on the state.
 */
#include "analytics/macd/ui/presets/macd_profile_settings_screen.h"

#include <algorithm>
#include <utility>

#include "analytics/macd/presets/macd_preset_texts.h"
#include "analytics/macd/presets/macd_preset_words.h"
#include "common/colors/chart_colors.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/rest/api_error.h"
#include "core/session/session_api.h"

namespace macd::ui {

namespace {

namespace t = preset_texts;

// Green and red are handed to upColor() and downColor() together with the colour set in force;
// orange is used as it is, for a status other than READY or FAILED.
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFF44336;
constexpr common::Argb kOrange = 0xFFFF9800;

// Takes markup, not plain text: the caller must escape whatever comes from a preset or a
// translation, or a character such as & would break the line.
Gtk::Label* menuLine(const std::string& markup, bool small) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup(small ? "<small>" + markup + "</small>" : markup);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_max_width_chars(60);
  return label;
}

std::string escaped(const std::string& text) { return Glib::Markup::escape_text(text); }

// WRAP_WORD_CHAR also breaks inside a word that is longer than the line, so one long word cannot
// force the column wider than the page.
void wrapLine(Gtk::Label& label) {
  label.set_xalign(0);
  label.set_line_wrap(true);
  label.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
}

}  // namespace

void showMacdFailure(common::ui::AppScope& scope, const platform::Failure& failure) {
  const auto& l10n = common::ui::localizationsOf(scope);
  common::ui::MessageBarMessage message;
  message.text =
      std::string(l10n.text(t::kError)) + ": " + texts::localizeErrorMessage(l10n, failure);
  scope.messageBar.show(std::move(message));
}

// The colour scope is set up in the initialiser list and can call render() from there, while
// state_ is still null. The widgets come next and the state last, because its observer writes into
// them.
MacdProfileSettingsScreen::MacdProfileSettingsScreen(common::ui::AppScope& scope,
                                                     std::function<void()> onBack,
                                                     std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      client_(client.value_or(scope.states.session.restClientOrShared())),
      header_("macd-profile-settings", std::move(onBack)),
      colours_(*this, [this](common::ChartColorPreferences*) { render(); }) {
  set_name("macd-profile-settings");
  set_hexpand(true);
  set_vexpand(true);
  pack_start(header_, Gtk::PACK_SHRINK);
  buildBody();
  pack_start(stack_, Gtk::PACK_EXPAND_WIDGET);
  // Must come before the first render(): it would otherwise show again what render() has hidden,
  // such as the Save button during a save.
  show_all();

  state_ = std::make_unique<MacdProfileSettingsState>(
      MacdProfileSettingsState::Services{.api = core::SessionApi(scope_.states.session, client_),
                                         .clock = scope_.clock,
                                         .foreground = scope_.foreground},
      MacdProfileSettingsState::Window{
          .showError =
              [this](const platform::Failure& failure) { showMacdFailure(scope_, failure); },
          .showSaved =
              [this] {
                common::ui::MessageBarMessage message;
                message.text = std::string(common::ui::localizationsOf(scope_).text(t::kSaved));
                scope_.messageBar.show(std::move(message));
              }});
  subscriptions_.push_back(state_->observe([this] { render(); }));
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  // Paints the first picture without relying on either observer to report by itself.
  render();
}

// Observers are dropped before the state they watch. colours_ still exists while this body runs,
// and the null check in render() covers a report from it after the reset.
MacdProfileSettingsScreen::~MacdProfileSettingsScreen() {
  subscriptions_.clear();
  state_.reset();  // the poll and the requests go with it
}

// Fills the stack with its two children, the spinner and the scrolled body; render() switches
// between them. Runs once, so signal handlers are connected a single time.
void MacdProfileSettingsScreen::buildBody() {
  spinner_.set_name("macd-profile-settings-progress");
  spinner_.set_size_request(32, 32);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.start();
  stack_.add(spinner_, "loading");

  column_.set_border_width(16);
  intro_.set_name("macd-profile-settings-intro");
  wrapLine(intro_);
  column_.pack_start(intro_, Gtk::PACK_SHRINK);

  chooserCaption_.set_xalign(0);
  chooserCaption_.get_style_context()->add_class("dim-label");
  chooserCaption_.set_margin_top(12);
  column_.pack_start(chooserCaption_, Gtk::PACK_SHRINK);
  chooser_.set_name("macd-profile-chooser");
  chooser_.set_hexpand(true);
  chooser_.set_margin_top(4);
  chooser_.set_margin_bottom(12);
  chooserValue_.set_xalign(0);
  chooserValue_.set_ellipsize(Pango::ELLIPSIZE_END);
  chooserValue_.set_single_line_mode(true);
  auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  face->pack_start(chooserValue_, Gtk::PACK_EXPAND_WIDGET);
  face->pack_end(*Gtk::make_managed<Gtk::Image>("pan-down-symbolic", Gtk::ICON_SIZE_BUTTON),
                 Gtk::PACK_SHRINK);
  chooser_.add(*face);
  menuList_.set_name("macd-profile-chooser-menu");
  // Rows act as commands and carry no selection; the current choice is shown on the button's face
  // instead.
  menuList_.set_selection_mode(Gtk::SELECTION_NONE);
  menuList_.set_activate_on_single_click(true);
  menuList_.signal_row_activated().connect([this](Gtk::ListBoxRow* row) {
    if (!row) return;
    // The row's position is the index into menuKeys_, which renderChooser() fills in the same
    // order as the rows. The bounds check ignores a row that has no key.
    const auto index = static_cast<std::size_t>(row->get_index());
    menu_.popdown();
    if (index < menuKeys_.size()) choose(menuKeys_[index]);
  });
  menuScroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(menuScroller_, menuList_);
  menu_.add(menuScroller_);
  // A popover is not among the page's container children, so the page's show_all() does not reach
  // its content.
  menuScroller_.show_all();
  chooser_.set_popover(menu_);
  // The menu is as wide as the field and as high as its entries, 520 px at most (a scrolled
  // window's own size would show a single entry).
  chooser_.signal_toggled().connect([this] {
    // The signal also fires when the menu closes; only opening needs a measurement.
    if (!chooser_.get_active()) return;
    // A button 600 px wide gives 576, while one of 200 px would give 176 and is raised to 240.
    const int width = std::max(chooser_.get_allocated_width() - 24, 240);
    int minimum = 0, natural = 0;
    // The rows wrap, so their height depends on the width and has to be asked for with it. A
    // natural height of 300 is used in full; 900 is cut to 520 and the list scrolls.
    menuList_.get_preferred_height_for_width(width, minimum, natural);
    menuScroller_.set_size_request(width, -1);
    menuScroller_.set_min_content_height(std::min(natural, 520));
  });
  column_.pack_start(chooser_, Gtk::PACK_SHRINK);

  card_.set_name("macd-preparation-card");
  card_.set_shadow_type(Gtk::SHADOW_NONE);
  card_.get_style_context()->add_class("card");
  card_.set_margin_bottom(8);
  cardColumn_.set_border_width(16);
  statusIcon_.set_name("macd-preparation-icon");
  statusLine_.set_name("macd-preparation-status");
  wrapLine(statusLine_);
  statusLine_.set_hexpand(true);
  percent_.set_name("macd-preparation-percent");
  // Kept out of the page's show_all(), as are the bar and the error line below; renderCard() alone
  // decides when they appear.
  percent_.set_no_show_all(true);
  statusRow_.pack_start(statusIcon_, Gtk::PACK_SHRINK);
  statusRow_.pack_start(statusLine_, Gtk::PACK_EXPAND_WIDGET);
  statusRow_.pack_end(percent_, Gtk::PACK_SHRINK);
  cardColumn_.pack_start(statusRow_, Gtk::PACK_SHRINK);
  bar_.set_name("macd-preparation-bar");
  bar_.set_margin_top(12);
  bar_.set_no_show_all(true);
  cardColumn_.pack_start(bar_, Gtk::PACK_SHRINK);
  errorLine_.set_name("macd-preparation-error");
  errorLine_.set_margin_top(8);
  errorLine_.set_no_show_all(true);
  wrapLine(errorLine_);
  cardColumn_.pack_start(errorLine_, Gtk::PACK_SHRINK);
  results_.set_name("macd-preparation-results");
  results_.set_margin_top(8);
  wrapLine(results_);
  cardColumn_.pack_start(results_, Gtk::PACK_SHRINK);
  card_.add(cardColumn_);
  column_.pack_start(card_, Gtk::PACK_SHRINK);

  // Card i belongs to kMacdRoles[i], here and in render(), so all the cards exist from the start
  // and are only shown or hidden later.
  for (std::size_t i = 0; i < roles_.size(); ++i) {
    auto& role = roles_[i];
    const std::string name(kMacdRoles[i]);
    role.frame.set_name("macd-role-card:" + name);
    role.frame.set_shadow_type(Gtk::SHADOW_NONE);
    role.frame.get_style_context()->add_class("card");
    role.frame.set_margin_bottom(8);
    role.frame.set_no_show_all(true);
    role.column.set_border_width(16);
    role.title.set_xalign(0);
    role.fields.set_homogeneous(true);
    static constexpr const char* kField[] = {"fast", "slow", "signal"};
    for (std::size_t f = 0; f < 3; ++f) {
      auto* field = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      role.captions[f].set_xalign(0);
      role.captions[f].get_style_context()->add_class("dim-label");
      role.values[f].set_name("macd-role-" + name + "-" + kField[f]);
      role.values[f].set_editable(false);  // shown only; never read back
      role.values[f].set_width_chars(4);
      field->pack_start(role.captions[f], Gtk::PACK_SHRINK);
      field->pack_start(role.values[f], Gtk::PACK_SHRINK);
      role.fields.pack_start(*field, Gtk::PACK_EXPAND_WIDGET);
    }
    role.column.pack_start(role.title, Gtk::PACK_SHRINK);
    role.column.pack_start(role.fields, Gtk::PACK_SHRINK);
    role.frame.add(role.column);
    // show_all() on the page skips a frame marked no_show_all together with its content. The
    // content is therefore shown here, and render() needs to switch only the frame.
    role.column.show_all();
    column_.pack_start(role.frame, Gtk::PACK_SHRINK);
  }

  saveRow_.set_margin_top(12);
  save_.set_name("macd-profile-save");
  save_.set_image_from_icon_name("document-save-symbolic", Gtk::ICON_SIZE_BUTTON);
  save_.set_always_show_image(true);
  save_.set_halign(Gtk::ALIGN_START);
  // state_ does not exist yet when this is connected; it is looked up at the click, after the
  // constructor has made it.
  save_.signal_clicked().connect([this] { state_->save(); });
  saving_.set_name("macd-profile-saving");
  saving_.set_size_request(18, 18);
  saving_.set_no_show_all(true);
  saveRow_.pack_start(save_, Gtk::PACK_SHRINK);
  saveRow_.pack_start(saving_, Gtk::PACK_SHRINK);
  column_.pack_start(saveRow_, Gtk::PACK_SHRINK);

  scroller_.set_name("macd-profile-settings-list");
  // With no horizontal scrolling the column takes the page's width and the labels wrap to it.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, column_);
  stack_.add(scroller_, "body");
}

void MacdProfileSettingsScreen::choose(const std::string& key) { state_->choose(key); }

void MacdProfileSettingsScreen::render() {
  if (!state_) return;  // the colour scope reports before the state is made
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(t::kTitle)), texts);
  // While loading, the body keeps its earlier content behind the spinner, and none of the data is
  // read.
  if (state_->loading()) {
    stack_.set_visible_child(spinner_);
    return;
  }
  stack_.set_visible_child(scroller_);
  const auto& data = state_->data();
  intro_.set_text(std::string(texts.text(t::kIntro)));
  renderChooser(texts);
  renderCard(texts);

  for (std::size_t i = 0; i < roles_.size(); ++i) {
    auto& card = roles_[i];
    const auto role = kMacdRoles[i];
    // A role the shown preset does not have hides its card. The texts are written all the same, so
    // a card that appears later is already in the right language.
    const bool has = data.profilesByRole.contains(role);
    card.frame.set_visible(has);
    const auto label = macdProfileRoleLabel(texts, role);
    card.title.set_markup("<b>" + escaped(label) + "</b>");
    const t::TextRow* captions[] = {&t::kFast, &t::kSlow, &t::kSignal};
    // The periods are looked up apart from the profiles; a role without period texts gets three
    // empty fields, not those of the preset shown before.
    const auto found = data.periodTexts.find(role);
    for (std::size_t f = 0; f < 3; ++f) {
      const std::string caption(texts.text(*captions[f]));
      card.captions[f].set_text(caption);
      card.values[f].set_text(found == data.periodTexts.end() ? "" : found->second[f]);
      card.values[f].get_accessible()->set_name(label + " " + caption);
    }
  }

  const std::string saveText(texts.text(t::kSave));
  save_.set_label(saveText);
  // During a save the busy indicator takes the button's place. At other times the button is
  // visible, but can be pressed only when the state offers a save.
  save_.set_visible(!state_->saving());
  saving_.setBusy(state_->saving());
  save_.set_sensitive(state_->saveOffered());
}

// Updates the button's face on each call, but rebuilds the menu only when its content has to
// change.
void MacdProfileSettingsScreen::renderChooser(const texts::AppLocalizations& texts) {
  const auto& data = state_->data();
  const std::string caption(texts.text(t::kChooser));
  chooserCaption_.set_text(caption);
  chooser_.get_accessible()->set_name(caption);
  chooser_.set_sensitive(state_->chooserEnabled());
  // Stays null when no preset is chosen or the key is not in the list; the face, its description
  // and the tooltip are then empty.
  const MacdPresetRecord* shown =
      data.shownPresetKey ? findMacdPreset(data.presets, *data.shownPresetKey) : nullptr;
  std::string value;
  if (shown) {
    value = macdPresetName(texts, *shown);
    // A name A with summary B reads "A · B"; an empty summary leaves just "A", without the
    // separator.
    if (const auto summary = macdProfileSummary(texts, *shown); !summary.empty())
      value += " · " + summary;
  }
  chooserValue_.set_text(value);
  chooser_.get_accessible()->set_description(value);
  chooser_.set_tooltip_text(value);

  std::vector<std::string> keys;
  for (const auto& preset : data.presets) keys.push_back(preset.presetKey);
  // Keys are compared in order, together with the language. A poll that brings the same keys
  // leaves the rows alone, so an open menu keeps its focus and scroll position. On the first call
  // shownLanguage_ is empty and equals no language, so the menu is built then.
  if (keys == shownMenu_ && shownLanguage_ == texts.language()) return;
  shownMenu_ = keys;
  shownLanguage_ = texts.language();
  // get_children() returns a separate vector, so removing rows inside the loop does not disturb
  // it. The keys are replaced along with the rows to keep the indexes matched.
  for (auto* child : menuList_.get_children()) menuList_.remove(*child);
  menuKeys_ = keys;
  const std::string noise(texts.text(t::kNoise));
  const std::string bestFor(texts.text(t::kBestFor));
  for (const auto& preset : data.presets) {
    auto* row = Gtk::make_managed<Gtk::ListBoxRow>();
    row->set_name("macd-preset:" + preset.presetKey);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    box->set_margin_top(10);
    box->set_margin_bottom(10);
    box->set_margin_start(8);
    box->set_margin_end(8);
    const auto name = macdPresetName(texts, preset);
    box->pack_start(*menuLine("<span weight=\"600\">" + escaped(name) + "</span>", false),
                    Gtk::PACK_SHRINK);
    box->pack_start(*menuLine(escaped(macdProfileSummary(texts, preset)), false), Gtk::PACK_SHRINK);
    box->pack_start(*menuLine(escaped(macdPresetDescription(texts, preset)), true),
                    Gtk::PACK_SHRINK);
    box->pack_start(
        *menuLine(escaped(noise + ": " + macdNoiseLabel(texts, preset.noiseLevel) + " · " +
                          bestFor + ": " + macdPresetSuggestedUse(texts, preset)),
                  true),
        Gtk::PACK_SHRINK);
    row->add(*box);
    // The row's content is several labels, so the name and summary are also given to screen
    // readers on the row itself.
    row->get_accessible()->set_name(name);
    row->get_accessible()->set_description(macdProfileSummary(texts, preset));
    menuList_.append(*row);
  }
  menuList_.show_all();
}

// Shows the preparation status: icon, coloured line, progress, error and results. Any code but
// READY and FAILED keeps the orange colour and the synchronizing icon set first.
void MacdProfileSettingsScreen::renderCard(const texts::AppLocalizations& texts) {
  const auto& data = state_->data();
  const auto code = macdPreparationCode(data.status);
  const auto colours = common::ui::colorSetOf(*this);
  common::Argb colour = kOrange;
  const char* icon = "emblem-synchronizing-symbolic";
  if (code == "READY") {
    // Ready takes the colour of a rising price and failure that of a falling one, so both follow
    // the chart colours in force.
    colour = common::upColor(colours, kGreen, kRed);
    icon = "emblem-ok-symbolic";
  } else if (code == "FAILED") {
    colour = common::downColor(colours, kGreen, kRed);
    icon = "dialog-error-symbolic";
  }
  statusIcon_.set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  const auto line = macdPreparationLine(texts, data.status);
  statusLine_.set_markup("<span foreground=\"" + common::ui::markupColour(colour) + "\">" +
                         escaped(line) + "</span>");
  // The percentage and the bar appear only during preparation; their old values stay in the hidden
  // widgets.
  const bool preparing = state_->preparing();
  percent_.set_visible(preparing);
  bar_.set_visible(preparing);
  if (preparing) {
    percent_.set_text(macdProgressText(data.progress));
    bar_.set_fraction(macdProgressFraction(data.progress));
    bar_.get_accessible()->set_name(line);
  }
  // Both conditions are needed: the status must be a failure, and errorCode is optional and is
  // dereferenced below only under this flag.
  const bool showError = code == "FAILED" && data.errorCode;
  errorLine_.set_visible(showError);
  if (showError)
    errorLine_.set_markup(
        "<span foreground=\"" + common::ui::markupColour(colour) + "\">" +
        escaped(texts::localizeErrorMessage(texts, core::apiError(*data.errorCode))) + "</span>");
  results_.set_text(macdResultsLine(texts, data));
}

}  // namespace macd::ui
