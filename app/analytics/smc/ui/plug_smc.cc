#include "analytics/smc/ui/plug_smc.h"

namespace smc::ui {

void plugSmc(core::ui::AppPlugs&) {}

}  // namespace smc::ui
