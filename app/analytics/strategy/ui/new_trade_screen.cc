/*
 * Builds the form that places a simulated trade and keeps its figures in step with what is typed.
 * The widgets' handlers store a choice or mark a field as edited and then call refresh(), which
 * recomputes the chips, warnings, sliders, labels and loading states from the texts and members.
 * Choosing a coin starts two requests, one for its reference price, repeated on a timer, and one
 * for the leverage and margin mode of an earlier trade. The updating_ flag tells changes made by
 * code from those made by the user, and generation counters discard answers that a later choice
 * has overtaken. Placing runs the checks of all the fields, sends the trade and, on success, puts
 * the form back to its starting values.
 */
#include "analytics/strategy/ui/new_trade_screen.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "analytics/strategy/new_trade_rules.h"
#include "analytics/strategy/reference_price.h"
#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/trade_checks.h"
#include "analytics/strategy/trade_requests.h"
#include "analytics/strategy/trade_risk.h"
#include "analytics/strategy/ui/trade_form_parts.h"
#include "cards/ui/busy_indicator.h"
#include "common/colors/chart_color_preferences.h"
#include "common/colors/chart_colors.h"
#include "common/search/search_coins.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/pickers/date_time_pickers.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace strategy::ui {
namespace {

namespace st = strategy_texts;
using namespace std::chrono_literals;

// Counted from a successful price answer, not from the request, so a slow fetch doesn't overlap
// with the next one.
constexpr auto kPriceRefresh = 15s;
constexpr std::array<int, 9> kLeverageChips = {5, 10, 20, 50, 75, 100, 125, 150, 200};
constexpr common::Argb kGreen = 0xFF4CAF50u;
constexpr common::Argb kRed = 0xFFF44336u;
// No segment named as chosen: the first stands chosen as in any radio group, and every later
// choice is told, a return to the first one too.
constexpr std::size_t kEverySegmentTells = 2;

// Chooses the segment of `row` named key-id, as a press would.
void chooseSegment(Gtk::Container& row, const std::string& name) {
  for (auto* child : row.get_children()) {
    if (child->get_name() == name) {
      if (auto* toggle = dynamic_cast<Gtk::ToggleButton*>(child)) toggle->set_active(true);
      return;
    }
    if (auto* inner = dynamic_cast<Gtk::Container*>(child)) chooseSegment(*inner, name);
  }
}

common::ui::CalendarDate dateOf(const LocalMinute& time) {
  return {time.year, time.month, time.day};
}

// The cast brings the clock's time to the microsecond precision that localMinuteOf is given here,
// dropping finer ticks.
LocalMinute nowLocalMinute(platform::Clock& clock) {
  return localMinuteOf(std::chrono::time_point_cast<std::chrono::microseconds>(clock.now()));
}

// The ROI slider and its label under one stop or target field.
struct StopRow {
  std::string name;  // sl, tp, tp2 or tp3
  bool takeProfit = false;
  TextField field;
  Gtk::Scale* slider = nullptr;
  Gtk::Label* label = nullptr;
  Gtk::Label* warning = nullptr;  // the stop's only
};

// Asynchronous callbacks capture both this and a weak_ptr to alive_, and must lock the latter
// before they touch a member. The requests and the timer are kept as members as well, so that
// replacing or destroying a handle lets go of the earlier work.
class NewSimulatedTradeScreen : public Gtk::Box {
 public:
  explicit NewSimulatedTradeScreen(NewTradeServices services)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(services.scope),
        market_(std::move(services.market)),
        created_(std::move(services.created)),
        api_(scope_.states.session),
        requests_(api_),
        entryTime_(nowLocalMinute(scope_.clock)) {
    set_name("trading-screen");
    set_border_width(16);
    build();
    refresh();
    keepFocusInView(*this);
    // After the first frame, as the screen is shown.
    Glib::signal_idle().connect_once([weak = std::weak_ptr<bool>(alive_), this] {
      if (weak.lock()) loadTradeSymbols();
    });
  }

 private:
  texts::Language language() const { return languageOf(scope_); }
  std::string tr(const texts::TextRow& row) const { return say(scope_, row); }

  // A snapshot of the raw texts, not trimmed or checked. The values are matched to TradeForm by
  // position and four of them are strings, so swapping direction and margin mode would still
  // compile; keep the order of that struct.
  TradeForm form() const {
    return {leverage_.text(), entry_.text(), direction_, marginMode_, referencePrice_};
  }

