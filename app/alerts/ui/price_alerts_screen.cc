/*
 * Builds one coin's price-alert form and keeps it in step with the monitor and with its own
 * controls. Input and monitor news end in refresh, which works out the direction, the problem, the
 * warning, the slider position and the button state afresh. The entry's text is the one record of
 * the target: steps, slides and edits write it through setPriceInput, and the entry's changed
 * signal then runs refresh. The flag sliding_ breaks the loop between entry and slider. Callbacks
 * that finish later test lifetime_ before they touch the screen.
 */
#include "alerts/ui/price_alerts_screen.h"

#include <cmath>

#include "alerts/price/price_alert_texts.h"
#include "alerts/ui/price_alert_tile.h"
#include "alerts/ui/rsi_divergence_alert_card.h"
#include "cards/ui/busy_indicator.h"
#include "common/text_utilities.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/page_header.h"
#include "common/values/number_formats.h"

namespace alerts::ui {

namespace pt = price_alert_texts;

namespace {

// Hands back a managed label, as the two helpers below do with their widgets: the container it is
// packed into owns it, so the caller must pack it and not delete it.
Gtk::Label* line(const std::string& text, bool dim = false) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

Gtk::Label* heading(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Markup must be escaped: a text holding "&" or "<" would fail to parse and the label would not
  // show it.
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  return label;
}

Gtk::Button* iconButton(const char* name, const char* icon, const std::string& spoken) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  common::ui::nameIconButton(*button, spoken);
  return button;
}

// ASCII digits and both separators pass; a minus sign, a space or an exponent does not. The comma
// is let in for grouped figures such as "1,234.5", and submit takes it out again.
bool priceCharacter(gunichar c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

}  // namespace

// The order of steps matters: the first price goes into the entry near the end, because setting
// the text runs refresh at once, and refresh dereferences frequencyButton_, which is null until
// the frequency button has been made.
PriceAlertsScreen::PriceAlertsScreen(common::ui::AppScope& scope, std::string coin,
                                     std::optional<double> openingPrice,
                                     PriceAlertsScreenLinks links)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      coin_(std::move(coin)),
      openingPrice_(openingPrice),
      links_(std::move(links)),
      slider_(Gtk::Adjustment::create(0, -kAlertSliderReach, kAlertSliderReach, 1, 1, 0)) {
  set_name("price-alerts:" + coin_);
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope);
  auto text = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };

  auto* header = Gtk::make_managed<common::ui::PageHeader>("price-alerts", links_.back);
  header->setTitle(coin_, texts);
  auto* all = Gtk::make_managed<Gtk::Button>(text(pt::kAllAlerts));
  all->set_name("price-alerts-all");
  all->set_relief(Gtk::RELIEF_NONE);
  all->signal_clicked().connect([this] {
    // Calling an empty std::function throws, so a screen opened without this link has a button
    // that does nothing.
    if (links_.openAllAlerts) links_.openAllAlerts();
  });
  header->pack_end(*all, Gtk::PACK_SHRINK);
  pack_start(*header, Gtk::PACK_SHRINK);

  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  body->set_border_width(16);
  current_.set_name("price-alert-current");
  current_.set_xalign(0);
  body->pack_start(current_, Gtk::PACK_SHRINK);

  auto* direction = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  direction->set_name("price-alert-direction");
  common::ui::markDecorative(directionIcon_);
  direction->pack_start(directionIcon_, Gtk::PACK_SHRINK);
  direction->pack_start(directionText_, Gtk::PACK_SHRINK);
  body->pack_start(*direction, Gtk::PACK_SHRINK);

  auto* priceRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* minus = iconButton("price-alert-minus", "list-remove-symbolic", text(pt::kDecrease));
  auto* plus = iconButton("price-alert-plus", "list-add-symbolic", text(pt::kIncrease));
  minus->signal_clicked().connect([this] { step(-1); });
  plus->signal_clicked().connect([this] { step(1); });
  price_.set_name("price-alert-price");
  price_.set_max_length(static_cast<int>(kAlertPriceInputLimit));
  price_.set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  price_.set_hexpand(true);
  // Connected with false, so it runs before the entry's own insertion, and stopping the emission
  // keeps the text out. One refused character refuses the whole insertion: pasting "1,250" works,
  // while pasting "$1,250" adds nothing.
  price_.signal_insert_text().connect(
      [this](const Glib::ustring& inserted, int*) {
        for (const auto c : inserted)
          if (!priceCharacter(c)) {
            price_.signal_insert_text().emission_stop();
            return;
          }
      },
      false);
  // The signal fires inside set_text, while sliding_ still holds what setPriceInput put there, so
  // refresh learns whether the new price came from the slider.
  price_.signal_changed().connect([this] { refresh(sliding_); });
  priceRow->pack_start(*minus, Gtk::PACK_SHRINK);
  priceRow->pack_start(price_, Gtk::PACK_EXPAND_WIDGET);
  priceRow->pack_start(*plus, Gtk::PACK_SHRINK);
  body->pack_start(*priceRow, Gtk::PACK_SHRINK);

  farAway_.set_name("price-alert-far-away");
  farAway_.set_xalign(0);
  farAway_.set_line_wrap(true);
  problem_.set_name("price-alert-problem");
  problem_.set_xalign(0);
  problem_.set_line_wrap(true);
  problem_.get_style_context()->add_class("error");
  body->pack_start(farAway_, Gtk::PACK_SHRINK);
  body->pack_start(problem_, Gtk::PACK_SHRINK);

  slider_.set_name("price-alert-slider");
  slider_.get_accessible()->set_name(text(pt::kDistance));
  slider_.set_digits(0);
  slider_.set_round_digits(0);
  slider_.set_value_pos(Gtk::POS_RIGHT);
  // A plus is added by hand because std::to_string writes the minus alone: 3 gives "+3%", 0 gives
  // "0%" and -4 gives "-4%".
  slider_.signal_format_value().connect([](double value) -> Glib::ustring {
    const auto whole = static_cast<int>(std::lround(value));
    return (whole > 0 ? "+" : "") + std::to_string(whole) + "%";
  });
  // This also fires when refresh or slideTo moves the slider. Both raise sliding_ around
  // set_value, so such a move does not come back here to rewrite the price.
  slider_.signal_value_changed().connect([this] {
    if (!sliding_) slideTo(static_cast<int>(std::lround(slider_.get_value())));
  });
  body->pack_start(slider_, Gtk::PACK_SHRINK);

  body->pack_start(*heading(text(pt::kFrequency)), Gtk::PACK_SHRINK);
  body->pack_start(*line(text(pt::kFrequencyLine), true), Gtk::PACK_SHRINK);
  auto* frequency = Gtk::make_managed<Gtk::Button>();
  frequency->set_name("price-alert-frequency");
  frequencyButton_ = frequency;
  auto* frequencyRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  frequencyLabel_.set_xalign(0);
  frequencyRow->pack_start(frequencyLabel_, Gtk::PACK_EXPAND_WIDGET);
  auto* chevron = Gtk::make_managed<Gtk::Image>();
  chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
  common::ui::markDecorative(*chevron);
  frequencyRow->pack_start(*chevron, Gtk::PACK_SHRINK);
  frequency->add(*frequencyRow);
  frequency->signal_clicked().connect([this] { pickFrequency(); });
  body->pack_start(*frequency, Gtk::PACK_SHRINK);

  auto* createRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  create_.set_name("price-alert-create");
  create_.set_label(text(pt::kCreate));
  create_.get_style_context()->add_class("suggested-action");
  create_.signal_clicked().connect([this] { submit(); });
  spinner_.set_name("price-alert-busy");
  createRow->pack_start(create_, Gtk::PACK_EXPAND_WIDGET);
  createRow->pack_start(spinner_, Gtk::PACK_SHRINK);
  body->pack_start(*createRow, Gtk::PACK_SHRINK);
  body->pack_start(*line(text(pt::kNote), true), Gtk::PACK_SHRINK);

  auto* listHeading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  listHeading->pack_start(*heading(text(pt::kCurrentAlerts)), Gtk::PACK_EXPAND_WIDGET);
  deleteAll_.set_name("price-alerts-delete-all");
  deleteAll_.set_label(text(pt::kDeleteAll));
  deleteAll_.set_relief(Gtk::RELIEF_NONE);
  deleteAll_.signal_clicked().connect([this] { confirmDeleteAll(); });
  listHeading->pack_start(deleteAll_, Gtk::PACK_SHRINK);
  body->pack_start(*listHeading, Gtk::PACK_SHRINK);
  body->pack_start(rows_, Gtk::PACK_SHRINK);
  if (links_.rsi) {
    body->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    body->pack_start(*Gtk::make_managed<RsiDivergenceAlertCard>(scope_, *links_.rsi, coin_),
                     Gtk::PACK_SHRINK);
  }
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, *body);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);

  if (links_.monitor) {
    // Observing comes before watching, because the watch polls at once and its news should find
    // monitorChanged connected.
    changes_ = links_.monitor->observe([this] { monitorChanged(); });
    watch_.watch(links_.monitor, coin_);  // polls at once
  }
  // With no price known the entry stays empty and monitorChanged fills it later. The refresh that
  // follows is still needed then, since an untouched entry fires no changed signal.
  if (const auto price = currentPrice()) price_.set_text(formatAlertPrice(*price, price));
  refresh();
  show_all();
}

