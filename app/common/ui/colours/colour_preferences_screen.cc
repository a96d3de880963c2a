/*
 * Builds a scrolling list of presets, colour tokens under group headings and reset buttons, and
 * replaces the whole list when the colours or the language change. The click handlers do not edit
 * the list: they change the preferences, whose notification leads through scheduleRebuild to a new
 * list on an idle turn. They ask for the preferences again when they run, so they act on the scope
 * in force at the click and not on the one at build time.
 */
#include "common/ui/colours/colour_preferences_screen.h"

#include <algorithm>
#include <string>

#include "common/ui/colours/colour_preference_texts.h"
#include "common/ui/colours/colour_sample.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"

namespace common::ui {
namespace {

namespace ct = colour_texts;

// Grey at about half opacity, 0x80 / 255.
constexpr Argb kSwatchBorder = 0x80808080;

// Gives the widget name of a preset's row. GreenUp and RedUp have fixed names here, while the
// colour sample inside the row is named from colorPresetName for every preset.
std::string rowKey(ColorPreset preset) {
  switch (preset) {
    case ColorPreset::GreenUp:
      return "color_preference_green";
    case ColorPreset::RedUp:
      return "color_preference_red";
    default:
      return "color_preference_" + std::string(colorPresetName(preset));
  }
}

// Dereferences the result of the search directly, so the token must have a row in kTokenLabels.
const ct::TokenLabel& labelOf(ChartColor token) {
  return *std::find_if(std::begin(ct::kTokenLabels), std::end(ct::kTokenLabels),
                       [token](const auto& label) { return label.token == token; });
}

Gtk::Label* makeLabel(const std::string& text, bool dim = false) {
  auto* label = Gtk::manage(new Gtk::Label(text));
  label->set_xalign(0);
  label->set_line_wrap(true);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

// Just a picture with no state of its own. The checked row is worked out from the colours at each
// rebuild, so a click moves the mark only by way of the preferences.
Gtk::Image* radioMark(bool checked) {
  auto* mark = Gtk::manage(new Gtk::Image());
  mark->set_from_icon_name(checked ? "radio-checked-symbolic" : "radio-symbolic",
                           Gtk::ICON_SIZE_BUTTON);
  return mark;
}

Gtk::Button* flatRow(const std::string& key) {
  auto* row = Gtk::manage(new Gtk::Button());
  row->set_name(key);
  row->set_relief(Gtk::RELIEF_NONE);
  return row;
}

}  // namespace

// colours_ calls its callback from its own constructor, so a rebuild is already scheduled before
// this body runs. That requires pendingRebuild_ to be constructed before colours_.
ColourPalettePreferences::ColourPalettePreferences(LocaleState& locale, ColourPicker picker,
                                                   std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      locale_(locale),
      picker_(std::move(picker)),
      header_("colour-preferences", std::move(onBack)),
      colours_(*this, [this](ChartColorPreferences*) { scheduleRebuild(); }) {
  set_name("colour-preferences-screen");
  pack_start(header_, Gtk::PACK_SHRINK);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
  localeChanges_ = locale_.observe([this] { scheduleRebuild(); });
  // Makes good a rebuild that was put off while the screen stood outside a window. colours_ alone
  // is not enough, because it stays silent when the screen returns to the same preferences, for
  // example after a change of language.
  signal_hierarchy_changed().connect([this](Gtk::Widget*) {
    if (rebuildOwed_) scheduleRebuild();
  });
  // Fills the list at once and cancels the scheduled rebuild. The screen has no parent yet, so
  // this list shows default colours on insensitive rows; entering a scope schedules the next one.
  rebuild();
  show_all_children();
}

// An idle call still pending would otherwise run on a destroyed screen.
ColourPalettePreferences::~ColourPalettePreferences() { pendingRebuild_.disconnect(); }

void ColourPalettePreferences::scheduleRebuild() {
  // A row may be the one whose handler changed the colours: rebuild after it returns.
  if (pendingRebuild_.connected()) return;
  // One idle call serves all the changes made before it runs, so a reset that notifies several
  // times still costs one rebuild.
  pendingRebuild_ = Glib::signal_idle().connect([this] {
    // A screen taken out of its window (leaving it takes it out of the colour scope too) may be
    // torn down already: rebuild once it stands in a window again.
    if (auto* top = get_toplevel(); !top || !top->get_is_toplevel())
      rebuildOwed_ = true;
    else
      rebuild();
    // Removes the idle source after one run; connected() is then false and the next change can
    // schedule again.
    return false;
  });
}

void ColourPalettePreferences::rebuild() {
  // A direct call also satisfies a request that is still waiting, so that one is dropped.
  pendingRebuild_.disconnect();
  rebuildOwed_ = false;
  const auto& texts = locale_.localizations();
  header_.setTitle(std::string(texts.text(ct::kTitle)), texts);
  auto* preferences = colours_.preferences();
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  list->set_name("colour-preferences-list");
  list->set_border_width(12);
  list->pack_start(*makeLabel(std::string(texts.text(ct::kIntroduction)), true), Gtk::PACK_SHRINK);

  // Direction is written out by hand because its preset rows stand between the heading and the two
  // tokens. The loop below skips it, or it would appear twice.
  addGroupHeader(*list, preferences, ChartColorGroup::Direction);
  addPresetRows(*list, preferences);
  addTokenRow(*list, preferences, ChartColor::Up);
  addTokenRow(*list, preferences, ChartColor::Down);
  for (auto group : kChartColorGroups) {
    if (group == ChartColorGroup::Direction) continue;
    addGroupHeader(*list, preferences, group);
    for (const auto& token : chartColorTokens()) {
      if (token.group == group) addTokenRow(*list, preferences, token.token);
    }
  }

  auto* resetAll = Gtk::manage(new Gtk::Button(std::string(texts.text(ct::kResetAll))));
  resetAll->set_name("color_reset_all");
  resetAll->set_image_from_icon_name("view-refresh-symbolic");
  resetAll->set_always_show_image(true);
  resetAll->set_halign(Gtk::ALIGN_START);
  resetAll->set_margin_top(12);
  resetAll->set_sensitive(preferences != nullptr);
  resetAll->signal_clicked().connect([this] {
    if (auto* p = colours_.preferences()) p->resetAllChartColors();
  });
  list->pack_start(*resetAll, Gtk::PACK_SHRINK);

  // The old list leaves the scroller before the assignment below lets go of it. On the first
  // rebuild there is none to remove.
  if (list_) common::ui::removeScrolled(scroll_);
  list_ = std::move(list);
  common::ui::addScrolled(scroll_, *list_);
  list_->show_all();
}

void ColourPalettePreferences::addPresetRows(Gtk::Box& list, ChartColorPreferences* preferences) {
  const auto& texts = locale_.localizations();
  // Without preferences the green preset is marked, which matches the default ColorSet that the
  // token rows fall back to.
  const ColorPreset current = preferences ? preferences->detectColorPreset() : ColorPreset::GreenUp;
  struct Preset {
    ColorPreset preset;
    Argb up, down;
    const texts::TextRow& label;
  };
  // The samples show each preset's own colours, whichever is in force; the custom row further down
  // resolves its pair from the current set.
  const Preset presets[] = {
      {ColorPreset::GreenUp, kStandardGreen, kStandardRed, ct::kPresetGreenUp},
      {ColorPreset::RedUp, kStandardRed, kStandardGreen, ct::kPresetRedUp},
      {ColorPreset::BlueOrange, kBlueOrangeUp, kBlueOrangeDown, ct::kPresetBlueOrange}};
  // Takes the row as a plain widget because there are two kinds: a preset row is a button and
  // holds its one child through add, while the custom row is a box and packs it.
  auto addRow = [&](Gtk::Widget& row, ColorPreset preset, Argb up, Argb down,
                    const texts::TextRow& label, bool checked) {
    auto* line = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12));
    line->pack_start(
        *Gtk::manage(new ColourSample("color_preference_" + std::string(colorPresetName(preset)),
                                      up, down, texts)),
        Gtk::PACK_SHRINK);
    line->pack_start(*makeLabel(std::string(texts.text(label))), Gtk::PACK_EXPAND_WIDGET);
    line->pack_start(*radioMark(checked), Gtk::PACK_SHRINK);
    if (auto* button = dynamic_cast<Gtk::Button*>(&row)) {
      button->add(*line);
    } else {
      static_cast<Gtk::Box&>(row).pack_start(*line);
    }
    if (checked) row.get_style_context()->add_class("checked");
    list.pack_start(row, Gtk::PACK_SHRINK);
  };
  for (const auto& p : presets) {
    auto* row = flatRow(rowKey(p.preset));
    row->set_sensitive(preferences != nullptr);
    row->signal_clicked().connect([this, preset = p.preset] {
      if (auto* prefs = colours_.preferences()) prefs->applyColorPreset(preset);
    });
    addRow(*row, p.preset, p.up, p.down, p.label, current == p.preset);
  }
  if (current == ColorPreset::Custom) {
    // preferences cannot be null here, because without them `current` is GreenUp.
    const ColorSet set = preferences->colorSet();
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL));
    row->set_name(rowKey(ColorPreset::Custom));
    row->set_margin_start(8);
    row->set_margin_end(8);
    addRow(*row, ColorPreset::Custom, resolveTokenColour(set, ChartColor::Up),
           resolveTokenColour(set, ChartColor::Down), ct::kCustomRow, true);
  }
}

