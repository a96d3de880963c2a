/*
 * Builds the expandable tile for one market confirmation reading, and the plain card that stands
 * in when building it fails. buildConfirmationRowSafely is the guarded way in: it runs the
 * ConfirmationCandidateRow constructor and turns a standard exception into a log entry and the
 * fallback card. The constructor lays out what confirmationRowValues derives, with small helpers
 * for badge, chips and score bar. The toggle button and a click on the tile both end in
 * setExpanded, which keeps the button, expanded_ and the details box in step. Inner widgets are
 * managed, so their container deletes them.
 */
#include "analytics/confirmation/ui/market_confirmation/confirmation_candidate_row.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "chart/paint/candle_layer.h"
#include "common/debug_log.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"

namespace confirmation::ui {
namespace {

// Escapes the text before wrapping it in Pango markup, since a raw ampersand or angle bracket in a
// title would make the whole markup invalid. Weight 700 is Pango's bold, so the coloured and the
// plain form look equally heavy.
std::string bold(const std::string& text, std::optional<common::Argb> colour = std::nullopt) {
  const auto escaped = Glib::Markup::escape_text(text);
  if (!colour) return "<b>" + escaped + "</b>";
  return "<span weight=\"700\" foreground=\"" + common::ui::markupColour(*colour) + "\">" +
         escaped + "</span>";
}

// The score bar: the direction colour over a track of it, round ends of radius 5.
class ScoreBar : public Gtk::DrawingArea {
 public:
  ScoreBar(double fraction, common::Argb colour) : fraction_(fraction), colour_(colour) {
    set_size_request(-1, 8);
  }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double w = get_allocated_width(), h = get_allocated_height();
    // Cairo wants channels from 0 to 1, so each byte is shifted out and divided by 255: 0x336699
    // gives 0.2, 0.4 and 0.6. The top alpha byte is not read.
    const double r = ((colour_ >> 16) & 0xFF) / 255.0, g = ((colour_ >> 8) & 0xFF) / 255.0,
                 b = (colour_ & 0xFF) / 255.0;
    const auto pill = [&](double width) {
      chart::paint::roundedRectPath(cr->cobj(), {0, 0, width, h}, 5);
    };
    pill(w);
    cr->set_source_rgba(r, g, b, 0.12);
    cr->fill();
    // The clamp keeps the fill inside the track: at a width of 200, a fraction of 0.25 fills 50
    // pixels and 1.3 fills 200. Zero or less leaves just the track.
    const double filled = w * std::clamp(fraction_, 0.0, 1.0);
    if (filled > 0) {
      pill(filled);
      cr->set_source_rgb(r, g, b);
      cr->fill();
    }
    return true;
  }

 private:
  double fraction_;
  common::Argb colour_;
};

// A circle tinted in the direction colour with its icon.
Gtk::Widget* directionBadge(ConfirmationIcon icon, common::Argb colour) {
  auto* badge = Gtk::make_managed<Gtk::Image>();
  badge->set_from_icon_name(confirmationIconName(icon), Gtk::ICON_SIZE_MENU);
  badge->set_pixel_size(16);
  // A 32 pixel square with the 16 pixel radius below comes out as a circle, so the two numbers
  // change together. The start alignment keeps a tall tile from stretching it.
  badge->set_size_request(32, 32);
  badge->set_valign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(
      *badge, fmt::format("* {{ color: {}; background-color: {}; "
                          "border-radius: 16px; }}",
                          common::ui::cssColour(colour), common::ui::cssColour(colour, 0.14)));
  return badge;
}

Gtk::FlowBox* chipFlow(const std::string& name, int gap) {
  auto* flow = Gtk::make_managed<Gtk::FlowBox>();
  flow->set_name(name);
  flow->set_selection_mode(Gtk::SELECTION_NONE);
  // GtkFlowBox breaks a line after 7 children by default; 40 lets the available width decide the
  // wrapping instead.
  flow->set_max_children_per_line(40);
  flow->set_column_spacing(gap);
  flow->set_row_spacing(gap);
  flow->set_homogeneous(false);
  return flow;
}

// FlowBox would wrap a bare widget in a focusable child of its own. Making the child here lets it
// refuse focus, so keyboard navigation does not stop at the wrapper.
void addToFlow(Gtk::FlowBox& flow, Gtk::Widget& widget) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  child->add(widget);
  flow.add(*child);
}

}  // namespace

