set(area_libs app_alerts_background)
