/*
 * Builds the settings form from a working copy held by the model and throws the whole form away
 * after each change. A control's handler only queues an edit; on a later main-loop turn the edit
 * reaches the model and rebuild() makes new controls from the result. Colours take a detour
 * through the picker before joining the same queue. The two open functions put the sheet into the
 * modal host and carry the copy back, the second one storing it in the chart.
 */
#include "chart/ui/liquidity/liquidity_settings_sheet.h"

#include <cmath>

#include <glibmm/main.h>

#include "chart/liquidity/liquidity_texts.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/layout_context.h"

namespace chart::ui {
namespace {

namespace lt = liquidity_texts;
using texts::TextRow;

// Upper limit for the width the content may ask for, not a fixed width.
constexpr int kSheetContentWidth = 600;

// The text on one segment and the setting value it stands for.
struct Segment {
  std::string label;
  double value;
};

// One segmented choice per setting, the segment equal to the current value chosen.
Gtk::Box* segmented(Gtk::Box& into, const std::string& title, const std::string& key,
                    const std::vector<Segment>& segments, double current,
                    std::function<void(double)> choose) {
  auto* label = Gtk::make_managed<Gtk::Label>(title);
  label->set_halign(Gtk::ALIGN_START);
  into.pack_start(*label, Gtk::PACK_SHRINK);
  std::vector<common::ui::SegmentedChoiceItem> items;
  // One past the end means that no segment matches: a current value of 3 among 1, 2 and 5 leaves
  // selected at 3. The comparison below is exact, which works for values that were themselves
  // picked from these segments.
  std::size_t selected = segments.size();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    items.push_back({std::to_string(i), "", segments[i].label});
    if (segments[i].value == current) selected = i;
  }
  // Segments and callback are captured by value, because callers pass temporaries while the
  // handler lives as long as the row.
  auto* row = common::ui::segmentedChoice(
      key, items, selected, [segments, choose](std::size_t i) { choose(segments[i].value); });
  if (auto accessible = row->get_accessible()) accessible->set_name(title);
  into.pack_start(*row, Gtk::PACK_SHRINK);
  return row;
}

// The tap runs at once, without later(), since it only opens the picker; the model changes when a
// colour comes back through pick().
Gtk::Widget* swatch(Argb colour, const std::string& key, const std::string& tooltip,
                    std::function<void()> tapped) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(key);
  button->set_tooltip_text(tooltip);
  // A colour square says nothing aloud: the button is named by what it edits.
  button->get_accessible()->set_name(tooltip);
  button->set_relief(Gtk::RELIEF_NONE);
  button->add(*Gtk::make_managed<common::ui::ColourSquare>(40, 4, colour, 0xFF5A636E));
  button->signal_clicked().connect(std::move(tapped));
  return button;
}

}  // namespace

LiquiditySettingsSheet::LiquiditySettingsSheet(LiquiditySettingsPtr current,
                                               std::optional<double> bucket,
                                               texts::Language language,
                                               common::ui::ColourPicker pick,
                                               std::function<void()> done)
    : model_(std::move(current), bucket, language),
      language_(language),
      pick_(std::move(pick)),
      done_(std::move(done)) {
  set_name("liquidity-settings-sheet");
  // Sideways only as a last resort, so that the long texts wrap at the readable width below.
  set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
  // The sheet grows with its content up to the maximum height and scrolls beyond it.
  set_propagate_natural_height(true);
  set_max_content_height(640);
  // A readable width where it stands as a dialog; a phone's sheet still spans its screen.
  set_propagate_natural_width(true);
  set_max_content_width(kSheetContentWidth);
  // Last, since building reads the model and the language and uses the scroll adjustment.
  rebuild();
}

// Queued steps and picker answers hold a weak pointer to this flag and test it before they touch
// the sheet, which is how they learn that it is gone.
LiquiditySettingsSheet::~LiquiditySettingsSheet() { *open_ = false; }

