/*
 * Ranks the coin readings into a bullish and a bearish list and draws them as two columns that sit
 * side by side or stacked, depending on the allocated width. update() stores the ranked lists, and
 * rebuild() destroys the whole content and draws it again from that stored state, so a "See all"
 * toggle needs no new readings. column() builds one side and calls entryRow() for the rows it
 * shows. Work that could destroy a widget or change the layout inside its own signal handler is
 * put off to an idle turn. Those idle callbacks are guarded by the lifetime token or by the
 * relayout_ connection, which the destructor drops.
 */
#include "analytics/confirmation/ui/brief/where_to_look_next_card.h"

#include "analytics/confirmation/brief/brief_texts.h"
#include "analytics/confirmation/ui/brief/brief_segment_bar.h"
#include "analytics/confirmation/ui/brief/brief_style.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/shell/layout_context.h"

namespace confirmation::ui {
namespace {

namespace bt = brief_texts;

// Compared with the card's own allocated width, not the window's: 640 already counts as wide, 639
// does not.
constexpr int kWideWidth = 640;
constexpr std::size_t kCollapsedRows = 5;
// Used for the rank number's width and for the left margin of the source labels and the segment
// bars, so that both start where the coin's name starts. Change it in one place only, or the
// columns of a row drift apart.
constexpr int kRankWidth = 24;
constexpr char kConfirmationCard[] = "market_confirmation";

}  // namespace

// The width handler changes no layout itself, because altering orientation while GTK is allocating
// would ask for a new size in the middle of the pass. It queues one idle callback, and only when
// the width has crossed the limit.
WhereToLookNextCard::WhereToLookNextCard(texts::Language language, BriefOpenCard openCard)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), language_(language), openCard_(std::move(openCard)) {
  set_name("market-brief-look-next");
  briefPanelLook(*this);
  // The columns stand side by side from 640 px; the width is known only once allocated.
  signal_size_allocate().connect([this](Gtk::Allocation& allocation) {
    const bool wide = allocation.get_width() >= kWideWidth;
    // While a callback is pending, further allocations are ignored. Nothing is lost, since the
    // callback reads the width afresh: if 700 px queued it and the card has shrunk to 600 px by
    // then, wide_ stays false.
    if (wide == wide_ || relayout_.connected()) return;
    relayout_ = Glib::signal_idle().connect([this] {
      wide_ = get_allocated_width() >= kWideWidth;
      placeColumns();
      return false;
    });
  });
}

// The relayout callback captures a bare `this` and carries no lifetime token, so it must be
// disconnected before the card goes.
WhereToLookNextCard::~WhereToLookNextCard() { relayout_.disconnect(); }

// The readings span is used only during this call. What later rebuilds need is kept in the
// members, so the caller's data may go afterwards.
void WhereToLookNextCard::update(const WhereToLookNextInputs& inputs) {
  bullish_ = rankBriefSide(inputs.readings, BriefSide::Long, inputs.topLimit);
  bearish_ = rankBriefSide(inputs.readings, BriefSide::Short, inputs.topLimit);
  stale_ = inputs.stale;
  timeframe_ = inputs.timeframe;
  rebuild();
}

void WhereToLookNextCard::placeColumns() {
  // There are no columns until the first update(), yet an allocation can already have queued a
  // relayout.
  if (!columns_) return;
  columns_->set_orientation(wide_ ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL);
  columns_->set_spacing(wide_ ? 24 : 16);
}

