#include "analytics/smc/ui/settings/smc_settings_dialog.h"

namespace smc::ui {

void openSmcSettingsDialog(common::ui::ModalHost&, const core::SessionApi&, ::texts::Language,
                           const std::string&, const std::string&, std::function<void()>) {}

}  // namespace smc::ui
