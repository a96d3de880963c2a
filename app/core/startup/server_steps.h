#pragma once
// Plugs the server-facing start-up steps into their seams: the server choice (registry,
// probes, automatic choice; re-check and switching through ServerConfig), the cached and the
// refreshed site information, and the company brand.

#include "core/startup/app_seams.h"

namespace core {

void plugServerSteps(AppSeams& seams);

}  // namespace core
