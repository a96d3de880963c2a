/*
 * Reads the toolkit's brightness and relays changes of GTK's dark-theme preference; when GTK has
 * no default settings, the watch stays unconnected.
 */
#include "chart/ui/chart_theme.h"

#include "common/ui/shell/app_style.h"

namespace chart::ui {

bool chartThemeDark() { return common::ui::toolkitDrawsDark(); }

ChartThemeWatch::ChartThemeWatch(std::function<void()> changed) {
  if (auto settings = Gtk::Settings::get_default())
    connection_ = settings->property_gtk_application_prefer_dark_theme().signal_changed().connect(
        [changed = std::move(changed)] { changed(); });
}

}  // namespace chart::ui
