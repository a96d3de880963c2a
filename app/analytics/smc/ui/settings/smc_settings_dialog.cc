/*
 * Builds the settings dialog as a drawing of its state object. Controls write into the state, the
 * state reports a change, and an idle callback then redraws from it. The settings view is rebuilt
 * whole on each redraw, while the all-coins view is built once and kept until the settings view is
 * drawn again. Scroll position, focus and the guide's open state are therefore carried across a
 * rebuild by hand. Saving closes the dialog through the host with a result that tells the opener
 * to run its callback.
 */
#include "analytics/smc/ui/settings/smc_settings_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "analytics/smc/settings/smc_alert_line.h"
#include "analytics/smc/settings/smc_backtest_banner.h"
#include "analytics/smc/settings/smc_check_status.h"
#include "analytics/smc/settings/smc_rule_dropdowns.h"
#include "analytics/smc/settings/smc_rule_labels.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "analytics/smc/ui/all_coins/smc_setups_view.h"
#include "analytics/smc/ui/settings/smc_settings_parts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace smc::ui {
namespace {

constexpr int kSettingsWidth = 520;
constexpr int kAllCoinsWidth = 640;
constexpr const char* kRuleSwitches[] = {"require_sweep", "require_zone", "ema_filter"};

}  // namespace

// The state gets a callback that closes the dialog with kSaved, which is how the opener tells a
// save from any other way of closing.
SmcSettingsDialog::SmcSettingsDialog(common::ui::ModalHost& host, core::SessionApi api,
                                     ::texts::Language language)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      host_(host),
      texts_(::texts::localizationsFor(language)),
      state_(std::move(api), language, [this] { host_.close(std::string(kSaved)); }) {
  set_name("smc-settings-dialog");
  set_border_width(16);
  title_.set_markup(
      "<b>" + Glib::Markup::escape_text(std::string(texts::kDialogTitle.form(language))) + "</b>");
  title_.set_xalign(0);
  title_.set_margin_bottom(8);
  pack_start(title_, Gtk::PACK_SHRINK);
  pack_start(viewSlot_, Gtk::PACK_SHRINK);
  scroller_.set_name("smc-settings-body");
  // With no horizontal scrolling the form must fit the dialog's width. In height the scroller
  // follows the form up to 560 pixels, and beyond that it scrolls.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_propagate_natural_height(true);
  scroller_.set_max_content_height(560);
  common::ui::addScrolled(scroller_, holder_);
  body_.pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);

  close_.set_label(std::string(common::ui::control_texts::kClose.form(language)));
  close_.set_name("smc-close");
  close_.signal_clicked().connect([this] { host_.close(std::string("closed")); });
  save_.set_label(std::string(texts::kSave.form(language)));
  save_.set_name("smc-save");
  save_.get_style_context()->add_class("suggested-action");
  // The button only starts the save and does not close the dialog; closing is left to the callback
  // given to the state.
  save_.signal_clicked().connect([this] { state_.saveSmcSettingsFromDialog(); });
  actions_.set_margin_top(12);
  actions_.pack_end(save_, Gtk::PACK_SHRINK);
  actions_.pack_end(close_, Gtk::PACK_SHRINK);
  pack_start(actions_, Gtk::PACK_SHRINK);

  // Observing comes before loading, so that no change made by the load is missed. The render in
  // between gives the dialog a body to show at once. show_all belongs here and not in render,
  // where it would bring back a scroller or Save button that the current view hides.
  changes_ = state_.observe([this] { scheduleRender(); });
  render();
  show_all();
  state_.loadSmcSettings();
}

// The queued idle callback holds a bare pointer to this dialog, and a sigc connection does not
// disconnect when it is destroyed. Without this line the callback could run on a dialog that is
// gone.
SmcSettingsDialog::~SmcSettingsDialog() { pending_.disconnect(); }

void SmcSettingsDialog::scheduleRender() {
  // Never inside a control's own signal: the control may be one that goes.
  if (pending_.connected()) return;
  // Changes that arrive before the main loop is idle share this one redraw. Returning false
  // removes the callback after its single run.
  pending_ = Glib::signal_idle().connect([this] {
    render();
    return false;
  });
}

