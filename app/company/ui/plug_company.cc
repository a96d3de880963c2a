#include "company/ui/plug_company.h"

#include <memory>
#include <string>
#include <utility>

#include "account/ui/area/leave_company_ui.h"
#include "company/designer_texts.h"
#include "company/ui/sign_in_designer_screen.h"
#include "core/ui/app_plugs.h"

namespace company::ui {

void plugCompany(core::ui::AppPlugs& plugs) {
  auto& hub = plugs.offer<account::ui::CompanyHubScreens>();
  hub.authDesigner = [](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<SignInDesignerScreen>(scope);
  };
  hub.authDesignerTile = [](texts::Language language) {
    return std::pair<std::string, std::string>(designer_texts::kTitle.form(language),
                                               designer_texts::kHubSubtitle.form(language));
  };
}

}  // namespace company::ui
