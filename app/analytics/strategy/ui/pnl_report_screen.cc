/*
 * Shows the profit report of closed trades for a chosen range of days, either embedded in a host
 * or as a page of its own. A range choice is stored first, then load() passes it to the loader,
 * whose change callback schedules a rebuild of the list on an idle turn. The range bar lives as
 * long as the screen and is brought up to date by syncRange(), while everything below it is thrown
 * away and built again by showReport(). The function at the end ties the screen to the platform's
 * save dialog, which the download uses.
 */
#include "analytics/strategy/ui/pnl_report_screen.h"

#include <cstdio>

#include "analytics/strategy/pnl_report.h"
#include "analytics/strategy/pnl_texts.h"
#include "analytics/strategy/strategy_texts.h"
#include "analytics/strategy/ui/trade_form_parts.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_rebuild.h"
#include "common/colors/chart_color_preferences.h"
#include "common/states/locale.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/date_range_picker.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_state.h"
#include "core/ui/app_plugs.h"

namespace strategy::ui {
namespace {

namespace pt = pnl_texts;
using namespace std::chrono;

// Writes a colour for CSS. The colour's own alpha byte is ignored in favour of the argument:
// 0xFF26A69A gives red 38, green 166 and blue 154.
std::string hex(common::Argb argb, double alpha = 1.0) {
  char text[48];
  std::snprintf(text, sizeof text, "rgba(%u,%u,%u,%.2f)", (argb >> 16) & 0xFFu, (argb >> 8) & 0xFFu,
                argb & 0xFFu, alpha);
  return text;
}

// Plain text in a colour: server texts never read as markup.
std::string coloured(const std::string& text, PnlTone tone, const char* extra = "") {
  // A tone without a colour is dimmed instead. `extra` goes into the opening tag as it stands, so
  // it must be attribute text with a leading space, such as " weight='bold'".
  const auto colour = pnlColour(tone, common::currentColorSet());
  const auto escaped = Glib::Markup::escape_text(text);
  if (!colour) return "<span alpha='70%'" + std::string(extra) + ">" + escaped + "</span>";
  return "<span foreground='#" +
         [&] {
           // Six hex digits and the terminator fit in the buffer; the mask removes the alpha byte,
           // which would need two digits more.
           char t[8];
           std::snprintf(t, sizeof t, "%06X", *colour & 0xFFFFFFu);
           return std::string(t);
         }() +
         "'" + extra + ">" + escaped + "</span>";
}

// Takes markup, not plain text: the caller escapes whatever could hold "<" or "&". The name is for
// looking the widget up and may be left empty.
Gtk::Label* label(const std::string& markup, const std::string& name = {}) {
  auto* l = Gtk::make_managed<Gtk::Label>();
  l->set_markup(markup);
  l->set_xalign(0);
  l->set_line_wrap(true);
  if (!name.empty()) l->set_name(name);
  return l;
}

// Escapes its text itself, so pass plain text; text escaped beforehand would show its entities.
std::string small(const std::string& text) {
  return "<small><span alpha='70%'>" + Glib::Markup::escape_text(text) + "</span></small>";
}

// The chrono month and day convert explicitly to unsigned and not to int, hence the double casts.
common::ui::CalendarDate toCalendar(Date d) {
  return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
          static_cast<int>(static_cast<unsigned>(d.day()))};
}
Date fromCalendar(common::ui::CalendarDate d) {
  return year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
}

// Holds what was asked in `range_` and what came back in `load_`; the two can differ while a load
// runs. Drawing reads the report, the error and the shown month from `load_`, so changing a widget
// alone does not last beyond the next rebuild.
class PnlReportScreen : public Gtk::Box {
 public:
  explicit PnlReportScreen(PnlReportLinks links)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8),
        links_(std::move(links)),
        load_(core::SessionApi(links_.scope.states.session), [this] { scheduleShow(); }),
        download_(core::SessionApi(links_.scope.states.session), links_.save) {
    set_name(links_.embedded ? "pnl-report" : "pnl-report-page");
    set_hexpand(true);
    set_vexpand(true);
    // Taken from the app's language, so the weekday names and the first day of the week follow it.
    localeId_ =
        common::localeTag(common::localeFromTag(texts::languageTag(languageOf(links_.scope))));
    // Embedded, the title row offers back and expand when the host gave those actions. As a page,
    // the header's back button pops the navigator instead.
    if (links_.embedded) {
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      row->set_border_width(8);
      if (links_.back)
        row->pack_start(*button("pnl_back", pt::kBack, "go-previous-symbolic", links_.back),
                        Gtk::PACK_SHRINK);
      auto* title = label("<b>" + Glib::Markup::escape_text(say(links_.scope, pt::kTitle)) + "</b>",
                          "pnl_title");
      title->set_line_wrap(false);
      title->set_ellipsize(Pango::ELLIPSIZE_END);
      row->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
      if (links_.expand)
        row->pack_start(*button("pnl_open_full_screen", pt::kOpenFullScreen,
                                "view-fullscreen-symbolic", links_.expand),
                        Gtk::PACK_SHRINK);
      pack_start(*row, Gtk::PACK_SHRINK);
    } else {
      auto* header = Gtk::make_managed<common::ui::PageHeader>(
          "pnl-report-page-header", [&nav = links_.scope.navigator] { nav.pop(); });
      header->setTitle(say(links_.scope, pt::kTitle), common::ui::localizationsOf(links_.scope));
      pack_start(*header, Gtk::PACK_SHRINK);
    }
    buildRangeBar();
    // There is no sideways scrolling, so the content has to fit the width; labels made by label()
    // wrap for this.
    scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroller_.set_vexpand(true);
    list_.set_name("pnl_report_list");
    list_.set_border_width(12);
    common::ui::addScrolled(scroller_, list_);
    pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
    // Connected ahead of the default handler. F5 reloads and stops there, while other keys return
    // false and travel on.
    signal_key_press_event().connect(
        [this](GdkEventKey* event) {
          if (event->keyval != GDK_KEY_F5) return false;
          load();
          return true;
        },
        false);
    show_all();
    // The first load once the screen is on show.
    Glib::signal_idle().connect_once(sigc::track_obj([this] { load(); }, *this));
    // Runs before the idle load above, so at first there is no report to draw and the download
    // button is off.
    showReport();
  }