void ColourPalettePreferences::addGroupHeader(Gtk::Box& list, ChartColorPreferences* preferences,
                                              ChartColorGroup group) {
  const auto& texts = locale_.localizations();
  auto* header = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8));
  header->set_name("color_group_" + std::string(chartColorGroupName(group)));
  header->set_margin_top(14);
  auto* title = Gtk::manage(new Gtk::Label());
  // set_markup parses its text, so a title containing & or < has to be escaped or it would be
  // refused as markup.
  title->set_markup("<b>" +
                    Glib::Markup::escape_text(std::string(
                        texts.text(ct::kGroupTitles[static_cast<std::size_t>(group)]))) +
                    "</b>");
  title->set_xalign(0);
  header->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  // Looks for at least one override whose token belongs to this group. An override on Rsi, for
  // example, gives a reset button to the heading of Rsi's group and to no other.
  const bool anyOverride =
      preferences && std::ranges::any_of(preferences->overrides(), [group](const auto& entry) {
        return chartColorToken(entry.first).group == group;
      });
  if (anyOverride) {
    auto* reset = Gtk::manage(new Gtk::Button(std::string(texts.text(ct::kReset))));
    reset->set_name("color_reset_" + std::string(chartColorGroupName(group)));
    reset->set_relief(Gtk::RELIEF_NONE);
    reset->signal_clicked().connect([this, group] {
      if (auto* p = colours_.preferences()) p->resetChartColorGroup(group);
    });
    header->pack_start(*reset, Gtk::PACK_SHRINK);
  }
  list.pack_start(*header, Gtk::PACK_SHRINK);
}

