/*
 * Builds the three My Coins dialogs in one common frame and presents them through the scope's
 * modals. The delete question closes with a result string that is turned into an answer for the
 * caller. The catalogue and custom-coin views keep no rules of their own: an edit goes to the
 * picker or dialog object, and the widgets are then redrawn from it. Both views share an `open`
 * flag with the modal's closing callback, so work that finishes late can tell whether its dialog
 * is still there. Guard flags keep redraws from being mistaken for the member's input.
 */
#include "dashboard/ui/my_coins/my_coins_dialogs.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "dashboard/my_coins/custom_coin_dialog.h"
#include "dashboard/my_coins/my_coins_texts.h"
#include "dashboard/my_coins/user_coin_listing.h"

namespace dashboard::ui {
namespace {

namespace tx = dashboard::my_coins::texts_of;
using dashboard::my_coins::CoinCatalogPicker;
using dashboard::my_coins::CustomCoinDialog;
using dashboard::my_coins::DeleteAnswer;
using dashboard::my_coins::MyCoinsState;
using dashboard::my_coins::TickState;

// The two result strings a button can close the delete dialog with. The closing callback compares
// against them, and anything else counts as Cancel.
constexpr const char* kConfirm = "confirm";
constexpr const char* kMemberCoins = "member-coins";

// The span borrows the initializer list's storage, which lasts until the call's full expression
// ends, so the list must be written in the call itself.
std::string filled(std::string_view pattern, std::initializer_list<texts::TextParam> params) {
  return texts::fillPlaceholders(pattern, std::span(params.begin(), params.size()));
}

// Zero alignment keeps wrapped lines at the start edge; a label is centred by default.
Gtk::Label* wrapped(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

// A dialog's column: its title on top, the body, then the buttons at the end of a row.
struct Frame {
  // Owns the whole column. `body` and `buttons` point into it, so they are valid just as long as
  // this box lives, also after its ownership has moved to a parent.
  std::unique_ptr<Gtk::Box> content;
  Gtk::Box* body = nullptr;
  Gtk::Box* buttons = nullptr;
};

// Builds the empty frame; callers then fill `body` and `buttons`. The width is a minimum, not a
// fixed size, and -1 leaves the height to the content. The body is packed to expand, so spare
// height goes there and the buttons stay at the bottom.
Frame frameOf(const std::string& name, const std::string& title, int width) {
  Frame frame{std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12), nullptr, nullptr};
  frame.content->set_name(name);
  frame.content->set_border_width(20);
  frame.content->set_size_request(width, -1);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  // The title is set as markup to make it bold, so it must be escaped: a title with "&" or "<"
  // would otherwise be parsed as markup.
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  heading->set_xalign(0);
  heading->get_style_context()->add_class("title-2");
  frame.body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  frame.buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  frame.buttons->set_halign(Gtk::ALIGN_END);
  frame.content->pack_start(*heading, Gtk::PACK_SHRINK);
  frame.content->pack_start(*frame.body, Gtk::PACK_EXPAND_WIDGET);
  frame.content->pack_start(*frame.buttons, Gtk::PACK_SHRINK);
  return frame;
}

Gtk::Button* button(Gtk::Box& row, const std::string& name, const std::string& label) {
  auto* b = Gtk::make_managed<Gtk::Button>(label);
  b->set_name(name);
  row.pack_start(*b, Gtk::PACK_SHRINK);
  return b;
}

// Letters become capitals as they are typed; `changed` hears every change the member made.
void capitalsAsTyped(Gtk::Entry& entry, std::shared_ptr<bool> setting,
                     std::function<void(const std::string&)> changed) {
  // The handler holds the entry by reference, which works because the entry's own signal owns the
  // handler. set_text() emits the same signal while it runs, so `setting` is raised around it and
  // the nested calls return at once. Pasting "btc" thus writes "BTC" and calls `changed` a single
  // time, with "BTC".
  entry.signal_changed().connect([&entry, setting, changed = std::move(changed)] {
    if (*setting) return;
    const std::string text = entry.get_text();
    const auto upper = common::upperCaseText(text);
    if (upper != text) {
      // Replacing the text moves the cursor, so its place is read first and put back; without
      // this, typing in the middle of a word would jump.
      const int position = entry.get_position();
      *setting = true;
      entry.set_text(upper);
      entry.set_position(position);
      *setting = false;
    }
    // Reached with the flag down again, and also when the text was in capitals already. It gets
    // the capital form, never the raw one.
    if (changed) changed(upper);
  });
}

// The picker's content: draws CoinCatalogPicker and sends its coins to the list.
class CatalogPickerView : public Gtk::Box {
 public:
  // Lays the dialog out in one of two shapes. With an empty catalogue there is a message and the
  // buttons, and `add_` stays null; otherwise there are the search field, "select all", counter,
  // limit notice, list and Add button. The methods below test for the empty catalogue before they
  // touch the widgets of the second shape.
  CatalogPickerView(common::ui::AppScope& scope, MyCoinsState& list, CoinCatalogPicker picker,
                    std::function<void(std::optional<std::string>)> requestCoin,
                    std::shared_ptr<bool> open)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(scope),
        list_(list),
        picker_(std::move(picker)),
        requestCoin_(std::move(requestCoin)),
        open_(std::move(open)) {
    const auto& texts = common::ui::localizationsOf(scope_);
    auto frame = frameOf("my-coins-catalog-picker", std::string(texts.text(tx::kAddCoin)), 560);
    const int high = scope_.navigator.get_allocated_height();
    // Replaces the size set by frameOf() with 62 percent of the navigator's height: 800 gives 496.
    // Before the navigator has been laid out its height is not positive, and 420 is used.
    frame.content->set_size_request(560, high > 0 ? high * 62 / 100 : 420);
    // A load error takes precedence over the text saying that all coins are added already.
    if (picker_.catalogue().empty()) {
      frame.body->pack_start(
          *wrapped(picker_.loadError().value_or(std::string(texts.text(tx::kAllAdded)))),
          Gtk::PACK_SHRINK);
    } else {
      filter_.set_name("my-coins-catalog-search");
      filter_.set_placeholder_text(std::string(texts.text(tx::kSearchHint)));
      filter_.get_accessible()->set_name(std::string(texts.text(tx::kSearchHint)));
      filter_.set_icon_from_icon_name("system-search-symbolic", Gtk::ENTRY_ICON_PRIMARY);
      common::ui::markEntryIconsDecorative(filter_);
      // The flag is private to this field, because no other code here writes into it. Each edit
      // narrows the picker first and then rebuilds the rows from it.
      capitalsAsTyped(filter_, std::make_shared<bool>(false), [this](const std::string& text) {
        picker_.setFilter(text);
        rebuildList();
      });
      frame.body->pack_start(filter_, Gtk::PACK_SHRINK);
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
      all_.set_name("my-coins-catalog-all");
      all_.set_label(std::string(texts.text(tx::kSelectAll)));
      all_.signal_toggled().connect([this] {
        // refresh() sets this box too, and that emits the same signal. Without the guard a redraw
        // would count as a tap on "select all".
        if (syncing_) return;
        picker_.tapSelectAll();
        refresh();
      });
      counter_.set_name("my-coins-catalog-counter");
      row->pack_start(all_, Gtk::PACK_SHRINK);
      row->pack_start(counter_, Gtk::PACK_SHRINK);
      frame.body->pack_start(*row, Gtk::PACK_SHRINK);
      notice_.set_name("my-coins-catalog-limit-notice");
      notice_.set_line_wrap(true);
      notice_.set_xalign(0);
      notice_.get_style_context()->add_class("warning");
      notice_.set_text(
          filled(texts.text(tx::kLimitNotice), {{"limit", std::to_string(picker_.coinLimit())}}));
      // Keeps the show_all() at the end of the constructor from revealing the notice; refresh()
      // decides when it is seen.
      notice_.set_no_show_all(true);
      frame.body->pack_start(notice_, Gtk::PACK_SHRINK);
      scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
      scroll_.set_vexpand(true);
      frame.body->pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
    }
    // The request button exists just for members who may manage the company's coins, so `request_`
    // can be null and is tested before use.
    if (list_.view().value().manageCompanyCoins) {
      request_ = button(*frame.buttons, "my-coins-request-coin",
                        std::string(texts.text(tx::kRequestCoin)));
      request_->set_image_from_icon_name("mail-message-new-symbolic", Gtk::ICON_SIZE_BUTTON);
      request_->set_always_show_image(true);
      request_->signal_clicked().connect([this] {
        if (picker_.busy()) return;
        // Closing the modal can destroy this view, and with it the field and the stored callback.
        // The text and a copy of the callback are therefore taken into locals first, and nothing
        // after close() touches a member. A search of " btc " is passed on as "BTC", and blanks
        // alone as no symbol.
        const auto query = common::upperCaseText(common::trimText(std::string(filter_.get_text())));
        auto open = requestCoin_;
        scope_.modals.close();
        open(query.empty() ? std::nullopt : std::optional<std::string>(query));
      });
    }
    cancel_ =
        button(*frame.buttons, "my-coins-catalog-cancel", std::string(texts.text(tx::kCancel)));
    cancel_->signal_clicked().connect([this] {
      // While coins are being added the dialog stays up, and the callback in addSelected() closes
      // it.
      if (!picker_.busy()) scope_.modals.close();
    });
    if (!picker_.catalogue().empty()) {
      // Created without a label, since refresh() writes one that includes the current count.
      add_ = button(*frame.buttons, "my-coins-catalog-add-selected", "");
      add_->get_style_context()->add_class("suggested-action");
      add_->signal_clicked().connect([this] { addSelected(); });
      busy_.set_name("my-coins-catalog-busy");
      busy_.set_size_request(18, 18);
      busy_.set_no_show_all(true);
      frame.buttons->pack_start(busy_, Gtk::PACK_SHRINK);
    }
    // Ownership of the column passes from the frame to this container, which deletes it with
    // itself.
    pack_start(*Gtk::manage(frame.content.release()), Gtk::PACK_EXPAND_WIDGET);
    show_all();
    // Must follow show_all(): the refresh inside hides what should not be seen yet, and show_all()
    // would bring parts of it back.
    rebuildList();
    // Focus is taken on mapping, because a widget not yet in a shown window cannot receive the
    // keyboard.
    if (!picker_.catalogue().empty()) signal_map().connect([this] { filter_.grab_focus(); });
  }

