#pragma once
// How a company screen asks for a file: the run's file dialog, or a test's answer.

#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/file_dialogs.h"

namespace company::ui {

// Opens the file dialog on the filter: the chosen path, none when cancelled.
using PickFile =
    std::function<void(platform::FileFilter, std::function<void(std::optional<std::string>)>)>;

}  // namespace company::ui
