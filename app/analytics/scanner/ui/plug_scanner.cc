#include "analytics/scanner/ui/plug_scanner.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs&) {}

}  // namespace scanner::ui