// Without a picker a tap on a swatch does nothing. An answer without a colour leaves the setting
// as it was, and a chosen one goes through later(), so the swatches are redrawn from the model.
void LiquiditySettingsSheet::pick(Argb initial, const std::string& title,
                                  std::function<void(Argb)> chosen) {
  if (!pick_) return;
  // A colour that comes back after the sheet closed is ignored.
  pick_(*this, title, initial,
        [this, open = std::weak_ptr<bool>(open_), chosen](std::optional<Argb> c) {
          const auto alive = open.lock();
          if (alive && *alive && c) later([chosen, colour = *c] { chosen(colour); });
        });
}

// Waiting for an idle turn lets the calling handler return before its own control is destroyed.
// Two quick changes queue two steps, and the second edits the model as the first left it, so
// neither overwrites the other.
void LiquiditySettingsSheet::later(std::function<void()> step) {
  Glib::signal_idle().connect_once([this, open = std::weak_ptr<bool>(open_), step] {
    const auto alive = open.lock();
    if (!alive || !*alive) return;
    // The step comes first, because the rebuild reads what it changed.
    step();
    rebuild();
  });
}

void LiquiditySettingsSheet::rebuild() {
  // The control that had the focus keeps it in the new controls, so the keyboard does not
  // lose its place with every change.
  std::string focused;
  // Read before the old content goes, as the adjustment follows the content.
  const double scrolled = get_vadjustment()->get_value();
  if (content_) {
    auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
    auto* focus = window ? window->get_focus() : nullptr;
    // Only a focus inside this sheet is remembered, and only on a control whose name has the
    // sheet's prefix. The name is the link between old and new controls, so it must stay the same
    // from one build to the next.
    if (focus && focus->is_ancestor(*content_) && focus->get_name().find("liquidity-") == 0)
      focused = focus->get_name();
    // The old box leaves the scrolled window before the assignment below destroys it. On the first
    // build there is nothing to remove.
    common::ui::removeScrolled(*this);
  }
  content_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  auto& box = *content_;
  box.set_margin_start(20), box.set_margin_end(20), box.set_margin_bottom(20);
  box.set_margin_top(12);
  // For use during this build only: handlers run after it, so they capture the single values they
  // need instead of this reference.
  const auto& s = model_.copy();
  const auto t = [this](const TextRow& row) { return std::string(row.form(language_)); };
  // Every change lands after the handler that asked for it, since it rebuilds the controls.
  const auto change = [this](std::function<void(LiquiditySettings&)> edit) {
    // The edit receives the settings as they are when the step runs, not as they were when the
    // control was touched.
    later([this, edit] { model_.edit(edit); });
  };

  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup("<b>" + Glib::Markup::escape_text(t(lt::kSheetTitle)) + "</b>");
  title->set_halign(Gtk::ALIGN_START);
  box.pack_start(*title, Gtk::PACK_SHRINK);

  const auto switchRow = [&](const TextRow& text, const char* key, bool on,
                             std::function<void(bool)> set) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* label = Gtk::make_managed<Gtk::Label>(t(text));
    label->set_halign(Gtk::ALIGN_START);
    auto* sw = Gtk::make_managed<Gtk::Switch>();
    sw->set_name(key);
    sw->get_accessible()->set_name(t(text));
    sw->set_active(on);
    // Connected after set_active, so that setting the initial state is not taken for a change. In
    // the other order a switch that is on would queue an edit while being built, that edit would
    // rebuild the sheet, and so on without end.
    sw->property_active().signal_changed().connect([sw, set] { set(sw->get_active()); });
    row->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
    row->pack_end(*sw, Gtk::PACK_SHRINK);
    box.pack_start(*row, Gtk::PACK_SHRINK);
  };
  switchRow(lt::kHeatmapSwitch, "liquidity-heatmap-switch", s.heatmap,
            [change](bool v) { change([v](auto& x) { x.heatmap = v; }); });
  switchRow(lt::kLadderSwitch, "liquidity-ladder-switch", s.ladder,
            [change](bool v) { change([v](auto& x) { x.ladder = v; }); });
  box.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  segmented(box, t(lt::kRange), "liquidity-range", {{"±1%", 1}, {"±2%", 2}, {"±5%", 5}}, s.range,
            [change](double v) { change([v](auto& x) { x.range = v; }); });
  // The labels come from the model, while the values stay 1, 2 and 5. Label and value are paired
  // by position, so three labels are needed in this order.
  const auto bands = model_.bandLabels();
  segmented(box, t(lt::kBand), "liquidity-band", {{bands[0], 1}, {bands[1], 2}, {bands[2], 5}},
            s.band, [change](double v) { change([v](auto& x) { x.band = int(v); }); });
  // Zero is the choice that hides nothing; the loop adds 1, 2 and 3, with the number placed
  // between the two text parts.
  std::vector<Segment> levels{{t(lt::kShowAll), 0}};
  for (int m : {1, 2, 3})
    levels.push_back({t(lt::kBelow) + std::to_string(m) + t(lt::kTypical), double(m)});
  segmented(box, t(lt::kHideThin), "liquidity-min-level", levels, s.minLevel,
            [change](double v) { change([v](auto& x) { x.minLevel = v; }); });
  // Stored as a fraction and shown as a percentage. A stored 0.5 equals none of the four, so no
  // segment is marked as current.
  segmented(box, t(lt::kOpacity), "liquidity-opacity",
            {{"40%", 0.4}, {"60%", 0.6}, {"80%", 0.8}, {"100%", 1.0}}, s.opacity,
            [change](double v) { change([v](auto& x) { x.opacity = v; }); });

  auto* clipRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* clipLabel = Gtk::make_managed<Gtk::Label>(t(lt::kClip));
  // Rounded to a whole number for display, so 2.6 reads "3%".
  auto* clipValue = Gtk::make_managed<Gtk::Label>(std::to_string(int(std::lround(s.clip))) + "%");
  clipValue->set_name("liquidity-clip-value");
  clipRow->pack_start(*clipLabel, Gtk::PACK_SHRINK);
  clipRow->pack_end(*clipValue, Gtk::PACK_SHRINK);
  box.pack_start(*clipRow, Gtk::PACK_SHRINK);
  auto* slider = Gtk::make_managed<Gtk::Scale>(Gtk::ORIENTATION_HORIZONTAL);
  slider->set_name("liquidity-clip");
  slider->set_range(1, 5);
  slider->set_increments(1, 1);
  slider->set_digits(0);
  slider->set_round_digits(0);
  slider->set_draw_value(false);
  slider->get_accessible()->set_name(t(lt::kClip));
  for (int v = 1; v <= 5; ++v) slider->add_mark(v, Gtk::POS_BOTTOM, "");
  // Set before the handler is connected, for the same reason as with the switches.
  slider->set_value(s.clip);
  slider->signal_value_changed().connect([slider, change, clip = s.clip] {
    // Brought to a whole step within the slider's range: 3.4 becomes 3. If that is the value this
    // build started from, nothing is queued, so small movements within one step do not rebuild the
    // sheet.
    const double v = std::clamp(std::round(slider->get_value()), 1.0, 5.0);
    if (v != clip) change([v](auto& x) { x.clip = v; });
  });
  box.pack_start(*slider, Gtk::PACK_SHRINK);
  auto* explanation = Gtk::make_managed<Gtk::Label>(model_.clipExplanation());
  explanation->set_name("liquidity-clip-explanation");
  explanation->set_line_wrap(true);
  explanation->set_xalign(0);
  box.pack_start(*explanation, Gtk::PACK_SHRINK);
  box.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  auto* coloursLabel = Gtk::make_managed<Gtk::Label>(t(lt::kColours));
  coloursLabel->set_halign(Gtk::ALIGN_START);
  box.pack_start(*coloursLabel, Gtk::PACK_SHRINK);
  auto* chips = Gtk::make_managed<Gtk::FlowBox>();
  chips->set_selection_mode(Gtk::SELECTION_NONE);
  // Paired by position with liquidityScaleNames(): both lists need the same order, and a sixth
  // name would need a sixth text here.
  const TextRow* chipTexts[] = {&lt::kScaleGlow, &lt::kScaleHeat, &lt::kScaleOcean, &lt::kScaleMono,
                                &lt::kScaleCustom};
  const auto& names = liquidityScaleNames();
  Gtk::RadioButton::Group scales;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* chip = Gtk::make_managed<Gtk::RadioButton>(scales, t(*chipTexts[i]));
    common::ui::styleAsSegment(*chip);
    chip->set_name("liquidity-scale-" + names[i]);
    if (s.scale == names[i]) chip->set_active(true);
    chip->signal_toggled().connect([this, chip, name = names[i]] {
      // A radio group signals the chip that goes off as well as the one that goes on, and only the
      // latter may choose a scale. This matters while building too: the first chip of a group
      // starts active, and activating a later one runs the first one's handler, which finds its
      // chip off and does nothing.
      if (chip->get_active()) later([this, name] { model_.chooseScale(name); });
    });
    chips->add(*chip);
  }
  box.pack_start(*chips, Gtk::PACK_SHRINK);

  // Copied into the draw handler below, which runs long after this function has returned.
  const auto stops = liquidityPalette(s);
  auto* preview = Gtk::make_managed<Gtk::DrawingArea>();
  preview->set_name("liquidity-scale-preview");
  preview->set_size_request(-1, 12);
  preview->signal_draw().connect([preview, stops](const Cairo::RefPtr<Cairo::Context>& cr) {
    const double w = preview->get_allocated_width(), h = preview->get_allocated_height();
    auto gradient = Cairo::LinearGradient::create(0, 0, w, 0);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const Argb c = stops[i];
      // Stops are spread evenly from 0 to 1: five of them sit at 0, 0.25, 0.5, 0.75 and 1. A
      // single stop sits at 0, which avoids dividing zero by zero. Alpha is the top byte:
      // 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1.
      gradient->add_color_stop_rgba(stops.size() > 1 ? double(i) / double(stops.size() - 1) : 0,
                                    ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                    (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0);
    }
    const double r = 3;
    // A rounded bar: four quarter circles, clockwise from the top right corner, with the straight
    // edges drawn by cairo between one arc's end and the next one's start.
    cr->begin_new_sub_path();
    cr->arc(w - r, r, r, -M_PI / 2, 0);
    cr->arc(w - r, h - r, r, 0, M_PI / 2);
    cr->arc(r, h - r, r, M_PI / 2, M_PI);
    cr->arc(r, r, r, M_PI, 3 * M_PI / 2);
    cr->close_path();
    cr->set_source(gradient);
    cr->fill();
    // True ends the handling of this draw signal here.
    return true;
  });
  box.pack_start(*preview, Gtk::PACK_SHRINK);
  auto* ends = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  ends->pack_start(*Gtk::make_managed<Gtk::Label>(t(lt::kThin)), Gtk::PACK_SHRINK);
  ends->pack_end(*Gtk::make_managed<Gtk::Label>(t(lt::kHeavy)), Gtk::PACK_SHRINK);
  box.pack_start(*ends, Gtk::PACK_SHRINK);

  if (model_.customStopsShown()) {
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      // The spoken number counts from 1 and the widget name from 0, so the first stop is colour 1
      // but "liquidity-custom-0".
      const std::string tip = t(lt::kEditColour) + std::to_string(i + 1);
      row->pack_start(*swatch(stops[i], "liquidity-custom-" + std::to_string(i), tip,
                              [this, i, c = stops[i], tip] {
                                pick(c, tip,
                                     [this, i](Argb chosen) { model_.editStop(i, chosen); });
                              }),
                      Gtk::PACK_SHRINK);
    }
    const auto iconButton = [&](const char* icon, const char* key, const TextRow& tip,
                                std::function<void()> act) {
      auto* b = Gtk::make_managed<Gtk::Button>();
      b->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
      b->set_name(key);
      b->set_tooltip_text(t(tip));
      b->get_accessible()->set_name(t(tip));
      // The action is captured by value, as the click comes after the helper and its arguments are
      // gone.
      b->signal_clicked().connect([this, act] { later(act); });
      row->pack_start(*b, Gtk::PACK_SHRINK);
    };
    // Both limits are asked again at each rebuild, so a button disappears as soon as the last
    // change has used up its room.
    if (model_.canAddColour())
      iconButton("list-add-symbolic", "liquidity-add-colour", lt::kAddColour,
                 [this] { model_.addColour(); });
    if (model_.canRemoveColour())
      iconButton("list-remove-symbolic", "liquidity-remove-colour", lt::kRemoveColour,
                 [this] { model_.removeColour(); });
    box.pack_start(*row, Gtk::PACK_SHRINK);
  }

  auto* sides = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  // The flag picks the setter when the colour arrives; the picker itself starts from the colour
  // shown in this build.
  const auto sideSwatch = [&](Argb colour, const char* key, const TextRow& text, bool bid) {
    sides->pack_start(*swatch(colour, key, t(text),
                              [this, colour, bid, tip = t(text)] {
                                pick(colour, tip, [this, bid](Argb chosen) {
                                  bid ? model_.setBidColour(chosen) : model_.setAskColour(chosen);
                                });
                              }),
                      Gtk::PACK_SHRINK);
    sides->pack_start(*Gtk::make_managed<Gtk::Label>(t(text)), Gtk::PACK_SHRINK);
  };
  sideSwatch(s.bid, "liquidity-bid-colour", lt::kBidColour, true);
  sideSwatch(s.ask, "liquidity-ask-colour", lt::kAskColour, false);
  box.pack_start(*sides, Gtk::PACK_SHRINK);
  box.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

  const auto check = [&](const TextRow& text, const char* key, bool on,
                         std::function<void(bool)> set) {
    auto* c = Gtk::make_managed<Gtk::CheckButton>(t(text));
    if (key) c->set_name(key);
    // As with the switches, the state is set before the handler is connected.
    c->set_active(on);
    // An undetermined box counts as on.
    c->signal_toggled().connect([c, set] { set(c->get_active() || c->get_inconsistent()); });
    box.pack_start(*c, Gtk::PACK_SHRINK);
  };
  check(lt::kBidsCheck, "liquidity-bids", s.bids,
        [change](bool v) { change([v](auto& x) { x.bids = v; }); });
  check(lt::kAsksCheck, "liquidity-asks", s.asks,
        [change](bool v) { change([v](auto& x) { x.asks = v; }); });
  check(lt::kPulledCheck, "liquidity-pulled", s.pulled,
        [change](bool v) { change([v](auto& x) { x.pulled = v; }); });
  // The model decides at each rebuild whether this row exists, so it can come and go with the
  // other settings.
  if (model_.pulledMultipleShown()) {
    std::vector<Segment> multiples;
    for (int m : {3, 5, 10}) multiples.push_back({std::to_string(m) + t(lt::kTypical), double(m)});
    segmented(box, t(lt::kPulledHeld), "liquidity-pulled-multiple", multiples, s.pulledMultiple,
              [change](double v) { change([v](auto& x) { x.pulledMultiple = v; }); });
  }

  auto* info = Gtk::make_managed<Gtk::Label>(t(lt::kInformation));
  info->set_line_wrap(true);
  info->set_xalign(0);
  info->get_style_context()->add_class("dim-label");
  box.pack_start(*info, Gtk::PACK_SHRINK);

  auto* buttons = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  buttons->set_homogeneous(true);
  auto* reset = Gtk::make_managed<Gtk::Button>(t(lt::kReset));
  reset->set_name("liquidity-reset");
  // Goes through the queue like an edit, so the rebuilt controls show the values after the reset.
  reset->signal_clicked().connect([this] { later([this] { model_.reset(); }); });
  auto* done = Gtk::make_managed<Gtk::Button>(t(lt::kDone));
  done->set_name("liquidity-done");
  done->get_style_context()->add_class("suggested-action");
  // After the changes still queued, so a quick Done carries them.
  done->signal_clicked().connect([this] {
    // done_ is read when this runs, not when the button was built, so a callback installed later
    // with setDone() is the one called.
    Glib::signal_idle().connect_once([this, open = std::weak_ptr<bool>(open_)] {
      const auto alive = open.lock();
      if (alive && *alive && done_) done_();
    });
  });
  buttons->pack_start(*reset, Gtk::PACK_EXPAND_WIDGET);
  buttons->pack_start(*done, Gtk::PACK_EXPAND_WIDGET);
  box.pack_start(*buttons, Gtk::PACK_SHRINK);

  // Tab moves the view along with the focus.
  box.set_focus_vadjustment(get_vadjustment());
  common::ui::addScrolled(*this, box);
  show_all();
  // The control may not exist any more, as with the remove button once no further colour can go;
  // the focus is then left alone.
  if (auto* control = focused.empty() ? nullptr : common::ui::findNamedWidget(box, focused)) {
    control->grab_focus();
    // Back to where the view was once the new controls have their places.
    Glib::signal_idle().connect_once([this, open = std::weak_ptr<bool>(open_), scrolled] {
      const auto alive = open.lock();
      if (alive && *alive) get_vadjustment()->set_value(scrolled);
    });
  }
}

