// The Opportunity Funnel: five stage tiles with their event counts and the coins that reached
// each stage, and the post-breakout performance tile, in 1, 2 or 3 columns by the width. A
// stage's tap leads to the Summary of every coin that reached it.

#include <fmt/format.h>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "analytics/scanner/ui/views/view_pieces.h"
#include "analytics/scanner/views/funnel_tiles.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

namespace vt = view_texts;
// Opaque grey in ARGB order: alpha FF, then 9E for red, green and blue. It is a constant, so the
// chips' colour does not follow the theme.
constexpr common::Argb kSecondaryText = 0xFF9E9E9E;

// The pixel size of 24 overrides the toolbar size, and the start alignment keeps the icon at the
// left edge of the tile's column.
Gtk::Image* tileIcon(std::string_view name, common::Argb colour) {
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(std::string(name), Gtk::ICON_SIZE_LARGE_TOOLBAR);
  icon->set_pixel_size(24);
  icon->set_halign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(colour) + "; }");
  return icon;
}

// Two things lead to a rebuild through later_: a width that calls for other columns or another
// tile height, and a card state that differs from shown_. Each rebuild() works out the layout
// afresh and refills the grid, while root_ and grid_ themselves stay. A change of chart colours
// calls rebuild() directly.
class FunnelView : public IntelligenceViewWidget {
 public:
  explicit FunnelView(ScannerViewContext context) : context_(context) {
    root_.set_name("scanner-funnel-view");
    // The view scrolls vertically and not sideways, so the tiles have to share the given width;
    // homogeneous columns make those shares equal.
    root_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    grid_.set_name("scanner-funnel-grid");
    grid_.set_row_spacing(10);
    grid_.set_column_spacing(10);
    grid_.set_column_homogeneous(true);
    common::ui::addScrolled(root_, grid_);
    // The columns and the tiles' height follow the width the view is given.
    root_.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
      // Compared with the values of the last build, so resizing between two thresholds costs
      // nothing. Scheduling keeps the tiles from being replaced while GTK is still allocating
      // them.
      if (funnelColumns(allocation.get_width()) != columns_ ||
          funnelTileHeight(allocation.get_width()) != tileHeight_)
        later_.schedule();
    });
    // Builds the first tiles during construction, before the view has a real width.
    colours_.emplace(root_, [this](common::ChartColorPreferences*) { rebuild(); });
  }
  Gtk::Widget& widget() override { return root_; }

  void update() override {
    const auto& state = context_.card.state();
    // shown_ is asked here and refreshed by take() in rebuild(); without that refresh the same
    // state would keep scheduling rebuilds.
    if (shown_.differs(state)) later_.schedule();
  }

 private:
  std::string text(const texts::TextRow& row) const {
    return std::string(context_.texts.text(row));
  }

  void rebuild() {
    later_.cancel();
    const auto& state = context_.card.state();
    shown_.take(state);
    // GTK reports a width of 1 for a widget not yet allocated. It is treated as 0 here, and the
    // first real allocation then schedules a rebuild if its width calls for another layout.
    const int width = root_.get_allocated_width() > 1 ? root_.get_allocated_width() : 0;
    columns_ = funnelColumns(width);
    tileHeight_ = funnelTileHeight(width);
    for (auto* child : grid_.get_children()) grid_.remove(*child);
    static const nlohmann::json kNone = nlohmann::json::object();
    // Until an answer arrives the tiles are built from an empty object, so the view shows its full
    // set of tiles from the start.
    const auto& funnel = state.answer ? funnelRow(state) : kNone;
    const auto colours = common::ui::colorSetOf(root_);
    int index = 0;
    // Fills the grid row by row in call order. With three columns, index 5 lands in column 2, row
    // 1; with two, in column 1, row 2. columns_ must not be 0, since it is the divisor. The width
    // request of -1 leaves the width to the grid.
    const auto place = [&](Gtk::Widget& tile) {
      tile.set_size_request(-1, static_cast<int>(common::ui::scaledDimension(root_, tileHeight_)));
      grid_.attach(tile, index % columns_, index / columns_);
      ++index;
    };
    for (const auto& stage : funnelStages()) {
      const auto colour = common::resolveTokenColour(colours, stage.token, stage.colour);
      // The count of coins reads the answer directly, so it needs its own test for a missing one;
      // the event figures come from funnel, which is usable either way.
      const int symbols =
          state.answer ? countFunnelSymbols(*state.answer, state.rotationSymbolFilter, stage.code)
                       : 0;
      place(*stageTile(stage, symbols, funnelCounts(funnel, stage), colour));
    }
    // Placed after the stages, so it takes the last cell. It uses the rising colour of the chart
    // colour set.
    place(*postBreakoutTile(funnel, common::upColor(colours, 0xFF14B8A6, 0xFFEF4444)));
    // New GTK widgets start hidden, and the grid's own visibility does not extend to tiles added
    // later.
    grid_.show_all();
  }

  // The texts are put together first because they serve twice: as labels in the tile and, joined
  // by commas, as the button's accessible name.
  Gtk::Widget* stageTile(const FunnelStageInfo& stage, int symbols, const FunnelCounts& counts,
                         common::Argb colour) {
    const std::string code(stage.code);
    const std::string label = text(*stage.label);
    auto* tile = Gtk::make_managed<Gtk::Button>();
    tile->set_name("scanner-funnel-" + code);
    tintButton(*tile, colour, 0.08, 0.45, 16);
    const std::string symbolsText = text(vt::kSymbols) + ": " + std::to_string(symbols);
    const std::string events = text(vt::kEvents) + ": " + std::to_string(counts.events());
    const std::string bullish = text(vt::kBullish) + ": " + std::to_string(counts.bullish);
    const std::string bearish = text(vt::kBearish) + ": " + std::to_string(counts.bearish);
    tile->get_accessible()->set_name(
        fmt::format("{}, {}, {}, {}, {}", label, symbolsText, events, bullish, bearish));
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    column->set_border_width(14);
    // Keeps the content at the top when the tile is higher than it needs.
    column->set_valign(Gtk::ALIGN_START);
    column->pack_start(*tileIcon(stage.icon, colour), Gtk::PACK_SHRINK);
    auto* name = styledLabel(root_, label, {.size = 13, .weight = 700});
    name->set_margin_top(6);
    column->pack_start(*name, Gtk::PACK_SHRINK);
    auto* reached =
        styledLabel(root_, symbolsText, {.weight = 700, .colour = common::ui::cssColour(colour)});
    reached->set_name("scanner-funnel-symbols:" + code);
    reached->set_margin_top(4);
    column->pack_start(*reached, Gtk::PACK_SHRINK);
    auto* figures = wrappingRow(12, 2);
    // The entries refer to the strings above instead of copying them, which is fine as the array
    // is used up within this method. The key becomes part of the widget name, as in
    // "scanner-funnel-bullish:" followed by the stage code.
    const struct {
      const std::string& text;
      const char* key;
    } shown[] = {{events, "events"}, {bullish, "bullish"}, {bearish, "bearish"}};
    for (const auto& each : shown) {
      auto* figure = styledLabel(root_, each.text, {.size = 10});
      figure->set_name(std::string("scanner-funnel-") + each.key + ":" + code);
      addToRow(*figures, *figure);
    }
    column->pack_start(*figures, Gtk::PACK_SHRINK);
    tile->add(*column);
    // The handler owns a copy of the code, and the change of view waits until the click is over,
    // because it may take this tile away.
    tile->signal_clicked().connect([this, code] {
      cards::ui::afterThisHandler(root_, [this, code] { context_.card.openLeadersForStage(code); });
    });
    return tile;
  }

  // A plain box, not a button, as this tile has no tap. The opacities 0.08 and 0.45 and the radius
  // 16 are the numbers stageTile gives to tintButton, and the padding of 14 matches the border
  // there; change them together to keep the tiles alike.
  Gtk::Widget* postBreakoutTile(const nlohmann::json& funnel, common::Argb colour) {
    auto* tile = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    tile->set_name("scanner-funnel-post-breakout");
    common::ui::setWidgetCss(
        *tile,
        fmt::format("* {{ background-color: {}; border: 1px solid {}; border-radius: 16px; "
                    "padding: 14px; }}",
                    common::ui::cssColour(colour, 0.08), common::ui::cssColour(colour, 0.45)));
    tile->pack_start(*tileIcon("document-open-recent-symbolic", colour), Gtk::PACK_SHRINK);
    auto* title = styledLabel(root_, text(vt::kPostBreakout), {.size = 13, .weight = 700});
    title->set_margin_top(6);
    tile->pack_start(*title, Gtk::PACK_SHRINK);
    auto* chips = wrappingRow(8, 6);
    chips->set_margin_top(6);
    // The configuration is created anew on each pass, so moving it into the chip leaves nothing
    // behind for the next horizon.
    for (const int horizon : kPostBreakoutHorizons) {
      common::ui::AppChipConfig chip;
      chip.label = postBreakoutChipText(funnel, horizon);
      chip.color = kSecondaryText;
      chip.key = "scanner-funnel-horizon:" + std::to_string(horizon);
      addToRow(*chips, *Gtk::make_managed<common::ui::AppChip>(std::move(chip)));
    }
    tile->pack_start(*chips, Gtk::PACK_SHRINK);
    return tile;
  }

  ScannerViewContext context_;
  Gtk::ScrolledWindow root_;
  Gtk::Grid grid_;
  // These two hold the layout of the last build and are what the size handler compares with. The
  // first rebuild() replaces both starting values.
  int columns_ = 1;
  double tileHeight_ = 184;
  ShownAnswer shown_;
  cards::ui::DeferredRebuild later_{
      [this] { cards::ui::keepingFocus(root_, [this] { rebuild(); }); }};
  std::optional<common::ui::ColorScopeDependency> colours_;  // last: it builds at once
};

}  // namespace

// Construction already builds the tiles, so the card's state must be readable when this is called.
IntelligenceViewPtr makeFunnelView(ScannerViewContext context) {
  return std::make_unique<FunnelView>(context);
}

}  // namespace scanner::ui