 private:
  // The action is called unchecked on a click, so it must not be empty; callers test optional ones
  // before making the button.
  Gtk::Button* button(const std::string& name, const texts::TextRow& text, const char* icon,
                      std::function<void()> action) {
    auto* b = Gtk::make_managed<Gtk::Button>(say(links_.scope, text));
    b->set_name(name);
    b->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
    b->set_always_show_image(true);
    b->signal_clicked().connect(std::move(action));
    return b;
  }

  void buildRangeBar() {
    bar_.set_border_width(8);
    bar_.set_selection_mode(Gtk::SELECTION_NONE);
    bar_.set_max_children_per_line(8);
    bar_.set_homogeneous(false);
    // The buttons are stored in the order of `kPnlPresets`, because syncRange() pairs the two by
    // index.
    for (int days : kPnlPresets) {
      auto* b = Gtk::make_managed<Gtk::ToggleButton>(std::to_string(days) + "D");
      b->set_name("pnl_range_" + std::to_string(days));
      b->signal_clicked().connect([this, days] {
        // set_active() also emits clicked. Without this guard, syncRange() switching off the
        // former preset would count as a choice of that preset.
        if (syncing_) return;
        // A load follows only when choosePreset() returns true. The sync runs either way, since
        // the click has already flipped the button: clicking the active preset would otherwise
        // leave it looking unselected.
        if (range_.choosePreset(days)) load();
        syncRange();
      });
      presets_.push_back(b);
      bar_.add(*b);
    }
    custom_.set_name("pnl_range_custom");
    custom_.set_image_from_icon_name("x-office-calendar-symbolic", Gtk::ICON_SIZE_BUTTON);
    custom_.set_always_show_image(true);
    custom_.signal_clicked().connect([this] {
      if (syncing_) return;
      // The click has flipped this toggle before any dates are chosen. Syncing first puts it back
      // to what `range_` holds, so closing the picker without an answer leaves the bar correct.
      syncRange();
      pickRange();
    });
    bar_.add(custom_);
    downloadButton_.set_name("pnl_report_download");
    downloadButton_.set_tooltip_text(say(links_.scope, pt::kDownload));
    auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    downloadIcon_.set_from_icon_name("document-save-symbolic", Gtk::ICON_SIZE_BUTTON);
    face->pack_start(downloadIcon_, Gtk::PACK_SHRINK);
    face->pack_start(downloadSpinner_, Gtk::PACK_SHRINK);
    face->pack_start(*Gtk::make_managed<Gtk::Label>(say(links_.scope, pt::kDownload)),
                     Gtk::PACK_SHRINK);
    downloadButton_.add(*face);
    auto* menu = Gtk::make_managed<Gtk::Menu>();
    // Paired by index with `kPnlExportFormats`, over which the loop runs: a further format needs a
    // further label here, in the same position.
    const texts::TextRow* labels[] = {&pt::kExcel, &pt::kCsv};
    for (std::size_t i = 0; i < kPnlExportFormats.size(); ++i) {
      auto* item = Gtk::make_managed<Gtk::MenuItem>(say(links_.scope, *labels[i]));
      item->set_name(std::string("pnl_report_download_") + std::string(kPnlExportFormats[i].value));
      item->signal_activate().connect([this, i] { downloadReport(kPnlExportFormats[i]); });
      menu->append(*item);
    }
    menu->show_all();
    downloadButton_.set_popup(*menu);
    bar_.add(downloadButton_);
    auto* refresh = Gtk::make_managed<Gtk::Button>();
    refresh->set_name("pnl_report_refresh");
    refresh->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    refresh->set_tooltip_text(say(links_.scope, strategy_texts::kRefresh));
    refresh->get_accessible()->set_name(say(links_.scope, strategy_texts::kRefresh));
    refresh->signal_clicked().connect([this] { load(); });
    bar_.add(*refresh);
    pack_start(bar_, Gtk::PACK_SHRINK);
    syncRange();
  }

