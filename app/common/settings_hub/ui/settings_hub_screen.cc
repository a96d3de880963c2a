/*
 * Draws the settings hub as one column of rows and carries out what a tap or a choice asks for.
 * rebuild reads the window width, text size, roles and site information, gets the row list from
 * settingsHubRows and has buildRow make a widget for each row shown. Changes in the observed
 * states, the width class or the text size come back through scheduleRebuild, which replaces the
 * list from an idle handler. Callbacks that may run after the screen has closed check a weak
 * handle from lifetime_ first. settingsRowPage and signOutToSignIn are free functions that need no
 * hub screen.
 */
#include "common/settings_hub/ui/settings_hub_screen.h"

#include "common/ui/shell/external_link.h"

#include <utility>

#include "common/settings_hub/settings_hub_actions.h"
#include "common/settings_hub/settings_hub_full_screen_flag.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/colour_preferences_screen.h"
#include "common/ui/colours/colour_sample.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/external_link.h"
#include "common/ui/shell/focus_in_view.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/post_frame.h"
#include "core/ui/active_devices_screen.h"
#include "core/ui/server_region_selector.h"

namespace common::settings_hub::ui {
namespace {

namespace st = common::settings_hub::settings_texts;
using common::settings_hub::SettingsHubRow;
using Row = SettingsHubRow;

constexpr char kLogoutColour[] = "#e5484d";

// Joins the prefix and the row's key, for example "settings-tap:" and "my-coins" to
// "settings-tap:my-coins".
std::string rowName(const char* prefix, Row row) {
  return prefix + std::string(common::settings_hub::settingsHubRowKey(row));
}

// Title and subtitle of a row; neither takes markup, so server texts go in as they are.
Gtk::Box* rowTexts(Row row, const std::string& title, const std::optional<std::string>& subtitle) {
  auto* texts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* label = Gtk::make_managed<Gtk::Label>(title);
  label->set_name(rowName("settings-row-title:", row));
  label->set_xalign(0);
  // Long titles wrap, because the scroller does not scroll sideways.
  label->set_line_wrap(true);
  texts->pack_start(*label, Gtk::PACK_SHRINK);
  if (subtitle) {
    auto* small = Gtk::make_managed<Gtk::Label>(*subtitle);
    small->set_name(rowName("settings-row-subtitle:", row));
    small->set_xalign(0);
    small->set_line_wrap(true);
    small->get_style_context()->add_class("dim-label");
    common::ui::setWidgetCss(*small, "* { font-size: 0.85em; }");
    texts->pack_start(*small, Gtk::PACK_SHRINK);
  }
  texts->set_valign(Gtk::ALIGN_CENTER);
  return texts;
}

// Sizes of the rows at 14 px text, scaled with the text.
constexpr double kBaseText = 14;
constexpr double kIconAtBase = 24;
constexpr double kRowHeightAtBase = 48;
constexpr double kColumnAtBase = 720;

// The pixel size of the text the widget draws.
double textPixelsOf(Gtk::Widget& widget) {
  const auto font = widget.get_style_context()->get_font();
  // Pango counts in units of 1/1024, and a size that is not absolute is in points, converted at 96
  // dots per inch: 10.5 points become 14 pixels, the base at which the sizes above apply unscaled.
  double size = static_cast<double>(font.get_size()) / PANGO_SCALE;
  if (!font.get_size_is_absolute()) size = size * 96.0 / 72.0;  // points
  // A font without a size falls back to the base, so that the rows do not shrink to nothing.
  return size > 0 ? size : kBaseText;
}

// Scales with the text and rounds to the nearest pixel: an icon of 24 at 15 px text is 25.7, so
// 26; a row of 48 at 21 px is 72.
int scaled(double atBase, double textPixels) {
  return static_cast<int>(atBase * textPixels / kBaseText + 0.5);
}

const char* rowIconName(Row row) {
  switch (row) {
    case Row::Language:
      return "preferences-desktop-locale-symbolic";
    case Row::Themes:
    case Row::ColourPreferences:
      return "applications-graphics-symbolic";
    case Row::TextSize:
      return "format-text-bold-symbolic";
    case Row::MyChartFullScreen:
      return "view-fullscreen-symbolic";
    case Row::DashboardWidgets:
      return "view-grid-symbolic";
    case Row::MarketCollapseAlerts:
      return "go-down-symbolic";
    case Row::Users:
      return "system-users-symbolic";
    case Row::Companies:
      return "go-home-symbolic";
    case Row::Systems:
      return "emblem-system-symbolic";
    case Row::Announcements:
      return "mail-send-symbolic";
    case Row::Profiles:
      return "avatar-default-symbolic";
    case Row::Authenticator:
      return "channel-secure-symbolic";
    case Row::ActiveDevices:
      return "computer-symbolic";
    case Row::MyCoins:
      return "emblem-favorite-symbolic";
    case Row::TelegramTrendInfo:
      return "mail-unread-symbolic";
    case Row::ContactUs:
      return "mail-message-new-symbolic";
    case Row::Share:
      return "send-to-symbolic";
    case Row::PrivacyPolicy:
    case Row::TermsOfService:
    case Row::AccountDeletionHelp:
      return "text-x-generic-symbolic";
    case Row::CheckForUpdates:
      return "software-update-available-symbolic";
    case Row::Logout:
      return "system-log-out-symbolic";
    case Row::Region:
      break;
  }
  return "emblem-system-symbolic";
}

// buildRow asks for the title before it knows how the row is drawn, so rows that bring their own
// title need an answer too; they get the page's title as a filler.
const texts::TextRow& rowTitle(Row row) {
  switch (row) {
    case Row::Language:
      return st::kLanguage;
    case Row::Themes:
      return st::kThemes;
    case Row::TextSize:
      return st::kTextSize;
    case Row::ColourPreferences:
      return st::kColourPreferences;
    case Row::MyChartFullScreen:
      return st::kFullScreen;
    case Row::DashboardWidgets:
      return st::kDashboardWidgets;
    case Row::Users:
      return st::kUsers;
    case Row::Companies:
      return st::kCompanies;
    case Row::Systems:
      return st::kSystems;
    case Row::Announcements:
      return st::kAnnouncements;
    case Row::Profiles:
      return st::kProfiles;
    case Row::Authenticator:
      return st::kAuthenticator;
    case Row::ActiveDevices:
      return st::kActiveDevices;
    case Row::MyCoins:
      return st::kMyCoins;
    case Row::TelegramTrendInfo:
      return st::kTelegram;
    case Row::ContactUs:
      return st::kContactUs;
    case Row::Share:
      return st::kShare;
    case Row::PrivacyPolicy:
      return st::kPrivacyPolicy;
    case Row::TermsOfService:
      return st::kTermsOfService;
    case Row::AccountDeletionHelp:
      return st::kAccountDeletionHelp;
    case Row::CheckForUpdates:
      return st::kCheckForUpdates;
    case Row::Logout:
      return st::kLogout;
    case Row::MarketCollapseAlerts:  // its own widget has the title
    case Row::Region:
      break;
  }
  return st::kTitle;
}

// Rows whose widget another subsystem lends.
bool settingsRowBringsWidget(Row row) { return row == Row::MarketCollapseAlerts; }

// Call it for the three link rows only: other rows would fall into the account deletion address.
const char* linkKeyOf(Row row) {
  switch (row) {
    case Row::PrivacyPolicy:
      return "privacy_url";
    case Row::TermsOfService:
      return "terms_url";
    default:
      return "account_deletion_url";
  }
}

}  // namespace

// api_ is built from services_, so services_ must be declared before api_ in the class, as members
// are initialised in declaration order. Without an API among the services the session supplies the
// client.
SettingsHubScreen::SettingsHubScreen(common::ui::AppScope& scope, SettingsHubServices services,
                                     std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      services_(std::move(services)),
      api_(services_.api ? *services_.api : scope.states.session.restClientOrShared()),
      header_("settings-hub", std::move(onBack)),
      colours_(*this, [this](common::ChartColorPreferences*) { scheduleRebuild(); }) {
  set_name("settings-hub");
  pack_start(header_, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  column_.set_name("settings-hub-column");
  column_.add(holder_);
  // The focus moved by the keyboard scrolls into view, and stays there.
  common::ui::followFocus(holder_, scroll_);
  common::ui::addScrolled(scroll_, column_);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);

  auto& flag = common::settings_hub::MyChartFullScreenFlag::instance();
  // Loaded before the hub observes the flag, so the notification of the first load does not cause
  // a rebuild here; the rebuild at the end of the constructor reads the value.
  if (services_.preferences) flag.load(*services_.preferences);
  auto later = [this] { scheduleRebuild(); };
  subscriptions_.push_back(scope_.siteInfo.observe(later));
  subscriptions_.push_back(scope_.states.session.observe(later));
  subscriptions_.push_back(scope_.states.locale.observe(later));
  subscriptions_.push_back(scope_.states.themeMode.observe(later));
  subscriptions_.push_back(scope_.states.textSize.observe(later));
  subscriptions_.push_back(flag.observe(later));
  // Both handlers compare with what the last rebuild used and do nothing when it still fits.
  // Without that, the resizing and styling caused by a rebuild could ask for the next one without
  // end.
  signal_size_allocate().connect([this](Gtk::Allocation&) { followWidth(); });
  signal_style_updated().connect([this] { followTextSize(); });
  // The answer may come at once or after the screen has closed; hence the weak handle, tested
  // before the screen is used. An answer given at once fills version_ before the first rebuild
  // below, which also drops the rebuild it scheduled.
  if (services_.readVersion) {
    services_.readVersion(
        [this, alive = lifetime_.watch()](std::optional<SettingsHubServices::VersionInfo> info) {
          if (alive.expired() || !info) return;  // closed, or no version to show
          version_ = common::settings_hub::installedVersionText(info->version, info->buildNumber);
          scheduleRebuild();
        });
  }
  // The page is not in a window while it is being constructed, so this first list is built with
  // the width class and font known by then; the second pass after the frame reads them again.
  rebuild();
  common::ui::runAfterFrame(*this, [this] { rebuild(); });
}

// The idle handler holds a bare this and no lifetime check, so it must not outlive the screen.
SettingsHubScreen::~SettingsHubScreen() { pendingRebuild_.disconnect(); }

// Several changes before the next idle moment share one rebuild: while one is pending, further
// calls return at once.
void SettingsHubScreen::scheduleRebuild() {
  // Later, never inside the handler of a control that the rebuild would destroy.
  if (pendingRebuild_.connected()) return;
  pendingRebuild_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

// A drag from 610 to 690 pixels stays Middle and costs nothing; going on to 710 turns Wide and
// asks for a new list, since rows such as My Coins are listed there.
void SettingsHubScreen::followWidth() {
  const auto width = common::ui::windowWidthOf(*this);
  if (!width) return;
  if (common::settings_hub::settingsWidthClass(*width) != width_) scheduleRebuild();
}

void SettingsHubScreen::followTextSize() {
  if (textPixelsOf(*this) != textPixels_) scheduleRebuild();
}

Gtk::Image* SettingsHubScreen::rowIcon(const char* icon) const {
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
  image->set_pixel_size(scaled(kIconAtBase, textPixels_));
  return image;
}

// Builds the whole new list from the present state and then swaps it in. Text size and width class
// are stored first, because the rows are chosen and measured by them. The old list dies here with
// its controls, so handlers of those controls go through scheduleRebuild.
void SettingsHubScreen::rebuild() {
  pendingRebuild_.disconnect();
  textPixels_ = textPixelsOf(*this);
  column_.setMaximumWidth(scaled(kColumnAtBase, textPixels_));
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(st::kTitle)), texts);
  // With no width to read, the last known class stays.
  if (const auto width = common::ui::windowWidthOf(*this))
    width_ = common::settings_hub::settingsWidthClass(*width);
  rows_ = common::settings_hub::settingsHubRows(
      settingsHubInputsOf(scope_.states.session, scope_.states.locale, scope_.siteInfo, width_));

  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("settings-hub-list");
  list->set_border_width(8);
  int group = -1;
  for (const auto row : rows_) {
    // Skipped before the divider is considered, so a row without its lent widget leaves no stray
    // line. group moves only for rows that are built: when group 3 has no rows, the step from 2 to
    // 4 draws one divider.
    if (settingsRowBringsWidget(row) && !services_.rowWidgets.contains(row)) continue;
    if (group >= 0 && common::settings_hub::settingsHubGroup(row) != group) {
      list->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK, 6);
    }
    group = common::settings_hub::settingsHubGroup(row);
    auto* built = Gtk::manage(buildRow(row).release());
    // One height for every row; the region selector sets its own, as it may show nothing.
    if (row != Row::Region) built->set_size_request(-1, scaled(kRowHeightAtBase, textPixels_));
    list->pack_start(*built, Gtk::PACK_SHRINK);
  }
  if (list_) holder_.remove(*list_);
  list_ = std::move(list);
  holder_.pack_start(*list_, Gtk::PACK_SHRINK);
  list_->show_all();
}

