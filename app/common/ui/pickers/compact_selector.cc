#include "common/ui/pickers/compact_selector.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/layout_context.h"

namespace common::ui {
namespace {

constexpr char kChipCss[] =
    "* { border: 1px solid alpha(currentColor, 0.35); border-radius: 4px; padding: 0 10px; "
    "background-image: none; background-color: @vantyr_surface; }";

bool insideControlsSheet(Gtk::Widget& widget) {
  for (Gtk::Widget* at = widget.get_parent(); at; at = at->get_parent()) {
    if (at->get_style_context()->has_class(kControlsSheetClass)) return true;
  }
  return false;
}

void styleChipLabel(Gtk::Widget& place, Gtk::Label& label, int maxWidth) {
  label.set_lines(2);
  label.set_line_wrap(true);
  label.set_ellipsize(Pango::ELLIPSIZE_END);
  label.set_xalign(0);
  // Pango measures in characters; about 7 pixels each at the chip's size.
  label.set_max_width_chars(std::max(1, maxWidth / 7));
  const double pixels = isNarrowLayout(place) ? 10 : 14;
  setWidgetCss(label, fmt::format("* {{ font-size: {:.3f}em; }}", pixels / kBaseTextPixels));
}

std::vector<std::weak_ptr<CoinPickerOpener>>& coinPickers() {
  static std::vector<std::weak_ptr<CoinPickerOpener>> openers;
  return openers;
}

// The newest installed opener that is still held.
std::shared_ptr<CoinPickerOpener> coinPicker() {
  auto& openers = coinPickers();
  while (!openers.empty()) {
    if (auto opener = openers.back().lock()) return opener;
    openers.pop_back();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<void> installCoinPicker(CoinPickerOpener opener) {
  auto held = std::make_shared<CoinPickerOpener>(std::move(opener));
  coinPickers().push_back(held);
  return held;
}

void showQuickPickChoices(Gtk::Widget& anchor, const SelectorOptions& options,
                          std::function<void(std::optional<std::string>)> done) {
  std::vector<AnchoredMenuEntry> entries;
  for (const auto& choice : options.choices) {
    entries.push_back({choice.value, choice.label, choice.enabled,
                       "quick-pick-" + options.id + "-" + choice.value});
  }
  showAnchoredMenu(anchor, options.selected, entries, std::move(done));
}

QuickPickChip::QuickPickChip(SelectorOptions options, int height) : options_(std::move(options)) {
  set_size_request(-1, height);
  setWidgetCss(*this, kChipCss);
  arrow_.set_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_MENU);
  arrow_.set_pixel_size(18);
  row_.pack_start(label_, Gtk::PACK_EXPAND_WIDGET);
  row_.pack_start(arrow_, Gtk::PACK_SHRINK);
  add(row_);
  signal_clicked().connect([this] {
    if (options_.choices.empty()) return;
    std::function<void(std::optional<std::string>)> chosen;
    if (!options_.owner.expired()) {
      chosen = [owner = options_.owner,
                apply = options_.onChange](std::optional<std::string> value) {
        if (!value || !apply || owner.expired()) return;
        apply(*value);
      };
    } else {
      chosen = [this, alive = lifetime_.watch()](std::optional<std::string> value) {
        if (alive.expired() || !value || !options_.onChange) return;
        options_.onChange(*value);
      };
    }
    if (auto picker = options_.coinSelector ? coinPicker() : nullptr) {
      (*picker)(*this, options_, std::move(chosen));
      return;
    }
    showQuickPickChoices(*this, options_, std::move(chosen));
  });
  render();
  show_all_children();
}

void QuickPickChip::setOptions(SelectorOptions options) {
  options_ = std::move(options);
  render();
}

void QuickPickChip::render() {
  set_name("quick-pick-" + options_.id);
  label_.set_text(quickPickLabel(options_));
  styleChipLabel(*this, label_, options_.coinSelector ? 120 : 80);
  const bool tappable = !options_.choices.empty();
  set_sensitive(tappable);
  if (options_.tooltip.find_first_not_of(" \t\n") != std::string::npos) {
    set_tooltip_text(options_.tooltip);
  } else {
    set_has_tooltip(false);
  }
}

CompactSelector::CompactSelector(SelectorOptions options, int height)
    : chip_(std::move(options), height) {
  set_name("compact-selector-" + chip_.options().id);
  pack_start(chip_, Gtk::PACK_SHRINK);
  signal_hierarchy_changed().connect([this](Gtk::Widget*) { followPlace(); });
  show_all_children();
}

void CompactSelector::followPlace() {
  // In the sheet the full controls stand beside it: the chip would only repeat them.
  const bool hidden = insideControlsSheet(*this);
  set_no_show_all(hidden);
  if (hidden) {
    hide();
  } else {
    show();
  }
}

}  // namespace common::ui
