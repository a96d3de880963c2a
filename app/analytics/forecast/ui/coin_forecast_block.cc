/*
 * Draws a coin's forecast plan as a tree of GTK widgets. buildCoinForecastBlock() has the plan
 * made from the inputs, and drawCoinForecastPlan() builds the bordered block, its title and head,
 * then the evidence either inline or inside one foldable section. addItems() does the drawing for
 * both parts and calls itself for nested sections. What to show is settled in the plan; this code
 * only chooses widgets, colours and names.
 */
#include "analytics/forecast/ui/coin_forecast_block.h"

#include <fmt/format.h>

#include "analytics/forecast/forecast_panel_texts.h"
#include "analytics/forecast/ui/forecast_metric_table_view.h"

namespace forecast::ui {
namespace {

namespace ft = forecast::texts;

// The provider is added to this widget's own style context, so the "*" selector styles this widget
// and not its children. That keeps the block's border and padding from repeating on everything
// inside it.
void setCss(Gtk::Widget& widget, const std::string& css) {
  auto provider = Gtk::CssProvider::create();
  provider->load_from_data(css);
  widget.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// An item is taken as a section first, then as a panel, and as a note when it is neither. Managed
// widgets are deleted by the container they are packed into, so what is built here has to end up
// in the column. drawing.memory must be set when the items hold a section or a folded panel,
// because it is dereferenced for those.
void addItems(Gtk::Box& column, const std::vector<ForecastBlockItem>& items,
              const BlockDrawing& drawing) {
  for (const auto& item : items) {
    if (item.section) {
      const auto& section = *item.section;
      auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
      addItems(*body, section.body, drawing);
      column.pack_start(*guardedExpansionSection(section.fold.key, section.fold.storageKey,
                                                 section.fold.title, section.subtitle, section.icon,
                                                 *body, *drawing.memory, section.iconColour),
                        Gtk::PACK_SHRINK);
      continue;
    }
    if (!item.panel) {
      column.pack_start(
          *forecastNoteBox(item.note.text, item.note.key, item.note.caution, drawing.theme),
          Gtk::PACK_SHRINK);
      continue;
    }
    const auto& panel = *item.panel;
    // The table gets 40 less than the block's width, so 600 leaves 560.
    auto* table = Gtk::make_managed<ForecastMetricTableView>(panel.table, drawing.theme,
                                                             drawing.textScale, drawing.tablePixels,
                                                             drawing.memory, drawing.width - 40);
    if (panel.table.identity) table->get_accessible()->set_name(*panel.table.identity);
    // content is wrapped from the inside out: table, then fold, then footnote, then frame. The
    // order matters, as the footnote stays outside the fold and is still readable when the table
    // is folded away.
    Gtk::Widget* content = table;
    if (panel.fold)
      content = guardedExpansionSection(panel.fold->key, panel.fold->storageKey, panel.fold->title,
                                        "", "view-list-symbolic", *table, *drawing.memory);
    if (panel.footnote) {
      // This inner column hides the parameter of the same name until the closing brace; the frame
      // below goes into the outer one.
      auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
      column->pack_start(*content, Gtk::PACK_SHRINK);
      column->pack_start(*forecastNoteBox(panel.footnote->text, panel.footnote->key,
                                          panel.footnote->caution, drawing.theme),
                         Gtk::PACK_SHRINK);
      content = column;
    }
    auto* frame = buildForecastPanel(panel.key, panel.title, panel.icon, *content, drawing.theme,
                                     drawing.titlePixels, panel.accent);
    frame->set_margin_top(4);
    column.pack_start(*frame, Gtk::PACK_SHRINK);
  }
}

}  // namespace

// Returns a managed widget without a parent, which the caller has to add to a container.
Gtk::Widget* drawCoinForecastPlan(const CoinForecastPlan& plan, const BlockDrawing& drawing,
                                  ::texts::Language language) {
  const auto& theme = drawing.theme;
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  block->set_name("forecast-record:" + plan.symbol);
  const Argb border =
      plan.border == ForecastBlockBorder::Caution   ? withOpacity(forecastCautionColor(theme), 0.5)
      : plan.border == ForecastBlockBorder::Primary ? withOpacity(theme.primary, 0.5)
                                                    : theme.outline;
  setCss(*block, fmt::format("* {{ border: 1px solid {}; border-radius: 8px; padding: 10px; "
                             "background-color: {}; }}",
                             colourCss(border), colourCss(withOpacity(theme.outline, 0.12))));
  auto* title = Gtk::make_managed<Gtk::Label>(plan.title);
  title->set_name("forecast-coin:" + plan.symbol);
  title->set_xalign(0);
  styleLabel(*title, theme.text, 600, drawing.titlePixels);
  block->pack_start(*title, Gtk::PACK_SHRINK);
  addItems(*block, plan.head, drawing);
  // No evidence means no details section, even when the plan asks for one, so an empty fold is not
  // shown.
  if (plan.evidence.empty()) return block;
  if (!plan.detailsSection) {
    addItems(*block, plan.evidence, drawing);
    return block;
  }
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  body->set_name(plan.symbol + ":forecast-details");
  addItems(*body, plan.evidence, drawing);
  // The key and the storage key both contain the symbol, so the fold of one coin is kept apart
  // from that of another.
  block->pack_start(*guardedExpansionSection(plan.symbol + ":forecast-details-expand",
                                             "forecast-details:" + plan.symbol + ":expanded",
                                             std::string(ft::kDetailsEvidence.form(language)),
                                             std::string(ft::kDetailsSubtitle.form(language)),
                                             "view-list-symbolic", *body, *drawing.memory),
                    Gtk::PACK_SHRINK);
  return block;
}

Gtk::Widget* buildCoinForecastBlock(const CoinForecastInputs& inputs, const BlockDrawing& drawing) {
  // The plan is a temporary that ends with this statement, so widgets must not keep references
  // into it.
  return drawCoinForecastPlan(planCoinForecastBlock(inputs), drawing, inputs.context.language);
}

}  // namespace forecast::ui
