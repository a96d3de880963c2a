#pragma once
// The MACD Shadow Books card without its widgets: the view choices, the books request with the
// live-book request for administrators, the stored window and the handlers of the header, the
// table and the pager. Loads run on the kit's load cycle, an administrator's with the live book
// asked once the books are in: only the newest one's answer is kept and only the newest one
// clears the loading flag; an answer for an earlier session never arrives (the session-bound
// client drops it). No periodic refresh. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/shadow/shadow_rows.h"
#include "analytics/macd/shadow/shadow_view_state.h"
#include "cards/load_cycle.h"
#include "cards/stored_settings.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace platform {
class PreferenceStore;
}

namespace macd {

inline constexpr std::string_view kShadowBooksPath = "/dashboard/macd-shadow-books";
inline constexpr std::string_view kLiveBookPath = "/admin/strategy/live-book";
inline constexpr std::string_view kShadowBooksWindowKey = "dashboard_macd_shadow_books_window";
// window_days, timezone ("UTC" when none), then book when not empty; only a 200 with an
// object counts.
core::ApiRequest shadowBooksRequest(int windowDays, const std::string& timeZone,
                                    const std::string& book);
core::ApiRequest liveBookRequest();
// The stored window's key, joined with the member's preference scope.
std::string shadowBooksWindowKey(const std::optional<std::string>& scope);
// Cuts an answer to the bounds above, in place.
void boundShadowBooksAnswer(nlohmann::json& answer);
// The same for a live-book answer's "choices" and "live_book_keys" (live_books.h).
void boundLiveBookAnswer(nlohmann::json& answer);

class ShadowBooksCardState {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope;                  // the member's preference scope
  };

  ShadowBooksCardState(Services services, std::optional<ShadowBooksViewState> initialView);
  // Answers on their way are dropped.
  ~ShadowBooksCardState();
  ShadowBooksCardState(const ShadowBooksCardState&) = delete;
  ShadowBooksCardState& operator=(const ShadowBooksCardState&) = delete;

  // Once: the snapshot or the stored window, then the first load.
  void start();
  void loadShadowBooks();
  // The dashboard's counter for the card: a new value loads once (once started).
  void setRefreshCounter(std::int64_t counter);

  const ShadowBooksViewState& view() const { return view_; }
  const nlohmann::json* payload() const { return payload_.get(); }
  // The payload's rows as read with it; empty while none is loaded.
  const ShadowAnswerRows& rows() const { return *rows_; }
  const nlohmann::json* liveBook() const { return liveBook_ ? &*liveBook_ : nullptr; }
  bool loading() const { return status_.loading; }
  const std::optional<std::string>& errorText() const { return status_.errorText; }
  std::int64_t version() const { return version_; }
  std::uint64_t requestSerial() const { return cycle_.newest(); }
  bool isAdmin() const { return services_.api.session().fields().isAdmin; }
  const std::optional<std::set<std::string>>& pendingLiveBookKeys() const {
    return pendingLiveBookKeys_;
  }
  void setPendingLiveBookKeys(std::optional<std::set<std::string>> keys);
  bool savingLiveBook() const { return savingLiveBook_; }
  // A box of the live-book editor ticked or unticked, from the selection as drawn.
  void tickLiveBook(const std::string& key, bool ticked);
  // The save once the administrator confirmed: `keys` (none: the server's default) go out
  // cut to the offered choices. False when nothing is sent: no session, no live-book answer, a
  // save under way or no offered key left. The answer applies only while this state stands and
  // the session that sent it is still the one signed in; then `done` gets none (saved: the new
  // choice is kept and the card reloads) or the failure (the ticks stay).
  using LiveBooksDone = std::function<void(std::optional<platform::Failure>)>;
  bool applyLiveBooks(std::optional<std::vector<std::string>> keys, LiveBooksDone done);
  // Raised by one with every view change that asks the table to scroll back to its start.
  int scrollResets() const { return scrollResets_; }

  // The header's and the table's handlers; every one sets the page back to 0.
  void showTrades(bool trades);
  void chooseFilter(ShadowFilter filter, const std::string& value);
  void chooseWindow(int days);
  // The quick selector's decimal text; anything else is ignored.
  void chooseWindowText(std::string_view days);
  void setSearch(std::string_view text);
  void clearFilters();
  void sortBy(int column, bool ascending);
  // Ascending for a newly chosen column, the reverse for the sorted one.
  void tapHeader(int column);
  void setRowsPerPage(int rows);
  void setPage(int page);
  // A book's name: the trades view of that book; loads when the book differs.
  void openBookTrades(const std::string& bookKey);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  // An answer and its rows, read together on the worker.
  struct Loaded {
    std::shared_ptr<nlohmann::json> payload;
    std::shared_ptr<const ShadowAnswerRows> rows;
  };
  void apply(Loaded books, cards::LoadCycle::FollowUpAnswer liveBook);
  void liveBooksAnswered(platform::Result<nlohmann::json> answer, const LiveBooksDone& done);
  void changed();
  void bumpVersion();

  Services services_;
  ShadowBooksViewState view_;
  cards::StoredSettings stored_;  // the window
  bool fromSnapshot_ = false;
  std::shared_ptr<nlohmann::json> payload_;
  std::shared_ptr<const ShadowAnswerRows> rows_ = std::make_shared<const ShadowAnswerRows>();
  std::optional<nlohmann::json> liveBook_;
  std::optional<std::set<std::string>> pendingLiveBookKeys_;
  bool savingLiveBook_ = false;
  core::ApiCall saveCall_;  // dropped with the state: its answer never arrives
  cards::CardStatus status_;
  std::int64_t version_ = 0;
  int scrollResets_ = 0;
  bool started_ = false;
  bool disposed_ = false;
  cards::LoadCycle cycle_;
  common::ChangeNotifier changed_;
};

}  // namespace macd
