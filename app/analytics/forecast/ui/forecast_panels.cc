/*
 * Builds the widgets that forecast panels are assembled from, and turns packed ARGB colours into
 * the forms CSS and Pango take. ForecastText keeps one Pango layout and uses it both to answer the
 * toolkit's size requests and to paint, while the measured sizes go into a table shared by its
 * instances and keyed by font, width and text. The theme is read from a widget's style, with fixed
 * light or dark fallbacks, and handed to the builders. The builders return managed widgets, so the
 * caller has to put each into a container that will own it.
 */
#include "analytics/forecast/ui/forecast_panels.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "common/colors/chart_color_preferences.h"
#include "common/states/text_size_state.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/shell/app_style.h"

namespace forecast::ui {
namespace {

// Reads a named colour from the widget's style and packs it with alpha in the top byte. Channels
// arrive as 0 to 1 and are rounded, so 0.5 gives 127.5 and then 128 (0x80). A name the style does
// not define yields `fallback`.
Argb lookup(Gtk::Widget& widget, const char* name, Argb fallback) {
  Gdk::RGBA colour;
  if (!widget.get_style_context()->lookup_color(name, colour)) return fallback;
  const auto channel = [](double v) { return static_cast<Argb>(std::lround(v * 255)) & 0xFF; };
  return channel(colour.get_alpha()) << 24 | channel(colour.get_red()) << 16 |
         channel(colour.get_green()) << 8 | channel(colour.get_blue());
}

// The provider is added to this widget's own style context, which its children do not inherit, so
// a "*" rule here styles this widget alone.
void setCss(Gtk::Widget& widget, const std::string& css) {
  auto provider = Gtk::CssProvider::create();
  provider->load_from_data(css);
  widget.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Sizes of texts by font, width and text; cleared when it grows past its bound.
std::unordered_map<std::string, std::pair<int, int>>& measuredTexts() {
  // The bound is checked before the table is handed out, so an entry added by the caller stays
  // until a later call. The table can reach 20,001 entries and is then emptied at the next call,
  // which invalidates iterators kept from an earlier one.
  static std::unordered_map<std::string, std::pair<int, int>> sizes;
  if (sizes.size() > 20'000) sizes.clear();
  return sizes;
}

}  // namespace

// Without a window of its own the widget draws on its parent's. The accessible name is set once,
// which is enough because the text has no setter.
ForecastText::ForecastText(std::string text, Argb colour, int weight, double pixels, int maxChars)
    : Glib::ObjectBase("VantyrForecastText"),
      text_(std::move(text)),
      colour_(colour),
      weight_(weight),
      pixels_(pixels),
      maxChars_(maxChars) {
  set_has_window(false);
  auto accessible = get_accessible();
  accessible->set_role(Atk::ROLE_LABEL);
  accessible->set_name(text_);
}

// Makes the layout on first use and keeps it until on_style_updated() drops it. fontKey_ is filled
// in the same step, so it may be read only after a call to this method.
Glib::RefPtr<Pango::Layout> ForecastText::layout() const {
  if (layout_) return layout_;
  auto* self = const_cast<ForecastText*>(this);
  layout_ = self->create_pango_layout(text_);
  Pango::FontDescription font = self->get_style_context()->get_font();
  // Pango counts in 1/1024 units: 14 pixels become 14336. At 0 or below, the size from the style
  // stays.
  if (pixels_ > 0) font.set_absolute_size(pixels_ * PANGO_SCALE);
  font.set_weight(static_cast<Pango::Weight>(weight_));
  layout_->set_font_description(font);
  layout_->set_wrap(Pango::WRAP_WORD_CHAR);
  fontKey_ = font.to_string();
  return layout_;
}

// Returns height first, then width, the reverse of get_pixel_size().
std::pair<int, int> ForecastText::measure(int width) const {
  auto shaped = layout();
  std::string key = fontKey_ + '|' + std::to_string(width) + '|' + text_;
  auto& sizes = measuredTexts();
  // A hit returns without touching the layout, whose width then still belongs to some earlier
  // measurement; on_draw() therefore sets the width itself.
  if (const auto it = sizes.find(key); it != sizes.end()) return it->second;
  // A width of -1 turns wrapping off. Zero is raised to one pixel so that it still wraps.
  shaped->set_width(width < 0 ? -1 : std::max(1, width) * PANGO_SCALE);
  int w = 0;
  int h = 0;
  shaped->get_pixel_size(w, h);
  sizes.emplace(std::move(key), std::make_pair(h, w));
  return {h, w};
}

Gtk::SizeRequestMode ForecastText::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
}

void ForecastText::get_preferred_width_vfunc(int& minimum, int& natural) const {
  const int whole = measure(-1).second;
  natural = whole;
  if (maxChars_ > 0) {
    // A style font's size is in points, turned into pixels at 96 dpi: 10.5 points give 14. With
    // `maxChars` 110 the natural width is then capped at 110 * 14 * 0.55 = 847 pixels.
    const double size = pixels_ > 0 ? pixels_
                                    : layout()->get_font_description().get_size() /
                                          static_cast<double>(PANGO_SCALE) * 4 / 3;
    natural = std::min(whole, static_cast<int>(maxChars_ * size * 0.55));
  }
  // Wraps down to a few words a line, as a wrapped label does.
  minimum = std::min(natural, 120);
}

// Minimum and natural are equal: the text needs exactly the height of its wrapped lines.
void ForecastText::get_preferred_height_for_width_vfunc(int width, int& minimum,
                                                        int& natural) const {
  minimum = natural = measure(width).first;
}

// Asked without a width, the height is the one at the natural width, which may already wrap when
// `maxChars` caps it.
void ForecastText::get_preferred_height_vfunc(int& minimum, int& natural) const {
  int least = 0;
  int wide = 0;
  get_preferred_width_vfunc(least, wide);
  get_preferred_height_for_width_vfunc(wide, minimum, natural);
}

void ForecastText::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
  get_preferred_width_vfunc(minimum, natural);
}

// Wraps at the allocated width and paints opaque: the alpha byte of the colour is ignored.
bool ForecastText::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  auto shaped = layout();
  shaped->set_width(std::max(1, get_allocated_width()) * PANGO_SCALE);
  cr->set_source_rgba(((colour_ >> 16) & 0xFF) / 255.0, ((colour_ >> 8) & 0xFF) / 255.0,
                      (colour_ & 0xFF) / 255.0, 1);
  cr->move_to(0, 0);
  shaped->show_in_cairo_context(cr);
  return true;
}

