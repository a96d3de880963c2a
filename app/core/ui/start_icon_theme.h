#pragma once
// The sign-in page's first frame draws a handful of icons, and finding them in the whole icon
// theme (its index, its parent's, their caches) costs more than drawing them. Until the first
// frame the toolkit's icon theme looks only in a copy of those icons shipped with the program,
// then in its usual folders again. Only where the copy gives what the whole theme would: the
// desktop's icon theme is the copy's, installed once, with the copy's files.

#include <filesystem>
#include <string>
#include <vector>

#include <gtkmm.h>

namespace core::ui {

class StartIconTheme : public sigc::trackable {
 public:
  // `icons` is the folder holding the copy's theme folder; where the copy does not fit the
  // desktop, nothing changes.
  explicit StartIconTheme(const std::filesystem::path& icons);
  ~StartIconTheme();
  StartIconTheme(const StartIconTheme&) = delete;
  StartIconTheme& operator=(const StartIconTheme&) = delete;

  bool narrowed() const { return narrowed_; }
  // The usual folders come back on the turn after `widget` first draws.
  void restoreAfterFirstDraw(Gtk::Widget& widget);

 private:
  void restore();

  std::vector<std::string> usualPath_;
  bool narrowed_ = false;
  sigc::connection drawn_;
};

}  // namespace core::ui