void openLiquiditySettingsSheet(common::ui::ModalHost& modals, LiquiditySettingsPtr current,
                                std::optional<double> bucket, texts::Language language,
                                common::ui::ColourPicker pick,
                                std::function<void(LiquiditySettingsPtr)> finished) {
  // Shared by the Done handler, which fills it, and the closing callback, which reads it after the
  // sheet has been handed away.
  auto result = std::make_shared<LiquiditySettingsPtr>();
  // Created without a Done callback, because that callback needs the pointer to the finished
  // sheet.
  auto sheet = std::make_unique<LiquiditySettingsSheet>(std::move(current), bucket, language,
                                                        std::move(pick), nullptr);
  // Stays valid after the move into the modal host: ownership changes hands, the sheet keeps its
  // address. The host is captured by reference below and so must outlive the sheet.
  auto* raw = sheet.get();
  // Done closes with a result; the sheet is still alive then, so its copy is taken first.
  auto doneButton = [&modals, raw, result] {
    *result = raw->model().result();
    modals.close(std::string("done"));
  };
  raw->setDone(doneButton);
  modals.present(common::ui::ModalKind::BottomSheet, std::move(sheet),
                 [result, finished](std::optional<std::string> closed) {
                   // Settings are passed on only if the sheet closed with a value and Done had
                   // filled the result; a dismissed sheet yields null.
                   if (finished) finished(closed && *result ? *result : nullptr);
                 });
}

void openChartLiquiditySheet(common::ui::ModalHost& modals,
                             const std::shared_ptr<MyChartState>& state, texts::Language language,
                             common::ui::ColourPicker pick, std::function<void()> closed) {
  // Stays empty when the chart has no depth stream; the sheet opens all the same.
  std::optional<double> bucket;
  if (state->liquidity().depthStream)
    bucket = state->liquidity().depthStream->liquidity().bucketSize();
  // Only a weak pointer to the chart is kept, so an open sheet does not prolong the chart's life.
  openLiquiditySettingsSheet(modals, state->liquidity().liquiditySettings, bucket, language,
                             std::move(pick),
                             [weak = std::weak_ptr<MyChartState>(state),
                              closed = std::move(closed)](LiquiditySettingsPtr s) {
                               // Nothing is stored if the chart has been destroyed or unmounted
                               // meanwhile, or if the sheet was dismissed and s is null. The
                               // closed callback runs in all these cases.
                               const auto chart = weak.lock();
                               if (chart && chart->mounted() && s)
                                 storeLiquiditySettings(*chart, s);
                               if (closed) closed();
                             });
}

}  // namespace chart::ui