// The next layout() call picks up the new font. The shared sizes can stay, since their keys begin
// with the font, but the widget must be measured again.
void ForecastText::on_style_updated() {
  Gtk::Widget::on_style_updated();
  layout_.reset();
  queue_resize();
}

// `dark` is set first because it chooses between the two fallbacks of each colour the style does
// not name.
ForecastTheme forecastThemeOf(Gtk::Widget& widget) {
  ForecastTheme theme;
  theme.colors = common::currentColorSet();
  theme.dark = common::ui::toolkitDrawsDark();
  theme.text = lookup(widget, "vantyr_text", theme.dark ? 0xFFE2E6E8 : 0xFF1F2326);
  theme.mutedText = lookup(widget, "vantyr_text_muted", theme.dark ? 0xFF9AA4A9 : 0xFF5F6B72);
  theme.primary = lookup(widget, "vantyr_primary", theme.dark ? 0xFF00BCD4 : 0xFF00796B);
  theme.outline = lookup(widget, "vantyr_outline", theme.dark ? 0xFF3C4449 : 0xFFC4CBCF);
  return theme;
}

// A widget not yet in a window, or in one not yet given a size, is scaled as if the window were
// 1280 by 720.
double forecastTextScale(common::ui::AppScope& scope, Gtk::Widget& widget) {
  auto* top = widget.get_toplevel();
  const bool placed = top && top->get_is_toplevel() && top->get_allocated_width() > 1;
  const double width = placed ? top->get_allocated_width() : 1280;
  const double height = placed ? top->get_allocated_height() : 720;
  return common::appTextScale(scope.states.textSize.size(), width, height,
                              common::ui::AppStyle::systemTextScale());
}

// Drops the alpha byte: 0xFF00796B becomes "#00796b".
std::string colourText(Argb colour) {
  return fmt::format("#{:02x}{:02x}{:02x}", (colour >> 16) & 0xFF, (colour >> 8) & 0xFF,
                     colour & 0xFF);
}

void styleLabel(Gtk::Label& label, Argb colour, int weight, double pixels) {
  Pango::AttrList attributes;
  const auto channel = [colour](int shift) {
    // Pango takes 16-bit channels; multiplying by 257 maps 0xFF to 0xFFFF and 0x80 to 0x8080, so
    // full intensity stays full.
    return static_cast<guint16>(((colour >> shift) & 0xFF) * 257);
  };
  auto foreground = Pango::Attribute::create_attr_foreground(channel(16), channel(8), channel(0));
  attributes.insert(foreground);
  auto bold = Pango::Attribute::create_attr_weight(static_cast<Pango::Weight>(weight));
  attributes.insert(bold);
  if (pixels > 0) {
    auto size = Pango::Attribute::create_attr_size_absolute(static_cast<int>(pixels * PANGO_SCALE));
    attributes.insert(size);
  }
  label.set_attributes(attributes);
}

