/*
 * Builds the row of indicator chips and the dialog that switches and pins indicators, both drawn
 * from MyChartState. A press writes to the state through calls such as setIndicatorShown, and the
 * widgets take their look from what the state then answers, not from the press itself. A chip is
 * restyled in place by showIndicatorChipState, which finds its indicator from the widget name
 * given at build, while the dialog drops its rows and builds them again in refresh(). The row's
 * buttons hold the state weakly; the dialog shares ownership of it.
 */
#include "chart/ui/header/indicator_menu.h"

#include <algorithm>

#include "chart/header/chart_header_rules.h"
#include "chart/header/header_texts.h"
#include "chart/header/indicator_presets.h"
#include "chart/header/indicator_texts.h"
#include "chart/ui/chart_theme.h"
#include "chart/ui/sideways_scroll.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/focus_in_view.h"
#include "common/ui/shell/layout_context.h"

namespace chart::ui {

namespace ht = chart::header_texts;
using indicators::ChartIndicatorId;
using indicators::IndicatorGroup;

namespace {

Gtk::Widget* verticalDivider(int height) {
  auto* line = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_VERTICAL);
  line->set_size_request(1, height);
  line->set_valign(Gtk::ALIGN_CENTER);
  return line;
}

// The chips stand on the chart's backdrop: the theme's chart colours read on it.
std::string chipCss(bool on, bool compact, bool narrow) {
  using common::ui::cssColour;
  // Read on each call, so a chip picks up a changed theme only when it is styled again.
  const auto& theme = currentChartTheme();
  // A narrow screen takes one point off: callers pass width < 600, so 599 gives 10pt and 600 gives
  // 11pt. The padding follows compact instead, so the two can vary apart.
  const int size = narrow ? 10 : 11;
  const std::string pad = compact ? "1px 6px" : "3px 8px";
  if (on) {
    return "* { font-size: " + std::to_string(size) + "pt; font-weight: 700; padding: " + pad +
           "; border-radius: 5px; color: " + cssColour(theme.primary) +
           "; background: " + cssColour(theme.primary, 0.18) + "; border: 1px solid " +
           cssColour(theme.primary, 0.6) + "; min-height: 0; }";
  }
  // The border is 1px here as in the on form, so switching a chip does not change its size through
  // the border.
  return "* { font-size: " + std::to_string(size) + "pt; font-weight: 500; padding: " + pad +
         "; border-radius: 5px; color: " + cssColour(theme.secondaryText) +
         "; background: none; border: 1px solid " + cssColour(theme.faintOutline, 0.6) +
         "; min-height: 0; }";
}

// Shared by the build, which writes the name, and showIndicatorChipState, which takes the key back
// out of it. The two must keep the same form: prefix, then indicatorKey(id).
constexpr std::string_view kChipPrefix = "price-indicator:";

// Sets the style class, the accessible description and the CSS together. showIndicatorChipState
// reads the class to learn what the chip shows now, so changing one of these elsewhere would let
// them drift apart.
void showChipOn(Gtk::Widget& chip, bool on, bool compact, bool narrow) {
  // The on state for assistive technology and for the walks that read it.
  if (on)
    chip.get_style_context()->add_class("indicator-on");
  else
    chip.get_style_context()->remove_class("indicator-on");
  if (auto accessible = chip.get_accessible()) accessible->set_description(on ? "on" : "off");
  common::ui::setWidgetCss(chip, chipCss(on, compact, narrow));
}

// Returns a managed button that the caller must pack into a container, which then owns it. The
// lock image and the tooltip are settled here once; showIndicatorChipState changes only the on or
// off look, so a changed lock shows after the row is built again.
Gtk::Widget* buildIndicatorChip(const std::shared_ptr<MyChartState>& state, ChartIndicatorId id,
                                texts::Language language, bool compact) {
  const bool locked = state->isIndicatorLocked(id);
  const bool narrow = state->screen().width < 600;
  auto* chip = Gtk::make_managed<Gtk::Button>();
  const std::string key(indicators::indicatorKey(id));
  chip->set_name(std::string(kChipPrefix) + key);
  if (auto accessible = chip->get_accessible())
    accessible->set_name(std::string(indicatorLabel(id, language)));
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 3);
  if (locked) {
    auto* lock = Gtk::make_managed<Gtk::Image>();
    lock->set_from_icon_name("changes-prevent-symbolic", Gtk::ICON_SIZE_MENU);
    lock->set_name("price-indicator-locked:" + key);
    row->pack_start(*lock, Gtk::PACK_SHRINK);
  }
  row->pack_start(*Gtk::make_managed<Gtk::Label>(std::string(indicatorLabel(id, language))),
                  Gtk::PACK_SHRINK);
  chip->add(*row);
  showChipOn(*chip, indicatorShownOn(*state, id), compact, narrow);
  if (locked) {
    // On a locked chip the reason for the lock takes the place of the description. An unlocked
    // indicator without a description gets no tooltip.
    chip->set_tooltip_text(indicatorLockText(*state, id, language));
  } else if (auto description = indicatorDescription(id, language)) {
    chip->set_tooltip_text(std::string(*description));
  }
  // A strong pointer in the handler would keep the state alive for as long as the button exists.
  // With a weak one, a press after the state is gone finds null and does nothing.
  std::weak_ptr<MyChartState> weak = state;
  chip->signal_clicked().connect([weak, id] {
    // The chip shows the state's answer; the press only asks. It is read now: the chip may
    // have turned on or off in place since it was built.
    auto s = weak.lock();
    if (!s || !s->mounted()) return;
    setIndicatorShown(*s, id, !indicatorShownOn(*s, id));
  });
  return chip;
}

}  // namespace

