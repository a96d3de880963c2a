/*
 * Builds a side panel with the watch list, the selected coin, its order book and its latest
 * trades, and keeps them in step with live market data. Settings come in through the constructor
 * and update(). Price messages only mark the list dirty and request a frame; refreshWatch()
 * formats and orders the rows, while a timer has refreshStreams() pull the book and trades. The
 * painted widgets ignore a view equal to the one they show. placeBody() moves the same sections
 * between a collapsed and an expanded form, and measureBody() fits the collapsed one to the
 * height.
 */
#include "chart/ui/watch_list_panel.h"

#include <algorithm>

#include <glibmm/extraclassinit.h>

#include "chart/market/market_panel_texts.h"
#include "chart/model/chart_paint_texts.h"
#include "chart/model/chart_screen_layout.h"
#include "chart/watch/watch_list_texts.h"
#include "common/colors/chart_color_preferences.h"
#include "common/layout_rules.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace chart::ui {

namespace ct = chart::chart_texts;
namespace wt = chart::watch_list_texts;

namespace {

// The panel shows only beside a chart of 1000 px or more, never in the narrow layout.
const double kFont10 = common::scaledFontSize(false, 10);
const double kFont11 = common::scaledFontSize(false, 11);
const double kFont18 = common::scaledFontSize(false, 18);
constexpr int kGap = 12;
constexpr int kChangeColumn = 64;
constexpr double kCoinColumnShare = 0.32;
constexpr double kExpandedBookHeight = 300;
constexpr double kExpandedTradesHeight = 240;

constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFF44336;

// One style sheet for every panel, so a repaint changes classes, never parses CSS.
void installPanelStyle() {
  // The static's initialiser runs once in the process, for the first panel; later calls find it
  // done.
  static const bool installed = [] {
    auto provider = Gtk::CssProvider::create();
    provider->load_from_data(
        ".vantyr-watch-panel { border-left: 1px solid alpha(@vantyr_outline, 0.5); }\n"
        ".vantyr-watch-secondary { color: @vantyr_text_muted; }\n"
        ".vantyr-watch-flat { padding: 0; margin: 0; border: none; border-radius: 0;"
        " background: none; box-shadow: none; min-height: 0; min-width: 0; }\n"
        ".vantyr-watch-flat:hover { background: alpha(@vantyr_text, 0.06); }\n"
        // A row keeps the look of the flat theme button it replaces: its text colours (greyed
        // while the window is in the background) and the highlight fading in under the pointer.
        "watchrow { color: @theme_fg_color; }\n"
        "watchrow:backdrop { color: @theme_unfocused_fg_color; transition: color 200ms ease-out; "
        "}\n"
        "watchrow:hover { transition: background-color 500ms cubic-bezier(0.25, 0.46, 0.45, 0.94); "
        "}\n"
        ".vantyr-watch-sort label { color: @vantyr_text_muted; }\n"
        ".vantyr-watch-sort image { color: alpha(@vantyr_text_muted, 0.6); }\n"
        ".vantyr-watch-sort.active label { color: @vantyr_primary; font-weight: 700; }\n"
        ".vantyr-watch-sort.active image { color: @vantyr_primary; }\n");
    // The screen keeps its own reference to the provider, so the local pointer can go when the
    // initialiser ends.
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return true;
  }();
  (void)installed;
}

// The size is cut to whole pixels, so 11.5 becomes 11px. The tnum feature gives all figures one
// width, which keeps a changing number from shifting the text beside it.
std::string pxFont(double size, int weight = 400) {
  return "* { font-size: " + std::to_string(static_cast<int>(size)) +
         "px; font-weight: " + std::to_string(weight) + "; font-feature-settings: \"tnum\"; }";
}

// Both colours are passed for a rise as well as a fall, which leaves the choice between them to
// the colour set. A neutral tone gives back the caller's own colour.
common::Argb toneColour(ChangeTone tone, common::Argb neutral) {
  const auto set = common::currentColorSet();
  switch (tone) {
    case ChangeTone::Rising:
      return common::upColor(set, kGreen, kRed);
    case ChangeTone::Falling:
      return common::downColor(set, kGreen, kRed);
    case ChangeTone::Neutral:
      break;
  }
  return neutral;
}

// Takes the bytes from the top down as alpha, red, green and blue. The opacity multiplies the
// colour's own alpha: 0x80FFFFFF at 0.5 is painted at about 0.25.
void setSource(const Cairo::RefPtr<Cairo::Context>& cr, common::Argb c, double opacity = 1) {
  cr->set_source_rgba(((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                      ((c >> 24) & 0xFF) / 255.0 * opacity);
}

// The name is one defined in a style sheet with @define-color; the fallback serves when no sheet
// in force defines it.
common::Argb styleColour(Gtk::Widget& widget, const char* named, common::Argb fallback) {
  Gdk::RGBA rgba;
  if (widget.get_style_context()->lookup_color(named, rgba)) return common::ui::argbOf(rgba);
  return fallback;
}

// One line of text in a box (left, right or centred, cut with an ellipsis), kept laid out between
// frames: only a new text, width or weight lays it out again, so a repaint costs no shaping.
class TextLine {
 public:
  // Compares each property with the one set last and touches the layout only where they differ,
  // because a changed property makes Pango lay the text out again. The colour is not part of the
  // layout, so it can change at no such cost. Empty text or a width of zero or less draws nothing
  // and leaves the kept layout as it was.
  void draw(const Cairo::RefPtr<Cairo::Context>& cr, Gtk::Widget& widget, const std::string& text,
            double x, double y, double width, double height, double size, common::Argb colour,
            Pango::Alignment align, Pango::Weight weight = Pango::WEIGHT_NORMAL) {
    if (text.empty() || width <= 0) return;
    if (!layout_) {
      layout_ = widget.create_pango_layout("");
      layout_->set_ellipsize(Pango::ELLIPSIZE_END);
      // Tabular figures, so prices in a column line up digit under digit.
      PangoAttrList* features = pango_attr_list_new();
      pango_attr_list_insert(features, pango_attr_font_features_new("tnum"));
      pango_layout_set_attributes(layout_->gobj(), features);
      // The layout holds its own reference to the list, and the list owns the attribute, so only
      // this function's reference is given up.
      pango_attr_list_unref(features);
    }
    if (size != size_ || weight != weight_) {
      Pango::FontDescription font = widget.get_style_context()->get_font();
      // An absolute size is in pixels rather than points, so the text fits the pixel row heights
      // whatever the font resolution is. Pango counts in 1024ths: 11 is passed as 11264.
      font.set_absolute_size(size * PANGO_SCALE);
      font.set_weight(weight);
      layout_->set_font_description(font);
      size_ = size;
      weight_ = weight;
    }
    const int pangoWidth = static_cast<int>(width * PANGO_SCALE);
    if (pangoWidth != width_) layout_->set_width(width_ = pangoWidth);
    if (align != align_) layout_->set_alignment(align_ = align);
    if (text != text_) layout_->set_text(text_ = text);
    int w = 0;
    int h = 0;
    layout_->get_pixel_size(w, h);
    setSource(cr, colour);
    // Centres the line in its box: text 16 high in a row of 22 starts 3 below the top.
    cr->move_to(x, y + (height - h) / 2);
    layout_->show_in_cairo_context(cr);
  }

 private:
  Glib::RefPtr<Pango::Layout> layout_;
  // These first values either match a new Pango layout (empty text, left alignment) or are ones no
  // drawn line has (width -1, size 0). The first draw therefore sets all that is needed, with the
  // weight going in together with the size.
  std::string text_;
  int width_ = -1;
  double size_ = 0;
  Pango::Weight weight_ = Pango::WEIGHT_NORMAL;
  Pango::Alignment align_ = Pango::ALIGN_LEFT;
};

// The text lines of a painted area, handed out in drawing order, one per place.
class TextLines {
 public:
  // A kept layout is matched to its place by drawing order alone, so each paint has to call
  // begin() first and ask for its lines in a steady order. If the order shifts, the text still
  // comes out right, but the lines are laid out again.
  void begin() { next_ = 0; }
  // Growing the vector may move its elements, so the reference is good only until the next call;
  // the canvases draw with it at once.
  TextLine& next() {
    if (next_ == lines_.size()) lines_.emplace_back();
    return lines_[next_++];
  }

 private:
  std::vector<TextLine> lines_;
  size_t next_ = 0;
};

// The box and all in it are managed, so the caller has to pack the result into a container, which
// then owns it.
Gtk::Box* sectionHeader(const std::string& title, const std::string& first,
                        const std::string& second) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
  box->set_margin_bottom(2);
  auto* titleLabel = Gtk::make_managed<Gtk::Label>(title);
  titleLabel->set_xalign(0);
  common::ui::setWidgetCss(*titleLabel, pxFont(kFont11, 700));
  box->pack_start(*titleLabel, Gtk::PACK_SHRINK);
  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL);
  auto* a = Gtk::make_managed<Gtk::Label>(first);
  auto* b = Gtk::make_managed<Gtk::Label>(second);
  for (auto* label : {a, b}) {
    label->get_style_context()->add_class("vantyr-watch-secondary");
    common::ui::setWidgetCss(*label, pxFont(kFont10));
  }
  a->set_xalign(0);
  line->pack_start(*a, Gtk::PACK_EXPAND_WIDGET);
  line->pack_end(*b, Gtk::PACK_SHRINK);
  box->pack_start(*line, Gtk::PACK_SHRINK);
  return box;
}

// The viewport addScrolled put in `scroller`, which the panel keeps for its whole life.
Gtk::Viewport& scrolledViewport(Gtk::ScrolledWindow& scroller) {
  // The cast is dereferenced without a test, so this may be called only once addScrolled() has
  // filled the scroller.
  return *dynamic_cast<Gtk::Viewport*>(scroller.get_child());
}

}  // namespace

