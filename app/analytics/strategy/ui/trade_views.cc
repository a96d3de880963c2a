/*
 * Builds the GTK widgets that show a trade outside its own form: a pressable row, a table cell
 * with an optional manage button, and a listing screen made of such rows. The two free builders
 * read their trade once and return a managed widget that doesn't follow later changes, so a
 * changed trade needs a new widget. The screen turns its search text and status filter into a
 * request, keeps the parsed answer in trades_, and rebuilds its list from that and the load
 * status. A row's tap opens the edit sheet, and a saved edit leads back to a new load, which
 * closes the loop.
 */
#include "analytics/strategy/ui/trade_views.h"

#include "analytics/strategy/premium_trade_mark.h"
#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/trade_requests.h"
#include "analytics/strategy/ui/trade_edit_sheet.h"
#include "analytics/strategy/ui/trade_form_parts.h"
#include "cards/load_cycle.h"
#include "cards/ui/busy_indicator.h"
#include "common/colors/chart_color_preferences.h"
#include "common/colors/chart_colors.h"
#include "common/json_fields.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/combo_choices.h"
#include "common/values/table_value_format.h"
#include "core/session/session_state.h"
#include "dashboard/workspaces/trends_texts.h"

namespace strategy::ui {
namespace {

namespace st = strategy_texts;

// This pair goes to upColor() and downColor() together with the current colour set, which picks
// between them. Code that needs a direction's colour should ask those two and not use a constant
// directly.
constexpr common::Argb kGreen = 0xFF4CAF50u;
constexpr common::Argb kRed = 0xFFF44336u;

// Pango markup for one coloured piece of text. The text is escaped here, so callers pass it raw;
// escaping it before would show the entities. The weight goes in as it is and must be a valid
// Pango weight such as "600".
std::string span(const std::string& text, common::Argb colour, const char* weight = "normal") {
  return "<span foreground='" + common::ui::markupColour(colour) + "' weight='" + weight + "'>" +
         Glib::Markup::escape_text(text) + "</span>";
}

}  // namespace

Gtk::Widget* openTradeRow(const common::ui::AppScope& scope, const StrategyTrade& trade,
                          std::function<void()> tap) {
  const auto colours = common::currentColorSet();
  // Only exactly "LONG" counts as long. Every other direction, a missing one included, gets the
  // down colour and the down arrow.
  const bool isLong = tradeText(trade, "direction") == "LONG";
  const auto tone =
      isLong ? common::upColor(colours, kGreen, kRed) : common::downColor(colours, kGreen, kRed);
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_relief(Gtk::RELIEF_NONE);
  const auto id = tradeText(trade, "id");
  button->set_name("trade-row:" + id);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* badge = Gtk::make_managed<Gtk::Image>();
  badge->set_from_icon_name(isLong ? "go-up-symbolic" : "go-down-symbolic", Gtk::ICON_SIZE_BUTTON);
  badge->set_size_request(36, 36);
  // The radius is half of the 36 px size, which makes the badge a circle. The background is the
  // arrow's own colour at 15 % opacity.
  common::ui::setWidgetCss(*badge, "* { color: " + common::ui::cssColour(tone) +
                                       "; background-color: " + common::ui::cssColour(tone, 0.15) +
                                       "; border-radius: 18px; }");
  row->pack_start(*badge, Gtk::PACK_SHRINK);
  auto* middle = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  // An empty leverage text is shown as "1x" in the title below, so the margin word never stands
  // there without a factor.
  const auto leverage =
      values::formatNumberCell("leverage", common::memberOrNull(trade, "leverage"));
  // Only "ISOLATED" reads as isolated; a missing or unknown margin mode falls to the cross word.
  const auto margin =
      say(scope, tradeText(trade, "margin_mode") == "ISOLATED" ? st::kIsolated : st::kCross);
  const auto title = common::displayText(tradeText(trade, "symbol")) + " · " +
                     common::displayText(tradeText(trade, "direction")) + " · " +
                     (leverage.empty() ? std::string("1x") : leverage) + " " + margin;
  // The label is created with the plain title and then given the bold markup, where the title has
  // to be escaped. The unescaped title is kept because it also becomes the button's accessible
  // name below.
  auto* heading = plainLabel(title, "trade-row-title:" + id);
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  middle->pack_start(*heading, Gtk::PACK_SHRINK);
  const auto price = [&](std::string_view key) {
    return formatTradePriceText(common::memberOrNull(trade, key));
  };
  // A trade may have no target: an empty price becomes a dash, so "TP" isn't left without a value.
  // The trailing stop is treated differently and its whole part is left out when the field is
  // null.
  const auto target = price("tp");
  auto subtitle = "SL " + price("sl") + "  TP " + (target.empty() ? "—" : target);
  if (!common::memberOrNull(trade, "trailing_sl").is_null())
    subtitle += "  TSL " + price("trailing_sl");
  auto* stops = plainLabel(subtitle, "trade-row-stops:" + id);
  stops->get_style_context()->add_class("dim-label");
  middle->pack_start(*stops, Gtk::PACK_SHRINK);
  row->pack_start(*middle, Gtk::PACK_EXPAND_WIDGET);
  auto* end = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  // Only exactly "open" is open; any other status, or none, is worded as closed.
  const bool open = tradeText(trade, "status") == "open";
  auto* status = Gtk::make_managed<Gtk::Label>();
  status->set_name("trade-row-status:" + id);
  status->set_xalign(1);
  const auto statusText = say(scope, open ? st::kOpen : st::kClosed);
  const std::string escaped = Glib::Markup::escape_text(statusText);
  status->set_markup(open ? span(statusText, 0xFF00BCD4u, "600")
                          : "<span weight='600'>" + escaped + "</span>");
  // The dim class is for the closed state only, as the open text brings its own foreground colour
  // in the markup.
  if (!open) status->get_style_context()->add_class("dim-label");
  end->pack_start(*status, Gtk::PACK_SHRINK);
  // Without a readable PnL the figure is left out altogether, so a missing value can't be taken
  // for 0.00.
  if (const auto pnl = tradeNumber(trade, "pnl")) {
    auto* figure = Gtk::make_managed<Gtk::Label>();
    figure->set_name("trade-row-pnl:" + id);
    figure->set_xalign(1);
    char digits[64];
    // Two decimals, so 12.345678 reads 12.35. snprintf never writes past the 64 bytes: a longer
    // figure would be cut to 63 characters.
    std::snprintf(digits, sizeof digits, "%.2f", *pnl);
    // Zero counts as up. The sign is taken from the number itself and not from the rounded text:
    // -0.001 prints as -0.00 and still gets the down colour.
    figure->set_markup(span(digits, *pnl >= 0 ? common::upColor(colours, kGreen, kRed)
                                              : common::downColor(colours, kGreen, kRed)));
    end->pack_start(*figure, Gtk::PACK_SHRINK);
  }
  row->pack_start(*end, Gtk::PACK_SHRINK);
  button->add(*row);
  // The button holds a box and no text of its own, so a screen reader needs the title set as its
  // name.
  button->get_accessible()->set_name(title);
  // The tap is connected without a test for an empty function, so callers must pass one that can
  // be called.
  button->signal_clicked().connect(std::move(tap));
  return button;
}

// The result has two shapes: the bare box when `manage` is empty, otherwise a button around that
// same box. Callers should rely on no more than a Gtk::Widget.
Gtk::Widget* premiumTradeSymbolCell(const common::ui::AppScope& scope, const std::string& text,
                                    const nlohmann::json& row, std::function<void()> manage) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  auto* label = Gtk::make_managed<Gtk::Label>();
  const std::string escaped = Glib::Markup::escape_text(text);
  // The grey underline marks the text as pressable, so it depends on `manage`. Both branches use
  // the escaped text, because set_markup parses either one.
  label->set_markup(manage ? "<span underline='single' underline_color='#9E9E9E'>" + escaped +
                                 "</span>"
                           : escaped);
  box->pack_start(*label, Gtk::PACK_SHRINK);
  // The badge appears only if premiumTradeMark() returns a mark for this table row; icon, size,
  // colour and wording all come from that mark.
  if (const auto mark =
          premiumTradeMark(row, common::ui::localizationsOf(scope), common::currentColorSet())) {
    auto* badge = Gtk::make_managed<Gtk::Image>();
    badge->set_name("trade-premium:" + text);
    badge->set_from_icon_name(mark->icon, Gtk::ICON_SIZE_MENU);
    // The pixel size takes precedence over the icon size given in the line before.
    badge->set_pixel_size(mark->pixelSize);
    common::ui::setWidgetCss(*badge, "* { color: " + common::ui::cssColour(mark->colour) + "; }");
    badge->set_tooltip_text(mark->text);
    badge->get_accessible()->set_name(mark->text);
    box->pack_start(*badge, Gtk::PACK_SHRINK);
  }
  // What follows is only for a cell that can be pressed: the pencil icon and the button around the
  // box.
  if (!manage) return box;
  auto* edit = Gtk::make_managed<Gtk::Image>();
  edit->set_from_icon_name("document-edit-symbolic", Gtk::ICON_SIZE_MENU);
  edit->set_pixel_size(14);
  edit->get_style_context()->add_class("dim-label");
  box->pack_start(*edit, Gtk::PACK_SHRINK);
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_name("trade-id-manage:" + text);
  const auto hint = say(scope, dashboard::trends_texts::kEditOrClose);
  button->set_tooltip_text(hint);
  // The hint alone would be the same in each cell, so the cell's text is added to tell the buttons
  // apart for a screen reader.
  button->get_accessible()->set_name(hint + " " + text);
  common::ui::setWidgetCss(*button, "* { padding: 2px 4px; border-radius: 6px; }");
  button->add(*box);
  // `manage` is moved away here, so every test of it has to come before this line.
  button->signal_clicked().connect(std::move(manage));
  return button;
}