  // Sets the whole bar from the range, the report and the download. Call it after a change to any
  // of them; it starts no load itself.
  void syncRange() {
    // Raised while the toggles are set, so that their click handlers return at once.
    syncing_ = true;
    for (std::size_t i = 0; i < presets_.size(); ++i)
      presets_[i]->set_active(range_.presetSelected(kPnlPresets[i]));
    custom_.set_active(range_.custom().has_value());
    // With custom dates the button shows them as its label; otherwise it goes back to the plain
    // caption.
    custom_.set_label(range_.customLabel().value_or(say(links_.scope, pt::kCustom)));
    syncing_ = false;
    const bool busy = download_.running();
    // Export needs a report and no other download under way. During a reload that still holds a
    // report the button stays on.
    downloadButton_.set_sensitive(load_.report().has_value() && !busy);
    downloadIcon_.set_visible(!busy);
    downloadSpinner_.setBusy(busy);
  }

  void pickRange() {
    const auto start = pickerStart(localToday(), range_);
    common::ui::presentDateRangePicker(
        links_.scope.modals, languageOf(links_.scope),
        {toCalendar(start.first), toCalendar(start.last)}, toCalendar(start.earliest),
        toCalendar(start.latest),
        [this, alive = alive_](std::optional<common::ui::DateRange> picked) {
          // The picker answers later, perhaps after the screen has gone, so the weak handle is
          // tested before any member is used. An empty answer keeps the current range.
          if (alive.expired() || !picked) return;
          range_.chooseCustom(fromCalendar(picked->first), fromCalendar(picked->second));
          syncRange();
          load();
        });
  }

  // Takes the range as it stands now. The bar is synced at once, while the list waits for the
  // loader's callback.
  void load() {
    load_.load(range_);
    syncRange();
  }

