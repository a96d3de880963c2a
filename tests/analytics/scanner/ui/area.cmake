# The market scanner's widgets in a real window under Xvfb.
set(area_libs app_scanner_ui PkgConfig::X11)
