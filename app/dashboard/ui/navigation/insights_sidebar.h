#pragma once
// The wide window's side navigation of the insights workspace: a top row with the fold toggle,
// then the navigation groups, each section an icon with its title as tooltip and accessible
// name; unfolded, the group labels, the titles and the pin toggle of a selected or pinned
// section show too. Folded it is 68 px wide, unfolded 256; a change of the fold animates the
// width from where the previous sidebar stood. Made anew whenever what it shows changes; folded,
// a new current section only restyles the entries, so the one under the pointer stays.

#include <functional>
#include <map>
#include <string>

#include <gtkmm.h>

#include "common/texts/language.h"
#include "dashboard/home_dashboard_state.h"

namespace dashboard::ui {

// A left-aligned line of at most two lines, cut with an ellipsis (the sidebar's and the Me
// menu's).
Gtk::Label* twoLineLabel(const std::string& text);

inline constexpr int kSidebarFoldedWidth = 68;
inline constexpr int kSidebarUnfoldedWidth = 256;

class InsightsSidebar : public Gtk::Box {
 public:
  struct Services {
    // A section chosen from the navigation.
    std::function<void(const std::string& id)> select;
    // The pin toggle of a section (managed).
    std::function<Gtk::Widget*(const std::string& id)> pinButton;
  };

  // `startWidth`: the width the sidebar before this one had; it grows or shrinks from there.
  InsightsSidebar(HomeDashboardState& state, texts::Language language, Services services,
                  int startWidth);
  ~InsightsSidebar() override;

  int targetWidth() const { return target_; }
  // The width drawn now (moving while the fold animates).
  int currentWidth() const { return width_; }
  Gtk::Button& toggle() { return toggle_; }
  // The selected section's item, if it is shown.
  Gtk::Button* currentItem() const { return current_; }
  // Marks `id`'s entry as the selected one, in place.
  void markCurrent(const std::string& id);

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;

 private:
  void animateFrom(int startWidth);
  void setWidth(int width);

  HomeDashboardState& state_;
  Services services_;
  int target_;
  int width_ = 0;
  guint tick_ = 0;
  Gtk::Box top_{Gtk::ORIENTATION_HORIZONTAL, 4};
  Gtk::Button toggle_;
  // The entries' tooltip. The toolkit's own stands over the entries below the pointer and takes a
  // press meant for one of them when the pointer moves on before the program has hidden it;
  // this one lets every press through to the entry under it.
  Gtk::Window tip_{Gtk::WINDOW_POPUP};
  Gtk::Label tipText_;
  Gtk::Button* current_ = nullptr;
  std::map<std::string, Gtk::Button*> entries_;
};

}  // namespace dashboard::ui