// Returns string literals, so the pointer stays valid for the whole run. None falls through to the
// empty name at the end; confirmationChipWidget tests for None first and then leaves leadingIcon
// unset.
const char* confirmationIconName(ConfirmationIcon icon) {
  switch (icon) {
    case ConfirmationIcon::ArrowUpRight:
      return "go-up-symbolic";
    case ConfirmationIcon::ArrowDownRight:
      return "go-down-symbolic";
    case ConfirmationIcon::LeftRightArrows:
      return "object-flip-horizontal-symbolic";
    case ConfirmationIcon::Coin:
      return "starred-symbolic";
    case ConfirmationIcon::CheckCircle:
      return "emblem-ok-symbolic";
    case ConfirmationIcon::UpDownArrows:
      return "view-sort-descending-symbolic";
    case ConfirmationIcon::StackedLines:
      return "view-continuous-symbolic";
    case ConfirmationIcon::Timer:
      return "alarm-symbolic";
    case ConfirmationIcon::Error:
      return "dialog-error-symbolic";
    case ConfirmationIcon::None:
      break;
  }
  return "";
}

Gtk::Widget* confirmationChipWidget(const ConfirmationChip& chip) {
  common::ui::AppChipConfig config;
  config.label = chip.text;
  config.color = chip.colour;
  config.emphasis = true;
  if (chip.icon != ConfirmationIcon::None) config.leadingIcon = confirmationIconName(chip.icon);
  config.size = chip.size == ConfirmationChipSize::Small ? common::AppChipSize::Small
                                                         : common::AppChipSize::Regular;
  if (!chip.tooltip.empty()) {
    config.tooltip = chip.tooltip;
    config.accessibleLabel = chip.tooltip;
  }
  return Gtk::make_managed<common::ui::AppChip>(std::move(config));
}

// Returns the panel without showing it: setExpanded calls show_all after packing, and another
// caller has to do the same. The chip flow is added just when there are chips.
Gtk::Widget* evidenceDetailsWidget(const EvidenceDetails& details, bool narrow) {
  auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  panel->set_name("market-confirmation-evidence");
  common::ui::setWidgetCss(
      *panel,
      "* { background-color: alpha(@vantyr_surface, 0.35); border-radius: 10px; "
      "padding: 10px; }");
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_markup(bold(details.heading));
  heading->set_xalign(0);
  panel->pack_start(*heading, Gtk::PACK_SHRINK);
  if (!details.chips.empty()) {
    auto* chips = chipFlow("market-confirmation-evidence-chips", 6);
    for (const auto& chip : details.chips) addToFlow(*chips, *confirmationChipWidget(chip));
    panel->pack_start(*chips, Gtk::PACK_SHRINK);
  }
  // One width for all the labels makes the values start at the same x, like a table's second
  // column.
  const int labelWidth = static_cast<int>(common::scaledDimension(narrow, 145));
  for (const auto& line : details.lines) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* label = Gtk::make_managed<Gtk::Label>(line.label);
    label->set_xalign(0);
    label->set_yalign(0);
    label->set_size_request(labelWidth, -1);
    label->set_line_wrap(true);
    label->set_max_width_chars(1);  // the column's width, not the text's
    label->get_style_context()->add_class("dim-label");
    auto* value = Gtk::make_managed<Gtk::Label>(line.value);
    value->set_xalign(0);
    value->set_line_wrap(true);
    value->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    value->set_selectable(false);
    row->pack_start(*label, Gtk::PACK_SHRINK);
    row->pack_start(*value, Gtk::PACK_EXPAND_WIDGET);
    panel->pack_start(*row, Gtk::PACK_SHRINK);
  }
  return panel;
}