  void build() {
    auto* title = plainLabel(tr(st::kTradingTitle), "trading_title");
    // The text is escaped because set_markup parses it: a bare "&" or "<" in a translation would
    // otherwise break the markup.
    title->set_markup("<b><big>" + Glib::Markup::escape_text(tr(st::kTradingTitle)) + "</big></b>");
    pack_start(*title, Gtk::PACK_SHRINK);
    auto* notice = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    notice->set_name("trading_simulated_notice");
    auto* info = Gtk::make_managed<Gtk::Image>();
    info->set_from_icon_name("dialog-information-symbolic", Gtk::ICON_SIZE_BUTTON);
    notice->pack_start(*info, Gtk::PACK_SHRINK);
    notice->pack_start(*plainLabel(tr(st::kSimulatedNotice)), Gtk::PACK_EXPAND_WIDGET);
    pack_start(*notice, Gtk::PACK_SHRINK);

    // Symbol.
    auto* symbolBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    auto* symbolCaption = plainLabel(tr(st::kSymbol));
    symbolBox->pack_start(*symbolCaption, Gtk::PACK_SHRINK);
    auto* symbolRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    symbol_.set_name("trading_symbol_none");
    common::ui::nameCombo(symbol_, tr(st::kSymbol));
    symbolCaption->set_mnemonic_widget(symbol_);
    symbol_.signal_changed().connect([this] {
      // Refilling the list and resetting the form also emit this signal; without the guard they
      // would be taken for a new choice by the user and start the requests again.
      if (updating_) return;
      const auto text = symbol_.get_active_text();
      onTradeSymbolChanged(text.empty() ? std::nullopt : std::optional<std::string>(text));
    });
    symbolRow->pack_start(symbol_, Gtk::PACK_EXPAND_WIDGET);
    symbolSpinner_.set_name("trading_symbols_loading");
    symbolRow->pack_start(symbolSpinner_, Gtk::PACK_SHRINK);
    symbolRetry_.set_label(tr(st::kRetry));
    symbolRetry_.set_name("trading_symbols_retry");
    symbolRetry_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    symbolRetry_.set_always_show_image(true);
    symbolRetry_.set_no_show_all(true);
    symbolRetry_.signal_clicked().connect([this] { loadTradeSymbols(); });
    symbolRow->pack_start(symbolRetry_, Gtk::PACK_SHRINK);
    symbolBox->pack_start(*symbolRow, Gtk::PACK_SHRINK);
    symbolHint_ = plainLabel("", "trading_symbol_hint");
    // build() ends with show_all(), which would reveal this empty label. Widgets marked like this
    // stay hidden until code shows them, most of them through set_visible in refresh().
    symbolHint_->set_no_show_all(true);
    symbolBox->pack_start(*symbolHint_, Gtk::PACK_SHRINK);
    symbolMessage_ = plainLabel("", "trading_symbol_message");
    common::ui::setWidgetCss(*symbolMessage_, "* { color: #F44336; }");
    symbolMessage_->set_no_show_all(true);
    symbolBox->pack_start(*symbolMessage_, Gtk::PACK_SHRINK);
    pack_start(*symbolBox, Gtk::PACK_SHRINK);

    // Direction and margin mode.
    pack_start(*plainLabel(tr(st::kDirection)), Gtk::PACK_SHRINK);
    direction_row_ = common::ui::segmentedChoice(
        "trading_direction", {{"LONG", "", tr(st::kLong)}, {"SHORT", "", tr(st::kShort)}},
        kEverySegmentTells, [this](std::size_t index) {
          direction_ = index == 1 ? "SHORT" : "LONG";
          refresh();
          // The direction decides on which side of the entry a stop or target has to lie, so
          // messages already shown may no longer hold. Margin mode and leverage aren't inputs of
          // those checks, so their handlers go without this call.
          revalidateStopFields();
        });
    direction_row_->set_halign(Gtk::ALIGN_START);
    pack_start(*direction_row_, Gtk::PACK_SHRINK);
    pack_start(*plainLabel(tr(st::kMarginMode)), Gtk::PACK_SHRINK);
    margin_row_ = common::ui::segmentedChoice(
        "trading_margin_mode", {{"CROSS", "", tr(st::kCross)}, {"ISOLATED", "", tr(st::kIsolated)}},
        kEverySegmentTells, [this](std::size_t index) {
          marginMode_ = index == 1 ? "ISOLATED" : "CROSS";
          refresh();
        });
    margin_row_->set_halign(Gtk::ALIGN_START);
    pack_start(*margin_row_, Gtk::PACK_SHRINK);

    // Leverage.
    leverage_ = textField("trading_leverage", tr(st::kLeverage));
    leverage_.setText("1");
    leverage_.entry->set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
    leverage_.entry->set_icon_from_icon_name("", Gtk::ENTRY_ICON_SECONDARY);
    auto* hint = plainLabel(tr(st::kLeverageHint), "trading_leverage_hint");
    hint->get_style_context()->add_class("dim-label");
    leverage_.box->pack_start(*hint, Gtk::PACK_SHRINK);
    leverage_.entry->signal_changed().connect([this] {
      if (updating_) return;
      leverage_.edited = true;
      leverage_.show(validateLeverage(leverage_.text(), language()));
      refresh();
    });
    pack_start(*leverage_.box, Gtk::PACK_SHRINK);
    auto* chips = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    chips->set_homogeneous(true);
    for (int value : kLeverageChips) {
      auto* chip = Gtk::make_managed<Gtk::Button>();
      chip->set_name("trading_leverage_" + std::to_string(value));
      chip->set_size_request(-1, 34);
      // The label starts empty because refresh() writes its text, bold for the chosen leverage;
      // refresh() also expects a Gtk::Label as the chip's child. The accessible name is set here
      // once and doesn't depend on that markup.
      chip->add(*Gtk::make_managed<Gtk::Label>());
      chip->get_accessible()->set_name(std::to_string(value) + "x");
      chip->signal_clicked().connect([this, value] {
        // The flag keeps the entry's own changed handler from running on setText. It is released
        // before refresh(), which sets and clears the same flag itself.
        updating_ = true;
        leverage_.setText(std::to_string(value));
        updating_ = false;
        refresh();
      });
      chips->pack_start(*chip, Gtk::PACK_EXPAND_WIDGET);
      chips_.push_back({value, chip});
    }
    pack_start(*chips, Gtk::PACK_SHRINK);

    // Current price, read only.
    auto* priceBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    auto* priceCaption = plainLabel(tr(st::kCurrentPrice));
    priceBox->pack_start(*priceCaption, Gtk::PACK_SHRINK);
    auto* priceRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    price_.set_name("trading_current_price");
    price_.set_editable(false);
    price_.set_can_focus(false);
    price_.get_accessible()->set_name(tr(st::kCurrentPrice));
    priceRow->pack_start(price_, Gtk::PACK_EXPAND_WIDGET);
    priceSpinner_.set_name("trading_price_loading");
    priceRow->pack_start(priceSpinner_, Gtk::PACK_SHRINK);
    priceRetry_.set_label(tr(st::kRetry));
    priceRetry_.set_name("trading_price_retry");
    priceRetry_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    priceRetry_.set_always_show_image(true);
    priceRetry_.set_no_show_all(true);
    priceRetry_.signal_clicked().connect([this] {
      // After a failure there is no timer running, so this button is what starts the fetching
      // again for the same coin.
      if (symbol_chosen_) refreshReferencePrice(*symbol_chosen_);
    });
    priceRow->pack_start(priceRetry_, Gtk::PACK_SHRINK);
    lock_.set_from_icon_name("changes-prevent-symbolic", Gtk::ICON_SIZE_BUTTON);
    lock_.set_no_show_all(true);
    priceRow->pack_start(lock_, Gtk::PACK_SHRINK);
    priceBox->pack_start(*priceRow, Gtk::PACK_SHRINK);
    priceHint_ = plainLabel(tr(st::kPriceLive), "trading_current_price_hint");
    priceHint_->get_style_context()->add_class("dim-label");
    priceBox->pack_start(*priceHint_, Gtk::PACK_SHRINK);
    pack_start(*priceBox, Gtk::PACK_SHRINK);

    // Entry price and its deviation warning.
    entry_ = textField("trading_entry_price", tr(st::kEntryPrice));
    entry_.entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    entry_.entry->signal_changed().connect([this] {
      if (updating_) return;
      entry_.edited = true;
      refresh();
      // Runs after refresh() because each stop and target is checked against the entry: a stop of
      // 95 that suits a LONG entry of 100 is on the wrong side once the entry becomes 90.
      revalidateStopFields();
    });
    pack_start(*entry_.box, Gtk::PACK_SHRINK);
    warningBox_.set_name("trading_entry_price_warning");
    warningBox_.set_border_width(10);
    common::ui::setWidgetCss(warningBox_,
                             "* { background-color: rgba(255,152,0,0.12); border: 1px solid "
                             "rgba(255,152,0,0.65); border-radius: 8px; }");
    auto* warn = Gtk::make_managed<Gtk::Image>();
    warn->set_from_icon_name("dialog-warning-symbolic", Gtk::ICON_SIZE_BUTTON);
    warningBox_.pack_start(*warn, Gtk::PACK_SHRINK);
    warningText_ = plainLabel("", "trading_entry_price_warning_text");
    warningBox_.pack_start(*warningText_, Gtk::PACK_EXPAND_WIDGET);
    warningBox_.set_no_show_all(true);
    // no_show_all on the box also stops show_all() from reaching its children. They are shown one
    // by one here, so that making the box visible later is enough to reveal the icon and the text.
    warn->show();
    warningText_->show();
    pack_start(warningBox_, Gtk::PACK_SHRINK);

    // Entry time.
    auto* timeBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    timeBox->pack_start(*plainLabel(tr(st::kEntryTime)), Gtk::PACK_SHRINK);
    time_.set_name("trading_entry_time");
    time_.set_image_from_icon_name("x-office-calendar-symbolic", Gtk::ICON_SIZE_BUTTON);
    time_.set_always_show_image(true);
    time_.set_halign(Gtk::ALIGN_START);
    time_.signal_clicked().connect([this] { pickEntryTime(); });
    timeBox->pack_start(time_, Gtk::PACK_SHRINK);
    pack_start(*timeBox, Gtk::PACK_SHRINK);

    explain_ = plainLabel("", "trading_percent_explain");
    explain_->get_style_context()->add_class("dim-label");
    pack_start(*explain_, Gtk::PACK_SHRINK);

    stopRow("sl", tr(st::kStopLoss), false);
    stopRow("tp", tr(st::kTakeProfit), true);
    stopRow("tp2", tr(st::kTakeProfit2), true);
    stopRow("tp3", tr(st::kTakeProfit3), true);

    pack_start(*noteField("trading_description", tr(st::kDescription), description_),
               Gtk::PACK_SHRINK);
    pack_start(*plainLabel(tr(st::kStatus)), Gtk::PACK_SHRINK);
    // The status handler stores its value without a refresh(), as none of the computed figures
    // depends on it.
    status_row_ = common::ui::segmentedChoice(
        "trading_status", {{"open", "", tr(st::kOpen)}, {"closed", "", tr(st::kClosed)}},
        kEverySegmentTells,
        [this](std::size_t index) { status_ = index == 1 ? "closed" : "open"; });
    status_row_->set_halign(Gtk::ALIGN_START);
    pack_start(*status_row_, Gtk::PACK_SHRINK);
    confidenceHolder_.set_name("trading_confidence_holder");
    pack_start(confidenceHolder_, Gtk::PACK_SHRINK);
    placeConfidence();

    place_.set_name("trading_place_trade");
    auto* placeRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    placeIcon_.set_from_icon_name("utilities-system-monitor-symbolic", Gtk::ICON_SIZE_BUTTON);
    placeRow->pack_start(placeIcon_, Gtk::PACK_SHRINK);
    placeSpinner_.set_no_show_all(true);
    placeRow->pack_start(placeSpinner_, Gtk::PACK_SHRINK);
    placeRow->pack_start(*Gtk::make_managed<Gtk::Label>(tr(st::kPlaceTrade)), Gtk::PACK_SHRINK);
    placeRow->set_halign(Gtk::ALIGN_CENTER);
    place_.add(*placeRow);
    place_.get_style_context()->add_class("suggested-action");
    place_.get_accessible()->set_name(tr(st::kPlaceTrade));
    place_.signal_clicked().connect([this] { submitNewTrade(); });
    pack_start(place_, Gtk::PACK_SHRINK);
    // Needs to come after the no_show_all settings above; refresh(), called next by the
    // constructor, then decides which of the hidden parts appear.
    show_all();
  }