// The monitor's last price wins; the opening price stands in while there is no monitor or it has
// no price for the coin. The result may be empty, and callers must allow for that.
std::optional<double> PriceAlertsScreen::currentPrice() const {
  if (links_.monitor)
    if (const auto price = links_.monitor->lastPriceOf(coin_)) return price;
  return openingPrice_;
}

std::optional<double> PriceAlertsScreen::typedPrice() const {
  return parseAlertPriceInput(std::string(price_.get_text()));
}

// Fills the entry only while it is empty, so a moving market never overwrites a target. A field
// the user has cleared is therefore filled again at the next notice. The refresh runs either way,
// as the current price, the problem and the rows may have changed.
void PriceAlertsScreen::monitorChanged() {
  if (price_.get_text().empty())
    if (const auto price = currentPrice()) price_.set_text(formatAlertPrice(*price, price));
  refresh();
}

void PriceAlertsScreen::setPriceInput(double price, bool fromSlider) {
  // Written as a negation so that NaN is turned away together with zero and negative prices.
  if (!(price > 0)) return;
  // Must be set before set_text, which runs refresh synchronously, and cleared after it; otherwise
  // the next typed price would count as slid and leave the slider where it was.
  sliding_ = fromSlider;
  price_.set_text(formatAlertPrice(price, currentPrice()));
  price_.set_position(-1);
  sliding_ = false;
}

