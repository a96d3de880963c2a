#pragma once
// Previous and next around (or after) the page's own text, for a list served page by page. The
// caller says what the text reads and which moves can be made; the bar only shows them.

#include <functional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

struct PageBarSetup {
  // Names: the prefix, then each part's ending.
  std::string prefix{};
  std::string previousEnd = "_previous", nextEnd = "_next", pageEnd = "_page";
  // The buttons' tooltips and accessible names, in the caller's texts.
  std::string previous{}, next{};
  bool flat = true;
  // The page's text before both buttons rather than between them.
  bool textFirst = false;
  // Between the bar's parts.
  int spacing = 8;
  // The arrows' size in pixels where a dense card wants its own; 0 keeps the theme's.
  int iconPixels = 0;
};

class PageBar : public Gtk::Box {
 public:
  PageBar(const PageBarSetup& setup, std::function<void()> previous, std::function<void()> next);

  void showPage(const std::string& text, bool previousEnabled, bool nextEnabled);

  Gtk::Button& previousButton() { return previous_; }
  Gtk::Button& nextButton() { return next_; }
  Gtk::Label& pageText() { return page_; }

 private:
  Gtk::Button previous_, next_;
  Gtk::Label page_;
};

}  // namespace common::ui
