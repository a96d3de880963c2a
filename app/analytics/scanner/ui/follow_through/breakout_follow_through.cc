/*
 * Makes the button that names an episode's outcome and, on a click, builds the dialog with its
 * measurements. The button keeps its pick and the scope; openDialog() turns the pick into ready
 * texts through followThroughDialog and lays them out with the small helpers above it. Widths are
 * worked out once from the window and passed down, each level taking off its own margins, so that
 * rows and framed sections fit the scrolled column. The finished dialog is handed to the scope's
 * modal host, which owns it from then on.
 */
#include "analytics/scanner/ui/follow_through/breakout_follow_through.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/colors/chart_color_preferences.h"
#include "common/places/time_zone_names.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

constexpr int kDialogWidth = 720;
constexpr int kLeastDialogWidth = 280;
constexpr int kDialogPadding = 16;
// Used twice, in the section's CSS and in the width left for its rows, so the two stay in step.
constexpr int kSectionPadding = 10;
constexpr int kLeastScrollHeight = 240;
constexpr int kMostScrollHeight = 640;

// Texts from the server stand as they are: set as text, never as markup.
Gtk::Label* textLabel(const std::string& text, double pixels = 0, int weight = 0,
                      const std::string& colour = {}) {
  // Zero pixels, zero weight or an empty colour leaves that property to the theme, and with none
  // of them given no CSS is attached. Sizes are rounded to whole pixels: 13.6 becomes "font-size:
  // 14px;".
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // Breaks inside a word when the word alone is too long, so one long name cannot force the dialog
  // wider.
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  std::string css;
  if (pixels > 0) css += " font-size: " + std::to_string(std::lround(pixels)) + "px;";
  if (weight > 0) css += " font-weight: " + std::to_string(weight) + ";";
  if (!colour.empty()) css += " color: " + colour + ";";
  if (!css.empty()) common::ui::setWidgetCss(*label, "*{" + css + " }");
  return label;
}

Gtk::Box* spacer(int height) {
  auto* box = Gtk::make_managed<Gtk::Box>();
  box->set_size_request(-1, height);
  return box;
}

// followThroughRow: the label and the value aligned right, sharing the width 1.1 to 1.
Gtk::Widget* followThroughRow(const FollowThroughLine& line, int width, const std::string& key) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name(key);
  row->set_margin_top(5);
  row->set_margin_bottom(5);
  auto* label = textLabel(line.label);
  // Of 2.1 shares the label gets 1.1, cut to whole pixels: a width of 708 gives it 370. The value
  // expands into what is left after the spacing.
  label->set_size_request(static_cast<int>(width * 1.1 / 2.1), -1);
  // The value's accessible name already holds "label: value", so the label's own is emptied to
  // keep it from being read twice.
  label->get_accessible()->set_name("");
  auto* value = textLabel(line.value);
  value->set_name(key + "-value");
  // Replaces the left alignment set by textLabel; the justification does the same for the lines of
  // a wrapped value.
  value->set_xalign(1);
  value->set_justify(Gtk::JUSTIFY_RIGHT);
  value->set_hexpand(true);
  value->get_accessible()->set_name(line.label + ": " + line.value);
  row->pack_start(*label, Gtk::PACK_SHRINK);
  row->pack_start(*value, Gtk::PACK_EXPAND_WIDGET);
  return row;
}