// Copies the row, language and colours into members because the evidence is built from them later,
// at the first opening, when the caller's row may be gone. The tile is laid out closed; an
// expanded start goes through setExpanded at the end, once the widgets it touches exist.
ConfirmationCandidateRow::ConfirmationCandidateRow(const ConfirmationRow& row, Language language,
                                                   const common::ColorSet& colors, bool narrow,
                                                   bool expanded,
                                                   std::function<void(bool)> onExpanded)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 6),
      row_(row),
      language_(language),
      colors_(colors),
      narrow_(narrow),
      onExpanded_(std::move(onExpanded)) {
  const auto values = confirmationRowValues(row_, language_, colors_, narrow);
  set_name(values.key);
  common::ui::setWidgetCss(*this,
                           "* { border: 1px solid alpha(@vantyr_outline, 0.6); "
                           "border-radius: 10px; padding: 10px; }");
  auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  top->pack_start(*directionBadge(values.directionIcon, values.directionColour), Gtk::PACK_SHRINK);
  auto* main = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 5);

  auto* titleLine = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_name(values.titleKey);
  title->set_markup(bold(values.title));
  title->set_xalign(0);
  // GTK applies a line limit to a label only if it both wraps and ellipsizes, so these three
  // settings work together: a long title takes two lines and then ends in dots.
  title->set_line_wrap(true);
  title->set_lines(2);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  titleLine->pack_start(*title, Gtk::PACK_SHRINK);
  titleLine->pack_start(
      *Gtk::make_managed<common::ui::OpenInMyChartButton>(
          language_, values.symbol,
          values.timeframe.empty() ? std::nullopt : std::optional<std::string>(values.timeframe),
          16),
      Gtk::PACK_SHRINK);
  // An empty box that takes the spare width and so pushes the status chip and the toggle to the
  // far end.
  titleLine->pack_start(*Gtk::make_managed<Gtk::Box>(), Gtk::PACK_EXPAND_WIDGET);
  auto* status = confirmationChipWidget(values.statusChip);
  status->set_valign(Gtk::ALIGN_CENTER);
  titleLine->pack_start(*status, Gtk::PACK_SHRINK);
  // The tile opens and closes by this button (a click, Space or Return), named by the title.
  toggle_ = Gtk::make_managed<Gtk::ToggleButton>();
  // Takes what follows the first colon of the key: row:abc gives abc. Without a colon find returns
  // npos, npos + 1 wraps to 0 and the whole key is used.
  toggle_->set_name("market-confirmation-expand:" + values.key.substr(values.key.find(':') + 1));
  toggle_->set_relief(Gtk::RELIEF_NONE);
  toggle_->set_image_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_MENU);
  toggle_->set_tooltip_text(values.evidence.heading);
  toggle_->get_accessible()->set_name(values.title);
  toggle_->set_valign(Gtk::ALIGN_CENTER);
  toggle_->signal_toggled().connect([this] { setExpanded(toggle_->get_active()); });
  titleLine->pack_start(*toggle_, Gtk::PACK_SHRINK);
  main->pack_start(*titleLine, Gtk::PACK_SHRINK);

  auto* direction = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* word = Gtk::make_managed<Gtk::Label>();
  word->set_markup(bold(values.directionLabel, values.directionColour));
  word->set_xalign(0);
  auto* score = Gtk::make_managed<Gtk::Label>(values.scoreText);
  score->set_name("market-confirmation-score");
  score->set_xalign(1);
  direction->pack_start(*word, Gtk::PACK_SHRINK);
  direction->pack_end(*score, Gtk::PACK_SHRINK);
  main->pack_start(*direction, Gtk::PACK_SHRINK);
  main->pack_start(*Gtk::make_managed<ScoreBar>(values.barFraction, values.directionColour),
                   Gtk::PACK_SHRINK);
  auto* chips = chipFlow("market-confirmation-chips", 6);
  for (const auto& chip : values.chips) addToFlow(*chips, *confirmationChipWidget(chip));
  main->pack_start(*chips, Gtk::PACK_SHRINK);
  top->pack_start(*main, Gtk::PACK_EXPAND_WIDGET);
  // A click anywhere on the tile opens or closes it too; its buttons keep their own clicks.
  auto* tile = Gtk::make_managed<Gtk::EventBox>();
  // Without a visible window the box catches clicks but paints nothing of its own; add_events asks
  // for the releases the handler needs.
  tile->set_visible_window(false);
  tile->add_events(Gdk::BUTTON_RELEASE_MASK);
  tile->signal_button_release_event().connect([this](GdkEventButton* event) {
    if (event->button != 1) return false;
    setExpanded(!expanded_);
    return true;
  });
  tile->add(*top);
  pack_start(*tile, Gtk::PACK_SHRINK);

  details_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  // Has to come before show_all_children, which would otherwise show the box. A show_all from a
  // parent skips it too, so setExpanded alone decides whether it is seen.
  details_->set_no_show_all(true);
  pack_start(*details_, Gtk::PACK_SHRINK);
  show_all_children();
  if (expanded) {
    auto told = std::move(onExpanded_);  // an opening given is not news
    setExpanded(true);
    onExpanded_ = std::move(told);
  }
}