  void downloadReport(const PnlExportFormat& format) {
    const auto& report = load_.report();
    // Tested here as well as through the button's state, because the code below dereferences the
    // report and one download runs at a time.
    if (!report || download_.running()) return;
    // The asked dates are used for the file name alone. The query takes the report's own start and
    // end, so the file covers the days on show even if the range has changed since.
    const auto [askedStart, askedEnd] = range_.dates(localToday());
    const auto& zone = links_.scope.states.session.fields().timeZone;
    PnlExportQuery query{.start = report->start,
                         .end = report->end,
                         .format = std::string(format.value),
                         .language = reportLanguageTag(
                             common::localeFromTag(texts::languageTag(languageOf(links_.scope)))),
                         .timeZone = zone.empty() ? "UTC" : zone};
    const auto name =
        pnlExportFileName(report->start, report->end, askedStart, askedEnd, format.value);
    download_.start(std::move(query), name, std::string(format.mimeType),
                    [this, alive = alive_](platform::Result<std::optional<std::string>> saved) {
                      // The answer may come after the screen has gone; nothing of it may be
                      // touched then.
                      if (alive.expired()) return;
                      // Only a failure is announced. A success stays silent whether or not it
                      // carries a string.
                      if (!saved) {
                        auto text = say(links_.scope, pt::kDownloadFailed);
                        const auto at = text.find("{error}");
                        const auto error = texts::localizeErrorMessage(
                            common::ui::localizationsOf(links_.scope), saved.error());
                        // Seven is the length of "{error}". A translation without the placeholder
                        // is shown unchanged.
                        if (at != std::string::npos) text.replace(at, 7, error);
                        tellFor4s(links_.scope, text);
                      }
                      syncRange();
                    });
    // Shows the download as running without waiting for its answer; the sync in the callback turns
    // the button back on.
    syncRange();
  }

  void clearList() {
    // get_children() returns a separate vector, so removing while looping does not disturb the
    // loop. The children are managed, so removal also frees them: keep no pointer to a list widget
    // across a rebuild.
    for (auto* child : list_.get_children()) list_.remove(*child);
  }

