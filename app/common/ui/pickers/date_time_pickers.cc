/*
 * Builds each picker as a column of widgets, hands it to the modal host and turns the way the
 * dialog closed into an answer. The OK handler and the result callback share one heap slot,
 * `picked`: OK fills it and closes with a result, Cancel closes without one. The callback passes
 * the slot on only when a result came, so `done` gets none after a cancel.
 */
#include "common/ui/pickers/date_time_pickers.h"

#include <algorithm>
#include <memory>

#include "common/ui/controls/shared_control_texts.h"

namespace common::ui {
namespace {

namespace ct = control_texts;

// OK and Cancel at the end of a picker's column; OK stores the pick before it closes.
void addButtons(Gtk::Box& column, ModalHost& modals, texts::Language language,
                const std::string& name, std::function<void()> pick) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_halign(Gtk::ALIGN_END);
  auto* cancel = Gtk::make_managed<Gtk::Button>(std::string(ct::kCancel.form(language)));
  cancel->set_name(name + "-cancel");
  cancel->signal_clicked().connect([&modals] { modals.close(); });
  auto* ok = Gtk::make_managed<Gtk::Button>(std::string(ct::kOk.form(language)));
  ok->set_name(name + "-ok");
  ok->get_style_context()->add_class("suggested-action");
  ok->signal_clicked().connect([&modals, pick = std::move(pick)] {
    // Must come first: the result callback reads what `pick` stored.
    pick();
    modals.close("ok");
  });
  row->pack_start(*cancel, Gtk::PACK_SHRINK);
  row->pack_start(*ok, Gtk::PACK_SHRINK);
  column.pack_end(*row, Gtk::PACK_SHRINK);
}

}  // namespace

void presentDatePicker(ModalHost& modals, texts::Language language, CalendarDate initial,
                       CalendarDate first, CalendarDate last,
                       std::function<void(std::optional<CalendarDate>)> done) {
  // std::clamp needs a lower bound no greater than the upper, so a `last` before `first` is raised
  // to `first`: with 10 May and 3 May, the date becomes 10 May. Dates compare by year, then month,
  // then day.
  initial = std::clamp(initial, first, std::max(first, last));
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  column->set_name("date-picker");
  column->set_border_width(16);
  auto* calendar = Gtk::make_managed<Gtk::Calendar>();
  calendar->set_name("date-picker-calendar");
  // GtkCalendar counts months from 0 and CalendarDate from 1, so March goes in as 2 and `shown`
  // adds the 1 back.
  calendar->select_month(static_cast<guint>(initial.month - 1), static_cast<guint>(initial.year));
  calendar->select_day(static_cast<guint>(initial.day));
  const auto shown = [calendar] {
    guint year = 0, month = 0, day = 0;
    calendar->get_date(year, month, day);
    return CalendarDate{static_cast<int>(year), static_cast<int>(month) + 1, static_cast<int>(day)};
  };
  // A day outside the range goes back to the nearest end of it.
  const auto hold = [calendar, shown, first, last] {
    const auto at = shown();
    // GTK gives day 0 while no day is selected, which would compare as earlier than the first of
    // the month.
    if (at.day == 0) return;
    const auto held = std::clamp(at, first, std::max(first, last));
    if (held == at) return;
    calendar->select_month(static_cast<guint>(held.month - 1), static_cast<guint>(held.year));
    calendar->select_day(static_cast<guint>(held.day));
  };
  // Connected only now, so that selecting the initial day above does not run `hold`.
  calendar->signal_day_selected().connect(hold);
  calendar->signal_month_changed().connect(hold);
  column->pack_start(*calendar, Gtk::PACK_SHRINK);
  auto picked = std::make_shared<std::optional<CalendarDate>>();
  addButtons(*column, modals, language, "date-picker", [picked, shown] { *picked = shown(); });
  column->show_all();
  modals.present(ModalKind::Dialog, std::move(column),
                 [picked, done = std::move(done)](std::optional<std::string> result) {
                   done(result ? *picked : std::nullopt);
                 });
}

void presentTimePicker(ModalHost& modals, texts::Language language, ClockTime initial,
                       std::function<void(std::optional<ClockTime>)> done) {
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 12);
  column->set_name("time-picker");
  column->set_border_width(16);
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_halign(Gtk::ALIGN_CENTER);
  // Makes one field for 0 to `top`, with the start value held into that range: an hour of 25
  // starts as 23. Wrapping leaves the other field alone, so 59 minutes steps to 0 without touching
  // the hour.
  auto spin = [row](const std::string& name, int top, int value) {
    auto* button = Gtk::make_managed<Gtk::SpinButton>(
        Gtk::Adjustment::create(std::clamp(value, 0, top), 0, top, 1, 10), 1, 0);
    button->set_name(name);
    button->set_wrap(true);
    button->set_numeric(true);
    button->set_width_chars(2);
    // Always two digits, as a clock shows them.
    button->signal_output().connect([button] {
      const auto value = static_cast<int>(button->get_value());
      button->set_text((value < 10 ? "0" : "") + std::to_string(value));
      // True tells GTK that the text is already written; otherwise it would put its own unpadded
      // number there.
      return true;
    });
    row->pack_start(*button, Gtk::PACK_SHRINK);
    return button;
  };
  auto* hour = spin("time-picker-hour", 23, initial.hour);
  row->pack_start(*Gtk::make_managed<Gtk::Label>(":"), Gtk::PACK_SHRINK);
  auto* minute = spin("time-picker-minute", 59, initial.minute);
  column->pack_start(*row, Gtk::PACK_SHRINK);
  auto picked = std::make_shared<std::optional<ClockTime>>();
  addButtons(*column, modals, language, "time-picker", [picked, hour, minute] {
    // Takes over digits typed but not yet committed, which get_value_as_int() would miss.
    hour->update();
    minute->update();
    *picked = ClockTime{hour->get_value_as_int(), minute->get_value_as_int()};
  });
  column->show_all();
  modals.present(ModalKind::Dialog, std::move(column),
                 [picked, done = std::move(done)](std::optional<std::string> result) {
                   done(result ? *picked : std::nullopt);
                 });
}

}  // namespace common::ui
