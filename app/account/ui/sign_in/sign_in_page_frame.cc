/*
 * Assembles a sign-in page from a design: a top bar, the elements placed around the caller's form,
 * and a plain, split or full-picture layout. The constructor builds each element once into a slot
 * box; layOut then makes a new widget tree around the slots and the form, and detachParts takes
 * both out again before a tree is dropped. Colours and radii go through one stylesheet provider
 * that applyTheme reloads and styleWidgets attaches widget by widget. A width crossing the split
 * limit, a change of brightness or some restyles lead to a new layout. The form belongs to the
 * caller and can outlive the page.
 */
#include "account/ui/sign_in/sign_in_page_frame.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/ui/controls/accessible_names.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/scroll_when_taller.h"

namespace account::ui {
namespace {

constexpr int kColumnWidth = 460;
constexpr int kMinimalColumnWidth = 380;

// Full opacity uses the design's own colour text; anything less becomes an rgba() with two
// decimals, so white at 0.94 gives "rgba(255,255,255,0.94)". The format call ignores the locale,
// which keeps the decimal point that CSS needs.
std::string css(DesignColour colour, double alpha = 1.0) {
  if (alpha >= 1.0) return designColourText(colour);
  return fmt::format("rgba({},{},{},{:.2f})", colour.red, colour.green, colour.blue, alpha);
}

std::string px(double value) { return fmt::format("{:.1f}px", value); }

// Text that does not parse as a colour gives the default DesignColour instead of an error.
DesignColour colourOf(std::string_view hex) {
  return parseDesignColour(nlohmann::json(std::string(hex))).value_or(DesignColour{});
}

bool fullWidthElement(const std::string& key) {
  return key == "google" || key == "remember" || key == "welcome" || key == "server";
}

// A child at most `cap` wide, centred in a wider place.
class CappedWidth : public Gtk::Bin {
 public:
  // The cap limits the child's natural width but not its minimum: with a cap of 460, a child that
  // needs at least 500 still gets 500, because GTK must not allocate below a widget's minimum.
  explicit CappedWidth(int cap) : cap_(cap) {}

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override {
    return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
  }
  void get_preferred_width_vfunc(int& minimum, int& natural) const override {
    minimum = natural = 0;
    if (const auto* child = get_child(); child && child->get_visible()) {
      child->get_preferred_width(minimum, natural);
      natural = std::max(minimum, std::min(natural, cap_));
    }
  }
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override {
    minimum = natural = 0;
    // The height has to be asked for at the width the child will really get. At the full width of
    // a wide page, wrapped text would report too few lines.
    if (const auto* child = get_child(); child && child->get_visible())
      child->get_preferred_height_for_width(std::min(width, cap_), minimum, natural);
  }
  void get_preferred_height_vfunc(int& minimum, int& natural) const override {
    // With no width given, the height is measured at the cap, the widest the child normally
    // becomes.
    get_preferred_height_for_width_vfunc(cap_, minimum, natural);
  }
  void on_size_allocate(Gtk::Allocation& allocation) override {
    set_allocation(allocation);
    auto* child = get_child();
    if (!child || !child->get_visible()) return;
    int minimum = 0, natural = 0;
    child->get_preferred_width(minimum, natural);
    const int width = std::max(minimum, std::min(allocation.get_width(), cap_));
    // Centres the child in what is left over: 1000 px with a cap of 460 puts it 270 px in. The
    // offset stops at 0 when the child's minimum is wider than the place.
    Gtk::Allocation inner(allocation.get_x() + std::max(0, (allocation.get_width() - width) / 2),
                          allocation.get_y(), width, allocation.get_height());
    child->size_allocate(inner);
  }

