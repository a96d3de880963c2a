/*
 * Looks up arguments by name and type, and builds the error results the plugins share. The typed
 * readers go through member() and test the type before get(), which would throw on a mismatch.
 */
#pragma once
// Reading a method's JSON arguments in the plugins without exceptions: a missing or mistyped
// argument is std::nullopt, answered with invalidArgument().

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/messenger.h"

namespace plugins {

// The pointer leads into `args` and is valid only as long as that value lives unchanged. A key
// holding JSON null is found, unlike a missing one.
inline const nlohmann::json* member(const nlohmann::json& args, const char* name) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(name);
  return it == args.end() ? nullptr : &*it;
}

inline std::optional<std::string> stringArg(const nlohmann::json& args, const char* name) {
  const auto* value = member(args, name);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

// Integers count as numbers too: 1 is read as 1.0, while the text "1" is refused.
inline std::optional<double> numberArg(const nlohmann::json& args, const char* name) {
  const auto* value = member(args, name);
  if (!value || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

// Accepts only true and false; 0, 1 and "true" give std::nullopt.
inline std::optional<bool> boolArg(const nlohmann::json& args, const char* name) {
  const auto* value = member(args, name);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

inline engine::MethodResult invalidArgument(const std::string& what) {
  return engine::MethodResult::error("invalid_argument", what);
}

inline engine::MethodResult unknownMethod(const std::string& method) {
  return engine::MethodResult::error("not_implemented", "Unknown method " + method);
}

inline engine::MethodResult noWindow() {
  return engine::MethodResult::error("no_window", "The plugin has no window");
}

}  // namespace plugins
