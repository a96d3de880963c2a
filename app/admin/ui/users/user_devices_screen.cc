/*
 * Lists device installations with summary cards, filter chips, a search line and a pager, and
 * holds the one-row menu that opens the page. Taps, chips and typing call UserDevicesState, which
 * keeps the rows, filters and page; the page listens to it through begin(), and buildBody()
 * redraws from it. The summary sits outside the body under a key of its own, so a rebuild that
 * changes nothing in it leaves its widgets alone. silenced_ and stepped_ hold what belongs to the
 * screen: a field it empties itself, and the focus of a pressed pager button.
 */
#include "admin/ui/users/user_devices_screen.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/systems/systems_texts.h"
#include "admin/ui/entry_row.h"
#include "admin/users/user_devices_texts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/page_bar.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = device_texts;

// Used both as a Pango foreground and in CSS, so it has to stay in a form both read, such as
// #RRGGBB.
constexpr const char* kOnColour = "#1976D2";

Gtk::FlowBox* flowOf() {
  auto* flow = Gtk::make_managed<Gtk::FlowBox>();
  flow->set_selection_mode(Gtk::SELECTION_NONE);
  flow->set_homogeneous(false);
  flow->set_column_spacing(8);
  flow->set_row_spacing(8);
  // GtkFlowBox would otherwise start a new line after seven children, however wide the window.
  flow->set_max_children_per_line(40);
  // Tab goes to the buttons inside, not to the flow's own children.
  flow->set_can_focus(false);
  return flow;
}

// add() wraps the widget in a flow box child, which becomes its parent; that is why the parent is
// looked up after adding. Taking focus from the wrapper leaves one Tab stop per button.
void addToFlow(Gtk::FlowBox& flow, Gtk::Widget& widget) {
  flow.add(widget);
  if (auto* child = widget.get_parent()) child->set_can_focus(false);
}

// A count above its label, framed and coloured while its condition holds.
Gtk::Button* statCard(const std::string& name, const std::string& number, const std::string& label,
                      bool on, std::function<void()> tapped) {
  auto* card = Gtk::make_managed<Gtk::Button>();
  card->set_name(name);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* figure = Gtk::make_managed<Gtk::Label>();
  // When on, the span gains a foreground attribute; when off, the empty string leaves the theme's
  // colour.
  const auto colour = on ? std::string(" foreground=\"") + kOnColour + "\"" : std::string();
  figure->set_markup("<span size=\"large\" weight=\"bold\"" + colour + ">" +
                     Glib::Markup::escape_text(number) + "</span>");
  column->pack_start(*figure, Gtk::PACK_SHRINK);
  column->pack_start(*Gtk::make_managed<Gtk::Label>(label), Gtk::PACK_SHRINK);
  column->set_border_width(6);
  card->add(*column);
  // The button's content is two labels, so its accessible name is put together here, as "label:
  // number".
  card->get_accessible()->set_name(label + ": " + number);
  common::ui::shareWidgetCss(
      *card, on ? std::string("* { border: 2px solid ") + kOnColour + "; }" : "* { }");
  card->signal_clicked().connect(std::move(tapped));
  return card;
}

}  // namespace