  // Replaces the whole row, because the score is handed to confidenceRow when the row is made. To
  // show another score, set confidence_ first and then call this. get_children() returns a list of
  // its own, so removing children inside the loop is fine.
  void placeConfidence() {
    for (auto* child : confidenceHolder_.get_children()) confidenceHolder_.remove(*child);
    auto* row = confidenceRow(scope_, "trading_confidence", confidence_,
                              [this](int score) { confidence_ = score; });
    confidenceHolder_.pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
    row->show_all();
  }

  void stopRow(const std::string& name, const std::string& caption, bool takeProfit) {
    // The reference is captured by the handlers below and must survive later additions. The vector
    // may move its unique_ptrs as it grows, but the StopRow each one points to stays where it is.
    auto& row = *stops_.emplace_back(std::make_unique<StopRow>());
    row.name = name;
    row.takeProfit = takeProfit;
    row.field = textField("trading_" + name, caption);
    row.field.entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    row.field.entry->signal_changed().connect([this, &row] {
      if (updating_) return;
      row.field.edited = true;
      // refresh() moves the slider to the ROI of the typed price; check() then updates the message
      // under the field.
      refresh();
      check(row);
    });
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    // Starting value 1, range 1 to 2000, steps of 1 and pages of 10. The upper end is provisional:
    // refresh() sets it from the leverage and direction.
    row.slider = Gtk::make_managed<Gtk::Scale>(Gtk::Adjustment::create(1, 1, 2000, 1, 10),
                                               Gtk::ORIENTATION_HORIZONTAL);
    row.slider->set_name("trading_" + name + "_percent");
    row.slider->set_digits(0);
    row.slider->set_round_digits(0);
    row.slider->set_hexpand(true);
    row.slider->get_accessible()->set_name(caption + " %");
    // The false connects this handler ahead of the default one, so its text is what the slider
    // draws: a value of 49.6 reads "50%".
    row.slider->signal_format_value().connect(
        [](double value) { return Glib::ustring(std::to_string(std::lround(value)) + "%"); },
        false);
    // Turns a slider move into a price text. With entry 100, leverage 20 and a LONG, a stop at 50%
    // means a price move of 50 / 20 = 2.5%, so the field gets 97.5. Without a usable entry there
    // is no price and the text stays as it was.
    row.slider->signal_value_changed().connect([this, &row] {
      if (updating_) return;
      const int percent = static_cast<int>(std::lround(row.slider->get_value()));
      if (const auto price = priceForRoiPercent(form(), percent, row.takeProfit)) {
        // Writing the field emits its changed signal, which would refresh and check a first time
        // here. The guard skips that, which is why edited is set by hand below.
        updating_ = true;
        row.field.setText(*price);
        updating_ = false;
        row.field.edited = true;
      }
      // Also puts the slider back at the ROI of the price just written, so the text remains the
      // source and the slider follows it.
      refresh();
      check(row);
    });
    line->pack_start(*row.slider, Gtk::PACK_EXPAND_WIDGET);
    row.label = plainLabel("", "trading_" + name + "_percent_label");
    row.label->set_size_request(240, -1);
    row.label->set_max_width_chars(34);
    row.label->set_lines(2);
    row.label->set_ellipsize(Pango::ELLIPSIZE_END);
    line->pack_start(*row.label, Gtk::PACK_SHRINK);
    row.field.box->pack_start(*line, Gtk::PACK_SHRINK);
    // The warning label exists for the stop alone; for targets the pointer stays null, and
    // refresh() tests it before use.
    if (!takeProfit) {
      row.warning = plainLabel("", "trading_sl_liquidation_warning");
      row.warning->set_margin_start(24);
      common::ui::setWidgetCss(*row.warning, "* { color: #F44336; }");
      row.warning->set_no_show_all(true);
      row.field.box->pack_start(*row.warning, Gtk::PACK_SHRINK);
    }
    pack_start(*row.field.box, Gtk::PACK_SHRINK);
  }

