/*
 * Shows the forecast registry as one scrolling page: a header with a refresh button, an
 * explanation, and a body that is a list of coin cards or a single centred state. The constructor
 * builds the lasting widgets, then makes the state object and observes it, the locale and the
 * session. Each notice leads to render(), which works out what should be shown and returns early
 * if that is already on screen; otherwise rebuildBody() replaces the body whole. Cards report
 * their opening and closing into a set of keys held by the screen, so a rebuilt card comes back as
 * it was left.
 */
#include "analytics/forecast/ui/forecast_registry_screen.h"

#include <algorithm>
#include <utility>

#include "analytics/forecast/forecast_registry_texts.h"
#include "analytics/forecast/ui/forecast_card_texts.h"
#include "cards/ui/busy_indicator.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"

namespace forecast::ui {
namespace {

namespace rt = registry_texts;
namespace ct = card_texts;

// Stands in when the style does not define the muted text colour.
constexpr common::Argb kMutedFallback = 0xFF9AA3AD;

// A wrapping line of text; small (the body's size) unless said otherwise.
Gtk::Label* textLine(const std::string& text, std::optional<common::Argb> colour = std::nullopt,
                     bool bold = false, bool small = true) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Escaped before any span goes around it, so characters such as "&" or "<" in the text are shown
  // and not parsed.
  std::string markup = Glib::Markup::escape_text(text);
  if (colour || bold)
    markup =
        "<span" +
        (colour ? " foreground=\"" + common::ui::markupColour(*colour) + "\"" : std::string()) +
        (bold ? std::string(" weight=\"700\"") : std::string()) + ">" + markup + "</span>";
  label->set_markup(markup);
  if (small) {
    // The smaller size is an attribute on the whole label, which applies along with the colour and
    // weight from the markup.
    auto attributes = Pango::AttrList();
    auto scale = Pango::Attribute::create_attr_scale(PANGO_SCALE_SMALL);
    attributes.insert(scale);
    label->set_attributes(attributes);
  }
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  return label;
}

// The chip keeps its own height in the row, centred against taller neighbours such as a heading.
Gtk::Widget* labelChip(const RegistryChip& chip) {
  common::ui::AppChipConfig config;
  config.label = chip.text;
  config.color = chip.colour;
  config.size = common::AppChipSize::Small;
  config.emphasis = true;
  auto* widget = Gtk::make_managed<common::ui::AppChip>(std::move(config));
  widget->set_valign(Gtk::ALIGN_CENTER);
  return widget;
}

// Items in a row that wraps onto further lines; the row takes no keyboard stops of its own.
Gtk::FlowBox* wrappingRow() {
  // A flow box would break lines after seven children by default; the limit of 30 leaves the
  // breaking to the width in ordinary use.
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_can_focus(false);
  row->set_homogeneous(false);
  row->set_column_spacing(6);
  row->set_row_spacing(4);
  row->set_max_children_per_line(30);
  row->set_valign(Gtk::ALIGN_CENTER);
  return row;
}

// A flow box wraps a plain widget in a child of its own that can take the focus. Making that child
// here lets the focus be switched off, so the keyboard does not stop at each chip.
void addToRow(Gtk::FlowBox& row, Gtk::Widget& item) {
  auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
  child->set_can_focus(false);
  child->add(item);
  row.add(*child);
}

// Looks the name up in the widget's own style, so the answer follows the theme in effect there.
common::Argb styleColour(Gtk::Widget& widget, const char* name, common::Argb fallback) {
  Gdk::RGBA rgba;
  return widget.get_style_context()->lookup_color(name, rgba) ? common::ui::argbOf(rgba) : fallback;
}

}  // namespace

