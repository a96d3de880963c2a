/*
 * Builds the rows for data freshness, the legend and the export title from the card's state. In
 * each row, update() computes what should be shown, joins it into a signature and returns early
 * when that equals shown_; otherwise it empties its box and makes the widgets again. The status
 * and legend rows also depend on the member's chart colours, and a colour change clears shown_ so
 * that the next update() cannot return early. Retry is the one control here that acts on the card,
 * and it does so on an idle turn because the load remakes the row that holds the button.
 */
#include "analytics/scanner/ui/controls/intelligence_frame_rows.h"

#include <cmath>

#include "analytics/scanner/intelligence/intelligence_rows.h"
#include "analytics/scanner/paint/breakout_markers.h"
#include "analytics/scanner/rotation/data_freshness.h"
#include "analytics/scanner/rotation/intelligence_controls_model.h"
#include "analytics/scanner/rotation/intelligence_legend.h"
#include "analytics/scanner/rotation/scanner_controls_texts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "chart/paint/candle_layer.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/layout_context.h"
#include "core/session/session_state.h"

namespace scanner::ui {
namespace {

std::string tr(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// The children are managed, so removing them from the box also ends them. The loop runs over a
// vector of its own, which the removals do not alter.
void clear(Gtk::Box& box) {
  for (auto* child : box.get_children()) box.remove(*child);
}

// The text is cut with an ellipsis when it does not fit. With more than one line it wraps first,
// and only the last allowed line is cut; GTK honours set_lines() only for a label that both wraps
// and ellipsizes. The scale of 0.85 is relative to the inherited font.
Gtk::Label* smallLabel(const std::string& text, int lines = 1) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Server texts are plain: set as text, sized by attributes rather than markup.
  label->set_text(text);
  Pango::AttrList attributes;
  auto scale = Pango::Attribute::create_attr_scale(0.85);
  attributes.insert(scale);
  label->set_attributes(attributes);
  label->set_xalign(0);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  if (lines > 1) {
    label->set_line_wrap(true);
    label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    label->set_lines(lines);
  }
  return label;
}

// One glyph of the legend painted in its 13 x 13 box.
void paintGlyph(const Cairo::RefPtr<Cairo::Context>& cr, const LegendGlyph& glyph,
                const common::ColorSet& colours, common::Argb surface) {
  // All glyphs are centred at 6.5, the middle of the 13 x 13 box. The caller moves the origin from
  // box to box, so no position is passed in.
  auto* c = cr->cobj();
  switch (glyph.kind) {
    case LegendGlyph::Kind::Dot:
      paint::paintLegendDotIcon(c, 6.5, 6.5, glyph.colour, glyph.radius);
      break;
    case LegendGlyph::Kind::TradeEntry:
      paint::paintTradeEntryLegendIcon(c, 6.5, 6.5, glyph.colour);
      break;
    case LegendGlyph::Kind::StatusMarker:
      // A status without a marker paints nothing; its box stays blank and the glyphs after it keep
      // their places.
      if (const auto marker = paint::breakoutStatusMarker(glyph.status, glyph.colour, colours,
                                                          paint::MarkerTheme{surface}))
        paint::paintMarker(c, *marker, 6.5, 6.5);
      break;
  }
}

Gtk::Widget* legendItem(const LegendEntry& entry, const common::ColorSet& colours,
                        common::Argb surface) {
  auto* item = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  if (!entry.id.empty()) item->set_name("replay-legend:" + entry.id);
  auto* sample = Gtk::make_managed<Gtk::DrawingArea>();
  // The sample's size depends on its kind: 10 x 10 for a swatch, 14 wide and as high as the line
  // is thick for a line, and 13 per glyph for glyphs, so three glyphs take 39 x 13.
  double width = 10, height = 10;
  if (entry.kind == LegendEntry::Kind::Line) {
    width = 14;
    height = entry.thickness;
  } else if (entry.kind == LegendEntry::Kind::Glyphs) {
    width = 13 * static_cast<double>(entry.glyphs.size());
    height = 13;
    item->set_spacing(3);
  }
  sample->set_size_request(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  sample->set_valign(Gtk::ALIGN_CENTER);
  // The handler runs at each redraw, after this function has returned, so it holds copies of the
  // entry, the colours and the sizes rather than references.
  sample->signal_draw().connect(
      [entry, colours, surface, width, height](const Cairo::RefPtr<Cairo::Context>& cr) {
        auto* c = cr->cobj();
        switch (entry.kind) {
          case LegendEntry::Kind::Swatch:
          case LegendEntry::Kind::OutlinedSwatch: {
            const bool outlined = entry.kind == LegendEntry::Kind::OutlinedSwatch;
            // A stroke lies half on each side of its path. With a width of 2 the path is moved in
            // by 1, running from 1 to 9, and the outline then fills the 10 x 10 box from 0 to 10
            // without being cut off.
            const double inset = outlined ? 1 : 0;
            const double x = inset, y = inset, w = width - 2 * inset, h = height - 2 * inset;
            chart::paint::roundedRectPath(c, {x, y, x + w, y + h}, 3);
            paint::setSourceArgb(c, entry.colour);
            if (outlined) {
              cairo_set_line_width(c, 2);
              cairo_stroke(c);
            } else {
              cairo_fill(c);
            }
            break;
          }
          case LegendEntry::Kind::Line:
            paint::setSourceArgb(c, entry.colour);
            cairo_rectangle(c, 0, 0, width, height);
            cairo_fill(c);
            break;
          case LegendEntry::Kind::Glyphs:
            for (const auto& glyph : entry.glyphs) {
              paintGlyph(cr, glyph, colours, surface);
              // The shifts add up: the second glyph starts at 13 and the third at 26.
              cairo_translate(c, 13, 0);
            }
            break;
        }
        return true;
      });
  item->pack_start(*sample, Gtk::PACK_SHRINK);
  item->pack_start(*smallLabel(entry.label), Gtk::PACK_SHRINK);
  // The sample is only painted, so the label's text is what assistive tools can read for the whole
  // item.
  item->get_accessible()->set_name(entry.label);
  return item;
}

}  // namespace

std::string localRefreshText(std::chrono::system_clock::time_point at) {
  // Whole seconds only, the fraction is dropped: a time ending in 07.9 seconds is shown as 07.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch());
  // Despite its name, this overload takes Unix seconds and returns that moment in the system's
  // local time zone, not the current time.
  auto local = Glib::DateTime::create_now_local(static_cast<gint64>(seconds.count()));
  return local.format("%Y-%m-%d %H:%M:%S");
}

// ---- Data-freshness line --------------------------------------------------------------------

IntelligenceStatusLine::IntelligenceStatusLine(ScannerViewContext context)
    : context_(context), colours_(root_, [this](common::ChartColorPreferences*) {
        // The signature holds no colours, so without clearing it update() would find nothing new
        // and leave the icon in its old colour. An empty shown_ cannot equal a signature, which
        // has separators in it even when the texts are empty.
        shown_.clear();
        update();
      }) {
  root_.set_name("scanner-intelligence-status");
  root_.set_margin_top(6);
  update();
}

void IntelligenceStatusLine::update() {
  const auto& state = context_.card.state();
  const auto language = context_.texts.language();
  // Stays unset until an answer has been applied, so the freshness rules can tell "never loaded"
  // from a time.
  const std::optional<std::string> loaded =
      state.lastRefreshedAt ? std::optional(localRefreshText(*state.lastRefreshedAt))
                            : std::nullopt;
  const auto line = dataFreshness(state.answer.get(), state.errorText.has_value(), state.loading,
                                  state.refreshing, loaded, language);
  // Holds each field of the line that rebuild() reads. A field added there must be added here too,
  // or its change would not reach the screen. An unset chip and an unset progress have marks of
  // their own, so progress 0 differs from no progress.
  const std::string signature = std::to_string(static_cast<int>(line.icon)) + "|" + line.text +
                                "|" + line.chip.value_or("\x01") + "|" + (line.spinner ? "r" : "") +
                                (line.retry ? "e" : "") + (line.retryEnabled ? "y" : "") + "|" +
                                (line.progress ? std::to_string(*line.progress) : std::string("-"));
  if (signature == shown_) return;
  // Set before the rebuild, so a further update() with the same line returns early.
  shown_ = signature;
  // A keyboard user on Retry keeps it when the line is made again.
  cards::ui::keepingFocus(root_, [&] { rebuild(line, language); });
}

// Expects to be called from update(), which has already compared the signature and keeps the
// focus; it always throws away the old row and makes a new one.
void IntelligenceStatusLine::rebuild(const DataFreshness& line, ::texts::Language language) {
  clear(root_);
  const auto colours = common::ui::colorSetOf(root_);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 5);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_name("scanner-intelligence-status-icon");
  icon->set_pixel_size(16);
  // Each case sets a tooltip as well as a symbol, because the accessible name below is taken from
  // that tooltip. A new case without one would leave the icon unnamed.
  switch (line.icon) {
    case DataFreshness::Icon::Error:
      icon->set_from_icon_name("dialog-error-symbolic", Gtk::ICON_SIZE_MENU);
      icon->get_style_context()->add_class("error");
      icon->set_tooltip_text(tr(texts::kStatusFailed, language));
      break;
    case DataFreshness::Icon::Stale:
      icon->set_from_icon_name("alarm-symbolic", Gtk::ICON_SIZE_MENU);
      common::ui::setWidgetCss(
          *icon, "* { color: " + common::ui::cssColour(scannerCautionColour(colours)) + "; }");
      icon->set_tooltip_text(tr(texts::kStatusStale, language));
      break;
    case DataFreshness::Icon::Fresh:
      icon->set_from_icon_name("emblem-ok-symbolic", Gtk::ICON_SIZE_MENU);
      // The colour for "up" is looked up in the member's colour set instead of being fixed, which
      // is why this row must be remade when the colours change.
      common::ui::setWidgetCss(
          *icon, "* { color: " +
                     common::ui::cssColour(common::upColor(colours, kScannerGreen, kScannerRed)) +
                     "; }");
      icon->set_tooltip_text(tr(texts::kStatusFresh, language));
      break;
  }
  // Named as its tooltip: the toolkit would read the icon's English stock name.
  icon->get_accessible()->set_name(icon->get_tooltip_text());
  row->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* text = smallLabel(line.text, 2);
  text->set_name("scanner-intelligence-status-text");
  // The text takes the spare width, which keeps the chip, the ring and Retry together at the end
  // of the row.
  row->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
  const double screenWidth = common::ui::windowWidthOf(root_).value_or(1200);
  if (line.chip)
    row->pack_start(*Gtk::make_managed<common::ui::TimestampChip>(
                        tr(common::ui::control_texts::kLastRefreshed, language), *line.chip, false,
                        screenWidth),
                    Gtk::PACK_SHRINK);
  if (line.spinner) {
    row->pack_start(*cards::ui::busyIndicator("scanner-intelligence-refreshing", 14),
                    Gtk::PACK_SHRINK);
  }
  if (line.retry) {
    auto* retry = Gtk::make_managed<Gtk::Button>(tr(texts::kRetry, language));
    retry->set_name("scanner-intelligence-retry");
    retry->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_MENU);
    retry->set_always_show_image(true);
    retry->set_relief(Gtk::RELIEF_NONE);
    // Retry can be shown but greyed out; the row then keeps its layout while a new attempt is not
    // allowed.
    retry->set_sensitive(line.retryEnabled);
    retry->signal_clicked().connect([this] {
      // The load rebuilds this line: it starts on the next idle turn.
      Glib::signal_idle().connect_once([this, alive = lifetime_.watch()] {
        // The row may be destroyed between the click and the idle turn; the watch on lifetime_
        // then stops the callback before it touches this.
        if (!alive.expired()) context_.card.loadScannerIntelligence(false);
      });
    });
    row->pack_start(*retry, Gtk::PACK_SHRINK);
  }
  root_.pack_start(*row, Gtk::PACK_SHRINK);
  if (line.progress) {
    auto* bar = Gtk::make_managed<Gtk::ProgressBar>();
    bar->set_name("scanner-intelligence-rollup");
    // The fraction runs from 0 to 1, so 0.4 fills two fifths of the bar. The bar sits below the
    // row, in the vertical root box, and is left out when there is no progress.
    bar->set_fraction(*line.progress);
    common::ui::setWidgetCss(*bar, "progress, trough { min-height: 3px; }");
    root_.pack_start(*bar, Gtk::PACK_SHRINK);
  }
  root_.show_all();
}

