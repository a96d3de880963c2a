/*
 * Draws the setup page from a state object and writes each edit back to it, so the widgets hold no
 * settings of their own. A control's handler calls a setter on state_, the state's observer queues
 * a rebuild, and replaceBody() then picks an error, a loading sign, a note or the form. Because
 * the whole body is replaced, handlers capture values and this, not references to locals of the
 * build. The constructor shows the first body before the document is asked for, and both idle
 * callbacks must be cut when the page is destroyed.
 */
#include "analytics/smc/ui/company/company_smc_setup_screen.h"

#include <fmt/format.h>

#include "analytics/smc/company/company_smc_texts.h"
#include "analytics/smc/settings/smc_rule_labels.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "analytics/smc/smc_requests.h"
#include "analytics/smc/ui/settings/smc_settings_parts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/texts/app_localizations.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/navigator.h"

namespace smc::ui {
namespace {

namespace ct = company_texts;
using nlohmann::json;

// Each entry serves as the setting's key, the key of its label and the tail of its widget name, as
// in company_smc_require_sweep.
constexpr const char* kRuleSwitches[] = {"require_sweep", "require_zone", "ema_filter"};

// Makes a new line on each call, because a GTK widget can sit in only one parent.
Gtk::Widget* divider() {
  auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL);
  line->set_margin_top(16);
  line->set_margin_bottom(16);
  return line;
}

// Builds a tick box that reports only changes made after it is built: the starting state is set
// before the handler is connected, so a rebuild does not write the value back and start another
// rebuild.
Gtk::CheckButton* checkRow(const std::string& key, const std::string& title, bool on,
                           std::function<void(bool)> changed) {
  auto* check = Gtk::make_managed<Gtk::CheckButton>(title);
  check->set_name(key);
  check->set_active(on);
  check->get_accessible()->set_name(title);
  check->signal_toggled().connect(
      [check, changed = std::move(changed)] { changed(check->get_active()); });
  return check;
}

// Turns the texts into JSON strings, so that selector() can compare and store them in the same
// type as the settings.
std::vector<json> asJson(const std::vector<std::string>& list) {
  return {list.begin(), list.end()};
}
// The element type decides the JSON type: a list of int gives JSON integers and a list of double
// gives JSON floats, and the chosen entry is stored in that form.
template <typename T>
std::vector<json> numbersAsJson(const std::vector<T>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

// The language is read once and kept for the page's life; it must be initialised before state_,
// which takes it. The message callback holds the scope by reference, so the scope has to outlive
// the page.
CompanySmcSetupScreen::CompanySmcSetupScreen(common::ui::AppScope& scope)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session), language_,
             [&scope](const std::string& text) {
               common::ui::MessageBarMessage message;
               message.text = text;
               scope.messageBar.show(std::move(message));
             }),
      header_("company_smc_header", [&nav = scope.navigator] { nav.pop(); }) {
  set_name("company_smc_setup");
  set_hexpand(true);
  set_vexpand(true);
  header_.setTitle(std::string(ct::kTitle.form(language_)), common::ui::localizationsOf(scope));
  pack_start(header_, Gtk::PACK_SHRINK);
  scroller_.set_name("company_smc_body");
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  holder_.set_border_width(16);
  common::ui::addScrolled(scroller_, holder_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
  // Observing starts before the load is queued, so the change that brings the document in is not
  // missed.
  changes_ = state_.observe([this] { scheduleRender(); });
  render();
  // The document is read once, after the page's first frame.
  start_ = Glib::signal_idle().connect([this] {
    state_.loadCompanySmcSetup();
    // Returning false removes the idle source after one run.
    return false;
  });
}

// The idle callbacks are plain lambdas holding this, which sigc does not cut by itself; one still
// queued would otherwise run on a destroyed page.
CompanySmcSetupScreen::~CompanySmcSetupScreen() {
  start_.disconnect();
  pending_.disconnect();
}

// Merges changes: while a rebuild is queued, further calls return at once. Three settings changed
// in one handler therefore give one rebuild, which reads the state as it stands by then.
void CompanySmcSetupScreen::scheduleRender() {
  // After the handler that changed the copy: the control that ran it goes with the rebuild.
  if (pending_.connected()) return;
  pending_ = Glib::signal_idle().connect([this] {
    render();
    return false;
  });
}

// Controls are given the same company_smc_ names at every build, which lets the focused one be
// found again among the new widgets. A name that changed between builds would lose that link.
void CompanySmcSetupScreen::render() {
  cards::ui::keepingFocus(holder_, [this] { replaceBody(); }, {.keyPrefix = "company_smc_"});
}

// Replaces the page's single child. The order of the cases matters: an error wins even when a
// document is held, and the payload is tested for null before it is dereferenced.
void CompanySmcSetupScreen::replaceBody() {
  for (auto* child : holder_.get_children()) holder_.remove(*child);  // managed: gone
  Gtk::Widget* body = nullptr;
  const auto centred = [](Gtk::Widget* w) {
    w->set_halign(Gtk::ALIGN_CENTER);
    w->set_valign(Gtk::ALIGN_CENTER);
    w->set_vexpand(true);
    return w;
  };
  if (state_.errorText()) {
    auto* text = smcTextLine(*state_.errorText());
    text->set_name("company_smc_error");
    body = centred(text);
  } else if (!state_.payload()) {
    body = centred(cards::ui::busyIndicator("company_smc_loading", 24));
  } else if (!state_.payload()->platformEnabled()) {
    auto* note = smcTextLine(std::string(ct::kUnavailable.form(language_)));
    note->set_name("company_smc_unavailable");
    note->set_justify(Gtk::JUSTIFY_CENTER);
    body = centred(note);
  } else {
    body = form();
  }
  holder_.pack_start(*body, Gtk::PACK_EXPAND_WIDGET);
  holder_.show_all();
}

// Builds a captioned combo for one setting. Rows are identified by their index in entries, and
// labelOf only supplies the shown text, so what is stored is the JSON value itself and not its
// label.
Gtk::Widget* CompanySmcSetupScreen::selector(
    const std::string& key, const std::string& label, const std::vector<json>& choices,
    const std::function<std::string(const json&)>& labelOf) {
  const auto& value = companySmcValue(state_.settings(), key);
  std::vector<json> entries = choices;
  // The first match wins, since the loop ends as soon as selected is filled; duplicates further
  // down are ignored.
  std::optional<std::size_t> selected;
  for (std::size_t i = 0; i < entries.size() && !selected; ++i)
    if (smcValuesMatch(entries[i], value)) selected = i;
  // A held value none of the choices names shows as an entry of its own, so the page never
  // claims a choice the working copy does not hold.
  if (!selected && !value.is_null()) {
    // With three choices and a fourth value held, the held one lands at index 3 and becomes the
    // selected row. A null value adds no entry.
    entries.push_back(value);
    selected = entries.size() - 1;
  }
  auto* field = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* caption = smcTextLine(label);
  auto* combo = Gtk::make_managed<Gtk::ComboBoxText>();
  combo->set_name("company_smc_" + key);
  caption->set_mnemonic_widget(*combo);
  common::ui::nameCombo(*combo, label);
  for (std::size_t i = 0; i < entries.size(); ++i)
    combo->append(std::to_string(i), labelOf(entries[i]));
  // The row is set before the handler is connected, so showing the current value does not count as
  // a choice. An empty list gets no active row and a greyed combo.
  if (!entries.empty()) combo->set_active(static_cast<int>(selected.value_or(0)));
  combo->set_sensitive(!entries.empty());
  // entries and selected are copied into the handler, as the locals are gone by the time a row is
  // picked. The index is -1 when no row is active, hence the range check.
  combo->signal_changed().connect([this, combo, entries, selected, key] {
    const int index = combo->get_active_row_number();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    // Picking the row that is already held writes nothing. The index stays right because a stored
    // change rebuilds the combo with a new one.
    if (selected && *selected == static_cast<std::size_t>(index)) return;
    state_.setCompanySmcSetting(key, entries[index]);
  });
  field->pack_start(*caption, Gtk::PACK_SHRINK);
  field->pack_start(*combo, Gtk::PACK_SHRINK);
  return field;
}

// Builds the form from the working copy as it is now. It dereferences the payload without a check,
// so it may be called only from the last case of replaceBody(). Sections that depend on another
// setting are simply left out and come back at a later rebuild.
Gtk::Widget* CompanySmcSetupScreen::form() {
  const auto& settings = state_.settings();
  const auto& choices = state_.choices();
  const auto& payload = *state_.payload();
  // Passed to every rule label below, so the labels are made anew when the period changes.
  const int n = companySmcEmaPeriod(settings);
  // The list of EMA timeframes is worked out from this one, so changing the timeframe can alter
  // that selector at the next build, or remove it.
  const auto tf = smcTextForm(companySmcValue(settings, "timeframe"));
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  column->set_name("company_smc_form");
  column->set_size_request(480, -1);
  column->set_halign(Gtk::ALIGN_START);

  const auto banner = companySmcBanner(choices, settings, language_, common::ui::colorSetOf(*this));
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  box->set_name("company_smc_banner");
  box->set_border_width(10);
  box->set_margin_bottom(8);
  const auto colour = common::ui::cssColour(banner.colour);
  // The banner's one colour is used three ways: full for the title, at 0.5 for the border and at
  // 0.1 for the fill. Doubled braces come out of the format call as single CSS braces.
  common::ui::setWidgetCss(*box,
                           fmt::format("* {{ border-radius: 8px; border: 1px solid alpha({0}, 0.5);"
                                       " background-color: alpha({0}, 0.1); }}",
                                       colour));
  auto* title = Gtk::make_managed<Gtk::Label>();
  // The title goes in as markup, so it is escaped; a bare & or < would make the markup invalid.
  title->set_markup("<span foreground='" + common::ui::markupColour(banner.colour) + "'><b>" +
                    Glib::Markup::escape_text(banner.title) + "</b></span>");
  title->set_xalign(0);
  box->pack_start(*title, Gtk::PACK_SHRINK);
  auto* body = smcTextLine(banner.body);
  body->set_name("company_smc_banner_body");
  common::ui::setWidgetCss(*body, "* { font-size: smaller; }");
  box->pack_start(*body, Gtk::PACK_SHRINK);
  column->pack_start(*box, Gtk::PACK_SHRINK);

  // Comparing with true holds only for a JSON boolean true. A null, a text or the number 1 shows
  // the switch as off, and the same goes for the other switches of the form.
  column->pack_start(
      *smcSwitchRow("company_smc_enabled", std::string(ct::kAlertsSwitch.form(language_)), "",
                    companySmcValue(settings, "enabled") == true,
                    [this](bool on) { state_.setCompanySmcSetting("enabled", on); }),
      Gtk::PACK_SHRINK);

  auto* rule = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  rule->set_margin_top(8);
  const auto itself = [](const json& v) { return smcTextForm(v); };
  rule->pack_start(*selector("timeframe", smcRuleSettingLabel(language_, "timeframe", n),
                             asJson(companySmcTimeframes(choices)), itself),
                   Gtk::PACK_SHRINK);
  if (const auto ema = companySmcEmaTimeframes(choices, tf); !ema.empty())
    rule->pack_start(*selector("ema_timeframe", smcRuleSettingLabel(language_, "ema_timeframe", n),
                               asJson(ema), itself),
                     Gtk::PACK_SHRINK);
  if (const auto periods = companySmcEmaPeriods(choices); !periods.empty()) {
    const std::string prefix(ct::kEmaLabelPrefix.form(language_));
    rule->pack_start(*selector("ema_period", smcRuleSettingLabel(language_, "ema_period", n),
                               numbersAsJson(periods),
                               [prefix](const json& v) { return prefix + smcTextForm(v); }),
                     Gtk::PACK_SHRINK);
  }
  // Wraps a number format as a label function. The fallback is needed because selector() may add a
  // held value that is not a number, on which get<double>() would throw.
  const auto numberLabel = [](std::string (*format)(double)) {
    return [format](const json& v) {
      return v.is_number() ? format(v.get<double>()) : smcTextForm(v);
    };
  };
  for (const auto* key : {"swing_bars", "sweep_lookback", "min_stop_pct", "target_r"}) {
    const std::string name(key);
    // The format goes by key: min_stop_pct as a percentage, target_r as R, and the two bar
    // settings as plain counts.
    auto format = name == "min_stop_pct" ? &companySmcPercentLabel
                  : name == "target_r"   ? &companySmcRLabel
                                         : &companySmcCountLabel;
    rule->pack_start(
        *selector(name, smcRuleSettingLabel(language_, name, n),
                  numbersAsJson(companySmcRangeChoices(choices, name, companySmcRangeStep(name))),
                  numberLabel(format)),
        Gtk::PACK_SHRINK);
  }
  for (const auto* key : kRuleSwitches) {
    const std::string name(key);
    rule->pack_start(
        *smcSwitchRow("company_smc_" + name, smcRuleSettingLabel(language_, name, n), "",
                      companySmcValue(settings, name) == true,
                      [this, name](bool on) { state_.setCompanySmcSetting(name, on); }),
        Gtk::PACK_SHRINK);
  }
  // Offered only while the copy differs from the standard settings, so it goes away with the
  // rebuild once they are restored.
  if (!isCompanySmcStandard(settings)) {
    auto* defaults = Gtk::make_managed<Gtk::Button>(std::string(ct::kUseStandard.form(language_)));
    defaults->set_name("company_smc_defaults");
    defaults->set_relief(Gtk::RELIEF_NONE);
    defaults->set_halign(Gtk::ALIGN_START);
    defaults->signal_clicked().connect([this] { state_.useStandardSettings(); });
    rule->pack_start(*defaults, Gtk::PACK_SHRINK);
  }
  column->pack_start(*rule, Gtk::PACK_SHRINK);

  auto* events = smcHeading(std::string(texts::kEventsHeading.form(language_)));
  events->set_margin_top(8);
  events->set_margin_bottom(6);
  column->pack_start(*events, Gtk::PACK_SHRINK);
  auto* chips = Gtk::make_managed<Gtk::FlowBox>();
  chips->set_name("company_smc_events");
  chips->set_selection_mode(Gtk::SELECTION_NONE);
  chips->set_row_spacing(8);
  chips->set_column_spacing(8);
  chips->set_max_children_per_line(6);
  for (const auto kind : kSmcEventKinds) {
    const std::string event(smcEventCode(kind));
    auto* chip = Gtk::make_managed<Gtk::ToggleButton>(smcEventLabel(language_, event));
    chip->set_name("company_smc_event_" + event);
    common::ui::styleAsSegment(*chip);
    // Set before the toggle handler is connected, for the same reason as in checkRow().
    chip->set_active(companySmcEventOn(settings, event));
    chip->signal_toggled().connect(
        [this, chip, event] { state_.setEventOn(event, chip->get_active()); });
    chips->add(*chip);
  }
  // FlowBox wraps each chip in a child that can take focus itself; switching that off makes Tab
  // land on the chip directly.
  for (auto* child : chips->get_children()) child->set_can_focus(false);
  column->pack_start(*chips, Gtk::PACK_SHRINK);

  column->pack_start(*divider(), Gtk::PACK_SHRINK);
  column->pack_start(*smcHeading(std::string(ct::kAudienceHeading.form(language_))),
                     Gtk::PACK_SHRINK);
  // The group rows exist only while this is off. Ticking it hides them at the next build but does
  // not itself write to the groups.
  const bool all = companySmcValue(settings, "audience_all") == true;
  column->pack_start(
      *checkRow("company_smc_audience_all", std::string(ct::kAllMembers.form(language_)), all,
                [this](bool on) { state_.setCompanySmcSetting("audience_all", on); }),
      Gtk::PACK_SHRINK);
  if (!all)
    for (const auto& group : companySmcGroups(payload)) {
      // The id is copied into the handler, because group is a reference that ends with the loop.
      auto* row = checkRow("company_smc_group_" + std::to_string(group.id), group.name,
                           companySmcGroupOn(settings, group.id),
                           [this, id = group.id](bool on) { state_.setGroupOn(id, on); });
      row->set_margin_start(16);
      column->pack_start(*row, Gtk::PACK_SHRINK);
    }
  column->pack_start(*divider(), Gtk::PACK_SHRINK);
  // While Telegram is not ready, the switch shows off with a note, even if the copy holds true.
  // Only the display is forced; the held value is left as it is.
  const bool ready = payload.telegramReady();
  column->pack_start(*smcSwitchRow(
                         "company_smc_telegram", std::string(ct::kTelegramSwitch.form(language_)),
                         ready ? "" : std::string(ct::kTelegramNotReady.form(language_)),
                         ready && companySmcValue(settings, "telegram") == true,
                         [this](bool on) { state_.setCompanySmcSetting("telegram", on); }, ready),
                     Gtk::PACK_SHRINK);
  auto* save = Gtk::make_managed<Gtk::Button>(std::string(texts::kSave.form(language_)));
  save->set_name("company_smc_save");
  save->get_style_context()->add_class("suggested-action");
  save->set_margin_top(16);
  save->set_halign(Gtk::ALIGN_START);
  // Read when the form is built, so the button follows a running save only through a rebuild.
  save->set_sensitive(!state_.saving());
  save->signal_clicked().connect([this] { state_.saveCompanySmcSetupFromScreen(); });
  column->pack_start(*save, Gtk::PACK_SHRINK);
  return column;
}

}  // namespace smc::ui
