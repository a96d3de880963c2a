/*
 * Draws server data as cards: a frame with a header row, a spinner that trades places with
 * Refresh, and one replaceable content widget, plus builders for the loading, dim, error and table
 * contents that go into it. TradingCard observes its loads and runs update() on each change, which
 * picks one content from the loading flag and the data and hands it to setContent(). Rows already
 * loaded stay on screen through a reload while the header spins; the loading content is for a card
 * with nothing to show yet. The frame owns its current content through content_, while labels and
 * buttons belong to their GTK parents.
 */
#include "dashboard/ui/frame/dashboard_data_cards.h"

#include <algorithm>

#include "common/values/column_labels.h"
#include "common/values/table_value_format.h"
#include "dashboard/dashboard_data_texts.h"
#include "dashboard/frame/card_frame_texts.h"
#include "dashboard/ui/frame/card_header_row.h"

namespace dashboard::ui {
namespace {

namespace dt = data_texts;

// Rows past this are left out of the grid: of 120 rows, valuesTable() draws the first 50 under the
// headings.
constexpr std::size_t kTableRowLimit = 50;
constexpr std::size_t kReportFieldLimit = 16;

std::string tr(const texts::AppLocalizations& texts, const texts::TextRow& row) {
  return std::string(texts.text(row));
}

Gtk::Label* label(const std::string& text, const std::string& name = {}, bool dim = false) {
  return cardLabel(text, name, dim);
}

Gtk::Label* heading(const std::string& text, const std::string& name) {
  auto* l = label(text, name);
  l->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  return l;
}

// is_primitive() is true for null as well, so null needs its own test; objects and arrays fail the
// first one.
bool scalar(const nlohmann::json& value) { return value.is_primitive() && !value.is_null(); }

}  // namespace

// The header is built once here and stays; the content arrives later, through setContent().
ServerCardFrame::ServerCardFrame(const texts::AppLocalizations& texts, Config config) {
  set_name("card:" + config.id);
  column_.set_border_width(12);
  auto* header = config.header ? config.header : Gtk::make_managed<Gtk::Box>();
  // A card header row takes them among its actions, in their order: full screen, then Refresh
  // with the spinner in its place while a refresh runs.
  auto* row = dynamic_cast<CardHeaderRow*>(header);
  // A plain box has no separate place for actions, so the buttons join the header itself, in the
  // order they are packed.
  Gtk::Box& actions = row ? row->actions() : *header;
  if (config.openFullScreen)
    actions.pack_start(
        *cardActionButton("card-full-screen:" + config.id, "view-fullscreen-symbolic",
                          tr(texts, dt::kOpenFullScreen), config.openFullScreen),
        Gtk::PACK_SHRINK);
  // Keeps the spinner hidden when a parent calls show_all(); only setRefreshing() makes it
  // visible.
  spinner_.set_no_show_all(true);
  spinner_.set_name("card-loading:" + config.id);
  spinner_.set_size_request(18, 18);
  spinner_.get_accessible()->set_name(tr(texts, card_frame_texts::kLoading));
  actions.pack_start(spinner_, Gtk::PACK_SHRINK);
  // Without a refresh action refresh_ stays null, and setRefreshing() then drives the spinner
  // alone.
  if (config.refresh) {
    refresh_ = cardActionButton("card-refresh:" + config.id, "view-refresh-symbolic",
                                tr(texts, dt::kRefresh), config.refresh);
    actions.pack_start(*refresh_, Gtk::PACK_SHRINK);
  }
  column_.pack_start(*header, Gtk::PACK_SHRINK);
  // Kept because setContent() packs by the same rule. Holder and content must both expand, or the
  // extra height would stop at the holder.
  fillContent_ = config.fillContent;
  column_.pack_start(holder_, fillContent_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  add(column_);
}

void ServerCardFrame::setRefreshing(bool refreshing) {
  spinner_.set_visible(refreshing);
  if (refresh_) {
    // Kept hidden through a show_all() of the page around it.
    refresh_->set_no_show_all(refreshing);
    refresh_->set_visible(!refreshing);
  }
  if (refreshing)
    spinner_.start();
  else
    spinner_.stop();
}

// Takes ownership of the content, which must not be null. The old widget leaves the holder while
// it is still alive, and the assignment then destroys it, so pointers into the old content end
// here.
void ServerCardFrame::setContent(std::unique_ptr<Gtk::Widget> content) {
  if (content_) holder_.remove(*content_);
  content_ = std::move(content);
  holder_.pack_start(*content_, fillContent_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  content_->show_all();
}

Gtk::Label* cardLabel(const std::string& text, const std::string& name, bool dim) {
  auto* l = Gtk::make_managed<Gtk::Label>(text);
  if (!name.empty()) l->set_name(name);
  l->set_xalign(0);
  l->set_line_wrap(true);
  if (dim) l->get_style_context()->add_class("dim-label");
  return l;
}

Gtk::Button* cardActionButton(const std::string& name, const char* icon, const std::string& tooltip,
                              std::function<void()> action) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_tooltip_text(tooltip);
  button->get_accessible()->set_name(tooltip);
  // With an empty action the button is drawn but has no handler.
  if (action) button->signal_clicked().connect(std::move(action));
  return button;
}

std::unique_ptr<Gtk::Widget> loadingContent(const texts::AppLocalizations& texts) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("card-loading");
  auto* spinner = Gtk::make_managed<Gtk::Spinner>();
  spinner->start();
  row->pack_start(*spinner, Gtk::PACK_SHRINK);
  row->pack_start(*label(tr(texts, dt::kLoading), "", true), Gtk::PACK_SHRINK);
  return row;
}

std::unique_ptr<Gtk::Widget> dimContent(const std::string& text, const std::string& name) {
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*label(text, name, true), Gtk::PACK_SHRINK);
  return box;
}

