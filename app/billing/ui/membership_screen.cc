#include "billing/ui/membership_screen.h"

#include <charconv>
#include <string>
#include <utility>

#include "billing/membership_texts.h"
#include "billing/premium_records.h"
#include "cards/ui/busy_indicator.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_state.h"

namespace billing::ui {
namespace {

using nlohmann::json;
namespace t = membership_texts;

Gtk::Label* textLine(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

Gtk::Label* heading(const std::string& name, const std::string& text) {
  auto* label = textLine(name, text);
  label->get_style_context()->add_class("title-4");
  return label;
}

// A choice chip: pressed when chosen; a press (also on the chosen one) chooses it.
Gtk::ToggleButton* chip(const std::string& name, const std::string& label, bool chosen,
                        bool enabled, std::function<void()> choose) {
  auto* button = Gtk::make_managed<Gtk::ToggleButton>(label);
  button->set_name(name);
  button->set_active(chosen);
  // The toolkit's pressed look is faint in the dark theme: the chosen chip is marked plainly.
  if (chosen) button->get_style_context()->add_class("suggested-action");
  button->set_sensitive(enabled);
  button->signal_clicked().connect(std::move(choose));
  return button;
}

Gtk::FlowBox* chipRow(const std::string& name) {
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_name(name);
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_column_spacing(8);
  row->set_row_spacing(8);
  row->set_max_children_per_line(8);
  row->set_can_focus(false);
  return row;
}

void addChip(Gtk::FlowBox& row, Gtk::Widget& chip) {
  row.add(chip);
  // The flow box's own cells take no focus: Tab goes from chip to chip.
  if (auto* cell = dynamic_cast<Gtk::FlowBoxChild*>(chip.get_parent())) cell->set_can_focus(false);
}

}  // namespace

MembershipScreen::MembershipScreen(common::ui::AppScope& scope, MembershipServices services)
    : AccountAreaPage(scope, "membership",
                      std::string(t::kTitle.form(common::ui::localizationsOf(scope).language()))),
      language_(common::ui::localizationsOf(scope).language()),
      services_(std::move(services)),
      state_(core::SessionApi(scope.states.session), language_,
             {.message =
                  [&scope](const std::string& text) {
                    account::ui::showAreaMessage(scope, text, /*replace=*/true);
                  },
              .openPayment =
                  [this](const std::string& url, std::function<void(bool)> done) {
                    if (!services_.openUrl) return done(false);
                    services_.openUrl(url, std::move(done));
                  }}) {
  common::ui::packRefreshButton(header_, reload_, "membership_refresh",
                                std::string(t::kRefresh.form(language_)),
                                [this] { state_.load(); });
  holder_.set_border_width(16);
  list_.pack_start(holder_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
  changes_ = state_.observe([this] { rebuild_.schedule(); });
  render();
  start_.afterFirstFrame([this] { state_.load(); });
}

MembershipScreen::~MembershipScreen() = default;

void MembershipScreen::render() {
  cards::ui::keepingFocus(holder_, [this] { replaceBody(); },
                          {.fallback = [this]() -> Gtk::Widget* { return &reload_; }});
}

void MembershipScreen::replaceBody() {
  for (auto* child : holder_.get_children()) holder_.remove(*child);  // managed: gone
  if (state_.loading()) {
    auto* spinner = cards::ui::busyIndicator("membership_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    holder_.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    holder_.show_all();
    return;
  }
  const auto* offer = state_.offer();
  if (!offer) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
    box->set_halign(Gtk::ALIGN_CENTER);
    box->set_valign(Gtk::ALIGN_CENTER);
    auto* text = textLine("membership_error", state_.errorText().value_or(std::string()));
    text->set_justify(Gtk::JUSTIFY_CENTER);
    text->set_xalign(0.5);
    auto* retry = Gtk::make_managed<Gtk::Button>(std::string(t::kRefresh.form(language_)));
    retry->set_name("membership_retry");
    retry->set_halign(Gtk::ALIGN_CENTER);
    retry->signal_clicked().connect([this] { state_.load(); });
    box->pack_start(*text, Gtk::PACK_SHRINK);
    box->pack_start(*retry, Gtk::PACK_SHRINK);
    holder_.pack_start(*box, Gtk::PACK_EXPAND_WIDGET);
    holder_.show_all();
    return;
  }
  addOfferCard(*offer);
  addInvoices(*offer);
  holder_.show_all();
}

void MembershipScreen::addOfferCard(const json& offer) {
  const auto reading = readOffer(offer, state_.form());
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name("premium_offer_card");
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  card->set_border_width(16);
  frame->add(*card);
  card->pack_start(*heading("premium_offer_heading", offerHeading(offer, language_)),
                   Gtk::PACK_SHRINK);
  // The group items, the tax line and the subscription block take their places here.
  card->pack_start(*textLine("premium_offer_price", priceLine(offer, language_)), Gtk::PACK_SHRINK);
  if (reading.contributionMode && !reading.upgrade && !reading.websiteContributions)
    card->pack_start(
        *textLine("contribution_may_give_more", std::string(t::kMayGiveMore.form(language_))),
        Gtk::PACK_SHRINK);
  if (!reading.complimentary && !reading.priceSet)
    card->pack_start(
        *textLine("premium_price_missing", std::string(t::kNoPriceNote.form(language_))),
        Gtk::PACK_SHRINK);
  addPaymentItems(*card, offer);
  const auto active =
      activeMembershipLines(offer, scope_.states.session.fields().timeZone, language_);
  const char* keys[] = {"premium_membership_active", "premium_seat_expiry", "premium_renew_hint"};
  for (std::size_t i = 0; i < active.size() && i < std::size(keys); ++i)
    card->pack_start(*textLine(keys[i], active[i]), Gtk::PACK_SHRINK);
  if (!reading.websiteContributions) addRequestButton(*card, offer);
  holder_.pack_start(*frame, Gtk::PACK_SHRINK);
}

void MembershipScreen::addPaymentItems(Gtk::Box& card, const json& offer) {
  const auto& form = state_.form();
  const auto reading = readOffer(offer, form);
  const bool idle = !state_.busy();
  if (reading.websiteContributions)
    card.pack_start(
        *textLine("contribution_on_website", std::string(t::kWebsiteNote.form(language_))),
        Gtk::PACK_SHRINK);
  if (showsPaymentChoice(offer, form)) {
    card.pack_start(
        *textLine("premium_pay_heading",
                  std::string(
                      (reading.contributionMode ? t::kHowContribute : t::kHowPay).form(language_))),
        Gtk::PACK_SHRINK);
    auto* gateways = chipRow("premium_gateways");
    for (const auto& option : common::memberOrNull(offer, "payment_options")) {
      const auto gateway = textOf(option, "gateway");
      addChip(*gateways, *chip("premium_pay_with_" + gateway,
                               premiumGatewayLabel(option, language_), form.gateway == gateway,
                               idle, [this, gateway] { state_.chooseGateway(gateway); }));
    }
    card.pack_start(*gateways, Gtk::PACK_SHRINK);
    if (showsUpgradeOneTimeNote(offer, form)) {
      card.pack_start(
          *textLine("premium_upgrade_one_time", std::string(t::kUpgradeOneTime.form(language_))),
          Gtk::PACK_SHRINK);
    } else if (showsPlanChoice(offer, form)) {
      auto* plans = chipRow("premium_plans");
      const std::pair<const char*, const ::texts::TextRow*> choices[] = {
          {kPlanOneTime, &t::kPlanOneTime}, {kPlanSubscription, &t::kPlanSubscription}};
      for (const auto& [plan, label] : choices) {
        const std::string value = plan;
        addChip(*plans,
                *chip("premium_plan_" + value, std::string(label->form(language_)),
                      form.plan == value, idle, [this, value] { state_.choosePlan(value); }));
      }
      card.pack_start(*plans, Gtk::PACK_SHRINK);
    }
  }
  card.pack_start(*textLine("premium_invoice_expiry", expiryLine(offer, language_)),
                  Gtk::PACK_SHRINK);
  if (showsDestination(offer, form)) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    const auto caption = std::string(t::kCryptoListing.form(language_));
    auto* label = Gtk::make_managed<Gtk::Label>(caption);
    auto* combo = Gtk::make_managed<Gtk::ComboBoxText>();
    combo->set_name("premium_destination");
    label->set_mnemonic_widget(*combo);
    combo->get_accessible()->set_name(caption);
    std::vector<common::ui::ComboChoice> choices;
    for (const auto& destination : common::memberOrNull(offer, "payment_destinations")) {
      const auto id = wholeId(common::memberOrNull(destination, "id"));
      if (!id) continue;
      choices.push_back({std::to_string(*id), shownMember(destination, "asset") + " • " +
                                                  shownMember(destination, "network_name")});
    }
    common::ui::setComboChoices(*combo, choices);
    if (form.destination) combo->set_active_id(std::to_string(*form.destination));
    combo->set_sensitive(idle);
    combo->signal_changed().connect([this, combo] {
      const std::string chosen = combo->get_active_id();
      std::int64_t id = 0;
      const auto [end, problem] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), id);
      if (problem == std::errc() && end == chosen.data() + chosen.size() && !chosen.empty())
        state_.chooseDestination(id);
    });
    row->pack_start(*label, Gtk::PACK_SHRINK);
    row->pack_start(*combo, Gtk::PACK_SHRINK);
    card.pack_start(*row, Gtk::PACK_SHRINK);
  }
  if (showsAmount(offer, form)) {
    const auto caption = amountFieldLabel(offer, language_);
    auto* label = textLine("contribution_amount_label", caption);
    auto* entry = Gtk::make_managed<Gtk::Entry>();
    entry->set_name("contribution_amount");
    entry->set_text(form.amount);
    entry->set_placeholder_text(shownMember(offer, "billing_amount"));
    entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    entry->set_sensitive(idle);
    entry->get_accessible()->set_name(caption);
    label->set_mnemonic_widget(*entry);
    entry->signal_changed().connect([this, entry] { state_.setAmount(entry->get_text()); });
    card.pack_start(*label, Gtk::PACK_SHRINK);
    card.pack_start(*entry, Gtk::PACK_SHRINK);
  }
  if (showsTerms(offer, form)) {
    auto* terms = Gtk::make_managed<Gtk::CheckButton>(std::string(t::kTerms.form(language_)));
    terms->set_name("contribution_terms");
    terms->set_active(form.termsAccepted);
    terms->set_sensitive(idle);
    if (auto* text = dynamic_cast<Gtk::Label*>(terms->get_child())) text->set_line_wrap(true);
    terms->signal_toggled().connect([this, terms] {
      state_.setTermsAccepted(terms->get_active() && !terms->get_inconsistent());
    });
    card.pack_start(*terms, Gtk::PACK_SHRINK);
  }
  auto* box = Gtk::make_managed<Gtk::Frame>();
  box->set_name("premium_explanation");
  auto* explanation = textLine("premium_explanation_text", explanationText(offer, form, language_));
  explanation->set_margin_top(8);
  explanation->set_margin_bottom(8);
  explanation->set_margin_start(8);
  explanation->set_margin_end(8);
  box->add(*explanation);
  card.pack_start(*box, Gtk::PACK_SHRINK);
}

