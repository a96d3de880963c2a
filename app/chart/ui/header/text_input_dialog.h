#pragma once
// A small modal dialog that asks for one line of text: the tab rename and the sketch names use
// it with their own texts, limits and keys. It answers once: none when cancelled or dismissed,
// else the chosen action ("save" or "new") with the text as typed.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

struct TextInputDialogSettings {
  std::string title;
  std::string fieldLabel;
  std::string initialText;
  std::size_t maxLength = 0;  // in characters; 0: no limit
  std::string hint;           // shown inside the empty field
  std::optional<std::string> extraActionLabel;
  std::string fieldKey;
  std::string saveKey;
  std::string extraActionKey;
};

struct TextInputResult {
  std::string action;  // "save" or "new"
  std::string text;
};

void showTextInputDialog(common::ui::ModalHost& modals, texts::Language language,
                         TextInputDialogSettings settings,
                         std::function<void(std::optional<TextInputResult>)> done);

// A yes-or-no question with a cancel and a confirm button; false when dismissed.
struct ConfirmDialogSettings {
  std::string title;
  std::string text;
  std::string cancelLabel;
  std::string confirmLabel;
  std::string confirmKey;
};
void showConfirmDialog(common::ui::ModalHost& modals, ConfirmDialogSettings settings,
                       std::function<void(bool)> done);

}  // namespace chart::ui
