/*
 * Draws the membership page from the state object: a spinner while loading, an error with a retry
 * button when there is no offer, and otherwise the offer card followed by the invoices. Widgets
 * hold no data of their own; each build reads the offer, form and invoices from state_, and the
 * handlers pass presses and edits back to state_ or actions_. Handlers outlive the build that made
 * them, so they capture copies of ids and names instead of references into the offer. Steps that
 * need a confirmation or an input go through a modal dialog, whose answer is used only while the
 * screen still exists.
 */
#include "billing/ui/membership_screen.h"

#include <charconv>
#include <string>
#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "billing/membership_texts.h"
#include "billing/offer_groups.h"
#include "billing/premium_card_texts.h"
#include "billing/premium_records.h"
#include "billing/subscription_status.h"
#include "billing/ui/page_lines.h"
#include "billing/ui/receipt_screen.h"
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
namespace ct = premium_card_texts;

// A choice chip: pressed when chosen; a press (also on the chosen one) chooses it.
Gtk::ToggleButton* chip(const std::string& name, const std::string& label, bool chosen,
                        bool enabled, std::function<void()> choose) {
  // The name identifies the widget and is not shown; the label is the visible text.
  auto* button = Gtk::make_managed<Gtk::ToggleButton>(label);
  button->set_name(name);
  // The pressed state is set before the click handler is connected, so drawing the page cannot
  // count as a press and call choose.
  button->set_active(chosen);
  // The toolkit's pressed look is faint in the dark theme: the chosen chip is marked plainly.
  if (chosen) button->get_style_context()->add_class("suggested-action");
  button->set_sensitive(enabled);
  button->signal_clicked().connect(std::move(choose));
  return button;
}

// The row wraps its chips, at most eight to a line. Selection is off because the chips themselves
// show which one is chosen; the flow box would otherwise keep a second selection of its own.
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

// The chip has to be added first: the flow box wraps a plain widget in a FlowBoxChild on adding,
// and only then is that cell the chip's parent.
void addChip(Gtk::FlowBox& row, Gtk::Widget& chip) {
  row.add(chip);
  // The flow box's own cells take no focus: Tab goes from chip to chip.
  if (auto* cell = dynamic_cast<Gtk::FlowBoxChild*>(chip.get_parent())) cell->set_can_focus(false);
}

}  // namespace

