/*
 * Turns the state of a TrendTrackerCard into GTK widgets and sends taps back to it. A change of
 * the card or of its layout only schedules a rebuild; when that runs, header and body are replaced
 * by new ones read from the card, so no handler has to update a widget by hand. What fills the
 * space below the legend depends on the load state and the stored view mode. Tap handlers that use
 * the widget hold a watch on its lifetime and do nothing once it has expired. The Coins view alone
 * survives a rebuild and moves from the old body to the new one.
 */
#include "analytics/trend/ui/trend_tracker_widget.h"

#include "analytics/trend/trend_rankings.h"
#include "analytics/trend/trend_texts.h"
#include "analytics/trend/ui/alerts/lifecycle_alerts_dialog.h"
#include "analytics/trend/ui/coins/trend_coins_view.h"
#include "analytics/trend/ui/coins/trend_direction_counts.h"
#include "analytics/trend/ui/trend_guide_dialog.h"
#include "analytics/trend/ui/validation/forward_validation_dialog.h"
#include "cards/card_frame_rules.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/server_card_frame.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {
namespace {

constexpr char kCardId[] = "trend_tracker";
constexpr char kKey[] = "trend-tracker";
constexpr double kHeaderReserve = 58;
constexpr common::Argb kMuted = 0xFF9E9E9E;  // the muted text of both themes

Gtk::Label* plainLabel(const std::string& text, bool dim) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

}  // namespace

// On the full-screen page headerHolder_ stays null, and rebuild() takes that as the sign to make
// no header.
TrendTrackerWidget::TrendTrackerWidget(common::ui::AppScope& scope, Hosting hosting,
                                       std::shared_ptr<TrendTrackerCard> card)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      hosting_(std::move(hosting)),
      card_(std::move(card)) {
  set_name("trend-tracker-card");
  if (!hosting_.fullScreen) {
    headerHolder_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    pack_start(*headerHolder_, Gtk::PACK_SHRINK);
    bodyHolder_.set_margin_top(8);
  } else {
    bodyHolder_.set_border_width(12);
  }
  pack_start(bodyHolder_, Gtk::PACK_EXPAND_WIDGET);
  // Never inside the handler that changed the state: a tap may come from a widget of the body.
  changes_ = card_->observe([this] { later_.schedule(); });
  if (hosting_.layouts)
    layoutChanges_ = hosting_.layouts->cardLayoutNotifier(kCardId).observe(
        [this](const common::CardLayout&) { later_.schedule(); });
  // The observers are in place before the card starts, so a change it reports while starting is
  // not missed. Such a change only schedules a rebuild, which rebuildNow() cancels again because
  // it reads the same state at once.
  card_->start();
  rebuildNow();
  show_all();
}

// coins_ belongs to its unique_ptr and not to the column that shows it, so it is taken out of that
// column before the members are destroyed. The cancel keeps a scheduled rebuild from running on a
// widget that is going away.
TrendTrackerWidget::~TrendTrackerWidget() {
  later_.cancel();
  if (coins_)
    if (auto* parent = coins_->get_parent()) parent->remove(*coins_);
}

// Reads the language on each call, so a rebuild uses the one that is set at that moment.
std::string TrendTrackerWidget::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

// Cancelling first makes a direct call use up a scheduled rebuild, so the same state isn't built
// twice. The focus needs keeping because the widget that holds it may be among those replaced.
void TrendTrackerWidget::rebuildNow() {
  later_.cancel();
  cards::ui::keepingFocus(*this, [this] { rebuild(); });
}