// ---- Legend strip ---------------------------------------------------------------------------

IntelligenceLegendStrip::IntelligenceLegendStrip(ScannerViewContext context)
    : context_(context), colours_(root_, [this](common::ChartColorPreferences*) {
        // A colour may change inside the same preferences object, where its address in the
        // signature stays equal; clearing shown_ forces the rebuild in that case as well.
        shown_.clear();
        update();
      }) {
  root_.set_name("scanner-intelligence-legend");
  update();
}

void IntelligenceLegendStrip::update() {
  const auto& state = context_.card.state();
  const auto colours = common::ui::colorSetOf(root_);
  // Trade outcomes count only in the replay view. Just their presence goes into the signature, so
  // the number of trades can change without the strip being remade.
  const bool trades = state.view == IntelligenceView::replay &&
                      !objectList(answerMember(state, "trade_outcomes")).empty();
  // The preferences object enters by its address, so switching to another object gives a new
  // signature. The address is only compared as text and not followed.
  const std::string signature =
      std::string(intelligenceViewName(state.view)) + (state.showLegend ? "|shown" : "|hidden") +
      (trades ? "|t" : "") + "|" + std::to_string(static_cast<int>(colours.rising)) + "|" +
      std::to_string(reinterpret_cast<std::uintptr_t>(colours.preferences));
  if (signature == shown_) return;
  shown_ = signature;
  // Done before the check for a hidden legend, so that hiding it, or moving to a view without one,
  // also takes away the items on screen.
  clear(root_);
  const auto entries =
      intelligenceLegend(state.view, state.answer.get(), context_.texts.language(), colours);
  // The signature is already stored, so an empty strip is not worked out again until something in
  // it changes.
  if (!state.showLegend || !entries) return;
  auto* flow = Gtk::make_managed<Gtk::FlowBox>();
  flow->set_name("scanner-intelligence-legend-items");
  flow->set_selection_mode(Gtk::SELECTION_NONE);
  flow->set_column_spacing(12);
  flow->set_row_spacing(4);
  flow->set_max_children_per_line(12);
  flow->set_homogeneous(false);
  // The row's own background is passed on to the status markers, which are painted to suit the
  // surface they lie on.
  const auto surface = common::ui::argbOf(root_.get_style_context()->get_background_color());
  for (const auto& entry : *entries) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    // The legend is for reading only, so the wrappers are kept out of the keyboard's path.
    child->set_can_focus(false);
    child->add(*legendItem(entry, colours, surface));
    flow->add(*child);
  }
  root_.pack_start(*flow, Gtk::PACK_SHRINK);
  root_.show_all();
}

