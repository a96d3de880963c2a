#include "common/ui/pickers/date_range_picker.h"

#include <algorithm>

namespace common::ui {

void presentDateRangePicker(ModalHost& modals, texts::Language language, DateRange initial,
                            CalendarDate earliest, CalendarDate latest,
                            std::function<void(std::optional<DateRange>)> done) {
  presentDatePicker(modals, language, initial.first, earliest, latest,
                    [&modals, language, initial, latest,
                     done = std::move(done)](std::optional<CalendarDate> first) {
                      if (!first) return done(std::nullopt);
                      const auto last = std::max(initial.second, *first);
                      presentDatePicker(modals, language, last, *first, latest,
                                        [first = *first, done](std::optional<CalendarDate> end) {
                                          if (!end) return done(std::nullopt);
                                          done(DateRange{first, *end});
                                        });
                    });
}

}  // namespace common::ui
