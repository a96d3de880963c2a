/*
 * Runs sketch mode, a separate drawing session with its own lines and indicators beside the
 * chart's stored drawings. enterSketchMode fills the session, empty or from a kept record, and the
 * prompts let the member keep, open, discard or delete sketches. Unsaved work is tracked in two
 * places, the sketch controller for lines and sketchChanged for indicators, and both must be reset
 * together. Changes to the stored list go through updateSketches, whose callback receives the list
 * current at that time. Dialog and storage answers arrive later, so they look the chart up again
 * through a weak pointer.
 */
#include "drawings/chart/sketch_mode.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "chart/header/indicator_orders.h"
#include "chart/model/local_time_zone.h"
#include "chart/tabs/coin_tabs.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/server_date_format.h"
#include "drawings/chart/chart_drawings.h"
#include "drawings/chart/sketch_texts.h"
#include "drawings/storage/drawing_storage.h"
#include "indicators/indicator_catalogue.h"

namespace drawings {
namespace {

namespace st = sketch_texts;
using chart::MyChartState;
using indicators::ChartIndicatorId;

// An instant in the member's zone with the language's month names; "" beyond the zone's years.
std::string zonedDate(std::int64_t ms, std::string_view timeZone, texts::Language language,
                      const char* pattern) {
  return texts::formatZonedPattern(ms, chart::LocalTimeZone::forSession(timeZone).name(), language,
                                   pattern);
}

// Uses the chart's own clock service and not the system clock directly, so sketch times follow
// whatever clock the chart was given.
std::int64_t nowMsOf(const MyChartState& state) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             state.services().clock->now().time_since_epoch())
      .count();
}

// A chart without a session still gets readable dates, in UTC.
std::string sessionZone(const MyChartState& state) {
  return state.services().session ? state.services().session->fields().timeZone : "UTC";
}

std::string fill(std::string_view form, std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(form, {params.begin(), params.size()});
}

void tell(const SketchPrompts& prompts, const std::string& text) {
  if (prompts.notice) prompts.notice(text);
}

}  // namespace

bool hasSketchContent(const MyChartState& state) {
  // Indicators alone are enough: a sketch without a single line can still be kept.
  return !state.drawings().sketch.drawings().empty() ||
         !state.indicators().sketchIndicators.empty();
}

bool sketchUnsaved(const MyChartState& state) {
  return state.drawings().sketch.unsavedChanges() || state.indicators().sketchChanged;
}

std::string sketchStatusText(const MyChartState& state, texts::Language language) {
  const auto& current = state.drawings().currentSketch;
  // Without a kept record the status is "new", whether or not anything has been drawn.
  if (!current) return std::string(st::kStatusNew.form(language));
  return fill((sketchUnsaved(state) ? st::kStatusChanged : st::kStatusKept).form(language),
              {{"label", current->label}});
}

std::string defaultSketchLabel(std::string_view coin, std::string_view timeframe,
                               std::int64_t nowMs, std::string_view timeZone,
                               texts::Language language) {
  std::string label = std::string(coin) + " " + std::string(timeframe);
  // For "BTC", "1h" and 14:30 on 5 March the English label is "BTC 1h 5 Mar 14:30"; if the date
  // cannot be formatted it is just "BTC 1h", with no trailing space.
  if (const auto date = zonedDate(nowMs, timeZone, language, "d MMM HH:mm"); !date.empty())
    label += " " + date;
  return label;
}

std::string sketchListLine(const SketchRecord& sketch, std::string_view timeZone,
                           texts::Language language) {
  const auto date = zonedDate(sketch.savedAt, timeZone, language, "d MMM yyyy HH:mm");
  return fill(st::kListLine.form(language),
              {{"timeframe", sketch.timeframe},
               {"date", date},
               {"count", static_cast<std::int64_t>(sketch.drawings.size())}});
}

