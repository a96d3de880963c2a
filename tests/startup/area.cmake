# End-to-end: the application in a real engine view with the real plugins, and the shipped
# program started as a user starts it.
set(area_libs app_core_ui native_plugins PkgConfig::X11)