namespace {

// The order of the fields matters: cycle_ is constructed with status_, which therefore has to be
// declared before it. The callbacks given to cycle_ reach list_ and trades_, which are constructed
// later, so no load may start before the constructor's body.
class TradeListingScreen : public Gtk::Box {
 public:
  explicit TradeListingScreen(common::ui::AppScope& scope)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10),
        scope_(scope),
        cycle_(core::SessionApi(scope.states.session), status_, "trade listing",
               {.changed = [this] { showList(); },
                .failed =
                    [this](const platform::Failure& failure) {
                      tellFor4s(scope_, failedText(scope_, st::kLoadFailed, failure));
                    }}) {
    set_name("trade-listing");
    set_border_width(16);
    auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* title = plainLabel(say(scope_, st::kTradeListing), "trade-listing-title");
    title->set_markup("<b><big>" + Glib::Markup::escape_text(say(scope_, st::kTradeListing)) +
                      "</big></b>");
    bar->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
    auto* refresh = Gtk::make_managed<Gtk::Button>();
    refresh->set_name("trade-listing-refresh");
    refresh->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    refresh->set_tooltip_text(say(scope_, st::kRefresh));
    refresh->get_accessible()->set_name(say(scope_, st::kRefresh));
    refresh->signal_clicked().connect([this] { loadTradeListing(); });
    bar->pack_start(*refresh, Gtk::PACK_SHRINK);
    pack_start(*bar, Gtk::PACK_SHRINK);
    search_.set_name("trade-listing-symbol");
    search_.set_placeholder_text(say(scope_, st::kSymbol));
    search_.get_accessible()->set_name(say(scope_, st::kSymbol));
    // Typing alone loads nothing; the symbol is read when Enter is pressed here, or when the
    // refresh button or the filter starts a load.
    search_.signal_activate().connect([this] { loadTradeListing(); });
    pack_start(search_, Gtk::PACK_SHRINK);
    auto* statusRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* statusCaption = plainLabel(say(scope_, st::kStatus));
    statusRow->pack_start(*statusCaption, Gtk::PACK_SHRINK);
    filter_.set_name("trade-listing-status");
    filter_.set_size_request(200, -1);
    filter_.append("all", say(scope_, st::kAllStatus));
    filter_.append("open", say(scope_, st::kOpen));
    filter_.append("closed", say(scope_, st::kClosed));
    // The first choice is made before signal_changed is connected. The other way round it would
    // start a load of its own, besides the one at the end of the constructor.
    filter_.set_active_id("all");
    common::ui::nameCombo(filter_, say(scope_, st::kStatus));
    statusCaption->set_mnemonic_widget(filter_);
    filter_.signal_changed().connect([this] { loadTradeListing(); });
    statusRow->pack_start(filter_, Gtk::PACK_SHRINK);
    pack_start(*statusRow, Gtk::PACK_SHRINK);
    pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    list_.set_name("trade-listing-list");
    pack_start(list_, Gtk::PACK_EXPAND_WIDGET);
    show_all();
    keepFocusInView(list_);
    // The first load comes last, when the filter, the search field and the list it uses are all
    // set up.
    loadTradeListing();
  }

