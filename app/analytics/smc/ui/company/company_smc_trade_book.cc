/*
 * Shows a company's trades as a table with segments, filters, search, sorting and pages, or one
 * state message in its place. A new answer from the book is parsed into answer_ and indexed, then
 * render() picks the case and fills the slots that the constructor laid out. view_ holds the
 * user's choices and is shared by all the controls: handlers change it first and redraw
 * afterwards. Segment, filter and clear redraw everything, while search, sorting and paging redraw
 * only the table. Redraws that would destroy the control whose handler is running are put off to
 * an idle call.
 */
#include "analytics/smc/ui/company/company_smc_trade_book.h"

#include <fmt/format.h>

#include "analytics/smc/company/company_smc_texts.h"
#include "cards/ui/busy_indicator.h"
#include "common/colors/chart_colors.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"

namespace smc::ui {
namespace {

namespace ct = company_texts;
using nlohmann::json;

// This pair is handed to upColor() and downColor() along with the colour set, which decide the
// colour of a gain and of a loss.
constexpr common::Argb kGreen = 0xFF4CAF50u;
constexpr common::Argb kRed = 0xFFFF5252u;
// Put before every filter value in the menus, so that no entry has an empty value: the bare prefix
// is the entry for no filter. Choosing "option-TP" hands "TP" to the view, and choosing "option-"
// hands it an empty text.
constexpr std::string_view kOptionPrefix = "option-";

// The text is set as plain text, not markup, so characters such as & and < show as they are. An
// empty name leaves the widget's default name.
Gtk::Label* plainLabel(const std::string& text, const std::string& name = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  if (!name.empty()) label->set_name(name);
  label->set_xalign(0);
  return label;
}

// A cell's text in weight 600, coloured when a colour is given; server texts stay plain text.
Gtk::Label* strongLabel(const std::string& text, std::optional<common::Argb> colour) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  std::string markup = "<span weight='600'";
  if (colour) markup += " foreground='" + common::ui::markupColour(*colour) + "'";
  // Escaping keeps a & or < in a server text from breaking the markup.
  label->set_markup(markup + ">" + Glib::Markup::escape_text(text) + "</span>");
  label->set_xalign(0);
  return label;
}

// Finds a column's heading in three steps: two columns have texts of their own, four borrow the
// label of another key, and the rest are looked up by their own name. For example, stop_price
// takes the label of sl, while symbol is looked up as symbol.
std::string headerOf(const ::texts::AppLocalizations& texts, std::string_view column) {
  if (column == "r_multiple") return std::string(ct::kResultColumn.form(texts.language()));
  if (column == "lateness") return std::string(ct::kLatenessColumn.form(texts.language()));
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"fill_time", "entry_time"},
      {"limit_price", "entry_price"},
      {"stop_price", "sl"},
      {"target_price", "tp"}};
  for (const auto& [col, key] : kKeys)
    if (col == column) return values::columnLabel(texts, key);
  return values::columnLabel(texts, column);
}

}  // namespace

