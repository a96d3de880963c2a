/*
 * Draws the seat plan page and the dialog that pays one platform invoice. A change in
 * SeatPlanState leads back to buildBody, which empties the box and shows the spinner, the error or
 * the plan; addFeeSection adds the billed part, whose buttons lead to showMembers and openPayment.
 * The payment dialog keeps its own PaymentState: its controls write into that state, and update()
 * copies the state's view back into the widgets. closed() drops that state while the widgets may
 * still exist, so the handlers that use it test it first.
 */
#include "billing/ui/platform/seat_plan_screen.h"

#include <charconv>
#include <utility>

#include "billing/platform/seat_plan_texts.h"
#include "billing/ui/page_lines.h"
#include "cards/ui/busy_indicator.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/modal_host.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_state.h"

namespace billing::ui {
namespace {

using nlohmann::json;
namespace t = seat_plan_texts;
namespace sp = seat_plan;

std::string word(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

Gtk::Button* button(const std::string& name, const std::string& label, bool filled) {
  auto* pressed = Gtk::make_managed<Gtk::Button>(label);
  pressed->set_name(name);
  if (filled) pressed->get_style_context()->add_class("suggested-action");
  return pressed;
}

}  // namespace

// Builds the widgets once; later changes only pass through update(). The title starts empty for
// that reason and gets its text from the state's view. With no destinations the network list and
// the amount button are never made, so network_ and amount_ stay null for the dialog's whole life.
PlatformPaymentDialog::PlatformPaymentDialog(common::ui::AppScope& scope,
                                             seat_plan::SeatPlanState& page, json invoice,
                                             const json& billing)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      language_(page.language()),
      frame_(account::ui::makeDialogFrame("platform_pay_dialog", "", 460)) {
  // The hooks capture the scope and the modal host, not this dialog, so a message or a close
  // coming from the state needs none of its widgets.
  auto* host = &scope.modals;
  state_ = std::make_unique<sp::PaymentState>(
      page, std::move(invoice), billing,
      sp::PaymentState::Hooks{
          .message =
              [&scope](const std::string& text) { account::ui::showAreaMessage(scope, text); },
          .close = [host] { host->close(); }});
  pack_start(*frame_.content, Gtk::PACK_SHRINK);
  auto& body = *frame_.body;
  frame_.title->set_line_wrap(true);
  if (state_->destinations().empty()) {
    body.pack_start(*textLine("platform_pay_no_networks", word(t::kNoNetworks, language_)),
                    Gtk::PACK_SHRINK);
  } else {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    const auto caption = word(t::kNetwork, language_);
    auto* label = Gtk::make_managed<Gtk::Label>(caption);
    network_ = Gtk::make_managed<Gtk::ComboBoxText>();
    network_->set_name("platform_pay_network");
    common::ui::nameCombo(*network_, caption);
    label->set_mnemonic_widget(*network_);
    std::vector<common::ui::ComboChoice> choices;
    for (const auto& destination : state_->destinations())
      choices.push_back({std::to_string(destination.id), destination.label});
    common::ui::setComboChoices(*network_, choices);
    // Selected before signal_changed is connected, so showing the state's own choice is not
    // reported back to it as a new one.
    if (state_->chosen()) network_->set_active_id(std::to_string(*state_->chosen()));
    network_->signal_changed().connect([this] {
      if (!state_) return;
      const std::string chosen = network_->get_active_id();
      std::int64_t id = 0;
      // The id counts only when the whole text is a number: "12" gives 12, while "12x" stops
      // before the end and is dropped. An empty id, which the combo returns when no row is active,
      // never reaches choose().
      const auto [end, problem] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), id);
      if (problem == std::errc() && end == chosen.data() + chosen.size() && !chosen.empty())
        state_->choose(id);
    });
    row->pack_start(*label, Gtk::PACK_SHRINK);
    row->pack_start(*network_, Gtk::PACK_EXPAND_WIDGET);
    body.pack_start(*row, Gtk::PACK_SHRINK);
    amount_ = button("platform_pay_amount", word(t::kShowAmount, language_), false);
    amount_->set_halign(Gtk::ALIGN_START);
    amount_->signal_clicked().connect([this] {
      if (state_) state_->requestQuote();
    });
    body.pack_start(*amount_, Gtk::PACK_SHRINK);
  }
  quote_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  // Keeps the show_all() calls on the dialog from revealing an empty quote; from here on update()
  // alone decides whether the box is visible.
  quote_->set_no_show_all(true);
  send_ = textLine("platform_pay_send", "");
  address_ = textLine("platform_pay_address", "");
  address_->set_selectable(true);
  // An address can be one long run without spaces, so it must be allowed to break between any two
  // characters; breaking at words would force the dialog wider.
  address_->set_line_wrap_mode(Pango::WRAP_CHAR);
  address_->override_font(Pango::FontDescription("monospace"));
  auto* copy = Gtk::make_managed<Gtk::Button>();
  copy->set_name("platform_pay_copy");
  copy->set_image_from_icon_name("edit-copy-symbolic", Gtk::ICON_SIZE_BUTTON);
  copy->set_tooltip_text(word(t::kAddressCopied, language_));
  copy->get_accessible()->set_name(word(t::kAddressCopied, language_));
  copy->set_valign(Gtk::ALIGN_CENTER);
  copy->signal_clicked().connect([this] {
    if (!state_) return;
    const auto address = state_->view().address;
    Gtk::Clipboard::get()->set_text(address);
    account::ui::showAreaMessage(scope_, word(t::kAddressCopied, language_));
  });
  auto* addressRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  addressRow->pack_start(*address_, Gtk::PACK_EXPAND_WIDGET);
  addressRow->pack_start(*copy, Gtk::PACK_SHRINK);
  valid_ = textLine("platform_pay_valid", "");
  const auto hashCaption = word(t::kHash, language_);
  auto* hashLabel = textLine("platform_pay_hash_label", hashCaption);
  hash_ = Gtk::make_managed<Gtk::Entry>();
  hash_->set_name("platform_pay_hash");
  hash_->get_accessible()->set_name(hashCaption);
  hash_->set_placeholder_text(hashCaption);
  hashLabel->set_mnemonic_widget(*hash_);
  hash_->signal_changed().connect([this] {
    if (state_) state_->setHash(hash_->get_text());
  });
  // The list's type is written out because labels, a box and an entry share no deducible pointer
  // type. Each part is shown on its own, since show_all() on the dialog stops at quote_ and would
  // leave the children hidden once the box appears.
  for (Gtk::Widget* part :
       std::initializer_list<Gtk::Widget*>{send_, addressRow, valid_, hashLabel, hash_}) {
    quote_->pack_start(*part, Gtk::PACK_SHRINK);
    part->show_all();
  }
  body.pack_start(*quote_, Gtk::PACK_SHRINK);
  auto* dismiss = account::ui::addDialogButton(
      frame_, "platform_pay_close", word(common::ui::control_texts::kClose, language_), false);
  dismiss->signal_clicked().connect([host] { host->close(); });
  submit_ = account::ui::addDialogButton(frame_, "platform_pay_submit", word(t::kSubmit, language_),
                                         true);
  submit_->set_no_show_all(true);
  submit_->signal_clicked().connect([this] {
    if (state_) state_->submit();
  });
  // Observed once the widgets exist, because update() writes to them without null checks except
  // for the two optional ones. show_all() comes before the first update(), which then sets what
  // depends on the state.
  changes_ = state_->observe([this] { update(); });
  show_all();
  update();
}