// The built view is empty at first, so the first render makes the row. After that it is made again
// only when the view differs, and ordinary setting changes leave it alone.
void SmcSettingsDialog::renderViewSelector() {
  // A segment row knows the segment chosen when it was made: made again for each view.
  if (builtView_ == state_.view()) return;
  // Stored before the rebuild because replaceViewSelector reads it to mark the chosen segment.
  builtView_ = state_.view();
  cards::ui::keepingFocus(viewSlot_, [this] { replaceViewSelector(); }, {.keyPrefix = "smc-"});
}

void SmcSettingsDialog::replaceViewSelector() {
  for (auto* child : viewSlot_.get_children()) gtk_widget_destroy(child->gobj());
  const auto language = state_.language();
  // The order of the two segments carries meaning: index 0 is the settings view and index 1 all
  // coins. The chosen index and the callback below both rely on it, so a reordering must change
  // all three.
  auto* views = common::ui::segmentedChoice(
      "smc-view",
      {{"settings", "preferences-system-symbolic",
        std::string(texts::kViewSettings.form(language))},
       {"all", "view-list-symbolic", std::string(texts::kViewAll.form(language))}},
      builtView_ == SmcDialogView::Settings ? 0 : 1, [this](std::size_t index) {
        state_.setView(index == 0 ? SmcDialogView::Settings : SmcDialogView::AllCoins);
      });
  views->set_halign(Gtk::ALIGN_START);
  views->set_margin_bottom(8);
  viewSlot_.pack_start(*views, Gtk::PACK_SHRINK);
  viewSlot_.show_all();
}

// Redraws everything that depends on the state. It is called directly once by the constructor and
// from then on by the idle callback.
void SmcSettingsDialog::render() {
  // Clearing the connection first lets a change reported during this render queue another one.
  // Otherwise scheduleRender would still see the running callback as connected and drop the
  // change.
  pending_.disconnect();
  renderViewSelector();
  if (state_.view() == SmcDialogView::AllCoins)
    renderAllCoins();
  else
    renderSettings();
  // Save belongs to the settings view alone; in the other view it is hidden, whatever canSave
  // says.
  save_.set_visible(state_.view() == SmcDialogView::Settings);
  save_.set_sensitive(state_.canSave());
}

// Hides the form without destroying it and shows the setups view in the same body box. The form
// stays in its holder until renderSettings replaces it.
void SmcSettingsDialog::renderAllCoins() {
  set_size_request(kAllCoinsWidth, -1);
  scroller_.hide();
  // Later state changes must not rebuild the list while it is on show, so an existing view is kept
  // as it is.
  if (allCoins_) return;
  allCoins_ = std::make_unique<SmcSetupsView>(state_.api(), texts_, &host_);
  // GTK reports a height of 1 for a widget that has not been laid out, so 720 stands in for it.
  // The view asks for 60 percent of the height: a 1000 pixel host gives 600, and the fallback
  // gives 432.
  const int windowHeight = host_.get_allocated_height() > 1 ? host_.get_allocated_height() : 720;
  allCoins_->set_size_request(-1, static_cast<int>(windowHeight * 0.6));
  body_.pack_start(*allCoins_, Gtk::PACK_EXPAND_WIDGET);
  allCoins_->show_all();
}

// Swaps the whole form for a new one, also when a single setting has changed. This keeps parts
// that depend on each other, such as the banner, the check line and the rule labels, in step with
// the settings.
void SmcSettingsDialog::renderSettings() {
  set_size_request(kSettingsWidth, -1);
  allCoins_.reset();  // a new state each time the view is shown
  // The rebuilt form keeps the focused control and the scroll position; the focus goes back
  // once the new form has its places, so that it lands and the view stays.
  const double scrolled = scroller_.get_vadjustment()->get_value();
  // The scroll value is captured before the old form goes, because an adjustment moves with its
  // content. It is applied twice, in replaceForm and again in the before hook, since an adjustment
  // limits a value to the range it has at that moment and the new form may not have been measured
  // yet.
  cards::ui::keepingFocus(
      holder_, [this, scrolled] { replaceForm(scrolled); },
      {.whenMapped = true,
       .before = [this, scrolled] { scroller_.get_vadjustment()->set_value(scrolled); },
       .keyPrefix = "smc-"});
}

