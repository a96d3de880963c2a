#pragma once
// The dashboard's server cards (the Market Brief is the confirmation subsystem's, on this frame
// too). They share one frame (ServerCardFrame: the card's header row
// with "Open full screen" where the section has a page of its own and Refresh, a spinner in its
// place while a quiet refresh runs) and one way to show server values (valuesTable, through the
// tables' column labels and value formats). Each card follows its load and fills its content again
// on every change, keeping its header, so the control a keyboard user is on keeps the focus.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/app_localizations.h"
#include "dashboard/loaders/trading_loads.h"

namespace dashboard::ui {

class ServerCardFrame : public Gtk::Frame {
 public:
  struct Config {
    std::string id;
    Gtk::Box* header = nullptr;  // managed; Refresh and the full-screen button join its end
    std::function<void()> refresh;
    std::function<void()> openFullScreen;
    bool fillContent = false;  // the content takes the height the frame is given
  };
  ServerCardFrame(const texts::AppLocalizations& texts, Config config);

  void setRefreshing(bool refreshing);
  void setContent(std::unique_ptr<Gtk::Widget> content);
  Gtk::Box& column() { return column_; }

 private:
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 8};
  Gtk::Spinner spinner_;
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

// Rows of server values under their columns' labels (at most 50 rows and 6 columns).
std::unique_ptr<Gtk::Widget> valuesTable(const texts::AppLocalizations& texts,
                                         const std::vector<nlohmann::json>& rows,
                                         const std::vector<std::string>& columns,
                                         const std::string& name);
// The columns shown for rows: the preferred ones present, then the others, scalar values only.
std::vector<std::string> tableColumns(const std::vector<nlohmann::json>& rows,
                                      const std::vector<std::string>& preferred,
                                      std::size_t limit = 6);

// The daily report (`openTrades` false) or the open trades of TradingLoads.
class TradingCard : public ServerCardFrame {
 public:
  TradingCard(const texts::AppLocalizations& texts, TradingLoads& loads, bool openTrades,
              Gtk::Box* header);

 private:
  void update();

  const texts::AppLocalizations& texts_;
  TradingLoads& loads_;
  bool openTrades_;
  common::Subscription changes_;
};

}  // namespace dashboard::ui
