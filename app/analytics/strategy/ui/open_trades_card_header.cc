/*
 * Builds the header row of the open trades card. The guide button comes first, then an icon button
 * for each action the caller passed, and the shared row builder sets them beside the title. The
 * labels of the finished row are then held to one line.
 */
#include "analytics/strategy/ui/open_trades_card_header.h"

#include "cards/ui/card_header_row.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "dashboard/workspaces/trends_texts.h"

namespace strategy::ui {

Gtk::Box* openTradesCardHeader(common::ui::AppScope& scope, const std::string& title,
                               std::function<void()> tradeListing,
                               std::function<void()> placeTrade) {
  const auto& texts = common::ui::localizationsOf(scope);
  std::vector<Gtk::Widget*> actions{
      Gtk::make_managed<cards::ui::WidgetGuideButton>(scope, "open-trades", title)};
  // An empty function leaves its button out, so with both actions empty the row offers just the
  // guide.
  if (tradeListing)
    actions.push_back(cards::ui::cardActionButton(
        "open_trades_trade_listing", "view-list-symbolic",
        std::string(texts.text(dashboard::trends_texts::kTradeListing)), std::move(tradeListing)));
  if (placeTrade)
    actions.push_back(cards::ui::cardActionButton(
        "open_trades_place_trade", "list-add-symbolic",
        std::string(texts.text(dashboard::trends_texts::kPlaceTrade)), std::move(placeTrade)));
  auto* row = cards::ui::cardHeaderRow("open_trades", title, actions);
  // One line here: the icon buttons keep the row as low as the other cards' headers.
  for (auto* child : row->get_children())
    if (auto* label = dynamic_cast<Gtk::Label*>(child)) {
      // The loop visits direct children of the row; a label nested in a deeper box would keep its
      // wrapping.
      label->set_line_wrap(false);
      label->set_lines(1);
    }
  return row;
}

}  // namespace strategy::ui