// Puts the heading and the quality and drift chips in one wrapping row, with the detail lines
// below, each in its own colour if it has one.
Gtk::Widget* buildRegistryHorizonSection(const RegistryHorizonView& horizon) {
  auto* section = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 3);
  section->set_name(horizon.key);
  section->set_margin_top(6);
  auto* row = wrappingRow();
  addToRow(*row, *textLine(horizon.heading, std::nullopt, true, false));
  addToRow(*row, *labelChip(horizon.quality));
  addToRow(*row, *labelChip(horizon.drift));
  section->pack_start(*row, Gtk::PACK_SHRINK);
  for (const auto& line : horizon.lines)
    section->pack_start(*textLine(line.text, line.colour), Gtk::PACK_SHRINK);
  return section;
}

// Builds a card that starts open or closed by `expanded`. `toggled` receives the new state at each
// later change, not the starting one. The card keeps no reference to `coin`, which may go away
// once this returns.
Gtk::Widget* buildRegistryCoinCard(const RegistryCoinView& coin, ::texts::Language language,
                                   bool expanded, std::function<void(bool)> toggled) {
  auto* card = Gtk::make_managed<Gtk::Frame>();
  card->set_name(coin.key);
  card->set_shadow_type(Gtk::SHADOW_NONE);
  card->get_style_context()->add_class("card");

  auto* tile = Gtk::make_managed<Gtk::Expander>();
  tile->set_name(coin.key + ":tile");
  tile->set_border_width(10);
  auto* title = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  title->pack_start(*textLine(coin.symbol, std::nullopt, true, false), Gtk::PACK_SHRINK);
  // The least number of chips a line is their count capped at three: five chips ask for 3, two ask
  // for 2.
  auto* chips = wrappingRow();
  for (const auto& chip : coin.chips) addToRow(*chips, *labelChip(chip));
  // The title takes its natural width, which a flow box gives as one child a line.
  chips->set_min_children_per_line(static_cast<guint>(std::min<std::size_t>(coin.chips.size(), 3)));
  title->pack_start(*chips, Gtk::PACK_SHRINK);
  tile->set_label_widget(*title);
  tile->set_label_fill(true);
  // The toolkit leaves a tile's title widget out of the accessibility tree: the tile says it.
  std::string chipTexts;
  // The separator goes in only once there is text before it, giving "a, b" for two chips and an
  // empty description for none.
  for (const auto& chip : coin.chips) chipTexts += (chipTexts.empty() ? "" : ", ") + chip.text;
  tile->get_accessible()->set_name(coin.symbol);
  tile->get_accessible()->set_description(chipTexts);

  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 3);
  body->set_margin_top(8);
  body->pack_start(*textLine(coin.activeLine), Gtk::PACK_SHRINK);
  for (const auto& horizon : coin.horizons)
    body->pack_start(*buildRegistryHorizonSection(horizon), Gtk::PACK_SHRINK);
  // Appends to the body at the point of the call, so the order of these calls and loops is the
  // order on the card. A heading appears even when its list is empty.
  auto heading = [&](const rt::TextRow& row) {
    auto* label = textLine(std::string(row.form(language)), std::nullopt, true);
    label->set_margin_top(8);
    body->pack_start(*label, Gtk::PACK_SHRINK);
  };
  heading(rt::kRecentVersions);
  for (const auto& line : coin.versionLines) body->pack_start(*textLine(line), Gtk::PACK_SHRINK);
  heading(rt::kEvents);
  for (const auto& line : coin.eventLines) body->pack_start(*textLine(line), Gtk::PACK_SHRINK);
  tile->add(*body);
  // Comes before the handler is connected, so the starting state does not call `toggled`.
  tile->set_expanded(expanded);
  // A closed tile hides what it holds (the toolkit's expander leaves its child mapped, and so
  // in the accessibility tree).
  body->set_child_visible(expanded);
  // The handler belongs to the tile, and the body is the tile's child, so the two captured
  // pointers are valid whenever it runs. The resize makes the tile take the height of its new
  // state, and `toggled` is called last, when the tile is up to date.
  tile->property_expanded().signal_changed().connect([tile, body, toggled = std::move(toggled)] {
    body->set_child_visible(tile->get_expanded());
    tile->queue_resize();
    toggled(tile->get_expanded());
  });
  card->add(*tile);
  return card;
}