// Builds the fixed widgets once and leaves empty slots for what depends on the answer. The search
// box is among the fixed ones, so typing is not interrupted when the table under it is redrawn.
CompanySmcTradeBook::CompanySmcTradeBook(common::ui::AppScope& scope,
                                         std::shared_ptr<dashboard::CompanySmcTradeBookState> book)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      book_(std::move(book)) {
  set_name("company-smc-trade-book");
  pack_start(state_, Gtk::PACK_SHRINK);
  pack_start(column_, Gtk::PACK_EXPAND_WIDGET);

  summary_.set_name("company-smc-trades-summary");
  summary_.set_xalign(0);
  summary_.set_line_wrap(true);
  column_.pack_start(summary_, Gtk::PACK_SHRINK);
  notice_.set_text(std::string(ct::kNotice.form(language_)));
  notice_.set_name("company-smc-trades-notice");
  notice_.set_xalign(0);
  notice_.set_line_wrap(true);
  notice_.get_style_context()->add_class("dim-label");
  notice_.set_margin_top(2);
  column_.pack_start(notice_, Gtk::PACK_SHRINK);
  segmentSlot_.set_margin_top(8);
  segmentSlot_.set_halign(Gtk::ALIGN_START);
  column_.pack_start(segmentSlot_, Gtk::PACK_SHRINK);

  filterRow_.set_name("company-smc-filter-row");
  filterRow_.set_selection_mode(Gtk::SELECTION_NONE);
  filterRow_.set_column_spacing(8);
  filterRow_.set_row_spacing(6);
  filterRow_.set_halign(Gtk::ALIGN_CENTER);
  // Equal minimum and maximum hold the row at six children per line, whatever the width.
  filterRow_.set_min_children_per_line(6);
  filterRow_.set_max_children_per_line(6);
  filterRow_.set_margin_top(8);
  // The slots are added before the search box and the clear button and stay in place, so refilling
  // them does not change the order of the row.
  for (auto& slot : filterSlots_) filterRow_.add(slot);
  search_.set_name("company-smc-search");
  search_.set_placeholder_text(std::string(ct::kSearchHint.form(language_)));
  search_.get_accessible()->set_name(std::string(ct::kSearchHint.form(language_)));
  search_.set_size_request(180, -1);
  // Only the table is redrawn here; a full render() would rebuild the segments and filters at
  // every key press.
  search_.signal_changed().connect([this] {
    view_.changeSearch(search_.get_text().raw());
    renderTable();
  });
  filterRow_.add(search_);
  clear_.set_name("company-smc-clear-filters");
  clear_.set_image_from_icon_name("edit-clear-all-symbolic", Gtk::ICON_SIZE_SMALL_TOOLBAR);
  clear_.set_tooltip_text(std::string(ct::kClearFilters.form(language_)));
  clear_.get_accessible()->set_name(std::string(ct::kClearFilters.form(language_)));
  clear_.signal_clicked().connect([this] {
    search_.set_text("");  // its change handler sets the search and page
    view_.clear();
    // A full render, because the filter menus must also show that their choices are gone.
    render();
  });
  filterRow_.add(clear_);
  // The FlowBox's own wrapper children would otherwise be extra stops for the Tab key.
  for (auto* child : filterRow_.get_children()) child->set_can_focus(false);
  column_.pack_start(filterRow_, Gtk::PACK_SHRINK);
  tableSlot_.set_margin_top(8);
  column_.pack_start(tableSlot_, Gtk::PACK_SHRINK);

  paging_.set_name("company-smc-trades-pagination");
  paging_.set_margin_top(4);
  common::ui::setWidgetCss(paging_,
                           "* { background-color: rgba(128,128,128,0.08);"
                           " padding: 6px 16px; }");
  total_.set_ellipsize(Pango::ELLIPSIZE_END);
  total_.set_xalign(0);
  paging_.pack_start(total_, Gtk::PACK_EXPAND_WIDGET);
  const std::string previous(ct::kPreviousPage.form(language_)),
      next(ct::kNextPage.form(language_));
  pager_ = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "company-smc-trades",
                               .previousEnd = "-prev",
                               .nextEnd = "-next",
                               .pageEnd = "-page",
                               .previous = previous,
                               .next = next,
                               .flat = false},
      [this] {
        // Pages count from 1, so going back stops there.
        if (view_.page > 1) --view_.page;
        renderTable();
      },
      [this] {
        // No upper check is made here; renderTable() tells the pager whether a further page
        // exists.
        ++view_.page;
        renderTable();
      });
  // The tooltip already says the name; no description repeating it.
  common::ui::nameIconButton(pager_->previousButton(), previous);
  common::ui::nameIconButton(pager_->nextButton(), next);
  paging_.pack_end(*pager_, Gtk::PACK_SHRINK);
  column_.pack_start(paging_, Gtk::PACK_SHRINK);

  // Has to come before set_no_show_all(): after that call show_all() would skip column_ and leave
  // the fixed widgets inside it hidden.
  show_all();
  // Shown by the case of the book alone, whatever the host shows.
  column_.set_no_show_all(true);
  // The observer reports only later changes, so answerChanged() is also called once by hand for an
  // answer the book may already hold.
  changes_ = book_->observe([this] { answerChanged(); });
  answerChanged();
}

