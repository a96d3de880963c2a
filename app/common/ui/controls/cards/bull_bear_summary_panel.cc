/*
 * Draws a ranked list of row cards for one of two sides, with a pair of toggles to switch between
 * them. The panel keeps a config, and rebuild() makes its whole content anew from it after an
 * update, a colour change or a switch between narrow and wide layout. Each row card likewise has
 * build() lay it out for its own width. Rebuilds caused by a new width wait for an idle callback,
 * because replacing children during an allocation would disturb the layout under way. A toggle
 * only reports the choice; the new side appears when the owner calls update().
 */
#include "common/ui/controls/cards/bull_bear_summary_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "common/layout_rules.h"
#include "common/text_utilities.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/layout_context.h"

namespace common::ui {
namespace {

constexpr Argb kBullGreen = 0xFF4CAF50;
constexpr Argb kBearRed = 0xFFFF5252;

// A value equal to kBaseTextPixels gives 1.000em, half of it 0.500em. Em sizes follow the text
// size the widget inherits, where pixel sizes would stay fixed.
std::string emSize(double pixels) {
  return fmt::format("* {{ font-size: {:.3f}em; }}", pixels / kBaseTextPixels);
}

Gtk::Label* textLabel(const std::string& markup, double pixels, int lines) {
  auto* label = Gtk::manage(new Gtk::Label());
  label->set_markup(markup);
  label->set_xalign(0);
  label->set_line_wrap(lines > 1);
  label->set_lines(lines);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  setWidgetCss(*label, emSize(pixels));
  return label;
}

// The rank number in a tinted circle.
class RankCircle : public Gtk::DrawingArea {
 public:
  // on_draw() counts on 28 by 28: centre and radius are both 14, so the circle just fills the
  // area.
  RankCircle(int rank, Argb accent) : rank_(rank), accent_(accent) { set_size_request(28, 28); }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    // The accent is 0xAARRGGBB and its alpha byte is ignored: 0xFF4CAF50 gives 76, 175 and 80 over
    // 255, about 0.30, 0.69 and 0.31. The circle uses them at 14 percent, the number at full
    // strength.
    const double r = ((accent_ >> 16) & 0xFF) / 255.0, g = ((accent_ >> 8) & 0xFF) / 255.0,
                 b = (accent_ & 0xFF) / 255.0;
    cr->arc(14, 14, 14, 0, 2 * std::numbers::pi);
    cr->set_source_rgba(r, g, b, 0.14);
    cr->fill();
    auto layout = create_pango_layout(std::to_string(rank_));
    Pango::FontDescription font = get_style_context()->get_font();
    font.set_weight(Pango::WEIGHT_BOLD);
    layout->set_font_description(font);
    int w = 0, h = 0;
    layout->get_pixel_size(w, h);
    cr->move_to(14 - w / 2.0, 14 - h / 2.0);
    cr->set_source_rgb(r, g, b);
    layout->show_in_cairo_context(cr);
    return true;
  }

 private:
  int rank_;
  Argb accent_;
};

// Without a width the cell takes what its container gives it. With one it asks for exactly that,
// so build() can subtract the cells from the row in advance.
Gtk::Widget* metricCell(const Gtk::Widget& place, const SummaryMetric& metric,
                        std::optional<int> width) {
  auto* cell = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
  auto* label = textLabel(Glib::Markup::escape_text(metric.label), scaledFontSize(place, 10), 2);
  label->get_style_context()->add_class("dim-label");
  cell->pack_start(*label, Gtk::PACK_SHRINK);
  cell->pack_start(*textLabel(fmt::format("<span foreground=\"{}\" weight=\"700\">{}</span>",
                                          markupColour(metric.valueColor),
                                          Glib::Markup::escape_text(metric.value).raw()),
                              scaledFontSize(place, 11), 2),
                   Gtk::PACK_SHRINK);
  if (width) cell->set_size_request(*width, -1);
  return cell;
}

Gtk::Widget* badgeRow(const Gtk::Widget& place, const SummarySideRow& row) {
  // A plain box, not a flow box: measured width-for-height beside the title, a flow box asks for
  // a few pixels and then squeezes its chips below their own padding.
  auto* badges = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
  badges->set_name("summary-row-badges:" + row.title);
  for (std::size_t i = 0; i < row.badges.size(); ++i) {
    const auto& badge = row.badges[i];
    std::optional<std::string> key;
    // Keys are matched by index and the list may be shorter than the badges: with three badges and
    // one key the last two stay unnamed, as does a badge whose key is empty.
    if (i < row.badgeKeys.size() && !row.badgeKeys[i].empty()) key = row.badgeKeys[i];
    // The chip config is filled by position, so a field added or moved in AppChipConfig changes
    // what these values mean; the key is its last field.
    if (badge.emphasis) {
      badges->pack_start(
          *Gtk::manage(new AppChip(
              {badge.text, badge.color, {}, {}, AppChipSize::Small, true, {}, {}, {}, {}, key})),
          Gtk::PACK_SHRINK);
    } else {
      auto* label = textLabel(
          fmt::format("<span foreground=\"{}\" weight=\"600\">{}</span>", markupColour(badge.color),
                      Glib::Markup::escape_text(badge.text).raw()),
          scaledFontSize(place, 10), 2);
      if (key) label->set_name(*key);
      badges->pack_start(*label, Gtk::PACK_SHRINK);
    }
  }
  return badges;
}

}  // namespace

