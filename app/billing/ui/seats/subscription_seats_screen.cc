/*
 * Builds the seats page from SubscriptionSeatsState and turns presses into calls on that state.
 * The constructor gives the state its callbacks for messages and dialogs, then starts the page
 * through begin, whose reload, busy and observe hooks all lead back to the state. buildBody shows
 * a spinner during the first load and later refills two lasting tab boxes from nothing, so the
 * cards and rows are throwaway views. Their handlers capture the values shown when they were made,
 * which is why a change in the state has to be followed by a rebuild.
 */
#include "billing/ui/seats/subscription_seats_screen.h"

#include <string>
#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "billing/seats/seat_texts.h"
#include "billing/ui/page_lines.h"
#include "billing/ui/seats/seat_dialogs.h"
#include "cards/ui/busy_indicator.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/wrapping_row.h"
#include "common/ui/shell/focus_in_view.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_state.h"

namespace billing::ui {
namespace {

namespace t = seat_texts;
using Change = SubscriptionSeatsState::PageChange;

// Returns an owned string, so callers can join it with + or pass it where a std::string is
// expected.
std::string say(const ::texts::TextRow& row, ::texts::Language language) {
  return std::string(row.form(language));
}

// The button is managed: the container it is packed into takes ownership, so the caller must pack
// it. The callback moves into the clicked signal and lives as long as the button does.
Gtk::Button* iconButton(const std::string& name, const std::string& label, const char* icon,
                        bool enabled, std::function<void()> run) {
  auto* button = Gtk::make_managed<Gtk::Button>(label);
  button->set_name(name);
  button->set_image_from_icon_name(icon);
  // GTK 3 may leave out the image of a button that also has a label, depending on the desktop
  // settings; this keeps it shown.
  button->set_always_show_image(true);
  button->set_halign(Gtk::ALIGN_START);
  button->set_sensitive(enabled);
  button->signal_clicked().connect(std::move(run));
  return button;
}

}  // namespace

// The scope is held by reference and captured in callbacks, so it must outlive the screen. The
// base is built before language_, hence the title and the refresh label look the language up
// themselves; state_ can use language_ because that member is declared ahead of it. The language
// is read once and kept for the life of the page. begin comes last, when all members exist and a
// virtual call reaches this class's buildBody.
SubscriptionSeatsScreen::SubscriptionSeatsScreen(common::ui::AppScope& scope,
                                                 SubscriptionSeatsServices services)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = "subscription_seats",
                  .title = say(t::kTitle, common::ui::localizationsOf(scope).language()),
                  .onBack = [&scope] { scope.navigator.pop(); },
                  .refreshName = "subscription_seats_refresh",
                  .refreshLabel = say(t::kRefresh, common::ui::localizationsOf(scope).language())}),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session),
             account::BrowserServices{.client = scope.states.session.restClientOrShared(),
                                      .clock = scope.clock,
                                      .openBrowser = std::move(services.openBrowser)},
             scope.states.locale, language_,
             {.message =
                  [&scope](const std::string& text) {
                    account::ui::showAreaMessage(scope, text, /*replace=*/true);
                  },
              .chooseGroup =
                  [&scope, this](const std::vector<SeatGroup>& groups,
                                 std::optional<std::int64_t> current, auto done) {
                    presentSeatGroupChoice(scope.modals, language_, groups, current,
                                           std::move(done));
                  },
              .askComplimentary =
                  [&scope, this](const ComplimentaryQuestion& question, auto done) {
                    presentComplimentaryPremiumDialog(scope.modals, language_, question,
                                                      std::move(done));
                  },
              .askEndDate =
                  [&scope, this](bool hasPassword, auto done) {
                    presentSeatEndDateDialog(scope.modals, language_, hasPassword, std::move(done));
                  }}) {
  // The lists are longer than the window: the keyboard focus scrolls into view.
  for (Gtk::Container* content :
       {static_cast<Gtk::Container*>(&body()), static_cast<Gtk::Container*>(&membersTab_),
        static_cast<Gtk::Container*>(&historyTab_)})
    common::ui::followFocus(*content, scroller());
  // One load at a time: a second press would only ask again.
  begin({.reload = [this] { state_.load(); },
         .busy = [this] { return state_.reloading(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

// Members are destroyed in reverse order of declaration, so the tab boxes go before state_, which
// the handlers of their widgets call.
SubscriptionSeatsScreen::~SubscriptionSeatsScreen() = default;

// Runs in one of two modes. Until the first load has ended the holder gets just the spinner. After
// that, tabs_ having no parent marks the first real build, which packs the switcher and the stack;
// later calls skip that step and refill both boxes, whichever tab is showing.
void SubscriptionSeatsScreen::buildBody(Gtk::Box& holder) {
  if (state_.initialLoading()) {
    // get_children returns a separate list, so removing widgets does not disturb the loop.
    for (auto* child : holder.get_children()) holder.remove(*child);  // managed: gone
    auto* spinner = cards::ui::busyIndicator("subscription_seats_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    holder.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    holder.show_all();
    return;
  }
  // The tabs stand for the page's life once the first load ended; only what they hold is made
  // again.
  if (!tabs_.get_parent()) {
    for (auto* child : holder.get_children()) holder.remove(*child);  // the spinner
    tabs_.set_name("subscription_seats_tabs");
    tabs_.set_halign(Gtk::ALIGN_START);
    membersTab_.set_name("company_member_seats_tab");
    historyTab_.set_name("company_entitlement_history_tab");
    for (auto* tab : {&membersTab_, &historyTab_}) tab->set_border_width(12);
    pages_.add(membersTab_, "members", say(t::kMembersTab, language_));
    pages_.add(historyTab_, "history", say(t::kHistoryTab, language_));
    // Chosen in this one-time block, so a refill does not throw the user back to the first tab.
    pages_.set_visible_child("members");
    tabs_.set_stack(pages_);
    holder.pack_start(tabs_, Gtk::PACK_SHRINK);
    holder.pack_start(pages_, Gtk::PACK_EXPAND_WIDGET);
  }
  fillMembersTab();
  fillHistoryTab();
  // GTK 3 widgets start hidden, so the ones just made stay invisible until this call.
  holder.show_all();
}

// Packing order is the order on screen: busy mark, plan, grace period, member cards, paging bar.
// Without a subscription the member cards are left out, while the other cards and the bar are
// still drawn from fallback values.
void SubscriptionSeatsScreen::fillMembersTab() {
  for (auto* child : membersTab_.get_children()) membersTab_.remove(*child);  // managed: gone
  auto* tab = &membersTab_;
  if (state_.pageBusy())
    tab->pack_start(*cards::ui::busyIndicator("company_member_seats_busy", 16), Gtk::PACK_SHRINK);
  addPlanCard(*tab);
  addGraceCard(*tab);
  if (const auto& subscription = state_.subscription())
    for (const auto& member : subscription->members) addMemberCard(*tab, member);
  addPagingBar(*tab, "member", true);
}

// A missing subscription and a missing plan code both show "-". The seats line starts as the
// disabled text and is replaced if a subscription exists with seats enabled; with 3 assigned and a
// limit of 10, the placeholders "assigned" and "limit" become "3" and "10".
void SubscriptionSeatsScreen::addPlanCard(Gtk::Box& tab) {
  auto* column = card(tab, "company_seat_plan_card");
  const auto& subscription = state_.subscription();
  const auto plan = subscription ? subscription->planCode.value_or("-") : std::string("-");
  column->pack_start(*heading("company_seat_plan", say(t::kPlan, language_) + ": " + plan),
                     Gtk::PACK_SHRINK);
  std::string seats = say(t::kSeatsDisabled, language_);
  if (subscription && subscription->seatsEnabled) {
    const ::texts::TextParam params[] = {{"assigned", std::to_string(subscription->assignedSeats)},
                                         {"limit", std::to_string(subscription->seatLimit)}};
    seats = ::texts::fillPlaceholders(t::kSeatsAssigned.form(language_), params);
  }
  column->pack_start(*textLine("company_seat_count", seats), Gtk::PACK_SHRINK);
  column->pack_start(*textLine("company_seat_explain", say(t::kSeatExplain, language_)),
                     Gtk::PACK_SHRINK);
}

void SubscriptionSeatsScreen::addGraceCard(Gtk::Box& tab) {
  auto* column = card(tab, "company_seat_grace_card");
  const auto title = say(t::kGracePeriod, language_);
  column->pack_start(*heading("company_seat_grace_title", title), Gtk::PACK_SHRINK);
  column->pack_start(*textLine("company_seat_grace_explain", say(t::kGraceExplain, language_)),
                     Gtk::PACK_SHRINK);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* choice = Gtk::make_managed<Gtk::ComboBoxText>();
  choice->set_name("company_seat_grace");
  common::ui::nameCombo(*choice, title);
  const auto label = [this](int days) {
    const ::texts::TextParam params[] = {{"days", std::to_string(days)}};
    return ::texts::fillPlaceholders(t::kDays.form(language_), params);
  };
  // Both ends are offered, so 0 days is a valid choice. The day count written as text serves as
  // the row's id, which the handler below turns back into a number.
  for (int days = 0; days <= kMaxGraceDays; ++days)
    choice->append(std::to_string(days), label(days));
  const int shown = state_.graceDays();
  // A stored period the choice does not offer still shows as it is.
  if (shown < 0 || shown > kMaxGraceDays) choice->append(std::to_string(shown), label(shown));
  // Set before the handler is connected; the other way round, filling in the stored value would
  // count as a choice by the user.
  choice->set_active_id(std::to_string(shown));
  // The id is empty when no row is active, and picking the value already shown changes nothing.
  // With 5 shown, picking 0 gives the id "0" and calls chooseGraceDays(0). stoi can parse each id
  // because std::to_string made them all.
  choice->signal_changed().connect([this, choice, shown] {
    const std::string id = choice->get_active_id();
    if (id.empty() || id == std::to_string(shown)) return;
    state_.chooseGraceDays(std::stoi(id));
  });
  auto* save = Gtk::make_managed<Gtk::Button>(say(t::kSave, language_));
  save->set_name("save_company_seat_grace");
  save->get_style_context()->add_class("suggested-action");
  save->set_sensitive(state_.canSaveGrace());
  // Passes no number: the state already has the period from the choice's handler.
  save->signal_clicked().connect([this] { state_.saveGracePeriod(); });
  row->pack_start(*choice, Gtk::PACK_SHRINK);
  row->pack_start(*save, Gtk::PACK_SHRINK);
  if (state_.savingGrace())
    row->pack_start(*cards::ui::busyIndicator("company_seat_grace_busy", 16), Gtk::PACK_SHRINK);
  column->pack_start(*row, Gtk::PACK_SHRINK);
}

// The subscription must be present, since it is dereferenced unchecked; fillMembersTab calls this
// from inside its own check. The user id goes into the widget names, so user 42 gets
// company_seat_42 and a member without an id gets company_seat_none.
void SubscriptionSeatsScreen::addMemberCard(Gtk::Box& tab, const SeatMember& member) {
  const auto& subscription = *state_.subscription();
  const auto id = member.userId ? std::to_string(*member.userId) : std::string("none");
  const bool busy = !state_.memberControlsEnabled(member);
  // Decides the texts, which actions appear and whether they can be pressed; the rest of the
  // method is layout and wiring.
  const auto view = memberCardView(member, subscription, state_.owner(), busy,
                                   scope_.states.session.fields().timeZone, language_);
  auto* column = card(tab, "company_seat_card_" + id);
  auto* tile = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  texts->pack_start(*heading("company_seat_title_" + id, view.title), Gtk::PACK_SHRINK);
  texts->pack_start(*textLine("company_seat_end_" + id, view.subtitle), Gtk::PACK_SHRINK);
  auto* toggle = Gtk::make_managed<Gtk::Switch>();
  toggle->set_name("company_seat_" + id);
  // Also set before the handler is connected, so drawing a recorded seat does not ask the state to
  // change it.
  toggle->set_active(view.toggleOn);
  toggle->set_sensitive(view.toggleEnabled);
  toggle->set_valign(Gtk::ALIGN_CENTER);
  // A switch has no text of its own, so assistive tools are given the member's title.
  toggle->get_accessible()->set_name(view.title);
  // The member is captured by copy, because the reference belongs to the subscription's list,
  // which a reload may replace while the switch still exists. The rebuild is scheduled, not run
  // here, as it would destroy the switch inside its own signal.
  toggle->property_active().signal_changed().connect([this, toggle, member] {
    state_.toggleMemberSeat(member, toggle->get_active());
    // The switch shows the member's recorded seat until the reload says otherwise.
    scheduleRebuild();
  });
  tile->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
  tile->pack_start(*toggle, Gtk::PACK_SHRINK);
  column->pack_start(*tile, Gtk::PACK_SHRINK);
  // Makes the same call as switching the seat on, so both take one path through the state.
  if (view.showChangeGroup)
    column->pack_start(
        *iconButton("company_seat_change_group_" + id, say(t::kChangeGroup, language_),
                    "system-users-symbolic", view.actionsEnabled,
                    [this, member] { state_.toggleMemberSeat(member, true); }),
        Gtk::PACK_SHRINK);
  // The show flag decides whether the button is made at all; actionsEnabled decides whether it can
  // be pressed.
  if (view.showAdjustEndDate)
    column->pack_start(*iconButton("company_seat_adjust_" + id, say(t::kAdjustEndDate, language_),
                                   "x-office-calendar-symbolic", view.actionsEnabled,
                                   [this, member] { state_.adjustSeatEndDate(member); }),
                       Gtk::PACK_SHRINK);
  if (view.showGrantComplimentary)
    column->pack_start(*iconButton("company_waive_" + id, say(t::kGrantComplimentary, language_),
                                   "starred-symbolic", view.actionsEnabled,
                                   [this, member] { state_.grantComplimentaryPremium(member); }),
                       Gtk::PACK_SHRINK);
}

void SubscriptionSeatsScreen::fillHistoryTab() {
  for (auto* child : historyTab_.get_children()) historyTab_.remove(*child);  // managed: gone
  auto* tab = &historyTab_;
  if (state_.pageBusy())
    tab->pack_start(*cards::ui::busyIndicator("company_entitlement_history_busy", 16),
                    Gtk::PACK_SHRINK);
  if (const auto& subscription = state_.subscription()) {
    // Counts from 0 on each build, so a widget name such as company_seat_event_0 stands for a
    // position in the list, not for a particular event.
    int index = 0;
    for (const auto& event : subscription->events) {
      const auto n = std::to_string(index++);
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
      row->set_name("company_seat_event_" + n);
      auto* icon = Gtk::make_managed<Gtk::Image>();
      icon->set_from_icon_name("document-open-recent-symbolic", Gtk::ICON_SIZE_BUTTON);
      auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      texts->pack_start(*textLine("company_seat_event_title_" + n,
                                  seatEventLabel(event, subscription->members, language_)),
                        Gtk::PACK_SHRINK);
      texts->pack_start(*textLine("company_seat_event_time_" + n, formatEventTime(event.createdAt)),
                        Gtk::PACK_SHRINK);
      row->pack_start(*icon, Gtk::PACK_SHRINK);
      row->pack_start(*texts, Gtk::PACK_EXPAND_WIDGET);
      tab->pack_start(*row, Gtk::PACK_SHRINK);
    }
  }
  addPagingBar(*tab, "event", false);
}

// Serves both lists: the flag picks page, size, total and the kind of change to report, while the
// prefix keeps the widget names of the two bars apart. Without a subscription the total is 0.
void SubscriptionSeatsScreen::addPagingBar(Gtk::Box& tab, const std::string& prefix, bool members) {
  const auto& subscription = state_.subscription();
  const auto page = members ? state_.memberPage() : state_.eventPage();
  const auto size = members ? state_.memberPageSize() : state_.eventPageSize();
  const auto total =
      subscription ? (members ? subscription->memberTotal : subscription->eventTotal) : 0;
  const auto view = pagingView(page, size, total, state_.pageBusy());
  const auto pageChange = members ? Change::MemberPage : Change::EventPage;
  const auto sizeChange = members ? Change::MemberPageSize : Change::EventPageSize;

  auto* bar = common::ui::wrappingRow(24, 8, prefix + "_pagination");
  auto* sizes = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  const auto rows = say(t::kRowsPerPage, language_);
  auto* caption = textLine(prefix + "_rows_per_page", rows);
  auto* choice = Gtk::make_managed<Gtk::ComboBoxText>();
  choice->set_name(prefix + "_page_size");
  common::ui::nameCombo(*choice, rows);
  // Ties the caption to the choice, so GTK treats it as that control's label.
  caption->set_mnemonic_widget(*choice);
  for (const int n : kSeatPageSizes) choice->append(std::to_string(n), std::to_string(n));
  choice->set_active_id(std::to_string(size));
  choice->set_sensitive(view.sizeEnabled);
  // As with the grace period, an empty id or the size already in use is ignored, so a request goes
  // out for a real change.
  choice->signal_changed().connect([this, choice, size, sizeChange] {
    const std::string id = choice->get_active_id();
    if (id.empty() || id == std::to_string(size)) return;
    state_.changeListPage(sizeChange, std::stoi(id));
  });
  sizes->pack_start(*caption, Gtk::PACK_SHRINK);
  sizes->pack_start(*choice, Gtk::PACK_SHRINK);
  // The handlers keep the page number of this build: on page 3 they ask for 2 and 4. What holds at
  // either end of the list is the pair of enabled flags passed to showPage below.
  auto* moves = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = prefix,
                               .previousEnd = "_previous_page",
                               .nextEnd = "_next_page",
                               .pageEnd = "_page_summary",
                               .previous = say(t::kPreviousPage, language_),
                               .next = say(t::kNextPage, language_),
                               .flat = false,
                               .textFirst = true},
      [this, pageChange, page] { state_.changeListPage(pageChange, page - 1); },
      [this, pageChange, page] { state_.changeListPage(pageChange, page + 1); });
  moves->set_halign(Gtk::ALIGN_END);
  moves->pageText().set_line_wrap(true);
  moves->pageText().set_xalign(0);
  moves->showPage(pagingSummary(view, language_), view.previousEnabled, view.nextEnabled);
  // The casts give the braced list a single element type. A FlowBox wraps each child in a
  // FlowBoxChild that can take the focus itself; turning that off spares keyboard users an extra
  // stop before the real controls.
  for (auto* group : {static_cast<Gtk::Widget*>(sizes), static_cast<Gtk::Widget*>(moves)}) {
    bar->add(*group);
    if (auto* cell = dynamic_cast<Gtk::FlowBoxChild*>(group->get_parent()))
      cell->set_can_focus(false);
  }
  tab.pack_start(*bar, Gtk::PACK_SHRINK);
}

}  // namespace billing::ui
