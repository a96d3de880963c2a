/*
 * Shows a spinner first, then swaps it for the list of card switches when the main loop is next
 * idle. Both are owned by content_ and packed in holder_, so the swap leaves the scrolled area
 * itself alone. A switch passes its change straight to settings_, the same object the list was
 * filled from, and the rows are not rebuilt afterwards.
 */
#include "dashboard/ui/frame/card_visibility_screen.h"

#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "dashboard/home_sections.h"

namespace dashboard::ui {

CardVisibilityScreen::CardVisibilityScreen(common::ui::AppScope& scope,
                                           platform::PreferenceStore* preferences,
                                           const OfferingValue& offering, SectionSet sections,
                                           std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      settings_(preferences,
                hasAdminRights(scope.states.session.fields().isAdmin,
                               scope.states.session.fields().isSubadmin),
                offering, std::move(sections)),
      header_("dashboard-widgets", std::move(onBack)) {
  set_name("dashboard-widgets");
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(common::settings_hub::settings_texts::kDashboardWidgets)),
                   texts);
  pack_start(header_, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll_.set_vexpand(true);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
  auto spinner = std::make_unique<Gtk::Spinner>();
  spinner->set_name("dashboard-widgets-loading");
  spinner->set_halign(Gtk::ALIGN_CENTER);
  spinner->set_valign(Gtk::ALIGN_CENTER);
  spinner->set_size_request(32, 32);
  spinner->start();
  common::ui::addScrolled(scroll_, holder_);
  holder_.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
  content_ = std::move(spinner);
  // The list after the first frame, the way every screen of the hub loads.
  pendingLoad_ = Glib::signal_idle().connect([this] {
    // Loading comes first because showList takes the rows and their states from settings_.
    settings_.loadCardVisibilitySettings();
    showList();
    // Returning false removes the idle handler, so the load runs once.
    return false;
  });
  show_all();
}

// The idle handler holds a bare pointer to this screen, so a screen closed before it ran must
// cancel it.
CardVisibilityScreen::~CardVisibilityScreen() { pendingLoad_.disconnect(); }

void CardVisibilityScreen::showList() {
  // The content is not a managed widget, so holder_ does not delete it: it is taken out of the box
  // here and freed by the reset.
  if (content_) holder_.remove(*content_);
  content_.reset();
  const auto language = common::ui::localizationsOf(scope_).language();
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("dashboard-widgets-list");
  list->set_border_width(12);
  for (const auto& id : settings_.rows()) {
    const auto title = settings_.sections().title(id, language);
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    row->set_name("dashboard-widget-row:" + id);
    row->set_size_request(-1, 48);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name(settings_.sections().icon(id), Gtk::ICON_SIZE_LARGE_TOOLBAR);
    common::ui::markDecorative(*icon);
    row->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* label = Gtk::make_managed<Gtk::Label>(title);
    label->set_xalign(0);
    // The scroller never scrolls sideways, so a long title wraps instead of widening the list.
    label->set_line_wrap(true);
    row->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
    auto* toggle = Gtk::make_managed<Gtk::Switch>();
    toggle->set_name("dashboard-widget:" + id);
    toggle->set_valign(Gtk::ALIGN_CENTER);
    // Set before the signal is connected, so filling in the stored state is not taken for a change
    // by the member.
    toggle->set_active(settings_.enabled(id));
    toggle->set_sensitive(!isFixedCard(id));
    toggle->get_accessible()->set_name(title);
    // The id is copied because the handler outlives the loop; the bare toggle pointer holds
    // because the signal belongs to that same switch.
    toggle->property_active().signal_changed().connect(
        [this, toggle, id] { settings_.toggleCardVisibility(id, toggle->get_active()); });
    row->pack_end(*toggle, Gtk::PACK_SHRINK);
    list->pack_start(*row, Gtk::PACK_SHRINK);
  }
  holder_.pack_start(*list, Gtk::PACK_SHRINK);
  // The constructor's show_all ran before this list existed, so its widgets have to be shown here.
  list->show_all();
  // Ownership passes to content_ while the box keeps displaying the list; letting the local
  // pointer go out of scope with it would delete the list.
  content_ = std::move(list);
}

}  // namespace dashboard::ui
