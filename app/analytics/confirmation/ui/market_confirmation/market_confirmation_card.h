#pragma once
// The Market Confirmation Insights card: its header row (title and subtitle, guide, list/grid,
// legend toggle, "Open full screen" where the host offers it, Refresh) unless framed, then the
// view switch, in Candidates the counting chips and the "Filter and sort" block, the legend
// strip, the Summary or Candidates view and the disclaimer. A thin view over
// MarketConfirmationLoad: redrawn from its state after every change (after the change's own
// handler), keeping the control the keyboard was on, the list's scroll and the opened rows.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/market_confirmation/market_confirmation_load.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_filter_sheet.h"
#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "cards/ui/card_rebuild.h"
#include "common/card_layouts.h"
#include "common/lifetime_token.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/shell/app_scope.h"

namespace confirmation::ui {

// Items of the Candidates list made at first and at each scroll near its end.
inline constexpr std::size_t kCandidatesBatch = 8;

class MarketConfirmationCard : public Gtk::Box {
 public:
  struct Hosting {
    common::CardLayouts& layouts;                      // the list/grid choice of the card's list
    platform::PreferenceStore* preferences = nullptr;  // the legend flag and the view
    cards::LinkedCoinService* linkedCoin = nullptr;
    cards::SharedSymbolSelection* sharedSymbol = nullptr;
    std::function<void(bool)> onLoadingChanged{};
    std::function<void(MarketConfirmationConfig)> onOpenFullScreen{};
    bool framed = false;  // the page shows the title and Refresh: no header row
    int refreshGeneration = 0;
  };

  MarketConfirmationCard(common::ui::AppScope& scope, Hosting hosting,
                         const MarketConfirmationConfig& config);
  ~MarketConfirmationCard() override;

  MarketConfirmationLoad& load() { return *load_; }
  // Expires with the card.
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }
  void setRefreshGeneration(int generation);
  // The narrow card's full controls.
  void openFilterSheet();
  // The filter bar's coin (the load's pick: normalised, shared, linked).
  void selectConfirmationSymbol(const std::string& symbol);

 private:
  void applySheet(ConfirmationSheetValues values);
  void redraw();
  void replaceContent();
  Gtk::Widget* header();
  Gtk::Widget* body();
  Gtk::Widget* loadState();
  Gtk::Widget* summaryView();
  Gtk::Widget* candidatesView();
  Gtk::Widget* filterBar();
  Gtk::Widget* dropdown(const std::string& key, const std::string& label,
                        std::vector<std::pair<std::string, std::string>> entries,
                        const std::string& value, double maximum,
                        std::function<void(const std::string&)> chosen);
  Gtk::Widget* disclaimer();
  bool narrow() const;
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::unique_ptr<MarketConfirmationLoad> load_;
  common::ColorSet colors_;
  std::set<std::string> expanded_;  // the opened rows, by key
  std::uint64_t changes_ = 0;       // every change of the load; the list's items check it
  bool drawnNarrow_ = false;
  Gtk::ScrolledWindow* list_ = nullptr;
  std::unique_ptr<Gtk::Widget> content_;
  // Never inside the handler or the layout that changed the state.
  cards::ui::DeferredRebuild later_{[this] { redraw(); }};
  sigc::connection sizeWatch_;
  sigc::connection firstShown_;
  common::Subscription loadChanges_;
  common::LifetimeToken lifetime_;
  std::unique_ptr<common::ui::ColorScopeDependency> colours_;
};

}  // namespace confirmation::ui
