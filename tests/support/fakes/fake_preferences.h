#pragma once
// The service's interface preferences as a small stateful server on a FakeService: GET
// /users/me/ui-preferences/<key> answers {"value": ...} (404 for a key never written), PUT
// stores the body's "value". A PUT replaces the whole value, as a plain key-value server does,
// or merges an object into the stored one entry by entry. Answers can be held back (a delay)
// to test what happens while one is awaited.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/fakes/fake_service.h"

namespace support {

class FakePreferences {
 public:
  enum class Mode { Replace, Merge };

  FakePreferences(FakeService& service, std::vector<std::string> keys, Mode mode);

  void set(const std::string& key, nlohmann::json value);
  void erase(const std::string& key);
  std::optional<nlohmann::json> value(const std::string& key) const;
  // PUTs received for the key.
  int puts(const std::string& key) const;
  // GETs of the key answered after this long; a failing status instead of the value.
  void delayReads(std::chrono::milliseconds delay);
  void failWith(std::optional<int> status);

 private:
  struct Shared {
    mutable std::mutex mutex;
    Mode mode = Mode::Replace;
    std::map<std::string, nlohmann::json> values;
    std::map<std::string, int> puts;
    std::chrono::milliseconds delay{0};
    std::optional<int> failure;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace support