std::string topBullishLabel(const AppLocalizations& texts, int count) {
  return texts.text("topBullishCount", {{"count", count}});
}

std::string topBearishLabel(const AppLocalizations& texts, int count) {
  return texts.text("topBearishCount", {{"count", count}});
}

SummaryRowCard::SummaryRowCard(SummarySideRow row, int rank, Argb accent, texts::Language language)
    : row_(std::move(row)), rank_(rank), accent_(accent), language_(language) {
  setWidgetCss(*this, fmt::format("* {{ background-color: alpha(@vantyr_surface, 0.3); "
                                  "border: 1px solid {}; border-radius: 8px; padding: 10px; }}",
                                  cssColour(accent_, 0.45)));
  if (row_.onTap) add_events(Gdk::BUTTON_RELEASE_MASK);
  // The width isn't known yet, so the card starts narrow; the first allocation of 620 pixels or
  // more switches it.
  build(false);
}

void SummaryRowCard::get_preferred_width_vfunc(int& minimum, int& natural) const {
  Gtk::EventBox::get_preferred_width_vfunc(minimum, natural);
  // In the wide layout the size requests made in build() add up to nearly the width the card had
  // then. Reported as the minimum, that would keep the card from being made narrower and returning
  // to the narrow layout.
  minimum = std::min(minimum, 160);  // it may be given less; it then takes the narrow layout
}

void SummaryRowCard::on_size_allocate(Gtk::Allocation& allocation) {
  const bool wide = allocation.get_width() >= kSummaryRowWideWidth;
  if (wide != wide_) {
    // The idle callback reads the width again, since it may have changed by then: 619 is narrow,
    // 620 wide. If several calls were queued, the first one rebuilds and the others find nothing
    // to change. track_obj() drops the call when the card is destroyed first.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this] {
          const bool nowWide = get_allocated_width() >= kSummaryRowWideWidth;
          if (nowWide != wide_) build(nowWide);
        },
        *this));
  }
  Gtk::EventBox::on_size_allocate(allocation);
}

bool SummaryRowCard::on_button_release_event(GdkEventButton* event) {
  if (!row_.onTap || event->button != 1) return false;
  row_.onTap();
  return true;
}

