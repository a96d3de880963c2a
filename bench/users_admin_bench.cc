// The Users page of the platform administrators. Decode: an answer of 10,000 accounts (about
// 4 MB) parsed and read on a worker, timed is what the main loop does with it (taking the rows
// into the page's state); goal at most 2 ms, the worker's time reported beside it. Scroll:
// 10,000 accounts on the page in a 1,280 × 720 window, one page scrolled and the rows that come
// into view made with their badges and buttons, laid out; goal at most 8 ms. Needs a display.

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "admin/ui/users/users_admin_screen.h"
#include "admin/users/users_admin.h"
#include "common/states/locale_state.h"
#include "common/states/text_size_state.h"
#include "common/states/theme_mode_state.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_state.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "platform/json_worker.h"
#include "platform/net/http_client.h"

namespace {

// Makes one JSON text of invented accounts and turns it into account records on a short-lived
// thread while the caller waits. The decode run repeats that on every pass but keeps it off the
// clock, so only the hand-over to a bare page state is timed. The scroll run decodes once, fills a
// real screen in an offscreen window over throw-away application states, then times moving the
// scrollbar and draining the main loop. Its row count before the first scroll is the baseline for
// the check at the end.
constexpr int kUsers = 10'000;

// The differing divisors mix the flags across rows: account 35 is inactive (35 % 5 = 0) with a
// "medium" risk (35 % 7 = 0), a score of 35 and is_vip 2, yet is no administrator.
std::string usersAnswer() {
  nlohmann::json users = nlohmann::json::array();
  for (int i = 1; i <= kUsers; ++i)
    users.push_back(
        {{"id", i},
         {"email", "member.number." + std::to_string(i) + "@example-company.test"},
         {"is_active", i % 5 != 0},
         {"is_admin", i % 97 == 0},
         {"is_subadmin", i % 31 == 0},
         {"is_vip", i % 3},
         {"expired_on", "2027-06-01T12:30:00Z"},
         {"approval_pending", i % 11 == 0},
         {"totp_enabled", i % 2 == 0},
         {"telegram_subscribed", i % 4 == 0},
         {"device_risk_level", i % 7 == 0 ? "medium" : "NONE"},
         {"device_risk_score", i % 100},
         {"created_at", "2026-01-02T03:04:05Z"},
         {"last_login_at", "2026-12-30T08:09:10Z"},
         {"display_name", "Member " + std::to_string(i) + " of a fairly long company name"},
         {"country", "Malaysia"},
         {"notes", std::string(16, 'n')}});
  return users.dump();
}

// The get() blocks until the thread is done, which is why `body` can be captured by reference. A
// text that does not parse goes on as a JSON null, and a reading without a result becomes an empty
// list.
std::vector<admin::PlatformUser> decodeOnWorker(const std::string& body) {
  return std::async(std::launch::async,
                    [&body] {
                      auto parsed = platform::parseJson(body);
                      auto users = admin::readPlatformUsers(parsed ? *parsed : nlohmann::json());
                      return users ? std::move(*users) : std::vector<admin::PlatformUser>{};
                    })
      .get();
}

// Never waits for new events, and stops after 200 turns even if sources keep re-arming themselves,
// so a pass cannot hang here.
void settle() {
  for (int i = 0; i < 200 && Gtk::Main::events_pending(); ++i) Gtk::Main::iteration(false);
}

// What a page of the run stands on, without a server or a session: nothing is sent.
struct Scope {
  // The process id keeps two runs at the same time out of each other's folder. Members are
  // initialised in the order declared, so this must stay above `preferences`, whose open() uses
  // it.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("users-admin-bench-" + std::to_string(getpid()));
  std::shared_ptr<platform::Clock> clock = platform::glibClock();
  std::unique_ptr<platform::PreferenceStore> preferences = open();
  core::ServerChoice::Slot slot = std::make_shared<std::shared_ptr<core::ServerChoice>>();
  core::ServerConfig config{core::ServerChoice::operationsOf(slot)};
  core::SessionState session{core::SessionState::Services{
      clock, nullptr, core::ApiClient(platform::HttpClient::create(clock))}};
  core::SiteInfoState siteInfo;
  common::LocaleState locale{*preferences};
  common::ThemeModeState theme{*preferences};
  common::TextSizeState textSize{*preferences};
  core::AppForegroundState foreground{*clock};
  common::ui::Navigator navigator;
  common::ui::MessageBar bar{*clock};
  common::ui::ModalHost modals;
  // Stays last: it is built from the members above and is destroyed before them.
  common::ui::AppScope scope{{session, config, locale, theme, textSize},
                             siteInfo,
                             foreground,
                             navigator,
                             bar,
                             modals,
                             *clock};

  std::unique_ptr<platform::PreferenceStore> open() {
    std::filesystem::create_directories(dir);
    return platform::PreferenceStore::open(dir / "p.sqlite3");
  }
  ~Scope() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

void BM_UsersAdminDecode(benchmark::State& state) {
  const auto body = usersAnswer();
  auto clock = platform::glibClock();
  core::SessionState session{
      core::SessionState::Services{clock, nullptr, core::ApiClient(nullptr)}};
  admin::UsersAdminState page(core::SessionApi(session), *clock, "", {});
  double workerMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto started = std::chrono::steady_clock::now();
    auto users = decodeOnWorker(body);
    // Wall time, so starting and joining the thread count too.
    workerMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    state.ResumeTiming();
    page.apply(std::move(users));
    benchmark::DoNotOptimize(page.users().data());
  }
  state.counters["answer_MB"] = static_cast<double>(body.size()) / 1e6;
  state.counters["worker_ms"] = workerMs / static_cast<double>(state.iterations());
}
// The count is fixed because the library would otherwise add passes until the tiny timed part
// filled its minimum time, each one paying for an untimed decode.
BENCHMARK(BM_UsersAdminDecode)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UsersAdminScroll(benchmark::State& state) {
  if (!gtk_init_check(nullptr, nullptr)) {
    state.SkipWithError("no display");
    return;
  }
  // GTK was started through its C function, so gtkmm's own type wrappers still have to be
  // registered before any gtkmm widget is made.
  Gtk::Main::init_gtkmm_internals();
  const auto users = decodeOnWorker(usersAnswer());
  // Declared before the window so that it outlives the window and the screen inside, which use
  // these states.
  Scope held;
  Gtk::OffscreenWindow window;
  window.set_size_request(1280, 720);
  auto* screen = Gtk::make_managed<admin::ui::UsersAdminScreen>(held.scope, "", [] {});
  window.add(*screen);
  window.show_all();
  settle();
  screen->state().apply(users);
  settle();
  auto adjustment = screen->scroller().get_vadjustment();
  const auto before = screen->builtRows();
  for (auto _ : state) {
    // The adjustment clamps the value to the last full page, so a step past the end would not move
    // the view.
    adjustment->set_value(adjustment->get_value() + adjustment->get_page_size());
    settle();
  }
  state.counters["rows_at_first"] = static_cast<double>(before);
  // The screen's whole count, with the rows of the first view not subtracted.
  state.counters["rows_made"] = static_cast<double>(screen->builtRows());
  if (screen->builtRows() <= before) state.SkipWithError("scrolling made no rows");
}
BENCHMARK(BM_UsersAdminScroll)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