 private:
  int cap_;
};

// Children at their natural widths in centred lines, a line broken where the next would not fit.
class WrapRow : public Gtk::Container {
 public:
  // A container that draws nothing itself needs no window of its own; its children are placed in
  // the parent window's coordinates, which is why on_size_allocate adds the allocation's x and y.
  WrapRow() { set_has_window(false); }
  ~WrapRow() override {
    while (!children_.empty()) remove(*children_.front());
  }

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override {
    return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
  }
  // The minimum is the widest single child, since every child can have a line to itself. The
  // natural width is the sum, which is everything on one line.
  void get_preferred_width_vfunc(int& minimum, int& natural) const override {
    minimum = natural = 0;
    for (auto* child : shown()) {
      int min = 0, nat = 0;
      child->get_preferred_width(min, nat);
      minimum = std::max(minimum, min);
      natural += nat;
    }
  }
  // Repeats the line breaking that on_size_allocate will do at this width, so the height asked for
  // matches the lines placed. Both go through lines(), and a change to the breaking belongs there.
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override {
    minimum = natural = 0;
    for (const auto& line : lines(width)) minimum += line.height;
    natural = minimum;
  }
  void get_preferred_height_vfunc(int& minimum, int& natural) const override {
    int min = 0, nat = 0;
    get_preferred_width_vfunc(min, nat);
    get_preferred_height_for_width_vfunc(nat, minimum, natural);
  }
  void on_size_allocate(Gtk::Allocation& allocation) override {
    set_allocation(allocation);
    int y = allocation.get_y();
    for (const auto& line : lines(allocation.get_width())) {
      // Each line is centred by itself. Children of 100, 150 and 120 px in a 300 px row make lines
      // of 250 and 120 px, which start 25 and 90 px in.
      int x = allocation.get_x() + std::max(0, (allocation.get_width() - line.width) / 2);
      for (const auto& [child, width] : line.items) {
        Gtk::Allocation place(x, y, width, line.height);
        child->size_allocate(place);
        x += width;
      }
      y += line.height;
    }
  }
  // A container of its own kind must set the parent itself; without it the child would be in the
  // list but never realised or drawn.
  void on_add(Gtk::Widget* child) override {
    children_.push_back(child);
    child->set_parent(*this);
  }
  void on_remove(Gtk::Widget* child) override {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // Visibility is read before unparent, while the child still stands in the row. A hidden child
    // took no room, so removing it needs no new size.
    const bool visible = child->get_visible();
    child->unparent();
    children_.erase(found);
    if (visible) queue_resize();
  }
  void forall_vfunc(gboolean, GtkCallback callback, gpointer data) override {
    // Walks a copy because the callback may remove or destroy the child it is given, which changes
    // children_ through on_remove.
    const auto copy = children_;
    for (auto* child : copy) callback(child->gobj(), data);
  }
  GType child_type_vfunc() const override { return Gtk::Widget::get_type(); }

 private:
  struct Line {
    std::vector<std::pair<Gtk::Widget*, int>> items;
    int width = 0, height = 0;
  };
  std::vector<Gtk::Widget*> shown() const {
    std::vector<Gtk::Widget*> out;
    for (auto* child : children_)
      if (child->get_visible()) out.push_back(child);
    return out;
  }
  std::vector<Line> lines(int width) const {
    std::vector<Line> out;
    for (auto* child : shown()) {
      int min = 0, nat = 0;
      child->get_preferred_width(min, nat);
      // A child gets its natural width, cut down to the row's width but never below its minimum.
      // With a minimum of 80 and a natural width of 300 in a 200 px row it gets 200.
      const int w = std::min(std::max(min, nat), std::max(min, width));
      // A new line starts for the first child and whenever the next one would pass the row's
      // width. A child too wide for the row still gets a line, alone.
      if (out.empty() || (out.back().width + w > width && !out.back().items.empty()))
        out.emplace_back();
      int hmin = 0, hnat = 0;
      child->get_preferred_height_for_width(w, hmin, hnat);
      auto& line = out.back();
      line.items.emplace_back(child, w);
      line.width += w;
      line.height = std::max(line.height, hnat);
    }
    return out;
  }

  std::vector<Gtk::Widget*> children_;
};

// A picture drawn to cover its area (cropped) or fitted inside it, over a fill, under a layer
// of black; nothing until the picture comes.
class PictureArea : public Gtk::DrawingArea {
 public:
  PictureArea(bool cover, int overlay, std::optional<DesignColour> fill, double radius)
      : cover_(cover), overlay_(overlay), fill_(fill), radius_(radius) {}

  // May come long after the widget is first drawn; until then the fill, if there is one, is what
  // shows.
  void setPicture(Glib::RefPtr<Gdk::Pixbuf> picture) {
    picture_ = std::move(picture);
    queue_draw();
  }
  bool hasPicture() const { return static_cast<bool>(picture_); }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double w = get_allocated_width(), h = get_allocated_height();
    if (radius_ > 0) {
      // The radius is held to half the shorter side, as larger corner arcs would overlap. A 140 px
      // high band therefore rounds by at most 70.
      const double r = std::min({radius_, w / 2, h / 2});
      cr->begin_new_sub_path();
      cr->arc(w - r, r, r, -M_PI / 2, 0);
      cr->arc(w - r, h - r, r, 0, M_PI / 2);
      cr->arc(r, h - r, r, M_PI / 2, M_PI);
      cr->arc(r, r, r, M_PI, 3 * M_PI / 2);
      cr->close_path();
      cr->clip();
    }
    if (fill_) {
      cr->set_source_rgb(fill_->red / 255.0, fill_->green / 255.0, fill_->blue / 255.0);
      cr->paint();
    }
    // Without a picture the black layer is skipped too, so a plain fill keeps its exact colour.
    if (!picture_) return true;
    const double pw = picture_->get_width(), ph = picture_->get_height();
    // Covering takes the larger ratio and fitting the smaller. An 800 x 600 picture covering 400 x
    // 140 is scaled by 0.5 to 400 x 300 and loses 80 px above and below; fitted, it would be 140
    // px high.
    const double scale = cover_ ? std::max(w / pw, h / ph) : std::min(w / pw, h / ph);
    cr->save();
    cr->translate((w - pw * scale) / 2, (h - ph * scale) / 2);
    cr->scale(scale, scale);
    Gdk::Cairo::set_source_pixbuf(cr, picture_, 0, 0);
    cr->paint();
    cr->restore();
    if (overlay_ > 0) {
      // The layer's strength is a percentage: 40 paints black at 0.4. It comes after restore, so
      // it covers the whole area and not just the picture's scaled space.
      cr->set_source_rgba(0, 0, 0, overlay_ / 100.0);
      cr->paint();
    }
    return true;
  }

