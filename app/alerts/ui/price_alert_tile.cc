/*
 * Shows one price alert as a row and sends the member's switch, delete and tap to the monitor or
 * the caller. The record held in alert_ decides what is drawn: a tap on the switch sends a
 * request, the switch goes back to the record, and show() with a new record moves it. settling_
 * marks the updates the code makes itself, so they do not come back as taps. Failures reach the
 * message bar through callbacks that hold the scope and not the row.
 */
#include "alerts/ui/price_alert_tile.h"

#include "alerts/price/price_alert_texts.h"
#include "common/ui/controls/accessible_names.h"
#include "common/values/number_formats.h"

namespace alerts::ui {

namespace pt = price_alert_texts;

std::string priceAlertSubtitle(const PriceAlertRecord& alert, texts::Language language) {
  std::string out(pt::frequencyLabel(alert.frequency).form(language));
  // An alert that has not fired shows its frequency alone. With triggerCount 3 the text goes on
  // with " · " and the number 3 between the two parts of the fired sentence.
  if (alert.triggerCount > 0)
    out += " · " + std::string(pt::kFiredBefore.form(language)) +
           std::to_string(alert.triggerCount) + std::string(pt::kFiredAfter.form(language));
  return out;
}

std::string priceAlertTitle(const PriceAlertRecord& alert, bool withSymbol,
                            texts::Language language) {
  std::string out = withSymbol ? alert.symbol + "/USDT · " : "";
  out += std::string((alert.rising() ? pt::kRisesTo : pt::kFallsTo).form(language)) + " ";
  // The target is kept as text. If it gives no number, that text is shown as it stands, so the
  // title is not left without a target.
  if (const auto target = priceAlertTargetValue(alert))
    out += values::formatPrice(*target);
  else
    out += alert.targetPrice;
  return out;
}

void showAlertNotSaved(common::ui::AppScope& scope) {
  common::ui::MessageBarMessage message;
  message.text = common::ui::localizationsOf(scope).text(pt::kNotSaved);
  scope.messageBar.show(std::move(message));
}

PriceAlertTile::PriceAlertTile(common::ui::AppScope& scope, PriceAlertMonitor& monitor,
                               PriceAlertRecord alert, bool withSymbol, Tap onTap)
    : scope_(scope), monitor_(monitor), alert_(std::move(alert)), withSymbol_(withSymbol) {
  const auto language = common::ui::localizationsOf(scope).language();
  const auto id = std::to_string(alert_.id);
  set_name("price-alert:" + id);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 10);
  row->set_border_width(8);
  common::ui::markDecorative(icon_);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  title_.set_name("price-alert-title:" + id);
  title_.set_xalign(0);
  subtitle_.set_name("price-alert-subtitle:" + id);
  subtitle_.set_xalign(0);
  subtitle_.get_style_context()->add_class("dim-label");
  words->pack_start(title_, Gtk::PACK_SHRINK);
  words->pack_start(subtitle_, Gtk::PACK_SHRINK);
  switch_.set_name("price-alert-switch:" + id);
  switch_.set_valign(Gtk::ALIGN_CENTER);
  // The switch shows the service's record, never the tap itself.
  switch_.signal_state_set().connect([this](bool on) { return switched(on); }, false);
  auto* remove = Gtk::make_managed<Gtk::Button>();
  remove->set_name("price-alert-delete:" + id);
  remove->set_image_from_icon_name("user-trash-symbolic", Gtk::ICON_SIZE_BUTTON);
  remove->set_relief(Gtk::RELIEF_NONE);
  remove->set_valign(Gtk::ALIGN_CENTER);
  common::ui::nameIconButton(*remove, std::string(pt::kDeleteAlert.form(language)));
  remove->signal_clicked().connect([this] {
    // The run's scope outlives the row, which goes once the alert leaves the list.
    monitor_.removePriceAlert(alert_, [&scope = scope_](platform::Result<void> done) {
      // A cancelled request is not a failed save, so it stays silent.
      if (!done && done.error().kind != platform::Failure::Kind::Cancelled)
        showAlertNotSaved(scope);
    });
  });
  row->pack_start(icon_, Gtk::PACK_SHRINK);
  row->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  row->pack_start(switch_, Gtk::PACK_SHRINK);
  row->pack_start(*remove, Gtk::PACK_SHRINK);
  add(*row);
  if (onTap) {
    add_events(Gdk::BUTTON_RELEASE_MASK);
    signal_button_release_event().connect([this, onTap](GdkEventButton* event) {
      // False lets other mouse buttons' events travel on; true below ends the handling of a left
      // click. The callback gets alert_ as it is at the click, which show() may have replaced
      // since the row was made.
      if (event->button != 1) return false;
      onTap(alert_);
      return true;
    });
  }
  show(alert_);
  show_all();
}

void PriceAlertTile::show(const PriceAlertRecord& alert) {
  alert_ = alert;
  const auto language = common::ui::localizationsOf(scope_).language();
  icon_.set_from_icon_name(alert_.rising() ? "go-up-symbolic" : "go-down-symbolic",
                           Gtk::ICON_SIZE_BUTTON);
  const auto title = priceAlertTitle(alert_, withSymbol_, language);
  // The labels are touched only when their words differ, so a repeated show() of the same record
  // causes no new layout.
  if (title_.get_text() != title) title_.set_text(title);
  const auto subtitle = priceAlertSubtitle(alert_, language);
  if (subtitle_.get_text() != subtitle) subtitle_.set_text(subtitle);
  switch_.set_tooltip_text(title);
  switch_.get_accessible()->set_name(title);
  // set_active() emits the state signal, which would otherwise reach switched() and be sent to the
  // monitor as a change.
  settling_ = true;
  switch_.set_active(alert_.enabled);
  // switched() returns true, which keeps GTK's default handler from moving the state along with
  // the switch, so it is set here explicitly.
  switch_.set_state(alert_.enabled);
  settling_ = false;
}

bool PriceAlertTile::switched(bool on) {
  if (settling_) return true;
  // Only turning on is checked for a twin; turning off goes straight to the monitor. The alert's
  // own id is passed so that it is not taken for its own duplicate, and a target without a number
  // is looked up as -1.
  if (on && monitor_.findSamePriceAlert(alert_.symbol, alert_.rising(),
                                        priceAlertTargetValue(alert_).value_or(-1), alert_.id)) {
    common::ui::MessageBarMessage message;
    message.text = common::ui::localizationsOf(scope_).text(price_alert_texts::kDuplicate);
    scope_.messageBar.show(std::move(message));
  } else {
    monitor_.changePriceAlertEnabled(alert_, on, [&scope = scope_](platform::Result<void> done) {
      if (!done && done.error().kind != platform::Failure::Kind::Cancelled)
        showAlertNotSaved(scope);
    });
  }
  settling_ = true;
  // Puts the switch back to the record after either branch. With the record off and a tap to on,
  // it returns to off until show() brings a record that is enabled. The field is read after the
  // request, so a record that arrived meanwhile counts.
  switch_.set_active(alert_.enabled);
  settling_ = false;
  return true;
}

}  // namespace alerts::ui