 private:
  // Replaces all rows with those that pass the filter. Ticks are not lost by this, since the
  // selection is held in `picker_` and the closing refresh() copies it onto the new boxes.
  void rebuildList() {
    if (picker_.catalogue().empty()) return;
    const auto& texts = common::ui::localizationsOf(scope_);
    // Cleared before the old column goes, as the row pointers refer to boxes that die with it.
    rows_.clear();
    // The old column has to leave the scroller before the next line destroys it. On the first run
    // there is none to remove.
    if (column_) common::ui::removeScrolled(scroll_);
    column_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* column = column_.get();
    const auto visible = picker_.visible();
    if (visible.empty()) column->pack_start(*wrapped(std::string(texts.text(tx::kNoData))));
    for (const auto& symbol : visible) {
      // The row shows the pair, while the widget name and the picker use the bare symbol.
      auto* box = Gtk::make_managed<Gtk::CheckButton>(dashboard::my_coins::pairOf(symbol));
      box->set_name("my-coins-catalog:" + symbol);
      box->signal_toggled().connect([this, box, symbol] {
        if (syncing_) return;
        picker_.tick(symbol, box->get_active());
        // One tick can change more than its own row: the counter, "select all", the limit notice
        // and which rows are enabled. So everything is redrawn.
        refresh();
      });
      rows_.emplace_back(symbol, box);
      column->pack_start(*box, Gtk::PACK_SHRINK);
    }
    common::ui::addScrolled(scroll_, *column);
    column->show_all();
    refresh();
  }

