#pragma once
// The header group's part of a chart's state: whether the guided tour is due, and whether the
// server granted the structure overlay (administrators have it without asking).

namespace chart {

struct HeaderState {
  bool tourRequested = false;
  bool smcAccessGranted = false;
};

}  // namespace chart