// Steps from the typed price and the current one, and does nothing when no stepped price comes
// back. The price is not marked as slid, so the slider follows it.
void PriceAlertsScreen::step(int direction) {
  if (const auto price = steppedAlertPrice(typedPrice(), currentPrice(), direction))
    setPriceInput(*price);
}

// Turns a percentage into a target off the current price: at 200, a percent of 3 gives 206 and -5
// gives 190. Without a positive current price there is nothing to take a percentage of, so it
// returns.
void PriceAlertsScreen::slideTo(int percent) {
  const auto current = currentPrice();
  if (!current || !(*current > 0)) return;
  // A drag arrives with the slider already in place; a direct call has to move it, with sliding_
  // raised so that the move does not call slideTo a second time.
  if (slider_.get_value() != percent) {
    sliding_ = true;
    slider_.set_value(percent);
    sliding_ = false;
  }
  setPriceInput(*current * (1 + percent / 100.0), true);
}

// Safe to repeat: it derives what it shows from the current state and never writes the entry. With
// fromSlider set it leaves the slider alone, so rounding cannot pull it out from under a drag.
void PriceAlertsScreen::refresh(bool fromSlider) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto current = currentPrice();
  const auto typed = typedPrice();
  // Comes first because the problem, the icon, the wording and the accessible name below use the
  // direction. The previous direction goes in with the two prices, and the answer replaces it.
  rising_ = resolveAlertDirection(rising_, typed, current);
  current_.set_markup("<b>" +
                      Glib::Markup::escape_text(current ? values::formatPrice(*current)
                                                        : std::string(texts.text(pt::kNoPrice))) +
                      "</b>");
  directionIcon_.set_from_icon_name(rising_ ? "go-up-symbolic" : "go-down-symbolic",
                                    Gtk::ICON_SIZE_BUTTON);
  directionText_.set_text(std::string(texts.text(rising_ ? pt::kRisesTo : pt::kFallsTo)));
  // The limit case below dereferences the monitor, which holds because without a monitor the
  // problem is none.
  const auto problem = links_.monitor
                           ? priceAlertProblem(*links_.monitor, coin_, typed, current, rising_)
                           : PriceAlertProblem::none;
  std::string problemText;
  switch (problem) {
    case PriceAlertProblem::limit:
      problemText = std::string(texts.text(pt::kLimitBefore)) +
                    std::to_string(links_.monitor->limitPerSymbol()) +
                    std::string(texts.text(pt::kLimitAfter));
      break;
    case PriceAlertProblem::samePrice:
      problemText = texts.text(pt::kSamePrice);
      break;
    case PriceAlertProblem::duplicate:
      problemText = texts.text(pt::kDuplicate);
      break;
    case PriceAlertProblem::none:
      break;
  }
  problem_.set_text(problemText);
  problem_.set_visible(!problemText.empty());
  const auto distance = priceDistancePercent(typed, current);
  // The warning gives way to a problem, so the two texts do not show together. The exact distance
  // is compared but a rounded one is shown: 12.6 reads as 13.
  const bool far = problem == PriceAlertProblem::none && distance && *distance > kFarAwayPercent;
  if (far)
    farAway_.set_text(std::string(texts.text(pt::kFarAwayBefore)) +
                      std::to_string(std::lround(*distance)) +
                      std::string(texts.text(pt::kFarAwayAfter)));
  farAway_.set_visible(far);
  slider_.set_sensitive(current.has_value());
  // The slider holds whole percents, so it can only approximate a typed price. At a current price
  // of 200, a typed 205.6 is 2.8 percent up and the slider goes to 3; without sliding_ the handler
  // would then replace 205.6 with 206.
  if (!fromSlider && current && *current > 0 && typed) {
    sliding_ = true;
    slider_.set_value(std::round(alertSliderPercent(*typed, *current)));
    sliding_ = false;
  }
  frequencyLabel_.set_text(std::string(texts.text(pt::frequencyLabel(frequency_))));
  frequencyButton_->get_accessible()->set_name(std::string(texts.text(pt::kFrequency)) + ": " +
                                               frequencyLabel_.get_text());
  // The field is named by the direction it sets.
  price_.get_accessible()->set_name(directionText_.get_text());
  // Create needs a positive typed price, a known current price, no problem and no request under
  // way. While one is under way the spinner takes the button's place.
  create_.set_sensitive(!busy_ && problem == PriceAlertProblem::none && typed && *typed > 0 &&
                        current.has_value());
  create_.set_visible(!busy_);
  spinner_.setBusy(busy_);
  rebuildRows();
}