void ColourPalettePreferences::addTokenRow(Gtk::Box& list, ChartColorPreferences* preferences,
                                           ChartColor token) {
  const auto& texts = locale_.localizations();
  const auto& entry = chartColorToken(token);
  const auto& label = labelOf(token);
  const std::string key = "color_token_" + std::string(entry.name);
  const ColorSet set = preferences ? preferences->colorSet() : ColorSet{};
  const Argb resolved = resolveTokenColour(set, token);
  const bool changed = preferences && preferences->colorOverrideOf(token).has_value();
  const std::string text = std::string(label.prefix) + std::string(texts.text(label.label));

  // The row is itself a button, so the undo button stands beside it in this box and not inside it,
  // and each receives its own clicks.
  auto* line = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
  auto* row = flatRow(key);
  row->set_sensitive(preferences != nullptr);
  auto* content = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12));
  auto* square = Gtk::manage(new ColourSquare(22, 4, resolved, kSwatchBorder));
  square->set_name(key + "_swatch");
  content->pack_start(*square, Gtk::PACK_SHRINK);
  auto* words = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
  words->pack_start(*makeLabel(text), Gtk::PACK_SHRINK);
  auto* status = makeLabel(std::string(texts.text(changed ? ct::kChanged : ct::kDefault)), true);
  status->set_name(key + "_status");
  words->pack_start(*status, Gtk::PACK_SHRINK);
  content->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  row->add(*content);
  // Colour and text are captured as the row shows them. A change of either rebuilds the row, so
  // the picker opens on the colour the member sees.
  row->signal_clicked().connect([this, row, token, resolved, text] {
    // The screen may have left its scope since the row was built; then no picker opens.
    if (!colours_.preferences()) return;
    picker_(*row, text, resolved, [this, token](std::optional<Argb> chosen) {
      // The screen may have been rebuilt meanwhile; the object of the run is what counts.
      if (auto* p = colours_.preferences(); p && chosen) p->setTokenColour(token, *chosen);
    });
  });
  line->pack_start(*row, Gtk::PACK_EXPAND_WIDGET);
  if (changed) {
    auto* undo = Gtk::manage(new Gtk::Button());
    undo->set_name(key + "_reset");
    undo->set_image_from_icon_name("edit-undo-symbolic");
    undo->set_relief(Gtk::RELIEF_NONE);
    // The button shows only an icon, so its name has to be given separately.
    nameIconButton(*undo, std::string(texts.text(ct::kReset)));
    undo->set_valign(Gtk::ALIGN_CENTER);
    undo->signal_clicked().connect([this, token] {
      // Passes no colour where the picker's callback passes the chosen one. Once the override is
      // gone, the next rebuild leaves this button out.
      if (auto* p = colours_.preferences()) p->setTokenColour(token, std::nullopt);
    });
    line->pack_start(*undo, Gtk::PACK_SHRINK);
  }
  list.pack_start(*line, Gtk::PACK_SHRINK);
}

}  // namespace common::ui
