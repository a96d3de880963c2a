#pragma once
// A date picker and a time picker, each a dialog on the window's modal host: the member picks
// and confirms with OK, or cancels (Cancel, Escape or a click beside it), which answers none.

#include <functional>
#include <optional>

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace common::ui {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;
  auto operator<=>(const CalendarDate&) const = default;
};

struct ClockTime {
  int hour = 0;  // 0..23
  int minute = 0;
  bool operator==(const ClockTime&) const = default;
};

// Only days from `first` to `last` can be picked; `initial` is held into that range.
void presentDatePicker(ModalHost& modals, texts::Language language, CalendarDate initial,
                       CalendarDate first, CalendarDate last,
                       std::function<void(std::optional<CalendarDate>)> done);
void presentTimePicker(ModalHost& modals, texts::Language language, ClockTime initial,
                       std::function<void(std::optional<ClockTime>)> done);

}  // namespace common::ui
