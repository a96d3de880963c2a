#pragma once
// Announcements administration: the administrator's list of announcements with their switches,
// the new announcement, and the speed of the dashboard's scrolling bar. A company owner or
// administrator in the company workspace works on the company's endpoints, anyone else on the
// platform's (the speed then read from the public display settings, without a token). Every
// answer is dropped once the page is gone or the session that asked has changed.
// Main-loop thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/text_row.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace alerts {

inline constexpr double kDefaultTickerSpeed = 40, kMinTickerSpeed = 5, kMaxTickerSpeed = 200;
// The most rows kept from one list answer, whatever the server sends.
inline constexpr std::size_t kMaxAnnouncementRows = 500;

struct AnnouncementRow {
  std::optional<std::int64_t> id;  // none: the row cannot be switched
  std::string message;
  bool enabled = false;  // only the value true
  bool operator==(const AnnouncementRow&) const = default;
};

AnnouncementRow readAnnouncementRow(const nlohmann::json& item);
// The object items of a list answer, in order; a body that is not a list is a failure.
platform::Result<std::vector<AnnouncementRow>> readAnnouncementRows(const nlohmann::json& body);
// The stored `announcement_ticker_speed` within 5 to 200; 40 when it is not a number.
double readTickerSpeed(const nlohmann::json& settings);

class AnnouncementsAdminState {
 public:
  struct Hooks {
    // What failed (its action text) and why.
    std::function<void(const texts::TextRow& action, const platform::Failure&)> failed;
    std::function<void(const texts::TextRow&)> told;
    std::function<void()> published;  // the message went out: the field empties
  };

  AnnouncementsAdminState(core::SessionApi api, Hooks hooks);
  ~AnnouncementsAdminState();
  AnnouncementsAdminState(const AnnouncementsAdminState&) = delete;
  AnnouncementsAdminState& operator=(const AnnouncementsAdminState&) = delete;

  bool forCompany() const;
  const std::vector<AnnouncementRow>& rows() const { return rows_; }
  // The first list load; a refresh keeps the rows shown and shows no indicator.
  bool listLoading() const { return listLoading_; }
  // Any list load, a refresh's too.
  bool listBusy() const { return listBusy_; }
  bool publishing() const { return publishing_; }
  double speed() const { return speed_; }
  bool speedLoading() const { return speedLoading_; }
  bool speedSaving() const { return speedSaving_; }

  // Loads the list and the speed at once, neither waiting for the other.
  void start();
  // The list again; the rows shown stay until the answer.
  void refresh();
  // Moves the slider only; nothing is sent.
  void setSpeed(double speed);
  void saveSpeed();
  // The trimmed text; a blank one is refused with its message.
  void publish(const std::string& text);
  // The row's switch stays as it is until the server's answer replaces the row.
  void setEnabled(std::int64_t id, bool on);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void loadSpeed();
  void fail(const texts::TextRow& action, const platform::Failure& failure);

  Hooks hooks_;
  std::vector<AnnouncementRow> rows_;
  bool listLoading_ = true, listBusy_ = false, publishing_ = false;
  double speed_ = kDefaultTickerSpeed;
  bool speedLoading_ = true, speedSaving_ = false;
  common::ChangeNotifier changed_;
  cards::CardStatus listStatus_;
  cards::LoadCycle list_;
  cards::CardLoad speedLoad_, speedSave_, publishes_, switches_;
};

}  // namespace alerts