void showIndicatorChipState(Gtk::Widget& chip, const MyChartState& state, bool compact) {
  const std::string name = chip.get_name();
  // The colon belongs to the prefix, so names such as "price-indicator-row" or
  // "price-indicator-locked:" plus a key do not match and those widgets are left alone.
  if (!name.starts_with(kChipPrefix)) return;
  // The view points into the local name, which must therefore outlive this call. A key that
  // indicatorFromKey does not know gives no id, and the widget stays as it is.
  const auto id = indicators::indicatorFromKey(std::string_view(name).substr(kChipPrefix.size()));
  if (!id) return;
  const bool on = indicatorShownOn(state, *id);
  // Skips loading CSS when the chip already shows the right state. The test looks at on or off
  // alone, so a different compact or screen width takes effect only together with a switch.
  if (on == chip.get_style_context()->has_class("indicator-on")) return;
  showChipOn(chip, on, compact, state.screen().width < 600);
}

std::unique_ptr<Gtk::Widget> buildIndicatorShortcutRow(const std::shared_ptr<MyChartState>& state,
                                                       texts::Language language,
                                                       ShortcutRowForm form,
                                                       common::ui::ModalHost* modals) {
  // The chips scroll; the button and the hint after them stay whole at any width.
  auto line = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  line->set_name("price-indicator-row");
  line->set_hexpand(true);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("price-indicator-shortcuts");
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  // Lets the scroller ask for the full width of its chips, so the Indicators button follows the
  // last chip when there is room, and the scroller narrows when there is not.
  scroll->set_propagate_natural_width(true);
  scroll->set_overlay_scrolling(true);
  // Chips past the Indicators button are reached by the wheel with Shift, a sideways wheel or
  // dragging the row; a chip reached with Tab is scrolled into view.
  scrollSideways(*scroll);
  line->pack_start(*scroll, Gtk::PACK_SHRINK);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  row->set_border_width(2);
  const auto items = shortcutRowItems(*state);
  for (auto id : items.overlays)
    row->pack_start(*buildIndicatorChip(state, id, language, form.compact), Gtk::PACK_SHRINK);
  // The order is overlays, divider, sub-panels. This divider goes inside the scroller and moves
  // with the chips; the one before the button is packed into the outer line and stays put.
  if (items.dividerBetween()) row->pack_start(*verticalDivider(16), Gtk::PACK_SHRINK);
  for (auto id : items.subPanels)
    row->pack_start(*buildIndicatorChip(state, id, language, form.compact), Gtk::PACK_SHRINK);
  common::ui::addScrolled(*scroll, *row);
  // GTK moves this adjustment when the focus passes to another child of the row, which is what
  // brings a chip reached with Tab into view.
  row->set_focus_hadjustment(scroll->get_hadjustment());
  if (items.dividerBeforeButton()) line->pack_start(*verticalDivider(16), Gtk::PACK_SHRINK);

  auto* more = Gtk::make_managed<Gtk::Button>();
  more->set_name("price-indicators-more");
  more->set_relief(Gtk::RELIEF_NONE);
  auto* moreRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 3);
  auto* tune = Gtk::make_managed<Gtk::Image>();
  tune->set_from_icon_name("emblem-system-symbolic", Gtk::ICON_SIZE_MENU);
  moreRow->pack_start(*tune, Gtk::PACK_SHRINK);
  moreRow->pack_start(*Gtk::make_managed<Gtk::Label>(std::string(ht::kIndicators.form(language))),
                      Gtk::PACK_SHRINK);
  more->add(*moreRow);
  if (auto accessible = more->get_accessible())
    accessible->set_name(std::string(ht::kIndicators.form(language)));
  // Uses the same 600 threshold and sizes as the chips, so the button's text matches theirs.
  common::ui::setWidgetCss(*more, std::string("* { padding: 1px 6px; min-height: 0; font-size: ") +
                                      (state->screen().width < 600 ? "10" : "11") + "pt; }");
  std::weak_ptr<MyChartState> weak = state;
  more->signal_clicked().connect([weak, language, modals] {
    auto s = weak.lock();
    // modals may be null, and the press then does nothing. It is kept as a plain pointer, so a
    // host that is passed must outlive this button.
    if (s && s->mounted() && modals) showIndicatorsDialog(s, language, *modals);
  });
  line->pack_start(*more, Gtk::PACK_SHRINK);

  if (wheelHintVisible(*state)) {
    auto* hint = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 3);
    hint->set_name("price-wheel-hint");
    auto* mouse = Gtk::make_managed<Gtk::Image>();
    mouse->set_from_icon_name("input-mouse-symbolic", Gtk::ICON_SIZE_MENU);
    common::ui::markDecorative(*mouse);
    hint->pack_start(*mouse, Gtk::PACK_SHRINK);
    const std::string text(ht::kWheelHint.form(language));
    // On a single row there is room only for the mouse icon, so the text moves to the tooltip and
    // to what assistive technology reads. The image itself is marked decorative in both forms.
    if (form.oneRow) {
      hint->set_tooltip_text(text);
      common::ui::describeAsValue(*hint, text, {});
    } else {
      auto* label = Gtk::make_managed<Gtk::Label>(text);
      common::ui::setWidgetCss(*label, "* { color: rgba(154,163,173,1); font-size: 10pt; }");
      // Outside the scrolling chips it gives way on a narrow row, and says itself whole.
      label->set_ellipsize(Pango::ELLIPSIZE_END);
      label->set_xalign(0);
      hint->set_tooltip_text(text);
      hint->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
    }
    // The hint expands into the width that is left, while the scroller and the button are packed
    // without expanding.
    line->pack_start(*hint, Gtk::PACK_EXPAND_WIDGET, 4);
  }
  line->show_all();
  return line;
}

