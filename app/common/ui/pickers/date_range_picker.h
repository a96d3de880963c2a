#pragma once
// A date-range picker on the window's modal host: the first day, then the last day from the
// first on, each in the date picker's dialog. Cancelling either answers none.

#include <functional>
#include <optional>
#include <utility>

#include "common/ui/pickers/date_time_pickers.h"

namespace common::ui {

using DateRange = std::pair<CalendarDate, CalendarDate>;

// Only days from `earliest` to `latest`; the pickers open on `initial`, held into that range.
void presentDateRangePicker(ModalHost& modals, texts::Language language, DateRange initial,
                            CalendarDate earliest, CalendarDate latest,
                            std::function<void(std::optional<DateRange>)> done);

}  // namespace common::ui
