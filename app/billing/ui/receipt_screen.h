#pragma once
// "Receipt": a paid invoice's receipt over the membership page, loaded once it has drawn, with
// the loading and error views of a server page and Refresh in its header; Back returns. Another
// session's arrival clears it for good.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "billing/receipt.h"
#include "cards/ui/server_page.h"
#include "common/ui/shell/app_scope.h"

namespace billing::ui {

class ReceiptScreen : public cards::ui::ServerPage {
 public:
  // `openUrl`: the explorer page in the browser; `done(false)` when it could not.
  using OpenUrl = std::function<void(const std::string& url, std::function<void(bool)> done)>;
  ReceiptScreen(common::ui::AppScope& scope, std::string reference, OpenUrl openUrl);
  ~ReceiptScreen() override;

  ReceiptState& state() { return state_; }

 private:
  void buildBody(Gtk::Box& holder) override;

  ::texts::Language language_;
  OpenUrl openUrl_;
  ReceiptState state_;
};

}  // namespace billing::ui
