// Signal Replay: one coin's scanner observations over the window, with the observation under
// the pointer in a floating card (a compact card above the chart on narrow windows), its
// evidence chips and the link to its stored record. The selection lives in the card
// (chartSelection); this view only writes it when the pointer or the keys land elsewhere.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtkmm.h>

#include "analytics/scanner/follow_through/follow_through.h"
#include "analytics/scanner/paint/replay_chart_painter.h"
#include "analytics/scanner/replay/replay_geometry.h"
#include "analytics/scanner/replay/replay_observation_text.h"
#include "analytics/scanner/replay/replay_observations.h"
#include "analytics/scanner/replay/replay_texts.h"
#include "analytics/scanner/ui/follow_through/breakout_follow_through.h"
#include "analytics/scanner/ui/replay/replay_chart_canvas.h"
#include "analytics/scanner/ui/replay/replay_view_parts.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "analytics/trend/ui/tables/generic_table_view.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/post_frame.h"

namespace scanner::ui {
namespace {

namespace t = replay::texts;

// Below the first height the chart is fixed at the second and the column scrolls; from that height
// up the chart fills the spare room and asks for at least the third.
constexpr int kCompactBelow = 520;
constexpr int kCompactChartHeight = 240;
constexpr int kLeastChartHeight = 160;
constexpr int kGap = 8;

// A pick goes from the canvas to the card's state, and update() reads it back from there for the
// chart, the cards and the evidence alike. The observations are raw pointers into the held answer,
// so the answer, the observations and the series are replaced together.
class ReplayView : public IntelligenceViewWidget {
 public:
  explicit ReplayView(ScannerViewContext context)
      : context_(context),
        canvas_([this](const ChartSelection& pick) { context_.card.setChartSelection(pick); }),
        evidence_([this](const std::string& id) { openRecord(id); }) {
    root_.set_name("scanner-replay-view");
    empty_.set_name("scanner-replay-empty");
    empty_.set_halign(Gtk::ALIGN_CENTER);
    empty_.set_valign(Gtk::ALIGN_CENTER);
    empty_.get_style_context()->add_class("dim-label");
    root_.add(empty_, "empty");

    column_.set_name("scanner-replay-column");
    column_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
    compactCard_.set_margin_bottom(kGap);
    // Shown by the layout alone, whatever a show_all above does.
    compactCard_.set_no_show_all(true);
    floatingCard_.set_no_show_all(true);
    chart_.add(canvas_);
    chart_.add_overlay(floatingCard_);
    // The card floats beside the pointer; letting events through keeps the chart receiving motion
    // where the card covers it.
    chart_.set_overlay_pass_through(floatingCard_, true);
    floatingCard_.set_halign(Gtk::ALIGN_START);
    floatingCard_.set_valign(Gtk::ALIGN_START);
    evidence_.set_margin_top(kGap);
    followThrough_.set_name("scanner-replay-follow-through");
    content_.pack_start(compactCard_, Gtk::PACK_SHRINK);
    content_.pack_start(chart_, Gtk::PACK_EXPAND_WIDGET);
    content_.pack_start(evidence_, Gtk::PACK_SHRINK);
    content_.pack_start(followThrough_, Gtk::PACK_SHRINK);
    common::ui::addScrolled(column_, content_);
    root_.add(column_, "data");
    root_.show_all();

    // The layout follows the window's width and the height the view gets, read again once
    // the frame is done so that a burst of allocations settles on the last one.
    root_.signal_size_allocate().connect([this](Gtk::Allocation&) {
      // Only a change of mode queues a layout: a height going from 600 to 500 crosses the limit of
      // 520, one going from 500 to 480 does not. The modes are read again when the queued call
      // runs, so later allocations need no call of their own.
      if (layoutQueued_ || (laidOut_ && narrow_ == isNarrow() && compact_ == isCompact())) return;
      layoutQueued_ = true;
      common::ui::runAfterFrame(root_, [this] {
        layoutQueued_ = false;
        layOut(isNarrow(), isCompact());
      });
    });
    canvas_.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
      // Moving the card can allocate the chart again at the same size; without this check each
      // placement could queue the next.
      if (allocation.get_width() == canvasWidth_ && allocation.get_height() == canvasHeight_)
        return;
      canvasWidth_ = allocation.get_width();
      canvasHeight_ = allocation.get_height();
      common::ui::runAfterFrame(canvas_, [this] { placeCard(); });
    });
    // Nothing has a size yet, so the wide, tall layout is assumed until the first allocation. The
    // placement inside it returns at once because there are no observations, and update() then
    // fills the view.
    layOut(false, false);
    update();
  }

