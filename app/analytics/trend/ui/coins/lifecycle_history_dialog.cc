/*
 * Shows how a coin's lifecycle stage has changed over a chosen window. LifecycleHistory holds the
 * window, the request's state and the answer; the dialog draws whichever of spinner, failure or
 * answer it reports. On each notification both the window segments and the view are thrown away
 * and built again. Presses inside those parts are therefore passed on from an idle callback, once
 * the signal of the widget being replaced has finished.
 */
#include "analytics/trend/ui/coins/lifecycle_history_dialog.h"

#include <algorithm>
#include <memory>

#include <gtkmm.h>

#include "analytics/trend/coins/coins_texts.h"
#include "analytics/trend/coins/lifecycle_history.h"
#include "analytics/trend/trend_vocabulary.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {
namespace {

namespace ct = coins_texts;
// Used where lifecycleColor() gives no colour, as for "dormant" and unknown stages.
constexpr common::Argb kMuted = 0xFF9E9E9E;
// Matched to kHistoryWindows by position, so both lists must have the same order, and a new window
// needs a label here too.
const char* const kWindowLabels[] = {"24h", "7d", "30d"};

// Server texts go in as plain text, never as markup.
Gtk::Label* plain(const std::string& text, const std::string& css = {}) {
  // The css argument holds declarations only and is wrapped in a rule here: "font-weight: 600;"
  // becomes "* { font-weight: 600; }". Without it the label gets no style of its own.
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (!css.empty()) common::ui::setWidgetCss(*label, "* { " + css + " }");
  return label;
}

Gtk::Image* stageIcon(const std::string& lifecycle, const common::ColorSet& colours) {
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(std::string(lifecycleIcon(lifecycle)), Gtk::ICON_SIZE_BUTTON);
  icon->set_pixel_size(20);
  // The 20 pixel icon sits in a column 40 wide, so the texts beside it start at the same place
  // whatever the icon's shape.
  icon->set_size_request(40, -1);
  common::ui::setWidgetCss(
      *icon,
      "* { color: " + common::ui::cssColour(lifecycleColor(lifecycle, colours).value_or(kMuted)) +
          "; }");
  return icon;
}

class LifecycleHistoryDialog : public Gtk::Box {
 public:
  LifecycleHistoryDialog(common::ui::AppScope& scope, std::unique_ptr<LifecycleHistory> history)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10), scope_(scope), history_(std::move(history)) {
    set_name("trend-tracker-timeline-dialog");
    const auto language = this->language();
    auto* title = Gtk::make_managed<Gtk::Label>();
    // Only the title is set as markup, for the bold tag. The text inside is escaped, since a "&"
    // or "<" in a symbol would otherwise break it.
    title->set_markup("<b>" +
                      Glib::Markup::escape_text(history_->symbol() + " · " +
                                                std::string(ct::kHistoryTitle.form(language))) +
                      "</b>");
    title->set_xalign(0);
    title->set_name("trend-tracker-timeline-title");
    pack_start(*title, Gtk::PACK_SHRINK);

    auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    content->set_size_request(648, 430);
    content->pack_start(*plain(std::string(ct::kHistoryNote.form(language)), "font-size: 0.85em;"),
                        Gtk::PACK_SHRINK);
    content->pack_start(windows_, Gtk::PACK_SHRINK);
    content->pack_start(view_, Gtk::PACK_EXPAND_WIDGET);
    pack_start(*content, Gtk::PACK_EXPAND_WIDGET);

    auto* close = Gtk::make_managed<Gtk::Button>(std::string(ct::kHistoryClose.form(language)));
    close->set_name("trend-tracker-timeline-close");
    close->set_halign(Gtk::ALIGN_END);
    close->signal_clicked().connect([this] { scope_.modals.close(); });
    pack_start(*close, Gtk::PACK_SHRINK);

    // The observer covers later changes only, so the first view is drawn by hand right after it.
    changes_ = history_->observe([this] { redrawView(); });
    redrawView();
    show_all();
  }

 private:
  ::texts::Language language() const { return common::ui::localizationsOf(scope_).language(); }

