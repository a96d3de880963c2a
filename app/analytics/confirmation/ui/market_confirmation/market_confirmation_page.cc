/*
 * Stacks a bar with Back, a title and a refresh slot above a MarketConfirmationCard that is told
 * it is framed. A press on Refresh and an outside call both go through refresh(), which raises the
 * page's generation and passes it to the card. The flag refreshing_ decides what showRefreshing()
 * puts in the slot, so it has to be set before that call.
 */
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_page.h"

#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "common/ui/controls/shared_control_texts.h"

namespace confirmation::ui {

namespace ct = card_texts;

MarketConfirmationPage::MarketConfirmationPage(common::ui::AppScope& scope,
                                               common::CardLayouts& layouts,
                                               platform::PreferenceStore* preferences,
                                               cards::LinkedCoinService* linkedCoin,
                                               const std::string& symbol)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope) {
  set_name("market-confirmation-page");
  const auto& texts = common::ui::localizationsOf(scope);
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  bar->set_border_width(8);
  auto* back = Gtk::make_managed<Gtk::Button>();
  back->set_name("market-confirmation-page-back");
  back->set_image_from_icon_name("go-previous-symbolic", Gtk::ICON_SIZE_BUTTON);
  back->set_relief(Gtk::RELIEF_NONE);
  back->get_accessible()->set_name(std::string(texts.text(common::ui::control_texts::kBack)));
  back->signal_clicked().connect([this] { scope_.navigator.pop(); });
  bar->pack_start(*back, Gtk::PACK_SHRINK);
  auto* title = Gtk::make_managed<Gtk::Label>();
  // The title goes in as markup, so it is escaped first: a translated title with "&" or "<" would
  // otherwise fail to parse.
  title->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(ct::kTitle))) +
                    "</b>");
  title->set_xalign(0);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  bar->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  refreshButton_.set_name("market-confirmation-page-refresh");
  refreshButton_.set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  refreshButton_.set_relief(Gtk::RELIEF_NONE);
  refreshButton_.set_tooltip_text(std::string(texts.text(ct::kRefresh)));
  refreshButton_.get_accessible()->set_name(std::string(texts.text(ct::kRefresh)));
  refreshButton_.signal_clicked().connect([this] { refresh(); });
  spinner_.set_size_request(20, 20);
  // Both children stay in the stack for the life of the page, and showRefreshing() picks one by
  // these names, so the strings must match the ones there.
  refreshSlot_.add(refreshButton_, "refresh");
  refreshSlot_.add(spinner_, "refreshing");
  bar->pack_start(refreshSlot_, Gtk::PACK_SHRINK);
  pack_start(*bar, Gtk::PACK_SHRINK);

  MarketConfirmationCard::Hosting hosting{layouts};
  hosting.preferences = preferences;
  hosting.linkedCoin = linkedCoin;
  hosting.framed = true;
  hosting.refreshGeneration = generation_;
  // The card stays owned by card_; the managed frame below merely contains it.
  card_ = std::make_unique<MarketConfirmationCard>(scope, std::move(hosting),
                                                   confirmationPageConfig(symbol));
  auto* surface = Gtk::make_managed<Gtk::Frame>();
  surface->set_name("market-confirmation-page-card");
  surface->set_shadow_type(Gtk::SHADOW_NONE);
  surface->get_style_context()->add_class("card");
  surface->set_border_width(8);
  surface->add(*card_);
  pack_start(*surface, Gtk::PACK_EXPAND_WIDGET);
  // Shown before showRefreshing() runs, because a Gtk::Stack does not switch to a child that is
  // itself hidden.
  show_all();
  showRefreshing();
}

void MarketConfirmationPage::refresh() {
  // A call during the hold is dropped, not queued: the generation keeps its value and the card
  // hears nothing.
  if (refreshing_) return;
  refreshing_ = true;
  ++generation_;
  card_->setRefreshGeneration(generation_);
  showRefreshing();
  // The hold is a fixed time and is not tied to the end of the load, so the button can come back
  // while the card is still loading.
  hold_ = scope_.clock.after(kPageRefreshHold, [this] {
    refreshing_ = false;
    showRefreshing();
  });
}

void MarketConfirmationPage::showRefreshing() {
  if (refreshing_) {
    spinner_.start();
    refreshSlot_.set_visible_child("refreshing");
  } else {
    spinner_.stop();
    refreshSlot_.set_visible_child("refresh");
  }
}

}  // namespace confirmation::ui
