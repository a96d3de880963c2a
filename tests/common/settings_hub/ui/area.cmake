# The settings hub screen under Xvfb, opened from the home dashboard as the member meets it.
set(area_libs app_settings_hub_ui app_dashboard_ui native_plugins PkgConfig::X11)