  // Expects one of the names given to stopRow() in build(). An unknown name yields the first row,
  // the stop loss, rather than an error, so a misspelt name would go unnoticed.
  StopRow& stop(const std::string& name) {
    for (auto& row : stops_)
      if (row->name == name) return *row;
    return *stops_.front();
  }

  // The field's own check; true when it passes.
  bool check(StopRow& row) {
    const auto lang = language();
    const auto entry = entry_.text();
    CheckMessage message;
    // Picks the rule by name: "sl" and "tp" have rules of their own, while "tp2" and "tp3" share
    // the one for optional targets. The outcome is shown under the field at once, so calling this
    // has a visible effect.
    if (row.name == "sl")
      message = validateStopLoss(row.field.text(), entry, direction_, lang);
    else if (row.name == "tp")
      message = validateTakeProfit(row.field.text(), entry, direction_, lang);
    else
      message = validateOptionalTakeProfit(row.field.text(), entry, direction_, lang);
    return !row.field.show(message);
  }

  // Blank fields are passed over so that changing the entry or direction doesn't bring up messages
  // on stops and targets the user hasn't filled in yet. runAllChecks() does look at the blank
  // ones.
  void revalidateStopFields() {
    for (auto& row : stops_)
      if (!trimmed(row->field.text()).empty()) check(*row);
  }

