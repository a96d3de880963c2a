#pragma once
// The app's open-file and save-file dialogs. A chosen path comes back as text; a cancelled
// dialog is std::nullopt, not a failure.

#include <optional>
#include <string>
#include <vector>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

// One entry of the dialog's type list: a label and the names it shows ("*.csv").
struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;
  std::vector<std::string> mimeTypes;
};

class FileDialogs {
 public:
  static constexpr const char* kChannel = "vantyr/file_selector";

  explicit FileDialogs(engine::Messenger& messenger) : messenger_(messenger) {}

  void openFile(const std::string& title, const std::vector<FileFilter>& filters,
                Callback<std::optional<std::string>> done);
  // The dialog opens in `folder` when it is one (else where the toolkit chooses).
  void saveFile(const std::string& title, const std::string& suggestedName,
                const std::vector<FileFilter>& filters, Callback<std::optional<std::string>> done,
                const std::string& folder = {});

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