// Builds a row with a menu button. entries holds pairs of value and shown text; chosen receives
// the value, and current is matched against the values. When current is not among them, the
// button's label stays empty.
Gtk::Widget* SettingsHubScreen::dropdownRow(
    Row row, const char* icon, const std::string& title, const std::string& current,
    std::vector<std::pair<std::string, std::string>> entries,
    std::function<void(const std::string&)> chosen) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  box->set_border_width(6);
  box->pack_start(*rowIcon(icon), Gtk::PACK_SHRINK);
  box->pack_start(*rowTexts(row, title, std::nullopt), Gtk::PACK_EXPAND_WIDGET);
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(rowName("settings-choice:", row));
  button->set_relief(Gtk::RELIEF_NONE);
  std::string label;
  std::vector<common::ui::AnchoredMenuEntry> menu;
  for (auto& [value, text] : entries) {
    if (value == current) label = text;
    menu.push_back({value, text, true, rowName("settings-option:", row) + ":" + value});
  }
  auto* shown = Gtk::make_managed<Gtk::Label>(label);
  shown->set_xalign(1);
  button->add(*shown);
  // Said aloud as the row and its value, like a labelled drop-down.
  button->get_accessible()->set_name(title + ": " + label);
  // The handler owns copies of the menu and the callback, as it runs long after this function has
  // returned. An empty answer, meaning no choice, does not reach chosen.
  button->signal_clicked().connect(
      [button, current, menu = std::move(menu), chosen = std::move(chosen)] {
        common::ui::showAnchoredMenu(*button, current, menu,
                                     [chosen](std::optional<std::string> value) {
                                       if (value) chosen(*value);
                                     });
      });
  box->pack_end(*button, Gtk::PACK_SHRINK);
  return box;
}