// ---- Export title ---------------------------------------------------------------------------

IntelligenceExportCaption::IntelligenceExportCaption(ScannerViewContext context)
    : context_(context) {
  root_.set_name("scanner-intelligence-export-caption");
  root_.set_margin_bottom(8);
  root_.set_halign(Gtk::ALIGN_START);
  update();
}

// The title is worked out on each call and the widgets are compared by its finished text, so a
// change of state that leaves the wording alone costs no rebuild.
void IntelligenceExportCaption::update() {
  const auto& state = context_.card.state();
  const auto language = context_.texts.language();
  // The time zone comes from the session, unlike localRefreshText(), which uses that of the
  // system.
  const auto timeZone = context_.scope.states.session.fields().timeZone;
  std::optional<ExportCoverage> coverage;
  // Coverage compares the replay rows with the chosen window and has a meaning only in that view;
  // elsewhere it stays unset.
  if (state.view == IntelligenceView::replay)
    coverage = computeExportCoverage(objectList(answerMember(state, "replay")), state.windowHours);
  const auto title =
      intelligenceExportTitle(intelligenceViewTitle(state.view, language), exportScope(state),
                              state.timeframe, state.windowHours, timeZone, coverage, language);
  // The partial flag alters only the colour of the coverage text, not the words, so it needs its
  // own mark here.
  const std::string signature = title.title + "|" + title.filters + "|" +
                                title.coverage.value_or("") + (title.partial ? "p" : "");
  if (signature == shown_) return;
  shown_ = signature;
  clear(root_);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_name("scanner-intelligence-export-title");
  heading->set_text(title.title);
  // Bold and 1.15 times the inherited size, set as attributes so that the title itself is never
  // read as markup. Unlike the lines below it, the heading is not cut with an ellipsis.
  Pango::AttrList bold;
  auto weight = Pango::Attribute::create_attr_weight(Pango::WEIGHT_BOLD);
  bold.insert(weight);
  auto larger = Pango::Attribute::create_attr_scale(1.15);
  bold.insert(larger);
  heading->set_attributes(bold);
  heading->set_xalign(0);
  root_.pack_start(*heading, Gtk::PACK_SHRINK);
  auto* filters = smallLabel(title.filters);
  filters->set_name("scanner-intelligence-export-filters");
  filters->get_style_context()->add_class("dim-label");
  root_.pack_start(*filters, Gtk::PACK_SHRINK);
  if (title.coverage) {
    auto* coverage = smallLabel(*title.coverage);
    coverage->set_name("scanner-intelligence-export-coverage");
    // Incomplete coverage is drawn in the theme's warning colour so that it stands out in the
    // captured image; complete coverage is dimmed like the filters line.
    if (title.partial)
      common::ui::setWidgetCss(*coverage, "* { color: @warning_color; }");
    else
      coverage->get_style_context()->add_class("dim-label");
    root_.pack_start(*coverage, Gtk::PACK_SHRINK);
  }
  root_.show_all();
}

}  // namespace scanner::ui
