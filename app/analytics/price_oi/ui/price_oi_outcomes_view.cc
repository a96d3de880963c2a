/*
 * Builds the outcomes view of an answer: a placeholder when there is nothing to show, else a
 * scrolling column in one of two layouts. priceOiOutcomesView() reads the outcomes, picks the
 * layout and hands an empty column to an OutcomesBuilder, which fills it from top to bottom. One
 * layout has a card with a table for each action, the other a single action with a box for each
 * horizon. The widgets copy the texts they show, so none of them refers to the answer once the
 * function has returned.
 */
#include "analytics/price_oi/ui/price_oi_outcomes_view.h"

#include <string>

#include "analytics/price_oi/price_oi_card_texts.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "analytics/price_oi/price_oi_outcomes.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace price_oi::ui {
namespace {

namespace t = texts;
using ::texts::Language;

// A label of plain text: `size` px, `weight`, in `colour` when given, else in the secondary
// colour when `secondary`.
Gtk::Label* label(const std::string& text, int size, int weight = 400,
                  std::optional<common::Argb> colour = std::nullopt, bool secondary = false) {
  auto* shown = Gtk::make_managed<Gtk::Label>(text);
  shown->set_xalign(0);
  shown->set_line_wrap(true);
  // The rule is put together in pieces and closed at the end. Size 11, weight 600 and secondary
  // give "* { font-size: 11px; font-weight: 600; color: alpha(currentColor, 0.6); }"; a given
  // colour wins over secondary.
  std::string css =
      "* { font-size: " + std::to_string(size) + "px; font-weight: " + std::to_string(weight) + ";";
  if (colour)
    css += " color: " + common::ui::cssColour(*colour) + ";";
  else if (secondary)
    css += " color: alpha(currentColor, 0.6);";
  common::ui::setWidgetCss(*shown, css + " }");
  return shown;
}

// Makes the parts of both layouts. Language and colours are taken once, at construction, so a
// builder serves one build of the view; after a change of either, the view has to be built again.
// Its widgets are managed and belong to the container they are added to.
class OutcomesBuilder {
 public:
  OutcomesBuilder(common::ui::AppScope& scope, Gtk::Widget& styleFrom)
      : language_(common::ui::localizationsOf(scope).language()),
        colours_(common::ui::colorSetOf(styleFrom)) {}

  std::string text(const ::texts::TextRow& row) const { return std::string(row.form(language_)); }

  // Shared by both layouts, which place it between the summary and the figures.
  void disclaimer(Gtk::Box& column) {
    auto* line = label(text(t::kOutcomesDisclaimer), 12, 400, std::nullopt, true);
    line->set_margin_top(4);
    line->set_margin_bottom(12);
    column.pack_start(*line, Gtk::PACK_SHRINK);
  }

  // Order in the column: the intro with the number of days, the current state, the disclaimer,
  // then the cards in the order of outcomes.byAction. With no entries the column ends at the
  // disclaimer.
  void byAction(Gtk::Box& column, const PriceOiOutcomes& outcomes) {
    // Fills the "days" placeholder of the intro: a lookback of 30 days is passed as the text "30".
    const ::texts::TextParam days{"days", std::to_string(outcomes.lookbackDays)};
    column.pack_start(
        *label(::texts::fillPlaceholders(t::kOutcomesIntro.form(language_), {&days, 1}), 12),
        Gtk::PACK_SHRINK);
    auto* current = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    current->set_margin_top(4);
    current->pack_start(*label(text(t::kCurrentState) + ": ", 13), Gtk::PACK_SHRINK);
    current->pack_start(
        *label(std::string(priceOiActionName(outcomes.currentAction).form(language_)), 13, 600,
               priceOiActionColor(colours_, outcomes.currentAction)),
        Gtk::PACK_SHRINK);
    column.pack_start(*current, Gtk::PACK_SHRINK);
    disclaimer(column);
    for (const auto& entry : outcomes.byAction) {
      // The test for an empty name matters: without it an entry with no action would count as
      // current whenever the current action is empty too.
      auto* card =
          actionCard(entry, !entry.action.empty() && entry.action == outcomes.currentAction);
      card->set_margin_bottom(10);
      column.pack_start(*card, Gtk::PACK_SHRINK);
    }
  }