// Tries three forms in turn: a widget lent by another subsystem, a row with its own control
// (region, drop-downs, switch), and last a tappable row. The caller packs the result; each form is
// named "settings-row:" plus the key.
std::unique_ptr<Gtk::Widget> SettingsHubScreen::buildRow(Row row) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  const std::string title(texts.text(rowTitle(row)));
  auto tr = [&](const texts::TextRow& text) { return std::string(texts.text(text)); };
  std::unique_ptr<Gtk::Widget> widget;

  // A lent widget takes the place of any row it is registered for, not just the one that requires
  // it. If its factory gives null, the row is built by the code below.
  if (const auto own = services_.rowWidgets.find(row); own != services_.rowWidgets.end()) {
    widget = own->second(scope_);
    if (widget) {
      widget->set_name(rowName("settings-row:", row));
      return widget;
    }
  }
  switch (row) {
    case Row::Region: {
      auto selector =
          std::make_unique<core::ui::ServerRegionSelector>(scope_, &scope_.states.session);
      selector->set_margin_start(6);  // the column of the other rows
      selector->setRowMetrics(scaled(kIconAtBase, textPixels_),
                              scaled(kRowHeightAtBase, textPixels_));
      selector->set_margin_end(6);
      widget = std::move(selector);
      break;
    }
    case Row::Language: {
      std::vector<std::pair<std::string, std::string>> entries;
      // The language codes serve as values and go to chooseLanguage as they are; the labels are in
      // the language now in use.
      for (const auto& code : scope_.states.locale.effectiveLanguages())
        entries.emplace_back(
            code, std::string(common::settings_hub::languageChoiceLabel(code, language)));
      widget.reset(dropdownRow(row, rowIconName(row), title,
                               scope_.states.locale.currentLocaleTag(), std::move(entries),
                               [this](const std::string& code) { chooseLanguage(code); }));
      break;
    }
    case Row::Themes: {
      using common::ThemeMode;
      std::vector<std::pair<std::string, std::string>> entries;
      // The first element names std::pair so that the list's type can be deduced; the others
      // convert to it. The order here is the order in the menu.
      for (auto [mode, text] : {std::pair{ThemeMode::System, &st::kThemeSystem},
                                {ThemeMode::Light, &st::kThemeLight},
                                {ThemeMode::Dark, &st::kThemeDark}})
        entries.emplace_back(std::string(common::themeModeName(mode)), tr(*text));
      widget.reset(dropdownRow(row, rowIconName(row), title,
                               std::string(common::themeModeName(scope_.states.themeMode.mode())),
                               std::move(entries), [this](const std::string& name) {
                                 // The menu hands back the name, which is turned into a mode
                                 // again; a name that is no mode changes nothing.
                                 if (auto mode = common::themeModeFromName(name))
                                   scope_.states.themeMode.setThemeMode(*mode);
                               }));
      break;
    }
    case Row::TextSize: {
      using common::AppTextSize;
      std::vector<std::pair<std::string, std::string>> entries;
      for (auto [size, text] : {std::pair{AppTextSize::Small, &st::kSizeSmall},
                                {AppTextSize::Medium, &st::kSizeMedium},
                                {AppTextSize::Large, &st::kSizeLarge},
                                {AppTextSize::ExtraLarge, &st::kSizeExtraLarge}})
        entries.emplace_back(std::string(common::textSizeName(size)), tr(*text));
      widget.reset(dropdownRow(row, rowIconName(row), title,
                               std::string(common::textSizeName(scope_.states.textSize.size())),
                               std::move(entries), [this](const std::string& name) {
                                 if (auto size = common::textSizeFromName(name))
                                   scope_.states.textSize.setTextSize(*size);
                               }));
      break;
    }
    case Row::MyChartFullScreen: {
      auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
      box->set_border_width(6);
      box->pack_start(*rowIcon(rowIconName(row)), Gtk::PACK_SHRINK);
      box->pack_start(*rowTexts(row, title, tr(st::kFullScreenSubtitle)), Gtk::PACK_EXPAND_WIDGET);
      auto* toggle = Gtk::make_managed<Gtk::Switch>();
      toggle->set_name("settings-full-screen-switch");
      toggle->set_valign(Gtk::ALIGN_CENTER);
      // Set before the handler is connected, so that building the row does not store the
      // preference or notify the observers.
      toggle->set_active(common::settings_hub::MyChartFullScreenFlag::instance().value());
      // set also notifies this hub, and the rebuild that replaces the switch runs after this
      // handler has returned. Without a preference store the choice lasts for this run of the
      // program.
      toggle->property_active().signal_changed().connect([this, toggle] {
        common::settings_hub::MyChartFullScreenFlag::instance().set(toggle->get_active(),
                                                                    services_.preferences);
      });
      box->pack_end(*toggle, Gtk::PACK_SHRINK);
      widget = std::move(box);
      break;
    }
    default:
      break;
  }
  if (widget) {
    widget->set_name(rowName("settings-row:", row));
    return widget;
  }

  // A row that acts when tapped: icon, texts, then an arrow (or its own trailing control).
  std::optional<std::string> subtitle;
  auto& site = scope_.siteInfo;
  const auto supportEmail = companySupportEmail(site, scope_.states.session.fields().supportEmail);
  switch (row) {
    case Row::Companies:
      subtitle = tr(st::kCompaniesSubtitle);
      break;
    case Row::TelegramTrendInfo:
      subtitle = tr(st::kTelegramSubtitle);
      break;
    case Row::ContactUs:
      // Without an address the row has neither subtitle nor copy button and shows the arrow
      // instead.
      subtitle = supportEmail;
      break;
    case Row::Share:
      subtitle = common::settings_hub::shareSubtitle(
          language, site.siteInfoValue("company_name").value_or(""));
      break;
    case Row::CheckForUpdates:
      if (!version_.empty()) subtitle = tr(st::kInstalledVersion) + version_;
      break;
    default:
      break;
  }
  // The outer box holds the tap button and, for the contact row, the copy button beside it, so the
  // two are clicked separately. Spinner and arrow go inside the tap button and belong to its area.
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  auto* tap = Gtk::make_managed<Gtk::Button>();
  tap->set_name(rowName("settings-tap:", row));
  tap->set_relief(Gtk::RELIEF_NONE);
  // The button's own padding would move its texts off the column of the other rows.
  tap->get_style_context()->add_class("settings-row-tap");
  auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  inside->set_margin_start(6);
  inside->set_margin_end(6);
  auto* icon = rowIcon(rowIconName(row));
  inside->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* labels = rowTexts(row, title, subtitle);
  inside->pack_start(*labels, Gtk::PACK_EXPAND_WIDGET);
  tap->add(*inside);
  // Said after the title by a screen reader (the labels inside a button are not read).
  if (subtitle) tap->get_accessible()->set_description(*subtitle);
  box->pack_start(*tap, Gtk::PACK_EXPAND_WIDGET);

  if (row == Row::ColourPreferences) {
    const auto colours = common::ui::colorSetOf(*this);
    // The colours the colour preferences screen shows for the same choice.
    const auto up = common::upColor(colours, common::kStandardGreen, common::kStandardRed);
    const auto down = common::downColor(colours, common::kStandardGreen, common::kStandardRed);
    common::ui::setWidgetCss(*icon, "* { color: " + common::ui::cssColour(up) + "; }");
    labels->pack_start(
        *Gtk::make_managed<common::ui::ColourSample>("settings_colour", up, down, texts),
        Gtk::PACK_SHRINK);
  }
  if (row == Row::Logout) {
    const std::string red = std::string("* { color: ") + kLogoutColour + "; }";
    common::ui::setWidgetCss(*icon, red);
    for (auto* child : labels->get_children()) common::ui::setWidgetCss(*child, red);
  }

  if (row == Row::ContactUs && supportEmail) {
    auto* copy = Gtk::make_managed<Gtk::Button>();
    copy->set_name("settings-copy-support-email");
    copy->set_image_from_icon_name("edit-copy-symbolic");
    copy->set_relief(Gtk::RELIEF_NONE);
    copy->set_valign(Gtk::ALIGN_CENTER);
    common::ui::nameIconButton(*copy, tr(st::kCopySupportEmail));
    copy->signal_clicked().connect([this] { copySupportEmail(); });
    box->pack_end(*copy, Gtk::PACK_SHRINK);
  } else if (row == Row::CheckForUpdates && updateCheckRunning_) {
    auto* progress = Gtk::make_managed<Gtk::Spinner>();
    progress->set_name("settings-update-progress");
    progress->start();
    inside->pack_end(*progress, Gtk::PACK_SHRINK);
  } else if (row != Row::Logout) {
    auto* arrow = rowIcon("go-next-symbolic");
    arrow->set_pixel_size(scaled(16, textPixels_));
    inside->pack_end(*arrow, Gtk::PACK_SHRINK);
  }

  tap->signal_clicked().connect([this, row, tap] {
    switch (row) {
      case Row::Share:
        share(*tap);
        break;
      case Row::PrivacyPolicy:
      case Row::TermsOfService:
      case Row::AccountDeletionHelp:
        openLink(linkKeyOf(row));
        break;
      case Row::CheckForUpdates:
        checkForUpdates();
        break;
      case Row::Logout:
        logout();
        break;
      default:
        open(row);
        break;
    }
  });
  box->set_name(rowName("settings-row:", row));
  return box;
}