void SummaryRowCard::build(bool wide) {
  wide_ = wide;
  // The event box holds a single child, so the old box has to leave it before the new one is added
  // and before the assignment to content_ destroys the old one.
  if (content_) remove();
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  content->set_name(wide ? "summary-row-wide" : "summary-row-narrow");
  const bool hasSubtitle = row_.subtitle && !row_.subtitle->empty();
  // A title "BTC" with subtitle "4h" reads "BTC · 4h". The widget name below uses the title alone,
  // so it doesn't vary with the subtitle.
  const std::string title = row_.title + (hasSubtitle ? " · " + *row_.subtitle : "");
  auto* titleLabel =
      textLabel("<b>" + Glib::Markup::escape_text(title) + "</b>", scaledFontSize(*this, 14), 1);
  titleLabel->set_name("summary-row-name:" + row_.title);
  auto* rank = Gtk::manage(new RankCircle(rank_, accent_));
  rank->set_margin_end(9);
  rank->set_valign(Gtk::ALIGN_CENTER);

  if (!wide) {
    auto* first = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    first->pack_start(*rank, Gtk::PACK_SHRINK);
    first->pack_start(*titleLabel, Gtk::PACK_EXPAND_WIDGET);
    if (row_.showOpenInChart)
      first->pack_start(
          *Gtk::manage(new OpenInMyChartButton(language_, row_.title, row_.timeframe)),
          Gtk::PACK_SHRINK);
    if (!row_.badges.empty()) {
      auto* badges = badgeRow(*this, row_);
      badges->set_halign(Gtk::ALIGN_END);
      badges->set_margin_start(8);
      first->pack_start(*badges, Gtk::PACK_SHRINK);
    }
    content->pack_start(*first, Gtk::PACK_SHRINK);
    if (!row_.metrics.empty()) {
      auto* metrics = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8));
      metrics->set_homogeneous(true);
      metrics->set_margin_top(8);
      for (const auto& metric : row_.metrics) {
        metrics->pack_start(*metricCell(*this, metric, std::nullopt), Gtk::PACK_EXPAND_WIDGET);
      }
      content->pack_start(*metrics, Gtk::PACK_SHRINK);
    }
    if (row_.extra) {
      auto* extra = metricCell(*this, *row_.extra, std::nullopt);
      extra->set_margin_top(6);
      content->pack_start(*extra, Gtk::PACK_SHRINK);
    }
  } else {
    auto* line = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    const int cellWidth = static_cast<int>(std::lround(scaledDimension(*this, 104)));
    // Header and extra cell share what the fixed cells leave, two to three.
    const int fixed =
        22 + 16 + static_cast<int>(row_.metrics.size()) * (cellWidth + 12) + (row_.onTap ? 18 : 0);
    // The fixed part is 22 for the card's padding and border on both sides, 16 for the header's
    // end margin, each metric cell with its margin of 12, and 18 for the chevron. At 800 pixels
    // with three cells of 104 and a tap, that is 22 + 16 + 348 + 18 = 404, which leaves 396: 158
    // for the header and 237 for the extra cell, rounded down. When the cells need more than the
    // card has, zero keeps the size requests from going negative.
    const int shared = std::max(0, get_allocated_width() - fixed);
    auto* head = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    head->pack_start(*rank, Gtk::PACK_SHRINK);
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 3));
    if (row_.showOpenInChart) {
      auto* titleLine = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
      titleLine->pack_start(*titleLabel, Gtk::PACK_SHRINK);
      titleLine->pack_start(
          *Gtk::manage(new OpenInMyChartButton(language_, row_.title, row_.timeframe)),
          Gtk::PACK_SHRINK);
      column->pack_start(*titleLine, Gtk::PACK_SHRINK);
    } else {
      column->pack_start(*titleLabel, Gtk::PACK_SHRINK);
    }
    if (!row_.badges.empty()) {
      auto* badges = badgeRow(*this, row_);
      badges->set_halign(Gtk::ALIGN_START);
      column->pack_start(*badges, Gtk::PACK_SHRINK);
    }
    head->pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
    head->set_size_request(shared * 2 / 5, -1);
    head->set_margin_end(16);
    line->pack_start(*head, Gtk::PACK_SHRINK);
    for (const auto& metric : row_.metrics) {
      auto* cell = metricCell(*this, metric, cellWidth);
      cell->set_margin_end(12);
      line->pack_start(*cell, Gtk::PACK_SHRINK);
    }
    // An empty box stands in for a missing extra cell, so the chevron stays at the end of the
    // line.
    Gtk::Widget* extra =
        row_.extra ? metricCell(*this, *row_.extra, std::nullopt) : Gtk::manage(new Gtk::Box());
    extra->set_size_request(shared * 3 / 5, -1);
    line->pack_start(*extra, Gtk::PACK_EXPAND_WIDGET);
    if (row_.onTap) {
      auto* chevron = Gtk::manage(new Gtk::Image());
      chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
      chevron->set_pixel_size(18);
      chevron->set_name("summary-row-chevron");
      line->pack_start(*chevron, Gtk::PACK_SHRINK);
    }
    content->pack_start(*line, Gtk::PACK_SHRINK);
  }
  content_ = std::move(content);
  add(*content_);
  content_->show_all();
}

