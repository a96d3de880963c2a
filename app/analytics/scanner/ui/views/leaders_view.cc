// The Summary view: the leaderboard's two sides in the shared bull/bear summary panel, each row
// a coin with its badges and figures; a row's tap opens the coin in Signal Replay.

#include <tuple>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "analytics/scanner/ui/views/view_pieces.h"
#include "analytics/scanner/views/leader_summary.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"

namespace scanner::ui {
namespace {

namespace vt = view_texts;
constexpr common::Argb kMutedText = 0xFF9E9E9E;  // the muted text of both themes

// What the panel is built from; an equal one needs no rebuild.
using LeadersInputs =
    std::tuple<std::shared_ptr<const nlohmann::json>, std::string, std::string, std::string,
               std::string, double, std::string, std::optional<std::string>>;

// The tuple mixes several strings, so the order here has to follow LeadersInputs by eye; a swap
// would compile. The answer is compared by pointer, not by content.
LeadersInputs inputsOf(const ScannerIntelligenceCardState& state) {
  return {state.answer, state.leaderSide,        state.rotationSymbolFilter, state.direction,
          state.event,  state.minimumConfidence, state.leaderSort,           state.timeframe};
}

// Unlike a view that clears its root, this one keeps a single panel for life and hands it a new
// Config on every rebuild. config() turns the card's state into the two lists of rows, and row()
// turns one leader into texts, colours and a tap. Taps and side changes go to context_.card and
// return as changed state through update().
class LeadersView : public IntelligenceViewWidget {
 public:
  // The panel has to exist before colours_ is set up, because that callback runs rebuild(), which
  // uses panel_.
  explicit LeadersView(ScannerViewContext context) : context_(context) {
    root_.set_name("scanner-leaders-view");
    inputs_ = inputsOf(context_.card.state());
    panel_ = Gtk::make_managed<common::ui::BullBearSummaryPanel>(config(), context_.texts);
    panel_->set_vexpand(true);
    root_.pack_start(*panel_, Gtk::PACK_EXPAND_WIDGET);
    root_.show_all();
    // The rows carry their colours: a change of the rising colour builds them again.
    colours_.emplace(root_, [this](common::ChartColorPreferences*) { rebuild(); });
    // The theme's text colour is known once the view stands in the window, and changes with
    // the theme.
    root_.signal_style_updated().connect([this] {
      // The style signal also comes for changes that leave the text colour alone. config() stores
      // the colour it used, so the comparison settles after one rebuild.
      if (textColour() != textColour_) later_.schedule();
    });
  }

  Gtk::Widget& widget() override { return root_; }

  void update() override {
    if (inputsOf(context_.card.state()) != inputs_) later_.schedule();
  }

 private:
  std::string text(const texts::TextRow& row) const {
    return std::string(context_.texts.text(row));
  }

  // Needs textColour_ to be current, which config() sees to before it asks for rows.
  common::ui::SummarySideRow row(const nlohmann::json& leader) {
    const auto& state = context_.card.state();
    const auto view = leaderRowView(leader, state.timeframe, context_.texts.language());
    const auto colours = common::ui::colorSetOf(root_);
    common::ui::SummarySideRow shown;
    shown.title = view.title;
    // Badges and their keys are added in pairs so that the two lists stay parallel. Without a
    // current direction this pair is left out, and the observation badge moves from index 1 to
    // index 0.
    if (view.nowDirection) {
      shown.badges.push_back({view.nowText, directionColour(colours, *view.nowDirection), true});
      shown.badgeKeys.push_back("scanner-intelligence-now-" + view.symbol);
    }
    shown.badges.push_back({view.observationText, kMutedText, false});
    shown.badgeKeys.push_back("scanner-intelligence-observed-" + view.symbol);
    shown.metrics.push_back(
        {text(vt::kConfidence), view.confidence, directionColour(colours, view.direction)});
    shown.metrics.push_back({text(vt::kStability), view.stability, textColour_});
    // The number of changes stands out in the warning colour when the direction did change, and is
    // muted otherwise.
    shown.metrics.push_back(
        {text(vt::kDirectionChanges), view.directionChanges,
         view.directionChanged
             ? common::resolveTokenColour(colours, common::ChartColor::Warning, 0xFFFF9800)
             : kMutedText});
    shown.extra = common::ui::SummaryMetric{text(vt::kScannerEvents), view.events, textColour_};
    shown.showOpenInChart = true;
    shown.timeframe = view.chartTimeframe;
    // A row without a symbol has no coin to open, so its onTap stays unset. The symbol is captured
    // by value because view ends with this method.
    if (!view.symbol.empty()) {
      shown.onTap = [this, symbol = view.symbol] {
        cards::ui::afterThisHandler(root_,
                                    [this, symbol] { context_.card.openReplayForCoin(symbol); });
      };
    }
    return shown;
  }