  // The segments stand for one choice each time: made again with the view.
  Gtk::Widget* windowSegments() {
    std::vector<common::ui::SegmentedChoiceItem> segments;
    for (std::size_t i = 0; i < std::size(kHistoryWindows); ++i)
      segments.push_back({std::to_string(kHistoryWindows[i]), "", kWindowLabels[i]});
    // Gives the index of the current window: the second entry, labelled "7d", gives 1. A value
    // that isn't in the list would give the list's size, one past the last segment.
    const auto at =
        std::find(std::begin(kHistoryWindows), std::end(kHistoryWindows), history_->windowHours()) -
        std::begin(kHistoryWindows);
    auto* windows =
        common::ui::segmentedChoice("trend-tracker-timeline-window", segments,
                                    static_cast<std::size_t>(at), [this](std::size_t index) {
                                      // The index is checked before it is used, as reading past
                                      // the end of the array would be undefined.
                                      if (index >= std::size(kHistoryWindows)) return;
                                      const int hours = kHistoryWindows[index];
                                      // Choosing a window can notify the observer, and the redraw
                                      // removes the control whose signal is still running, so the
                                      // choice waits for the idle loop. track_obj drops the
                                      // waiting call if the dialog is destroyed first. The hours
                                      // are copied, so they don't depend on the old control.
                                      Glib::signal_idle().connect_once(sigc::track_obj(
                                          [this, hours] { history_->chooseWindow(hours); }, *this));
                                    });
    windows->set_halign(Gtk::ALIGN_START);
    return windows;
  }

  void redrawView() {
    // Replacing the widgets would take the keyboard focus away from a segment or button just used,
    // so the replacement runs inside this helper.
    cards::ui::keepingFocus(*this, [this] { replaceView(); });
  }

  void replaceView() {
    // get_children() returns a list of its own, so removing children doesn't disturb the loop.
    for (auto* child : windows_.get_children()) windows_.remove(*child);
    windows_.pack_start(*windowSegments(), Gtk::PACK_SHRINK);
    // New widgets start hidden, and the show_all() in the constructor reaches only those of the
    // first drawing.
    windows_.show_all();
    for (auto* child : view_.get_children()) view_.remove(*child);
    // Each state below sets this pointer, and it is dereferenced after the switch. A new state
    // therefore needs a case of its own that sets it.
    Gtk::Widget* shown = nullptr;
    switch (history_->shown()) {
      case LifecycleHistory::Shown::Spinner: {
        auto* spinner = cards::ui::busyIndicator("trend-tracker-timeline-loading", 24);
        spinner->set_halign(Gtk::ALIGN_CENTER);
        spinner->set_valign(Gtk::ALIGN_CENTER);
        shown = spinner;
        break;
      }
      case LifecycleHistory::Shown::Failure:
        shown = failure();
        break;
      case LifecycleHistory::Shown::Answer:
        // The answer is dereferenced only in this state.
        shown = answer(*history_->answer());
        break;
    }
    view_.pack_start(*shown, Gtk::PACK_EXPAND_WIDGET);
    view_.show_all();
  }

  Gtk::Widget* failure() {
    const auto language = this->language();
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->set_name("trend-tracker-timeline-error");
    column->set_halign(Gtk::ALIGN_CENTER);
    column->set_valign(Gtk::ALIGN_CENTER);
    auto* words = plain(std::string(ct::kHistoryFailed.form(language)));
    words->set_justify(Gtk::JUSTIFY_CENTER);
    column->pack_start(*words, Gtk::PACK_SHRINK);
    auto* refresh = Gtk::make_managed<Gtk::Button>(std::string(ct::kHistoryRefresh.form(language)));
    refresh->set_name("trend-tracker-timeline-refresh");
    refresh->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    refresh->set_always_show_image(true);
    refresh->set_halign(Gtk::ALIGN_CENTER);
    refresh->signal_clicked().connect([this] {
      // Delayed for the same reason as the window choice: a retry can redraw the view and remove
      // this button during its own click.
      Glib::signal_idle().connect_once(sigc::track_obj([this] { history_->retry(); }, *this));
    });
    column->pack_start(*refresh, Gtk::PACK_SHRINK);
    return column;
  }

