#include "analytics/scanner/ui/generic_table_view.h"

#include <gtkmm.h>

#include "analytics/scanner/ui/generic_table_texts.h"
#include "common/ui/shell/page_header.h"
#include "common/values/column_labels.h"
#include "common/values/table_value_format.h"

namespace scanner::ui {
namespace {

// The frame is managed, so the container it is packed into owns it. Both widget names carry the
// raw column key, while the accessible name joins the translated label and the formatted value so
// the card reads as one phrase.
Gtk::Widget* columnCard(const texts::AppLocalizations& l10n, const std::string& table,
                        const std::string& column, const nlohmann::json& value) {
  auto* card = Gtk::make_managed<Gtk::Frame>();
  card->set_name("generic-table-column:" + column);
  card->set_shadow_type(Gtk::SHADOW_NONE);
  card->get_style_context()->add_class("card");
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  inside->set_border_width(10);
  const auto label = values::columnLabel(l10n, column);
  auto* name = Gtk::make_managed<Gtk::Label>(label);
  name->set_xalign(0);
  name->get_style_context()->add_class("dim-label");
  values::TableCellOptions options;
  // The table's name goes along with the column, so the formatter knows which table the value
  // belongs to.
  options.tableName = table;
  const auto text = values::formatTableValue(l10n, column, value, options);
  auto* shown = Gtk::make_managed<Gtk::Label>(text);
  shown->set_name("generic-table-value:" + column);
  shown->set_xalign(0);
  shown->set_line_wrap(true);
  shown->set_selectable(true);
  inside->pack_start(*name, Gtk::PACK_SHRINK);
  inside->pack_start(*shown, Gtk::PACK_SHRINK);
  card->add(*inside);
  card->get_accessible()->set_name(label + " " + text);
  return card;
}

}  // namespace

common::ui::ScreenFactory genericTableViewScreen(GenericTableViewArgs args) {
  return [args = std::move(args)](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    const auto& l10n = common::ui::localizationsOf(scope);
    const std::string name = "generic-table-view:" + args.tableId + ":" + args.recordId;
    const std::string title = args.title.value_or(values::columnLabel(l10n, args.tableId) + " " +
                                                  values::columnLabel(l10n, "details"));
    auto& navigator = scope.navigator;
    // Holds a reference to the scope's navigator, which must therefore outlive the page.
    const auto back = [&navigator] { navigator.pop(); };
    // Fetching a record by itself is the server tables' own page.
    if (!args.row) return common::ui::notReadyPage(name, title, l10n, back);
    auto page = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    page->set_name(name);
    auto* header = Gtk::make_managed<common::ui::PageHeader>(name, back);
    header->setTitle(title, l10n);
    page->pack_start(*header, Gtk::PACK_SHRINK);
    auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    list->set_border_width(12);
    // A row that is not an object, such as an array or a JSON null, gets no cards and falls
    // through to the empty text below.
    if (args.row->is_object())
      for (const auto& [column, value] : args.row->items())
        list->pack_start(*columnCard(l10n, args.tableId, column, value), Gtk::PACK_SHRINK);
    // Tests the packed cards and not the row, so an empty object and a non-object row end in the
    // same message.
    if (list->get_children().empty()) {
      auto* empty =
          Gtk::make_managed<Gtk::Label>(std::string(l10n.text(table_texts::kNoDataFound)));
      empty->set_name(name + "-empty");
      empty->get_style_context()->add_class("dim-label");
      list->pack_start(*empty, Gtk::PACK_SHRINK);
    }
    auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller->set_vexpand(true);
    scroller->add(*list);
    page->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
    page->show_all();
    return page;
  };
}

}  // namespace scanner::ui
