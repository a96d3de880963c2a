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

constexpr int kNoteLimit = 255;

Gtk::Label* textLine(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);  // plain text, never markup
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

void labelled(Gtk::Box& column, Gtk::Entry& entry, const std::string& label) {
  auto* caption = textLine(entry.get_name() + "_label", label);
  caption->get_style_context()->add_class("dim-label");
  caption->set_mnemonic_widget(entry);
  column.pack_start(*caption, Gtk::PACK_SHRINK);
  column.pack_start(entry, Gtk::PACK_SHRINK);
  entry.get_accessible()->set_name(label);
}

}  // namespace

CoinRequestsScreen::CoinRequestsScreen(common::ui::AppScope& scope,
                                       std::optional<std::string> symbol,
                                       std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      language_(common::ui::localizationsOf(scope).language()),
      state_(core::SessionApi(scope.states.session), language_,
             [&scope](const std::string& text) {
               account::ui::showAreaMessage(scope, text, /*replace=*/false);
             }),
      header_("coin_request_header", std::move(onBack)),
      send_("coin_request_send", std::string(ct::kSend.form(language_)), true) {
  set_name("coin_requests");
  const auto& texts = common::ui::localizationsOf(scope);
  header_.setTitle(std::string(ct::kTitle.form(language_)), texts);
  common::ui::packRefreshButton(header_, reload_, "coin_request_reload",
                                std::string(ct::kRefresh.form(language_)),
                                [this] { state_.load(); });
  pack_start(header_, Gtk::PACK_SHRINK);

  column_.set_border_width(16);
  column_.pack_start(*textLine("coin_request_intro", std::string(ct::kIntro.form(language_))),
                     Gtk::PACK_SHRINK);
  symbol_.set_name("coin_request_symbol");
  symbol_.set_text(symbol.value_or(""));
  symbol_.set_placeholder_text(std::string(ct::kSymbolHint.form(language_)));
  symbol_.set_input_hints(Gtk::INPUT_HINT_UPPERCASE_CHARS);
  symbol_.signal_activate().connect([this] { send(); });
  labelled(column_, symbol_, std::string(ct::kSymbolLabel.form(language_)));
  note_.set_name("coin_request_note");
  note_.set_max_length(kNoteLimit);

  labelled(column_, note_, std::string(ct::kNoteLabel.form(language_)));
  auto* counter = textLine("coin_request_note_counter", "0/" + std::to_string(kNoteLimit));
  counter->set_xalign(1);
  counter->get_style_context()->add_class("dim-label");
  note_.signal_changed().connect([this, counter] {
    counter->set_text(std::to_string(note_.get_text().length()) + "/" + std::to_string(kNoteLimit));
  });
  column_.pack_start(*counter, Gtk::PACK_SHRINK);
  send_.set_halign(Gtk::ALIGN_START);
  send_.button().set_image_from_icon_name("mail-send-symbolic");
  send_.button().set_always_show_image(true);
  send_.button().signal_clicked().connect([this] { send(); });
  column_.pack_start(send_, Gtk::PACK_SHRINK);
  auto* heading = textLine("coin_request_heading", std::string(ct::kYourRequests.form(language_)));
  heading->get_style_context()->add_class("title-4");
  column_.pack_start(*heading, Gtk::PACK_SHRINK);
  list_.set_name("coin_request_list");
  column_.pack_start(list_, Gtk::PACK_SHRINK);
  scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  common::ui::addScrolled(scroller_, column_);
  pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
  show_all();
  changes_ = state_.observe([this] { rebuild_.schedule(); });
  renderList();
  start_.afterFirstFrame([this] { state_.load(); });
}

CoinRequestsScreen::~CoinRequestsScreen() = default;

void CoinRequestsScreen::send() {
  state_.send(symbol_.get_text(), note_.get_text(), [this] {
    symbol_.set_text("");
    note_.set_text("");
  });
}

void CoinRequestsScreen::renderList() {
  send_.setBusy(state_.sending());
  cards::ui::keepingFocus(
      list_,
      [this] {
        for (auto* child : list_.get_children()) list_.remove(*child);  // managed: gone
        if (state_.loading()) {
          list_.pack_start(*cards::ui::busyIndicator("coin_request_loading", 24), Gtk::PACK_SHRINK);
        } else if (state_.loadError()) {
          auto* error = textLine("coin_request_error", *state_.loadError());
          error->get_style_context()->add_class("error");
          list_.pack_start(*error, Gtk::PACK_SHRINK);
        } else if (state_.requests().empty()) {
          list_.pack_start(*textLine("coin_request_none", std::string(ct::kNone.form(language_))),
                           Gtk::PACK_SHRINK);
        } else {
          const auto zone = scope_.states.session.fields().timeZone;
          for (const auto& request : state_.requests()) {
            auto row = account::ui::makeListRow(
                {.name = "coin_request_" + request.id,
                 .icon = "starred-symbolic",
                 .title = request.symbol,
                 .subtitle = coinRequestSubtitle(language_, request, zone)},
                {});
            list_.pack_start(*row.widget, Gtk::PACK_SHRINK);
          }
        }
        list_.show_all();
      },
      {.keyPrefix = "coin_request_"});
}

}  // namespace company::ui