  // Reads the live style, so the result can differ before and after the view is placed in a
  // window.
  common::Argb textColour() { return common::ui::argbOf(root_.get_style_context()->get_color()); }

  void rebuild() {
    later_.cancel();
    inputs_ = inputsOf(context_.card.state());
    panel_->update(config());
  }

  common::ui::BullBearSummaryPanel::Config config() {
    const auto& state = context_.card.state();
    // Must come before the rows are made, because row() copies textColour_ into their figures; set
    // later, the rows would carry the previous theme's colour.
    textColour_ = textColour();
    const auto ordered = leaderRows(state, false);
    // Passed to each side separately, so a limit of 10 allows ten bullish and ten bearish rows.
    const int limit = state.answer ? leaderSideLimit(*state.answer) : 10;
    common::ui::BullBearSummaryPanel::Config config;
    config.keyPrefix = "scanner-intelligence";
    config.selectedSide = state.leaderSide;
    // The inner lambda copies side, since the reference may no longer be valid when the postponed
    // call runs.
    config.onSideChange = [this](const std::string& side) {
      cards::ui::afterThisHandler(root_, [this, side] { context_.card.setLeaderSide(side); });
    };
    for (const auto* leader : leaderSideRows(ordered, "BULLISH", limit))
      config.bullishRows.push_back(row(*leader));
    for (const auto* leader : leaderSideRows(ordered, "BEARISH", limit))
      config.bearishRows.push_back(row(*leader));
    // The label callbacks outlive this method. They refer to the texts object itself and not to
    // the local name, so they stay valid as long as that object does.
    const auto& texts = context_.texts;
    config.bullishLabel = [&texts](int count) { return common::ui::topBullishLabel(texts, count); };
    config.bearishLabel = [&texts](int count) { return common::ui::topBearishLabel(texts, count); };
    config.helpText = text(vt::kLeadersExplanation);
    config.emptyText = text(vt::kLeadersEmpty);
    config.modals = &context_.scope.modals;
    return config;
  }

  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 0};
  // Owned by root_ as a managed child, so it must not be deleted here or removed from root_ while
  // the view is in use.
  common::ui::BullBearSummaryPanel* panel_ = nullptr;
  LeadersInputs inputs_;
  // Never inside the handler of a control that the rebuild replaces.
  cards::ui::DeferredRebuild later_{
      [this] { cards::ui::keepingFocus(root_, [this] { rebuild(); }); }};
  common::Argb textColour_ = 0;
  // Declared last, so it is destroyed first and its callback cannot reach members that are already
  // gone.
  std::optional<common::ui::ColorScopeDependency> colours_;
};

}  // namespace

// The constructor reads the state and fills the panel, so the card, the texts and the scope in
// context must be ready beforehand.
IntelligenceViewPtr makeLeadersView(ScannerViewContext context) {
  return std::make_unique<LeadersView>(context);
}

}  // namespace scanner::ui