  // The action's colour carries the whole card: a faint 0.06 fill, the border, the dot and the
  // texts above the table. The current action stands out by a thicker, stronger border and by the
  // words at the right of its header, so the mark does not rest on colour alone.
  Gtk::Widget* actionCard(const OutcomeAction& entry, bool isCurrent) {
    const auto colour = priceOiActionColor(colours_, entry.action);
    auto* frame = Gtk::make_managed<Gtk::EventBox>();
    frame->set_name("price-oi-outcome-" + entry.action);
    common::ui::setWidgetCss(*frame,
                             "* { background-color: " + common::ui::cssColour(colour, 0.06) +
                                 "; border: " + (isCurrent ? "1.6px" : "1px") + " solid " +
                                 common::ui::cssColour(colour, isCurrent ? 0.85 : 0.45) +
                                 "; border-radius: 8px; padding: 10px; }");
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    auto* dot = Gtk::make_managed<Gtk::EventBox>();
    // The radius of 4 px is half the side of 8 px, which makes the square a circle. Centring keeps
    // the header from stretching it.
    dot->set_size_request(8, 8);
    dot->set_valign(Gtk::ALIGN_CENTER);
    common::ui::setWidgetCss(*dot, "* { background-color: " + common::ui::cssColour(colour) +
                                       "; border-radius: 4px; padding: 0; border: none; }");
    header->pack_start(*dot, Gtk::PACK_SHRINK);
    header->pack_start(
        *label(std::string(priceOiActionName(entry.action).form(language_)), 13, 700, colour),
        Gtk::PACK_SHRINK);
    if (isCurrent)
      header->pack_end(*label(text(t::kCurrentState), 11, 400, colour), Gtk::PACK_SHRINK);
    column->pack_start(*header, Gtk::PACK_SHRINK);
    // Some actions may have no condition text; a null pointer then leaves the line out and the
    // table moves up.
    if (const auto* condition = priceOiActionCondition(entry.action)) {
      auto* line = label(std::string(condition->form(language_)), 11, 400, colour);
      line->set_name("price-oi-condition-" + entry.action);
      line->set_margin_top(4);
      column->pack_start(*line, Gtk::PACK_SHRINK);
    }
    column->pack_start(*table(entry), Gtk::PACK_SHRINK);
    frame->add(*column);
    return frame;
  }

  // Row 0 holds the heads and the horizons follow from row 1, so three horizons make four rows.
  // Without horizons the heads stand alone.
  Gtk::Widget* table(const OutcomeAction& entry) {
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_margin_top(6);
    grid->set_column_homogeneous(false);
    // The order here must match that of `values` below, as a head and its figure share nothing but
    // the column index.
    const ::texts::TextRow* heads[] = {&t::kAfter,         &t::kSampleCount, &t::kWinRate,
                                       &t::kAverageReturn, &t::kFavorable,   &t::kAdverse};
    auto cell = [&](Gtk::Label* shown, int column, int row) {
      shown->set_margin_start(4);
      shown->set_margin_end(4);
      shown->set_margin_top(3);
      shown->set_margin_bottom(3);
      shown->set_hexpand(true);
      // Overrides the left alignment that label() sets: the horizon stays at the left, the figures
      // go to the right edge so that they line up under each other.
      shown->set_xalign(column == 0 ? 0 : 1);
      grid->attach(*shown, column, row);
    };
    for (int c = 0; c < 6; ++c) cell(label(text(*heads[c]), 11, 600, std::nullopt, true), c, 0);
    int row = 1;
    for (const auto& h : entry.horizons) {
      // The average return alone passes true to formatOutcomePercent(), here as in horizonBox();
      // the two places should stay alike so that both layouts write the same figure in the same
      // way.
      const std::string values[] = {
          formatHorizonMinutes(h.minutes),          std::to_string(h.samples),
          formatOutcomePercent(h.winRate, false),   formatOutcomePercent(h.averageReturn, true),
          formatOutcomePercent(h.favorable, false), formatOutcomePercent(h.adverse, false)};
      for (int c = 0; c < 6; ++c) cell(label(values[c], 11), c, row);
      ++row;
    }
    return grid;
  }