  Gtk::Widget* answer(const nlohmann::json& answer) {
    const auto language = this->language();
    // Read again at each drawing, so a redraw picks up the colours then in force.
    const auto colours = common::ui::colorSetOf(*this);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    // Both parts of the answer are optional. A missing "current", or one that isn't an object,
    // only leaves out the card. find() gives end() for a JSON value that is no object, so such an
    // answer ends up as the empty text.
    if (const auto found = answer.find("current"); found != answer.end() && found->is_object())
      column->pack_start(*nowCard(lifecycleNowCard(*found, language), colours), Gtk::PACK_SHRINK);
    // Holds pointers into the answer, which stays unchanged while the view is built, so no entry
    // is copied. Entries that aren't objects are skipped: of three entries with one null, two
    // tiles and one separator between them remain.
    std::vector<const nlohmann::json*> events;
    if (const auto found = answer.find("data"); found != answer.end() && found->is_array())
      for (const auto& entry : *found)
        if (entry.is_object()) events.push_back(&entry);
    // Comes after the card, so the present stage is still shown when the window has no events.
    if (events.empty()) {
      auto* empty = plain(std::string(ct::kHistoryEmpty.form(language)));
      empty->set_name("trend-tracker-timeline-empty");
      empty->set_halign(Gtk::ALIGN_CENTER);
      empty->set_valign(Gtk::ALIGN_CENTER);
      column->pack_start(*empty, Gtk::PACK_EXPAND_WIDGET);
      return column;
    }
    column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (i > 0) list->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
      list->pack_start(*eventTile(lifecycleEventTile(*events[i], language), colours),
                       Gtk::PACK_SHRINK);
    }
    auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroll->set_name("trend-tracker-timeline-events");
    // There is no sideways scrolling, so a long line in a tile must be shortened to fit the width.
    scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    common::ui::addScrolled(*scroll, *list);
    column->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
    return column;
  }

  Gtk::Widget* nowCard(const LifecycleNow& now, const common::ColorSet& colours) {
    auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    card->set_name("trend-tracker-timeline-current");
    // The background is the stage's own colour at 8 percent opacity, a light tint behind the text;
    // the icon has the same colour in full.
    common::ui::setWidgetCss(
        *card,
        "* { padding: 8px; border-radius: 8px; background-color: " +
            common::ui::cssColour(lifecycleColor(now.lifecycle, colours).value_or(kMuted), 0.08) +
            "; }");
    card->pack_start(*stageIcon(now.lifecycle, colours), Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*plain(now.title, "font-weight: 600;"), Gtk::PACK_SHRINK);
    auto* detail = plain(now.detail, "font-size: 0.85em;");
    detail->set_name("trend-tracker-timeline-current-detail");
    // A line limit works only on a label that both wraps and ellipsizes. plain() has turned
    // wrapping on, so a long detail fills two lines and ends in dots.
    detail->set_lines(2);
    detail->set_ellipsize(Pango::ELLIPSIZE_END);
    words->pack_start(*detail, Gtk::PACK_SHRINK);
    card->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    return card;
  }

  Gtk::Widget* eventTile(const LifecycleEvent& event, const common::ColorSet& colours) {
    auto* tile = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    tile->set_name("trend-tracker-timeline-event:" + event.id);
    tile->set_margin_top(6);
    tile->set_margin_bottom(6);
    tile->pack_start(*stageIcon(event.lifecycle, colours), Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    words->pack_start(*plain(event.title, "font-weight: 600;"), Gtk::PACK_SHRINK);
    int number = 1;
    // Both detail lines are drawn alike. The counter goes into their names, so an event with the
    // id 5 gets "detail-line-1:5" and "detail-line-2:5" after the common prefix.
    for (const auto* line : {&event.line1, &event.line2}) {
      auto* label = plain(*line, "font-size: 0.85em;");
      // Undoes the wrapping from plain(), so each detail takes exactly one line. What the dots cut
      // off can be read in the tooltip.
      label->set_line_wrap(false);
      label->set_ellipsize(Pango::ELLIPSIZE_END);
      label->set_tooltip_text(*line);
      label->set_name("trend-tracker-timeline-detail-line-" + std::to_string(number++) + ":" +
                      event.id);
      words->pack_start(*label, Gtk::PACK_SHRINK);
    }
    tile->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    return tile;
  }

  common::ui::AppScope& scope_;
  std::unique_ptr<LifecycleHistory> history_;
  Gtk::Box windows_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::Box view_{Gtk::ORIENTATION_VERTICAL, 0};
  // Declared after history_ and both boxes, so it is destroyed before them and the observer
  // doesn't outlast what it redraws.
  common::Subscription changes_;
};

}  // namespace

void openLifecycleHistory(common::ui::AppScope& scope, const std::string& symbol) {
  auto history = LifecycleHistory::open(
      {core::SessionApi(scope.states.session), scope.clock, scope.foreground}, symbol);
  // No history object means no dialog; otherwise the dialog takes sole ownership of it, and both
  // end together.
  if (!history) return;
  scope.modals.present(common::ui::ModalKind::Dialog,
                       std::make_unique<LifecycleHistoryDialog>(scope, std::move(history)));
}

}  // namespace trend::ui
