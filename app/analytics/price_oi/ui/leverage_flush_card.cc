/*
 * Registers the leverage flush card and builds its GTK view. The catalogue entry makes a view, the
 * view makes the LeverageFlushCard that loads the data, and a change in that card schedules a
 * rebuild. A rebuild reads the card's state and replaces the content whole: progress, an error
 * with a retry, or the banner, table and settlement chips. Widgets hold no state of their own
 * between rebuilds, so what must survive belongs in the card.
 */
#include "analytics/price_oi/ui/leverage_flush_card.h"

#include <utility>

#include "analytics/price_oi/leverage_flush_texts.h"
#include "cards/card_titles.h"
#include "cards/ui/card_header_row.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/controls/wrapping_row.h"
#include "core/session/session_state.h"

namespace price_oi::ui {
namespace {

namespace ft = flush_texts;
// Names the frame and its header; the catalogue entry below spells the same id as a literal, so
// the two have to be changed together.
constexpr char kCardId[] = "leverage_flush";

// Distinct for the four states; the chips take the first and the third.
constexpr common::Argb kFlushedColour = 0xFF4CAF50;
// Seen on the banner alone, since a settlement chip is either flushed or not.
constexpr common::Argb kPartlyColour = 0xFFFFA000;
constexpr common::Argb kNotFlushedColour = 0xFFF44336;
constexpr common::Argb kNoDataColour = 0xFF9E9E9E;

// The switch has no default, which lets the compiler warn when a status is added without a colour.
// NoData leaves the switch and shares the final return, so a value outside the enum also gets
// grey.
common::Argb statusColour(FlushStatus status) {
  switch (status) {
    case FlushStatus::Flushed:
      return kFlushedColour;
    case FlushStatus::Partly:
      return kPartlyColour;
    case FlushStatus::NotFlushed:
      return kNotFlushedColour;
    case FlushStatus::NoData:
      break;
  }
  return kNoDataColour;
}

Gtk::Label* small(const std::string& text, const std::string& name = {}) {
  auto* label = cards::ui::cardLabel(text, name, true);
  common::ui::setWidgetCss(*label, "* { font-size: 11px; }");
  return label;
}

// A heading goes through Pango markup to become bold, so its text is escaped first: a bare "&" or
// "<" would break the markup. The other cells are set as plain text and need no escaping.
Gtk::Label* cell(const std::string& text, const std::string& name, bool heading = false) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_name(name);
  label->set_xalign(0);
  if (heading)
    label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  else
    label->set_text(text);
  return label;
}

}  // namespace

// The entry's make function runs for each card that is wanted, so nothing is built or loaded at
// registration.
void addLeverageFlushCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"leverage_flush", cards::card_titles::kLeverageFlush,
                             "weather-showers-symbolic", cards::ui::CardAudience::Administrators};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Internal, 1, 1};
  entry.fullScreen = cards::FullScreenForm::DashboardForm;
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    auto view = std::make_unique<LeverageFlushCardView>(scope, std::move(host));
    cards::ui::MadeCard made;
    // The raw pointer and the lifetime watch are taken before the view is moved into the made
    // card. Moving the unique_ptr leaves the view at the same address, so the pointer stays right
    // until the view is destroyed; from then on the watch has expired and the call does nothing.
    made.setRefreshGeneration = [raw = view.get(), alive = view->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(view);
    return made;
  };
  catalogue.add(std::move(entry));
}

// Runs while the base class is being initialised, before card_ exists, so `view` may be stored
// here but not used. The refresh callback follows it later, once the constructor has made the
// card. `host` is still whole at this point because bases are initialised before the member that
// moves it.
cards::ui::ServerCardFrame::Config LeverageFlushCardView::frameConfig(common::ui::AppScope& scope,
                                                                      LeverageFlushCardView* view,
                                                                      const cards::CardHost& host) {
  Config config;
  config.id = kCardId;
  // A host that sets a height has its content fill it; without one the content decides the height.
  config.fillContent = host.height.has_value();
  if (host.mode != cards::CardMode::Inline) return config;
  const auto language = common::ui::localizationsOf(scope).language();
  config.header = cards::ui::cardHeaderRow(
      kCardId, std::string(cards::card_titles::kLeverageFlush.form(language)), {});
  config.refresh = [view] { view->card_->load(); };
  return config;
}

// After the initialisers `host` has been moved from, so the body reads host_. The scope is kept by
// reference and must outlive the view.
LeverageFlushCardView::LeverageFlushCardView(common::ui::AppScope& scope, cards::CardHost host,
                                             std::function<double()> random)
    : CardView(common::ui::localizationsOf(scope), frameConfig(scope, this, host)),
      scope_(scope),
      host_(std::move(host)) {
  card_ = std::make_unique<LeverageFlushCard>(
      LeverageFlushCard::Services{.api = core::SessionApi(scope.states.session),
                                  .clock = scope.clock,
                                  .foreground = scope.foreground,
                                  .random = std::move(random)},
      LeverageFlushCard::Host{.refreshGeneration = host_.refreshGeneration,
                              .onLoadingChanged = host_.onLoadingChanged});
  // Subscribed before start(), so a change raised while starting is not missed. changes_ is
  // declared after card_ and is therefore destroyed first, while the card it observes still
  // exists.
  changes_ = card_->observe([this] { scheduleRebuild(); });
  rebuildNow();
  card_->start();
}

void LeverageFlushCardView::rebuild() {
  setRefreshing(card_->loading());
  setContent(content());
}

