#pragma once
// "Receipt": a paid invoice's receipt over the membership page, loaded once it has drawn, with
// the loading and error views of a server page and Refresh in its header; Back returns.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "billing/receipt.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/page_start.h"

namespace billing::ui {

class ReceiptScreen : public account::ui::AccountAreaPage {
 public:
  // `openUrl`: the explorer page in the browser; `done(false)` when it could not.
  using OpenUrl = std::function<void(const std::string& url, std::function<void(bool)> done)>;
  ReceiptScreen(common::ui::AppScope& scope, std::string reference, OpenUrl openUrl);
  ~ReceiptScreen() override;

  ReceiptState& state() { return state_; }

 private:
  void render();
  void replaceBody();

  ::texts::Language language_;
  OpenUrl openUrl_;
  ReceiptState state_;
  Gtk::Button reload_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 8};
  cards::ui::DeferredRebuild rebuild_{[this] { render(); }};
  common::Subscription changes_;
  cards::ui::PageStart start_;
};

}  // namespace billing::ui
