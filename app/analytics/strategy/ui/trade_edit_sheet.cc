/*
 * Builds the sheet that edits or closes one trade, and finds the trade to show when the caller has
 * just a symbol. The sheet fills its fields from its own copy of the trade, and both of its
 * buttons end in one save routine that checks the input, gathers the changes and sends one update.
 * A successful answer runs the sheet's saved callback, which closes the modal with the result
 * "saved"; the modal's own callback turns that into true for the caller, and other results into
 * false. The symbol lookup is asynchronous and opens the same sheet in close mode from its answer.
 */
#include "analytics/strategy/ui/trade_edit_sheet.h"

#include <cmath>
#include <memory>

#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/trade_checks.h"
#include "analytics/strategy/trade_requests.h"
#include "analytics/strategy/ui/trade_form_parts.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace strategy::ui {
namespace {

namespace st = strategy_texts;

// Input that cleans to nothing becomes nullopt, so an emptied target is sent as no value and not
// as an empty string.
std::optional<std::string> cleanedOrNone(const std::string& text) {
  auto cleaned = cleanPriceInput(text);
  return cleaned.empty() ? std::nullopt : std::optional<std::string>(std::move(cleaned));
}

class TradeEditSheet : public Gtk::Box {
 public:
  TradeEditSheet(common::ui::AppScope& scope, StrategyTrade trade, bool closeMode)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(scope),
        trade_(std::move(trade)),
        requests_(core::SessionApi(scope.states.session)),
        closeOn_(closeMode) {
    set_name("trade-edit-sheet");
    set_border_width(16);
    const texts::TextParam params[] = {{"symbol", tradeText(trade_, "symbol")}};
    const auto heading = texts::fillPlaceholders(st::kEditTrade.form(languageOf(scope_)), params);
    auto* title = plainLabel(heading, "trade-edit-title");
    title->set_markup("<b><big>" + Glib::Markup::escape_text(heading) + "</big></b>");
    pack_start(*title, Gtk::PACK_SHRINK);
    // A trade that is not open gets the heading and this notice, then construction stops. The
    // fields and buttons are never built or connected, so nothing here can start a save.
    if (!tradeIsOpen(trade_)) {
      auto* closed = plainLabel(say(scope_, st::kClosed), "trade-edit-closed");
      closed->get_style_context()->add_class("dim-label");
      pack_start(*closed, Gtk::PACK_SHRINK);
      show_all();
      return;
    }
    // Both sections are built whichever mode is asked for, because a save reads fields from both;
    // the mode decides their order and how the switch starts.
    auto* edits = editFields();
    auto* closing = closeSection();
    auto* divider = Gtk::make_managed<Gtk::Separator>();
    divider->set_margin_top(16);
    divider->set_margin_bottom(15);
    if (closeMode) {
      pack_start(*closing, Gtk::PACK_SHRINK);
      pack_start(*divider, Gtk::PACK_SHRINK);
      pack_start(*edits, Gtk::PACK_SHRINK);
    } else {
      pack_start(*edits, Gtk::PACK_SHRINK);
      pack_start(*divider, Gtk::PACK_SHRINK);
      pack_start(*closing, Gtk::PACK_SHRINK);
    }
    show_all();
    followClose();
    // The sheet has no scrolling parent yet at this point; the helper waits until the sheet is
    // mapped to look for one.
    keepFocusInView(*this);
  }

  std::function<void()> onSaved;

 private:
  Gtk::Box* editFields() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
    const auto price = [this](std::string_view key) {
      return formatTradePriceText(common::memberOrNull(trade_, key));
    };
    sl_ = textField("trade-edit-sl", say(scope_, st::kStopLoss));
    sl_.setText(price("sl"));
    tp_ = textField("trade-edit-tp", say(scope_, st::kTakeProfit));
    tp_.setText(price("tp"));
    tp2_ = textField("trade-edit-tp2", say(scope_, st::kTakeProfit2));
    tp2_.setText(price("tp2"));
    tp3_ = textField("trade-edit-tp3", say(scope_, st::kTakeProfit3));
    tp3_.setText(price("tp3"));
    // The number purpose is a hint for on-screen keyboards and does not stop other characters, so
    // the text still has to be cleaned and checked on save.
    for (auto* field : {&sl_, &tp_, &tp2_, &tp3_}) {
      field->entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
      box->pack_start(*field->box, Gtk::PACK_SHRINK);
    }
    box->pack_start(*noteField("trade-edit-description", say(scope_, st::kDescription), note_),
                    Gtk::PACK_SHRINK);
    // Set after noteField has connected its buffer handler, so a stored description updates the
    // counter and is held to the length limit like typed text.
    note_->get_buffer()->set_text(tradeText(trade_, "description"));
    const auto confidence = tradeNumber(trade_, "confidence_score");
    // The stored score is rounded to a whole number, so 72.6 becomes 73; a trade without a score
    // starts at 80.
    confidence_ = confidence ? static_cast<int>(std::lround(*confidence)) : 80;
    // The callback keeps confidence_ in step with the slider, so saving reads the member and never
    // the widget.
    box->pack_start(*confidenceRow(scope_, "trade-edit-confidence", confidence_,
                                   [this](int score) { confidence_ = score; }),
                    Gtk::PACK_SHRINK);
    save_.set_label(say(scope_, st::kSaveChanges));
    save_.set_name("trade-edit-save");
    save_.get_style_context()->add_class("suggested-action");
    save_.signal_clicked().connect([this] { saveTradeChanges(false); });
    box->pack_start(save_, Gtk::PACK_SHRINK);
    return box;
  }

