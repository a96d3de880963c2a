set(area_libs app_values)