// --- The painted parts: a watch row's face, the book's levels and the trade rows.

// A watch row: a button that paints its own face. Its node is not a theme "button", so taking
// another coin's key on a reorder restyles one plain node instead of a themed button and its child.
class WatchListPanel::RowFace : public Glib::ExtraClassInit, public Gtk::Button {
 public:
  // The type name and the class initialiser together register a GTK type of its own. Only so can
  // initClass() change the style node's name without touching that of every other Gtk::Button. The
  // width of -1 leaves the row's width to its container.
  explicit RowFace(int height)
      : Glib::ObjectBase("VantyrWatchRow"), Glib::ExtraClassInit(&RowFace::initClass) {
    set_size_request(-1, height);
  }
  void setView(const WatchRowView& view) {
    if (view == view_) return;
    view_ = view;
    queue_draw();
  }

 protected:
  void on_style_updated() override {
    Gtk::Button::on_style_updated();
    // A new theme, the pointer coming in or the window going to the background can each change the
    // colours, so they are looked up again at the next paint.
    colours_.reset();
  }

  // The button's own drawing is not called, so everything has to be painted here, from back to
  // front: background, selection tint, texts and the focus ring on top.
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double w = get_allocated_width();
    const double h = get_allocated_height();
    auto style = get_style_context();
    style->render_background(cr, 0, 0, w, h);
    if (!colours_)
      colours_ = Colours{common::ui::argbOf(style->get_color()),
                         styleColour(*this, "vantyr_primary", 0xFF508CFF)};
    const auto text = colours_->text;
    if (view_.selected) {
      setSource(cr, colours_->primary, 0.12);
      cr->rectangle(0, 0, w, h);
      cr->fill();
    }
    const auto tone = toneColour(view_.tone, text);
    const double inner = w - 8;
    // In a row 300 wide, inner is 292 and the change column starts at 4 + 292 - 64 = 232. The name
    // gets 292 * 0.32 = 93.4, and the price runs from 97.4 for 130.6, which ends it 4 short of the
    // change.
    const double priceRight = 4 + inner - kChangeColumn;
    // A coin's short name takes a third; the price keeps room for "Unavailable" whole.
    const double labelWidth = inner * kCoinColumnShare;
    change_.draw(cr, *this, view_.change, priceRight, 0, kChangeColumn, h, kFont11, tone,
                 Pango::ALIGN_RIGHT);
    // In a very narrow row this width falls to zero or below, and TextLine::draw() then leaves the
    // price out.
    price_.draw(cr, *this, view_.price, 4 + labelWidth, 0, priceRight - 4 - labelWidth - 4, h,
                kFont11, tone, Pango::ALIGN_RIGHT);
    label_.draw(cr, *this, view_.label, 4, 0, labelWidth, h, kFont11, text, Pango::ALIGN_LEFT,
                view_.selected ? Pango::WEIGHT_BOLD : Pango::WEIGHT_MEDIUM);
    if (has_visible_focus()) style->render_focus(cr, 0, 0, w, h);
    return true;
  }

 private:
  // GTK takes the node name from the class, so it is set while the type is being initialised,
  // before any row exists.
  static void initClass(void* klass, void*) {
    gtk_widget_class_set_css_name(GTK_WIDGET_CLASS(klass), "watchrow");
  }

  // Read once per style, not once per paint.
  struct Colours {
    common::Argb text;
    common::Argb primary;
  };
  std::optional<Colours> colours_;
  WatchRowView view_;
  TextLine label_;
  TextLine price_;
  TextLine change_;
};

