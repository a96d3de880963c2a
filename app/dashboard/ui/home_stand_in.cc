/*
 * Builds a plain home page from the session and locale states: a bar with the member's name and
 * workspace, and two buttons. The constructor lays out the widgets once without texts; render()
 * fills in the texts, first at the end of construction and then whenever either state notifies.
 * The buttons hand over to the settings hub, pushed on the scope's navigator, and to the shared
 * sign-out routine.
 */
#include "dashboard/ui/home_stand_in.h"

#include "common/lifetime_token.h"
#include "common/settings_hub/settings_hub_texts.h"

namespace core::ui {
namespace {

namespace st = common::settings_texts;

// Who is signed in and where, the way to the settings hub and sign-out.
class HomeStandIn : public Gtk::Box {
 public:
  HomeStandIn(common::ui::AppScope& scope, SettingsHubServices hubServices)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL), scope_(scope), hub_(std::move(hubServices)) {
    set_name("home-dashboard");
    set_hexpand(true);
    set_vexpand(true);
    bar_.set_border_width(8);
    who_.set_name("home-member");
    who_.set_xalign(0);
    workspace_.set_name("home-workspace");
    workspace_.set_xalign(0);
    workspace_.get_style_context()->add_class("dim-label");
    names_.pack_start(who_, Gtk::PACK_SHRINK);
    names_.pack_start(workspace_, Gtk::PACK_SHRINK);
    bar_.pack_start(names_, Gtk::PACK_EXPAND_WIDGET);
    settings_.set_name("open-settings-hub");
    settings_.set_image_from_icon_name("emblem-system-symbolic", Gtk::ICON_SIZE_BUTTON);
    settings_.set_always_show_image(true);
    settings_.set_relief(Gtk::RELIEF_NONE);
    settings_.signal_clicked().connect([this] {
      // The hub's close callback captures the navigator itself rather than this, so it does not
      // depend on this page still existing.
      auto* navigator = &scope_.navigator;
      navigator->push(
          std::make_unique<SettingsHubScreen>(scope_, hub_, [navigator] { navigator->pop(); }));
    });
    signOut_.set_name("home-sign-out");
    signOut_.set_image_from_icon_name("system-log-out-symbolic", Gtk::ICON_SIZE_BUTTON);
    signOut_.set_always_show_image(true);
    signOut_.set_relief(Gtk::RELIEF_NONE);
    signOut_.signal_clicked().connect([this] { signOutToSignIn(scope_, hub_, lifetime_.watch()); });
    // Children packed from the end run inwards from the edge, so sign-out is outermost and
    // settings sits beside it.
    bar_.pack_end(signOut_, Gtk::PACK_SHRINK);
    bar_.pack_end(settings_, Gtk::PACK_SHRINK);
    pack_start(bar_, Gtk::PACK_SHRINK);
    sessionChanges_ = scope_.states.session.observe([this] { render(); });
    localeChanges_ = scope_.states.locale.observe([this] { render(); });
    render();
  }

 private:
  void render() {
    const auto& texts = common::ui::localizationsOf(scope_);
    const auto& fields = scope_.states.session.fields();
    // The name is escaped because set_markup parses its input: "A & B" must arrive as "A &amp; B"
    // to be valid markup. The e-mail stands in only when the name is absent; a name that is
    // present but empty shows as an empty label.
    who_.set_markup("<b>" +
                    Glib::Markup::escape_text(fields.name.value_or(fields.email.value_or(""))) +
                    "</b>");
    workspace_.set_text(fields.tenantName.value_or(""));
    settings_.set_label(std::string(texts.text(st::kTitle)));
    signOut_.set_label(std::string(texts.text(st::kLogout)));
  }

  common::ui::AppScope& scope_;
  SettingsHubServices hub_;
  Gtk::Box bar_{Gtk::ORIENTATION_HORIZONTAL, 8};
  Gtk::Box names_{Gtk::ORIENTATION_VERTICAL, 2};
  Gtk::Label who_;
  Gtk::Label workspace_;
  Gtk::Button settings_;
  Gtk::Button signOut_;
  // Both subscriptions are declared after the labels and buttons, so they are destroyed before
  // them and render() cannot be called on widgets that are already gone.
  common::Subscription sessionChanges_;
  common::Subscription localeChanges_;
  common::LifetimeToken lifetime_;
};

}  // namespace

common::ui::ScreenFactory homeStandIn(SettingsHubServices hubServices) {
  // The services are captured by value, so the factory can be called again later, with each page
  // getting its own copy.
  return [hubServices](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<HomeStandIn>(scope, hubServices);
  };
}

}  // namespace core::ui
