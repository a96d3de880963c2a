/*
 * Shows the kept sketches in a modal dialog and reports the one chosen. The state lives in a
 * shared ListView: showSketchListDialog creates it, fillRows draws its rows, and the callback
 * given to the modal host keeps it alive. A row's button closes the dialog with the sketch's id,
 * which that callback turns back into a record for `done`. A delete goes through the `remove`
 * seam, and the list it hands back replaces the request's sketches before the rows are filled
 * again.
 */
#include "drawings/ui/sketch_list_dialog.h"

#include <memory>
#include <utility>

#include <gtkmm.h>

#include "common/texts/placeholder_format.h"
#include "common/ui/controls/showing_viewport.h"
#include "drawings/chart/sketch_texts.h"

namespace drawings::ui {
namespace {

namespace st = sketch_texts;

// The list's state while it is open: the rows shown and where they go.
struct ListView {
  common::ui::ModalHost* modals = nullptr;
  texts::Language language = texts::Language::English;
  SketchListRequest request;
  SketchListSeams seams;
  // Not owned: the box belongs to the dialog's widgets. It must be set before fillRows runs.
  Gtk::Box* rows = nullptr;
};

// Clears the box and builds it again from the request, so the same function serves the first
// showing and each refresh after a delete. An empty list gets one line that names the coin.
void fillRows(const std::shared_ptr<ListView>& view) {
  for (auto* child : view->rows->get_children()) view->rows->remove(*child);
  const auto language = view->language;
  if (view->request.sketches.empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>();
    empty->set_text(
        texts::fillPlaceholders(st::kListEmpty.form(language), {{{"coin", view->request.coin}}}));
    empty->set_line_wrap(true);
    empty->set_xalign(0);
    view->rows->pack_start(*empty, Gtk::PACK_SHRINK);
  }
  for (const auto& sketch : view->request.sketches) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    auto* open = Gtk::make_managed<Gtk::Button>();
    open->set_name("sketch-item-" + sketch.id);
    open->set_relief(Gtk::RELIEF_NONE);
    auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    // With no current id, no row is marked.
    const bool current = view->request.currentId && *view->request.currentId == sketch.id;
    icon->set_from_icon_name(current ? "radio-checked-symbolic" : "document-edit-symbolic",
                             Gtk::ICON_SIZE_BUTTON);
    inside->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* label = Gtk::make_managed<Gtk::Label>();
    // Set as plain text, so a label with markup characters such as "<" appears as it was typed.
    label->set_text(sketch.label);
    label->set_xalign(0);
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    auto* line = Gtk::make_managed<Gtk::Label>();
    line->set_text(sketchListLine(sketch, view->seams.timeZone, language));
    line->set_xalign(0);
    line->get_style_context()->add_class("dim-label");
    texts->pack_start(*label, Gtk::PACK_SHRINK);
    texts->pack_start(*line, Gtk::PACK_SHRINK);
    inside->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
    open->add(*inside);
    // Read aloud by its label, then its line (the button's own texts are not read).
    if (auto accessible = open->get_accessible()) {
      accessible->set_name(sketch.label);
      accessible->set_description(line->get_text());
    }
    const std::string id = sketch.id;
    auto* modals = view->modals;
    // Only the id travels through the modal host, which closes with a string; the record is looked
    // up when the dialog has closed.
    open->signal_clicked().connect([modals, id] { modals->close(id); });
    row->pack_start(*open, Gtk::PACK_EXPAND_WIDGET);

    auto* remove = Gtk::make_managed<Gtk::Button>();
    remove->set_name("sketch-delete-" + sketch.id);
    remove->set_relief(Gtk::RELIEF_NONE);
    remove->set_image_from_icon_name("user-trash-symbolic", Gtk::ICON_SIZE_BUTTON);
    const std::string deleteText(st::kDelete.form(language));
    remove->set_tooltip_text(deleteText);
    // Read aloud with the sketch it deletes, so the rows' buttons differ.
    if (auto accessible = remove->get_accessible())
      accessible->set_name(deleteText + ": " + sketch.label);
    // The handler belongs to a button inside the view's own rows, and the answer to a delete may
    // come after the dialog has gone. A weak reference avoids keeping the view alive and lets a
    // late answer do nothing.
    std::weak_ptr<ListView> weak = view;
    // The sketch is captured by copy, since the loop's reference would dangle once the list is
    // replaced.
    remove->signal_clicked().connect([weak, sketch] {
      const auto v = weak.lock();
      if (!v || !v->seams.remove) return;
      v->seams.remove(sketch, [weak](std::vector<SketchRecord> left) {
        // The list shows what is left, while it is still open.
        if (const auto v = weak.lock()) {
          v->request.sketches = std::move(left);
          fillRows(v);
        }
      });
    });
    row->pack_start(*remove, Gtk::PACK_SHRINK);
    view->rows->pack_start(*row, Gtk::PACK_SHRINK);
  }
  // GTK widgets start hidden, and rows added after a delete come too late for the show_all() on
  // the dialog's content.
  view->rows->show_all();
}

}  // namespace

void showSketchListDialog(common::ui::ModalHost& modals, texts::Language language,
                          SketchListRequest request, SketchListSeams seams,
                          std::function<void(std::optional<SketchRecord>)> done) {
  auto view = std::make_shared<ListView>();
  view->modals = &modals;
  view->language = language;
  // Both arguments are moved from here on, so the code below reads the coin from the view.
  view->request = std::move(request);
  view->seams = std::move(seams);

  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  content->set_name("sketch-list-dialog");
  content->set_border_width(16);
  content->set_size_request(420, -1);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_text(
      texts::fillPlaceholders(st::kListTitle.form(language), {{{"coin", view->request.coin}}}));
  heading->set_xalign(0);
  heading->get_style_context()->add_class("title");
  content->pack_start(*heading, Gtk::PACK_SHRINK);
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  // No sideways scrolling, so a long label is cut with an ellipsis instead of widening the list.
  // The height follows the rows up to 420 pixels, and beyond that the list scrolls.
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(420);
  view->rows = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  common::ui::addScrolled(*scroller, *view->rows);
  content->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* close = Gtk::make_managed<Gtk::Button>(std::string(st::kClose.form(language)));
  close->set_name("sketch-list-close");
  close->signal_clicked().connect([&modals] { modals.close(); });
  actions->pack_start(*close, Gtk::PACK_SHRINK);
  content->pack_start(*actions, Gtk::PACK_SHRINK);
  fillRows(view);
  content->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(content),
                 [view, done = std::move(done)](std::optional<std::string> id) {
                   if (!done) return;
                   if (id)
                     for (const auto& sketch : view->request.sketches)
                       if (sketch.id == *id) return done(sketch);
                   done(std::nullopt);
                 });
}

}  // namespace drawings::ui
