# The MACD Signal Insights card in a real window under Xvfb.
set(area_libs app_macd_ui PkgConfig::X11)
