#pragma once
// The list under each administrators' records screen (API servers, application releases): the
// counted load with its busy state (only the newest load's answer is applied, so an older list
// never replaces a newer one), an optional side list read beside it whose failure only leaves
// it empty, and the writes, each reported to its caller. Without a session nothing is asked and
// the busy state ends. Answers come only while the list lives. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "core/server/server_config.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace admin {

class AdminRecordList {
 public:
  using Reader =
      std::function<platform::Result<std::vector<nlohmann::json>>(const nlohmann::json&)>;
  using SideReader = std::function<std::vector<nlohmann::json>(const nlohmann::json&)>;
  struct Source {
    std::string path;
    Reader read;
    std::optional<std::string> sidePath{};  // read after the list
    SideReader readSide{};
  };
  using WriteDone = std::function<void(platform::Result<nlohmann::json>)>;

  // Does not load: the screen's page cycle starts the first load.
  AdminRecordList(core::SessionApi api, Source source,
                  std::function<void(const platform::Failure&)> showError);
  ~AdminRecordList();
  AdminRecordList(const AdminRecordList&) = delete;
  AdminRecordList& operator=(const AdminRecordList&) = delete;

  bool hasAccess() const { return api_.session().fields().isAdmin; }
  bool signedIn() const { return api_.signedIn(); }
  bool busy() const { return busy_; }
  const std::vector<nlohmann::json>& records() const { return records_; }
  const std::vector<nlohmann::json>& side() const { return side_; }
  const core::SessionApi& api() const { return api_; }

  void load();
  // `method` with `body` on `path`; `done` gets the answer, the failure too (already shown,
  // unless it only says the session changed). Nothing is sent without a session.
  void write(std::string method, std::string path, std::optional<nlohmann::ordered_json> body,
             WriteDone done);

  // The administrator's own client re-reads the region registry and follows a changed region;
  // `done` once the re-check has ended, succeeded or failed, or after kRecheckBound when it
  // has not (no address answered). A second call replaces a waiting one.
  static constexpr std::chrono::seconds kRecheckBound{15};
  void recheckServer(core::ServerConfig& config, platform::Clock& clock,
                     std::function<void()> done);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void finish(cards::CardLoad::Run run, platform::Result<nlohmann::json> answer);
  void finishSide(cards::CardLoad::Run run, std::vector<nlohmann::json> records,
                  platform::Result<nlohmann::json> answer);
  void report(const platform::Failure& failure) const;

  core::SessionApi api_;
  Source source_;
  std::function<void(const platform::Failure&)> showError_;
  bool busy_ = true;
  std::vector<nlohmann::json> records_;
  std::vector<nlohmann::json> side_;
  cards::CardLoad load_;
  cards::CardLoad writes_;
  platform::Timer recheckBound_;
  uint64_t recheckRun_ = 0;
  common::ChangeNotifier changed_;
  common::LifetimeToken lifetime_;
};

}  // namespace admin
