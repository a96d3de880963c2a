// Outcomes: one tile per signal class with the server's samples, success, average return and
// excursions, then the workspace's trades; all of them as the answer gives them.

#include <algorithm>

#include <fmt/format.h>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "analytics/scanner/ui/views/view_pieces.h"
#include "analytics/scanner/views/outcome_lines.h"
#include "analytics/scanner/views/scanner_view_texts.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace scanner::ui {
namespace {

namespace vt = view_texts;
// Counted over tiles and trades together, not per list.
constexpr std::size_t kBatch = 120;

// Shows a snapshot of the card's state, with its widgets made in batches. update() only compares
// and schedules; rebuild() takes the snapshot, collects the rows and lays out a note or a scrolled
// column; appendBatch() turns rows into widgets, at first directly and later as scrolling nears
// the end. built_ counts through outcomes_ and then trades_ as one list, so it must return to 0
// whenever they change.
class OutcomesView : public IntelligenceViewWidget {
 public:
  explicit OutcomesView(ScannerViewContext context) : context_(context) {
    root_.set_name("scanner-outcomes-view");
    // The callback already runs during emplace, so the view is filled before the constructor
    // returns, without waiting for update().
    colours_.emplace(root_, [this](common::ChartColorPreferences*) { rebuild(); });
  }
  Gtk::Widget& widget() override { return root_; }

  void update() override {
    const auto& state = context_.card.state();
    if (shown_.differs(state)) later_.schedule();
  }

 private:
  void rebuild() {
    // A colour change can come in while a rebuild is scheduled; this one reads the current state,
    // so the scheduled one has nothing left to do.
    later_.cancel();
    const auto& state = context_.card.state();
    // Taken before the rows are collected: outcomes_ and trades_ point into this answer, and
    // batches made long after this call still read them.
    shown_.take(state);
    outcomes_.clear();
    trades_.clear();
    built_ = 0;
    // Cleared before the children go, because removing a managed widget from its parent destroys
    // it. A batch still queued from the previous build also relies on a null column_ when the new
    // state has no rows.
    column_ = nullptr;
    tiles_ = nullptr;
    for (auto* child : root_.get_children()) root_.remove(*child);
    const auto outcomes = symbolFilteredRows(state, "outcome_analytics");
    const auto trades = symbolFilteredRows(state, "trade_outcomes");
    if (outcomes.empty() && trades.empty()) {
      root_.pack_start(*centredNote(std::string(context_.texts.text(vt::kNoRecentData)),
                                    "scanner-outcomes-empty"),
                       Gtk::PACK_EXPAND_WIDGET);
      root_.show_all();
      return;
    }
    outcomes_ = outcomes;
    trades_ = trades;
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroll->set_name("scanner-outcomes-list");
    scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroll->set_vexpand(true);
    column_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    tiles_ = wrappingRow(8, 8, "scanner-outcome-tiles");
    column_->pack_start(*tiles_, Gtk::PACK_SHRINK);
    common::ui::addScrolled(*scroll, *column_);
    root_.pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
    appendBatch();
    // Up to 10,000 rows: the rest is made as the member scrolls near the end.
    const auto adjustment = scroll->get_vadjustment();
    // Asks for another batch once no more than one page remains below the visible one. With a page
    // of 600 and an upper of 3000, value + 1200 reaches 3000 at value 1800, while the bottom is at
    // 2400.
    const auto nearEnd = [this, adjustment] {
      if (built_ >= outcomes_.size() + trades_.size() || appendPending_) return;
      if (adjustment->get_value() + 2 * adjustment->get_page_size() < adjustment->get_upper())
        return;
      // Several signals can arrive before the queued call runs; the flag makes them share one
      // batch instead of queuing one each.
      appendPending_ = true;
      cards::ui::afterThisHandler(root_, [this] {
        appendPending_ = false;
        appendBatch();
      });
    };
    adjustment->signal_value_changed().connect(nearEnd);
    // Size changes count too: if the first batch is 1000 high in a page of 800, 0 + 1600 is past
    // the end and more rows are made without any scrolling.
    adjustment->signal_changed().connect(nearEnd);
    root_.show_all();
  }