  // Every figure of the form from its texts.
  void refresh() {
    // Blocks the handlers that the writes below would set off. The flag is a plain bool, not a
    // counter, and is cleared at the end, so calling refresh() from inside another guarded block
    // would leave the rest of that block unguarded.
    updating_ = true;
    const auto f = form();
    const auto lang = language();
    const auto chosen = trimmed(leverage_.text());
    for (const auto& [value, chip] : chips_) {
      // Compares text, not numbers: " 20 " lights the 20x chip after trimming, while "020" lights
      // none.
      const bool selected = chosen == std::to_string(value);
      auto* label = dynamic_cast<Gtk::Label*>(chip->get_child());
      if (label)
        label->set_markup(std::string("<span weight='") + (selected ? "bold" : "medium") + "'>" +
                          std::to_string(value) + "x</span>");
      auto style = chip->get_style_context();
      if (selected)
        style->add_class("suggested-action");
      else
        style->remove_class("suggested-action");
    }
    explain_->set_text(roiExplanation(f, lang));
    const auto warning = entryPriceDeviationWarning(f, lang);
    warningText_->set_text(warning.value_or(""));
    warningBox_.set_visible(warning.has_value());
    const bool hasEntry = parsedEntryPrice(f.entry).has_value();
    const auto colours = common::currentColorSet();
    for (auto& row : stops_) {
      const auto text = row->field.text();
      const int maximum = roiSliderMaximum(f, row->takeProfit);
      // The range goes first, since set_value is held to the range in force. At leverage 5 a
      // LONG's stop reaches 5 × 100 − 1 = 499, and at leverage 50 the figure of 4999 is capped at
      // 2000. The maximum is at least 2, which also keeps the clamp below valid.
      row->slider->set_range(1, maximum);
      const auto roi = stopRoiPercent(f, text, row->takeProfit);
      // The slider shows the nearest position it has: an ROI below 1 or a missing one sits at 1,
      // and one above the maximum sits at the maximum. The label still gets its figure from the
      // text, and the guard keeps the field from being rewritten with the clamped value.
      row->slider->set_value(roi ? std::clamp(*roi, 1.0, static_cast<double>(maximum)) : 1);
      row->slider->set_sensitive(hasEntry);
      // Applies to the stop in isolated mode. At leverage 20 the limit is 100 − 0.5 × 20 = 90% of
      // the margin, a price move of 4.5%; a LONG from 100 with its stop at 95 would lose 5 × 20 =
      // 100%, which is beyond it.
      const bool beyond = !row->takeProfit && stopBeyondLiquidation(f, text);
      const auto colour = row->takeProfit ? common::upColor(colours, kGreen, kRed)
                                          : common::downColor(colours, kGreen, kRed);
      const auto label = stopRoiLabel(f, text, row->takeProfit, lang);
      // Escaped before the span is put around it, as the result is parsed as markup. The
      // liquidation red takes precedence over the up or down colour, and a label without an ROI,
      // such as the request for an entry price, keeps the theme's colour.
      std::string markup = Glib::Markup::escape_text(label);
      if (beyond)
        markup = "<span foreground='#F44336' weight='600'>" + markup + "</span>";
      else if (roi)
        markup =
            "<span foreground='" + common::ui::markupColour(colour) + "'>" + markup + "</span>";
      row->label->set_markup(markup);
      if (row->warning) {
        const auto liquidation = liquidationWarning(f, text, lang);
        row->warning->set_text(liquidation.value_or(""));
        row->warning->set_visible(liquidation.has_value());
      }
    }
    auto entryTime = formatEntryTime(entryTime_);
    // Swaps the separator after the ten characters of the date for a space, in this copy for
    // display. The trade that is sent formats the time afresh and keeps the separator. The
    // formatted text has to be longer than ten characters.
    entryTime[10] = ' ';
    time_.set_label(entryTime);
    time_.get_accessible()->set_name(tr(st::kEntryTime) + " " + entryTime);

    symbolSpinner_.setBusy(symbolsLoading_);
    symbolRetry_.set_visible(symbolsFailed_);
    symbol_.set_sensitive(!symbolsLoading_ && !symbolsFailed_);
    // An empty list counts as "no coins" once loading has ended without failure, so the hint
    // doesn't flash up while the answer is pending.
    const bool noCoins = !symbolsLoading_ && !symbolsFailed_ && symbols_.empty();
    symbolHint_->set_text(symbolsFailed_ ? tr(st::kSymbolsFailed)
                          : noCoins      ? tr(st::kNoCoins)
                                         : "");
    symbolHint_->set_visible(symbolsFailed_ || noCoins);
    // The widget's name carries the chosen coin and changes with it, so a lookup by a fixed name
    // won't find this combo.
    symbol_.set_name("trading_symbol_" + symbol_chosen_.value_or("none"));

    priceSpinner_.setBusy(priceLoading_);
    priceRetry_.set_visible(priceFailed_);
    lock_.set_visible(!priceLoading_ && !priceFailed_);
    priceHint_->set_text(priceFailed_ ? tr(st::kPriceFailed) : tr(st::kPriceLive));
    price_.set_text(priceText_);

    place_.set_sensitive(!submitting_);
    placeIcon_.set_visible(!submitting_);
    placeSpinner_.setBusy(submitting_);
    updating_ = false;
  }

