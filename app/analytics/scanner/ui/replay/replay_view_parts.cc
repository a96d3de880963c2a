/*
 * Fills the card and the strip that present one replay observation. Both set up their widgets once
 * in the constructor; each call of show() then takes its words from the replay text functions and
 * puts them into those widgets. The card keeps its one label and changes only the text, while the
 * strip throws its chips away and makes new ones. The strip also remembers the record identifier
 * from the latest show(), which its button reads when pressed.
 */
#include "analytics/scanner/ui/replay/replay_view_parts.h"

#include "analytics/scanner/replay/replay_observation_text.h"
#include "analytics/scanner/replay/replay_texts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

// The children are managed: taking them out destroys them.
void removeAll(Gtk::Container& container) {
  // get_children() returns a list of its own, so taking children out while walking over it does
  // not disturb the loop.
  for (auto* child : container.get_children()) container.remove(*child);
}

}  // namespace

ReplayObservationCard::ReplayObservationCard(bool compact) : compact_(compact) {
  set_name(compact ? "scanner-replay-compact-card" : "scanner-replay-card");
  label_.set_name(compact ? "scanner-replay-compact-card-text" : "scanner-replay-card-text");
  label_.set_xalign(0);
  label_.set_yalign(0);
  label_.set_selectable(false);
  if (compact) {
    set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    label_.set_single_line_mode(true);
  } else {
    set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // The card is as tall as its text needs up to kReplayCardHeight; past that height it scrolls.
    set_propagate_natural_height(true);
    set_max_content_height(static_cast<int>(kReplayCardHeight));
    label_.set_line_wrap(true);
    label_.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    label_.set_lines(5);
    label_.set_ellipsize(Pango::ELLIPSIZE_END);
    label_.set_max_width_chars(1);  // the card's width decides, not the text's
    common::ui::setWidgetCss(*this,
                             "* { background-color: alpha(@vantyr_surface, 0.94);"
                             " border: 1px solid @vantyr_outline; border-radius: 8px;"
                             " box-shadow: 0 2px 8px rgba(0,0,0,0.26); padding: 8px 10px; }");
  }
  common::ui::addScrolled(*this, label_);
  label_.show();
}

void ReplayObservationCard::show(const texts::AppLocalizations& l10n,
                                 const nlohmann::json& observation) {
  std::string text;
  if (compact_) {
    text = replay::replayCompactLine(l10n, observation);
  } else {
    for (const auto& line : replay::replayCardLines(l10n, observation)) {
      // The break goes in before a line and not after it, so the text never ends with an added
      // one: two lines give one break.
      if (!text.empty()) text += '\n';
      text += line;
    }
  }
  // An unchanged text is left alone, which spares the label a new layout.
  if (label_.get_text() != text) label_.set_text(text);
}

ReplayEvidenceStrip::ReplayEvidenceStrip(std::function<void(const std::string&)> openRecord)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6), openRecord_(std::move(openRecord)) {
  set_name("scanner-replay-evidence");
  line_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  line_.set_hexpand(true);
  common::ui::addScrolled(line_, chips_);
  // A show_all from above stops at line_ and does not reach its contents, so the box of chips is
  // shown here.
  chips_.show();
  chips_.set_valign(Gtk::ALIGN_CENTER);
  wrappedChips_.set_selection_mode(Gtk::SELECTION_NONE);
  wrappedChips_.set_column_spacing(6);
  wrappedChips_.set_row_spacing(4);
  wrappedChips_.set_homogeneous(false);
  wrappedChips_.set_hexpand(true);
  wrappedChips_.set_max_children_per_line(20);
  open_.set_name("scanner-replay-open-record");
  open_.set_image_from_icon_name("document-open-symbolic", Gtk::ICON_SIZE_BUTTON);
  open_.set_relief(Gtk::RELIEF_NONE);
  open_.set_always_show_image(true);
  open_.set_valign(Gtk::ALIGN_CENTER);
  // Reads the identifier at the press, so one connection serves every later observation.
  open_.signal_clicked().connect([this] {
    if (recordId_) openRecord_(*recordId_);
  });
  // Shown by show() alone, whatever a show_all above does.
  for (Gtk::Widget* part :
       {static_cast<Gtk::Widget*>(&line_), static_cast<Gtk::Widget*>(&wrappedChips_),
        static_cast<Gtk::Widget*>(&open_)})
    part->set_no_show_all(true);
  pack_start(line_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(wrappedChips_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(open_, Gtk::PACK_SHRINK);
}

void ReplayEvidenceStrip::show(const texts::AppLocalizations& l10n,
                               const nlohmann::json& observation, bool wrapped) {
  // Both boxes are emptied because the previous call may have used the other form.
  removeAll(chips_);
  removeAll(wrappedChips_);
  const auto colour = common::ui::namedColourOf(*this, "vantyr_text_muted", 0xFF9AA4A9);
  for (const auto& chip : replay::replayEvidenceChips(l10n, observation)) {
    common::ui::AppChipConfig config;
    config.label = chip.text;
    config.color = colour;
    config.key = "scanner-replay-evidence-" + chip.key;
    auto* widget = Gtk::make_managed<common::ui::AppChip>(std::move(config));
    widget->set_name("scanner-replay-evidence-" + chip.key);
    // Must come before the measuring below: GTK reports a width of 0 for a hidden widget.
    widget->show_all();
    // On one scrolling line a chip keeps its whole text instead of wrapping into the width.
    int minimum = 0;
    int natural = 0;
    widget->get_preferred_width(minimum, natural);
    // The natural width becomes the least width: a chip measured at minimum 40 and natural 120 now
    // asks for 120.
    widget->set_size_request(natural, -1);
    if (wrapped)
      wrappedChips_.add(*widget);
    else
      chips_.pack_start(*widget, Gtk::PACK_SHRINK);
  }
  // Without an identifier the button is hidden below.
  recordId_ = wrapped ? std::nullopt : replay::replayRecordId(observation);
  common::ui::nameIconButton(open_, std::string(l10n.text(replay::texts::kOpenRecord)));
  line_.set_visible(!wrapped);
  wrappedChips_.set_visible(wrapped);
  open_.set_visible(recordId_.has_value());
  // The fixed height is for the single line only; -1 gives the wrapped form its natural height and
  // clears a height set by an earlier call.
  const int height = static_cast<int>(common::ui::scaledDimension(*this, 74));
  if (wrapped)
    set_size_request(-1, -1);
  else
    set_size_request(-1, height);
}

}  // namespace scanner::ui