  // With 50 outcomes and 200 trades the steps end at 120, 240 and 250: the first makes 50 tiles
  // and trades 0 to 69, the second trades 70 to 189, the last the remaining ten.
  void appendBatch() {
    if (!column_) return;
    const std::size_t total = outcomes_.size() + trades_.size();
    const std::size_t upto = std::min(total, built_ + kBatch);
    for (; built_ < upto; ++built_) {
      if (built_ < outcomes_.size()) {
        addToRow(*tiles_, *tile(*outcomes_[built_], built_));
        continue;
      }
      const std::size_t trade = built_ - outcomes_.size();
      // Trade 0 is made once per build, so the heading appears once, above the first trade, and
      // not at all without trades.
      if (trade == 0) {
        auto* heading = styledLabel(root_, std::string(context_.texts.text(vt::kWorkspaceTrades)),
                                    {.size = 13, .weight = 700});
        heading->set_name("scanner-outcomes-trades-heading");
        heading->set_margin_top(12);
        column_->pack_start(*heading, Gtk::PACK_SHRINK);
      }
      column_->pack_start(*tradeRow(*trades_[trade], trade), Gtk::PACK_SHRINK);
    }
    // New GTK widgets start hidden, and batches made after rebuild() have no other call that shows
    // them.
    column_->show_all();
  }

  Gtk::Widget* tile(const nlohmann::json& outcome, std::size_t index) {
    const auto view = outcomeTileView(outcome, context_.texts);
    const std::string id = std::to_string(index);
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->set_name("scanner-outcome-tile:" + id);
    frame->set_shadow_type(Gtk::SHADOW_NONE);
    frame->get_style_context()->add_class("card");
    auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    lines->set_border_width(12);
    const struct {
      const std::string& text;
      const char* key;
    } shown[] = {{view.title, "title"},
                 {view.samples, "samples"},
                 {view.success, "success"},
                 {view.averageReturn, "average"},
                 {view.excursions, "excursions"}};
    for (const auto& line : shown) {
      // The title is recognised by its address, which works because line is a reference into
      // shown, not a copy. Weight 0 leaves the other lines at the inherited weight.
      auto* label = styledLabel(root_, line.text, {.weight = &line == &shown[0] ? 700 : 0});
      label->set_name(std::string("scanner-outcome-") + line.key + ":" + id);
      lines->pack_start(*label, Gtk::PACK_SHRINK);
    }
    frame->add(*lines);
    return frame;
  }

  Gtk::Widget* tradeRow(const nlohmann::json& trade, std::size_t index) {
    const auto view = tradeRowView(trade, context_.texts);
    const std::string id = std::to_string(index);
    const auto colours = common::ui::colorSetOf(root_);
    const auto colour = view.rising ? common::upColor(colours, 0xFF22C55E, 0xFFEF4444)
                                    : common::downColor(colours, 0xFF22C55E, 0xFFEF4444);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    row->set_name("scanner-trade:" + id);
    row->set_margin_top(6);
    row->set_margin_bottom(6);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_name(view.rising ? "scanner-trade-up:" + id : "scanner-trade-down:" + id);
    icon->set_from_icon_name(view.rising ? "go-up-symbolic" : "go-down-symbolic",
                             Gtk::ICON_SIZE_LARGE_TOOLBAR);
    icon->set_pixel_size(20);
    common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(colour) + "; }");
    row->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* title = styledLabel(root_, view.title, {});
    title->set_name("scanner-trade-title:" + id);
    words->pack_start(*title, Gtk::PACK_SHRINK);
    auto* detail = styledLabel(root_, view.detail, {.size = 10});
    detail->set_name("scanner-trade-detail:" + id);
    detail->get_style_context()->add_class("dim-label");
    words->pack_start(*detail, Gtk::PACK_SHRINK);
    row->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    auto* trailing = styledLabel(root_, view.trailing, {.weight = 600});
    trailing->set_name("scanner-trade-pnl:" + id);
    row->pack_start(*trailing, Gtk::PACK_SHRINK);
    return row;
  }

  ScannerViewContext context_;
  Gtk::Box root_{Gtk::ORIENTATION_VERTICAL, 0};
  ShownAnswer shown_;
  IntelligenceRows outcomes_;
  IntelligenceRows trades_;
  std::size_t built_ = 0;  // tiles, then trades, made so far
  bool appendPending_ = false;
  Gtk::Box* column_ = nullptr;
  Gtk::FlowBox* tiles_ = nullptr;
  cards::ui::DeferredRebuild later_{
      [this] { cards::ui::keepingFocus(root_, [this] { rebuild(); }); }};
  // As the last member it is also destroyed first, ahead of the widgets and rows its callback
  // works on.
  std::optional<common::ui::ColorScopeDependency> colours_;  // last: it builds at once
};

}  // namespace

IntelligenceViewPtr makeOutcomesView(ScannerViewContext context) {
  return std::make_unique<OutcomesView>(context);
}

}  // namespace scanner::ui