// Sets up the parts that last as long as the dialog: title, scroller, holder_ and the Done button.
// refresh() replaces only what is inside holder_, so the scroller and the focus following are
// connected once and survive each rebuild.
IndicatorsDialog::IndicatorsDialog(std::shared_ptr<MyChartState> state, texts::Language language,
                                   common::ui::ModalHost& modals)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
      state_(std::move(state)),
      language_(language),
      modals_(modals) {
  set_name("price-indicators-dialog");
  set_border_width(14);
  auto* title = Gtk::make_managed<Gtk::Label>(std::string(ht::kIndicators.form(language)));
  title->set_xalign(0);
  title->get_style_context()->add_class("title");
  pack_start(*title, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll_.set_size_request(420, 440);
  scroll_.set_vexpand(true);
  common::ui::addScrolled(scroll_, holder_);
  // A keyboard member tabbing down the list sees the focused row.
  common::ui::followFocus(holder_, scroll_);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  auto* done = Gtk::make_managed<Gtk::Button>(std::string(ht::kDone.form(language)));
  done->set_name("price-indicators-done");
  done->signal_clicked().connect([this] { modals_.close(); });
  actions->pack_end(*done, Gtk::PACK_SHRINK);
  pack_start(*actions, Gtk::PACK_SHRINK);
  refresh();
}

// Replaces everything inside holder_ with rows built from the current state, then puts back the
// scroll position and the focus. It destroys the controls it replaces, so a control's own handler
// must not call it directly but queue it.
void IndicatorsDialog::refresh() {
  // Every figure (ticks, pins, the 20 limit, the preset) is read again here.
  refreshing_ = true;
  // Read before the old content goes, because the scroll range changes with the content.
  const double scrolled = scroll_.get_vadjustment()->get_value();
  // The control in focus is rebuilt too: its successor takes the focus back.
  std::string focused;
  // During the constructor the dialog is in no window yet, so the cast gives null and no focus is
  // noted. Focus on the Done button is passed over as well: it lies outside holder_ and is not
  // rebuilt.
  if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel())) {
    if (auto* focus = window->get_focus(); focus && focus->is_ancestor(holder_))
      focused = focus->get_name();
  }
  // Removing a managed child ends it.
  for (auto* child : holder_.get_children()) holder_.remove(*child);
  // Must be set before the first addText call, which packs into it. It is managed, so holder_ owns
  // it once it is packed at the end.
  content_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  content_->set_border_width(4);
  auto& s = *state_;
  auto addText = [&](const std::string& text, const std::string& name, bool secondary) {
    auto* label = Gtk::make_managed<Gtk::Label>();
    label->set_text(text);
    label->set_xalign(0);
    label->set_line_wrap(true);
    label->set_max_width_chars(56);
    // An empty name leaves the label with GTK's default widget name.
    if (!name.empty()) label->set_name(name);
    if (secondary) common::ui::setWidgetCss(*label, "* { color: rgba(154,163,173,1); }");
    content_->pack_start(*label, Gtk::PACK_SHRINK);
    return label;
  };
  addText(std::string(ht::kChartStyle.form(language_)), "", false);

  // Empty when the settings match no preset: then no segment is active and the hint is the custom
  // one.
  const auto detected = detectChartPreset(s);
  auto* segments = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  segments->set_name("price-chart-preset");
  segments->get_style_context()->add_class("linked");
  for (auto preset : kChartPresets) {
    auto* segment =
        Gtk::make_managed<Gtk::ToggleButton>(std::string(presetLabel(preset).form(language_)));
    // Named from the en text and not from form(language_), so the name is the same in every
    // language. refresh() also finds the focused control again by this name.
    segment->set_name(std::string("price-chart-preset:") + std::string(presetLabel(preset).en));
    // Set before the handler is connected, so the build's own set_active is not taken for a press.
    segment->set_active(detected && *detected == preset);
    segment->signal_toggled().connect([this, segment, preset] {
      // While refresh() runs, toggles come from the rebuild and must not be written back to the
      // state.
      if (refreshing_) return;
      // A tap that empties the selection does nothing; the build shows the detected one.
      if (segment->get_active()) applyChartPreset(*state_, preset);
      // Queued for the idle loop because refresh() destroys the very button whose signal is
      // running. mem_fun tracks the dialog, so the call is dropped if the dialog is gone by then.
      Glib::signal_idle().connect_once(sigc::mem_fun(*this, &IndicatorsDialog::refresh));
    });
    segments->pack_start(*segment, Gtk::PACK_EXPAND_WIDGET);
  }
  content_->pack_start(*segments, Gtk::PACK_SHRINK);
  addText(std::string((detected ? presetHint(*detected) : customPresetHint()).form(language_)),
          "price-chart-preset-hint", true);
  addText(std::string(ht::kIndicatorsIntro.form(language_)), "", true);

  const auto catalogue = pinnableIndicatorIds(s);
  const auto pinned = indicatorShortcuts(s);
  struct Group {
    IndicatorGroup group;
    const texts::TextRow* heading;
    std::vector<ChartIndicatorId> ids;
  };
  using I = ChartIndicatorId;
  // Fixes the headings and the order of the rows. An indicator gets a row only if it is listed
  // here and is also in the catalogue, so a new one must be added to this table to appear in the
  // dialog.
  const Group groups[] = {
      {IndicatorGroup::Trend,
       &ht::kGroupTrend,
       {I::Ma, I::Ema, I::Bbi, I::Boll, I::Sar, I::Supertrend, I::Dc, I::Kc, I::Ichimoku, I::Td,
        I::Sr, I::Swing, I::RsiDiv, I::Smc}},
      {IndicatorGroup::Momentum,
       &ht::kGroupMomentum,
       {I::Macd, I::Rsi, I::Kdj, I::StochRsi, I::Dmi, I::Ao, I::Brar, I::Wvf}},
      {IndicatorGroup::Volume,
       &ht::kGroupVolume,
       {I::Volume, I::Obv, I::TakerFlow, I::TradeCount, I::LargeTrades, I::Liquidations,
        I::Liquidity}},
      {IndicatorGroup::Derivatives, &ht::kGroupDerivatives, {I::Oi, I::Fr, I::Lsr, I::Basis}},
  };
  for (const auto& group : groups) {
    auto* heading = addText(std::string(group.heading->form(language_)), "", false);
    heading->set_margin_top(6);
    heading->get_style_context()->add_class("heading");
    for (auto id : group.ids) {
      // Leaves out an indicator the catalogue does not offer. The heading is already in place, so
      // it stays even if its whole group is left out.
      if (std::find(catalogue.begin(), catalogue.end(), id) == catalogue.end()) continue;
      const std::string key(indicators::indicatorKey(id));
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
      row->set_name("price-indicator-setting:" + key);
      auto* check = Gtk::make_managed<Gtk::CheckButton>();
      check->set_name("price-indicator-check:" + key);
      check->set_active(indicatorShownOn(s, id));
      if (auto accessible = check->get_accessible())
        accessible->set_name(std::string(indicatorLabel(id, language_)));
      check->signal_toggled().connect([this, check, id] {
        if (refreshing_) return;
        // Passes the wanted value instead of flipping the state. The queued refresh() then sets
        // the tick from indicatorShownOn, so a change the state did not take shows as undone.
        setIndicatorShown(*state_, id, check->get_active());
        Glib::signal_idle().connect_once(sigc::mem_fun(*this, &IndicatorsDialog::refresh));
      });
      row->pack_start(*check, Gtk::PACK_SHRINK);
      auto* text = Gtk::make_managed<Gtk::Label>();
      text->set_xalign(0);
      // Both names go into markup, where a bare "&" or "<" would make the text invalid; escaping
      // turns "&" into "&amp;".
      std::string markup = Glib::Markup::escape_text(std::string(indicatorLabel(id, language_)));
      if (auto name = indicatorLongName(id, language_)) {
        markup += " · <span size=\"smaller\" foreground=\"#9aa3ad\">" +
                  Glib::Markup::escape_text(std::string(*name)) + "</span>";
      }
      text->set_markup(markup);
      text->set_ellipsize(Pango::ELLIPSIZE_END);
      if (auto description = indicatorDescription(id, language_))
        text->set_tooltip_text(std::string(*description));
      row->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
      const bool isPinned = std::find(pinned.begin(), pinned.end(), id) != pinned.end();
      auto* pin = Gtk::make_managed<Gtk::ToggleButton>();
      pin->set_name("price-indicator-pin:" + key);
      pin->set_relief(Gtk::RELIEF_NONE);
      pin->set_active(isPinned);
      pin->set_image_from_icon_name(isPinned ? "starred-symbolic" : "non-starred-symbolic",
                                    Gtk::ICON_SIZE_MENU);
      pin->set_tooltip_text(std::string(ht::kShowAsShortcut.form(language_)));
      if (auto accessible = pin->get_accessible())
        accessible->set_name(std::string(ht::kShowAsShortcut.form(language_)) + ": " +
                             std::string(indicatorLabel(id, language_)));
      // Asked again at each refresh, since one pin added or removed can change whether the others
      // may be pinned. This is a reason to rebuild all rows and not just the pressed one.
      pin->set_sensitive(canPinIndicator(s, id));
      pin->signal_toggled().connect([this, id] {
        if (refreshing_) return;
        toggleIndicatorShortcut(*state_, id);
        // Saves after the toggle, so the stored list includes this change.
        saveIndicatorShortcuts(*state_);
        Glib::signal_idle().connect_once(sigc::mem_fun(*this, &IndicatorsDialog::refresh));
      });
      row->pack_start(*pin, Gtk::PACK_SHRINK);
      content_->pack_start(*row, Gtk::PACK_SHRINK);
    }
  }
  holder_.pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  holder_.show_all();
  scroll_.get_vadjustment()->set_value(scrolled);
  refreshing_ = false;
  if (focused.empty()) return;
  // Once the new rows have their places, so the view stays where it was.
  Glib::signal_idle().connect_once(sigc::track_obj(
      [this, focused, scrolled] {
        // The lambda captures this, which sigc does not track by itself; track_obj ties it to the
        // dialog so that it does not run after the dialog is destroyed. A control that is no
        // longer in the list is not found, and the focus is left alone.
        scroll_.get_vadjustment()->set_value(scrolled);
        if (auto* control = common::ui::findNamedWidget(holder_, focused)) control->grab_focus();
      },
      *this));
}

void showIndicatorsDialog(const std::shared_ptr<MyChartState>& state, texts::Language language,
                          common::ui::ModalHost& modals) {
  // The dialog keeps its own share of the state, then passes to the modal host, which it refers to
  // for closing; the host must outlive it.
  auto dialog = std::make_unique<IndicatorsDialog>(state, language, modals);
  dialog->show_all();
  modals.present(common::ui::ModalKind::Dialog, std::move(dialog));
}

}  // namespace chart::ui
