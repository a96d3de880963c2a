/*
 * Draws one receipt page from ReceiptState. The constructor hands the page base its load, busy and
 * observe hooks; buildBody then turns the state into a spinner, an error text or the receipt
 * itself, with its rows, an optional explorer button and the credit notes. Nothing from an earlier
 * body is kept, so what a button needs later is copied into its handler.
 */
#include "billing/ui/receipt_screen.h"

#include <utility>

#include "billing/membership_texts.h"
#include "billing/premium_card_texts.h"
#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_state.h"

namespace billing::ui {
namespace {

namespace mt = membership_texts;
namespace t = premium_card_texts;

// Breaks inside a word when it has to, so a long value without spaces still fits the width.
Gtk::Label* plainLabel(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_xalign(0);
  return label;
}

}  // namespace

// The base is built first, so the header texts fetch the language from the scope. state_ is
// declared after language_ and thus finds it set.
ReceiptScreen::ReceiptScreen(common::ui::AppScope& scope, std::string reference, OpenUrl openUrl)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "premium_receipt",
           .title = std::string(t::kReceipt.form(common::ui::localizationsOf(scope).language())),
           .onBack = [&scope] { scope.navigator.pop(); },
           .refreshName = "premium_receipt_refresh",
           .refreshLabel =
               std::string(mt::kRefresh.form(common::ui::localizationsOf(scope).language())),
           .bodySpacing = 8}),
      language_(common::ui::localizationsOf(scope).language()),
      openUrl_(std::move(openUrl)),
      state_(core::SessionApi(scope.states.session), std::move(reference), language_) {
  begin({.reload = [this] { state_.load(); },
         // A receipt of a session that is gone is never asked for again.
         .busy = [this] { return state_.loading() || state_.expired(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

ReceiptScreen::~ReceiptScreen() = default;

void ReceiptScreen::buildBody(Gtk::Box& holder) {
  for (auto* child : holder.get_children()) holder.remove(*child);  // managed: gone
  // Tested before the receipt, so a reload shows the spinner even if the state still holds the
  // last one.
  if (state_.loading()) {
    auto* spinner = cards::ui::busyIndicator("premium_receipt_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    holder.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    holder.show_all();
    return;
  }
  const auto* receipt = state_.receipt();
  if (!receipt) {
    auto* text = plainLabel("premium_receipt_error", state_.errorText().value_or(std::string()));
    text->set_justify(Gtk::JUSTIFY_CENTER);
    text->set_xalign(0.5);
    holder.pack_start(*text, Gtk::PACK_SHRINK);
    holder.show_all();
    return;
  }
  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_name("premium_receipt_rows");
  grid->set_column_spacing(16);
  grid->set_row_spacing(6);
  // Counts grid rows from 0: the third line puts its label at column 0 and its value at column 1
  // of row 2.
  int row = 0;
  for (const auto& line : receipt->rows) {
    auto* label = plainLabel(line.key + "_label", line.label);
    label->get_style_context()->add_class("dim-label");
    auto* value = plainLabel(line.key, line.value);
    value->set_selectable(true);
    value->set_hexpand(true);
    grid->attach(*label, 0, row);
    grid->attach(*value, 1, row);
    ++row;
  }
  holder.pack_start(*grid, Gtk::PACK_SHRINK);
  if (receipt->explorer) {
    auto* explorer =
        Gtk::make_managed<Gtk::Button>(std::string(t::kReceiptExplorer.form(language_)));
    explorer->set_name("premium_receipt_explorer");
    explorer->set_halign(Gtk::ALIGN_START);
    // The url is copied because `receipt` points into the state, which may change before the
    // click. With no openUrl_ the click does nothing, as calling an empty std::function would
    // throw.
    explorer->signal_clicked().connect([this, url = *receipt->explorer] {
      if (openUrl_) openUrl_(url, [](bool) {});
    });
    holder.pack_start(*explorer, Gtk::PACK_SHRINK);
  }
  auto* heading = plainLabel("premium_receipt_credit_notes",
                             std::string(t::kReceiptCreditNotes.form(language_)));
  heading->get_style_context()->add_class("title-4");
  heading->set_margin_top(8);
  holder.pack_start(*heading, Gtk::PACK_SHRINK);
  if (receipt->creditNotes.empty())
    holder.pack_start(*plainLabel("premium_receipt_no_credit_notes",
                                  std::string(t::kReceiptNoCreditNotes.form(language_))),
                      Gtk::PACK_SHRINK);
  // Names count from 0, so two notes end in 0 and 1; with none, the loop adds nothing and the line
  // above stands alone.
  for (std::size_t i = 0; i < receipt->creditNotes.size(); ++i)
    holder.pack_start(
        *plainLabel("premium_receipt_credit_note_" + std::to_string(i), receipt->creditNotes[i]),
        Gtk::PACK_SHRINK);
  holder.show_all();
}

}  // namespace billing::ui