class OrderBookCanvas : public Gtk::DrawingArea {
 public:
  // Asks for the height of all asks, all bids and the middle price: 5 levels in rows of 18 need (2
  // * 5 + 1) * 18 = 198. Rounding up keeps a fractional row height from cutting the last line.
  void setView(OrderBookView view, double rowHeight) {
    if (view == view_ && rowHeight == rowHeight_) return;
    view_ = std::move(view);
    rowHeight_ = rowHeight;
    set_size_request(-1, static_cast<int>(std::ceil(rowHeight_ * (2 * view_.levels + 1))));
    queue_draw();
  }
  const OrderBookView& view() const { return view_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double w = get_allocated_width();
    const double r = rowHeight_;
    const auto text = common::ui::argbOf(get_style_context()->get_color());
    const auto muted = styleColour(*this, "vantyr_text_muted", 0xFF9AA3AD);
    // Levels that do not fit the given height are cut off at the widget's edge.
    cr->rectangle(0, 0, w, get_allocated_height());
    cr->clip();
    lines_.begin();
    if (view_.waiting) {
      lines_.next().draw(cr, *this, "…", 0, 0, w, get_allocated_height(), kFont10, muted,
                         Pango::ALIGN_CENTER);
      return true;
    }
    const auto rising = toneColour(ChangeTone::Rising, text);
    const auto falling = toneColour(ChangeTone::Falling, text);
    double y = 0;
    // Paints one level and moves y down by a row, so the order of the calls is the order on
    // screen: asks, middle price, bids.
    auto level = [&](const BookLevelRow& row) {
      const auto colour = row.ask ? falling : rising;
      if (row.barShare > 0) {
        setSource(cr, colour, 0.12);
        // The bar grows leftwards from the right edge: a share of 0.25 in a width of 200 covers
        // 150 to 200. It is painted before the texts so that they lie on top.
        cr->rectangle(w - w * row.barShare, y, w * row.barShare, r);
        cr->fill();
      }
      lines_.next().draw(cr, *this, row.quantity, w * 0.5, y, w * 0.5 - 2, r, kFont10, text,
                         Pango::ALIGN_RIGHT);
      lines_.next().draw(cr, *this, row.price, 2, y, w * 0.5, r, kFont10, colour,
                         Pango::ALIGN_LEFT);
      y += r;
    };
    for (const auto& row : view_.asks) level(row);
    lines_.next().draw(cr, *this, view_.middlePrice, 2, y, w - 4, r, kFont10,
                       toneColour(view_.middleTone, text), Pango::ALIGN_LEFT, Pango::WEIGHT_BOLD);
    y += r;
    for (const auto& row : view_.bids) level(row);
    return true;
  }

 private:
  OrderBookView view_;
  double rowHeight_ = 0;
  TextLines lines_;
};

class TradesCanvas : public Gtk::DrawingArea {
 public:
  // Asks for the height of all the rows, although on_draw() paints only those in view; the
  // scrolled window takes its range from this request. An empty list asks for 0.
  void setRows(std::vector<TradeRowView> rows, double rowHeight) {
    if (rows == rows_ && rowHeight == rowHeight_) return;
    rows_ = std::move(rows);
    rowHeight_ = rowHeight;
    set_size_request(-1, static_cast<int>(std::ceil(rowHeight_ * rows_.size())));
    queue_draw();
  }
  const std::vector<TradeRowView>& rows() const { return rows_; }

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
    const double w = get_allocated_width();
    const double r = rowHeight_;
    // The row height is 0 until the first setRows(), and the lines below divide by it.
    if (r <= 0) return true;
    const auto text = common::ui::argbOf(get_style_context()->get_color());
    const auto muted = styleColour(*this, "vantyr_text_muted", 0xFF9AA3AD);
    const auto rising = toneColour(ChangeTone::Rising, text);
    const auto falling = toneColour(ChangeTone::Falling, text);
    // Only the rows in view: the scrolled window clips the rest.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cr->get_clip_extents(x1, y1, x2, y2);
    const auto first = static_cast<size_t>(std::max(0.0, std::floor(y1 / r)));
    // With rows of 18 and a clip from 90 to 200, first is 5 and last is 12 + 1 = 13, or the number
    // of rows if that is smaller. One row too many does no harm, as the clip hides it. If the rows
    // end above the clip, first is not below last and nothing is drawn.
    const auto last = std::min(rows_.size(), static_cast<size_t>(std::ceil(y2 / r)) + 1);
    // A width of 264 leaves 200 beside the time column, so the price and the quantity get 100
    // each.
    const double half = (w - kChangeColumn) / 2;
    lines_.begin();
    for (size_t i = first; i < last; ++i) {
      const auto& row = rows_[i];
      const double y = r * static_cast<double>(i);
      lines_.next().draw(cr, *this, row.price, 2, y, half - 2, r, kFont10,
                         row.buy ? rising : falling, Pango::ALIGN_LEFT);
      lines_.next().draw(cr, *this, row.quantity, half, y, half, r, kFont10, text,
                         Pango::ALIGN_RIGHT);
      lines_.next().draw(cr, *this, row.time, w - kChangeColumn, y, kChangeColumn - 2, r, kFont10,
                         muted, Pango::ALIGN_RIGHT);
    }
    return true;
  }

 private:
  std::vector<TradeRowView> rows_;
  double rowHeight_ = 0;
  TextLines lines_;
};

