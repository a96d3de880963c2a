/*
 * Draws the search page and turns typing, Enter and taps into calls on AppSearchState and on the
 * entries' actions. Text typed in the field goes to setQuery; when the state reports a change,
 * render() asks it for a new view and replaces the whole result list. The page keeps no results of
 * its own, so what is shown follows from the state. Each choice goes through closeAndRun, which
 * closes the page before it runs the action.
 */
#include "common/search/ui/app_search_screen.h"

#include <string>
#include <utility>

#include "common/search/app_search_texts.h"
#include "common/search/search_coins.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"

namespace common::search::ui {
namespace {

namespace tx = common::search::search_texts;
using common::AppSearchKind;

// There is no default label, so a compiler can warn when a kind is added without a heading.
// Setting leaves the switch to give the function a return at its end.
const texts::TextRow& headingOf(AppSearchKind kind) {
  switch (kind) {
    case AppSearchKind::Coin:
      return tx::kCoins;
    case AppSearchKind::Widget:
      return tx::kWidgets;
    case AppSearchKind::Setting:
      break;
  }
  return tx::kSettings;
}

// Fixed words for widget names such as "app-search-heading:coin", so they do not change with the
// language as the headings do.
std::string_view kindName(AppSearchKind kind) {
  return kind == AppSearchKind::Coin     ? "coin"
         : kind == AppSearchKind::Widget ? "widget"
                                         : "setting";
}

// Wraps because the list never scrolls sideways: a long title has to grow downwards.
Gtk::Label* plainLabel(const std::string& text, const char* name = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (name) label->set_name(name);
  return label;
}

}  // namespace

AppSearchScreen::AppSearchScreen(common::ui::AppScope& scope,
                                 common::search::AppSearchState::Options options,
                                 std::function<void()> close)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      close_(std::move(close)),
      header_(
          "app-search", [this] { close_(); }, 8, false) {
  set_name("app-search-screen");
  // The back button's handler reads close_ when pressed, so this default reaches it too. It
  // captures the navigator and not the page, because closeAndRun runs a copy of it while the page
  // may be going away.
  if (!close_) close_ = [&navigator = scope_.navigator] { navigator.pop(); };
  if (!options.loadCoins) {
    // Used only when the opener gave no loader of its own. Signed out, it answers while open()
    // below is still running.
    options.loadCoins = [this](std::function<void(common::search::AppSearchState::Coins)> done) {
      coinsCall_ = loadSearchCoins(core::SessionApi(scope_.states.session), std::move(done));
    };
  }
  // Replaces any language the opener set, and has to happen before the options are moved into the
  // state.
  options.language = common::ui::localizationsOf(scope_).language();
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.nameBack(texts);

  field_.set_name("app-search-field");
  field_.set_placeholder_text(std::string(texts.text(tx::kHint)));
  // A reader hears what the field is for, not only its placeholder.
  field_.get_accessible()->set_name(std::string(texts.text(tx::kHint)));
  field_.set_input_purpose(Gtk::INPUT_PURPOSE_FREE_FORM);
  field_.set_icon_from_icon_name("edit-find-symbolic", Gtk::ENTRY_ICON_PRIMARY);
  common::ui::markEntryIconsDecorative(field_);
  header_.pack_start(field_, Gtk::PACK_EXPAND_WIDGET);
  clear_.set_name("app-search-clear");
  clear_.set_image_from_icon_name("window-close-symbolic");
  clear_.set_relief(Gtk::RELIEF_NONE);
  common::ui::nameIconButton(clear_, std::string(texts.text(tx::kClear)));
  // Keeps a show_all() on the page from revealing the button over an empty field; render() alone
  // decides when it is visible.
  clear_.set_no_show_all(true);
  // Emptying the field emits its changed signal, so the query is cleared by the same path as
  // typing.
  clear_.signal_clicked().connect([this] { field_.set_text(""); });
  header_.pack_start(clear_, Gtk::PACK_SHRINK);
  pack_start(header_, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroll_, holder_);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);

  // This handler and the next use state_, which is set only further down, so no text may be put
  // into the field before that.
  field_.signal_changed().connect([this] { state_->setQuery(field_.get_text()); });
  field_.signal_activate().connect([this] {
    // The best entry across every group, which need not be the first row shown.
    if (const auto* best = state_->best()) closeAndRun(best->action);
  });

  state_ = common::search::AppSearchState::open(std::move(options));
  changes_ = state_->observe([this] { render(); });
  // Draws the first view. An answer that came during open() had no listener yet, and shows only
  // through this call.
  render();
  field_.grab_focus();
}

AppSearchScreen::~AppSearchScreen() = default;

// Takes the action by value, since the entry it came from belongs to the state and may go with the
// page. Closing comes first: with the default close, an action that pushes a page would otherwise
// have that page popped. After close() no member may be used.
void AppSearchScreen::closeAndRun(std::function<void()> action) {
  auto close = close_;  // the page may be gone once closed
  close();
  if (action) action();
}