  // Copies the picker's state onto the widgets and never the other way. It has to run after each
  // change to `picker_`, since the view does not observe it.
  void refresh() {
    if (picker_.catalogue().empty()) {
      if (request_) request_->set_sensitive(!picker_.busy());
      return;
    }
    const auto& texts = common::ui::localizationsOf(scope_);
    // set_active() emits the toggled signal when the value changes. The flag is up for the whole
    // copying step, so that those signals do not come back as ticks.
    syncing_ = true;
    const auto state = picker_.selectAllState();
    // Mixed shows as active plus inconsistent, full as active alone, and Empty as neither.
    all_.set_active(state != TickState::Empty);
    all_.set_inconsistent(state == TickState::Mixed);
    all_.set_sensitive(picker_.selectAllEnabled());
    for (auto& [symbol, box] : rows_) {
      box->set_active(picker_.isSelected(symbol));
      box->set_sensitive(picker_.rowEnabled(symbol));
    }
    syncing_ = false;
    // The remaining count is cut off at zero for display: if the picker reports -2 left, the text
    // says 0.
    counter_.set_text(
        filled(texts.text(tx::kCounter), {{"selected", std::to_string(picker_.selected().size())},
                                          {"left", std::to_string(std::max(picker_.left(), 0))}}));
    notice_.set_visible(picker_.limitNoticeShown());
    const auto count = picker_.selected().size();
    add_->set_label(filled(texts.text(tx::kAddSelected), {{"count", std::to_string(count)}}));
    add_->set_sensitive(count > 0 && list_.api().signedIn() && !picker_.busy());
    // The Add button and the spinner take turns: one is hidden whenever the other is shown.
    add_->set_visible(!picker_.busy());
    busy_.set_visible(picker_.busy());
    // There is no matching stop, because this view sets busy once in addSelected() and does not
    // clear it again.
    if (picker_.busy()) busy_.start();
    cancel_->set_sensitive(!picker_.busy());
    filter_.set_sensitive(!picker_.busy());
    if (request_) request_->set_sensitive(!picker_.busy());
  }