  void fillSymbols() {
    // remove_all() drops the active row as well, so the chosen coin is selected again by its
    // position in the new list. Unguarded, either step would run onTradeSymbolChanged() and throw
    // away the price already loaded.
    updating_ = true;
    symbol_.remove_all();
    for (const auto& symbol : symbols_) symbol_.append(symbol);
    if (symbol_chosen_) {
      const auto at = std::ranges::find(symbols_, *symbol_chosen_);
      symbol_.set_active(static_cast<int>(at - symbols_.begin()));
    }
    updating_ = false;
  }

  void loadTradeSymbols() {
    // Without a session no request is made; the state becomes failed at once, which locks the
    // combo and shows the retry button.
    if (!api_.signedIn()) {
      symbolsLoading_ = false;
      symbolsFailed_ = true;
      return refresh();
    }
    symbolsLoading_ = true;
    symbolsFailed_ = false;
    refresh();
    coins_ = common::search::loadSearchCoins(
        api_, [this, weak = std::weak_ptr<bool>(alive_)](auto answer) {
          if (!weak.lock()) return;
          symbolsLoading_ = false;
          if (!answer) {
            symbols_.clear();
            symbolsFailed_ = true;
          } else {
            symbols_ = tradeSymbolsOf(*answer);
            // A reload keeps the chosen coin and its price if the new list still has it. Otherwise
            // both are dropped, and the price timer ends by itself, because
            // refreshReferencePrice() returns when its symbol is no longer the chosen one.
            if (symbol_chosen_ && std::ranges::find(symbols_, *symbol_chosen_) == symbols_.end()) {
              symbol_chosen_.reset();
              clearPrice();
            }
          }
          fillSymbols();
          refresh();
        });
  }

  // Resets the price's state but neither the timer nor the generation. A caller that has to stop a
  // fetch in progress does that itself, as onTradeSymbolChanged() and resetAfterPlacing() do.
  void clearPrice() {
    referencePrice_.reset();
    priceLoading_ = false;
    priceFailed_ = false;
    priceText_.clear();
  }

  void onTradeSymbolChanged(std::optional<std::string> symbol) {
    // Drops the pending repeat and outdates the fetch under way before the state is cleared, so
    // that the previous coin's price can't land in the emptied field.
    timer_ = {};
    ++priceGeneration_;
    symbol_chosen_ = std::move(symbol);
    symbolMessage_->hide();
    clearPrice();
    refresh();
    if (!symbol_chosen_) return;
    refreshReferencePrice(*symbol_chosen_);
    loadCoinTradeDefaults(*symbol_chosen_);
  }

  void refreshReferencePrice(const std::string& symbol) {
    // Ends the chain for a coin that has been left: a timer set for the old symbol comes here and
    // goes no further.
    if (symbol_chosen_ != symbol) return;
    // Each request takes a new number and its answer counts only while that number is current. If
    // coin A is fetched as 2 and choosing coin B moves the counter to 3 and then 4, A's late
    // answer still carries 2 and is ignored.
    const auto generation = ++priceGeneration_;
    // The last price stays in place while a repeat is loading, so the field and the deviation
    // warning don't blink at each round.
    priceLoading_ = true;
    priceFailed_ = false;
    refresh();
    priceFetch_ = fetchFuturesReferencePrice(
        market_, symbol,
        [this, weak = std::weak_ptr<bool>(alive_), generation, symbol](auto answer) {
          if (!weak.lock() || generation != priceGeneration_) return;
          if (answer) {
            // Needed besides the generation: reloading the coin list can clear the chosen symbol
            // without advancing the counter.
            if (symbol_chosen_ != symbol) return;
            referencePrice_ = *answer;
            priceLoading_ = priceFailed_ = false;
            priceText_ = formatEditablePrice(*answer);
            // Armed on success alone. After a failure the repeats stop until the retry button is
            // pressed or a coin is chosen.
            timer_ = scope_.clock.after(kPriceRefresh, [this, weak, symbol] {
              if (weak.lock()) refreshReferencePrice(symbol);
            });
          } else {
            referencePrice_.reset();
            priceLoading_ = false;
            priceFailed_ = true;
            priceText_.clear();
          }
          refresh();
        });
  }

