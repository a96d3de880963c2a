/*
 * Shows an update offer as a modal dialog and runs the two checks that lead to it. Both checks ask
 * an AppUpdateChecker, pick the notes for the current language and call showUpdateDialog(), whose
 * closing callback ends the check. Inside the dialog, Update now goes through updateNow() to the
 * store or the browser, and success puts the quit question above it. The buttons and callbacks
 * share one DialogState. Answers can come late, so each callback tests that its dialog, root or
 * screen is still there before it uses the scope.
 */
#include "admin/ui/update_dialogs.h"

#include <utility>

#include "account/ui/area/account_area_widgets.h"
#include "admin/update_texts.h"
#include "common/server_links.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/server/site_info_state.h"
#include "platform/storage/preference_store.h"

namespace admin::ui {
namespace {

namespace t = update_texts;

// Shared by the button handlers and the closing callback. shown turns false on closing, which
// tells a late answer apart from a current one even while some handler still holds the state.
struct DialogState {
  common::ui::AppScope& scope;
  AppUpdateOffer offer;
  UpdateDialogServices services;
  bool shown = true;
};

Gtk::Button* addIconButton(account::ui::DialogFrame& frame, const std::string& name,
                           const std::string& label, const char* icon, bool filled) {
  auto* button = account::ui::addDialogButton(frame, name, label, filled);
  button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  // GTK may hide images on buttons that also have a label, depending on the settings; this shows
  // the icon regardless.
  button->set_always_show_image(true);
  return button;
}

// The download page in the browser (https only), or the store's page; false when neither opened.
void openUpdateTarget(const DialogState& state, std::function<void(bool opened)> done) {
  // A store takes precedence over the download address, which is then not looked at.
  if (state.offer.store) {
    state.offer.store->openStorePage(std::move(done));
    return;
  }
  const auto link = common::openableServerLink(state.offer.downloadUrl);
  // Without a usable link or a way to open one, done(false) runs before this function returns, so
  // callers must be ready for an immediate answer.
  if (!link || !state.services.openUrl) {
    done(false);
    return;
  }
  state.services.openUrl(*link, std::move(done));
}

// Presented above the update dialog, which stays open beneath. Only the "quit" result closes the
// main window.
void showQuitBeforeInstalling(DialogState& state) {
  auto& scope = state.scope;
  const auto& texts = common::ui::localizationsOf(scope);
  auto frame = account::ui::makeDialogFrame("update_quit_dialog",
                                            std::string(texts.text(t::kQuitBeforeInstalling)));
  auto* text = Gtk::make_managed<Gtk::Label>(std::string(texts.text(t::kQuitTextBefore)) +
                                             core::appDisplayName(scope.siteInfo) +
                                             std::string(texts.text(t::kQuitTextAfter)));
  text->set_name("update_quit_text");
  text->set_line_wrap(true);
  text->set_max_width_chars(48);
  text->set_xalign(0);
  frame.body->pack_start(*text, Gtk::PACK_SHRINK);
  auto* later = account::ui::addDialogButton(frame, "update_quit_later",
                                             std::string(texts.text(t::kLater)), false);
  auto* quit = addIconButton(frame, "update_quit_now", std::string(texts.text(t::kQuitNow)),
                             "system-shutdown-symbolic", true);
  later->signal_clicked().connect([&modals = scope.modals] { modals.close(std::string("later")); });
  quit->signal_clicked().connect([&modals = scope.modals] { modals.close(std::string("quit")); });
  frame.content->show_all();
  // A click beside it counts as later: the update dialog shows again as it was.
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                       [closeMainWindow = state.services.closeMainWindow](auto result) {
                         if (result == "quit" && closeMainWindow) closeMainWindow();
                       });
}

void updateNow(const std::shared_ptr<DialogState>& state) {
  // The answer may come after the dialog has closed, so the callback holds the state weakly and
  // does not keep it alive. The lock must succeed and shown must be true before the scope is
  // touched.
  openUpdateTarget(*state, [weak = std::weak_ptr<DialogState>(state)](bool opened) {
    auto state = weak.lock();
    if (!state || !state->shown) return;
    if (opened) {
      showQuitBeforeInstalling(*state);
      return;
    }
    common::ui::MessageBarMessage message;
    message.text =
        std::string(common::ui::localizationsOf(state->scope).text(t::kCannotOpenUpdatePage));
    state->scope.messageBar.hideCurrent();
    state->scope.messageBar.show(std::move(message));
  });
}

}  // namespace