// --- The panel.

WatchListPanel::WatchListPanel(WatchListSettings settings, texts::Language language,
                               WatchListSources sources)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      settings_(std::move(settings)),
      language_(language),
      sources_(std::move(sources)),
      depth_(sources_.depth ? *sources_.depth : market_data::DepthStreamManager::shared()),
      trades_(sources_.trades ? *sources_.trades : market_data::AggTradeStreamManager::shared()),
      zone_(LocalTimeZone::forSession(sources_.timeZone)) {
  // The defaults go in before anything uses them: the streams and the observer need the hub, the
  // timers need the clock.
  if (!sources_.hub) sources_.hub = market_data::LivePriceStreamHub::shared();
  if (!sources_.clock) sources_.clock = platform::glibClock();
  installPanelStyle();
  set_name("my-chart-watch-panel");
  get_style_context()->add_class("vantyr-watch-panel");
  set_size_request(static_cast<int>(kWatchListPanelWidth), -1);

  // The stored choices come first, so the first rows are drawn in the member's order.
  if (sources_.preferences) {
    const auto stored = readWatchListPreferences(*sources_.preferences);
    expanded_ = stored.expanded;
    sort_ = stored.sort;
  }
  // Has to exist before refreshStreams() runs, which happens below and once more at the end of
  // placeBody().
  streams_ = std::make_unique<market_data::WatchPanelStreams>(*sources_.hub, depth_, trades_,
                                                              streamConfig());
  hubChanges_ = sources_.hub->observe([this] { hubChanged(); });
  // Makes the rows and canvases that the two refreshes write into, so it has to come before them.
  buildFrame();
  refreshWatch();
  refreshStreams();
  // The book and the trades follow their streams at this pace, not message by message.
  repaintTimer_ = sources_.clock->every(kRepaintPeriod, [this] {
    // A panel that is not on screen skips its turn, and so does one that holds neither a book nor
    // a trade feed.
    if (!get_mapped()) return;
    if (streams_->heldDepthStream() || streams_->heldTradeFeed()) refreshStreams();
  });
  show_all();
  // Comes after show_all(), which would also show the column titles of an empty list; placeBody()
  // sets those visibilities last.
  placeBody();
}

WatchListPanel::~WatchListPanel() {
  // What could still call into the panel is stopped first: the waiting relayout, both timers and
  // the hub observer. Their callbacks read streams_, directly or through the refreshes, so it goes
  // last.
  relayout_.disconnect();
  repaintTimer_.cancel();
  reorderTimer_.cancel();
  hubChanges_ = {};
  // The held streams and the hub subscription go with the panel.
  streams_.reset();
}

market_data::WatchPanelConfig WatchListPanel::streamConfig() const {
  market_data::WatchPanelConfig config;
  config.watchList = settings_.coins;
  config.extraSymbols.insert(settings_.tabCoins.begin(), settings_.tabCoins.end());
  // An empty symbol counts as no selection, so selectedSymbol stays unset for it.
  if (settings_.symbol && !settings_.symbol->empty()) config.selectedSymbol = settings_.symbol;
  return config;
}

// The differences are taken before the move, which overwrites the old settings. The new callbacks
// are taken over even when nothing else differs. A change of the tab coins alone affects which
// symbols are streamed but nothing drawn here, so it only syncs the streams.
void WatchListPanel::update(WatchListSettings settings) {
  const bool coinsChanged = settings.coins != settings_.coins;
  const bool symbolChanged = settings.symbol != settings_.symbol;
  const bool tabsChanged = settings.tabCoins != settings_.tabCoins;
  settings_ = std::move(settings);
  if (coinsChanged || symbolChanged || tabsChanged) streams_->syncWatchPanelStreams(streamConfig());
  // The rows are rebuilt before refreshWatch(), which looks up coinSources_ by a coin's position
  // and needs it to match the new list.
  if (coinsChanged) {
    rebuildRowWidgets();
    measureBody();
  }
  if (coinsChanged || symbolChanged) {
    refreshWatch();
    refreshStreams();
  }
}