  // Asks for a single trade of this coin, open or closed, and takes its leverage and margin mode
  // as defaults. This is a convenience: a failed answer or one without defaults leaves the form as
  // it is and shows no message.
  void loadCoinTradeDefaults(const std::string& symbol) {
    if (!api_.signedIn()) return;
    const auto generation = ++defaultsGeneration_;
    defaults_ = requests_.list(
        {.symbol = symbol, .status = "all", .limit = 1},
        [this, weak = std::weak_ptr<bool>(alive_), generation, symbol](auto answer) {
          if (!weak.lock() || generation != defaultsGeneration_ || !answer) return;
          const auto defaults = coinTradeDefaults(*answer, symbol_chosen_.value_or(""));
          if (!defaults) return;
          if (defaults->leverage) {
            // Set under the guard, so the field isn't marked as edited; the refresh() at the end
            // brings the chips and figures up to date.
            updating_ = true;
            leverage_.setText(std::to_string(*defaults->leverage));
            updating_ = false;
          }
          if (defaults->marginMode) {
            // The member is set before the segment is pressed, because pressing one that is
            // already active tells nothing.
            marginMode_ = *defaults->marginMode;
            chooseSegment(*margin_row_, "trading_margin_mode-" + marginMode_);
          }
          refresh();
        });
  }

  void pickEntryTime() {
    const auto today = nowLocalMinute(scope_.clock);
    const common::ui::CalendarDate first{today.year, today.month, today.day};
    // The choice runs from today to 1 January of next year: on 10 March 2031 that is 2031-03-10 to
    // 2032-01-01.
    const common::ui::CalendarDate last{today.year + 1, 1, 1};
    auto weak = std::weak_ptr<bool>(alive_);
    common::ui::presentDatePicker(
        scope_.modals, language(), dateOf(entryTime_), first, last,
        [this, weak](std::optional<common::ui::CalendarDate> date) {
          if (!date || !weak.lock()) return;
          // After this picker has gone: the next one opens on the host alone.
          Glib::signal_idle().connect_once([this, weak, date = *date] {
            if (!weak.lock()) return;
            common::ui::presentTimePicker(
                scope_.modals, language(), {entryTime_.hour, entryTime_.minute},
                [this, weak, date](std::optional<common::ui::ClockTime> time) {
                  if (!time || !weak.lock()) return;
                  // Date and time are stored together once both are chosen. Cancelling either
                  // picker leaves the previous entry time untouched.
                  entryTime_ = {date.year, date.month, date.day, time->hour, time->minute};
                  refresh();
                });
          });
        });
  }

  bool runAllChecks() {
    bool passed = true;
    if (!symbol_chosen_) {
      symbolMessage_->set_text(tr(st::kFieldRequired));
      symbolMessage_->show();
      passed = false;
    }
    // The check stands to the left of && so that it runs even when passed is already false. The
    // other way round, the first failure would keep the later fields from showing their messages.
    passed = !leverage_.show(validateLeverage(leverage_.text(), language())) && passed;
    passed = !entry_.show(validateRequiredPrice(entry_.text(), language())) && passed;
    for (auto& row : stops_) passed = check(*row) && passed;
    return passed;
  }

  void submitNewTrade() {
    // The order matters: submitting_ stops a second press while a request is open, and the checks
    // guarantee the chosen symbol that is dereferenced below. The session is tested last, so field
    // messages appear even when nobody is signed in, though nothing is then sent.
    if (submitting_ || !runAllChecks() || !api_.signedIn()) return;
    // Turns a blank text into an absent value, so "   " in the second target is sent as no target,
    // not as an empty string.
    const auto optional = [](const std::string& text) {
      auto cut = trimmed(text);
      return cut.empty() ? std::nullopt : std::optional<std::string>(std::move(cut));
    };
    NewTrade trade{.symbol = *symbol_chosen_,
                   .direction = direction_,
                   .entryPrice = trimmed(entry_.text()),
                   .entryTime = formatEntryTime(entryTime_),
                   .timeZone = scope_.states.session.fields().timeZone,
                   .sl = trimmed(stop("sl").field.text()),
                   .tp = trimmed(stop("tp").field.text()),
                   .tp2 = optional(stop("tp2").field.text()),
                   .tp3 = optional(stop("tp3").field.text()),
                   .description = optional(noteText(*description_)),
                   .status = status_,
                   .confidence = confidence_,
                   .leverage = static_cast<int>(parseWhole(leverage_.text()).value_or(1)),
                   .marginMode = marginMode_};
    submitting_ = true;
    // Makes the button insensitive and swaps its icon for the spinner while the request runs.
    refresh();
    placing_ = requests_.create(trade, [this, weak = std::weak_ptr<bool>(alive_)](auto answer) {
      if (!weak.lock()) return;
      submitting_ = false;
      // A failure leaves the fields as they were filled in, so the same trade can be sent again.
      if (!answer) {
        refresh();
        return tellFor4s(scope_, failedText(scope_, st::kPlaceFailed, answer.error()));
      }
      resetAfterPlacing();
      tellFor4s(scope_, placedMessage(*answer, language()));
      // Called last, after the form has been reset; the callback is optional, hence the test.
      if (created_) created_(*answer);
    });
  }

