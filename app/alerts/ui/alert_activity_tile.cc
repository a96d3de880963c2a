/*
 * Builds the row of one alert from its JSON and stacks such rows in a list that keeps its dividers
 * right as rows hide and return. A Market Collapse tile watches the mute setting; when its
 * visibility flips, it records the new state and then emits a signal. The list answers by
 * recomputing the visibility of its tiles, dividers and empty row from the top down. Tiles hide by
 * visibility and stay in the list, so they can come back in the same place.
 */
#include "alerts/ui/alert_activity_tile.h"

#include "alerts/notices/alert_activity_tile_texts.h"
#include "alerts/notices/alert_entry.h"
#include "alerts/notices/server_message_format.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/values/value_text.h"

namespace alerts::ui {
namespace {

using nlohmann::json;

// The label is managed, so the container it is packed into owns it; a caller has to pack it.
Gtk::Label* plainLabel(const std::string& text, const char* name, bool secondary) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);  // a server's text is never read as markup
  label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // Breaks inside a word when it is too long for a line, so a long unbroken string cannot stretch
  // the tile.
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  if (secondary) label->get_style_context()->add_class("dim-label");
  return label;
}

// Returns the bare outcome row when compact, otherwise a column with the confirming and voiding
// lines above that row.
Gtk::Widget* conditionsBlock(const texts::AppLocalizations& l10n, const json& conditions,
                             bool compact) {
  const auto lines = alertConditionTexts(l10n, conditions);
  const auto outcome = alertOutcomeLabel(l10n, conditions);
  const auto explanation = alertConditionsExplanation(l10n);
  auto* outcomeRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  outcomeRow->set_name("alert-conditions-outcome");
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(outcome.icon, Gtk::ICON_SIZE_MENU);
  icon->set_pixel_size(14);
  icon->get_style_context()->add_class("dim-label");
  outcomeRow->pack_start(*icon, Gtk::PACK_SHRINK);
  outcomeRow->pack_start(*plainLabel(outcome.text, "alert-conditions-outcome-text", true),
                         Gtk::PACK_EXPAND_WIDGET);
  if (compact) {
    // The two lines left out of the compact form stay reachable here, together with the
    // explanation.
    outcomeRow->set_tooltip_text(lines.confirm + "\n" + lines.invalidate + "\n" + explanation);
    return outcomeRow;
  }
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  column->set_name("alert-conditions");
  column->pack_start(*plainLabel(lines.confirm, "alert-conditions-confirm", true),
                     Gtk::PACK_SHRINK);
  column->pack_start(*plainLabel(lines.invalidate, "alert-conditions-invalid", true),
                     Gtk::PACK_SHRINK);
  column->pack_start(*outcomeRow, Gtk::PACK_SHRINK);
  column->set_tooltip_text(explanation);
  return column;
}

// Gives none for an alert that is not an object, has no "timeframe" or has it as null; any other
// value goes through valueText, so it need not be a string.
std::optional<std::string> timeframeOf(const json& alert) {
  const auto it = alert.is_object() ? alert.find("timeframe") : alert.end();
  if (!alert.is_object() || it == alert.end() || it->is_null()) return std::nullopt;
  return values::valueText(*it);
}

}  // namespace

AlertActivityTile::AlertActivityTile(texts::Language language, const json& alert, bool detailed,
                                     AlertTileLinks links)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0) {
  set_name("alert-activity-tile");
  const auto& l10n = texts::localizationsFor(language);
  auto* bell = Gtk::make_managed<Gtk::Image>();
  bell->set_from_icon_name("preferences-system-notifications-symbolic", Gtk::ICON_SIZE_BUTTON);
  bell->set_pixel_size(18);
  bell->set_valign(Gtk::ALIGN_START);
  content_.pack_start(*bell, Gtk::PACK_SHRINK);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* message = plainLabel(formatServerMessage(l10n, alert), "alert-activity-message", false);
  // GTK applies a line cap only to a label that both wraps and ellipsizes, so this depends on the
  // next call and on the wrapping set in plainLabel.
  message->set_lines(4);
  message->set_ellipsize(Pango::ELLIPSIZE_END);
  column->pack_start(*message, Gtk::PACK_SHRINK);
  if (const auto conditions = alertConditionsOf(alert))
    column->pack_start(*conditionsBlock(l10n, *conditions, !detailed), Gtk::PACK_SHRINK);
  if (const auto time = alertTimeOf(alert, !detailed); !time.empty())
    column->pack_start(*plainLabel(time, "alert-activity-time", true), Gtk::PACK_SHRINK);
  content_.pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
  if (isMarketCollapseAlert(alert)) {
    // A setting passed in through the links is used by reference and has to outlive the tile. Only
    // the message is moved out of the links here; the setting pointer is read again at the end of
    // the constructor.
    auto& setting = links.setting ? *links.setting : MarketCollapseAlertSetting::shared();
    content_.pack_start(*Gtk::make_managed<MarketCollapseMuteButton>(
                            language, setting, std::move(links.message), links.modals),
                        Gtk::PACK_SHRINK);
    // The subscription is kept as a member because its callback uses this tile.
    changes_ = setting.observe([this, &setting] { follow(setting); });
  }
  // The contains check must come first: operator[] on a const json object requires the key to
  // exist. Without a symbol the chart button gets an empty string.
  const auto symbol = alert.is_object() && alert.contains("symbol")
                          ? values::valueText(alert["symbol"])
                          : std::string();
  auto* chart =
      Gtk::make_managed<common::ui::OpenInMyChartButton>(language, symbol, timeframeOf(alert), 16);
  chart->set_valign(Gtk::ALIGN_START);
  content_.pack_start(*chart, Gtk::PACK_SHRINK);
  pack_start(content_, Gtk::PACK_SHRINK);
  // Must run before the first follow(). A silenced setting marks the box no-show-all, and
  // show_all() would then skip it and its children, leaving an empty box when the alerts return.
  content_.show_all();
  // Applies the setting as it stands now, since the subscription is for later changes. Nobody can
  // be connected to the tile's signal yet; a list reads showsEntry() when the tile is appended.
  if (isMarketCollapseAlert(alert))
    follow(links.setting ? *links.setting : MarketCollapseAlertSetting::shared());
}