  // Order in the column: name, condition, notice, time of the event, disclaimer, then the horizon
  // boxes. Condition, notice and time are each left out when they are absent, and the lines below
  // close up.
  void singleAction(Gtk::Box& column, const PriceOiOutcomes& outcomes) {
    const auto& action = outcomes.single.action;
    const auto colour = priceOiActionColor(colours_, action);
    column.pack_start(
        *label(std::string(priceOiActionName(action).form(language_)), 17, 600, colour),
        Gtk::PACK_SHRINK);
    if (const auto* condition = priceOiActionCondition(action)) {
      auto* line = label(std::string(condition->form(language_)), 12, 400, colour);
      line->set_margin_top(4);
      column.pack_start(*line, Gtk::PACK_SHRINK);
    }
    // The notice has one value, so at most one of the tests below matches. Any other value leaves
    // the pointer null and no box is made; a new kind of notice needs its own line here to be
    // shown.
    const ::texts::TextRow* notice = nullptr;
    if (outcomes.notice == OutcomesNotice::RecentDirectionalEvent) notice = &t::kNoticeRecentEvent;
    if (outcomes.notice == OutcomesNotice::Neutral) notice = &t::kNoticeNeutral;
    if (outcomes.notice == OutcomesNotice::InsufficientHistory) notice = &t::kNoticeInsufficient;
    if (notice) {
      auto* box = Gtk::make_managed<Gtk::EventBox>();
      box->set_name("price-oi-outcomes-notice");
      box->set_margin_top(8);
      common::ui::setWidgetCss(*box,
                               "* { background-color: alpha(@theme_bg_color, 0.55); "
                               "border-radius: 8px; padding: 10px; }");
      box->add(*label(text(*notice), 12));
      column.pack_start(*box, Gtk::PACK_SHRINK);
    }
    // The time goes into the sentence as the text it is, with no conversion to another zone or
    // format at this place.
    if (outcomes.referenceTimestamp) {
      const ::texts::TextParam time{"time", *outcomes.referenceTimestamp};
      auto* line =
          label(::texts::fillPlaceholders(t::kDirectionalEvent.form(language_), {&time, 1}), 11,
                400, std::nullopt, true);
      line->set_margin_top(6);
      column.pack_start(*line, Gtk::PACK_SHRINK);
    }
    disclaimer(column);
    for (const auto& h : outcomes.single.horizons) {
      auto* box = horizonBox(h);
      box->set_margin_bottom(8);
      column.pack_start(*box, Gtk::PACK_SHRINK);
    }
  }

  // The same figures as a row of table(), but laid out as cells that can wrap: the horizon and its
  // sample count on top, the four metrics below.
  Gtk::Widget* horizonBox(const OutcomeHorizon& h) {
    auto* frame = Gtk::make_managed<Gtk::EventBox>();
    // The formatted horizon is part of the widget's name, which tells the boxes of one view apart
    // as long as their horizons differ.
    frame->set_name("price-oi-horizon-" + formatHorizonMinutes(h.minutes));
    common::ui::setWidgetCss(*frame,
                             "* { background-color: alpha(@theme_bg_color, 0.3); border: 1px "
                             "solid @borders; border-radius: 8px; padding: 10px; }");
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    auto* first = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    first->pack_start(*label(formatHorizonMinutes(h.minutes), 13, 700), Gtk::PACK_SHRINK);
    first->pack_end(*label(text(t::kSampleCount) + ": " + std::to_string(h.samples), 12),
                    Gtk::PACK_SHRINK);
    column->pack_start(*first, Gtk::PACK_SHRINK);
    // A flow box puts as many cells on a line as fit. With cells of 132 px and gaps of 16 px, two
    // need at least 280 px and all four 576 px; in a narrower card the rest go to the next line.
    auto* cells = Gtk::make_managed<Gtk::FlowBox>();
    cells->set_selection_mode(Gtk::SELECTION_NONE);
    cells->set_column_spacing(16);
    cells->set_row_spacing(6);
    cells->set_can_focus(false);
    const std::pair<const ::texts::TextRow*, std::string> metrics[] = {
        {&t::kWinRate, formatOutcomePercent(h.winRate, false)},
        {&t::kAverageReturn, formatOutcomePercent(h.averageReturn, true)},
        {&t::kFavorable, formatOutcomePercent(h.favorable, false)},
        {&t::kAdverse, formatOutcomePercent(h.adverse, false)}};
    for (const auto& [name, value] : metrics) {
      auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      cell->set_size_request(132, -1);
      cell->pack_start(*label(text(*name), 10, 400, std::nullopt, true), Gtk::PACK_SHRINK);
      cell->pack_start(*label(value, 12, 700), Gtk::PACK_SHRINK);
      cells->add(*cell);
      // The flow box wraps an added cell in a FlowBoxChild of its own, which can take the focus by
      // default. Without this the keyboard would stop at cells that do nothing. The wrapper exists
      // only after add(), so the order matters.
      if (auto* child = dynamic_cast<Gtk::FlowBoxChild*>(cell->get_parent()))
        child->set_can_focus(false);
    }
    column->pack_start(*cells, Gtk::PACK_SHRINK);
    frame->add(*column);
    return frame;
  }