// The state takes over the offer and the services, and everything below reads the offer from
// there. A required offer differs in its title, in lacking Skip and Later, and in how it may be
// closed.
void showUpdateDialog(common::ui::AppScope& scope, AppUpdateOffer offer, std::string notes,
                      UpdateDialogServices services, std::function<void()> closed) {
  const auto& texts = common::ui::localizationsOf(scope);
  // Copied before the offer is moved into the state on the next line.
  const bool required = offer.required;
  auto state = std::make_shared<DialogState>(scope, std::move(offer), std::move(services));
  const auto& shown = state->offer;
  auto frame = account::ui::makeDialogFrame(
      "update_dialog", std::string(texts.text(required ? t::kUpdateRequired : t::kUpdateAvailable)),
      440);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_valign(Gtk::ALIGN_START);
  auto* versions = Gtk::make_managed<Gtk::Label>(
      std::string(texts.text(t::kInstalled)) +
      formatVersionLabel(shown.installedVersion, shown.installedBuild) +
      std::string(texts.text(t::kLatest)) +
      formatVersionLabel(shown.latestVersion, shown.latestBuild));
  versions->set_name("update_dialog_versions");
  versions->set_line_wrap(true);
  versions->set_xalign(0);
  column->pack_start(*versions, Gtk::PACK_SHRINK);
  // Empty notes leave out the heading too, so it does not stand over nothing.
  if (!notes.empty()) {
    auto* heading = Gtk::make_managed<Gtk::Label>();
    heading->set_name("update_dialog_whats_new");
    // The translated text is escaped, since a bare "&" or "<" in it would make the markup invalid.
    // The notes below are set as plain text and need no escaping.
    heading->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(t::kWhatsNew))) +
                        "</b>");
    heading->set_xalign(0);
    auto* body = Gtk::make_managed<Gtk::Label>(notes);
    body->set_name("update_dialog_notes");
    body->set_line_wrap(true);
    // Breaks inside a word when it has to. The scroller does not scroll sideways, so a long
    // unbroken word would otherwise widen the dialog.
    body->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
    body->set_max_width_chars(52);
    body->set_xalign(0);
    column->pack_start(*heading, Gtk::PACK_SHRINK);
    column->pack_start(*body, Gtk::PACK_SHRINK);
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The scroller takes the height of its content up to 360 pixels: 200 pixels of text give a
  // scroller 200 high, while 900 pixels give 360 and a scrollbar.
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(360);
  common::ui::addScrolled(*scroller, *column);
  frame.body->pack_start(*scroller, Gtk::PACK_SHRINK);

  if (!required) {
    auto* skip = addIconButton(frame, "update_skip", std::string(texts.text(t::kSkipVersion)),
                               "media-skip-forward-symbolic", false);
    auto* later = account::ui::addDialogButton(frame, "update_later",
                                               std::string(texts.text(t::kLater)), false);
    // Without preferences the skipped build is not recorded, but the dialog still closes.
    skip->signal_clicked().connect([state] {
      if (state->services.preferences)
        skipOfferedUpdate(*state->services.preferences, state->offer);
      if (state->shown) state->scope.modals.close();
    });
    later->signal_clicked().connect([state] { state->scope.modals.close(); });
  }
  auto* update = addIconButton(frame, "update_now", std::string(texts.text(t::kUpdateNow)),
                               "folder-download-symbolic", true);
  // Update now does not close this dialog, so after a failed opening, or Later in the quit
  // question, it can be pressed again.
  update->signal_clicked().connect([state] { updateNow(state); });
  frame.content->show_all();
  // A required offer leaves only by Update now: neither Escape nor a click beside it closes it.
  scope.modals.present(
      common::ui::ModalKind::Dialog, std::move(frame.content),
      [state, closed = std::move(closed)](auto) {
        state->shown = false;
        if (closed) closed();
      },
      !required);
}

