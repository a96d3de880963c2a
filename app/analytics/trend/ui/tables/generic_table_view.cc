/*
 * Shows one table row as a column of label and value cards. The constructor builds the header for
 * the embedded or the page form, creates the details state, and puts a spinner and the scrolling
 * list into a stack. Changes of the state and of the session both lead to update(), which shows
 * the spinner while loading and otherwise builds the cards again. A fetch starts only when the
 * query brought no row, and only after the observers are in place.
 */
#include "analytics/trend/ui/tables/generic_table_view.h"

#include "analytics/trend/tables/table_page.h"
#include "analytics/trend/tables/tables_texts.h"
#include "analytics/trend/ui/tables/table_view_parts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/page_header.h"
#include "common/values/column_labels.h"

namespace trend::ui::tables {
namespace {

namespace tt = trend::tables::table_texts;
constexpr common::Argb kAccent = 0xFF00BCD4u;

// One card for one column. The label goes through markup for its colour and weight and is
// therefore escaped; the value stays plain text and can be selected for copying.
Gtk::Widget* columnCard(const texts::AppLocalizations& l10n, const std::string& table,
                        const std::string& column, const nlohmann::json& value) {
  auto* card = Gtk::make_managed<Gtk::Frame>();
  card->set_name("generic-table-column:" + column);
  card->set_shadow_type(Gtk::SHADOW_NONE);
  card->set_margin_top(4);
  card->set_margin_bottom(4);
  common::ui::setWidgetCss(*card, "* { border: 1px solid " + common::ui::cssColour(kAccent, 0.3) +
                                      "; border-radius: 8px; }");
  // Five equal columns: the label takes two fifths, the value three.
  auto* inside = Gtk::make_managed<Gtk::Grid>();
  inside->set_column_homogeneous(true);
  inside->set_column_spacing(8);
  inside->set_margin_start(16);
  inside->set_margin_end(16);
  inside->set_margin_top(12);
  inside->set_margin_bottom(12);
  const auto label = values::columnLabel(l10n, column);
  auto* name = Gtk::make_managed<Gtk::Label>();
  name->set_markup("<b><span foreground='" + common::ui::markupColour(kAccent) + "'>" +
                   Glib::Markup::escape_text(label) + "</span></b>");
  name->set_xalign(0);
  name->set_valign(Gtk::ALIGN_START);
  name->set_line_wrap(true);
  // A width of one character lets the label shrink below its natural size. The grid's equal
  // columns then decide the width, and a long label wraps instead of widening the whole card.
  name->set_width_chars(1);
  const auto text = trend::tables::tableCellText(l10n, table, column, &value);
  auto* shown = Gtk::make_managed<Gtk::Label>(text);
  shown->set_name("generic-table-value:" + column);
  shown->set_use_markup(false);
  shown->set_xalign(0);
  shown->set_valign(Gtk::ALIGN_START);
  shown->set_line_wrap(true);
  // Breaks inside a word when needed, so a long value without spaces still fits its three fifths.
  shown->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  shown->set_selectable(true);
  shown->set_width_chars(1);
  inside->attach(*name, 0, 0, 2, 1);
  inside->attach(*shown, 2, 0, 3, 1);
  card->add(*inside);
  // Gives assistive tools the label and its value as one name.
  card->get_accessible()->set_name(label + " " + text);
  return card;
}

}  // namespace

GenericTableView::GenericTableView(common::ui::AppScope& scope, common::GenericTableRowQuery query)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope), query_(std::move(query)) {
  // The prefix for the names of this view's parts: table "scanner_signals" with row id "17" gives
  // "generic-table-view:scanner_signals:17", and its spinner adds "-loading".
  name_ = "generic-table-view:" + query_.table + ":" + query_.rowId;
  set_name(name_);
  const auto& l10n = common::ui::localizationsOf(scope);
  const auto title = trend::tables::tableRowTitle(l10n, query_);
  if (query_.embedded) {
    auto* heading = titleLabel(name_ + "-title", title);
    pack_start(*embeddedHeader(scope, name_, *heading, nullptr, query_.close, query_.expand),
               Gtk::PACK_SHRINK);
  } else {
    // The button keeps the navigator and not the view, because the pop takes this very page away.
    auto* header = Gtk::make_managed<common::ui::PageHeader>(
        name_, [&navigator = scope.navigator] { navigator.pop(); });
    header->setTitle(title, l10n);
    pack_start(*header, Gtk::PACK_SHRINK);
  }
  // The texts are passed as a function, so each use reads the localizations that are current then,
  // not those from the time of construction.
  details_ = std::make_unique<trend::tables::TableRowDetails>(
      trend::tables::TableRowDetails::Services{
          .api = core::SessionApi(scope.states.session),
          .texts = [&scope]() -> const texts::AppLocalizations& {
            return common::ui::localizationsOf(scope);
          },
          .notice = [&bar = scope.messageBar](std::string text) { tell(bar, std::move(text)); }},
      query_);
  spinner_.set_name(name_ + "-loading");
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.set_size_request(32, 32);
  list_.set_border_width(16);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, list_);
  refreshOnPull(scroller_, [this] { details_->loadTableRowDetails(false); });
  body_.add(spinner_, "loading");
  body_.add(scroller_, "rows");
  body_.set_vexpand(true);
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
  changes_ = details_->observe([this] { update(); });
  session_ = scope.states.session.observe([this] { update(); });
  // Shown before the first update(), since a Gtk::Stack switches only to a child that is visible.
  show_all();
  update();
  // The observers are attached by now, so the start of the load can reach update() and bring up
  // the spinner.
  if (!query_.row) details_->loadTableRowDetails(true);
}

// Members are destroyed in reverse order: the two subscriptions go first, then the widgets, and
// the details state that the handlers use goes after them.
GenericTableView::~GenericTableView() = default;

// Called for each change of the details or the session. While loading it returns early and leaves
// the old cards in the hidden list; otherwise the list is emptied and filled again, with labels
// and values in the current language.
void GenericTableView::update() {
  if (details_->loading()) {
    spinner_.start();
    body_.set_visible_child("loading");
    return;
  }
  spinner_.stop();
  for (auto* child : list_.get_children()) list_.remove(*child);
  const auto& l10n = common::ui::localizationsOf(scope_);
  const auto entries = details_->visibleEntries();
  for (const auto& [column, value] : entries)
    list_.pack_start(*columnCard(l10n, query_.table, column, value), Gtk::PACK_SHRINK);
  // A row without visible columns gets a message instead of a blank page.
  if (entries.empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>(std::string(l10n.text(tt::kNoDataFound)));
    empty->set_name(name_ + "-empty");
    empty->set_margin_top(48);
    empty->set_margin_bottom(48);
    empty->get_style_context()->add_class("dim-label");
    list_.pack_start(*empty, Gtk::PACK_SHRINK);
  }
  // The cards were made after the constructor's show_all(), so they need showing themselves.
  list_.show_all();
  body_.set_visible_child("rows");
}

common::ui::ScreenFactory genericTableViewScreen(common::GenericTableRowQuery query) {
  return pageScreen<GenericTableView>(std::move(query));
}

}  // namespace trend::ui::tables