// The handlers copy the action and the symbol instead of keeping `entry`, which points into the
// state's list. The row is managed, so the box it is packed into owns it.
Gtk::Widget* AppSearchScreen::resultRow(const common::search::SearchEntry& entry) {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  auto* tap = Gtk::make_managed<Gtk::Button>();
  tap->set_name("app-search-result:" + entry.id);
  tap->set_relief(Gtk::RELIEF_NONE);
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(entry.icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  common::ui::markDecorative(*icon);
  inside->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* labels = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  labels->pack_start(*plainLabel(entry.title), Gtk::PACK_SHRINK);
  if (entry.subtitle) {
    auto* subtitle = plainLabel(*entry.subtitle);
    subtitle->get_style_context()->add_class("dim-label");
    labels->pack_start(*subtitle, Gtk::PACK_SHRINK);
  }
  inside->pack_start(*labels, Gtk::PACK_EXPAND_WIDGET);
  tap->add(*inside);
  tap->signal_clicked().connect([this, action = entry.action] { closeAndRun(action); });
  row->pack_start(*tap, Gtk::PACK_EXPAND_WIDGET);

  const auto& options = state_->options();
  // The bell depends on the chart action, not on openPriceAlerts: with no price chart on the
  // dashboard, coin rows have no bell.
  if (entry.kind == AppSearchKind::Coin && options.openInMyChart) {
    // A coin entry's title doubles as the symbol passed to the alerts, so it must stay the bare
    // symbol.
    const std::string symbol = entry.title;
    auto* bell = Gtk::make_managed<Gtk::Button>();
    bell->set_name("app-search-alerts:" + symbol);
    bell->set_image_from_icon_name("alarm-symbolic");
    bell->set_relief(Gtk::RELIEF_NONE);
    bell->set_valign(Gtk::ALIGN_CENTER);
    bell->set_tooltip_text(std::string(texts.text(tx::kPriceAlerts)));
    // Each coin's bell says whose alerts it opens.
    bell->get_accessible()->set_name(std::string(texts.text(tx::kPriceAlerts)) + ": " + symbol);
    // Wrapped because closeAndRun takes an action without arguments. If openPriceAlerts is empty,
    // the tap just closes the page.
    bell->signal_clicked().connect([this, open = options.openPriceAlerts, symbol] {
      closeAndRun([open, symbol] {
        if (open) open(symbol);
      });
    });
    row->pack_end(*bell, Gtk::PACK_SHRINK);
  }
  return row;
}

void AppSearchScreen::render() {
  const auto& texts = common::ui::localizationsOf(scope_);
  // Holds pointers into the state's entries, so it is used within this call and not stored.
  const auto view = state_->view();
  clear_.set_visible(!state_->query().empty());

  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  list->set_name("app-search-results");
  list->set_border_width(8);
  for (const auto& group : view.groups) {
    auto* heading = plainLabel(std::string(texts.text(headingOf(group.kind))));
    heading->set_name("app-search-heading:" + std::string(kindName(group.kind)));
    // Markup gives the bold type; without the escape, an "&" or "<" in a translation would be read
    // as markup.
    heading->set_markup("<b>" + Glib::Markup::escape_text(heading->get_text()) + "</b>");
    heading->set_margin_top(8);
    list->pack_start(*heading, Gtk::PACK_SHRINK);
    for (const auto* entry : group.entries) list->pack_start(*resultRow(*entry), Gtk::PACK_SHRINK);
  }
  // Comes after the groups, so results already found stay usable while the coins load.
  if (view.showProgress) {
    auto* progress = Gtk::make_managed<Gtk::Spinner>();
    progress->set_name("app-search-progress");
    progress->start();
    list->pack_start(*progress, Gtk::PACK_SHRINK, 8);
  }
  if (view.showEmpty) {
    // The query is set as plain text, so a typed "<b>" appears as typed.
    list->pack_start(*plainLabel(std::string(texts.text(tx::kNothingBefore)) + state_->query() +
                                     std::string(texts.text(tx::kNothingAfter)),
                                 "app-search-empty"),
                     Gtk::PACK_SHRINK, 12);
  }
  if (view.addCoin) {
    auto* add = Gtk::make_managed<Gtk::Button>();
    add->set_name("app-search-add-coin");
    add->set_relief(Gtk::RELIEF_NONE);
    auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("list-add-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    inside->pack_start(*icon, Gtk::PACK_SHRINK);
    inside->pack_start(*plainLabel(std::string(texts.text(tx::kAddBefore)) + *view.addCoin +
                                   std::string(texts.text(tx::kAddAfter))),
                       Gtk::PACK_EXPAND_WIDGET);
    add->add(*inside);
    // The action receives no symbol: the tap opens My Coins, and this page adds nothing itself.
    add->signal_clicked().connect(
        [this, open = state_->options().openMyCoins] { closeAndRun(open); });
    list->pack_start(*add, Gtk::PACK_SHRINK);
  }
  // On the first call there is no list to take out. Later the old one leaves the holder before the
  // assignment destroys it.
  if (list_) holder_.remove(*list_);
  list_ = std::move(list);
  holder_.pack_start(*list_, Gtk::PACK_SHRINK);
  list_->show_all();
}

// Passes no close function, so the page falls back to popping itself off the navigator, which is
// given ownership of it here.
void openAppSearch(common::ui::AppScope& scope, common::search::AppSearchState::Options options) {
  scope.navigator.push(std::make_unique<AppSearchScreen>(scope, std::move(options)));
}

}  // namespace common::search::ui
