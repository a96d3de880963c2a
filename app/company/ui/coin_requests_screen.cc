/*
 * Builds a page with a form for requesting a coin above the list of the company's earlier
 * requests. The form is made once in the constructor, while buildBody redraws the list from state_
 * on each call. Sending and loading both go through state_, and begin() connects its reload, busy
 * test and observer to the page.
 */
#include "company/ui/coin_requests_screen.h"

#include <utility>

#include "cards/ui/busy_indicator.h"
#include "common/texts/app_localizations.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/page_header.h"
#include "company/coin_requests_texts.h"

namespace company::ui {
namespace {

namespace ct = coin_texts;

// Shared by the field's own limit and the counter, so the two cannot disagree.
constexpr int kNoteLimit = 255;

// The label is managed: the container it is packed into owns it, so callers must pack it and never
// delete it.
Gtk::Label* textLine(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

// The entry needs its name before this call, because the caption's name is built from it:
// coin_request_note gives coin_request_note_label. The label text is also set as the accessible
// name, so a screen reader can announce the field.
void labelled(Gtk::Box& column, Gtk::Entry& entry, const std::string& label) {
  auto* caption = textLine(entry.get_name() + "_label", label);
  caption->get_style_context()->add_class("dim-label");
  caption->set_mnemonic_widget(entry);
  column.pack_start(*caption, Gtk::PACK_SHRINK);
  column.pack_start(entry, Gtk::PACK_SHRINK);
  entry.get_accessible()->set_name(label);
}

}  // namespace

// The title and refresh label look the language up through scope because the base class is built
// before language_ exists.
CoinRequestsScreen::CoinRequestsScreen(common::ui::AppScope& scope,
                                       std::optional<std::string> symbol,
                                       std::function<void()> onBack)
    : ServerPage(
          common::ui::localizationsOf(scope),
          {.name = "coin_requests",
           .headerName = "coin_request_header",
           .title = std::string(ct::kTitle.form(common::ui::localizationsOf(scope).language())),
           .onBack = std::move(onBack),
           .refreshName = "coin_request_reload",
           .refreshLabel =
               std::string(ct::kRefresh.form(common::ui::localizationsOf(scope).language())),
           .expand = false,
           .columnBorder = 16,
           .columnSpacing = 12,
           .bodyName = "coin_request_list",
           .bodyBorder = 0,
           .bodySpacing = 4,
           .bodyExpands = false}),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session), language_,
             [&scope](const std::string& text) {
               account::ui::showAreaMessage(scope, text, /*replace=*/false);
             }),
      send_("coin_request_send", std::string(ct::kSend.form(language_)), true) {
  auto& form = column();
  form.pack_start(*textLine("coin_request_intro", std::string(ct::kIntro.form(language_))),
                  Gtk::PACK_SHRINK);
  symbol_.set_name("coin_request_symbol");
  // A symbol handed in by the caller is filled in ready to send; without one the field starts
  // empty and shows its hint.
  symbol_.set_text(symbol.value_or(""));
  symbol_.set_placeholder_text(std::string(ct::kSymbolHint.form(language_)));
  symbol_.set_input_hints(Gtk::INPUT_HINT_UPPERCASE_CHARS);
  // Enter in the symbol field does the same as the button.
  symbol_.signal_activate().connect([this] { send(); });
  labelled(form, symbol_, std::string(ct::kSymbolLabel.form(language_)));
  note_.set_name("coin_request_note");
  note_.set_max_length(kNoteLimit);

  labelled(form, note_, std::string(ct::kNoteLabel.form(language_)));
  auto* counter = textLine("coin_request_note_counter", "0/" + std::to_string(kNoteLimit));
  counter->set_xalign(1);
  counter->get_style_context()->add_class("dim-label");
  // Counts characters, not bytes, as does the entry's limit: a note of three Chinese characters
  // shows 3/255.
  note_.signal_changed().connect([this, counter] {
    counter->set_text(std::to_string(note_.get_text().length()) + "/" + std::to_string(kNoteLimit));
  });
  form.pack_start(*counter, Gtk::PACK_SHRINK);
  send_.set_halign(Gtk::ALIGN_START);
  send_.button().set_image_from_icon_name("mail-send-symbolic");
  send_.button().set_always_show_image(true);
  send_.button().signal_clicked().connect([this] { send(); });
  form.pack_start(send_, Gtk::PACK_SHRINK);
  auto* heading = textLine("coin_request_heading", std::string(ct::kYourRequests.form(language_)));
  heading->get_style_context()->add_class("title-4");
  form.pack_start(*heading, Gtk::PACK_SHRINK);
  // One load at a time: a second press would only ask again.
  begin({.reload = [this] { state_.load(); },
         .busy = [this] { return state_.loading(); },
         .observe = [this](auto listener) { return state_.observe(std::move(listener)); }});
}

CoinRequestsScreen::~CoinRequestsScreen() = default;

// The fields are emptied only in the callback, so the typed text stays until state_ reports back.
// Emptying the note also fires its changed signal, which takes the counter back to 0.
void CoinRequestsScreen::send() {
  state_.send(symbol_.get_text(), note_.get_text(), [this] {
    symbol_.set_text("");
    note_.set_text("");
  });
}

void CoinRequestsScreen::buildBody(Gtk::Box& list) {
  // The button lies outside the rebuilt list, so its busy look has to be brought up to date here
  // by hand.
  send_.setBusy(state_.sending());
  for (auto* child : list.get_children()) list.remove(*child);  // managed: gone
  // The order decides what is seen: loading hides an old error, and an error hides the list. The
  // line for no requests appears only when neither applies and the list is really empty.
  if (state_.loading()) {
    list.pack_start(*cards::ui::busyIndicator("coin_request_loading", 24), Gtk::PACK_SHRINK);
  } else if (state_.loadError()) {
    auto* error = textLine("coin_request_error", *state_.loadError());
    error->get_style_context()->add_class("error");
    list.pack_start(*error, Gtk::PACK_SHRINK);
  } else if (state_.requests().empty()) {
    list.pack_start(*textLine("coin_request_none", std::string(ct::kNone.form(language_))),
                    Gtk::PACK_SHRINK);
  } else {
    // Read at each rebuild, so the subtitles use the time zone the session holds at that moment.
    const auto zone = scope_.states.session.fields().timeZone;
    for (const auto& request : state_.requests()) {
      // The request's id makes the widget name distinct for each row; the symbol alone could occur
      // twice.
      auto row =
          account::ui::makeListRow({.name = "coin_request_" + request.id,
                                    .icon = "starred-symbolic",
                                    .title = request.symbol,
                                    .subtitle = coinRequestSubtitle(language_, request, zone)},
                                   {});
      list.pack_start(*row.widget, Gtk::PACK_SHRINK);
    }
  }
  // GTK 3 creates widgets hidden, so rows added after the page was first shown would stay
  // invisible without this.
  list.show_all();
}

}  // namespace company::ui
