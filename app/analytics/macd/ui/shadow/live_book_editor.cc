/*
 * Builds the card for choosing the live books and shows it in a modal dialog that follows the
 * shared state. A state change queues one idle redraw, which makes a whole new card through
 * buildLiveBookEditor. Ticks are written back to the state, so the next drawing finds them there,
 * while the save and default buttons go through applyLiveBooks, which asks first and then passes
 * the keys to the state. The card's handlers hold the state weakly and leave the work to an idle
 * call, because the change they cause can destroy the control they were called from.
 */
#include "analytics/macd/ui/shadow/live_book_editor.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "analytics/macd/shadow/live_book_texts.h"
#include "analytics/macd/shadow/live_books.h"
#include "analytics/macd/shadow/shadow_texts.h"
#include "analytics/macd/ui/shadow/shadow_book_parts.h"
#include "cards/ui/card_rebuild.h"
#include "chart/ui/header/text_input_dialog.h"
#include "common/lifetime_token.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace macd::ui {
namespace {

namespace lt = live_book_texts;
constexpr int kEditorWidth = 560;
constexpr int kEditorHeight = 400;

::texts::Language languageOf(common::ui::AppScope& scope) {
  // Looked up on each call rather than stored, so a redraw uses the language set at that moment.
  return common::ui::localizationsOf(scope).language();
}

std::string text(common::ui::AppScope& scope, const ::texts::TextRow& row) {
  return std::string(row.form(languageOf(scope)));
}

// Server texts are set as plain text.
Gtk::Label* plainLabel(const std::string& value, const std::string& name = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(value);
  label->set_use_markup(false);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // Allows a break inside a word, so a long server name without spaces cannot force the label
  // wider.
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  if (!name.empty()) label->set_name(name);
  return label;
}

void addGap(Gtk::Box& column, int height) {
  // The columns here have no spacing of their own, so an empty box of fixed height makes the gap;
  // -1 leaves its width to the layout.
  auto* gap = Gtk::make_managed<Gtk::Box>();
  gap->set_size_request(-1, height);
  column.pack_start(*gap, Gtk::PACK_SHRINK);
}

// Never inside the handler of a control the next drawing replaces.
void later(std::function<void()> action) { Glib::signal_idle().connect_once(std::move(action)); }

// Title, scroller and close button stay for the dialog's whole life; a redraw swaps only the box
// inside the viewport.
class LiveBookEditor : public Gtk::Box {
 public:
  LiveBookEditor(common::ui::AppScope& scope, std::weak_ptr<ShadowBooksCardState> state)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12), scope_(scope), state_(std::move(state)) {
    set_name("macd-live-book-editor");
    auto* title = plainLabel(text(scope_, shadow_texts::kLiveBooks), "macd-live-book-title");
    common::ui::setWidgetCss(*title, "* { font-weight: 700; font-size: larger; }");
    pack_start(*title, Gtk::PACK_SHRINK);
    scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // A wrapped text's height is asked at its widest, so a natural height would cut the
    // buttons off: the editor takes a fixed height and scrolls past it.
    scroller_.set_min_content_height(kEditorHeight);
    // Narrower only where the window is: the dialog keeps its side margins.
    const double window = common::ui::windowWidthOf(scope_.modals).value_or(kEditorWidth + 64);
    // A window of 500 pixels gives 436, and from 624 up the width stays at 560. An unknown window
    // width counts as 624, so it gives 560 too.
    scroller_.set_size_request(std::min(kEditorWidth, static_cast<int>(window) - 64), -1);
    scroller_.set_name("macd-live-book-scroller");
    viewport_.set_shadow_type(Gtk::SHADOW_NONE);
    common::ui::addScrolled(scroller_, viewport_);
    pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
    auto* close = Gtk::make_managed<Gtk::Button>(text(scope_, lt::kClose));
    close->set_name("macd-live-book-close");
    close->set_relief(Gtk::RELIEF_NONE);
    close->set_halign(Gtk::ALIGN_END);
    close->signal_clicked().connect([this] { scope_.modals.close(); });
    pack_start(*close, Gtk::PACK_SHRINK);
    // With the state already gone there is nothing to observe, and the first drawing shows the
    // unavailable note.
    if (const auto held = state_.lock())
      changes_ = held->observe([this, alive = lifetime_.watch()] {
        const auto now = state_.lock();
        if (!alive.expired() && now && now->version() != drawn_) scheduleRedraw();
      });
    redraw();
  }
  // A redraw still queued would run on a destroyed editor, so it is taken off the main loop first.
  ~LiveBookEditor() override { pending_.disconnect(); }

 private:
  // Changes that arrive before the next idle moment share one redraw: while one is queued, further
  // calls return at once. The redraw reads the state when it runs, so it shows the latest of them.
  void scheduleRedraw() {
    if (pending_.connected()) return;
    pending_ = Glib::signal_idle().connect([this] {
      redraw();
      // False makes the idle handler run once only.
      return false;
    });
  }

