# The Trend Tracker card in a real window under Xvfb.
set(area_libs app_trend_ui PkgConfig::X11)