  Gtk::Box* closeSection() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* caption = plainLabel(say(scope_, st::kCloseTrade), "trade-edit-close-caption");
    line->pack_start(*caption, Gtk::PACK_EXPAND_WIDGET);
    switch_.set_name("trade-edit-close-switch");
    // Set before the handler is connected, so giving the switch its starting state does not count
    // as a change by the user.
    switch_.set_active(closeOn_);
    switch_.get_accessible()->set_name(say(scope_, st::kCloseTrade));
    switch_.property_active().signal_changed().connect([this] {
      closeOn_ = switch_.get_active();
      followClose();
    });
    line->pack_start(switch_, Gtk::PACK_SHRINK);
    box->pack_start(*line, Gtk::PACK_SHRINK);
    closeFields_.set_name("trade-edit-close-fields");
    exit_ = textField("trade-edit-exit-price", say(scope_, st::kExitPrice));
    exit_.entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
    reason_ = textField("trade-edit-exit-reason", say(scope_, st::kExitReason));
    closeFields_.pack_start(*exit_.box, Gtk::PACK_SHRINK);
    closeFields_.pack_start(*reason_.box, Gtk::PACK_SHRINK);
    close_.set_label(say(scope_, st::kCloseTrade));
    close_.set_name("trade-edit-close");
    close_.set_image_from_icon_name("emblem-ok-symbolic", Gtk::ICON_SIZE_BUTTON);
    close_.set_always_show_image(true);
    close_.get_style_context()->add_class("destructive-action");
    close_.signal_clicked().connect([this] { saveTradeChanges(true); });
    closeFields_.pack_start(close_, Gtk::PACK_SHRINK);
    box->pack_start(closeFields_, Gtk::PACK_SHRINK);
    return box;
  }

  // Switching off hides the exit fields but leaves their text in place, so switching on again
  // brings back what was typed.
  void followClose() {
    if (closeOn_) {
      closeFields_.show_all();
    } else {
      closeFields_.hide();
    }
  }

  // Saves the edits, and with closing set also closes the trade. The checks run first and stop at
  // the first problem with a message; nothing is sent until they have passed.
  void saveTradeChanges(bool closing) {
    // A press during a running save, or while signed out, is dropped without a message.
    if (saving_ || !requests_.api().signedIn()) return;
    const auto lang = languageOf(scope_);
    // The exit price is required only for a close, and one made of spaces counts as missing.
    if (closing && trimmed(exit_.text()).empty())
      return tellFor4s(scope_, say(scope_, st::kFieldRequired));
    if (auto message = validateTradeEdit(trade_, sl_.text(), tp_.text(), lang))
      return tellFor4s(scope_, *message);
    // The stop loss is passed as a plain string, while blank targets and a blank note become
    // nullopt. Designated initialisers must follow the order in which the struct declares its
    // fields.
    TradeChanges changes{.sl = cleanPriceInput(sl_.text()),
                         .tp = cleanedOrNone(tp_.text()),
                         .tp2 = cleanedOrNone(tp2_.text()),
                         .tp3 = cleanedOrNone(tp3_.text()),
                         .description = [this]() -> std::optional<std::string> {
                           auto text = trimmed(noteText(*note_));
                           if (text.empty()) return std::nullopt;
                           return text;
                         }(),
                         .confidence = confidence_};
    // The close travels in the same request as the edits: with a changed stop and the close
    // button, both go out together. Without closing, this part stays unset and the request is a
    // plain edit.
    if (closing) {
      auto reason = trimmed(reason_.text());
      changes.close = TradeClose{
          .exitPrice = cleanPriceInput(exit_.text()),
          .timeZone = scope_.states.session.fields().timeZone,
          .exitReason = reason.empty() ? std::nullopt : std::optional<std::string>(reason)};
    }
    // Locked before the request goes out, so that an answer can only unlock it afterwards.
    setSaving(true);
    call_ = requests_.update(
        trade_, changes, [this, closing, weak = std::weak_ptr<bool>(alive_)](auto answer) {
          // The answer may come after the sheet is gone. This test must stay ahead of every use of
          // a member, as the captured this is then no longer valid.
          if (!weak.lock()) return;
          if (!answer) {
            // A failure unlocks the buttons and leaves the input as it was, so the user can try
            // again. Success keeps them locked, since the sheet is about to close.
            setSaving(false);
            return tellFor4s(scope_, failedText(scope_, st::kUpdateFailed, answer.error()));
          }
          tellFor4s(scope_, say(scope_, closing ? st::kClosedDone : st::kUpdated));
          // Comes last because it closes the sheet.
          if (onSaved) onSaved();
        });
  }

  // Both buttons are locked together because they share one update; saving_ also guards the
  // handler itself.
  void setSaving(bool saving) {
    saving_ = saving;
    save_.set_sensitive(!saving);
    close_.set_sensitive(!saving);
  }

  common::ui::AppScope& scope_;
  StrategyTrade trade_;
  TradeRequests requests_;
  // The sheet holds the one lasting reference and callbacks take weak ones, so a failed lock means
  // the sheet has been destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool closeOn_ = false;
  bool saving_ = false;
  int confidence_ = 80;
  TextField sl_, tp_, tp2_, tp3_, exit_, reason_;
  Gtk::TextView* note_ = nullptr;
  Gtk::Button save_;
  Gtk::Switch switch_;
  Gtk::Box closeFields_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Button close_;
  core::ApiCall call_;
};

}  // namespace