// Fills the holder with one of three things: the form when settings are there, else the error,
// else the busy sign. Settings win over an error, so when both are present the form stays and
// settingsColumn puts the error at its end.
void SmcSettingsDialog::replaceForm(double scrolled) {
  // Must run before the old form is destroyed, as the expander itself holds the open state. When
  // the holder has no guide, as under the busy sign or an error, the cast gives null and the
  // remembered value stands.
  if (auto* guide = dynamic_cast<Gtk::Expander*>(common::ui::findNamedWidget(holder_, "smc-guide")))
    guideOpen_ = guide->get_expanded();

  Gtk::Widget* column = nullptr;
  if (const auto& settings = state_.settings()) {
    column = settingsColumn(*settings);
  } else if (const auto& error = state_.errorText()) {
    auto* label = Gtk::make_managed<Gtk::Label>(*error);
    label->set_name("smc-load-error");
    label->set_line_wrap(true);
    label->set_margin_top(24);
    label->set_margin_bottom(24);
    label->set_margin_start(24);
    label->set_margin_end(24);
    column = label;
  } else {
    auto* spinner = cards::ui::busyIndicator("smc-settings-loading", 32);
    spinner->set_margin_top(24);
    spinner->set_margin_bottom(24);
    column = spinner;
  }
  // Managed: destroying the old form takes it out and frees it.
  for (auto* child : holder_.get_children()) gtk_widget_destroy(child->gobj());
  holder_.pack_start(*column, Gtk::PACK_SHRINK);
  // Shows the new widgets, and also the scroller itself, which renderAllCoins hides.
  scroller_.show_all();
  scroller_.get_vadjustment()->set_value(scrolled);
}

// Puts the form together from top to bottom and returns a managed column, which the caller must
// place in a container. The personal alerts flag decides on the alerts, events and history; the
// custom settings flag decides on the rule block, independently of the first.
Gtk::Widget* SmcSettingsDialog::settingsColumn(const SmcSettings& settings) {
  const auto language = state_.language();
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_name("smc-settings-form");
  column->set_margin_end(12);  // clear of the scroll bar
  auto* guide = smcReadingGuide(language);
  guide->set_expanded(guideOpen_);
  column->pack_start(*guide, Gtk::PACK_SHRINK);
  column->pack_start(
      *smcBacktestBannerView(smcBacktestBanner(settings, language, common::ui::colorSetOf(*this)),
                             [this] { state_.applyStandardSettings(); }),
      Gtk::PACK_SHRINK);
  // Only a value equal to false turns the personal part off, and the custom settings test below
  // works the same way. The switches are stricter: they show on only for a value equal to true.
  const bool personal = smcValue(settings, "personal_alerts") != false;
  if (personal) {
    column->pack_start(*alertsBlock(settings), Gtk::PACK_SHRINK);
  } else {
    auto* note = smcTextLine(std::string(texts::kAlertsInPersonal.form(language)));
    note->set_name("smc-alerts-in-personal");
    note->set_margin_top(8);
    note->set_margin_bottom(8);
    column->pack_start(*note, Gtk::PACK_SHRINK);
  }
  if (smcValue(settings, "custom_settings") != false)
    column->pack_start(*ruleBlock(settings), Gtk::PACK_SHRINK);
  if (personal) column->pack_start(*eventsAndHistory(settings), Gtk::PACK_SHRINK);
  if (const auto& error = state_.errorText()) {
    auto* label = smcTextLine(*error);
    label->set_name("smc-save-error");
    label->set_margin_top(8);
    common::ui::setWidgetCss(*label, "* { color: @vantyr_error; }");
    column->pack_start(*label, Gtk::PACK_SHRINK);
  }
  return column;
}