void WhereToLookNextCard::rebuild() {
  // get_children() returns its own list, so destroying children while walking it is fine. columns_
  // is cleared next because it pointed at one of them.
  for (auto* child : get_children()) gtk_widget_destroy(child->gobj());
  columns_ = nullptr;

  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* title = briefLabel(briefFilledText(language_, bt::kLookNextTitle, {{"tf", timeframe_}}),
                           "font-weight: 700;");
  title->set_line_wrap(true);
  header->pack_start(*title, Gtk::PACK_SHRINK);
  const auto about = briefFilledText(language_, bt::kLookNextAbout, {{"tf", timeframe_}});
  auto* info = Gtk::make_managed<Gtk::MenuButton>();
  info->set_name("market-brief-look-next-about");
  info->set_relief(Gtk::RELIEF_NONE);
  info->set_image_from_icon_name("dialog-information-symbolic", Gtk::ICON_SIZE_BUTTON);
  info->set_tooltip_text(about);
  info->get_accessible()->set_name(about);
  auto* popover = Gtk::make_managed<Gtk::Popover>(*info);
  auto* aboutLabel = briefLabel(about);
  aboutLabel->set_line_wrap(true);
  aboutLabel->set_max_width_chars(48);
  aboutLabel->set_margin_start(10);
  aboutLabel->set_margin_end(10);
  aboutLabel->set_margin_top(8);
  aboutLabel->set_margin_bottom(8);
  // The popover is not a child of the button's container, so the show_all() at the end of
  // rebuild() does not reach this label. Without its own show() the popover would open empty.
  aboutLabel->show();
  popover->add(*aboutLabel);
  info->set_popover(*popover);
  header->pack_start(*info, Gtk::PACK_SHRINK);
  pack_start(*header, Gtk::PACK_SHRINK);

  if (stale_) {
    // The server decides staleness; the columns below still show what the readings carry.
    auto* note = briefLabel(briefFilledText(language_, bt::kLookNextStale, {{"tf", timeframe_}}),
                            "color: " + briefWarningCss() + ";");
    note->set_name("market-brief-stale");
    note->set_line_wrap(true);
    pack_start(*note, Gtk::PACK_SHRINK);
  }

  columns_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 16);
  // Gives both sides the same width when they stand side by side, even if one of them has no
  // coins.
  columns_->set_homogeneous(true);
  columns_->pack_start(*column(BriefSide::Long, bullish_), Gtk::PACK_EXPAND_WIDGET);
  columns_->pack_start(*column(BriefSide::Short, bearish_), Gtk::PACK_EXPAND_WIDGET);
  // Applies the current wide_ at once. A rebuild does not change the width, so no size handler
  // would correct the vertical default set above.
  placeColumns();
  pack_start(*columns_, Gtk::PACK_SHRINK);
  show_all();
}

Gtk::Widget* WhereToLookNextCard::column(BriefSide side, const std::vector<SideAgreement>& ranked) {
  const std::string word(briefSideWord(side));
  const bool bullish = side == BriefSide::Long;
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  box->set_name("market-brief-side-" + word);
  box->set_valign(Gtk::ALIGN_START);
  // The heading and "See all" both state the full ranked count, not the number of rows on show.
  const auto n = static_cast<int>(ranked.size());
  const auto heading =
      std::string(bullish ? "▲ " : "▼ ") +
      briefFilledText(language_, bullish ? bt::kTopBullish : bt::kTopBearish, {{"n", n}});
  box->pack_start(
      *briefLabel(heading, "font-weight: 700; color: " +
                               briefToneCss(bullish ? BriefTone::Up : BriefTone::Down) + ";"),
      Gtk::PACK_SHRINK);
  if (ranked.empty()) {
    auto* empty = briefLabel(briefFilledText(language_, bt::kEmptySide, {{"tf", timeframe_}}),
                             "color: @vantyr_text_muted;");
    empty->set_line_wrap(true);
    box->pack_start(*empty, Gtk::PACK_SHRINK);
    return box;
  }

  auto* labels = Gtk::make_managed<BriefSourceLabels>(language_, "market-brief-labels-" + word);
  labels->set_name("market-brief-labels-" + word);
  labels->set_margin_start(kRankWidth);
  box->pack_start(*labels, Gtk::PACK_SHRINK);

  const bool expanded = expandedSides_.contains(side);
  // With 8 ranked coins a collapsed side shows min(8, 5) = 5 rows and an expanded one all 8. With
  // 3 coins both show 3.
  const std::size_t shown = expanded ? ranked.size() : std::min(ranked.size(), kCollapsedRows);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0)
      box->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                      Gtk::PACK_SHRINK);
    box->pack_start(*entryRow(word, i, ranked[i]), Gtk::PACK_SHRINK);
  }
  // Tests the ranked count rather than the rows shown, so the button stays on an expanded side to
  // fold it again. Exactly 5 coins get no button.
  if (ranked.size() > kCollapsedRows) {
    auto* more = Gtk::make_managed<Gtk::Button>(
        expanded ? std::string(bt::kShowFewer.form(language_))
                 : briefFilledText(language_, bt::kSeeAll, {{"n", n}}));
    more->set_name("market-brief-see-all-" + word);
    more->set_relief(Gtk::RELIEF_NONE);
    more->set_halign(Gtk::ALIGN_START);
    more->signal_clicked().connect([this, side] {
      // The button goes with the rebuild, so the rebuild waits for its handler to end.
      Glib::signal_idle().connect_once([this, side, alive = lifetime_.watch()] {
        if (alive.expired()) return;
        // erase() returns 0 when the side was not expanded, and then it is inserted: one line
        // toggles both ways.
        if (!expandedSides_.erase(side)) expandedSides_.insert(side);
        rebuild();
        // The clicked button was destroyed by the rebuild, so keyboard focus is given to its
        // successor of the same name. There may be none if an update left five coins or fewer in
        // the meantime.
        if (auto* again = common::ui::findNamedWidget(
                *this, "market-brief-see-all-" + std::string(briefSideWord(side))))
          again->grab_focus();
      });
    });
    box->pack_start(*more, Gtk::PACK_SHRINK);
  }
  return box;
}

