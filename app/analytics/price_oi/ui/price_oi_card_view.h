#pragma once
// The Price / OI Insights card: inline its header (title, "How to read", the legend toggle in the
// Line chart, "Open full screen", Refresh or its progress sign, "Remove widget") above a body of
// the host's height; on the full-screen page the body alone. The body holds the view choice, the
// "Filter and sort" block, in the coin's views the collection strips and the "Last refreshed" line,
// then the view. Made again (once a turn, the focus kept) after every change of its PriceOiCard and
// when its width crosses a layout step. Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include <gtkmm.h>

#include "analytics/price_oi/price_oi_card.h"
#include "cards/ui/card_view.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace price_oi::ui {

class PriceOiCardView : public cards::ui::CardView {
 public:
  struct Hosting {
    bool standalone = false;                // the full-screen page: the body alone
    std::optional<double> availableHeight;  // the host's height for the card
    std::function<void()> onOpenFullScreen;
    std::function<void()> onRemove;
  };

  // Starts `card` when it has not started yet.
  PriceOiCardView(common::ui::AppScope& scope, Hosting hosting, std::shared_ptr<PriceOiCard> card);
  ~PriceOiCardView() override;

  PriceOiCard& card() { return *card_; }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  static Config frameConfig(common::ui::AppScope& scope, PriceOiCardView* view,
                            const Hosting& hosting);
  void rebuild() override;
  std::unique_ptr<Gtk::Widget> content();
  Gtk::Widget* viewChoice();
  Gtk::Widget* filterBar();
  Gtk::Widget* strip(const std::string& key, const char* icon, const std::string& text,
                     const std::optional<std::string>& synchronised);
  Gtk::Widget* legendBlock();
  Gtk::Widget* chartLegend();
  Gtk::Widget* viewBody();
  Gtk::Widget* overview();
  std::string text(const ::texts::TextRow& row) const;
  double contentWidth() const;

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<PriceOiCard> card_;
  Gtk::Box* legendToggle_ = nullptr;  // in the header's actions; its button in the Line chart
  double width_ = 0;                  // the body's width as last laid out
  std::tuple<bool, int, bool> layoutStep_{};
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace price_oi::ui
