# The home dashboard's screens under Xvfb against the loopback service.
set(area_libs app_dashboard_ui native_plugins PkgConfig::X11)