 private:
  bool cover_;
  int overlay_;
  std::optional<DesignColour> fill_;
  double radius_;
  Glib::RefPtr<Gdk::Pixbuf> picture_;
};

// Heights in pixels; any size other than "small" or "large" falls to 64. The wide split panel
// multiplies the result by 1.25, giving 50, 80 or 120.
int logoHeight(const SignInDesign& design) {
  if (design.logoSize == "small") return 40;
  if (design.logoSize == "large") return 96;
  return 64;
}

// Each page's scope class, so one page's theme never reaches another's.
int nextScope() {
  static int scope = 0;
  return ++scope;
}

// One above the application's priority, so the page's rules win over the application stylesheet
// where both set a property.
constexpr guint kStylePriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1;
// Marks a widget with the provider it was last given, so a walk adds it only once.
constexpr const char* kStyledBy = "sign-in-page-style";

// Visits the widget and then everything below it, depth first. The visitor travels through the C
// callback as a plain pointer, which is valid because gtk_container_forall finishes before it
// returns.
template <typename Visit>
void forEachWidget(GtkWidget* widget, Visit& visit) {
  visit(widget);
  // Internal children too: a combo box's button, an entry's parts.
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) { forEachWidget(child, *static_cast<Visit*>(data)); },
        &visit);
}

}  // namespace

// A snapshot of the brightness and colours at the moment of the call. It does not follow later
// changes, so deriveTheme asks again each time.
AppThemeColours currentAppThemeColours() {
  const bool dark = common::ui::toolkitDrawsDark();
  const auto roles = common::ui::themeColourRoles(dark);
  return {.dark = dark,
          .primary = colourOf(roles.primary),
          .onPrimary = colourOf(roles.onPrimary),
          .surface = colourOf(roles.surface),
          .pageBackground = colourOf(roles.background),
          .card = colourOf(roles.surfaceRaised),
          .text = colourOf(roles.text),
          .outline = colourOf(roles.outline)};
}

// The theme is derived in the initialiser list from design_ and args_, which must be initialised
// before it. In the body, the slots come first, then the scope class, then applyTheme, then
// layOut: the sheet names the class, and layOut ends by attaching the provider that applyTheme
// created.
SignInPageFrame::SignInPageFrame(SignInDesign design, SignInPageFrameArgs args)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      design_(std::move(design)),
      args_(std::move(args)),
      theme_(deriveTheme()) {
  set_name("auth_layout_" + std::string(common::authLayoutStored(design_.layout)));
  set_hexpand(true);
  set_vexpand(true);
  // The design's title wins over the caller's. The subtitle has no such fallback, and without one
  // the heading has no second label.
  title_ = signInDesignText(design_, args_.localeTag, "title").value_or(args_.title);
  subtitle_ = signInDesignText(design_, args_.localeTag, "subtitle");
  // Each visible element is built once; a new layout moves its slot.
  for (const auto position : {AuthPosition::Top, AuthPosition::AboveForm, AuthPosition::BelowButton,
                              AuthPosition::Footer}) {
    for (const auto& element : visibleSignInElementsAt(design_, position)) {
      const auto builder = args_.builders.find(element.key);
      // An element the design shows but nobody supplies a builder for, or whose builder returns
      // null, gets no slot and leaves no gap.
      if (builder == args_.builders.end() || !builder->second) continue;
      auto* widget = builder->second(element.style);
      if (!widget) continue;
      auto slot = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
      slot->set_name("auth_element_" + element.key);
      // The top bar is a horizontal row, so even a full-width element is centred there at its
      // natural width.
      const bool full = fullWidthElement(element.key) && position != AuthPosition::Top;
      slot->set_halign(full ? Gtk::ALIGN_FILL : Gtk::ALIGN_CENTER);
      widget->set_halign(full ? Gtk::ALIGN_FILL : Gtk::ALIGN_CENTER);
      slot->pack_start(*widget, Gtk::PACK_SHRINK);
      slot->show();
      slots_.push_back({element, std::move(slot)});
    }
  }
  scopeClass_ = fmt::format("sign-in-theme-{}", nextScope());
  get_style_context()->add_class(scopeClass_);
  applyTheme();
  layOut();
  // The application's brightness may change under the page (the desktop's scheme followed).
  if (auto settings = Gtk::Settings::get_default())
    themeWatch_ =
        settings->property_gtk_application_prefer_dark_theme().signal_changed().connect([this] {
          theme_ = deriveTheme();
          applyTheme();
          relayOutKeepingFocus();
        });
}