void enterSketchMode(MyChartState& state, std::optional<SketchRecord> sketch) {
  auto& d = state.drawings();
  // The stored controller's tool is put back to Cross so that no half-chosen tool is waiting there
  // when the member returns to the chart.
  d.main.setActiveTool(DrawingTool::Cross);
  DrawingController::SessionOptions options;
  if (sketch) options.drawings = sketch->drawings;
  options.fibDefaultsKey = fibDefaultsStorageKey(state.keyScope);
  // Colour and Fibonacci defaults carry over, so drawing continues with the settings in use on the
  // chart.
  options.currentColour = d.main.currentColour();
  options.fibDefaults = d.main.fibDefaults();
  d.sketch.resetDrawingSession(state.activeTimeframe(), std::move(options));

  std::set<ChartIndicatorId> shown;
  std::vector<ChartIndicatorId> order;
  if (sketch) {
    // Keys that name no known indicator, and indicators locked for this member, are left out of
    // the session while the stored record stays as it is.
    for (const auto& key : sketch->indicators)
      if (auto id = indicators::indicatorFromKey(key); id && !state.isIndicatorLocked(*id))
        shown.insert(*id);
    for (const auto& key : sketch->panelOrder) {
      const auto id = indicators::indicatorFromKey(key);
      // Guards against a stored order that names overlays, hidden indicators or the same panel
      // twice.
      if (id && chart::isSubPanelIndicator(*id) && shown.contains(*id) &&
          std::ranges::find(order, *id) == order.end())
        order.push_back(*id);
    }
    // Shown panels that the stored order does not name follow at the end in the standard order.
    // With panels one, two and three shown and a stored order of three, three, the result is
    // three, one, two.
    for (auto id : chart::subPanelIndicatorIds)
      if (shown.contains(id) && std::ranges::find(order, id) == order.end()) order.push_back(id);
  }
  auto& ind = state.indicators();
  ind.sketchMode = true;
  // The new set replaces the old one whole, so entering without a record starts with no
  // indicators.
  ind.sketchIndicators = std::move(shown);
  ind.sketchPanelOrder = std::move(order);
  ind.sketchChanged = false;
  // Binds the sketch to the present coin; scheduleDrawingLoad leaves sketch mode once the chart
  // shows another.
  d.sketchSymbol = chartCoin(state);
  // The record is moved only here, after its drawings, indicators and panel order have been read.
  d.currentSketch = std::move(sketch);
  state.dropReducedModeIndicators();
  state.model().memo().clear();
  // Comes last so that listeners see the finished session and not a mixture of old and new fields.
  state.notifyChanged();
}

void confirmDiscardSketch(const std::shared_ptr<MyChartState>& state, const SketchPrompts& prompts,
                          texts::Language language, std::function<void(bool)> done) {
  // Answers true at once when nothing would be lost, such as after a line was drawn and removed
  // again, and also when there is no way to ask. Callers must therefore expect done to run before
  // this function returns.
  if (!sketchUnsaved(*state) || !hasSketchContent(*state) || !prompts.confirm) return done(true);
  chart::ConfirmRequest request;
  request.title = std::string(st::kDiscardTitle.form(language));
  request.text = std::string(st::kDiscardText.form(language));
  request.cancelLabel = std::string(st::kCancel.form(language));
  request.confirmLabel = std::string(st::kDiscard.form(language));
  request.confirmKey = "sketch-discard";
  prompts.confirm(std::move(request), std::move(done));
}

void showChartAgain(const std::shared_ptr<MyChartState>& state, const SketchPrompts& prompts,
                    texts::Language language) {
  std::weak_ptr<MyChartState> weak = state;
  // The sketch is left only on a yes, and only if the chart is still shown when the answer comes.
  confirmDiscardSketch(state, prompts, language, [weak](bool discard) {
    const auto s = weak.lock();
    if (discard && s && s->mounted()) chart::leaveSketchMode(*s);
  });
}

