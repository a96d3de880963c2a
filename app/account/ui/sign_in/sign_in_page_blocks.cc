/*
 * Makes the map from element key to builder that a sign-in page frame uses to fill its slots.
 * Nothing is built here: a builder runs when the frame asks for its element, and one that returns
 * null leaves the element out. The builders hold a reference to the app scope, which must
 * therefore outlive them, and their own copies of the link opener and the lifetime token.
 */
#include "account/ui/sign_in/sign_in_page_blocks.h"

#include "account/sign_in/sign_in_texts.h"
#include "common/ui/pickers/language_dropdown.h"
#include "core/ui/server_region_selector.h"

namespace account::ui {
namespace t = sign_in_texts;

ElementBuilders signInPageBlocks(common::ui::AppScope& scope, LinkOpener opener,
                                 std::weak_ptr<void> alive, bool withServer) {
  // The design and the language tag are taken once, now, so the welcome text belongs to this
  // moment. After a change of either, the map has to be made again.
  const auto design = signInDesignOf(scope.siteInfo);
  const auto tag = scope.states.locale.currentLocaleTag();
  ElementBuilders out;
  out["language"] = [&scope](AuthElementStyle) -> Gtk::Widget* {
    return Gtk::make_managed<common::ui::LanguageDropdown>(scope.states.locale);
  };
  out["welcome"] = [design, tag](AuthElementStyle) -> Gtk::Widget* {
    const auto text = signInDesignText(design, tag, "welcome");
    if (!text) return nullptr;
    auto* label = Gtk::make_managed<Gtk::Label>(*text);
    label->set_name("auth_welcome");
    label->set_justify(Gtk::JUSTIFY_CENTER);
    label->set_line_wrap(true);
    label->set_margin_bottom(12);
    return label;
  };
  if (withServer) {
    out["server"] = [&scope](AuthElementStyle) -> Gtk::Widget* {
      auto* selector = Gtk::make_managed<core::ui::ServerRegionSelector>(scope, nullptr);
      selector->set_halign(Gtk::ALIGN_CENTER);
      return selector;
    };
  }
  out["legal"] = [&scope, opener](AuthElementStyle style) -> Gtk::Widget* {
    return Gtk::make_managed<LegalLinks>(scope, opener, style == AuthElementStyle::Button);
  };
  // Shared by the support and Telegram elements. A missing or empty address gives null and so no
  // element; otherwise the target is fixed when the control is built, with "mailto:" put in front
  // for the support address.
  const auto link = [&scope, opener, alive](const char* key, std::string label,
                                            std::optional<std::string> address, bool mailto,
                                            AuthElementStyle style) -> Gtk::Widget* {
    if (!address || address->empty()) return nullptr;
    return buildSignInElementControl(
        style, std::move(label),
        [&scope, opener, alive, target = (mailto ? "mailto:" : "") + *address, mailto] {
          openExternalLink(scope, opener, target, mailto, alive);
        },
        key);
  };
  out["support"] = [&scope, link](AuthElementStyle style) {
    return link("auth_support", std::string(common::ui::localizationsOf(scope).text(t::kContactUs)),
                scope.siteInfo.siteInfoValue("support_email"), true, style);
  };
  out["telegram"] = [&scope, link](AuthElementStyle style) {
    return link("auth_telegram",
                scope.siteInfo.siteInfoValue("telegram_title")
                    .value_or(std::string(common::ui::localizationsOf(scope).text(t::kTelegram))),
                scope.siteInfo.siteInfoValue("telegram_url"), false, style);
  };
  return out;
}

}  // namespace account::ui