// The choice takes effect in the program first and is then sent to the server if the session has a
// token. A failed request shows a message but does not bring the former language back.
void SettingsHubScreen::chooseLanguage(const std::string& code) {
  scope_.states.locale.selectLanguageTag(code);
  const auto& session = scope_.states.session;
  if (!session.hasToken()) return;
  // The call is ours: closing the screen cancels it, and its answer with it.
  localeCall_ = putProfileLocale(core::SessionApi(scope_.states.session, api_), code,
                                 [this](platform::Result<nlohmann::json> answer) {
                                   if (answer) return;
                                   const auto& texts = common::ui::localizationsOf(scope_);
                                   showMessage(std::string(texts.text("genericError")) + ": " +
                                               texts::localizeErrorMessage(texts, answer.error()));
                                 });
}

// Pushes the row's page; a page factory that yields null pushes nothing. The back callback refers
// to the navigator and not to the hub, so it does not depend on this screen.
void SettingsHubScreen::open(Row row) {
  auto& navigator = scope_.navigator;
  if (auto page = settingsRowPage(scope_, services_, row, [&navigator] { navigator.pop(); }))
    navigator.push(std::move(page));
}

// A missing address and a refused one, such as one with plain http, reach openExternalLink as the
// same empty value.
void SettingsHubScreen::openLink(const std::string& key) {
  auto url = scope_.siteInfo.siteInfoValue(key);
  // Only web addresses leave the application; anything else the server sent is refused here.
  if (url && !common::settings_hub::isOpenableWebLink(*url)) url.reset();
  common::ui::openExternalLink(scope_, services_.launchUrl, url, lifetime_.watch());
}