// The alerts switch, followed by the line on the last check when smcCheckStatus has something to
// say.
Gtk::Widget* SmcSettingsDialog::alertsBlock(const SmcSettings& settings) {
  const auto language = state_.language();
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  block->pack_start(*smcSwitchRow("smc-setting-enabled", std::string(texts::kAlerts.form(language)),
                                  std::string(texts::kAlertsSubtitle.form(language)),
                                  smcValue(settings, "enabled") == true,
                                  [this](bool on) { state_.setSmcSetting("enabled", on); }),
                    Gtk::PACK_SHRINK);
  // The status is worked out from the edited settings together with the enabled value the state
  // keeps from loading, so the two can differ while the member edits.
  if (const auto status = smcCheckStatus(settings, state_.loadedEnabled(), language)) {
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    line->set_name("smc-check-status");
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name(status->overdue ? "dialog-warning-symbolic" : "alarm-symbolic",
                             Gtk::ICON_SIZE_MENU);
    icon->set_pixel_size(14);
    common::ui::markDecorative(*icon);
    auto* text = smcTextLine(status->text);
    text->get_style_context()->add_class("caption");
    if (status->overdue) {
      const auto warning = resolveTokenColour(common::ui::colorSetOf(*this),
                                              common::ChartColor::Warning, 0xFFFF9800);
      // Doubled braces are how fmt writes a literal brace, so the result is a plain CSS rule with
      // the colour filled in. Icon and text share it, so an overdue check stands out as a whole.
      const auto css = fmt::format("* {{ color: {}; }}", common::ui::cssColour(warning));
      common::ui::setWidgetCss(*icon, css);
      common::ui::setWidgetCss(*text, css);
    } else {
      icon->get_style_context()->add_class("dim-label");
    }
    line->pack_start(*icon, Gtk::PACK_SHRINK);
    line->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    block->pack_start(*line, Gtk::PACK_SHRINK);
  }
  return block;
}

// One labelled combo for each key that smcRuleDropdownKeys gives for these settings, then the
// fixed switches. The list of keys is asked for again on each rebuild, so a changed setting can
// bring or remove a dropdown.
Gtk::Widget* SmcSettingsDialog::ruleBlock(const SmcSettings& settings) {
  const auto language = state_.language();
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  block->set_margin_top(8);
  for (const auto key : smcRuleDropdownKeys(settings)) {
    auto dropdown = smcRuleDropdown(settings, key, language);
    auto* field = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    // The field's name carries the state's revision and so can differ between rebuilds. The
    // combo's own name does not, which lets the same control be found again by name in the new
    // form.
    field->set_name("smc-dropdown-" + dropdown.key + "-" + std::to_string(state_.revision()));
    auto* label = smcTextLine(dropdown.label);
    auto* combo = Gtk::make_managed<Gtk::ComboBoxText>();
    combo->set_name("smc-setting-" + dropdown.key);
    label->set_mnemonic_widget(*combo);
    common::ui::nameCombo(*combo, dropdown.label);
    for (std::size_t i = 0; i < dropdown.entries.size(); ++i)
      combo->append(std::to_string(i), dropdown.entries[i].label);
    // The selection is set before the changed handler is connected, so filling the combo does not
    // write a setting back. With no selected entry the combo stays without an active row.
    if (dropdown.selected) combo->set_active(static_cast<int>(*dropdown.selected));
    combo->set_sensitive(!dropdown.entries.empty());
    // The dropdown is captured by value because the local one ends with this turn of the loop,
    // while the handler lives as long as the combo.
    combo->signal_changed().connect([this, combo, dropdown] {
      const int index = combo->get_active_row_number();
      // A combo without an active row reports -1, and that must be caught before the index is
      // turned into an unsigned one.
      if (index < 0 || static_cast<std::size_t>(index) >= dropdown.entries.size()) return;
      // Choosing the entry that was selected when the form was built is not an edit, so the state
      // is left alone and no needless rebuild follows.
      if (dropdown.selected && *dropdown.selected == static_cast<std::size_t>(index)) return;
      state_.setSmcSetting(dropdown.key, dropdown.entries[index].value);
    });
    field->pack_start(*label, Gtk::PACK_SHRINK);
    field->pack_start(*combo, Gtk::PACK_SHRINK);
    block->pack_start(*field, Gtk::PACK_SHRINK);
  }
  auto* switches = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  switches->set_margin_top(4);
  // The EMA period goes into the switch labels, so they name the period now set and follow it on
  // the next rebuild.
  const int n = smcEmaPeriodOf(smcValue(settings, "ema_period"));
  for (const auto* key : kRuleSwitches) {
    const std::string name(key);
    switches->pack_start(
        *smcSwitchRow("smc-setting-" + name, smcRuleSettingLabel(language, name, n), "",
                      smcValue(settings, name) == true,
                      [this, name](bool on) { state_.setSmcSetting(name, on); }),
        Gtk::PACK_SHRINK);
  }
  block->pack_start(*switches, Gtk::PACK_SHRINK);
  return block;
}