 private:
  // The one way to new trades: the constructor, the refresh button, Enter in the search field, a
  // change of the filter and a saved edit all come here. It reads the controls at that moment, so
  // callers pass nothing.
  void loadTradeListing() {
    // Without a signed-in member no request is made; the list is drawn from the trades already
    // held, which at first are none.
    if (!cycle_.signedIn()) return showList();
    const auto status = filter_.get_active_id();
    const auto company = companyScope(scope_.states.session.fields());
    // GTK gives an empty id when no entry is active; that is sent as "all".
    const TradeListQuery query{.symbol = search_.get_text(),
                               .status = status.empty() ? std::string("all") : status.raw()};
    // Counted: only the newest answer shows, so a quick change of status never lists the
    // trades of the one before.
    cycle_.fetch<std::vector<StrategyTrade>>(
        tradeListRequest(company, query),
        [](nlohmann::json&& answer) {
          // Parses the raw answer under the row limit and touches nothing of the screen; only the
          // next callback stores the result.
          return readTradeList(std::move(answer), static_cast<std::size_t>(kTradeListLimit));
        },
        [this](std::vector<StrategyTrade> trades) { trades_ = std::move(trades); });
    // Draws right after the request was handed over, so the loading state shows without waiting
    // for the answer.
    showList();
  }

