# The sign-in logic against the loopback service, and the sign-in page in the whole application
# under Xvfb.
set(area_libs app_account_ui app_company_ui native_plugins PkgConfig::X11)