// Parses the book's answer and builds the index over the stored copy, so both are always renewed
// together and in this order. When the book holds no answer, the earlier pair is kept and only the
// display is brought up to date.
void CompanySmcTradeBook::answerChanged() {
  const auto& held = book_->view().answer;
  if (held) {
    answer_ = readCompanySmcTrades(*held);
    index_ = std::make_unique<CompanySmcTradeIndex>(*answer_, language_);
  }
  render();
}

// Chooses among failed, loading, switched off and the table, in that order. A failure wins even if
// an earlier answer is still held, and answer_ is dereferenced only after the loading case has
// returned.
void CompanySmcTradeBook::render() {
  for (auto* child : state_.get_children()) state_.remove(*child);  // managed: gone
  const auto& bookView = book_->view();
  const auto stateText = [this](const std::string& text, const std::string& name) {
    auto* label = Gtk::make_managed<Gtk::Label>(text);
    label->set_name(name);
    label->set_line_wrap(true);
    label->set_margin_top(24);
    label->set_margin_bottom(24);
    label->set_margin_start(24);
    label->set_margin_end(24);
    state_.pack_start(*label, Gtk::PACK_SHRINK);
    // Shown one by one, as the constructor's show_all() ran before this label existed.
    label->show();
  };
  // Hidden first, so each early return leaves the state message alone on display; only the table
  // case shows it again.
  column_.hide();
  if (bookView.failed)
    return stateText(std::string(ct::kBookLoadError.form(language_)), "company-smc-trades-error");
  if (!answer_) {
    auto* spinner = cards::ui::busyIndicator("company-smc-trades-loading", 24);
    spinner->set_margin_top(24);
    spinner->set_margin_bottom(24);
    state_.pack_start(*spinner, Gtk::PACK_SHRINK);
    spinner->show();
    return;
  }
  if (!answer_->enabled)
    return stateText(std::string(ct::kBookOff.form(language_)), "company-smc-trades-off");
  column_.show();
  summary_.set_text(companySmcTradeSummary(answer_->summary, language_));

  for (auto* child : segmentSlot_.get_children()) segmentSlot_.remove(*child);
  std::vector<common::ui::SegmentedChoiceItem> items;
  // Stays at the first segment if the view's segment is not in the list.
  std::size_t selected = 0;
  for (std::size_t i = 0; i < kCompanySmcTradeSegments.size(); ++i) {
    const auto segment = kCompanySmcTradeSegments[i];
    if (segment == view_.segment) selected = i;
    // The counts come from the whole answer and not from view_, so filters and search do not
    // change the numbers on the segments.
    items.push_back(
        {std::string(segment), "",
         companySmcSegmentLabel(segment, companySmcSegmentCount(*answer_, segment), language_)});
  }
  auto* segments = common::ui::segmentedChoice(
      "company-smc-trades-filter", items, selected, [this](std::size_t i) {
        view_.chooseSegment(kCompanySmcTradeSegments[i]);
        // render() removes the segment control that is running this handler, so it waits for idle.
        // track_obj drops the queued call if the book is destroyed before then.
        Glib::signal_idle().connect_once(sigc::track_obj([this] { render(); }, *this));
      });
  segmentSlot_.pack_start(*segments, Gtk::PACK_SHRINK);
  segmentSlot_.show_all();
  renderFilters();
  renderTable();
}

// Builds one filter menu from the answer's rows and the current choice. It dereferences answer_,
// so it may run only once an answer is held.
Gtk::Widget* CompanySmcTradeBook::filterBox(std::string_view key) {
  const auto& texts = ::texts::localizationsFor(language_);
  const std::string header = headerOf(texts, key);
  const std::string chosen = view_.filter(key);
  common::ui::CompactDropdown::Settings settings;
  settings.key = "company-smc-filter-" + std::string(key);
  settings.label = header;
  settings.hint = header;
  const std::string prefix(kOptionPrefix);
  settings.entries.push_back({prefix, header + ": " + std::string(ct::kNoFilter.form(language_))});
  for (auto& option : companySmcFilterOptions(*answer_, key, chosen, language_))
    settings.entries.push_back({prefix + option.value, option.label});
  // With nothing chosen this is the bare prefix, which matches the first entry; otherwise it
  // matches the option with the same value.
  settings.value = prefix + chosen;
  // The key is copied into a string, since the handler outlives this call and a view might not.
  // Cutting off the prefix by length works because every entry above was given it.
  settings.onChanged = [this, key = std::string(key)](std::string value) {
    view_.chooseFilter(key, value.substr(kOptionPrefix.size()));
    // After the menu's own handler: the box that ran it is replaced.
    Glib::signal_idle().connect_once(sigc::track_obj([this] { render(); }, *this));
  };
  const double width = 1280;
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(std::move(settings), width);
  return Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 170, header, width);
}

