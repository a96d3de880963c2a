set(area_libs app_billing)
