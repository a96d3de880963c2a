# The market confirmation cards' widgets in a real window under Xvfb.
set(area_libs app_confirmation_ui PkgConfig::X11)
