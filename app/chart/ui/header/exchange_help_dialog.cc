/*
 * Builds a help box from localized texts and hands it to the modal host. Some paragraphs are
 * templates whose named placeholders are filled with the product name and the resolver constants.
 * No state is kept here: the host takes over the box, and the close button asks that same host to
 * close it.
 */
#include "chart/ui/header/exchange_help_dialog.h"

#include <memory>
#include <string>

#include <gtkmm.h>

#include "chart/market/market_panel_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "core/server/site_info_state.h"

namespace chart::ui {
namespace {

namespace tx = chart::market::market_texts;

std::string replaced(std::string text, const std::string& name, const std::string& value) {
  const auto placeholder = "{" + name + "}";
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

// The label belongs to body, so the returned pointer is good only as long as body is. The
// character limit makes long text wrap instead of widening the dialog.
Gtk::Label* paragraph(Gtk::Box& body, const std::string& text, const char* name = nullptr) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_line_wrap(true);
  label->set_max_width_chars(56);
  label->set_xalign(0);
  if (name) label->set_name(name);
  body.pack_start(*label, Gtk::PACK_SHRINK);
  return label;
}

}  // namespace

void showExchangeHelpDialog(common::ui::ModalHost& modals, texts::Language language) {
  const auto text = [language](const ::texts::TextRow& row) {
    return std::string(row.form(language));
  };
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  content->set_name("price-binance-connection-dialog");
  content->set_border_width(16);
  content->set_size_request(360, -1);

  auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("network-server-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  heading->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* title = Gtk::make_managed<Gtk::Label>(text(tx::kHelpTitle));
  title->set_xalign(0);
  title->get_style_context()->add_class("title");
  heading->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  content->pack_start(*heading, Gtk::PACK_SHRINK);

  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The dialog grows with its text up to 360 px and scrolls beyond that.
  scroll->set_propagate_natural_height(true);
  scroll->set_max_content_height(360);
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  paragraph(*body, replaced(text(tx::kHelpIntro), "app", std::string(core::kProductName)));
  paragraph(*body,
            replaced(replaced(text(tx::kHelpSystemDns), "first", kDnsFirstAddress), "second",
                     kDnsSecondAddress),
            "price-binance-system-dns");
  paragraph(*body, replaced(replaced(text(tx::kHelpEncryptedDns), "firstHost", kDnsFirstHost),
                            "secondHost", kDnsSecondHost));
  paragraph(*body, text(tx::kHelpReturn));
  common::ui::addScrolled(*scroll, *body);
  content->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  actions->set_halign(Gtk::ALIGN_END);
  auto* close = Gtk::make_managed<Gtk::Button>(text(tx::kClose));
  close->set_name("price-binance-connection-close");
  // The host is captured by reference and must outlive the dialog.
  close->signal_clicked().connect([&modals] { modals.close(); });
  actions->pack_start(*close, Gtk::PACK_SHRINK);
  content->pack_start(*actions, Gtk::PACK_SHRINK);
  content->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(content));
  // Focus can be taken only inside a window, so this follows present. The pointer outlives the
  // move because the box still owns the button.
  close->grab_focus();
}

}  // namespace chart::ui