// The colours come from the caller's base theme if there is one, otherwise from the application.
// For example, a dark base theme under a light toolkit sets `forced`, and applyTheme then writes
// explicit entry and button colours instead of leaving the toolkit's light ones.
SignInTheme SignInPageFrame::deriveTheme() const {
  const auto app = currentAppThemeColours();
  if (!args_.baseTheme) return deriveSignInTheme(design_, app);
  auto theme = deriveSignInTheme(design_, *args_.baseTheme);
  // In another brightness than the toolkit draws its controls in, the page paints its own text,
  // fields and buttons.
  if (theme.dark != app.dark && !theme.forced) {
    theme.forced = true;
    theme.text = theme.text.value_or(args_.baseTheme->text);
  }
  return theme;
}

// Order matters here. Late picture callbacks are switched off and pending idle work and the
// settings watch are disconnected first, so nothing runs on a half-destroyed page. Then the form
// loses this page's style, and the form and slots leave the tree before it goes.
SignInPageFrame::~SignInPageFrame() {
  *alive_ = false;
  pendingLayout_.disconnect();
  pendingStyle_.disconnect();
  themeWatch_.disconnect();
  unstyleForm();
  detachParts();
}

// A provider added to a GTK 3 style context affects that one widget and not its children, hence
// the walk over the whole page. applyTheme reloads the same provider, so widgets already marked
// pick up new colours without being visited again.
void SignInPageFrame::styleWidgets() {
  auto* provider = GTK_STYLE_PROVIDER(style_->gobj());
  auto visit = [provider](GtkWidget* widget) {
    if (g_object_get_data(G_OBJECT(widget), kStyledBy) == provider) return;
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), provider, kStylePriority);
    g_object_set_data(G_OBJECT(widget), kStyledBy, provider);
  };
  forEachWidget(GTK_WIDGET(gobj()), visit);
}

void SignInPageFrame::unstyleForm() {
  // The form outlives the page (the next page takes it): it keeps no style of this one.
  if (!args_.form) return;
  auto* provider = GTK_STYLE_PROVIDER(style_->gobj());
  auto visit = [provider](GtkWidget* widget) {
    gtk_style_context_remove_provider(gtk_widget_get_style_context(widget), provider);
    // The mark is cleared only while it is still this page's, because the next page may already
    // have styled the form. Left behind, it could equal the address of a later provider and make
    // that page skip the widget.
    if (g_object_get_data(G_OBJECT(widget), kStyledBy) == provider)
      g_object_set_data(G_OBJECT(widget), kStyledBy, nullptr);
  };
  forEachWidget(args_.form->gobj(), visit);
}

// Takes over a new design without rebuilding the elements, if only mode, colours, button style or
// radius differ. The copy gets the current values of those four, so any difference left is
// structural: a new logo, say, returns false with nothing changed, and the caller needs a new
// page.
bool SignInPageFrame::restyle(const SignInDesign& design) {
  auto structure = design;
  structure.mode = design_.mode;
  structure.colours = design_.colours;
  structure.buttonStyle = design_.buttonStyle;
  structure.radius = design_.radius;
  if (!(structure == design_)) return false;
  // The old theme, card state and radius are compared before design_ is overwritten; afterwards
  // there would be nothing left to compare with.
  const SignInTheme before = theme_;
  const bool hadCard = design_.colour(ColourRole::Card).has_value();
  const bool narrowSplit = design_.layout == AuthLayout::Split && !wide_;
  const bool bandRadius = narrowSplit && design.radius != design_.radius;
  design_ = design;
  theme_ = deriveTheme();
  applyTheme();
  // The panel, band and background are painted in the brand and page colours, the band with
  // the radius; a card colour puts the form in a card.
  if (theme_.primary != before.primary || theme_.pageBackground != before.pageBackground ||
      hadCard != design_.colour(ColourRole::Card).has_value() || bandRadius)
    relayOutKeepingFocus();
  return true;
}

// Frees the form and the slots from the current tree. They must leave before it is destroyed,
// because a GTK container destroys the children it still holds, and they could not be packed again
// while they have a parent.
void SignInPageFrame::detachParts() {
  // The form may already stand in the page that replaces this one.
  if (args_.form && args_.form->is_ancestor(*this))
    if (auto* parent = args_.form->get_parent()) parent->remove(*args_.form);
  for (auto& slot : slots_)
    if (auto* parent = slot.box->get_parent()) parent->remove(*slot.box);
}