void SettingsHubScreen::share(Gtk::Widget& row) {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto name = scope_.siteInfo.siteInfoValue("company_name").value_or("");
  const auto site = scope_.siteInfo.siteInfoValue("site_url").value_or("");
  // The clipboard is filled even if the screen has closed meanwhile, as site is a copy; the
  // message needs the screen.
  auto copyInstead = [this, site, alive = lifetime_.watch()] {
    Gtk::Clipboard::get()->set_text(site);
    if (alive.expired()) return;
    showMessage(std::string(common::ui::localizationsOf(scope_).text(st::kWebsiteLinkCopied)));
  };
  if (!services_.share) {
    copyInstead();
    return;
  }
  SettingsHubServices::ShareRequest request{
      common::settings_hub::shareText(texts.language(), name, site),
      name,
      std::string(texts.text(st::kShare)),
      {}};
  // The row's corner is translated into its window's coordinates for the anchor; when the
  // translation fails, the request keeps the anchor it was created with.
  int x = 0, y = 0;
  if (auto* top = row.get_toplevel(); top && row.translate_coordinates(*top, 0, 0, x, y))
    request.anchor = Gdk::Rectangle(x, y, row.get_allocated_width(), row.get_allocated_height());
  services_.share(std::move(request), [copyInstead](bool shared) {
    if (!shared) copyInstead();
  });
}