// Slot i belongs to filter i. The menus are made afresh each time, so their options and shown
// choice follow the answer and the view.
void CompanySmcTradeBook::renderFilters() {
  for (std::size_t i = 0; i < kCompanySmcTradeFilters.size(); ++i) {
    auto& slot = filterSlots_[i];
    for (auto* child : slot.get_children()) slot.remove(*child);
    slot.pack_start(*filterBox(kCompanySmcTradeFilters[i]), Gtk::PACK_SHRINK);
    slot.show_all();
  }
}

// Makes the widget for one cell, which the grid takes over. Columns with a colour, a button or a
// format of their own are handled first; the rest fall through to plain text.
Gtk::Widget* CompanySmcTradeBook::cell(const json& row, std::string_view column) {
  const auto colours = common::ui::colorSetOf(*this);
  const auto up = common::upColor(colours, kGreen, kRed);
  const auto down = common::downColor(colours, kGreen, kRed);
  const auto muted = common::Argb{0xFF9E9E9Eu};
  // The check is needed because operator[] on a const JSON object requires the key to exist. A
  // missing column thus becomes null and is treated like a stored null, which most plain columns
  // show as a dash.
  const auto& value = row.contains(column) ? row[std::string(column)] : json();
  if (column == "symbol") {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    const auto symbol = smcTradeText(row, "symbol");
    box->pack_start(*strongLabel(smcTradeLabel(row, "symbol"), std::nullopt), Gtk::PACK_SHRINK);
    // A row without a symbol gets no chart button, as there would be nothing to open. The button
    // is given smcTradeText() and not the label text, and no timeframe when the row's is missing
    // or null.
    if (!value.is_null()) {
      const auto tf = row.contains("timeframe") && !row["timeframe"].is_null()
                          ? std::optional<std::string>(smcTradeText(row, "timeframe"))
                          : std::nullopt;
      box->pack_start(
          *Gtk::make_managed<common::ui::OpenInMyChartButton>(language_, symbol, tf, 16),
          Gtk::PACK_SHRINK);
    }
    return box;
  }
  if (column == "direction") {
    // Compares the displayed words instead of the raw value, so any spelling that yields the same
    // word as LONG gets the up colour; other values get the down colour.
    const bool isLong =
        smcTradeDirectionWord("LONG", language_) == smcTradeDirectionWord(value, language_);
    return strongLabel(smcTradeDirectionWord(value, language_), isLong ? up : down);
  }
  if (column == "status") {
    // The code is normalised for choosing the colour only, so " tp " counts as TP; the label below
    // still gets the original value. A value that is not a string gives an empty code.
    const auto code =
        value.is_string() ? common::upperCaseText(common::trimText(value.get<std::string>())) : "";
    // The warning colour is the starting value and remains for any code not listed below.
    common::Argb colour =
        common::resolveTokenColour(colours, common::ChartColor::Warning, 0xFFFF9800u);
    if (code == "TP")
      colour = up;
    else if (code == "SL")
      colour = down;
    else if (code == "TIME_LIMIT")
      colour = muted;
    else if (code == "OPEN")
      colour = 0xFF2196F3u;
    return strongLabel(smcTradeStatusLabel(value, language_), colour);
  }
  if (column == "r_multiple") {
    // Zero and values that are not numbers stay grey: 1.5 takes the up colour, -1 the down colour
    // and 0 neither.
    common::Argb colour = muted;
    if (value.is_number() && value.get<double>() > 0) colour = up;
    if (value.is_number() && value.get<double>() < 0) colour = down;
    return strongLabel(formatRMultiple(value), colour);
  }
  // Takes the whole row, not the single value, so the dash for null used below does not apply
  // here.
  if (column == "lateness") return plainLabel(formatLatenessDuration(row));
  if (column == "limit_price" || column == "stop_price" || column == "target_price" ||
      column == "exit_price")
    return plainLabel(value.is_null() ? "\u2014" : values::formatPrice(value));
  return plainLabel(value.is_null() ? "\u2014" : smcTradeLabel(row, column));
}