void SignInPageFrame::applyTheme() {
  const std::string s = "." + scopeClass_;
  const auto& t = theme_;
  const bool full = design_.layout == AuthLayout::FullImage;
  std::string sheet;
  // In the full-picture layout the background area paints the page colour and picture, so the page
  // itself sets no background.
  if (!full) sheet += fmt::format("{} {{ background-color: {}; }}\n", s, css(t.pageBackground));
  if (t.text) {
    sheet += fmt::format("{} label {{ color: {}; }}\n", s, css(*t.text));
  }
  if (t.forced) {
    sheet += fmt::format(
        "{s} entry {{ background-color: {bg}; color: {fg}; }}\n"
        "{s} button {{ color: {fg}; }}\n",
        fmt::arg("s", s), fmt::arg("bg", css(t.surface)), fmt::arg("fg", css(t.onSurface)));
  }
  sheet += fmt::format("{} entry {{ border: 1px solid {}; border-radius: {}; }}\n", s,
                       css(t.outline), px(t.fieldRadius));
  // Over a full picture the form is always in a card, so a design without a card colour falls back
  // to the surface colour. At 0.94 a little of the picture shows through.
  const DesignColour cardColour =
      full ? design_.colour(ColourRole::Card).value_or(t.surface) : t.card;
  sheet +=
      fmt::format("{} .auth-card {{ background-color: {}; border-radius: {}; padding: 24px; }}\n",
                  s, css(cardColour, full ? 0.94 : 1.0), px(t.radius));
  const auto& b = t.submit;
  // Toolkit themes often draw buttons with a gradient, which lies above background-color; it has
  // to be switched off for the design's colour to be seen. The label gets its own rule because a
  // general label colour above would otherwise apply to it.
  sheet += fmt::format(
      "{s} button.suggested-action {{ background-image: none; box-shadow: none; "
      "text-shadow: none; background-color: {bg}; border: {border}; border-radius: {r}; }}\n"
      "{s} button.suggested-action label {{ color: {fg}; }}\n",
      fmt::arg("s", s),
      fmt::arg("bg", b.background ? css(*b.background, b.backgroundAlpha) : "transparent"),
      fmt::arg("border", b.border ? "1px solid " + css(*b.border) : std::string("none")),
      fmt::arg("r", px(t.radius)), fmt::arg("fg", css(b.foreground)));
  if (t.link) {
    sheet += fmt::format("{s} button.link label, {s} button.link:link label {{ color: {c}; }}\n",
                         fmt::arg("s", s), fmt::arg("c", css(*t.link)));
  }
  sheet += fmt::format("{} button.auth-outlined {{ border-radius: {}; }}\n", s, px(t.radius));
  sheet += fmt::format("{} button.auth-text-element {{ padding: 10px 8px; }}\n", s);
  sheet += fmt::format("{} .auth-title {{ color: {}; font-weight: 700; }}\n", s, css(t.title));
  // Over the split panel's colour or picture the heading reads in white or the readable tone.
  const DesignColour onPanel =
      design_.backgroundImage ? DesignColour{255, 255, 255} : readableOnColour(t.primary);
  // Comes after the title rule and names both classes together, so a title inside the panel takes
  // the panel's colour and not the theme's title colour.
  sheet += fmt::format("{s} .auth-panel-text, {s} .auth-panel-text.auth-title {{ color: {c}; }}\n",
                       fmt::arg("s", s), fmt::arg("c", css(onPanel)));
  // Created once and then only reloaded: styled widgets hold this very object, and a second one
  // would leave them with the old colours.
  if (!style_) style_ = Gtk::CssProvider::create();
  try {
    style_->load_from_data(sheet);
  } catch (const Glib::Error&) {
    style_->load_from_data("");  // the page keeps the application's look
  }
}

// A height above 0 marks a logo: its room is reserved at once, and the width follows when the
// picture's proportions are known. With a height of 0 the area takes whatever size its parent
// gives.
Gtk::Widget* SignInPageFrame::picture(const std::string& id, bool cover, int overlay, int height,
                                      const char* name) {
  auto* area = Gtk::make_managed<PictureArea>(cover, overlay, std::nullopt, 0.0);
  area->set_name(name);
  if (height > 0) area->set_size_request(-1, height);
  if (args_.pictures) {
    args_.pictures(
        id, [area, alive = std::weak_ptr<bool>(alive_), height](Glib::RefPtr<Gdk::Pixbuf> pixbuf) {
          auto held = alive.lock();
          if (!held || !*held) return;
          if (!pixbuf) {
            if (height > 0) {  // a logo that did not come leaves nothing
              area->set_no_show_all(true);
              area->hide();
            }
            return;
          }
          if (height > 0) {
            // Keeps the proportions: 300 x 100 at 64 px high becomes 192 wide. 1000 x 100 would be
            // 640 and is cut to 460, where a fitted logo is drawn 46 px high in the same 64 px.
            // The lower limit of 1 avoids a division by zero.
            const int width = static_cast<int>(std::lround(
                height * pixbuf->get_width() / double(std::max(1, pixbuf->get_height()))));
            area->set_size_request(std::min(width, kColumnWidth), height);
          }
          area->setPicture(pixbuf);
        });
  }
  return area;
}