// Starts only with a live root, a session token and no check under way; otherwise the call is
// dropped, not queued. rootAlive is called without a test, so it must not be empty.
void RootReleaseCheck::checkForAppUpdate(common::ui::AppScope& scope,
                                         platform::PreferenceStore& preferences,
                                         UpdateDialogServices services,
                                         std::function<bool()> rootAlive) {
  if (*running_ || !rootAlive() || !scope.states.session.hasToken()) return;
  *running_ = true;
  // The checker is made once and kept, with the session, preferences and clock of the first call;
  // later calls do not replace them.
  if (!checker_) {
    checker_ = std::make_unique<AppUpdateChecker>(
        AppUpdateChecker::Parts{.api = core::SessionApi(scope.states.session),
                                .preferences = preferences,
                                .clock = scope.clock});
  }
  // Every failure ends the check without a word; the next one comes with a new sign-in.
  checker_->decideAppUpdate(false, [running = running_, &scope, services = std::move(services),
                                    rootAlive = std::move(rootAlive)](auto offer) {
    // The outer test is for a failed check, the inner one for a check that found no offer. The
    // root is asked again because it may have gone while the answer was awaited. Each of these
    // ends has to clear the flag, or no later check would start.
    if (!offer || !*offer || !rootAlive()) {
      *running = false;
      return;
    }
    // Read before the offer is moved into the dialog on the next line.
    const auto notes =
        releaseNotesForLocale(**offer, common::ui::localizationsOf(scope).localeName());
    // The flag stays set while the dialog is open and is cleared by its closing, so a second
    // sign-in check cannot put another dialog over it.
    showUpdateDialog(scope, std::move(**offer), notes, services, [running] { *running = false; });
  });
}

// Each answer ends in one call of done while the screen lives: an error for a failed check, false
// for no offer, and true after the dialog closes, whichever way it was closed.
void checkForUpdatesByHand(common::ui::AppScope& scope, std::shared_ptr<void>& checker,
                           platform::PreferenceStore& preferences, UpdateDialogServices services,
                           std::weak_ptr<void> screenAlive,
                           std::function<void(platform::Result<bool>)> done) {
  // The shared pointer to void still destroys the checker as its real type. A holder that is
  // already filled must contain an AppUpdateChecker, because the cast below does not check it.
  if (!checker) {
    checker = std::make_shared<AppUpdateChecker>(
        AppUpdateChecker::Parts{.api = core::SessionApi(scope.states.session),
                                .preferences = preferences,
                                .clock = scope.clock});
  }
  static_cast<AppUpdateChecker*>(checker.get())
      ->decideAppUpdate(
          true, [&scope, services = std::move(services), screenAlive = std::move(screenAlive),
                 done = std::move(done)](auto offer) {
            // done belongs to a screen that is gone, so it is not called, and the scope is left
            // alone.
            if (screenAlive.expired()) return;
            if (!offer) {
              done(std::unexpected(offer.error()));
              return;
            }
            if (!*offer) {
              done(false);
              return;
            }
            const auto notes =
                releaseNotesForLocale(**offer, common::ui::localizationsOf(scope).localeName());
            // The entry stays busy while the dialog is open.
            showUpdateDialog(scope, std::move(**offer), notes, services, [screenAlive, done] {
              if (!screenAlive.expired()) done(true);
            });
          });
}

}  // namespace admin::ui