  // Drops a queued redraw, since this one covers it, and leaves pending_ free for the next change.
  // The swap destroys the control that has the focus, so it runs inside keepingFocus.
  void redraw() {
    pending_.disconnect();
    cards::ui::keepingFocus(scroller_, [this] { replaceEditor(); });
  }

  // The old box must leave the viewport before the new one is added, since a Gtk::Viewport holds a
  // single child. Assigning holder_ then destroys the old box together with the managed widgets in
  // it.
  void replaceEditor() {
    if (holder_) viewport_.remove();
    holder_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    const auto held = state_.lock();
    // Records which version this card is drawn from, so the observer can skip a notification that
    // brings nothing new; -1 stands for no state.
    drawn_ = held ? held->version() : -1;
    const bool narrow = common::ui::isNarrowLayout(scope_.modals);
    holder_->pack_start(
        *(held ? buildLiveBookEditor(scope_, held, narrow)
               : shadowMutedLabel(text(scope_, lt::kUnavailable), "macd-live-book-unavailable")),
        Gtk::PACK_SHRINK);
    viewport_.add(*holder_);
    holder_->show_all();
  }

  common::ui::AppScope& scope_;
  std::weak_ptr<ShadowBooksCardState> state_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Viewport viewport_{Gtk::Adjustment::create(0, 0, 0), Gtk::Adjustment::create(0, 0, 0)};
  std::unique_ptr<Gtk::Box> holder_;
  std::int64_t drawn_ = -1;
  common::Subscription changes_;
  sigc::connection pending_;
  // Declared last and so destroyed first, before the subscription and the widgets above it.
  common::LifetimeToken lifetime_;
};

}  // namespace

