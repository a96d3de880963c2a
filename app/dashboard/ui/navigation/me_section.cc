/*
 * Builds the whole section once, in the constructor: the header from the member's fields, then a
 * button for each entry that meMenuEntries returns, in that order. lookOf supplies an entry's
 * title row and icon name, and the title is put into words in the language read at the start.
 * Texts and member are read only while building, so a later change of either doesn't reach the
 * labels. Only the actions are kept, and a click looks its entry up there.
 */
#include "dashboard/ui/navigation/me_section.h"

#include "common/search/app_search_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/clamped_column.h"
#include "dashboard/home_sections.h"
#include "dashboard/home_texts.h"
#include "dashboard/ui/navigation/insights_sidebar.h"

namespace dashboard::ui {
namespace {

struct EntryLook {
  // A reference, not a copy: the row it is bound to must outlive the look, so don't bind it to a
  // temporary.
  const texts::TextRow& title;
  const char* icon;
};

// The menu shares its titles with the search's destinations and the settings hub's rows.
EntryLook lookOf(MeEntry entry) {
  namespace sx = common::search::search_texts;
  // Without a default label the compiler can warn of an entry that has no case. Such an entry
  // would leave the switch as Logout does and get the Logout title and icon.
  switch (entry) {
    case MeEntry::Profiles:
      return {sx::kProfilesTitle, "avatar-default-symbolic"};
    case MeEntry::MyCoins:
      return {sx::kMyCoinsTitle, "emblem-favorite-symbolic"};
    case MeEntry::Settings:
      return {sx::kSettingsTitle, "emblem-system-symbolic"};
    case MeEntry::TelegramTrendInfo:
      return {common::settings_hub::settings_texts::kTelegram, "mail-send-symbolic"};
    case MeEntry::ContactUs:
      return {home_texts::kContactUs, "call-start-symbolic"};
    case MeEntry::Logout:
      break;
  }
  return {home_texts::kLogout, "system-log-out-symbolic"};
}

}  // namespace

MeSection::MeSection(const texts::AppLocalizations& texts, const core::SessionState::Fields& member,
                     bool siteHasTelegramUrl, Actions actions)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), actions_(std::move(actions)) {
  set_name("me-section");
  const auto language = texts.language();
  auto* column = Gtk::make_managed<common::ui::ClampedColumn>(kMeSectionMaxWidth);
  column->set_valign(Gtk::ALIGN_START);
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);

  // Who is signed in.
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  header->set_margin_bottom(8);
  auto* avatar = Gtk::make_managed<Gtk::Image>();
  avatar->set_from_icon_name("avatar-default-symbolic", Gtk::ICON_SIZE_DIALOG);
  // The pixel size overrides the named icon size above, so the avatar is drawn at 48 px whatever
  // the theme makes of a dialog icon.
  avatar->set_pixel_size(48);
  common::ui::markDecorative(*avatar);
  header->pack_start(*avatar, Gtk::PACK_SHRINK);
  auto* who = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  who->set_valign(Gtk::ALIGN_CENTER);
  auto* name = twoLineLabel(homeDisplayName(member.name, member.email));
  name->set_name("me-member");
  // The name is free text, so it is escaped before it goes between the tags: "A&B" becomes
  // "A&amp;B". Unescaped, an & or < would break the markup.
  name->set_markup("<big><b>" + Glib::Markup::escape_text(name->get_text()) + "</b></big>");
  who->pack_start(*name, Gtk::PACK_SHRINK);
  // A missing or empty address adds no second line, and the name stands alone, centred beside the
  // avatar.
  if (member.email && !member.email->empty()) {
    auto* email = twoLineLabel(*member.email);
    email->set_name("me-email");
    email->get_style_context()->add_class("dim-label");
    who->pack_start(*email, Gtk::PACK_SHRINK);
  }
  header->pack_start(*who, Gtk::PACK_EXPAND_WIDGET);
  list->pack_start(*header, Gtk::PACK_SHRINK);
  list->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                   Gtk::PACK_SHRINK);

  for (const auto entry : meMenuEntries(member.tenantType, siteHasTelegramUrl)) {
    const auto look = lookOf(entry);
    const auto title = std::string(look.title.form(language));
    if (entry == MeEntry::Logout)
      list->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                       Gtk::PACK_SHRINK);
    auto* button = Gtk::make_managed<Gtk::Button>();
    button->set_name(meEntryName(entry));
    button->set_relief(Gtk::RELIEF_NONE);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
    // A minimum height only: -1 leaves the width free, and a title that wraps or has a subtitle
    // can make the row taller.
    line->set_size_request(-1, 40);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name(look.icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
    common::ui::markDecorative(*icon);
    line->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    words->set_valign(Gtk::ALIGN_CENTER);
    auto* label = twoLineLabel(title);
    words->pack_start(*label, Gtk::PACK_SHRINK);
    std::string accessible = title;
    if (entry == MeEntry::TelegramTrendInfo) {
      const auto subtitle =
          std::string(common::settings_hub::settings_texts::kTelegramSubtitle.form(language));
      auto* small = twoLineLabel(subtitle);
      small->get_style_context()->add_class("dim-label");
      words->pack_start(*small, Gtk::PACK_SHRINK);
      // Screen readers get the subtitle as the description, apart from the name, which stays the
      // bare title.
      button->get_accessible()->set_description(subtitle);
    }
    line->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
    if (entry == MeEntry::TelegramTrendInfo) {
      auto* chevron = Gtk::make_managed<Gtk::Image>();
      chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
      common::ui::markDecorative(*chevron);
      line->pack_end(*chevron, Gtk::PACK_SHRINK);
    }
    if (entry == MeEntry::Logout) {
      // Leaving stands out in red.
      common::ui::setWidgetCss(*label, "* { color: #e5484d; }");
      common::ui::setWidgetCss(*icon, "* { color: #e5484d; }");
    }
    button->add(*line);
    button->get_accessible()->set_name(accessible);
    // The entry is captured by value, since the loop variable is gone by the time of a click. An
    // entry with no action, or with an empty function, does nothing; calling an empty
    // std::function would throw.
    button->signal_clicked().connect([this, entry] {
      if (auto action = actions_.find(entry); action != actions_.end() && action->second)
        action->second();
    });
    list->pack_start(*button, Gtk::PACK_SHRINK);
  }
  column->add(*list);
  pack_start(*column, Gtk::PACK_SHRINK);
}

}  // namespace dashboard::ui