// The retry action is connected without a test for an empty function, so callers pass one that can
// be called.
std::unique_ptr<Gtk::Widget> errorContent(const texts::AppLocalizations& texts,
                                          const std::string& error, std::function<void()> retry) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("card-error");
  row->pack_start(*label(error, "card-error-text"), Gtk::PACK_EXPAND_WIDGET);
  auto* button = Gtk::make_managed<Gtk::Button>(tr(texts, dt::kRetry));
  button->set_name("card-retry");
  button->signal_clicked().connect(std::move(retry));
  row->pack_end(*button, Gtk::PACK_SHRINK);
  return row;
}

// Picks columns in two passes: the preferred keys in their given order, then other keys as the
// rows yield them. With preferred "symbol" and "side" and one row {"pnl": 1, "side": "long",
// "tags": []}, the result is side, pnl: "symbol" is absent, "side" is already taken in the second
// pass, and "tags" is not scalar.
std::vector<std::string> tableColumns(const std::vector<nlohmann::json>& rows,
                                      const std::vector<std::string>& preferred,
                                      std::size_t limit) {
  std::vector<std::string> columns;
  auto present = [&](const std::string& key) {
    // One row with a scalar under the key is enough. find() gives end() on a row that is not an
    // object, so such rows simply do not count.
    return std::any_of(rows.begin(), rows.end(), [&](const nlohmann::json& row) {
      const auto it = row.find(key);
      return it != row.end() && scalar(*it);
    });
  };
  for (const auto& key : preferred)
    if (columns.size() < limit && present(key)) columns.push_back(key);
  for (const auto& row : rows) {
    // items() on an array would yield its indexes as keys, which must not become columns.
    if (!row.is_object()) continue;
    for (const auto& [key, value] : row.items()) {
      // Tested for each key, so the limit also holds in the middle of a row.
      if (columns.size() >= limit) return columns;
      if (scalar(value) && std::find(columns.begin(), columns.end(), key) == columns.end())
        columns.push_back(key);
    }
  }
  return columns;
}

