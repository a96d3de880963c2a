/*
 * Shows the platform's accounts in a virtual list: widgets are kept for the accounts near the view
 * and around the focused one, and rebound as it scrolls. UsersAdminState holds search, filters and
 * accounts; the controls call it and render() copies it back to them, with rendering_ set so that
 * this does not count as input. A new list version goes through rebuildRows() into shown_, and
 * place() turns heights into offsets, recycles rows from pool_ and moves them. Scrolling, resizing
 * and row allocations reach place() through queuePlace(). Row buttons open another page or ask in
 * a dialog before the state acts.
 */
#include "admin/ui/users/users_admin_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/users/device_risk.h"
#include "admin/users/users_admin_texts.h"
#include "cards/ui/card_rebuild.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/controls/wrapping_row.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = users_texts;

constexpr common::Argb kGreen = 0xFF4CAF50, kRed = 0xFFF44336, kBlue = 0xFF2196F3,
                       kPurple = 0xFF673AB7, kAmber = 0xFFFFA000, kRoleColour = 0xFF607D8B,
                       kPendingColour = 0xFFEF6C00, kTotpColour = 0xFF00897B;

// 0xFF2196F3 loses its alpha byte and becomes "#2196F3": seven characters and the NUL, just what
// the buffer holds.
std::string hex(common::Argb colour) {
  char out[8];
  std::snprintf(out, sizeof out, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return out;
}

std::string say(const common::ui::AppScope& scope, const texts::TextRow& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

std::string withEmail(const common::ui::AppScope& scope, const texts::TextRow& row,
                      const std::string& email) {
  const texts::TextParam params[] = {{"email", email}};
  return texts::fillPlaceholders(common::ui::localizationsOf(scope).text(row), params);
}

// value is the combo's row id, the same string that goes to applyFilter() and that render()
// selects again from the state's filters; label is translated when the combo is filled.
struct Choice {
  const char* value;
  const texts::TextRow* label;
};
constexpr Choice kRoles[] = {{"all", &t::kAll},
                             {"admin", &t::kAdministrator},
                             {"subadmin", &t::kSubAdmin},
                             {"user", &t::kUser}};
constexpr Choice kParticipations[] = {
    {"all", &t::kAll}, {"vip", &t::kPremium}, {"free", &t::kFree}, {"standard", &t::kStandard}};
constexpr Choice kStatuses[] = {{"all", &t::kAll},
                                {"active", &t::kActive},
                                {"inactive", &t::kInactive},
                                {"pending", &t::kPending}};

template <std::size_t N>
void fillChoices(const common::ui::AppScope& scope, Gtk::ComboBoxText& combo,
                 const Choice (&choices)[N]) {
  std::vector<common::ui::ComboChoice> rows;
  for (const auto& choice : choices) rows.push_back({choice.value, say(scope, *choice.label)});
  common::ui::setComboChoices(combo, rows);
}

common::ui::AppChip* badge(const std::string& label, const char* icon, common::Argb colour) {
  common::ui::AppChipConfig config;
  config.label = label;
  config.color = colour;
  config.leadingIcon = std::string(icon);
  config.emphasis = true;
  return Gtk::make_managed<common::ui::AppChip>(std::move(config));
}

// One provider per colour for the whole run: a kept row's icon changes colour with its account.
GtkStyleProvider* colourProvider(common::Argb colour) {
  static std::unordered_map<common::Argb, GtkCssProvider*> providers;
  // A new entry starts as null and is filled once through this reference. tint() depends on
  // getting the same provider back, since GTK removes a provider by identity.
  auto& provider = providers[colour];
  if (!provider) {
    provider = gtk_css_provider_new();
    const auto css = "* { color: " + hex(colour) + "; }";
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  }
  return GTK_STYLE_PROVIDER(provider);
}

// now records the colour whose provider is on the widget, so the old one can be removed before the
// new one goes on. From amber to purple it takes off amber's and adds purple's; an empty want
// leaves the theme's colour.
void tint(Gtk::Widget& widget, std::optional<common::Argb>& now, std::optional<common::Argb> want) {
  if (now == want) return;
  auto* context = gtk_widget_get_style_context(widget.gobj());
  if (now) gtk_style_context_remove_provider(context, colourProvider(*now));
  if (want)
    gtk_style_context_add_provider(context, colourProvider(*want),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  now = want;
}

// Compares first, since setting a name makes GTK restyle the widget, and rows are rebound while
// scrolling. raw() compares bytes, without ustring's collation.
template <typename Widget>
void setName(Widget& widget, const std::string& name) {
  if (widget.get_name().raw() != name) widget.set_name(name);
}

void setText(Gtk::Label& label, const std::string& text) {
  if (label.get_text().raw() != text) label.set_text(text);
}

// A row's action button: its icon, colour and name follow the account the row shows.
struct Action {
  Gtk::Button button;
  Gtk::Image image;
  // What is applied now, so that set() can skip what has not changed: colour is kept by tint(),
  // the two strings by set() itself.
  std::optional<common::Argb> colour;
  std::string icon, tooltip;

  // The handler is connected once for the button's life, so it must find the account at the click
  // and not hold one.
  explicit Action(std::function<void()> clicked) {
    button.set_relief(Gtk::RELIEF_NONE);
    button.set_valign(Gtk::ALIGN_CENTER);
    button.add(image);
    button.signal_clicked().connect(std::move(clicked));
  }
  // Brings the button to the given look, touching the parts that differ, and shows it again after
  // a hide().
  void set(const std::string& name, const char* iconName, const std::string& text,
           std::optional<common::Argb> tinted) {
    setName(button, name);
    if (icon != iconName) {
      icon = iconName;
      image.set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
    }
    tint(image, colour, tinted);
    if (tooltip != text) {
      tooltip = text;
      button.set_tooltip_text(tooltip);
      button.get_accessible()->set_name(tooltip);
    }
    button.show();
  }
  void hide() {
    button.hide();
    // The name goes too, so a lookup by the account's button name finds nothing here; set() gives
    // a name back.
    setName(button, "users_admin_spare");
  }
};

// Shows or hides a badge: its flow box cell, so a hidden one leaves no gap.
void showBadge(common::ui::AppChip* chip, bool shown) {
  // The chip's parent is the cell the flow box put around it. A chip without a parent is left as
  // it is.
  if (auto* cell = chip->get_parent(); cell && cell->get_visible() != shown)
    cell->set_visible(shown);
}

}  // namespace

// Order matters here. The combos are filled before their handlers are connected, the widgets are
// shown before render() picks what is visible, and the search text goes in before its signal is
// heard. Then the state is observed, drawn once and started after the first frame.
UsersAdminScreen::UsersAdminScreen(common::ui::AppScope& scope, std::string search,
                                   std::function<void()> onBack, Pages pages,
                                   std::optional<core::ApiClient> client)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      pages_(std::move(pages)),
      header_("users_admin", std::move(onBack)) {
  set_name("users_admin");
  set_hexpand(true);
  set_vexpand(true);
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(say(scope_, t::kTitle), texts);
  common::ui::packRefreshButton(header_, refresh_, "users_admin_refresh", say(scope_, t::kRefresh),
                                [this] { state_->load(); });
  pack_start(header_, Gtk::PACK_SHRINK);

  panel_.set_border_width(12);
  // Its clear empties the search and every filter, and shows while any of them is set.
  search_ = Gtk::make_managed<common::ui::SearchLine>(
      common::ui::SearchLineSetup{.name = "users_admin_search",
                                  .clearName = "users_admin_clear_filters",
                                  .prompt = say(scope_, t::kSearch),
                                  .clearText = say(scope_, t::kClearFilters)},
      [this] { state_->clearFilters(); });
  panel_.pack_start(*search_, Gtk::PACK_SHRINK);

  filterRow_ = common::ui::wrappingRow(12, 6, "users_admin_filters");
  const std::pair<Gtk::ComboBoxText*, std::pair<const char*, const texts::TextRow*>> combos[] = {
      {&role_, {"users_admin_role", &t::kRole}},
      {&participation_, {"users_admin_participation", &t::kParticipation}},
      {&status_, {"users_admin_account_status", &t::kAccountStatus}}};
  fillChoices(scope_, role_, kRoles);
  fillChoices(scope_, participation_, kParticipations);
  fillChoices(scope_, status_, kStatuses);
  for (const auto& [combo, named] : combos) {
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* caption = Gtk::make_managed<Gtk::Label>(say(scope_, *named.second));
    caption->set_xalign(0);
    caption->get_style_context()->add_class("dim-label");
    combo->set_name(named.first);
    combo->set_size_request(200, -1);
    common::ui::nameCombo(*combo, say(scope_, *named.second));
    cell->pack_start(*caption, Gtk::PACK_SHRINK);
    cell->pack_start(*combo, Gtk::PACK_SHRINK);
    common::ui::addToRow(*filterRow_, *cell);
  }
  const auto chosen = [this](Gtk::ComboBoxText& combo, UserFilter which) {
    combo.signal_changed().connect([this, &combo, which] {
      // Skips changes that render() makes itself and a combo without a selected row, which has an
      // empty id.
      if (rendering_ || combo.get_active_id().empty()) return;
      state_->applyFilter(which, combo.get_active_id());
    });
  };
  chosen(role_, UserFilter::Role);
  chosen(participation_, UserFilter::Participation);
  chosen(status_, UserFilter::AccountStatus);
  panel_.pack_start(*filterRow_, Gtk::PACK_SHRINK);
  pack_start(panel_, Gtk::PACK_SHRINK);
  pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  busy_.set_halign(Gtk::ALIGN_CENTER);
  busy_.set_valign(Gtk::ALIGN_CENTER);
  busy_.set_vexpand(true);
  pack_start(busy_, Gtk::PACK_EXPAND_WIDGET);
  scroller_.set_name("users_admin_scroller");
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller_.set_vexpand(true);
  list_.set_name("users_admin_list");
  // Tab scrolls to the focused row, and so on to the accounts past the rows kept.
  list_.set_focus_vadjustment(scroller_.get_vadjustment());
  list_.signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
    // A new width changes how the text wraps, and so the heights; a change of height alone needs
    // no placing from here.
    if (allocation.get_width() != width_) queuePlace();
  });
  empty_.set_name("users_admin_empty");
  empty_.set_text(say(scope_, t::kNoUsers));
  empty_.set_vexpand(true);
  empty_.set_valign(Gtk::ALIGN_CENTER);
  empty_.set_no_show_all(true);
  pack_start(empty_, Gtk::PACK_EXPAND_WIDGET);
  common::ui::addScrolled(scroller_, list_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  auto adjustment = scroller_.get_vadjustment();
  // The value moves with scrolling, and the other signal tells of a new range or page size; both
  // can change which rows are needed.
  adjustment->signal_value_changed().connect([this] { queuePlace(); });
  adjustment->signal_changed().connect([this] { queuePlace(); });

  show_all();
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  state_ = std::make_unique<UsersAdminState>(
      std::move(api), scope_.clock, std::move(search),
      UsersAdminState::Hooks{
          .failed =
              [this](const texts::TextRow& what, const platform::Failure& failure) {
                const auto& words = common::ui::localizationsOf(scope_);
                account::ui::showAreaMessage(scope_,
                                             std::string(words.text(what)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
              },
          .told =
              [this](const texts::TextRow& text) {
                account::ui::showAreaMessage(scope_, say(scope_, text));
              }});
  // The initial text goes in before the field is listened to, so it starts no timer.
  search_->entry().set_text(state_->search());
  search_->entry().signal_changed().connect([this] {
    if (!rendering_) state_->setSearch(search_->entry().get_text());
  });
  search_->entry().signal_activate().connect([this] { state_->submitSearch(); });
  // The screen holds the one lasting owner, so a weak pointer to it expires with the screen.
  // confirm() relies on that.
  alive_ = std::make_shared<UsersAdminState*>(state_.get());
  changes_ = state_->observe([this] { render(); });
  render();
  start_.afterFirstFrame([this] { state_->start(); });
}

UsersAdminScreen::~UsersAdminScreen() = default;

// One reusable set of widgets. It is bound to an account by index and may stand for another after
// a scroll, so its handlers look account up when they run.
struct UsersAdminScreen::Row {
  Gtk::Box outer{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box line{Gtk::ORIENTATION_HORIZONTAL, 12};
  Gtk::Separator separator;
  Gtk::Image avatar;
  bool adminAvatar = false;
  Gtk::Box column{Gtk::ORIENTATION_VERTICAL, 4};
  Gtk::Label email;
  Gtk::FlowBox* badges = nullptr;
  common::ui::AppChip *active = nullptr, *inactive = nullptr, *administrator = nullptr,
                      *user = nullptr, *telegram = nullptr, *subadmin = nullptr, *vip = nullptr,
                      *pending = nullptr, *totp = nullptr;
  std::array<common::ui::AppChip*, 5> risk{};  // by level, made when first shown
  Gtk::Box expiryLine{Gtk::ORIENTATION_HORIZONTAL, 4};
  Gtk::Image expiryIcon;
  Gtk::Label expiry;
  Gtk::Box buttons{Gtk::ORIENTATION_HORIZONTAL, 0};
  std::unique_ptr<Action> deviceRisk, auditLog, resetTotp, vipAction, subadminAction, activeAction;
  // Index into shown_, empty while the row is spare. For a bound row rowOf_[*account] points back
  // at it; bind() and unbind() keep the two in step.
  std::optional<std::size_t> account;
  // The position last given to the list; -1 equals no offset, so a new row is moved on its first
  // placing.
  int y = -1;
};

void UsersAdminScreen::render() {
  // Setting the text or an active id emits changed at once, and without the flag the handlers
  // would send the state's own values back to it.
  rendering_ = true;
  const auto& filters = state_->filters();
  if (search_->entry().get_text() != state_->search()) search_->entry().set_text(state_->search());
  role_.set_active_id(filters.role);
  participation_.set_active_id(filters.participation);
  status_.set_active_id(filters.accountStatus);
  search_->clearButton().set_visible(state_->hasActiveFilters());
  rendering_ = false;
  const bool busy = state_->busy();
  busy_.setBusy(busy);
  // Comes before the visibility below, which reads shown_. A change of filter or busy state with
  // the same list version leaves the rows alone.
  if (state_->listVersion() != shownVersion_) rebuildRows();
  scroller_.set_visible(!busy && !shown_.empty());
  empty_.set_visible(!busy && shown_.empty());
}

// With an equal, non-zero count it updates in place and keeps the scroll position; otherwise it
// releases the rows, takes the new list and starts at the top.
void UsersAdminScreen::rebuildRows() {
  shownVersion_ = state_->listVersion();
  const auto& users = state_->users();
  if (users.size() == shown_.size() && !shown_.empty()) {
    // The same accounts, some replaced by an action's answer: only their rows are set again.
    cards::ui::keepingFocus(*this, [this, &users] {
      for (std::size_t i = 0; i < users.size(); ++i) {
        if (users[i] == shown_[i]) continue;
        shown_[i] = users[i];
        heights_[i] = 0;
        offsetsStale_ = true;
        // An account outside the kept rows has no widgets; place() binds some from shown_ when it
        // comes near.
        if (auto* row = rowOf_[i]) bind(*row, i);
      }
    });
    queuePlace();
    return;
  }
  // Done while rowOf_ still has the old list's size and pointers, which unbind() clears.
  for (auto& row : pool_) unbind(*row);
  shown_ = users;
  rowOf_.assign(shown_.size(), nullptr);
  heights_.assign(shown_.size(), 0);
  // With the old offsets gone settleOffsets() has no account to hold in place and starts from 0.
  offsets_.clear();
  offsetsStale_ = true;
  scroller_.get_vadjustment()->set_value(0);
  place();
}

void UsersAdminScreen::queuePlace() {
  if (placeQueued_) return;
  placeQueued_ = true;
  // Never inside the allocation or the scroll that told of the change.
  cards::ui::afterThisHandler(*this, [this] {
    // Lowered before place(), so that a change place() itself causes can queue another run.
    placeQueued_ = false;
    place();
  });
}

namespace {

// Stands in until a first row has been measured; after that heightOf() has real heights to go by.
constexpr int kGuessedHeight = 80;

// Rows of one kind (as many badges, the expiry line or not) stand as high as each other.
int kindOf(const PlatformUser& user) {
  const int badges = 2 + user.telegramSubscribed + user.subadmin + (user.vipLevel > 0) +
                     user.approvalPending + user.totpEnabled + (user.riskLevel != "NONE");
  return badges * 2 + (user.vipLevel > 0);
}

}  // namespace

// Takes the best height known: the account's own, then that of its kind, then that of the first
// kind measured, then the guess.
int UsersAdminScreen::heightOf(std::size_t index) const {
  if (heights_[index] > 0) return heights_[index];
  const int kind = kindOf(shown_[index]);
  for (const auto& [known, height] : kindHeights_)
    if (known == kind) return height;
  return kindHeights_.empty() ? kGuessedHeight : kindHeights_.front().second;
}

// Finds the row covering y by the last offset not above it. With offsets 0, 80, 160, 240, y = 100
// gives 1, a negative y gives 0 and y = 300 gives 2, the last row. shown_ must not be empty, or
// size() - 1 would wrap; place() returns before that.
std::size_t UsersAdminScreen::indexAt(double y) const {
  const auto after =
      std::upper_bound(offsets_.begin(), offsets_.end(), static_cast<int>(std::max(0.0, y)));
  const auto index =
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - offsets_.begin() - 1, 0));
  return std::min(index, shown_.size() - 1);
}

// The rows' outer boxes are put straight into the list, so its focus child can be compared with
// them.
UsersAdminScreen::Row* UsersAdminScreen::focusedRow() {
  auto* child = list_.get_focus_child();
  if (!child) return nullptr;
  for (auto& row : pool_)
    if (&row->outer == child) return row.get();
  return nullptr;
}

// Decides which accounts have widgets and where they stand: settles the offsets, picks the window,
// recycles or makes rows for it, measures new kinds and moves what is out of place.
void UsersAdminScreen::place() {
  const int width = list_.get_allocated_width();
  if (width <= 1) return;  // the first allocation asks again
  // Wrapping depends on the width, so every measured height is dropped along with the kinds.
  if (width != width_) {
    width_ = width;
    for (auto& row : pool_) row->outer.set_size_request(width_, -1);
    std::fill(heights_.begin(), heights_.end(), 0);
    kindHeights_.clear();
    offsetsStale_ = true;
  }
  const std::size_t count = shown_.size();
  if (count == 0) {
    for (auto& row : pool_) unbind(*row);
    list_.set_size(width_, 0);
    return;
  }
  auto adjustment = scroller_.get_vadjustment();
  // New heights move the rows below them: the account at the top of the view stays there.
  const auto settleOffsets = [&] {
    if (!offsetsStale_) return;
    const double value = adjustment->get_value();
    std::size_t anchor = 0;
    double into = 0;
    // The old offsets serve if they are complete. With 0, 80, 160 and a view at 100, the anchor is
    // row 1 and into is 20; if row 0 turns out 100 high, the view moves to 120 and shows the same
    // lines.
    if (offsets_.size() == count + 1) {
      anchor = indexAt(value);
      into = value - offsets_[anchor];
    }
    offsets_.resize(count + 1);
    offsets_[0] = 0;
    for (std::size_t i = 0; i < count; ++i) offsets_[i + 1] = offsets_[i] + heightOf(i);
    offsetsStale_ = false;
    list_.set_size(width_, offsets_[count]);
    const double wanted = std::min<double>(offsets_[anchor] + into, offsets_[count]);
    if (wanted != value) adjustment->set_value(wanted);
  };
  // Measuring a row can shift the offsets and so the window, so the work is repeated until nothing
  // is stale, four times at most.
  for (int pass = 0; pass < 4; ++pass) {
    settleOffsets();
    const double value = adjustment->get_value();
    double page = adjustment->get_page_size();
    if (page <= 0) page = list_.get_allocated_height();
    // A page above and two below the view, and either side of the focused row, so Tab and
    // Shift+Tab always find the next account's row made.
    const std::size_t first = indexAt(value - page), last = indexAt(value + 2 * page);
    auto* focused = focusedRow();
    std::optional<std::size_t> held;
    if (focused && focused->account) held = focused->account;
    const auto wanted = [&](std::size_t i) {
      // Written with i + 1 because the indices are unsigned: *held - 1 would wrap for the first
      // account.
      return (i >= first && i <= last) || (held && i + 1 >= *held && i <= *held + 1);
    };
    std::vector<Row*> spare;
    // The focused row is not offered for reuse, however far it has been scrolled away, since
    // rebinding it would give the focus to another account.
    for (auto& row : pool_)
      if (row.get() != focused && (!row->account || !wanted(*row->account)))
        spare.push_back(row.get());
    const auto need = [&](std::size_t i) {
      // Also refuses an index past the end, which *held + 1 may be.
      if (i >= count || rowOf_[i]) return;
      Row* row = nullptr;
      // Spare rows go first, so the pool grows just when the window needs more rows than it holds.
      if (!spare.empty()) {
        row = spare.back();
        spare.pop_back();
      } else {
        row = &newRow();
      }
      bind(*row, i);
    };
    for (std::size_t i = first; i <= last; ++i) need(i);
    if (held) {
      if (*held > 0) need(*held - 1);
      need(*held + 1);
    }
    // What is left over after the window is served gets hidden and stays in the pool.
    for (auto* row : spare) unbind(*row);
    // The first row of each kind is measured here; any other is taken to stand as high as its
    // kind until its allocation tells otherwise.
    for (auto& row : pool_) {
      if (!row->account) continue;
      const auto index = *row->account;
      const int kind = kindOf(shown_[index]);
      if (heights_[index] > 0 ||
          std::ranges::any_of(kindHeights_, [kind](const auto& k) { return k.first == kind; }))
        continue;
      Gtk::Requisition minimum, natural;
      row->outer.get_preferred_size(minimum, natural);
      heights_[index] = minimum.height;
      kindHeights_.emplace_back(kind, minimum.height);
      // The list is never narrower than a row can be, as a viewport around the rows would be.
      int narrowest = 0, widest = 0, least = 0, tall = 0;
      row->line.get_preferred_width(narrowest, widest);
      list_.get_size_request(least, tall);
      if (narrowest > least) list_.set_size_request(narrowest, -1);
      offsetsStale_ = true;
    }
    if (!offsetsStale_) break;
  }
  // Takes in what the last pass may have left stale, so the rows are moved by current offsets.
  settleOffsets();
  for (auto& row : pool_) {
    if (!row->account) continue;
    const int y = offsets_[*row->account];
    if (row->y == y) continue;
    row->y = y;
    list_.move(row->outer, 0, y);
  }
}

// Makes the widgets once; risk badges are added by bind() when a level first appears. The row
// lives on the heap, so the handlers' references to it hold while pool_ grows.
UsersAdminScreen::Row& UsersAdminScreen::newRow() {
  auto made = std::make_unique<Row>();
  auto& row = *made;
  row.line.set_border_width(8);
  row.outer.pack_start(row.line, Gtk::PACK_SHRINK);
  row.outer.pack_start(row.separator, Gtk::PACK_SHRINK);
  row.avatar.set_from_icon_name("avatar-default-symbolic", Gtk::ICON_SIZE_DND);
  row.avatar.set_valign(Gtk::ALIGN_START);
  row.line.pack_start(row.avatar, Gtk::PACK_SHRINK);

  row.email.set_xalign(0);
  row.email.set_line_wrap(true);
  row.email.set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  row.email.set_lines(2);
  row.email.set_ellipsize(Pango::ELLIPSIZE_END);
  row.column.pack_start(row.email, Gtk::PACK_SHRINK);

  const auto colours = common::ui::colorSetOf(*this);
  row.badges = common::ui::wrappingRow(6, 4);
  const auto add = [&row](common::ui::AppChip* chip) {
    common::ui::addToRow(*row.badges, *chip);
    return chip;
  };
  row.active = add(badge(say(scope_, t::kActive), "object-select-symbolic",
                         common::upColor(colours, kGreen, kCriticalColor)));
  row.inactive = add(badge(say(scope_, t::kInactive), "window-close-symbolic",
                           common::downColor(colours, kGreen, kCriticalColor)));
  row.administrator =
      add(badge(say(scope_, t::kAdministrator), "security-high-symbolic", kRoleColour));
  row.user = add(badge(say(scope_, t::kUser), "avatar-default-symbolic", kRoleColour));
  row.telegram = add(badge(say(scope_, t::kTelegram), "mail-send-symbolic", kBlue));
  row.subadmin = add(badge(say(scope_, t::kSubAdmin), "security-medium-symbolic", kPurple));
  row.vip = add(badge(say(scope_, t::kPremiumBadge), "starred-symbolic", kAmber));
  row.pending = add(badge(say(scope_, t::kPending), "appointment-soon-symbolic", kPendingColour));
  row.totp = add(badge(say(scope_, t::kTotpEnabled), "channel-secure-symbolic", kTotpColour));
  row.column.pack_start(*row.badges, Gtk::PACK_SHRINK);
  row.expiryIcon.set_from_icon_name("x-office-calendar-symbolic", Gtk::ICON_SIZE_MENU);
  row.expiry.set_xalign(0);
  row.expiryLine.pack_start(row.expiryIcon, Gtk::PACK_SHRINK);
  row.expiryLine.pack_start(row.expiry, Gtk::PACK_SHRINK);
  row.column.pack_start(row.expiryLine, Gtk::PACK_SHRINK);
  row.line.pack_start(row.column, Gtk::PACK_EXPAND_WIDGET);

  row.buttons.set_valign(Gtk::ALIGN_CENTER);
  const auto action = [this, &row](auto act) {
    auto made = std::make_unique<Action>([this, &row, act] {
      // The account is looked up at the click, as the row may have been rebound since; a spare row
      // does nothing.
      if (row.account) act(shown_[*row.account]);
    });
    row.buttons.pack_start(made->button, Gtk::PACK_SHRINK);
    return made;
  };
  row.deviceRisk = action([this](const PlatformUser& user) { open(true, user); });
  row.auditLog = action([this](const PlatformUser& user) { open(false, user); });
  row.resetTotp =
      action([this](const PlatformUser& user) { confirm(UserAction::ResetTotp, user); });
  row.vipAction = action([this](const PlatformUser& user) { confirm(UserAction::Vip, user); });
  row.subadminAction =
      action([this](const PlatformUser& user) { confirm(UserAction::SubAdmin, user); });
  row.activeAction =
      action([this](const PlatformUser& user) { confirm(UserAction::Active, user); });
  row.line.pack_start(row.buttons, Gtk::PACK_SHRINK);
  row.outer.show_all();
  row.outer.set_size_request(width_, -1);
  // A row that comes out higher or lower than its place leaves room for has the rows placed
  // again.
  row.outer.signal_size_allocate().connect([this, &row](Gtk::Allocation& allocation) {
    if (!row.account) return;
    const auto index = *row.account;
    const int height = allocation.get_height();
    // Compared before the store below, after which heightOf() would return the new height and show
    // no difference. A guess of 80 against an allocation of 96 has the rows placed again.
    if (height != heightOf(index)) {
      offsetsStale_ = true;
      queuePlace();
    }
    heights_[index] = height;
  });
  list_.put(row.outer, 0, 0);
  pool_.push_back(std::move(made));
  return row;
}

// Makes a row show the account at index from shown_, which must already hold it. The row may be
// spare, come from another account or show the same one again, so each part is set to its state
// either way and not just turned on.
void UsersAdminScreen::bind(Row& row, std::size_t index) {
  // Clears the old account's pointer if it still leads to this row; the range test covers an index
  // past the present list.
  if (row.account && *row.account < rowOf_.size() && rowOf_[*row.account] == &row)
    rowOf_[*row.account] = nullptr;
  row.account = index;
  rowOf_[index] = &row;
  ++bound_;
  const auto& user = shown_[index];
  const auto suffix = user.id ? std::to_string(*user.id) : "row" + std::to_string(index);
  setName(row.outer, "users_admin_row_" + suffix);
  setName(row.email, "users_admin_email_" + suffix);
  setName(*row.badges, "users_admin_badges_" + suffix);
  setName(row.expiry, user.vipLevel > 0 ? "users_admin_expiry_" + suffix : "users_admin_spare");
  if (row.adminAvatar != user.admin) {
    row.adminAvatar = user.admin;
    row.avatar.set_from_icon_name(user.admin ? "security-high-symbolic" : "avatar-default-symbolic",
                                  Gtk::ICON_SIZE_DND);
  }
  setText(row.email, user.email);

  showBadge(row.active, user.active);
  showBadge(row.inactive, !user.active);
  showBadge(row.administrator, user.admin);
  showBadge(row.user, !user.admin);
  showBadge(row.telegram, user.telegramSubscribed);
  showBadge(row.subadmin, user.subadmin);
  // Level 2 has a label of its own; the other levels above 0 share the premium one. At 0 the old
  // label stays, unseen.
  if (user.vipLevel > 0)
    row.vip->setLabel(say(scope_, user.vipLevel == 2 ? t::kFreeBadge : t::kPremiumBadge));
  showBadge(row.vip, user.vipLevel > 0);
  showBadge(row.pending, user.approvalPending);
  showBadge(row.totp, user.totpEnabled);
  const bool risky = user.riskLevel != "NONE";
  // Used as an index into risk, so the enumerators' values and the array's slots must agree. A
  // level past its end matches no slot and shows no badge.
  const auto level = static_cast<std::size_t>(riskLevelOf(user.riskLevel));
  for (std::size_t k = 0; k < row.risk.size(); ++k) {
    auto*& chip = row.risk[k];
    if (!risky || k != level) {
      if (chip) showBadge(chip, false);
      continue;
    }
    const auto label =
        say(scope_, deviceRiskLabel(static_cast<RiskLevel>(k))) + " (" + user.riskScore + ")";
    if (!chip) {
      chip = badge(label, "dialog-warning-symbolic", deviceRiskColor(static_cast<RiskLevel>(k)));
      common::ui::addToRow(*row.badges, *chip);
      // The row was shown when it was made, so a cell added later has to be shown here.
      chip->get_parent()->show_all();
    }
    // The score may differ between accounts at the same level, so a kept chip gets its label
    // again.
    chip->setLabel(label);
    showBadge(chip, true);
  }
  // The expiry line goes with the premium level, as kindOf() counts on. A missing or empty date
  // shows the not-set text.
  row.expiryLine.set_visible(user.vipLevel > 0);
  if (user.vipLevel > 0)
    setText(row.expiry,
            say(scope_, t::kExpiresOn) + ": " +
                (user.expiredOn && !user.expiredOn->empty() ? formatExpiryUtc(*user.expiredOn)
                                                            : say(scope_, t::kNotSet)));

  const auto colours = common::ui::colorSetOf(*this);
  row.deviceRisk->set("user_device_risk_" + suffix, "computer-symbolic",
                      say(scope_, t::kDeviceRisk), {});
  row.auditLog->set("user_audit_log_" + suffix, "document-open-recent-symbolic",
                    say(scope_, t::kAuditLog), {});
  if (user.totpEnabled)
    row.resetTotp->set("user_reset_totp_" + suffix, "view-refresh-symbolic",
                       say(scope_, t::kResetTotp), {});
  else
    row.resetTotp->hide();
  const bool premium = user.vipLevel > 0;
  row.vipAction->set("user_vip_" + suffix, premium ? "starred-symbolic" : "non-starred-symbolic",
                     say(scope_, premium ? t::kRemovePremium : t::kGrantPremium),
                     premium ? kAmber : kNoRiskColor);
  if (!user.admin)
    row.subadminAction->set("user_subadmin_" + suffix,
                            user.subadmin ? "security-high-symbolic" : "security-low-symbolic",
                            say(scope_, user.subadmin ? t::kRemoveSubAdmin : t::kGrantSubAdmin),
                            user.subadmin ? kPurple : kNoRiskColor);
  else
    row.subadminAction->hide();
  row.activeAction->set("user_active_" + suffix,
                        user.active ? "checkbox-checked-symbolic" : "checkbox-symbolic",
                        say(scope_, user.active ? t::kDeactivateUser : t::kActivateUser),
                        user.active ? common::upColor(colours, kGreen, kRed) : kNoRiskColor);
  if (!row.outer.get_visible()) row.outer.show();
}

// Puts the row by for reuse. It may be called again on a spare row, when it changes nothing.
void UsersAdminScreen::unbind(Row& row) {
  if (row.account && *row.account < rowOf_.size() && rowOf_[*row.account] == &row)
    rowOf_[*row.account] = nullptr;
  // Emptied before the row is hidden, so a handler that runs from here on finds no account and
  // returns.
  row.account.reset();
  if (row.outer.get_visible()) row.outer.hide();
  // Put by, it answers to no account's name.
  for (Gtk::Widget* part :
       {static_cast<Gtk::Widget*>(&row.outer), static_cast<Gtk::Widget*>(&row.email),
        static_cast<Gtk::Widget*>(row.badges), static_cast<Gtk::Widget*>(&row.expiry)})
    setName(*part, "users_admin_spare");
  for (auto* action : {row.deviceRisk.get(), row.auditLog.get(), row.resetTotp.get(),
                       row.vipAction.get(), row.subadminAction.get(), row.activeAction.get()})
    setName(action->button, "users_admin_spare");
  setText(row.email, "");
}

// An account without an id, or a page the caller did not supply, opens nothing.
void UsersAdminScreen::open(bool deviceRisk, const PlatformUser& user) {
  const auto& page = deviceRisk ? pages_.deviceRisk : pages_.auditLog;
  if (!user.id || !page) return;
  auto* navigator = &scope_.navigator;
  navigator->push(page(scope_, *user.id, user.email, [navigator] { navigator->pop(); }));
}

// Picks the wording from the account's present state, since one action can both grant and remove,
// then asks. The state is called from the dialog's result, not from here.
void UsersAdminScreen::confirm(UserAction action, const PlatformUser& user) {
  const texts::TextRow *title = nullptr, *text = nullptr, *yes = nullptr, *no = &t::kCancel;
  switch (action) {
    case UserAction::SubAdmin:
      title = yes = user.subadmin ? &t::kRemoveSubAdmin : &t::kGrantSubAdmin;
      text = user.subadmin ? &t::kRemoveSubAdminText : &t::kGrantSubAdminText;
      break;
    case UserAction::Vip:
      title = yes = user.vipLevel > 0 ? &t::kRemovePremium : &t::kGrantPremium;
      text = user.vipLevel > 0 ? &t::kRemovePremiumText : &t::kGrantPremiumText;
      break;
    case UserAction::ResetTotp:
      title = yes = &t::kResetTotp;
      text = &t::kResetTotpText;
      no = &t::kClose;
      break;
    case UserAction::Active:
      title = user.active ? &t::kDeactivateUser : &t::kActivateUser;
      yes = user.active ? &t::kDeactivate : &t::kActivate;
      text = user.active ? &t::kDeactivateText : &t::kActivateText;
      no = &t::kClose;
      break;
  }
  auto frame = account::ui::makeDialogFrame("users_admin_dialog", say(scope_, *title));
  auto* body = Gtk::make_managed<Gtk::Label>(withEmail(scope_, *text, user.email));
  body->set_name("users_admin_dialog_text");
  body->set_line_wrap(true);
  body->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  body->set_xalign(0);
  body->set_max_width_chars(48);
  frame.body->pack_start(*body, Gtk::PACK_SHRINK);
  auto* dismiss =
      account::ui::addDialogButton(frame, "users_admin_dialog_no", say(scope_, *no), false);
  auto* accept =
      account::ui::addDialogButton(frame, "users_admin_dialog_yes", say(scope_, *yes), true);
  // Closes without the "yes" that the result is tested for. Both handlers hold the modals, not the
  // screen.
  dismiss->signal_clicked().connect([&modals = scope_.modals] { modals.close(); });
  accept->signal_clicked().connect([&modals = scope_.modals] { modals.close(std::string("yes")); });
  frame.content->show_all();
  // The answer comes after the dialog: a page closed meanwhile is not there to act.
  scope_.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                        [alive = std::weak_ptr<UsersAdminState*>(alive_), action,
                         user](std::optional<std::string> result) {
                          // user was copied into the callback, because the list may be replaced
                          // while the dialog is open. A failed lock means the screen is gone.
                          const auto state = alive.lock();
                          if (!state || result != "yes") return;
                          (*state)->act(action, user);
                        });
}

}  // namespace admin::ui
