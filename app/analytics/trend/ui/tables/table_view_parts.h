#pragma once
// The pieces the tables screen and the row details share: the embedded header row (Back, the
// title or the picker, the screen's own buttons, "Open full screen") and a page's title bar.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/screen_factory.h"

namespace trend::ui::tables {

// The embedded header: a back arrow when `close` is given, `title` taking the width, then
// `actions` (may be null) and the full-screen button when `expand` is given.
Gtk::Box* embeddedHeader(common::ui::AppScope& scope, const std::string& name, Gtk::Widget& title,
                         Gtk::Widget* actions, const std::function<void()>& close,
                         const std::function<void()>& expand);
// A one-line plain-text title in the title style.
Gtk::Label* titleLabel(const std::string& name, const std::string& text);

// A 4-second message of plain text.
void tell(common::ui::MessageBar& bar, std::string text);

// Runs `refresh` when the scroller is pulled past its top edge.
void refreshOnPull(Gtk::ScrolledWindow& scroller, std::function<void()> refresh);

// A view of `Query` (a tables query or a row query) as a page of its own: no Back or "Open full
// screen" of a card; pushed through the navigator, it pops itself.
template <class View, class Query>
common::ui::ScreenFactory pageScreen(Query query) {
  query.embedded = false;
  query.close = {};
  query.expand = {};
  return [query = std::move(query)](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<View>(scope, query);
  };
}

// The same view embedded, with the Back and "Open full screen" its host gives.
using EmbeddedView = std::function<std::unique_ptr<Gtk::Widget>(std::function<void()> close,
                                                                std::function<void()> expand)>;
template <class View, class Query>
EmbeddedView embeddedView(common::ui::AppScope& scope, Query query) {
  return [&scope, query = std::move(query)](std::function<void()> close,
                                            std::function<void()> expand) {
    auto shown = query;
    shown.embedded = true;
    shown.close = std::move(close);
    shown.expand = std::move(expand);
    return std::make_unique<View>(scope, std::move(shown));
  };
}

}  // namespace trend::ui::tables