Gtk::Widget* WhereToLookNextCard::entryRow(const std::string& word, std::size_t index,
                                           const SideAgreement& entry) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  row->set_size_request(-1, 52);
  auto* top = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);

  auto* open = Gtk::make_managed<Gtk::Button>();
  open->set_name("market-brief-coin-" + word + "-" + entry.symbol);
  open->set_relief(Gtk::RELIEF_NONE);
  open->get_accessible()->set_name(entry.symbol);
  auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  auto* rank = briefLabel(std::to_string(index + 1), "color: @vantyr_text_muted;");
  rank->set_size_request(kRankWidth, -1);
  face->pack_start(*rank, Gtk::PACK_SHRINK);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* symbol = briefLabel(entry.symbol, "font-weight: 600;");
  symbol->set_line_wrap(true);
  // Lets a long symbol without spaces break between characters. Past two lines it ends in an
  // ellipsis.
  symbol->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  symbol->set_lines(2);
  symbol->set_ellipsize(Pango::ELLIPSIZE_END);
  words->pack_start(*symbol, Gtk::PACK_SHRINK);
  auto* counts = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
  counts->pack_start(
      *briefLabel(briefFilledText(language_, bt::kAgree,
                                  {{"a", entry.agree}, {"total", kBriefSourceCount}}),
                  "color: @vantyr_text_muted;"),
      Gtk::PACK_SHRINK);
  if (entry.against > 0)
    counts->pack_start(*briefLabel(briefFilledText(language_, bt::kAgainst, {{"k", entry.against}}),
                                   "color: " + briefWarningCss() + ";"),
                       Gtk::PACK_SHRINK);
  words->pack_start(*counts, Gtk::PACK_SHRINK);
  face->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  open->add(*face);
  // The symbol is captured by value: `entry` refers into bullish_ or bearish_, which the next
  // update() replaces.
  open->signal_clicked().connect(
      [this, symbol = entry.symbol] { handOff(kConfirmationCard, symbol); });
  top->pack_start(*open, Gtk::PACK_EXPAND_WIDGET);
  top->pack_start(
      *Gtk::make_managed<common::ui::OpenInMyChartButton>(language_, entry.symbol, timeframe_, 16),
      Gtk::PACK_SHRINK);
  row->pack_start(*top, Gtk::PACK_SHRINK);

  const auto barKey = "market-brief-coin-bar:" + entry.symbol;
  auto* bar = Gtk::make_managed<BriefSegmentBar>(
      language_, barKey, entry.reading,
      [this, symbol = entry.symbol](const std::string& key) { handOff(key, symbol); });
  bar->set_name(barKey);
  bar->set_margin_start(kRankWidth);
  row->pack_start(*bar, Gtk::PACK_SHRINK);
  return row;
}

// Shared by a row tap, which passes kConfirmationCard, and by a segment tap, which passes the
// segment's key. The callback holds its own copy of openCard_, so the function being called
// survives even if the call destroys this card.
void WhereToLookNextCard::handOff(const std::string& cardKey, const std::string& symbol) {
  if (!openCard_) return;
  // After the tap's handler: the hand-off may take down the card the row stands on.
  Glib::signal_idle().connect_once([open = openCard_, cardKey, symbol, alive = lifetime_.watch()] {
    if (!alive.expired()) open(cardKey, symbol);
  });
}

}  // namespace confirmation::ui