  void addSelected() {
    if (picker_.busy() || picker_.selected().empty()) return;
    // Busy is set before the request starts, so a second click returns at the check above, and
    // refresh() locks the controls meanwhile. The completion callback captures the flag and the
    // modals instead of `this`, as the view may be gone by then. If the dialog has ended, `*open`
    // is false and no other modal is closed by mistake.
    picker_.setBusy();
    refresh();
    list_.addCatalogCoins(picker_.symbolsToAdd(), [open = open_, &modals = scope_.modals] {
      if (*open) modals.close();
    });
  }

  common::ui::AppScope& scope_;
  MyCoinsState& list_;
  CoinCatalogPicker picker_;
  std::function<void(std::optional<std::string>)> requestCoin_;
  // True while the dialog is up. It is shared with the modal's closing callback, which lowers it,
  // and with the completion callback in addSelected().
  std::shared_ptr<bool> open_;
  Gtk::Entry filter_;
  Gtk::CheckButton all_;
  Gtk::Label counter_;
  Gtk::Label notice_;
  Gtk::ScrolledWindow scroll_;
  // Owned here and not by the scroller, which is why rebuildList() detaches it by hand.
  std::unique_ptr<Gtk::Box> column_;
  // Symbols with their boxes, in the order shown. The pointers are borrowed from `column_`.
  std::vector<std::pair<std::string, Gtk::CheckButton*>> rows_;
  Gtk::Button* request_ = nullptr;
  Gtk::Button* cancel_ = nullptr;
  Gtk::Button* add_ = nullptr;
  Gtk::Spinner busy_;
  // Up while refresh() writes into check boxes, so their handlers ignore the signals.
  bool syncing_ = false;
};

// The custom-coin dialog's content: the field, its suggestions and Save.
class CustomCoinView : public Gtk::Box {
 public:
  // Wires the field, the suggestions and the buttons to `dialog_`, which is given a callback that
  // closes the modal if it is still open. That callback holds the flag, not the view, so it can
  // run after the view is gone.
  CustomCoinView(common::ui::AppScope& scope, MyCoinsState& list, std::shared_ptr<bool> open)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
        scope_(scope),
        dialog_(list, [open, &modals = scope.modals] {
          if (*open) modals.close();
        }) {
    const auto& texts = common::ui::localizationsOf(scope_);
    auto frame = frameOf("my-coins-custom-coin", std::string(texts.text(tx::kAddCoin)), 400);
    const std::string label(texts.text(tx::kColumnSymbol));
    auto* caption = wrapped(label);
    frame.body->pack_start(*caption, Gtk::PACK_SHRINK);
    field_.set_name("my-coins-custom-symbol");
    field_.set_placeholder_text(std::string(texts.text(tx::kFieldHint)));
    field_.get_accessible()->set_name(label);
    // Uses the shared `setting_` flag, so that choose() can write into the field without being
    // heard as typing.
    capitalsAsTyped(field_, setting_,
                    [this](const std::string& text) { dialog_.textChanged(text); });
    // Enter takes the highlighted suggestion (the first); it does not save.
    field_.signal_activate().connect([this] {
      const auto& suggestions = dialog_.view().value().suggestions;
      if (!suggestions.empty()) choose(suggestions.front());
    });
    frame.body->pack_start(field_, Gtk::PACK_SHRINK);
    suggestionsScroll_.set_name("my-coins-suggestions");
    suggestionsScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // Together with the natural height below, this lets the list grow with its suggestions up to
    // 200 pixels; beyond that it scrolls.
    suggestionsScroll_.set_max_content_height(200);
    suggestionsScroll_.set_propagate_natural_height(true);
    common::ui::addScrolled(suggestionsScroll_, suggestions_);
    // Stays hidden through show_all(); render() reveals it once there are suggestions.
    suggestionsScroll_.set_no_show_all(true);
    frame.body->pack_start(suggestionsScroll_, Gtk::PACK_SHRINK);
    auto* cancel =
        button(*frame.buttons, "my-coins-custom-cancel", std::string(texts.text(tx::kCancel)));
    cancel->signal_clicked().connect([&modals = scope.modals, open] {
      if (*open) modals.close();
    });
    save_ = button(*frame.buttons, "my-coins-custom-save", std::string(texts.text(tx::kSave)));
    save_->get_style_context()->add_class("suggested-action");
    save_->signal_clicked().connect([this] { dialog_.save(); });
    saving_.set_name("my-coins-custom-saving");
    saving_.set_size_request(18, 18);
    saving_.get_accessible()->set_name(std::string(texts.text(tx::kSaving)));
    saving_.set_no_show_all(true);
    frame.buttons->pack_start(saving_, Gtk::PACK_SHRINK);
    pack_start(*Gtk::manage(frame.content.release()), Gtk::PACK_EXPAND_WIDGET);
    show_all();
    // Subscribed after all widgets exist, because render() uses `save_` without testing it. The
    // explicit call that follows draws the current state; later changes arrive through the
    // subscription.
    subscription_ = dialog_.view().observe([this](const auto& view) { render(view); });
    render(dialog_.view().value());
    signal_map().connect([this] { field_.grab_focus(); });
  }

