#pragma once
// The MACD Shadow Books card: the title row (embedded form), the header with the view switch,
// the filters, the window and the search (folded into a bar below 600), "Last refreshed", and
// the body: a spinner or Retry before the first answer, else the book or trade table of the
// current page with its pager. A view over its ShadowBooksCardState, built again (once a turn,
// the focus and the search's cursor kept) after every change of it. Main-loop thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/macd/shadow/shadow_books_state.h"
#include "analytics/macd/shadow/shadow_cells.h"
#include "cards/ui/card_rebuild.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace macd::ui {

class ShadowBooksCard : public Gtk::Box {
 public:
  struct Hosting {
    // None: no "Open full screen" (the full-screen copy).
    std::function<void(ShadowBooksViewState)> onOpenFullScreen{};
    bool fullScreen = false;
    std::optional<double> cardHeight{};
  };

  // Starts `state` when it has not started yet.
  ShadowBooksCard(common::ui::AppScope& scope, Hosting hosting,
                  std::shared_ptr<ShadowBooksCardState> state);
  ~ShadowBooksCard() override;

  ShadowBooksCardState& state() { return *state_; }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void rebuildNow();
  void rebuild();
  Gtk::Widget* titleRow();
  Gtk::Widget* header(std::size_t visibleRows);
  Gtk::Widget* filterControls();
  Gtk::Widget* filterDropdown(ShadowFilter filter, const std::vector<ShadowChoice>& choices,
                              const std::string& current);
  Gtk::Widget* body(const std::vector<ShadowRow>& rows);
  Gtk::Widget* table(const std::vector<ShadowRow>& rows, const ShadowPage& page);
  Gtk::Widget* pager(const ShadowPage& page);
  Gtk::Widget* bookCell(const ShadowRow& row);
  std::string text(const ::texts::TextRow& row) const;
  ::texts::Language language() const;
  void later(std::function<void()> action);

  common::ui::AppScope& scope_;
  Hosting hosting_;
  std::shared_ptr<ShadowBooksCardState> state_;
  std::unique_ptr<Gtk::Widget> content_;
  Gtk::ScrolledWindow* tableScroller_ = nullptr;
  double tableScroll_ = 0;
  int scrollResets_ = 0;
  std::string searchText_;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  common::Subscription changes_;
  cards::ui::DeferredRebuild later_{[this] { rebuildNow(); }};
  common::LifetimeToken lifetime_;
};

}  // namespace macd::ui
