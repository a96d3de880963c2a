# The root's screens and the application in a real engine view with the real plugins.
set(area_libs app_core_ui native_plugins PkgConfig::X11)
