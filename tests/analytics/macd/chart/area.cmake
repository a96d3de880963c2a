# The MACD charts' models, painters and older pages; no display.
set(area_libs app_macd_insights)
