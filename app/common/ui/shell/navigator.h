#pragma once
// The window's page stack: push a page over the current one, pop back, or replace every page.
// Pages below the top stay alive (and keep their state) but are hidden. A removed page is
// deleted on the next idle turn, so a page may pop itself from its own button handler. Back
// from a page, the keyboard is where it was when the page was pushed: on the control that
// opened it, when that control is still there to take it.

#include <functional>
#include <memory>
#include <vector>

#include <gtkmm.h>

namespace common::ui {

class Navigator : public Gtk::Stack {
 public:
  Navigator();
  ~Navigator() override;

  // `onPopped` runs when the page leaves by pop() (not by replaceAll()).
  void push(std::unique_ptr<Gtk::Widget> page, std::function<void()> onPopped = {});
  // False when only the first page is left.
  bool pop();
  void popToFirst();
  // Pops the pages above the one that is or holds `widget`; false when no page holds it.
  bool popTo(const Gtk::Widget& widget);
  void replaceAll(std::unique_ptr<Gtk::Widget> page);

  Gtk::Widget* currentPage() const;
  size_t depth() const { return pages_.size(); }

 private:
  struct Entry {
    std::unique_ptr<Gtk::Widget> page;
    std::function<void()> onPopped;
    // The control below that had the focus at the push; held so a control deleted meanwhile
    // is still safe to ask about (it is then in no page).
    std::shared_ptr<GtkWidget> opener;
  };
  void retire(Entry entry);
  // `focus`, when it still stands on the new top page and can take it; else the page's first.
  void showTop(GtkWidget* focus = nullptr);

  std::vector<Entry> pages_;
  std::vector<std::unique_ptr<Gtk::Widget>> retired_;  // deleted on the next idle turn
  sigc::connection reaper_;
  Gtk::Window* keyWindow_ = nullptr;
  sigc::connection keys_;
};

}  // namespace common::ui