  // The list is built again on an idle turn: a change may come from a button inside it.
  void scheduleShow() {
    // Several changes before the idle turn share one rebuild.
    if (showPending_) return;
    showPending_ = true;
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this] {
          // Lowered before the rebuild, so a change reported during it can schedule another.
          // track_obj drops the idle call if the screen is destroyed first.
          showPending_ = false;
          showReport();
        },
        *this));
  }

  // Picks one of four views: a spinner for a first load, the error when there is no report, the
  // report itself, or an empty list before anything was asked. A report in hand wins over an
  // error, and a reload adds a progress bar above it.
  void showReport() {
    syncRange();
    clearList();
    const auto& report = load_.report();
    if (load_.loading() && !report) {
      auto* spinner = cards::ui::busyIndicator("pnl_report_spinner", 24);
      list_.pack_start(*spinner, Gtk::PACK_SHRINK, 16);
    } else if (!report && load_.error()) {
      showError();
    } else if (report) {
      if (load_.loading()) {
        auto* bar = Gtk::make_managed<Gtk::ProgressBar>();
        bar->set_name("pnl_report_reloading");
        bar->pulse();
        list_.pack_start(*bar, Gtk::PACK_SHRINK);
      }
      showTotals(*report);
      showCalendar(*report);
      showTrades(*report);
      auto* disclaimer = label(small(say(links_.scope, pt::kDisclaimer)), "pnl_disclaimer");
      list_.pack_start(*disclaimer, Gtk::PACK_SHRINK, 8);
    }
    // New GTK 3 widgets start hidden, so they are shown here, before the focus is given back to
    // one of them.
    list_.show_all();
    focusAfter_.giveBack(list_);
  }

  // Needs an error in `load_`, which showReport() checks before calling. Retry loads the current
  // range, which may have changed since the failure.
  void showError() {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    box->set_name("pnl_report_error");
    box->set_halign(Gtk::ALIGN_CENTER);
    auto text = say(links_.scope, pt::kLoadError);
    if (const auto at = text.find("{error}"); at != std::string::npos)
      text.replace(
          at, 7,
          texts::localizeErrorMessage(common::ui::localizationsOf(links_.scope), *load_.error()));
    auto* l = label(Glib::Markup::escape_text(text), "pnl_report_error_text");
    l->set_justify(Gtk::JUSTIFY_CENTER);
    box->pack_start(*l, Gtk::PACK_SHRINK);
    auto* retry =
        button("pnl_report_retry", pt::kRetry, "view-refresh-symbolic", [this] { load(); });
    retry->set_halign(Gtk::ALIGN_CENTER);
    box->pack_start(*retry, Gtk::PACK_SHRINK);
    list_.pack_start(*box, Gtk::PACK_SHRINK, 16);
  }

  // Puts the frame into the list at once, so the order of calls is the order on the screen. A
  // frame holds a single child, so callers add one box or label.
  Gtk::Frame* card(const std::string& name) {
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    frame->set_name(name);
    list_.pack_start(*frame, Gtk::PACK_SHRINK, 6);
    return frame;
  }

  void showTotals(const PnlReport& report) {
    // The figures arrive as finished text with their tones; just units and separators are added
    // here. Seven wins and three losses read "7 / 3".
    const auto t = readTotals(report);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    box->set_border_width(12);
    box->pack_start(*label(small(say(links_.scope, pt::kTotalPnl))), Gtk::PACK_SHRINK);
    box->pack_start(*label("<big><big>" + coloured(t.pnl + " USDT", t.pnlTone, " weight='bold'") +
                               "</big></big>",
                           "pnl_total_value"),
                    Gtk::PACK_SHRINK);
    box->pack_start(
        *label(coloured(say(links_.scope, pt::kTotalRoi) + " " + t.roi + "%", t.roiTone),
               "pnl_total_roi"),
        Gtk::PACK_SHRINK);
    box->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK, 4);
    auto* figures = Gtk::make_managed<Gtk::FlowBox>();
    figures->set_selection_mode(Gtk::SELECTION_NONE);
    const std::pair<const texts::TextRow*, std::string> cells[] = {
        {&pt::kTrades, t.trades},
        {&pt::kWinsLosses, t.wins + " / " + t.losses},
        {&pt::kWinRate, t.winRate + "%"},
        {&pt::kProfitFactor, t.profitFactor},
        {&pt::kMarginUsed, t.margin + " USDT"}};
    // A flow box lets the figures wrap onto further lines when the card is narrow.
    for (const auto& [caption, value] : cells) {
      auto* figure = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      figure->pack_start(*label(small(say(links_.scope, *caption))), Gtk::PACK_SHRINK);
      figure->pack_start(*label(Glib::Markup::escape_text(value)), Gtk::PACK_SHRINK);
      figures->add(*figure);
    }
    box->pack_start(*figures, Gtk::PACK_SHRINK);
    card("pnl_totals")->add(*box);
  }

  void showCalendar(const PnlReport& report) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
    box->set_border_width(12);
    box->pack_start(
        *label("<b>" + Glib::Markup::escape_text(say(links_.scope, pt::kDailyPnl)) + "</b>"),
        Gtk::PACK_SHRINK);
    // Added before the early returns below, so without a month to show the card still stands with
    // its heading.
    card("pnl_calendar")->add(*box);
    if (!load_.shownMonth()) return;
    const int first = firstWeekdayOfLocale(localeId_);
    const auto calendar = layoutCalendar(report, *load_.shownMonth(), first);
    if (!calendar) return;
    auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* previous = Gtk::make_managed<Gtk::Button>();
    previous->set_name("pnl_month_previous");
    previous->set_image_from_icon_name("go-previous-symbolic", Gtk::ICON_SIZE_BUTTON);
    previous->set_tooltip_text(say(links_.scope, pt::kPreviousMonth));
    previous->get_accessible()->set_name(say(links_.scope, pt::kPreviousMonth));
    // Stepping stops where the layout says so; the buttons have no range check of their own.
    previous->set_sensitive(calendar->canPrevious);
    previous->signal_clicked().connect([this] { step(-1, "pnl_month_previous"); });
    auto* next = Gtk::make_managed<Gtk::Button>();
    next->set_name("pnl_month_next");
    next->set_image_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
    next->set_tooltip_text(say(links_.scope, pt::kNextMonth));
    next->get_accessible()->set_name(say(links_.scope, pt::kNextMonth));
    next->set_sensitive(calendar->canNext);
    next->signal_clicked().connect([this] { step(1, "pnl_month_next"); });
    auto* title = label("<b>" + calendar->title + "</b>", "pnl_month_title");
    title->set_xalign(0.5);
    head->pack_start(*previous, Gtk::PACK_SHRINK);
    head->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
    head->pack_start(*next, Gtk::PACK_SHRINK);
    box->pack_start(*head, Gtk::PACK_SHRINK);
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_column_homogeneous(true);
    grid->set_row_spacing(4);
    grid->set_column_spacing(4);
    // The names fill columns 0 to 6 from the left, so they have to start on the same weekday as
    // `first`, which sets the blanks before day one.
    const auto names = narrowWeekdayNames(localeId_);
    for (int c = 0; c < 7; ++c)
      grid->attach(*label(small(names[static_cast<std::size_t>(c)])), c, 0);
    // Counts grid cells with the leading blanks included, and row 0 holds the weekday names. With
    // three blanks, day 1 is slot 3, so column 3 of row 1; day 5 is slot 7, so column 0 of row 2.
    int slot = calendar->blanks;
    for (const auto& cell : calendar->days) {
      auto* b = Gtk::make_managed<Gtk::Button>();
      b->set_name("pnl_day_" + cell.date);
      // Today shows a word in place of its number; other days have two digits, such as "07".
      const auto dayText = cell.today ? say(links_.scope, pt::kToday) : [&] {
        char t[4];
        std::snprintf(t, sizeof t, "%02u", cell.day);
        return std::string(t);
      }();
      std::string markup =
          cell.inRange ? Glib::Markup::escape_text(dayText)
                       : "<span alpha='50%'>" + Glib::Markup::escape_text(dayText) + "</span>";
      // A day with an amount gets a second line in the colour of its tone; a day without one shows
      // its number alone.
      if (cell.pnl)
        markup +=
            "\n<span size='small'>" + coloured(*cell.pnl, cell.tone, " weight='600'") + "</span>";
      auto* text = Gtk::make_managed<Gtk::Label>();
      text->set_markup(markup);
      text->set_justify(Gtk::JUSTIFY_CENTER);
      text->set_ellipsize(Pango::ELLIPSIZE_END);
      b->add(*text);
      b->set_size_request(-1, 52);
      // Days of the month outside the report's range are kept to fill the grid, but dimmed, flat
      // and not clickable.
      if (!cell.inRange) {
        b->set_sensitive(false);
        b->set_relief(Gtk::RELIEF_NONE);
      } else {
        // Grey is the fallback: it stays for an untinted day and for a tone that has no colour. A
        // tint is laid on at 16% so the text remains readable.
        std::string background = "rgba(128,128,128,0.12)";
        if (cell.background == PnlDayCell::Background::Tinted)
          if (auto c = pnlColour(cell.tone, common::currentColorSet())) background = hex(*c, 0.16);
        // The provider is attached to this button's own style context, so its "button" rule does
        // not reach the other days. The theme's background image is cleared because it would cover
        // the colour.
        auto css = Gtk::CssProvider::create();
        css->load_from_data("button { background-image: none; background-color: " + background +
                            "; }");
        b->get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // The date is copied because the calendar is local to this call and a click comes later.
        // Without an `openDay` link the click does nothing.
        b->signal_clicked().connect([this, date = cell.date] {
          if (links_.openDay) links_.openDay(date, say(links_.scope, pt::kStrategyTrades));
        });
      }
      grid->attach(*b, slot % 7, 1 + slot / 7);
      ++slot;
    }
    box->pack_start(*grid, Gtk::PACK_SHRINK);
    box->pack_start(*label(small(say(links_.scope, pt::kSelectDay))), Gtk::PACK_SHRINK);
  }

  void step(int by, const std::string& focus) {
    // The rebuilt button takes the focus again, so the keys keep stepping.
    focusAfter_.hold(focus);
    // The focus name is held first, so it is in place when the rebuild that follows the step gives
    // the focus back.
    load_.stepMonth(by);
  }

  void showTrades(const PnlReport& report) {
    list_.pack_start(
        *label("<b>" + Glib::Markup::escape_text(say(links_.scope, pt::kAllClosed)) + "</b>"),
        Gtk::PACK_SHRINK, 6);
    // An empty report gets a card with a message, so the section never ends at its heading.
    if (report.trades.empty()) {
      auto* none =
          label(Glib::Markup::escape_text(say(links_.scope, pt::kNoClosed)), "pnl_no_trades");
      none->set_xalign(0.5);
      none->set_margin_top(12);
      none->set_margin_bottom(12);
      card("pnl_trade_none")->add(*none);
      return;
    }
    int index = 0;
    for (const auto& trade : report.trades) {
      // Prices, amounts and times come back as text, so nothing is calculated here. Points and ROI
      // are optional and their parts are left out when absent.
      const auto line = readTradeLine(trade);
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      row->set_border_width(10);
      auto* left = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      const auto side = line.isShort ? coloured(say(links_.scope, pt::kShort), PnlTone::Down)
                                     : coloured(say(links_.scope, pt::kLong), PnlTone::Up);
      // The pieces are joined as markup, so each is escaped on its own: the symbol here, the rest
      // inside coloured() and small().
      left->pack_start(
          *label("<b>" + Glib::Markup::escape_text(line.symbol) + "</b>  " + side + "  " +
                 small(std::to_string(line.leverage) + "x " +
                       say(links_.scope, line.isolated ? pt::kIsolated : pt::kCross))),
          Gtk::PACK_SHRINK);
      auto prices = line.entryPrice + " → " + line.exitPrice;
      if (line.points) prices += "  ·  " + say(links_.scope, pt::kPoints) + " " + *line.points;
      left->pack_start(*label(Glib::Markup::escape_text(prices)), Gtk::PACK_SHRINK);
      auto when = line.exitTime;
      if (!line.exitReason.empty()) when += "  ·  " + line.exitReason;
      left->pack_start(*label(small(when)), Gtk::PACK_SHRINK);
      row->pack_start(*left, Gtk::PACK_EXPAND_WIDGET);
      auto* right = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      auto* pnl = label(coloured(line.pnl, line.pnlTone, " weight='bold'"));
      pnl->set_xalign(1);
      right->pack_start(*pnl, Gtk::PACK_SHRINK);
      if (line.roi) {
        auto* roi =
            label("<small>" +
                  coloured(say(links_.scope, pt::kRoi) + " " + *line.roi + "%", line.roiTone) +
                  "</small>");
        roi->set_xalign(1);
        right->pack_start(*roi, Gtk::PACK_SHRINK);
      }
      row->pack_start(*right, Gtk::PACK_SHRINK);
      // Numbered in report order from "pnl_trade_0". The names belong to a position, so after a
      // reload the same name can stand for another trade.
      card("pnl_trade_" + std::to_string(index++))->add(*row);
    }
  }

  // Must stay ahead of `load_` and `download_`: members are initialised in this order, and both of
  // those read the links.
  PnlReportLinks links_;
  std::string localeId_;
  PnlRange range_;
  PnlReportLoad load_;
  PnlDownload download_;
  Gtk::FlowBox bar_;
  std::vector<Gtk::ToggleButton*> presets_;
  Gtk::ToggleButton custom_;
  Gtk::MenuButton downloadButton_;
  Gtk::Image downloadIcon_;
  cards::ui::BusyIndicator downloadSpinner_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 4};
  // True while syncRange() sets the toggles.
  bool syncing_ = false;
  // True from the scheduling of a rebuild until it starts.
  bool showPending_ = false;
  cards::ui::FocusHold focusAfter_;
  // The sole strong reference, which goes with the screen. Callbacks keep copies of the weak
  // handle below and test it before using `this`.
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  std::weak_ptr<int> alive_ = token_;
};

}  // namespace

