/*
 * Builds the row above a card and the buttons that go into it. cardHeaderActions() turns the
 * filled-in fields into flags, asks cardHeaderActionOrder() for the sequence and makes one managed
 * widget per known entry; cardHeaderRow() can then pack that list beside the title. Names set here
 * join a fixed prefix to the card's id, so a button made again has the name of the one it
 * replaces. applyCompactInputDecoration() stands apart and only restyles the field it is given.
 */
#include "cards/ui/card_header_row.h"

#include <fmt/format.h>

#include "cards/card_frame_texts.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_layout_toggle.h"

namespace cards::ui {

CardHeaderRow::CardHeaderRow(const std::string& card, const std::string& title,
                             const std::vector<Gtk::Widget*>& actions)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6) {
  set_name("card-header:" + card);
  // The title goes in as markup for the bold, so it must be escaped: a plain "Profit & Loss" would
  // otherwise fail to parse.
  title_.set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  title_.set_xalign(0);
  title_.set_line_wrap(true);
  // The line limit works only together with wrapping and ellipsizing; without either of them GTK
  // ignores it.
  title_.set_lines(2);
  title_.set_ellipsize(Pango::ELLIPSIZE_END);
  title_.set_valign(Gtk::ALIGN_CENTER);
  title_.set_name("card-title:" + card);
  pack_start(title_, Gtk::PACK_EXPAND_WIDGET);
  actions_.set_name("card-actions:" + card);
  actions_.set_valign(Gtk::ALIGN_CENTER);
  // Null entries are skipped, so a caller may leave gaps in its list.
  for (auto* action : actions)
    if (action) actions_.pack_start(*action, Gtk::PACK_SHRINK);
  pack_end(actions_, Gtk::PACK_SHRINK);
}

CardHeaderRow* cardHeaderRow(const std::string& card, const std::string& title,
                             const std::vector<Gtk::Widget*>& actions) {
  return Gtk::make_managed<CardHeaderRow>(card, title, actions);
}

// `shown` is fixed for the button's life: icon, tooltip and accessible name are chosen once here,
// and a press changes none of them.
LegendToggleButton::LegendToggleButton(const texts::AppLocalizations& texts, bool shown,
                                       std::function<void()> toggle)
    : shown_(shown) {
  const std::string tip(
      texts.text(shown ? card_frame_texts::kHideLegends : card_frame_texts::kShowLegends));
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(shown ? "view-conceal-symbolic" : "view-reveal-symbolic",
                           Gtk::ICON_SIZE_BUTTON);
  icon->set_pixel_size(18);
  add(*icon);
  set_relief(Gtk::RELIEF_NONE);
  set_tooltip_text(tip);
  get_accessible()->set_name(tip);
  // Dense: no inner spacing, 32 x 32 at least.
  common::ui::setWidgetCss(*this, "* { padding: 0; min-width: 32px; min-height: 32px; }");
  signal_clicked().connect([toggle = std::move(toggle)] {
    if (toggle) toggle();
  });
}

