/*
 * Builds two light pages that My Coins can push: a titled screen with one explanatory sentence,
 * and a "not ready" page extended with a read-only symbol field. Both take their texts from the
 * scope and hand `onBack` on to the page they build. Neither sends a request; the screen just
 * keeps the client it was given.
 */
#include "dashboard/ui/my_coins/member_coins_screen.h"

#include <utility>

#include "common/ui/shell/page_header.h"
#include "dashboard/my_coins/my_coins_texts.h"

namespace dashboard::ui {
namespace {

namespace tx = dashboard::my_coins::texts_of;

Gtk::Label* sentence(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_xalign(0);
  label->set_margin_start(24);
  label->set_margin_end(24);
  return label;
}

}  // namespace

MemberCoinsScreen::MemberCoinsScreen(common::ui::AppScope& scope, core::ApiClient client,
                                     std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), client_(std::move(client)) {
  set_name("member-coins-screen");
  const auto& texts = common::ui::localizationsOf(scope);
  auto* header = Gtk::make_managed<common::ui::PageHeader>("member-coins", std::move(onBack));
  header->setTitle(std::string(texts.text(tx::kMemberCoins)), texts);
  pack_start(*header, Gtk::PACK_SHRINK);
  pack_start(*sentence(std::string(texts.text(tx::kMemberCoinsNote))), Gtk::PACK_SHRINK);
  show_all_children();
}

std::unique_ptr<Gtk::Widget> coinRequestStandIn(common::ui::AppScope& scope,
                                                std::optional<std::string> symbol,
                                                std::function<void()> onBack) {
  const auto& texts = common::ui::localizationsOf(scope);
  auto page = common::ui::notReadyPage(
      "coin-request-stand-in", std::string(texts.text(tx::kRequestCoin)), texts, std::move(onBack));
  // The helper returns a plain widget, so the field is added only if the page turns out to be a
  // box; otherwise the page is returned without it.
  auto* box = dynamic_cast<Gtk::Box*>(page.get());
  if (box) {
    // The typed symbol is kept, as the screen will prefill it.
    auto* field = Gtk::make_managed<Gtk::Entry>();
    field->set_name("coin-request-symbol");
    // With no symbol the field stays empty, which leaves room for the placeholder hint.
    field->set_text(symbol.value_or(""));
    field->set_placeholder_text(std::string(texts.text(tx::kFieldHint)));
    field->get_accessible()->set_name(std::string(texts.text(tx::kColumnSymbol)));
    field->set_editable(false);
    field->set_margin_start(24);
    field->set_margin_end(24);
    field->set_halign(Gtk::ALIGN_START);
    box->pack_start(*field, Gtk::PACK_SHRINK);
  }
  // The field was added after the page was built, so the whole tree is shown again here.
  page->show_all();
  return page;
}

}  // namespace dashboard::ui
