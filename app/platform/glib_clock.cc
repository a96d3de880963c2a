#include <glib.h>

#include <algorithm>

#include "platform/clock.h"

namespace platform {
namespace {

// One GLib source a timer, on the context of the thread that armed it (a worker with a loop of
// its own keeps its timers there); the state is shared with the source so a cancel after firing
// is safe.
struct TimerState {
  GSource* source = nullptr;  // our reference
  std::chrono::steady_clock::time_point due;
  Clock::Duration period{0};  // zero: one-shot
  std::function<void()> fn;
};

constexpr auto kLongestStep = std::chrono::hours(24);

void arm(const std::shared_ptr<TimerState>& state);

gboolean onTimeout(gpointer data) {
  auto state = *static_cast<std::shared_ptr<TimerState>*>(data);
  if (state->source) g_source_unref(std::exchange(state->source, nullptr));
  const auto nowTime = std::chrono::steady_clock::now();
  if (nowTime < state->due) {  // a long delay is waited out in steps
    arm(state);
    return G_SOURCE_REMOVE;
  }
  if (state->period.count() > 0) {
    state->due = nowTime + state->period;
    arm(state);
  }
  auto fn = state->fn;  // the callback may cancel its own timer
  fn();
  return G_SOURCE_REMOVE;
}

void arm(const std::shared_ptr<TimerState>& state) {
  auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
      state->due - std::chrono::steady_clock::now());
  remaining = std::clamp(remaining, std::chrono::milliseconds(0),
                         std::chrono::duration_cast<std::chrono::milliseconds>(kLongestStep));
  GSource* source = g_timeout_source_new(static_cast<guint>(remaining.count()));
  g_source_set_callback(
      source, onTimeout, new std::shared_ptr<TimerState>(state),
      [](gpointer data) { delete static_cast<std::shared_ptr<TimerState>*>(data); });
  GMainContext* context = g_main_context_ref_thread_default();
  g_source_attach(source, context);
  g_main_context_unref(context);
  state->source = source;
}

Timer start(Clock::Duration delay, Clock::Duration period, std::function<void()> fn) {
  auto state = std::make_shared<TimerState>();
  state->due = std::chrono::steady_clock::now() + delay;
  state->period = period;
  state->fn = std::move(fn);
  arm(state);
  return Timer([state] {
    if (GSource* source = std::exchange(state->source, nullptr)) {
      g_source_destroy(source);
      g_source_unref(source);
    }
    state->period = Clock::Duration(0);
    state->fn = [] {};
  });
}

class GLibClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override {
    return std::chrono::system_clock::now();
  }
  Timer after(Duration delay, std::function<void()> fn) override {
    return start(delay, Duration(0), std::move(fn));
  }
  Timer every(Duration period, std::function<void()> fn) override {
    return start(period, std::max(period, Duration(1)), std::move(fn));
  }
};

}  // namespace

std::shared_ptr<Clock> glibClock() {
  static const auto clock = std::make_shared<GLibClock>();
  return clock;
}

}  // namespace platform