void SettingsHubScreen::copySupportEmail() {
  // Read again at the click, since the site information may have changed after the row was built;
  // without an address nothing is copied.
  const auto email =
      companySupportEmail(scope_.siteInfo, scope_.states.session.fields().supportEmail);
  if (!email) return;
  Gtk::Clipboard::get()->set_text(*email);
  showMessage(std::string(common::ui::localizationsOf(scope_).text(st::kSupportEmailCopied)) +
              *email);
}

// Starts one check at a time. The running flag is set before the check is called because finished
// may run inside that call and clear it; set afterwards, it would stay on and block later checks.
// Between the two rebuilds the row shows the spinner instead of the arrow.
void SettingsHubScreen::checkForUpdates() {
  if (updateCheckRunning_) return;
  updateCheckRunning_ = true;
  scheduleRebuild();
  auto finished = [this, alive = lifetime_.watch()](platform::Result<bool> newer) {
    if (alive.expired()) return;
    const auto& texts = common::ui::localizationsOf(scope_);
    // A newer release gets no message here; only a failure and the lack of a newer version are
    // reported.
    if (!newer) {
      showMessage(std::string(texts.text(st::kUpdateCheckFailed)));
    } else if (!*newer) {
      showMessage(std::string(texts.text(st::kLatestVersion)));
    }
    updateCheckRunning_ = false;
    scheduleRebuild();
  };
  if (!services_.checkForUpdates) {
    finished(std::unexpected(platform::Failure::plain("No release check in this build")));
    return;
  }
  services_.checkForUpdates(scope_, updateChecker_, lifetime_.watch(), std::move(finished));
}