// Alpha is written as a fraction to three places: 0x80 becomes 0.502.
std::string colourCss(Argb colour) {
  return fmt::format("rgba({},{},{},{:.3f})", (colour >> 16) & 0xFF, (colour >> 8) & 0xFF,
                     colour & 0xFF, ((colour >> 24) & 0xFF) / 255.0);
}

// `caution` picks both the colour and the icon. Text, border (30 % opacity) and background (6 %)
// all come from that one colour, and the text's natural width is capped at 110 characters.
Gtk::Widget* forecastNoteBox(const std::string& text, const std::string& key, bool caution,
                             const ForecastTheme& theme) {
  const Argb colour = caution ? forecastCautionColor(theme) : forecastMutedTextColor(theme);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  box->set_name(key);
  setCss(*box,
         fmt::format("* {{ background-color: {}; border: 1px solid {}; border-radius: 6px; "
                     "padding: 8px; }}",
                     colourCss(withOpacity(colour, 0.06)), colourCss(withOpacity(colour, 0.30))));
  auto* icon = Gtk::make_managed<Gtk::Image>(
      caution ? "dialog-warning-symbolic" : "dialog-information-symbolic", Gtk::ICON_SIZE_BUTTON);
  icon->set_valign(Gtk::ALIGN_START);
  common::ui::markDecorative(*icon);  // the note's text says it
  box->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<ForecastText>(text, colour, 400, 0, 110);
  label->set_name(key + ":text");
  box->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  return box;
}

Gtk::Widget* guardedExpansionSection(const std::string& key, const std::string& storageKey,
                                     const std::string& title, const std::string& subtitle,
                                     const std::string& icon, Gtk::Widget& body,
                                     ForecastViewMemory& memory, std::optional<Argb> iconColour) {
  // Only a remembered true opens it; anything else reads as closed.
  auto [entry, fresh] = memory.expanded.try_emplace(storageKey, false);
  auto* expander = Gtk::make_managed<Gtk::Expander>();
  expander->set_name(key);
  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* image = Gtk::make_managed<Gtk::Image>(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_name(key + ":icon");
  if (iconColour) setCss(*image, fmt::format("* {{ color: {}; }}", colourCss(*iconColour)));
  head->pack_start(*image, Gtk::PACK_SHRINK);
  auto* titles = Gtk::make_managed<Gtk::Label>();
  // Title and subtitle are escaped because the label parses markup; a bare "&" or "<" in them
  // would break it.
  titles->set_markup(
      "<b>" + Glib::Markup::escape_text(title) + "</b>" +
      (subtitle.empty() ? std::string() : "  " + std::string(Glib::Markup::escape_text(subtitle))));
  titles->set_xalign(0);
  titles->set_line_wrap(true);
  head->pack_start(*titles, Gtk::PACK_SHRINK);
  expander->set_label_widget(*head);
  expander->get_accessible()->set_name(title);
  expander->add(body);
  // Set before the handler is connected, so restoring the state does not count as a change.
  expander->set_expanded(entry->second);
  // The handler keeps a pointer to the map, so `memory` must outlive the section. It looks the
  // entry up by its own copy of the key at each change.
  auto* remembered = &memory.expanded;
  expander->property_expanded().signal_changed().connect(
      [remembered, storageKey, expander] { (*remembered)[storageKey] = expander->get_expanded(); });
  return expander;
}

// With an accent, the title takes it in full and the border at half opacity; without one they take
// the theme's primary and outline colours. The icon is not given either colour.
Gtk::Widget* buildForecastPanel(const std::string& key, const std::string& title,
                                const std::string& icon, Gtk::Widget& content,
                                const ForecastTheme& theme, double titleSize,
                                std::optional<Argb> accent) {
  const Argb colour = accent.value_or(theme.primary);
  const Argb border = accent ? withOpacity(*accent, 0.5) : theme.outline;
  auto* panel = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  panel->set_name("forecast-panel:" + key);
  setCss(*panel, fmt::format("* {{ border: 1px solid {}; border-radius: 8px; padding: 8px; }}",
                             colourCss(border)));
  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* image = Gtk::make_managed<Gtk::Image>(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(18);
  head->pack_start(*image, Gtk::PACK_SHRINK);
  auto* label = Gtk::make_managed<ForecastText>(title, colour, 600, titleSize);
  head->pack_start(*label, Gtk::PACK_EXPAND_WIDGET);
  panel->pack_start(*head, Gtk::PACK_SHRINK);
  panel->pack_start(content, Gtk::PACK_SHRINK);
  return panel;
}

}  // namespace forecast::ui
