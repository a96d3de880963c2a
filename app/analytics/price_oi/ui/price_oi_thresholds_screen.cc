/*
 * Shows the label thresholds as an editable form and sends edits, saves and resets to a state
 * object that does the work. A change in the state or the locale leads to render(), which picks
 * between the spinner and the form, rebuilds the form if its content is out of date, and then
 * refreshes messages and sensitivity. Typing takes a shorter path: the entry's handler filters the
 * text, stores it in the state and refreshes in place. The form owns its widgets, and the field
 * and button lists merely point into it, so they are emptied whenever it is replaced.
 */
#include "analytics/price_oi/ui/price_oi_thresholds_screen.h"

#include <utility>

#include "analytics/price_oi/thresholds_texts.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/controls/wrapping_row.h"
#include "common/ui/shell/message_bar.h"

namespace price_oi::ui {
namespace {

namespace tt = thresholds_texts;

// Marks the read-only note, the guidance lines and the chip on customised timeframes.
constexpr common::Argb kAccent = 0xFF1E88E5;

// WRAP_WORD_CHAR breaks inside a word when the word alone is wider than the line, so a long
// translation cannot force the page wider.
Gtk::Label* line(const std::string& text, const std::string& name = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  if (!name.empty()) label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  return label;
}

// The text goes in as markup to carry the colour, so it is escaped first: a "&" or "<" in a
// translation would otherwise be parsed as markup.
Gtk::Label* accentLine(const std::string& text, const std::string& name = {}) {
  auto* label = line({}, name);
  label->set_markup("<span foreground=\"" + common::ui::markupColour(kAccent) + "\">" +
                    Glib::Markup::escape_text(text) + "</span>");
  return label;
}

// Builds the widget name of an entry, and the stem of its message label's name: timeframe "1h"
// gives "price-oi-threshold-1h-price" or "price-oi-threshold-1h-oi".
std::string fieldName(const std::string& timeframe, ThresholdField field) {
  return "price-oi-threshold-" + timeframe + (field == ThresholdField::Price ? "-price" : "-oi");
}

}  // namespace

admin::ui::SystemsMenuEntry thresholdsMenuEntry() {
  return {.key = "systems-price-oi",
          .title = &tt::kTitle,
          .subtitle = &tt::kEntrySubtitle,
          .icon = "preferences-system-symbolic",
          .page = [](common::ui::AppScope& scope, std::function<void()> onBack) {
            // Each opening of the page makes a new screen, and the caller owns it.
            return std::unique_ptr<Gtk::Widget>(
                std::make_unique<PriceOiThresholdsScreen>(scope, std::move(onBack)));
          }};
}

void addThresholdsScreen(admin::ui::SystemsMenuEntries& menu) {
  menu.entries.push_back(thresholdsMenuEntry());
}

std::string PriceOiThresholdsScreen::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// The order matters. The stack's children are shown before the first render(), because GtkStack
// will not switch to a hidden child. The state exists before it is observed, and the closing
// render() gives the page its first content without waiting for a notification.
PriceOiThresholdsScreen::PriceOiThresholdsScreen(common::ui::AppScope& scope,
                                                 std::function<void()> onBack,
                                                 std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      client_(client.value_or(scope.states.session.restClientOrShared())),
      header_("price-oi-thresholds", std::move(onBack)) {
  set_name("price-oi-thresholds");
  set_hexpand(true);
  set_vexpand(true);
  pack_start(header_, Gtk::PACK_SHRINK);
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  stack_.add(spinner_, "loading");
  // With no horizontal scrolling the form is held to the page's width, which is what makes its
  // labels wrap.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  stack_.add(scroller_, "form");
  pack_start(stack_, Gtk::PACK_EXPAND_WIDGET);
  show_all();

  state_ = std::make_unique<PriceOiThresholdsState>(
      core::SessionApi(scope_.states.session, client_),
      PriceOiThresholdsState::Window{
          .showSaved =
              [this] {
                common::ui::MessageBarMessage message;
                message.text = text(tt::kSaved);
                scope_.messageBar.show(std::move(message));
              },
          .showFailure =
              [this](const platform::Failure& failure) {
                const auto& l10n = common::ui::localizationsOf(scope_);
                common::ui::MessageBarMessage message;
                message.text = text(tt::kError) + ": " + texts::localizeErrorMessage(l10n, failure);
                scope_.messageBar.show(std::move(message));
              }});
  subscriptions_.push_back(state_->observe([this] { render(); }));
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  render();
}

// The observers go first because their callbacks call render(), which reads state_; none may run
// once the state is being torn down.
PriceOiThresholdsScreen::~PriceOiThresholdsScreen() {
  subscriptions_.clear();
  state_.reset();  // answers on their way are dropped
}

void PriceOiThresholdsScreen::render() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  header_.setTitle(text(tt::kTitle), l10n);
  // Only a load with no answer to show brings up the spinner; a reload keeps the present form. If
  // the first load ends without an answer, the form still appears, with its heading, explanation
  // and read-only note but no cards.
  const bool waiting = state_->loading() && !state_->answer();
  spinner_.setBusy(waiting);
  if (waiting) {
    stack_.set_visible_child("loading");
    return;
  }
  // Both shown values start empty, so the first pass that is not waiting builds the form. Later, a
  // notification with the same answer number and language skips this and leaves the entries and
  // the cursor alone.
  if (shownAnswer_ != state_->answerNumber() || shownLanguage_ != l10n.language()) {
    shownAnswer_ = state_->answerNumber();
    shownLanguage_ = l10n.language();
    buildForm();
  }
  stack_.set_visible_child("form");
  updateInPlace();
}

void PriceOiThresholdsScreen::buildForm() {
  // These lists hold raw pointers to widgets that die with the old form, so they are cleared
  // before it is replaced. The old form is also taken out of the scroller before it is destroyed.
  fields_.clear();
  buttons_.clear();
  if (form_) common::ui::removeScrolled(scroller_);
  form_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  form_->set_name("price-oi-thresholds-form");
  form_->set_border_width(16);
  auto* heading = line({}, "price-oi-thresholds-heading");
  heading->set_markup("<b>" + Glib::Markup::escape_text(text(tt::kHeading)) + "</b>");
  form_->pack_start(*heading, Gtk::PACK_SHRINK);
  form_->pack_start(*line(text(tt::kExplanation), "price-oi-thresholds-explanation"),
                    Gtk::PACK_SHRINK);
  const auto& answer = state_->answer();
  // No answer counts as not allowed to edit, so Save and Reset are left out until the service has
  // granted it.
  const bool canEdit = answer && answer->canEdit;
  if (!canEdit)
    form_->pack_start(*accentLine(text(tt::kReadOnly), "price-oi-thresholds-read-only"),
                      Gtk::PACK_SHRINK);
  if (answer)
    for (const auto& row : answer->timeframes)
      form_->pack_start(*timeframeCard(row), Gtk::PACK_SHRINK);
  if (canEdit) {
    auto* row = common::ui::wrappingRow(8, 8, "price-oi-thresholds-buttons");
    auto* save = Gtk::make_managed<Gtk::Button>(text(tt::kSave));
    save->set_name("price-oi-thresholds-save");
    save->get_style_context()->add_class("suggested-action");
    // The flag tells the two requests apart: false saves the fields, true resets to the defaults.
    save->signal_clicked().connect([this] { state_->submit(false); });
    auto* reset = Gtk::make_managed<Gtk::Button>(text(tt::kReset));
    reset->set_name("price-oi-thresholds-reset");
    reset->signal_clicked().connect([this] { state_->submit(true); });
    common::ui::addToRow(*row, *save);
    common::ui::addToRow(*row, *reset);
    buttons_ = {save, reset};
    form_->pack_start(*row, Gtk::PACK_SHRINK);
  }
  common::ui::addScrolled(scroller_, *form_);
  // The message labels opt out of show_all(), so they stay hidden here until updateInPlace() finds
  // something for them to say.
  form_->show_all();
}

// Stacks the title with its optional "changed" chip, the two fields at equal width, the defaults,
// and the guidance when the row has it. The placeholder keys, such as "price" or "pm", must match
// those in the text rows.
Gtk::Widget* PriceOiThresholdsScreen::timeframeCard(const ThresholdTimeframe& row) {
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name("price-oi-threshold-card-" + row.timeframe);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_border_width(12);
  frame->add(*column);
  auto* title = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* name = line({});
  name->set_markup("<b>" + Glib::Markup::escape_text(row.timeframe) + "</b>");
  title->pack_start(*name, Gtk::PACK_SHRINK);
  if (row.customised) {
    common::ui::AppChipConfig changed;
    changed.label = text(tt::kChanged);
    changed.color = kAccent;
    changed.emphasis = true;
    changed.key = "price-oi-threshold-" + row.timeframe + "-changed";
    title->pack_start(*Gtk::make_managed<common::ui::AppChip>(std::move(changed)),
                      Gtk::PACK_SHRINK);
  }
  column->pack_start(*title, Gtk::PACK_SHRINK);
  auto* pair = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  pair->set_homogeneous(true);
  pair->pack_start(*fieldColumn(row.timeframe, ThresholdField::Price), Gtk::PACK_EXPAND_WIDGET);
  pair->pack_start(*fieldColumn(row.timeframe, ThresholdField::Oi), Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*pair, Gtk::PACK_SHRINK);
  const auto language = common::ui::localizationsOf(scope_).language();
  const texts::TextParam defaults[] = {{"price", row.defaultPriceText}, {"oi", row.defaultOiText}};
  column->pack_start(*line(texts::fillPlaceholders(tt::kDefaults.form(language), defaults),
                           "price-oi-threshold-" + row.timeframe + "-defaults"),
                     Gtk::PACK_SHRINK);
  if (row.guidance) {
    const auto& g = *row.guidance;
    const texts::TextParam values[] = {
        {"pm", g.priceMedian}, {"pp", g.priceP80}, {"om", g.oiMedian}, {"op", g.oiP80}};
    column->pack_start(*accentLine(texts::fillPlaceholders(tt::kGuidance.form(language), values),
                                   "price-oi-threshold-" + row.timeframe + "-guidance"),
                       Gtk::PACK_SHRINK);
  }
  return frame;
}

Gtk::Widget* PriceOiThresholdsScreen::fieldColumn(const std::string& timeframe,
                                                  ThresholdField field) {
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  auto* caption = line(text(field == ThresholdField::Price ? tt::kPriceField : tt::kOiField));
  caption->get_style_context()->add_class("dim-label");
  column->pack_start(*caption, Gtk::PACK_SHRINK);
  auto* entry = Gtk::make_managed<Gtk::Entry>();
  entry->set_name(fieldName(timeframe, field));
  entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  entry->set_hexpand(true);
  entry->get_accessible()->set_name(caption->get_text());
  // Filled before the handler is connected, so putting the stored text in does not count as typing
  // and is not written back to the state.
  entry->set_text(state_->fieldText(timeframe, field));
  entry->signal_changed().connect([this, entry, timeframe, field] {
    // set_text() below emits "changed" again, which re-enters this handler; the flag makes the
    // nested calls return at once. If the filter keeps "1.5" of "1.5x", the outer call alone
    // stores "1.5". Position -1 puts the cursor after the last character.
    if (filtering_) return;
    const std::string typed = entry->get_text();
    const auto kept = filterThresholdInput(typed);
    if (kept != typed) {
      // The rest of what was typed is dropped where it was typed.
      filtering_ = true;
      entry->set_text(kept);
      entry->set_position(-1);
      filtering_ = false;
    }
    state_->setFieldText(timeframe, field, kept);
    // Refreshed directly, so the message follows the keystroke without relying on a notification
    // from the state.
    updateInPlace();
  });
  column->pack_start(*entry, Gtk::PACK_SHRINK);
  auto* message = line({}, fieldName(timeframe, field) + "-message");
  message->get_style_context()->add_class("error");
  message->set_no_show_all(true);
  column->pack_start(*message, Gtk::PACK_SHRINK);
  fields_.push_back({timeframe, field, entry, message});
  return column;
}

// Leaves the entries' text untouched, so it can run on every keystroke. A field without a message
// hides its label and takes up no room for it. The buttons depend on saving alone; a member who
// may not edit has none, and the loop is then empty.
void PriceOiThresholdsScreen::updateInPlace() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const bool editable = state_->editable();
  for (auto& f : fields_) {
    f.entry->set_sensitive(editable);
    const auto message = state_->fieldMessage(f.timeframe, f.field, language);
    f.message->set_text(message.value_or(""));
    f.message->set_visible(message.has_value());
  }
  for (auto* button : buttons_) button->set_sensitive(!state_->saving());
}

}  // namespace price_oi::ui