// Runs in two passes when the button disagrees with the request. A tile click on a closed row
// calls setExpanded(true); the button is off, so set_active(true) emits toggled, whose handler
// calls setExpanded(true) again. Now the two agree, that inner call does the work and the outer
// one returns, so onExpanded_ is told once. A click on the button itself starts at the inner call.
void ConfirmationCandidateRow::setExpanded(bool expanded) {
  if (toggle_->get_active() != expanded) {
    toggle_->set_active(expanded);  // calls back here
    return;
  }
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  toggle_->set_image_from_icon_name(expanded ? "pan-up-symbolic" : "pan-down-symbolic",
                                    Gtk::ICON_SIZE_MENU);
  if (expanded && !detailsMade_) {
    detailsMade_ = true;
    auto* panel = evidenceDetailsWidget(buildEvidenceDetails(row_, language_, colors_), narrow_);
    details_->pack_start(*panel, Gtk::PACK_SHRINK);
    panel->show_all();
  }
  details_->set_visible(expanded);
  // Comes last, so the listener finds expanded() and the details already in their new state.
  if (onExpanded_) onExpanded_(expanded);
}

// The caller owns the card through the unique_ptr, while its managed children are deleted with it.
// The icon colour comes with the fallback's values, so no colour set is needed.
std::unique_ptr<Gtk::Widget> buildConfirmationRowFallback(const ConfirmationRow& row,
                                                          Language language) {
  const auto fallback = confirmationRowFallback(row, language);
  auto card = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  card->set_name("market-confirmation-row-fallback");
  common::ui::setWidgetCss(*card,
                           "* { border: 1px solid alpha(@vantyr_outline, 0.6); "
                           "border-radius: 10px; padding: 10px; }");
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(confirmationIconName(ConfirmationIcon::Error), Gtk::ICON_SIZE_MENU);
  icon->set_pixel_size(18);
  common::ui::setWidgetCss(*icon,
                           "* { color: " + common::ui::cssColour(fallback.iconColour) + "; }");
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup(bold(fallback.title));
  title->set_xalign(0);
  auto* message = Gtk::make_managed<Gtk::Label>(fallback.message);
  message->set_xalign(0);
  message->get_style_context()->add_class("dim-label");
  words->pack_start(*title, Gtk::PACK_SHRINK);
  words->pack_start(*message, Gtk::PACK_SHRINK);
  card->pack_start(*icon, Gtk::PACK_SHRINK);
  card->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  card->show_all();
  return card;
}

// The try covers the whole constructor, including the evidence panel of a row that starts
// expanded. Exceptions not derived from std::exception pass on to the caller.
std::unique_ptr<Gtk::Widget> buildConfirmationRowSafely(const ConfirmationRow& row,
                                                        Language language,
                                                        const common::ColorSet& colors, bool narrow,
                                                        bool expanded,
                                                        std::function<void(bool)> onExpanded) {
  // A server row of unexpected shape may make a reader throw: it stays inside this row.
  try {
    return std::make_unique<ConfirmationCandidateRow>(row, language, colors, narrow, expanded,
                                                      std::move(onExpanded));
  } catch (const std::exception& error) {
    common::logDebug(confirmationRowFailureLog(row, error.what()));
  }
  return buildConfirmationRowFallback(row, language);
}

}  // namespace confirmation::ui