void PriceAlertsScreen::rebuildRows() {
  auto alerts =
      links_.monitor ? links_.monitor->priceAlertsForCoin(coin_) : std::vector<PriceAlertRecord>{};
  deleteAll_.set_visible(!alerts.empty());
  // Refresh runs on each change of the text, so unchanged rows are left standing and keep their
  // focus and switch state. shownRows_ starts without a value, which differs from an empty list,
  // so the first call still builds the "none" row.
  if (shownRows_ == alerts) return;
  shownRows_ = std::move(alerts);
  for (auto* child : rows_.get_children()) gtk_widget_destroy(child->gobj());
  if (shownRows_->empty()) {
    auto* none = line(std::string(common::ui::localizationsOf(scope_).text(pt::kNoCoinAlerts)));
    none->set_name("price-alerts-none");
    rows_.pack_start(*none, Gtk::PACK_SHRINK);
  }
  // Dereferencing the monitor holds here: without one the list is empty and the loop does not run.
  for (const auto& alert : *shownRows_)
    rows_.pack_start(*Gtk::make_managed<PriceAlertTile>(
                         scope_, *links_.monitor, alert, false,
                         [this](const PriceAlertRecord& tapped) { edit(tapped); }),
                     Gtk::PACK_SHRINK);
  rows_.show_all();
}

// Loads a tapped alert into the form; nothing is sent until submit. Direction and frequency are
// set before the price, because writing the price runs refresh, which starts from rising_.
void PriceAlertsScreen::edit(const PriceAlertRecord& alert) {
  rising_ = alert.rising();
  frequency_ = alert.frequency;
  if (const auto target = priceAlertTargetValue(alert)) setPriceInput(*target);
  // Setting an entry to the text it already has fires no changed signal, so the direction and
  // frequency need this refresh of their own.
  refresh();
  scroller_.get_vadjustment()->set_value(0);
}

