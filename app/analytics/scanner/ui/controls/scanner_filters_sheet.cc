/*
 * Builds a form over a private copy of the filters, values_, and reports the outcome through the
 * close callback. A dropdown writes its pick into values_ and schedules rebuild(), which makes the
 * fields afresh from those values; clearing takes the same route. The confidence slider updates
 * its own line in place instead. Apply hands over a copy of values_ and Cancel hands over nothing,
 * so the sheet itself never touches the caller's filters.
 */
#include "analytics/scanner/ui/controls/scanner_filters_sheet.h"

#include <charconv>
#include <cmath>

#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/showing_viewport.h"

namespace scanner::ui {
namespace {

std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// Shared by each dropdown and the box around it, so that the two keep the same width.
constexpr double kSheetFieldWidth = 220;

}  // namespace

ScannerFiltersSheet::ScannerFiltersSheet(::texts::Language language, PendingScannerFilters values,
                                         Close close)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
      language_(language),
      values_(std::move(values)),
      close_(std::move(close)) {
  set_name("scanner-intelligence-filter-sheet");
  set_margin_start(16);
  set_margin_end(16);
  set_margin_top(12);
  set_margin_bottom(16);
  auto* title = Gtk::make_managed<Gtk::Label>();
  // The translated title is escaped before it goes between the bold tags; a plain "&" or "<" in it
  // would otherwise break the markup.
  title->set_markup("<b>" + Glib::Markup::escape_text(tr(texts::kScannerFilters, language_)) +
                    "</b>");
  title->set_xalign(0);
  pack_start(*title, Gtk::PACK_SHRINK);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  // Only the fields scroll. The title and the buttons are packed outside this window and stay in
  // reach on a short screen.
  common::ui::addScrolled(*scroll, content_);
  pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  buttons->set_margin_top(12);
  auto* clear = Gtk::make_managed<Gtk::Button>(tr(texts::kClearFilters, language_));
  clear->set_name("scanner-intelligence-sheet-clear");
  clear->set_relief(Gtk::RELIEF_NONE);
  clear->signal_clicked().connect([this] {
    // Only the working values are reset here; the caller hears of it if Apply follows.
    values_ = clearedScannerFilters();
    rebuildLater();
  });
  auto* cancel = Gtk::make_managed<Gtk::Button>(tr(texts::kCancel, language_));
  cancel->set_name("scanner-intelligence-sheet-cancel");
  cancel->set_relief(Gtk::RELIEF_NONE);
  cancel->signal_clicked().connect([this] {
    if (close_) close_(std::nullopt);
  });
  auto* apply = Gtk::make_managed<Gtk::Button>(tr(texts::kApply, language_));
  apply->set_name("scanner-intelligence-sheet-apply");
  apply->get_style_context()->add_class("suggested-action");
  apply->signal_clicked().connect([this] {
    if (close_) close_(values_);
  });
  buttons->pack_start(*clear, Gtk::PACK_SHRINK);
  buttons->pack_start(*cancel, Gtk::PACK_SHRINK);
  buttons->pack_start(*apply, Gtk::PACK_SHRINK);
  pack_start(*buttons, Gtk::PACK_SHRINK);
  rebuild();
  show_all();
}

// Queues a rebuild for the next idle turn, when values_ is read, so callers change it first. The
// lifetime token covers a sheet that is closed before that turn. Several queued calls end in the
// same controls, as each one starts by emptying the content.
void ScannerFiltersSheet::rebuildLater() {
  // Not inside a control's own handler: the controls are made anew.
  Glib::signal_idle().connect_once([this, alive = lifetime_.watch()] {
    if (!alive.expired()) rebuild();
  });
}

void ScannerFiltersSheet::rebuild() {
  // The children are managed, so taking them out of the box destroys them. get_children() returns
  // a separate list, which keeps the loop valid while the box shrinks.
  for (auto* child : content_.get_children()) content_.remove(*child);
  // Makes one labelled dropdown. set stores the picked text in the right member of values_ and is
  // moved into the control's handler, which outlives this call.
  const auto field = [this](const std::string& key, const ::texts::TextRow& label,
                            const std::vector<common::DropdownChoice>& choices,
                            const std::string& value, std::function<void(const std::string&)> set) {
    common::ui::CompactDropdown::Settings settings;
    for (const auto& choice : choices) settings.entries.push_back({choice.value, choice.label});
    settings.value = value;
    settings.key = key;
    settings.label = tr(label, language_);
    settings.hint = settings.label;
    settings.width = kSheetFieldWidth;
    settings.onChanged = [this, set = std::move(set)](std::string picked) {
      // An empty pick is ignored, so the earlier value stands and no rebuild is queued.
      if (picked.empty()) return;
      set(picked);
      rebuildLater();
    };
    auto* control = Gtk::make_managed<common::ui::CompactDropdown>(std::move(settings), 1200);
    auto* box = Gtk::make_managed<common::ui::FilterFieldBox>(*control, 72, kSheetFieldWidth,
                                                              tr(label, language_), 1200);
    content_.pack_start(*box, Gtk::PACK_SHRINK);
  };
  // The entries are computed from the current value as well as the language, so they are made
  // again after each pick.
  field("scanner-intelligence-sheet-direction", texts::kDirection,
        sheetDirectionEntries(values_.direction, language_), values_.direction,
        [this](const std::string& picked) { values_.direction = picked; });
  field("scanner-intelligence-sheet-event", texts::kEvent,
        sheetEventEntries(values_.event, language_), values_.event,
        [this](const std::string& picked) { values_.event = picked; });

  auto* confidence =
      Gtk::make_managed<Gtk::Label>(sheetConfidenceLine(values_.minimumConfidence, language_));
  confidence->set_name("scanner-intelligence-sheet-confidence");
  confidence->set_xalign(0);
  content_.pack_start(*confidence, Gtk::PACK_SHRINK);
  // The clamp gives the slider a legal start, while values_ keeps the number it came with until
  // the slider moves.
  auto adjustment = Gtk::Adjustment::create(std::clamp(values_.minimumConfidence, 0.0, 100.0), 0,
                                            100, kConfidenceStep, kConfidenceStep * 4);
  auto* slider = Gtk::make_managed<Gtk::Scale>(adjustment, Gtk::ORIENTATION_HORIZONTAL);
  slider->set_name("scanner-intelligence-sheet-confidence-slider");
  slider->set_draw_value(false);
  slider->set_digits(0);
  slider->get_accessible()->set_name(tr(texts::kMinimumConfidence, language_));
  // The slider only redraws its line: rebuilding it would end a drag.
  slider->signal_value_changed().connect([this, slider, confidence] {
    // Snaps to the nearest step, then clamps to the range. With a step of 5, a position of 62.4
    // stores 60 and 63 stores 65. The label shows the stored value and not the raw position. Both
    // captured widgets belong to the same rebuild and go together.
    const double stepped = std::round(slider->get_value() / kConfidenceStep) * kConfidenceStep;
    values_.minimumConfidence = std::clamp(stepped, 0.0, 100.0);
    confidence->set_text(sheetConfidenceLine(values_.minimumConfidence, language_));
  });
  content_.pack_start(*slider, Gtk::PACK_SHRINK);

  field("scanner-intelligence-sheet-sort", texts::kSortSummary,
        sheetSortEntries(values_.leaderSort, language_), values_.leaderSort,
        [this](const std::string& picked) { values_.leaderSort = picked; });
  field("scanner-intelligence-sheet-limit", texts::kLeaderboardSize,
        sheetLimitEntries(values_.leaderLimit, language_), std::to_string(values_.leaderLimit),
        [this](const std::string& picked) {
          int limit = 0;
          const auto [end, error] =
              std::from_chars(picked.data(), picked.data() + picked.size(), limit);
          // Accepts the text only if all of it is a number that fits an int. "25" is stored; "25x"
          // stops early and "99999999999" is out of range, so both leave the earlier limit in
          // place.
          if (error == std::errc() && end == picked.data() + picked.size())
            values_.leaderLimit = limit;
        });
  // New widgets start hidden, and a later rebuild runs long after the constructor's own
  // show_all().
  content_.show_all();
}

}  // namespace scanner::ui