 private:
  // By value: the suggestion may live in the view that choosing replaces.
  void choose(std::string symbol) {
    // The dialog object learns of the choice here. The field is then filled with the flag raised,
    // since otherwise the chosen symbol would be reported a second time, as typed text.
    dialog_.choose(symbol);
    *setting_ = true;
    field_.set_text(symbol);
    // A negative position puts the cursor after the last character, ready for further typing.
    field_.set_position(-1);
    *setting_ = false;
    field_.grab_focus();
  }

  void render(const CustomCoinDialog::View& view) {
    // Buttons are rebuilt just when the list differs from the one on show, so a change of the
    // saving state leaves them and their focus alone. `shown_` starts empty, so a first view
    // without suggestions skips this block and the list stays hidden.
    if (view.suggestions != shown_) {
      shown_ = view.suggestions;
      // A removed child is the caller's to delete, managed or not.
      for (auto* child : suggestions_.get_children()) {
        suggestions_.remove(*child);
        delete child;
      }
      for (const auto& symbol : view.suggestions) {
        auto* choice = Gtk::make_managed<Gtk::Button>(symbol);
        choice->set_name("my-coins-suggestion:" + symbol);
        // The first is the highlighted one, which Enter in the field takes.
        choice->set_relief(suggestions_.get_children().empty() ? Gtk::RELIEF_NORMAL
                                                               : Gtk::RELIEF_NONE);
        // A button centres its text by default; aligning the inner label makes the suggestions
        // line up like a list.
        if (auto* text = dynamic_cast<Gtk::Label*>(choice->get_child())) text->set_xalign(0);
        choice->signal_clicked().connect([this, symbol] { choose(symbol); });
        suggestions_.pack_start(*choice, Gtk::PACK_SHRINK);
      }
      suggestions_.show_all();
      suggestionsScroll_.set_visible(!view.suggestions.empty());
    }
    // Save gives way to the spinner while saving, which also prevents a second click.
    save_->set_visible(!view.saving);
    saving_.set_visible(view.saving);
    if (view.saving)
      saving_.start();
    else
      saving_.stop();
  }