// The base class is built before the members, so its title and labels take the language from scope
// and not from language_. Members are initialised in the order the class declares them, not in the
// order listed here: language_ is read for state_ and actions_, and services_.saveFile for
// actions_, so both must be declared ahead of their users.
MembershipScreen::MembershipScreen(common::ui::AppScope& scope, MembershipServices services)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "membership",
           .title = std::string(t::kTitle.form(common::ui::localizationsOf(scope).language())),
           .onBack = [&scope] { scope.navigator.pop(); },
           .refreshName = "membership_refresh",
           .refreshLabel =
               std::string(t::kRefresh.form(common::ui::localizationsOf(scope).language()))}),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      services_(std::move(services)),
      state_(core::SessionApi(scope.states.session), language_,
             {.message =
                  [&scope](const std::string& text) {
                    account::ui::showAreaMessage(scope, text, /*replace=*/true);
                  },
              .openPayment =
                  [this](const std::string& url, std::function<void(bool)> done) {
                    // With no way to open a page, done is answered with false at once, so the
                    // caller is not left waiting. Otherwise done is moved on, and answering it
                    // becomes the opener's task.
                    if (!services_.openUrl) return done(false);
                    services_.openUrl(url, std::move(done));
                  }}),
      actions_(state_, core::SessionApi(scope.states.session), language_,
               {.message =
                    [&scope](const std::string& text) {
                      account::ui::showAreaMessage(scope, text, /*replace=*/true);
                    },
                .openPage =
                    [this](const std::string& url, std::function<void(bool)> done) {
                      // Same rule as for openPayment above: a missing opener counts as a page that
                      // did not open.
                      if (!services_.openUrl) return done(false);
                      services_.openUrl(url, std::move(done));
                    },
                .saveFile = services_.saveFile}) {
  // One load or request at a time, as the page's other controls.
  begin({.reload = [this] { state_.load(); },
         .busy = [this] { return state_.loading() || state_.busy(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

MembershipScreen::~MembershipScreen() { *open_ = false; }

// Rebuilds the whole content from the current state. Loading is tested first, so an offer or error
// from an earlier load is not drawn while a new one runs.
void MembershipScreen::buildBody(Gtk::Box& holder) {
  // get_children returns a separate list, so removing children inside the loop does not disturb
  // the iteration.
  for (auto* child : holder.get_children()) holder.remove(*child);  // managed: gone
  if (state_.loading()) {
    auto* spinner = cards::ui::busyIndicator("membership_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    holder.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    // GTK 3 widgets start hidden, so every branch ends by showing what it has packed.
    holder.show_all();
    return;
  }
  // A null offer is the error case; the text may be absent too, and then the line is empty but the
  // retry button still appears.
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
    holder.pack_start(*box, Gtk::PACK_EXPAND_WIDGET);
    holder.show_all();
    return;
  }
  // These two take the offer by reference for the length of this call only. Handlers connected
  // inside them must not keep that reference, since a reload may replace the offer.
  addOfferCard(*offer);
  addInvoices(*offer);
  holder.show_all();
}

// Builds the card from top to bottom, so the order of the calls is the order on the page. The
// reading combines the offer with the current form and decides which of the optional lines appear.
void MembershipScreen::addOfferCard(const json& offer) {
  const auto reading = readOffer(offer, state_.form());
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name("premium_offer_card");
  auto* card = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  card->set_border_width(16);
  frame->add(*card);
  card->pack_start(*heading("premium_offer_heading", offerHeading(offer, language_)),
                   Gtk::PACK_SHRINK);
  addGroupItems(*card, offer);
  card->pack_start(*textLine("premium_offer_price", priceLine(offer, language_)), Gtk::PACK_SHRINK);
  // Shown only where the contribution is made on this page and is not an upgrade; with
  // contributions on the website the note in addPaymentItems takes its place.
  if (reading.contributionMode && !reading.upgrade && !reading.websiteContributions)
    card->pack_start(
        *textLine("contribution_may_give_more", std::string(t::kMayGiveMore.form(language_))),
        Gtk::PACK_SHRINK);
  // The tax line depends on the form as well as the offer, so it can change with the user's
  // choices.
  if (const auto tax = offerTaxLine(offer, state_.form(), language_))
    card->pack_start(*textLine(tax->key, tax->text), Gtk::PACK_SHRINK);
  addSubscription(*card, offer);
  // A complimentary offer needs no price, so the note about a missing one is held back there.
  if (!reading.complimentary && !reading.priceSet)
    card->pack_start(
        *textLine("premium_price_missing", std::string(t::kNoPriceNote.form(language_))),
        Gtk::PACK_SHRINK);
  addPaymentItems(*card, offer);
  // The lines come as a plain list and get their widget names by position. Two lines become
  // premium_membership_active and premium_seat_expiry. The bound on keys keeps the index in range:
  // a fourth line would not be shown, so a new line needs a new key here.
  const auto active =
      activeMembershipLines(offer, scope_.states.session.fields().timeZone, language_);
  const char* keys[] = {"premium_membership_active", "premium_seat_expiry", "premium_renew_hint"};
  for (std::size_t i = 0; i < active.size() && i < std::size(keys); ++i)
    card->pack_start(*textLine(keys[i], active[i]), Gtk::PACK_SHRINK);
  // An empty list means there is no active membership to describe, and the hints about changing
  // its group are left out with it.
  if (!active.empty()) addGroupChange(*card, offer);
  if (const auto button = groupSwitchButton(offer, state_.busy(), language_)) {
    auto* change = Gtk::make_managed<Gtk::Button>(button->label);
    change->set_name(button->key);
    change->set_image_from_icon_name("media-playlist-repeat-symbolic");
    change->set_always_show_image(true);
    change->set_halign(Gtk::ALIGN_START);
    change->set_sensitive(button->enabled);
    change->signal_clicked().connect([this] {
      // The offer is fetched again at the press instead of being captured, because the one this
      // card was drawn from may have been replaced. A press without an offer, or during a request,
      // does nothing.
      if (const auto* shown = state_.offer(); shown && !state_.busy()) confirmGroupSwitch(*shown);
    });
    card->pack_start(*change, Gtk::PACK_SHRINK);
  }
  // Contributions made on the website leave nothing to request here, so the card then ends without
  // the button.
  if (!reading.websiteContributions) addRequestButton(*card, offer);
  body().pack_start(*frame, Gtk::PACK_SHRINK);
}

// Adds the controls that fill in the form, each under its own condition, and the explanation,
// which is added in every case. The controls are preset from the form before their signals are
// connected, so a rebuild does not write the form back into the state.
void MembershipScreen::addPaymentItems(Gtk::Box& card, const json& offer) {
  const auto& form = state_.form();
  const auto reading = readOffer(offer, form);
  // One flag for all the controls below: while a request runs they stay visible but cannot be
  // changed.
  const bool idle = !state_.busy();
  if (reading.websiteContributions)
    card.pack_start(
        *textLine("contribution_on_website", std::string(t::kWebsiteNote.form(language_))),
        Gtk::PACK_SHRINK);
  // The plan choice is nested in this block, so it appears only together with the payment choice.
  if (showsPaymentChoice(offer, form)) {
    card.pack_start(
        *textLine("premium_pay_heading",
                  std::string(
                      (reading.contributionMode ? t::kHowContribute : t::kHowPay).form(language_))),
        Gtk::PACK_SHRINK);
    auto* gateways = chipRow("premium_gateways");
    for (const auto& option : common::memberOrNull(offer, "payment_options")) {
      const auto gateway = textOf(option, "gateway");
      // The handler captures the gateway by value: both the loop variable and the offer may be
      // gone when the chip is pressed. The same text is matched against the form to mark the
      // chosen chip.
      addChip(*gateways, *chip("premium_pay_with_" + gateway,
                               premiumGatewayLabel(option, language_), form.gateway == gateway,
                               idle, [this, gateway] { state_.chooseGateway(gateway); }));
    }
    card.pack_start(*gateways, Gtk::PACK_SHRINK);
    // The one-time note and the plan chips exclude each other, and the note wins when both
    // conditions hold.
    if (showsUpgradeOneTimeNote(offer, form)) {
      card.pack_start(
          *textLine("premium_upgrade_one_time", std::string(t::kUpgradeOneTime.form(language_))),
          Gtk::PACK_SHRINK);
    } else if (showsPlanChoice(offer, form)) {
      auto* plans = chipRow("premium_plans");
      // Pairs the plan value kept in the form with the text row that labels it; a further plan
      // would need an entry here.
      const std::pair<const char*, const ::texts::TextRow*> choices[] = {
          {kPlanOneTime, &t::kPlanOneTime}, {kPlanSubscription, &t::kPlanSubscription}};
      for (const auto& [plan, label] : choices) {
        // Copied into a string so that the comparison with the form is by content and the handler
        // owns its value.
        const std::string value = plan;
        addChip(*plans,
                *chip("premium_plan_" + value, std::string(label->form(language_)),
                      form.plan == value, idle, [this, value] { state_.choosePlan(value); }));
      }
      card.pack_start(*plans, Gtk::PACK_SHRINK);
    }
  }
  // An empty line means there is no expiry to state, so no blank row is added.
  if (const auto expiry = expiryLine(offer, language_); !expiry.empty())
    card.pack_start(*textLine("premium_invoice_expiry", expiry), Gtk::PACK_SHRINK);
  if (showsDestination(offer, form)) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    const auto caption = std::string(t::kCryptoListing.form(language_));
    auto* label = Gtk::make_managed<Gtk::Label>(caption);
    auto* combo = Gtk::make_managed<Gtk::ComboBoxText>();
    combo->set_name("premium_destination");
    // Ties the caption to the combo, and the combo also gets the caption as its name in the next
    // step.
    label->set_mnemonic_widget(*combo);
    common::ui::nameCombo(*combo, caption);
    std::vector<common::ui::ComboChoice> choices;
    for (const auto& destination : common::memberOrNull(offer, "payment_destinations")) {
      // The id doubles as the combo's row id and is parsed back on a change, so a destination
      // without a whole id could not be chosen and is skipped.
      const auto id = wholeId(common::memberOrNull(destination, "id"));
      if (!id) continue;
      choices.push_back({std::to_string(*id), shownMember(destination, "asset") + " • " +
                                                  shownMember(destination, "network_name")});
    }
    common::ui::setComboChoices(*combo, choices);
    // Set after the rows exist, as the id has to match one of them, and before the change handler
    // is connected. Without a destination in the form the combo starts with nothing selected.
    if (form.destination) combo->set_active_id(std::to_string(*form.destination));
    combo->set_sensitive(idle);
    combo->signal_changed().connect([this, combo] {
      // With nothing selected the id is empty, and the change is ignored. Otherwise the entire
      // text must be a number: "12" chooses 12, while "12a" stops the parser before the end and
      // chooses nothing. A number too large for 64 bits is reported in problem and ignored as
      // well.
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
    // The billing amount is only a hint in the empty field; it is not entered into the form.
    entry->set_placeholder_text(shownMember(offer, "billing_amount"));
    // A hint for input methods such as on-screen keyboards. It does not restrict what can be
    // typed, so setAmount may receive any text.
    entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    entry->set_sensitive(idle);
    entry->get_accessible()->set_name(caption);
    label->set_mnemonic_widget(*entry);
    // Runs on every edit, not only on leaving the field, so the state holds the amount as it is
    // typed.
    entry->signal_changed().connect([this, entry] { state_.setAmount(entry->get_text()); });
    card.pack_start(*label, Gtk::PACK_SHRINK);
    card.pack_start(*entry, Gtk::PACK_SHRINK);
  }
  if (showsTerms(offer, form)) {
    auto* terms = Gtk::make_managed<Gtk::CheckButton>(std::string(t::kTerms.form(language_)));
    terms->set_name("contribution_terms");
    terms->set_active(form.termsAccepted);
    terms->set_sensitive(idle);
    // The button makes its label itself, so the label is reached as its child; without wrapping, a
    // long text would widen the card.
    if (auto* text = dynamic_cast<Gtk::Label*>(terms->get_child())) text->set_line_wrap(true);
    terms->signal_toggled().connect([this, terms] {
      // A box in the in-between state does not count as accepted, whatever its active flag says.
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

// The label and whether the button can be pressed come from requestButton, which weighs the offer,
// the form and a running request. The handler passes no data: submit works from what the state
// holds at that moment.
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
  // The small spinner sits beside the button, as the page stays visible during a request; the
  // large one in buildBody is for loading.
  if (state_.busy())
    row->pack_start(*cards::ui::busyIndicator("membership_busy", 16), Gtk::PACK_SHRINK);
  card.pack_start(*row, Gtk::PACK_SHRINK);
}

void MembershipScreen::addInvoices(const json& offer) {
  // One flag picks the wording of both the heading and the empty note, so the two cannot disagree.
  const bool donation = isDonationFunding(&offer);
  body().pack_start(
      *heading("premium_invoices_heading",
               std::string((donation ? t::kMyContributions : t::kMyInvoices).form(language_))),
      Gtk::PACK_SHRINK);
  const auto& invoices = state_.invoices();
  // The heading stays on the page even without invoices, followed by a line that says so.
  if (invoices.empty()) {
    body().pack_start(
        *textLine("premium_invoices_empty",
                  std::string((donation ? t::kNoContributions : t::kNoInvoices).form(language_))),
        Gtk::PACK_SHRINK);
    return;
  }
  // The cards follow the order of the list in the state; nothing is sorted here.
  for (const auto& invoice : invoices) addInvoiceCard(invoice);
}

// The current group, the chips and the limits are independent: each part is left out when
// offerGroupItems gives none.
void MembershipScreen::addGroupItems(Gtk::Box& card, const json& offer) {
  const auto items = offerGroupItems(offer, state_.busy(), language_);
  if (items.currentGroup)
    card.pack_start(*textLine(items.currentGroup->key, items.currentGroup->text), Gtk::PACK_SHRINK);
  if (!items.chips.empty()) {
    auto* row = chipRow("premium_groups");
    for (const auto& group : items.chips)
      addChip(*row,
              *chip(group.key, group.label, group.selected, group.enabled, [this, id = group.id] {
                // Checked again at the press, since a request may have started after the chip was
                // drawn as enabled.
                if (!state_.busy()) state_.chooseGroup(id);
              }));
    card.pack_start(*row, Gtk::PACK_SHRINK);
  }
  if (items.limits)
    card.pack_start(*textLine(items.limits->key, items.limits->text), Gtk::PACK_SHRINK);
}

void MembershipScreen::addSubscription(Gtk::Box& card, const json& offer) {
  const auto block = subscriptionStatusItems(offer, state_.busy(),
                                             scope_.states.session.fields().timeZone, language_);
  // No block means the offer holds no subscription, and the card gets no row for it.
  if (!block) return;
  card.pack_start(*textLine(block->status.key, block->status.text), Gtk::PACK_SHRINK);
  if (block->note)
    card.pack_start(*textLine(block->note->key, block->note->text), Gtk::PACK_SHRINK);
  // Reached for a stopped PayPal subscription and for one without a whole id: the status line is
  // already on the card, and only the button is missing.
  if (!block->button) return;
  auto* button = Gtk::make_managed<Gtk::Button>(block->button->label);
  button->set_name(block->button->key);
  button->set_halign(Gtk::ALIGN_START);
  button->set_sensitive(block->button->enabled);
  // The block is local to this method, so the handler copies the three values it needs.
  button->signal_clicked().connect(
      [this, id = block->id, stop = block->stop, paypal = block->paypal] {
        // The session may have ended or a request may have started since the button was drawn, so
        // both are checked at the press.
        if (!scope_.states.session.hasToken() || state_.busy()) return;
        // Stopping asks for confirmation first; restarting is sent at once.
        if (stop) return confirmStop(id, paypal);
        state_.act(subscriptionRenewalRequest(id, false));
      });
  card.pack_start(*button, Gtk::PACK_SHRINK);
}

// The button that cancels a scheduled change sits in the row of the scheduled line, so it is never
// shown without it. The other two lines stand on their own.
void MembershipScreen::addGroupChange(Gtk::Box& card, const json& offer) {
  const auto hints = premiumGroupChangeHints(offer, state_.busy(),
                                             scope_.states.session.fields().timeZone, language_);
  if (hints.scheduled) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row->pack_start(*textLine(hints.scheduled->key, hints.scheduled->text), Gtk::PACK_SHRINK);
    if (hints.cancelScheduled) {
      auto* cancel = Gtk::make_managed<Gtk::Button>(hints.cancelScheduled->label);
      cancel->set_name(hints.cancelScheduled->key);
      cancel->set_sensitive(hints.cancelScheduled->enabled);
      cancel->signal_clicked().connect([this] { state_.changeGroup(GroupChangeWhen::Cancel); });
      row->pack_start(*cancel, Gtk::PACK_SHRINK);
    }
    card.pack_start(*row, Gtk::PACK_SHRINK);
  }
  // Loops over pointers to the two optional lines, which avoids copying them; the inner test skips
  // an empty one.
  for (const auto* line : {&hints.returnsTo, &hints.change})
    if (*line) card.pack_start(*textLine((*line)->key, (*line)->text), Gtk::PACK_SHRINK);
}

// Lays out the items that invoiceCard lists, in their order. An item either opens a new row or
// joins the previous one, text becomes a label, and a button reports to press with the item it was
// made from.
void MembershipScreen::addInvoiceCard(const json& invoice) {
  const auto card = invoiceCard(invoice, scope_.states.session.fields().timeZone, language_);
  const auto reference = textOf(invoice, "invoice_reference");
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name(card.key);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  box->set_border_width(12);
  frame->add(*box);
  box->pack_start(*heading(card.key + "_title", card.title), Gtk::PACK_SHRINK);
  box->pack_start(*textLine(card.key + "_reference", card.reference), Gtk::PACK_SHRINK);
  box->pack_start(*textLine(card.key + "_status", card.status), Gtk::PACK_SHRINK);
  const bool busy = state_.busy();
  // Handed to press with the reference, so that the dialog for the transaction hash can be titled
  // as a replacement of one already sent.
  const bool submitted = textOf(invoice, "status") == "SUBMITTED";
  Gtk::Box* row = nullptr;
  int unnamed = 0;
  for (const auto& item : card.items) {
    // The null test makes the first item open a row even if it is marked as standing beside a
    // previous one.
    if (!item.besidePrevious || !row) {
      row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      box->pack_start(*row, Gtk::PACK_SHRINK);
    }
    // The name is worked out before the kind is known, so an item without a key uses up a number
    // even when it is a button, which is named differently below. Text, button, text without keys
    // gives _item_0 and _item_2 to the two texts.
    const auto name =
        !item.key.empty() ? item.key : card.key + "_item_" + std::to_string(unnamed++);
    if (item.kind != InvoiceCardItem::Kind::Button) {
      auto* line = textLine(name, item.text);
      // The text is escaped because it becomes markup here; a plain & or < in it would otherwise
      // break the label.
      if (item.kind == InvoiceCardItem::Kind::Bold)
        line->set_markup("<b>" + Glib::Markup::escape_text(item.text) + "</b>");
      if (item.kind == InvoiceCardItem::Kind::Selectable) {
        line->set_selectable(true);
        line->set_line_wrap_mode(Pango::WRAP_CHAR);  // an address has no spaces to break at
      }
      // An address or memo keeps its Copy right beside it.
      const bool shrink = item.besidePrevious || item.kind == InvoiceCardItem::Kind::Selectable;
      row->pack_start(*line, shrink ? Gtk::PACK_SHRINK : Gtk::PACK_EXPAND_WIDGET);
      continue;
    }
    auto* button = Gtk::make_managed<Gtk::Button>(item.text);
    // The buttons the card names no key for are named by what they do.
    const auto unkeyed = item.action == InvoiceAction::CopyAddress ? "premium_copy_address_"
                         : item.action == InvoiceAction::CopyMemo  ? "premium_copy_memo_"
                                                                   : "premium_cancel_";
    // The reference is part of the name, which keeps the same button on different invoices apart.
    button->set_name(item.key.empty() ? unkeyed + reference : item.key);
    if (item.action == InvoiceAction::CopyAddress || item.action == InvoiceAction::CopyMemo) {
      button->set_image_from_icon_name("edit-copy-symbolic");
      button->set_always_show_image(true);
    }
    // Only items marked disabledWhileBusy are locked during a request; the others remain usable.
    button->set_sensitive(!(item.disabledWhileBusy && busy));
    // Item and reference are copied into the handler, as the card they come from ends with this
    // method.
    button->signal_clicked().connect(
        [this, item, reference, submitted] { press(item, reference, submitted); });
    row->pack_start(*button, Gtk::PACK_SHRINK);
  }
  body().pack_start(*frame, Gtk::PACK_SHRINK);
}

// Sends a pressed button to its task. Payments, downloads, quotes and cancelling go to actions_
// with the invoice reference; the receipt, the hash dialog and copying are handled here.
void MembershipScreen::press(const InvoiceCardItem& item, const std::string& reference,
                             bool submitted) {
  if (!item.action) return;
  switch (*item.action) {
    case InvoiceAction::Pdf:
      return actions_.downloadPdf(reference);
    case InvoiceAction::Receipt:
      // The receipt opens as a page on top of this one and gets its own copy of the opener.
      scope_.navigator.push(std::make_unique<ReceiptScreen>(scope_, reference, services_.openUrl));
      return;
    case InvoiceAction::PayStripe:
      return actions_.openPayment(reference, PaymentProvider::Stripe);
    case InvoiceAction::PayPaypal:
      return actions_.openPayment(reference, PaymentProvider::Paypal);
    case InvoiceAction::CheckStripe:
      return actions_.checkPayment(reference, PaymentProvider::Stripe);
    case InvoiceAction::CheckPaypal:
      return actions_.checkPayment(reference, PaymentProvider::Paypal);
    case InvoiceAction::SubmitTransaction:
      // Checked before the dialog opens, so the user is not asked for a hash that could not be
      // sent.
      if (!scope_.states.session.hasToken() || state_.busy()) return;
      return askTransactionHash(reference, submitted);
    case InvoiceAction::RetryQuote:
      return actions_.retryQuote(reference);
    case InvoiceAction::Cancel:
      return actions_.cancel(reference);
    case InvoiceAction::CopyAddress:
    case InvoiceAction::CopyMemo:
      // The clipboard gets item.copied and not the label, since the button's text only names the
      // action.
      Gtk::Clipboard::get()->set_text(item.copied);
      account::ui::showAreaMessage(scope_, std::string(ct::kCopied.form(language_)));
      return;
  }
}

// Shows a text with a row of buttons and calls chosen with the result of the one pressed. An empty
// result marks the button that backs out: it closes the dialog without a value, and chosen is not
// called for it.
void MembershipScreen::presentDialog(const std::string& name, const std::string& title,
                                     const std::string& text, std::vector<DialogButton> buttons,
                                     std::function<void(std::string)> chosen) {
  auto frame = account::ui::makeDialogFrame(name, title, 440);
  auto* body = textLine(name + "_text", text);
  body->set_max_width_chars(56);
  frame.body->pack_start(*body, Gtk::PACK_SHRINK);
  auto& modals = scope_.modals;
  for (const auto& choice : buttons) {
    auto* button = account::ui::addDialogButton(frame, choice.key, choice.label, choice.filled);
    // The handler copies the result because the list of buttons ends with this method, and it
    // refers to modals directly, which belongs to the scope and not to this screen.
    button->signal_clicked().connect([&modals, result = choice.result] {
      if (result.empty()) return modals.close();
      modals.close(result);
    });
  }
  frame.content->show_all();
  // The content is moved away here, so the buttons have to be added and shown before. The modals
  // hold the callback, which may therefore run after the screen is gone; it keeps a weak pointer
  // to open_ and drops the answer when that can no longer be locked.
  modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                 [open = std::weak_ptr<bool>(open_),
                  chosen = std::move(chosen)](std::optional<std::string> result) {
                   if (result && open.lock()) chosen(*result);
                 });
}

// The texts are made from the offer before the dialog opens, so the offer reference is not needed
// afterwards.
void MembershipScreen::confirmGroupSwitch(const json& offer) {
  const auto dialog = groupSwitchDialog(offer, scope_.states.session.fields().timeZone, language_);
  presentDialog(
      "premium_switch_dialog", dialog.title, dialog.text,
      {{dialog.cancel.key, dialog.cancel.label, "", false},
       {dialog.atRenewal.key, dialog.atRenewal.label, "PERIOD_END", false},
       {dialog.now.key, dialog.now.label, "NOW", true}},
      [this](const std::string& when) {
        // Only "NOW" and "PERIOD_END" can arrive here, because the cancel button's result is
        // empty; anything but "NOW" means the change at renewal.
        state_.changeGroup(when == "NOW" ? GroupChangeWhen::Now : GroupChangeWhen::PeriodEnd);
      });
}

// The label serves as both the title and the confirming button. Its result "stop" only has to be
// non-empty to count as a confirmation, and the handler ignores the value.
void MembershipScreen::confirmStop(std::int64_t id, bool paypal) {
  const auto label = std::string(ct::kCancelSubscription.form(language_));
  presentDialog(
      "premium_subscription_dialog", label, subscriptionStopText(paypal, language_),
      {{"premium_subscription_keep", std::string(ct::kCancel.form(language_)), "", false},
       {"premium_subscription_cancel_confirm", label, "stop", true}},
      [this, id](const std::string&) { state_.act(subscriptionRenewalRequest(id, true)); });
}

// Built by hand instead of through presentDialog, because the result is the typed text and not a
// fixed value of a button.
void MembershipScreen::askTransactionHash(const std::string& reference, bool submitted) {
  const auto title = std::string((submitted ? ct::kReplaceHash : ct::kSubmitHash).form(language_));
  auto frame = account::ui::makeDialogFrame("premium_transaction_dialog", title, 440);
  auto* text =
      textLine("premium_transaction_text", std::string(ct::kHashDialogText.form(language_)));
  text->set_max_width_chars(56);
  frame.body->pack_start(*text, Gtk::PACK_SHRINK);
  const auto caption = std::string(ct::kTransactionHash.form(language_));
  auto* label = textLine("premium_transaction_hash_label", caption);
  auto* field = Gtk::make_managed<Gtk::Entry>();
  field->set_name("premium_transaction_hash");
  field->get_accessible()->set_name(caption);
  // The caption is a label of its own, so it is linked to the field and also set as the field's
  // accessible name.
  label->set_mnemonic_widget(*field);
  field->set_activates_default(false);
  frame.body->pack_start(*label, Gtk::PACK_SHRINK);
  frame.body->pack_start(*field, Gtk::PACK_SHRINK);
  field->grab_focus();
  auto& modals = scope_.modals;
  auto* cancel = account::ui::addDialogButton(frame, "premium_transaction_cancel",
                                              std::string(ct::kCancel.form(language_)), false);
  auto* submit = account::ui::addDialogButton(frame, "premium_transaction_submit",
                                              std::string(ct::kSubmit.form(language_)), true);
  cancel->signal_clicked().connect([&modals] { modals.close(); });
  // The text is copied out of the field before close runs, since closing may take the field away
  // with the dialog. The submit button and Enter in the field share this path.
  const auto send = [&modals, field] { modals.close(std::string(field->get_text())); };
  submit->signal_clicked().connect(send);
  field->signal_activate().connect(send);
  frame.content->show_all();
  // Closing without a value leaves hash empty, and nothing is submitted. The reference is held by
  // value because the card that opened the dialog may have been rebuilt in the meantime.
  modals.present(
      common::ui::ModalKind::Dialog, std::move(frame.content),
      [open = std::weak_ptr<bool>(open_), this, reference](std::optional<std::string> hash) {
        // The trimmed text; a blank one sends nothing.
        if (hash && open.lock()) actions_.submitTransaction(reference, *hash);
      });
}

}  // namespace billing::ui
