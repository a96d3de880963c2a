#include "analytics/confirmation/ui/plug_confirmation.h"

namespace confirmation::ui {

void plugConfirmation(core::ui::AppPlugs& plugs) { (void)plugs; }

}  // namespace confirmation::ui