// The fixed parts are packed into the column, then state_ is made, and after it the search signal
// and begin() are connected, because their callbacks use state_. scope_ is set after the base, so
// the base's setup reads the parameter.
UserDevicesScreen::UserDevicesScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                     std::optional<core::ApiClient> client)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = "user_devices",
                  .title = std::string(common::ui::localizationsOf(scope).text(t::kTitle)),
                  .onBack = std::move(onBack),
                  .refreshName = "user_devices_refresh",
                  .refreshLabel = std::string(common::ui::localizationsOf(scope).text(t::kRefresh)),
                  .columnBorder = 0,
                  .bodyBorder = 0,
                  .bodySpacing = 0}),
      scope_(scope) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  column().pack_start(summaryHolder_, Gtk::PACK_SHRINK);
  // Shown only by the answer, whatever shows the page around it.
  summaryHolder_.set_no_show_all(true);

  // Its clear empties only the search text: the chosen filters stay.
  search_ = Gtk::make_managed<common::ui::SearchLine>(
      common::ui::SearchLineSetup{.name = "user_devices_search",
                                  .clearName = "user_devices_clear_search",
                                  .prompt = say(t::kSearch),
                                  .clearText = say(t::kClearFilters),
                                  .clearIcon = "edit-clear-symbolic"});
  search_->set_border_width(16);
  column().pack_start(*search_, Gtk::PACK_SHRINK);

  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  state_ = std::make_unique<UserDevicesState>(
      std::move(api), scope_.clock, texts.language(),
      UserDevicesState::Hooks{.failed = [this](const platform::Failure& failure) {
        const auto& words = common::ui::localizationsOf(scope_);
        account::ui::showAreaMessage(scope_, std::string(words.text(t::kFetchError)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
      }});
  search_->entry().signal_changed().connect([this] {
    // silenced_ is set while the total card empties the field, so that this change does not reach
    // the state as typing.
    if (!silenced_) state_->setSearch(search_->entry().get_text());
  });
  begin({.reload = [this] { state_->load(); },
         .busy = [this] { return state_->busy(); },
         .observe = [this](auto listener) { return state_->observe(std::move(listener)); }});
}

UserDevicesScreen::~UserDevicesScreen() = default;

cards::ui::FocusReturn UserDevicesScreen::focusReturn() {
  // Adds the pager's held focus to the base's answer, but not during a load: pager() then makes
  // both buttons insensitive, and they could not take it.
  auto how = ServerPage::focusReturn();
  // The held focus waits for the answer's controls.
  if (!state_->busy()) how.held = &stepped_;
  return how;
}

// Rebuilds the summary if its key changed, then empties the body and fills it with a spinner or
// the rows, and with the pager below when the total calls for one.
void UserDevicesScreen::buildBody(Gtk::Box& body) {
  // A chip or card that had the focus keeps it across its rebuild.
  cards::ui::keepingFocus(summaryHolder_, [this] { buildSummary(); });
  for (auto* child : body.get_children()) body.remove(*child);  // managed: gone
  const auto& state = *state_;
  // During a reload the rows stay on screen.
  if (state.busy() && state.rows().empty()) {
    auto* spinner = cards::ui::busyIndicator("user_devices_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->set_vexpand(true);
    body.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
  } else {
    body.pack_start(*rows(), Gtk::PACK_EXPAND_WIDGET);
  }
  if (pagerShown(state.total())) body.pack_start(*pager(), Gtk::PACK_SHRINK);
  body.show_all();
}

// The callbacks read the page at the press, not when the bar was built: on page 3 previous loads 2
// and next loads 4.
Gtk::Widget* UserDevicesScreen::pager() {
  const auto& state = *state_;
  const bool busy = state.busy();
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  auto* pager = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{
          .prefix = "user_devices", .previous = say(t::kPrevious), .next = say(t::kNext)},
      [this] {
        // Taken before the load starts, while the pressed button is still in the body; a rebuild
        // replaces it.
        stepped_.take(body());
        state_->load(state_->page() - 1);
      },
      [this] {
        stepped_.take(body());
        state_->load(state_->page() + 1);
      });
  pager->set_halign(Gtk::ALIGN_CENTER);
  pager->set_border_width(8);
  // Both steps are off while a load runs, so a second press cannot step from a page that has not
  // arrived.
  pager->showPage(say(t::kPage) + " " + std::to_string(state.page()),
                  !busy && hasPreviousPage(state.page()),
                  !busy && hasNextPage(state.page(), state.total()));
  return pager;
}

void UserDevicesScreen::buildSummary() {
  const auto& state = *state_;
  // The key covers the answer, the filters and the state of the total card. shownSummary_ starts
  // empty and equals no key, so the first call builds. Anything new drawn here must be covered by
  // the key, or it would go stale.
  const auto key = std::tuple(state.pageVersion(), state.filters(), state.unfiltered());
  if (shownSummary_ == key) return;
  shownSummary_ = key;
  // summary_ is owned by the screen, not managed by the holder, so it is taken out first and then
  // destroyed by the reset.
  if (summary_) summaryHolder_.remove(*summary_);
  summary_.reset();
  summaryHolder_.set_visible(state.summary().has_value());
  if (!state.summary()) return;
  const auto& summary = *state.summary();
  const auto& filters = state.filters();
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto say = [&texts](const texts::TextRow& row) { return std::string(texts.text(row)); };
  summary_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  summary_->set_border_width(16);
  auto* cards = flowOf();
  addToFlow(*cards, *statCard("user_devices_total", summary.total, say(t::kTotal),
                              state.unfiltered(), [this] {
                                // set_text() emits changed at once; silenced_ swallows it so that
                                // clearFilters() alone tells the state, after the field is empty.
                                silenced_ = true;
                                search_->entry().set_text("");
                                silenced_ = false;
                                state_->clearFilters();
                              }));
  for (const auto& [name, value, label, number] :
       {std::tuple("user_devices_new_24h", "24h", &t::kNew24h, &summary.new24h),
        std::tuple("user_devices_new_7d", "7d", &t::kNew7d, &summary.new7d)})
    addToFlow(*cards, *statCard(name, *number, say(*label), filters.recency == value,
                                [this, value] { state_->toggleRecency(value); }));
  summary_->pack_start(*cards, Gtk::PACK_SHRINK);
  // Makes a heading and its chips for either filter; platform picks the setter the chips call. No
  // counts means no heading either.
  const auto chips = [&](const texts::TextRow& heading, const char* prefix,
                         const std::vector<DeviceCount>& counts,
                         const std::optional<std::string>& chosen, bool platform) {
    if (counts.empty()) return;
    auto* title = Gtk::make_managed<Gtk::Label>();
    title->set_markup("<b>" + Glib::Markup::escape_text(say(heading)) + "</b>");
    title->set_xalign(0);
    summary_->pack_start(*title, Gtk::PACK_SHRINK);
    auto* flow = flowOf();
    for (const auto& count : counts) {
      // The value goes out as received; its label shows it on one line.
      auto* chip = Gtk::make_managed<Gtk::ToggleButton>(common::displayText(count.value) + ": " +
                                                        count.count);
      chip->set_name(std::string(prefix) + count.value);
      // An unset filter equals no value, so no chip is pressed. The state is set before the signal
      // is connected, or drawing a chosen chip would choose its filter again.
      chip->set_active(chosen == count.value);
      // Keeps a copy of the value, since count belongs to a summary that a later answer may
      // replace.
      chip->signal_toggled().connect([this, chip, value = count.value, platform] {
        // A pressed chip passes its value on; a released one passes nullopt, no choice.
        auto chosen = chip->get_active() ? std::optional(value) : std::nullopt;
        if (platform)
          state_->choosePlatform(std::move(chosen));
        else
          state_->chooseAppVersion(std::move(chosen));
      });
      addToFlow(*flow, *chip);
    }
    summary_->pack_start(*flow, Gtk::PACK_SHRINK);
  };
  chips(t::kByPlatform, "user_devices_platform_", summary.byPlatform, filters.platform, true);
  chips(t::kByAppVersion, "user_devices_app_version_", summary.byAppVersion, filters.appVersion,
        false);
  summary_->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  summaryHolder_.pack_start(*summary_, Gtk::PACK_SHRINK);
  // The holder ignores show_all() from above, so the new box is shown directly.
  summary_->show_all();
}

// Makes a fresh list from the state's rows. buildBody() calls it when no load is running or rows
// are left from before, so the empty text does not show during a load.
Gtk::Widget* UserDevicesScreen::rows() {
  const auto& state = *state_;
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("user_devices_list");
  std::size_t index = 0;
  for (const auto& row : state.rows()) {
    // Taken before index moves on, so the first row is 0; a separator goes before each row but the
    // first.
    const auto suffix = std::to_string(index);
    if (index++ > 0) list->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    line->set_name("user_devices_row_" + suffix);
    line->set_border_width(10);
    // Packed before the test below, so an entry without content still takes its place and number.
    list->pack_start(*line, Gtk::PACK_SHRINK);
    // An element that is no object is an empty entry.
    if (!row.shown) continue;
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("phone-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
    icon->set_valign(Gtk::ALIGN_START);
    std::string lines;
    for (const auto& part : row.lines) lines += (lines.empty() ? "" : "\n") + part;
    fillEntryRow(*line, *icon,
                 {.titleName = "user_devices_title_" + suffix,
                  .title = row.title,
                  .linesName = "user_devices_lines_" + suffix,
                  .lines = lines});
    auto* reference = Gtk::make_managed<Gtk::Label>();
    reference->set_markup("<small>" + Glib::Markup::escape_text(row.reference) + "</small>");
    reference->set_valign(Gtk::ALIGN_START);
    reference->set_selectable(false);
    line->pack_start(*reference, Gtk::PACK_SHRINK);
  }
  if (state.rows().empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kEmpty)));
    empty->set_name("user_devices_empty");
    empty->set_vexpand(true);
    empty->set_valign(Gtk::ALIGN_CENTER);
    list->pack_start(*empty, Gtk::PACK_EXPAND_WIDGET);
  }
  return list;
}

ReportingMenu::ReportingMenu(common::ui::AppScope& scope, std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      header_("reporting", std::move(onBack)) {
  set_name("reporting");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(systems_texts::kReporting)), texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  const auto row = account::ui::makeListRow({.name = "reporting_user_devices",
                                             .icon = "phone-symbolic",
                                             .title = std::string(texts.text(t::kTitle)),
                                             .chevron = true},
                                            [this] {
                                              // The back callback takes the navigator rather than
                                              // this menu, so going back needs nothing from the
                                              // menu.
                                              auto& navigator = scope_.navigator;
                                              navigator.push(std::make_unique<UserDevicesScreen>(
                                                  scope_, [&navigator] { navigator.pop(); }));
                                            });
  pack_start(*row.widget, Gtk::PACK_SHRINK);
  show_all();
}

}  // namespace admin::ui