// Fills each section once but leaves the main column empty; placeBody() puts the sections there
// for the form in force. The stored sort and form must be loaded before this, because
// buildHeader() paints them.
void WatchListPanel::buildFrame() {
  title_.set_text(std::string(ct::kWatchList.form(language_)));
  title_.set_xalign(0);
  title_.set_ellipsize(Pango::ELLIPSIZE_END);
  common::ui::setWidgetCss(title_, pxFont(kFont11, 700));
  titleRow_.pack_start(title_, Gtk::PACK_EXPAND_WIDGET, 8);
  expand_.set_name("my-chart-watch-list-expand");
  expand_.set_relief(Gtk::RELIEF_NONE);
  expand_.signal_clicked().connect([this] { toggleWatchListExpanded(); });
  titleRow_.pack_start(expand_, Gtk::PACK_SHRINK);
  hide_.set_name("my-chart-watch-panel-hide");
  hide_.set_image_from_icon_name("go-last-symbolic", Gtk::ICON_SIZE_BUTTON);
  hide_.set_relief(Gtk::RELIEF_NONE);
  const std::string hideText(ct::kHideWatchList.form(language_));
  hide_.set_tooltip_text(hideText);
  // An icon alone says its icon's name aloud, not what it does.
  hide_.get_accessible()->set_name(hideText);
  hide_.signal_clicked().connect([this] {
    if (settings_.hide) settings_.hide();
  });
  titleRow_.pack_start(hide_, Gtk::PACK_SHRINK);
  pack_start(titleRow_, Gtk::PACK_SHRINK);

  body_.set_margin_start(6);
  body_.set_margin_end(6);
  body_.set_margin_bottom(6);
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
  // A new height can change how many coins and book levels fit, so each allocation is measured.
  body_.signal_size_allocate().connect([this](Gtk::Allocation&) { measureBody(); });
  panelScroll_.set_name("my-chart-watch-panel-scroll");
  panelScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // Each scrolled part keeps the one viewport made here, so moving the contents never destroys
  // one; drawn without a frame, it takes no width or height of its own.
  common::ui::addScrolled(panelScroll_, column_);
  scrolledViewport(panelScroll_).set_shadow_type(Gtk::SHADOW_NONE);

  // The watch list.
  listSection_.set_name("my-chart-watch-list");
  noCoins_.set_text(std::string(wt::kNoCoins.form(language_)));
  noCoins_.set_line_wrap(true);
  noCoins_.set_xalign(0);
  noCoins_.get_style_context()->add_class("vantyr-watch-secondary");
  common::ui::setWidgetCss(noCoins_, pxFont(kFont11));
  // show_all() must not bring this line up beside a filled list; rebuildRowWidgets() and
  // placeBody() decide on it.
  noCoins_.set_no_show_all(true);
  listSection_.pack_start(noCoins_, Gtk::PACK_SHRINK);
  listSection_.pack_start(listHeader_, Gtk::PACK_SHRINK);
  listScroll_.set_name("my-chart-watch-list-scroll");
  listScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  // The thumb stays visible: the platform's fading overlay bar is off inside the list.
  listScroll_.set_overlay_scrolling(false);
  common::ui::addScrolled(listScroll_, rowsBox_);
  scrolledViewport(listScroll_).set_shadow_type(Gtk::SHADOW_NONE);
  buildHeader();
  rebuildRowWidgets();

  // The selected coin.
  selectedSection_.set_name("my-chart-selected-coin");
  selectedSymbol_.set_xalign(0);
  common::ui::setWidgetCss(selectedSymbol_, pxFont(kFont11, 700));
  selectedPrice_.set_name("my-chart-selected-price");
  selectedPrice_.set_xalign(0);
  selectedPrice_.set_ellipsize(Pango::ELLIPSIZE_END);
  selectedPrice_.set_max_width_chars(14);  // no text widens the panel
  common::ui::setWidgetCss(selectedPrice_, pxFont(kFont18, 700));
  selectedChange_.set_xalign(0);
  selectedChange_.set_ellipsize(Pango::ELLIPSIZE_END);
  selectedChange_.set_max_width_chars(24);
  selectedChange_.set_no_show_all(true);
  common::ui::setWidgetCss(selectedChange_, pxFont(kFont10));
  selectedSection_.pack_start(selectedSymbol_, Gtk::PACK_SHRINK);
  selectedSection_.pack_start(selectedPrice_, Gtk::PACK_SHRINK);
  selectedSection_.pack_start(selectedChange_, Gtk::PACK_SHRINK);
  // The three cells share the width equally, so a long figure is cut with an ellipsis instead of
  // squeezing its neighbours.
  statsRow_.set_homogeneous(true);
  statsRow_.set_margin_top(4);
  // The order is the one in which refreshWatch() fills statValues_: high, low, volume. Change both
  // together.
  const texts::TextRow* statNames[] = {&wt::kHigh24h, &wt::kLow24h, &wt::kVolume24h};
  for (int i = 0; i < 3; ++i) {
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL);
    auto* name = Gtk::make_managed<Gtk::Label>(std::string(statNames[i]->form(language_)));
    name->set_xalign(0);
    name->set_ellipsize(Pango::ELLIPSIZE_END);
    name->get_style_context()->add_class("vantyr-watch-secondary");
    common::ui::setWidgetCss(*name, pxFont(kFont10));
    statValues_[i].set_xalign(0);
    statValues_[i].set_ellipsize(Pango::ELLIPSIZE_END);
    common::ui::setWidgetCss(statValues_[i], pxFont(kFont10));
    cell->pack_start(*name, Gtk::PACK_SHRINK);
    cell->pack_start(statValues_[i], Gtk::PACK_SHRINK);
    statsRow_.pack_start(*cell, Gtk::PACK_EXPAND_WIDGET);
  }
  selectedSection_.pack_start(statsRow_, Gtk::PACK_SHRINK);

  // The order book.
  const std::string price(wt::kPrice.form(language_));
  const std::string amount(wt::kAmount.form(language_));
  bookSection_.set_name("my-chart-order-book");
  bookSection_.pack_start(
      *sectionHeader(std::string(wt::kOrderBook.form(language_)), price, amount), Gtk::PACK_SHRINK);
  book_ = std::make_unique<OrderBookCanvas>();
  book_->get_accessible()->set_name(std::string(wt::kOrderBook.form(language_)));
  bookWaiting_.set_text("…");
  bookWaiting_.get_style_context()->add_class("vantyr-watch-secondary");
  // refreshStreams() switches the stack by these names, so they have to agree with the ones used
  // there.
  bookStack_.add(bookWaiting_, "waiting");
  bookStack_.add(*book_, "book");
  bookSection_.pack_start(bookStack_, Gtk::PACK_EXPAND_WIDGET);

  // The latest trades.
  tradesSection_.set_name("my-chart-latest-trades");
  tradesSection_.pack_start(
      *sectionHeader(std::string(wt::kLatestTrades.form(language_)), price, amount),
      Gtk::PACK_SHRINK);
  tradesWaiting_.set_text("…");
  tradesWaiting_.get_style_context()->add_class("vantyr-watch-secondary");
  tradesCanvas_ = std::make_unique<TradesCanvas>();
  tradesCanvas_->get_accessible()->set_name(std::string(wt::kLatestTrades.form(language_)));
  tradesScroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  tradesScroll_.add(*tradesCanvas_);
  tradesStack_.add(tradesWaiting_, "waiting");
  tradesStack_.add(tradesScroll_, "trades");
  tradesSection_.pack_start(tradesStack_, Gtk::PACK_EXPAND_WIDGET);
}

