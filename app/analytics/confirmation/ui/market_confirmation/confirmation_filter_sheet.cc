/*
 * Shows the status, symbol, minimum and order choices and keeps them on one working copy, values_,
 * until Apply hands it to the close callback. The constructor makes the parts that stay: the
 * title, the scrolling area and the three buttons. rebuild() fills the scrolling area from
 * values_. A choice is written to values_ first and then queues a single rebuild on the idle loop
 * through pending_, so that a control is replaced only after its own handler has returned.
 */
#include "analytics/confirmation/ui/market_confirmation/confirmation_filter_sheet.h"

#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "common/ui/controls/showing_viewport.h"

namespace confirmation::ui {
namespace {

namespace ct = card_texts;

// Copies the text into an owned string, which can be joined to others and passed to GTK.
std::string tr(const ::texts::AppLocalizations& texts, const ::texts::TextRow& row) {
  return std::string(texts.text(row));
}

}  // namespace

// The struct's defaults are the cleared state; only the flag differs. With it set, the card takes
// "ALL" as the symbol on Apply instead of falling back to the shared coin or its own.
ConfirmationSheetValues clearedSheetValues() {
  ConfirmationSheetValues values;
  values.userPickedSymbol = true;
  return values;
}

// The card's filter bar uses this too, so both places word the same minimum alike.
std::string minimumLabel(const ::texts::AppLocalizations& texts, int minimum) {
  return minimum == 0 ? tr(texts, ct::kAll) : std::to_string(minimum) + "+";
}

// `texts` is kept by reference and must outlive the sheet; the other arguments are moved into
// members.
ConfirmationFilterSheet::ConfirmationFilterSheet(const ::texts::AppLocalizations& texts,
                                                 Labels labels, std::vector<std::string> symbols,
                                                 ConfirmationSheetValues values, Close close)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
      texts_(texts),
      labels_(std::move(labels)),
      symbols_(std::move(symbols)),
      values_(std::move(values)),
      close_(std::move(close)) {
  set_name("market-confirmation-filter-sheet");
  set_margin_start(16);
  set_margin_end(16);
  set_margin_top(12);
  set_margin_bottom(16);
  auto* title = Gtk::make_managed<Gtk::Label>();
  // set_markup parses its text, so a translation holding "&" or "<" has to be escaped first.
  title->set_markup("<b>" + Glib::Markup::escape_text(tr(texts_, ct::kFilterTitle)) + "</b>");
  title->set_xalign(0);
  pack_start(*title, Gtk::PACK_SHRINK);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  // The content never scrolls sideways. With its natural height passed on, the sheet grows with
  // the content and scrolls only when there is too little height.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_propagate_natural_height(true);
  content_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  common::ui::addScrolled(*scroll, *content_);
  pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);

  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  buttons->set_halign(Gtk::ALIGN_END);
  auto* clear = Gtk::make_managed<Gtk::Button>(tr(texts_, ct::kClearFilters));
  clear->set_name("market-confirmation-sheet-clear");
  // This button lies outside content_, so the rebuild can run at once, inside the handler.
  clear->signal_clicked().connect([this] {
    values_ = clearedSheetValues();
    rebuild();
  });
  auto* cancel = Gtk::make_managed<Gtk::Button>(tr(texts_, ct::kCancel));
  cancel->set_name("market-confirmation-sheet-cancel");
  cancel->signal_clicked().connect([this] {
    if (close_) close_(std::nullopt);
  });
  auto* apply = Gtk::make_managed<Gtk::Button>(tr(texts_, ct::kApply));
  apply->set_name("market-confirmation-sheet-apply");
  apply->set_image_from_icon_name("object-select-symbolic", Gtk::ICON_SIZE_BUTTON);
  apply->set_always_show_image(true);
  apply->get_style_context()->add_class("suggested-action");
  apply->signal_clicked().connect([this] {
    if (close_) close_(values_);
  });
  buttons->pack_start(*clear, Gtk::PACK_SHRINK);
  buttons->pack_start(*cancel, Gtk::PACK_SHRINK);
  buttons->pack_start(*apply, Gtk::PACK_SHRINK);
  pack_start(*buttons, Gtk::PACK_SHRINK);
  // Needs content_, which is made above.
  rebuild();
  show_all();
}

