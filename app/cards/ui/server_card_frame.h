#pragma once
// The frame of a server card: the card's header row with "Open full screen" where the card has a
// page of its own and Refresh, a spinner in its place while a quiet refresh runs, and the bodies
// every card shows while it loads, when it has nothing, and when its load failed.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "cards/ui/busy_indicator.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"

namespace cards::ui {

class ServerCardFrame : public Gtk::Frame {
 public:
  struct Config {
    std::string id;
    Gtk::Box* header = nullptr;  // managed; Refresh and the full-screen button join its end
    std::function<void()> refresh;
    std::function<void()> openFullScreen;
    bool fillContent = false;  // the content takes the height the frame is given
    // The host draws the card's frame and header: the content alone, without border, header,
    // Refresh or full-screen button.
    bool bare = false;
  };
  ServerCardFrame(const texts::AppLocalizations& texts, Config config);

  void setRefreshing(bool refreshing);
  void setContent(std::unique_ptr<Gtk::Widget> content);
  // Lets the content go now: for a card whose content borrows members of its own that go first.
  void dropContent();
  Gtk::Box& column() { return column_; }

 private:
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
  BusyIndicator spinner_;
  Gtk::Button* refresh_ = nullptr;  // managed by the header
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Widget> content_;
  bool fillContent_ = false;
};

// A card's text (managed): aligned to the start, wrapped, in the muted colour when `dim`.
Gtk::Label* cardLabel(const std::string& text, const std::string& name = {}, bool dim = false);
// A flat icon button of a card's header, named by its tooltip; `action` may be empty.
Gtk::Button* cardActionButton(const std::string& name, const char* icon, const std::string& tooltip,
                              std::function<void()> action);

// A spinner with "Loading…"; a dim sentence; the error's text with Retry.
std::unique_ptr<Gtk::Widget> loadingContent(const texts::AppLocalizations& texts);
std::unique_ptr<Gtk::Widget> dimContent(const std::string& text, const std::string& name);
std::unique_ptr<Gtk::Widget> errorContent(const texts::AppLocalizations& texts,
                                          const std::string& error, std::function<void()> retry);

}  // namespace cards::ui