void WatchListPanel::buildHeader() {
  const struct {
    WatchListSortKey column;
    const texts::TextRow* label;
  } cells[] = {{WatchListSortKey::symbol, &wt::kSymbol},
               {WatchListSortKey::price, &wt::kLastPrice},
               {WatchListSortKey::change, &wt::kChange}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& cell = cells[i];
    auto& sortCell = sortCells_[i];
    sortCell.column = cell.column;
    // The cells are made once and remembered in sortCells_, so that paintHeader() can restyle them
    // later without a search.
    auto* button = sortCell.button = Gtk::make_managed<Gtk::Button>();
    button->set_name("my-chart-watch-sort:" + std::string(watchListSortName(cell.column)));
    button->set_relief(Gtk::RELIEF_NONE);
    button->get_style_context()->add_class("vantyr-watch-flat");
    button->get_style_context()->add_class("vantyr-watch-sort");
    const std::string label(cell.label->form(language_));
    const texts::TextParam params[] = {{"label", label}};
    button->set_tooltip_text(texts::fillPlaceholders(wt::kSortBy.form(language_), params));
    button->get_accessible()->set_name(label);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
    sortCell.text = Gtk::make_managed<Gtk::Label>(label);
    sortCell.text->set_ellipsize(Pango::ELLIPSIZE_END);
    sortCell.icon = Gtk::make_managed<Gtk::Image>();
    sortCell.icon->set_pixel_size(14);
    line->pack_start(*sortCell.text, Gtk::PACK_SHRINK);
    line->pack_start(*sortCell.icon, Gtk::PACK_SHRINK);
    button->add(*line);
    // Copied out, because `cell` refers to a local array that is gone by the time of a click.
    const auto column = cell.column;
    button->signal_clicked().connect([this, column] { toggleWatchListSort(column); });
    if (cell.column == WatchListSortKey::symbol) {
      line->set_halign(Gtk::ALIGN_START);
      listHeader_.pack_start(*button, Gtk::PACK_EXPAND_WIDGET);
    } else if (cell.column == WatchListSortKey::change) {
      line->set_halign(Gtk::ALIGN_END);
      // The same fixed width as the change column in RowFace, so the title stands over its
      // figures. The coin title takes the spare width.
      button->set_size_request(kChangeColumn, -1);
      listHeader_.pack_start(*button, Gtk::PACK_SHRINK);
    } else {
      listHeader_.pack_start(*button, Gtk::PACK_SHRINK);
    }
  }
  listHeader_.show_all();
  paintHeader();
}

// The cells stay (a keyboard user's focus with them); only their looks follow the sort.
void WatchListPanel::paintHeader() {
  for (auto& cell : sortCells_) {
    // With no column chosen, sort_.column is empty and equals none of the cells, so each gets the
    // plain look.
    const bool active = sort_.column == cell.column;
    auto style = cell.button->get_style_context();
    if (active)
      style->add_class("active");
    else
      style->remove_class("active");
    // The bold weight has to be set here as well, since this style names a weight of its own for
    // the label.
    common::ui::setWidgetCss(*cell.text, pxFont(kFont10, active ? 700 : 400));
    if (active) {
      cell.icon->set_from_icon_name(sort_.descending ? "go-down-symbolic" : "go-up-symbolic",
                                    Gtk::ICON_SIZE_MENU);
      cell.icon->set_name(std::string("my-chart-watch-sort-") +
                          (sort_.descending ? "desc" : "asc"));
    } else {
      cell.icon->set_from_icon_name("view-sort-ascending-symbolic", Gtk::ICON_SIZE_MENU);
      cell.icon->set_name("");
    }
    cell.icon->set_pixel_size(14);
  }
  // The expand button's look follows the form.
  const std::string tip(expanded_ ? wt::kShowLess.form(language_) : wt::kShowWhole.form(language_));
  expand_.set_image_from_icon_name(expanded_ ? "go-top-symbolic" : "go-bottom-symbolic",
                                   Gtk::ICON_SIZE_BUTTON);
  expand_.set_tooltip_text(tip);
  expand_.get_accessible()->set_name(tip);
}

// Throws away everything that is indexed by a coin's position or a slot: widgets, shown rows,
// order, formatted texts and quote sources. They have to go together, or an old index would point
// at another coin. With rows_ empty, the next refreshWatch() writes the slots anew.
void WatchListPanel::rebuildRowWidgets() {
  for (auto* child : rowsBox_.get_children()) rowsBox_.remove(*child);
  rowWidgets_.clear();
  rows_.clear();
  order_.clear();
  rowCache_.entries.clear();
  orderNow_ = true;
  coinSources_.clear();
  // The hub's form of each symbol is worked out once here; the quote stays null until
  // refreshWatch() first finds one.
  for (const auto& coin : settings_.coins)
    coinSources_.push_back({market_data::LivePriceStreamHub::hubSymbol(coin), nullptr});
  const int height = watchListRowHeight(kFont11);
  for (size_t i = 0; i < settings_.coins.size(); ++i) {
    Row row;
    row.face = Gtk::make_managed<RowFace>(height);
    row.face->set_relief(Gtk::RELIEF_NONE);
    row.face->get_style_context()->add_class("vantyr-watch-flat");
    // The click handler keeps the slot, not the coin. Sorting moves coins between the same
    // widgets, so the coin is read from rows_ at the moment of the click.
    const size_t slot = i;
    row.face->signal_clicked().connect([this, slot] {
      if (slot >= rows_.size() || !settings_.pick) return;
      // A copy, because a sort may put another coin in this slot before the idle call runs. The
      // call is tied to the panel by track_obj and dropped if the panel goes first.
      const auto coin = rows_[slot].coin;
      // Not inside the row's own handler: the pick rebuilds the chart around the panel.
      Glib::signal_idle().connect_once(sigc::track_obj(
          [this, coin] {
            // Tested again, as update() may have replaced the settings since the click.
            if (settings_.pick) settings_.pick(coin);
          },
          *this));
    });
    row.accessible = row.face->get_accessible();
    rowsBox_.pack_start(*row.face, Gtk::PACK_SHRINK);
    rowWidgets_.push_back(row);
  }
  rowsBox_.show_all();
  // These visibilities follow the same rules as those at the end of placeBody(); change both
  // together.
  const bool none = settings_.coins.empty();
  noCoins_.set_visible(none);
  listHeader_.set_visible(!none);
  listScroll_.set_visible(!none && !expanded_);
}