void MembershipScreen::addRequestButton(Gtk::Box& card, const json& offer) {
  const auto button = requestButton(offer, state_.form(), state_.busy(), language_);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* request = Gtk::make_managed<Gtk::Button>(button.label);
  request->set_name("request_premium_invoice");
  request->set_image_from_icon_name(readOffer(offer, state_.form()).contributionMode
                                        ? "emblem-favorite-symbolic"
                                        : "x-office-document-symbolic");
  request->set_always_show_image(true);
  request->get_style_context()->add_class("suggested-action");
  request->set_sensitive(button.enabled);
  request->signal_clicked().connect([this] { state_.submit(); });
  row->pack_start(*request, Gtk::PACK_SHRINK);
  if (state_.busy())
    row->pack_start(*cards::ui::busyIndicator("membership_busy", 16), Gtk::PACK_SHRINK);
  card.pack_start(*row, Gtk::PACK_SHRINK);
}

void MembershipScreen::addInvoices(const json& offer) {
  const bool donation = isDonationFunding(&offer);
  holder_.pack_start(
      *heading("premium_invoices_heading",
               std::string((donation ? t::kMyContributions : t::kMyInvoices).form(language_))),
      Gtk::PACK_SHRINK);
  const auto& invoices = state_.invoices();
  if (invoices.empty()) {
    holder_.pack_start(
        *textLine("premium_invoices_empty",
                  std::string((donation ? t::kNoContributions : t::kNoInvoices).form(language_))),
        Gtk::PACK_SHRINK);
    return;
  }
  for (const auto& invoice : invoices) {
    const auto reference = shownMember(invoice, "invoice_reference");
    const auto amount = textOf(invoice, "status") == "COMPLIMENTARY"
                            ? std::string(t::kComplimentaryPremium.form(language_))
                            : shownMember(invoice, "billing_currency") + " " +
                                  shownMember(invoice, "billing_amount");
    const ::texts::TextParam params[] = {{"reference", reference}};
    auto* line = textLine(
        "premium_invoice_" + reference,
        amount + " · " + ::texts::fillPlaceholders(t::kInvoiceReference.form(language_), params) +
            " · " + invoiceStatusLabel(invoice, language_));
    line->set_selectable(false);
    holder_.pack_start(*line, Gtk::PACK_SHRINK);
  }
}

}  // namespace billing::ui