BullBearSummaryPanel::BullBearSummaryPanel(Config config, const AppLocalizations& texts)
    : config_(std::move(config)),
      texts_(texts),
      colours_(*this, [this](ChartColorPreferences*) { rebuild(); }) {
  // colours_ has already called rebuild() by now, before the panel has a size; on_size_allocate()
  // corrects the narrow or wide choice once the layout is known.
  set_name(config_.keyPrefix + "-summary");
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_propagate_natural_height(true);
}

// The idle callback holds a bare pointer to the panel, so it must not outlive it.
BullBearSummaryPanel::~BullBearSummaryPanel() { pending_.disconnect(); }

void BullBearSummaryPanel::update(Config config) {
  config_ = std::move(config);
  rebuild();
}

void BullBearSummaryPanel::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::ScrolledWindow::on_size_allocate(allocation);
  // The comparison is with the layout actually built, so repeated allocations in the same layout
  // queue nothing. The check on pending_ keeps a single callback queued however many allocations
  // arrive before it runs.
  if (builtNarrow_ && *builtNarrow_ != isNarrowLayout(*this) && !pending_.connected()) {
    pending_ = Glib::signal_idle().connect([this] {
      rebuild();
      return false;
    });
  }
}

void BullBearSummaryPanel::rebuild() {
  pending_.disconnect();
  const bool bullish = config_.selectedSide == "BULLISH";
  const std::string side = bullish ? "bullish" : "bearish";
  const bool narrow = isNarrowLayout(*this);
  builtNarrow_ = narrow;
  const ColorSet set = colorSetOf(*this);
  const Argb accent =
      bullish ? upColor(set, kBullGreen, kBearRed) : downColor(set, kBullGreen, kBearRed);

  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  if (config_.header) {
    // The old header goes with the old content, so the callback must return a new widget on each
    // call; null means no header. After release() and manage() the box it is packed into frees it.
    if (auto header = config_.header()) {
      auto* owned = Gtk::manage(header.release());
      owned->set_margin_bottom(8);
      content->pack_start(*owned, Gtk::PACK_SHRINK);
    }
  }
  auto* selectorLine = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8));
  auto* selector = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
  selector->set_name(config_.keyPrefix + "-summary-side-selector");
  selector->get_style_context()->add_class("linked");
  // Both labels show their own side's count, whichever side is selected; a label callback in the
  // config replaces the standard text.
  const struct {
    const char* value;
    const char* icon;
    std::string label;
  } segments[] = {
      {"BULLISH", "go-up-symbolic",
       config_.bullishLabel
           ? config_.bullishLabel(static_cast<int>(config_.bullishRows.size()))
           : topBullishLabel(texts_, static_cast<int>(config_.bullishRows.size()))},
      {"BEARISH", "go-down-symbolic",
       config_.bearishLabel
           ? config_.bearishLabel(static_cast<int>(config_.bearishRows.size()))
           : topBearishLabel(texts_, static_cast<int>(config_.bearishRows.size()))},
  };
  for (const auto& segment : segments) {
    auto* toggle = Gtk::manage(new Gtk::ToggleButton(segment.label));
    toggle->set_name(config_.keyPrefix + "-summary-side-" + lowerCaseText(segment.value));
    toggle->set_image_from_icon_name(segment.icon);
    toggle->set_always_show_image(true);
    // Only the side named exactly is marked; any other text shows the bearish rows unmarked.
    const bool selected = config_.selectedSide == segment.value;
    // Set before the handler is connected, because set_active() emits clicked when the state
    // changes, and building the panel must not look like a user's choice.
    toggle->set_active(selected);
    // GTK has already flipped the toggle when this runs, so the handler puts it back to the state
    // it was built with. That state can be captured by value because update() builds new toggles.
    // Clicking the bearish toggle while the bullish side is selected thus leaves bullish marked
    // and reports "BEARISH"; clicking the marked one reports nothing.
    toggle->signal_clicked().connect([this, toggle, selected, value = std::string(segment.value)] {
      if (settingSide_) return;  // set_active() below clicks the toggle again
      // The owning card keeps the side: the toggles show it until the card updates the panel.
      settingSide_ = true;
      toggle->set_active(selected);
      settingSide_ = false;
      if (!selected && config_.onSideChange) config_.onSideChange(value);
    });
    selector->pack_start(*toggle, Gtk::PACK_EXPAND_WIDGET);
  }
  selectorLine->pack_start(*selector, Gtk::PACK_EXPAND_WIDGET);
  // In the narrow layout the help text moves into a dialog behind this button; otherwise it is
  // shown below the toggles.
  if (narrow) {
    auto* about = Gtk::manage(new Gtk::Button());
    about->set_name(config_.keyPrefix + "-summary-about");
    about->set_image_from_icon_name("dialog-information-symbolic");
    about->set_relief(Gtk::RELIEF_NONE);
    nameIconButton(*about, std::string(texts_.text(control_texts::kAboutThisView)));
    about->signal_clicked().connect([this] { showAbout(); });
    selectorLine->pack_start(*about, Gtk::PACK_SHRINK);
  }
  content->pack_start(*selectorLine, Gtk::PACK_SHRINK);
  if (!narrow) {
    auto* help = textLabel(Glib::Markup::escape_text(config_.helpText), kBaseTextPixels, 0);
    help->set_name(config_.keyPrefix + "-summary-help");
    // textLabel() turns wrapping on only for more than one line, and this label passes 0, so it is
    // turned on here.
    help->set_line_wrap(true);
    help->set_margin_top(10);
    help->get_style_context()->add_class("dim-label");
    content->pack_start(*help, Gtk::PACK_SHRINK);
  }

  const auto& rows = bullish ? config_.bullishRows : config_.bearishRows;
  auto* list = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8));
  list->set_margin_top(12);
  if (rows.empty()) {
    auto* empty = Gtk::manage(new Gtk::Label(config_.emptyText));
    empty->set_name(config_.keyPrefix + "-summary-empty-" + side);
    empty->set_justify(Gtk::JUSTIFY_CENTER);
    empty->set_line_wrap(true);
    setWidgetCss(*empty,
                 "* { padding: 18px; border-radius: 8px; border: 1px solid alpha(currentColor, "
                 "0.3); background-color: alpha(@vantyr_surface, 0.3); }");
    list->pack_start(*empty, Gtk::PACK_SHRINK);
  }
  int rank = 0;
  // Ranks follow the order in which the owner gave the rows and start at 1, as the rank is raised
  // before use. Each card takes its own copy of the row, so it doesn't depend on config_ staying
  // unchanged.
  for (const auto& row : rows) {
    auto* card = Gtk::manage(new SummaryRowCard(row, ++rank, accent, texts_.language()));
    card->set_name(config_.keyPrefix + "-summary-" + side + "-" + row.title);
    list->pack_start(*card, Gtk::PACK_SHRINK);
  }
  content->pack_start(*list, Gtk::PACK_SHRINK);

  // The new content is complete before the old is taken out. The removal has to come before the
  // assignment, which destroys the old box.
  if (content_) common::ui::removeScrolled(*this);
  content_ = std::move(content);
  common::ui::addScrolled(*this, *content_);
  content_->show_all();
}