// Made anew for every layout from the stored title and subtitle. Inside the panel it gets the
// extra class that switches its colour to the one readable on the panel.
Gtk::Widget* SignInPageFrame::heading(const char* titleName, const char* subtitleName,
                                      bool inPanel) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  auto* title = Gtk::make_managed<Gtk::Label>(title_);
  title->set_name(titleName);
  title->set_line_wrap(true);
  title->set_justify(Gtk::JUSTIFY_CENTER);
  auto style = title->get_style_context();
  style->add_class("auth-title");
  style->add_class(design_.layout == AuthLayout::Minimal ? "title-2" : "title-1");
  if (inPanel) style->add_class("auth-panel-text");
  box->pack_start(*title, Gtk::PACK_SHRINK);
  if (subtitle_) {
    auto* subtitle = Gtk::make_managed<Gtk::Label>(*subtitle_);
    subtitle->set_name(subtitleName);
    subtitle->set_line_wrap(true);
    subtitle->set_justify(Gtk::JUSTIFY_CENTER);
    subtitle->set_margin_top(inPanel ? 12 : 8);
    if (inPanel) subtitle->get_style_context()->add_class("auth-panel-text");
    box->pack_start(*subtitle, Gtk::PACK_SHRINK);
  }
  return box;
}

// Packs the slots of one position in the design's order. With `wrap`, support, telegram, server
// and legal become a row of two, then the server on its own, then a new row for legal. Without it,
// every slot has its own line.
Gtk::Widget* SignInPageFrame::slotRow(AuthPosition position, bool wrap) {
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  WrapRow* row = nullptr;
  for (auto& slot : slots_) {
    if (slot.element.position != position) continue;
    if (!wrap || fullWidthElement(slot.element.key)) {
      // Forgetting the row makes the next natural-width element open a new one below this element,
      // which keeps the design's order.
      row = nullptr;
      column->pack_start(*slot.box, Gtk::PACK_SHRINK);
      continue;
    }
    // Natural-width elements share a centred row that wraps; a full-width one starts its own.
    if (!row) {
      row = Gtk::make_managed<WrapRow>();
      column->pack_start(*row, Gtk::PACK_SHRINK);
    }
    row->add(*slot.box);
  }
  return column;
}

Gtk::Widget* SignInPageFrame::formBlock(bool withHeading) {
  auto* block = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  block->set_name("sign-in-form-block");
  if (withHeading) {
    // The logo and heading belong to the block except in the wide split layout, where the brand
    // panel shows them instead.
    if (design_.logo) {
      auto* logo = picture(*design_.logo, false, 0, logoHeight(design_), "auth_logo");
      logo->set_halign(Gtk::ALIGN_CENTER);
      logo->set_margin_bottom(16);
      logo->get_accessible()->set_name(args_.companyName);
      logo->get_accessible()->set_role(Atk::ROLE_IMAGE);
      block->pack_start(*logo, Gtk::PACK_SHRINK);
    }
    auto* head = heading("auth_title", "auth_subtitle", false);
    head->set_margin_bottom(18);
    block->pack_start(*head, Gtk::PACK_SHRINK);
  }
  block->pack_start(*slotRow(AuthPosition::AboveForm, false), Gtk::PACK_SHRINK);
  if (args_.form) {
    // GTK refuses to pack a widget that still has a parent. detachParts frees the form only from
    // this page, so one coming from another page must have been taken out of it before.
    args_.form->set_margin_top(12);
    args_.form->set_margin_bottom(8);
    block->pack_start(*args_.form, Gtk::PACK_SHRINK);
  }
  block->pack_start(*slotRow(AuthPosition::BelowButton, true), Gtk::PACK_SHRINK);
  return block;
}

