#pragma once
// A dashboard card over the whole window with its own copy of the card's reload value: Refresh
// raises that copy (the card reloads on a new value), the dashboard's counter stays. In a window
// wider than high the card fills the page under three floating buttons (Back, Refresh, Exit full
// screen) and stands in a FullScreenScope with the page's key; otherwise a title bar holds the
// title and the two actions. Escape, Back and the exit button close the page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/texts/app_localizations.h"

namespace cards::ui {

// What a card finds above it in the full-screen host: the host's key and the card. A scope
// without a key counts as none, and hides the scopes above it.
struct FullScreenScope {
  std::optional<std::string> key;
  Gtk::Widget* card = nullptr;

  // The nearest scope above `widget` (itself included) when it has a key, else null.
  static const FullScreenScope* of(const Gtk::Widget& widget);
  // Marks `area` as one without a key: what stands inside it finds no host.
  static void markWithoutKey(Gtk::Widget& area);
};

class FullScreenCardHost : public Gtk::Box {
 public:
  using Builder = std::function<std::unique_ptr<Gtk::Widget>(std::int64_t reload)>;

  // `exit` closes the page (the navigator's pop).
  FullScreenCardHost(const texts::AppLocalizations& texts, std::string title,
                     std::int64_t initialReload, Builder build, std::function<void()> exit);
  ~FullScreenCardHost() override;

  std::int64_t reloadValue() const { return reload_; }
  bool refreshing() const { return refreshing_; }
  bool landscape() const { return landscape_; }
  const FullScreenScope& scope() const { return scope_; }

  // Nothing while a refresh runs; else, after one turn of the main loop and while the page still
  // stands, the page's reload value rises by one and the card is built with it.
  void refreshFullScreenCard();
  void exitFullScreen();

 private:
  void followSize();
  void layOut();
  void placeCard();
  void showRefreshing();
  Gtk::Widget* floatingButton(const std::string& name, const char* icon, const std::string& tooltip,
                              std::function<void()> action);
  std::unique_ptr<Gtk::Widget> cardSurface(int inset);

  const texts::AppLocalizations& texts_;
  std::string title_;
  std::int64_t reload_;
  Builder build_;
  std::function<void()> exit_;
  bool refreshing_ = false;
  bool landscape_ = false;
  FullScreenScope scope_;
  std::unique_ptr<Gtk::Widget> content_;
  std::unique_ptr<Gtk::Widget> card_;  // in cardHolder_
  Gtk::Box* cardHolder_ = nullptr;     // inside content_
  Gtk::Stack* refreshSlot_ = nullptr;  // Refresh or its progress indicator
  sigc::connection pendingLayout_;
  sigc::connection pendingRefresh_;
};

}  // namespace cards::ui
