#pragma once
// Connects the server and session work to the start-up seams and the root: the server choice,
// the site information and the company brand, the slow-server follow-up, the session's restore,
// check and close, and the lost-company follow-up.

namespace core::ui {
class AppPlugs;
}

namespace core::ui {

void plugCore(AppPlugs& plugs);

}  // namespace core::ui
