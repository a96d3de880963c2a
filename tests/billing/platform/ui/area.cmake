set(area_libs app_billing_ui)
