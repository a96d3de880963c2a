/*
 * Builds the widget tree that holds the pages, message bar and modals, and keeps it in step with
 * the runtime. Changes of session, language, theme, text size or site information arrive through
 * subscriptions at rebuild, which updates the modals' language, the followed session, the style
 * and the window title. Size and system scheme changes go straight to applyStyle. Later page
 * changes and messages wait for runAfterFrame and look up the navigator and message bar again when
 * they run.
 */
#include "core/ui/root_app.h"

#include "common/states/text_size_state.h"
#include "common/ui/controls/cards/section_error_card.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/post_frame.h"
#include "core/rest/failure_hooks.h"
#include "core/session/session_api.h"
#include "core/ui/root_texts.h"
#include "engine/engine.h"

namespace core::ui {
namespace {

// The host's window size, used until the root has an allocation of its own.
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// The root last built. The destructor clears it only while it still points to that root, so an
// older root ending late leaves a newer one in place.
RootApp* attached = nullptr;

}  // namespace

RootApp* attachedRoot() { return attached; }

RootApp::RootApp(AppRuntime& runtime, AppSeams seams, RootScreens screens)
    : runtime_(runtime),
      seams_(std::move(seams)),
      screens_(std::move(screens)),
      chartColors_(*runtime.preferences),
      colorScope_(chartColors_),
      messageBar_(*runtime.clock),
      scope_{runtime.states(), *runtime.siteInfo, *runtime.foreground, navigator_,
             messageBar_,      modals_,           *runtime.clock},
      sessions_(
          seams_.alertMonitors,
          [this] {
            if (seams_.runReleaseCheck) seams_.runReleaseCheck(runtime_);
          },
          [this](std::function<void()> work) { common::ui::runAfterFrame(*this, work); }),
      slowServer_(*runtime.clock, *runtime.session, *runtime.serverConfig,
                  {[this](SlowServerWatch& watch) {
                     if (seams_.switchAfterSlowServer)
                       seams_.switchAfterSlowServer(runtime_, watch);
                   },
                   [this] { presentSlowServerOffer(); }}),
      lifecycle_(*runtime.windowManager, *runtime.foreground, *runtime.clock,
                 [this](std::function<void()> done) {
                   // With no seam to close the session, done runs at once and the window need not
                   // wait for the 250 ms limit.
                   if (seams_.closeServerSession)
                     seams_.closeServerSession(*runtime_.session, std::move(done));
                   else
                     done();
                 }),
      navigationBinding_(common::ui::rootNavigationKey(), navigator_),
      messageBarBinding_(common::ui::rootMessageBarKey(), messageBar_) {
  set_name("root");
  get_style_context()->add_class("vantyr-root");
  add(colorScope_);
  colorScope_.add(column_);
  column_.pack_start(navigator_, Gtk::PACK_EXPAND_WIDGET);
  column_.pack_end(messageBar_, Gtk::PACK_SHRINK);
  colorScope_.show();
  column_.show();
  add_overlay(modals_);
  navigator_.show();

  // The first page is pushed before the subscriptions exist, so the stack has a page when a change
  // arrives.
  navigator_.push(
      build(runtime_.session->hasToken() ? screens_.homeDashboard : screens_.signInPage));

  // The hook lives outside the root and captures it, so the destructor has to clear it.
  failureHooks().onSlowServer = [this] { slowServer_.noteSlowServer(); };
  sessionSubscription_ = runtime_.session->observe([this] { rebuild(); });
  localeSubscription_ = runtime_.locale->observe([this] { rebuild(); });
  themeSubscription_ = runtime_.themeMode->observe([this] { rebuild(); });
  systemSchemeSubscription_ = style_.observeSystemScheme([this] { applyStyle(); });
  textSizeSubscription_ = runtime_.textSize->observe([this] { rebuild(); });
  siteInfoSubscription_ = runtime_.siteInfo->observe([this] { rebuild(); });
  // applyStyle records the size it styled for, so an allocation of the same size stops here and a
  // restyle does not set off another. track_obj drops the waiting call if the root is destroyed
  // first.
  signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
    if (allocation.get_width() == sizeClassWidth_ && allocation.get_height() == sizeClassHeight_)
      return;
    // Restyling inside an allocation would relayout during layout: do it on the next turn.
    Glib::signal_idle().connect_once(sigc::track_obj([this] { applyStyle(); }, *this));
  });
  attached = this;
  // One direct call applies the values as they stand now and gives hadToken_ its starting value.
  rebuild();
  if (runtime_.preferences && !runtime_.preferences->keepsChanges()) presentChangesNotKept();
}

RootApp::~RootApp() {
  failureHooks().onSlowServer = nullptr;
  if (attached == this) attached = nullptr;
}

// A missing factory becomes a failure value for buildSection; calling an empty std::function would
// throw instead.
std::unique_ptr<Gtk::Widget> RootApp::build(const RootScreens::Factory& screen) {
  return common::ui::buildSection([&]() -> platform::Result<std::unique_ptr<Gtk::Widget>> {
    if (!screen) return std::unexpected(platform::Failure::plain("no screen is provided"));
    return screen(scope_);
  });
}