std::vector<Gtk::Widget*> cardHeaderActions(common::ui::AppScope& scope,
                                            common::CardLayouts* layouts,
                                            const CardHeaderActions& actions) {
  const auto& texts = common::ui::localizationsOf(scope);
  CardHeaderParts parts;
  parts.guide = actions.guideId.has_value();
  // Both are dereferenced when the toggle is made, so a key without layouts, or layouts without a
  // key, gives no toggle.
  parts.layoutToggle = actions.layoutKey && layouts;
  // Tests whether the flag is given, not its value: false still gives a button, the one that
  // offers to show the legends.
  parts.legend = actions.legendShown.has_value();
  parts.fullScreen = static_cast<bool>(actions.openFullScreen);
  parts.refresh = static_cast<bool>(actions.refresh);
  parts.loading = actions.loading;
  parts.remove = static_cast<bool>(actions.remove);
  std::vector<Gtk::Widget*> out;
  // The cases below dereference their optionals unchecked, so the order must name only actions
  // whose part was set above.
  for (auto action : cardHeaderActionOrder(parts)) {
    switch (action) {
      case CardHeaderAction::Guide:
        out.push_back(Gtk::make_managed<WidgetGuideButton>(scope, *actions.guideId,
                                                           actions.guideTitle, actions.currentTab));
        break;
      case CardHeaderAction::LayoutToggle:
        out.push_back(
            Gtk::make_managed<common::ui::CardLayoutToggle>(*layouts, *actions.layoutKey, texts));
        break;
      case CardHeaderAction::Legend: {
        auto* legend = Gtk::make_managed<LegendToggleButton>(texts, *actions.legendShown,
                                                             actions.toggleLegend);
        legend->set_name("card-legend:" + actions.card);
        out.push_back(legend);
        break;
      }
      case CardHeaderAction::FullScreen:
        out.push_back(
            cardActionButton("card-full-screen:" + actions.card, "view-fullscreen-symbolic",
                             std::string(texts.text(cards::card_frame_texts::kOpenFullScreen)),
                             actions.openFullScreen));
        break;
      case CardHeaderAction::Refresh:
        out.push_back(cardActionButton("card-refresh:" + actions.card, "view-refresh-symbolic",
                                       std::string(texts.text(cards::card_frame_texts::kRefresh)),
                                       actions.refresh));
        break;
      case CardHeaderAction::Progress: {
        // Packed like a button but takes no press; its accessible name is the only text it
        // carries.
        auto* spinner = Gtk::make_managed<Gtk::Spinner>();
        spinner->set_name("card-loading:" + actions.card);
        spinner->set_size_request(18, 18);
        spinner->set_valign(Gtk::ALIGN_CENTER);
        spinner->get_accessible()->set_name(std::string(texts.text(card_frame_texts::kLoading)));
        spinner->start();
        out.push_back(spinner);
        break;
      }
      case CardHeaderAction::Remove: {
        auto* remove = cardActionButton("card-remove:" + actions.card, "window-close-symbolic",
                                        std::string(texts.text(card_frame_texts::kRemoveWidget)),
                                        actions.remove);
        // Adds to the 2 px spacing of CardHeaderRow's action box, so the gap before this button is
        // 10 px there.
        remove->set_margin_start(8);
        out.push_back(remove);
        break;
      }
    }
  }
  return out;
}

// Sets the CSS first, then the texts, which apply with or without borders.
void applyCompactInputDecoration(Gtk::Widget& field, const InputDecoration& decoration) {
  if (!decoration.borders) {
    common::ui::setWidgetCss(field,
                             "* { border: none; box-shadow: none; padding: 0; min-height: 0; }");
  } else {
    // Doubled braces are literal ones for fmt. CSS reads padding as top, right, bottom, left, so
    // the end value lands on the right and the start value on the left. The radius is passed
    // twice, once for each top corner; the bottom corners stay square.
    common::ui::setWidgetCss(
        field, fmt::format("* {{ padding: {}px {}px {}px {}px; border: {}px solid @vantyr_outline;"
                           " border-radius: {}px {}px 0 0; min-height: 0; }}"
                           " *:focus {{ border: {}px solid @theme_selected_bg_color; }}",
                           decoration.paddingTop, decoration.paddingEnd, decoration.paddingBottom,
                           decoration.paddingStart, decoration.borderWidth, decoration.topRadius,
                           decoration.topRadius, decoration.focusedBorderWidth));
  }
  // The label wins over the hint. With label "Coin" and hint "BTC" the tooltip reads "Coin · BTC";
  // with the hint alone it reads "BTC"; with neither, the field's tooltip is left as it was.
  const auto text = decoration.label.value_or(decoration.hint.value_or(""));
  // Only an entry can show a placeholder; another kind of field carries its hint in the tooltip
  // alone.
  if (auto* entry = dynamic_cast<Gtk::Entry*>(&field)) {
    if (decoration.hint) entry->set_placeholder_text(*decoration.hint);
  }
  if (!text.empty()) {
    field.set_tooltip_text(
        decoration.label && decoration.hint ? *decoration.label + " · " + *decoration.hint : text);
    if (decoration.label) field.get_accessible()->set_name(*decoration.label);
  }
}

}  // namespace cards::ui
