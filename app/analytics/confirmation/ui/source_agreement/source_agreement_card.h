#pragma once
// The Source Agreement card: per coin what each evidence source says within a window, with the
// filter block (coin, sort, window), the legend strip with the market's three counts and a
// card per coin. Inline it stands in its own frame with its header (guide, list or grid, legend,
// full screen, Refresh); on the full-screen page the page draws those. A thin view over
// SourceAgreementLoad, drawn again after every change; the control that had the keyboard focus
// has it again afterwards.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/source_agreement/source_agreement_load.h"
#include "cards/card_host.h"
#include "cards/shared_symbol_selection.h"
#include "cards/ui/card_view.h"
#include "common/lifetime_token.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/shell/app_scope.h"

namespace confirmation::ui {

class SourceAgreementCard : public cards::ui::CardView {
 public:
  // The host's services give the store, the layouts, the linked coin and the confirmation
  // family's shared coin (the card's own without one).
  SourceAgreementCard(common::ui::AppScope& scope, cards::CardHost host);

  SourceAgreementLoad& load() { return *load_; }
  // The host's counter: a new value reloads once.
  void setRefreshGeneration(std::int64_t generation) { load_->setRefreshGeneration(generation); }
  // Expires with the card.
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 private:
  static Config frameConfig(common::ui::AppScope& scope, SourceAgreementCard* card,
                            const cards::CardHost& host);
  bool framed() const { return host_.mode != cards::CardMode::Inline; }
  void rebuild() override;
  // `work` after the handler of the control that asked: it may make that control again.
  void later(std::function<void()> work) { cards::ui::afterThisHandler(*this, std::move(work)); }
  std::string text(const ::texts::TextRow& row) const;
  std::unique_ptr<Gtk::Widget> content();
  Gtk::Widget* filterBlock();
  Gtk::Widget* legendStrip();
  Gtk::Widget* body();
  std::unique_ptr<Gtk::Widget> coinCard(const SourceAgreementRow& row);
  common::SelectorOptions symbolOptions();

  common::ui::AppScope& scope_;
  cards::CardHost host_;
  common::CardLayouts* layouts_;
  cards::SharedSymbolSelection ownSelection_;  // when the host shares none
  std::unique_ptr<SourceAgreementLoad> load_;
  Gtk::Box* legendToggleSlot_ = nullptr;  // in the header
  bool narrow_ = false;
  // The filter block is kept while what it shows stays the same, and while its sheet is open.
  std::unique_ptr<common::ui::CollapsibleControlsPanel> filters_;
  std::string filtersSignature_;
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace confirmation::ui