// Throws the old tree away and builds a new one around the kept slots and form. detachParts has to
// run first: removing body_ destroys the managed widgets in it, and whatever they still hold.
void SignInPageFrame::layOut() {
  detachParts();
  if (body_) {
    remove(*body_);
    body_ = nullptr;
  }
  const auto layout = design_.layout;
  const bool minimal = layout == AuthLayout::Minimal;
  const bool full = layout == AuthLayout::FullImage;
  // The minimal layout never has a card and the full-picture layout always has one; the others
  // have one only if the design names a card colour.
  const bool card = !minimal && (full || design_.colour(ColourRole::Card).has_value());

  auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  page->set_name("sign-in-content");

  // The top bar: the way back, then the "top" elements and 16 px.
  auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  top->set_name("sign-in-top");
  if (args_.offersBack) {
    auto* back = Gtk::make_managed<Gtk::Button>();
    back->set_name("sign-in-back");
    back->set_image_from_icon_name("go-previous-symbolic", Gtk::ICON_SIZE_BUTTON);
    back->set_relief(Gtk::RELIEF_NONE);
    common::ui::nameIconButton(*back, args_.backLabel);
    back->signal_clicked().connect([onBack = args_.onBack] {
      if (onBack) onBack();
    });
    top->pack_start(*back, Gtk::PACK_SHRINK);
  }
  auto* topEnd = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  topEnd->set_margin_end(16);
  for (auto& slot : slots_)
    if (slot.element.position == AuthPosition::Top) topEnd->pack_start(*slot.box, Gtk::PACK_SHRINK);
  top->pack_end(*topEnd, Gtk::PACK_SHRINK);
  page->pack_start(*top, Gtk::PACK_SHRINK);

  // The centred column: the band when narrow split, the form block (in a card or not), the
  // footer.
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  column->set_name("sign-in-column");
  if (layout == AuthLayout::Split && !wide_) {
    auto* band = Gtk::make_managed<Gtk::Overlay>();
    band->set_name("auth_band");
    band->set_size_request(-1, 140);
    band->set_margin_bottom(16);
    // The brand colour fills the band at once, so there is something to see while the picture
    // loads or if there is none.
    auto* fill =
        Gtk::make_managed<PictureArea>(true, design_.overlay, theme_.primary, design_.radius);
    band->add(*fill);
    if (design_.backgroundImage) {
      if (args_.pictures)
        args_.pictures(*design_.backgroundImage,
                       [fill, alive = std::weak_ptr<bool>(alive_)](Glib::RefPtr<Gdk::Pixbuf> p) {
                         if (auto held = alive.lock(); held && *held && p) fill->setPicture(p);
                       });
    }
    column->pack_start(*band, Gtk::PACK_SHRINK);
  }
  auto* block = formBlock(!(layout == AuthLayout::Split && wide_));
  if (card) {
    auto* cardBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    cardBox->set_name("auth_card");
    cardBox->get_style_context()->add_class("auth-card");
    cardBox->pack_start(*block, Gtk::PACK_SHRINK);
    column->pack_start(*cardBox, Gtk::PACK_SHRINK);
  } else {
    column->pack_start(*block, Gtk::PACK_SHRINK);
  }
  auto* footer = slotRow(AuthPosition::Footer, true);
  footer->set_name("sign-in-footer");
  footer->set_margin_top(12);
  column->pack_start(*footer, Gtk::PACK_SHRINK);

  // The capped column stands in a padded box that is centred vertically, so a short form sits in
  // the middle of the page.
  auto* capped = Gtk::make_managed<CappedWidth>(minimal ? kMinimalColumnWidth : kColumnWidth);
  capped->add(*column);
  auto* padded = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  padded->set_border_width(24);
  padded->set_valign(Gtk::ALIGN_CENTER);
  padded->pack_start(*capped, Gtk::PACK_SHRINK);
  // A page taller than the window scrolls inside it: the window keeps its size.
  auto* scroll = Gtk::make_managed<common::ui::ScrollWhenTaller>(*padded, "sign-in-scroller");
  scroll->set_hexpand(true);
  scroll->set_vexpand(true);

  if (layout == AuthLayout::Split && wide_) {
    // The brand panel beside the form, five parts to four.
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    // Equal columns turn the spans below into a fixed ratio: at 900 px the panel gets 500 and the
    // form 400.
    grid->set_column_homogeneous(true);
    grid->set_hexpand(true);
    grid->set_vexpand(true);
    auto* panel = Gtk::make_managed<Gtk::Overlay>();
    panel->set_name("auth_panel");
    panel->set_hexpand(true);
    panel->set_vexpand(true);
    auto* fill = Gtk::make_managed<PictureArea>(true, design_.overlay, theme_.primary, 0.0);
    panel->add(*fill);
    if (design_.backgroundImage && args_.pictures) {
      args_.pictures(*design_.backgroundImage,
                     [fill, alive = std::weak_ptr<bool>(alive_)](Glib::RefPtr<Gdk::Pixbuf> p) {
                       if (auto held = alive.lock(); held && *held && p) fill->setPicture(p);
                     });
    }
    auto* brand = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    brand->set_border_width(48);
    brand->set_valign(Gtk::ALIGN_CENTER);
    brand->set_halign(Gtk::ALIGN_CENTER);
    if (design_.logo) {
      // The panel's logo is a quarter larger than the one above a form and keeps the same widget
      // name, as only one of the two exists in any layout.
      auto* logo = picture(*design_.logo, false, 0,
                           static_cast<int>(std::lround(logoHeight(design_) * 1.25)), "auth_logo");
      logo->set_halign(Gtk::ALIGN_CENTER);
      logo->set_margin_bottom(24);
      logo->get_accessible()->set_name(args_.companyName);
      logo->get_accessible()->set_role(Atk::ROLE_IMAGE);
      brand->pack_start(*logo, Gtk::PACK_SHRINK);
    }
    brand->pack_start(*heading("auth_title", "auth_subtitle", true), Gtk::PACK_SHRINK);
    panel->add_overlay(*brand);
    grid->attach(*panel, 0, 0, 5, 1);
    grid->attach(*scroll, 5, 0, 4, 1);
    page->pack_start(*grid, Gtk::PACK_EXPAND_WIDGET);
  } else {
    page->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
  }

  if (full) {
    // The page over the full picture, painted in the page background below it.
    auto* stack = Gtk::make_managed<Gtk::Overlay>();
    stack->set_name("sign-in-stack");
    auto* base = Gtk::make_managed<PictureArea>(true, design_.overlay, theme_.pageBackground, 0.0);
    base->set_name("auth_background");
    stack->add(*base);
    if (design_.backgroundImage && args_.pictures) {
      args_.pictures(*design_.backgroundImage,
                     [base, alive = std::weak_ptr<bool>(alive_)](Glib::RefPtr<Gdk::Pixbuf> p) {
                       if (auto held = alive.lock(); held && *held && p) base->setPicture(p);
                     });
    }
    // The page is an overlay child, so the picture area below decides nothing about its contents
    // and is simply covered by them.
    stack->add_overlay(*page);
    body_ = stack;
  } else {
    body_ = page;
  }
  pack_start(*body_, Gtk::PACK_EXPAND_WIDGET);
  body_->show_all();
  // show_all passes over a widget marked no-show-all. This shows the form itself in either case,
  // without showing children it has hidden.
  if (args_.form) args_.form->show();
  // The tree is full of new widgets that do not have the provider yet, so the walk comes last,
  // when everything is in place.
  styleWidgets();
}

