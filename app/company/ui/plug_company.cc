#include "company/ui/plug_company.h"

#include "core/ui/app_plugs.h"

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs) { (void)plugs; }

}  // namespace company::ui