// The choice travels as its wire string: the option closes the modal with it, and the callback
// parses it back into the enum. Dismissing the sheet yields no string and leaves frequency_ as it
// was.
void PriceAlertsScreen::pickFrequency() {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto sheet = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  sheet->set_name("price-alert-frequency-sheet");
  sheet->set_border_width(12);
  for (const auto choice :
       {PriceAlertFrequency::once, PriceAlertFrequency::daily, PriceAlertFrequency::everyTime}) {
    const std::string wire(priceAlertFrequencyWire(choice));
    auto* option = Gtk::make_managed<Gtk::Button>();
    option->set_name("price-alert-frequency:" + wire);
    option->get_accessible()->set_name(std::string(texts.text(pt::frequencyLabel(choice))));
    option->set_relief(Gtk::RELIEF_NONE);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    const auto label = std::string(texts.text(pt::frequencyLabel(choice)));
    words->pack_start(*(choice == frequency_ ? heading("✓ " + label) : line(label)),
                      Gtk::PACK_SHRINK);
    words->pack_start(*line(std::string(texts.text(pt::frequencyLine(choice))), true),
                      Gtk::PACK_SHRINK);
    option->add(*words);
    option->signal_clicked().connect([&modals = scope_.modals, wire] { modals.close(wire); });
    sheet->pack_start(*option, Gtk::PACK_SHRINK);
  }
  sheet->show_all();
  scope_.modals.present(common::ui::ModalKind::BottomSheet, std::move(sheet),
                        [this, alive = lifetime_.watch()](std::optional<std::string> chosen) {
                          // The expiry test must come before any member is used, as the sheet's
                          // answer may arrive after the screen is gone.
                          if (!chosen || alive.expired()) return;
                          frequency_ = parsePriceAlertFrequency(*chosen);
                          refresh();
                        });
}

void PriceAlertsScreen::submit() {
  if (!typedPrice() || busy_ || !links_.monitor) return;
  // Raised before the request, so that a second press finds it set, and so that an answer arriving
  // at once clears it last.
  busy_ = true;
  refresh();
  std::string text;
  // Sends the digits as typed rather than a formatted double, without the grouping commas:
  // "1,234.50" goes out as "1234.50".
  for (const char c : std::string(price_.get_text()))
    if (c != ',') text.push_back(c);
  links_.monitor->createPriceAlert(
      frequency_, rising_, coin_, common::trimAscii(text),
      [this, &scope = scope_, alive = lifetime_.watch()](platform::Result<void> done) {
        // The outcome is told through the scope, even when the screen has closed meanwhile; a
        // cancelled request says nothing. Members are touched only after the expiry test below.
        if (done || done.error().kind != platform::Failure::Kind::Cancelled) {
          common::ui::MessageBarMessage message;
          message.text =
              common::ui::localizationsOf(scope).text(done ? pt::kCreated : pt::kNotSaved);
          scope.messageBar.show(std::move(message));
        }
        if (alive.expired()) return;
        busy_ = false;
        refresh();
      });
}

void PriceAlertsScreen::confirmDeleteAll() {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name("price-alerts-delete-all-dialog");
  dialog->set_border_width(16);
  dialog->pack_start(*line(std::string(texts.text(pt::kDeleteAllBefore)) + coin_ +
                           std::string(texts.text(pt::kDeleteAllAfter))),
                     Gtk::PACK_SHRINK);
  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* cancel = Gtk::make_managed<Gtk::Button>(std::string(texts.text(pt::kCancel)));
  cancel->set_name("price-alerts-delete-all-cancel");
  cancel->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  auto* confirm = Gtk::make_managed<Gtk::Button>(std::string(texts.text(pt::kDeleteAll)));
  confirm->set_name("price-alerts-delete-all-confirm");
  confirm->get_style_context()->add_class("destructive-action");
  confirm->signal_clicked().connect([&modals = scope_.modals] { modals.close("delete"); });
  buttons->pack_end(*confirm, Gtk::PACK_SHRINK);
  buttons->pack_end(*cancel, Gtk::PACK_SHRINK);
  dialog->pack_start(*buttons, Gtk::PACK_SHRINK);
  dialog->show_all();
  scope_.modals.present(
      common::ui::ModalKind::Dialog, std::move(dialog),
      [this, &scope = scope_, alive = lifetime_.watch()](std::optional<std::string> chosen) {
        // An empty optional also differs from "delete", so any close without that word deletes
        // nothing.
        if (chosen != "delete" || alive.expired() || !links_.monitor) return;
        // Captures the scope and not the screen, so this answer needs no expiry test. Success
        // shows no message; only a failure other than a cancellation does.
        links_.monitor->deletePriceAlertsForCoin(coin_, [&scope](platform::Result<void> done) {
          if (!done && done.error().kind != platform::Failure::Kind::Cancelled)
            showAlertNotSaved(scope);
        });
      });
}

}  // namespace alerts::ui