void SignInPageFrame::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  // A widget put into the form later (a notice) takes the page's style on the next turn.
  if (!pendingStyle_.connected())
    pendingStyle_ = Glib::signal_idle().connect(
        [this] {
          styleWidgets();
          return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
  const bool wide =
      design_.layout == AuthLayout::Split && allocation.get_width() >= kWideSplitWidth;
  // Nothing to do while the form of the layout still fits the width, or while a change is already
  // queued.
  if (wide == wide_ || pendingLayout_.connected()) return;
  // Never inside the allocation: the new layout comes on the next turn of the loop.
  pendingLayout_ = Glib::signal_idle().connect([this] {
    // The width is measured again, since the window may have been resized in between. Dragged past
    // the limit and straight back, it causes no new layout.
    const bool now =
        design_.layout == AuthLayout::Split && get_allocated_width() >= kWideSplitWidth;
    if (now != wide_) {
      wide_ = now;
      relayOutKeepingFocus();
    }
    return false;
  });
}

void SignInPageFrame::relayOutKeepingFocus() {
  // An unattached page has no window as its top level; the cast then gives null and no focus is
  // kept.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  Gtk::Widget* held = window ? window->get_focus() : nullptr;
  // Only the page's own controls survive a new layout (its headings are made anew).
  const bool kept = held && held->is_ancestor(*this) &&
                    ((args_.form && (held == args_.form || held->is_ancestor(*args_.form))) ||
                     std::any_of(slots_.begin(), slots_.end(),
                                 [held](const Slot& s) { return held->is_ancestor(*s.box); }));
  layOut();
  // `held` may point to a destroyed widget after layOut, so `kept` is worked out beforehand and
  // tested first. It is true only for a widget inside the form or a slot, which survive.
  if (kept && held->get_realized()) held->grab_focus();
}

std::unique_ptr<SignInPageFrame> buildSignInPageFrame(const SignInDesign& design,
                                                      SignInPageFrameArgs args) {
  return std::make_unique<SignInPageFrame>(design, std::move(args));
}

// Returns a managed widget, which belongs to the container it is put in. An empty action is
// accepted and makes a control that does nothing when used.
Gtk::Button* buildSignInElementControl(AuthElementStyle style, const std::string& label,
                                       std::function<void()> action, const std::string& name) {
  if (style == AuthElementStyle::Link) {
    // A real link: the link colour, the hand pointer and a link for a screen reader. The
    // address is ours to open, so the toolkit's own opening is stopped.
    auto* link = Gtk::make_managed<Gtk::LinkButton>("", label);
    if (!name.empty()) link->set_name(name);
    link->set_has_tooltip(false);
    link->get_accessible()->set_role(Atk::ROLE_LINK);  // the toolkit reports a push button
    // The false connects the handler ahead of the toolkit's default one, and returning true stops
    // the signal there. Connected after it, the toolkit would already have tried to open the empty
    // address.
    link->signal_activate_link().connect(
        [action = std::move(action)] {
          if (action) action();
          return true;
        },
        false);
    return link;
  }
  auto* button = Gtk::make_managed<Gtk::Button>(label);
  if (!name.empty()) button->set_name(name);
  if (style == AuthElementStyle::Button) {
    button->get_style_context()->add_class("auth-outlined");
    button->set_margin_top(4);
    button->set_margin_bottom(4);
  } else {
    button->set_relief(Gtk::RELIEF_NONE);
    button->get_style_context()->add_class("auth-text-element");
  }
  button->signal_clicked().connect([action = std::move(action)] {
    if (action) action();
  });
  return button;
}

}  // namespace account::ui
