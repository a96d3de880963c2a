# The search page under Xvfb against the loopback service.
set(area_libs app_search_ui native_plugins PkgConfig::X11)