// Draws the style's background over the whole allocation first, so the children land on top of it.
bool RootApp::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  get_style_context()->render_background(cr, 0, 0, get_allocated_width(), get_allocated_height());
  return Gtk::Overlay::on_draw(cr);
}

void RootApp::rebuild() {
  modals_.setLanguage(runtime_.locale->localizations().language());
  auto& session = *runtime_.session;
  sessions_.follow(session.hasToken() ? std::optional(SessionApi(session).sessionKey())
                                      : std::nullopt);
  // A session can end without its screen moving on (a sign-out whose screen closed while the
  // server was asked): no signed-out member is left on a screen of the session.
  const bool hasToken = runtime_.session->hasToken();
  // Acts only on the step from signed in to signed out, not on each rebuild without a token. The
  // token is read again after the frame, since a new sign-in may have happened by then.
  if (hadToken_ && !hasToken) {
    common::ui::runAfterFrame(*this, [this] {
      if (!runtime_.session->hasToken()) showSignInPage();
    });
  }
  hadToken_ = hasToken;
  applyStyle();
  auto title = core::appDisplayName(*runtime_.siteInfo);
  // rebuild also runs for theme and text size changes, so the window manager is called only when
  // the title differs.
  if (title != title_) {
    title_ = title;
    runtime_.windowManager->setTitle(title, {});
  }
}

void RootApp::applyStyle() {
  // An allocation of 1 or less means no layout yet: 1 by 1 is styled as 1280 by 720, while 900 by
  // 600 is used as it is.
  const int width = get_allocated_width() > 1 ? get_allocated_width() : kDefaultWidth;
  const int height = get_allocated_height() > 1 ? get_allocated_height() : kDefaultHeight;
  sizeClassWidth_ = width;
  sizeClassHeight_ = height;
  const auto mode = runtime_.themeMode->mode();
  style_.apply(mode, common::appTextScale(runtime_.textSize->size(), width, height,
                                          common::ui::AppStyle::systemTextScale()));
  // Saved only when the mode differs from the last one saved, as this method also runs on resizes.
  if (mode != keptLook_) {
    keptLook_ = mode;
    // "System Theme" keeps nothing: the desktop's own choice is what the toolkit reads.
    engine_save_toolkit_look(mode == common::ThemeMode::System ? -1
                             : mode == common::ThemeMode::Dark ? 1
                                                               : 0);
  }
}

void RootApp::showSessionExpired() {
  common::ui::runAfterFrame(*this, [this] {
    if (!common::ui::rootNavigationKey().current()) return;
    showSignInPage();
    auto* bar = common::ui::rootMessageBarKey().current();
    if (!bar) return;
    bar->hideCurrent();
    common::ui::MessageBarMessage message;
    message.text = runtime_.locale->localizations().text("sessionExpired");
    bar->show(std::move(message));
  });
}

void RootApp::showSignInPage() {
  auto* navigation = common::ui::rootNavigationKey().current();
  if (!navigation) return;
  const auto* page = navigation->currentPage();
  // A sign-in page that stands alone is kept. On an expiry both rebuild and showSessionExpired may
  // ask for it: the first replaces the stack, the second finds depth 1 and returns, so nothing
  // already typed is lost.
  if (navigation->depth() == 1 && page && page->get_name() == "sign-in-page") return;
  navigation->replaceAll(build(screens_.signInPage));
}

void RootApp::presentSlowServerOffer() {
  common::ui::runAfterFrame(*this, [this] {
    auto* bar = common::ui::rootMessageBarKey().current();
    if (!common::ui::rootNavigationKey().current() || !bar) return;
    const auto& texts = runtime_.locale->localizations();
    common::ui::MessageBarMessage message;
    message.text = texts.text(root_texts::kServerSlow);
    message.actionLabel = std::string(texts.text(root_texts::kTryOtherServer));
    message.action = [this] {
      if (seams_.tryOtherServer) seams_.tryOtherServer(runtime_);
    };
    message.showCloseButton = true;  // the one message of the root that can be dismissed
    message.closeLabel = std::string(texts.text(common::ui::control_texts::kClose));
    bar->show(std::move(message));
  });
}

// The root is made once per run, so this is said once: the preferences could not be opened for
// writing (a full or read-only disk) and live in memory until the app ends.
void RootApp::presentChangesNotKept() {
  common::ui::runAfterFrame(*this, [this] {
    // Looked up when the frame is over rather than captured, so a bar that has gone meanwhile is
    // found as null.
    auto* bar = common::ui::rootMessageBarKey().current();
    if (!bar) return;
    common::ui::MessageBarMessage message;
    message.text = runtime_.locale->localizations().text(root_texts::kChangesNotKept);
    bar->show(std::move(message));
  });
}

}  // namespace core::ui
