#pragma once
// The shared plumbing of the typed plugin wrappers: one method call on a channel, its answer
// decoded into a Result and handed to the caller's callback on the main loop.

#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/messenger.h"
#include "platform/failure.h"

namespace platform {

// The callback of an asynchronous platform call; an empty one means "not interested".
template <typename T>
using Callback = std::function<void(Result<T>)>;

namespace detail {

// A failed answer keeps the plugin's error code, so a caller can tell "refused" from the rest.
inline Failure failureOf(const engine::MethodResult& result) {
  Failure failure =
      Failure::plain(result.errorMessage.empty() ? result.errorCode : result.errorMessage);
  failure.code = result.errorCode;
  return failure;
}

inline Failure unexpectedAnswer(const std::string& channel, const std::string& method) {
  return Failure::plain("Unexpected answer from " + channel + " to " + method);
}

// Calls `method` and turns a successful value into Result<T> with `decode`, which must not
// throw: it checks the JSON types and answers wrongShape() when they do not fit.
template <typename T, typename Decode>
void callPlugin(engine::Messenger& messenger, const std::string& channel, const std::string& method,
                nlohmann::json args, Callback<T> done, Decode decode) {
  messenger.invoke(channel, method, std::move(args),
                   [channel, method, done = std::move(done),
                    decode = std::move(decode)](const engine::MethodResult& result) {
                     if (!done) return;
                     if (!result.ok) {
                       done(std::unexpected(failureOf(result)));
                       return;
                     }
                     Result<T> value = decode(result.value);
                     if (!value && value.error().message.empty())
                       value = std::unexpected(unexpectedAnswer(channel, method));
                     done(std::move(value));
                   });
}

// A call whose value does not matter.
inline void callPluginVoid(engine::Messenger& messenger, const std::string& channel,
                           const std::string& method, nlohmann::json args, Callback<void> done) {
  callPlugin<void>(messenger, channel, method, std::move(args), std::move(done),
                   [](const nlohmann::json&) -> Result<void> { return {}; });
}

// The decoders' way of saying "the answer had the wrong shape"; callPlugin fills in the text.
inline std::unexpected<Failure> wrongShape() { return std::unexpected(Failure::plain("")); }

}  // namespace detail
}  // namespace platform