void keepSketch(const std::shared_ptr<MyChartState>& state, const SketchPrompts& prompts,
                texts::Language language) {
  if (!hasSketchContent(*state)) return tell(prompts, std::string(st::kDrawFirst.form(language)));
  if (!prompts.askLabel || !state->drawings().sketches) return;
  const auto& d = state->drawings();
  // The sketch's own coin comes first, and it is fixed before the dialog opens, so a coin change
  // during the dialog cannot file the sketch under another coin.
  const std::string coin = d.sketchSymbol.value_or(chartCoin(*state));
  // Read once for both the suggested label and savedAt, so the two show the same time however long
  // the dialog stays open.
  const std::int64_t now = nowMsOf(*state);
  KeepRequest request;
  request.title = std::string(st::kKeepTitle.form(language));
  request.fieldLabel = std::string(st::kLabel.form(language));
  request.initialText = d.currentSketch ? d.currentSketch->label
                                        : defaultSketchLabel(coin, state->activeTimeframe(), now,
                                                             sessionZone(*state), language);
  // Saving as new is offered only when there is a kept sketch that could be overwritten instead.
  if (d.currentSketch) request.saveAsNewLabel = std::string(st::kSaveAsNew.form(language));
  std::weak_ptr<MyChartState> weak = state;
  prompts.askLabel(
      std::move(request), [weak, prompts, language, coin, now](std::optional<KeepAnswer> answer) {
        const auto s = weak.lock();
        if (!answer || !s || !s->mounted()) return;
        // Trimming comes before the empty check, so a label of blanks is refused with a notice and
        // nothing is stored.
        std::string label = trimmedText(answer->text);
        if (label.empty()) return tell(prompts, std::string(st::kEnterLabel.form(language)));
        // Length counts in UTF-16 units, in which an emoji outside the basic plane takes two; a
        // longer label is shortened, not refused.
        if (utf16Length(label) > kMaxSketchLabelUnits)
          label = cutToUtf16Units(label, kMaxSketchLabelUnits);
        // The record is taken now; the list it joins is the one stored when its turn comes.
        const auto& d = s->drawings();
        SketchRecord record;
        // A fresh id is always made first; the update below swaps it for the old one when it
        // really overwrites.
        record.id = "k" + newDrawingId();
        record.label = label;
        record.timeframe = s->activeTimeframe();
        record.savedAt = now;
        const auto& lines = d.sketch.drawings();
        // Only the first kMaxSketchDrawings lines enter the record.
        record.drawings.assign(lines.begin(),
                               lines.begin() + std::min(lines.size(), kMaxSketchDrawings));
        for (auto id : s->indicators().sketchIndicators)
          record.indicators.emplace_back(indicators::indicatorKey(id));
        // Sorting by key makes the stored list independent of the order of the indicator enum.
        std::ranges::sort(record.indicators);
        // Panels hidden since the order was set are skipped, so the stored order names only
        // indicators that are in the record.
        for (auto id : s->indicators().sketchPanelOrder)
          if (s->indicators().sketchIndicators.contains(id))
            record.panelOrder.emplace_back(indicators::indicatorKey(id));
        const std::optional<std::string> overwriteId =
            !answer->asNew && d.currentSketch ? std::optional(d.currentSketch->id) : std::nullopt;
        // Shared between the two callbacks below: the first may set the limit flag or change the
        // record's id, and the second reads the result.
        auto limitHit = std::make_shared<bool>(false);
        auto kept = std::make_shared<SketchRecord>(record);
        d.sketches->updateSketches(
            coin,
            [kept, overwriteId, limitHit](
                const SketchStore::Sketches& existing) -> std::optional<SketchStore::Sketches> {
              // A sketch deleted elsewhere meanwhile is kept as a new one, within the limit.
              const bool overwrite =
                  overwriteId && std::ranges::any_of(existing, [&](const SketchRecord& r) {
                    return r.id == *overwriteId;
                  });
              // Overwriting does not lengthen the list, so it is allowed at the limit; only an
              // additional sketch is turned away.
              if (!overwrite && existing.size() >= kMaxSketchesPerCoin) {
                *limitHit = true;
                // No list means no change, which reaches the callback below as Unchanged.
                return std::nullopt;
              }
              if (overwrite) kept->id = *overwriteId;
              // The kept sketch goes to the front and its older version is left out: overwriting b
              // in a, b, c gives b, a, c.
              SketchStore::Sketches list{*kept};
              for (const auto& r : existing)
                if (r.id != kept->id) list.push_back(r);
              return list;
            },
            [weak, prompts, language, kept, limitHit](SketchStore::Outcome outcome,
                                                      SketchStore::Sketches) {
              const auto s = weak.lock();
              if (!s || !s->mounted()) return;
              if (outcome == SketchStore::Outcome::Unchanged) {
                // Only the limit is worth a notice here.
                if (*limitHit) tell(prompts, std::string(st::kLimit.form(language)));
                return;
              }
              if (outcome == SketchStore::Outcome::DeviceFailed) {
                // Nothing was kept: the lines stay unkept.
                return tell(prompts, fill(st::kNotKept.form(language), {{"label", kept->label}}));
              }
              // Takes the record with its final id, so the next keep without "save as new"
              // overwrites this same sketch.
              s->drawings().currentSketch = *kept;
              s->indicators().sketchChanged = false;
              s->drawings().sketch.clearUnsavedChanges();
              s->notifyChanged();
              tell(prompts, fill(st::kKept.form(language), {{"label", kept->label}}));
            });
      });
}

