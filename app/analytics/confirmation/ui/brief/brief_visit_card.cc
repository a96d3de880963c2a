/*
 * Builds the panel of what happened since the member's last visit. sinceVisitContent() chooses the
 * rows, the total, the elapsed time and the window for the button; the code here only lays them
 * out, from the title and count down to the button for the rest. It keeps no state: each call
 * makes a new managed panel, which the caller must add to a container.
 */
#include "analytics/confirmation/ui/brief/brief_visit_card.h"

#include "alerts/ui/alert_activity_tile.h"
#include "analytics/confirmation/brief/brief_texts.h"
#include "analytics/confirmation/brief/brief_visit_texts.h"
#include "analytics/confirmation/ui/brief/brief_card_style.h"
#include "analytics/confirmation/ui/brief/brief_style.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"

namespace confirmation::ui {
namespace {

namespace vt = brief_visit_texts;

// The alert must already have fired, because lastTriggeredAt is dereferenced below without a
// check.
Gtk::Widget* priceAlertRow(texts::Language language, const alerts::PriceAlertRecord& alert,
                           const SinceVisitInputs& inputs) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  row->set_name("market-brief-since-price-alert:" + std::to_string(alert.id));
  auto* bell = Gtk::make_managed<Gtk::Image>();
  bell->set_from_icon_name("alarm-symbolic", Gtk::ICON_SIZE_BUTTON);
  bell->set_pixel_size(20);
  bell->set_valign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(
      *bell,
      "* { color: " + briefToneCss(alert.rising() ? BriefTone::Up : BriefTone::Down) + "; }");
  row->pack_start(*bell, Gtk::PACK_SHRINK);
  auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* line = briefText(firedAlertLine(language, alert));
  // Replaces the plain text set by briefText() but keeps its wrapping. The line is escaped because
  // it is now parsed as markup, where a bare "&" or "<" would be an error.
  line->set_markup("<span weight=\"600\">" +
                   Glib::Markup::escape_text(firedAlertLine(language, alert)) + "</span>");
  lines->pack_start(*line, Gtk::PACK_SHRINK);
  const auto clock =
      formatAlertClock(BriefTime(*alert.lastTriggeredAt), inputs.now, inputs.timeZone);
  lines->pack_start(
      *briefText(briefFilledText(language, vt::kPriceAlertsAt, {{"clock", clock}}), "", true),
      Gtk::PACK_SHRINK);
  row->pack_start(*lines, Gtk::PACK_EXPAND_WIDGET);
  return row;
}

}  // namespace

Gtk::Widget* sinceLastVisitCard(texts::Language language, const SinceVisitInputs& inputs,
                                std::function<void(int minutes)> openAlerts) {
  const auto content =
      sinceVisitContent(inputs.lastVisit, inputs.now, inputs.alertsSince, inputs.priceAlerts);
  Gtk::Box* column = nullptr;
  auto* panel = briefPanel("market-brief-since", column);

  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  head->pack_start(*briefSectionTitle(briefFilledText(
                       language, vt::kTitle, {{"ago", formatTimeAgo(language, content.elapsed)}})),
                   Gtk::PACK_EXPAND_WIDGET);
  // One string serves both the chip and the button at the end, so the two counts agree.
  const auto total = std::to_string(content.totalNew);
  // With nothing new there is no chip at all, rather than one showing zero.
  if (content.totalNew > 0)
    head->pack_end(*briefPrimaryChip(briefFilledText(language, vt::kNewCount, {{"n", total}}),
                                     "market-brief-since-count"),
                   Gtk::PACK_SHRINK);
  column->pack_start(*head, Gtk::PACK_SHRINK);
  if (content.lastDayNote) {
    auto* note =
        briefText(std::string(vt::kLastDay.form(language)), "market-brief-since-last-day", true);
    note->set_margin_top(4);
    column->pack_start(*note, Gtk::PACK_SHRINK);
  }
  auto* rows = Gtk::make_managed<alerts::ui::AlertTileList>(
      alerts::ui::AlertTileSpacing{.dividerTop = 9, .dividerBottom = 8});
  rows->set_margin_top(10);
  // A row carries either a price alert or another alert. When priceAlert is empty, `alert` is
  // dereferenced, so it has to be set.
  for (const auto& row : content.rows) {
    if (row.priceAlert)
      rows->append(*priceAlertRow(language, *row.priceAlert, inputs));
    else
      rows->append(*Gtk::make_managed<alerts::ui::AlertActivityTile>(language, *row.alert, false));
  }
  // Also while every row is a silenced Market Collapse tile.
  auto* nothing = briefText(std::string(vt::kNothingNew.form(language)), "", true);
  nothing->set_margin_top(8);
  nothing->set_margin_bottom(8);
  rows->setEmptyRow(*nothing);
  column->pack_start(*rows, Gtk::PACK_SHRINK);
  // Shown only when some of the new alerts have no row here. With 3 rows and a total of 8 the
  // button appears and names all 8, not the 5 left over; with 8 rows and a total of 8 it is left
  // out.
  if (content.rows.size() < content.totalNew) {
    auto* seeAll = Gtk::make_managed<Gtk::Button>(
        briefFilledText(language, brief_texts::kSeeAll, {{"n", total}}));
    seeAll->set_name("market-brief-since-see-all");
    seeAll->set_relief(Gtk::RELIEF_NONE);
    seeAll->set_halign(Gtk::ALIGN_START);
    seeAll->set_size_request(-1, 48);
    // The handler outlives this call, so it takes over the callback and copies the window out of
    // `content`, which is gone once the panel is returned. With an empty callback the button still
    // shows, but a click does nothing.
    seeAll->signal_clicked().connect(
        [openAlerts = std::move(openAlerts), window = content.seeAllWindow] {
          if (openAlerts) openAlerts(window);
        });
    column->pack_start(*seeAll, Gtk::PACK_SHRINK);
  }
  return panel;
}

}  // namespace confirmation::ui