// followThroughSection: a framed box in the status colour (the outline without one).
Gtk::Widget* followThroughSection(const FollowThroughSection& section, int width,
                                  const std::string& key, double titlePixels) {
  // Three cases follow from this. A tone with a colour paints border and title in it, a tone
  // without one paints both in the muted text colour, and no tone gives the outline colour for the
  // border and the primary colour for the title.
  const auto colour = section.tone
                          ? followThroughToneColour(*section.tone, common::currentColorSet(),
                                                    common::ui::toolkitDrawsDark())
                          : std::nullopt;
  // A tone without a colour of its own is the theme's secondary text.
  const bool secondary = section.tone && !colour;
  const std::string accent = colour      ? common::ui::cssColour(*colour)
                             : secondary ? std::string("@vantyr_text_muted")
                                         : std::string();
  auto* frame = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  frame->set_name(key);
  frame->set_margin_bottom(10);
  common::ui::setWidgetCss(*frame, "* { border-radius: 8px; border: 1px solid " +
                                       (accent.empty() ? std::string("@vantyr_outline") : accent) +
                                       "; background-color: @vantyr_surface_raised; padding: " +
                                       std::to_string(kSectionPadding) + "px; }");
  auto* title = textLabel(section.title, titlePixels, 600,
                          accent.empty() ? std::string("@vantyr_primary") : accent);
  title->set_name(key + "-title");
  frame->pack_start(*title, Gtk::PACK_SHRINK);
  frame->pack_start(*spacer(6), Gtk::PACK_SHRINK);
  // Takes off the padding and the one-pixel border on both sides: 708 leaves 708 - 20 - 2 = 686
  // for the rows.
  const int inner = width - 2 * kSectionPadding - 2;
  if (section.note) {
    auto* note = textLabel(*section.note);
    note->set_name(key + "-note");
    note->get_style_context()->add_class("dim-label");
    frame->pack_start(*note, Gtk::PACK_SHRINK);
  }
  for (std::size_t i = 0; i < section.lines.size(); ++i)
    frame->pack_start(
        *followThroughRow(section.lines[i], inner, key + "-line-" + std::to_string(i)),
        Gtk::PACK_SHRINK);
  return frame;
}

}  // namespace

// The pick is moved into the member first, so the body reads pick_ and not the emptied parameter.
// The label's language is the one in force now, while openDialog() looks it up again.
BreakoutFollowThrough::BreakoutFollowThrough(common::ui::AppScope& scope, FollowThroughPick pick)
    : scope_(scope), pick_(std::move(pick)) {
  set_name("scanner-follow-through-open");
  set_relief(Gtk::RELIEF_NONE);
  set_halign(Gtk::ALIGN_START);
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto text = followThroughButtonLabel(pick_.episode, language);
  auto* content = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("emblem-ok-symbolic", Gtk::ICON_SIZE_BUTTON);
  icon->set_pixel_size(18);
  icon->get_accessible()->set_name("");
  auto* label = textLabel(text);
  label->set_name("scanner-follow-through-label");
  // Undoes the wrapping from textLabel, so that the text stays on one line and is cut with an
  // ellipsis. The tooltip and the accessible name still carry it in full.
  label->set_line_wrap(false);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  content->pack_start(*icon, Gtk::PACK_SHRINK);
  content->pack_start(*label, Gtk::PACK_SHRINK);
  add(*content);
  get_accessible()->set_name(text);
  set_tooltip_text(text);
  // The label's size follows the window's layout once the button stands in one.
  signal_realize().connect([this, label] {
    common::ui::setWidgetCss(
        *label, "* { font-size: " +
                    std::to_string(std::lround(common::ui::scaledFontSize(*this, 12))) + "px; }");
  });
  signal_clicked().connect([this] { openDialog(); });
  show_all();
}