  Gtk::Widget& widget() override { return root_; }

  void update() override {
    const auto& state = context_.card.state();
    const auto& l10n = context_.texts;
    // The answer is compared by pointer, so a selection change does not rebuild the series. The
    // second test makes the first call build one even when there is no answer.
    if (state.answer != answer_ || !series_) {
      answer_ = state.answer;
      static const nlohmann::json kNone = nlohmann::json::object();
      const auto& answer = answer_ ? *answer_ : kNone;
      observations_ = replay::replayObservations(answer);
      series_ = std::make_shared<const paint::ReplayChartSeries>(
          paint::buildReplayChartSeries(observations_, replay::replayTrades(answer)));
      // The same index may now mean another observation, so the cards and the evidence must be
      // filled again.
      shownIndex_.reset();
    }
    empty_.set_text(std::string(l10n.text(t::kNoRecentData)));
    // A single observation gets the empty page too; the chart needs at least two.
    if (observations_.size() < 2) {
      root_.set_visible_child("empty");
      return;
    }
    root_.set_visible_child("data");
    // The result indexes the observations unchecked here and in the methods below, which is why
    // each of them first makes sure that the list is filled.
    const auto selected = replay::selectedReplayIndex(state.chartSelection, observations_.size());
    canvas_.show(series_, selected, state.chartSelection);
    const auto& observation = *observations_[selected];
    // Pointer motion within one observation changes only the selection's position: the texts stay
    // as they are and placeCard() moves the card. An unset index differs from every number, so the
    // first pass always fills them.
    if (shownIndex_ != selected || shownExporting_ != state.exportingImage ||
        shownLanguage_ != l10n.language()) {
      shownIndex_ = selected;
      shownExporting_ = state.exportingImage;
      shownLanguage_ = l10n.language();
      floatingCard_.show(l10n, observation);
      compactCard_.show(l10n, observation);
      evidence_.show(l10n, observation, state.exportingImage);
      showFollowThrough(followThroughPick(answer_ ? *answer_ : nlohmann::json(), observation));
      canvas_.get_accessible()->set_name(std::string(l10n.text(t::kSignalReplay)));
      canvas_.get_accessible()->set_description(replay::replayCompactLine(l10n, observation));
    }
    placeCard();
  }

 private:
  bool isNarrow() const { return common::ui::isNarrowLayout(root_); }
  bool isCompact() const { return root_.get_allocated_height() < kCompactBelow; }

  // The modes are stored first because placeCard(), called at the end, reads them. A narrow window
  // swaps the floating card for the one above the chart; a low one lets the column scroll.
  void layOut(bool narrow, bool compact) {
    narrow_ = narrow;
    compact_ = compact;
    laidOut_ = true;
    compactCard_.set_visible(narrow);

    // There is no matching show for the wide layout here: placeCard() shows the card once the plot
    // has room for it.
    if (narrow) floatingCard_.hide();
    column_.set_policy(Gtk::POLICY_NEVER, compact ? Gtk::POLICY_AUTOMATIC : Gtk::POLICY_NEVER);
    canvas_.set_size_request(-1, compact ? kCompactChartHeight : kLeastChartHeight);
    // The packing flag and the widget's own expand flag are switched together; either one left on
    // would let the chart grow past its compact height.
    content_.child_property_expand(chart_) = !compact;
    canvas_.set_vexpand(!compact);
    placeCard();
  }