std::unique_ptr<Gtk::Widget> settingsRowPage(common::ui::AppScope& scope,
                                             const SettingsHubServices& services, Row row,
                                             std::function<void()> onBack) {
  if (auto factory = services.pages.find(row); factory != services.pages.end() && factory->second)
    return factory->second(scope, std::move(onBack));
  if (row == Row::ColourPreferences)
    return std::make_unique<common::ui::ColourPalettePreferences>(
        scope.states.locale, common::ui::pickColour, std::move(onBack));
  if (row == Row::ActiveDevices)
    return std::make_unique<core::ui::ActiveDevicesScreen>(scope, std::move(onBack));
  const auto& texts = common::ui::localizationsOf(scope);
  return common::ui::notReadyPage(rowName("settings-stand-in:", row),
                                  std::string(texts.text(rowTitle(row))), texts, std::move(onBack));
}

// Signs out and, when the session calls back, replaces the whole page stack. The page factory is
// copied into the callback, so services may be gone by then; scope is held by reference and must
// still exist. An expired alive leaves the navigator as it is.
void signOutToSignIn(common::ui::AppScope& scope, const SettingsHubServices& services,
                     std::weak_ptr<void> alive) {
  auto signInPage =
      services.signInPage ? services.signInPage : common::ui::namedStandIn("sign-in-page");
  scope.states.session.signOut(
      true, true, [&scope, signInPage = std::move(signInPage), alive = std::move(alive)] {
        if (alive.expired()) return;  // the page closed while the server was told
        // Nothing below the sign-in page: the back action cannot reach the dashboard.
        scope.navigator.replaceAll(signInPage(scope));
      });
}

void SettingsHubScreen::logout() { signOutToSignIn(scope_, services_, lifetime_.watch()); }

void SettingsHubScreen::showMessage(std::string text) {
  common::ui::MessageBarMessage message;
  message.text = std::move(text);
  scope_.messageBar.hideCurrent();
  scope_.messageBar.show(std::move(message));
}

}  // namespace common::settings_hub::ui
