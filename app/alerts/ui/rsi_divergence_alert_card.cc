/*
 * Builds the widgets once and afterwards only redraws the chips from the monitor. render() sets
 * each chip from the stored alert and from saving_; it runs at construction, on each notice from
 * the monitor and around a save. A tap goes through toggle(), which marks the timeframe as saving,
 * shows the stored state again and hands the request to the monitor; the answer clears the mark
 * and renders once more.
 */
#include "alerts/ui/rsi_divergence_alert_card.h"

#include "alerts/price/price_alert_texts.h"

namespace alerts::ui {

namespace pt = price_alert_texts;

namespace {

Gtk::Label* wrappedLine(const std::string& text, const char* name, bool dim) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  label->set_max_width_chars(60);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

}  // namespace

RsiDivergenceAlertCard::RsiDivergenceAlertCard(common::ui::AppScope& scope,
                                               RsiDivergenceAlertMonitor& monitor, std::string coin)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      scope_(scope),
      monitor_(monitor),
      coin_(std::move(coin)) {
  set_name("rsi-divergence-alerts");
  set_border_width(12);
  const auto& texts = common::ui::localizationsOf(scope);
  auto* title = Gtk::make_managed<Gtk::Label>();
  // The title is set as markup for the bold, so a & or < in a translation has to be escaped or it
  // would be read as markup.
  title->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(pt::kRsiTitle))) +
                    "</b>");
  title->set_xalign(0);
  pack_start(*title, Gtk::PACK_SHRINK);
  pack_start(
      *wrappedLine(std::string(texts.text(pt::kRsiLine)), "rsi-divergence-alerts-line", false),
      Gtk::PACK_SHRINK);
  auto* chips = Gtk::make_managed<Gtk::FlowBox>();
  chips->set_selection_mode(Gtk::SELECTION_NONE);
  chips->set_max_children_per_line(4);
  chips->set_homogeneous(false);
  for (const char* timeframe : kRsiAlertTimeframes) {
    auto* chip = Gtk::make_managed<Gtk::ToggleButton>(timeframe);
    chip->set_name(std::string("rsi-divergence-alert:") + timeframe);
    chip->signal_toggled().connect([this, chip, tf = std::string(timeframe)] {
      if (!rendering_) toggle(tf, chip->get_active());
    });
    chips_[timeframe] = chip;
    chips->add(*chip);
  }
  pack_start(*chips, Gtk::PACK_SHRINK);
  pack_start(
      *wrappedLine(std::string(texts.text(pt::kRsiCaution)), "rsi-divergence-alerts-caution", true),
      Gtk::PACK_SHRINK);
  pack_start(
      *wrappedLine(std::string(texts.text(pt::kRsiChecked)), "rsi-divergence-alerts-checked", true),
      Gtk::PACK_SHRINK);
  // Observed only once chips_ is filled, since render() walks that map.
  changes_ = monitor_.observe([this] { render(); });
  render();
  show_all();
}

void RsiDivergenceAlertCard::render() {
  // set_active() emits the toggled signal when it changes a chip, so the flag stays up for the
  // whole loop; without it a change coming from the monitor would be taken for a tap and saved
  // again.
  rendering_ = true;
  const bool signedIn = monitor_.signedIn();
  for (auto& [timeframe, chip] : chips_) {
    const auto alert = monitor_.findRsiDivergenceAlert(coin_, timeframe);
    chip->set_active(alert && alert->enabled);
    chip->set_sensitive(signedIn && !saving_.contains(timeframe));
  }
  rendering_ = false;
}

void RsiDivergenceAlertCard::toggle(const std::string& timeframe, bool enabled) {
  // GTK has already flipped the chip when this runs, so a refused tap needs render() to put the
  // stored state back.
  if (!monitor_.signedIn() || saving_.contains(timeframe)) {
    render();
    return;
  }
  saving_.insert(timeframe);
  render();  // the chip shows the saved state until the answer
  // One call is kept per timeframe, so a save of 15m and one of 1h can be under way together.
  saves_[timeframe] = monitor_.saveRsiDivergenceAlert(
      coin_, timeframe, enabled,
      [this, &scope = scope_, alive = lifetime_.watch(), timeframe](platform::Result<void> done) {
        // A cancelled save is not reported. The message uses the captured scope and not the card,
        // which may be gone by now; members are touched only after the alive check.
        if (!done && done.error().kind != platform::Failure::Kind::Cancelled) {
          common::ui::MessageBarMessage message;
          message.text = common::ui::localizationsOf(scope).text(pt::kRsiNotSaved);
          scope.messageBar.show(std::move(message));
        }
        if (alive.expired()) return;
        saving_.erase(timeframe);
        render();
      });
}

}  // namespace alerts::ui
