#pragma once
// The side panel beside the wide chart: the member's coins with live price and change (a row
// switches the chart), the chart coin's figures, its order book and its latest trades. The panel
// holds the live streams it shows (the price hub's subscription, the coin's depth stream and
// trade feed) for as long as it exists. Price messages are drawn once per frame however many
// arrive; the book and the trades are drawn from their streams every 500 ms.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtkmm.h>

#include "chart/model/local_time_zone.h"
#include "chart/ui/once_per_frame.h"
#include "chart/watch/side_panel_sections.h"
#include "chart/watch/watch_list.h"
#include "common/texts/language.h"
#include "market_data/streams/watch_panel_streams.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}

namespace chart::ui {

// Given by the chart on every rebuild.
struct WatchListSettings {
  std::vector<std::string> coins;     // the answer's offered symbols
  std::optional<std::string> symbol;  // the chart's
  std::vector<std::string> tabCoins;  // the tab keys without "~"
  std::function<void(const std::string&)> pick;
  std::function<void()> hide;
};

// Where the panel's data comes from; empty members take the run's shared objects.
struct WatchListSources {
  std::shared_ptr<market_data::LivePriceStreamHub> hub;
  market_data::DepthStreamManager* depth = nullptr;
  market_data::AggTradeStreamManager* trades = nullptr;
  platform::PreferenceStore* preferences = nullptr;  // none: nothing is stored
  std::shared_ptr<platform::Clock> clock;            // none: the GLib clock
  std::string timeZone = "UTC";                      // the member's
};

class OrderBookCanvas;
class TradesCanvas;

class WatchListPanel : public Gtk::Box {
 public:
  static constexpr std::chrono::milliseconds kRepaintPeriod{500};
  static constexpr std::chrono::milliseconds kReorderPeriod{250};

  WatchListPanel(WatchListSettings settings, texts::Language language, WatchListSources sources);
  ~WatchListPanel() override;

  // New settings: the hub subscription follows; a new symbol swaps the held streams.
  void update(WatchListSettings settings);

  bool expanded() const { return expanded_; }
  const WatchListSort& sort() const { return sort_; }
  void toggleWatchListSort(WatchListSortKey column);
  void toggleWatchListExpanded();

  // What is drawn, for tests: the rows in order, the selected coin, the book and the trades.
  const std::vector<WatchRowView>& shownRows() const { return rows_; }
  const SelectedCoinView& shownSelectedCoin() const { return selected_; }
  const OrderBookView& shownBook() const;
  const std::vector<TradeRowView>& shownTrades() const;
  int shownRowLimit() const { return rowLimit_; }
  // Watch-list refreshes so far: one per frame at most, however many messages came.
  int watchRefreshes() const { return watchRefreshes_; }
  const market_data::WatchPanelStreams& streams() const { return *streams_; }

 private:
  class RowFace;
  struct Row {
    RowFace* face = nullptr;               // the row's button, painting its own face
    Glib::RefPtr<Atk::Object> accessible;  // kept: asking the widget for it each time costs
    std::string coin;                      // the coin the slot shows now
  };
  struct SortCell {
    WatchListSortKey column = WatchListSortKey::symbol;
    Gtk::Button* button = nullptr;
    Gtk::Label* text = nullptr;
    Gtk::Image* icon = nullptr;
  };

  void buildFrame();
  void buildHeader();
  void paintHeader();
  void placeBody();
  void rebuildRowWidgets();
  void hubChanged();
  void refreshWatch();
  void refreshStreams();
  void measureBody();
  std::optional<market_data::TickerQuote> quoteOf(const std::string& symbol) const;
  market_data::WatchPanelConfig streamConfig() const;

  WatchListSettings settings_;
  texts::Language language_;
  WatchListSources sources_;
  market_data::DepthStreamManager& depth_;
  market_data::AggTradeStreamManager& trades_;
  LocalTimeZone zone_;
  std::unique_ptr<market_data::WatchPanelStreams> streams_;
  bool expanded_ = false;
  WatchListSort sort_;
  int rowLimit_ = 10;
  std::optional<int> bookLevels_;  // collapsed: from the height left; expanded: from its box
  std::vector<WatchRowView> rows_;
  std::vector<size_t> order_;  // the shown order, as positions in the coin list
  WatchRowCache rowCache_;     // emptied with the coin list
  // Per coin of the list: the hub's form, and its quote in the hub once there (the hub never
  // removes one, so the entry stays valid); likewise rebuilt with the coin list.
  struct CoinSource {
    std::string hubKey;
    const market_data::TickerQuote* quote = nullptr;
  };
  std::vector<CoinSource> coinSources_;
  SelectedCoinView selected_;
  int watchRefreshes_ = 0;
  bool watchDirty_ = false;
  OncePerFrame watchFrame_{*this, [this] {
                             if (watchDirty_) refreshWatch();
                           }};
  platform::Timer repaintTimer_;
  platform::Timer reorderTimer_;
  std::chrono::system_clock::time_point lastSort_{};
  bool orderNow_ = true;
  bool unsorted_ = false;  // a quote moved since the last sort
  common::Subscription hubChanges_;
  sigc::connection relayout_;

  Gtk::Box titleRow_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Label title_;
  Gtk::Button expand_;
  Gtk::Button hide_;
  Gtk::Box body_{Gtk::ORIENTATION_VERTICAL};
  Gtk::ScrolledWindow panelScroll_;  // the expanded body
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 12};
  // The watch list: the hint without coins, else the header and the rows.
  Gtk::Box listSection_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Label noCoins_;
  Gtk::Box listHeader_{Gtk::ORIENTATION_HORIZONTAL};
  SortCell sortCells_[3];
  Gtk::ScrolledWindow listScroll_;  // the collapsed list's own scrolling
  Gtk::Box rowsBox_{Gtk::ORIENTATION_VERTICAL};
  std::vector<Row> rowWidgets_;
  // The selected coin.
  Gtk::Box selectedSection_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Label selectedSymbol_;
  Gtk::Label selectedPrice_;
  Gtk::Label selectedChange_;
  Gtk::Box statsRow_{Gtk::ORIENTATION_HORIZONTAL};
  Gtk::Label statValues_[3];
  // The order book and the latest trades.
  Gtk::Box bookSection_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Stack bookStack_;
  Gtk::Label bookWaiting_;
  std::unique_ptr<OrderBookCanvas> book_;
  Gtk::Box tradesSection_{Gtk::ORIENTATION_VERTICAL};
  Gtk::Stack tradesStack_;
  Gtk::Label tradesWaiting_;
  Gtk::ScrolledWindow tradesScroll_;
  std::unique_ptr<TradesCanvas> tradesCanvas_;
};

}  // namespace chart::ui
