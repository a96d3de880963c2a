#pragma once
// What the MACD Profile Settings screen knows and does, without a widget: the first load with
// the indicator, the member's choice in the chooser, the save of the shown preset and the
// 3-second poll that follows the server's preparation of the member's history.
//
// Every load and save takes the next run of one CardLoad, so an answer older than the newest
// request is dropped. The poll ticks only while the status is PENDING or PROCESSING, rests while
// the member is away, and sends nothing while a request is still out (the service may take its
// full 15 s where the poll ticks every 3). An answer is read whole before it changes anything:
// one that cannot be read leaves the state as it was and is reported. Dropping the state drops
// the requests, whose answers then never arrive, and the poll. Main-loop thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/macd/presets/macd_presets.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace macd {

inline constexpr char kMacdProfilesPath[] = "/profile/macd-profiles";
inline constexpr std::chrono::seconds kMacdPreparationPoll{3};

// GET the member's settings; PUT {"preset_key": key} to choose a preset. Both answer the same.
[[nodiscard]] core::ApiCall fetchMacdProfiles(const core::SessionApi& api,
                                              core::ApiClient::JsonDone done);
[[nodiscard]] core::ApiCall saveMacdProfile(const core::SessionApi& api,
                                            const std::string& presetKey,
                                            core::ApiClient::JsonDone done);

class MacdProfileSettingsState {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    const core::AppForegroundState& foreground;
  };
  // What the screen shows beside its body: a failure's snack and the saved message.
  struct Window {
    std::function<void(const platform::Failure&)> showError;
    std::function<void()> showSaved;
  };

  // Loads with the indicator at once.
  MacdProfileSettingsState(Services services, Window window);
  ~MacdProfileSettingsState();
  MacdProfileSettingsState(const MacdProfileSettingsState&) = delete;
  MacdProfileSettingsState& operator=(const MacdProfileSettingsState&) = delete;

  const MacdProfileSettingsData& data() const { return data_; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }
  bool preparing() const { return macdPreparing(data_.status); }
  bool chooserEnabled() const { return !saving_ && !preparing(); }
  bool saveOffered() const { return macdSaveOffered(data_, saving_); }
  bool pollRunning() const { return poll_.has_value(); }
  bool requestOut() const { return inFlight_.has_value(); }

  // Reads the settings; `showLoading` sets the indicator until the answer (the first load).
  void load(bool showLoading = true);
  // Shows another preset and its profiles; ignored while preparing or for an unknown key.
  void choose(std::string_view presetKey);
  // Sends the shown preset; nothing while saving, preparing or with no preset shown.
  void save();

  // Called after every change the screen draws.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  enum class Ask { Load, LoadWithIndicator, Save };
  void finish(cards::CardLoad::Run run, Ask ask, platform::Result<nlohmann::json> answer);
  void updatePoll();
  void tick();
  void report(const platform::Failure& failure);

  Services services_;
  Window window_;
  MacdProfileSettingsData data_ = emptyMacdProfileSettings();
  bool loading_ = false;
  bool saving_ = false;
  cards::CardLoad load_;
  std::optional<cards::CardLoad::Run> inFlight_;  // the newest run, until it is answered
  std::optional<cards::RefreshTimer> poll_;
  common::ChangeNotifier changed_;
};

}  // namespace macd