std::unique_ptr<Gtk::Widget> valuesTable(const texts::AppLocalizations& texts,
                                         const std::vector<nlohmann::json>& rows,
                                         const std::vector<std::string>& columns,
                                         const std::string& name) {
  auto grid = std::make_unique<Gtk::Grid>();
  grid->set_name(name);
  grid->set_column_spacing(16);
  grid->set_row_spacing(4);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto* head = heading(values::columnLabel(texts, columns[c]), "");
    grid->attach(*head, static_cast<int>(c), 0);
  }
  const auto shown = std::min(rows.size(), kTableRowLimit);
  for (std::size_t r = 0; r < shown; ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // A missing key and a null both show a dash. A column needs a scalar in just one row, so
      // another row may hold an array or object here, which goes to the formatter as it is.
      const auto it = rows[r].find(columns[c]);
      const auto text = it == rows[r].end() || it->is_null()
                            ? std::string("—")
                            : values::formatTableValue(texts, columns[c], *it);
      auto* cell = label(text);
      // Undoes the wrapping cardLabel() sets: a table cell stays on one line and is cut with an
      // ellipsis.
      cell->set_line_wrap(false);
      cell->set_ellipsize(Pango::ELLIPSIZE_END);
      cell->set_max_width_chars(28);
      // Grid row 0 holds the headings, so data row 0 goes to grid row 1.
      grid->attach(*cell, static_cast<int>(c), static_cast<int>(r + 1));
    }
  }
  return grid;
}

// The refresh action captures the loads parameter and not loads_, because the base class is built
// before this class's members.
TradingCard::TradingCard(const texts::AppLocalizations& texts, TradingLoads& loads, bool openTrades,
                         Gtk::Box* header)
    : ServerCardFrame(texts, {openTrades ? "open_trades" : "daily_report",
                              header,
                              [&loads, openTrades] {
                                if (openTrades)
                                  loads.fetchOpenStrategyTrades();
                                else
                                  loads.loadDailyReport();
                              },
                              {}}),
      texts_(texts),
      loads_(loads),
      openTrades_(openTrades) {
  changes_ = loads_.observe([this] { update(); });
  // Draws the state the loads already hold; the observer covers the changes after it.
  update();
}

// Loading with data gives the data and the header spinner, loading without data the loading
// content, and neither of them the dim sentence. Every path ends in one setContent().
void TradingCard::update() {
  const auto& view = loads_.view();
  if (openTrades_) {
    const bool shown = !view.openTrades.empty();
    setRefreshing(view.openTradesLoading && shown);
    if (view.openTradesLoading && !shown) return setContent(loadingContent(texts_));
    if (!shown) return setContent(dimContent(tr(texts_, dt::kNoOpenTrades), "open-trades-none"));
    // Eight names for a limit of six: when all are present, "unrealized_pnl" and "opened_at" drop
    // out, so the order here is the priority.
    const std::vector<std::string> preferred = {"symbol",         "side",          "strategy",
                                                "entry_price",    "current_price", "pnl_pct",
                                                "unrealized_pnl", "opened_at"};
    setContent(valuesTable(texts_, view.openTrades, tableColumns(view.openTrades, preferred),
                           "open-trades-table"));
    return;
  }
  const bool shown = view.dailyReport.has_value();
  setRefreshing(view.dailyLoading && shown);
  if (view.dailyLoading && !shown) return setContent(loadingContent(texts_));
  // A report that is not a JSON object is treated like no report, since its fields could not be
  // listed.
  if (!shown || !view.dailyReport->is_object())
    return setContent(dimContent(tr(texts_, dt::kNoReport), "daily-report-none"));
  // The report's own figures, one per row.
  std::vector<nlohmann::json> rows;
  for (const auto& [key, value] : view.dailyReport->items()) {
    if (!scalar(value)) continue;
    // Label and value are turned into text here, so the get<std::string>() calls below find
    // strings whatever type the report held.
    rows.push_back({{"field", values::columnLabel(texts_, key)},
                    {"value", values::formatTableValue(texts_, key, value)}});
    // Rows are added one at a time, so testing for equality is enough to stop at 16.
    if (rows.size() == kReportFieldLimit) break;
  }
  auto grid = std::make_unique<Gtk::Grid>();
  grid->set_name("daily-report-table");
  grid->set_column_spacing(16);
  grid->set_row_spacing(4);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid->attach(*label(rows[r]["field"].get<std::string>(), "", true), 0, static_cast<int>(r));
    grid->attach(*label(rows[r]["value"].get<std::string>()), 1, static_cast<int>(r));
  }
  setContent(std::move(grid));
}

}  // namespace dashboard::ui