// Without a client given, the session's own or shared one is used. The widgets are put together
// first and the state made after them, so a render() that comes earlier finds no state and
// returns.
ForecastRegistryScreen::ForecastRegistryScreen(common::ui::AppScope& scope,
                                               std::function<void()> onBack,
                                               std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      client_(client.value_or(scope.states.session.restClientOrShared())),
      header_("forecast-registry", std::move(onBack)),
      colours_(*this, [this](common::ChartColorPreferences*) { render(true); }) {
  set_name("forecast-registry");
  set_hexpand(true);
  set_vexpand(true);
  refresh_.set_name("forecast-registry-refresh");
  refresh_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  refresh_.set_relief(Gtk::RELIEF_NONE);
  refresh_.set_valign(Gtk::ALIGN_CENTER);
  // Keeps show_all() from revealing the button; render() shows it to members with access. As
  // show_all() skips what is inside the button too, its image has to be shown by hand.
  refresh_.set_no_show_all(true);
  if (auto* image = refresh_.get_image()) image->show();
  refresh_.signal_clicked().connect([this] { state_->loadForecastRegistry(); });
  header_.pack_end(refresh_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);

  explanation_.set_name("forecast-registry-explanation");
  explanation_.set_xalign(0);
  explanation_.set_line_wrap(true);
  explanation_.get_style_context()->add_class("dim-label");
  explanation_.set_no_show_all(true);  // hidden from members without the rights
  column_.set_border_width(12);
  column_.pack_start(explanation_, Gtk::PACK_SHRINK);
  column_.pack_start(holder_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_name("forecast-registry-list");
  // With no sideways scrolling the column is held to the page's width, which is what makes its
  // long lines wrap.
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, column_);
  // Pulled down at the top: load again.
  scroller_.signal_edge_overshot().connect([this](Gtk::PositionType position) {
    // The page can be pulled in the refused state too, where the refresh button is hidden, so
    // access is checked here.
    if (position == Gtk::POS_TOP && state_->hasAccess()) state_->loadForecastRegistry();
  });
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  show_all();

  state_ = std::make_unique<ForecastRegistryScreenState>(
      core::SessionApi(scope_.states.session, client_));
  // These notices render unforced: one that changes nothing on screen costs a comparison and no
  // rebuild.
  subscriptions_.push_back(state_->observe([this] { render(); }));
  subscriptions_.push_back(scope_.states.locale.observe([this] { render(); }));
  // The member's rights may change while the screen is shown.
  subscriptions_.push_back(scope_.states.session.observe([this] { render(); }));
  // Forced, so that the first body is built whatever the remembered values start as.
  render(true);
}

ForecastRegistryScreen::~ForecastRegistryScreen() = default;

// Unforced, so a style change that leaves the muted colour alone does not rebuild the list.
void ForecastRegistryScreen::on_style_updated() {
  Gtk::Box::on_style_updated();
  render();  // the muted colour follows the theme
}

// Read afresh at each call, so the colours are those of the current theme.
RegistryPalette ForecastRegistryScreen::palette() {
  return {common::ui::colorSetOf(*this), styleColour(*this, "vantyr_text_muted", kMutedFallback)};
}

// Brings the page in line with the state. `force` is for changes the comparison below can't see,
// such as the chart colours.
void ForecastRegistryScreen::render(bool force) {
  if (!state_) return;  // the colour scope reports before the state is made
  const auto& texts = common::ui::localizationsOf(scope_);
  const bool access = state_->hasAccess();
  const auto& registry = state_->registry();
  // Set before the early return: the start and end of a load change the button even when the body
  // stays as it is.
  refresh_.set_visible(access);
  refresh_.set_sensitive(!state_->loading());
  // Remains when there is access but no load under way, no error and no registry, and also when
  // the registry holds no coins.
  Shown shown = Shown::Empty;
  // The order decides. Missing access wins over everything, and progress or an error takes the
  // page only while there is no registry: a reload that fails with coins already listed leaves
  // them in place.
  if (!access)
    shown = Shown::Refused;
  else if (state_->loading() && !registry)
    shown = Shown::Progress;
  else if (state_->error() && !registry)
    shown = Shown::Unavailable;
  else if (registry && !registry->coins.empty())
    shown = Shown::Coins;
  const auto muted = palette().muted;
  // The registry is compared by address, so a new object counts as a change and one altered in
  // place would not.
  if (!force && shown == shown_ && registry.get() == shownRegistry_ &&
      texts.language() == shownLanguage_ && muted == shownMuted_)
    return;
  // Stored before any widget changes, so an unforced render() set off by the rebuild finds nothing
  // new and returns.
  shown_ = shown;
  shownRegistry_ = registry.get();
  shownLanguage_ = texts.language();
  shownMuted_ = muted;

  header_.setTitle(std::string(texts.text(rt::kTitle)), texts);
  const std::string refresh(texts.text(ct::kRefresh));
  refresh_.set_tooltip_text(refresh);
  refresh_.get_accessible()->set_name(refresh);
  explanation_.set_text(std::string(texts.text(rt::kExplanation)));
  explanation_.set_visible(access);
  rebuildBody(shown);
}

void ForecastRegistryScreen::rebuildBody(Shown shown) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  // The old body is owned by body_, not by the holder, so removing it does not delete it. It is
  // destroyed at the end, when the new one is moved in.
  if (body_) holder_.remove(*body_);
  auto body = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  // Also centres the body itself, which puts the message in the middle of the page and not at its
  // top.
  const auto centred = [&](const std::string& name, const std::string& text) {
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->set_name(name);
    label->set_line_wrap(true);
    label->set_justify(Gtk::JUSTIFY_CENTER);
    body->set_valign(Gtk::ALIGN_CENTER);
    body->pack_start(*label, Gtk::PACK_SHRINK);
  };
  switch (shown) {
    case Shown::Refused:
      centred("forecast-registry-access-required",
              std::string(texts.text("administratorAccessRequired")));
      break;
    case Shown::Progress: {
      auto* spinner = cards::ui::busyIndicator("forecast-registry-progress", 24);
      spinner->set_halign(Gtk::ALIGN_CENTER);
      body->pack_start(*spinner, Gtk::PACK_SHRINK);
      break;
    }
    case Shown::Unavailable:
      centred("forecast-registry-unavailable", std::string(texts.text(rt::kUnavailable)));
      break;
    case Shown::Empty:
      centred("forecast-registry-empty", std::string(texts.text(rt::kNoModels)));
      break;
    case Shown::Coins: {
      // render() picks this case only for a registry that exists and has coins, so the pointer is
      // not null here.
      const auto& registry = *state_->registry();
      auto* counts =
          textLine(registryCountsLine(registry.counts, language), std::nullopt, false, false);
      counts->set_name("forecast-registry-counts");
      body->pack_start(*counts, Gtk::PACK_SHRINK);
      // Read once, so the cards of one rebuild share the same colours.
      const auto colours = palette();
      for (const auto& coin : registry.coins) {
        const auto view = registryCoinView(coin, language, colours);
        // `view` lasts for one turn of the loop, so the handler keeps its own copy of the key. A
        // rebuild does not clear the set: a coin that drops out of one load and returns in a later
        // one is open again if it was before.
        body->pack_start(*buildRegistryCoinCard(view, language, expanded_.contains(view.key),
                                                [this, key = view.key](bool open) {
                                                  if (open)
                                                    expanded_.insert(key);
                                                  else
                                                    expanded_.erase(key);
                                                }),
                         Gtk::PACK_SHRINK);
      }
      break;
    }
    // render() does not choose this value; the body would stay empty.
    case Shown::None:
      break;
  }
  // Centred states fill the page; the list starts at the top.
  holder_.set_vexpand(shown != Shown::Coins);
  holder_.pack_start(*body, Gtk::PACK_EXPAND_WIDGET);
  // The constructor's show_all() ran before this body existed, so its widgets have to be shown
  // here.
  body->show_all();
  body_ = std::move(body);
}

}  // namespace forecast::ui