// Toggle chips for the events to be alerted, then the recent alerts. It is used only when personal
// alerts are on.
Gtk::Widget* SmcSettingsDialog::eventsAndHistory(const SmcSettings& settings) {
  const auto language = state_.language();
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  block->pack_start(*smcHeading(std::string(texts::kEventsHeading.form(language)), 8, 4),
                    Gtk::PACK_SHRINK);
  auto* chips = Gtk::make_managed<Gtk::FlowBox>();
  chips->set_name("smc-events");
  chips->set_selection_mode(Gtk::SELECTION_NONE);
  chips->set_row_spacing(6);
  chips->set_column_spacing(6);
  chips->set_homogeneous(false);
  chips->set_max_children_per_line(6);
  for (const auto& event : smcEventChoices(settings)) {
    auto* chip = Gtk::make_managed<Gtk::ToggleButton>(smcEventLabel(language, event));
    chip->set_name("smc-event-" + event);
    common::ui::styleAsSegment(*chip);  // chosen reads as chosen
    // Set before the toggled handler is connected, so that showing a stored choice does not count
    // as the member making one.
    chip->set_active(smcEventChosen(settings, event));
    chip->signal_toggled().connect(
        [this, chip, event] { state_.setEventChosen(event, chip->get_active()); });
    chips->add(*chip);
  }
  // The flow box's own children take no focus: Tab goes from chip to chip.
  for (auto* child : chips->get_children()) child->set_can_focus(false);
  block->pack_start(*chips, Gtk::PACK_SHRINK);
  block->pack_start(*smcHeading(std::string(texts::kHistoryHeading.form(language)), 16, 4),
                    Gtk::PACK_SHRINK);
  const auto& history = state_.history();
  if (history.empty()) {
    auto* empty = smcTextLine(std::string(texts::kHistoryEmpty.form(language)));
    empty->set_name("smc-history-empty");
    block->pack_start(*empty, Gtk::PACK_SHRINK);
  }
  // Takes entries from the front of the history, in the order the state holds them, up to the
  // limit. An empty history gives zero turns, which leaves only the line added above.
  const auto shown = std::min(history.size(), kSmcHistoryShown);
  for (std::size_t i = 0; i < shown; ++i) {
    auto* line = smcTextLine(smcAlertLine(language, history[i]));
    line->set_name("smc-history-line:" + std::to_string(i));
    line->get_style_context()->add_class("caption");
    line->set_margin_top(2);
    line->set_margin_bottom(2);
    block->pack_start(*line, Gtk::PACK_SHRINK);
  }
  return block;
}

void openSmcSettingsDialog(common::ui::ModalHost& host, const core::SessionApi& api,
                           ::texts::Language language, const std::string&, const std::string&,
                           std::function<void()> onSaved) {
  // The host takes ownership of the dialog. A close without a result leaves the optional empty,
  // which never equals kSaved, and the close button passes a different word, so neither runs
  // onSaved. An empty onSaved is allowed and skipped.
  host.present(common::ui::ModalKind::Dialog,
               std::make_unique<SmcSettingsDialog>(host, api, language),
               [onSaved = std::move(onSaved)](std::optional<std::string> result) {
                 if (result == SmcSettingsDialog::kSaved && onSaved) onSaved();
               });
}

}  // namespace smc::ui