  // The floating card beside the pointer, inside the plot.
  void placeCard() {
    // Two observations also mean that the series exists, since update() fills both in one go, so
    // it is used below without a check.
    if (narrow_ || observations_.size() < 2) return;
    const auto plot = canvas_.plotSize();
    // The card keeps 16 px of the plot's width free up to its full width. A plot 10 wide gives 0,
    // and the card is then hidden.
    const double width = std::clamp(plot.width - 16, 0.0, kReplayCardWidth);
    const auto& state = context_.card.state();
    const auto selected = replay::selectedReplayIndex(state.chartSelection, observations_.size());
    const auto pointer =
        replay::replayPointer(state.chartSelection, selected, series_->positions, plot);
    const auto at = replay::placeReplayCard(plot, pointer, {width, kReplayCardHeight});
    // The placement counts from the plot's corner, while the margins count from the frame's, so
    // the inset is added.
    const int left = static_cast<int>(replay::kReplayFrameInset + at.x);
    const int top = static_cast<int>(replay::kReplayFrameInset + at.y);
    // Margins and size are written only when they change, since each write makes GTK lay the
    // overlay out again.
    if (floatingCard_.get_margin_start() != left) floatingCard_.set_margin_start(left);
    if (floatingCard_.get_margin_top() != top) floatingCard_.set_margin_top(top);
    if (cardWidth_ != static_cast<int>(width)) {
      cardWidth_ = static_cast<int>(width);
      floatingCard_.set_size_request(cardWidth_, -1);
    }
    const bool shown = width > 0 && plot.height > 0;
    floatingCard_.set_visible(shown);
  }

  // A new line for the newly selected event; its dialog, when open, keeps what it showed.
  void showFollowThrough(FollowThroughPick pick) {
    // The old line leaves the box before the assignment below destroys it. The member owns the
    // line, and the box only shows it.
    if (followThroughLine_) followThrough_.remove(*followThroughLine_);
    followThroughLine_ = followThroughButton(context_.scope, std::move(pick));
    followThrough_.pack_start(*followThroughLine_, Gtk::PACK_SHRINK);
  }

  // The stored record, shown from the observation itself: no request.
  void openRecord(const std::string& id) {
    const auto& state = context_.card.state();
    if (observations_.size() < 2) return;
    // The record is read from the current selection, which is the observation update() last gave
    // the evidence strip, so the id from a chip and the row belong together.
    const auto selected = replay::selectedReplayIndex(state.chartSelection, observations_.size());
    const auto& l10n = context_.texts;
    auto screen = trend::ui::tables::genericTableViewScreen(
        {.table = "scanner_signal_history",
         .rowId = id,
         .row = *observations_[selected],
         .title = std::string(l10n.text(t::kScannerIntelligence)) + " " +
                  std::string(l10n.text(t::kDetails))});
    context_.scope.navigator.push(screen(context_.scope));
  }

  // Declared first because the callbacks of the canvas and the evidence strip, built after it,
  // reach the card and the navigator through it.
  ScannerViewContext context_;
  Gtk::Stack root_;
  Gtk::Label empty_;
  Gtk::ScrolledWindow column_;
  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL, 0};
  ReplayObservationCard compactCard_{true};
  Gtk::Overlay chart_;
  ReplayChartCanvas canvas_;
  ReplayObservationCard floatingCard_{false};
  ReplayEvidenceStrip evidence_;
  // The measured follow-through of the observation's episode goes here.
  Gtk::Box followThrough_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<BreakoutFollowThrough> followThroughLine_;

  std::shared_ptr<const nlohmann::json> answer_;
  std::vector<const nlohmann::json*> observations_;  // into answer_
  std::shared_ptr<const paint::ReplayChartSeries> series_;
  std::optional<std::size_t> shownIndex_;
  bool shownExporting_ = false;
  std::optional<::texts::Language> shownLanguage_;
  bool narrow_ = false;
  bool compact_ = false;
  bool laidOut_ = false;
  bool layoutQueued_ = false;
  // No real size is negative, so the first allocation and the first placement always count as a
  // change.
  int canvasWidth_ = -1;
  int canvasHeight_ = -1;
  int cardWidth_ = -1;
};

}  // namespace

IntelligenceViewPtr makeReplayView(ScannerViewContext context) {
  return std::make_unique<ReplayView>(context);
}

}  // namespace scanner::ui
