#pragma once
// The skeleton of a server page: the header with its title, way back and Refresh, a scrolled
// column with the page's body holder, the body made again on the next turn with the keyboard
// focus kept, the first load once the page has drawn, and the page's state observed for as long
// as the page stands. Refresh waits while a load runs, so a double press sends one load.
// A page gives its names, its reload, busy and observe queries, and builds its body.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "cards/ui/card_rebuild.h"
#include "cards/ui/page_start.h"
#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "common/ui/shell/page_header.h"

namespace cards::ui {

// The names and spacing of a page's parts.
struct ServerPageLayout {
  std::string name{};        // the page's own widget name
  std::string headerName{};  // empty: the page's name; the header's parts are named after it
  std::string title{};
  std::function<void()> onBack{};  // empty: no back button
  std::string refreshName{};
  std::string refreshLabel{};
  bool expand = true;  // the page fills the room it is given
  // The scrolled column around the body holder, and the holder itself.
  unsigned columnBorder = 12;
  int columnSpacing = 0;
  std::string bodyName{};  // empty: no name of its own
  unsigned bodyBorder = 16;
  int bodySpacing = 12;
  bool bodyExpands = true;
};

class ServerPage : public Gtk::Box {
 public:
  ~ServerPage() override;
  ServerPage(const ServerPage&) = delete;
  ServerPage& operator=(const ServerPage&) = delete;

  // What a page's state offers the skeleton.
  struct Cycle {
    std::function<void()> reload;
    // While true Refresh waits; empty: it never waits.
    std::function<bool()> busy{};
    // Observes the state; the subscription goes with the page.
    std::function<common::Subscription(std::function<void()>)> observe{};
  };

 protected:
  ServerPage(const texts::AppLocalizations& texts, ServerPageLayout layout);

  // At the end of the page's constructor, once its state stands: the state observed, the body
  // built, and the first load after the first frame. The body holder goes at the end of the
  // column unless the page placed it before.
  void begin(Cycle cycle);
  // The body holder at this point of the column, after what the page packed there before.
  void placeBody();

  // Fills `body` anew (the page removes what it held before, as it likes).
  virtual void buildBody(Gtk::Box& body) = 0;
  // How the focus goes back after a rebuild; by default to Refresh when its control is gone.
  virtual FocusReturn focusReturn();
  // The part whose focused control is kept over a rebuild; by default the body holder.
  virtual Gtk::Widget& focusRoot() { return body_; }

  // The body made again now, or on the next turn however often asked before.
  void rebuildNow();
  void scheduleRebuild() { rebuild_.schedule(); }
  // Refresh as a press does: nothing while a load runs.
  void refresh();

  common::ui::PageHeader& header() { return header_; }
  Gtk::Button& refreshButton() { return refresh_; }
  Gtk::ScrolledWindow& scroller() { return scroller_; }
  Gtk::Box& column() { return column_; }
  Gtk::Box& body() { return body_; }

 private:
  bool waiting() const { return cycle_.busy && cycle_.busy(); }

  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_;
  Gtk::Box body_;
  bool bodyExpands_;
  Cycle cycle_;
  DeferredRebuild rebuild_{[this] { rebuildNow(); }};
  common::Subscription changes_;
  PageStart start_;
};

}  // namespace cards::ui