// Removing a managed child destroys it, so this must not run inside a handler of one of the chips
// or dropdowns it replaces.
void ConfirmationFilterSheet::rebuild() {
  for (auto* child : content_->get_children()) content_->remove(*child);
  // The status choice chips.
  auto* statuses = Gtk::make_managed<Gtk::FlowBox>();
  statuses->set_name("market-confirmation-sheet-statuses");
  statuses->set_selection_mode(Gtk::SELECTION_NONE);
  statuses->set_max_children_per_line(7);
  statuses->set_column_spacing(6);
  statuses->set_row_spacing(6);
  for (const char* status : kSheetStatuses) {
    auto* chip = Gtk::make_managed<Gtk::ToggleButton>(labels_.status(status));
    chip->set_name(std::string("market-confirmation-sheet-status:") + status);
    // Set before the handler is connected, so that drawing the current status does not count as a
    // choice.
    chip->set_active(values_.status == status);
    chip->signal_toggled().connect([this, chip, value = std::string(status)] {
      // A tap on the chosen chip has just released it. Pressing it again emits the signal once
      // more, but the chip is then already active, so the nested call changes nothing and the loop
      // ends.
      if (values_.status == value) {
        chip->set_active(true);  // a choice chip stays chosen
        return;
      }
      // The chip chosen before still looks pressed until the rebuild draws them all from the new
      // value.
      values_.status = value;
      // Not inside the chip's own handler: the chips are made anew.
      if (!pending_.connected())
        pending_ = Glib::signal_idle().connect([this] {
          rebuild();
          // Returning false ends the idle source, so pending_ is no longer connected and the next
          // choice can queue a rebuild again.
          return false;
        });
    });
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->add(*chip);
    statuses->add(*child);
  }
  content_->pack_start(*statuses, Gtk::PACK_SHRINK);

  // Builds each of the three dropdowns below; they differ in entries, value and what a pick
  // writes.
  const auto dropdown = [this](const std::string& key, const std::string& label,
                               std::vector<common::ui::DropdownEntry> entries,
                               const std::string& value, double maximum,
                               std::function<void(const std::string&)> chosen) {
    common::ui::CompactDropdown::Settings settings;
    settings.entries = std::move(entries);
    settings.value = value;
    settings.hint = label;
    settings.key = key;
    settings.label = label;
    settings.width = maximum;
    settings.onChanged = [this, chosen = std::move(chosen)](std::string picked) {
      if (picked.empty()) return;  // an empty answer changes nothing
      // Writes values_ before the rebuild that reads it. Two quick picks share one rebuild.
      chosen(picked);
      if (!pending_.connected())
        pending_ = Glib::signal_idle().connect([this] {
          rebuild();
          return false;
        });
    };
    // The card passes the window's width here; the sheet passes a fixed 1200, whatever the window.
    auto* control = Gtk::make_managed<common::ui::CompactDropdown>(settings, 1200);
    return Gtk::make_managed<common::ui::FilterFieldBox>(*control, 72, maximum, label, 1200);
  };
  std::vector<common::ui::DropdownEntry> symbolEntries{{"ALL", tr(texts_, ct::kAll)}};
  // The raw symbol stays the value that is stored and handed back; only the label is in display
  // form.
  for (const auto& symbol : symbols_) symbolEntries.push_back({symbol, labels_.symbol(symbol)});
  content_->pack_start(
      *dropdown("market-confirmation-symbol:" + values_.symbol, tr(texts_, ct::kSymbol),
                std::move(symbolEntries), values_.symbol, 150,
                [this](const std::string& picked) {
                  values_.symbol = picked;
                  // Without this the card would drop the picked symbol on Apply and put the shared
                  // coin or its own in its place.
                  values_.userPickedSymbol = true;
                }),
      Gtk::PACK_SHRINK);
  std::vector<common::ui::DropdownEntry> minimums;
  for (int minimum : kMinimumChoices)
    minimums.push_back({std::to_string(minimum), minimumLabel(texts_, minimum)});
  content_->pack_start(*dropdown("market-confirmation-sheet-minimum", tr(texts_, ct::kMinimum),
                                 std::move(minimums), std::to_string(values_.minConfirmations), 150,
                                 [this](const std::string& picked) {
                                   // The pick comes back as text and is matched against the
                                   // offered numbers: "5" sets 5, and text that matches none
                                   // leaves the minimum as it was.
                                   for (int minimum : kMinimumChoices)
                                     if (std::to_string(minimum) == picked)
                                       values_.minConfirmations = minimum;
                                 }),
                       Gtk::PACK_SHRINK);
  std::vector<common::ui::DropdownEntry> sorts;
  // An order's value is its index as text, so "2" stands for the third label and is turned back
  // into 2 below.
  for (std::size_t i = 0; i < labels_.sorts.size(); ++i)
    sorts.push_back({std::to_string(i), labels_.sorts[i]});
  content_->pack_start(*dropdown("market-confirmation-sheet-sort", tr(texts_, ct::kSortSummary),
                                 std::move(sorts), std::to_string(values_.sort), 150,
                                 [this](const std::string& picked) {
                                   for (std::size_t i = 0; i < labels_.sorts.size(); ++i)
                                     if (std::to_string(i) == picked)
                                       values_.sort = static_cast<int>(i);
                                 }),
                       Gtk::PACK_SHRINK);
  // The constructor's show_all does not reach widgets made by later rebuilds.
  content_->show_all();
}

}  // namespace confirmation::ui