std::unique_ptr<Gtk::Widget> makePnlReportScreen(PnlReportLinks links) {
  return std::make_unique<PnlReportScreen>(std::move(links));
}

// The registry is read here and not kept: the save function holds the platform pointer by value,
// so the returned maker does not depend on `plugs` afterwards.
decltype(dashboard::ui::StrategyTradeScreens::pnlReport) pnlReportScreens(
    core::ui::AppPlugs& plugs) {
  PnlDownload::SaveFile save = [platform = plugs.platform()](platform::SaveFileRequest request,
                                                             PnlDownload::Saved done) {
    // The dialogs are fetched from the platform at each save, not once when plugging.
    platform::saveFileWithDialog(platform->fileDialogs(), std::move(request), std::move(done));
  };
  // `save` is captured by copy and copied again into each screen, so the maker can be called
  // repeatedly. `close` becomes the back action, which the screen uses only when embedded.
  return [save](common::ui::AppScope& scope, bool embedded, std::function<void()> close,
                std::function<void()> expand,
                std::function<void(const std::string&, const std::string&)> openDay) {
    return makePnlReportScreen({.scope = scope,
                                .embedded = embedded,
                                .back = std::move(close),
                                .expand = std::move(expand),
                                .save = save,
                                .openDay = std::move(openDay)});
  };
}

}  // namespace strategy::ui
