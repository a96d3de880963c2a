#pragma once
// A detail a card opens in place of the dashboard section (a stored record, a table of one
// day's trades): the content inside the section's body and, on request, a page of its own.

#include <functional>
#include <memory>

#include <gtkmm.h>

namespace dashboard::ui {

struct InlineDetailRecord {
  // The content in the body; `close` brings the section's own card back, `openFullScreen`
  // pushes the page below.
  std::function<std::unique_ptr<Gtk::Widget>(std::function<void()> close,
                                             std::function<void()> openFullScreen)>
      content;
  // The page (with its own way back) that "Open full screen" pushes.
  std::function<std::unique_ptr<Gtk::Widget>()> fullScreenPage;
};

// What the dashboard hands the cards that open details.
using OpenInlineDetail = std::function<void(InlineDetailRecord)>;

}  // namespace dashboard::ui
