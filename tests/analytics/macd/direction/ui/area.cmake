# The analysis row, Direction details and the legend in a real window under Xvfb.
set(area_libs app_macd_ui)