void TrendTrackerWidget::rebuild() {
  if (headerHolder_) {
    if (header_) headerHolder_->remove(*header_);
    // The new header is complete before the assignment destroys the old one, which has already
    // left its holder.
    header_ = header();
    headerHolder_->pack_start(*header_, Gtk::PACK_SHRINK);
    header_->show_all();
  }
  if (body_) bodyHolder_.remove(*body_);
  // The old body still exists while body() runs. This lets coins() lift the kept Coins view out of
  // the old column before the assignment destroys that column.
  body_ = body();
  // On the dashboard the body asks for a computed height and keeps to it; on the full-screen page
  // it sets none and takes all the space there is.
  bodyHolder_.pack_start(*body_, hosting_.fullScreen ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  // GTK 3 widgets start hidden, so each new tree has to be shown; the show_all() of the
  // constructor reaches only the first one.
  body_->show_all();
}

// Collects the buttons in display order: the guide, the two lifecycle buttons, then the standard
// card actions. The loading sign and the legend state are values read now; they change on screen
// because a change of the card leads to a new header.
std::unique_ptr<Gtk::Widget> TrendTrackerWidget::header() {
  auto alive = lifetime_.watch();
  std::vector<Gtk::Widget*> actions;
  auto* guide = Gtk::make_managed<Gtk::Button>();
  guide->set_name("trend-tracker-guide");
  guide->set_image_from_icon_name("help-about-symbolic", Gtk::ICON_SIZE_BUTTON);
  guide->set_relief(Gtk::RELIEF_NONE);
  guide->set_tooltip_text(text(texts::kGuideButton));
  guide->get_accessible()->set_name(text(texts::kGuideButton));
  guide->signal_clicked().connect([this, alive] {
    if (alive.expired()) return;
    openTrendTrackerGuide(scope_.modals, common::ui::localizationsOf(scope_).language(),
                          common::ui::colorSetOf(*this));
  });
  actions.push_back(guide);
  for (auto* action : lifecycleActions()) actions.push_back(action);
  cards::ui::CardHeaderActions standard;
  standard.card = kCardId;
  // Without a layout store there is nothing to toggle, so the key stays unset.
  if (hosting_.layouts) standard.layoutKey = cards::cardLayoutKeyOf(kCardId);
  standard.legendShown = card_->preferences().showLegend;
  standard.toggleLegend = [this, alive] {
    // Reads the preference again at the tap, so the toggle flips the current value and not the one
    // the button was built with.
    if (!alive.expired()) card_->setShowLegend(!card_->preferences().showLegend);
  };
  standard.openFullScreen = hosting_.onOpenFullScreen;
  standard.refresh = [this, alive] {
    if (!alive.expired()) card_->loadTrendTracker();
  };
  standard.loading = card_->loading();
  for (auto* action : cards::ui::cardHeaderActions(scope_, hosting_.layouts, standard))
    actions.push_back(action);
  auto* row = cards::ui::cardHeaderRow(kCardId, text(texts::kTitle), actions);
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  box->pack_start(*row, Gtk::PACK_SHRINK);
  auto* subtitle = plainLabel(text(texts::kSubtitle), true);
  subtitle->set_name("trend-tracker-subtitle");
  subtitle->set_line_wrap(true);
  // A line limit works in GTK only together with wrapping and ellipsizing, so these three settings
  // belong together: two lines, then an ellipsis.
  subtitle->set_lines(2);
  subtitle->set_ellipsize(Pango::ELLIPSIZE_END);
  box->pack_start(*subtitle, Gtk::PACK_SHRINK);
  return box;
}

// Returns managed buttons that the caller has to pack. Icon and colour of the first follow the
// alert setting as it is at build time.
std::vector<Gtk::Widget*> TrendTrackerWidget::lifecycleActions() {
  auto alive = lifetime_.watch();
  auto* alerts = Gtk::make_managed<Gtk::Button>();
  alerts->set_name("trend-tracker-alert-settings");
  const bool on = card_->lifecycleAlertsEnabled();
  alerts->set_image_from_icon_name(
      on ? "preferences-system-notifications-symbolic" : "notifications-disabled-symbolic",
      Gtk::ICON_SIZE_BUTTON);
  // Only the enabled bell is tinted; the disabled one keeps the theme's icon colour. The last
  // argument is the fallback for a theme that doesn't define the named colour.
  if (on)
    common::ui::setWidgetCss(*alerts, "* { color: " +
                                          common::ui::cssColour(common::ui::namedColourOf(
                                              *this, "vantyr_primary", 0xFF00BCD4)) +
                                          "; }");
  alerts->set_relief(Gtk::RELIEF_NONE);
  alerts->set_tooltip_text(text(texts::kAlertsButton));
  alerts->get_accessible()->set_name(text(texts::kAlertsButton));
  // Stays disabled until the card has an answer. The validation button has no such condition.
  alerts->set_sensitive(card_->answer() != nullptr);
  alerts->signal_clicked().connect([this, alive] {
    if (!alive.expired()) openLifecycleAlertsDialog(scope_, card_);
  });
  auto* validation = Gtk::make_managed<Gtk::Button>();
  validation->set_name("trend-tracker-forward-validation");
  validation->set_image_from_icon_name("utilities-system-monitor-symbolic", Gtk::ICON_SIZE_BUTTON);
  validation->set_relief(Gtk::RELIEF_NONE);
  validation->set_tooltip_text(text(texts::kValidationButton));
  validation->get_accessible()->set_name(text(texts::kValidationButton));
  validation->signal_clicked().connect([this, alive] {
    if (!alive.expired()) openForwardValidationDialog(scope_, card_->api());
  });
  return {alerts, validation};
}

// Builds the frame around the switch, the legend and the view. The result is owned by the caller,
// and the managed children belong to the frame.
std::unique_ptr<Gtk::Widget> TrendTrackerWidget::body() {
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name("trend-tracker-body");
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  if (!hosting_.fullScreen) {
    frame->get_style_context()->add_class("card");
    // 1280 stands in when no window width is found. The minimum height is 420 in a narrow layout
    // and 380 otherwise.
    const double window = common::ui::windowWidthOf(*this).value_or(1280);
    const double minimum = common::ui::isNarrowLayout(*this) ? 420 : 380;
    frame->set_size_request(-1, static_cast<int>(cards::widgetBodyHeight(
                                    window, hosting_.availableHeight, minimum, kHeaderReserve)));
  }
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  column->set_border_width(8);
  if (hosting_.fullScreen) {
    // The page's floating buttons name nothing on a wide window: the card says what it is.
    auto* title = Gtk::make_managed<Gtk::Label>();
    title->set_name("trend-tracker-title");
    title->set_markup("<b>" + Glib::Markup::escape_text(text(texts::kTitle)) + "</b>");
    title->set_xalign(0);
    column->pack_start(*title, Gtk::PACK_SHRINK);
  }
  column->pack_start(*viewSwitch(), Gtk::PACK_SHRINK);
  column->pack_start(*legendLine(), Gtk::PACK_SHRINK);
  column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  // Null means that no placeholder is needed. In the Summary mode a placeholder takes the place of
  // the rankings; in the Coins mode it is handed on, null or not, and the Coins view decides where
  // it goes.
  Gtk::Widget* view = loadState();
  if (card_->preferences().viewMode == kCoinsView)
    view = coins(view);  // its controls stay above a load without an answer
  else if (!view)
    view = summary();
  column->pack_start(*view, Gtk::PACK_EXPAND_WIDGET);
  frame->add(*column);
  return frame;
}

// A stored mode other than the Coins one selects Summary, the same rule body() uses, so the switch
// and the view below it agree even on an unknown value. The bare constants are the ids that are
// stored; those from `texts` are the labels.
Gtk::Widget* TrendTrackerWidget::viewSwitch() {
  std::vector<common::ui::IconSegmentedSelector::Option> options = {
      {std::string(kSummaryView), "view-list-bullet-symbolic", text(texts::kSummaryView)},
      {std::string(kCoinsView), "view-list-symbolic", text(texts::kCoinsView)}};
  auto* selector = Gtk::make_managed<common::ui::IconSegmentedSelector>(
      card_->preferences().viewMode == kCoinsView ? std::string(kCoinsView)
                                                  : std::string(kSummaryView),
      std::move(options),
      [this, alive = lifetime_.watch()](const std::string& view) {
        if (!alive.expired()) card_->setViewMode(view);
      },
      "trend-tracker-view-selector");
  selector->set_name("trend-tracker-view-selector");
  selector->set_size_request(common::ui::kSegmentLabelWidth, -1);  // wide enough for its labels
  selector->set_halign(Gtk::ALIGN_START);
  return selector;
}

Gtk::Widget* TrendTrackerWidget::legendLine() {
  std::optional<std::string> refreshed;
  if (const auto* answer = card_->answer(); answer && answer->contains("last_updated")) {
    const auto& value = (*answer)["last_updated"];
    // A string is taken as it is, because dump() would put quotes around it. Another type is shown
    // as its JSON text, so the number 1700 becomes "1700". A missing or null value leaves the time
    // unset.
    if (!value.is_null()) refreshed = value.is_string() ? value.get<std::string>() : value.dump();
  }
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = card_->preferences().showLegend;
  settings.lastRefreshed = refreshed;
  settings.controls = trendDirectionCountsLine(*this, card_->answer(),
                                               common::ui::localizationsOf(scope_).language());
  // Reports loading only when an older answer is on screen; during a first load loadState()
  // already shows it in the body.
  settings.loading = card_->loading() && card_->answer();
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.maximumWidth = 600;
  const double window = common::ui::windowWidthOf(*this).value_or(1280);
  auto* row = Gtk::make_managed<common::ui::CardControlsRow>(settings, window);
  row->set_name("trend-tracker-legend");
  return row;
}

// The order of the tests decides what shows. An answer wins, so a failed or running reload keeps
// the old data visible; next comes loading, so a retry replaces the error at once; then the error.
// With none of the three the result is null, and the Summary is built from a null answer.
Gtk::Widget* TrendTrackerWidget::loadState() {
  if (card_->answer()) return nullptr;
  if (card_->loading()) {
    // release() gives up the unique_ptr and manage() leaves the widget to the container it is
    // packed into.
    auto* loading =
        Gtk::manage(cards::ui::loadingContent(common::ui::localizationsOf(scope_)).release());
    loading->set_halign(Gtk::ALIGN_CENTER);
    loading->set_valign(Gtk::ALIGN_CENTER);
    return loading;
  }
  if (!card_->loadError()) return nullptr;
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_name("trend-tracker-load-error");
  column->set_halign(Gtk::ALIGN_CENTER);
  column->set_valign(Gtk::ALIGN_CENTER);
  auto* cloud = Gtk::make_managed<Gtk::Image>();
  cloud->set_from_icon_name("network-offline-symbolic", Gtk::ICON_SIZE_DIALOG);
  cloud->set_pixel_size(36);
  column->pack_start(*cloud, Gtk::PACK_SHRINK);
  auto* retry = Gtk::make_managed<Gtk::Button>(text(texts::kRetryButton));
  retry->set_name("trend-tracker-retry");
  retry->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  retry->set_always_show_image(true);
  retry->signal_clicked().connect([this, alive = lifetime_.watch()] {
    if (!alive.expired()) card_->loadTrendTracker();
  });
  column->pack_start(*retry, Gtk::PACK_SHRINK);
  return column;
}

// Converts the ranked rows into the panel's own row type. The card data calls the sides LONG and
// SHORT, the panel BULLISH and BEARISH; the two namings meet here.
Gtk::Widget* TrendTrackerWidget::summary() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto colours = common::ui::colorSetOf(*this);
  // The macro figure uses the widget's current text colour, so it is read anew at each build.
  const common::Argb mainText = common::ui::argbOf(get_style_context()->get_color());
  const auto* answer = card_->answer();
  auto rows = [&](std::string_view side) {
    std::vector<common::ui::SummarySideRow> out;
    for (const auto* row : rankedSideRows(answer, side)) {
      const auto made = buildRankingRow(*row, card_->preferences().windowHours, texts, colours);
      common::ui::SummarySideRow shown;
      shown.title = made.title;
      shown.badges.push_back({made.status, made.statusColour.value_or(kMuted), false});
      // badges and badgeKeys are matched by position, so the status badge, which has no key, still
      // adds an empty one. A row with the macro badge ends up with two of each, the key in second
      // place.
      shown.badgeKeys.emplace_back();
      if (made.withMacro) {
        shown.badges.push_back({made.withMacroLabel, made.withMacroColour.value_or(kMuted), true});
        shown.badgeKeys.push_back("trend-tracker-with-macro:" + made.symbol);
      }
      for (const auto& metric : made.metrics)
        shown.metrics.push_back({metric.label, metric.value, metric.colour.value_or(kMuted)});
      shown.extra = common::ui::SummaryMetric{made.macro.label, made.macro.value, mainText};
      // A row without a symbol has no coin to open and gets no tap handler.
      if (!made.symbol.empty())
        shown.onTap = [this, alive = lifetime_.watch(), symbol = made.symbol] {
          if (!alive.expired()) card_->openRankedCoin(symbol);
        };
      out.push_back(std::move(shown));
    }
    return out;
  };
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = kKey;
  config.selectedSide = card_->summarySide();
  config.onSideChange = [this, alive = lifetime_.watch()](const std::string& side) {
    // Whatever isn't exactly BULLISH is stored as BEARISH, so only two values can reach the card.
    if (!alive.expired()) card_->setSummarySide(side == "BULLISH" ? "BULLISH" : "BEARISH");
  };
  config.bullishRows = rows("LONG");
  config.bearishRows = rows("SHORT");
  // `texts` is a reference, so the handler refers to the localizations object itself and not to a
  // local of this method; that object has to outlive the panel.
  config.bullishLabel = [&texts](int count) { return common::ui::topBullishLabel(texts, count); };
  config.bearishLabel = [&texts](int count) { return common::ui::topBearishLabel(texts, count); };
  // The local `texts` doesn't hide the namespace here: a name before `::` is looked up among
  // namespaces and types only.
  config.helpText = text(texts::kSummaryAbout);
  config.emptyText = text(texts::kEmptySide);
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::BullBearSummaryPanel>(std::move(config), texts);
  panel->set_vexpand(true);
  return panel;
}

// Creates the view on first use and returns the same one from then on. Unlike the other builders
// it returns a widget owned by a member, so it must not be managed.
Gtk::Widget* TrendTrackerWidget::coins(Gtk::Widget* loadState) {
  if (!coins_)
    coins_ = std::make_unique<TrendCoinsView>(
        scope_, *card_,
        TrendCoinsView::Hosting{.onOpenSymbol = hosting_.onOpenSymbol,
                                .layouts = hosting_.layouts});
  // A GTK widget can have one parent only, so the view leaves the old column before body() packs
  // it into the new one.
  if (auto* parent = coins_->get_parent()) parent->remove(*coins_);
  coins_->update(loadState);
  return coins_.get();
}

}  // namespace trend::ui