// Redraws the table and the paging line from view_. The rows that pass the view are found first,
// then the current page is cut from them, so the total and the page count describe the filtered
// rows and not the whole answer.
void CompanySmcTradeBook::renderTable() {
  if (!answer_ || !index_) return;
  for (auto* child : tableSlot_.get_children()) tableSlot_.remove(*child);
  const auto& texts = ::texts::localizationsFor(language_);
  const auto rows = index_->visible(view_);
  const auto page = companySmcTradePage(view_, rows);
  const auto pages = companySmcPageCount(rows.size());
  // Only the table gives way to the note; the total and the pager below are updated in this case
  // as well.
  if (page.empty()) {
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->set_name("company-smc-trades-none");
    frame->get_style_context()->add_class("card");
    auto* text = Gtk::make_managed<Gtk::Label>(std::string(ct::kNoRows.form(language_)));
    text->set_margin_top(16);
    text->set_margin_bottom(16);
    frame->add(*text);
    tableSlot_.pack_start(*frame, Gtk::PACK_SHRINK);
  } else {
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->get_style_context()->add_class("card");
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_name("company-smc-trades-table");
    // The vertical policy lets the table take its full height, leaving vertical scrolling to
    // whatever contains it; sideways scrolling is done here with a bar that is always visible.
    scroller->set_policy(Gtk::POLICY_ALWAYS, Gtk::POLICY_NEVER);
    scroller->set_overlay_scrolling(false);
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_column_spacing(16);
    grid->set_row_spacing(6);
    grid->set_border_width(8);
    for (std::size_t c = 0; c < kCompanySmcTradeColumns.size(); ++c) {
      const auto column = kCompanySmcTradeColumns[c];
      std::string title = headerOf(texts, column);
      // Only the column being sorted by carries an arrow, up for ascending and down for
      // descending.
      if (view_.sortColumn == column) title += view_.sortAscending ? " \u25B2" : " \u25BC";
      auto* header = Gtk::make_managed<Gtk::Button>();
      header->set_relief(Gtk::RELIEF_NONE);
      header->set_name("company-smc-header-" + std::string(column));
      auto* label = Gtk::make_managed<Gtk::Label>();
      label->set_markup("<span weight='700'>" + Glib::Markup::escape_text(title) + "</span>");
      header->add(*label);
      header->get_accessible()->set_name(title);
      // The view is changed at once, but the redraw waits for idle because it removes the very
      // header button that was clicked.
      header->signal_clicked().connect([this, column] {
        view_.tapHeader(column);
        Glib::signal_idle().connect_once(sigc::track_obj([this] { renderTable(); }, *this));
      });
      grid->attach(*header, static_cast<int>(c), 0);
    }
    // Row 0 of the grid holds the headers, so trades start at row 1.
    int r = 1;
    for (const auto* row : page) {
      for (std::size_t c = 0; c < kCompanySmcTradeColumns.size(); ++c) {
        auto* widget = cell(*row, kCompanySmcTradeColumns[c]);
        // Only the first cell carries the trade's id, which is enough to tell the rows apart by
        // widget name.
        if (c == 0) widget->set_name("company-smc-trade:" + smcTradeText(*row, "id"));
        grid->attach(*widget, static_cast<int>(c), r);
      }
      ++r;
    }
    common::ui::addScrolled(*scroller, *grid);
    frame->add(*scroller);
    tableSlot_.pack_start(*frame, Gtk::PACK_SHRINK);
  }
  tableSlot_.show_all();
  total_.set_text(std::string(ct::kPagingTotal.form(language_)) + ": " +
                  std::to_string(rows.size()));
  // Back is offered from page 2 on and forward while pages remain: of three pages, the first
  // offers only forward and the last only back.
  pager_->showPage(std::string(ct::kPagingPage.form(language_)) + " " + std::to_string(view_.page),
                   view_.page >= 2, view_.page < pages);
}

}  // namespace smc::ui