  void resetAfterPlacing() {
    // Does by hand what onTradeSymbolChanged() would do, as the combo is cleared under the guard
    // further down. Advancing both counters also keeps late price or defaults answers from filling
    // the fresh form.
    timer_ = {};
    ++priceGeneration_;
    ++defaultsGeneration_;
    symbol_chosen_.reset();
    clearPrice();
    updating_ = true;
    symbol_.set_active(-1);
    entry_.setText("");
    for (auto& row : stops_) {
      row->field.setText("");
      row->field.show(std::nullopt);
      row->field.edited = false;
    }
    description_->get_buffer()->set_text("");
    leverage_.setText("1");
    leverage_.show(std::nullopt);
    entry_.show(std::nullopt);
    updating_ = false;
    symbolMessage_->hide();
    entryTime_ = nowLocalMinute(scope_.clock);
    direction_ = "LONG";
    status_ = "open";
    marginMode_ = "CROSS";
    confidence_ = 80;
    // Comes after the guarded block because the segment handlers call refresh(), which clears
    // updating_. By now the stops are empty, so the direction handler's revalidation finds nothing
    // to complain about.
    chooseSegment(*direction_row_, "trading_direction-LONG");
    chooseSegment(*margin_row_, "trading_margin_mode-CROSS");
    chooseSegment(*status_row_, "trading_status-open");
    placeConfidence();
    refresh();
  }

  // Held by reference, so the scope has to outlive the screen.
  common::ui::AppScope& scope_;
  market_data::MarketDataContext market_;
  std::function<void(const StrategyTrade&)> created_;
  // Declared before requests_, which is constructed from it; members are initialised in the order
  // of declaration, whatever the constructor's list says.
  core::SessionApi api_;
  TradeRequests requests_;
  // Its value is never read. What counts is its lifetime: once the screen is destroyed, the weak
  // pointers held by callbacks no longer lock.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::vector<std::string> symbols_;
  bool symbolsLoading_ = true;
  bool symbolsFailed_ = false;
  std::optional<std::string> symbol_chosen_;
  std::string direction_ = "LONG";
  std::string marginMode_ = "CROSS";
  LocalMinute entryTime_;
  std::string status_ = "open";
  int confidence_ = 80;
  // The number behind the deviation warning. priceText_ is the same price formatted for display,
  // so the two are set and cleared together.
  std::optional<double> referencePrice_;
  std::string priceText_;
  bool priceLoading_ = false;
  bool priceFailed_ = false;
  int priceGeneration_ = 0;
  int defaultsGeneration_ = 0;
  bool submitting_ = false;
  // True while code writes to the widgets; the handlers of the combo, the text fields and the
  // sliders return at once when they see it. The segment handlers don't test it.
  bool updating_ = false;

  Gtk::ComboBoxText symbol_;
  cards::ui::BusyIndicator symbolSpinner_;
  Gtk::Button symbolRetry_;
  Gtk::Label* symbolHint_ = nullptr;
  Gtk::Label* symbolMessage_ = nullptr;
  Gtk::Box* direction_row_ = nullptr;
  Gtk::Box* margin_row_ = nullptr;
  Gtk::Box* status_row_ = nullptr;
  TextField leverage_;
  std::vector<std::pair<int, Gtk::Button*>> chips_;
  Gtk::Entry price_;
  cards::ui::BusyIndicator priceSpinner_;
  Gtk::Button priceRetry_;
  Gtk::Image lock_;
  Gtk::Label* priceHint_ = nullptr;
  TextField entry_;
  Gtk::Box warningBox_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Label* warningText_ = nullptr;
  Gtk::Button time_;
  Gtk::Label* explain_ = nullptr;
  std::vector<std::unique_ptr<StopRow>> stops_;
  Gtk::TextView* description_ = nullptr;
  Gtk::Box confidenceHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Button place_;
  Gtk::Image placeIcon_;
  cards::ui::BusyIndicator placeSpinner_;

  // Dropped with the screen: nothing of theirs answers after it.
  core::ApiCall coins_;
  core::ApiCall defaults_;
  core::ApiCall placing_;
  market_data::FetchHandle priceFetch_;
  platform::Timer timer_;
};

}  // namespace

// The caller gets a plain widget and has no loading call to make: the constructor schedules the
// first load of the coins, which begins once the main loop is idle.
std::unique_ptr<Gtk::Widget> makeNewSimulatedTradeScreen(NewTradeServices services) {
  return std::make_unique<NewSimulatedTradeScreen>(std::move(services));
}

}  // namespace strategy::ui
