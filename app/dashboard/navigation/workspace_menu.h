#pragma once
// The entries of the home header's workspace menu, from the session's workspace list.

#include <cstdint>
#include <string>
#include <vector>

#include "common/texts/language.h"
#include "core/session/session_state.h"

namespace dashboard {

struct WorkspaceMenuItem {
  std::int64_t id = 0;
  std::string name;
  std::string subtitle;  // company or personal workspace, by its type
  bool company = false;  // any type but "COMPANY" is shown as personal
  bool current = false;
};

// The switcher takes no space with fewer than two workspaces.
bool showsWorkspaceSwitcher(const core::SessionState::Fields& fields);
// The chip's text: the current workspace's name, or "Workspace".
std::string workspaceChipText(const core::SessionState::Fields& fields, texts::Language language);
std::vector<WorkspaceMenuItem> workspaceMenuItems(const core::SessionState::Fields& fields,
                                                  texts::Language language);

}  // namespace dashboard