void openSavedSketches(const std::shared_ptr<MyChartState>& state, const SketchPrompts& prompts,
                       texts::Language language) {
  const auto& d = state->drawings();
  // In sketch mode the list is that of the sketch's coin, otherwise that of the coin on the chart.
  const std::string coin =
      state->indicators().sketchMode && d.sketchSymbol ? *d.sketchSymbol : chartCoin(*state);
  if (coin.empty() || !d.sketches || !prompts.chooseSketch) return;
  std::weak_ptr<MyChartState> weak = state;
  d.sketches->loadSketches(coin, [weak, prompts, language, coin](SketchStore::Sketches list) {
    const auto s = weak.lock();
    if (!s || !s->mounted()) return;
    SketchListRequest request;
    request.coin = coin;
    request.sketches = std::move(list);
    // Lets the dialog recognise the sketch that is open now.
    if (s->drawings().currentSketch) request.currentId = s->drawings().currentSketch->id;
    prompts.chooseSketch(std::move(request),
                         [weak, prompts, language](std::optional<SketchRecord> chosen) {
                           const auto s = weak.lock();
                           if (!chosen || !s || !s->mounted()) return;
                           // Outside sketch mode there is no sketch work to lose, so the chosen
                           // one opens without a question.
                           if (!s->indicators().sketchMode)
                             return enterSketchMode(*s, std::move(chosen));
                           confirmDiscardSketch(s, prompts, language, [weak, chosen](bool discard) {
                             const auto s = weak.lock();
                             // Entering replaces the whole session, so a no leaves the open sketch
                             // exactly as it was.
                             if (discard && s && s->mounted()) enterSketchMode(*s, chosen);
                           });
                         });
  });
}

void deleteSketch(const std::shared_ptr<MyChartState>& state, const SketchPrompts& prompts,
                  texts::Language language, std::string coin, SketchRecord sketch,
                  std::function<void(std::vector<SketchRecord>)> done) {
  // In this case done is not called, nor is it after a no, so a caller must not wait for it.
  if (!prompts.confirm || !state->drawings().sketches) return;
  chart::ConfirmRequest request;
  request.title = std::string(st::kDeleteTitle.form(language));
  request.text = fill(st::kDeleteText.form(language), {{"label", sketch.label}});
  request.cancelLabel = std::string(st::kCancel.form(language));
  request.confirmLabel = std::string(st::kDelete.form(language));
  request.confirmKey = "sketch-delete-confirm";
  std::weak_ptr<MyChartState> weak = state;
  prompts.confirm(std::move(request), [weak, prompts, language, coin, sketch, done](bool yes) {
    const auto s = weak.lock();
    if (!yes || !s || !s->drawings().sketches) return;
    const std::string id = sketch.id;
    // Removed from the list as it stands then, not as the dialog saw it.
    s->drawings().sketches->updateSketches(
        coin,
        [id](const SketchStore::Sketches& existing) {
          SketchStore::Sketches list;
          // Matching by id keeps sketches that share a label apart; if the id is already gone the
          // list comes out the same.
          for (const auto& r : existing)
            if (r.id != id) list.push_back(r);
          return std::optional(list);
        },
        [weak, prompts, language, sketch, done](SketchStore::Outcome outcome,
                                                SketchStore::Sketches list) {
          const auto s = weak.lock();
          // A failure is reported even when the chart has closed meanwhile, since the notice needs
          // only the prompts.
          if (outcome == SketchStore::Outcome::DeviceFailed)
            tell(prompts, fill(st::kNotDeleted.form(language), {{"label", sketch.label}}));
          else if (s && s->mounted() && s->drawings().currentSketch &&
                   s->drawings().currentSketch->id == sketch.id) {
            // The open sketch has lost its stored copy: its lines stay on screen, but it counts as
            // new and unsaved again, so leaving asks first. notifyChange then passes this on to
            // the sketch listener, which redraws the chart.
            s->drawings().currentSketch.reset();
            s->drawings().sketch.markUnsaved();
            s->drawings().sketch.notifyChange();
          }
          // Runs after failures too and does not depend on the chart still being shown, so an open
          // list dialog gets its answer either way.
          if (done) done(std::move(list));
        });
  });
}

}  // namespace drawings