  common::ui::AppScope& scope_;
  CustomCoinDialog dialog_;
  std::shared_ptr<bool> setting_ = std::make_shared<bool>(false);
  Gtk::Entry field_;
  Gtk::ScrolledWindow suggestionsScroll_;
  Gtk::Box suggestions_{Gtk::ORIENTATION_VERTICAL, 0};
  // The suggestions the buttons were last built from, kept for the comparison in render().
  std::vector<std::string> shown_;
  Gtk::Button* save_ = nullptr;
  Gtk::Spinner saving_;
  // Declared last and so destroyed first, ahead of the widgets and the dialog object that its
  // observer uses through `this`.
  common::Subscription subscription_;
};

}  // namespace

// Each button just closes the modal, with or without a result string; `answer` is called from one
// place, the closing callback. `companyNote` adds the paragraph with the link to the member coins
// page.
void showDeleteCoinsDialog(common::ui::AppScope& scope, int count, bool companyNote,
                           std::function<void(DeleteAnswer)> answer) {
  const auto& texts = common::ui::localizationsOf(scope);
  auto frame = frameOf("my-coins-delete-dialog", std::string(texts.text(tx::kDeleteCoin)), 400);
  frame.body->pack_start(
      *wrapped(filled(texts.text(tx::kDeleteQuestion), {{"count", std::to_string(count)}})),
      Gtk::PACK_SHRINK);
  if (companyNote) {
    auto* note = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    note->set_name("my-coins-delete-own-list-note");
    note->pack_start(*wrapped(std::string(texts.text(tx::kOwnListBefore))), Gtk::PACK_SHRINK);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    auto* link =
        Gtk::make_managed<Gtk::LinkButton>("", std::string(texts.text(tx::kMemberCoinsLink)));
    link->set_name("my-coins-member-coins-link");
    link->set_uri("");
    // The final `false` connects this handler ahead of the default one, which would open the link;
    // returning true stops the signal here.
    link->signal_activate_link().connect(
        [&modals = scope.modals] {
          modals.close(std::string(kMemberCoins));
          return true;  // ours: no browser
        },
        false);
    line->pack_start(*link, Gtk::PACK_SHRINK);
    line->pack_start(*wrapped(std::string(texts.text(tx::kOwnListAfter))), Gtk::PACK_SHRINK);
    note->pack_start(*line, Gtk::PACK_SHRINK);
    frame.body->pack_start(*note, Gtk::PACK_SHRINK);
  }
  auto* cancel =
      button(*frame.buttons, "my-coins-delete-cancel", std::string(texts.text(tx::kCancel)));
  cancel->signal_clicked().connect([&modals = scope.modals] { modals.close(); });
  auto* confirm =
      button(*frame.buttons, "my-coins-delete-confirm", std::string(texts.text(tx::kDelete)));
  confirm->get_style_context()->add_class("destructive-action");
  confirm->signal_clicked().connect(
      [&modals = scope.modals] { modals.close(std::string(kConfirm)); });
  frame.content->show_all();
  // Cancel gets the focus, so pressing Enter straight away does not delete anything.
  frame.content->signal_map().connect([cancel] { cancel->grab_focus(); });
  // The content is moved away here, so `frame` must not be used afterwards. A close without a
  // result, or with an unknown one, becomes Cancel; `kConfirm` and `kMemberCoins` map to their own
  // answers.
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(frame.content),
                       [answer = std::move(answer)](std::optional<std::string> result) {
                         // After the dialog has gone, so a page it opens stands over the list.
                         const auto chosen = !result                   ? DeleteAnswer::Cancel
                                             : *result == kConfirm     ? DeleteAnswer::Confirm
                                             : *result == kMemberCoins ? DeleteAnswer::MemberCoins
                                                                       : DeleteAnswer::Cancel;
                         answer(chosen);
                       });
}

void showCoinCatalogPicker(common::ui::AppScope& scope, MyCoinsState& list,
                           CoinCatalogPicker picker,
                           std::function<void(std::optional<std::string>)> requestCoin) {
  // The flag is shared three ways: by the view, by its pending add and by the closing callback
  // below, which lowers it however the dialog ends.
  auto open = std::make_shared<bool>(true);
  auto content = std::make_unique<CatalogPickerView>(scope, list, std::move(picker),
                                                     std::move(requestCoin), open);
  content->set_name("my-coins-catalog-picker-dialog");
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(content),
                       [open](std::optional<std::string>) { *open = false; });
}

void showCustomCoinEntry(common::ui::AppScope& scope, MyCoinsState& list) {
  // As with the picker, the flag outlives the view. A save that ends after the member cancelled
  // finds it false and leaves the modals alone.
  auto open = std::make_shared<bool>(true);
  auto content = std::make_unique<CustomCoinView>(scope, list, open);
  scope.modals.present(common::ui::ModalKind::Dialog, std::move(content),
                       [open](std::optional<std::string>) { *open = false; });
}

}  // namespace dashboard::ui
