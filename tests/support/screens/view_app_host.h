#pragma once
// What the engine hands the application's entry point, for an engine view a test made itself:
// the test starts the application in-process and a failure is recorded instead of ending it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_entry.h"
#include "engine/engine.h"

namespace support {

class ViewAppHost final : public engine::AppHost {
 public:
  explicit ViewAppHost(EngineView* view) : view_(view) {}
  const std::vector<std::string>& entrypointArguments() const override { return arguments_; }
  engine::Messenger& messenger() override { return engine::messengerOf(view_); }
  GtkContainer* rootContainer() override { return GTK_CONTAINER(view_); }
  void fail(std::string_view message) override { failure = std::string(message); }

  std::optional<std::string> failure;

 private:
  EngineView* view_;
  std::vector<std::string> arguments_;
};

}  // namespace support