void showTradeEditSheet(common::ui::AppScope& scope, const StrategyTrade& trade, bool closeMode,
                        std::function<void(bool)> done) {
  auto sheet = std::make_unique<TradeEditSheet>(scope, trade, closeMode);
  // Set before the sheet is handed over; "saved" must match the string compared in the result
  // callback below.
  sheet->onSaved = [&modals = scope.modals] { modals.close("saved"); };
  // As high as the window lets it; a longer sheet scrolls inside.
  auto scroll = std::make_unique<Gtk::ScrolledWindow>();
  scroll->set_name("trade-edit-scroll");
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // A short sheet takes just its natural height; the maximum below is where scrolling begins.
  scroll->set_propagate_natural_height(true);
  auto* top = scope.modals.get_toplevel();
  // get_toplevel can return a widget that is not a window when the modal host is not in one, hence
  // the second test and the fallback of 800.
  const int height = top && top->get_is_toplevel() ? top->get_allocated_height() : 800;
  // Leaves 48 pixels of the window free but never goes below 200: a height of 700 gives 652, and
  // 220 gives 200 instead of 172.
  scroll->set_max_content_height(std::max(200, height - 48));
  // At most 620 wide, or the window's width if that is less; -1 leaves the height to the content.
  scroll->set_size_request(
      std::min(620, top && top->get_is_toplevel() ? top->get_allocated_width() : 620), -1);
  // Ownership passes from the unique_ptr to the container, which destroys the managed sheet along
  // with itself.
  common::ui::addScrolled(*scroll, *Gtk::manage(sheet.release()));
  scroll->show_all();
  scope.modals.present(common::ui::ModalKind::BottomSheet, std::move(scroll),
                       [done = std::move(done)](std::optional<std::string> result) {
                         // A dismissal without a result compares unequal to "saved", so done gets
                         // false.
                         if (done) done(result == "saved");
                       });
}

void manageOpenTradeOfSymbol(common::ui::AppScope& scope, const nlohmann::json& row,
                             std::function<void()> reload) {
  TradeRequests requests{core::SessionApi(scope.states.session)};
  const auto symbol = tradeText(row, "symbol");
  if (!requests.api().signedIn() || symbol.empty()) return;
  // The action has no screen of its own to hold the call; the root's scope outlives it.
  auto call = requests.list(
      {.symbol = symbol, .status = "open", .limit = 5},
      [&scope, symbol, reload = std::move(reload)](auto answer) {
        if (!answer) {
          // A cancelled call is no news to the user, so it ends without a message or a reload.
          if (answer.error().kind == platform::Failure::Kind::Cancelled) return;
          return tellFor4s(scope, texts::localizeErrorMessage(common::ui::localizationsOf(scope),
                                                              answer.error()));
        }
        for (const auto& trade : *answer) {
          // The symbol is compared again on each record, and the first exact match opens the
          // sheet; further open trades of that symbol are not offered.
          if (tradeText(trade, "symbol") != symbol) continue;
          return showTradeEditSheet(scope, trade, true, [reload](bool saved) {
            if (saved && reload) reload();
          });
        }
        const texts::TextParam params[] = {{"symbol", symbol}};
        tellFor4s(scope, texts::fillPlaceholders(
                             strategy_texts::kNoOpenTrade.form(languageOf(scope)), params));
        // No open trade was found, so the caller's list is out of date and is read again. After a
        // dismissed sheet it is not.
        if (reload) reload();
      });
  call.detach();
}

}  // namespace strategy::ui