void AlertActivityTile::follow(const MarketCollapseAlertSetting& setting) {
  // An empty box while silenced: the tile keeps its place in the list and nothing shows.
  content_.set_no_show_all(setting.isSilenced());
  content_.set_visible(!setting.isSilenced());
  // A change of the setting that leaves visibility as it was ends here, so listeners hear only
  // real flips.
  if (shows_ == !setting.isSilenced()) return;
  // Stored before the signal goes out, because the list's handler reads showsEntry() to lay out
  // its rows.
  shows_ = !setting.isSilenced();
  shownChanged_.emit();
}

AlertTileList::AlertTileList(AlertTileSpacing spacing)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), spacing_(spacing) {}

void AlertTileList::append(AlertActivityTile& tile) {
  tile.set_margin_top(spacing_.tileTop);
  add({&tile, &tile});
  // Managed children die with the list, so the connection never outlives either.
  tile.signalShownChanged().connect([this] { placeDividers(); });
}

void AlertTileList::append(Gtk::Widget& row) { add({&row, nullptr}); }

// The previous empty row is removed first, which destroys it if it is managed and nothing else
// holds it. Packing at the end keeps the new one below rows appended later.
void AlertTileList::setEmptyRow(Gtk::Widget& row) {
  if (empty_) remove(*empty_);
  empty_ = &row;
  pack_end(row, Gtk::PACK_SHRINK);
  placeDividers();
}

// Keeps one divider fewer than rows: the first row adds none, and dividers_[i - 1] belongs just
// above rows_[i]. placeDividers() indexes by this rule.
void AlertTileList::add(Row row) {
  if (!rows_.empty()) {
    auto* divider = Gtk::make_managed<Gtk::Separator>();
    divider->set_margin_top(spacing_.dividerTop);
    divider->set_margin_bottom(spacing_.dividerBottom);
    pack_start(*divider, Gtk::PACK_SHRINK, spacing_.dividerPadding);
    dividers_.push_back(divider);
  }
  pack_start(*row.widget, Gtk::PACK_SHRINK);
  rows_.push_back(row);
  placeDividers();
}

// A divider shows when its own row shows and some row above it does too. With rows shown, hidden,
// shown, the first divider hides and the second shows; with hidden, shown, shown, again only the
// second does, so no divider leads the list.
void AlertTileList::placeDividers() {
  bool anyAbove = false;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const bool shows = !rows_[i].tile || rows_[i].tile->showsEntry();
    if (rows_[i].tile) {
      // Without no-show-all, a show_all() on a parent would bring a silenced tile back; the
      // dividers and the empty row get the same treatment.
      rows_[i].tile->set_no_show_all(!shows);
      rows_[i].tile->set_visible(shows);
    }
    if (i > 0) {
      dividers_[i - 1]->set_no_show_all(!(shows && anyAbove));
      dividers_[i - 1]->set_visible(shows && anyAbove);
    }
    anyAbove = anyAbove || shows;
  }
  if (empty_) {
    // After the loop anyAbove tells whether any row shows at all. With no rows it is still false,
    // so the empty row appears.
    empty_->set_no_show_all(anyAbove);
    empty_->set_visible(!anyAbove);
  }
}

}  // namespace alerts::ui
