#pragma once
// Saving bytes to a file the member chooses: the system's save dialog (GtkFileChooserNative,
// which asks before it replaces a file) with a suggested name and starting folder, then an
// atomic write off the main loop. A cancelled dialog is no path, not a failure; a failed write
// is a failure.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

struct SaveFileRequest {
  std::vector<std::uint8_t> bytes;
  std::string mimeType;       // "image/png"
  std::string suggestedName;  // a plain file name, no folder
  std::string title;          // the dialog's title
  std::string filterName;     // the type list's label for `mimeType`
  std::string caption;        // for a share sheet; the desktop keeps no caption
  std::string folder;         // where the dialog opens; empty: the toolkit's choice
};

// `done`: the written file's path, none when the member cancelled.
void saveFileWithDialog(FileDialogs& dialogs, SaveFileRequest request,
                        Callback<std::optional<std::string>> done);

// The member's Pictures folder (the desktop's user folders) when it exists, else the home.
std::string picturesFolder();
// The same decision for a named Pictures folder (none when the desktop names none).
std::string picturesFolderOr(const char* pictures, const std::string& home);

// Writes `bytes` to `path` on a worker: a temporary file beside it, flushed to disk, then
// renamed over it, so the path holds either the old file or the whole new one.
void writeFileAtomically(std::string path, std::vector<std::uint8_t> bytes, Callback<void> done);

}  // namespace platform