// Arranges the existing widgets for the form in expanded_ instead of making new ones. GTK refuses
// to add a widget that still has a parent, so each is taken out first. The sections are members of
// the panel, which is why leaving a container does not destroy them.
void WatchListPanel::placeBody() {
  const auto detach = [](Gtk::Widget& widget) {
    if (auto* parent = widget.get_parent()) parent->remove(widget);
  };
  detach(rowsBox_);
  detach(column_);
  detach(listScroll_);
  detach(panelScroll_);
  for (auto* child : column_.get_children()) column_.remove(*child);
  const bool none = settings_.coins.empty();
  if (expanded_) {
    // Expanded, the rows stand directly in the section at full length and the list's own scroller
    // stays out; the panel's outer scroller does the scrolling.
    listSection_.pack_start(rowsBox_, Gtk::PACK_SHRINK);
    bookSection_.set_size_request(-1, static_cast<int>(kExpandedBookHeight));
    tradesSection_.set_size_request(-1, static_cast<int>(kExpandedTradesHeight));
    bookLevels_ = std::nullopt;
  } else {
    scrolledViewport(listScroll_).add(rowsBox_);
    listSection_.pack_start(listScroll_, Gtk::PACK_SHRINK);
    listScroll_.set_visible(!none);
    // The scroller's height is a whole number of rows: a limit of 6 with rows of 20 gives 120.
    listScroll_.set_size_request(-1, rowLimit_ * watchListRowHeight(kFont11));
    bookSection_.set_size_request(-1, -1);
    tradesSection_.set_size_request(-1, -1);
    // Gives the book something to show until an allocation lets measureBody() work out the real
    // count.
    if (!bookLevels_) bookLevels_ = 5;
  }
  column_.pack_start(listSection_, Gtk::PACK_SHRINK);
  column_.pack_start(selectedSection_, Gtk::PACK_SHRINK);
  column_.pack_start(bookSection_, Gtk::PACK_SHRINK);
  // Collapsed, the trades take the height left; the whole column is in a scroll view either way,
  // so the panel never asks the window for more height than it has.
  column_.pack_start(tradesSection_, expanded_ ? Gtk::PACK_SHRINK : Gtk::PACK_EXPAND_WIDGET);
  scrolledViewport(panelScroll_).add(column_);
  body_.pack_start(panelScroll_, Gtk::PACK_EXPAND_WIDGET);
  rowsBox_.show_all();
  column_.show();
  body_.show_all();
  // The show_all() calls above turned these on whatever the state, so they are set once more
  // afterwards.
  noCoins_.set_visible(none);
  listHeader_.set_visible(!none);
  listScroll_.set_visible(!none && !expanded_);
  // The number of book levels depends on the form, so the view is made again at once instead of at
  // the next timer turn.
  refreshStreams();
}

// Works out how many coins and book levels the collapsed form has room for. Applying the result
// causes another allocation, which leads back here; the return on equal numbers is what ends that
// circle.
void WatchListPanel::measureBody() {
  if (expanded_) return;
  const double h = body_.get_allocated_height();
  const int rowHeight = watchListRowHeight(kFont11);
  const int rows = collapsedWatchRows(static_cast<int>(settings_.coins.size()), h, rowHeight);
  const double r = sideRowHeight(kFont10);
  // Taking the scroller's height off the section leaves its titles, and the wanted rows are added
  // in its place. A section of 150 with a scroller of 120 and 6 rows of 22 gives 30 + 132 = 162,
  // so the rows shown now do not sway the result.
  const double listHeight =
      listSection_.get_allocated_height() - listScroll_.get_allocated_height() + rows * rowHeight;
  // What is left for the book and the trades: 700 - 162 - 80 for the selected coin - 2 * 12 = 434.
  const double h2 = h - listHeight - selectedSection_.get_allocated_height() - 2 * kGap;
  const int levels = collapsedBookLevels(h2, r);
  if (rows == rowLimit_ && bookLevels_ == levels) return;
  // Not inside the allocation: sizes change on the next turn.
  relayout_.disconnect();
  // The connection is kept so that a newer measurement or the destructor can cut off a relayout
  // still waiting. Returning false ends the handler after one run.
  relayout_ = Glib::signal_idle().connect([this, rows, levels] {
    rowLimit_ = rows;
    bookLevels_ = levels;
    listScroll_.set_size_request(-1, rowLimit_ * watchListRowHeight(kFont11));
    refreshStreams();
    return false;
  });
}

void WatchListPanel::toggleWatchListSort(WatchListSortKey column) {
  // The qualified name calls the free function that works out the next sort; without chart:: the
  // lookup would find this method.
  sort_ = chart::toggleWatchListSort(sort_, column);
  if (sources_.preferences) storeWatchListSort(*sources_.preferences, sort_);
  paintHeader();
  orderNow_ = true;
  refreshWatch();
}

void WatchListPanel::toggleWatchListExpanded() {
  expanded_ = !expanded_;
  if (sources_.preferences) storeWatchListExpanded(*sources_.preferences, expanded_);
  // Painted at once, so the button answers the click before the body follows. placeBody() reads
  // expanded_ only when it runs, so two quick clicks end in the latest form.
  paintHeader();
  // Not inside the button's own handler: the button's row stays, the body is placed again.
  Glib::signal_idle().connect_once(sigc::track_obj([this] { placeBody(); }, *this));
}

// The hub's quotes are keyed by its own form of a symbol, so the name is converted before the
// lookup. A coin without an entry gives an empty result, not an error.
std::optional<market_data::TickerQuote> WatchListPanel::quoteOf(const std::string& symbol) const {
  const auto& quotes = sources_.hub->quotes();
  const auto it = quotes.find(market_data::LivePriceStreamHub::hubSymbol(symbol));
  if (it == quotes.end()) return std::nullopt;
  return it->second;
}

// Serves the hub's observer and the reorder timer alike, so a delayed sort goes through the same
// frame request as a price.
void WatchListPanel::hubChanged() {
  watchDirty_ = true;
  // One refresh per frame-clock tick, however many price messages arrived in between.
  watchFrame_.request();
}

