#pragma once
// The member's time zone as the chart writes candle times: every open time is turned into a
// local date-time with the zone's rules for that very instant, so candles on either side of a
// daylight-saving change each get their own offset.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/failure.h"

typedef struct _GTimeZone GTimeZone;

namespace chart {

class LocalTimeZone {
 public:
  // UTC.
  LocalTimeZone();
  // The location of a name of the loaded zone list; fails when the list is not loaded or lacks
  // the name (pass names through common::normalizeTimeZoneName).
  static platform::Result<LocalTimeZone> location(std::string_view name);
  // The zone of a session's time-zone text: its normalised name, UTC when that cannot be had.
  static LocalTimeZone forSession(std::string_view sessionTimeZone);

  const std::string& name() const { return name_; }
  // "yyyy-MM-dd HH:mm:ss" of an instant in ms since the epoch; "" beyond the years 1..9999.
  std::string timestampOf(std::int64_t epochMs) const;

 private:
  LocalTimeZone(std::string name, std::shared_ptr<GTimeZone> zone);
  std::string name_;
  std::shared_ptr<GTimeZone> zone_;
};

}  // namespace chart