void BullBearSummaryPanel::showAbout() {
  if (!config_.modals) return;
  auto dialog = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  dialog->set_name(config_.keyPrefix + "-summary-about-dialog");
  auto* title = Gtk::manage(new Gtk::Label());
  title->set_markup(
      "<b>" + Glib::Markup::escape_text(std::string(texts_.text(control_texts::kAboutThisView))) +
      "</b>");
  title->set_xalign(0);
  dialog->pack_start(*title, Gtk::PACK_SHRINK);
  auto* scroll = Gtk::manage(new Gtk::ScrolledWindow());
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  // The dialog grows with the text up to this height and scrolls beyond it.
  scroll->set_max_content_height(360);
  auto* body = Gtk::manage(new Gtk::Label(config_.helpText));
  body->set_line_wrap(true);
  body->set_xalign(0);
  common::ui::addScrolled(*scroll, *body);
  dialog->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
  auto* done = Gtk::manage(new Gtk::Button(std::string(texts_.text(control_texts::kDone))));
  done->set_name(config_.keyPrefix + "-summary-about-done");
  done->set_halign(Gtk::ALIGN_END);
  // The handler captures the host alone, not the panel: the dialog is handed over to the host and
  // may still be open after the panel is gone.
  ModalHost* modals = config_.modals;
  done->signal_clicked().connect([modals] { modals->close(); });
  dialog->pack_start(*done, Gtk::PACK_SHRINK);
  dialog->show_all();
  modals->present(ModalKind::Dialog, std::move(dialog));
}

}  // namespace common::ui
