set(area_libs app_platform native_plugins)
