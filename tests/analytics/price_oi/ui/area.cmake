# The Price / OI Insights card, the thresholds page and the BTC Leverage Flush card in a real
# window under Xvfb.
set(area_libs app_price_oi_ui PkgConfig::X11)