// Gathers the texts first, then builds from top to bottom and presents last. Sizes are measured on
// the button, which already stands in the window, and not on the dialog, which does not yet.
void BreakoutFollowThrough::openDialog() {
  const auto language = common::ui::localizationsOf(scope_).language();
  // The member's zone as it stands now; the dialog keeps it while it is open.
  const auto zone = common::normalizeTimeZoneName(scope_.states.session.fields().timeZone);
  const auto content = followThroughDialog(pick_.episode, pick_.summary, language, zone);
  const double titlePixels = common::ui::scaledFontSize(*this, 14);

  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  dialog->set_name("scanner-follow-through-dialog");
  dialog->set_border_width(kDialogPadding);
  auto* title = textLabel(content.title, 0, 700);
  title->set_name("scanner-follow-through-title");
  dialog->pack_start(*title, Gtk::PACK_SHRINK);

  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("scanner-follow-through-scroll");
  // Without sideways scrolling the content has to fit the width, which is why `width` and `inner`
  // are passed on to the rows below.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // Lets a short dialog stay short: the scroller asks for its content's height, up to the maximum
  // set below.
  scroll->set_propagate_natural_height(true);
  // Nothing inside takes the focus, so the column does: Tab reaches it and the page and arrow
  // keys scroll it.
  scroll->set_can_focus(true);
  scroll->get_accessible()->set_name(content.title);
  // 720 wide, less in a window too narrow for it.
  const auto* window = get_toplevel();
  const int windowHeight = window ? window->get_allocated_height() : 0;
  const int windowWidth = window ? window->get_allocated_width() : 0;
  // A window 700 high allows 500, one 900 high stops at 640, and a height of 0, when nothing is
  // allocated, still gives 240.
  scroll->set_max_content_height(
      std::clamp(windowHeight - 200, kLeastScrollHeight, kMostScrollHeight));
  // A window 1000 wide gives the full 720, one 600 wide gives 600 - 64 = 536, and one 300 wide is
  // held at 280.
  const int width = std::clamp(windowWidth - 4 * kDialogPadding, kLeastDialogWidth, kDialogWidth);
  scroll->set_size_request(width, -1);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_name("scanner-follow-through-column");
  column->set_margin_end(12);  // clear of the scroll bar
  // The same 12 as the column's end margin; change both together.
  const int inner = width - 12;

  auto* caveat = textLabel(content.caveat);
  caveat->set_name("scanner-follow-through-caveat");
  column->pack_start(*caveat, Gtk::PACK_SHRINK);
  column->pack_start(*spacer(12), Gtk::PACK_SHRINK);
  // Optional, and shown ahead of the facts. Empty lists of facts, windows or summaries simply add
  // no rows.
  if (content.message) {
    auto* message = textLabel(*content.message);
    message->set_name("scanner-follow-through-message");
    column->pack_start(*message, Gtk::PACK_SHRINK);
  }
  for (std::size_t i = 0; i < content.facts.size(); ++i)
    column->pack_start(*followThroughRow(content.facts[i], inner,
                                         "scanner-follow-through-fact-" + std::to_string(i)),
                       Gtk::PACK_SHRINK);
  for (std::size_t i = 0; i < content.windows.size(); ++i)
    column->pack_start(
        *followThroughSection(content.windows[i], inner,
                              "scanner-follow-through-window-" + std::to_string(i), titlePixels),
        Gtk::PACK_SHRINK);
  column->pack_start(*spacer(12), Gtk::PACK_SHRINK);
  auto* heading = textLabel(content.summaryHeading, titlePixels, 600);
  heading->set_name("scanner-follow-through-summary-heading");
  heading->set_margin_bottom(6);
  column->pack_start(*heading, Gtk::PACK_SHRINK);
  for (std::size_t i = 0; i < content.summary.size(); ++i)
    column->pack_start(
        *followThroughSection(content.summary[i], inner,
                              "scanner-follow-through-summary-" + std::to_string(i), titlePixels),
        Gtk::PACK_SHRINK);
  column->pack_start(*spacer(12), Gtk::PACK_SHRINK);
  auto* explanation = textLabel(content.explanation);
  explanation->set_name("scanner-follow-through-explanation");
  explanation->get_style_context()->add_class("dim-label");
  column->pack_start(*explanation, Gtk::PACK_SHRINK);
  common::ui::addScrolled(*scroll, *column);
  dialog->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* close = Gtk::make_managed<Gtk::Button>(content.close);
  close->set_name("scanner-follow-through-close");
  close->set_halign(Gtk::ALIGN_END);
  // Captures the modal host and not `this`, because the button may be replaced while its dialog is
  // still open.
  close->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  dialog->pack_start(*close, Gtk::PACK_SHRINK);
  dialog->show_all();
  // Focus can be taken only once the dialog is on screen, so the grab waits for the map signal.
  // `close` belongs to the dialog that sends the signal, so the pointer is valid whenever the
  // handler runs.
  dialog->signal_map().connect([close] { close->grab_focus(); });
  // Ownership passes to the modal host here; `dialog` is empty afterwards and must not be used
  // again.
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(dialog));
}

// The button is not a managed widget: the caller's unique_ptr owns it and has to keep it for as
// long as it is shown.
std::unique_ptr<BreakoutFollowThrough> followThroughButton(common::ui::AppScope& scope,
                                                           FollowThroughPick pick) {
  return std::make_unique<BreakoutFollowThrough>(scope, std::move(pick));
}

}  // namespace scanner::ui
