/*
 * Shows one account's risk answer: a summary frame, then an expander per device. load() marks the
 * page busy, rebuilds it as a spinner and asks the server with the account's id and the session's
 * time zone. The parsed answer lands in answer_, and the end of the load clears busy_ and
 * schedules another rebuild. buildBody() draws from email_, busy_ and answer_, from scratch at
 * each call, so whatever changes one of them must ask for a rebuild. The free functions at the top
 * make the small widgets it puts together.
 */
#include "admin/ui/users/device_risk_screen.h"

#include <cstdio>
#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/ui/entry_row.h"
#include "admin/users/users_admin_texts.h"
#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/ui/colours/widget_colours.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace admin::ui {

namespace {

namespace t = device_risk_texts;

// Drops the alpha byte: 0xFF112233 gives "#112233". Those seven characters and the closing NUL
// fill the buffer of eight exactly.
std::string hex(common::Argb colour) {
  char out[8];
  std::snprintf(out, sizeof out, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
  return out;
}

// The colour goes in as CSS because a symbolic icon is drawn in its widget's foreground colour.
// The pixel size overrides the named icon size passed before it.
Gtk::Image* shield(const char* icon, common::Argb colour, int size) {
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_DND);
  image->set_pixel_size(size);
  image->set_valign(Gtk::ALIGN_START);
  common::ui::setWidgetCss(*image, "* { color: " + hex(colour) + "; }");
  return image;
}

// Makes a left-aligned label that wraps between words, or inside one too long for the line, as an
// email address may be. An empty name leaves the widget's name unset. The text is plain; a caller
// wanting bold replaces it with escaped markup.
Gtk::Label* label(const std::string& name, const std::string& text) {
  auto* made = Gtk::make_managed<Gtk::Label>(text);
  if (!name.empty()) made->set_name(name);
  made->set_xalign(0);
  made->set_line_wrap(true);
  made->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  made->set_selectable(false);
  return made;
}

const texts::TextRow& captionOf(DeviceField field) {
  switch (field) {
    case DeviceField::Platform:
      return t::kPlatform;
    case DeviceField::DeviceType:
      return t::kDeviceType;
    case DeviceField::Os:
      return t::kOs;
    case DeviceField::Model:
      return t::kModel;
    case DeviceField::AppVersion:
      return t::kAppVersion;
    case DeviceField::Browser:
      return t::kBrowser;
    case DeviceField::FirstSeen:
      return t::kFirstSeen;
    // Leaves the switch for the return below, which so also serves a value outside the enumerators
    // and gives the function a result on every path.
    case DeviceField::LastSeen:
      break;
  }
  return t::kLastSeen;
}

}  // namespace

// The base is initialised before scope_, so its setup reads the parameter. begin() comes last
// because its reload callback uses cycle_.
DeviceRiskScreen::DeviceRiskScreen(common::ui::AppScope& scope, std::int64_t userId,
                                   std::string email, std::function<void()> onBack,
                                   std::optional<core::ApiClient> client)
    : ServerPage(common::ui::localizationsOf(scope),
                 {.name = "device_risk",
                  .title = std::string(common::ui::localizationsOf(scope).text(t::kTitle)),
                  .onBack = std::move(onBack),
                  .refreshName = "device_risk_refresh",
                  .refreshLabel =
                      std::string(common::ui::localizationsOf(scope).text(users_texts::kRefresh)),
                  .columnBorder = 0}),
      scope_(scope),
      userId_(userId),
      email_(std::move(email)) {
  // A client passed in carries the requests; without one SessionApi is built from the session
  // alone.
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // status_ is declared before cycle_ in the class, so it exists when it is handed over and is
  // destroyed after the cycle.
  cycle_ = std::make_unique<cards::LoadCycle>(
      std::move(api), status_, "device risk",
      cards::LoadHooks{.failed = [this](const platform::Failure& failure) {
        const auto& words = common::ui::localizationsOf(scope_);
        account::ui::showAreaMessage(scope_, std::string(words.text(t::kFetchError)) + ": " +
                                                 texts::localizeErrorMessage(words, failure));
      }});
  begin({.reload = [this] { load(); }, .busy = [this] { return busy_; }});
}

DeviceRiskScreen::~DeviceRiskScreen() = default;

void DeviceRiskScreen::load() {
  // Without a session the page keeps what it shows.
  if (!cycle_->signedIn()) return;
  busy_ = true;
  // buildBody() reads busy_, so the flag is set before this rebuild for the spinner to show.
  rebuildNow();
  core::ApiRequest request;
  request.path = "/admin/users/" + std::to_string(userId_) + "/device-risk";
  request.query["timezone"] = scope_.states.session.fields().timeZone;
  request.shape = core::BodyShape::Any;
  cycle_->fetch<DeviceRiskAnswer>(
      std::move(request),
      [](nlohmann::json&& body) -> platform::Result<DeviceRiskAnswer> {
        return readDeviceRisk(body);
      },
      [this](DeviceRiskAnswer answer) { answer_ = std::move(answer); });
  cycle_->whenNewestEnds([this] {
    // Cleared before the rebuild is scheduled, or the spinner would be drawn again.
    busy_ = false;
    scheduleRebuild();
  });
}