// Reads the state once into a view and draws from that, so the caller has to build again when the
// state moves on. The result is a managed widget: the container it is packed into owns it. A state
// without a live book gives only a muted note.
Gtk::Widget* buildLiveBookEditor(common::ui::AppScope& scope,
                                 const std::shared_ptr<ShadowBooksCardState>& state, bool narrow) {
  const auto* liveBook = state->liveBook();
  if (!liveBook)
    return shadowMutedLabel(text(scope, lt::kUnavailable), "macd-live-book-unavailable");
  const auto language = languageOf(scope);
  const auto view = liveBookEditorView(*liveBook, state->pendingLiveBookKeys(),
                                       state->savingLiveBook(), language);

  auto* card = Gtk::make_managed<Gtk::Frame>();
  card->set_name("macd-live-book-card");
  card->set_shadow_type(Gtk::SHADOW_OUT);
  common::ui::setWidgetCss(
      *card, "* { background-color: " + common::ui::cssColour(kShadowLiveColour, 0.06) +
                 "; border-radius: 8px; }");
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  column->set_margin_start(narrow ? 12 : 16);
  column->set_margin_end(narrow ? 12 : 16);
  column->set_margin_top(10);
  column->set_margin_bottom(10);
  card->add(*column);

  auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* title = plainLabel(text(scope, shadow_texts::kLiveBooks));
  common::ui::setWidgetCss(*title, "* { font-weight: 600; }");
  heading->pack_start(*title, Gtk::PACK_SHRINK);
  auto* badge = view.setByAdministrator
                    ? shadowBookBadge(text(scope, lt::kAdminBadge), kShadowLiveColour)
                    : shadowBookBadge(text(scope, lt::kDefaultBadge), kShadowMutedColour);
  badge->set_name("macd-live-book-source");
  badge->set_valign(Gtk::ALIGN_CENTER);
  heading->pack_start(*badge, Gtk::PACK_SHRINK);
  column->pack_start(*heading, Gtk::PACK_SHRINK);

  addGap(*column, 4);
  for (std::size_t i = 0; i < view.currentNames.size(); ++i) {
    auto* name = plainLabel(view.currentNames[i], "macd-live-book-current-" + std::to_string(i));
    common::ui::setWidgetCss(*name, "* { font-weight: 700; }");
    column->pack_start(*name, Gtk::PACK_SHRINK);
  }
  addGap(*column, 2);
  auto* explanation = shadowMutedLabel(text(scope, lt::kExplanation), "macd-live-book-explanation");
  explanation->set_max_width_chars(70);
  column->pack_start(*explanation, Gtk::PACK_SHRINK);
  if (view.changedBy) {
    addGap(*column, 2);
    auto* changed = shadowMutedLabel(*view.changedBy, "macd-live-book-changed-by");
    common::ui::setWidgetCss(*changed, "* { font-size: smaller; }");
    column->pack_start(*changed, Gtk::PACK_SHRINK);
  }

  addGap(*column, 8);
  // A shared pointer in the handlers would let the card's own buttons keep the state alive.
  const std::weak_ptr<ShadowBooksCardState> weak = state;
  for (const auto& tick : view.ticks) {
    auto* box = Gtk::make_managed<Gtk::CheckButton>(tick.label);
    box->set_name("macd-live-book-choice-" + tick.key);
    // Set before the handler below is connected, so drawing a ticked box is not reported to the
    // state as a click.
    box->set_active(tick.ticked);
    box->set_sensitive(view.ticksEnabled);
    box->set_halign(Gtk::ALIGN_START);
    // The check button creates its child itself, so the cast makes sure it is a label before
    // wrapping is set.
    if (auto* label = dynamic_cast<Gtk::Label*>(box->get_child())) {
      label->set_line_wrap(true);
      label->set_max_width_chars(64);
    }
    // The tick is read now because the box may be gone when the idle call runs. The key is copied
    // because `tick` belongs to a view that ends with this function.
    box->signal_toggled().connect([weak, box, key = tick.key] {
      const bool ticked = box->get_active();
      later([weak, key, ticked] {
        if (const auto held = weak.lock()) held->tickLiveBook(key, ticked);
      });
    });
    column->pack_start(*box, Gtk::PACK_SHRINK);
  }

  addGap(*column, 8);
  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* save = Gtk::make_managed<Gtk::Button>(text(scope, lt::kSave));
  save->set_name("macd-live-book-switch");
  save->get_style_context()->add_class("suggested-action");
  save->set_sensitive(view.saveEnabled);
  save->signal_clicked().connect([&scope, weak] {
    // The keys are worked out from the state at the click, not at the drawing, and the names come
    // from those same keys, so the question names what will be saved. The names must be taken
    // before the keys are moved into the idle call.
    const auto held = weak.lock();
    if (!held || !held->liveBook()) return;
    const auto& live = *held->liveBook();
    auto keys = liveBookSaveKeys(live, liveBookSelection(live, held->pendingLiveBookKeys()));
    const auto names = liveBookNames(live, keys, languageOf(scope));
    later([&scope, weak, keys = std::move(keys), names] {
      applyLiveBooks(scope, weak, keys, names);
    });
  });
  actions->pack_start(*save, Gtk::PACK_SHRINK);
  if (view.useDefaultOffered) {
    auto* fallback = Gtk::make_managed<Gtk::Button>(text(scope, lt::kUseDefault));
    fallback->set_name("macd-live-book-default");
    fallback->set_relief(Gtk::RELIEF_NONE);
    fallback->set_sensitive(view.useDefaultEnabled);
    // The names serve only the question, since this save carries no keys.
    fallback->signal_clicked().connect([&scope, weak, names = view.defaultNames] {
      later([&scope, weak, names] { applyLiveBooks(scope, weak, std::nullopt, names); });
    });
    actions->pack_start(*fallback, Gtk::PACK_SHRINK);
  }
  column->pack_start(*actions, Gtk::PACK_SHRINK);
  return card;
}

// The state is locked only when the answer comes, because the card may go while the question is
// open; a refusal or a missing state ends here with nothing saved. The outcome callback captures
// the scope alone: a failure selects the failure text, no failure the updated one.
void applyLiveBooks(common::ui::AppScope& scope, std::weak_ptr<ShadowBooksCardState> state,
                    std::optional<std::vector<std::string>> keys, const std::string& names) {
  chart::ui::ConfirmDialogSettings settings{
      .title = text(scope, lt::kConfirmTitle),
      .text = liveBookConfirmText(names, languageOf(scope)),
      .cancelLabel = text(scope, lt::kCancel),
      .confirmLabel = text(scope, lt::kConfirm),
      .confirmKey = "macd-live-book-confirm",
  };
  chart::ui::showConfirmDialog(
      scope.modals, std::move(settings),
      [&scope, state = std::move(state), keys = std::move(keys)](bool yes) {
        const auto held = state.lock();
        if (!yes || !held) return;
        // The root outlives the card, and the state answers only while the card stands.
        held->applyLiveBooks(keys, [&scope](std::optional<platform::Failure> failure) {
          const auto& texts = common::ui::localizationsOf(scope);
          common::ui::MessageBarMessage message;
          message.text = failure ? liveBookFailureText(texts, *failure)
                                 : std::string(texts.text(lt::kUpdated));
          scope.messageBar.show(std::move(message));
        });
      });
}

void showLiveBookEditor(common::ui::AppScope& scope, std::weak_ptr<ShadowBooksCardState> state) {
  // The dialog layer takes ownership of the editor, so nothing here may touch it after the move.
  auto editor = std::make_unique<LiveBookEditor>(scope, std::move(state));
  editor->show_all();
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(editor));
}

}  // namespace macd::ui