 private:
  Language language_;
  common::ColorSet colours_;
};

// Scrolls by keyboard while it holds the focus, which it shows.
class OutcomesScroll : public Gtk::ScrolledWindow {
 public:
  // The border is there without the focus too, but transparent; the focus changes its colour
  // alone, so the content does not shift by 2 px.
  OutcomesScroll() {
    set_can_focus(true);
    set_shadow_type(Gtk::SHADOW_IN);
    common::ui::setWidgetCss(*this,
                             "scrolledwindow { border: 2px solid transparent; border-radius: 6px; }"
                             " scrolledwindow:focus { border-color: @theme_selected_bg_color; }");
  }

 protected:
  bool on_key_press_event(GdkEventKey* event) override {
    auto v = get_vadjustment();
    // A page is nine tenths of the visible height: of 300 px it moves 270, which leaves 30 px of
    // the old text in sight.
    const double step = 40, page = v->get_page_size() * 0.9;
    double to = v->get_value();
    switch (event->keyval) {
      case GDK_KEY_Down:
        to += step;
        break;
      case GDK_KEY_Up:
        to -= step;
        break;
      case GDK_KEY_Page_Down:
        to += page;
        break;
      case GDK_KEY_Page_Up:
        to -= page;
        break;
      case GDK_KEY_Home:
        to = v->get_lower();
        break;
      case GDK_KEY_End:
        // Lies past the last valid position on purpose; the clamp below brings it back.
        to = v->get_upper();
        break;
      default:
        // Keys not handled here keep their usual GTK meaning, Tab among them.
        return Gtk::ScrolledWindow::on_key_press_event(event);
    }
    // The largest position is the upper end less one page. With a range of 0 to 1000 and a page of
    // 300, End asks for 1000 and gets 700, and Page Down from 500 asks for 770 and also gets 700.
    v->set_value(std::clamp(to, v->get_lower(), v->get_upper() - v->get_page_size()));
    // The key counts as used even when the view is at its end already, so it does not go on to
    // scroll the page around the card.
    return true;
  }
  // A click takes the focus, after which the keys above work; the base class still gets the event.
  bool on_button_press_event(GdkEventButton* event) override {
    grab_focus();
    return Gtk::ScrolledWindow::on_button_press_event(event);
  }
};

}  // namespace

// Returns a managed widget in both cases: the caller adds it to a container, which then owns it,
// and must not delete it.
Gtk::Widget* priceOiOutcomesView(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                 const PriceOiAnalysis& answer) {
  const auto outcomes = readPriceOiOutcomes(answer.outcomes);
  // release() gives up the unique_ptr's ownership and manage() leaves the placeholder to its
  // future container. This return also means that the else branch below stands for the
  // single-action layout alone.
  if (outcomes.layout == OutcomesLayout::None)
    return Gtk::manage(common::ui::noDataPlaceholder(common::ui::localizationsOf(scope)).release());
  OutcomesBuilder build(scope, styleFrom);
  auto* scroll = Gtk::make_managed<OutcomesScroll>();
  scroll->set_name("price-oi-outcomes");
  scroll->get_accessible()->set_name(build.text(t::kOutcomesView));
  // No sideways scrolling: the column gets the width of the view, and long labels wrap instead of
  // running out of sight.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_vexpand(true);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_border_width(12);
  if (outcomes.layout == OutcomesLayout::ByAction)
    build.byAction(*column, outcomes);
  else
    build.singleAction(*column, outcomes);
  common::ui::addScrolled(*scroll, *column);
  return scroll;
}

}  // namespace price_oi::ui