  // Rebuilds the whole list from status_ and trades_, so it can be called at any moment and as
  // often as needed. Loading comes first: while it lasts, trades kept from an earlier answer are
  // hidden behind the spinner.
  void showList() {
    // get_children() returns a separate vector, so removing from the box inside the loop doesn't
    // disturb it. The children are managed, and removing them lets them go.
    for (auto* child : list_.get_children()) list_.remove(*child);
    if (status_.loading) {
      auto* spinner = cards::ui::busyIndicator("trade-listing-loading", 32);
      list_.pack_start(*spinner, Gtk::PACK_SHRINK);
    } else if (trades_.empty()) {
      auto* none = plainLabel(say(scope_, st::kNoTrades), "trade-listing-none");
      none->set_xalign(0.5);
      none->set_margin_top(48);
      none->set_margin_bottom(48);
      list_.pack_start(*none, Gtk::PACK_SHRINK);
    } else {
      bool first = true;
      for (const auto& trade : trades_) {
        // Separators go between rows only: three trades get two of them.
        if (!first) list_.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
        first = false;
        // The tap keeps its own copy of the trade. A later load replaces trades_, and a reference
        // into it would dangle while the row or its sheet still needs the trade.
        list_.pack_start(
            *openTradeRow(scope_, trade,
                          [this, trade] {
                            showTradeEditSheet(
                                scope_, trade, false,
                                [this, weak = std::weak_ptr<bool>(alive_)](bool saved) {
                                  // The sheet can outlive this screen, so the weak pointer is
                                  // tested before `this` is used. Closing without saving changes
                                  // nothing and loads nothing.
                                  if (saved && weak.lock()) loadTradeListing();
                                });
                          }),
            Gtk::PACK_SHRINK);
      }
    }
    // Widgets start hidden in GTK 3, so the ones just added have to be shown.
    list_.show_all();
  }

  common::ui::AppScope& scope_;
  cards::CardStatus status_;
  cards::LoadCycle cycle_;
  // The value is never read; only its lifetime counts. It ends with the screen, and a weak pointer
  // held by an edit sheet then fails to lock.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The last answer that was read. It is replaced as a whole and only on success, so a failed load
  // leaves it as it was.
  std::vector<StrategyTrade> trades_;
  Gtk::SearchEntry search_;
  Gtk::ComboBoxText filter_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 0};
};

}  // namespace

// The caller owns this screen, unlike the managed widgets above. The screen keeps a reference to
// the scope, which must outlive it.
std::unique_ptr<Gtk::Widget> makeTradeListingScreen(common::ui::AppScope& scope) {
  return std::make_unique<TradeListingScreen>(scope);
}

}  // namespace strategy::ui
