/*
 * Gives all callers the same hook slots, built on first use.
 */
#include "core/rest/failure_hooks.h"

namespace core {

FailureHooks& failureHooks() {
  static FailureHooks hooks;
  return hooks;
}

}  // namespace core