// Without a reading the answer is an error or progress; with one, the reading is shown even if a
// later load failed, because the error is looked at only when there is nothing to show.
std::unique_ptr<Gtk::Widget> LeverageFlushCardView::content() {
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto& reading = card_->reading();
  if (!reading) {
    // While a retry runs, loading() is true and the old error gives way to progress.
    if (!card_->loading() && card_->loadError())
      return cards::ui::errorContent(l10n, texts::localizeErrorMessage(l10n, *card_->loadError()),
                                     [this] { card_->load(); });
    return cards::ui::loadingContent(l10n);
  }
  const auto language = l10n.language();
  // The zone is taken from the session at each build, so a changed time zone shows from the next
  // rebuild on.
  const auto zone = chart::LocalTimeZone::forSession(scope_.states.session.fields().timeZone);
  const auto t = leverageFlushTexts(*reading, language, zone);
  const auto text = [language](const texts::TextRow& row) {
    return std::string(row.form(language));
  };

  // Held by a unique_ptr until it is handed to the scroller at the end, so the box and its managed
  // children are freed if building stops half-way.
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  column->set_name("leverage-flush");
  column->pack_start(*small(text(ft::kQuestion), "leverage-flush-question"), Gtk::PACK_SHRINK);

  const auto colour = statusColour(t.status);
  auto* banner = Gtk::make_managed<Gtk::Label>();
  banner->set_name("leverage-flush-status");
  banner->set_xalign(0);
  banner->set_line_wrap(true);
  // The banner text is escaped before it is set inside the span. The same status colour serves as
  // the text and, at 12% opacity, as the background.
  banner->set_markup("<b><span foreground=\"" + common::ui::markupColour(colour) + "\">" +
                     Glib::Markup::escape_text(t.banner) + "</span></b>");
  common::ui::setWidgetCss(*banner, "* { background-color: " + common::ui::cssColour(colour, 0.12) +
                                        "; border-radius: 8px; padding: 8px 12px; }");
  column->pack_start(*banner, Gtk::PACK_SHRINK);

  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_name("leverage-flush-table");
  grid->set_column_spacing(16);
  grid->set_row_spacing(6);
  // The headings and each row's values are two lists joined by position: six entries in the same
  // order. A new column needs an entry in both and a new bound in both loops.
  const texts::TextRow* headings[] = {&ft::kMeasure, &ft::kNow,         &ft::kDayAgo,
                                      &ft::kUsual,   &ft::kFlushedWhen, &ft::kSignMet};
  for (int c = 0; c < 6; ++c)
    grid->attach(*cell(text(*headings[c]), "leverage-flush-heading-" + std::to_string(c), true), c,
                 0);
  // Grid row 0 holds the headings, so the measures begin at 1. A cell's name joins the row id and
  // the column: column 2 of a row "x" is "leverage-flush-row-x-2".
  int r = 1;
  for (const auto& row : t.rows) {
    const std::string name = "leverage-flush-row-" + row.id;
    const std::string* values[] = {&row.measure, &row.now,         &row.dayAgo,
                                   &row.usual,   &row.flushedWhen, &row.signMet};
    for (int c = 0; c < 6; ++c)
      grid->attach(*cell(*values[c], name + "-" + std::to_string(c)), c, r);
    ++r;
  }
  auto* sideways = Gtk::make_managed<Gtk::ScrolledWindow>();
  // A table wider than the card scrolls sideways instead of forcing the card wider, and its height
  // follows the rows.
  sideways->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  sideways->set_propagate_natural_height(true);
  common::ui::addScrolled(*sideways, *grid);
  column->pack_start(*sideways, Gtk::PACK_SHRINK);

  auto* settlements = Gtk::make_managed<Gtk::Label>();
  settlements->set_xalign(0);
  settlements->set_markup("<b>" + Glib::Markup::escape_text(text(ft::kSettlements)) + "</b>");
  column->pack_start(*settlements, Gtk::PACK_SHRINK);
  // The line is left out when the texts give no next settlement.
  if (t.next) {
    auto* next = Gtk::make_managed<Gtk::Label>();
    next->set_name("leverage-flush-next");
    next->set_xalign(0);
    next->set_line_wrap(true);
    next->set_markup("<span weight=\"500\">" + Glib::Markup::escape_text(*t.next) + "</span>");
    column->pack_start(*next, Gtk::PACK_SHRINK);
  }
  auto* chips = common::ui::wrappingRow(6, 6, "leverage-flush-settlements");
  for (const auto& chip : t.chips) {
    common::ui::AppChipConfig config;
    config.label = chip.text;
    config.color = chip.flushed ? kFlushedColour : kNotFlushedColour;
    config.key = chip.key;
    // The icon marks a flushed settlement as well, so the difference does not rest on colour
    // alone.
    if (chip.flushed) config.leadingIcon = "emblem-ok-symbolic";
    common::ui::addToRow(*chips, *Gtk::make_managed<common::ui::AppChip>(std::move(config)));
  }
  column->pack_start(*chips, Gtk::PACK_SHRINK);
  column->pack_start(*small(t.footer, "leverage-flush-footer"), Gtk::PACK_SHRINK);

  // Inside the card's height the content scrolls.
  auto scroller = std::make_unique<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // With a host height the scroller expands and overflow scrolls. Without one it asks for the
  // content's natural height, so the card grows instead.
  scroller->set_vexpand(host_.height.has_value());
  scroller->set_propagate_natural_height(!host_.height);
  // release() gives up the unique_ptr and manage() passes the ownership on to the container;
  // without manage() the box would leak.
  common::ui::addScrolled(*scroller, *Gtk::manage(column.release()));
  return scroller;
}

}  // namespace price_oi::ui
