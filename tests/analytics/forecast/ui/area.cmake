# The forecast card's drawings in a real window under Xvfb.
set(area_libs app_forecast_ui PkgConfig::X11)