// Formats the rows in the order of the settings, decides whether to sort again, then writes the
// changed rows into their slots. order_ maps a slot to a coin's position: {2, 0, 1} puts the third
// coin first. The selected coin's part comes last.
void WatchListPanel::refreshWatch() {
  watchDirty_ = false;
  ++watchRefreshes_;
  const WatchQuotes quotes{
      [this](size_t position, const std::string&) -> std::optional<market_data::TickerQuote> {
        auto& source = coinSources_[position];
        // The address of the hub's entry is kept after the first find, which saves a map search
        // per coin on each refresh. This rests on the hub's entries staying where they are.
        if (!source.quote) {
          const auto& all = sources_.hub->quotes();
          const auto it = all.find(source.hubKey);
          if (it == all.end()) return std::nullopt;
          source.quote = &it->second;
        }
        return *source.quote;
      },
      [this](size_t position, const std::string&) {
        return sources_.hub->isSymbolUnavailable(coinSources_[position].hubKey);
      }};
  // Every coin's row in the given order; only the coins whose quote moved are formatted anew.
  const auto rows = watchListRows(settings_.coins, {}, quotes, settings_.symbol,
                                  wt::kUnavailable.form(language_), &rowCache_);
  // A changed quote may change the order. The flag stays up over several refreshes until a sort
  // has run.
  if (rowCache_.refreshed > 0) unsorted_ = true;
  // Prices follow every frame; a sort by price or change at most every kReorderPeriod, since a
  // slot that changes coin takes the coin's key, which restyles it (a tap on a sort cell or new
  // coins sort at once).
  const auto now = sources_.clock->now();
  // Only an order by price or change depends on the quotes, so new prices alone call for no sort
  // by name and none in the member's own order.
  const bool byValue = sort_.column && *sort_.column != WatchListSortKey::symbol;
  // order_ is used to index the rows below, so a length that does not match forces a sort whatever
  // the time.
  if (order_.size() != rows.size()) orderNow_ = true;
  if (orderNow_ || (byValue && unsorted_ && now - lastSort_ >= kReorderPeriod)) {
    order_ = sortedWatchListOrder(settings_.coins, sort_, quotes);
    lastSort_ = now;
    unsorted_ = false;
  } else if (byValue && unsorted_ && !reorderTimer_) {
    // Only the rest of the period is waited out: of a period of 1000 ms with 300 ms gone, 700
    // would remain. While one timer is pending no second one is set, so the last prices of a burst
    // still get sorted.
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(kReorderPeriod - (now - lastSort_));
    reorderTimer_ = sources_.clock->after(wait, [this] {
      // Emptied first, so the refresh asked for next is free to set a new timer.
      reorderTimer_ = {};
      hubChanged();
    });
  }
  orderNow_ = false;
  rows_.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[order_[i]];
    // Compared with what the slot shows now, so a price message touches only the widgets whose
    // content differs.
    if (rows_[i] == row) continue;
    rows_[i] = row;
    if (i >= rowWidgets_.size()) continue;
    auto& widget = rowWidgets_[i];
    // The name and the accessible name belong to the coin, so a mere price change leaves them
    // alone.
    if (widget.coin != row.coin) {
      widget.coin = row.coin;
      widget.face->set_name("my-chart-watch:" + widget.coin);
      widget.accessible->set_name(row.label);
    }
    widget.face->setView(row);
  }

  // The selected coin follows the same notifications.
  const auto quote = settings_.symbol ? quoteOf(*settings_.symbol) : std::nullopt;
  // A price from before an outage stays readable, faded and saying so.
  const bool stale = quote && !sources_.hub->isQuoteLive(
                                  market_data::LivePriceStreamHub::hubSymbol(*settings_.symbol));
  // Set ahead of the early return below, because an outage can make a quote stale without changing
  // its price.
  selectedPrice_.set_opacity(stale ? 0.5 : 1.0);
  selectedPrice_.set_tooltip_text(
      stale ? std::string(chart::market::market_texts::kNotLive.form(language_)) : std::string());
  auto selected = selectedCoinView(settings_.symbol, quote);
  // The first view can equal the empty one selected_ starts with. A symbol label still without
  // text shows that nothing has been written yet, and the labels are filled all the same.
  if (selected == selected_ && !selectedSymbol_.get_text().empty()) return;
  selected_ = std::move(selected);
  selectedSymbol_.set_text(selected_.symbol);
  selectedPrice_.set_text(selected_.price);
  selectedChange_.set_text(selected_.changeLine.value_or(""));
  selectedChange_.set_visible(selected_.changeLine.has_value());
  // The colour rides on attributes, so no style sheet is parsed per price.
  Pango::AttrList attributes;
  // The _u getters give channels from 0 to 65535, which is the range Pango's colour attributes
  // take.
  const auto rgba = common::ui::rgbaOf(
      toneColour(selected_.tone, common::ui::argbOf(get_style_context()->get_color())));
  auto foreground = Pango::Attribute::create_attr_foreground(
      static_cast<guint16>(rgba.get_red_u()), static_cast<guint16>(rgba.get_green_u()),
      static_cast<guint16>(rgba.get_blue_u()));
  attributes.insert(foreground);
  selectedPrice_.set_attributes(attributes);
  selectedChange_.set_attributes(attributes);
  statValues_[0].set_text(selected_.high);
  statValues_[1].set_text(selected_.low);
  statValues_[2].set_text(selected_.volume);
}

// Pulls the present book and trades from the held streams into the canvases. It can be called as
// often as wanted, since equal views cost no repaint. With no stream held, a null book and a
// status that is not live are passed; with no feed, null trades.
void WatchListPanel::refreshStreams() {
  const double r = sideRowHeight(kFont10);
  const auto* depth = streams_->heldDepthStream().get();
  const auto quote = settings_.symbol ? quoteOf(*settings_.symbol) : std::nullopt;
  const double boxHeight = kExpandedBookHeight;
  // Collapsed, the count measured by measureBody() is passed on; expanded, none is given.
  auto view = orderBookView(depth ? &depth->book() : nullptr,
                            depth && depth->status() == market_data::OrderBookStatus::live,
                            expanded_ ? std::nullopt : bookLevels_, boxHeight, r, quote);
  // The stack's page is chosen before the view is moved into the canvas on the next line; the
  // trades below keep to the same order.
  bookStack_.set_visible_child(view.waiting ? "waiting" : "book");
  book_->setView(std::move(view), r);
  const auto* feed = streams_->heldTradeFeed().get();
  auto rows = latestTradeRows(feed ? &feed->trades() : nullptr, zone_);
  tradesStack_.set_visible_child(rows.empty() ? "waiting" : "trades");
  tradesCanvas_->setRows(std::move(rows), r);
}

// Both getters return references into the canvases, so what they show changes with a later
// refreshStreams(). The canvases exist only after buildFrame().
const OrderBookView& WatchListPanel::shownBook() const { return book_->view(); }
const std::vector<TradeRowView>& WatchListPanel::shownTrades() const {
  return tradesCanvas_->rows();
}

}  // namespace chart::ui