PlatformPaymentDialog::~PlatformPaymentDialog() = default;

// Copies the state's view into the widgets and may run any number of times. After closed() there
// is no state and it does nothing.
void PlatformPaymentDialog::update() {
  if (!state_) return;
  const auto view = state_->view();
  const bool idle = !state_->busy();
  frame_.title->set_text(view.title);
  if (network_) network_->set_sensitive(idle);
  if (amount_) amount_->set_sensitive(state_->canAsk());
  // The lines appear with sendLine, the submit button with quoteOpen. The two are separate: a view
  // with a line but no open quote still shows amount and address while offering nothing to submit.
  // Without a line the labels keep their old text, hidden with the box.
  quote_->set_visible(view.sendLine.has_value());
  if (view.sendLine) {
    send_->set_text(*view.sendLine);
    address_->set_text(view.address);
    valid_->set_text(view.validLine);
  }
  submit_->set_visible(view.quoteOpen);
  submit_->set_sensitive(state_->canSubmit());
}

// The base is built before language_, so the header texts ask the scope for the language
// themselves. state_ can use language_, which is declared ahead of it.
SeatPlanScreen::SeatPlanScreen(common::ui::AppScope& scope)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "seat_plan",
           .title = word(t::kTitle, common::ui::localizationsOf(scope).language()),
           .onBack = [&scope] { scope.navigator.pop(); },
           .refreshName = "seat_plan_refresh",
           .refreshLabel = word(t::kRefresh, common::ui::localizationsOf(scope).language())}),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session), language_,
             {.message = [&scope](const std::string& text) {
               account::ui::showAreaMessage(scope, text, /*replace=*/true);
             }}) {
  // Comes last, when state_ exists: all three hooks reach into it through `this`. `busy` reports a
  // load under way, and `observe` passes the base's listener on to the state.
  begin({.reload = [this] { state_.load(); },
         .busy = [this] { return state_.loading(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

SeatPlanScreen::~SeatPlanScreen() = default;

// Rebuilds from nothing: the three views are tried in the order loading, no plan, plan, and the
// first two return early. Loading comes first, so the spinner also covers a plan the state may
// still hold.
void SeatPlanScreen::buildBody(Gtk::Box& holder) {
  for (auto* child : holder.get_children()) holder.remove(*child);  // managed: gone
  if (state_.loading()) {
    auto* spinner = cards::ui::busyIndicator("seat_plan_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    holder.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    holder.show_all();
    return;
  }
  const auto* plan = state_.plan();
  if (!plan) {
    auto* text = textLine("seat_plan_error", state_.errorText().value_or(std::string()));
    text->set_justify(Gtk::JUSTIFY_CENTER);
    text->set_xalign(0.5);
    text->set_halign(Gtk::ALIGN_CENTER);
    text->set_valign(Gtk::ALIGN_CENTER);
    holder.pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    holder.show_all();
    return;
  }
  const auto zone = state_.zone();
  holder.pack_start(*textLine("seat_plan_intro", word(t::kIntro, language_)), Gtk::PACK_SHRINK);
  const auto seats = sp::seatCard(*plan, zone, language_);
  auto* seatCard = card(holder, "company_seat_plan_status");
  seatCard->pack_start(*heading("company_seat_plan_title", seats.title), Gtk::PACK_SHRINK);
  std::string lines;
  for (const auto& line : seats.lines) lines += (lines.empty() ? "" : "\n") + line;
  seatCard->pack_start(*textLine("company_seat_plan_lines", lines), Gtk::PACK_SHRINK);
  if (const auto* billing = sp::billedPlatform(*plan)) addFeeSection(*billing);
  holder.pack_start(*heading("seat_plan_history", word(t::kHistory, language_)), Gtk::PACK_SHRINK);
  const auto orders = sp::orderRows(*plan, zone, language_);
  if (orders.empty())
    holder.pack_start(*textLine("seat_plan_no_orders", word(t::kNoOrders, language_)),
                      Gtk::PACK_SHRINK);
  for (const auto& order : orders) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    row->set_name(order.key);
    row->pack_start(*textLine(order.key + "_title", order.title), Gtk::PACK_SHRINK);
    auto* subtitle = textLine(order.key + "_subtitle", order.subtitle);
    subtitle->get_style_context()->add_class("dim-label");
    row->pack_start(*subtitle, Gtk::PACK_SHRINK);
    holder.pack_start(*row, Gtk::PACK_SHRINK);
  }
  holder.show_all();
}

// Works from two forms of the same data: feeSection() gives the ready texts, while the raw
// `billing` supplies the invoice records the payment dialog needs. An optional part that is absent
// adds nothing.
void SeatPlanScreen::addFeeSection(const json& billing) {
  const auto section = sp::feeSection(billing, state_.zone(), language_);
  body().pack_start(*heading("platform_fee_heading", word(t::kFeeHeading, language_)),
                    Gtk::PACK_SHRINK);
  body().pack_start(*textLine("platform_fee_price", section.price), Gtk::PACK_SHRINK);
  if (section.overdue) {
    auto* overdue = card(body(), "platform_billing_overdue");
    overdue->get_parent()->get_style_context()->add_class("error");
    auto* text = textLine("platform_billing_overdue_text", *section.overdue);
    text->get_style_context()->add_class("error");
    overdue->pack_start(*text, Gtk::PACK_SHRINK);
  }
  if (section.thisMonth) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    row->set_name("platform_billing_this_month");
    row->pack_start(*textLine("platform_billing_this_month_text", *section.thisMonth),
                    Gtk::PACK_EXPAND_WIDGET);
    auto* members =
        button("platform_billing_this_month_members", word(t::kSeeMembers, language_), false);
    members->set_valign(Gtk::ALIGN_CENTER);
    members->signal_clicked().connect(
        [this, month = section.thisMonthMonth] { showMembers(month); });
    row->pack_start(*members, Gtk::PACK_SHRINK);
    body().pack_start(*row, Gtk::PACK_SHRINK);
  }
  if (section.annual) {
    auto* annual = card(body(), "platform_annual_fee");
    annual->pack_start(*heading("platform_annual_fee_title", section.annual->title),
                       Gtk::PACK_SHRINK);
    for (const auto& line : section.annualLines)
      annual->pack_start(*textLine(line.key, line.text), Gtk::PACK_SHRINK);
  }
  if (section.noInvoices)
    body().pack_start(*textLine("platform_fee_no_invoices", *section.noInvoices), Gtk::PACK_SHRINK);
  // Walks the raw list beside the finished rows. With an object, a null and another object in the
  // list, the first card takes index 0, and the second steps over index 1 and takes index 2. Were
  // the null not skipped, the second card's button would hand it to the payment dialog. A null
  // list has size 0, and the cards then get an empty object.
  const auto& invoices = common::memberOrNull(billing, "invoices");
  std::size_t index = 0;
  for (const auto& invoice : section.invoices) {
    // The cards follow the objects of the list one for one.
    while (index < invoices.size() && !invoices[index].is_object()) ++index;
    const json record = index < invoices.size() ? invoices[index++] : json::object();
    auto* column = card(body(), invoice.key);
    column->pack_start(*heading(invoice.key + "_title", invoice.title), Gtk::PACK_SHRINK);
    auto* status = textLine(invoice.key + "_status", invoice.status);
    if (invoice.overdue) status->get_style_context()->add_class("error");
    column->pack_start(*status, Gtk::PACK_SHRINK);
    if (invoice.note)
      column->pack_start(*textLine(invoice.key + "_note", *invoice.note), Gtk::PACK_SHRINK);
    auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    if (invoice.membersMonth) {
      auto* members = button("platform_invoice_members_" + invoice.reference,
                             word(t::kSeeMembers, language_), false);
      members->signal_clicked().connect(
          [this, month = *invoice.membersMonth] { showMembers(month); });
      actions->pack_start(*members, Gtk::PACK_SHRINK);
    }
    if (invoice.payable) {
      auto* pay =
          button("platform_invoice_pay_" + invoice.reference, word(t::kPay, language_), true);
      // `record` is this button's own copy and outlives the loop. The billing part is looked up
      // again at the click, since a reload may have replaced the plan; with no plan or no billed
      // platform left, the click does nothing.
      pay->signal_clicked().connect([this, record] {
        if (const auto* plan = state_.plan())
          if (const auto* current = sp::billedPlatform(*plan)) openPayment(record, *current);
      });
      actions->pack_start(*pay, Gtk::PACK_SHRINK);
    }
    if (!actions->get_children().empty()) column->pack_start(*actions, Gtk::PACK_SHRINK);
  }
}

// The answer may come after the page has gone. The callback holds only a weak reference to self_,
// which ends with the screen, so lock() then gives null and no dialog opens. `held` does not keep
// the screen alive; it shows that the screen still existed when the answer arrived.
void SeatPlanScreen::showMembers(const std::string& month) {
  state_.showMembers(month, [alive = std::weak_ptr<SeatPlanScreen*>(self_)](
                                const std::string& asked, std::vector<sp::PayingMember> members) {
    const auto held = alive.lock();
    if (!held) return;
    auto& screen = **held;
    const auto language = screen.language_;
    const ::texts::TextParam params[] = {{"month", asked}};
    auto frame = account::ui::makeDialogFrame(
        "platform_members_dialog",
        ::texts::fillPlaceholders(t::kMembersTitle.form(language), params), 420);
    frame.title->set_line_wrap(true);
    if (members.empty()) {
      frame.body->pack_start(*textLine("platform_members_none", word(t::kNoMembers, language)),
                             Gtk::PACK_SHRINK);
    } else {
      auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
      scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
      scroller->set_propagate_natural_height(true);
      scroller->set_max_content_height(420);
      auto* rows = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
      rows->set_name("platform_members_list");
      for (const auto& member : members) {
        auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
        row->pack_start(*textLine("platform_member_title", member.title), Gtk::PACK_SHRINK);
        auto* email = textLine("platform_member_email", member.email);
        email->get_style_context()->add_class("dim-label");
        row->pack_start(*email, Gtk::PACK_SHRINK);
        rows->pack_start(*row, Gtk::PACK_SHRINK);
      }
      common::ui::addScrolled(*scroller, *rows);
      frame.body->pack_start(*scroller, Gtk::PACK_SHRINK);
    }
    auto* host = &screen.scope_.modals;
    auto* dismiss = account::ui::addDialogButton(
        frame, "platform_members_close", word(common::ui::control_texts::kClose, language), false);
    dismiss->signal_clicked().connect([host] { host->close(); });
    frame.content->show_all();
    host->present(common::ui::ModalKind::Dialog, std::move(frame.content));
  });
}

// Does nothing without a signed-in session. The raw pointer is taken before the dialog moves into
// the host, and the closing callback uses it to drop the payment state; the host must therefore
// still hold the dialog when it calls back. Any closing result is ignored, as submitting runs
// through the state.
void SeatPlanScreen::openPayment(const json& invoice, const json& billing) {
  if (!state_.signedIn()) return;
  auto dialog = std::make_unique<PlatformPaymentDialog>(scope_, state_, invoice, billing);
  auto* shown = dialog.get();
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(dialog),
                        [shown](std::optional<std::string>) { shown->closed(); });
}

}  // namespace billing::ui