void DeviceRiskScreen::buildBody(Gtk::Box& body) {
  // get_children() returns a list of its own, so removing from the box does not upset the loop.
  for (auto* child : body.get_children()) body.remove(*child);  // managed: gone
  if (busy_) {
    auto* spinner = cards::ui::busyIndicator("device_risk_loading", 32);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->set_vexpand(true);
    body.pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    body.show_all();
    return;
  }
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto say = [language](const texts::TextRow& row) {
    return std::string(row.form(language));
  };
  // The loop below calls each card's box body too, hiding the parameter; content still names the
  // page's box there.
  auto* content = &body;

  auto* heading = label("device_risk_email", email_);
  heading->get_style_context()->add_class("title");
  // Markup replaces the plain text set above, so the address is escaped: an ampersand in it would
  // otherwise break the markup.
  heading->set_markup("<b>" + Glib::Markup::escape_text(email_) + "</b>");
  content->pack_start(*heading, Gtk::PACK_SHRINK);

  const auto level = riskLevelOf(answer_.level);
  auto* summary = Gtk::make_managed<Gtk::Frame>();
  summary->set_name("device_risk_summary");
  auto* summaryRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  summaryRow->set_border_width(12);
  summaryRow->pack_start(*shield("security-high-symbolic", deviceRiskColor(level), 32),
                         Gtk::PACK_SHRINK);
  auto* summaryText = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  summaryText->pack_start(
      *label("device_risk_summary_title", say(t::kDeviceRisk) + ": " + say(deviceRiskLabel(level))),
      Gtk::PACK_SHRINK);
  summaryText->pack_start(
      *label("device_risk_summary_score",
             say(t::kRiskScore) + ": " + answer_.score + "\n" + say(t::kAdvisory)),
      Gtk::PACK_SHRINK);
  summaryRow->pack_start(*summaryText, Gtk::PACK_EXPAND_WIDGET);
  summary->add(*summaryRow);
  content->pack_start(*summary, Gtk::PACK_SHRINK);

  if (answer_.devices.empty()) {
    auto* none = label("device_risk_no_activity", say(t::kNoActivity));
    none->set_halign(Gtk::ALIGN_CENTER);
    none->set_justify(Gtk::JUSTIFY_CENTER);
    content->pack_start(*none, Gtk::PACK_SHRINK);
  }
  // Numbers the widgets by position, since a device may come without a reference. Such a card
  // shows "-" in its title.
  std::size_t index = 0;
  for (const auto& device : answer_.devices) {
    const auto key = "device-risk:" + device.reference.value_or("");
    auto* card = Gtk::make_managed<Gtk::Expander>();
    card->set_name(key);
    auto* title = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("computer-symbolic", Gtk::ICON_SIZE_BUTTON);
    const auto titleLine = say(t::kInstallation) + ": " + device.reference.value_or("-");
    fillEntryRow(*title, *icon,
                 {.titleName = "device_risk_title_" + std::to_string(index),
                  .title = titleLine,
                  .lines = say(t::kLinked) + ": " + device.linkedAccounts});
    card->set_label_widget(*title);
    // The expander's label is a box, not text, so the name for assistive tools is given here.
    card->get_accessible()->set_name(titleLine);

    auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    body->set_border_width(8);
    for (const auto& [field, value] : device.rows) {
      auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      auto* caption = label("", say(captionOf(field)));
      caption->set_size_request(150, -1);
      caption->get_style_context()->add_class("dim-label");
      line->pack_start(*caption, Gtk::PACK_SHRINK);
      line->pack_start(*label("", value), Gtk::PACK_EXPAND_WIDGET);
      body->pack_start(*line, Gtk::PACK_SHRINK);
    }
    body->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    auto* events = label("", "");
    events->set_markup("<b>" + Glib::Markup::escape_text(say(t::kSecurityEvents)) + "</b>");
    body->pack_start(*events, Gtk::PACK_SHRINK);
    std::size_t eventIndex = 0;
    for (const auto& event : device.events) {
      const auto eventLevel = riskLevelOf(event.level);
      auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      // The second device's first event gets "1_0". The counter moves on here, so the names below
      // use suffix, not eventIndex.
      const auto suffix = std::to_string(index) + "_" + std::to_string(eventIndex++);
      std::string subtitle;
      const auto addLine = [&subtitle](const std::string& part) {
        // An empty part adds neither text nor a line break, so a missing one leaves no blank line.
        if (part.empty()) return;
        if (!subtitle.empty()) subtitle += '\n';
        subtitle += part;
      };
      addLine(event.createdAt);
      // Tested here because the caption would make the part non-empty and get it past addLine's
      // own check.
      if (!event.ipAddress.empty()) addLine(say(t::kIpAddress) + ": " + event.ipAddress);
      for (const auto& flag : event.flags) addLine(riskFlagLabel(language, flag));
      fillEntryRow(*line, *shield("security-low-symbolic", deviceRiskColor(eventLevel), 20),
                   {.titleName = "device_risk_event_title_" + suffix,
                    .title = deviceEventLabel(language, event.type) + " · " +
                             say(deviceRiskLabel(eventLevel)) + " (" + event.score + ")",
                    .linesName = "device_risk_event_subtitle_" + suffix,
                    .lines = subtitle});
      body->pack_start(*line, Gtk::PACK_SHRINK);
    }
    card->add(*body);
    content->pack_start(*card, Gtk::PACK_SHRINK);
    ++index;
  }
  // Outside the loop, body is the parameter again.
  body.show_all();
}

}  // namespace admin::ui
