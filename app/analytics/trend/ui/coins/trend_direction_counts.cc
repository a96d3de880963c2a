/*
 * Builds one wrapping row of three coloured legend items from the counts that
 * trendDirectionCounts() draws from the server's answer. The colours come from the widget the
 * caller passes as context, the words from the given language. Nothing is kept between calls, so a
 * new answer or another language needs a new line.
 */
#include "analytics/trend/ui/coins/trend_direction_counts.h"

#include <string>

#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/coins/trend_coin_filter.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/legend_dot_item.h"

namespace trend::ui {

Gtk::Widget* trendDirectionCountsLine(Gtk::Widget& context, const nlohmann::json* answer,
                                      ::texts::Language language) {
  namespace ct = coins_texts;
  const auto counts = trendDirectionCounts(answer);
  const auto colours = common::ui::colorSetOf(context);
  auto* line = Gtk::make_managed<Gtk::FlowBox>();
  line->set_name("trend-tracker-direction-counts");
  line->set_selection_mode(Gtk::SELECTION_NONE);
  // Three is the number of items, so with enough room they stand in one row; a narrower parent
  // makes the flow box wrap them.
  line->set_max_children_per_line(3);
  line->set_column_spacing(12);
  line->set_row_spacing(4);
  line->set_homogeneous(false);
  const struct {
    const ::texts::TextRow& label;
    std::int64_t count;
    std::string colour;
    const char* name;
  } items[] = {
      {ct::kBullishCount, counts.bullish,
       common::ui::cssColour(common::upColor(colours, 0xFF4CAF50, 0xFFFF5252)), "bullish"},
      {ct::kBearishCount, counts.bearish,
       common::ui::cssColour(common::downColor(colours, 0xFF4CAF50, 0xFFFF5252)), "bearish"},
      {ct::kNeutralCount, counts.neutral, "@vantyr_text_muted", "neutral"},
  };
  // A count of 12 gives the item's label followed by " 12".
  for (const auto& item : items) {
    auto* dot = common::ui::legendDotItem(
        item.colour, std::string(item.label.form(language)) + " " + std::to_string(item.count));
    dot->set_name(std::string("trend-tracker-count-") + item.name);
    line->add(*dot);
  }
  // The flow box wraps each item in a child of its own that can take the focus. These wrappers are
  // what get_children() returns, and without this the Tab key would stop at plain text.
  for (auto* child : line->get_children()) child->set_can_focus(false);
  return line;
}

}  // namespace trend::ui
